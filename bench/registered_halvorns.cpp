// The console's registered Halvorns (onMsgGetRegHalvornsFk2) over 1,000,
// 10,000 and 40,000 Halvorns of a router, each with its central server's
// client, GRC properties, service records, role row and web console mark,
// for the administrator: the plain list and the router's view, each side by
// side with the handler's own statements replayed raw in the same run.

#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"
#include "msg/EVGui.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr int kFirstHalvorn = 100;

// Halvorns 100.. of type 1, each with client id + 1,000,000, and this
// Halvorn a router.
const std::string& database(int halvorns) {
    return seeded_clients::sizedDatabase("appmgr-registered-halvorns", halvorns, [](int halvorns) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO APP_Halvorn (id, number, clientId, aliasName, oqGUID) VALUES (2, 1, 2, 'here', 'G2')");
        execute(
            "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longlongVal, modified) "
            "VALUES (1048, 2, 1, 1, 0)");
        for (int id = kFirstHalvorn; id < kFirstHalvorn + halvorns; ++id) {
            const int client = 1000000 + id;
            execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                    {client, "cs" + std::to_string(id), "cs" + std::to_string(id) + ".lan"});
            execute(
                "INSERT INTO APP_Halvorn (id, number, clientId, aliasName, oqGUID, type) VALUES (?1, ?1, ?2, ?3, "
                "?4, 1)",
                {id, client, "h" + std::to_string(id), "G" + std::to_string(id)});
            execute(
                "INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, created, modified) VALUES "
                "(?1, 27, 7, 1, 1, 0), (?1, 22, 7, 1, 1700000000, 0)",
                {id});
            execute(
                "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longlongVal, created, "
                "modified) VALUES (1048, ?1, 2, ?2, 0, 0), (1049, ?1, 1, 0, 1600000000, 0)",
                {id, id % 2});
            execute("INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (?1, 5)", {id});
            execute(
                "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
                "(?1, 'IsGlobalWebConsoleConfigured', 1, '1', 0)",
                {client});
        }
    });
}

void registeredHalvorns(benchmark::State& state) {
    EVGui::RegisterSubsystem();
    const std::string& path = database(static_cast<int>(state.range(0)));
    EVGui::Fk2GetRegHalvornsReq request;
    request.setint64(EVGui::Fk2GetRegHalvornsReqFields::isRouter, state.range(1));
    std::string text;
    request.serialize(text);
    xml_list_bench::againstItsStatements(state, path,
                                         {"onMsgGetRegHalvornsFk2", text, seeded_clients::kAdmin, "<halvorns "});
}

}  // namespace

BENCHMARK(registeredHalvorns)
    ->ArgsProduct({{1000, 10000, 40000}, {0, 1}})
    ->ArgNames({"halvorns", "router"})
    ->Unit(benchmark::kMillisecond);
