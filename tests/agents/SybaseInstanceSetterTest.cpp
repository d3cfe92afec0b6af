#include "agents/SybaseBackupServers.h"
#include "catalogue/PropertyChange.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "platform/event/EvEvent.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sybase_instance_setter_test {

constexpr uint32_t kInit = 0x47000001, kInit2 = 0x47000026, kCompleted = 0x47000003, kFailed = 0x47000004,
                   kCompleted2 = 0x47000027;

// Sybase instances of alpha (5, Windows, release 16) and beta (6, release 14).
class SybaseInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kSybase = 5, kBeta = 6;

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (5, 'Sybase', 'Sybase')");
        seedAgent(5, 5);
        seedAgent(6, 5);
        sql("UPDATE APP_Client SET releaseId = 14 WHERE id = 6");
    }
    // The facts of a completed check.
    static std::string facts(const std::string& backupServers, const std::string& extra = "") {
        return ClientPeer::be32(7) + ClientPeer::be32(1) + xdrText("SYBNET") + ClientPeer::be32(3) + xdrText("16.0") +
               ClientPeer::be32(4096) + ClientPeer::be32(16384) + xdrText(backupServers) + extra;
    }
    // A browse agent answering both init types with `reply`, on alpha and beta.
    std::unique_ptr<ClientPeer> agent(const PeerReply& reply) {
        auto peer = browseAgent(kInit, reply);
        peer->on(kInit2, {reply});
        publish({{"alpha.lan", peer.get()}, {"beta.lan", peer.get()}});
        return peer;
    }
    static RequestItems syb(uint32_t operation, uint32_t instance = 0, uint32_t client = kClient) {
        return request(kSybase, operation, instance, "", client);
    }
    static RequestItems& name(RequestItems& items, const std::string& text) {
        const std::string value = ClientPeer::le32(0) + text + std::string(1, '\0');
        return items.add(itemId(Item::InstanceEntry), value.data(), static_cast<uint32_t>(value.size()));
    }
    uint64_t createdSyb1() {
        auto peer = agent(ClientPeer::single(kCompleted, facts("")));
        RequestItems items = syb(1);
        name(items, "syb1").text(itemId(Item::SybaseHome), "/sybase");
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        forgetAuditsAndAlerts();
        return instanceNamed("syb1");
    }
    static std::string backupServerRecord(const std::string& serverName) {
        std::string record(216, '\0');
        std::memcpy(record.data() + 88, serverName.data(), serverName.size());
        return record;
    }
};

// A create whose check fails keeps the instance with its working set and
// answers the agent's text with 4444, once; the server's facts stay unset.
TEST_F(SybaseInstanceSetterTest, ACreateWhoseCheckFailsKeepsTheInstance) {
    auto peer = agent(ClientPeer::single(kFailed, ClientPeer::be32(0) + ClientPeer::be32(0) + xdrText("no server")));
    RequestItems items = syb(1);
    name(items, "syb1").text(itemId(Item::SybaseHome), "/sybase").u32(itemId(Item::SybaseBlockSize), 4096);
    sealedItem(items, Item::SybaseSaUserCredential, "sa");
    sealedItem(items, Item::SybaseSaPassword, "sa-secret");
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 4444u);
    EXPECT_EQ(answer.reply.statusText(), "no server");
    const uint64_t instance = instanceNamed("syb1");
    ASSERT_NE(instance, 0u);
    EXPECT_EQ(subclientsOf(instance), std::vector<std::string>{"defaultDummyBackupSet:default"});
    EXPECT_EQ(instanceProperty(instance, "Sybase Home"), "/sybase");
    EXPECT_EQ(instanceProperty(instance, "Server Name"), "syb1");
    EXPECT_EQ(instanceProperty(instance, "SA User"), "sa");
    EXPECT_EQ(instanceProperty(instance, "Sybase Block Size"), "4096");
    EXPECT_EQ(instanceProperty(instance, "Sybase Server Id"), "");
    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%sa-secret%'"), 0);
    const std::vector<std::string> init = recordTexts(peer->received().at(1).payload);
    ASSERT_EQ(init.size(), 11u);
    EXPECT_EQ(init[0], "syb1");
    EXPECT_EQ(init[2], "sa");
    EXPECT_EQ(init[4], "/sybase");
    EXPECT_NE(init[3], "sa-secret") << "the stored form only";
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  530001B9 [] [syb1]",
                                    "  5300023C [] [sa]",
                                    "  53000202 [0]",
                                    "  5300023E [] [/sybase]",
                                    "  53000473 [0] [4096]",
                                }));
}

