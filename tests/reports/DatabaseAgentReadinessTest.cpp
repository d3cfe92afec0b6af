// The database agents' tables and their instance lines, on stored results.

#include "catalogue/messages/Reports.h"
#include "msg/Jov.h"
#include "msg/Rpt.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/reports/ReadinessFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/Seeds.h"

namespace database_agent_readiness_test {

namespace D = Jov::CheckDBAgentReadinessRespFields;
namespace B = Jov::DBBaseInstanceStatusFields;
namespace O = Jov::OracleInstanceStatusFields;
namespace X = Rpt::CheckReadinessXmlRespFields;

// Stores readiness results the way an agent's check leaves them, runs the summary and detail
// builders of `manager` on them, and compares the HTML, the response XML and in places the log
// character by character. The static helpers build an Oracle record and store it for a client or
// node; `tablesOf` then runs both builders on one response, while `cellsOf` and the line tests
// call the inner builders directly. Results have to be stored before a builder runs, because the
// builders read them from the database. A RAC client's tables are put together from its nodes'
// results, a single client's from its own.
class DatabaseAgentReadinessTest : public ReadinessFixture {
protected:
    // Name and status go both into the Oracle record and into its nested base record, so the two
    // levels agree whichever one a builder reads. The account is fixed, which is why the expected
    // cells say "User Account: oracle" throughout.
    static Jov::OracleInstanceStatus oracle(const std::string& name, long long status) {
        Jov::OracleInstanceStatus instance;
        instance.setstring(O::instanceName, name);
        instance.setint64(O::status, status);
        // Passing true creates the nested record when it is absent and returns a pointer into
        // `instance`, so the setters below change the object that is returned.
        auto* base = instance.getObjectAccessor<Jov::DBBaseInstanceStatus>(true, O::base);
        base->setstring(B::instanceName, name);
        base->setstring(B::account, "oracle");
        base->setint64(B::status, status);
        return instance;
    }
    // The agent's `status` is separate from the statuses inside `list`: 1 with instances at 0 and
    // 4 makes the agent "Not Ready" while the first instance still reads "Ready". An empty list is
    // stored too and comes back in the XML as `instances=""`.
    static Jov::CheckDBAgentReadinessResp oracleResult(long long status, std::vector<Jov::OracleInstanceStatus> list) {
        Jov::CheckDBAgentReadinessResp record;
        auto* part = record.getObjectAccessor<Jov::Record213>(true, D::oracle);
        part->setint64(Jov::Record213Fields::status, status);
        part->setlistobject(Jov::Record213Fields::instances, list);
        return record;
    }
    // `node` is the client number of a RAC node, or of a single client, since both keep their
    // result in the same form.
    static void storeNode(unsigned long node, const std::string& value) {
        storeAgent(node, 22, "DB Agent Readiness", value);
    }
    // The detail row's cells of one instance.
    std::string cellsOf(unsigned long client, Jov::DBBaseInstanceStatus instance) {
        // The returned text is a fragment: it stops inside the status cell with the outer `<ul>`
        // still open, so that the lines of the instance's kind can follow before the row is
        // closed. Expected strings therefore have one `<ul>` more than `</ul>`.
        std::string html;
        manager.prepareHtmlForDBConfigChecks(static_cast<int>(client), &instance, html);
        return html;
    }
    // Both tables of `client` on empty pages, the response the summary
    // fills and what the run changed and logged, the tables' common frame
    // written as "{" and "}".
    std::string tablesOf(unsigned long client) {
        // The snapshot has to come before both builders and its counterpart after them. "rows:
        // none" and "records: none" in an expected outcome then mean that building the tables
        // wrote nothing to the database.
        const RowSnapshot before = RowSnapshot::take();
        std::string summary, detail;
        // Both builders get the same response, as on a real page. A stored result that each of
        // them added would appear twice under `dbAgentResults`.
        Rpt::CheckReadinessXmlResp response;
        manager.addDBAgentReadinessHTMLSummary(static_cast<int>(client), summary, true, response);
        manager.addDBAgentReadinessHTMLDetail(static_cast<int>(client), detail, true, response);
        return outcomeText("summary: " + framed(summary) + "\ndetail: " + framed(detail) + "\n" +
                               xmlLines(response.getSerializedXMLString()),
                           before.changesTo(RowSnapshot::take()));
    }
    // Heading row of the detail table; the summary has none in these tests. The odd spacing around
    // `border= "2px"` is part of the compared text, so tidying it here breaks the comparison.
    static const std::string& headings() {
        static const std::string text =
            "<TR><TH border= \"2px\" >Agent</TH><TH border= \"2px\" >Instance</TH><TH border= \"2px\" "
            ">Status</TH></TR>";
        return text;
    }
};

// The names and the argument contain angle brackets to show where escaping happens: in the HTML
// the builders escape them, in the response they stay plain until the XML is written.
TEST_F(DatabaseAgentReadinessTest, AnOracleAgentWithTwoInstances) {
    Jov::CheckDBAgentReadinessResp record = oracleResult(1, {oracle("ORA<1>", 0), oracle("ORA2", 4)});
    // A message on the record itself, not on an instance. Its line comes first in the summary
    // cell, ahead of the lines of the two instances, and it does not show in the detail table.
    record.setint64(D::messageId, static_cast<long long>(Msg::InstancePermissionLine));
    record.setliststring(D::messageArguments, {"<all>"});
    // A DB2 part with status 0 but no instances. It gives no row in either table and no summary
    // entry, yet the stored record is passed on whole, so `<db2 status="0" />` is still in the
    // response.
    auto* db2 = record.getObjectAccessor<Jov::Record215>(true, D::db2);
    db2->setint64(Jov::Record215Fields::status, 0);
    storeAgent(kDelta, 22, "DB Agent Readiness", xmlOf(record));
    std::string summary, detail;
    Rpt::CheckReadinessXmlResp response;
    manager.addDBAgentReadinessHTMLSummary(kDelta, summary, true, response);
    manager.addDBAgentReadinessHTMLDetail(kDelta, detail, true, response);
    // One row for the agent, with all instances in its last cell. The agent's own status of 1
    // decides the second cell; 0 and 4 decide the words after ORA<1> and ORA2.
    EXPECT_EQ(summary, block("<TR><TD>Oracle Agent</TD><TD>Not Ready</TD><TD><LI>Permission &lt;all&gt;"
                             "<LI>ORA&lt;1&gt;:  Ready<LI>ORA2:  Not Ready</TD></TR>") +
                           "</HTML>");
    // Cells of the first instance up to its line list. The list stays empty because `oracle` sets
    // neither checks nor an archive log mode, so the row closes it at once.
    const std::string instanceCells =
        "<TD>Instance Name: ORA&lt;1&gt;<br><br>User Account: oracle</TD><TD align = \"left\">Ready<br><ul>";
    EXPECT_EQ(detail, block(headings() + "<TR><TD>Oracle Agent</TD>" + instanceCells +
                            "</ul></TD></TR><TR><TD>Oracle Agent</TD><TD>Instance Name: ORA2<br><br>User Account: "
                            "oracle</TD><TD align = \"left\">Not Ready<br><ul></ul></TD></TR>") +
                          "</HTML>");
    auto* summaries = response.getlistobject<Rpt::CheckReadinessSummary>(X::summaries, false);
    // An assertion, since `front()` on an empty list is undefined; the test has to stop here if
    // the summary added no entry.
    ASSERT_EQ(summaries->size(), 1u);
    // Plain text with a newline after each instance but none after the record's message, so
    // "Permission <all>" runs straight into "ORA<1>". In the XML below the newlines become
    // `&#10;`.
    EXPECT_EQ(summaries->front().getstring(Rpt::CheckReadinessSummaryFields::detail),
              "Permission <all>ORA<1>:  Ready\nORA2:  Not Ready\n");
    // Two builders ran on one stored result, and it is still listed once.
    EXPECT_EQ(response.getlistobject<Jov::CheckDBAgentReadinessResp>(X::dbAgentResults, false)->size(), 1u);
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="1" status="Not Ready" detail="Permission &lt;all&gt;ORA&lt;1&gt;:  Ready&#10;ORA2:  Not Ready&#10;">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <dbAgentResults messageId="1023413645">
    <oracle status="1">
      <instances instanceName="ORA&lt;1&gt;" status="0">
        <base instanceName="ORA&lt;1&gt;" account="oracle" status="0" />
      </instances>
      <instances instanceName="ORA2" status="4">
        <base instanceName="ORA2" account="oracle" status="4" />
      </instances>
    </oracle>
    <db2 status="0" />
    <messageArguments>&lt;all&gt;</messageArguments>
  </dbAgentResults>
</Rpt_CheckReadinessXmlResp>
)");
}

