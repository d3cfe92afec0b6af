// The console's replication lists on the real database: the pair list of a
// set of 1,000 and 10,000 pairs side by side with a raw read of the same rows
// in the same run, the set list of a client of 100 sets against the raw
// reads of the sets' and their default subclients' property rows, and the
// set list of a client of 1,000, 10,000 and 40,000 sets beside its own
// statements read plainly, every column, in the same run.

#include "bench/LegacyBench.h"
#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/EntityClasses.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

constexpr int kSets = 100;
constexpr long long kPairSet = 30, kFirstListedSet = 100, kPairSetDefault = 1000000;

// Client 14's `sets` sets, each with a default subclient and four properties.
void seedSets(int sets) {
    for (long long set = kFirstListedSet; set < kFirstListedSet + sets; ++set) {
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
}

// The source client 11 with the set of `pairs` pairs, each with its paths,
// state and request state, and client 14 with its 100 sets.
const std::string& database(int pairs) {
    return legacy_bench::seededDatabase("appmgr-replication-lists", pairs, [pairs] {
        legacy_bench::execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        legacy_bench::execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        legacy_bench::execute(
            "INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan'), (11, 'source', "
            "'source.lan'), (12, 'dest', 'dest.lan'), (14, 'many', 'many.lan')");
        legacy_bench::execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (11, 84), (14, 84)");
        DBtran tran(true);
        legacy_bench::execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (30, 'repset', 0)");
        legacy_bench::execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (?1, 11, 84, 1, 30, 'default', 8)",
            {kPairSetDefault});
        legacy_bench::seedReplicationPairs(kPairSetDefault + 1, kPairSetDefault + pairs);
        seedSets(kSets);
        tran.commitTran();
    });
}

// Client 14 with its `sets` sets.
const std::string& setsDatabase(int sets) {
    return legacy_bench::seededDatabase("appmgr-replication-sets", sets, [sets] {
        legacy_bench::execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        legacy_bench::execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        legacy_bench::execute(
            "INSERT INTO APP_Client (id, name, net_hostname) VALUES (12, 'dest', 'dest.lan'), (14, 'many', "
            "'many.lan')");
        legacy_bench::execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (14, 84)");
        DBtran tran(true);
        seedSets(sets);
        tran.commitTran();
    });
}

void list(const char* handler, uint32_t first, uint32_t second, uint32_t third) {
    legacy_bench::ItemRequest request;
    const uint32_t record[4] = {first, second, third, 0};
    std::memcpy(request.info()->record(), record, sizeof record);
    request.info()->bodyLength = 8 + sizeof record;
    legacy_bench::run(handler, *request.info());
}

// The pair list of the administrator, who sees the set's client, against
// the same rows read raw: the set's subclients without the command-line
// ones, their marks (status, the Hidden and Uninstalled properties, the
// pseudo property) and every current pair property, ordered as the list
// sends them. The handler's reply is drained by another thread; its pairs
// are checked by the tests, so a run counts the pairs seeded.
void pairList(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    const std::string& path = database(pairs);
    seeded_clients::RawStatement raw(
        path,
        "SELECT a.id, a.subclientName, a.subclientStatus, "
        "(SELECT group_concat(attrName || attrVal) FROM APP_SubClientProp m WHERE m.componentNameId = a.id AND "
        "m.attrName IN ('Hidden', 'Uninstalled') AND m.modified = 0), p.propType, p.intVal, p.stringVal "
        "FROM APP_Application a JOIN APP_ScReplicationPair p ON p.pairId = a.id AND p.modified = 0 "
        "WHERE a.appTypeId = 84 AND a.backupSet = 30 AND NOT EXISTS (SELECT 1 FROM "
        "APP_SubClientProp c WHERE c.componentNameId = a.id AND c.attrName = 'CommandLineSubclient' AND "
        "c.modified = 0 AND c.attrVal = '1') ORDER BY a.id, p.propType");
    long long counted = 0, runs = 0;
    const auto handler = [&] {
        const long long before = legacy_bench::statements;
        list("onMsgGetReplicationPairs", 0, 84, static_cast<uint32_t>(kPairSet));
        counted += legacy_bench::statements - before;
        ++runs;
        return static_cast<long long>(pairs);
    };
    // Four property rows a pair.
    seeded_clients::sideBySide(state, handler, [&] { return raw.readAll() / 4; });
    legacy_bench::statementsPerEntry(state, counted / std::max(1LL, runs), pairs);
}

void setList(benchmark::State& state) {
    database(1000);
    const long long before = legacy_bench::statements;
    for (auto _ : state) list("onMsgGetReplicationSets", 14, 84, 0);
    legacy_bench::timePerEntry(state, "per_set", kSets);
    legacy_bench::statementsPerEntry(state, (legacy_bench::statements - before) / state.iterations(), kSets);
}

void rawSetRows(benchmark::State& state) {
    database(1000);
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

// The set list of `sets` sets beside its own statements read plainly; its
// sets are checked by the tests, so a run counts the sets seeded.
void setListAgainstItsStatements(benchmark::State& state) {
    const int sets = static_cast<int>(state.range(0));
    const std::string& path = setsDatabase(sets);
    plain_read::legacyAgainstItsStatements(
        state, path,
        [sets] {
            list("onMsgGetReplicationSets", 14, 84, 0);
            return static_cast<long long>(sets);
        },
        sets);
}

}  // namespace

BENCHMARK(setListAgainstItsStatements)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(pairList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(setList)->Unit(benchmark::kMillisecond);
BENCHMARK(rawSetRows)->Unit(benchmark::kMillisecond);
