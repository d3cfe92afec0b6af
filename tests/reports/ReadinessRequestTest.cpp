// The readiness check request through the handler table: the checks chosen,
// the media server's pre-check, the pages and the XML response.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/ExchangeVirtualAgent.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "msg/databrowse.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/reports/ReadinessFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace readiness_request_test {

namespace Q = EVGui::CheckReadinessReqFields;
namespace A = EVGui::CheckReadinessRespFields;
namespace X = Rpt::CheckReadinessXmlRespFields;

class ReadinessRequestTest : public ReadinessFixture {
protected:
    void SetUp() override {
        ReadinessFixture::SetUp();
        Jov::CheckDBAgentReadinessResp oracle;
        auto* part = oracle.getObjectAccessor<Jov::Record213>(true, Jov::CheckDBAgentReadinessRespFields::oracle);
        part->setint64(Jov::Record213Fields::status, 0);
        storeAgent(kDelta, 22, "DB Agent Readiness", xmlOf(oracle));
        storeClient(kDelta, "WorkFlow Check Readiness", xmlOf(result(2, "engine stopped")));
        storeClient(kDelta, "Index Server Check Readiness Status", "200");
        Rpt::VSAProxiesReadiness vsa;
        Rpt::VSAProxyReadiness proxy;
        proxy.setObjectAccessor(Rpt::VSAProxyReadinessFields::result, result(-1, "fine"));
        vsa.setlistobject(Rpt::VSAProxiesReadinessFields::proxies, std::vector<Rpt::VSAProxyReadiness>{proxy});
        storeAgent(kDelta, 106, "Cred Check Readiness", xmlOf(vsa));
    }

    static EVGui::CheckReadinessReq request(long long entityType, std::optional<unsigned long> client) {
        EVGui::CheckReadinessReq message;
        auto* entity = message.getObjectAccessor<KzEntities::GenericEntity>(true, Q::entity);
        entity->setint64(KzEntities::GenericEntityFields::entityType, entityType);
        if (client) entity->setint64(KzEntities::GenericEntityFields::clientId, static_cast<long long>(*client));
        return message;
    }
    XmlAnswer check(const EVGui::CheckReadinessReq& message, uint32_t user = kAdmin) {
        envelope.console(user);
        return callXml("onMsgCheckReadiness", message, envelope);
    }
    static EVGui::CheckReadinessResp pages(const XmlAnswer& answer) {
        EXPECT_EQ(answer.result, 0);
        return answer.decode<EVGui::CheckReadinessResp>();
    }
    static bool shows(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }

    Envelope envelope;
};

