// The subclient lookup (onMsgGetSubClients, full mode) over one backup set
// of the current SQL Server agent (type 81) of 10, 100 and 500 database
// subclients, three databases each, into a socket that another thread
// drains; against raw prepared reads of the same rows (the subclient rows
// and their current properties). Reports the time and the SQL statements
// per subclient, which must not grow with the backup set.

#include "bench/LegacyBench.h"
#include "platform/entity/ContentRecords.h"
#include "platform/entity/EntityClasses.h"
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

constexpr uint32_t kSession = 7;
constexpr uint32_t kSqlServer = 81;
constexpr uint32_t kInstance = 95;
constexpr uint32_t kBackupSet = 85;
constexpr int kDatabasesPerSubclient = 3;

using legacy_bench::countStatements;
using legacy_bench::execute;

// A database whose backup set holds `subclients` database subclients.
const std::string& database(int subclients) {
    static std::map<int, std::string> paths;
    static int current = 0;
    std::string& path = paths[subclients];
    std::string error;
    if (!path.empty()) {
        if (current != subclients && ServerDatabase::open(path, &error) != 0) std::abort();
        current = subclients;
        countStatements();
        return path;
    }
    auto dir = std::filesystem::temp_directory_path() / ("appmgr-sql-subclients-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    path = (dir / ("halvorn-" + std::to_string(subclients) + ".db")).string();
    if (ServerDatabase::create(path, &error) != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    execute("BEGIN");
    execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
    execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
    execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan')");
    execute("INSERT INTO APP_jOVType (type, name, displayName) VALUES (81, 'SQL Server', 'SQL Server')");
    execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 81)");
    execute("INSERT INTO APP_InstanceName (id, name) VALUES (95, 'SQLPROD')");
    execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (85, 'defaultBackupSet', 8)");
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
    current = subclients;
    countStatements();
    return path;
}

void browse() {
    MessageInfo info;
    info.userId = 1;
    info.browserSessionId = kSession;
    info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
    const uint32_t record[] = {0, 2, 5, kSqlServer, kInstance, kBackupSet, 0, 0, 0, 0};
    std::memcpy(info.body + 8, record, sizeof record);
    info.bodyLength = 8 + sizeof record;
    info.lookupOptions[1] = 1;
    legacy_bench::run("onMsgGetSubClients", info);
}

void lookup(benchmark::State& state) {
    const int subclients = static_cast<int>(state.range(0));
    database(subclients);
    long long statements = 0, listed = 0;
    for (auto _ : state) {
        const long long before = legacy_bench::statements;
        browse();
        listed += subclients;
        statements += legacy_bench::statements - before;
    }
    state.counters["statements_per_subclient"] = static_cast<double>(statements) / std::max(1LL, listed);
    state.counters["per_subclient"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
