// The console's client list (onMsgGetClients) over 1,000 and 10,000 seeded
// clients, for the administrator and for a role user who sees every second
// client through an entity association, against a raw prepared read of the
// same rows (every client with its current properties, for both users). Reports the time and
// the SQL statements per listed client.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "framework/HostInterface.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/net/MessageInfo.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr uint32_t kAdmin = 1;
constexpr uint32_t kRoleUser = 10;
constexpr uint32_t kSession = 7;
const char* const kProperties[] = {"OS Name",    "Version Info",  "Client Priority", "Hardware Name",
                                   "Encryption", "Update Status", "Deleted",         "Time Zone"};

std::atomic<long long> g_statements{0};

// Counts the statements run on this thread's connection, where the handler runs.
void countStatements() {
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) std::abort();
    sqlite3_trace_v2(
        connection->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void*, void* stmt, void* x) {
            // Statements of the layer (a body's text may open with a comment),
            // not the "-- TRIGGER" notes of triggers they fire.
            if (std::strcmp(static_cast<const char*>(x), sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))) == 0)
                ++g_statements;
            return 0;
        },
        nullptr);
}

// A database of `clients` clients, each with its properties; the role user
// has a role on the first client and an entity association on every second.
const std::string& database(int clients) {
    using seeded_clients::execute;
    const std::string& path = seeded_clients::sizedDatabase("appmgr-browse", clients, [](int clients) {
        execute(
            "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
            "(10, 'Alice', 'alice', 1)");
        execute("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2')");
        execute("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 1)");
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        execute("INSERT INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid')");
        for (int id = 1; id <= clients; ++id) {
            execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                    {id, "client" + std::to_string(id), "client" + std::to_string(id) + ".lan"});
            for (const char* name : kProperties)
                execute(
                    "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal) VALUES (?1, ?2, 1, ?3)",
                    {id, name, std::to_string(id % 7)});
            if (id % 2 == 0)
                execute(
                    "INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) "
                    "VALUES (10, 5, 2009, ?1)",
                    {id});
        }
    });
    countStatements();
    return path;
}

// Runs onMsgGetClients for `user` and reads its reply.
void listClients(uint32_t user) {
    MessageInfo info;
    info.userId = user;
    info.browserSessionId = kSession;
    info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
    info.bodyLength = 40;
    legacy_bench::run("onMsgGetClients", info);
}

void clientList(benchmark::State& state, uint32_t user) {
    const int clients = static_cast<int>(state.range(0));
    database(clients);
    long long statements = 0, listed = 0;
    for (auto _ : state) {
        const long long before = g_statements;
        listClients(user);
        listed += user == kAdmin ? clients : clients / 2;
        statements += g_statements - before;
    }
    state.counters["statements_per_client"] = static_cast<double>(statements) / std::max(1LL, listed);
    state.counters["per_client"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void administrator(benchmark::State& state) { clientList(state, kAdmin); }
void roleUser(benchmark::State& state) { clientList(state, kRoleUser); }

// The same rows through one raw prepared statement on a connection of its own.
void rawRead(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const std::string& path = database(clients);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT c.id, c.name, c.net_hostname, p.attrName, p.attrVal FROM APP_Client c "
                           "JOIN APP_ClientProp p ON p.componentNameId = c.id AND p.modified = 0 "
                           "ORDER BY c.name COLLATE NOCASE, c.id",
                           -1, &stmt, nullptr) != SQLITE_OK)
        std::abort();
    long long listed = 0;
    for (auto _ : state) {
        long long bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) bytes += sqlite3_column_bytes(stmt, 1) + sqlite3_column_bytes(stmt, 4);
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(bytes);
        listed += clients;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.counters["per_client"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(rawRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(administrator)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(roleUser)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
