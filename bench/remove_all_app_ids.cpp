// removeAllAppIds for an agent with 2,000 application ids (four backup sets,
// each with its default subclient) inside one transaction, against deleting
// the same rows (subclients, their properties and content) with plain SQL in
// one transaction. Rows are seeded again, untimed, before each iteration.

#include "entity/deletion/RemovalChain.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kApplicationIds = 2000;
constexpr int kBackupSets = 4;

void exec(const std::string& sql) {
    std::string error;
    if (dbExecute(nullptr, sql, {}, &error) != 0) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), sql.c_str());
        std::abort();
    }
}

void openDatabase() {
    static const bool opened = [] {
        const std::string path =
            (std::filesystem::temp_directory_path() / ("bench_remove_" + std::to_string(::getpid()) + ".db")).string();
        std::string error;
        if (ServerDatabase::create(path, &error) != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        exec("INSERT INTO APP_Halvorn (id, aliasName) VALUES (2, 'Halvorn One')");
        exec("INSERT INTO APP_Client (id, name) VALUES (5, 'alpha')");
        exec(
            "INSERT INTO APP_BackupSetName (id, name, status) VALUES (1, 'defaultBackupSet', 8), (2, 'b', 0), "
            "(3, 'c', 0), (4, 'd', 0)");
        return true;
    }();
    (void)opened;
}

void seed() {
    DBtran tran(true);
    std::string error;
    for (int i = 0; i < kApplicationIds; ++i) {
        const int backupSet = 1 + i % kBackupSets;
        const bool isDefault = i < kBackupSets;
        dbExecute(&tran,
                  "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName, "
                  "subclientStatus) VALUES (5, 33, 1, ?1, ?2, ?3)",
                  {backupSet, isDefault ? std::string("default") : "sc" + std::to_string(i), isDefault ? 8 : 0},
                  &error);
        const long long id = dbLastInsertId(&tran);
        dbExecute(&tran, "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal) VALUES (?1, 'D', 'x')",
                  {id}, &error);
        dbExecute(&tran,
                  "INSERT INTO APP_EntityContent (ownerKind, ownerId, contentType, path) VALUES (4, ?1, 1, '/d')", {id},
                  &error);
    }
    tran.commitTran();
}

// Times `remove` in one transaction on freshly seeded rows, iteration by iteration.
template <class Remove>
void onFreshRows(benchmark::State& state, Remove remove) {
    openDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        seed();
        state.ResumeTiming();
        DBtran tran(true);
        if (!remove(tran)) state.SkipWithError("the removal failed");
        tran.commitTran();
    }
}

void removeAllAppIdsOfAnAgent(benchmark::State& state) {
    onFreshRows(state, [](DBtran& tran) {
        int removed = 0;
        return removeAllAppIds(2, 5, 33, 0, 0, &removed, &tran) == 0 && removed == kApplicationIds;
    });
}

void plainSqlDelete(benchmark::State& state) {
    onFreshRows(state, [](DBtran& tran) {
        std::string error;
        const char* const agent = "(SELECT id FROM APP_Application WHERE clientId = 5 AND appTypeId = 33)";
        return dbExecute(&tran, std::string("DELETE FROM APP_SubClientProp WHERE componentNameId IN ") + agent, {},
                         &error) == 0 &&
               dbExecute(&tran,
                         std::string("DELETE FROM APP_EntityContent WHERE ownerKind = 4 AND ownerId IN ") + agent, {},
                         &error) == 0 &&
               dbExecute(&tran, "DELETE FROM APP_Application WHERE clientId = 5 AND appTypeId = 33", {}, &error) == 0;
    });
}

}  // namespace

BENCHMARK(removeAllAppIdsOfAnAgent)->Unit(benchmark::kMillisecond);
BENCHMARK(plainSqlDelete)->Unit(benchmark::kMillisecond);
