// The backup level of an Exchange mailbox agent with 1,000 subclients over
// ten backup sets changed by item 8535 of the agent-type property request
// through the property dispatcher (incremental and differential in turn, so
// every run changes every level and forces a full backup), with the
// statements it runs per subclient; against two raw sides in the same run:
// one plain SQL update of the same level rows (the rows alone), and the
// statements the item's work needs per subclient, prepared, in one
// transaction. The property history the runs leave is removed between runs,
// untimed, on every side.

#include "bench/LegacyBench.h"
#include "catalogue/items/AgentTypeProperties.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace {

using legacy_bench::execute;

constexpr int kBackupSets = 10, kSubclientsPerSet = 100, kSubclients = kBackupSets * kSubclientsPerSet;
constexpr uint32_t kMailbox = 5, kIncremental = 2, kDifferential = 4;

bool setBackupLevel(uint32_t level) { return legacy_bench::sendAgentTypeItem(kMailbox, Item::AgentBackupLevel, level); }

long long levelRows(uint32_t level) {
    std::string error;
    std::vector<DbRow> rows;
    if (dbQuery(nullptr,
                "SELECT count(*) FROM APP_SubClientProp WHERE attrName = 'Backup Level' AND modified = 0 AND "
                "attrVal = ?1",
                {std::to_string(level)}, &rows, &error) != 0)
        std::abort();
    return rows.at(0).at(0).asInt64();
}

void dropHistory() {
    execute("DELETE FROM APP_SubClientProp WHERE modified <> 0");
    execute("DELETE FROM APP_SubClientProp WHERE attrName = 'ReasonForClearBackupTime'");
}

// The agent with one instance and its subclients, whose level rows the
// first request writes.
void prepare() {
    static const bool prepared = [] {
        legacy_bench::freshDatabase("bench_backup_level");
        execute("INSERT INTO APP_jOVType (type, name) VALUES (5, 'Exchange Mailbox')");
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 5)");
        execute("INSERT INTO APP_InstanceName (id, name) VALUES (40, 'mailboxes')");
        execute("BEGIN");
        for (int set = 0; set < kBackupSets; ++set) {
            execute("INSERT INTO APP_BackupSetName (id, name) VALUES (?1, ?2)",
                    {100 + set, "set" + std::to_string(set)});
            for (int i = 0; i < kSubclientsPerSet; ++i)
                execute(
                    "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) "
                    "VALUES (5, 5, 40, ?1, ?2)",
                    {100 + set, "subclient" + std::to_string(i)});
        }
        execute("COMMIT");
        if (!setBackupLevel(kDifferential) || levelRows(kDifferential) != kSubclients) {
            std::fprintf(stderr, "the first request did not set every level\n");
            std::abort();
        }
        dropHistory();
        return true;
    }();
    (void)prepared;
}

void BM_BackupLevel(benchmark::State& state) {
    prepare();
    legacy_bench::countStatements();
    long long counted = 0;
    uint32_t level = kIncremental;
    for (auto _ : state) {
        const long long before = legacy_bench::statements;
        if (!setBackupLevel(level)) state.SkipWithError("the request failed");
        state.PauseTiming();
        counted = legacy_bench::statements - before;
        if (levelRows(level) != kSubclients) state.SkipWithError("a level was not set");
        dropHistory();
        level = level == kIncremental ? kDifferential : kIncremental;
        state.ResumeTiming();
    }
    legacy_bench::timePerEntry(state, "subclient", kSubclients);
    legacy_bench::statementsPerEntry(state, counted, kSubclients);
}

void BM_RawLevelUpdate(benchmark::State& state) {
    prepare();
    uint32_t level = kIncremental;
    for (auto _ : state) {
        execute(
            "UPDATE APP_SubClientProp SET attrVal = ?1 WHERE attrName = 'Backup Level' AND modified = 0 AND "
            "componentNameId IN (SELECT id FROM APP_Application WHERE clientId = 5 AND appTypeId = 5)",
            {std::to_string(level)});
        state.PauseTiming();
        if (levelRows(level) != kSubclients) state.SkipWithError("a level was not set");
        level = level == kIncremental ? kDifferential : kIncremental;
        state.ResumeTiming();
    }
    legacy_bench::timePerEntry(state, "subclient", kSubclients);
}

// What the item does per subclient, as prepared statements in one
// transaction: the subclient's status and stored level read, its two
// reference times closed, the reason of the forced full and the new level
// written with their history (current row closed, new row inserted).
void BM_RawLevelWork(benchmark::State& state) {
    using legacy_bench::Prepared;
    prepare();
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT id FROM APP_Application WHERE clientId = 5 AND appTypeId = 5", {}, &rows, &error) != 0)
        std::abort();
    Prepared status("SELECT subclientStatus FROM APP_Application WHERE id = ?1");
    Prepared stored(
        "SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = 'Backup Level' AND "
        "modified = 0");
    Prepared closeTimes(
        "UPDATE APP_SubClientProp SET modified = ?2 WHERE componentNameId = ?1 AND modified = 0 AND attrName IN "
        "('BackupTime:1', 'BackupTime:2')");
    Prepared close(
        "UPDATE APP_SubClientProp SET modified = ?2 WHERE componentNameId = ?1 AND modified = 0 AND "
        "attrName = ?3");
    Prepared insert(
        "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "VALUES (?1, ?2, 7, ?3, ?4, 0)");
    uint32_t level = kIncremental;
    for (auto _ : state) {
        const long long now = time(nullptr);
        const std::string text = std::to_string(level);
        bool ok = Prepared::exec("BEGIN IMMEDIATE");
        for (const DbRow& row : rows) {
            const long long id = row[0].asInt64();
            long long flags = 0, current = 0;
            ok = ok && status.bind(1, id).run(&flags) && stored.bind(1, id).run(&current) &&
                 closeTimes.bind(1, id).bind(2, now).run();
            for (const auto& [name, value] :
                 {std::pair<const char*, const char*>{"ReasonForClearBackupTime", "5"}, {"Backup Level", text.c_str()}})
                ok = ok && close.bind(1, id).bind(2, now).bind(3, name).run() &&
                     insert.bind(1, id).bind(2, name).bind(3, value).bind(4, now).run();
        }
        if (!Prepared::exec("COMMIT") || !ok) state.SkipWithError("a statement failed");
        state.PauseTiming();
        if (levelRows(level) != kSubclients) state.SkipWithError("a level was not set");
        dropHistory();
        level = level == kIncremental ? kDifferential : kIncremental;
        state.ResumeTiming();
    }
    legacy_bench::timePerEntry(state, "subclient", kSubclients);
}

}  // namespace

BENCHMARK(BM_BackupLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLevelUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLevelWork)->Unit(benchmark::kMillisecond);
