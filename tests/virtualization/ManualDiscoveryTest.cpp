#include "catalogue/messages/Common.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/password/KZPassword.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/HandOver.h"
#include "virtualization/VirtualizationHandlers.h"
#include "virtualization/XmlReplies.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace manual_discovery_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

constexpr uint32_t kFullRequest = 15604, kShortRequest = 15600, kReply = 15601;

namespace R = EVGui::VMEntitySubclientAssociationFields;

// Instance 31 of alpha (release 16: the pseudo-client path); gamma (8,
// release 15) is reached through its event manager, delta (9, release 16)
// through a direct session, old (11, release 13) is a client of its own.
class ManualDiscoveryTest : public VirtualServerFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        KZGui::RegisterSubsystem();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(11, "old").host("old.lan").release(13);
        std::ofstream(tempDir().file("nodes.ini"))
            << "[ClientMachines]\ngamma.lan = 127.0.0.1:" << relay.port() << "\nold.lan = 127.0.0.1:" << relay.port()
            << "\ndelta.lan = 127.0.0.1:" << direct.port()
            << "\n[EventManager]\nPowerOnClientPollingIntervalInSeconds_GUI = 0\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("nodes.ini"));
    }

    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        VirtualServerFixture::TearDown();
    }

    static EVGui::ManualDiscoverRequest request(unsigned long client, const std::string& password = "secret") {
        EVGui::ManualDiscoverRequest r;
        auto* appId = r.getObjectAccessor(true, EVGui::ManualDiscoverRequestFields::appId);
        appId->setint64(EVGui::AppIdFields::clientId, static_cast<int64_t>(client));
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, 31);
        appId->setint64(EVGui::AppIdFields::backupSetId, 41);
        r.setint64(EVGui::ManualDiscoverRequestFields::option, 3);
        auto* server = r.getObjectAccessor(true, EVGui::ManualDiscoverRequestFields::server);
        server->setstring(EVGui::ESXServerFields::serverName, "vc1");
        server->setstring(EVGui::ESXServerFields::userName, "root");
        server->setpstringobject(EVGui::ESXServerFields::password, FkProtectedText{password, 1});
        return r;
    }
    static XmlAnswer ask(const EVGui::ManualDiscoverRequest& r, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    // Answers the first relayed block with `items`, handled in this process.
    std::thread relayReply(RequestItems items) {
        return std::thread([this, items] {
            relay.receivedAtLeast(1);
            Envelope reply;
            items.writeTo(reply.info());
            VirtualizationHandlers::of(WholeApp().app()).onMsgRetManualDiscoveryForVirtualServerClient(&reply.info());
        });
    }
    // The next relayed block's reply, handled in another process of the
    // server, which hands over the records' list text and the error text.
    std::thread handOverReply(const std::string& list, const std::string& error) {
        const size_t next = relay.received().size() + 1;
        return std::thread([this, list, error, next] {
            relay.receivedAtLeast(next);
            const HandOverNames names = handOverNames(HandOverOperation::ManualDiscovery);
            Interprocess other;
            std::string handedList = list, handedError = error;
            EXPECT_TRUE(SynchronizeDataBetweenProcesses("other process", other, names.responseEvent, names.sharedMemory,
                                                        names.confirmEvent, &handedList, &handedError, nullptr));
        });
    }
    // Each record as "operation subclient name host guid text10".
    static std::vector<std::string> records(const XmlAnswer& answer) {
        auto response = answer.decode<EVGui::ManualDiscoverResp>();
        std::vector<std::string> lines;
        if (auto* list = response.getlistobject<EVGui::VMEntitySubclientAssociation>(
                EVGui::ManualDiscoverRespFields::records, false))
            for (auto& record : *list)
                lines.push_back(std::to_string(record.getint64(R::operation)) + " " +
                                std::to_string(record.getint64(R::subclientId)) + " " + record.getstring(R::vmName) +
                                " " + record.getstring(R::hostName) + " " + record.getstring(R::vmGuid) + " " +
                                record.getstring(R::text10));
        return lines;
    }
    static std::string text(const std::string& block, size_t at) { return std::string(block.c_str() + at); }
    static uint32_t word(const std::string& block, size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, block.data() + at, 4);
        return value;
    }
    // The node's error item: its generic response of code 5 with `text`.
    static std::string nodeError(const std::string& text) {
        KZGui::GenericResp error;
        error.setint64(KZGui::GenericRespFields::errorCode, 5);
        error.setstring(KZGui::GenericRespFields::errorMessage, text);
        std::string xml;
        EXPECT_EQ(error.serialize(xml, true), 0);
        return xml;
    }
    static RequestItems discoveredItems() {
        RequestItems items;
        items.u32(2013, 61).u32(4001, 1);
        items.text(15610, "vm-a").text(15611, "esx1").text(15612, "guid-a");
        items.text(15610, "vm-b").text(15611, "esx2").text(15612, "guid-b");
        items.text(15619, "record-10").u32(16271, 7);
        return items;
    }

    ClientPeer relay, direct;
};

