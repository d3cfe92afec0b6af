// Lists whose answer a native procedure or the handler writes whole, over
// 1,000, 10,000 and 40,000 entities, for the administrator, each side by
// side with the handler's own statements replayed raw, every column read, in
// the same run: the media-type mapping of a migration merge
// (onMsgGetHJMMergeMediaList), the endpoint drive's index servers
// (discoverKestrumIndexServers) and member server candidates
// (discoverKestrumDriveServers), the SILO copies of every storage policy (onMsgGetSILOSummaryReq) and the clients of one storage
// array (onMsgGetArrayClientsReq). A run that answers other than one entry
// per entity fails.

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using seeded_clients::execute;

constexpr long long kArray = 1;
constexpr unsigned long kArrayClientsRequest = 0x0D631E99;
constexpr int kCopiesPerPolicy = 10;

// Entity n is client n (an index cache, package 252 installed, a volume on
// array 1), media type "type n" mapped onto "LTO n", and SILO copy n of
// storage policy n / 10.
const std::string& database(int entities) {
    return seeded_clients::sizedDatabase("appmgr-answered-documents", entities, [](int entities) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, 'array', 'array.lan')", {entities + 1});
        execute(
            "INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName, ClientId) "
            "VALUES (?1, 'NetApp', 'filer', 'filer.lan', ?2)",
            {kArray, entities + 1});
        for (int id = 1; id <= entities; ++id) {
            const std::string number = std::to_string(id);
            execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                    {id, "client" + number, "client" + number + ".lan"});
            execute("INSERT INTO IdxAccessPath (clientId, cacheType, path) VALUES (?1, 1, ?2)", {id, "/idx/" + number});
            execute("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (?1, 252, 1)", {id});
            execute(
                "INSERT INTO SMVolume (ControlHostId, VolumeName, StoragePool, DataStore, ClientId, AppTypeId, "
                "SubclientId) VALUES (?1, ?2, 'aggr1', 'ds1', ?3, 81, 0)",
                {kArray, "/vol/" + number, id});
            execute("INSERT INTO HJMMergeMediaType (sourceMediaType, mediaType) VALUES (?1, ?2)",
                    {"type " + number, "LTO " + number});
            const int policy = (id - 1) / kCopiesPerPolicy + 1;
            if ((id - 1) % kCopiesPerPolicy == 0)
                execute("INSERT INTO archGroup (id, name) VALUES (?1, ?2)", {policy, "policy " + number});
            execute(
                "INSERT INTO archGroupCopy (id, archGroupId, copy, name, siloAppId, nSiloStreams, silosInCache) "
                "VALUES (?1, ?2, ?3, ?4, ?1, 2, 3)",
                {id, policy, (id - 1) % kCopiesPerPolicy + 1, "copy " + number});
        }
    });
}

// The list of `entities` entities, one entry each, against its own statements read plainly.
void againstItsStatements(benchmark::State& state, const xml_list_bench::Call& call,
                          const std::vector<unsigned long>& numbers = {}) {
    const int entities = static_cast<int>(state.range(0));
    plain_read::againstItsStatements(state, database(entities), call, entities, numbers);
}

void mergeMedia(benchmark::State& state) {
    againstItsStatements(state, {"onMsgGetHJMMergeMediaList", "", seeded_clients::kAdmin, "<MediaType "});
}

void indexServers(benchmark::State& state) {
    App::RegisterSubsystem();
    std::string request;
    App::KestrumDriveIndexServerDiscoverReq().serialize(request);
    againstItsStatements(state, {"discoverKestrumIndexServers", request, seeded_clients::kAdmin, "<indexServers "});
}

void driveServers(benchmark::State& state) {
    App::RegisterSubsystem();
    std::string request;
    App::KestrumDriveProxyDiscoverReq().serialize(request);
    againstItsStatements(state, {"discoverKestrumDriveServers", request, seeded_clients::kAdmin, "<memberServers"});
}

void siloSummary(benchmark::State& state) {
    againstItsStatements(state,
                         {"onMsgGetSILOSummaryReq", "<EVGui_SILOSummaryReq/>", seeded_clients::kAdmin, "<SiloCopy "});
}

void arrayClients(benchmark::State& state) {
    EVGui::RegisterSubsystem();
    EVGui::GetArrayClientsReq list;
    list.setint64(EVGui::GetArrayClientsReqFields::arrayId, kArray);
    std::string request;
    list.serialize(request);
    againstItsStatements(state, {"onMsgArrayManagementReq", request, seeded_clients::kAdmin, "<Client "},
                         {kArrayClientsRequest});
}

}  // namespace

BENCHMARK(mergeMedia)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(indexServers)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(driveServers)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(siloSummary)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(arrayClients)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
