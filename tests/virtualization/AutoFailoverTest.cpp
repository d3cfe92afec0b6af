#include "msg/Api.h"
#include "msg/KZGui.h"
#include "platform/entity/services/KzRemoteExecuteProcess.h"
#include "platform/thread/KzThread.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/virtualization/EachReadDenied.h"
#include "tests/virtualization/ScaledWaits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace auto_failover_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

namespace Op = Api::AutoFailoverOpReqFields;

// Virtual app 50 fails over between alpha (5), gamma (8) and delta (9), each
// with its install folder, in state 2; beta (6) coordinates it. Virtual app
// 51 has no machines and no coordinator. Each machine and the coordinator
// is a scripted peer; the pause before a launch is off.
class AutoFailoverTest : public VirtualServerFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        Api::RegisterSubsystem();
        KZGui::RegisterSubsystem();
        sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (5, 4, '/opt/rz'), "
            "(8, 4, '/opt/rz/'), (9, 4, '/srv/rz')");
        sql("INSERT INTO App_VirtualApp (id, name, failoverState, failoverStatus, coordinatorClientId) VALUES "
            "(50, 'erp', 2, 'ready', 6), (51, 'empty', 1, '', 0)");
        sql("INSERT INTO App_VirtualAppFailoverMachine (virtualAppId, position, clientId) VALUES (50, 0, 5), "
            "(50, 1, 8), (50, 2, 9)");
        std::ofstream out(tempDir().file("failover.ini"));
        out << "[ClientMachines]\nalpha.lan = 127.0.0.1:" << alpha.port() << "\ngamma.lan = 127.0.0.1:" << gamma.port()
            << "\ndelta.lan = 127.0.0.1:" << delta.port() << "\nbeta.lan = 127.0.0.1:" << coordinator.port()
            << "\n[VirtualServer]\nnAutoFailoverLaunchPauseSeconds = 0\n"
            << "[EventManager]\nPowerOnClients_GUI = 0\n";
        out.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("failover.ini"));
        for (ClientPeer* machine : {&alpha, &gamma, &delta}) launches(*machine, 0);
    }

    static void launches(ClientPeer& machine, uint32_t status) {
        machine.on(KzRemoteExecuteProcess::kExecuteToolType,
                   {ClientPeer::single(KzRemoteExecuteProcess::kExecuteToolReplyType,
                                       ClientPeer::be32(status) + (status ? "not enabled" : ""))});
    }
    static Api::AutoFailoverOpReq request(int64_t virtualApp, int64_t operation) {
        Api::AutoFailoverOpReq r;
        r.getObjectAccessor(true, Op::virtualApp)
            ->setint64(KzEntities::VirtualAppEntityFields::virtualAppId, virtualApp);
        r.setint64(Op::operation, operation);
        return r;
    }
    // The answer's code and text through the router, once every launching thread ended.
    static std::pair<int64_t, std::string> ask(int64_t virtualApp, int64_t operation, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgVirtualServer", request(virtualApp, operation), env);
        KzThread::waitForStartedThreads();
        lastOutcome =
            outcomeWithoutLogText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        auto response = answer.decode<KZGui::GenericResp>();
        return {response.getint64(KZGui::GenericRespFields::errorCode),
                response.isSet(KZGui::GenericRespFields::errorMessage)
                    ? response.getstring(KZGui::GenericRespFields::errorMessage)
                    : "<unset>"};
    }
    // The launch requests a machine received, as their XML.
    static std::vector<App::ExecuteCommandReq> launched(const ClientPeer& machine) {
        std::vector<App::ExecuteCommandReq> requests;
        for (const PeerMessage& message : machine.received()) {
            if (message.messageType != KzRemoteExecuteProcess::kExecuteToolType) continue;
            App::ExecuteCommandReq r;
            EXPECT_EQ(r.unserialize(message.payload.substr(message.payload.find('\0') + 1)), 0);
            requests.push_back(r);
        }
        return requests;
    }
    static std::string failover(int64_t virtualApp) {
        return column("SELECT failoverState || '|' || failoverStatus FROM App_VirtualApp WHERE id = " +
                      std::to_string(virtualApp))
            .at(0);
    }

    ClientPeer alpha, gamma, delta, coordinator;
};