// beta has no event manager and fails; gamma's relayed reply gives the
// records: each VM its own, the 15619 record keeping operation and subclient.
TEST_F(ManualDiscoveryTest, ThePseudoClientsProxiesAreTriedInTurn) {
    memberServers({6, 8});
    std::thread replier = relayReply(discoveredItems());
    EvLogCapture log;
    XmlAnswer answer = ask(request(5));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ManualDiscoverResp protectedVmCount="7">
  <records operation="1" vmName="vm-a" hostName="esx1" vmGuid="guid-a" subclientId="61" subclientName="" />
  <records operation="1" vmName="vm-b" hostName="esx2" vmGuid="guid-b" subclientId="61" subclientName="" />
  <records operation="1" vmName="" hostName="" text10="record-10" vmGuid="" subclientId="61" subclientName="" />
</EVGui_ManualDiscoverResp>
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[6]
error VoVizU: Cannot connect to [EvMgrC] of [beta.lan]: 0x80070057 client machine 'beta.lan' has no entry in the client directory [Connect at CKzNetwork:110]
error getManualDiscoveryForVirtualServerClient: Failed to setup connection to [beta.lan]
error getVirtualServerManualDiscovery: Discovery on Physical client:[6] failed.
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[8]
error getManualDiscoveryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA_appmgr-test-<pid>]
error getVirtualServerManualDiscovery: Discovery on Physical client:[8] Succeeded.
error getVirtualServerManualDiscovery: sending xml data to gui
)");
    replier.join();
    ASSERT_EQ(answer.result, 0) << answer.xml;
    EXPECT_EQ(records(answer),
              (std::vector<std::string>{"1 61 vm-a esx1 guid-a ", "1 61 vm-b esx2 guid-b ", "1 61    record-10"}));
    EXPECT_EQ(answer.decode<EVGui::ManualDiscoverResp>().getint64(EVGui::ManualDiscoverRespFields::protectedVmCount),
              7);
    EXPECT_TRUE(log.contains("Discovery on Physical client:[6] failed."));
    EXPECT_TRUE(log.contains("Discovery on Physical client:[8] Succeeded."));
    // The full block names the pseudo client and the default backup set; the password is never logged.
    const std::vector<PeerMessage> sent = relay.received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].messageType, kFullRequest);
    ASSERT_EQ(sent[0].payload.size(), 3104u);
    std::string fields;
    for (size_t at = 0; at < 32; at += 4) fields += std::to_string(word(sent[0].payload, at)) + " ";
    for (size_t at = 32; at < 3104; at += 1024) fields += "[" + text(sent[0].payload, at) + "]";
    EXPECT_EQ(fields, "0 0 5 106 31 41 0 3 [vc1][root][secret]");
    EXPECT_FALSE(log.contains("secret"));
}

// A try whose block cannot be sent stops waiting: a reply that comes
// afterwards is handed to the server's other processes, not taken as a
// later discovery's records.
TEST_F(ManualDiscoveryTest, AReplyAfterItsTryGaveUpIsNotCollected) {
    memberServers({6});
    EXPECT_EQ(ask(request(5)).failure().first, 1);
    const RowSnapshot before = RowSnapshot::take();
    Envelope late;
    RequestItems().text(15610, "stray-vm").text(15611, "esx9").text(15612, "guid-stray").writeTo(late.info());
    VirtualizationHandlers::of(WholeApp().app()).onMsgRetManualDiscoveryForVirtualServerClient(&late.info());
    EXPECT_EQ(outcomeText("late reply\n", before.changesTo(RowSnapshot::take())), R"o(late reply
rows: none
records: none
log:
error onMsgRetManualDiscoveryForVirtualServerClient: No requester waits for [Interop_resp_D996DE08_8198_4244_BFFC_E8C47EDC1FAF_appmgr-test-<pid>]: the reply is dropped.
)o");
    memberServers({8});
    std::thread replier = relayReply(RequestItems().text(15610, "vm-a").text(15611, "esx1").text(15612, "guid-a"));
    const XmlAnswer answer = ask(request(5));
    replier.join();
    EXPECT_EQ(records(answer), std::vector<std::string>{"0 0 vm-a esx1 guid-a "});
}

