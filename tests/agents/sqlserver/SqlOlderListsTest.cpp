// The older SQL Server agent's lists: unconfigured databases (by instance and
// by a named server with the console's account), file groups, configured and
// unconfigured servers, and the master database check, against the scripted
// agent on alpha.

#include "agents/sqlserver/SqlAgentListRecords.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace sql_older_lists_test {

using Want = WantedItem;
using namespace KZSQLAgentRequest;

class SqlOlderListsTest : public SqlServerFixture {
protected:
    static constexpr uint32_t kBob = 11;

    void SetUp() override {
        SqlServerFixture::SetUp();
        seedOlderAgent();
    }

    static std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
    static std::vector<Want> itemsOf(const LegacyAnswer& answer) {
        std::vector<Want> out;
        for (const ReplyItem& item : answer.reply.items()) out.push_back({item.id, item.data});
        return out;
    }
    static Want status(const std::string& text) { return {2051, u32(0) + text}; }
    static Want end() { return {2052, u32(0)}; }
    // The agent's answer of a list: status 0 (or `status` alone), the count, the entries.
    static PeerReply listAnswer(unsigned long type, const std::vector<std::string>& entries, uint32_t status = 0) {
        std::string body = ClientPeer::be32(status);
        if (status == 0) {
            body += ClientPeer::be32(static_cast<uint32_t>(entries.size()));
            for (const std::string& entry : entries) body += entry;
        }
        return ClientPeer::single(static_cast<uint32_t>(type + 1), body);
    }
    std::unique_ptr<ClientPeer> agent(std::initializer_list<std::pair<unsigned long, PeerReply>> answers) {
        auto peer = std::make_unique<ClientPeer>();
        for (const auto& answer : answers) peer->on(static_cast<uint32_t>(answer.first), {answer.second});
        publish({{"alpha.lan", peer.get()}});
        return peer;
    }

    // Runs `handler` from `user` on an envelope that `fill` completes.
    template <class Fill>
    LegacyAnswer run(const std::string& handler, Fill&& fill, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        env->browserSessionId = kOpenSession;
        env->secureSocket = &m_console;
        env->setRequestValue(MessageInfo::makeRequestValue(0, 71));
        fill(env);
        return callLegacy(handler, env);
    }
    template <class Record>
    LegacyAnswer listOf(const std::string& handler, const Record& record) {
        return run(handler, [&](Envelope& env) { env.record(record); });
    }
    LegacyAnswer lookup(const std::string& handler, const sql_lists::MsgSqlDatabaseIds& ids) {
        return listOf(handler, ids);
    }
    LegacyAnswer itemsRequest(const std::string& handler, const RequestItems& items, uint32_t user = kAdmin) {
        return run(
            handler, [&](Envelope& env) { items.writeTo(env.info()); }, user);
    }
    // The named-server request; `without` leaves an item out.
    RequestItems namedServer(uint32_t without = 0) {
        RequestItems items;
        if (without != 2018) items.u32(2018, 9999);
        if (without != 2009) items.u32(2009, kClient);
        if (without != 6028) items.text(6028, "NAMED");
        if (without != 6002) sealedItem(items, Item::SqlLoginCredential, "dbo-user");
        if (without != 6003) sealedItem(items, Item::SqlPassword, "console-secret");
        return items.u32(2052, 0);
    }
};

// Each unconfigured database follows with its type flag and 2052; Sales,
// which the server database holds, is left out; the agent is asked for the
// instance's server.
TEST_F(SqlOlderListsTest, UnconfiguredDatabasesOfAnInstance) {
    auto peer = agent(
        {{kUnconfiguredDatabases, listAnswer(kUnconfiguredDatabases, {lengthText("Sales") + ClientPeer::be32(0),
                                                                      lengthText("hr") + ClientPeer::be32(7),
                                                                      lengthText("temp") + ClientPeer::be32(0)})}});
    const LegacyAnswer answer =
        lookup("onMsgGetUnConfiguredDatabases", {{}, 0, 9999, kClient, kOlder, kOlderInstance, 0});
    EXPECT_EQ(answer.result, 2);
    EXPECT_EQ(itemsOf(answer),
              (std::vector<Want>{{6009, "hr"}, {6027, u32(1)}, end(), {6009, "temp"}, {6027, u32(0)}, end()}));
    ASSERT_EQ(peer->received().size(), 1u);
    EXPECT_EQ(peer->received()[0].payload, ClientStatusExchange::requestOf({}, {"SQLOLD"}));
}