TEST_F(AutoFailoverTest, StartMarksStateSixAndLaunchesTheMonitorOnEachMachine) {
    EXPECT_EQ(ask(50, 0), std::make_pair(int64_t{0}, std::string("Success")));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- App_VirtualApp id=50 name=erp failoverState=2 failoverStatus=ready coordinatorClientId=6
+ App_VirtualApp id=50 name=erp failoverState=6 failoverStatus=ready coordinatorClientId=6
records: none
)");
    EXPECT_EQ(failover(50), "6|ready");
    struct Expected {
        const ClientPeer* machine;
        int64_t clientId;
        const char* path;
    };
    for (const Expected& e :
         {Expected{&alpha, 5, "/opt/rz/Base/vmheartbeatmon"}, Expected{&gamma, 8, "/opt/rz/Base/vmheartbeatmon"},
          Expected{&delta, 9, "/srv/rz/Base/vmheartbeatmon"}}) {
        std::vector<App::ExecuteCommandReq> requests = launched(*e.machine);
        ASSERT_EQ(requests.size(), 1u) << e.clientId;
        namespace X = App::ExecuteCommandReqFields;
        EXPECT_EQ(requests[0].getObjectAccessor(false, X::client)->getint64(KzEntities::ClientEntityFields::clientId),
                  e.clientId);
        EXPECT_EQ(requests[0].getstring(X::programPath), e.path);
        EXPECT_EQ(requests[0].getstring(X::executable), "vmheartbeatmon.exe");
        EXPECT_EQ(requests[0].getstring(X::arguments), "-vappId 50");
        EXPECT_EQ(requests[0].getint64(X::wait), 0);
    }
}

// What the start asks the database and stores, whole: the query for the
// virtual app (its id, fields 3 and 4 at 1, filter 3), the record found and
// that record with its state at 6.
TEST_F(AutoFailoverTest, TheStartAsksForTheVirtualAppAndStoresItsRecordWhole) {
    EvLogCapture log;
    EXPECT_EQ(ask(50, 0), std::make_pair(int64_t{0}, std::string("Success")));
    std::string trail;
    for (const EvLogLine& line : log.lines())
        if (line.tag == "StartAutoFailover") trail += line.text + "\n";
    EXPECT_EQ(lastOutcome + "trail:\n" + trail, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- App_VirtualApp id=50 name=erp failoverState=2 failoverStatus=ready coordinatorClientId=6
+ App_VirtualApp id=50 name=erp failoverState=6 failoverStatus=ready coordinatorClientId=6
records: none
trail:
Start Auto Failover on remote machines
GetVirtualApp request is [<Api_GetVirtualAppReq virtualAppId="50" field3="1" field4="1"><filters filter="3" /></Api_GetVirtualAppReq>]
GetVirtualApp response is [<Api_GetVirtualAppResp><virtualApps><entity virtualAppId="50" /><autoFailover state="2" status="ready"><machines><client clientId="5" /></machines><machines><client clientId="8" /></machines><machines><client clientId="9" /></machines></autoFailover></virtualApps></Api_GetVirtualAppResp>]
VirtualAppReq request is [<Api_VirtualAppReq operation="1"><virtualApp><entity virtualAppId="50" /><autoFailover state="6" status="ready"><machines><client clientId="5" /></machines><machines><client clientId="8" /></machines><machines><client clientId="9" /></machines></autoFailover></virtualApp></Api_VirtualAppReq>]
)");
}

// The start with each of its reads denied in turn (the caller, the virtual
// app and its machines, the caller's rights on them, the store of its
// state): a read that fails answers a failure and marks nothing.
TEST_F(AutoFailoverTest, EachDeniedReadOfTheStartAnswersItsOutcomeWhole) {
    const each_read_denied::KeptTables kept({"App_VirtualApp"});
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(
                                         [] {
                                             Envelope env;
                                             caller(env);
                                             const XmlAnswer answer =
                                                 callXml("onMsgVirtualServer", request(50, 0), env);
                                             KzThread::waitForStartedThreads();
                                             return xmlAnswerText(answer.result, answer.xml);
                                         },
                                         [&] { kept.restore(); }),
                                     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed" />
rows: none
records: none
)"},
                                     {0, 0, 0, 0, 0, 0, 0});
}

// A machine that refuses stores the status text with the state read before
// the start, and the later machines are still launched.
TEST_F(AutoFailoverTest, AFailedLaunchStoresTheStatusWithTheEarlierState) {
    launches(gamma, 5);
    sql("UPDATE App_VirtualAppFailoverMachine SET clientId = 99 WHERE position = 2");  // no such client
    sql("INSERT INTO App_VirtualAppFailoverMachine (virtualAppId, position, clientId) VALUES (50, 3, 9)");
    EXPECT_EQ(ask(50, 0), std::make_pair(int64_t{0}, std::string("Success")));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- App_VirtualApp id=50 name=erp failoverState=2 failoverStatus=ready coordinatorClientId=6
+ App_VirtualApp id=50 name=erp failoverState=2 failoverStatus=One or more machines aren't enabled for monitoring coordinatorClientId=6
records: none
)");
    EXPECT_EQ(failover(50), "2|One or more machines aren't enabled for monitoring");
    EXPECT_EQ(launched(alpha).size(), 1u);
    EXPECT_EQ(launched(gamma).size(), 1u);
    EXPECT_EQ(launched(delta).size(), 1u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM App_VirtualAppFailoverMachine WHERE virtualAppId = 50"), 4);
}

