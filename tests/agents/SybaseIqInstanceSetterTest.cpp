#include "catalogue/PropertyChange.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Agents.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sybase_iq_instance_setter_test {

constexpr uint32_t kChecked = 0x5f000001, kCheckFailed = 0x5f000002;

// Sybase IQ (126) on alpha (a Windows client) and beta, checked by the
// agent on the client, which answers its start with one reply.
class SybaseIqInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kSybaseIq = 126;

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (126, 'Sybase IQ', 'Sybase IQ')");
        seedAgent(5, 126);
        seedAgent(6, 126);
    }

    // The agent on `host`, replying `type` with `text` once started.
    std::unique_ptr<ClientPeer> agent(uint32_t type, const std::string& text = "",
                                      const std::string& host = "alpha.lan") {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(CKzNetwork::kAttachType),
                 {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kAttachReplyType), ClientPeer::be32(0)),
                  agentRecord(type, {text, "", ""})});
        publish({{host, peer.get()}});
        return peer;
    }
    static RequestItems iq(uint32_t operation, const std::string& name = "iq1", uint32_t instance = 0,
                           uint32_t client = kClient) {
        return request(kSybaseIq, operation, instance, name, client);
    }
    uint64_t createdIq1() {
        auto peer = agent(kChecked);
        RequestItems items = iq(1);
        end(items);
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        forgetAuditsAndAlerts();
        return instanceNamed("iq1");
    }
    static uint64_t defaultSubclient(uint64_t instance) {
        return static_cast<uint64_t>(
            number("SELECT coalesce(max(id), 0) FROM APP_Application WHERE instance = ?1 AND "
                   "subclientName = 'default'",
                   {static_cast<long long>(instance)}));
    }
    static std::string agentArguments(const ClientPeer& peer) {
        const std::string payload = peer.received().at(0).payload;
        const size_t at = payload.find("-I ");
        return at == std::string::npos ? "" : payload.substr(at, payload.find("-INSTANCE", at) + 9 - at);
    }
};

// A create whose check fails keeps the instance with what the walk applied
// and answers the agent's text with 4444, once; success answers 1 once.
TEST_F(SybaseIqInstanceSetterTest, CreateAnswersTheAgentsCheckOnce) {
    auto failing = agent(kCheckFailed, "server iq1 is down");
    RequestItems items = iq(1);
    items.text(itemId(Item::SybaseIqHome), "/opt/iq");
    end(items);
    const LegacyAnswer failed = send(items);
    ASSERT_EQ(failed.reply.frames.size(), 1u) << "one answer";
    EXPECT_EQ(failed.reply.status(), 4444u);
    EXPECT_EQ(failed.reply.statusText(), "server iq1 is down");
    const uint64_t instance = instanceNamed("iq1");
    ASSERT_NE(instance, 0u) << "the instance stays";
    EXPECT_NE(defaultSubclient(instance), 0u);
    EXPECT_EQ(instanceProperty(instance, "Server Name"), "iq1");
    EXPECT_EQ(instanceProperty(instance, "Sybase IQ Home"), "/opt/iq");
    EXPECT_NE(failing->received().at(0).payload.find("ClSybIQAgent.exe"), std::string::npos) << "alpha runs Windows";
    EXPECT_EQ(agentArguments(*failing), "-I " + std::to_string(instance) + " -INSTANCE");

    auto other = agent(kChecked, "", "beta.lan");
    RequestItems onBeta = iq(1, "iq2", 0, 6);
    end(onBeta);
    const LegacyAnswer checked = send(onBeta);
    ASSERT_EQ(checked.reply.frames.size(), 1u) << "one answer";
    EXPECT_EQ(checked.reply.status(), 1u) << checked.reply.statusText();
    EXPECT_EQ(other->received().at(0).payload.find("ClSybIQAgent.exe"), std::string::npos);

    auto again = agent(kChecked, "", "beta.lan");
    RequestItems late = iq(3, "iq2", 0, 6);
    end(late);
    late.text(itemId(Item::SybaseIqHome), std::string(2000, 'h'));
    const LegacyAnswer lateFailure = send(late);
    ASSERT_EQ(lateFailure.reply.frames.size(), 1u) << "a failure after the check's answer adds none";
    EXPECT_EQ(lateFailure.reply.status(), 1u);

    auto strange = agent(0x5f000009);
    RequestItems modify = iq(3);
    end(modify);
    const LegacyAnswer invalid = send(modify);
    ASSERT_EQ(invalid.reply.frames.size(), 1u) << "one answer";
    EXPECT_EQ(invalid.reply.status(), 0u);
    EXPECT_EQ(invalid.reply.statusText(), textOf(Msg::AgentProgramAnsweredOtherKind, {"ClSybIQBrowseAgent"}));
}

