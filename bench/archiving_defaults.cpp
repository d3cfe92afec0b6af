// Archiving switched on for a file-system agent with 2,000 subclients
// (item 9468 of the agent-type property request through the property
// dispatcher), which gives every subclient its six archiving defaults in one
// transaction; against six plain prepared updates of the same property rows
// per subclient in one transaction, in the same run. Between runs the agent
// and its subclients go back to their first values, untimed.

#include "bench/LegacyBench.h"
#include "catalogue/Item.h"
#include "platform/entity/AppIdInfo.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using legacy_bench::execute;

constexpr int kSubclients = 2000;
constexpr uint32_t kFileSystem = 33;
const char* const kDefaults[][2] = {
    {"DMRuleFlag", "2"},          {"MinFileSize", "1024"},        {"NumDaysOld", "90"},
    {"NumDaysOldModified", "90"}, {"PercentFreeDiskSpace", "80"}, {"LowPercentFreeDiskSpace", "50"}};

bool switchArchivingOn() { return legacy_bench::sendAgentTypeItem(kFileSystem, Item::ArchivePropertiesEnabled, 2); }

// Archiving off and the subclients' settings at their first values, with
// no history of the runs before.
void reset() {
    execute("DELETE FROM APP_SubClientProp WHERE modified <> 0");
    execute("UPDATE APP_SubClientProp SET attrVal = '0'");
    execute("DELETE FROM APP_JOVProp WHERE modified <> 0");
    execute("UPDATE APP_JOVProp SET attrVal = '0' WHERE attrName = 'Enable Archive'");
}

std::string scalar(const char* sql) {
    std::string error;
    std::vector<DbRow> rows;
    if (dbQuery(nullptr, sql, {}, &rows, &error) != 0 || rows.empty() || rows[0].empty()) std::abort();
    return rows[0][0].asText();
}

// The agent with its subclients, each holding the six settings; the first
// switch writes their rows, so that both sides update rows that exist.
void prepare() {
    static const bool prepared = [] {
        legacy_bench::freshDatabase("bench_archiving");
        execute("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System')");
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 33)");
        execute("INSERT INTO APP_InstanceName (id, name) VALUES (?1, ?2)",
                {KZ_DEFAULT_INSTANCE_ID, KZ_DEFAULT_INSTANCE_NAME});
        execute("INSERT INTO APP_BackupSetName (id, name) VALUES (31, 'weekly')");
        execute("BEGIN");
        for (int i = 0; i < kSubclients; ++i)
            execute(
                "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) "
                "VALUES (5, 33, ?1, 31, ?2)",
                {KZ_DEFAULT_INSTANCE_ID, "subclient" + std::to_string(i)});
        execute("COMMIT");
        if (!switchArchivingOn()) std::abort();
        if (scalar("SELECT count(*) FROM APP_SubClientProp WHERE modified = 0") != std::to_string(kSubclients * 6)) {
            std::fprintf(stderr, "the first switch did not write every default\n");
            std::abort();
        }
        reset();
        return true;
    }();
    (void)prepared;
}

void BM_ArchivingDefaults(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        if (!switchArchivingOn()) state.SkipWithError("the request failed");
        state.PauseTiming();
        if (scalar("SELECT attrVal FROM APP_SubClientProp WHERE attrName = 'MinFileSize' AND modified = 0 "
                   "ORDER BY componentNameId DESC LIMIT 1") != "1024")
            state.SkipWithError("the defaults were not written");
        reset();
        state.ResumeTiming();
    }
    legacy_bench::timePerEntry(state, "subclient", kSubclients);
}

void BM_RawUpdates(benchmark::State& state) {
    prepare();
    std::string error;
    sqlite3* db = DbDatabase::threadConnection(&error)->handle();
    sqlite3_stmt* update = nullptr;
    if (sqlite3_prepare_v2(db,
                           "UPDATE APP_SubClientProp SET attrVal = ?1 WHERE componentNameId = ?2 AND attrName = ?3 "
                           "AND modified = 0",
                           -1, &update, nullptr) != SQLITE_OK)
        std::abort();
    std::vector<long long> ids;
    for (const DbRow& row : [] {
             std::vector<DbRow> rows;
             std::string error;
             dbQuery(nullptr, "SELECT id FROM APP_Application WHERE clientId = 5 AND appTypeId = 33", {}, &rows,
                     &error);
             return rows;
         }())
        ids.push_back(row[0].asInt64());
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (long long id : ids)
            for (const auto& [name, value] : kDefaults) {
                sqlite3_bind_text(update, 1, value, -1, SQLITE_STATIC);
                sqlite3_bind_int64(update, 2, id);
                sqlite3_bind_text(update, 3, name, -1, SQLITE_STATIC);
                if (sqlite3_step(update) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
                sqlite3_reset(update);
            }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("no commit");
        state.PauseTiming();
        reset();
        state.ResumeTiming();
    }
    sqlite3_finalize(update);
    legacy_bench::timePerEntry(state, "subclient", kSubclients);
}

}  // namespace

BENCHMARK(BM_ArchivingDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawUpdates)->Unit(benchmark::kMillisecond);
