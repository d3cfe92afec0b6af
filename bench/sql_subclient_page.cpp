// The subclient lookup (onMsgGetSubClients, full mode) over one backup set
// of the current SQL Server agent (type 81) of 10, 100 and 500 database
// subclients, three databases each, into a socket that another thread
// drains; against raw prepared reads of the same rows (the subclient rows
// and their current properties). Reports the time and the SQL statements
// per subclient, which must not grow with the backup set.

#include "bench/LegacyBench.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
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

constexpr uint32_t kSqlServer = 81;
constexpr uint32_t kInstance = 95;
constexpr uint32_t kBackupSet = 85;
constexpr int kDatabasesPerSubclient = 3;

using legacy_bench::execute;

// A database whose backup set holds `subclients` database subclients.
const std::string& database(int subclients) {
    return legacy_bench::seededDatabase("appmgr-sql-subclients", subclients, [subclients] {
        execute("BEGIN");
        legacy_bench::seedSqlServerAgent();
        for (int id = 1; id <= subclients; ++id)
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus, dataArchGrpID, logArchGrpID) VALUES (?1, 5, 81, 95, 85, ?2, ?3, 0, 0)",
                {id, "sc" + std::to_string(id), id == 1 ? 8 : 0});
        execute("COMMIT");
        for (int id = 1; id <= subclients; ++id) {
            MsSqlBackpack backpack(static_cast<unsigned long>(id));
            if (backpack.setSQLSubclientType(1, nullptr) != 0) std::abort();
            for (int db = 0; db < kDatabasesPerSubclient; ++db)
                if (backpack.setProperty(MSSQLDBProperty("db" + std::to_string(id) + "_" + std::to_string(db),
                                                         static_cast<unsigned long>(id * 10 + db), 0)) != 0)
                    std::abort();
        }
    });
}

void lookup(benchmark::State& state) {
    const int subclients = static_cast<int>(state.range(0));
    database(subclients);
    legacy_bench::lookupSubclients(state, subclients, kSqlServer, kInstance, kBackupSet);
}

// The same rows through prepared statements on a connection of their own.
void rawRead(benchmark::State& state) {
    const int subclients = static_cast<int>(state.range(0));
    const std::string& path = database(subclients);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *rows = nullptr, *properties = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, subclientName, subclientStatus FROM APP_Application WHERE backupSet = 85",
                           -1, &rows, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND "
                           "modified = 0",
                           -1, &properties, nullptr) != SQLITE_OK)
        std::abort();
    long long listed = 0;
    for (auto _ : state) {
        long long bytes = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            bytes += sqlite3_column_bytes(rows, 1);
            sqlite3_bind_int64(properties, 1, sqlite3_column_int64(rows, 0));
            while (sqlite3_step(properties) == SQLITE_ROW) bytes += sqlite3_column_bytes(properties, 1);
            sqlite3_reset(properties);
        }
        sqlite3_reset(rows);
        benchmark::DoNotOptimize(bytes);
        listed += subclients;
    }
    for (sqlite3_stmt* stmt : {rows, properties}) sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.counters["per_subclient"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(rawRead)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(lookup)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