// The three nodes have a failed result, a ready one and a record with no agent part. One ready
// node is enough for the agent's status, while each node keeps its own word in its line.
TEST_F(DatabaseAgentReadinessTest, ARacClientWithThreeNodesOneReady) {
    storeNode(8, xmlOf(oracleResult(3, {oracle("orcl1", 3)})));
    storeNode(9, xmlOf(oracleResult(0, {oracle("orcl2", 0)})));
    // An empty record still gives its node a row. With no instance to take a name from, the row
    // shows the node's name in the RAC application, orcl3, and "Not Ready".
    storeNode(10, xmlOf(Jov::CheckDBAgentReadinessResp()));
    ClientProperties properties(kRac);
    // The expectations below hold for a client marked as RAC, so the test ends here if the mark
    // cannot be stored.
    ASSERT_EQ(properties.setProperty(ApplProperty("RAC Client", ApplProperty::kText, "1", 0)), 0);
    // The RAC application's row, then a second one for another subclient.
    for (int applicationRows : {1, 2}) {
        SCOPED_TRACE(applicationRows);
        if (applicationRows == 2) seedSubclient(7, 80, 40, 0, "second");
        std::string summary, detail;
        Rpt::CheckReadinessXmlResp response;
        manager.addDBAgentReadinessHTMLSummary(kRac, summary, false, response);
        manager.addDBAgentReadinessHTMLDetail(kRac, detail, false, response);
        // The agent and status cells are written once and span the three node rows, so the second
        // and third row start directly with the instance cell.
        EXPECT_EQ(summary, block("<TR><TD rowspan=\"3\">Oracle RAC Agent</TD><TD rowspan=\"3\">Ready</TD>"
                                 "<TD><LI>orcl1:  Not Ready</TD></TR><TR><TD><LI>orcl2:  Ready</TD></TR>"
                                 "<TR><TD><LI>orcl3:  Not Ready</TD></TR>") +
                               "</HTML>");
        // Nodes are labelled "RAC Node" where a single client has "Instance Name". The node
        // without a result has just a name and a status: no account and no line list, as there is
        // no instance record to take them from.
        EXPECT_EQ(
            detail,
            block(headings() +
                  "<TR><TD rowspan=\"3\">Oracle RAC Agent</TD><TD>RAC Node: orcl1<br><br>User Account: oracle</TD>"
                  "<TD align = \"left\">Not Ready<br><ul></ul></TD></TR>"
                  "<TR><TD>RAC Node: orcl2<br><br>User Account: oracle</TD><TD align = \"left\">Ready<br><ul>"
                  "</ul></TD></TR><TR><TD>RAC Node: orcl3</TD><TD align = \"left\">Not Ready</TD></TR>") +
                "</HTML>");
    }
}

