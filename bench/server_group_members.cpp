// A server group's members changed through onMsgManageServerGroupsSet (an
// update) for the administrator: each iteration sets a group of 1,000 or
// 4,000 members (what one request's items hold) to the other half of its
// clients and back, so that every update removes and adds half of them.
// Reports the time and the statements per member an update changes.

#include "bench/LegacyBench.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/ServerGroups.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

constexpr uint32_t kGroup = 20, kFirstClient = 1000, kUpdate = 3;

// Clients 1000.. (twice the members) and group 20 of the first half.
void database(int members) {
    legacy_bench::seededDatabase("appmgr-server-group-members", members, [members] {
        legacy_bench::execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        legacy_bench::execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        legacy_bench::execute("BEGIN");
        legacy_bench::execute("INSERT INTO APP_ClientGroup (id, name) VALUES (20, 'Many')");
        for (uint32_t id = kFirstClient; id < kFirstClient + 2 * static_cast<uint32_t>(members); ++id) {
            legacy_bench::execute("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)", {id, "c" + std::to_string(id)});
            if (id < kFirstClient + static_cast<uint32_t>(members))
                legacy_bench::execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, ?1)",
                                      {id});
        }
        legacy_bench::execute("COMMIT");
    });
}

// Sets the group's members to clients first.. of `members`.
void update(uint32_t first, int members) {
    legacy_bench::ItemRequest request;
    request.add(Item::HalvornEntry, 2u);
    std::string entry(4, '\0');
    std::memcpy(&entry[0], &kGroup, 4);
    entry += "Many";
    request.add(Item::ServerGroupEntry, entry);
    for (uint32_t id = first; id < first + static_cast<uint32_t>(members); ++id) request.add(Item::ClientEntry, id);
    request.add(Item::Operation, kUpdate);
    legacy_bench::run("onMsgManageServerGroupsSet", *request.info());
}

void memberUpdate(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    database(members);
    long long counted = 0, updates = 0;
    for (auto _ : state) {
        const long long before = legacy_bench::statements;
        update(kFirstClient + static_cast<uint32_t>(members) / 2, members);
        update(kFirstClient, members);
        counted += legacy_bench::statements - before;
        updates += 2;
    }
    // Each update removes half the members and adds as many.
    legacy_bench::timePerEntry(state, "per_member", 2 * members);
    legacy_bench::statementsPerEntry(state, counted / std::max(1LL, updates), members);
}

}  // namespace

BENCHMARK(memberUpdate)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
