// The web, NFS object store and index server tables, on stored results.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "tests/reports/ReadinessFixture.h"
#include "tests/support/Outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>
#include "tests/support/Seeds.h"

namespace connectivity_readiness_test {

namespace X = Rpt::CheckReadinessXmlRespFields;
namespace G = Rpt::GenericRespFields;

class ConnectivityReadinessTest : public ReadinessFixture {
protected:
    static Rpt::WebEntityReadiness entry(const std::string& client, std::optional<long long> code,
                                         const std::string& text) {
        Rpt::WebEntityReadiness entity;
        Rpt::GenericResp outcome;
        if (code) outcome.setint64(G::errorCode, *code);
        outcome.setstring(G::errorText, text);
        entity.setObjectAccessor(Rpt::WebEntityReadinessFields::result, outcome);
        KzEntities::ClientEntity named;
        named.setstring(KzEntities::ClientEntityFields::clientName, client);
        entity.setObjectAccessor(Rpt::WebEntityReadinessFields::entity, named);
        return entity;
    }
    static Rpt::Record73 component(const Rpt::WebEntityReadiness& own, std::vector<Rpt::WebEntityReadiness> listed) {
        Rpt::Record73 part;
        part.setObjectAccessor(Rpt::Record73Fields::own, own);
        part.setlistobject(Rpt::Record73Fields::entities, listed);
        return part;
    }
    static std::string indexTable(const std::string& word, const std::string& detail) {
        return block("<TR><TH COLSPAN=\"3\">Index Server Connectivity</TH><TD>" + word + "</TD><TD>" + detail +
                     "</TD></TR>");
    }
};

TEST_F(ConnectivityReadinessTest, TheWebSearchServerIsTestedBeforeTheIndexServer) {
    seedClient(20, "search<1>");
    struct Case {
        const char* what;
        const char* indexStatus;
        const char* webSearchStatus;  // null: no web search server
        std::string page;
        long long code;
    };
    const Case cases[] = {
        {"index 200, web search 0", "200", "0",
         indexTable("Not Ready", "The web search server [search&lt;1&gt;] of the index server is not ready."), 1},
        {"index 200, web search 1", "200", "1", indexTable("Ready", ""), 0},
        {"index 500 without web search server", "500", nullptr,
         indexTable("Not Ready", "The index server is not ready; its web search server is []."), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_ClientProp");
        storeClient(kDelta, "Index Server Check Readiness Status", c.indexStatus);
        if (c.webSearchStatus) {
            storeClient(kDelta, "Web Search Server Client Id", "20");
            storeClient(20, "Web Server Check Readiness Status", c.webSearchStatus);
        }
        std::string summary, detail;
        Rpt::CheckReadinessXmlResp response;
        manager.IndexServerConnectivitySummary(kDelta, summary, true, response);
        const Rpt::GenericResp first = *response.getObjectAccessor<Rpt::GenericResp>(false, X::indexServer);
        manager.IndexServerConnectivitySummary(kDelta, detail, true, response);
        EXPECT_EQ(summary, c.page + "</HTML>");
        EXPECT_EQ(detail, summary);
        EXPECT_EQ(first.getint64(G::errorCode), c.code);
        EXPECT_EQ(*response.getObjectAccessor<Rpt::GenericResp>(false, X::indexServer), first);
    }
}

TEST_F(ConnectivityReadinessTest, WebServerAndConsoleRows) {
    Rpt::WebConnectivityReadiness first;
    first.setObjectAccessor(Rpt::WebConnectivityReadinessFields::webServer,
                            component(entry("web1", 0, "down"), {entry("c1", 4, "ok"), entry("c2", 9, "ok")}));
    first.setObjectAccessor(
        Rpt::WebConnectivityReadinessFields::webConsole,
        component(entry("console", 1, "own"), {entry("a", 1, "x"), entry("b&c", 1, "y"), entry("d", 1, "z")}));
    Rpt::WebConnectivityReadiness second;
    second.setObjectAccessor(Rpt::WebConnectivityReadinessFields::webConsole,
                             component(entry("console2", 0, "unreached"), {}));
    storeClient(kDelta, "Web Connectivity Check Readiness", xmlOf(first));
    storeClient(kDelta, "Web Connectivity Check Readiness", "broken");
    storeClient(kDelta, "Web Connectivity Check Readiness", xmlOf(second));
    std::string summary = "<HTML>s</HTML>", detail = "<HTML>d</HTML>";
    Rpt::CheckReadinessXmlResp response;
    manager.WebConnectivityReadinessHTMLSummary(kDelta, summary, true, response);
    manager.WebConnectivityReadinessHTMLDetails(kDelta, detail, false, response);
    const std::string rows =
        "<TR><TH COLSPAN=\"3\">Web Connectivity</TH></TR>"
        "<TR><TD>Web Server</TD><TD>Not Ready</TD><TD><LI>web1: down<LI>c1: ok<LI>c2: ok</TD></TR>"
        "<TR><TD>Web Console</TD><TD>Ready</TD><TD><LI>a:x<LI>b&amp;c:y<LI>d:z<LI>console:own</TD></TR>"
        "<TR><TD>Web Console</TD><TD>Not Ready</TD><TD><LI>console2:unreached</TD></TR>";
    EXPECT_EQ(summary, "<HTML>s" + block(rows) + "</HTML>");
    EXPECT_EQ(detail, "<HTML>d" + block(rows) + "</HTML>");
    EXPECT_EQ(*response.getObjectAccessor<Rpt::WebConnectivityReadiness>(false, X::webConnectivity), second);
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <webConnectivity>
    <webConsole entities="">
      <own>
        <result errorCode="0" errorText="unreached" />
        <entity clientName="console2" />
      </own>
    </webConsole>
  </webConnectivity>
</Rpt_CheckReadinessXmlResp>
)");
}

// A result without a code is neither reached nor failed: the server's own
// leaves the status and its line out, a listed one only shows its line.
TEST_F(ConnectivityReadinessTest, ResultsWithoutACode) {
    Rpt::WebConnectivityReadiness record;
    record.setObjectAccessor(Rpt::WebConnectivityReadinessFields::webServer,
                             component(entry("web1", std::nullopt, "silent"), {entry("c1", std::nullopt, "no code")}));
    record.setObjectAccessor(Rpt::WebConnectivityReadinessFields::webConsole,
                             component(entry("console", std::nullopt, "own"), {entry("a", std::nullopt, "x")}));
    storeClient(kDelta, "Web Connectivity Check Readiness", xmlOf(record));
    std::string summary;
    Rpt::CheckReadinessXmlResp response;
    manager.WebConnectivityReadinessHTMLSummary(kDelta, summary, false, response);
    EXPECT_EQ(
        framed(summary),
        R"({<TR><TH COLSPAN="3">Web Connectivity</TH></TR><TR><TD>Web Server</TD><TD>Ready</TD><TD><LI><LI>c1: no code</TD></TR><TR><TD>Web Console</TD><TD>Ready</TD><TD><LI>a:x</TD></TR>}</HTML>)");
}

TEST_F(ConnectivityReadinessTest, TheNfsResultKeepsItsStoredCode) {
    App::GetVornexObjectStoreStatusResp stored;
    App::GenericEntityResponse outcome;
    outcome.setint64(App::GenericEntityResponseFields::errorCode, 5);
    outcome.setstring(App::GenericEntityResponseFields::errorString, "mount <failed>");
    stored.setObjectAccessor(App::GetVornexObjectStoreStatusRespFields::response, outcome);
    storeClient(kDelta, "NFS ObjectStore Client Check Readiness Status", xmlOf(stored));
    std::string summary, detail;
    Rpt::CheckReadinessXmlResp response;
    manager.NFSObjectConnectivitySummary(kDelta, summary, true, response);
    manager.NFSObjectConnectivityDetails(kDelta, detail, false, response);
    const std::string page = block(
                                 "<TR><TH COLSPAN=\"2\">NFS ObjectStore Connectivity</TH><TD>Not Ready</TD><TD>mount "
                                 "&lt;failed&gt;</TD></TR>") +
                             "</HTML>";
    EXPECT_EQ(summary, page);
    EXPECT_EQ(detail, page);
    EXPECT_EQ(*response.getObjectAccessor<Rpt::GenericResp>(false, X::nfsObjectStore), result(5, "mount <failed>"));
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <nfsObjectStore errorCode="5" errorText="mount &lt;failed&gt;" />
</Rpt_CheckReadinessXmlResp>
)");
}