TEST_F(SqlOlderListsTest, UnconfiguredDatabasesFailures) {
    const struct {
        const char* name;
        uint32_t instance;
        bool agentUp;
        uint32_t agentStatus;
        std::vector<Want> items;
    } cases[] = {
        {"unknown instance", 77, true, 0, {}},
        {"agent not reached", kOlderInstance, false, 0, {status("Cannot connect to SQL Server SQLOLD")}},
        {"agent connection error", kOlderInstance, true, 0x1E000032, {status("Cannot connect to SQL Server SQLOLD")}},
        {"other agent error", kOlderInstance, true, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = agent({{kUnconfiguredDatabases, listAnswer(kUnconfiguredDatabases, {}, c.agentStatus)}});
        if (!c.agentUp) publish({});
        const LegacyAnswer answer = lookup("onMsgGetUnConfiguredDatabases", {{}, 0, 2, kClient, kOlder, c.instance, 0});
        EXPECT_EQ(answer.result, 0);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(itemsOf(answer), c.items);
    }
}

// The named server: the account is checked, the data source made with it,
// then the names are listed; each failure gives its one 2051 item.
TEST_F(SqlOlderListsTest, DatabasesOfANamedServer) {
    const PeerReply accepted =
        ClientPeer::single(static_cast<uint32_t>(CSQLServerDll::kVerifyUser + 1), ClientPeer::be32(0));
    const PeerReply refused =
        ClientPeer::single(static_cast<uint32_t>(CSQLServerDll::kVerifyUser + 1), ClientPeer::be32(1));
    const PeerReply dsnMade = ClientPeer::single(static_cast<uint32_t>(kCreateDsn + 1), ClientPeer::be32(0));
    const PeerReply dsnRefused = ClientPeer::single(static_cast<uint32_t>(kCreateDsn + 1), ClientPeer::be32(3));
    const PeerReply names = listAnswer(kDatabaseNames, {lengthText("master"), lengthText("Sales")});
    const struct {
        const char* name;
        uint32_t without;
        PeerReply verify, dsn, list;
        std::vector<Want> items;
    } cases[] = {
        {"listed", 0, accepted, dsnMade, names, {{6009, "master"}, end(), {6009, "Sales"}, end()}},
        {"no password item", 6003, accepted, dsnMade, names, {}},
        {"account refused", 0, refused, dsnMade, names, {status("Cannot connect to SQL Server NAMED")}},
        {"no data source", 0, accepted, dsnRefused, names, {status("Unable to create DSN for SQL Server NAMED")}},
        {"login failed",
         0,
         accepted,
         dsnMade,
         listAnswer(kDatabaseNames, {}, 0x1E00008E),
         {status("Login failed for SQL Server NAMED. Try again with a different user name or password")}},
        {"no connection",
         0,
         accepted,
         dsnMade,
         listAnswer(kDatabaseNames, {}, 0x1E000046),
         {status("Cannot connect to SQL Server NAMED")}},
        {"other error", 0, accepted, dsnMade, listAnswer(kDatabaseNames, {}, 9), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = agent({{CSQLServerDll::kVerifyUser, c.verify}, {kCreateDsn, c.dsn}, {kDatabaseNames, c.list}});
        const LegacyAnswer answer = itemsRequest("onMsgGetSQLUnConfiguredDatabases2", namedServer(c.without));
        EXPECT_EQ(answer.result, 1);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(itemsOf(answer), c.items);
        if (c.without) EXPECT_TRUE(peer->received().empty());
    }
}

// The account reaches the client only for a caller who may manage its agent;
// the account check carries the decrypted account for the named server.
TEST_F(SqlOlderListsTest, NamedServerNeedsTheRightToManageTheAgent) {
    auto peer = agent({{CSQLServerDll::kVerifyUser,
                        ClientPeer::single(static_cast<uint32_t>(CSQLServerDll::kVerifyUser + 1), ClientPeer::be32(0))},
                       {kCreateDsn, ClientPeer::single(static_cast<uint32_t>(kCreateDsn + 1), ClientPeer::be32(0))},
                       {kDatabaseNames, listAnswer(kDatabaseNames, {})}});
    const LegacyAnswer refused = itemsRequest("onMsgGetSQLUnConfiguredDatabases2", namedServer(), kBob);
    ASSERT_EQ(itemsOf(refused).size(), 1u);
    EXPECT_EQ(itemsOf(refused)[0].id, 2051u);
    EXPECT_TRUE(peer->received().empty());

    itemsRequest("onMsgGetSQLUnConfiguredDatabases2", namedServer());
    const std::vector<PeerMessage> received = peer->received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(checkTexts(received[0]), (std::vector<std::string>{"NAMED", "dbo-user", "console-secret"}));
    EXPECT_EQ(checkTexts(received[1]), (std::vector<std::string>{"NAMED", "dbo-user", "console-secret"}));
}

TEST_F(SqlOlderListsTest, FileGroupsOfADatabase) {
    const struct {
        const char* handler;
        uint32_t database;
        std::vector<Want> items;
    } cases[] = {
        {"onMsgGetUnConfiguredFileGroups", kOlderDatabase, {{6010, "PRIMARY"}, end(), {6010, "DATA"}, end()}},
        {"onMsgGetSQLFileGroups", kOlderDatabase, {{6012, "PRIMARY"}, end(), {6012, "DATA"}, end()}},
        {"onMsgGetSQLFileGroups", 55, {}},
    };
    sql("INSERT INTO sqlDatabase (databaseId, instanceId, databaseName) VALUES (87, 96, 'empty')");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " " + std::to_string(c.database));
        const LegacyAnswer answer = lookup(c.handler, {{}, 0, 2, kClient, kOlder, kOlderInstance, c.database});
        EXPECT_EQ(answer.result, static_cast<long>(c.items.size() / 2));
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(itemsOf(answer), c.items);
    }
    const LegacyAnswer none = lookup("onMsgGetSQLFileGroups", {{}, 0, 2, kClient, kOlder, kOlderInstance, 87});
    EXPECT_EQ(none.result, 0);
    EXPECT_TRUE(itemsOf(none).empty());
}

