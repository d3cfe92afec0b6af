// The console's replication lists on the real database: the pair list of a
// set of 1,000 pairs and the set list of a client of 100 sets, each against
// the raw reads of the same property rows (the pairs' rows, the sets' and
// their default subclients' rows) with prepared statements in the same run.

#include "bench/LegacyBench.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityClasses.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

constexpr int kPairs = 1000, kSets = 100;
constexpr long long kPairSet = 30, kFirstListedSet = 100;

void seed() {
    static const bool seeded = [] {
        legacy_bench::freshDatabase("bench_replication_lists");
        legacy_bench::execute(
            "INSERT INTO APP_Client (id, name, net_hostname) VALUES (11, 'source', 'source.lan'), (12, 'dest', "
            "'dest.lan'), (14, 'many', 'many.lan')");
        legacy_bench::execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (11, 84), (14, 84)");
        DBtran tran(true);
        legacy_bench::execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (30, 'repset', 0)");
        legacy_bench::execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (3000, 11, 84, 1, 30, 'default', 8)");
        for (long long id = 3001; id <= 3000 + kPairs; ++id) {
            legacy_bench::execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus) VALUES (?1, 11, 84, 1, 30, ?2, 0)",
                {id, "FLR" + std::to_string(id)});
            legacy_bench::execute(
                "INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal, stringVal) VALUES "
                "(?1, 10001, 1, 0, 0, ?2), (?1, 10002, 1, 0, 0, ?3), (?1, 1, 1, 0, 2, NULL), (?1, 3, 1, 0, 1, NULL)",
                {id, "C:\\data\\" + std::to_string(id), "D:\\rep\\" + std::to_string(id)});
        }
        for (long long set = kFirstListedSet; set < kFirstListedSet + kSets; ++set) {
            legacy_bench::execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (?1, ?2, 0)",
                                  {set, "set" + std::to_string(set)});
            legacy_bench::execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus) VALUES (?1, 14, 84, 1, ?2, 'default', 8)",
                {set * 100, set});
            FileReplicationBackupSet entity(static_cast<unsigned long>(set));
            entity.setDestinationHostId(12);
            entity.setHashMinFileSize(64);
            entity.setBaseMountPath("E:\\mount");
            entity.setReplicationOptionFlags(1);
        }
        tran.commitTran();
        return true;
    }();
    (void)seeded;
}

void list(const char* handler, uint32_t first, uint32_t second, uint32_t third) {
    legacy_bench::ItemRequest request;
    const uint32_t record[4] = {first, second, third, 0};
    std::memcpy(request.info()->record(), record, sizeof record);
    request.info()->bodyLength = 8 + sizeof record;
    legacy_bench::run(handler, *request.info());
}

void pairList(benchmark::State& state) {
    seed();
    for (auto _ : state) list("onMsgGetReplicationPairs", 0, 84, static_cast<uint32_t>(kPairSet));
    legacy_bench::timePerEntry(state, "per_pair", kPairs);
}

void rawPairRows(benchmark::State& state) {
    seed();
    legacy_bench::Prepared read(
        "SELECT propType, intVal, stringVal FROM APP_ScReplicationPair WHERE pairId = ?1 AND modified = 0");
    for (auto _ : state)
        for (long long id = 3001; id <= 3000 + kPairs; ++id) read.bind(1, id).run();
    legacy_bench::timePerEntry(state, "per_pair", kPairs);
}

void setList(benchmark::State& state) {
    seed();
    for (auto _ : state) list("onMsgGetReplicationSets", 14, 84, 0);
    legacy_bench::timePerEntry(state, "per_set", kSets);
}

void rawSetRows(benchmark::State& state) {
    seed();
    legacy_bench::Prepared setRows(
        "SELECT attrName, attrVal FROM APP_BackupSetProp WHERE componentNameId = ?1 AND modified = 0");
    legacy_bench::Prepared subclientRows(
        "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND modified = 0");
    for (auto _ : state)
        for (long long set = kFirstListedSet; set < kFirstListedSet + kSets; ++set) {
            setRows.bind(1, set).run();
            subclientRows.bind(1, set * 100).run();
        }
    legacy_bench::timePerEntry(state, "per_set", kSets);
}

}  // namespace

BENCHMARK(pairList)->Unit(benchmark::kMillisecond);
BENCHMARK(rawPairRows)->Unit(benchmark::kMillisecond);
BENCHMARK(setList)->Unit(benchmark::kMillisecond);
BENCHMARK(rawSetRows)->Unit(benchmark::kMillisecond);