// A RAC client is ready as soon as one node's Oracle part is, and not ready
// when none is; the detail rows of its nodes' instances carry the Oracle
// check lines as a single client's do.
TEST_F(DatabaseAgentReadinessTest, RacNodesAllReadyOrAllFailedAndTheOracleLines) {
    ClientProperties properties(kRac);
    ASSERT_EQ(properties.setProperty(ApplProperty("RAC Client", ApplProperty::kText, "1", 0)), 0);
    // A node of another RAC application: its ready result shows in none of the tables.
    seedAgent(kEcho, 22);
    // Client 6 is `kEcho`, put under instance 41, which is not the RAC application that the cases
    // ask for.
    sql("INSERT INTO APP_OracleRacInstance (instaceId, clientId, name) VALUES (41, 6, 'foreign')");
    // An Oracle instance with check lines on top. The first check's `passed` follows the status: 0
    // gives 1 and "[Passed]", while 2 or 5 gives 0 and "[Not Passed]". Archive log mode 0 is set
    // explicitly, as it prints "Disabled" whereas an unset mode prints no line. The lambda needs
    // no capture because `oracle` is static.
    const auto checked = [](const std::string& name, long long status) {
        Jov::OracleInstanceStatus instance = oracle(name, status);
        instance.setint64(O::archiveLogMode, 0);
        auto* first = instance.getObjectAccessor<Jov::Record225>(true, O::firstCheck);
        first->setint64(Jov::Record225Fields::passed, status == 0 ? 1 : 0);
        first->setstring(Jov::Record225Fields::text, "listener of " + name);
        return instance;
    };
    // A node left out of `nodes` has no stored result at all, while -1 stores a record without an
    // Oracle part. The summary tells them apart: the first gets no row, the second a "Not Ready"
    // row.
    struct Case {
        const char* name;
        unsigned long client;
        std::vector<std::pair<unsigned long, long long>> nodes;  // node, status of its Oracle part (-1: none)
        const char* outcome;
    };
    // Each node with an Oracle part adds its own summary entry to the response. A node stored with
    // -1 adds none, only an empty `dbAgentResults` element and a logged error from the summary
    // builder. With nodes 8 at -1 and 9 at 0 the summary has two rows and the agent is "Ready"
    // through node 9. The last case runs the same instance on a single client, where the cells
    // carry no `rowspan`.
    const Case cases[] = {
        {"every node ready",
         kRac,
         {{8, 0}, {9, 0}, {10, 0}},
         R"(summary: {<TR><TD rowspan="3">Oracle RAC Agent</TD><TD rowspan="3">Ready</TD><TD><LI>orcl8:  Ready</TD></TR><TR><TD><LI>orcl9:  Ready</TD></TR><TR><TD><LI>orcl10:  Ready</TD></TR>}</HTML>
detail: {<TR><TH border= "2px" >Agent</TH><TH border= "2px" >Instance</TH><TH border= "2px" >Status</TH></TR><TR><TD rowspan="3">Oracle RAC Agent</TD><TD>RAC Node: orcl8<br><br>User Account: oracle</TD><TD align = "left">Ready<br><ul><br><LI>ArchiveLog Mode: Disabled<br><br><LI>Oracle instance checks    [Passed]<br><ul><LI>listener of orcl8<br></ul></ul></TD></TR><TR><TD>RAC Node: orcl9<br><br>User Account: oracle</TD><TD align = "left">Ready<br><ul><br><LI>ArchiveLog Mode: Disabled<br><br><LI>Oracle instance checks    [Passed]<br><ul><LI>listener of orcl9<br></ul></ul></TD></TR><TR><TD>RAC Node: orcl10<br><br>User Account: oracle</TD><TD align = "left">Ready<br><ul><br><LI>ArchiveLog Mode: Disabled<br><br><LI>Oracle instance checks    [Passed]<br><ul><LI>listener of orcl10<br></ul></ul></TD></TR>}</HTML>
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="0" status="Ready" detail="orcl8:  Ready&#10;">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <summaries failed="0" status="Ready" detail="orcl9:  Ready&#10;">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <summaries failed="0" status="Ready" detail="orcl10:  Ready&#10;">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <dbAgentResults>
    <oracle status="0">
      <instances instanceName="orcl8" archiveLogMode="0" status="0">
        <firstCheck passed="1" text="listener of orcl8" />
        <base instanceName="orcl8" account="oracle" status="0" />
      </instances>
    </oracle>
  </dbAgentResults>
  <dbAgentResults>
    <oracle status="0">
      <instances instanceName="orcl9" archiveLogMode="0" status="0">
        <firstCheck passed="1" text="listener of orcl9" />
        <base instanceName="orcl9" account="oracle" status="0" />
      </instances>
    </oracle>
  </dbAgentResults>
  <dbAgentResults>
    <oracle status="0">
      <instances instanceName="orcl10" archiveLogMode="0" status="0">
        <firstCheck passed="1" text="listener of orcl10" />
        <base instanceName="orcl10" account="oracle" status="0" />
      </instances>
    </oracle>
  </dbAgentResults>
</Rpt_CheckReadinessXmlResp>
rows: none
records: none
)"},
        {"every node failed, one without a result",
         kRac,
         {{8, 2}, {9, 5}},
         R"(summary: {<TR><TD rowspan="2">Oracle RAC Agent</TD><TD rowspan="2">Not Ready</TD><TD><LI>orcl8:  Not Ready</TD></TR><TR><TD><LI>orcl9:  Not Ready</TD></TR>}</HTML>
detail: {<TR><TH border= "2px" >Agent</TH><TH border= "2px" >Instance</TH><TH border= "2px" >Status</TH></TR><TR><TD rowspan="3">Oracle RAC Agent</TD><TD>RAC Node: orcl8<br><br>User Account: oracle</TD><TD align = "left">Not Ready<br><ul><br><LI>ArchiveLog Mode: Disabled<br><br><LI>Oracle instance checks    [Not Passed]<br><ul><LI>listener of orcl8<br></ul></ul></TD></TR><TR><TD>RAC Node: orcl9<br><br>User Account: oracle</TD><TD align = "left">Not Ready<br><ul><br><LI>ArchiveLog Mode: Disabled<br><br><LI>Oracle instance checks    [Not Passed]<br><ul><LI>listener of orcl9<br></ul></ul></TD></TR>}</HTML>
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="1" status="Not Ready" detail="orcl8:  Not Ready&#10;">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <summaries failed="1" status="Not Ready" detail="orcl9:  Not Ready&#10;">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <dbAgentResults>
    <oracle status="2">
      <instances instanceName="orcl8" archiveLogMode="0" status="2">
        <firstCheck passed="0" text="listener of orcl8" />
        <base instanceName="orcl8" account="oracle" status="2" />
      </instances>
    </oracle>
  </dbAgentResults>
  <dbAgentResults>
    <oracle status="5">
      <instances instanceName="orcl9" archiveLogMode="0" status="5">
        <firstCheck passed="0" text="listener of orcl9" />
        <base instanceName="orcl9" account="oracle" status="5" />
      </instances>
    </oracle>
  </dbAgentResults>
</Rpt_CheckReadinessXmlResp>
rows: none
records: none
)"},
        {"the first node without a result's part",
         kRac,
         {{8, -1}, {9, 0}},
         R"(summary: {<TR><TD rowspan="2">Oracle RAC Agent</TD><TD rowspan="2">Ready</TD><TD><LI>orcl1:  Not Ready</TD></TR><TR><TD><LI>orcl9:  Ready</TD></TR>}</HTML>
detail: {<TR><TH border= "2px" >Agent</TH><TH border= "2px" >Instance</TH><TH border= "2px" >Status</TH></TR><TR><TD rowspan="3">Oracle RAC Agent</TD><TD>RAC Node: orcl1</TD><TD align = "left">Not Ready</TD></TR><TR><TD>RAC Node: orcl9<br><br>User Account: oracle</TD><TD align = "left">Ready<br><ul><br><LI>ArchiveLog Mode: Disabled<br><br><LI>Oracle instance checks    [Passed]<br><ul><LI>listener of orcl9<br></ul></ul></TD></TR>}</HTML>
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="0" status="Ready" detail="orcl9:  Ready&#10;">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <dbAgentResults />
  <dbAgentResults>
    <oracle status="0">
      <instances instanceName="orcl9" archiveLogMode="0" status="0">
        <firstCheck passed="1" text="listener of orcl9" />
        <base instanceName="orcl9" account="oracle" status="0" />
      </instances>
    </oracle>
  </dbAgentResults>
</Rpt_CheckReadinessXmlResp>
rows: none
records: none
log:
error addDBAgentReadinessHTMLSummary: Oracle/SAP/DB2 readiness response not found
)"},
        {"a single client's instance with its checks",
         kDelta,
         {{kDelta, 0}},
         R"(summary: {<TR><TD>Oracle Agent</TD><TD>Ready</TD><TD><LI>orcl5:  Ready</TD></TR>}</HTML>
detail: {<TR><TH border= "2px" >Agent</TH><TH border= "2px" >Instance</TH><TH border= "2px" >Status</TH></TR><TR><TD>Oracle Agent</TD><TD>Instance Name: orcl5<br><br>User Account: oracle</TD><TD align = "left">Ready<br><ul><br><LI>ArchiveLog Mode: Disabled<br><br><LI>Oracle instance checks    [Passed]<br><ul><LI>listener of orcl5<br></ul></ul></TD></TR>}</HTML>
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="0" status="Ready" detail="orcl5:  Ready&#10;">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <dbAgentResults>
    <oracle status="0">
      <instances instanceName="orcl5" archiveLogMode="0" status="0">
        <firstCheck passed="1" text="listener of orcl5" />
        <base instanceName="orcl5" account="oracle" status="0" />
      </instances>
    </oracle>
  </dbAgentResults>
</Rpt_CheckReadinessXmlResp>
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored results live in this table and would otherwise carry over: node 10's ready
        // result from the first case would turn the second case, where every stored node failed,
        // into "Ready".
        sql("DELETE FROM APP_JOVProp");
        // Stored again for each case because the delete above removed it too. It matters most when
        // all nodes failed: were this node counted, its status 0 would make the RAC agent "Ready".
        storeNode(kEcho, xmlOf(oracleResult(0, {checked("foreign", 0)})));
        // The stored names come from the client number, so node 8 reports orcl8 while the RAC
        // application calls it orcl1. An expected text thus shows which source a name came from:
        // orcl1 appears only where node 8 has no Oracle part.
        for (const auto& [node, status] : c.nodes)
            storeNode(node, status < 0 ? xmlOf(Jov::CheckDBAgentReadinessResp())
                                       : xmlOf(oracleResult(status, {checked("orcl" + std::to_string(node), status)})));
        EXPECT_EQ(tablesOf(c.client), c.outcome);
    }
}

// The SAP Oracle and DB2 agents: a row per instance with the instance's
// common cells, then the lines of its kind.
TEST_F(DatabaseAgentReadinessTest, TheSapAndDb2AgentsWriteARowPerInstance) {
    Jov::CheckDBAgentReadinessResp sap;
    {
        Jov::SAPOracleInstanceStatus instance;
        Jov::OracleInstanceStatus base = oracle("SAP1", 0);
        // An error number on the Oracle record suppresses Oracle check lines, but not the SAP
        // lines that follow them. The row still reads "Ready", as that word depends on the status,
        // which is 0.
        base.setint64(O::errorNumber, 3);
        instance.setObjectAccessor(Jov::SAPOracleInstanceStatusFields::base, base);
        // One link with an argument and no result set; it prints as "[Not Passed]".
        std::vector<Jov::DBSymbolicLinks> links(1);
        links[0].setliststring(Jov::DBSymbolicLinksFields::arguments, {"/sapdata"});
        instance.getObjectAccessor<Jov::Record220>(true, Jov::SAPOracleInstanceStatusFields::symbolicLinks)
            ->setlistobject(Jov::Record220Fields::links, links);
        // The SAP Oracle part, and the DB2 part further down, use the same field key for their
        // instances as the Oracle part. Only the element type of the list differs from kind to
        // kind.
        sap.getObjectAccessor<Jov::Record214>(true, D::sapOracle)
            ->setlistobject(Jov::Record213Fields::instances, std::vector<Jov::SAPOracleInstanceStatus>{instance});
    }
    // An instance whose Oracle checks ran: their lines come before the SAP ones.
    Jov::CheckDBAgentReadinessResp sapChecked;
    {
        Jov::SAPOracleInstanceStatus instance;
        Jov::OracleInstanceStatus base = oracle("SAP2", 0);
        // Mode 1 prints "Enabled". With no error number set, this line is written and stands
        // before the symbolic links.
        base.setint64(O::archiveLogMode, 1);
        instance.setObjectAccessor(Jov::SAPOracleInstanceStatusFields::base, base);
        // The call is made for its effect: it creates the part without any links. The part being
        // there is enough for the "Symbolic links" heading, here with an empty list under it.
        instance.getObjectAccessor<Jov::Record220>(true, Jov::SAPOracleInstanceStatusFields::symbolicLinks);
        sapChecked.getObjectAccessor<Jov::Record214>(true, D::sapOracle)
            ->setlistobject(Jov::Record213Fields::instances, std::vector<Jov::SAPOracleInstanceStatus>{instance});
    }
    Jov::CheckDBAgentReadinessResp db2;
    {
        // A DB2 instance is the common record itself, with nothing nested around it, so its list
        // has no lines of its own kind. Status 1 gives "Not Ready".
        Jov::DBBaseInstanceStatus instance;
        instance.setstring(B::instanceName, "DB2A");
        instance.setstring(B::account, "db2inst");
        instance.setint64(B::status, 1);
        db2.getObjectAccessor<Jov::Record215>(true, D::db2)
            ->setlistobject(Jov::Record213Fields::instances, std::vector<Jov::DBBaseInstanceStatus>{instance});
    }
    struct Case {
        const char* name;
        // A reference, so the three records above have to outlive the table of cases.
        const Jov::CheckDBAgentReadinessResp& record;
        std::string row;
    };
    const Case cases[] = {
        {"SAP Oracle", sap,
         "<TR><TD>Oracle SAP Agent</TD><TD>Instance Name: SAP1<br><br>User Account: oracle</TD><TD align = "
         "\"left\">Ready<br><ul><LI>Symbolic links<br><ul><LI>Symbolic link /sapdata    [Not Passed]<br></ul>"
         "</ul></TD></TR>"},
        {"SAP Oracle with its Oracle checks", sapChecked,
         R"(<TR><TD>Oracle SAP Agent</TD><TD>Instance Name: SAP2<br><br>User Account: oracle</TD><TD align = "left">Ready<br><ul><br><LI>ArchiveLog Mode: Enabled<br><br><LI>Symbolic links<br><ul></ul></ul></TD></TR>)"},
        {"DB2", db2,
         "<TR><TD>DB2 Agent</TD><TD>Instance Name: DB2A<br><br>User Account: db2inst</TD><TD align = \"left\">Not "
         "Ready<br><ul></ul></TD></TR>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case stores its result for the same client, so the previous one is removed first
        // and the table shows one agent only.
        sql("DELETE FROM APP_JOVProp");
        storeAgent(kDelta, 22, "DB Agent Readiness", xmlOf(c.record));
        std::string detail;
        Rpt::CheckReadinessXmlResp response;
        // The detail is built here with no summary before it; it reads the stored result by
        // itself.
        manager.addDBAgentReadinessHTMLDetail(kDelta, detail, true, response);
        EXPECT_EQ(detail, block(headings() + c.row) + "</HTML>");
    }
}

// `kDelta` has nothing stored and node 8 has a record without any agent part. Both count as
// nothing to show, so neither builder may add a table.
TEST_F(DatabaseAgentReadinessTest, NoStoredResultsAddNoTable) {
    storeNode(8, xmlOf(Jov::CheckDBAgentReadinessResp()));
    // A page that is already closed shows that the builders leave it untouched, down to its end
    // tag, when they have no rows.
    std::string page = "<HTML>x</HTML>";
    Rpt::CheckReadinessXmlResp response;
    manager.addDBAgentReadinessHTMLSummary(kDelta, page, true, response);
    manager.addDBAgentReadinessHTMLDetail(kDelta, page, true, response);
    // With nothing stored for `kDelta`, the one record expected below comes from these two calls,
    // and the detail does not add it a second time.
    manager.addDBAgentReadinessHTMLSummary(kRac, page, true, response);
    manager.addDBAgentReadinessHTMLDetail(kRac, page, true, response);
    EXPECT_EQ(page, "<HTML>x</HTML>");
    // The decoded record is kept whatever it holds.
    EXPECT_EQ(response.getlistobject<Jov::CheckDBAgentReadinessResp>(X::dbAgentResults, false)->size(), 1u);
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <dbAgentResults />
</Rpt_CheckReadinessXmlResp>
)");
}

// A record-level message without instances is the row's only line.
TEST_F(DatabaseAgentReadinessTest, AMessageWithoutInstancesIsTheRowsOnlyLine) {
    // The agent has failed with status 2 and an empty instance list. The summary still gets a row,
    // built from the message alone, while the detail, which writes a row per instance, is left
    // with its headings.
    Jov::CheckDBAgentReadinessResp record = oracleResult(2, {});
    record.setint64(D::messageId, static_cast<long long>(Msg::InstancePermissionLine));
    // The word is an ordinary argument put into the message text, giving "Permission none"; it
    // does not mean that arguments are absent.
    record.setliststring(D::messageArguments, {"none"});
    storeAgent(kDelta, 22, "DB Agent Readiness", xmlOf(record));
    EXPECT_EQ(tablesOf(kDelta),
              R"(summary: {<TR><TD>Oracle Agent</TD><TD>Not Ready</TD><TD><LI>Permission none</TD></TR>}</HTML>
detail: {<TR><TH border= "2px" >Agent</TH><TH border= "2px" >Instance</TH><TH border= "2px" >Status</TH></TR>}</HTML>
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="1" status="Not Ready" detail="Permission none">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <dbAgentResults messageId="1023413645">
    <oracle status="2" instances="" />
    <messageArguments>none</messageArguments>
  </dbAgentResults>
</Rpt_CheckReadinessXmlResp>
rows: none
records: none
)");
}

// Stored results that cannot be read add no table; each builder logs the failure.
TEST_F(DatabaseAgentReadinessTest, StoredResultsThatCannotBeReadAddNoTable) {
    // Readable results for both clients are stored first, so that empty tables below can only come
    // from the failing read and not from missing data.
    storeNode(8, xmlOf(oracleResult(0, {oracle("orcl1", 0)})));
    storeAgent(kDelta, 22, "DB Agent Readiness", xmlOf(oracleResult(0, {oracle("ORA", 0)})));
    ClientProperties properties(kRac);
    ASSERT_EQ(properties.setProperty(ApplProperty("RAC Client", ApplProperty::kText, "1", 0)), 0);
    // Has to follow the stores above, and stays in force until the test ends, so that both clients
    // meet the failure.
    const FailingRead broken("APP_JOVProp", FailingRead::kNoTable);
    // The two builders read on their own, hence one log line from each per client. After a failed
    // read the page stays wholly empty, without even the closing `</HTML>`.
    for (unsigned long client : {kDelta, kRac}) {
        SCOPED_TRACE(client);
        EXPECT_EQ(tablesOf(client), R"(summary: 
detail: 
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp />
rows: none
records: none
log:
error addDBAgentReadinessHTMLSummary: Reading the stored readiness results failed [-1]: no such table: APP_JOVProp
error addDBAgentReadinessHTMLDetail: Reading the stored readiness results failed [-1]: no such table: APP_JOVProp
)");
    }
}

TEST_F(DatabaseAgentReadinessTest, TheCommonLinesOfAnInstance) {
    // No status is set on this instance; it reads as 0, and the cells say "Ready".
    Jov::DBBaseInstanceStatus instance;
    instance.setstring(B::instanceName, "db<1>");
    instance.setstring(B::account, "svc");
    // With a domain the account is written as CORP\svc; the instances in the other tests have none
    // and show the bare account.
    instance.setstring(B::domain, "CORP");
    instance.setstring(B::accountNote, "note");
    auto* value = instance.getObjectAccessor<Jov::Record222>(true, B::valueCheck);
    value->setstring(Jov::Record222Fields::value, "on");
    value->setint64(Jov::Record222Fields::passed, 1);
    instance.setstring(B::freeText, "free");
    auto* permissions = instance.getObjectAccessor<Jov::Record223>(true, B::permissions);
    // The result of the permission check as a whole. It is independent of the single permissions:
    // the heading says "[Not Passed]" although the one listed permission is granted.
    permissions->setint64(Jov::Record223Fields::passed, 0);
    // This message stands in for the list of permissions below, but only from a certain service
    // pack on. Both are filled in so that the level alone decides which one is printed.
    permissions->setint64(Jov::Record223Fields::messageId, static_cast<long long>(Msg::SymbolicLinkLine));
    permissions->setliststring(Jov::Record223Fields::messageArguments, {"all"});
    std::vector<Jov::DBUserPermissions> list(1);
    // Name and argument differ in case to show which one is used: the older form prints
    // "Permission sysdba", from the argument.
    list[0].setstring(Jov::DBUserPermissionsFields::name, "SYSDBA");
    list[0].setliststring(Jov::DBUserPermissionsFields::arguments, {"sysdba"});
    list[0].setint64(Jov::DBUserPermissionsFields::granted, 1);
    permissions->setlistobject(Jov::Record223Fields::permissions, list);
    // The part that is the same at both levels, in the fixed order of configuration value, free
    // text and permissions. It ends with two lists open, the outer one and that of the
    // permissions.
    const std::string head =
        "<TD>Instance Name: db&lt;1&gt;<br><br>User Account: CORP\\svc<br><br>note</TD><TD align = \"left\">Ready"
        "<br><ul><LI>Configuration value=on    [Passed]<br><br><LI>free<br><LI>User permissions    [Not "
        "Passed]<br><ul>";
    struct Case {
        int servicePack;
        std::string lines;
    };
    // The two sides of the boundary: service pack 9 still lists each permission, 10 prints the
    // replacing message.
    const Case cases[] = {
        {9, "<LI>Permission sysdba    [Passed]<br>"},
        {10, "<LI>Symbolic link all<br>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servicePack);
        // Leaves a single installed package, so the level found for client 5, which is `kDelta`,
        // is that of the current case.
        sql("DELETE FROM simInstalledPackages");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive, HighestSP) VALUES (5, 1, 1, ?1)",
            {c.servicePack});
        EXPECT_EQ(cellsOf(kDelta, instance), head + c.lines + "</ul>");
    }
    // A message on the instance replaces all its lines: configuration value, free text and
    // permissions are still set but no longer printed. The name, account and status cells stay as
    // they were.
    instance.setint64(B::messageId, static_cast<long long>(Msg::InstancePermissionLine));
    instance.setliststring(B::messageArguments, {"only"});
    EXPECT_EQ(cellsOf(kDelta, instance),
              "<TD>Instance Name: db&lt;1&gt;<br><br>User Account: CORP\\svc<br><br>note</TD><TD align = \"left\">"
              "Ready<br><ul><LI>Permission only<br>");
}

