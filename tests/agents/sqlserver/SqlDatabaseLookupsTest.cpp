// The older SQL Server agent's database lookups: the step-restore state
// asked of the client's agent, the system databases of an instance, and the
// files of a database after its stored layout was brought in line with the
// live one.

#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlDatabaseLookups.h"
#include "catalogue/items/SqlServer.h"
#include "platform/sqlagent/KZSQLStepRestoreState.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sql_database_lookups_test {

using Want = WantedItem;

class SqlDatabaseLookupsTest : public SqlServerFixture {
protected:
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedOlderAgent();
        sql("INSERT INTO sqlInstance (instanceId, serverName) VALUES (97, 'EMPTY')");
        sql("INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, systemFlags) VALUES "
            "(88, 96, 'msdb', 33), (87, 96, 'master', 5), (89, 97, 'user', 0)");
    }

    static LegacyAnswer ask(const char* handler, const RequestItems& items, uint32_t user = kAdmin) {
        return callLegacyItems(handler, items, user, kOpenSession);
    }
    static std::vector<Want> itemsOf(const Reply& reply) {
        std::vector<Want> out;
        for (const ReplyItem& item : reply.items()) out.push_back({item.id, item.data});
        return out;
    }
    // The agent on alpha answering the state question with `status` and `state`.
    std::unique_ptr<ClientPeer> stateAgent(uint32_t status, uint32_t state) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(KZSQLStepRestoreState::kStateRequest),
                 {ClientPeer::single(static_cast<uint32_t>(KZSQLStepRestoreState::kStateRequest + 1),
                                     ClientPeer::be32(status) + ClientPeer::be32(state))});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
    // Each stored file of the database as "id:clientRemoved", -1 when missing.
    static std::string removedMarks() {
        std::string out;
        for (int id : {11, 12, 21, 22, 23, 31})
            out += std::to_string(id) + ":" +
                   std::to_string(
                       number("SELECT clientRemoved FROM sqlFile WHERE databaseId = 86 AND fileId = ?1", {id})) +
                   " ";
        return out;
    }
    // The agent on alpha answering the state question with state 4 and the
    // live layout with `groups`.
    std::unique_ptr<ClientPeer> stateAndLayoutAgent(const std::vector<AgentGroup>& groups) {
        auto peer = std::make_unique<ClientPeer>();
        peer->on(static_cast<uint32_t>(KZSQLStepRestoreState::kStateRequest),
                 {ClientPeer::single(static_cast<uint32_t>(KZSQLStepRestoreState::kStateRequest + 1),
                                     ClientPeer::be32(0) + ClientPeer::be32(4))});
        peer->on(static_cast<uint32_t>(CSQLServerDll::kFileGroups), {fileGroupsAnswer(groups)});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }
    static RequestItems contentsRequest(uint32_t backupSet) {
        const uint32_t entity[6] = {2, kClient, kOlder, kOlderInstance, backupSet, 0};
        RequestItems items;
        items.add(itemId(Item::AppIdentity), entity, sizeof entity).u32(itemId(Item::End), 0);
        return items;
    }
};

struct StateCase {
    const char* name;
    uint32_t instance;
    bool withTime;
    uint32_t agentStatus, agentState;
    long result;
    std::vector<Want> items;
    int asked, majorEvents;
};

