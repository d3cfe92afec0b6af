// The replication-pair request adding 20 pairs to a set whose destination is
// a Unix client, against 1,000 live pairs on the source client and 1,000 of
// another client replicating to the same destination: the inventory of both
// sides, the overlap check, the set's conflict test and the writes. Against
// it, the raw reads of the same pair properties (source, destination and
// mount-point flag of each live pair) with one prepared statement. The pairs
// added are removed, untimed, after each iteration.

#include "bench/LegacyBench.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/Replication.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/db/DBtran.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLivePairs = 1000, kNewPairs = 20;
constexpr long long kSourceSet = 30, kOtherSet = 40;

void seed() {
    static const bool seeded = [] {
        legacy_bench::freshDatabase("bench_replication_pairs");
        legacy_bench::execute(
            "INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES (11, 'source', "
            "'source.lan', 0), (13, 'unixdest', 'unixdest.lan', 2), (14, 'other', 'other.lan', 0)");
        legacy_bench::execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (11, 84), (14, 84)");
        legacy_bench::execute(
            "INSERT INTO APP_BackupSetName (id, name, status) VALUES (30, 'repset', 0), (40, 'other', 0)");
        legacy_bench::execute(
            "INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(30, 'FLR Destination HostId', 7, '13', 0, 0), (40, 'FLR Destination HostId', 7, '13', 0, 0)");
        DBtran tran(true);
        long long id = 3000;
        for (const auto& [client, set] : {std::pair<long long, long long>{11, kSourceSet}, {14, kOtherSet}}) {
            legacy_bench::execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus) VALUES (?1, ?2, 84, 1, ?3, 'default', 8)",
                {id++, client, set});
            for (int i = 0; i < kLivePairs; ++i, ++id) {
                legacy_bench::execute(
                    "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                    "subclientStatus) VALUES (?1, ?2, 84, 1, ?3, ?4, 0)",
                    {id, client, set, "live" + std::to_string(id)});
                legacy_bench::execute(
                    "INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal, stringVal) "
                    "VALUES (?1, 10001, 1, 0, 0, ?2), (?1, 10002, 1, 0, 0, ?3)",
                    {id, "C:\\live" + std::to_string(set) + "\\" + std::to_string(i),
                     "/live" + std::to_string(set) + "/" + std::to_string(i)});
            }
        }
        tran.commitTran();
        return true;
    }();
    (void)seeded;
}

void removeAddedPairs() {
    legacy_bench::execute(
        "DELETE FROM APP_ScReplicationPair WHERE pairId IN (SELECT id FROM APP_Application WHERE subclientName "
        "LIKE 'FLR%')");
    legacy_bench::execute("DELETE FROM APP_Application WHERE subclientName LIKE 'FLR%'");
}

void pairRequest(benchmark::State& state) {
    seed();
    for (auto _ : state) {
        legacy_bench::ItemRequest request;
        request.add(Item::SubclientAppType, 84u);
        request.add(Item::SourceClient, 11u);
        request.add(Item::BackupSetRename, static_cast<uint32_t>(kSourceSet));
        request.add(Item::Operation, 1u);
        for (int i = 0; i < kNewPairs; ++i) {
            request.add(Item::SubclientId, 0u);
            request.add(Item::SourcePathForGuid, "D:\\new\\" + std::to_string(i) + std::string(1, '\0'));
            request.add(Item::DestinationPathForGuid, "/new/" + std::to_string(i) + std::string(1, '\0'));
        }
        legacy_bench::run("onMsgSetReplicationPairs", *request.info());
        state.PauseTiming();
        removeAddedPairs();
        state.ResumeTiming();
    }
    legacy_bench::timePerEntry(state, "per_new_pair", kNewPairs);
}

void rawPairReads(benchmark::State& state) {
    seed();
    legacy_bench::Prepared read(
        "SELECT intVal, stringVal FROM APP_ScReplicationPair WHERE pairId = ?1 AND propType = ?2 AND modified = 0");
    for (auto _ : state) {
        for (long long id = 3001; id < 3001 + 2 * (kLivePairs + 1); ++id)
            for (long long property : {10001LL, 10002LL, 18LL}) read.bind(1, id).bind(2, property).run();
    }
    legacy_bench::timePerEntry(state, "per_new_pair", kNewPairs);
}

}  // namespace

BENCHMARK(pairRequest)->Unit(benchmark::kMillisecond);
BENCHMARK(rawPairReads)->Unit(benchmark::kMillisecond);
