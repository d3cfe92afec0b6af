// The entity summaries a browse list appends (EvAppMgr::GetSummaryPages): a
// backup set of 1,000, 10,000 and 40,000 subclients (code 1010) and a client
// of as many agents (code 1007); and the console's client list page
// (onMsgGetSummaryPages, page 1) over as many clients. Each beside its own
// statements read plainly, every column, in the same run, with the
// statements the summary runs.

#include "bench/LegacyBench.h"
#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "catalogue/ReplyCode.h"
#include "msg/EVGui.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint32_t kClient = 5;
constexpr uint32_t kBackupSet = 85;

using legacy_bench::execute;

// Client 5's SQL Server backup set of `entities` subclients, the first
// deleted, and the client's `entities` agents.
const std::string& database(int entities) {
    return legacy_bench::seededDatabase("appmgr-summary-pages", entities, [entities] {
        legacy_bench::seedSqlServerAgent();
        execute("BEGIN");
        for (int id = 1; id <= entities; ++id)
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus) VALUES (?1, 5, 81, 95, 85, ?2, ?3)",
                {id, "sc" + std::to_string(id), id == 1 ? 4 : 0});
        for (int type = 1000; type < 1000 + entities - 1; ++type) {
            execute("INSERT INTO APP_jOVType (type, name, displayName) VALUES (?1, ?2, ?2)",
                    {type, "agent " + std::to_string(type)});
            execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, ?1)", {type});
        }
        execute("COMMIT");
    });
}

// The summary of one entity, `rows` its list's length when it was appended.
void summary(benchmark::State& state, unsigned long code, uint32_t client, uint32_t backupSet, long long rows) {
    const std::string& path = database(static_cast<int>(state.range(0)));
    MessageInfo info;
    info.userId = 1;
    const auto body = [&] {
        EvAppMgr manager;
        return manager.GetSummaryPages(&info, code, client, 0, backupSet) ? rows : -1LL;
    };
    plain_read::legacyAgainstItsStatements(state, path, body, rows);
}

void backupSetSummary(benchmark::State& state) {
    summary(state, ReplyCode::BackupSetList, 0, kBackupSet, state.range(0) - 1);
}

void clientSummary(benchmark::State& state) { summary(state, ReplyCode::ClientList, kClient, 0, state.range(0)); }

// Every client but the Halvorn's own (1) is listed.
void clientListPage(benchmark::State& state) {
    EVGui::RegisterSubsystem();
    const int clients = static_cast<int>(state.range(0));
    EVGui::GetSummaryPageReq page;
    page.setint64(EVGui::GetSummaryPageReqFields::pageType, 1);
    std::string request;
    page.serialize(request);
    plain_read::againstItsStatements(state, seeded_clients::database(clients),
                                     {"onMsgGetSummaryPages", request, seeded_clients::kAdmin, "<Client "},
                                     clients - 1);
}

}  // namespace

BENCHMARK(backupSetSummary)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(clientSummary)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(clientListPage)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