// The permission lines follow the service pack of the instance's machine: a
// RAC node's own when the instance names a node of the RAC application, and
// the newer form when the level cannot be read.
TEST_F(DatabaseAgentReadinessTest, ThePermissionLinesFollowTheMachinesServicePack) {
    ClientProperties properties(kRac);
    ASSERT_EQ(properties.setProperty(ApplProperty("RAC Client", ApplProperty::kText, "1", 0)), 0);
    // Node 8, named orcl1 in the RAC application, is at 11, the RAC client itself at 4 and
    // `kDelta` at 10. Asked for through the RAC client, orcl1 is judged by 11 and gets the new
    // form, while "other" matches no node, falls back to 4 and gets the old one.
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive, HighestSP) VALUES (8, 1, 1, 11), "
        "(7, 1, 1, 4), (5, 1, 1, 10)");
    // Carries both forms of the permission lines, told apart by the words "new" and "old". With
    // `replaced` false only the list remains. The single permission has no `granted` value, so it
    // prints as "[Not Passed]".
    const auto instance = [](const std::string& name, bool replaced = true) {
        Jov::DBBaseInstanceStatus status;
        status.setstring(B::instanceName, name);
        status.setstring(B::account, "svc");
        auto* permissions = status.getObjectAccessor<Jov::Record223>(true, B::permissions);
        permissions->setint64(Jov::Record223Fields::passed, 1);
        if (replaced) {
            permissions->setint64(Jov::Record223Fields::messageId, static_cast<long long>(Msg::SymbolicLinkLine));
            permissions->setliststring(Jov::Record223Fields::messageArguments, {"new"});
        }
        std::vector<Jov::DBUserPermissions> list(1);
        list[0].setstring(Jov::DBUserPermissionsFields::name, "SYSDBA");
        list[0].setliststring(Jov::DBUserPermissionsFields::arguments, {"old"});
        permissions->setlistobject(Jov::Record223Fields::permissions, list);
        return status;
    };
    struct Case {
        const char* what;
        unsigned long client;
        const char* instance;
        bool unreadable;
        const char* cells;
    };
    const Case cases[] = {
        {"a RAC node's instance", kRac, "orcl1", false,
         R"(<TD>RAC Node: orcl1<br><br>User Account: svc</TD><TD align = "left">Ready<br><ul><LI>User permissions    [Passed]<br><ul><LI>Symbolic link new<br></ul>)"},
        {"a RAC instance on no node", kRac, "other", false,
         R"(<TD>RAC Node: other<br><br>User Account: svc</TD><TD align = "left">Ready<br><ul><LI>User permissions    [Passed]<br><ul><LI>Permission old    [Not Passed]<br></ul>)"},
        {"a level that cannot be read", kDelta, "orcl1", true,
         R"(<TD>Instance Name: orcl1<br><br>User Account: svc</TD><TD align = "left">Ready<br><ul><LI>User permissions    [Passed]<br><ul><LI>Symbolic link new<br></ul>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Optional, so that the failure exists only in the case that asks for it and ends with
        // that pass of the loop. The check after the loop needs to read the level again.
        std::optional<FailingRead> broken;
        if (c.unreadable) broken.emplace("simInstalledPackages", FailingRead::kNoTable);
        EXPECT_EQ(cellsOf(c.client, instance(c.instance)), c.cells);
    }
    // At level 10 the permissions without a replacing message are listed by name.
    EXPECT_EQ(
        cellsOf(kDelta, instance("db", false)),
        R"(<TD>Instance Name: db<br><br>User Account: svc</TD><TD align = "left">Ready<br><ul><LI>User permissions    [Passed]<br><ul><LI>SYSDBA    [Not Passed]<br></ul>)");
}

