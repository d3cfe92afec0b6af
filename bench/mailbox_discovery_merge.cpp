// The merge of a mailbox discovery's chunks: users and databases found in
// three chunks merged (as the receive loop merges them, stored entries
// marked, then as the chunk loop merges them, entries met before dropped)
// against 20,000 stored associations, against copying the same records into
// one list. Sizes scale the users (the databases are a tenth of them), so the
// time per entry shows whether the seen-lists stay linear.

#include "framework/EvAppMgr.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "reports/mail/SeenKeys.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kMostUsers = 50000, kStored = 20000, kChunks = 3;

struct Chunks {
    std::vector<Jov::EmailDiscoverInfo> users, databases;
};

// Each chunk holds a third of the users and databases, the last one the
// first chunk's entries again.
Chunks chunksOf(int users) {
    Jov::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    Chunks chunks;
    for (int c = 0; c < kChunks; ++c) {
        std::vector<Jov::UserMailBoxInfo> found;
        std::vector<Jov::ExchangeDatabaseInfo> databases;
        const int first = c == kChunks - 1 ? 0 : c * users / kChunks;
        for (int k = first; k < first + users / kChunks; ++k) {
            Jov::UserMailBoxInfo& user = found.emplace_back();
            user.getObjectAccessor<KzEntities::UserEntity>(true, Jov::UserMailBoxInfoFields::user)
                ->setstring(KzEntities::UserEntityFields::userGUID, "{user-" + std::to_string(k) + "}");
            if (k % 10 == 0)
                databases.emplace_back().setstring(Jov::ExchangeDatabaseInfoFields::name,
                                                   "database-" + std::to_string(k / 10));
        }
        chunks.users.emplace_back().setlistobject(Jov::EmailDiscoverInfoFields::users, found);
        chunks.databases.emplace_back().setlistobject(Jov::EmailDiscoverInfoFields::databases, databases);
    }
    return chunks;
}

std::vector<std::string> storedGuids() {
    std::vector<std::string> guids;
    for (int k = 0; k < kStored; ++k) guids.push_back("{user-" + std::to_string(k * 2) + "}");
    return guids;
}

void setCounters(benchmark::State& state, int users) {
    const double entries = static_cast<double>(users + users / 10);
    state.counters["per_entry"] = benchmark::Counter(entries * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

void mergeChunks(benchmark::State& state) {
    const int users = static_cast<int>(state.range(0));
    Chunks chunks = chunksOf(users);
    const std::vector<std::string> stored = storedGuids();
    EvAppMgr manager;
    for (auto _ : state) {
        Jov::EmailDiscoverInfo merged;
        SeenKeys seenUsers, seenDatabases, seenGroups;
        int count = 0;
        for (int c = 0; c < kChunks; ++c) {
            Jov::EmailDiscoverInfo current;
            SeenKeys storedUsers(stored), storedDatabases, storedGroups;
            int found = 0;
            manager.setDiscoveryInfo(&chunks.users[c], &current, storedUsers, storedDatabases, storedGroups, found,
                                     false, true);
            manager.setDiscoveryInfo(&current, &merged, seenUsers, seenDatabases, seenGroups, count, true, false);
            manager.setDiscoveryInfo(&chunks.databases[c], &merged, seenUsers, seenDatabases, seenGroups, count, true,
                                     false);
        }
        benchmark::DoNotOptimize(count);
    }
    setCounters(state, users);
}

// The same records copied into one list each, and nothing else.
void copyRecords(benchmark::State& state) {
    const int users = static_cast<int>(state.range(0));
    Chunks chunks = chunksOf(users);
    for (auto _ : state) {
        std::vector<Jov::UserMailBoxInfo> allUsers;
        std::vector<Jov::ExchangeDatabaseInfo> allDatabases;
        for (int c = 0; c < kChunks; ++c) {
            for (const auto& user :
                 *chunks.users[c].getlistobject<Jov::UserMailBoxInfo>(Jov::EmailDiscoverInfoFields::users, false))
                allUsers.push_back(user);
            for (const auto& database : *chunks.databases[c].getlistobject<Jov::ExchangeDatabaseInfo>(
                     Jov::EmailDiscoverInfoFields::databases, false))
                allDatabases.push_back(database);
        }
        benchmark::DoNotOptimize(allUsers);
        benchmark::DoNotOptimize(allDatabases);
    }
    setCounters(state, users);
}

}  // namespace

BENCHMARK(mergeChunks)->Arg(12500)->Arg(25000)->Arg(kMostUsers)->Complexity(benchmark::oN);
BENCHMARK(copyRecords)->Arg(12500)->Arg(25000)->Arg(kMostUsers)->Complexity(benchmark::oN);
