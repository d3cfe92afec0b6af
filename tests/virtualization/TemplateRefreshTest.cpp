#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/HandOver.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern "C" int doRefreshDatacenters(int instanceId);

namespace template_refresh_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

constexpr uint32_t kRefreshBlock = 15623, kRefreshReply = 15624, kXmlText = 9002;
namespace Q = EVGui::RefreshTemplateInformationReqFields;

// Instance 31 of alpha (release 16). beta (6, release 14) is reached through
// its event manager (the relay peer), delta (9, release 16) through a session
// to its communications service (the direct peer).
class TemplateRefreshTest : public VirtualServerFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        KZGui::RegisterSubsystem();
        nodeMachines({{"beta.lan", &relay}, {"delta.lan", &direct}});
    }

    static void instanceType(unsigned long instanceId, int type) {
        Instance instance(instanceId);
        ASSERT_EQ(instance.setProperty(
                      ApplProperty("Virtual Server Instance Type", ApplProperty::kNumber, std::to_string(type), 0)),
                  0);
    }
    static EVGui::RefreshTemplateInformationReq request(uint32_t flags, const std::vector<std::string>& images = {}) {
        EVGui::RefreshTemplateInformationReq r;
        r.setint64(Q::clientId, 5);
        r.setint64(Q::instanceId, kVCenter);
        r.setint64(Q::flags, flags);
        if (!images.empty()) *r.getliststring(Q::imageIds, true) = images;
        return r;
    }
    static XmlAnswer ask(const FkMessageBase& r, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    // The reply to the next relayed block, handled in this process or, with
    // `handedOver`, in another process of the server that hands its text over.
    std::thread relayReply(const std::string& text, bool handedOver = false) {
        const size_t next = relay.received().size() + 1;
        return std::thread([this, text, handedOver, next] {
            relay.receivedAtLeast(next);
            if (handedOver) {
                const HandOverNames names = handOverNames(HandOverOperation::TemplateRefresh);
                Interprocess other;
                std::string handed = text;
                EXPECT_TRUE(SynchronizeDataBetweenProcesses("other process", other, names.responseEvent,
                                                            names.sharedMemory, names.confirmEvent, &handed, nullptr,
                                                            nullptr));
                return;
            }
            Envelope reply;
            RequestItems().add(kXmlText, text.data(), static_cast<uint32_t>(text.size())).writeTo(reply.info());
            VirtualizationHandlers::of(WholeApp().app()).OnMsgRetRefreshTempForVirutalServerClient(&reply.info());
        });
    }
    // The direct peer answers the refresh block with one text item.
    void sessionReply(const std::string& text) {
        std::string message = ClientPeer::chunk(9, 0, {{kXmlText, text}}).message;
        message.replace(0, 4, ClientPeer::be32(kRefreshReply));
        direct.on(kRefreshBlock, {ClientPeer::raw(kRefreshReply, message)});
    }
    static std::string stored(const char* property) {
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_InstanceProp WHERE componentNameId = 31 AND modified = 0 AND attrName = '" +
                   std::string(property) + "'");
        return values.empty() ? "" : values[0];
    }

    ClientPeer relay, direct;
};

// The settings are written before any node is asked: flags 0x40 switch
// clients for every VM off and become an Amazon instance's discovery flags,
// two image ids are stored as "a;b;"; flags 0 switch them on and leave an
// Azure instance's discovery flags. gamma (8) has no event manager: code 1.
TEST_F(TemplateRefreshTest, TheRequestAlignsTheInstanceSettings) {
    memberServers({8});
    instanceType(kVCenter, 301);
    EXPECT_EQ(ask(request(0x40, {"a", "b"})).failure().first, 1);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The request could not be sent to the access node [gamma.lan]." />
rows:
+ APP_InstanceProp id=4 componentNameId=31 attrName=Cloud Discovery Flags attrType=7 attrVal=64 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Cloud Discovery AMI List attrType=1 attrVal=a;b; created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Create Clients For All VMs attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error VoVizU: Cannot connect to [EvMgrC] of [gamma.lan]: 0x80070057 client machine 'gamma.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error _RefreshVirtualServerTemplates: Failed to setup connection to [gamma.lan]
error _RefreshVirtualServerTemplates: Failed to setup connection to [gamma.lan]
error RefreshVirtualServerTemplates: Sending xml error to GUI
)");
    EXPECT_EQ(stored("Cloud Discovery AMI List"), "a;b;");
    EXPECT_EQ(stored("Cloud Discovery Flags"), "64");
    EXPECT_EQ(stored("Create Clients For All VMs"), "0");
    instanceType(kVCenter, 401);
    EXPECT_EQ(ask(request(0)).failure().first, 1);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The request could not be sent to the access node [gamma.lan]." />
