// Archiving switched on for a file-system agent with 2,000 subclients
// (item 9468 of the agent-type property request through the property
// dispatcher), which gives every subclient its six archiving defaults in one
// transaction, with the statements it runs per subclient; against two raw
// sides in the same run, prepared statements in one transaction: six updates
// of the property rows in place (what the values alone need), and the six
// writes with their history as the entity store keeps it (the current row
// closed, a new one inserted). Between runs the agent and its subclients go
// back to their first values, untimed.

#include "bench/LegacyBench.h"
#include "catalogue/items/AgentPages.h"
#include "platform/entity/AppIdInfo.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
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
    legacy_bench::countStatements();
    long long counted = 0;
    for (auto _ : state) {
        const long long before = legacy_bench::statements;
        if (!switchArchivingOn()) state.SkipWithError("the request failed");
        state.PauseTiming();
        counted = legacy_bench::statements - before;
        if (scalar("SELECT attrVal FROM APP_SubClientProp WHERE attrName = 'MinFileSize' AND modified = 0 "
                   "ORDER BY componentNameId DESC LIMIT 1") != "1024")
            state.SkipWithError("the defaults were not written");
        reset();
        state.ResumeTiming();
    }
    legacy_bench::timePerEntry(state, "subclient", kSubclients);
    legacy_bench::statementsPerEntry(state, counted, kSubclients);
}

std::vector<long long> subclientIds() {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT id FROM APP_Application WHERE clientId = 5 AND appTypeId = 33", {}, &rows, &error) !=
        0)
        std::abort();
    std::vector<long long> ids;
    for (const DbRow& row : rows) ids.push_back(row[0].asInt64());
    return ids;
}

// Runs `write` for every default of every subclient in one transaction, on
// the prepared database.
template <class Write>
void rawSide(benchmark::State& state, Write write) {
    const std::vector<long long> ids = subclientIds();
    for (auto _ : state) {
        legacy_bench::Prepared::exec("BEGIN IMMEDIATE");
        for (long long id : ids)
            for (const auto& [name, value] : kDefaults)
                if (!write(id, name, value)) state.SkipWithError("a statement failed");
        if (!legacy_bench::Prepared::exec("COMMIT")) state.SkipWithError("no commit");
        state.PauseTiming();
        reset();
        state.ResumeTiming();
    }
    legacy_bench::timePerEntry(state, "subclient", kSubclients);
}

// The six values updated in place: what the rows alone need.
void BM_RawUpdates(benchmark::State& state) {
    prepare();
    legacy_bench::Prepared update(
        "UPDATE APP_SubClientProp SET attrVal = ?1 WHERE componentNameId = ?2 AND attrName = ?3 AND modified = 0");
    rawSide(state, [&](long long id, const char* name, const char* value) {
        return update.bind(1, value).bind(2, id).bind(3, name).run();
    });
}

// The six values written with their history as the entity store keeps it:
// the current row closed, the new one inserted.
void BM_RawHistory(benchmark::State& state) {
    prepare();
    legacy_bench::Prepared close(
        "UPDATE APP_SubClientProp SET modified = ?1 WHERE componentNameId = ?2 AND attrName = ?3 AND modified = 0");
    legacy_bench::Prepared insert(
        "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "VALUES (?1, ?2, 7, ?3, ?4, 0)");
    rawSide(state, [&](long long id, const char* name, const char* value) {
        const long long now = time(nullptr);
        return close.bind(1, now).bind(2, id).bind(3, name).run() &&
               insert.bind(1, id).bind(2, name).bind(3, value).bind(4, now).run();
    });
}

}  // namespace

BENCHMARK(BM_ArchivingDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawUpdates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawHistory)->Unit(benchmark::kMillisecond);