// The state needs the instance, the name and the browse time; a tolerated
// error of the client answers state 1 with a major event, any other ends
// the lookup, as an instance of no client does.
TEST_F(SqlDatabaseLookupsTest, DatabaseStateCases) {
    const StateCase cases[] = {
        {"the client's state", kOlderInstance, true, 0, 4, 1, {{6022, wantU32(4)}, {2052, wantU32(0)}}, 1, 0},
        {"no browse time", kOlderInstance, false, 0, 4, 1, {}, 0, 0},
        {"an instance of no client", 999, true, 0, 4, 0, {}, 0, 0},
        {"a tolerated error", kOlderInstance, true, 0x1E000032, 0, 1, {{6022, wantU32(1)}, {2052, wantU32(0)}}, 1, 1},
        {"another error", kOlderInstance, true, 7, 0, 0, {}, 1, 0},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM EvEvents");
        auto agent = stateAgent(c.agentStatus, c.agentState);
        RequestItems items;
        items.u32(itemId(Item::InstanceEntry), c.instance).u32(itemId(Item::SqlLookupHalvorn), 2);
        items.add(itemId(Item::SqlDatabaseName), "Sales\0xx", 8);
        if (c.withTime) items.u32(itemId(Item::BrowseTime), 1700000000);
        items.u32(itemId(Item::End), 0);
        const LegacyAnswer answer = ask("onMsgGetSQLDatabaseState", items);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(itemsOf(answer.reply), c.items);
        const std::vector<PeerMessage> asked = agent->received();
        ASSERT_EQ(static_cast<int>(asked.size()), c.asked);
        if (!asked.empty()) {
            std::string expected = ClientPeer::be32(KZSQLStepRestoreState::kCurrentRequest) + ClientPeer::be32(0) +
                                   ClientPeer::be32(kOlderInstance);
            EXPECT_EQ(asked[0].payload.substr(0, 12), expected);
            EXPECT_NE(asked[0].payload.find("Sales"), std::string::npos);
            EXPECT_EQ(asked[0].payload.find("xx"), std::string::npos);
        }
        EXPECT_EQ(number("SELECT COUNT(*) FROM EvEvents WHERE messageId = ?1", {0x1E000032}), c.majorEvents);
    }
}

