#include "halvorn/registration/HalvornUnregistration.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "platform/services/OnDemandServiceClient.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/registration/FreshCaseFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvorn_unregistration_test {

using Odshjm = ODSHJMClientForRemoteOQ;

PeerReply status(unsigned long request, uint32_t value) {
    return ClientPeer::single(static_cast<uint32_t>(request + 1), ClientPeer::be32(value) + std::string(1, '\0'));
}

// This Halvorn (2, GUID G2) and registered Halvorn 3 (GUID G3), its central
// server cs3 (client 10, cs3.lan), registered online: its connection
// information, the port mapping towards this server, its application
// (after one without a name), the router records kept for it, a role
// association on it and its monitoring schedule (task 77). One scripted peer
// is both its central server and the firewall control.
class HalvornUnregistrationTest : public FreshCaseFixture {
protected:
    void SetUp() override {
        FreshCaseFixture::SetUp();
        EVGui::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedClient(10, "cs3").host("cs3.lan");
        seedClient(41, "web1").host("web1.lan");
        seedHalvorn(2, "here").number(1).client(2).guid("G2");
        seedHalvorn(3, "far").number(12).client(10).guid("G3").type(1);
        sql("INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal) VALUES (3, 27, 7, 1), (3, 19, 7, 77)");
        sql("INSERT INTO TM_Task (taskId, taskName) VALUES (77, 'grc')");
        sql("INSERT INTO TM_SubTask (subTaskId, taskId, deleted) VALUES (1, 77, 0)");
        sql("INSERT INTO APP_HalvornInfo (halvornId, HJHostName) VALUES (3, 'cs3.lan')");
        sql("INSERT INTO APP_FirewallTPPM (tppmType, fromEntityType, fromEntityId, toEntityType, toEntityId) VALUES "
            "(7, 3, 10, 3, 2)");
        sql("INSERT INTO App_ThirdPartyApp (appType, appKey, appName) VALUES (4, 'k0', ''), (4, 'k3', 'G3')");
        sql("INSERT INTO MHJ_RouterRedirects (routerGUID) VALUES ('G3')");
        sql("INSERT INTO APP_HalvornMetadata (halvornGUID) VALUES ('G3'), ('G2')");
        sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId) VALUES (10, 0, 2, 3)");
        peer = std::make_unique<ClientPeer>();
        peer->on(Odshjm::kConnect, {status(Odshjm::kConnect, 0)});
        peer->on(Odshjm::kSetRemoteProperty, {status(Odshjm::kSetRemoteProperty, 0)});
        peer->on(KzFwCtrlClnt::kPushConfiguration, {status(KzFwCtrlClnt::kPushConfiguration, 0)});
        reach(true);
    }
    void TearDown() override {
        peer.reset();
        KZPlatformInfo::setSettingsFile("");
        FreshCaseFixture::TearDown();
    }

    // The settings through which the peer is the firewall control and, with
    // `remote`, the central server cs3.lan.
    void reach(bool remote) {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream settings(file);
        settings << "[ClientMachines]\n" << KzFwCtrlClnt::kServiceHost << " = 127.0.0.1:" << peer->port() << "\n";
        if (remote) settings << "cs3.lan = 127.0.0.1:" << peer->port() << "\n";
        settings.close();
        KZPlatformInfo::setSettingsFile(file);
    }

    // The console's request for Halvorn `halvornId` as the listing gave it.
    static EVGui::Fk2RemoveCellRegReq request(long long halvornId, bool force) {
        EVGui::Fk2RemoveCellRegReq request;
        auto* info = request.getObjectAccessor<EVGui::Fk2HalvornInfo>(true, EVGui::Fk2RemoveCellRegReqFields::hjInfo);
        info->getObjectAccessor<KzEntities::HalvornEntity>(true, EVGui::Fk2HalvornInfoFields::halvorn)
            ->setint64(KzEntities::HalvornEntityFields::halvornId, halvornId);
        info->setstring(EVGui::Fk2HalvornInfoFields::clientName, "cs3");
        request.setint64(EVGui::Fk2RemoveCellRegReqFields::force, force ? 1 : 0);
        return request;
    }

    std::pair<long long, std::string> unregister(uint32_t user, long long halvornId = 3, bool force = false) {
        Envelope envelope;
        envelope.console(user);
        const EvLogCapture log;
        const XmlAnswer answer = callXml("onMsgCellRemoveReq", request(halvornId, force), envelope);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        EXPECT_FALSE(log.contains("own transaction left open")) << "the clean-up ends its transaction itself";
        const auto response = answer.decode<EVGui::Fk2RemoveCellRegResp>();
        return {response.getint64(EVGui::Fk2RemoveCellRegRespFields::status),
                response.getstring(EVGui::Fk2RemoveCellRegRespFields::errorMessage)};
    }

    // What the unregistration leaves of Halvorn 3, one text per kind.
    static std::vector<std::string> state() {
        auto count = [](const std::string& query) { return std::to_string(number(query)); };
        return {
            "marker " + count("SELECT COUNT(*) FROM GRC_HalvornProp WHERE halvornId = 3 AND propId = 30 AND "
                              "longVal = 1"),
            "info " + count("SELECT COUNT(*) FROM APP_HalvornInfo WHERE halvornId = 3"),
            "mapping " + count("SELECT COUNT(*) FROM APP_FirewallTPPM"),
            "task " + count("SELECT deleted FROM TM_Task WHERE taskId = 77"),
            "schedule " + count("SELECT longVal FROM GRC_HalvornProp WHERE halvornId = 3 AND propId = 19"),
            "apps " +
                queryText("SELECT group_concat(appKey) FROM (SELECT appKey FROM App_ThirdPartyApp ORDER BY appKey)"),
            "router " + count("SELECT COUNT(*) FROM MHJ_RouterRedirects") + "/" +
                count("SELECT COUNT(*) FROM APP_HalvornMetadata"),
            "roles " + count("SELECT COUNT(*) FROM UMRoleAssociations WHERE halvornId = 3")};
    }
    // The administrator's unregistration of Halvorn 3, sent by `send` (with
    // its fault in place), whole: the answer, rows and records as `outcome`
    // gives them, then the messages the peer got.
    std::string wholeRun(const std::function<XmlAnswer(Envelope&)>& send, const OutcomeOf& outcome) {
        Envelope envelope;
        envelope.console(1);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = send(envelope);
        std::string got = outcome(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        got += "peer:";
        for (const std::string& kind : messages()) got += " " + kind;
        got += "\n";
        return got;
    }
    static XmlAnswer sent(Envelope& envelope) { return callXml("onMsgCellRemoveReq", request(3, false), envelope); }

    // The messages the peer got, by kind.
    std::vector<std::string> messages() const {
        std::vector<std::string> kinds;
        for (const PeerMessage& message : peer->received()) {
            if (message.messageType == Odshjm::kConnect) kinds.push_back("connect");
            if (message.messageType == Odshjm::kSetRemoteProperty)
                kinds.push_back(message.payload == ClientStatusExchange::requestOf({30, 7}, {"G2", "1"})
                                    ? "marker"
                                    : "other property");
            if (message.messageType == KzFwCtrlClnt::kPushConfiguration) kinds.push_back("push");
        }
        return kinds;
    }

    std::unique_ptr<ClientPeer> peer;
};

