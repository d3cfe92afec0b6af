// The older SQL Server agent's lists: unconfigured databases (by instance and
// by a named server with the console's account), file groups, configured and
// unconfigured servers, and the master database check, against the scripted
// agent on alpha.

#include "agents/sqlserver/SqlAgentListRecords.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "platform/crypto/Kzc.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Seeds.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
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
        if (c.without) {
            EXPECT_TRUE(peer->received().empty());
        }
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
    seedInstance(97, "SQL2K");
    seedInstance(98, "NOCLIENT");
    seedInstance(99, "NOTYPE");
    seedInstance(100, "GONE");
    seedSubclient(5, 16, 97, 0, "default").id(701);
    seedSubclient(0, 16, 98, 0, "default").id(702);
    seedSubclient(5, 0, 99, 0, "default").id(703);
    seedSubclient(5, 4, 100, 0, "default").id(704);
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

// A text as an SQL literal.
std::string literal(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// The items of a reply as one text: each item's id, length and data.
std::string digestOf(const LegacyAnswer& answer) {
    std::string bytes;
    for (const ReplyItem& item : answer.reply.items()) {
        const uint32_t head[2] = {item.id, static_cast<uint32_t>(item.data.size())};
        bytes.append(reinterpret_cast<const char*>(head), sizeof head).append(item.data);
    }
    return Kzc::bin2hex(Kzc::sha256(bytes));
}

// The rows of instances 1000 to 1299 beside SQLOLD: names and undo paths that need
// escaping (one longer than a page), instances without a name row, deletion
// marks in each stored form (set, cleared, "true", a closed mark, another
// case, two current marks), subclients of other clients and types listed
// out of id order, and a last instance whose first subclient has no client.
std::vector<std::string> configuredServerRows() {
    std::string names, servers, marks, subclients;
    const auto add = [](std::string& values, const std::string& row) { values += (values.empty() ? "" : ", ") + row; };
    for (int at = 0; at < 300; ++at) {
        const int id = 1000 + at;
        std::string name = "SQL" + std::to_string(id);
        if (at % 50 == 7) name += " 'q' \"<&>\\";
        if (at == 123) name += std::string(300, 'n');
        if (at % 29 != 3) add(names, "(" + std::to_string(id) + ", " + literal(name) + ")");
        const std::string undo = at % 5 == 0   ? "''"
                                 : at % 5 == 1 ? literal("U:\\" + std::string(600, 'p'))
                                               : literal("U:\\undo\\" + name);
        add(servers, "(" + std::to_string(id) + ", " + literal(name) + ", " + undo + ")");
        const std::string owner = std::to_string(id);
        const auto mark = [&](const char* attr, const char* value, int modified) {
            add(marks, "(" + owner + ", " + literal(attr) + ", 1, " + literal(value) + ", 1600000000, " +
                           std::to_string(modified) + ")");
        };
        switch (at % 7) {
        case 1: mark("Deleted", "1", 0); break;
        case 2: mark("Deleted", "0", 0); break;
        case 3: mark("Deleted", "true", 0); break;
        case 4: mark("Deleted", "1", 1700000000); break;
        case 5: mark("deleted", "2", 0); break;
        case 6:
            mark("Deleted", at % 2 ? "1" : "0", 0);
            mark("Deleted", at % 2 ? "0" : "1", 0);
            break;
        default: mark("Other", "1", 0);
        }
        const int type = at % 4 == 2 ? 16 : at % 4 == 3 ? 70 : 4;
        const int client = at == 299 ? 0 : 5 + at % 3;
        // The later subclient is written first.
        add(subclients, "(" + std::to_string(20000 + at * 2 + 1) + ", 9, 33, " + owner + ", 0, 'later')");
        add(subclients, "(" + std::to_string(20000 + at * 2) + ", " + std::to_string(client) + ", " +
                            std::to_string(type) + ", " + owner + ", 0, 'default')");
    }
    return {"INSERT INTO APP_InstanceName (id, name) VALUES " + names,
            "INSERT INTO sqlInstance (instanceId, serverName, undoFilePath) VALUES " + servers,
            "INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES " +
                marks,
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES " +
                subclients};
}

// The seeded list answers the items it answered when it read each instance
// on its own, on both entry points.
TEST_F(SqlOlderListsTest, ASeededConfiguredListAnswersAsBefore) {
    for (const std::string& rows : configuredServerRows()) sql(rows);
    const struct {
        uint32_t appType, filter;
        long result;
        size_t entries;
        const char* digest;
    } cases[] = {
        {4, 1, 301, 79, "33cf3c459e3630ad1be3bd55aec82c62aecfbdb28c7a4a7854a96accd1e4cc61"},
        {16, 1, 301, 35, "766d2bec0f2eec520c32dcf4b990425095974e899b34518728e6b36471ebe20d"},
        {4, 0, 301, 157, "37757cbcf89b4e57a84a98d93f893c603155078f935f2f6870f8c831441705f6"},
    };
    for (const auto& c : cases)
        for (const char* handler : {"onMsgGetSQLServers", "onMsgGetSQL61Servers"}) {
            SCOPED_TRACE(std::string(handler) + " type " + std::to_string(c.appType) + " filter " +
                         std::to_string(c.filter));
            const LegacyAnswer answer = listOf(handler, sql_lists::MsgSqlServers{{}, 0, 2, c.appType, c.filter});
            EXPECT_EQ(answer.result, c.result);
            EXPECT_TRUE(answer.reply.ended());
            const std::vector<ReplyItem> items = answer.reply.items();
            EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const ReplyItem& item) { return item.id == 6017; }),
                      static_cast<long>(c.entries));
            EXPECT_EQ(digestOf(answer), c.digest);
        }
}