// The system databases by database id, then the closing item; an instance
// without any answers the closing item alone, an unknown one nothing.
TEST_F(SqlDatabaseLookupsTest, SystemDatabases) {
    const struct {
        const char* name;
        bool withInstance;
        uint32_t instance;
        long result;
        std::vector<Want> items;
    } cases[] = {
        {"two system databases",
         true,
         kOlderInstance,
         1,
         {{2012, wantRecord(87, "master")}, {2012, wantRecord(88, "msdb")}, {2052, wantU32(0)}}},
        {"none", true, 97, 1, {{2052, wantU32(0)}}},
        {"an unknown instance", true, 999, 0, {}},
        {"no instance item", false, 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items;
        if (c.withInstance) items.u32(itemId(Item::InstanceEntry), c.instance);
        items.u32(itemId(Item::End), 0);
        const LegacyAnswer answer = ask("onMsgGetSQLSystemDatabases", items);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(itemsOf(answer.reply), c.items);
    }
}

// The live layout replaces the stored one: a new file is added, one the
// client no longer has is marked removed; the log group, in any letter
// case, and removed files are left out of the reply.
TEST_F(SqlDatabaseLookupsTest, ContentsFollowTheLiveLayout) {
    auto agent =
        fileGroupAgent(fileGroupsAnswer({{1, "PRIMARY", {{11, "C:\\new\\sales.mdf", "Sales"}}},
                                         {2, "DATA", {{21, "D:\\data1.ndf", "data1"}, {23, "D:\\data3.ndf", "data3"}}},
                                         {3, "databaselogs", {{31, "L:\\sales.ldf", "log"}}}}));
    const LegacyAnswer answer = ask("onMsgGetSQLDatabaseContents", contentsRequest(kOlderDatabase));
    EXPECT_EQ(answer.result, 0);
    EXPECT_TRUE(answer.reply.ended());
    const auto entry = [](uint32_t group, const char* groupName, uint32_t file, const char* physical,
                          const char* logical) {
        return std::vector<Want>{{6012, wantRecord(group, groupName)},
                                 {6013, wantRecord(file, physical)},
                                 {6016, logical},
                                 {2052, wantU32(0)}};
    };
    std::vector<Want> wanted = entry(1, "PRIMARY", 11, "C:\\new\\sales.mdf", "Sales");
    for (const auto& more :
         {entry(2, "DATA", 21, "D:\\data1.ndf", "data1"), entry(2, "DATA", 23, "D:\\data3.ndf", "data3")})
        wanted.insert(wanted.end(), more.begin(), more.end());
    EXPECT_EQ(itemsOf(answer.reply), wanted);
    EXPECT_EQ(removedMarks(), "11:0 12:1 21:0 22:1 23:0 31:0 ");
    ASSERT_EQ(agent->received().size(), 1u);

    // The walk goes on after a lookup: a second end item looks up again.
    RequestItems twice = contentsRequest(kOlderDatabase);
    twice.u32(itemId(Item::End), 0);
    const LegacyAnswer again = ask("onMsgGetSQLDatabaseContents", twice);
    std::vector<Want> doubled = wanted;
    doubled.insert(doubled.end(), wanted.begin(), wanted.end());
    EXPECT_EQ(itemsOf(again.reply), doubled);
    EXPECT_EQ(agent->received().size(), 3u);
}

// Without the live layout the reply is the single note and nothing stored
// changes; a caller without the browse right gets a failure status and the
// agent is not asked; no entity, a short one or backup set 0 answers an
// empty reply.
TEST_F(SqlDatabaseLookupsTest, ContentsWithoutTheLiveLayout) {
    const std::string before = removedMarks();
    publish({});
    const LegacyAnswer unreachable = ask("onMsgGetSQLDatabaseContents", contentsRequest(kOlderDatabase));
    EXPECT_EQ(unreachable.result, 0);
    EXPECT_EQ(itemsOf(unreachable.reply),
              (std::vector<Want>{
                  {2051, wantRecord(0, "Database unreachable, File and File Group list may not be current")}}));
    EXPECT_EQ(removedMarks(), before);
    {
        // A live layout that cannot be committed is answered as one not reached.
        auto live = fileGroupAgent(fileGroupsAnswer(salesGroups()));
        LegacyAnswer uncommitted;
        {
            const FailingCommit failing;
            uncommitted = ask("onMsgGetSQLDatabaseContents", contentsRequest(kOlderDatabase));
        }
        EXPECT_EQ(itemsOf(uncommitted.reply), itemsOf(unreachable.reply));
        EXPECT_EQ(removedMarks(), before);
    }

    auto agent = fileGroupAgent(fileGroupsAnswer(salesGroups()));
    const LegacyAnswer refused = ask("onMsgGetSQLDatabaseContents", contentsRequest(kOlderDatabase), kAlice);
    ASSERT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_FALSE(refused.reply.statusText().empty());
    EXPECT_TRUE(agent->received().empty());
    EXPECT_EQ(
        recordedAlerts(),
        (std::vector<std::string>{
            "alert 0 condition 12 halvorn 2 client 5 agent 4 instance 96 backup set 86 comment [User [alice] does not "
            "have the right to [Browse] on [Client [5] Agent [4] Instance [96] Backup set [86]]] message [User [alice] "
            "does not have the right to [Browse] on [Client [5] Agent [4] Instance [96] Backup set [86]]]",
        }));

    const uint32_t shortEntity[5] = {2, kClient, kOlder, kOlderInstance, kOlderDatabase};
    RequestItems shortItem;
    shortItem.add(itemId(Item::AppIdentity), shortEntity, sizeof shortEntity).u32(itemId(Item::End), 0);
    for (const RequestItems& empty : {contentsRequest(0), RequestItems().u32(itemId(Item::End), 0), shortItem}) {
        const LegacyAnswer answer = ask("onMsgGetSQLDatabaseContents", empty);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_TRUE(answer.reply.items().empty());
    }
    EXPECT_TRUE(agent->received().empty());
}

// An end item without what its lookup needs is logged and the walk goes on:
// the next end item looks up with the items that came after it. Items of
// other numbers are logged and passed over. A contents lookup that fails
// ends the walk; a database not reached (its live layout not committed)
// adds its note and the walk goes on.
TEST_F(SqlDatabaseLookupsTest, EndItemsWithoutWhatTheyNeed) {
    auto agent = stateAndLayoutAgent({{1, "PRIMARY", {{11, "C:\\sales.mdf", "Sales"}}}});
    const uint32_t noBackupSet[6] = {2, kClient, kOlder, kOlderInstance, 0, 0};
    const uint32_t database[6] = {2, kClient, kOlder, kOlderInstance, kOlderDatabase, 0};
    RequestItems contents;
    contents.u32(itemId(Item::End), 0).u32(itemId(Item::InstanceEntry), 5);
    contents.add(itemId(Item::AppIdentity), noBackupSet, sizeof noBackupSet).u32(itemId(Item::End), 0);
    contents.add(itemId(Item::AppIdentity), database, sizeof database).u32(itemId(Item::End), 0);
    const uint32_t unknown[6] = {2, kClient, kOlder, kOlderInstance, 999, 0};
    RequestItems failing;
    failing.add(itemId(Item::AppIdentity), unknown, sizeof unknown).u32(itemId(Item::End), 0);
    failing.add(itemId(Item::AppIdentity), database, sizeof database).u32(itemId(Item::End), 0);
    RequestItems twice;
    twice.add(itemId(Item::AppIdentity), database, sizeof database).u32(itemId(Item::End), 0);
    twice.u32(itemId(Item::End), 0);
    RequestItems state;
    state.u32(itemId(Item::InstanceEntry), kOlderInstance).u32(itemId(Item::End), 0);
    state.add(itemId(Item::SqlDatabaseName), "Sales", 5).u32(itemId(Item::End), 0);
    state.u32(itemId(Item::BrowseTime), 1700000000).u32(itemId(Item::AppIdentity), 1).u32(itemId(Item::End), 0);
    RequestItems system;
    system.u32(itemId(Item::End), 0).u32(itemId(Item::BrowseTime), 1).u32(itemId(Item::InstanceEntry), 97);
    system.u32(itemId(Item::End), 0);
    const struct {
        const char* name;
        const char* handler;
        RequestItems items;
        const char* outcome;
        bool refusedCommits = false;
    } cases[] = {
        {"a failing contents lookup", "onMsgGetSQLDatabaseContents", failing, R"(answer: legacy, result 0
end type 6860 request 0x4D
rows: none
records: none
)"},
        {"a database not reached, twice", "onMsgGetSQLDatabaseContents", twice, R"(answer: legacy, result 0
items type 6860 request 0x4D
  2051 Status: \x00\x00\x00\x00Database unreachable, File and File Group list may not be current
  2051 Status: \x00\x00\x00\x00Database unreachable, File and File Group list may not be current
end type 6860 request 0x4D
rows: none
records: none
)",
         true},
        {"the contents", "onMsgGetSQLDatabaseContents", contents, R"(answer: legacy, result 0
items type 6860 request 0x4D
  6012 SqlLayoutFileGroup: \x01\x00\x00\x00PRIMARY
  6013 SqlLayoutFile: \x0B\x00\x00\x00C:\\sales.mdf
  6016 SqlLayoutLogicalName: Sales
  2052 End: \x00\x00\x00\x00 (0)
end type 6860 request 0x4D
rows:
- sqlFile databaseId=86 fileGroupId=1 fileId=12 logicalName=Sales2 physicalName=C:\\sales2.ndf agentValue=0 clientRemoved=0
- sqlFile databaseId=86 fileGroupId=2 fileId=21 logicalName=data1 physicalName=D:\\data1.ndf agentValue=0 clientRemoved=0
+ sqlFile databaseId=86 fileGroupId=1 fileId=12 logicalName=Sales2 physicalName=C:\\sales2.ndf agentValue=0 clientRemoved=1
+ sqlFile databaseId=86 fileGroupId=2 fileId=21 logicalName=data1 physicalName=D:\\data1.ndf agentValue=0 clientRemoved=1
- sqlFileGroup databaseId=86 fileGroupId=2 fileGroupName=DATA agentValue=0 clientRemoved=0
+ sqlFileGroup databaseId=86 fileGroupId=2 fileGroupName=DATA agentValue=0 clientRemoved=1
records: none
log:
error EvAppMgr::onMsgGetSQLContents: APPID_ITEM is not received
error EvAppMgr::onMsgGetSQLContents: Has received an unprocessed element type [2011-InstanceEntry]
)"},
        {"the state", "onMsgGetSQLDatabaseState", state, R"(answer: legacy, result 1
items type 6858 request 0x4D
  6022 SqlRestoreState: \x04\x00\x00\x00 (4)
  2052 End: \x00\x00\x00\x00 (0)
end type 6858 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLDatabaseState: All information required to process this request is not received
error EvAppMgr::onMsgGetSQLDatabaseState: All information required to process this request is not received
error EvAppMgr::onMsgGetSQLDatabaseState: Has received an unprocessed element type [6996-AppIdentity]
)"},
        {"the system databases", "onMsgGetSQLSystemDatabases", system, R"(answer: legacy, result 1
items type 6859 request 0x4D
  2052 End: \x00\x00\x00\x00 (0)
end type 6859 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLSystemDatabases: All information required to process this request is not received
error EvAppMgr::onMsgGetSQLSystemDatabases: Has received an unprocessed element type [6995-BrowseTime]
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        LegacyAnswer answer;
        {
            std::unique_ptr<FailingCommit> refused;
            if (c.refusedCommits) refused = std::make_unique<FailingCommit>();
            answer = ask(c.handler, c.items);
        }
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    EXPECT_EQ(agent->received().size(), 4u);
}

// The contents of a database after the live layout, the state of a
// database, and the system databases of the instance, each with its reads
// denied in turn: what each answers when a read fails, and what it kept.
TEST_F(SqlDatabaseLookupsTest, EachReadDeniedInTurn) {
    auto peer = stateAndLayoutAgent({{1, "PRIMARY", {{11, "C:\\new\\sales.mdf", "Sales"}}},
                                     {2, "DATA", {{21, "D:\\data1.ndf", "data1"}, {23, "D:\\data3.ndf", "data3"}}},
                                     {3, "databaselogs", {{31, "L:\\sales.ldf", "log"}}}});
    RequestItems state;
    state.u32(itemId(Item::InstanceEntry), kOlderInstance).u32(itemId(Item::SqlLookupHalvorn), 2);
    state.add(itemId(Item::SqlDatabaseName), "Sales\0xx", 8).u32(itemId(Item::BrowseTime), 1700000000);
    state.u32(itemId(Item::End), 0);
    RequestItems system;
    system.u32(itemId(Item::InstanceEntry), kOlderInstance).u32(itemId(Item::End), 0);
    struct Case {
        const char* name;
        const char* handler;
        RequestItems items;
        const char* outcome;
    };
    const Case cases[] = {
        {"the contents", "onMsgGetSQLDatabaseContents", contentsRequest(kOlderDatabase), R"(whole, 15 reads:
answer: legacy, result 0
items type 6860 request 0x4D
  6012 SqlLayoutFileGroup: \x01\x00\x00\x00PRIMARY
  6013 SqlLayoutFile: \x0B\x00\x00\x00C:\\new\\sales.mdf
  6016 SqlLayoutLogicalName: Sales
  2052 End: \x00\x00\x00\x00 (0)
  6012 SqlLayoutFileGroup: \x02\x00\x00\x00DATA
  6013 SqlLayoutFile: \x15\x00\x00\x00D:\\data1.ndf
  6016 SqlLayoutLogicalName: data1
  2052 End: \x00\x00\x00\x00 (0)
  6012 SqlLayoutFileGroup: \x02\x00\x00\x00DATA
  6013 SqlLayoutFile: \x17\x00\x00\x00D:\\data3.ndf
  6016 SqlLayoutLogicalName: data3
  2052 End: \x00\x00\x00\x00 (0)
end type 6860 request 0x4D
rows:
- sqlFile databaseId=86 fileGroupId=1 fileId=11 logicalName=Sales physicalName=C:\\sales.mdf agentValue=0 clientRemoved=0
- sqlFile databaseId=86 fileGroupId=1 fileId=12 logicalName=Sales2 physicalName=C:\\sales2.ndf agentValue=0 clientRemoved=0
+ sqlFile databaseId=86 fileGroupId=1 fileId=11 logicalName=Sales physicalName=C:\\new\\sales.mdf agentValue=0 clientRemoved=0
+ sqlFile databaseId=86 fileGroupId=1 fileId=12 logicalName=Sales2 physicalName=C:\\sales2.ndf agentValue=0 clientRemoved=1
+ sqlFile databaseId=86 fileGroupId=2 fileId=23 logicalName=data3 physicalName=D:\\data3.ndf agentValue=0 clientRemoved=0
+ sqlFile databaseId=86 fileGroupId=3 fileId=31 logicalName=log physicalName=L:\\sales.ldf agentValue=0 clientRemoved=0
+ sqlFileGroup databaseId=86 fileGroupId=3 fileGroupName=databaselogs agentValue=0 clientRemoved=0
records: none
read 1 UMUsers:
answer: legacy, result 0
status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 halvornId=2 clientId=5 appTypeId=4 instanceId=96 backupsetId=86 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited msgString=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [0] condition [12] client [5] agent [4] user [0] []
error EvAppMgr::onMsgGetSQLContents: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 2 sqlDatabase:
answer: legacy, result 0
end type 6860 request 0x4D
rows: none
records: none
read 3 sqlInstance: as read 2 sqlDatabase
read 4 APP_InstanceName: as the whole run
read 5 APP_Application: as the whole run
read 6 APP_InstanceProp: as the whole run
read 7 APP_Client: as read 2 sqlDatabase
read 8 sqlDatabase:
answer: legacy, result 0
items type 6860 request 0x4D
  2051 Status: \x00\x00\x00\x00Database unreachable, File and File Group list may not be current
end type 6860 request 0x4D
rows: none
records: none
read 9 APP_Client: as read 8 sqlDatabase
read 10 APP_Client: as read 8 sqlDatabase
read 11 APP_Client: as read 8 sqlDatabase
read 12 sqlDatabase: the whole run but
  - items type 6860 request 0x4D
  -   6012 SqlLayoutFileGroup: \x01\x00\x00\x00PRIMARY
  -   6013 SqlLayoutFile: \x0B\x00\x00\x00C:\\new\\sales.mdf
  -   6016 SqlLayoutLogicalName: Sales
  -   2052 End: \x00\x00\x00\x00 (0)
  -   6012 SqlLayoutFileGroup: \x02\x00\x00\x00DATA
  -   6013 SqlLayoutFile: \x15\x00\x00\x00D:\\data1.ndf
  -   6016 SqlLayoutLogicalName: data1
  -   2052 End: \x00\x00\x00\x00 (0)
  -   6012 SqlLayoutFileGroup: \x02\x00\x00\x00DATA
  -   6013 SqlLayoutFile: \x17\x00\x00\x00D:\\data3.ndf
  -   6016 SqlLayoutLogicalName: data3
  -   2052 End: \x00\x00\x00\x00 (0)
read 13 sqlFileGroup: as read 12 sqlDatabase
read 14 sqlFile: as read 12 sqlDatabase
read 15 sqlFileSubClientContent: as read 12 sqlDatabase
)"},
        {"the state", "onMsgGetSQLDatabaseState", state, R"(whole, 5 reads:
answer: legacy, result 1
items type 6858 request 0x4D
  6022 SqlRestoreState: \x04\x00\x00\x00 (4)
  2052 End: \x00\x00\x00\x00 (0)
end type 6858 request 0x4D
rows: none
records: none
read 1 APP_Application:
answer: legacy, result 0
end type 6858 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLDatabaseState: Failed to get the clientId
read 2 APP_Client:
answer: legacy, result 0
end type 6858 request 0x4D
rows: none
records: none
log:
error EvAppMgr::onMsgGetSQLDatabaseState: Failed to get client Name for client [5] ErrorString [access to APP_Client.id is prohibited]
read 3 APP_Client:
answer: legacy, result 0
end type 6858 request 0x4D
rows: none
records: none
read 4 APP_Client: as read 3 APP_Client
read 5 APP_Client: as read 3 APP_Client
)"},
        {"the system databases", "onMsgGetSQLSystemDatabases", system, R"(whole, 5 reads:
answer: legacy, result 1
items type 6859 request 0x4D
  2012 BackupSetEntry: W\x00\x00\x00master
  2012 BackupSetEntry: X\x00\x00\x00msdb
  2052 End: \x00\x00\x00\x00 (0)
end type 6859 request 0x4D
rows: none
records: none
read 1 sqlInstance:
answer: legacy, result 0
end type 6859 request 0x4D
rows: none
records: none
read 2 APP_InstanceName: as the whole run
read 3 APP_Application: as the whole run
read 4 APP_InstanceProp: as the whole run
read 5 sqlDatabase: as read 1 sqlInstance
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = ask(c.handler, c.items);
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

}  // namespace sql_database_lookups_test