// The init type follows the client's release; a Windows client's program
// is "ClSybBrowseAgent.exe"; an agent that cannot be reached is answered
// 4444 with 0x23000255.
TEST_F(SybaseInstanceSetterTest, InitTypeProgramAndUnreachableAgent) {
    struct Case {
        const char* name;
        uint32_t client;
        uint32_t initType;
        const char* program;
    };
    const Case cases[] = {
        {"release 16", kClient, kInit2, "ClSybBrowseAgent.exe"},
        {"release 14", kBeta, kInit, "ClSybBrowseAgent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = agent(ClientPeer::single(kCompleted2, facts("", ClientPeer::be32(99))));
        RequestItems items = syb(1, 0, c.client);
        name(items, std::string("syb-") + c.name);
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        const std::vector<PeerMessage> received = peer->received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_NE(received[0].payload.find(std::string(c.program) + "\""), std::string::npos) << received[0].payload;
        EXPECT_NE(received[0].payload.find("-new"), std::string::npos);
        EXPECT_EQ(received[1].messageType, c.initType);
    }

    publish({});
    RequestItems items = syb(1);
    name(items, "syb-unreached");
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 4444u);
    EXPECT_EQ(answer.reply.statusText(), textOf(Msg::AgentProgramNotReached, {"alpha.lan", "ClSybBrowseAgent.exe"}));
    EXPECT_NE(instanceNamed("syb-unreached"), 0u);
}

// A create names the instance by item 2011, also over the request's own
// name; without 2011 the request's name stands.
TEST_F(SybaseInstanceSetterTest, ACreateIsNamedByItem2011) {
    struct Case {
        const char* name;
        std::string requestName, itemName, created;
    };
    const Case cases[] = {
        {"2011 alone", "", "syb-item", "syb-item"},
        {"2011 over the request's name", "syb-console", "syb-item2", "syb-item2"},
        {"the request's name alone", "syb-console3", "", "syb-console3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = agent(ClientPeer::single(kCompleted, facts("")));
        RequestItems items = request(kSybase, 1, 0, c.requestName);
        if (!c.itemName.empty()) name(items, c.itemName);
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        const uint64_t instance = instanceNamed(c.created);
        ASSERT_NE(instance, 0u);
        EXPECT_EQ(instanceProperty(instance, "Server Name"), c.created);
        if (c.created != c.requestName) {
            EXPECT_EQ(instanceNamed(c.requestName), 0u);
        }
    }
}

// A modify with only the operation opens no session and answers 1; one
// whose check completes stores the server's facts and backup servers, a
// rename by 2011 renames the instance, the user and block size record
// although they are equal.
TEST_F(SybaseInstanceSetterTest, ModifyStoresTheServersFacts) {
    const uint64_t instance = createdSyb1();
    auto quiet = agent(ClientPeer::single(kCompleted, facts("")));
    const LegacyAnswer plain = send(syb(3, static_cast<uint32_t>(instance)));
    ASSERT_EQ(plain.reply.frames.size(), 1u);
    EXPECT_EQ(plain.reply.status(), 1u) << plain.reply.statusText();
    EXPECT_TRUE(quiet->received().empty());
    EXPECT_EQ(instanceProperty(instance, "Sybase Home"), "/sybase");

    auto peer = agent(ClientPeer::single(kCompleted, facts("1 2 first -3 bs-one\n4\t5 second 6 bs-two  ")));
    RequestItems items = syb(3, static_cast<uint32_t>(instance));
    name(items, "syb1-renamed").u32(itemId(Item::SybaseBlockSize), 0).u32(itemId(Item::SybaseDiscoveryFlags), 1);
    sealedItem(items, Item::SybaseUnixUserCredential, "sybase");
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_NE(peer->received().at(0).payload.find("-modify"), std::string::npos);
    EXPECT_EQ(instanceNamed("syb1-renamed"), instance);
    EXPECT_EQ(instanceProperty(instance, "Server Name"), "syb1-renamed");
    EXPECT_EQ(instanceProperty(instance, "Sybase Server Id"), "7");
    EXPECT_EQ(instanceProperty(instance, "Sybase Server Net Name"), "SYBNET");
    EXPECT_EQ(instanceProperty(instance, "Sybase Version"), "16.0");
    EXPECT_EQ(instanceProperty(instance, "Sybase Max Page Size"), "16384");
    EXPECT_EQ(instanceProperty(instance, "DB Auto Discovery"), "1");
    EXPECT_EQ(instanceProperty(instance, "Backup Servers"),
              "1\t2\tfirst\t18446744073709551613\tbs-one\t\n4\t5\tsecond\t6\tbs-two\t\n");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  530001B9 [syb1] [syb1-renamed]",
                                    "  53000201 [] [sybase]",
                                    "  53000473 [0] [0]",
                                    "  530001D3 [0]",
                                }));
}

