// Lists whose procedure answers one document, over 1,000, 10,000 and 40,000
// entities, for the administrator, each side by side with the handler's own
// statements replayed raw in the same run: the job controller's filters
// (getAllJCFilterData), the Windows install packages listed with their
// sub-folders (onMsgGetPackageInfoReq), the activity control of clients of
// three options each (onMsgGetActivityControlAdvancedList), the clients'
// certificates (onMsgCertificateRequest, its list) and the Halvorn's
// notifications (GetHalvornNotifications).

#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/GuiServer.h"
#include "msg/TMMsg.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr int kOptions = 3;

const std::string& database(int entities) {
    return seeded_clients::sizedDatabase("appmgr-document-lists", entities, [](int entities) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        for (int id = 1; id <= entities; ++id) {
            const std::string number = std::to_string(id);
            execute("INSERT INTO APP_JobCtrlFilter (id, name, userId) VALUES (?1, ?2, 1)", {id, "filter " + number});
            execute(
                "INSERT INTO simInstallPackages (id, name, platform, additional, installCommand, postInstallCommand) "
                "VALUES (?1, ?2, 0, 0, '', '')",
                {id, "package " + number});
            execute("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)", {id, "client" + number});
            execute("INSERT INTO APP_Certificate (caId, clientId, validFrom, validTo) VALUES (0, ?1, 10, 20)", {id});
            execute("INSERT INTO App_HalvornNotification (notificationType, enabled, recipients) VALUES (?1, 1, ?2)",
                    {id, "ops" + number + "@example.com"});
            for (int type = 1; type <= kOptions; ++type)
                execute("INSERT INTO APP_ActivityControl (clientId, activityType, enabled) VALUES (?1, ?2, ?3)",
                        {id, 1 << type, (id + type) % 2});
        }
    });
}

void jobControllerFilters(benchmark::State& state) {
    Api::RegisterSubsystem();
    const std::string& path = database(static_cast<int>(state.range(0)));
    std::string request;
    Api::GetJobControllerFilterDataRequest().serialize(request);
    xml_list_bench::againstItsStatements(state, path,
                                         {"getAllJCFilterData", request, seeded_clients::kAdmin, "<filters "});
}

void installPackages(benchmark::State& state) {
    TMMsg::RegisterSubsystem();
    const std::string& path = database(static_cast<int>(state.range(0)));
    TMMsg::InstallPackageListReq packages;
    packages.setint64(TMMsg::InstallPackageListReqFields::platform, 0);
    packages.setint64(TMMsg::InstallPackageListReqFields::subFolders, 1);
    std::string request;
    packages.serialize(request);
    xml_list_bench::againstItsStatements(state, path,
                                         {"onMsgGetPackageInfoReq", request, seeded_clients::kAdmin, "<packages "});
}

void activityControl(benchmark::State& state) {
    App::RegisterSubsystem();
    const std::string& path = database(static_cast<int>(state.range(0)));
    xml_list_bench::againstItsStatements(state, path,
                                         {"onMsgGetActivityControlAdvancedList", "<App_ActivityControlAdvancedReq/>",
                                          seeded_clients::kAdmin, "<entities"});
}

void certificates(benchmark::State& state) {
    GuiServer::RegisterSubsystem();
    const std::string& path = database(static_cast<int>(state.range(0)));
    GuiServer::CertificateReq list;
    list.setint64(GuiServer::CertificateReqFields::operation, 1);
    std::string request;
    list.serialize(request);
    xml_list_bench::againstItsStatements(
        state, path, {"onMsgCertificateRequest", request, seeded_clients::kAdmin, "<certificates "});
}

void notifications(benchmark::State& state) {
    App::RegisterSubsystem();
    const std::string& path = database(static_cast<int>(state.range(0)));
    std::string request;
    App::GetHalvornNotificationReq().serialize(request);
    xml_list_bench::againstItsStatements(
        state, path, {"GetHalvornNotifications", request, seeded_clients::kAdmin, "<notifications "});
}

}  // namespace

BENCHMARK(jobControllerFilters)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(installPackages)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(activityControl)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(certificates)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(notifications)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
