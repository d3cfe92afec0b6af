// The deduplication stores the migration console's questions offer
// (onMsgGetAllSIDBQuestions) over 1,000, 10,000 and 40,000 stores of two
// sub-stores each, for the administrator, side by side with the handler's
// own statements replayed raw, every column read, in the same run. A run
// that answers other than one entry per store fails.

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr int kSubStores = 2;

const std::string& database(int stores) {
    return seeded_clients::sizedDatabase("appmgr-sidb-questions", stores, [](int stores) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        for (int id = 1; id <= stores; ++id) {
            execute("INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName, Flags) VALUES (?1, ?2, ?3)",
                    {id, "store " + std::to_string(id), id % 8});
            for (int sub = 0; sub < kSubStores; ++sub)
                execute(
                    "INSERT INTO IdxSIDBSubStore (SubStoreId, SIDBStoreId, DDBBackupSubclientId) VALUES (?1, ?2, ?3)",
                    {id * kSubStores + sub, id, sub == 0 ? id : 0});
        }
    });
}

void sidbQuestions(benchmark::State& state) {
    const int stores = static_cast<int>(state.range(0));
    plain_read::againstItsStatements(
        state, database(stores),
        {"onMsgGetAllSIDBQuestions", "<EVGui_GetAllSIDBQuestionsReq/>", seeded_clients::kAdmin, "<SIDBStore "}, stores);
}

}  // namespace

BENCHMARK(sidbQuestions)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
