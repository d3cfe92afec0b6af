// The readiness check request through the handler table: the checks chosen,
// the media server's pre-check, the pages and the XML response.

#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "tests/reports/ReadinessFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <optional>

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

TEST_F(ReadinessRequestTest, TheMediaServerPreCheck) {
    ClientPeer peer;
    struct Case {
        const char* what;
        const char* host;  // null: no MMHost row
        bool reachable;
        std::string page;  // a part of both pages
    };
    const Case cases[] = {
        {"without a media-manager row", nullptr, true, ""},
        {"offline", "(6, 0, 1, 0, 0)", true, "1 media server is offline or disabled: [echo.lan]."},
        {"unreachable", "(6, 1, 1, 0, 0)", false,
         "The media server [echo] cannot be reached: the host name is unknown to this server"},
        {"powered off by power management", "(6, 0, 1, 7, 32768)", false, "<H3>echo</H3>"},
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
        const EVGui::CheckReadinessResp answer = pages(check(message));
        EXPECT_EQ(answer.getint64(A::clientReady), 0);
        EXPECT_EQ(answer.getint64(A::mediaServerReady), 0);
        if (c.page.empty()) {
            EXPECT_EQ(answer, EVGui::CheckReadinessResp());
        } else {
            EXPECT_TRUE(shows(answer.getstring(A::summaryPage), c.page)) << answer.getstring(A::summaryPage);
            EXPECT_TRUE(shows(answer.getstring(A::detailPage), c.page));
        }
        message.setint64(Q::xmlResponse, 1);
        const XmlAnswer xml = check(message);
        EXPECT_EQ(xml.result, 0);
        if (c.host && std::string(c.what) != "powered off by power management") {
            EXPECT_EQ(xml.decode<Rpt::CheckReadinessXmlResp>(), Rpt::CheckReadinessXmlResp());
        }
    }
}

}  // namespace readiness_request_test