rows:
- APP_InstanceProp id=6 componentNameId=31 attrName=Create Clients For All VMs attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Create Clients For All VMs attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=8 componentNameId=31 attrName=Create Clients For All VMs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error VoVizU: Cannot connect to [EvMgrC] of [gamma.lan]: 0x80070057 client machine 'gamma.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error _RefreshVirtualServerTemplates: Failed to setup connection to [gamma.lan]
error _RefreshVirtualServerTemplates: Failed to setup connection to [gamma.lan]
error RefreshVirtualServerTemplates: Sending xml error to GUI
)");
    EXPECT_EQ(stored("Cloud Discovery Flags"), "64");
    EXPECT_EQ(stored("Create Clients For All VMs"), "1");
}

// The event-manager relay; a failing node (code 1) passes to the next one.
// The reply is the answer, whether this process handled it or another one
// handed it over.
TEST_F(TemplateRefreshTest, TheEventManagerRelayAfterAFailingNode) {
    memberServers({8, 6, 9});
    instanceType(kVCenter, 1);
    for (const bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "handed over by another process" : "handled in this process");
        const size_t relayed = relay.received().size();
        std::thread replier = relayReply("<Relayed />", handedOver);
        EvLogCapture log;
        XmlAnswer answer = ask(request(0));
        replier.join();
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, "<Relayed />");
        EXPECT_TRUE(log.contains("Failed to get response from proxy client [8] Err:[1]"));
        ASSERT_EQ(relay.received().size(), relayed + 1);
        EXPECT_EQ(relay.received().back().messageType, kRefreshBlock);
        EXPECT_TRUE(direct.received().empty());
    }
}

// A console caller without Agent Management on the instance is refused
// before any setting changes or node is asked; the refusal's alert names the
// Halvorn, the client, the agent and the instance.
TEST_F(TemplateRefreshTest, ACallerWithoutRightsReachesNoNode) {
    memberServers({6});
    instanceType(kVCenter, 301);
    const XmlAnswer refused = ask(request(0x40, {"a"}), kAlice);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]" />
rows: none
records:
alert condition=12 halvornId=2 clientId=5 appTypeId=106 instanceId=31 whomId=10 comments=Permission denied for [Application Properties]: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]
log:
error RefreshVirtualServerTemplates: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]
error EvAlertEx: Alert [0] condition [12] client [5] agent [106] user [10] [Permission denied for [Application Properties]: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]]
)");
    EXPECT_EQ(refused.failure().first, 1);
    EXPECT_NE(refused.failure().second.find("Agent Management"), std::string::npos) << refused.failure().second;
    EXPECT_TRUE(relay.received().empty());
    EXPECT_EQ(stored("Cloud Discovery AMI List"), "");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 0 condition 12 user 10 halvorn 2 client 5 agent 106 instance 31",
                                        "  53000118 [Application Properties] [User [alice] does not have the right "
                                        "to [Agent Management] on [Client [5] Agent [106]]]"}));
}

// The session relay: the node's reply is read on the requesting thread and
// is the answer; the block names the instance's client, instance, flags and
// image ids.
TEST_F(TemplateRefreshTest, TheSessionRelayReadsTheReplyAtOnce) {
    memberServers({9});
    instanceType(kVCenter, 1);
    sessionReply("<Refreshed />");
    XmlAnswer answer = ask(request(0x40, {"img-1", "img-2"}));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<Refreshed />
rows:
+ APP_InstanceProp id=4 componentNameId=31 attrName=Create Clients For All VMs attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error RefreshVirtualServerTemplates: Sending xml data to gui
)");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml, "<Refreshed />");
    const std::vector<PeerMessage> sent = direct.received();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].payload.size(), 32792u);
    EXPECT_EQ(sent[0].payload.substr(8, 12), ClientPeer::le32(5) + ClientPeer::le32(31) + ClientPeer::le32(0x40));
    EXPECT_EQ(sent[0].payload.substr(20, 13), std::string("img-1;img-2;", 13));
    EXPECT_TRUE(relay.received().empty());
}

