// The search-engine lists over 1,000, 10,000 and 40,000 entities, for the
// administrator: the clouds (lookupFASTClouds), each with a node, its engine
// and index types and every third a unity-server cloud, and the servers of
// one cloud of as many nodes (lookupFASTCloudServers). Each side by side
// with the plain read of its rows in the same run.

#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"
#include "msg/EVGui.h"
#include "platform/serverdb/ServerDbTexts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr long long kServerCloud = 1;
constexpr int kFirstNode = 1000000;

void addProperty(long long cloud, int property, long long number, long long wide = 0) {
    execute(
        "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, longlongVal, "
        "created, modified) VALUES (2, ?1, ?2, 7, ?3, ?4, 1, 0)",
        {cloud, property, number, wide});
}

// Cloud 1 of `entities` servers (clients 1..N), then `entities` clouds with
// one node each (clients 1,000,000..).
const std::string& database(int entities) {
    return seeded_clients::sizedDatabase("appmgr-search-clouds", entities, [](int entities) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        // The clouds' own rows first, so that each cloud's id is its number.
        for (long long cloud = kServerCloud; cloud <= kServerCloud + entities; ++cloud)
            execute(
                "INSERT INTO APP_ComponentProp (id, componentType, componentId, propertyTypeId, dataType, stringVal, "
                "created, modified) VALUES (?1, 1, 2, 1, 1, ?2, 1, 0)",
                {cloud, "cloud" + std::to_string(cloud)});
        for (long long cloud = kServerCloud; cloud <= kServerCloud + entities; ++cloud) {
            addProperty(cloud, 1004, 1);
            addProperty(cloud, 1005, 2);
        }
        for (int client = 1; client <= entities; ++client) {
            execute("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)", {client, "server" + std::to_string(client)});
            addProperty(kServerCloud, 1008, client, 24);
        }
        for (long long cloud = kServerCloud + 1; cloud <= kServerCloud + entities; ++cloud) {
            const long long node = kFirstNode + cloud;
            execute("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)", {node, "node" + std::to_string(node)});
            addProperty(cloud, 1008, node, 24);
            if (cloud % 3 == 0) addProperty(cloud, 1003, 1);
        }
    });
}

// "[first,...,last]", a JSON list of ids.
std::string idList(long long first, long long last) {
    std::string list = "[";
    for (long long id = first; id <= last; ++id) list += (id == first ? "" : ",") + std::to_string(id);
    return list + "]";
}

// The raw side: the procedure's body for every cloud and the unity-server
// flags of the clouds it lists, one statement.
void clouds(benchmark::State& state) {
    EVGui::RegisterSubsystem();
    const int entities = static_cast<int>(state.range(0));
    const std::string& path = database(entities);
    std::string body;
    for (const ServerDbText& procedure : embeddedProcedures())
        if (procedure.name == "AppGetCloudListWithStatus") body = std::string(procedure.text);
    for (const char* parameter : {"?1", "?2", "?3"})
        for (size_t at = body.find(parameter); at != std::string::npos; at = body.find(parameter))
            body.replace(at, 2, "0");
    std::string request;
    EVGui::FASTCloudListReq().serialize(request);
    xml_list_bench::againstPlainRead(
        state, path, {"lookupFASTClouds", request, seeded_clients::kAdmin, "<cloud "},
        {body,
         "SELECT componentId, longVal FROM APP_ComponentProp WHERE componentType = 2 AND componentId IN "
         "(SELECT value FROM json_each('" +
             idList(kServerCloud, kServerCloud + entities) +
             "')) AND propertyTypeId = 1003 AND modified = 0 "
             "ORDER BY id"},
        entities + 1);
}

// The raw side: the cloud's row, its node rows and their clients' names.
void cloudServers(benchmark::State& state) {
    EVGui::RegisterSubsystem();
    const int entities = static_cast<int>(state.range(0));
    const std::string& path = database(entities);
    EVGui::FASTCloudServersReq servers;
    servers.setint64(EVGui::FASTCloudServersReqFields::cloudId, kServerCloud);
    std::string request;
    servers.serialize(request);
    xml_list_bench::againstPlainRead(
        state, path, {"lookupFASTCloudServers", request, seeded_clients::kAdmin, "<servers "},
        {"SELECT 1 FROM APP_ComponentProp WHERE id = 1 AND componentType = 1 AND componentId = 2 AND propertyTypeId = "
         "1 AND modified = 0",
         "SELECT longVal, longlongVal FROM APP_ComponentProp WHERE componentType = 2 AND componentId = 1 AND "
         "propertyTypeId = 1008 AND modified = 0 ORDER BY id",
         "SELECT id, name FROM APP_Client WHERE id IN (SELECT value FROM json_each('" + idList(1, entities) + "'))"},
        entities);
}

}  // namespace

BENCHMARK(clouds)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(cloudServers)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