TEST_F(ReadinessRequestTest, TheCheckKindsChooseTheTables) {
    struct Case {
        const char* what;
        std::optional<long long> kinds;
        uint32_t user;
        bool database, workflow, proxies, indexServer;
    };
    const Case cases[] = {
        {"both kinds when the mask is absent", std::nullopt, kAdmin, true, true, true, true},
        {"connectivity only", 2, kAdmin, false, false, false, true},
        {"applications only", 1, kAdmin, true, true, true, false},
        {"a user who sees only the virtual-server agent", std::nullopt, kVera, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EVGui::CheckReadinessReq message = request(3, kDelta);
        if (c.kinds) message.setint64(Q::checkKinds, *c.kinds);
        const EVGui::CheckReadinessResp answer = pages(check(message, c.user));
        const std::string summary = answer.getstring(A::summaryPage);
        EXPECT_EQ(shows(summary, "<TD>Oracle Agent</TD>"), c.database);
        EXPECT_EQ(shows(summary, "<TD>Work Flow</TD>"), c.workflow);
        EXPECT_EQ(shows(summary, "<TD>Virtual Server</TD>"), c.proxies);
        EXPECT_EQ(shows(summary, "Index Server Connectivity"), c.indexServer);
        EXPECT_EQ(shows(answer.getstring(A::detailPage), "Index Server Connectivity"), c.indexServer);
        // The blocks follow the checker's opening, the page ends once.
        EXPECT_EQ(summary.rfind("</HTML>"), summary.size() - 7);
        EXPECT_EQ(summary.find("</HTML>"), summary.size() - 7);
        EXPECT_EQ(summary.find("<HTML><BODY><H3>delta</H3>"), 0u);
    }
}

// Every builder with a stored result to show: each table lands on its page,
// in the builders' order, and the XML answer holds what the summaries record.
TEST_F(ReadinessRequestTest, EachBuilderWritesItsTableOnItsPage) {
    namespace EV = ExchangeVirtualAgent;
    {
        EV::CheckProcess check;
        check.setint64(EV::CheckProcessFields::kind, 2);
        check.setint64(EV::CheckProcessFields::failed, 1);
        check.setstring(EV::CheckProcessFields::failureText, "no route");
        EV::ExchangeProxyReadiness proxy;
        KzEntities::ClientEntity named;
        named.setstring(KzEntities::ClientEntityFields::clientName, "px1");
        proxy.setObjectAccessor(EV::ExchangeProxyReadinessFields::client, named);
        EV::Record47 checks;
        checks.setlistobject(EV::Record47Fields::checks, std::vector<EV::CheckProcess>{check});
        proxy.setObjectAccessor(EV::ExchangeProxyReadinessFields::check, checks);
        EV::ExchangeProxiesReadiness exchange;
        exchange.setlistobject(EV::ExchangeProxiesReadinessFields::proxies,
                               std::vector<EV::ExchangeProxyReadiness>{proxy});
        storeAgent(kDelta, 137, "Cred Check Readiness", xmlOf(exchange));
    }
    {
        Rpt::SharePointCredChkReadiness sharePoint;
        sharePoint.setint64(Rpt::SharePointCredChkReadinessFields::notFound, 1);
        sharePoint.setstring(Rpt::SharePointCredChkReadinessFields::notFoundText, "farm silent");
        storeAgent(kDelta, 78, "Cred Check Readiness", xmlOf(sharePoint));
        databrowse::Record193 compatibility;
        std::vector<databrowse::KZSPCompatibilityItemResult> accounts(1);
        accounts[0].setstring(databrowse::KZSPCompatibilityItemResultFields::accountName, "svc");
        accounts[0].setstring(databrowse::KZSPCompatibilityItemResultFields::actionRequired, "grant db_owner");
        accounts[0].setint64(databrowse::KZSPCompatibilityItemResultFields::failed, 1);
        compatibility.setlistobject(databrowse::Record193Fields::accounts, accounts);
        Rpt::SharePointCredChkReadiness checked;
        checked.setObjectAccessor(Rpt::SharePointCredChkReadinessFields::compatibility, compatibility);
        storeAgent(kDelta, 78, "Cred Check Readiness", xmlOf(checked));
    }
    {
        sql("UPDATE APP_Client SET simOperatingSystemId = 49 WHERE id = 5");
        Rpt::VSAProxyReadiness proxy;
        KzEntities::ClientEntity named;
        named.setstring(KzEntities::ClientEntityFields::clientName, "vms1");
        proxy.setObjectAccessor(Rpt::VSAProxyReadinessFields::client, named);
        proxy.setObjectAccessor(Rpt::VSAProxyReadinessFields::result, result(5, "refused"));
        Rpt::VSAProxiesReadiness vms;
        vms.setlistobject(Rpt::VSAProxiesReadinessFields::proxies, std::vector<Rpt::VSAProxyReadiness>{proxy});
        storeAgent(kDelta, 38, "Cred Check Readiness", xmlOf(vms));
    }
    {
        ClientProperties properties(kDelta);
        ASSERT_EQ(properties.setProperty(ApplProperty("MongoDB Check Readiness Status", ApplProperty::kText,
                                                      xmlOf(result(0, "replica set up")), 0)),
                  0);
    }
    {
        Rpt::WebEntityReadiness console;
        console.setObjectAccessor(Rpt::WebEntityReadinessFields::result, result(1, "own"));
        KzEntities::ClientEntity named;
        named.setstring(KzEntities::ClientEntityFields::clientName, "console");
        console.setObjectAccessor(Rpt::WebEntityReadinessFields::entity, named);
        Rpt::Record73 part;
        part.setObjectAccessor(Rpt::Record73Fields::own, console);
        Rpt::WebConnectivityReadiness web;
        web.setObjectAccessor(Rpt::WebConnectivityReadinessFields::webConsole, part);
        storeClient(kDelta, "Web Connectivity Check Readiness", xmlOf(web));
    }
    {
        App::GetVornexObjectStoreStatusResp nfs;
        App::GenericEntityResponse outcome;
        outcome.setint64(App::GenericEntityResponseFields::errorCode, 5);
        outcome.setstring(App::GenericEntityResponseFields::errorString, "mount failed");
        nfs.setObjectAccessor(App::GetVornexObjectStoreStatusRespFields::response, outcome);
        storeClient(kDelta, "NFS ObjectStore Client Check Readiness Status", xmlOf(nfs));
    }
    {
        seedInstance(31, "SQL1");
        Rpt::SQLProxiesReadiness instance;
        KzEntities::InstanceEntity named;
        named.setint64(KzEntities::InstanceEntityFields::instanceId, 31);
        instance.setObjectAccessor(Rpt::SQLProxiesReadinessFields::instance, named);
        Rpt::SQLProxyReadiness proxy;
        proxy.setObjectAccessor(Rpt::SQLProxyReadinessFields::result, result(3, "proxy down"));
        instance.setlistobject(Rpt::SQLProxiesReadinessFields::proxies, std::vector<Rpt::SQLProxyReadiness>{proxy});
        Rpt::SQLAgentReadiness sqlAgent;
        sqlAgent.setlistobject(Rpt::SQLAgentReadinessFields::instances,
                               std::vector<Rpt::SQLProxiesReadiness>{instance});
        storeAgent(kDelta, 81, "SQL Agent Check Readiness", xmlOf(sqlAgent));
    }
    struct Case {
        const char* what;
        bool xml;
        const char* outcome;
    };
    const Case cases[] = {
        {"the pages", false, R"(client ready 0, media server ready 0
summary: <HTML><BODY><H3>delta</H3><P>Network: Not Ready (the host name is unknown to this server)</P></BODY>{<TR><TD>Oracle Agent</TD><TD>Ready</TD></TR>}{<TR><TD>SharePoint</TD><TD>Not Ready</TD><TD><LI>farm silent</TD></TR><TR><TD>SharePoint</TD><TD>Not Ready</TD><TD><LI>svc:  Not Ready</TD></TR>}{<TR><TD>Exchange</TD><TD>Not Ready</TD><TD><LI>Permissions:no route
</TD></TR>}{<TR><TD>Virtual Server</TD><TD>Ready</TD></TR>}{<TR><TD>OpenVMS</TD><TD>Not Ready</TD><TD><LI>The credential check through [<B>vms1</B>] failed.</TD></TR>}{<TR><TD>Work Flow</TD><TD>Not Ready</TD><TD><LI>engine stopped</TD></TR>}{<TR><TD>MongoDB</TD><TD>Ready</TD></TR>}{<TR><TH COLSPAN="3">Web Connectivity</TH></TR><TR><TD>Web Console</TD><TD>Ready</TD><TD><LI>console:own</TD></TR>}{<TR><TH COLSPAN="2">NFS ObjectStore Connectivity</TH><TD>Not Ready</TD><TD>mount failed</TD></TR>}{<TR><TH COLSPAN="3">Index Server Connectivity</TH><TD>Ready</TD><TD></TD></TR>}{<TH COLSPAN="2">SQL Server Agent Readiness</TH><TR><TD>Instance</TD><TD>Status</TD></TR><TR><TD>SQL1</TD><TD><LI>proxy down</TD></TR>}</HTML>
detail: <HTML><BODY><H3>delta</H3><P>Network: Not Ready (the host name is unknown to this server)<BR>cs.lan to delta.lan</P></BODY>{<TR><TH border= "2px" >Agent</TH><TH border= "2px" >Instance</TH><TH border= "2px" >Status</TH></TR>}{<TR><TH border= "2px" >Account</TH><TH border= "2px" > Action Required</TH><TH border= "2px" >Status</TH></TR><TR><TD>svc</TD><TD>grant db_owner</TD><TD>Failed</TD></TR>}{<TR><TH border= "2px" >Proxy</TH><TH border= "2px" >Status</TH></TR><TR><TD><B>px1</B></TD><TD><B> check: </B>Permissions    <B>    Result: </B>Failed    <B>       Failure: </B>no route<br><br></TD></TR>}{<TR><TH border= "2px" >Proxy</TH><TH border= "2px" >Status</TH></TR><TR><TD></TD><TD>The credentials were verified.</TD></TR>}{<TR><TH border= "2px" >Proxy</TH><TH border= "2px" >Status</TH></TR><TR><TD><B>vms1</B></TD><TD>The credential check through [<B>vms1</B>] failed.</TD></TR>}{<TR><TD>Work Flow</TD><TD>Not Ready</TD><TD><LI>engine stopped</TD></TR>}{<TR><TD>MongoDB</TD><TD>Ready</TD><TD><LI>The check passed.</TD></TR>}{<TR><TH COLSPAN="3">Web Connectivity</TH></TR><TR><TD>Web Console</TD><TD>Ready</TD><TD><LI>console:own</TD></TR>}{<TR><TH COLSPAN="2">NFS ObjectStore Connectivity</TH><TD>Not Ready</TD><TD>mount failed</TD></TR>}{<TR><TH COLSPAN="3">Index Server Connectivity</TH><TD>Ready</TD><TD></TD></TR>}{<TH COLSPAN="2">SQL Server Agent Readiness</TH><TR><TD>Instance</TD><TD>Status</TD></TR><TR><TD>SQL1</TD><TD><LI>proxy down</TD></TR>}</HTML>
rows:
+ RptHJReadinessRun id=1 mode=0 clientId=5 userId=1 options= created=<time>
records: none
log:
error SharepointConnectivityReadinessHTMLSummary: sharepoint connectivity check response not found
error SharepointConnectivityReadinessHTMLSummary: sharepoint connectivity check response not found
)"},
        {"the XML response", true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp>
  <summaries failed="0" status="Ready">
    <entity changedEntityType="4" changedEntityName="Oracle Agent" />
  </summaries>
  <summaries failed="1" status="Not Ready" detail="farm silent">
    <entity changedEntityType="4" changedEntityName="SharePoint" />
  </summaries>
  <summaries failed="1" status="Not Ready" detail="svc:Not Ready&#10;">
    <entity changedEntityType="4" changedEntityName="SharePoint" />
  </summaries>
  <summaries failed="1" status="Not Ready" detail="Permissions:no route">
    <entity changedEntityType="4" changedEntityName="Exchange" />
  </summaries>
  <summaries failed="0" status="Ready">
    <entity changedEntityType="4" changedEntityName="Virtual Server" />
  </summaries>
  <summaries failed="1" status="Not Ready" detail="The credential check through [&lt;B&gt;vms1&lt;/B&gt;] failed.">
    <entity changedEntityType="4" changedEntityName="OpenVMS" />
  </summaries>
  <summaries failed="1" status="Not Ready" detail="engine stopped">
    <entity changedEntityType="83" changedEntityName="Work Flow" />
  </summaries>
  <summaries failed="0" status="Ready">
    <entity changedEntityType="151" changedEntityName="MongoDB" />
  </summaries>
  <sharePointResults notFound="1" notFoundText="farm silent" />
  <sharePointResults>
    <compatibility>
      <accounts accountName="svc" failed="1" actionRequired="grant db_owner" />
    </compatibility>
  </sharePointResults>
  <dbAgentResults>
    <oracle status="0" />
  </dbAgentResults>
  <exchangeResult>
    <proxies>
      <client clientName="px1" />
      <check>
        <checks kind="2" failed="1" failureText="no route" />
      </check>
    </proxies>
  </exchangeResult>
  <vsaResult>
    <proxies>
      <result errorCode="-1" errorText="fine" />
    </proxies>
  </vsaResult>
  <workflowResult errorCode="2" errorText="engine stopped" />
  <openVmsResult>
    <proxies>
      <client clientName="vms1" />
      <result errorCode="5" errorText="refused" />
    </proxies>
  </openVmsResult>
  <webConnectivity>
    <webConsole>
      <own>
        <result errorCode="1" errorText="own" />
        <entity clientName="console" />
      </own>
    </webConsole>
  </webConnectivity>
  <nfsObjectStore errorCode="5" errorText="mount failed" />
  <indexServer errorCode="0" errorText="" />
  <sqlProxies>
    <instance instanceId="31" />
    <proxies>
      <result errorCode="3" errorText="proxy down" />
    </proxies>
  </sqlProxies>
  <mongoDbResults kind="1">
    <result errorCode="0" errorText="replica set up" />
  </mongoDbResults>
</Rpt_CheckReadinessXmlResp>
rows:
+ RptHJReadinessRun id=2 mode=0 clientId=5 userId=1 options= created=<time>
records: none
log:
error SharepointConnectivityReadinessHTMLSummary: sharepoint connectivity check response not found
error SharepointConnectivityReadinessHTMLSummary: sharepoint connectivity check response not found
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EVGui::CheckReadinessReq message = request(3, kDelta);
        if (c.xml) message.setint64(Q::xmlResponse, 1);
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = check(message);
        std::string text = xmlAnswerText(answer.result, answer.xml);
        if (!c.xml) {
            const EVGui::CheckReadinessResp pages = answer.decode<EVGui::CheckReadinessResp>();
            text = "client ready " + std::to_string(pages.getint64(A::clientReady)) + ", media server ready " +
                   std::to_string(pages.getint64(A::mediaServerReady)) +
                   "\nsummary: " + framed(pages.getstring(A::summaryPage)) +
                   "\ndetail: " + framed(pages.getstring(A::detailPage)) + "\n";
        }
        EXPECT_EQ(outcomeText(text, before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

// A request that names no client (another entity kind, an id that names no
// entity, a media server without its id) or whose run cannot be recorded.
TEST_F(ReadinessRequestTest, RequestsThatFailBeforeTheChecks) {
    struct Case {
        const char* what;
        long long entityType;
        std::optional<unsigned long> client;
        bool runRefused;
        const char* outcome;
    };
    const Case cases[] = {
        {"a client group", 28, kDelta, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CheckReadinessResp summaryPage="&lt;HTML&gt;&lt;BODY&gt;&lt;H3&gt;&lt;/H3&gt;&lt;P&gt;Network: Not Ready (the host name is unknown to this server)&lt;/P&gt;&lt;/BODY&gt;&lt;/HTML&gt;" detailPage="&lt;HTML&gt;&lt;BODY&gt;&lt;H3&gt;&lt;/H3&gt;&lt;P&gt;Network: Not Ready (the host name is unknown to this server)&lt;BR&gt;cs.lan to &lt;/P&gt;&lt;/BODY&gt;&lt;/HTML&gt;" clientReady="0" mediaServerReady="0" />
rows:
+ RptHJReadinessRun id=1 mode=0 clientId=0 userId=1 options= created=<time>
records: none
log:
error onMsgCheckReadiness: Could not get ClientId or BrankelId from GUI
error MongoDBSVCReadinessHTMLSummary: ErrorCode [32514] returned from unserialize of MongoDB SVC HTML Summary.
error MongoDBSVCReadinessHTMLDetail: ErrorCode [32514] returned from unserialize of MongoDB SVC HTML Summary.
)"},
        {"an id beyond the entities", 3, 0x1'0000'0000ul, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error onMsgCheckReadiness: ErrorCode [32516] returned from unserialize.
)"},
        {"a media server without its id", 11, std::nullopt, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CheckReadinessResp summaryPage="&lt;HTML&gt;&lt;BODY&gt;&lt;H3&gt;&lt;/H3&gt;&lt;P&gt;Network: Not Ready (the host name is unknown to this server)&lt;/P&gt;&lt;/BODY&gt;&lt;/HTML&gt;" detailPage="&lt;HTML&gt;&lt;BODY&gt;&lt;H3&gt;&lt;/H3&gt;&lt;P&gt;Network: Not Ready (the host name is unknown to this server)&lt;BR&gt;cs.lan to &lt;/P&gt;&lt;/BODY&gt;&lt;/HTML&gt;" clientReady="0" mediaServerReady="0" />
rows:
+ RptHJReadinessRun id=2 mode=0 clientId=0 userId=1 options= created=<time>
records: none
log:
error MongoDBSVCReadinessHTMLSummary: ErrorCode [32514] returned from unserialize of MongoDB SVC HTML Summary.
error MongoDBSVCReadinessHTMLDetail: ErrorCode [32514] returned from unserialize of MongoDB SVC HTML Summary.
)"},
        {"a run that cannot be recorded", 3, kDelta, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="OPERATION FAILED: Please check logs for more details." />
rows: none
records: none
log:
error onMsgCheckReadiness: ErrorCode in RptReadinessCheck[19] Stored Procedure.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<FailingWrite> refused;
        if (c.runRefused) refused.emplace("RptHJReadinessRun", 1);
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = check(request(c.entityType, c.client));
        refused.reset();
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

TEST_F(ReadinessRequestTest, TheGroupsRunInTheirOrder) {
    const std::string summary = pages(check(request(3, kDelta))).getstring(A::summaryPage);
    const size_t database = summary.find("Oracle Agent"), proxies = summary.find("Virtual Server"),
                 workflow = summary.find("Work Flow"), index = summary.find("Index Server Connectivity");
    EXPECT_LT(database, proxies);
    EXPECT_LT(proxies, workflow);
    EXPECT_LT(workflow, index);
    EXPECT_NE(index, std::string::npos);
}

TEST_F(ReadinessRequestTest, TheClientIsReadyOnlyWhenItsPeerWasReached) {
    const EVGui::CheckReadinessResp unreached = pages(check(request(3, kDelta)));
    EXPECT_EQ(unreached.getint64(A::clientReady), 0);
    EXPECT_EQ(unreached.getint64(A::mediaServerReady), 0);
    EXPECT_TRUE(
        shows(unreached.getstring(A::summaryPage), "Network: Not Ready (the host name is unknown to this server)"));
    ClientPeer peer;
    peer.publish("delta.lan", tempDir().file("platform.ini"));
    const EVGui::CheckReadinessResp reached = pages(check(request(3, kDelta)));
    EXPECT_EQ(reached.getint64(A::clientReady), 1);
    EXPECT_TRUE(shows(reached.getstring(A::summaryPage), "Network: Ready"));
    EXPECT_EQ(number("SELECT count(*) FROM RptHJReadinessRun WHERE clientId = 5 AND userId = 1"), 2);
}

TEST_F(ReadinessRequestTest, WithFillXmlTheAnswerIsTheXmlResponse) {
    EVGui::CheckReadinessReq message = request(3, kDelta);
    message.setint64(Q::xmlResponse, 1);
    const XmlAnswer answer = check(message);
    ASSERT_EQ(answer.result, 0);
    Rpt::CheckReadinessXmlResp response = answer.decode<Rpt::CheckReadinessXmlResp>();
    auto* summaries = response.getlistobject<Rpt::CheckReadinessSummary>(X::summaries, false);
    ASSERT_NE(summaries, nullptr);
    EXPECT_EQ(summaries->size(), 3u);  // the Oracle agent, the virtual server, the workflow
    EXPECT_NE(response.getObjectAccessor<Rpt::GenericResp>(false, X::indexServer), nullptr);
}

TEST_F(ReadinessRequestTest, FailuresAnswerTheConsolesGenericResponse) {
    const XmlAnswer hidden = check(request(3, kEcho), kVera);
    EXPECT_EQ(hidden.failure(), (GenericFailure{1, "OPERATION FAILED: User does not have permission."}));
    EXPECT_EQ(number("SELECT count(*) FROM RptHJReadinessRun"), 0);
    EVGui::CheckReadinessReq xmlWanted = request(3, kEcho);
    xmlWanted.setint64(Q::xmlResponse, 1);
    EXPECT_EQ(check(xmlWanted, kVera).failure().first, 1);
}

// Each pre-check answered in both modes, its whole outcome compared: the
// pages' text with both readiness numbers, or the XML response untouched.
TEST_F(ReadinessRequestTest, TheMediaServerPreCheck) {
    ClientPeer peer;
    struct Case {
        const char* what;
        const char* host;  // null: no MMHost row
        bool reachable;
        const char* pages;
        const char* xml;
    };
    const Case cases[] = {
        {"without a media-manager row", nullptr, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CheckReadinessResp />
rows:
+ RptHJReadinessRun id=1 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp />
rows:
+ RptHJReadinessRun id=2 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)"},
        {"offline", "(6, 0, 1, 0, 0)", true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CheckReadinessResp summaryPage="1 media server is offline or disabled: [echo.lan]." detailPage="1 media server is offline or disabled: [echo.lan]." clientReady="0" mediaServerReady="0" />
rows:
+ RptHJReadinessRun id=3 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp />
rows:
+ RptHJReadinessRun id=4 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)"},
        {"disabled", "(6, 1, 0, 0, 0)", true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CheckReadinessResp summaryPage="1 media server is offline or disabled: [echo.lan]." detailPage="1 media server is offline or disabled: [echo.lan]." clientReady="0" mediaServerReady="0" />
rows:
+ RptHJReadinessRun id=5 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp />
rows:
+ RptHJReadinessRun id=6 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)"},
        {"unreachable", "(6, 1, 1, 0, 0)", false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CheckReadinessResp summaryPage="The media server [echo] cannot be reached: the host name is unknown to this server" detailPage="The media server [echo] cannot be reached: the host name is unknown to this server" clientReady="0" mediaServerReady="0" />
rows:
+ RptHJReadinessRun id=7 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp />
rows:
+ RptHJReadinessRun id=8 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)"},
        {"powered off by power management", "(6, 0, 1, 7, 32768)", false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_CheckReadinessResp summaryPage="&lt;HTML&gt;&lt;BODY&gt;&lt;H3&gt;echo&lt;/H3&gt;&lt;P&gt;Network: Not Ready (the host name is unknown to this server)&lt;/P&gt;&lt;P&gt;Media server: offline or disabled&lt;/P&gt;&lt;/BODY&gt;&lt;/HTML&gt;" detailPage="&lt;HTML&gt;&lt;BODY&gt;&lt;H3&gt;echo&lt;/H3&gt;&lt;P&gt;Network: Not Ready (the host name is unknown to this server)&lt;BR&gt;cs.lan to echo.lan&lt;/P&gt;&lt;P&gt;Media server: offline or disabled&lt;/P&gt;&lt;/BODY&gt;&lt;/HTML&gt;" clientReady="0" mediaServerReady="0" />
rows:
+ RptHJReadinessRun id=9 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Rpt_CheckReadinessXmlResp />
rows:
+ RptHJReadinessRun id=10 mode=0 clientId=6 userId=1 options= created=<time>
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM MMHost");
        if (c.host)
            sql(std::string("INSERT INTO MMHost (ClientId, MmHostSoftState, MmHostEnabled, OfflineReason, Attribute) "
                            "VALUES ") +
                c.host);
        KZPlatformInfo::setSettingsFile(tempDir().file("empty.ini"));
        if (c.reachable) peer.publish("echo.lan", tempDir().file("platform.ini"));
        // Options of a client request change nothing here.
        EVGui::CheckReadinessReq message = request(11, kEcho);
        message.setint64(Q::checkKinds, 0);
        message.setint64(Q::leaveOutMediaServer, 1);
        for (const bool xml : {false, true}) {
            message.setint64(Q::xmlResponse, xml ? 1 : 0);
            const RowSnapshot before = RowSnapshot::take();
            const XmlAnswer answer = check(message);
            EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                      xml ? c.xml : c.pages);
        }
    }
}

}  // namespace readiness_request_test