TEST_F(ManualDiscoveryTest, APseudoClientWithoutProxiesAnswersItsText) {
    memberServers({});
    XmlAnswer answer = ask(request(5));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The instance has no access nodes to discover virtual machines with." />
rows: none
records: none
log:
error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error getVirtualServerManualDiscovery: No Physical clients associated with the PseudoClient:[5]
error getVirtualServerManualDiscovery: sending xml error to gui
)");
    EXPECT_EQ(answer.failure(),
              (GenericFailure{1, "The instance has no access nodes to discover virtual machines with."}));
}

// The older path asks the client itself; a node below release 14 gets the
// 32-byte block; a reply without records and without error is a success.
TEST_F(ManualDiscoveryTest, AnOldNodeGetsTheShortBlockAndAnEmptyReplySucceeds) {
    std::thread replier = relayReply(RequestItems());
    XmlAnswer answer = ask(request(11));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ManualDiscoverResp records="" />
rows: none
records: none
log:
error getManualDiscoveryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA_appmgr-test-<pid>]
error getVirtualServerManualDiscovery: sending xml data to gui
)");
    replier.join();
    ASSERT_EQ(answer.result, 0) << answer.xml;
    EXPECT_TRUE(records(answer).empty());
    const std::vector<PeerMessage> sent = relay.received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].messageType, kShortRequest);
    EXPECT_EQ(sent[0].payload, std::string(8, '\0') + ClientPeer::le32(11) + ClientPeer::le32(106) +
                                   ClientPeer::le32(31) + ClientPeer::le32(41) + std::string(8, '\0'));
}

// Every answer, a failure's too, is logged at level 3 as it was written.
TEST_F(ManualDiscoveryTest, EveryAnswerIsLoggedAtLevel3) {
    const struct {
        const char* name;
        unsigned long client;
        uint32_t user;
        bool replied;
    } cases[] = {{"discovered on an old node", 11, kAdmin, true},
                 {"a pseudo client without proxies", 5, kAdmin, false},
                 {"a refused caller", 5, kAlice, false}};
    memberServers({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::thread replier = c.replied ? relayReply(RequestItems()) : std::thread();
        EvLogCapture log;
        XmlAnswer answer = ask(request(c.client), c.user);
        if (replier.joinable()) replier.join();
        std::vector<std::string> logged;
        for (const EvLogLine& line : log.lines())
            if (line.level == 3 && line.tag == "getVirtualServerManualDiscovery" &&
                line.text.rfind("serialized xml", 0) == 0)
                logged.push_back(line.text);
        EXPECT_EQ(logged, std::vector<std::string>{"serialized xml [" + answer.xml + "]"});
        EXPECT_NE(answer.xml, "");
    }
}

// An empty password is the stored one of the entry with that server and user, exactly.
TEST_F(ManualDiscoveryTest, AnEmptyPasswordIsFilledFromTheStoredServerList) {
    char sealed[512] = {};
    unsigned long capacity = sizeof sealed;
    ASSERT_NE(KZPassword().encrypt("stored-secret", sealed, &capacity), 0);
    std::vector<EVGui::ESXServerDB> entries(2);
    namespace S = EVGui::ESXServerDBFields;
    entries[0].setstring(S::serverName, "vc1");
    entries[0].setstring(S::userName, "Root");
    entries[0].setpstringobject(S::password, FkProtectedText{"wrong", 1});
    entries[1].setstring(S::serverName, "vc1");
    entries[1].setstring(S::userName, "root");
    entries[1].setpstringobject(S::password, FkProtectedText{std::string(sealed, capacity), 5});
    EVGui::ESXServerDBList list;
    list.setlistobject(EVGui::ESXServerDBListFields::servers, entries);
    std::wstring wide;
    ASSERT_EQ(XMLSerializeWrapper(&list, wide), 0);
    InstanceTypeVirtualServer instance(kVCenter);
    ASSERT_EQ(instance.setProperty(ApplProperty("ESX Server List", ApplProperty::kText, FXString::ToString(wide), 0)),
              0);
    memberServers({8});
    std::thread replier = relayReply(RequestItems());
    ASSERT_EQ(ask(request(5, "")).result, 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ManualDiscoverResp records="" />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[8]
error getManualDiscoveryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA_appmgr-test-<pid>]
error getVirtualServerManualDiscovery: Discovery on Physical client:[8] Succeeded.
error getVirtualServerManualDiscovery: sending xml data to gui
)");
    replier.join();
    ASSERT_EQ(relay.received().size(), 1u);
    EXPECT_EQ(text(relay.received()[0].payload, 2080), "stored-secret");
}

