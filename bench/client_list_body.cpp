// getclientlistAndInitialProps for 5,000 clients with properties, all 81
// columns read through the generated class, against one plain prepared
// SELECT of the clients' stored columns and their current properties,
// pivoted from one join.

#include "Db/Proc/getclientlistAndInitialProps.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kClients = 5000;

const char* const kProperties[] = {"OS Name", "Hardware Name", "Client Priority", "SP Version Info", "Version Info"};

const std::string& databasePath() {
    static const std::string path = [] {
        std::string p =
            (std::filesystem::temp_directory_path() / ("bench_clients_" + std::to_string(::getpid()) + ".db")).string();
        std::string error;
        if (ServerDatabase::create(p, &error) != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        dbExecute(nullptr, "BEGIN", {}, &error);
        for (int i = 1; i <= kClients; ++i) {
            dbExecute(nullptr,
                      "INSERT INTO APP_Client (id, name, net_hostname, clientDescription) VALUES (?1, ?2, ?3, ?4)",
                      {i, "client" + std::to_string(i), "host" + std::to_string(i) + ".lan", "a client"}, &error);
            for (const char* name : kProperties)
                dbExecute(nullptr,
                          "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) "
                          "VALUES (?1, ?2, 1, '50', 0)",
                          {i, name}, &error);
        }
        dbExecute(nullptr, "COMMIT", {}, &error);
        return p;
    }();
    return path;
}

void generatedClass(benchmark::State& state) {
    databasePath();
    for (auto _ : state) {
        GetclientlistAndInitialProps list(nullptr);
        list.setValues(1, 0, 0, 0, 0, 0, 0, -1);
        int rows = 0;
        while (getNextRow(&list, &rows, -1, 0) == 0) benchmark::DoNotOptimize(list.getDataPtr()->r_name[0]);
        if (rows != kClients) state.SkipWithError("wrong row count");
    }
}

void plainSelect(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The clients' stored columns and 70 property columns, pivoted from one join.
    std::string sql =
        "SELECT c.id, c.name, c.displayName, c.clientDescription, c.net_hostname, "
        "c.simOperatingSystemId, c.releaseId, c.status, c.kzdPort, c.evmgrcPort, c.GUID";
    for (int i = 0; i < 70; ++i)
        sql += std::string(", MAX(CASE WHEN p.attrName = '") + kProperties[i % 5] + "' THEN p.attrVal END)";
    sql +=
        " FROM APP_Client c LEFT JOIN APP_ClientProp p ON p.componentNameId = c.id AND p.modified = 0 "
        "WHERE c.id > 0 GROUP BY c.id ORDER BY c.name COLLATE NOCASE, c.id";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    for (auto _ : state) {
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
        }
        sqlite3_reset(statement);
        if (rows != kClients) state.SkipWithError("wrong row count");
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(generatedClass)->Unit(benchmark::kMillisecond);
BENCHMARK(plainSelect)->Unit(benchmark::kMillisecond);
