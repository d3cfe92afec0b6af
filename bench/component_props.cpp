// An index server's property row read through getComponentProp on an
// APP_ComponentProp that also holds 100,000 rows of other components,
// against the same read prepared directly in the same run.

#include "bench/SeededClients.h"
#include "framework/EvAppMgr.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr long long kServer = 7;
constexpr int kOtherRows = 100000;

void seed(int) {
    execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
        "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, stringVal, "
        "created, modified) SELECT 1 + i % 8, i % 5000, 1000 + i % 40, 7, i, '', 1, 0 FROM n",
        {kOtherRows});
    execute(
        "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, stringVal, "
        "created, modified) VALUES (3, ?1, 1027, 7, 2048, '', 1, 0), (3, ?1, 1028, 7, 512, '', 1, 0)",
        {kServer});
}

void getComponentProp(benchmark::State& state) {
    seeded_clients::sizedDatabase("appmgr-component-props", kOtherRows, seed);
    std::string error;
    sqlite3* db = DbDatabase::threadConnection(&error)->handle();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT id, stringVal, longVal FROM APP_ComponentProp WHERE componentId = ?1 AND "
                           "propertyTypeId = ?2 AND componentType = 3 AND modified = 0 ORDER BY id",
                           -1, &stmt, nullptr) != SQLITE_OK)
        std::abort();
    EvAppMgr app;
    seeded_clients::sideBySide(
        state,
        [&] {
            std::string text;
            long number = 0;
            return app.getComponentProp(kServer, 1027, text, number) == 0 ? static_cast<long long>(number) : -1LL;
        },
        [&] {
            sqlite3_bind_int64(stmt, 1, kServer);
            sqlite3_bind_int(stmt, 2, 1027);
            long long number = -1;
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
                number = sqlite3_column_int64(stmt, 2);
            }
            sqlite3_reset(stmt);
            return number;
        });
    sqlite3_finalize(stmt);
}

}  // namespace

BENCHMARK(getComponentProp)->Unit(benchmark::kMicrosecond);