const std::vector<std::string> kUntouched = {"marker 0",    "info 1",     "mapping 1",  "task 0",
                                             "schedule 77", "apps k0,k3", "router 1/2", "roles 1"};
const std::vector<std::string> kUnregistered = {"marker 1",   "info 0",  "mapping 0",  "task 1",
                                                "schedule 0", "apps k0", "router 0/1", "roles 0"};

TEST_F(HalvornUnregistrationTest, UnregistersAndCleansUpByTheKindOfRegistration) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        bool remoteReached;
        bool force;
        long long status;
        std::vector<std::string> state;
        std::vector<std::string> messages;
    };
    const auto with = [](std::vector<std::string> state, size_t at, const std::string& value) {
        state[at] = value;
        return state;
    };
    const std::vector<Case> cases = {
        {"a Halvorn without roles", {}, true, false, 0, kUnregistered, {"push", "connect", "marker"}},
        {"no roles and unreachable", {}, false, false, 0, kUnregistered, {"push"}},
        {"a Halvorn row before this one: the marker still names this Halvorn",
         {"INSERT INTO APP_Halvorn (id, number, clientId, aliasName, oqGUID) VALUES (1, 0, 0, 'reserved', 'G1')"},
         true,
         false,
         0,
         kUnregistered,
         {"push", "connect", "marker"}},
        {"a router whose central server is down, forced",
         {"INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (3, 1)"},
         false,
         true,
         0,
         kUnregistered,
         {"push"}},
        {"a router whose central server answers",
         {"INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (3, 4)"},
         true,
         false,
         0,
         kUnregistered,
         {"connect", "push", "connect", "marker"}},
        {"offline-registered: no firewall, no remote side",
         {"INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal) VALUES (3, 33, 7, 1)"},
         true,
         false,
         0,
         with(kUnregistered, 2, "mapping 1"),
         {}},
        {"property 31 keeps the remote side alone",
         {"INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal) VALUES (3, 31, 7, 1)"},
         true,
         false,
         0,
         kUnregistered,
         {"push"}},
        {"no port mapping: nothing pushed",
         {"DELETE FROM APP_FirewallTPPM"},
         true,
         false,
         0,
         kUnregistered,
         {"connect", "marker"}},
        {"no monitoring schedule",
         {"DELETE FROM GRC_HalvornProp WHERE propId = 19"},
         true,
         false,
         0,
         with(with(kUnregistered, 3, "task 0"), 4, "schedule -1"),
         {"push", "connect", "marker"}},
        {"a schedule of task id 0 is reset and the clean-up still runs",
         {"UPDATE GRC_HalvornProp SET longVal = 0, longlongVal = 5 WHERE propId = 19"},
         true,
         false,
         0,
         with(kUnregistered, 3, "task 0"),
         {"push", "connect", "marker"}},
        {"a schedule whose task is gone",
         {"DELETE FROM TM_SubTask", "DELETE FROM TM_Task"},
         true,
         false,
         0,
         with(kUnregistered, 3, "task -1"),
         {"push", "connect", "marker"}},
        {"the service Halvorn's web server client is its own central server",
         {"INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
          "(10, 'IsGlobalWebConsoleConfigured', 7, '1', 0), (10, 'Service Halvorn Web Server Client Name', 1, 'cs3', "
          "0)"},
         true,
         false,
         0,
         kUnregistered,
         {"push", "connect", "marker"}},
        {"a web server client that is not here",
         {"INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
          "(10, 'IsGlobalWebConsoleConfigured', 7, '1', 0), (10, 'Service Halvorn Web Server Client Name', 1, "
          "'nowhere', 0)"},
         true,
         false,
         0,
         kUnregistered,
         {"push", "connect", "marker"}},
    };
    for (const Case& c : cases) {
        restart();
        for (const std::string& statement : c.setup) sql(statement);
        reach(c.remoteReached);
        EXPECT_EQ(unregister(1, 3, c.force), (std::pair<long long, std::string>{c.status, ""})) << c.name;
        EXPECT_EQ(state(), c.state) << c.name;
        EXPECT_EQ(messages(), c.messages) << c.name;
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client WHERE id = 10"), 1) << c.name;
    }
}