// The server name, user name and password go in fields of 1024 bytes with
// their NUL: 1023 bytes each are sent, one of 1024 is refused before any
// node is asked.
TEST_F(ManualDiscoveryTest, EachTextOfTheBlockHoldsAtMost1023Bytes) {
    memberServers({8});
    struct Case {
        const char* name;
        size_t server, user, password;
        bool sent;
        const char* expected;
    };
    const Case cases[] = {
        {"1023 bytes each", 1023, 1023, 1023, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ManualDiscoverResp records="" />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[8]
error getManualDiscoveryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA_appmgr-test-<pid>]
error getVirtualServerManualDiscovery: Discovery on Physical client:[8] Succeeded.
error getVirtualServerManualDiscovery: sending xml data to gui
)"},
        {"a server name of 1024 bytes", 1024, 4, 6, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The hypervisor server name, user name or password is longer than 1023 bytes." />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[8]
error getManualDiscoveryForVirtualServerClient: The server name, user name or password is 1024 bytes or longer
error getVirtualServerManualDiscovery: Discovery on Physical client:[8] failed.
error getVirtualServerManualDiscovery: sending xml error to gui
)"},
        {"a user name of 1024 bytes", 3, 1024, 6, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The hypervisor server name, user name or password is longer than 1023 bytes." />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[8]
error getManualDiscoveryForVirtualServerClient: The server name, user name or password is 1024 bytes or longer
error getVirtualServerManualDiscovery: Discovery on Physical client:[8] failed.
error getVirtualServerManualDiscovery: sending xml error to gui
)"},
        {"a password of 1024 bytes", 3, 4, 1024, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The hypervisor server name, user name or password is longer than 1023 bytes." />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[8]
error getManualDiscoveryForVirtualServerClient: The server name, user name or password is 1024 bytes or longer
error getVirtualServerManualDiscovery: Discovery on Physical client:[8] failed.
error getVirtualServerManualDiscovery: sending xml error to gui
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EVGui::ManualDiscoverRequest r = request(5, std::string(c.password, 'p'));
        auto* server = r.getObjectAccessor(true, EVGui::ManualDiscoverRequestFields::server);
        server->setstring(EVGui::ESXServerFields::serverName, std::string(c.server, 's'));
        server->setstring(EVGui::ESXServerFields::userName, std::string(c.user, 'u'));
        const size_t before = relay.received().size();
        std::thread replier;
        if (c.sent) replier = relayReply(RequestItems());
        ask(r);
        if (replier.joinable()) replier.join();
        EXPECT_EQ(lastOutcome, c.expected);
        EXPECT_EQ(relay.received().size() - before, c.sent ? 1u : 0u);
    }
    const std::string sent = relay.received().at(0).payload;
    EXPECT_EQ(text(sent, 32), std::string(1023, 's'));
    EXPECT_EQ(text(sent, 1056), std::string(1023, 'u'));
    EXPECT_EQ(text(sent, 2080), std::string(1023, 'p'));
}

