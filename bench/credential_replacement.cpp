// The two credential updaters over 10,000 sub-task option documents and
// 10,000 virtual-server subclients, 1 % of each holding the old credential,
// against the plain read of the same rows (every document in one
// statement). Each updater runs in a transaction that is rolled back, so
// every iteration finds the same rows. Times are per document.

#include "framework/EvAppMgr.h"
#include "msg/Common.h"
#include "msg/TMMsg.h"
#include "msg/VirtualServer.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/password/KZPassword.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kDocuments = 10000;
constexpr int kHoldersEvery = 100;

namespace Credentials = Common::UserPasswordFields;

Common::UserPassword account(const std::string& user, const std::string& plain) {
    Common::UserPassword credentials;
    credentials.setstring(Credentials::userName, user);
    credentials.setpstringobject(Credentials::password, FkProtectedText{sealPassword(plain), 5});
    return credentials;
}

void exec(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params = {}) {
    std::string error;
    if (dbExecute(tran, sql, params, &error) != 0) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), sql.c_str());
        std::abort();
    }
}

void openDatabase() {
    static const bool opened = [] {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("bench_credentials_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        setenv("KZ_KEY_DIR", (dir / "keys").c_str(), 1);
        std::string error;
        if (ServerDatabase::create((dir / "halvorn.db").string(), &error) != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        const Common::UserPassword holder = account("svc", "old-pw");
        DBtran tran(true);
        exec(&tran, "INSERT INTO TM_Task (taskId, taskName, deleted) VALUES (1, 'nightly', 0)");
        for (int k = 1; k <= kDocuments; ++k) {
            const Common::UserPassword credentials =
                k % kHoldersEvery == 0 ? holder : account("user" + std::to_string(k), "pw");
            TMMsg::JobOption options;
            options.getObjectAccessor<TMMsg::RestoreOption>(true, TMMsg::JobOptionFields::restoreOptions)
                ->getObjectAccessor<TMMsg::RestoreDestination>(true, TMMsg::RestoreOptionFields::destination)
                ->setObjectAccessor(TMMsg::RestoreDestinationFields::impersonation, credentials);
            exec(&tran, "INSERT INTO TM_SubTask (subTaskId, subTaskName, taskId) VALUES (?1, ?2, 1)",
                 {DbValue(k), DbValue("sub" + std::to_string(k))});
            exec(&tran, "INSERT INTO TM_SubTaskXMLOptions (subTaskId, xmlValue) VALUES (?1, ?2)",
                 {DbValue(k), DbValue(options.getSerializedXMLString())});

            VirtualServer::VMSubClientEntity rule, content;
            rule.setint64(VirtualServer::VMSubClientEntityFields::allOrAnyChildren, 1);
            rule.setObjectAccessor(VirtualServer::VMSubClientEntityFields::credentials, credentials);
            content.setlistobject(VirtualServer::VMSubClientEntityFields::children,
                                  std::vector<VirtualServer::VMSubClientEntity>{rule});
            exec(&tran, "INSERT INTO APP_Application (id, clientId) VALUES (?1, 1)", {DbValue(k)});
            exec(&tran,
                 "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, modified) "
                 "VALUES (?1, 'Virtual Server Dyanimc Content', ?2, 0)",
                 {DbValue(k), DbValue(content.getSerializedXMLString())});
        }
        if (tran.commitTran() != 0) std::abort();
        return true;
    }();
    (void)opened;
}

using Updater = long (EvAppMgr::*)(Common::UserPassword*, Common::UserPassword*, DBtran*, std::string&, bool&,
                                   EvGuiAudit&, bool&);

void runUpdater(benchmark::State& state, Updater updater) {
    openDatabase();
    EvAppMgr manager;
    Common::UserPassword oldCredentials = account("svc", "old-pw"), newCredentials = account("svc2", "new-pw");
    for (auto _ : state) {
        DBtran tran(true);
        EvGuiAudit audit(&tran);
        bool changed = false, audited = false;
        std::string xml;
        if ((manager.*updater)(&oldCredentials, &newCredentials, &tran, xml, changed, audit, audited) != 0 || !changed)
            std::abort();
        tran.rollbackTran();
    }
    state.SetItemsProcessed(state.iterations() * kDocuments);
}

void BM_UpdateTasksCredentials(benchmark::State& state) { runUpdater(state, &EvAppMgr::updateTasksCredentials); }
void BM_UpdateVMDynamicContentCredentials(benchmark::State& state) {
    runUpdater(state, &EvAppMgr::updateVMDynamicContentCredentials);
}

// Every document with its owner's id in one statement, in one transaction
// as the updater's: the plain read of what the updater walks.
void rawReads(benchmark::State& state, const std::string& documents) {
    openDatabase();
    for (auto _ : state) {
        DBtran tran(true);
        std::vector<DbRow> rows;
        std::string error;
        if (dbQuery(&tran, documents, {}, &rows, &error) != 0) std::abort();
        size_t bytes = 0;
        for (const DbRow& row : rows) bytes += row[1].asText().size();
        benchmark::DoNotOptimize(bytes);
        tran.rollbackTran();
    }
    state.SetItemsProcessed(state.iterations() * kDocuments);
}

void BM_RawTaskOptionReads(benchmark::State& state) {
    rawReads(state, "SELECT subTaskId, xmlValue FROM TM_SubTaskXMLOptions ORDER BY subTaskId");
}
void BM_RawDynamicContentReads(benchmark::State& state) {
    rawReads(state,
             "SELECT a.id, (SELECT p.attrVal FROM APP_SubClientProp p WHERE p.componentNameId = a.id AND p.attrName = "
             "'Virtual Server Dyanimc Content' AND p.modified = 0 ORDER BY p.id LIMIT 1) FROM APP_Application a ORDER "
             "BY a.id");
}

}  // namespace

BENCHMARK(BM_UpdateTasksCredentials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawTaskOptionReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateVMDynamicContentCredentials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawDynamicContentReads)->Unit(benchmark::kMillisecond);