TEST_F(HalvornUnregistrationTest, RefusalsAndFailuresLeaveTheHalvornListed) {
    struct Case {
        std::string name;
        std::vector<std::string> setup;
        uint32_t user;
        bool remoteReached;
        uint32_t pushStatus, markerStatus;
        std::string text;
        std::vector<std::string> state;
        // In place of the push's or the marker's status.
        std::optional<PeerFailure> pushFailure = std::nullopt, markerFailure = std::nullopt;
    };
    const std::string fallback =
        "Unregistration failed or is not allowed. Please check Server Event Manager log for more details.";
    std::vector<Case> cases = {
        {"a router that cannot be reached, not forced",
         {"INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (3, 1)"},
         1,
         false,
         0,
         0,
         "The central server [cs3] of the registered Halvorn cannot be reached; its services may be down. Unregister "
         "it with the force option to remove it anyway.",
         kUntouched},
        {"a caller who may not manage this Halvorn", {}, 10, true, 0, 0, "", kUntouched},
        {"the service Halvorn's web server client cannot be deleted: nothing else is done",
         {"INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
          "(10, 'IsGlobalWebConsoleConfigured', 7, '1', 0), (10, 'Service Halvorn Web Server Client Name', 1, 'web1', "
          "0)",
          "CREATE TRIGGER refused BEFORE DELETE ON APP_Client BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         1,
         true,
         0,
         0,
         "Failed to delete ServiceHalvorn Webserver client on Master.",
         kUntouched},
        {"a firewall push that fails: the schedule's task is gone, the rest stays",
         {},
         1,
         true,
         9,
         0,
         fallback,
         {"marker 0", "info 1", "mapping 0", "task 1", "schedule 77", "apps k0,k3", "router 1/2", "roles 1"}},
        {"the remote side refuses its marker",
         {},
         1,
         true,
         0,
         9,
         fallback,
         {"marker 0", "info 1", "mapping 0", "task 1", "schedule 77", "apps k0,k3", "router 1/2", "roles 1"}},
        {"the router's records cannot be removed: the application stays with them",
         {"CREATE TRIGGER refused BEFORE DELETE ON MHJ_RouterRedirects BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         1,
         true,
         0,
         0,
         fallback,
         {"marker 0", "info 1", "mapping 0", "task 1", "schedule 0", "apps k0,k3", "router 1/2", "roles 1"}},
        {"the firewall mappings cannot be removed: the schedule's task is gone, the rest stays",
         {"CREATE TRIGGER refused BEFORE DELETE ON APP_FirewallTPPM BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         1,
         true,
         0,
         0,
         fallback,
         {"marker 0", "info 1", "mapping 1", "task 1", "schedule 77", "apps k0,k3", "router 1/2", "roles 1"}},
        {"the schedule's task cannot be deleted: its failure is the answer, nothing changes",
         {"CREATE TRIGGER refused BEFORE UPDATE ON TM_Task BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         1,
         true,
         0,
         0,
         "refused",
         kUntouched},
        {"the monitoring schedule cannot be reset: its task is gone, the rest stays",
         {"CREATE TRIGGER refused BEFORE UPDATE ON GRC_HalvornProp WHEN OLD.propId = 19 BEGIN SELECT RAISE(ABORT, "
          "'refused'); END"},
         1,
         true,
         0,
         0,
         fallback,
         {"marker 0", "info 1", "mapping 0", "task 1", "schedule 77", "apps k0,k3", "router 1/2", "roles 1"}},
        {"the application cannot be removed: the router's records stay with it",
         {"CREATE TRIGGER refused BEFORE DELETE ON App_ThirdPartyApp BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         1,
         true,
         0,
         0,
         fallback,
         {"marker 0", "info 1", "mapping 0", "task 1", "schedule 0", "apps k0,k3", "router 1/2", "roles 1"}},
        {"the security associations cannot be removed: the removed applications stay removed",
         {"CREATE TRIGGER refused BEFORE DELETE ON UMRoleAssociations BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         1,
         true,
         0,
         0,
         fallback,
         {"marker 0", "info 1", "mapping 0", "task 1", "schedule 0", "apps k0", "router 0/1", "roles 1"}},
        {"the connection information cannot be removed: the applications and associations stay removed",
         {"CREATE TRIGGER refused BEFORE DELETE ON APP_HalvornInfo BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         1,
         true,
         0,
         0,
         fallback,
         {"marker 0", "info 1", "mapping 0", "task 1", "schedule 0", "apps k0", "router 0/1", "roles 0"}},
        {"the Halvorn's row cannot be read for its GUID (offline, so no earlier step reads it): its application "
         "stays",
         {"INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal) VALUES (3, 33, 7, 1)",
          "ALTER TABLE APP_Halvorn DROP COLUMN oqGUID"},
         1,
         true,
         0,
         0,
         "",
         {"marker 0", "info 1", "mapping 1", "task 1", "schedule 0", "apps k0,k3", "router 1/2", "roles 1"}},
    };
    // A silent side is waited for a minute or two: not a case here.
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed}) {
        Case push = cases[2], marker = cases[3];
        push.name = std::string("the firewall push: ") + describe(failure);
        push.pushStatus = 0;
        push.pushFailure = failure;
        marker.name = std::string("the marker: ") + describe(failure);
        marker.markerStatus = 0;
        marker.markerFailure = failure;
        cases.push_back(push);
        cases.push_back(marker);
    }
    for (const Case& c : cases) {
        restart();
        for (const std::string& statement : c.setup) sql(statement);
        peer->on(KzFwCtrlClnt::kPushConfiguration, {status(KzFwCtrlClnt::kPushConfiguration, c.pushStatus)});
        peer->on(Odshjm::kSetRemoteProperty, {status(Odshjm::kSetRemoteProperty, c.markerStatus)});
        if (c.pushFailure) peer->fail(KzFwCtrlClnt::kPushConfiguration, *c.pushFailure);
        if (c.markerFailure) peer->fail(Odshjm::kSetRemoteProperty, *c.markerFailure);
        reach(c.remoteReached);
        const auto [code, text] = unregister(c.user);
        EXPECT_EQ(code, 1) << c.name;
        if (c.text.empty())
            EXPECT_FALSE(text.empty()) << c.name;
        else
            EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(state(), c.state) << c.name;
    }
}

// The web server client that a service Halvorn's registration named goes
// with it when its central server runs the global web console, and stays
// when it does not.
TEST_F(HalvornUnregistrationTest, AnotherWebServerClientIsDeleted) {
    for (const auto& [console, left] : {std::pair{"1", 0}, std::pair{"0", 1}}) {
        SCOPED_TRACE(std::string("global web console ") + console);
        restart();
        sql(std::string("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
                        "(10, 'IsGlobalWebConsoleConfigured', 7, '") +
            console + "', 0), (10, 'Service Halvorn Web Server Client Name', 1, 'web1', 0)");
        EXPECT_EQ(unregister(1), (std::pair<long long, std::string>{0, ""}));
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client WHERE id = 41"), left);
        EXPECT_EQ(state(), kUnregistered);
    }
}

TEST_F(HalvornUnregistrationTest, AHalvornWithoutItsRowRemovesNoApplication) {
    sql("INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal) VALUES (9, 27, 7, 1)");
    EXPECT_EQ(unregister(1, 9), (std::pair<long long, std::string>{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM App_ThirdPartyApp"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM GRC_HalvornProp WHERE halvornId = 9 AND propId = 30"), 1);
}

TEST_F(HalvornUnregistrationTest, ThisHalvornIsNoRegisteredOne) {
    EXPECT_EQ(unregister(1, 2).first, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_HalvornMetadata WHERE halvornGUID = 'G2'"), 1);
}

TEST_F(HalvornUnregistrationTest, ARequestThatDoesNotDecodeIsNotAnswered) {
    Envelope envelope;
    envelope.console(1);
    const XmlAnswer answer = callXmlText("onMsgCellRemoveReq", "<EVGui_Other/>", envelope);
    EXPECT_NE(answer.result, 0);
    EXPECT_EQ(answer.xml, "");
}

TEST_F(HalvornUnregistrationTest, TheReachabilityCheckAsksOnlyForARoleWithoutForce) {
    struct Case {
        const char* name;
        int roles;
        bool force, reached;
        uint32_t answer;
        bool expected;
        std::optional<PeerFailure> failure = std::nullopt;  // in place of the answer
    };
    const std::vector<Case> cases = {
        {"no role", 0, false, false, 0, true},
        {"a role, reached", 8, false, true, 0, true},
        {"a role, the connection refused", 8, false, true, 9, false},
        {"a role, the connection closed", 8, false, true, 0, false, PeerFailure::HangUp},
        {"a role, no frame answered", 8, false, true, 0, false, PeerFailure::Malformed},
        {"a role, not reached", 8, false, false, 0, false},
        {"a role, forced", 8, true, false, 0, true},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_HalvornProp");
        sql("INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (3, ?1)", {c.roles});
        peer->on(Odshjm::kConnect, {status(Odshjm::kConnect, c.answer)});
        if (c.failure) peer->fail(Odshjm::kConnect, *c.failure);
        reach(c.reached);
        EXPECT_EQ(checkServiceHalvornStatus(3, c.force), c.expected) << c.name;
    }
}

// An online unregistration whole, then with each of its reads failing in
// turn on a fresh world: the answer, the rows changed, the records and the
// peer's messages of each.
TEST_F(HalvornUnregistrationTest, EachReadOfAnUnregistrationFailingIsAnsweredWhole) {
    const auto run = [this](int denied) {
        return wholeRun(
            [denied](Envelope& envelope) {
                const DeniedRead fault(denied);
                return sent(envelope);
            },
            outcomeWithoutLogText);
    };
    EXPECT_EQ(run(0), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- APP_HalvornMetadata halvornGUID=G3 kind=1 metadata= modified=0
- App_ThirdPartyApp id=2 appType=4 appKey=k3 appName=G3 appToken=NULL appSecret=NULL appDescription=NULL ownerId=0 isEnabled=0 created=0 modified=0 props=NULL flags=0
- GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=77 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
- MHJ_RouterRedirects routerGUID=G3 redirectRules= globalIdentityProvider=0 userId=0 userName= configuration= modified=0
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
records: none
peer: push connect marker
)");
    restart();
    int reads = 0;
    {
        const DeniedRead counted(0);
        Envelope envelope;
        envelope.console(1);
        callXml("onMsgCellRemoveReq", request(3, false), envelope);
        reads = counted.reads();
    }
    std::vector<std::string> outcomes;
    for (int n = 1; n <= reads; ++n) {
        restart();
        outcomes.push_back(run(n));
    }
    const std::vector<std::string> expected = {
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
peer:
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
rows: none
records: none
peer:
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- APP_HalvornMetadata halvornGUID=G3 kind=1 metadata= modified=0
- App_ThirdPartyApp id=2 appType=4 appKey=k3 appName=G3 appToken=NULL appSecret=NULL appDescription=NULL ownerId=0 isEnabled=0 created=0 modified=0 props=NULL flags=0
- GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=77 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
- MHJ_RouterRedirects routerGUID=G3 redirectRules= globalIdentityProvider=0 userId=0 userName= configuration= modified=0
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
records: none
peer: push connect marker
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- APP_HalvornMetadata halvornGUID=G3 kind=1 metadata= modified=0
- App_ThirdPartyApp id=2 appType=4 appKey=k3 appName=G3 appToken=NULL appSecret=NULL appDescription=NULL ownerId=0 isEnabled=0 created=0 modified=0 props=NULL flags=0
- GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=77 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
- MHJ_RouterRedirects routerGUID=G3 redirectRules= globalIdentityProvider=0 userId=0 userName= configuration= modified=0
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
records: none
peer: push connect marker
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- APP_HalvornMetadata halvornGUID=G3 kind=1 metadata= modified=0
- App_ThirdPartyApp id=2 appType=4 appKey=k3 appName=G3 appToken=NULL appSecret=NULL appDescription=NULL ownerId=0 isEnabled=0 created=0 modified=0 props=NULL flags=0
- GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=77 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
- MHJ_RouterRedirects routerGUID=G3 redirectRules= globalIdentityProvider=0 userId=0 userName= configuration= modified=0
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
records: none
peer: push connect marker
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
rows: none
records: none
peer:
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
rows: none
records: none
peer:
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
records: none
peer: push
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- APP_HalvornMetadata halvornGUID=G3 kind=1 metadata= modified=0
- App_ThirdPartyApp id=2 appType=4 appKey=k3 appName=G3 appToken=NULL appSecret=NULL appDescription=NULL ownerId=0 isEnabled=0 created=0 modified=0 props=NULL flags=0
- GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=77 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
- MHJ_RouterRedirects routerGUID=G3 redirectRules= globalIdentityProvider=0 userId=0 userName= configuration= modified=0
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
- UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
records: none
peer: push
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
records: none
peer: push connect
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
records: none
peer: push connect marker
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
records: none
peer: push connect marker
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=77 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
records: none
peer: push connect marker
)",
        R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
rows:
- APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=77 longlongVal=0 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
- TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=0 uninstalled=0 defaultTask=0 subOperationType=NULL
+ TM_SubTask subTaskId=1 subTaskName= taskId=77 subTaskType=0 operationType=0 flags=0 subTaskOrder=0 deleted=1 uninstalled=0 defaultTask=0 subOperationType=NULL
- TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=0 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
+ TM_Task taskId=77 taskName=grc taskType=0 flags=0 status=0 created=0 modified=0 alertId=0 ownerId=0 runUserId=0 initiatedFrom=0 sequenceNumber= localeId=0 description= deleted=1 disabled=0 uninstalled=0 invalid=0 defaultTask=0 savedReport=0 serial=0 policyType=0 origHJId=0 GUID= isEZOperation=0 isAgentlessSRM=0 hidden=0
records: none
peer: push connect marker
)",
    };
    EXPECT_EQ(outcomes, expected);
}

// Each write of an unregistration refused in turn: what each run changes of
// the whole one, its error lines too.
TEST_F(HalvornUnregistrationTest, EachWriteOfAnUnregistrationRefusedIsAnsweredWhole) {
    int writes = 0;
    {
        const FailingWrite counted("", 1000000);
        Envelope envelope;
        sent(envelope.console(1));
        writes = counted.writes();
    }
    restart();
    const std::string whole = wholeRun(sent, outcomeText);
    std::vector<std::string> outcomes;
    for (int n = 1; n <= writes; ++n) {
        restart();
        outcomes.push_back(linesChanged(whole, wholeRun(
                                                   [n](Envelope& envelope) {
                                                       const FailingWrite refused("", n);
                                                       return sent(envelope);
                                                   },
                                                   outcomeText)));
    }
    const std::vector<std::string> expected = {
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
- (14 more)
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="write refused" />
+ rows: none
- peer: push connect marker
+ log:
+ error EvAppMgr::CleanupGRCSchedules: Failed to delete the GRC schedule, error [write refused].
+ error EvAppMgr::unregisterHalvorn: Failed to Cleanup GRC Schedule, error: write refused
+ peer:
)",
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
- (14 more)
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="write refused" />
+ rows: none
- peer: push connect marker
+ log:
+ error EvAppMgr::CleanupGRCSchedules: Failed to delete the GRC schedule, error [write refused].
+ error EvAppMgr::unregisterHalvorn: Failed to Cleanup GRC Schedule, error: write refused
+ peer:
)",
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
- - APP_FirewallTPPM id=1 tppmType=7 fromEntityType=3 fromEntityId=10 fromPortNumber=0 toEntityType=3 toEntityId=2 toPortNumber=0 status=0 tppmParams=NULL
- (7 more)
- - UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
- peer: push connect marker
+ log:
+ error EvAppMgr::unregisterHalvorn: Unable to delete existing TPPM settings. iRet [19]. sRet [write refused].
+ peer:
)",
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
- - APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- (6 more)
- - UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
+ log:
+ error EvAppMgr::unregisterHalvorn: Error: Failed to update table GRC_HalvornProp.
)",
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
- - APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- (2 more)
- + GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
- (1 more)
- - UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
+ log:
+ error EvAppMgr::cleanupRegistration: Error: Failed to clean MultihalvornApps, error=[write refused]
+ error EvAppMgr::unregisterHalvorn: Error: Failed to remove the database entries for registered Halvorn.
)",
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
- - APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- (2 more)
- + GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
- (1 more)
- - UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
+ log:
+ error EvAppMgr::cleanupRegistration: Error: Failed to clean MultihalvornApps, error=[write refused]
+ error EvAppMgr::unregisterHalvorn: Error: Failed to remove the database entries for registered Halvorn.
)",
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
- - APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- (2 more)
- + GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
- (1 more)
- - UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
+ log:
+ error EvAppMgr::cleanupRegistration: Error: Failed to clean MultihalvornApps, error=[write refused]
+ error EvAppMgr::unregisterHalvorn: Error: Failed to remove the database entries for registered Halvorn.
)",
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
- - APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- + GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
- - UMRoleAssociations id=9 userId=10 groupId=0 roleId=2 halvornId=3 clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupsetId=0 subclientId=0
+ log:
+ error EvAppMgr::cleanupRegistration: Error: Failed to clean security associations for service halvorn, error=[write refused]
+ error EvAppMgr::unregisterHalvorn: Error: Failed to remove the database entries for registered Halvorn.
)",
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
- - APP_HalvornInfo halvornId=3 HJHostName=cs3.lan sqlInstance= sqlAccessInfo= firewallConnectionType=0 ProxyClientName= ProxyHostName= ProxyPortNumber=0 FWConfig=NULL
- + GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
+ log:
+ error EvAppMgr::cleanupRegistration: Error: Failed to delete halvorn entry from APP_HalvornInfo table
+ error EvAppMgr::unregisterHalvorn: Error: Failed to remove the database entries for registered Halvorn.
)",
        R"(- <EVGui_Fk2RemoveCellRegResp status="0" errorMessage="" />
+ <EVGui_Fk2RemoveCellRegResp status="1" errorMessage="Unregistration failed or is not allowed. Please check Server Event Manager log for more details." />
- + GRC_HalvornProp halvornId=3 propId=30 dataType=7 longVal=1 longlongVal=0 stringVal=NULL created=<time> modified=0
+ log:
+ error EvAppMgr::unregisterHalvorn: Failed to set GRC property with errorCode [19], errorstring [write refused].
)",
    };
    EXPECT_EQ(outcomes, expected);
}

}  // namespace halvorn_unregistration_test