// The direct session: the node's reply is read on the requester's thread.
TEST_F(ManualDiscoveryTest, ADirectSessionReadsTheRepliesAtOnce) {
    memberServers({9});
    std::string message = ClientPeer::chunk(9, 0,
                                            {{2013, ClientPeer::le32(62)},
                                             {15610, std::string("vm-c\0", 5)},
                                             {15611, std::string("esx3\0", 5)},
                                             {15612, std::string("guid-c\0", 7)}})
                              .message;
    message.replace(0, 4, ClientPeer::be32(kReply));
    direct.on(kFullRequest, {ClientPeer::raw(kReply, message)});
    XmlAnswer answer = ask(request(5));
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ManualDiscoverResp>
  <records vmName="vm-c" hostName="esx3" vmGuid="guid-c" subclientId="62" subclientName="" />
</EVGui_ManualDiscoverResp>
rows: none
records: none
log:
error getVirtualServerManualDiscovery: Trying Discovery on preferred Member server with Client Id:[9]
error getManualDiscoveryForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_143CBE80_AF4B_47BE_B3A8_01F8F129BFFA_appmgr-test-<pid>]
error getVirtualServerManualDiscovery: Discovery on Physical client:[9] Succeeded.
error getVirtualServerManualDiscovery: sending xml data to gui
)");
    ASSERT_EQ(answer.result, 0) << answer.xml;
    EXPECT_EQ(records(answer), std::vector<std::string>{"0 62 vm-c esx3 guid-c "});
}

// An error item of the node is the answer's text; a caller without the
// browse right reaches no node.
TEST_F(ManualDiscoveryTest, TheNodesErrorIsTheAnswerAndRefusedCallersReachNoNode) {
    memberServers({8});
    std::thread replier = relayReply(RequestItems().text(9002, nodeError("vCenter refused the login")));
    XmlAnswer failed = ask(request(5));
    replier.join();
    EXPECT_EQ(failed.failure(), (GenericFailure{1, "vCenter refused the login"}));

    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer refused = ask(request(5), kAlice);
    EXPECT_EQ(outcomeText(xmlAnswerText(refused.result, refused.xml), before.changesTo(RowSnapshot::take())),
              R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31]]" />
rows: none
records: none
log:
error getVirtualServerManualDiscovery: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31]]
error getVirtualServerManualDiscovery: sending xml error to gui
)o");
    EXPECT_EQ(relay.received().size(), 1u);
}

// A direct session whose node answers its error item, closes the session or
// answers no frame fails the try: the request fails with the node's text or,
// after the wait (the setting's minute, scaled to 1.2 s), with 0x2300050D.
TEST_F(ManualDiscoveryTest, ADirectSessionThatRefusesOrFailsFailsTheTry) {
    const scaled_waits::ScaledWaits shortWaits{0.02};
    sql("INSERT INTO QZGlobalParam (name, value) VALUES ('ManualDiscoveryForVSClientTimeout', '1')");
    std::string refusal =
        ClientPeer::chunk(9, 0, {{9002, nodeError("vCenter refused the login") + std::string(1, '\0')}}).message;
    refusal.replace(0, 4, ClientPeer::be32(kReply));
    struct Case {
        std::string name;
        std::vector<PeerReply> replies;
        std::string text;
    };
    const std::string noAnswer = EvEvent().evPrintf(Msg::DiscoveryFailed);
    const Case cases[] = {
        {"the node answers its error", {ClientPeer::raw(kReply, refusal)}, "vCenter refused the login"},
        {describe(PeerFailure::HangUp), ClientPeer::failing(PeerFailure::HangUp), noAnswer},
        {describe(PeerFailure::Malformed), ClientPeer::failing(PeerFailure::Malformed), noAnswer},
    };
    memberServers({9});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        direct.on(kFullRequest, c.replies);
        EvLogCapture log;
        EXPECT_EQ(ask(request(5)).failure(), (GenericFailure{1, c.text}));
        EXPECT_TRUE(log.contains("Discovery on Physical client:[9] failed."));
    }
    EXPECT_EQ(direct.received().size(), 3u);
}

