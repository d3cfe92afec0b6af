// The entity summaries a browse list appends (EvAppMgr::GetSummaryPages):
// a backup set of 2,000 subclients (code 1010) and a client of 500 agents
// (code 1007), each against the query its body runs for the list, prepared
// raw on the same connection. Reports both times, their ratio and the
// statements the summary runs: a page reads its list in one statement.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "catalogue/ReplyCode.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kSubclients = 2000;
constexpr int kAgents = 500;
constexpr uint32_t kClient = 5;
constexpr uint32_t kBackupSet = 85;

using legacy_bench::execute;

const std::string& database() {
    return legacy_bench::seededDatabase("appmgr-summary-pages", 1, [] {
        legacy_bench::seedSqlServerAgent();
        execute("BEGIN");
        for (int id = 1; id <= kSubclients; ++id)
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus) VALUES (?1, 5, 81, 95, 85, ?2, ?3)",
                {id, "sc" + std::to_string(id), id == 1 ? 8 : 0});
        for (int type = 1000; type < 1000 + kAgents - 1; ++type) {
            execute("INSERT INTO APP_jOVType (type, name, displayName) VALUES (?1, ?2, ?2)",
                    {type, "agent " + std::to_string(type)});
            execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, ?1)", {type});
        }
        execute("COMMIT");
    });
}

// The summary of one entity, `rows` its list's length when it was appended.
template <class Raw>
void summary(benchmark::State& state, unsigned long code, uint32_t client, uint32_t backupSet, long long rows,
             const char* rawSql, Raw&& bindRaw) {
    database();
    MessageInfo info;
    info.userId = 1;
    legacy_bench::Prepared raw(rawSql);
    bindRaw(raw);
    const long long before = legacy_bench::statements;
    long long runs = 0;
    seeded_clients::sideBySide(
        state,
        [&] {
            ++runs;
            EvAppMgr manager;
            return manager.GetSummaryPages(&info, code, client, 0, backupSet) ? rows : -1;
        },
        [&] {
            long long listed = 0;
            return raw.run(&listed) ? rows : -1;
        });
    state.counters["statements"] = static_cast<double>(legacy_bench::statements - before) / std::max(1LL, runs);
}

void backupSetSummary(benchmark::State& state) {
    summary(state, ReplyCode::BackupSetList, 0, kBackupSet, kSubclients,
            "SELECT id, subclientName FROM APP_Application WHERE backupSet = ?1 AND (subclientStatus & 4) = 0 "
            "ORDER BY id",
            [](legacy_bench::Prepared& raw) { raw.bind(1, kBackupSet); });
}

void clientSummary(benchmark::State& state) {
    summary(state, ReplyCode::ClientList, kClient, 0, kAgents,
            "SELECT J.appTypeId, ifnull(T.name, '') FROM APP_JOVName J LEFT JOIN APP_jOVType T ON T.type = "
            "J.appTypeId WHERE J.clientId = ?1 ORDER BY J.appTypeId",
            [](legacy_bench::Prepared& raw) { raw.bind(1, kClient); });
}

}  // namespace

BENCHMARK(backupSetSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(clientSummary)->Unit(benchmark::kMillisecond);
