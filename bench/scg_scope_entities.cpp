// The entities a user may scope (onMsgGetSCGScopeEntitiesUserReq) over the
// seeded 1,000, 10,000 and 40,000 clients, for the administrator and for the
// role user who sees every second client, side by side with the handler's own
// statements replayed raw in the same run.

#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"
#include "msg/App.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void scopeEntities(benchmark::State& state) {
    App::RegisterSubsystem();
    const std::string& path = seeded_clients::database(static_cast<int>(state.range(0)));
    std::string request;
    App::GetSCGScopeEntitiesUserRequest().serialize(request);
    xml_list_bench::againstItsStatements(
        state, path, {"onMsgGetSCGScopeEntitiesUserReq", request, seeded_clients::userOf(state), "<scopeEntity "});
}

}  // namespace

BENCHMARK(scopeEntities)->ArgsProduct({{1000, 10000, 40000}, {0, 1}})->Unit(benchmark::kMillisecond);