// A stored NFS result without a code is ready; the XML result keeps only its text.
TEST_F(ConnectivityReadinessTest, AnNfsResultWithoutACode) {
    App::GetVornexObjectStoreStatusResp stored;
    App::GenericEntityResponse outcome;
    outcome.setstring(App::GenericEntityResponseFields::errorString, "mounted");
    stored.setObjectAccessor(App::GetVornexObjectStoreStatusRespFields::response, outcome);
    storeClient(kDelta, "NFS ObjectStore Client Check Readiness Status", xmlOf(stored));
    std::string summary;
    Rpt::CheckReadinessXmlResp response;
    manager.NFSObjectConnectivitySummary(kDelta, summary, true, response);
    EXPECT_EQ(framed(summary) + "\n" + xmlLines(response.getSerializedXMLString()),
              R"({<TR><TH COLSPAN="2">NFS ObjectStore Connectivity</TH><TD>Ready</TD><TD></TD></TR>}</HTML>
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <nfsObjectStore errorText="mounted" />
</Rpt_CheckReadinessXmlResp>
)");
}

TEST_F(ConnectivityReadinessTest, NoStoredResultsLeaveThePagesAlone) {
    storeClient(kDelta, "NFS ObjectStore Client Check Readiness Status", "not a message");
    std::string page = "<HTML>as it was</HTML>";
    Rpt::CheckReadinessXmlResp response;
    manager.WebConnectivityReadinessHTMLSummary(kDelta, page, true, response);
    manager.NFSObjectConnectivitySummary(kDelta, page, true, response);
    manager.IndexServerConnectivitySummary(kDelta, page, true, response);
    EXPECT_EQ(page, "<HTML>as it was</HTML>");
    EXPECT_EQ(response, Rpt::CheckReadinessXmlResp());
    // The response whole, as the console reads it.
    EXPECT_EQ(xmlLines(response.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp />
)");
}

}  // namespace connectivity_readiness_test