// Item 14018: equal sets nothing; changed names the old server and the one
// of 14017, or the old one twice; without a list the old name is empty.
// A 14017 that is no whole record is refused before anything is written.
TEST_F(SybaseInstanceSetterTest, BackupServerChoice) {
    const uint64_t instance = createdSyb1();
    auto peer = agent(ClientPeer::single(kCompleted, facts("1 0 a 0 bs-one 2 0 b 0 bs-two")));
    RequestItems seed = syb(3, static_cast<uint32_t>(instance));
    seed.text(itemId(Item::SybaseHome), "/sybase");
    ASSERT_EQ(send(seed).reply.status(), 1u);
    sql("UPDATE APP_InstanceProp SET attrVal = '1' WHERE componentNameId = ?1 AND attrName = 'Backup Server Id'",
        {static_cast<long long>(instance)});
    constexpr uint32_t kNoServer = 0xFFFFFFFF;
    struct Case {
        const char* name;
        uint32_t server;     // kNoServer: no 14018
        const char* chosen;  // null: no 14017
        std::function<void()> before;
        uint32_t status;
        std::vector<std::string> records;
        const char* stored;
    };
    const std::vector<Case> cases = {
        {"equal", 1, nullptr, [] {}, 1, {}, "1"},
        {"with 14017",
         2,
         "bs-two",
         [] {},
         1,
         {
             "alert 3021 condition 7 user 1",
             "  53000244 [bs-one] [bs-two]",
         },
         "2"},
        {"without 14017",
         1,
         nullptr,
         [] {},
         1,
         {
             "alert 3021 condition 7 user 1",
             "  53000244 [bs-two] [bs-two]",
         },
         "1"},
        {"no list",
         2,
         "bs-two",
         [&] {
             sql("DELETE FROM APP_InstanceProp WHERE attrName = 'Backup Servers' AND componentNameId = ?1",
                 {static_cast<long long>(instance)});
         },
         1,
         {
             "alert 3021 condition 7 user 1",
             "  53000244 [] [bs-two]",
         },
         "2"},
        {"no 14018 keeps the stored server", kNoServer, "bs-one", [] {}, 1, {}, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        forgetAuditsAndAlerts();
        RequestItems items = syb(3, static_cast<uint32_t>(instance));
        if (c.server != kNoServer) items.u32(itemId(Item::SybaseBackupServerId), c.server);
        if (c.chosen) {
            const std::string record = backupServerRecord(c.chosen);
            items.add(itemId(Item::SybaseBackupServer), record.data(), static_cast<uint32_t>(record.size()));
        }
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), c.status) << answer.reply.statusText();
        EXPECT_EQ(recordedAlerts(), c.records);
        EXPECT_EQ(instanceProperty(instance, "Backup Server Id"), c.stored);
    }

    for (const std::string& record : {std::string(100, 'a'), std::string(216, 'a')}) {
        SCOPED_TRACE(record.size());
        forgetAuditsAndAlerts();
        RequestItems items = syb(3, static_cast<uint32_t>(instance));
        items.u32(itemId(Item::SybaseBackupServerId), 9).text(itemId(Item::SybaseHome), "/refused");
        items.add(itemId(Item::SybaseBackupServer), record.data(), static_cast<uint32_t>(record.size()));
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(instanceProperty(instance, "Sybase Home"), "/sybase");
        EXPECT_EQ(instanceProperty(instance, "Backup Server Id"), "2");
    }
}

