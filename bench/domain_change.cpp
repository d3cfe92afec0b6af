// A domain-name change of 1,000 listed clients (one transaction: the entity
// writes, the archive pipelines, the data-pipe interface, the NAS and DAG
// queries; then the work items and the audit), against the whole-domain
// change of the same clients through AppChangeDomainName. The names are put
// back, untimed, before each iteration; items per second give the cost of
// one client.

#include "framework/EvAppMgr.h"
#include "framework/FrameTransaction.h"
#include "msg/EVGui.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvAlertEx.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace Req = EVGui::ClientNameControlReqFields;

constexpr int kClients = 1000;
constexpr int kFirstClient = 10;

void exec(const std::string& sql, const std::vector<DbValue>& params = {}) {
    std::string error;
    if (dbExecute(nullptr, sql, params, &error) != 0) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), sql.c_str());
        std::abort();
    }
}

void openDatabase() {
    static const bool opened = [] {
        const std::string path =
            (std::filesystem::temp_directory_path() / ("bench_domain_" + std::to_string(::getpid()) + ".db")).string();
        std::string error;
        if (ServerDatabase::create(path, &error) != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        exec("INSERT INTO APP_Halvorn (id, clientId, aliasName) VALUES (2, 2, 'Halvorn One')");
        exec("INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'cs.corp.example')");
        DBtran tran(true);
        for (int id = kFirstClient; id < kFirstClient + kClients; ++id) {
            const std::string name = "client" + std::to_string(id);
            dbExecute(&tran, "INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                      {id, name, name + ".corp.example"}, &error);
            dbExecute(&tran, "INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (?1, 1, 1)",
                      {id}, &error);
            dbExecute(&tran, "INSERT INTO archPipeLine (clientId, hostName) VALUES (?1, ?2)",
                      {id, name + ".corp.example"}, &error);
        }
        tran.commitTran();
        return true;
    }();
    (void)opened;
}

void putNamesBack() {
    exec("UPDATE APP_Client SET net_hostname = replace(net_hostname, 'new.example', 'corp.example')");
    exec("UPDATE archPipeLine SET hostName = replace(hostName, 'new.example', 'corp.example')");
    for (const char* table : {"APP_WorkQueue", "EvGuiAuditParams", "EvGuiAudits"})
        exec(std::string("DELETE FROM ") + table);
    exec("DELETE FROM APP_ClientProp WHERE attrName = 'DataPipeInterface'");
}

void changeDomain(benchmark::State& state, bool listed) {
    openDatabase();
    EVGui::ClientNameControlReq request;
    request.setint64(Req::halvornId, 2);
    request.setint64(Req::operationType, listed ? 137 : 136);
    request.setstring(Req::oldName, "corp.example");
    request.setstring(Req::newName, "new.example");
    if (listed) {
        std::vector<int64_t> ids;
        for (int id = kFirstClient; id < kFirstClient + kClients; ++id) ids.push_back(id);
        request.setlistint64(Req::clientIds, ids);
    }
    EvAppMgr manager;
    EvAlertEx alert;
    for (auto _ : state) {
        state.PauseTiming();
        putNamesBack();
        EVGui::ClientNameControlResp response;
        FrameTransaction tran("changeDomainNameForClientList");
        state.ResumeTiming();
        if (!manager.changeDomainNameForClientList(&request, &response, &alert, tran)) {
            state.SkipWithError("the domain change failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kClients);
}

void BM_ListedClients(benchmark::State& state) { changeDomain(state, true); }
void BM_WholeDomain(benchmark::State& state) { changeDomain(state, false); }

}  // namespace

BENCHMARK(BM_ListedClients)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeDomain)->Unit(benchmark::kMillisecond);
