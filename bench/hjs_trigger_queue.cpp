// The laptop change-row job (HJSTriggerToWorkQueueHandler) moving 10,000
// and 100,000 trigger rows of 1,000 online laptop clients to the work queue,
// against one raw INSERT ... SELECT and DELETE of the same rows in one
// transaction, in the same run. The rows are laid down afresh, untimed,
// before each side.

#include "bench/SeededClients.h"
#include "framework/EvAppMgr.h"

#include <string>

namespace {

// Client ids run from 1 to this number, and layDown spreads its rows over them by the remainder:
// 10,000 rows give each client 10.
constexpr int kLaptops = 1000;

// The seed ignores the row count, since it lays down only the clients; the trigger rows come from
// layDown.
const std::string& triggerDatabase(int rows) {
    return seeded_clients::sizedDatabase("appmgr-hjs-trigger", rows, [](int) {
        for (int id = 1; id <= kLaptops; ++id) {
            seeded_clients::execute("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)",
                                    {id, "laptop" + std::to_string(id)});
            seeded_clients::execute("INSERT INTO APP_HJSLaptopClient (clientId) VALUES (?1)", {id});
        }
    });
}

// `rows` change rows recorded long before any cut-off, and an empty queue.
void layDown(int rows) {
    // Emptying the queue first lets queued() be compared with `rows` directly. Row 1 goes to
    // client 2 with change time 1000001, row 1000 wraps round to client 1.
    seeded_clients::execute("DELETE FROM APP_WorkQueue");
    seeded_clients::execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) INSERT INTO APP_HJSTriggerRow "
        "(clientId, token, secondId, details, changeTime) SELECT i % ?2 + 1, 4, i, 'change', 1000000 + i FROM n",
        {rows, kLaptops});
}

// Returns -1 when the count fails, which never equals a row count, so the caller's check reports
// it.
long long queued() {
    std::string error;
    std::vector<DbRow> rows;
    if (dbQuery(nullptr, "SELECT COUNT(*) FROM APP_WorkQueue", {}, &rows, &error) != 0 || rows.empty()) return -1;
    return rows[0][0].asInt64();
}

void hjsTriggerQueue(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    triggerDatabase(rows);
    EvAppMgr manager;
    // Above the latest change time laid down, 1100000 for 100,000 rows, so the raw side moves them
    // all.
    const long long cutOff = 2000000000;
    // Copies before it deletes, with the same cut-off in both, so exactly the queued rows are
    // removed.
    const auto raw = [&] {
        seeded_clients::execute("BEGIN");
        seeded_clients::execute(
            "INSERT INTO APP_WorkQueue (token, clientId, secondId, details, flags, queued) SELECT token, clientId, "
            "secondId, details, 0, ?1 FROM APP_HJSTriggerRow WHERE changeTime < ?1 ORDER BY changeTime, id",
            {cutOff});
        seeded_clients::execute("DELETE FROM APP_HJSTriggerRow WHERE changeTime < ?1", {cutOff});
        seeded_clients::execute("COMMIT");
    };
    double handlerSeconds = 0, rawSeconds = 0;
    long long statements = 0;
    for (auto _ : state) {
        layDown(rows);
        double start = threadSeconds();
        {
            // The inner block ends the count before queued() runs its own query.
            seeded_clients::StatementCount count;
            benchmark::DoNotOptimize(manager.HJSTriggerToWorkQueueHandler());
            statements += count.statements();
        }
        // Only the handler's call is added here. Laying down and checking stay out of this sum,
        // but not out of the library's own time column.
        handlerSeconds += threadSeconds() - start;
        if (queued() != rows) {
            state.SkipWithError("the handler did not queue every row");
            return;
        }
        // The handler's rows are cleared from the queue and a fresh set laid down, so the raw side
        // starts with the same work.
        layDown(rows);
        start = threadSeconds();
        raw();
        rawSeconds += threadSeconds() - start;
        if (queued() != rows) {
            state.SkipWithError("the raw side did not queue every row");
            return;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["body_ms"] = 1e3 * handlerSeconds / runs;
    state.counters["raw_ms"] = 1e3 * rawSeconds / runs;
    state.counters["ratio"] = handlerSeconds / rawSeconds;
    // Per run and per row: 0.05 seconds for one run of 10,000 rows gives 5.
    state.counters["us_per_row"] = 1e6 * handlerSeconds / runs / rows;
    state.counters["statements"] = static_cast<double>(statements) / runs;
}
BENCHMARK(hjsTriggerQueue)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