// By name the server name follows the instance name; by id it is left
// alone; 14301 names the instance; a delete or modify of an unknown name
// fails and changes nothing.
TEST_F(SybaseIqInstanceSetterTest, ModifyByNameOrIdRenameAndDelete) {
    const uint64_t instance = createdIq1();
    sql("UPDATE APP_InstanceProp SET attrVal = 'oldsrv' WHERE componentNameId = ?1 AND attrName = 'Server Name'",
        {static_cast<long long>(instance)});
    ASSERT_EQ(send(iq(3, "iq1", static_cast<uint32_t>(instance))).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "Server Name"), "oldsrv") << "by id";
    ASSERT_EQ(send(iq(3)).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "Server Name"), "iq1") << "by name";
    const std::string argument = std::to_string(0x53000337UL);
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300033B [1392509751] [1392509751] [oldsrv] [iq1]",
                                }));

    EXPECT_EQ(send(iq(3, "nosuch")).reply.status(), 0u);
    EXPECT_EQ(send(iq(2, "nosuch")).reply.status(), 0u);

    auto peer = agent(kChecked);
    RequestItems renamed = iq(1, "console-name");
    renamed.text(itemId(Item::SybaseIqServerName), "iq3");
    end(renamed);
    ASSERT_EQ(send(renamed).reply.status(), 1u);
    EXPECT_NE(instanceNamed("iq3"), 0u);
    EXPECT_EQ(instanceNamed("console-name"), 0u);

    ASSERT_EQ(send(iq(2)).reply.status(), 1u);
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE instance = ?1 AND (subclientStatus & 4) = 0",
                     {static_cast<long long>(instance)}),
              0);
}

// Texts, users, passwords (the SA password against the stored SA one), the
// log streams' old value and the snapshot items.
TEST_F(SybaseIqInstanceSetterTest, ItemsAndTheirRecords) {
    const uint64_t instance = createdIq1();
    const uint64_t subclient = defaultSubclient(instance);
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, 'Log Backup "
        "Streams', '3', 1)",
        {static_cast<long long>(subclient)});
    RequestItems items = iq(3);
    items.text(itemId(Item::SybaseIqOcs), "/opt/ocs").u32(itemId(Item::SybaseIqDataStreams), 3);
    sealedItem(items, Item::SybaseIqSaUserCredential, "dba");
    sealedItem(items, Item::NtPassword, "same-secret");
    sealedItem(items, Item::SaPassword, "same-secret");
    items.u32(itemId(Item::SnapEngine), 4);
    ASSERT_EQ(send(items).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "SA User"), "dba");
    EXPECT_EQ(instanceProperty(instance, "Sybase IQ OCS"), "/opt/ocs");
    EXPECT_NE(instanceProperty(instance, "SA Password"), "") << "compared with the stored SA password";
    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%same-secret%'"), 0);
    EXPECT_EQ(instanceProperty(instance, "SnapEngine"), "4") << "set without a command-line subclient";
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300033A [1392509751] [] [/opt/ocs]",
                                    "  53000202 [0]",
                                    "  53000202 [0]",
                                }))
        << "the old OCS empty; streams unchanged, no engine record";

    forgetAuditsAndAlerts();
    RequestItems streams = iq(3);
    streams.u32(itemId(Item::SybaseIqDataStreams), 5);
    sealedItem(streams, Item::SaPassword, "same-secret");
    ASSERT_EQ(send(streams).reply.status(), 1u);
    EXPECT_EQ(property(static_cast<uint32_t>(subclient), "Log Backup Streams"), "5");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300020B [3] [5]",
                                }));
}

