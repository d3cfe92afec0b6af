#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace postgre_sql_instance_setter_test {

constexpr uint32_t kInit = 0x5e000001, kCompleted = 0x5e000003, kCompletedWithVersion = 0x5e00000b,
                   kFailed = 0x5e000004;

class PostgreSqlInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // A browse agent on alpha that answers every init record with `reply`.
    std::unique_ptr<ClientPeer> agentReplying(const PeerReply& reply) {
        auto agent = browseAgent(kInit, reply);
        publish({{"alpha.lan", agent.get()}});
        return agent;
    }
    // A create of "pg1" with the values the console sends for a new instance.
    RequestItems createPg1() {
        RequestItems items = request(kPostgreSql, 1, 0, "pg1");
        items.text(itemId(Item::PostgreSqlPort), "5432").text(itemId(Item::PostgreSqlDataDirectory), "/var/pg");
        sealedItem(items, Item::SybaseIqUnixUserCredential, "postgres");
        sealedItem(items, Item::SaPassword, "s3cret-sa");
        return items;
    }
    uint64_t createdPg1() {
        auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
        const LegacyAnswer answer = send(createPg1());
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        const uint64_t instance = instanceNamed("pg1");
        EXPECT_NE(instance, 0u);
        forgetAuditsAndAlerts();
        return instance;
    }
};

// A create: the agent checks the record, then the instance comes with its
// dump and file-system backup sets, their default subclients, the policies
// and settings, answered once with status 1.
TEST_F(PostgreSqlInstanceSetterTest, CreatesTheInstanceWithBothBackupSetsAfterTheCheck) {
    auto agent = agentReplying(agentRecord(kCompletedWithVersion, {"", "ready", "15.4"}));
    RequestItems items = createPg1();
    items.u32(itemId(Item::SubclientDataPolicy), 3)
        .u32(itemId(Item::Db2ArchiveGroup), 1)
        .u32(itemId(Item::LogBackupStreams), 4)
        .text(itemId(Item::PostgreSqlStandbyOptions), "<App_DBStandbyOptions isStandbyBackupEnabled=\"1\" ")
        .text(itemId(Item::PostgreSqlStandbyOptions), "useMasterForDataBackup=\"1\" />");
    EvLogCapture log;
    const LegacyAnswer answer = send(items);

    ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("pg1");
    ASSERT_NE(instance, 0u);

    const std::vector<PeerMessage> received = agent->received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[0].payload.find("-new"), std::string::npos);
    EXPECT_NE(received[0].payload.find("PostgreSQLBrowseAgent.exe"), std::string::npos) << "a Windows client";
    const std::vector<std::string> init = recordTexts(received[1].payload);
    ASSERT_EQ(init.size(), 13u);
    EXPECT_EQ(init[0], "") << "no item 2011: the agent gets no name, the instance is named by item 4006";
    EXPECT_EQ(init[1], "postgres");
    EXPECT_EQ(clearPassword(init[3]), "s3cret-sa") << "the stored form goes to the agent";
    EXPECT_EQ(init[7], "/var/pg");
    EXPECT_EQ(init[9], "5432");
    EXPECT_EQ(clearPassword(init[10]), "") << "no NT password: the stored form of an empty one";

    EXPECT_EQ(column("SELECT b.name || ':' || a.subclientName || ':' || (a.subclientStatus & 8) || ':' || "
                     "a.dataArchGrpID || ':' || a.logArchGrpID FROM APP_Application a JOIN APP_BackupSetName b "
                     "ON b.id = a.backupSet WHERE a.instance = " +
                     std::to_string(instance) + " ORDER BY a.id"),
              (std::vector<std::string>{std::string(DefaultDumpBackupSetName) + ":default:8:3:0",
                                        std::string(DefaultFSBackupSetName) + ":default:8:3:1"}));
    EXPECT_EQ(column("SELECT c.path FROM APP_EntityContent c JOIN APP_Application a ON a.id = c.ownerId WHERE "
                     "a.instance = " +
                     std::to_string(instance)),
              (std::vector<std::string>{"\\", "\\"}));
    EXPECT_EQ(number("SELECT count(*) FROM APP_SubClientProp p JOIN APP_Application a ON a.id = p.componentNameId "
                     "WHERE a.instance = " +
                     std::to_string(instance) + " AND p.attrName = 'LogBackupStreams' AND p.attrVal = '4'"),
              2);
    EXPECT_EQ(instanceProperty(instance, "Port"), "5432");
    EXPECT_EQ(instanceProperty(instance, "PostgreSQL Version"), "15.4") << "the agent's version";
    EXPECT_EQ(clearPassword(instanceProperty(instance, "SA Password")), "s3cret-sa");
    EXPECT_EQ(instanceProperty(instance, "Standby Backup Enabled"), "1");
    EXPECT_EQ(instanceProperty(instance, "Use Master For Data Backup"), "1");
    EXPECT_EQ(instanceProperty(instance, "DB Role"), "1");

    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%s3cret%'"), 0);
    EXPECT_FALSE(log.contains("s3cret")) << "no clear password in the log";
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "5400011A user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (PostgreSQL)",
                                    "  550000CF 0 0 0x550000CF (pg1)",
                                    "  53000331 0 0 Port changed from [] to [5432]",
                                    "  53000334 0 0 Data directory changed from [] to [/var/pg]",
                                    "  5300024F 0 0 User name changed from [] to [postgres]",
                                    "  5300023D 0 0 Password changed",
                                    "  5300060E 0 0 Standby backup enabled",
                                    "  53000611 0 0 The master is used for data backups",
                                    "  530001FB 0 0 Log storage policy set to [Default Policy]",
                                    "  5300020B 0 0 Log backup streams changed from [0] to [4]",
                                }));
}