// A session reply its handler refuses (an item over the copy buffer) is
// dropped: the node failed (code 1, alone its answer), and the next node is
// asked.
TEST_F(TemplateRefreshTest, ARefusedSessionReplyFailsTheNode) {
    instanceType(kVCenter, 1);
    sessionReply(std::string(8209, 'x'));
    memberServers({9});
    EXPECT_EQ(ask(request(0)).failure(), (GenericFailure{1, EvEvent().evPrintf(Msg::DiscoveryFailed)}));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows:
+ APP_InstanceProp id=4 componentNameId=31 attrName=Create Clients For All VMs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error OnMsgRetRefreshTempForVirutalServerClient: Item [9002] of [8209] bytes is refused: it does not fit the request's item buffer of [8208] bytes
error _RefreshVirtualServerTemplates: The reply of the access node gave no text
error RefreshVirtualServerTemplates: Sending xml error to GUI
)");
    memberServers({9, 6});
    std::thread replier = relayReply("<Relayed />");
    const XmlAnswer answer = ask(request(0));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<Relayed />
rows: none
records: none
log:
error OnMsgRetRefreshTempForVirutalServerClient: Item [9002] of [8209] bytes is refused: it does not fit the request's item buffer of [8208] bytes
error _RefreshVirtualServerTemplates: The reply of the access node gave no text
error _RefreshVirtualServerTemplates: Error: Failed to open shared memory[Interop_shme_8736EBCC_4E80_4055_9188_0718C529D244_appmgr-test-<pid>]
error RefreshVirtualServerTemplates: Sending xml data to gui
)");
    replier.join();
    EXPECT_EQ(answer.xml, "<Relayed />");
    EXPECT_EQ(direct.received().size(), 2u);
}

// A session node whose machine refuses the connection, or that closes the
// session or answers no frame in place of its reply, failed (code 1, alone
// its answer): the next node is asked and its reply is the answer.
TEST_F(TemplateRefreshTest, ASessionNodeThatRefusesOrFailsPassesToTheNext) {
    instanceType(kVCenter, 1);
    char name[256] = {};
    EvExternal(0).getEvMgrcMangledName(9, name);
    EvEvent event;
    event << static_cast<const char*>(name);
    const std::string notAttached = event.evPrintf(Msg::AccessNodeNotAttached);
    const std::string noText = EvEvent().evPrintf(Msg::DiscoveryFailed);
    uint16_t closedPort = 0;
    {
        ClientPeer gone;
        closedPort = gone.port();
    }
    struct Case {
        std::string name;
        bool refused;
        PeerFailure failure;
        std::string text;
    };
    const Case cases[] = {
        {"the node's machine refuses the connection", true, PeerFailure::HangUp, notAttached},
        {describe(PeerFailure::HangUp), false, PeerFailure::HangUp, noText},
        {describe(PeerFailure::Malformed), false, PeerFailure::Malformed, noText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(tempDir().file("refused.ini"))
            << "[ClientMachines]\nbeta.lan = 127.0.0.1:" << relay.port()
            << "\ndelta.lan = 127.0.0.1:" << (c.refused ? closedPort : direct.port())
            << "\n[EventManager]\nPowerOnClients_GUI = 0\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("refused.ini"));
        direct.fail(kRefreshBlock, c.failure);
        memberServers({9});
        EXPECT_EQ(ask(request(0)).failure(), (GenericFailure{1, c.text}));
        memberServers({9, 6});
        std::thread replier = relayReply("<Relayed />");
        const XmlAnswer answer = ask(request(0));
        replier.join();
        EXPECT_EQ(answer.xml, "<Relayed />");
    }
    EXPECT_EQ(direct.received().size(), 4u);
}

// A try that gives up at the node's attach stops waiting: a reply that comes
// afterwards is handed to the server's other processes, not collected for
// this one, and the next refresh answers its own node's reply.
TEST_F(TemplateRefreshTest, AReplyAfterItsTryGaveUpIsNotCollected) {
    instanceType(kVCenter, 1);
    uint16_t closedPort = 0;
    {
        ClientPeer gone;
        closedPort = gone.port();
    }
    std::ofstream(tempDir().file("refused.ini"))
        << "[ClientMachines]\nbeta.lan = 127.0.0.1:" << relay.port() << "\ndelta.lan = 127.0.0.1:" << closedPort
        << "\n[EventManager]\nPowerOnClients_GUI = 0\n";
    KZPlatformInfo::setSettingsFile(tempDir().file("refused.ini"));
    memberServers({9});
    EXPECT_EQ(ask(request(0)).failure().first, 1);
    const RowSnapshot before = RowSnapshot::take();
    Envelope late;
    const std::string stray = "<Stray />";
    RequestItems().add(kXmlText, stray.data(), static_cast<uint32_t>(stray.size())).writeTo(late.info());
    VirtualizationHandlers::of(WholeApp().app()).OnMsgRetRefreshTempForVirutalServerClient(&late.info());
    EXPECT_EQ(outcomeText("late reply\n", before.changesTo(RowSnapshot::take())), R"o(late reply
rows: none
records: none
log:
error OnMsgRetRefreshTempForVirutalServerClient: No requester waits for [Interop_resp_5E8D1165_AA7D_4D8F_8D0C_D966A5CBD343_appmgr-test-<pid>]: the reply is dropped.
)o");
    memberServers({6});
    std::thread replier = relayReply("<Relayed />");
    const XmlAnswer answer = ask(request(0));
    replier.join();
    EXPECT_EQ(answer.xml, "<Relayed />");
}

// The handler called as the router calls it returns the answer's code: 0
// with a node's reply, 1 when the request cannot be sent or before any node.
TEST_F(TemplateRefreshTest, TheHandlerReturnsTheAnswersCode) {
    struct Case {
        const char* name;
        int type;
        std::vector<long> members;
        long result;
    };
    const Case cases[] = {
        {"no instance type", 0, {9}, 1},
        {"a node without an event manager", 101, {8}, 1},
        {"a node that answers", 101, {9}, 0},
    };
    sessionReply("<Refreshed />");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.type) instanceType(kVCenter, c.type);
        memberServers(c.members);
        Envelope env;
        caller(env, kAdmin);
        std::string xml = wire(request(0));
        EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).RefreshVirtualServerTemplates(&env.info(), xml),
                  c.result)
            << xml;
    }
}