// A modify of an instance the client does not have is answered once.
TEST_F(SybaseInstanceSetterTest, AModifyOfAnotherClientsInstance) {
    const uint64_t instance = createdSyb1();
    RequestItems items = syb(3, static_cast<uint32_t>(instance), kBeta);
    items.text(itemId(Item::SybaseHome), "/other");
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), "Request to update invalid instance, please check VoVizu.log");
    EXPECT_EQ(instanceProperty(instance, "Sybase Home"), "/sybase");
}

// The backup-server text, one table.
TEST(SybaseBackupServers, ParsesWholeRecordsInOrder) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> servers;  // id/second/third/fourth/name
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"two records", "1 10 a 100 one 2 20 b 200 two", {"1/10/a/100/one", "2/20/b/200/two"}},
        {"trailing blanks", "1 10 a 100 one\n2\t20 b 200 two \n\t ", {"1/10/a/100/one", "2/20/b/200/two"}},
        {"a word in the fourth field", "1 10 a x one", {}},
        {"a bad record after good ones", "1 10 a 100 one 2 20 b x two 3 30 c 300 three", {"1/10/a/100/one"}},
        {"negative numbers", "-1 -2 a -3 n", {"-1/-2/a/-3/n"}},
        {"out of range", "4294967296 1 a 1 n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SybBkupServer_t> out(1);
        const int count = ParseSybBackupServerInfo(c.text, out);
        EXPECT_EQ(count, static_cast<int>(c.servers.size()));
        ASSERT_EQ(out.size(), c.servers.size() + 1) << "appended after what was there";
        for (size_t i = 0; i < c.servers.size(); ++i) {
            const SybBkupServer_t& s = out[i + 1];
            EXPECT_EQ(std::to_string(s.backupServerId) + "/" + std::to_string(s.serverValue2) + "/" + s.serverText3 +
                          "/" + std::to_string(s.serverValue4) + "/" + s.backupServerName,
                      c.servers[i]);
            EXPECT_TRUE(s.serverText6.empty());
        }
    }
}

