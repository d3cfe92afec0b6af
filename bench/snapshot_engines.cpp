// The console's snapshot engines (onMsgGetSnapShotEngine) and its snapshot
// vendors with their capabilities (onMsgGetSnapVendors) over 1,000, 10,000
// and 40,000 engines of a vendor each, for the administrator, each beside
// its own statements read plainly, every column, in the same run. A run
// that answers other than one entry per engine fails (the engines list leaves
// out engine 1, the native engine, while the setting that offers it is off).

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "msg/EVGui.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

const std::string& database(int engines) {
    return seeded_clients::sizedDatabase("appmgr-snapshot-engines", engines, [](int engines) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        for (int id = 1; id <= engines; ++id)
            execute(
                "INSERT INTO SMSnapShotEngine (SnapShotEngineId, SnapVendorName, SnapEngineName, Capabilities, "
                "SnapShotEngineFlags) VALUES (?1, ?2, ?3, ?4, 0)",
                {id, "vendor " + std::to_string(id), "engine " + std::to_string(id), id % 64});
    });
}

// The list of `handler`, `entries(engines)` entries.
template <class Entries>
void againstItsStatements(benchmark::State& state, const char* handler, const char* request, const char* entryTag,
                          Entries&& entries) {
    EVGui::RegisterSubsystem();
    const int engines = static_cast<int>(state.range(0));
    plain_read::againstItsStatements(state, database(engines), {handler, request, seeded_clients::kAdmin, entryTag},
                                     entries(engines));
}

void engines(benchmark::State& state) {
    againstItsStatements(state, "onMsgGetSnapShotEngine", "<EVGui_GetSnapShotEngineReq/>", "<engines ",
                         [](int engines) { return engines - 1; });
}

void vendors(benchmark::State& state) {
    againstItsStatements(state, "onMsgGetSnapVendors", "<EVGui_GetSnapVendorsReq/>", "<vendors ",
                         [](int engines) { return engines; });
}

}  // namespace

BENCHMARK(engines)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(vendors)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
