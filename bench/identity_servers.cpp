// The console's identity servers (getIdentityServers) over 1,000 and 10,000
// directory providers and forty SAML applications, for the administrator,
// side by side with the handler's own statements replayed raw in the same
// run. The list carries no password, so neither side seals one.

#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"
#include "msg/App.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr int kApplications = 40;

const std::string& database(int providers) {
    return seeded_clients::sizedDatabase("appmgr-identity-servers", providers, [](int providers) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        for (int id = 1; id <= kApplications; ++id)
            execute(
                "INSERT INTO App_ThirdPartyApp (id, appType, appKey, appName, ownerId, isEnabled) VALUES "
                "(?1, 2, ?2, ?3, 1, 1)",
                {id, "key-" + std::to_string(id), "app " + std::to_string(id)});
        for (int id = 100; id < 100 + providers; ++id)
            execute(
                "INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, flags) "
                "VALUES (?1, ?2, ?3, 'binder', 'secret', ?4, 1, ?5)",
                {id, "IDP" + std::to_string(id), "idp" + std::to_string(id) + ".test", id % 3 == 0 ? 12 : 2,
                 id % 5 == 0 ? 8 : 0});
    });
}

void identityServers(benchmark::State& state) {
    App::RegisterSubsystem();
    const std::string& path = database(static_cast<int>(state.range(0)));
    std::string request;
    App::GetIdentityServersRequest().serialize(request);
    xml_list_bench::againstItsStatements(state, path,
                                         {"getIdentityServers", request, seeded_clients::kAdmin, "<identityServers "});
}

}  // namespace

BENCHMARK(identityServers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