// Where an instance cannot be read the list stops, the items already added
// staying: before its entry for a deletion mark that is no flag or, filtered
// by type, a first subclient missing or without a type; after its entry,
// unfiltered, when it has no subclient.
TEST_F(SqlOlderListsTest, ConfiguredServersStopWhereTheyStopped) {
    const std::vector<Want> old = {{6017, u32(96) + "SQLOLD"}, {4105, u32(kClient)}, {6001, ""}, end()};
    const struct {
        const char* name;
        const char* rows;
        uint32_t appType, filter;
        long result;
        std::vector<Want> items;
    } cases[] = {
        {"a mark that is no flag",
         "INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
         "(97, 'Deleted', 1, 'yes', 1, 0)",
         4, 0, 2, old},
        {"no subclient, filtered", "", 4, 1, 2, old},
        {"no subclient", "", 70, 0, 2, {old[0], old[1], old[2], old[3], {6017, u32(97) + "LOST"}}},
        {"a subclient without a type",
         "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES "
         "(705, 5, 0, 97, 0, 'default')",
         16,
         1,
         2,
         {}},
    };
    seedInstance(97, "LOST");
    sql("INSERT INTO sqlInstance (instanceId, serverName, undoFilePath) VALUES (97, 'LOST', 'U:\\lost'), "
        "(98, 'NEVER', '')");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.rows) sql(c.rows);
        const LegacyAnswer answer =
            listOf("onMsgGetSQLServers", sql_lists::MsgSqlServers{{}, 0, 2, c.appType, c.filter});
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(itemsOf(answer), c.items);
        sql("DELETE FROM APP_InstanceProp WHERE componentNameId = 97");
        sql("DELETE FROM APP_Application WHERE instance = 97");
    }
}

// A list whose instances' rows cannot be read answers nothing, never a list.
TEST_F(SqlOlderListsTest, ConfiguredServersFailWhenTheirMarksCannotBeRead) {
    sql("ALTER TABLE APP_InstanceProp RENAME TO APP_InstancePropAway");
    const LegacyAnswer answer = listOf("onMsgGetSQLServers", sql_lists::MsgSqlServers{{}, 0, 2, 4, 0});
    EXPECT_EQ(answer.result, 0);
    EXPECT_TRUE(answer.reply.ended());
    EXPECT_TRUE(itemsOf(answer).empty());
}

