// A list of messages built and sorted the way handlers do (each entry made
// as a local and pushed with std::move, no reserve; then sorted by a field),
// with the messages' own move, against the same work with a move that copies
// and leaves the source as it was. "ratio" is copying-move CPU time / own-move
// CPU time, measured in interleaved blocks so that both sides see the same
// machine.
#include "bench/ThreadTime.h"
#include "msg/App.h"
#include "msg/KzEntities.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A restore client whose move is a copy.
class CopiedOnMove : public App::RestoreClient {
public:
    CopiedOnMove() = default;
    CopiedOnMove(const CopiedOnMove&) = default;
    CopiedOnMove(CopiedOnMove&& other) : App::RestoreClient(static_cast<const App::RestoreClient&>(other)) {}
    CopiedOnMove& operator=(const CopiedOnMove&) = default;
    CopiedOnMove& operator=(CopiedOnMove&& other) {
        App::RestoreClient::operator=(static_cast<const App::RestoreClient&>(other));
        return *this;
    }
    ~CopiedOnMove() = default;
};
static_assert(sizeof(CopiedOnMove) == sizeof(FkMessageBase));

// Entries of a client (id, name) and its agent type, nested; pushed in an
// order the sort has to change.
template <class Entry>
size_t buildAndSort(int count) {
    namespace F = App::RestoreClientFields;
    std::vector<Entry> list;
    for (int i = 0; i < count; ++i) {
        Entry entry;
        const int id = (i * 7919) % count;
        FkMessageBase& client = *entry.getObjectAccessor(true, F::client);
        client.setint64(KzEntities::ClientEntityFields::clientId, id);
        client.setstring(KzEntities::ClientEntityFields::clientName, "client-" + std::to_string(id));
        entry.getObjectAccessor(true, F::agentType)->setint64(KzEntities::AgentTypeEntityFields::appTypeId, 33);
        list.push_back(std::move(entry));
    }
    std::sort(list.begin(), list.end(), [](Entry& a, Entry& b) {
        return a.getObjectAccessor(false, F::client)->getint64(KzEntities::ClientEntityFields::clientId) <
               b.getObjectAccessor(false, F::client)->getint64(KzEntities::ClientEntityFields::clientId);
    });
    return list.size();
}

void listRatio(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double moved = 0, copied = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        benchmark::DoNotOptimize(buildAndSort<App::RestoreClient>(count));
        const double middle = threadSeconds();
        benchmark::DoNotOptimize(buildAndSort<CopiedOnMove>(count));
        moved += middle - start;
        copied += threadSeconds() - middle;
    }
    state.counters["moved_us"] = moved / static_cast<double>(state.iterations()) * 1e6;
    state.counters["copied_us"] = copied / static_cast<double>(state.iterations()) * 1e6;
    state.counters["ratio"] = copied / moved;
}

}  // namespace

BENCHMARK(listRatio)->Arg(100)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
