// The XML request for the operation-window rules of every level, over 5,000
// rules of three intervals each, against the raw read of the same rule rows,
// both in one run: the time per row of each and their ratio. The merge finds
// a rule's window by its id, so the time per row stays flat as rules grow.

#include "bench/SeededClients.h"
#include "framework/EvAppMgr.h"
#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kIntervals = 3;

const std::string& database(int rules) {
    return seeded_clients::sizedDatabase("appmgr-bench-operation-windows", rules, [](int rules) {
        seeded_clients::execute(
            "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        for (int rule = 1; rule <= rules; ++rule)
            for (int interval = 0; interval < kIntervals; ++interval)
                seeded_clients::execute(
                    "INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, opType, daysOfWeek, startTime, endTime, "
                    "enable, description, weekOfTheMonth, doNotSubmitJob) VALUES (?1, ?2, 33, 7, 127, ?3, ?4, 1, "
                    "?5, 4294967295, 0)",
                    {rule, rule % 100 + 1, interval * 3600, interval * 3600 + 1800, "rule" + std::to_string(rule)});
    });
}

std::string allLevelsRequest() {
    Api::GetOperationWindowReq request;
    KzEntities::UserEntity caller;
    caller.setint64(KzEntities::UserEntityFields::id, 1);
    request.getProcessinginstructioninfo(true)->setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user,
                                                                  caller);
    request.setObjectAccessor(Api::GetOperationWindowReqFields::entity, KzEntities::GenericEntity());
    std::string xml;
    request.serialize(xml);
    return xml;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void allLevels(benchmark::State& state) {
    const int rules = static_cast<int>(state.range(0));
    database(rules);
    const std::string request = allLevelsRequest();
    EvAppMgr manager;
    double handler = 0, raw = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::string xml = request;
        manager.onMsgGetOperationWindowsRulesEx(xml);
        const auto middle = std::chrono::steady_clock::now();
        std::vector<DbRow> rows;
        std::string error;
        dbQuery(nullptr, "SELECT * FROM APP_OpWindowRule ORDER BY id, rowid", {}, &rows, &error);
        const auto end = std::chrono::steady_clock::now();
        if (rows.size() != static_cast<size_t>(rules * kIntervals) || xml.find("rule1") == std::string::npos) {
            std::fprintf(stderr, "unexpected answer: %zu rows, %.200s\n", rows.size(), xml.c_str());
            std::abort();
        }
        handler += seconds(middle - start);
        raw += seconds(end - middle);
        benchmark::DoNotOptimize(xml);
    }
    const double rows = static_cast<double>(rules * kIntervals) * static_cast<double>(state.iterations());
    state.counters["request_per_row_us"] = handler / rows * 1e6;
    state.counters["raw_per_row_us"] = raw / rows * 1e6;
    state.counters["ratio"] = raw > 0 ? handler / raw : 0;
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(allLevels)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
