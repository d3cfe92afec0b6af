// The entities a user may scope (onMsgGetSCGScopeEntitiesUserReq) over the
// seeded 1,000, 10,000 and 40,000 clients, for the administrator and for the
// role user who sees every second client, side by side with the handler's own
// statements replayed raw, every column read, in the same run. A run that
// answers other than one entry per client in view fails.

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"
#include "msg/App.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void scopeEntities(benchmark::State& state) {
    App::RegisterSubsystem();
    const int clients = static_cast<int>(state.range(0));
    std::string request;
    App::GetSCGScopeEntitiesUserRequest().serialize(request);
    plain_read::againstItsStatements(
        state, seeded_clients::database(clients),
        {"onMsgGetSCGScopeEntitiesUserReq", request, seeded_clients::userOf(state), "<scopeEntity "},
        state.range(1) ? clients / 2 : clients);
}

}  // namespace

BENCHMARK(scopeEntities)->ArgsProduct({{1000, 10000, 40000}, {0, 1}})->Unit(benchmark::kMillisecond);