// No answer in time on either relay: code 2, and the next node is not asked.
TEST_F(TemplateRefreshTest, NoAnswerInTimeStopsTheRefresh) {
    // The wait is twice the setting: two minutes, scaled to 2.4 s.
    const scaled_waits::ScaledWaits shortWaits{0.02};
    instanceType(kVCenter, 1);
    sql("INSERT INTO QZGlobalParam (name, value) VALUES ('ManualDiscoveryForVSClientTimeout', '1')");
    struct Case {
        const char* name;
        long silent, next;
        ClientPeer *silentPeer, *nextPeer;
    };
    const Case cases[] = {{"event manager", 6, 9, &relay, &direct}, {"session", 9, 6, &direct, &relay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memberServers({c.silent, c.next});
        c.silentPeer->on(kRefreshBlock, {});
        const size_t asked = c.nextPeer->received().size();
        XmlAnswer late = ask(request(0));
        EXPECT_EQ(late.failure(), (GenericFailure{2, EvEvent().evPrintf(Msg::AccessNodeTimedOut)}));
        EXPECT_EQ(c.nextPeer->received().size(), asked);
    }
}

// The roads that end before any node is asked, or find none to ask: an
// instance without a type (code 1, no text, nothing stored), an image list
// one character over the block's field and one that just fits (a VMware
// instance without access nodes: answered with no reply text), and an
// Amazon instance whose stored flags, images and clients-for-every-VM
// setting (the last from the case before) already match the request.
TEST_F(TemplateRefreshTest, TheRoadsBeforeAnyNodeAnswerWhole) {
    struct Case {
        const char* name;
        int type;  // 0: none stored
        uint32_t flags;
        std::vector<std::string> images;
        const char* expected;
    };
    const std::string fits(32770, 'i'), over(32771, 'i');
    const Case cases[] = {
        {"no instance type", 0, 0x40, {"a"}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" />
rows: none
records: none
log:
error RefreshVirtualServerTemplates: Error [524289] returned from getInstanceType.
)"},
        {"an image list over the field", 101, 0, {over}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The image list is longer than 32771 characters." />
rows: none
records: none
log:
error RefreshVirtualServerTemplates: The image list is longer than 32771 characters.
)"},
        {"an image list that fits, no access node", 101, 0x01, {fits}, R"(answer: xml, result 0
rows:
+ APP_InstanceProp id=3 componentNameId=31 attrName=Create Clients For All VMs attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error RefreshVirtualServerTemplates: Sending xml data to gui
)"},
        {"amazon settings as stored", 301, 0x40, {"a", "b"}, R"(answer: xml, result 0
rows: none
records: none
log:
error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error RefreshVirtualServerTemplates: Sending xml data to gui
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.type != 0) instanceType(kVCenter, c.type);
        if (c.type == 301) {
            InstanceTypeVirtualServer instance(kVCenter);
            ASSERT_EQ(instance.setCloudDiscoveryFlags(0x40), 0);
            ASSERT_EQ(instance.setCloudDiscoveryAMIList("a;b;"), 0);
        }
        ask(request(c.flags, c.images));
        EXPECT_EQ(lastOutcome, c.expected);
        EXPECT_TRUE(relay.received().empty());
        EXPECT_TRUE(direct.received().empty());
    }
}

// The datacenter refresh: one instance, or the instances the datacenter
// tables and the instance type select; 1 when instances matched and every
// refresh failed (gamma has no event manager), 0 when none matched.
// A client below release 15 is asked itself, over its event manager, when
// the request names an instance; instance 0, whose type cannot be read,
// fails before anything is asked.
TEST_F(TemplateRefreshTest, AnOlderClientIsAskedItselfForAnInstance) {
    sql("UPDATE APP_Client SET releaseId = 14 WHERE id = 5");
    nodeMachines({{"alpha.lan", &relay}, {"delta.lan", &direct}});
    memberServers({9});
    instanceType(kVCenter, 101);
    EVGui::RefreshTemplateInformationReq noInstance = request(0);
    noInstance.setint64(Q::instanceId, 0);
    const struct {
        const char* name;
        EVGui::RefreshTemplateInformationReq request;
        bool answered;
        const char* outcome;
    } cases[] = {
        {"answered", request(0), true, R"o(answer: xml, result 0
<Templates />
rows:
+ APP_InstanceProp id=4 componentNameId=31 attrName=Create Clients For All VMs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error _RefreshVirtualServerTemplates: Error: Failed to open shared memory[Interop_shme_8736EBCC_4E80_4055_9188_0718C529D244_appmgr-test-<pid>]
error RefreshVirtualServerTemplates: Sending xml data to gui
sent 15623, delta asked 0
)o"},
        {"no answer", request(0), false, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="2" errorMessage="The access node did not answer in time." />
rows: none
records: none
log:
error _RefreshVirtualServerTemplates: exceeded timeout waiting for response
error RefreshVirtualServerTemplates: Sending xml error to GUI
sent 15623, delta asked 0
)o"},
        {"no instance", noInstance, false, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" />
rows: none
records: none
log:
error RefreshVirtualServerTemplates: Error [524289] returned from getInstanceType.
sent, delta asked 0
)o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t sentBefore = relay.received().size();
        std::thread replier;
        // The reply that does not come is waited for a thousandth of its time.
        std::optional<scaled_waits::ScaledWaits> shortWait;
        if (c.answered)
            replier = relayReply("<Templates />");
        else
            shortWait.emplace(0.001);
        ask(c.request);
        if (replier.joinable()) replier.join();
        std::string sent;
        for (size_t i = sentBefore; i < relay.received().size(); ++i)
            sent += " " + std::to_string(relay.received()[i].messageType);
        EXPECT_EQ(lastOutcome + "sent" + sent + ", delta asked " + std::to_string(direct.received().size()) + "\n",
                  c.outcome);
    }
}

TEST_F(TemplateRefreshTest, DatacenterRefreshSelectsItsInstances) {
    memberServers({8});
    instanceType(kVCenter, 102);
    struct Case {
        const char* name;
        bool mapped;
        int instanceId;
        int result;
    };
    const Case cases[] = {
        {"one instance", false, 31, 1},
        {"all, none mapped", false, 0, 0},
        {"all, 31 mapped", true, 0, 1},
        {"an unknown instance", false, 77, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mapped) {
            sql("INSERT INTO App_VMDataCenterMap (instanceId, vDataCenterId) VALUES (31, 4), (32, 5)");
            sql("INSERT INTO App_VmAllocationPolicy (vDataCenterId, alive, flags) VALUES (4, 1, 0), (5, 1, 1)");
        }
        EvLogCapture log;
        EXPECT_EQ(doRefreshDatacenters(c.instanceId), c.result);
        EXPECT_EQ(log.contains("Received request for client[5] instance [31] with flags [10]"), c.result == 1);
    }
}

}  // namespace template_refresh_test