// A modify starts from the stored values: only what differs is recorded,
// and the name of item 2011 goes to the agent and the audit, not the store.
TEST_F(PostgreSqlInstanceSetterTest, ModifyRecordsRealChangesAndRenamesOnlyForTheAgent) {
    const uint64_t instance = createdPg1();
    auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));

    RequestItems unchanged = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
    unchanged.text(itemId(Item::PostgreSqlPort), "5432");
    EXPECT_EQ(send(unchanged).reply.status(), 1u);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "no change: no alert";
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{}) << "no change: no audit";

    RequestItems changes = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
    changes.text(itemId(Item::PostgreSqlPort), "5433").text(itemId(Item::InstanceEntry), "pg-renamed");
    const LegacyAnswer answer = send(changes);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    EXPECT_EQ(instanceProperty(instance, "Port"), "5433");
    EXPECT_EQ(instanceNamed("pg-renamed"), 0u) << "the stored instance keeps its name";
    EXPECT_EQ(recordTexts(agent->received().back().payload).at(0), "pg-renamed");
    EXPECT_NE(agent->received().at(agent->received().size() - 2).payload.find("-modify"), std::string::npos);
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 125 instance 14",
                                    "  53000331 [1392509744] [5432] [5433]",
                                    "  530001B9 [pg1] [pg-renamed]",
                                }));

    // Standby options alone need no check.
    const size_t sessions = agent->received().size();
    RequestItems standby = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
    standby.text(itemId(Item::PostgreSqlStandbyOptions), "<App_DBStandbyOptions useMasterForLogBackup=\"1\" />");
    EXPECT_EQ(send(standby).reply.status(), 1u);
    EXPECT_EQ(agent->received().size(), sessions);
    EXPECT_EQ(instanceProperty(instance, "Use Master For Log Backup"), "1");
}