TEST_F(DatabaseAgentReadinessTest, TheOracleAndSapLines) {
    Jov::SAPOracleInstanceStatus sap;
    // Points into `sap`, so the Oracle and the SAP builder work on the same instance, and the
    // error number set near the end reaches it as well.
    auto* record = sap.getObjectAccessor<Jov::OracleInstanceStatus>(true, Jov::SAPOracleInstanceStatusFields::base);
    record->setint64(O::archiveLogMode, 1);
    auto* first = record->getObjectAccessor<Jov::Record225>(true, O::firstCheck);
    first->setint64(Jov::Record225Fields::passed, 1);
    first->setstring(Jov::Record225Fields::text, "listener up");
    // Printed ahead of the check's own text, and in both check lists: the second check sets no
    // extra text, yet its lines start with "extra" too.
    first->setstring(Jov::Record225Fields::extraText, "extra");
    auto* second = record->getObjectAccessor<Jov::Record226>(true, O::secondCheck);
    second->setstring(Jov::Record226Fields::text, "spfile");
    // With `error` at 1 and no `passed` value, the heading reads "[Not Passed]" and the failure
    // line, with its argument, comes last in the list.
    second->setint64(Jov::Record226Fields::error, 1);
    second->setliststring(Jov::Record226Fields::errorArguments, {"ORA-1"});
    std::string html;
    manager.prepareHtmlForOracleChecks(record, html);
    EXPECT_EQ(html,
              "<br><LI>ArchiveLog Mode: Enabled<br><br>"
              "<LI>Oracle instance checks    [Passed]<br><ul><LI>extra<br><LI>listener up<br></ul>"
              "<LI>Oracle database checks    [Not Passed]<br><ul><LI>extra<br><LI>spfile<br>"
              "<LI>The check failed: ORA-1<br></ul>");
    html.clear();
    // The SAP builder writes only the SAP lines. Although the nested Oracle record is full of
    // checks, the result is empty until the symbolic links part exists.
    manager.prepareHtmlForSAPChecks(&sap, html);
    EXPECT_EQ(html, "");
    auto* links = sap.getObjectAccessor<Jov::Record220>(true, Jov::SAPOracleInstanceStatusFields::symbolicLinks);
    std::vector<Jov::DBSymbolicLinks> list(1);
    list[0].setliststring(Jov::DBSymbolicLinksFields::arguments, {"/oracle"});
    links->setlistobject(Jov::Record220Fields::links, list);
    manager.prepareHtmlForSAPChecks(&sap, html);
    EXPECT_EQ(html, "<LI>Symbolic links<br><ul><LI>Symbolic link /oracle    [Not Passed]<br></ul>");
    // All checks are still set on the record, but with an error number none of them is printed,
    // not even the archive log mode.
    record->setint64(O::errorNumber, 3);
    html.clear();
    manager.prepareHtmlForOracleChecks(record, html);
    EXPECT_EQ(html, "");
}

}  // namespace database_agent_readiness_test