// Item 15907: the stored value commits at once; another one sets both
// command-line subclients and clears every subclient's reference times.
TEST_F(SybaseIqInstanceSetterTest, SnapshotBackupsClearTheReferenceTimes) {
    const uint64_t instance = createdIq1();
    const uint64_t subclient = defaultSubclient(instance);
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, "
        "'CommandLineSubclient', '1', 1), (?1, 'LogCommandLineSubclient', '1', 1), (?1, 'BackupTime:1', '100', 1), "
        "(?1, 'BackupTime:2', '200', 1)",
        {static_cast<long long>(subclient)});
    RequestItems same = iq(3);
    same.u32(itemId(Item::SnapBackupsEnabled), 0);
    ASSERT_EQ(send(same).reply.status(), 1u);
    EXPECT_EQ(property(static_cast<uint32_t>(subclient), "BackupTime:1"), "100");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    RequestItems changed = iq(3);
    changed.u32(itemId(Item::SnapBackupsEnabled), 1);
    ASSERT_EQ(send(changed).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "EnableSnapBackups"), "1");
    EXPECT_EQ(property(static_cast<uint32_t>(subclient), "BackupTime:1"), "");
    EXPECT_EQ(property(static_cast<uint32_t>(subclient), "BackupTime:2"), "");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300022E [0]",
                                }));
}

// The agent's failure answers 4444 alone: what the walk stored stays, and
// no alert and no audit go out for it.
TEST_F(SybaseIqInstanceSetterTest, AFailedCheckSendsNoAlertAndNoAudit) {
    const uint64_t instance = createdIq1();
    auto failing = agent(kCheckFailed, "server iq1 is down");
    RequestItems items = iq(3);
    items.text(itemId(Item::SybaseIqHome), "/opt/iq16");
    end(items);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 4444u);
    EXPECT_EQ(instanceProperty(instance, "Sybase IQ Home"), "/opt/iq16");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// A directory or path that cannot be stored makes no change record; the
// walk goes on, and once stored the text is recorded.
TEST_F(SybaseIqInstanceSetterTest, ATextIsRecordedOnlyOnceStored) {
    const uint64_t instance = createdIq1();
    const struct {
        ItemId item;
        const char* property;
        const char* record;
    } rows[] = {
        {Item::SybaseIqHome, "Sybase IQ Home", "53000338"},
        {Item::SybaseIqOcs, "Sybase IQ OCS", "5300033A"},
        {Item::SybaseIqAse, "Sybase IQ ASE", "53000339"},
        {Item::SybaseIqCatalogDbspacePath, "Sybase IQ Catalog Dbspace Path", "5300033C"},
        {Item::SybaseIqMainStorePath, "Sybase IQ Main Store Path", "5300033D"},
    };
    for (const auto& row : rows) {
        for (bool kept : {true, false}) {
            SCOPED_TRACE(std::string(row.property) + (kept ? ", kept" : ", stored"));
            if (kept)
                sql(std::string("CREATE TRIGGER keep BEFORE INSERT ON APP_InstanceProp WHEN NEW.attrName = '") +
                    row.property + "' BEGIN SELECT RAISE(ABORT, 'kept'); END");
            forgetAuditsAndAlerts();
            RequestItems items = iq(3);
            items.text(itemId(row.item), "/opt/x").u32(itemId(Item::NetAppSnapToTapeProxyEnabled), 1);
            ASSERT_EQ(send(items).reply.status(), 1u);
            EXPECT_EQ(instanceProperty(instance, row.property), kept ? "" : "/opt/x");
            EXPECT_EQ(instanceProperty(instance, "NetAppSnapToTapeProxyEnabled"), "1");
            const std::vector<std::string> expected =
                kept ? std::vector<std::string>{}
                     : std::vector<std::string>{"alert 3021 condition 7 user 1",
                                                std::string("  ") + row.record + " [1392509751] [] [/opt/x]"};
            EXPECT_EQ(recordedAlerts(), expected);
            if (kept) sql("DROP TRIGGER keep");
        }
    }
}