// A machine that closes the session or answers no frame in place of its
// launch answer is one not enabled, as a refusal; a coordinator that fails
// so at the attach is not handed the stop.
TEST_F(AutoFailoverTest, AMachineOrCoordinatorThatFailsInPlaceOfItsAnswer) {
    size_t runs = 0;
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed}) {
        SCOPED_TRACE(describe(failure));
        ++runs;
        sql("UPDATE App_VirtualApp SET failoverState = 2, failoverStatus = 'ready' WHERE id = 50");
        gamma.fail(KzRemoteExecuteProcess::kExecuteToolType, failure);
        EXPECT_EQ(ask(50, 0), std::make_pair(int64_t{0}, std::string("Success")));
        EXPECT_EQ(failover(50), "2|One or more machines aren't enabled for monitoring");
        EXPECT_EQ(launched(delta).size(), runs);
        coordinator.fail(CKzNetwork::kAttachLibraryType, failure);
        EXPECT_EQ(ask(50, 3), std::make_pair(int64_t{1}, std::string("Failed")));
        EXPECT_EQ(failover(50), "2|One or more machines aren't enabled for monitoring");
    }
    EXPECT_EQ(coordinator.received().size(), runs);  // the failed attaches only
}

TEST_F(AutoFailoverTest, RequestsThatStartNothing) {
    struct Case {
        const char* what;
        int64_t virtualApp, operation;
        uint32_t user;
        int64_t code;
        const char* text;
        const char* stored50;
        const char* stored51;
    };
    const Case cases[] = {
        {"operation 1", 50, 1, kAdmin, 0, "<unset>", "2|ready", "1|"},
        {"operation 2", 50, 2, kAdmin, 0, "<unset>", "2|ready", "1|"},
        {"an unknown virtual app", 77, 0, kAdmin, 0, "Failed", "2|ready", "1|"},
        {"a virtual app out of the caller's view", 50, 0, kAlice, 0, "Failed", "2|ready", "1|"},
        {"no machines: marked, nothing launched", 51, 0, kAdmin, 0, "Success", "2|ready", "6|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(c.virtualApp, c.operation, c.user), std::make_pair(c.code, std::string(c.text))) << c.what;
        EXPECT_EQ(failover(50), c.stored50) << c.what;
        EXPECT_EQ(failover(51), c.stored51) << c.what;
    }
    for (const ClientPeer* machine : {&alpha, &gamma, &delta}) EXPECT_TRUE(launched(*machine).empty());
    EXPECT_TRUE(coordinator.received().empty());
}

TEST_F(AutoFailoverTest, StopHandsTheRequestToTheCoordinator) {
    coordinator.on(CKzNetwork::kAttachLibraryType,
                   {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
    EXPECT_EQ(ask(50, 3), std::make_pair(int64_t{0}, std::string("Success")));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows: none
records: none
)");
    std::vector<PeerMessage> messages = coordinator.receivedAtLeast(2);
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0].messageType, CKzNetwork::kAttachLibraryType);
    EXPECT_NE(messages[0].payload.find(std::string("sVMHeartbeatMessagingDll\0sVMHeartbeatMessageEntry\0", 50)),
              std::string::npos);
    EXPECT_EQ(messages[1].messageType, CKzNetwork::kXmlMessageType);
    Api::AutoFailoverOpReq sent;
    ASSERT_EQ(sent.unserialize(messages[1].payload), 0) << messages[1].payload;
    EXPECT_EQ(sent, request(50, 3));
    EXPECT_EQ(failover(50), "2|ready");
}

TEST_F(AutoFailoverTest, StopFailures) {
    struct Case {
        const char* what;
        int64_t virtualApp;
        uint32_t user;
        int64_t code;
    };
    const Case cases[] = {
        {"no coordinator", 51, kAdmin, 0},
        {"a caller who may not manage the coordinator", 50, kAlice, 1},
        {"a coordinator that refuses the attach", 50, kAdmin, 1},
    };
    coordinator.on(CKzNetwork::kAttachLibraryType,
                   {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(5) + "no library")});
    for (const Case& c : cases)
        EXPECT_EQ(ask(c.virtualApp, 3, c.user), std::make_pair(c.code, std::string("Failed"))) << c.what;
    EXPECT_EQ(coordinator.received().size(), 1u);  // the refused attach only

    // A coordinator the client directory does not reach.
    sql("UPDATE APP_Client SET net_hostname = 'gone.lan' WHERE id = 6");
    EXPECT_EQ(ask(50, 3), std::make_pair(int64_t{1}, std::string("Failed")));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed" />
rows: none
records: none
)");
    // The handler itself returns the answer's code.
    Envelope env;
    caller(env);
    EXPECT_EQ(callXml("onMsgAutoFailover", request(50, 3), env).result, 1);
}

}  // namespace auto_failover_test