TEST_F(SqlOlderListsTest, MasterDatabaseCheck) {
    sql("INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, systemFlags) VALUES (88, 96, 'master', 5)");
    const struct {
        const char* name;
        bool withIds;
        uint32_t backupSet, subclient;
        uint32_t status;
        const char* text;
        uint32_t idsBytes = 24;  // the APPID item's length
        bool stray = false;      // an item of another kind before the end
    } cases[] = {
        {"master database", true, 88, 0, 1, "Master Database"},
        {"master with a subclient", true, 88, 601, 0, "Master database not found"},
        {"user database", true, kOlderDatabase, 0, 0, "Master database not found"},
        {"any database of the instance", true, 0, 0, 1, "Master Database"},
        {"no APPID item", false, 0, 0, 0, "Master database not found"},
        {"an APPID item too short", true, 88, 0, 0, "Master database not found", 20},
        {"an item of another kind passed over", true, 88, 0, 1, "Master Database", 24, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items;
        const uint32_t ids[6] = {2, kClient, kOlder, kOlderInstance, c.backupSet, c.subclient};
        if (c.withIds) items.add(6996, ids, c.idsBytes);
        if (c.stray) items.u32(9999, 1);
        items.u32(6995, 0).u32(2052, 0);
        const LegacyAnswer answer = itemsRequest("onMsgCheckForSQLMaster", items);
        EXPECT_EQ(answer.result, static_cast<long>(c.status));
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
    }
}

// The unconfigured databases of an instance, the file groups of a database
// both ways, and the configured servers filtered and not, each with its
// reads denied in turn: what each answers when a read fails.
TEST_F(SqlOlderListsTest, EachReadDeniedInTurn) {
    seedInstance(97, "SQL2K");
    seedSubclient(5, 16, 97, 0, "default").id(701);
    sql("INSERT INTO sqlInstance (instanceId, serverName, undoFilePath) VALUES (97, 'SQL2K', 'U:\\2k')");
    auto peer =
        agent({{kUnconfiguredDatabases, listAnswer(kUnconfiguredDatabases, {lengthText("Sales") + ClientPeer::be32(0),
                                                                            lengthText("hr") + ClientPeer::be32(7)})}});
    struct Case {
        const char* name;
        std::function<LegacyAnswer()> ask;
        const char* outcome;
    };
    const Case cases[] = {
        {"the unconfigured databases",
         [&] {
             return lookup("onMsgGetUnConfiguredDatabases", {{}, 0, 9999, kClient, kOlder, kOlderInstance, 0});
         },
         R"(whole, 8 reads:
answer: legacy, result 1
items type 6852
  6009 SqlDatabaseName: hr
  6027 SqlSystemFlags: \x01\x00\x00\x00 (1)
  2052 End: \x00\x00\x00\x00 (0)
end type 6852
rows: none
records: none
read 1 sqlInstance:
answer: legacy, result 0
end type 6852
rows: none
records: none
log:
error EvAppMgr::lookupUnConfiguredDatabases: Error : [access to sqlInstance.serverName is prohibited]
read 2 APP_InstanceName: as the whole run
read 3 APP_Application: as the whole run
read 4 APP_InstanceProp: as the whole run
read 5 APP_Client:
answer: legacy, result 0
end type 6852
rows: none
records: none
read 6 APP_Client:
answer: legacy, result 0
end type 6852
rows: none
records: none
log:
error EvAppMgr::lookupUnConfiguredDatabases: Error : [The client [alpha] is not known]
read 7 sqlDatabase:
answer: legacy, result 0
end type 6852
rows: none
records: none
log:
error EvAppMgr::lookupUnConfiguredDatabases: Error : [access to sqlDatabase.databaseName is prohibited]
read 8 APP_Client:
answer: legacy, result 0
items type 6852
  2051 Status: \x00\x00\x00\x00Cannot connect to SQL Server SQLOLD
end type 6852
rows: none
records:
event severity=3 messageId=0x9000048 text=The SQL Server agent settings of the client could not be read: Client [5] has no host name
log:
error EvAppMgr::lookupUnConfiguredDatabases: Error : [Client [5] has no host name]
error EvEvent: Major event [0x09000048] [The SQL Server agent settings of the client could not be read: Client [5] has no host name]
)"},
        {"the unconfigured file groups",
         [&] {
             return lookup("onMsgGetUnConfiguredFileGroups",
                           {{}, 0, 2, kClient, kOlder, kOlderInstance, kOlderDatabase});
         },
         R"(whole, 2 reads:
answer: legacy, result 2
items type 6853
  6010 SqlFileGroupName: PRIMARY
  2052 End: \x00\x00\x00\x00 (0)
  6010 SqlFileGroupName: DATA (1096040772)
  2052 End: \x00\x00\x00\x00 (0)
end type 6853
rows: none
records: none
read 1 sqlDatabase:
answer: legacy, result 0
end type 6853
rows: none
records: none
log:
error EvAppMgr::lookupUnConfiguredFileGroups: Error : [access to sqlDatabase.databaseName is prohibited]
read 2 sqlFileGroup:
answer: legacy, result 0
end type 6853
rows: none
records: none
log:
error EvAppMgr::lookupUnConfiguredFileGroups: Error : [access to sqlFileGroup.fileGroupName is prohibited]
)"},
        {"the file groups",
         [&] {
             return lookup("onMsgGetSQLFileGroups", {{}, 0, 2, kClient, kOlder, kOlderInstance, kOlderDatabase});
         },
         R"(whole, 2 reads:
answer: legacy, result 2
items type 6862
  6012 SqlLayoutFileGroup: PRIMARY
  2052 End: \x00\x00\x00\x00 (0)
  6012 SqlLayoutFileGroup: DATA (1096040772)
  2052 End: \x00\x00\x00\x00 (0)
end type 6862
rows: none
records: none
read 1 sqlDatabase:
answer: legacy, result 0
end type 6862
rows: none
records: none
log:
error EvAppMgr::lookupSQLFileGroups: Error : [access to sqlDatabase.databaseName is prohibited]
read 2 sqlFileGroup:
answer: legacy, result 0
end type 6862
rows: none
records: none
log:
error EvAppMgr::lookupSQLFileGroups: Error : [access to sqlFileGroup.fileGroupName is prohibited]
)"},
        {"the configured servers of a type",
         [&] {
             return listOf("onMsgGetSQLServers", sql_lists::MsgSqlServers{{}, 0, 0, 16, 1});
         },
         R"(whole, 1 reads:
answer: legacy, result 2
items type 6856
  6017 SqlServerEntry: a\x00\x00\x00SQL2K
  4105 SourceClient: \x05\x00\x00\x00 (5)
  6001 SqlUndoFilePath: U:\\2k
  2052 End: \x00\x00\x00\x00 (0)
end type 6856
rows: none
records: none
read 1 sqlInstance:
answer: legacy, result 0
end type 6856
rows: none
records: none
log:
error EvAppMgr::lookupSQLServers: Error : [access to sqlInstance.instanceId is prohibited]
)"},
        {"every configured server",
         [&] {
             return listOf("onMsgGetSQLServers", sql_lists::MsgSqlServers{{}, 0, 9999, 70, 0});
         },
         R"(whole, 1 reads:
answer: legacy, result 2
items type 6856
  6017 SqlServerEntry: `\x00\x00\x00SQLOLD
  4105 SourceClient: \x05\x00\x00\x00 (5)
  6001 SqlUndoFilePath: 
  2052 End: \x00\x00\x00\x00 (0)
  6017 SqlServerEntry: a\x00\x00\x00SQL2K
  4105 SourceClient: \x05\x00\x00\x00 (5)
  6001 SqlUndoFilePath: U:\\2k
  2052 End: \x00\x00\x00\x00 (0)
end type 6856
rows: none
records: none
read 1 sqlInstance:
answer: legacy, result 0
end type 6856
rows: none
records: none
log:
error EvAppMgr::lookupSQLServers: Error : [access to sqlInstance.instanceId is prohibited]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = c.ask();
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

}  // namespace sql_older_lists_test
