// deleteAllNonDefaultSubclients over a backup set of 1,000 subclients (and
// its default one), against marking the same subclients deleted with plain
// SQL in one transaction. The subclients are made live again, untimed,
// before each iteration; the per-subclient cost is the time over 1,000.

#include "bench/LegacyBench.h"
#include "framework/EvAppMgr.h"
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

constexpr int kSubclients = 1000;

void openDatabase() {
    static const bool opened = [] {
        const std::string path =
            (std::filesystem::temp_directory_path() / ("bench_delete_sc_" + std::to_string(::getpid()) + ".db"))
                .string();
        std::string error;
        if (ServerDatabase::create(path, &error) != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        legacy_bench::execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        legacy_bench::execute("INSERT INTO APP_Halvorn (id, aliasName) VALUES (2, 'Halvorn One')");
        legacy_bench::execute("INSERT INTO APP_Client (id, name) VALUES (5, 'alpha')");
        legacy_bench::execute("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System')");
        legacy_bench::execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 33)");
        legacy_bench::execute("INSERT INTO APP_InstanceName (id, name) VALUES (1, '<default>')");
        legacy_bench::execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (10, 'projects', 0)");
        DBtran tran(true);
        for (int i = 0; i <= kSubclients; ++i)
            legacy_bench::execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus) VALUES (?1, 5, 33, 1, 10, ?2, ?3)",
                {100 + i, i ? "sc" + std::to_string(i) : std::string("default"), i ? 0 : 8});
        tran.commitTran();
        return true;
    }();
    (void)opened;
}

// The subclients live again, and what their deletion wrote is gone.
void revive() {
    DBtran tran(true);
    std::string error;
    for (const char* sql : {"UPDATE APP_Application SET subclientStatus = 0 WHERE backupSet = 10 AND id <> 100",
                            "DELETE FROM APP_SubClientProp", "DELETE FROM APP_WorkQueue", "DELETE FROM EvEvents",
                            "DELETE FROM EvGuiAuditParams", "DELETE FROM EvGuiAudits"})
        dbExecute(&tran, sql, {}, &error);
    tran.commitTran();
}

void deleteAllNonDefaultSubclients(benchmark::State& state) {
    openDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        revive();
        state.ResumeTiming();
        char text[1024] = {};
        EvAppMgr manager;
        if (!manager.deleteAllNonDefaultSubclients(2, 5, 33, 1, text, 0, 1, 10)) state.SkipWithError(text);
    }
}

void plainSqlMark(benchmark::State& state) {
    openDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        revive();
        state.ResumeTiming();
        DBtran tran(true);
        std::string error;
        if (dbExecute(&tran,
                      "UPDATE APP_Application SET subclientStatus = subclientStatus | 4 WHERE appTypeId = 33 AND "
                      "clientId = 5 AND instance = 1 AND backupSet = 10 AND subclientStatus & 12 = 0",
                      {}, &error) != 0)
            state.SkipWithError(error.c_str());
        tran.commitTran();
    }
}

}  // namespace

BENCHMARK(deleteAllNonDefaultSubclients)->Unit(benchmark::kMillisecond);
BENCHMARK(plainSqlMark)->Unit(benchmark::kMillisecond);