// The configured servers: type 16 filtered lists 97, skips 96 (type 4) and
// stops at 99, whose type reads 0; unfiltered, every live instance, and 98
// (client 0) keeps its 6017 without 4105.
TEST_F(SqlOlderListsTest, ConfiguredServers) {
    sql("INSERT INTO APP_InstanceName (id, name) VALUES (97, 'SQL2K'), (98, 'NOCLIENT'), (99, 'NOTYPE'), "
        "(100, 'GONE')");
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES "
        "(701, 5, 16, 97, 0, 'default'), (702, 0, 16, 98, 0, 'default'), (703, 5, 0, 99, 0, 'default'), "
        "(704, 5, 4, 100, 0, 'default')");
    sql("INSERT INTO sqlInstance (instanceId, serverName, undoFilePath) VALUES (97, 'SQL2K', 'U:\\2k'), "
        "(98, 'NOCLIENT', ''), (99, 'NOTYPE', ''), (100, 'GONE', '')");
    sql("UPDATE sqlInstance SET undoFilePath = 'U:\\old' WHERE instanceId = 96");
    ASSERT_EQ(Instance(100).setDeleted(), 0);
    const std::string entry96 = u32(96) + "SQLOLD", entry97 = u32(97) + "SQL2K", entry98 = u32(98) + "NOCLIENT";

    const LegacyAnswer filtered = listOf("onMsgGetSQLServers", sql_lists::MsgSqlServers{{}, 0, 0, 16, 1});
    EXPECT_EQ(itemsOf(filtered),
              (std::vector<Want>{{6017, entry97}, {4105, u32(kClient)}, {6001, "U:\\2k"}, end(), {6017, entry98}}));
    EXPECT_EQ(filtered.result, 3);
    EXPECT_TRUE(filtered.reply.ended());

    const LegacyAnswer all = listOf("onMsgGetSQLServers", sql_lists::MsgSqlServers{{}, 0, 9999, 70, 0});
    EXPECT_EQ(itemsOf(all), (std::vector<Want>{{6017, entry96},
                                               {4105, u32(kClient)},
                                               {6001, "U:\\old"},
                                               end(),
                                               {6017, entry97},
                                               {4105, u32(kClient)},
                                               {6001, "U:\\2k"},
                                               end(),
                                               {6017, entry98}}));
    EXPECT_EQ(all.result, 3);
}