// A reply handled in another process is handed over: its records and count
// are the answer, or its error text when it holds no records.
TEST_F(ManualDiscoveryTest, AReplyHandedOverByAnotherProcessIsTheAnswer) {
    EVGui::VMEntitySubclientAssociation found;
    found.setint64(R::operation, 1);
    found.setint64(R::subclientId, 61);
    found.setstring(R::vmName, "vm-h");
    found.setstring(R::hostName, "esx-h");
    found.setstring(R::vmGuid, "guid-h");
    const auto listText = [](const std::vector<EVGui::VMEntitySubclientAssociation>& records) {
        EVGui::VMEntitySubclientAssociationList list;
        list.setlistobject(EVGui::VMEntitySubclientAssociationListFields::entries, records);
        if (!records.empty()) list.setint64(EVGui::VMEntitySubclientAssociationListFields::protectedVmCount, 3);
        std::string text;
        EXPECT_EQ(list.serialize(text, true), 0);
        return text;
    };
    struct Case {
        const char* name;
        std::string list, error;
        std::vector<std::string> records;
        GenericFailure failure;  // code 0: the records are the answer
    };
    const Case cases[] = {
        {"records", listText({found}), "", {"1 61 vm-h esx-h guid-h "}, {0, ""}},
        {"an error without records", listText({}), "vCenter refused the login", {}, {1, "vCenter refused the login"}},
    };
    memberServers({8});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::thread replier = handOverReply(c.list, c.error);
        const XmlAnswer answer = ask(request(5));
        replier.join();
        if (c.failure.first != 0) {
            EXPECT_EQ(answer.failure(), c.failure);
            continue;
        }
        ASSERT_EQ(answer.result, 0) << answer.xml;
        EXPECT_EQ(records(answer), c.records);
        EXPECT_EQ(
            answer.decode<EVGui::ManualDiscoverResp>().getint64(EVGui::ManualDiscoverRespFields::protectedVmCount), 3);
    }
}

// A reply with an item that does not fit the copy buffer of 8,208 bytes
// gives no records: the try fails with the reason.
TEST_F(ManualDiscoveryTest, ARefusedReplyFailsTheTry) {
    memberServers({8});
    const std::string overLong(8209, 'v');
    std::thread replier = relayReply(discoveredItems().add(15610, overLong.data(), 8209));
    XmlAnswer answer = ask(request(5));
    replier.join();
    EXPECT_EQ(answer.failure(),
              (GenericFailure{1,
                              "Item [15610] of [8209] bytes is refused: it does not fit the request's item buffer "
                              "of [8208] bytes"}));
}

// beta has no machine to attach to; gamma's remote library answers.
TEST_F(ManualDiscoveryTest, TheCountsAskTheProxiesInTurnUntilOneAnswers) {
    App::RegisterSubsystem();
    memberServers({6, 8});
    relay.on(CKzNetwork::kAttachLibraryType,
             {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
    App::MemberServers counts;
    std::string xml;
    ASSERT_EQ(counts.serialize(xml, true), 0);
    relay.on(CKzNetwork::kXmlMessageType, {ClientPeer::single(CKzNetwork::kXmlMessageType, xml)});
    App::GetVSCountReq ask;
    ask.setint64(App::GetVSCountReqFields::clientId, 5);
    ask.setint64(App::GetVSCountReqFields::instanceId, 31);
    EvLogCapture log;
    FkMessageBase* answer = nullptr;
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).GetVSCounts(ask, answer), 0);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->getTagID(), counts.getTagID());
    delete answer;
    EXPECT_TRUE(log.contains("Failed to attach to client:[6]"));

    // No proxy, or none that answers (no machine to attach to, or a remote
    // library that hangs up): 1 and no answer, each failure's line logged.
    relay.fail(CKzNetwork::kXmlMessageType, PeerFailure::HangUp);
    const struct Case {
        std::vector<long> members;
        const char* log;
    } cases[] = {
        {{},
         R"(error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error GetHyperVisorStats: No Physical clients associated with the PseudoClient:[5]
)"},
        {{6},
         R"(error AttemptSessionAttach: Failed to attach to host []. Error [0x80070057 client machine 'beta.lan' has no entry in the client directory [Connect at CKzNetwork:110]]
error GetHyperVisorStats: Failed to attach to client:[6]
)"},
        {{8}, R"(error GetHyperVisorStats: Failed to receive message from client:[8]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members.size());
        memberServers(c.members);
        FkMessageBase* none = nullptr;
        const RowSnapshot before = RowSnapshot::take();
        EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).GetVSCounts(ask, none), 1);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(errorLinesText(before.changesTo(RowSnapshot::take())), c.log);
    }
}

}  // namespace manual_discovery_test
