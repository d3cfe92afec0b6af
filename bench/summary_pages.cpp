// The entity summaries a browse list appends (EvAppMgr::GetSummaryPages):
// a backup set of 2,000 subclients (code 1010) and a client of 500 agents
// (code 1007), each against the statements its body runs (the entity's row,
// its counts and its list), prepared raw on the same connection. Reports both
// times, their ratio and the statements the summary runs: a page reads its
// list in one statement.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "catalogue/ReplyCode.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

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

// The summary of one entity, `rows` its list's length when it was appended,
// against `rawSql`, each statement bound to the entity's number.
void summary(benchmark::State& state, unsigned long code, uint32_t client, uint32_t backupSet, long long rows,
             std::initializer_list<const char*> rawSql) {
    database();
    MessageInfo info;
    info.userId = 1;
    std::vector<std::unique_ptr<legacy_bench::Prepared>> raw;
    for (const char* sql : rawSql) {
        raw.push_back(std::make_unique<legacy_bench::Prepared>(sql));
        raw.back()->bind(1, client ? client : backupSet);
    }
    long long runs = 0, counted = 0;
    seeded_clients::sideBySide(
        state,
        [&] {
            ++runs;
            const long long before = legacy_bench::statements;
            EvAppMgr manager;
            const bool appended = manager.GetSummaryPages(&info, code, client, 0, backupSet);
            counted += legacy_bench::statements - before;
            return appended ? rows : -1;
        },
        [&] {
            for (const auto& statement : raw)
                if (!statement->run()) return -1LL;
            return rows;
        });
    state.counters["statements"] = static_cast<double>(counted) / std::max(1LL, runs);
}

void backupSetSummary(benchmark::State& state) {
    summary(state, ReplyCode::BackupSetList, 0, kBackupSet, kSubclients,
            {"SELECT B.id, B.name, ifnull(C.id, 0), ifnull(C.name, ''), ifnull(A.appTypeId, 0), ifnull(T.name, ''), "
             "ifnull(I.name, '') FROM APP_BackupSetName B "
             "LEFT JOIN APP_Application A ON A.id = (SELECT min(id) FROM APP_Application WHERE backupSet = B.id) "
             "LEFT JOIN APP_Client C ON C.id = A.clientId LEFT JOIN APP_jOVType T ON T.type = A.appTypeId "
             "LEFT JOIN APP_InstanceName I ON I.id = A.instance WHERE B.id = ?1",
             "SELECT id, subclientName FROM APP_Application WHERE backupSet = ?1 AND (subclientStatus & 4) = 0 "
             "ORDER BY id"});
}

void clientSummary(benchmark::State& state) {
    summary(state, ReplyCode::ClientList, kClient, 0, kAgents,
            {"SELECT C.id, C.name, C.displayName, C.net_hostname, ifnull(O.name, ''), ifnull(R.release, ''), "
             "ifnull(C.clientDescription, '') FROM APP_Client C "
             "LEFT JOIN simOperatingSystem O ON O.id = C.simOperatingSystemId "
             "LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId WHERE C.id = ?1",
             "SELECT COUNT(*) FROM APP_Application WHERE clientId = ?1 AND (subclientStatus & 4) = 0",
             "SELECT J.appTypeId, ifnull(T.name, '') FROM APP_JOVName J LEFT JOIN APP_jOVType T ON T.type = "
             "J.appTypeId WHERE J.clientId = ?1 ORDER BY J.appTypeId"});
}

}  // namespace

BENCHMARK(backupSetSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(clientSummary)->Unit(benchmark::kMillisecond);
