// A set-wide replication action (OnMsgReplicationSetAction, the forced stop,
// which calls no client) over a set of 1,000 and 10,000 running pairs, for
// the administrator: the time and statements per pair. Each run writes
// every pair's state again, so the set's property rows grow by a row a pair
// per iteration; the statements per pair are what the request reads and
// writes for each.

#include "bench/LegacyBench.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/ReplicationSets.h"
#include "catalogue/items/SubclientEdit.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint32_t kSet = 30, kReplicationAgent = 84, kForcedStop = 4;
constexpr long long kFirstPair = 1000000;

const std::string& database(int pairs) {
    return legacy_bench::seededDatabase("appmgr-replication-set-action", pairs, [pairs] {
        legacy_bench::execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        legacy_bench::execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        legacy_bench::execute("BEGIN");
        legacy_bench::execute(
            "INSERT INTO APP_Client (id, name, net_hostname) VALUES (11, 'source', 'source.lan'), (12, 'dest', "
            "'dest.lan')");
        legacy_bench::execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (11, 84)");
        legacy_bench::execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (30, 'repset', 0)");
        legacy_bench::execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (3000, 11, 84, 1, 30, 'default', 8)");
        legacy_bench::seedReplicationPairs(kFirstPair, kFirstPair + pairs - 1);
        legacy_bench::execute("COMMIT");
    });
}

void forcedStopOfASet(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    database(pairs);
    long long counted = 0;
    for (auto _ : state) {
        legacy_bench::ItemRequest request;
        request.add(Item::SubclientAppType, kReplicationAgent);
        request.add(Item::BackupSetRename, kSet);
        request.add(Item::ReplicationAction, kForcedStop);
        request.add(Item::End, 0u);
        const long long before = legacy_bench::statements;
        legacy_bench::run("OnMsgReplicationSetAction", *request.info());
        counted += legacy_bench::statements - before;
    }
    legacy_bench::timePerEntry(state, "per_pair", pairs);
    legacy_bench::statementsPerEntry(state, counted / std::max<long long>(1, state.iterations()), pairs);
}

}  // namespace

BENCHMARK(forcedStopOfASet)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