// A stored password of more than 100 characters is reported by a debug
// line before the new one is compared with it.
TEST_F(SybaseIqInstanceSetterTest, AnOverlongStoredPasswordIsReported) {
    const uint64_t instance = createdIq1();
    const struct {
        ItemId item;
        const char* property;
    } rows[] = {{Item::NtPassword, "Sybase IQ NT Password"}, {Item::SaPassword, "SA Password"}};
    for (const auto& row : rows) {
        for (size_t length : {100, 101}) {
            SCOPED_TRACE(std::string(row.property) + " of " + std::to_string(length));
            std::string stored(512, '\0');
            unsigned long capacity = stored.size();
            ASSERT_NE(KZPassword().encrypt(std::string(length, 'p').c_str(), stored.data(), &capacity), 0);
            sql("DELETE FROM APP_InstanceProp WHERE componentNameId = ?1 AND attrName = ?2",
                {static_cast<long long>(instance), row.property});
            sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, ?2, ?3, 1)",
                {static_cast<long long>(instance), row.property, std::string(stored.c_str())});
            RequestItems items = iq(3);
            sealedItem(items, row.item, "new-secret");
            EvLogCapture capture;
            ASSERT_EQ(send(items).reply.status(), 1u);
            const std::string line = "INFORMIX_PASSWORD_ITEM: Something Wrong. Length of decrypted password too big (" +
                                     std::to_string(length) + " chars)";
            EXPECT_EQ(capture.contains(line), length > 100);
            EXPECT_NE(instanceProperty(instance, row.property), std::string(stored.c_str())) << "the new one stored";
        }
    }
}

