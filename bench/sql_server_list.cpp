// The older SQL Server agent's configured server list (onMsgGetSQLServers,
// filtered by the agent's own type) over 100, 500 and 2,000 instances of 25,
// 125 and 500 clients, four each, into a socket that another thread drains;
// against a raw read of the same rows with the list's own statement (each
// instance's server row, name row, deletion mark and first subclient), no
// rights filtering on either side, as the list checks none.
// Reports the time and the SQL statements per instance, which must not grow
// with the list.

#include "bench/LegacyBench.h"
#include "platform/sqlagent/KZSQLConfiguredServers.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t kOlderSqlServer = 4;
constexpr int kInstancesPerClient = 4;

using legacy_bench::execute;

const std::string& database(int instances) {
    return legacy_bench::seededDatabase("appmgr-sql-servers", instances, [instances] {
        execute("BEGIN");
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        execute("INSERT INTO APP_jOVType (type, name, displayName) VALUES (4, 'SQL Server', 'SQL Server')");
        for (int client = 0; client < instances / kInstancesPerClient; ++client) {
            const long long clientId = 100 + client;
            execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                    {clientId, "sql" + std::to_string(client), "sql" + std::to_string(client) + ".lan"});
            execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (?1, 4)", {clientId});
        }
        for (int at = 0; at < instances; ++at) {
            const long long instanceId = 1000 + at, clientId = 100 + at / kInstancesPerClient;
            const std::string name = "SQL" + std::to_string(at);
            execute("INSERT INTO APP_InstanceName (id, name) VALUES (?1, ?2)", {instanceId, name});
            execute(
                "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus) VALUES (?1, 4, ?2, 0, 'default', 8)",
                {clientId, instanceId});
            execute("INSERT INTO sqlInstance (instanceId, serverName, undoFilePath, sqlUser) VALUES (?1, ?2, ?3, 'sa')",
                    {instanceId, name, "C:\\undo\\" + name});
        }
        execute("COMMIT");
    });
}

void serverList(benchmark::State& state) {
    const int instances = static_cast<int>(state.range(0));
    database(instances);
    long long counted = 0, listed = 0;
    for (auto _ : state) {
        const long long before = legacy_bench::statements;
        MessageInfo info;
        info.userId = 1;
        info.browserSessionId = 7;
        info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
        const uint32_t record[] = {0, 2, kOlderSqlServer, 1};
        std::memcpy(info.body + 8, record, sizeof record);
        info.bodyLength = 8 + sizeof record;
        legacy_bench::run("onMsgGetSQLServers", info);
        listed += instances;
        counted += legacy_bench::statements - before;
    }
    state.counters["statements_per_instance"] = static_cast<double>(counted) / std::max(1LL, listed);
    state.counters["per_instance"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same rows through the list's statement on a connection of its own.
void rawRead(benchmark::State& state) {
    const int instances = static_cast<int>(state.range(0));
    const std::string& path = database(instances);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db, kConfiguredSqlServers, -1, &list, nullptr) != SQLITE_OK) std::abort();
    long long listed = 0;
    for (auto _ : state) {
        long long bytes = 0;
        while (sqlite3_step(list) == SQLITE_ROW)
            bytes += sqlite3_column_int64(list, 0) + sqlite3_column_bytes(list, 1) + sqlite3_column_bytes(list, 2) +
                     sqlite3_column_bytes(list, 3) + sqlite3_column_int64(list, 4) + sqlite3_column_int64(list, 5);
        sqlite3_reset(list);
        benchmark::DoNotOptimize(bytes);
        listed += instances;
    }
    sqlite3_finalize(list);
    sqlite3_close(db);
    state.counters["per_instance"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(rawRead)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(serverList)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
