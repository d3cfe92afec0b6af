// One subclient edit of 400 items through the property dispatcher on the real
// database: the entity items of an existing subclient, 390 iSeries items and
// the end item, with values that all change and with the stored values; the
// fixed cost (pre-scan, resolution, commit) measured apart with the entity
// items alone; against the raw walk of the same buffer by MessageWalker in the
// same run. And the commit of one subclient with 400 content entries and 40
// filters that change every round, against the same rows written to the
// content table with prepared statements in one transaction.

#include "bench/LegacyBench.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "framework/EvAppMgr.h"
#include "framework/MessageWalker.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/net/MessageInfo.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// These ids repeat the literals in the seeding statements of subclientId(); change one side
// without the other and the edits name an entity that has no row. kTime is both stored as the
// backup set's modified time and sent with each request.
constexpr uint32_t kClient = 5, kFileSystem = 33, kBackupSet = 31, kTime = 1700000000;
// A multiple of three, so fill() sends 130 items of each of its three kinds. With the ten items
// that fill() adds around them, a full edit has 400.
constexpr int kSettingItems = 390;

// The first call creates and seeds the database, and later calls return the id kept in the static,
// so all benchmarks of the process share one subclient. The process id in the path keeps parallel
// runs apart.
uint32_t subclientId() {
    static const uint32_t id = [] {
        const std::string path =
            (std::filesystem::temp_directory_path() / ("bench_subclient_" + std::to_string(::getpid()) + ".db"))
                .string();
        std::string error;
        std::vector<DbRow> rows;
        // Each call returns non-zero on failure, so the chain stops at the first one that fails
        // and `error` still holds its message. The backup set and instance rows go in before the
        // application row that refers to them.
        if (ServerDatabase::create(path, &error) != 0 ||
            dbExecute(nullptr,
                      "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);", {},
                      &error) ||
            dbExecute(nullptr, "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)", {}, &error) ||
            dbExecute(nullptr, "INSERT INTO APP_Client (id, name) VALUES (5, 'alpha')", {}, &error) ||
            dbExecute(nullptr, "INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System')", {}, &error) ||
            dbExecute(nullptr, "INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 33)", {}, &error) ||
            dbExecute(nullptr, "INSERT INTO APP_InstanceName (id, name) VALUES (?1, ?2)",
                      {KZ_DEFAULT_INSTANCE_ID, KZ_DEFAULT_INSTANCE_NAME}, &error) ||
            dbExecute(nullptr, "INSERT INTO APP_BackupSetName (id, name, modified) VALUES (31, 'weekly', ?1)", {kTime},
                      &error) ||
            dbExecute(nullptr,
                      "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) "
                      "VALUES (5, 33, ?1, 31, 'docs')",
                      {KZ_DEFAULT_INSTANCE_ID}, &error) ||
            dbQuery(nullptr, "SELECT id FROM APP_Application", {}, &rows, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        // The application row inserted above takes its id from the database, so it is read back
        // instead of being assumed.
        return static_cast<uint32_t>(rows.at(0).at(0).asInt64());
    }();
    return id;
}

using Request = legacy_bench::ItemRequest;

// The entity items of the subclient, then `settings` iSeries items: flags,
// numbers and texts in turn, all on (`round` odd) or all off.
void fill(Request& request, int settings, int round) {
    request.add(Item::SubclientRequestOption, 0u);
    request.add(Item::Operation, 3u);
    request.add(Item::SubclientHalvorn, 2u);
    request.add(Item::SubclientClient, kClient);
    request.add(Item::SubclientAppType, kFileSystem);
    request.add(Item::SubclientInstance, static_cast<uint32_t>(KZ_DEFAULT_INSTANCE_ID));
    request.add(Item::SubclientBackupSet, kBackupSet);
    request.add(Item::BackupSetModifiedTime, kTime);
    request.add(Item::SubclientId, subclientId());
    const ItemId kinds[] = {Item::ISeriesCustomFlag, Item::ISeriesSaveActiveWaitTime, Item::ISeriesSyncQueue};
    // In round 1 the items start 1, 2, "QUEUE2"; in round 2 they start 0, 0, "OTHER2". The index
    // makes the texts differ within a round, and the parity of the round makes every value differ
    // from the round before.
    for (int i = 0; i < settings; ++i) {
        const ItemId kind = kinds[i % 3];
        if (kind == Item::ISeriesSyncQueue)
            request.add(kind, std::string(round % 2 ? "QUEUE" : "OTHER") + std::to_string(i) + '\0');
        else
            request.add(kind, static_cast<uint32_t>(round % 2 ? i + 1 : 0));
    }
    request.add(Item::End, 0u);
}

// With `changing` the rounds alternate between two sets of values. Without it every edit sends
// round 1, so from the second iteration on the request repeats what the previous one sent.
void runEdits(benchmark::State& state, int settings, bool changing) {
    // Called before the loop so that creating the database is not timed.
    subclientId();
    int round = 1;
    for (auto _ : state) {
        // Building the request and the manager happens inside the timed loop, so their cost is
        // part of every edit figure, including the fixed cost.
        Request request;
        fill(request, settings, changing ? round++ : 1);
        EvAppMgr app;
        // SkipWithError does not leave the body: the drain below still runs, and the loop ends
        // afterwards.
        if (!app.onMsgGUIDataClient(nullptr, request.info())) state.SkipWithError("the edit failed");
        request.drain();
    }
    // Rate and invert together give seconds per item: 1,000 edits of 400 items in 2 s are 200,000
    // items per second, shown as 5 us. The 10 stands for the nine entity items and the end item,
    // and must follow any change in fill().
    state.counters["items"] = benchmark::Counter(static_cast<double>(state.iterations()) * (settings + 10),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EditAllChanging(benchmark::State& state) { runEdits(state, kSettingItems, true); }
void BM_EditAllStored(benchmark::State& state) { runEdits(state, kSettingItems, false); }
void BM_EditFixedCost(benchmark::State& state) { runEdits(state, 0, false); }

// The request is filled once, outside the loop, so only the walk is timed, unlike the edits, which
// rebuild theirs each time.
void BM_RawWalk(benchmark::State& state) {
    Request request;
    fill(request, kSettingItems, 1);
    char copy[4104];
    for (auto _ : state) {
        MessageWalker walker;
        walker.setBuffer(request.info()->items(), MessageInfo::kWalkedItemsSize, copy, sizeof copy,
                         request.info()->itemCount(), false);
        unsigned id = 0, length = 0, items = 0;
        // The walker returns null after the last item, which ends the loop. The count is then
        // handed to DoNotOptimize so that the compiler cannot discard it as unused.
        for (char* item = walker.getFirst(&id, &length); item; item = walker.getNext(&id, &length)) ++items;
        benchmark::DoNotOptimize(items);
    }
}

constexpr int kContentEntries = 400, kFilters = 40;

// An entry is the four bytes of `kind` in host byte order, the text and a NUL. The length 4 is
// explicit because a small kind contains zero bytes that would end a C string. Kind 1 with
// C:\data\1\0 gives 4 + 11 + 1 = 16 bytes.
std::string contentEntry(uint32_t kind, const std::string& text) {
    return std::string(reinterpret_cast<const char*>(&kind), 4) + text + '\0';
}
// Only the parity of the round enters the path, so item 7 alternates between C:\data\1\7 and
// C:\data\0\7.
std::string contentPath(int i, int round) {
    return "C:\\data\\" + std::to_string(round % 2) + "\\" + std::to_string(i);
}
std::string filterPath(int i, int round) { return "*." + std::to_string(round % 2) + std::to_string(i); }

void BM_CommitContent(benchmark::State& state) {
    subclientId();
    int round = 1;
    for (auto _ : state) {
        Request request;
        fill(request, 0, 1);
        for (int i = 0; i < kContentEntries; ++i)
            request.add(Item::SubclientContent, contentEntry(1, contentPath(i, round)));
        for (int i = 0; i < kFilters; ++i) request.add(Item::SubclientContent, contentEntry(3, filterPath(i, round)));
        request.add(Item::SubclientCommit, 0u);
        // Moves on to the other set of paths, so the next commit finds none of its 440 entries
        // among those sent just before.
        ++round;
        EvAppMgr app;
        if (!app.onMsgGUIDataClient(nullptr, request.info())) state.SkipWithError("the commit failed");
        request.drain();
    }
    state.counters["entries"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (kContentEntries + kFilters),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RawContentRows(benchmark::State& state) {
    const long long owner = subclientId();
    int round = 1;
    std::string error;
    for (auto _ : state) {
        DBtran tran;
        if (tran.startTran()) state.SkipWithError("no transaction");
        // Clearing the owner's rows first keeps the table at 440 rows for this subclient; without
        // it every iteration would add another 440.
        dbExecute(&tran, "DELETE FROM APP_EntityContent WHERE ownerKind = 4 AND ownerId = ?1", {owner}, &error);
        for (int i = 0; i < kContentEntries + kFilters; ++i) {
            // The first 400 indexes are content and the rest filters, whose own numbering restarts
            // at 0: index 405 writes filterPath(5, round). Content types 1 and 3 match the kinds
            // that BM_CommitContent sends.
            const bool file = i < kContentEntries;
            dbExecute(&tran,
                      "INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path, modified) "
                      "VALUES (4, ?1, ?2, ?3, ?4, 0)",
                      {owner, file ? 0 : 1, file ? 1 : 3,
                       file ? contentPath(i, round) : filterPath(i - kContentEntries, round)},
                      &error);
        }
        if (tran.commitTran(false)) state.SkipWithError(error.c_str());
        ++round;
    }
    state.counters["entries"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (kContentEntries + kFilters),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_CommitContent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawContentRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditAllChanging)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditAllStored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditFixedCost)->Unit(benchmark::kMillisecond);
// Reported in microseconds while the others use milliseconds, so scale it before comparing.
BENCHMARK(BM_RawWalk)->Unit(benchmark::kMicrosecond);