// What the agent or the request says decides the one answer, and nothing
// is stored unless the agent completed.
TEST_F(PostgreSqlInstanceSetterTest, AnswersEachOutcomeOnceAndStoresNothingOnFailure) {
    const uint64_t existing = createdPg1();
    struct Case {
        const char* name;
        bool agent;  // a browse agent on alpha
        PeerReply reply;
        RequestItems items;
        uint32_t status;
        std::string text;
        bool records;  // an alert and an audit of the refused values
    };
    RequestItems retry = createPg1();
    RequestItems modify = request(kPostgreSql, 3, static_cast<uint32_t>(existing), "");
    modify.text(itemId(Item::PostgreSqlPort), "6000");
    RequestItems noOperation;
    const uint32_t header[5] = {2, kClient, kPostgreSql, 0, 0};
    noOperation.u32(itemId(Item::PropertyRequest), PropertyChange::InstanceProperties)
        .add(itemId(Item::InstanceHeader), header, sizeof header)
        .text(itemId(Item::SubclientInstanceName), "pg2");
    RequestItems foreign = request(kPostgreSql, 3, 13, "");
    foreign.text(itemId(Item::PostgreSqlPort), "6000");
    const Case cases[] = {
        {"the agent refuses", true, agentRecord(kFailed, {"", "cannot connect to 5433", ""}), modify, 4444,
         "cannot connect to 5433", true},
        {"a reply of another type", true, agentRecord(0x5e000009, {"", "", ""}), modify, 0,
         textOf(Msg::AgentProgramAnsweredOtherKind, {"PostgreSQLBrowseAgent"}), false},
        {"no agent on the client", false, PeerReply(), modify, 0,
         textOf(Msg::AgentProgramNotReached, {"alpha.lan", "PostgreSQLBrowseAgent.exe"}), false},
        {"the agent program does not start", true, PeerReply(), modify, 0,
         textOf(Msg::AgentProgramNotReached, {"alpha.lan", "PostgreSQLBrowseAgent.exe"}), false},
        {"the agent closes the session unanswered", true, PeerReply(), modify, 0,
         textOf(Msg::AgentProgramNotReached, {"alpha.lan", "PostgreSQLBrowseAgent.exe"}), false},
        {"the instance exists already", true, agentRecord(kCompleted, {"", "", ""}), retry, 0,
         textOf(Msg::InstanceNameExists), false},
        {"an instance of another client", true, agentRecord(kCompleted, {"", "", ""}), foreign, 0,
         textOf(Msg::InstancePropertiesNotSet), false},
        {"no operation item", true, agentRecord(kCompleted, {"", "", ""}), noOperation, 0,
         textOf(Msg::InstancePropertiesNotSet), false},
        {"delete is not the newer style's", true, agentRecord(kCompleted, {"", "", ""}),
         request(kPostgreSql, 2, static_cast<uint32_t>(existing), ""), 0,
         "The PostgreSQL instance setter does not carry out operation [2].", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ClientPeer> agent;
        if (!c.agent) {
            publish({});
        } else if (std::string(c.name) == "the agent program does not start") {
            agent = browseAgent(kInit, c.reply, 2);
            publish({{"alpha.lan", agent.get()}});
        } else {
            agent = agentReplying(c.reply);
        }
        const std::vector<std::string> before =
            column("SELECT componentNameId || attrName || attrVal FROM APP_InstanceProp WHERE modified = 0 ORDER BY 1");
        const int64_t applications = number("SELECT count(*) FROM APP_Application");
        const LegacyAnswer answer = send(c.items);
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        EXPECT_EQ(column("SELECT componentNameId || attrName || attrVal FROM APP_InstanceProp WHERE modified = "
                         "0 ORDER BY 1"),
                  before);
        EXPECT_EQ(number("SELECT count(*) FROM APP_Application"), applications);
        EXPECT_EQ(number("SELECT count(*) FROM EvGuiAudits"), c.records ? 1 : 0);
        forgetAuditsAndAlerts();
    }
}

// A create that fails after its instance was made leaves nothing behind,
// so the console's retry can create it.
TEST_F(PostgreSqlInstanceSetterTest, ACreateFailingHalfWayLeavesNothing) {
    auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
    RequestItems items = createPg1();
    items.u32(itemId(Item::Db2ArchiveGroup), 77);  // a log policy that does not exist
    const LegacyAnswer refused = send(items);
    ASSERT_EQ(refused.reply.frames.size(), 1u);
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_EQ(instanceNamed("pg1"), 0u);
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE appTypeId = 125"), 0);
    EXPECT_EQ(column("SELECT attrName FROM APP_InstanceProp WHERE attrName <> 'Hidden'"), std::vector<std::string>{})
        << "the seeded world's own property aside";

    EXPECT_EQ(send(createPg1()).reply.status(), 1u) << "the retry creates it";
}

// A closed session changes nothing and gets no answer of the setter.
TEST_F(PostgreSqlInstanceSetterTest, ClosedSessionChangesNothing) {
    auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
    send(createPg1(), kClosedSession);
    EXPECT_EQ(instanceNamed("pg1"), 0u);
    EXPECT_TRUE(agent->received().empty());
}

// Modifies of pg1 read whole, in order: the archive-delete flag on and off,
// the UNC account, pg2 made its standby and released again, and standby
// options that cannot be read.
TEST_F(PostgreSqlInstanceSetterTest, ModifiesReadWhole) {
    const uint64_t instance = createdPg1();
    uint64_t second = 0;
    {
        auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
        RequestItems items = request(kPostgreSql, 1, 0, "pg2");
        items.text(itemId(Item::PostgreSqlPort), "5433");
        ASSERT_EQ(send(items).reply.status(), 1u);
        second = instanceNamed("pg2");
        forgetAuditsAndAlerts();
    }
    auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
    const std::string standbyOnPg2 =
        "<App_DBStandbyOptions isStandbyBackupEnabled=\"1\"><standbyInstance instanceId=\"" + std::to_string(second) +
        "\" /></App_DBStandbyOptions>";
    struct Case {
        const char* name;
        std::function<void(RequestItems&)> items;
        const char* outcome;
    };
    const Case cases[] = {
        {"archive delete on", [](RequestItems& r) { r.u32(itemId(Item::PostgreSqlArchiveDelete), 1); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=2 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=26 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x530003D2 text=Archived logs of [pg1] are deleted after backup
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Archived logs of [pg1] are deleted after backup
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=11 sequence=1 text=pg1
)"},
        {"archive delete 2 is off", [](RequestItems& r) { r.u32(itemId(Item::PostgreSqlArchiveDelete), 2); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=26 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=26 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=27 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x530003D3 text=Archived logs of [pg1] are kept after backup
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Archived logs of [pg1] are kept after backup
  eventMessageId=0x4A00003F commentMessageId=0x530003D3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D3 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x530003D3 argumentType=11 sequence=1 text=pg1
)"},
        {"the UNC account",
         [this](RequestItems& r) {
             sealedItem(r, Item::PostgreSqlUncUserCredential, "corp\\unc");
             sealedItem(r, Item::UncPassword, "unc-secret");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=28 componentNameId=14 attrName=UNC Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=29 componentNameId=14 attrName=UNC User attrType=1 attrVal=corp\\unc created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x530005DD text=UNC user changed from [] to [corp\\unc]
  messageId=0x5300023D text=Password changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=UNC user changed from [] to [corp\\unc]\nPassword changed
  eventMessageId=0x4A00003F commentMessageId=0x530005DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DD argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DD argumentType=11 sequence=1 text=corp\\unc
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=8 sequence=2
)"},
        {"pg2 as standby", [&](RequestItems& r) { r.text(itemId(Item::PostgreSqlStandbyOptions), standbyOnPg2); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=30 componentNameId=14 attrName=DB Role attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=31 componentNameId=15 attrName=Standby Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=32 componentNameId=15 attrName=Primary Instance Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=33 componentNameId=15 attrName=DB Role attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=34 componentNameId=14 attrName=Standby Backup Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=35 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=15 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x5300060E text=Standby backup enabled
  messageId=0x5300060F text=Standby instance changed from [0] to [15]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Standby backup enabled\nStandby instance changed from [0] to [15]
  eventMessageId=0x4A00003F commentMessageId=0x5300060E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300060E argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2 text=15
)"},
        {"the standby released",
         [](RequestItems& r) {
             r.text(itemId(Item::PostgreSqlStandbyOptions), "<App_DBStandbyOptions isStandbyBackupEnabled=\"0\" />");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=31 componentNameId=15 attrName=Standby Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=32 componentNameId=15 attrName=Primary Instance Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=34 componentNameId=14 attrName=Standby Backup Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=35 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=15 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=31 componentNameId=15 attrName=Standby Instance attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=32 componentNameId=15 attrName=Primary Instance Id attrType=7 attrVal=14 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=34 componentNameId=14 attrName=Standby Backup Enabled attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=35 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=15 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=36 componentNameId=15 attrName=Standby Instance attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=37 componentNameId=15 attrName=Primary Instance Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=38 componentNameId=14 attrName=Standby Backup Enabled attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=39 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x5300060D text=Standby backup disabled
  messageId=0x5300060F text=Standby instance changed from [15] to [0]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Standby backup disabled\nStandby instance changed from [15] to [0]
  eventMessageId=0x4A00003F commentMessageId=0x5300060D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300060D argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2 text=15
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2
)"},
        {"standby options that cannot be read",
         [](RequestItems& r) { r.text(itemId(Item::PostgreSqlStandbyOptions), "<App_DBStandbyOptions"); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
        c.items(items);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

}  // namespace postgre_sql_instance_setter_test