// The unconfigured servers of alpha: SQLOLD, configured, is left out; the
// user name goes out sealed for the caller, the version as three numbers.
TEST_F(SqlOlderListsTest, UnconfiguredServers) {
    auto peer =
        agent({{kUnconfiguredServers,
                listAnswer(kUnconfiguredServers, {lengthText("SQLOLD") + lengthText("sa") + ClientPeer::be32(8) +
                                                      ClientPeer::be32(0) + ClientPeer::be32(1),
                                                  lengthText("NEWSQL") + lengthText("dom\\sql") + ClientPeer::be32(15) +
                                                      ClientPeer::be32(0) + ClientPeer::be32(4000)})}});
    const LegacyAnswer answer =
        listOf("onMsgGetSQLUnConfiguredServers", sql_lists::MsgSqlClientServers{{}, 0, 0, kClient, 0});
    EXPECT_EQ(answer.result, 1);
    std::vector<Want> items = itemsOf(answer);
    ASSERT_EQ(items.size(), 4u);
    std::vector<unsigned char> user;
    ASSERT_TRUE(m_console.DecryptData(items[1].data.data(), static_cast<unsigned>(items[1].data.size()), user));
    EXPECT_EQ(std::string(user.begin(), user.end()), "dom\\sql");
    items[1].data = "sealed";
    EXPECT_EQ(items,
              (std::vector<Want>{{6028, "NEWSQL"}, {6020, "sealed"}, {6000, u32(15) + u32(0) + u32(4000)}, end()}));
    EXPECT_EQ(peer->received()[0].payload, ClientStatusExchange::requestOf({}, {"alpha.lan"}));

    sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (5, 1)");
    const LegacyAnswer central =
        listOf("onMsgGetSQLUnConfiguredServers", sql_lists::MsgSqlClientServers{{}, 0, 2, kClient, 0});
    EXPECT_EQ(central.result, 0);
    EXPECT_TRUE(itemsOf(central).empty());
    EXPECT_EQ(peer->received().size(), 1u);
}

TEST_F(SqlOlderListsTest, MasterDatabaseCheck) {
    sql("INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, systemFlags) VALUES (88, 96, 'master', 5)");
    const struct {
        const char* name;
        bool withIds;
        uint32_t backupSet, subclient;
        uint32_t status;
        const char* text;
    } cases[] = {
        {"master database", true, 88, 0, 1, "Master Database"},
        {"master with a subclient", true, 88, 601, 0, "Master database not found"},
        {"user database", true, kOlderDatabase, 0, 0, "Master database not found"},
        {"any database of the instance", true, 0, 0, 1, "Master Database"},
        {"no APPID item", false, 0, 0, 0, "Master database not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items;
        const uint32_t ids[6] = {2, kClient, kOlder, kOlderInstance, c.backupSet, c.subclient};
        if (c.withIds) items.add(6996, ids, sizeof ids);
        items.u32(6995, 0).u32(2052, 0);
        const LegacyAnswer answer = itemsRequest("onMsgCheckForSQLMaster", items);
        EXPECT_EQ(answer.result, static_cast<long>(c.status));
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
    }
}

}  // namespace sql_older_lists_test