// A failed set of the NetApp proxy (10238) is logged in this setter's words
// and the walk goes on.
TEST_F(SybaseIqInstanceSetterTest, AFailedNetAppProxySetIsLogged) {
    const uint64_t instance = createdIq1();
    sql("CREATE TRIGGER keep BEFORE INSERT ON APP_InstanceProp WHEN NEW.attrName = 'NetAppSnapToTapeProxyToUse' "
        "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EvLogCapture capture;
    RequestItems items = iq(3);
    items.u32(itemId(Item::NetAppSnapToTapeProxy), 6).text(itemId(Item::SybaseIqOcs), "/opt/ocs");
    ASSERT_EQ(send(items).reply.status(), 1u);
    bool logged = false;
    for (const EvLogLine& line : capture.lines())
        if (line.text.rfind("Error [", 0) == 0 &&
            line.text.find("] returned from setNetAppSnapToTapeProxyToUse") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
    EXPECT_EQ(instanceProperty(instance, "NetAppSnapToTapeProxyToUse"), "");
    EXPECT_EQ(instanceProperty(instance, "Sybase IQ OCS"), "/opt/ocs");
}

// Modifies of iq1 read whole: the log storage policy of every subclient,
// recorded; an agent that cannot be reached is answered as not reached.
TEST_F(SybaseIqInstanceSetterTest, LogPolicyAndAnAgentNotReachedReadWhole) {
    const uint64_t instance = createdIq1();
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ClientPeer>()> agent;
        std::function<void(RequestItems&)> items;
        const char* outcome;
    };
    const Case cases[] = {
        {"the log storage policy", [this] { return agent(kChecked); },
         [](RequestItems& r) { r.u32(itemId(Item::Db2ArchiveGroup), 3); }, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: remoteExecutableName:[ClSybIQAgent.exe]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandLineArgs = -I 14 -INSTANCE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: received SYBIQ_MSG_INST_BROWSE_COMPLETE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: returning success to gui
)"},
        {"no agent on the client",
         [this] {
             publish({});
             return std::unique_ptr<ClientPeer>();
         },
         [](RequestItems& r) { r.text(itemId(Item::SybaseIqHome), "/iq2"); }, R"(answer: legacy, result 1
status code 0 request 0x29: The agent program [ClSybIQAgent.exe] could not be reached on client [alpha.lan*alpha*0*0].
rows:
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase IQ Home attrType=1 attrVal=/iq2 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: remoteExecutableName:[ClSybIQAgent.exe]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandLineArgs = -I 14 -INSTANCE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: KZSession::attach() to [alpha.lan*alpha*0*0] returned errString:[0x80070057 client machine 'alpha.lan' has no entry in the client directory [Connect at CKzNetwork:110]]
)"},
        {"credentials that cannot be opened are passed over, the walk going on", [this] { return agent(kChecked); },
         [](RequestItems& r) {
             r.text(itemId(Item::SybaseIqSaUserCredential), "not sealed")
                 .text(itemId(Item::SaPassword), "not sealed")
                 .text(itemId(Item::SybaseIqOcs), "/opt/ocs2");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=4 componentNameId=14 attrName=Sybase IQ OCS attrType=1 attrVal=/opt/ocs2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase IQ)
  messageId=0x550000CF text=0x550000CF (iq1)
  messageId=0x5300033A text=Sybase IQ OCS directory changed from [] to [/opt/ocs2]
alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs2]
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=8 sequence=1 text=1392509751
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1 text=/opt/ocs2
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: failed to decrypt user name
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: failed to decrypt er password
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: remoteExecutableName:[ClSybIQAgent.exe]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandLineArgs = -I 14 -INSTANCE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: received SYBIQ_MSG_INST_BROWSE_COMPLETE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs2]]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ClientPeer> peer = c.agent();
        RequestItems items = iq(3, "iq1", static_cast<uint32_t>(instance));
        c.items(items);
        end(items);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A modify of iq1's texts, account, streams and snapshot items, its
// command-line subclients marked, with its reads denied in turn: the
// failure answered and nothing kept, or the read passed over where the
// setter goes on without it.
TEST_F(SybaseIqInstanceSetterTest, EachReadDeniedInTurn) {
    const uint64_t instance = createdIq1();
    const uint64_t subclient = defaultSubclient(instance);
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, "
        "'CommandLineSubclient', '1', 1), (?1, 'LogCommandLineSubclient', '1', 1), (?1, 'BackupTime:1', '100', 1), "
        "(?1, 'Log Backup Streams', '3', 1)",
        {static_cast<long long>(subclient)});
    auto peer = agent(kChecked);
    RequestItems items = iq(3);
    items.text(itemId(Item::SybaseIqOcs), "/opt/ocs").u32(itemId(Item::SybaseIqDataStreams), 3);
    sealedItem(items, Item::SybaseIqSaUserCredential, "dba");
    sealedItem(items, Item::SaPassword, "sa-secret");
    items.u32(itemId(Item::SnapEngine), 4)
        .u32(itemId(Item::SnapBackupsEnabled), 1)
        .u32(itemId(Item::NetAppSnapToTapeProxyEnabled), 1)
        .u32(itemId(Item::NetAppSnapToTapeProxy), 6)
        .u32(itemId(Item::Db2ArchiveGroup), 3);
    end(items);
    DeniedReadsSweep sweep;
    const auto run = [&] {
        const size_t from = peer->received().size();
        const LegacyAnswer answer = send(items);
        return legacyAnswerText(answer.result, answer.reply) + receivedSince(*peer, from);
    };
    EXPECT_EQ(sweep.everyRead(run),
              R"(whole, 78 reads:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybIQAgent.exe" arguments="-I 14 -INSTANCE" session="1" />
rows:
- APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase IQ OCS attrType=1 attrVal=/opt/ocs created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=SA User attrType=1 attrVal=dba created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=6 attrName=Log Backup Streams attrType=1 attrVal=3 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Log Backup Streams attrType=1 attrVal=3 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase IQ)
  messageId=0x550000CF text=0x550000CF (iq1)
  messageId=0x5300033A text=Sybase IQ OCS directory changed from [] to [/opt/ocs]
  messageId=0x53000202 text=Informix password changed
  messageId=0x5300022D text=Snapshot engine changed
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=8 sequence=1 text=1392509751
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1 text=/opt/ocs
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: remoteExecutableName:[ClSybIQAgent.exe]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandLineArgs = -I 14 -INSTANCE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: received SYBIQ_MSG_INST_BROWSE_COMPLETE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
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
read 3 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Sybase IQ)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
read 7 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Failed lookup; instance=14
read 8 APP_Application: as read 7 APP_InstanceName
read 9 APP_InstanceProp: as read 7 APP_InstanceName
read 10 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Sybase IQ OCS attrType=1 attrVal=/opt/ocs created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=SA User attrType=1 attrVal=dba created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=SA User attrType=1 attrVal=dba created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  -   messageId=0x5300033A text=Sybase IQ OCS directory changed from [] to [/opt/ocs]
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=14 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=8 sequence=1 text=1392509751
  -   eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1 text=/opt/ocs
  -   eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  + alert alertId=3021 condition=7 whomId=1 comments=Informix password changed\nSnapshot engine changed\nSnapshot backups turned on
  +   eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=1
  +   eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=1
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=3
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [-1] returned from setSybaseIQOCS.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Informix password changed; Snapshot engine changed; Snapshot backups turned on]
read 11 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Error getting applications: [-1].
read 12 APP_Application: as the whole run
read 13 APP_InstanceName: as the whole run
read 14 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Failed to get ApplicationId.
read 15 APP_InstanceName: as read 14 APP_Application
read 16 APP_Application: as read 14 APP_Application
read 17 APP_SubClientProp: as read 14 APP_Application
read 18 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=4 componentNameId=14 attrName=SA User attrType=1 attrVal=dba created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
read 19 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  -   messageId=0x53000202 text=Informix password changed
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nSnapshot engine changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=3
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Snapshot engine changed; Snapshot backups turned on]
read 20 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=6 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022D text=Snapshot engine changed
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=3
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [23] returned from setSnapEngine
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot backups turned on]
read 21 APP_Application: the whole run but
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022D text=Snapshot engine changed
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=3
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandline subclient doesn't exists
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot backups turned on]
read 22 APP_Application: as the whole run
read 23 APP_InstanceName: as the whole run
read 24 APP_Application: the whole run but
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022D text=Snapshot engine changed
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=3
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandline subclient doesn't exists
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot backups turned on]
read 25 APP_InstanceName: as read 24 APP_Application
read 26 APP_Application: as read 24 APP_Application
read 27 APP_SubClientProp: as read 24 APP_Application
read 28 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=6 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022D text=Snapshot engine changed
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=3
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Unable to set snap engine type for Commandline subclient, failed with error[-1]
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot backups turned on]
read 29 APP_Application: the whole run but
  -   messageId=0x5300022D text=Snapshot engine changed
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=3
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: logcommandline subclient doesn't exists
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot backups turned on]
read 30 APP_Application: as the whole run
read 31 APP_InstanceName: as the whole run
read 32 APP_Application: the whole run but
  -   messageId=0x5300022D text=Snapshot engine changed
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=3
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: logcommandline subclient doesn't exists
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot backups turned on]
read 33 APP_InstanceName: as read 32 APP_Application
read 34 APP_Application: as read 32 APP_Application
read 35 APP_SubClientProp: as read 32 APP_Application
read 36 APP_SubClientProp: the whole run but
  -   messageId=0x5300022D text=Snapshot engine changed
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=3
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Unable to set snap engine type for LogCommandline subclient, failed with error[23]
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot backups turned on]
read 37 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [23] returned from setSnapEngine
read 38 APP_Application: the whole run but
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - - APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022E text=Snapshot backups turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandline subclient doesn't exists
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed]
read 39 APP_Application: as the whole run
read 40 APP_InstanceName: as the whole run
read 41 APP_Application: the whole run but
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - - APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022E text=Snapshot backups turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandline subclient doesn't exists
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed]
read 42 APP_InstanceName: as read 41 APP_Application
read 43 APP_Application: as read 41 APP_Application
read 44 APP_SubClientProp: as read 41 APP_Application
read 45 APP_SubClientProp: the whole run but
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - - APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022E text=Snapshot backups turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Unable to set snap backup Commandline subclient, failed with error[23]
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed]
read 46 APP_Application: the whole run but
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - - APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022E text=Snapshot backups turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: logcommandline subclient doesn't exists
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed]
read 47 APP_Application: as the whole run
read 48 APP_InstanceName: as the whole run
read 49 APP_Application: the whole run but
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - - APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022E text=Snapshot backups turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: logcommandline subclient doesn't exists
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed]
read 50 APP_InstanceName: as read 49 APP_Application
read 51 APP_Application: as read 49 APP_Application
read 52 APP_SubClientProp: as read 49 APP_Application
read 53 APP_SubClientProp: the whole run but
  - + APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - - APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
  -   messageId=0x5300022E text=Snapshot backups turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Unable to set snap backup for LogCommandline subclient, failed with error[23]
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed]
read 54 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Error getting applications: [23].
read 55 APP_Application: as the whole run
read 56 APP_InstanceName: as the whole run
read 57 APP_Application: as read 14 APP_Application
read 58 APP_InstanceName: as read 14 APP_Application
read 59 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Failed to remove full backup reference time for ApplicationId, error [23]
read 60 APP_SubClientProp: as read 59 APP_Application
read 61 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Failed to remove incr backup reference time for ApplicationId, error [23]
read 62 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [23] returned from setIsNetAppSnapToTapeProxyEnabled
read 63 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Error [23] returned from setNetAppSnapToTapeProxyToUse
read 64 APP_Application: as read 54 APP_Application
read 65 APP_Application: as the whole run
read 66 APP_InstanceName: as the whole run
read 67 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 68 APP_InstanceName: as read 67 APP_Application
read 69 APP_Application: the whole run but
  - - APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [23] returned from isDeleted.
