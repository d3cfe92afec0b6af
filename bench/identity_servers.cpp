// The directory providers as the console lists them: the identity servers
// (getIdentityServers) over 1,000, 10,000 and 40,000 providers and forty SAML
// applications, and the provider list (HandleUMDSMsg, 0x0D00060F) over the
// same providers, each password sealed for the caller's open browser session,
// both for the administrator and side by side with the handler's own
// statements replayed raw in the same run (the provider list also beside its
// statements read plainly, every column).

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "bench/ThreadTime.h"
#include "bench/XmlListBench.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/base/AesGcm.h"
#include "platform/net/CBaseSecureSocket.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using seeded_clients::execute;

constexpr int kApplications = 40;
constexpr uint32_t kSession = 7;
constexpr unsigned long kProviderList = 0x0D00060F;

const std::string& database(int providers) {
    return seeded_clients::sizedDatabase("appmgr-identity-servers", providers, [](int providers) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (?1, 1, 0)", {kSession});
        for (int id = 1; id <= kApplications; ++id)
            execute(
                "INSERT INTO App_ThirdPartyApp (id, appType, appKey, appName, ownerId, isEnabled) VALUES "
                "(?1, 2, ?2, ?3, 1, 1)",
                {id, "key-" + std::to_string(id), "app " + std::to_string(id)});
        for (int id = 100; id < 100 + providers; ++id)
            execute(
                "INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, flags, "
                "dnsRoot, port) VALUES (?1, ?2, ?3, 'binder', 'secret', ?4, 1, ?5, ?6, 389)",
                {id, "IDP" + std::to_string(id), "idp" + std::to_string(id) + ".test", id % 3 == 0 ? 12 : 2,
                 id % 5 == 0 ? 8 : 0, "idp" + std::to_string(id)});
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

// The raw side, the list's statements read by `Reader`, also seals the
// list's passwords as the list must, each alone with a nonce of its own on
// one cipher context of the connection ("seal_ms" of "raw_ms").
template <class Reader>
void providerListBeside(benchmark::State& state) {
    EVGui::RegisterSubsystem();
    const std::string& path = database(static_cast<int>(state.range(0)));
    CBaseSecureSocket connection;
    const xml_list_bench::Call call{"HandleUMDSMsg",
                                    EVGui::UMDSProviderListReq().getSerializedXMLString(true),
                                    seeded_clients::kAdmin,
                                    "<providers ",
                                    {kProviderList},
                                    kSession,
                                    &connection};
    long long answered = -1;
    Reader raw(path, tracedStatements([&] { answered = xml_list_bench::entries(call); }));
    double sealSeconds = 0;
    xml_list_bench::sideBySide(state, call, [&] {
        raw.run();
        const double start = threadSeconds();
        const std::unique_ptr<GcmSealer> sealer = connection.sealer();
        const unsigned char noPassword = 0;
        unsigned char sealed[kGcmOverhead];
        for (long long i = 0; i < answered; ++i) benchmark::DoNotOptimize(sealer->seal(&noPassword, 0, sealed));
        sealSeconds += threadSeconds() - start;
        return answered;
    });
    state.counters["seal_ms"] = 1e3 * sealSeconds / std::max<double>(1, static_cast<double>(state.iterations()) + 1);
}

// Beside its statements replayed raw, one column a row.
void providerList(benchmark::State& state) { providerListBeside<RawStatements>(state); }
// Beside its statements read plainly, every column.
void providerListPlainRead(benchmark::State& state) { providerListBeside<plain_read::PlainRead>(state); }

}  // namespace

BENCHMARK(identityServers)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(providerList)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(providerListPlainRead)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