// Modifies of syb1 that end early, read whole: a text longer than its field
// is refused before the agent is asked, an agent's reply of another kind is
// answered with its own message.
TEST_F(SybaseInstanceSetterTest, ModifiesThatEndEarlyReadWhole) {
    const uint64_t instance = createdSyb1();
    struct Case {
        const char* name;
        PeerReply reply;
        std::string home;
        const char* outcome;
        std::function<void(RequestItems&)> more = nullptr;  // items after the home
    };
    const Case cases[] = {
        {"a home longer than its field", ClientPeer::single(kCompleted, facts("")), std::string(1100, 'h'),
         R"(answer: legacy, result 1
status code 0 request 0x29: Item 14002 is longer than 1023 bytes.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: Item [14002] is longer than its field of 1024 bytes.
)"},
        {"a reply of another kind", ClientPeer::single(0x47000009, facts("")), "/sybase2", R"(answer: legacy, result 1
status code 0 request 0x29: The agent program [ClSybBrowseAgent] answered with a message of another kind.
rows:
- APP_InstanceProp id=6 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=23 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=<time> hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: Received Invalid Message from ClSybBrowseAgent.Message Type[1191182345]
)"},
        {"a user name that cannot be opened keeps the stored one", ClientPeer::single(kCompleted, facts("")),
         "/sybase3", R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=23 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=23 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase2 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=24 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x5300023E text=Sybase home changed from [/sybase2] to [/sybase3]
alert alertId=3021 condition=7 whomId=1 comments=Sybase home changed from [/sybase2] to [/sybase3]
  eventMessageId=0x4A00003F commentMessageId=0x5300023E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300023E argumentType=11 sequence=1 text=/sybase2
  eventMessageId=0x4A00003F commentMessageId=0x5300023E argumentType=11 sequence=1 text=/sybase3
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: failed to decrypt user name
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase home changed from [/sybase2] to [/sybase3]]
)",
         [](RequestItems& r) { r.text(itemId(Item::SybaseUnixUserCredential), "not sealed"); }},
        {"a password that cannot be opened ends the modify", ClientPeer::single(kCompleted, facts("")), "/sybase4",
         R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: failed to decrypt er password
)",
         [](RequestItems& r) { r.text(itemId(Item::SybaseSaPassword), "not sealed"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = agent(c.reply);
        RequestItems items = syb(3, static_cast<uint32_t>(instance));
        items.text(itemId(Item::SybaseHome), c.home);
        if (c.more) c.more(items);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A create with its home and policies, and a modify that asks the agent and
// stores the server's facts, each with its reads denied in turn: the
// failure answered and nothing kept, or the read passed over where the
// setter goes on without it.
TEST_F(SybaseInstanceSetterTest, EachReadDeniedInTurn) {
    struct Case {
        const char* name;
        bool created;  // syb1 stored first
        std::function<RequestItems(uint32_t)> items;
        const char* outcome;
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    const Case cases[] = {
        {"a create", false,
         [](uint32_t) {
             RequestItems items = syb(1);
             name(items, "syb1").text(itemId(Item::SybaseHome), "/sybase");
             return items.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 1);
         },
         R"(whole, 56 reads:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-new" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00@\x00\x00\x00\x04syb1\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
+ APP_Application id=6 clientId=5 appTypeId=5 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultDummyBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=syb1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [] to [syb1]
  messageId=0x5300023E text=Sybase home changed from [] to [/sybase]
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [] to [syb1]\nSybase home changed from [] to [/sybase]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x5300023E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300023E argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300023E argumentType=11 sequence=2 text=/sybase
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: creating new instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [] to [syb1]; Sybase home changed from [] to [/sybase]]
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
error EvAppMgr::onMsgSetInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client: the whole run but
  - sent 1191182374: G\x00\x00&\x00\x00\x00@\x00\x00\x00\x04syb1\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
  + sent 1191182337: G\x00\x00\x01\x00\x00\x00@\x00\x00\x00\x04syb1\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
  + error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
read 4 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSybaseInstanceProperties: Browser session id [7] has been closed.
read 5 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 6 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Sybase)
  +   messageId=0x550000CE text=0x550000CE ()
read 7 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: creating new instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: Failed to create ApplicationId for instance, error [23]
read 8 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: creating new instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 9 APP_Application: as read 8 APP_JOVName
read 10 APP_Application: as read 8 APP_JOVName
read 11 APP_Application: as read 8 APP_JOVName
read 12 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: creating new instance
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetSybaseInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 13 APP_Application: as read 8 APP_JOVName
read 14 APP_InstanceName: as read 8 APP_JOVName
read 15 APP_BackupSetName: as read 8 APP_JOVName
read 16 APP_BackupSetName: as read 8 APP_JOVName
read 17 APP_Application: as read 8 APP_JOVName
read 18 APP_BackupSetProp: as read 8 APP_JOVName
read 19 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: creating new instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: Failed lookup; instance=14
read 20 APP_Application: as read 19 APP_InstanceName
read 21 APP_InstanceProp: as read 19 APP_InstanceName
read 22 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: creating new instance
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[3]
read 23 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: creating new instance
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[3]
read 24 SMDataSetToSubClientMap: as the whole run
read 25 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 26 archGroup: as the whole run
read 27 archGroup: as the whole run
read 28 APP_Application: as the whole run
read 29 APP_SubClientProp: as the whole run
read 30 APP_AdvanceSettings: as the whole run
read 31 archGroup: as the whole run
read 32 archGroup: as the whole run
read 33 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=2 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [-1] returned from setServerName.
read 34 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseUnixUser.
read 35 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSaUser.
read 36 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSaPassword.
read 37 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase Home attrType=1 attrVal=/sybase created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseHome.
read 38 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase ASE attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseASE.
read 39 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase OCS attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseOCS.
read 40 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=Sybase Config File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=9 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseConfigFilePath.
read 41 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=10 componentNameId=14 attrName=Shared Memory Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=10 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSharedMemoryDir.
read 42 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=11 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseNTUser.
read 43 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=12 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseNTPassword.
read 44 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=13 componentNameId=14 attrName=Sybase Block Size attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=13 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseBlockSize.
read 45 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=14 componentNameId=14 attrName=Backup Server Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=14 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setBackupServerId.
read 46 APP_Client: as the whole run
read 47 APP_Client: the whole run but
  - sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-new" session="1" />
  + sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent" arguments="-new" session="1" />
read 48 APP_Client: the whole run but
  - status code 1 request 0x29: 
  - sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-new" session="1" />
  - sent 1191182374: G\x00\x00&\x00\x00\x00@\x00\x00\x00\x04syb1\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
  + status code 4444 request 0x29: The agent program [ClSybBrowseAgent.exe] could not be reached on client [alpha.lan].
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: CKzNetwork::Attach_RemoteCommand() to [alpha.lan] returned error access to APP_Client.id is prohibited
read 49 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Id attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=15 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseServerId.
read 50 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Status attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=16 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseServerStatus.
read 51 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Net Name attrType=1 attrVal=SYBNET created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=17 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseServerNetName.
read 52 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Server Class attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=18 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseServerClass.
read 53 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=19 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseVersion.
read 54 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Page Size attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=20 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybasePageSize.
read 55 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=21 componentNameId=14 attrName=Sybase Max Page Size attrType=7 attrVal=16384 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=21 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseMaxPageSize.
read 56 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setBackupServerList.
)"},
        {"a modify", true,
         [this](uint32_t instance) {
             RequestItems items = syb(3, instance);
             name(items, "syb1-renamed")
                 .u32(itemId(Item::SybaseBlockSize), 0)
                 .u32(itemId(Item::SybaseDiscoveryFlags), 1);
             sealedItem(items, Item::SybaseUnixUserCredential, "sybase");
             return items;
         },
         R"(whole, 35 reads:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
- APP_InstanceName id=14 name=syb1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=syb1-renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal= created=<time> modified=0 hjpId=0
- APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal= created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=24 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1-renamed created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=25 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal=sybase created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=26 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
error EvAppMgr::onMsgSetInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_InstanceName: the whole run but
  -   messageId=0x550000CF text=0x550000CF (syb1)
  +   messageId=0x550000CF text=0x550000CF (syb1-renamed)
read 4 APP_Application: as read 3 APP_InstanceName
read 5 APP_InstanceProp: as read 3 APP_InstanceName
read 6 APP_Client: the whole run but
  - sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
  + sent 1191182337: G\x00\x00\x01\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
  + error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
read 7 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSybaseInstanceProperties: Browser session id [7] has been closed.
read 8 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 9 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Sybase)
  +   messageId=0x550000CE text=0x550000CE ()
read 10 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: Request to update invalid instance, please check VoVizu.log
rows: none
records: none
read 11 APP_InstanceName: as read 10 APP_Application
read 12 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: Failed lookup; instance=14
read 13 APP_Application: as read 12 APP_InstanceName
read 14 APP_InstanceProp: as read 12 APP_InstanceName
read 15 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=24 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1-renamed created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=25 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal=sybase created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=26 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=23 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1-renamed created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=24 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal=sybase created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=25 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  -   messageId=0x530001D3 text=Databases are discovered automatically
  - alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  + alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]
  -   eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [-1] returned from setDbAutoDiscovery.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]]
