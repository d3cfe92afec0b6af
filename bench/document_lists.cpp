// Lists whose procedure answers one document, over 1,000, 10,000 and 40,000
// entities, for the administrator, each side by side with the handler's own
// statements replayed raw, every column read, in the same run: the job
// controller's filters (getAllJCFilterData), the Windows install packages
// listed with their sub-folders (onMsgGetPackageInfoReq), the activity control
// of clients of three options each (onMsgGetActivityControlAdvancedList), the
// clients' certificates (onMsgCertificateRequest, its list), the Halvorn's
// notifications (GetHalvornNotifications), the subclients' storage policies
// (onMsgGetSubclientAndStoragePolicyList, two entries a subclient) and the
// index servers of one cloud (getIndexServerList). A run that answers other
// than its entries per entity fails.

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/GuiServer.h"
#include "msg/TMMsg.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr int kOptions = 3;
constexpr long long kCloud = 1;

const std::string& database(int entities) {
    return seeded_clients::sizedDatabase("appmgr-document-lists", entities, [](int entities) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System')");
        execute("INSERT INTO archGroup (id, name) VALUES (1, 'data policy'), (2, 'log policy')");
        execute("INSERT INTO IdxPseudoClient (clientId, cloudType, cloudId) VALUES (?1, 1, ?2)",
                {entities + 1, kCloud});
        for (int id = 1; id <= entities; ++id) {
            const std::string number = std::to_string(id);
            execute("INSERT INTO APP_JobCtrlFilter (id, name, userId) VALUES (?1, ?2, 1)", {id, "filter " + number});
            execute(
                "INSERT INTO simInstallPackages (id, name, platform, additional, installCommand, postInstallCommand) "
                "VALUES (?1, ?2, 0, 0, '', '')",
                {id, "package " + number});
            execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                    {id, "client" + number, "client" + number + ".lan"});
            execute(
                "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "dataArchGrpID, logArchGrpID) VALUES (?1, ?1, 33, 1, 1, 'default', 1, 2)",
                {id});
            execute(
                "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, "
                "created, modified) VALUES (2, ?1, 1008, 2, ?2, 1, 0)",
                {kCloud, id});
            execute(
                "INSERT INTO IdxServer (clientId, portNo, url, isWebserver, isEnabled) VALUES (?1, '20000', ?2, "
                "'false', 1)",
                {id, "http://client" + number + ":20000/solr"});
            execute("INSERT INTO APP_Certificate (caId, clientId, validFrom, validTo) VALUES (0, ?1, 10, 20)", {id});
            execute("INSERT INTO App_HalvornNotification (notificationType, enabled, recipients) VALUES (?1, 1, ?2)",
                    {id, "ops" + number + "@example.com"});
            for (int type = 1; type <= kOptions; ++type)
                execute("INSERT INTO APP_ActivityControl (clientId, activityType, enabled) VALUES (?1, ?2, ?3)",
                        {id, 1 << type, (id + type) % 2});
        }
        execute("INSERT OR REPLACE INTO APP_InstanceName (id, name) VALUES (1, 'default')");
        execute("INSERT OR REPLACE INTO APP_BackupSetName (id, name) VALUES (1, 'defaultBackupSet')");
    });
}

// The list of `entities` entities, `perEntity` entries each, against its own statements read plainly.
void againstItsStatements(benchmark::State& state, const xml_list_bench::Call& call, int perEntity = 1) {
    const int entities = static_cast<int>(state.range(0));
    plain_read::againstItsStatements(state, database(entities), call, static_cast<long long>(entities) * perEntity);
}

void jobControllerFilters(benchmark::State& state) {
    Api::RegisterSubsystem();
    std::string request;
    Api::GetJobControllerFilterDataRequest().serialize(request);
    againstItsStatements(state, {"getAllJCFilterData", request, seeded_clients::kAdmin, "<filters "});
}

void installPackages(benchmark::State& state) {
    TMMsg::RegisterSubsystem();
    TMMsg::InstallPackageListReq packages;
    packages.setint64(TMMsg::InstallPackageListReqFields::platform, 0);
    packages.setint64(TMMsg::InstallPackageListReqFields::subFolders, 1);
    std::string request;
    packages.serialize(request);
    againstItsStatements(state, {"onMsgGetPackageInfoReq", request, seeded_clients::kAdmin, "<packages "});
}

void activityControl(benchmark::State& state) {
    App::RegisterSubsystem();
    againstItsStatements(state, {"onMsgGetActivityControlAdvancedList", "<App_ActivityControlAdvancedReq/>",
                                 seeded_clients::kAdmin, "<entities"});
}

void certificates(benchmark::State& state) {
    GuiServer::RegisterSubsystem();
    GuiServer::CertificateReq list;
    list.setint64(GuiServer::CertificateReqFields::operation, 1);
    std::string request;
    list.serialize(request);
    againstItsStatements(state, {"onMsgCertificateRequest", request, seeded_clients::kAdmin, "<certificates "});
}

void notifications(benchmark::State& state) {
    App::RegisterSubsystem();
    std::string request;
    App::GetHalvornNotificationReq().serialize(request);
    againstItsStatements(state, {"GetHalvornNotifications", request, seeded_clients::kAdmin, "<notifications "});
}

void storagePolicies(benchmark::State& state) {
    EVGui::RegisterSubsystem();
    std::string request;
    EVGui::GetSubclientAndStoragePolicyListReq().serialize(request);
    againstItsStatements(
        state, {"onMsgGetSubclientAndStoragePolicyList", request, seeded_clients::kAdmin, "<associations "}, 2);
}

void indexServers(benchmark::State& state) {
    App::RegisterSubsystem();
    std::string request;
    App::IndexServerListReq().serialize(request);
    againstItsStatements(state, {"getIndexServerList", request, seeded_clients::kAdmin, "<servers>"});
}

}  // namespace

BENCHMARK(jobControllerFilters)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(installPackages)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(activityControl)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(certificates)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(notifications)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(storagePolicies)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(indexServers)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