read 70 APP_Application: as the whole run
read 71 APP_SubClientProp: as the whole run
read 72 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[0], LogSP[3]
read 73 SMDataSetToSubClientMap: as the whole run
read 74 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 75 archGroup: as the whole run
read 76 archGroup: as the whole run
read 77 APP_Client: the whole run but
  - sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybIQAgent.exe" arguments="-I 14 -INSTANCE" session="1" />
  + sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybIQAgent" arguments="-I 14 -INSTANCE" session="1" />
  - error EvAppMgr::onMsgSetSybaseIQInstanceProperties: remoteExecutableName:[ClSybIQAgent.exe]
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: remoteExecutableName:[ClSybIQAgent]
read 78 APP_Client: the whole run but
  - status code 1 request 0x29: 
  - sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybIQAgent.exe" arguments="-I 14 -INSTANCE" session="1" />
  + status code 0 request 0x29: The agent program [ClSybIQAgent.exe] could not be reached on client [].
  - records:
  - audit operation=0x54000113 userId=1 text=Change a database instance
  -   messageId=0x550000CA text=0x550000CA (alpha)
  -   messageId=0x550000CE text=0x550000CE (Sybase IQ)
  -   messageId=0x550000CF text=0x550000CF (iq1)
  -   messageId=0x5300033A text=Sybase IQ OCS directory changed from [] to [/opt/ocs]
  -   messageId=0x53000202 text=Informix password changed
  -   messageId=0x5300022D text=Snapshot engine changed
  -   messageId=0x5300022E text=Snapshot backups turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=14 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=8 sequence=1 text=1392509751
  -   eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1 text=/opt/ocs
  -   eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
  + records: none
  - error EvAppMgr::onMsgSetSybaseIQInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseIQInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
  - error EvAppMgr::onMsgSetSybaseIQInstanceProperties: received SYBIQ_MSG_INST_BROWSE_COMPLETE
  - error EvAppMgr::onMsgSetSybaseIQInstanceProperties: returning success to gui
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
  + error EvAppMgr::onMsgSetSybaseIQInstanceProperties: KZSession::attach() to [] returned errString:[access to APP_Client.id is prohibited]
)");
    EXPECT_EQ(sweep.everyWrite(run), R"(whole, 15 writes:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybIQAgent.exe" arguments="-I 14 -INSTANCE" session="1" />
rows:
- APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase IQ OCS attrType=1 attrVal=/opt/ocs created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=SA User attrType=1 attrVal=dba created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=6 attrName=Log Backup Streams attrType=1 attrVal=3 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Log Backup Streams attrType=1 attrVal=3 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase IQ)
  messageId=0x550000CF text=0x550000CF (iq1)
  messageId=0x5300033A text=Sybase IQ OCS directory changed from [] to [/opt/ocs]
  messageId=0x53000202 text=Informix password changed
  messageId=0x5300022D text=Snapshot engine changed
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=8 sequence=1 text=1392509751
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1 text=/opt/ocs
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: remoteExecutableName:[ClSybIQAgent.exe]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandLineArgs = -I 14 -INSTANCE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: received SYBIQ_MSG_INST_BROWSE_COMPLETE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
writes 1:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [19] returned from setSybaseIQOCS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [19] returned from setLogBackupStreams.
writes 2 3:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [19] returned from setLogBackupStreams.
writes 4 5 6:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [19] returned from setSnapEngine
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [19] returned from setSnapEngine
writes 7:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Unable to set snap engine type for Commandline subclient, failed with error[19]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [19] returned from setSnapEngine
writes 8:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [19] returned from setSnapEngine
writes 9:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Unable to set snap backup Commandline subclient, failed with error[19]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Error [19] returned from setNetAppSnapToTapeProxyToUse
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 10 11:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Failed to remove full backup reference time for ApplicationId, error [19]
writes 12:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Errorcode [19] returned from setIsNetAppSnapToTapeProxyEnabled
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Error [19] returned from setNetAppSnapToTapeProxyToUse
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 13:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Error [19] returned from setNetAppSnapToTapeProxyToUse
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 14:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 15:
answer: legacy, result 1
status code 1 request 0x29: 
sent 150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="ClSybIQAgent.exe" arguments="-I 14 -INSTANCE" session="1" />
rows:
- APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=126 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=3 componentNameId=14 attrName=Sybase IQ OCS attrType=1 attrVal=/opt/ocs created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=SA User attrType=1 attrVal=dba created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=6 attrName=Log Backup Streams attrType=1 attrVal=3 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=100 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Log Backup Streams attrType=1 attrVal=3 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SnapEngine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Sybase IQ)
  messageId=0x550000CF text=0x550000CF (iq1)
  messageId=0x5300033A text=Sybase IQ OCS directory changed from [] to [/opt/ocs]
  messageId=0x53000202 text=Informix password changed
  messageId=0x5300022D text=Snapshot engine changed
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 whomId=1 comments=Sybase IQ OCS directory changed from [] to [/opt/ocs]\nInformix password changed\nSnapshot engine changed\nSnapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=8 sequence=1 text=1392509751
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300033A argumentType=11 sequence=1 text=/opt/ocs
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Sybase Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: remoteExecutableName:[ClSybIQAgent.exe]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: commandLineArgs = -I 14 -INSTANCE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: received SYBIQ_MSG_INST_BROWSE_COMPLETE
error EvAppMgr::onMsgSetSybaseIQInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Sybase IQ OCS directory changed from [] to [/opt/ocs]; Informix password changed; Snapshot engine changed; Snapshot backups turned on]
)");
}

}  // namespace sybase_iq_instance_setter_test
