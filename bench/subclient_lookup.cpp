// The subclient lookup (onMsgGetSubClients, full mode) over one Unix
// file-system backup set of 10, 100 and 1,000 subclients, each with a few
// properties, two content rows and a filter row, into a socket that another
// thread drains; against raw prepared reads of the same rows (the subclient
// rows, their current properties and their content). Reports the time and
// the SQL statements per subclient.

#include "bench/LegacyBench.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace {

constexpr uint32_t kLinuxFs = 29;
constexpr uint32_t kInstance = 31;
constexpr uint32_t kBackupSet = 41;
const char* const kProperties[] = {"MaxNumberOfStreams", "RPOMinutes", "PrePostOption", "UserDescription"};

using legacy_bench::execute;

// A database whose backup set holds `subclients` subclients.
const std::string& database(int subclients) {
    return legacy_bench::seededDatabase("appmgr-subclients", subclients, [subclients] {
        execute("BEGIN");
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan')");
        execute("INSERT INTO APP_jOVType (type, name, displayName) VALUES (29, 'Linux File System', 'Linux')");
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 29)");
        execute("INSERT INTO APP_InstanceName (id, name) VALUES (31, 'fs')");
        execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'fsSet', 8)");
        for (int id = 1; id <= subclients; ++id) {
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) "
                "VALUES (?1, 5, 29, 31, 41, ?2)",
                {id, "sc" + std::to_string(id)});
            for (const char* name : kProperties)
                execute(
                    "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) VALUES (?1, ?2, 1, "
                    "?3)",
                    {id, name, std::to_string(id % 7 + 1)});
            execute(
                "INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
                "(4, ?1, 0, 1, '/home'), (4, ?1, 0, 1, '/etc'), (4, ?1, 1, 2, '*.tmp')",
                {id});
        }
        execute("COMMIT");
    });
}

void lookup(benchmark::State& state) {
    const int subclients = static_cast<int>(state.range(0));
    database(subclients);
    legacy_bench::lookupSubclients(state, subclients, kLinuxFs, kInstance, kBackupSet);
}

// The same rows through prepared statements on a connection of their own.
void rawRead(benchmark::State& state) {
    const int subclients = static_cast<int>(state.range(0));
    const std::string& path = database(subclients);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *rows = nullptr, *properties = nullptr, *content = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, subclientName, subclientStatus FROM APP_Application WHERE backupSet = 41",
                           -1, &rows, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND "
                           "modified = 0",
                           -1, &properties, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT contentKind, path FROM APP_EntityContent WHERE ownerKind = 4 AND ownerId = ?1",
                           -1, &content, nullptr) != SQLITE_OK)
        std::abort();
    long long listed = 0;
    for (auto _ : state) {
        long long bytes = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const sqlite3_int64 id = sqlite3_column_int64(rows, 0);
            bytes += sqlite3_column_bytes(rows, 1);
            for (sqlite3_stmt* stmt : {properties, content}) {
                sqlite3_bind_int64(stmt, 1, id);
                while (sqlite3_step(stmt) == SQLITE_ROW) bytes += sqlite3_column_bytes(stmt, 1);
                sqlite3_reset(stmt);
            }
        }
        sqlite3_reset(rows);
        benchmark::DoNotOptimize(bytes);
        listed += subclients;
    }
    for (sqlite3_stmt* stmt : {rows, properties, content}) sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.counters["per_subclient"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(rawRead)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(lookup)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