read 16 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSaUser.
read 17 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSaPassword.
read 18 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseHome.
read 19 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseASE.
read 20 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseOCS.
read 21 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseConfigFilePath.
read 22 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSharedMemoryDir.
read 23 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseNTUser.
read 24 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseNTPassword.
read 25 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseBlockSize.
read 26 APP_Client: as the whole run
read 27 APP_Client: the whole run but
  - sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
  + sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent" arguments="-modify" session="1" />
read 28 APP_Client: the whole run but
  - status code 1 request 0x29: 
  - sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
  - sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
  + status code 4444 request 0x29: The agent program [ClSybBrowseAgent.exe] could not be reached on client [alpha.lan].
  - - APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal= created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal= created=<time> modified=<time> hjpId=0
  - + APP_InstanceProp id=26 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
  - error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: CKzNetwork::Attach_RemoteCommand() to [alpha.lan] returned error access to APP_Client.id is prohibited
read 29 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseServerId.
read 30 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseServerStatus.
read 31 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseServerNetName.
read 32 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseServerClass.
read 33 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseVersion.
read 34 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybasePageSize.
read 35 APP_InstanceProp: the whole run but
  + error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [23] returned from setSybaseMaxPageSize.
)",
         R"(whole, 8 writes:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
- APP_InstanceName id=14 name=syb1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=syb1-renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal= created=<time> modified=0 hjpId=0
- APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal= created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=24 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1-renamed created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=25 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal=sybase created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=26 componentNameId=14 attrName=Backup Servers attrType=1 attrVal=1\t2\tfirst\t18446744073709551613\tbs-one\t\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
writes 1:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows: none
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setDbAutoDiscovery.
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error onMsgSetSybaseInstanceProperties: Failed to set Instance Name. Error [19]
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setServerName.
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setSybaseUnixUser.
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setBackupServerList.
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from update.
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]]
writes 2:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
+ APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error onMsgSetSybaseInstanceProperties: Failed to set Instance Name. Error [19]
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setServerName.
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setSybaseUnixUser.
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setBackupServerList.
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from update.
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
writes 3:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
- APP_InstanceName id=14 name=syb1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=syb1-renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setServerName.
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setSybaseUnixUser.
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setBackupServerList.
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
writes 4:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
- APP_InstanceName id=14 name=syb1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=syb1-renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setServerName.
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setSybaseUnixUser.
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setBackupServerList.
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
writes 5:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
- APP_InstanceName id=14 name=syb1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=syb1-renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=24 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1-renamed created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setSybaseUnixUser.
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setBackupServerList.
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
writes 6:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
- APP_InstanceName id=14 name=syb1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=syb1-renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=24 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1-renamed created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setSybaseUnixUser.
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setBackupServerList.
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
writes 7:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
- APP_InstanceName id=14 name=syb1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=syb1-renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=24 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1-renamed created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=25 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal=sybase created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setBackupServerList.
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
writes 8:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybBrowseAgent.exe" arguments="-modify" session="1" />
sent 1191182374: G\x00\x00&\x00\x00\x00P\x00\x00\x00\x0Csyb1-renamed\x00\x00\x00\x06sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00\x00\x00\x00\x07/sybase\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x013\x00\x00\x00
rows:
- APP_InstanceName id=14 name=syb1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=syb1-renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal= created=<time> modified=0 hjpId=0
- APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=22 componentNameId=14 attrName=Backup Servers attrType=1 attrVal= created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=23 componentNameId=14 attrName=DB Auto Discovery attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=24 componentNameId=14 attrName=Server Name attrType=1 attrVal=syb1-renamed created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=25 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal=sybase created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase Unix User attrType=1 attrVal= created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase)
  messageId=0x550000CF text=0x550000CF (syb1)
  messageId=0x530001B9 text=Instance name changed from [syb1] to [syb1-renamed]
  messageId=0x53000201 text=User changed from [] to [sybase]
  messageId=0x53000473 text=Block size changed from [0] to [0]
  messageId=0x530001D3 text=Databases are discovered automatically
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [syb1] to [syb1-renamed]\nUser changed from [] to [sybase]\nBlock size changed from [0] to [0]\nDatabases are discovered automatically
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=syb1-renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000201 argumentType=11 sequence=2 text=sybase
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000473 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001D3 argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetSybaseInstanceProperties: setting instance props
error EvAppMgr::onMsgSetSybaseInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseInstanceProperties: received SYB_BROWSE_COMPLETED
error EvAppMgr::onMsgSetSybaseInstanceProperties: before backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: Errorcode [19] returned from setBackupServerList.
error EvAppMgr::onMsgSetSybaseInstanceProperties: after backup server list
error EvAppMgr::onMsgSetSybaseInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [syb1] to [syb1-renamed]; User changed from [] to [sybase]; Block size changed from [0] to [0]; Databases are discovered automatically]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t instance = c.created ? static_cast<uint32_t>(createdSyb1()) : 0;
        auto peer = agent(ClientPeer::single(kCompleted, facts("1 2 first -3 bs-one\n")));
        const RequestItems items = c.items(instance);
        DeniedReadsSweep sweep;
        const auto run = [&] {
            const size_t from = peer->received().size();
            const LegacyAnswer answer = send(items);
            return legacyAnswerText(answer.result, answer.reply) + receivedSince(*peer, from);
        };
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        if (c.writes) {
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace sybase_instance_setter_test
