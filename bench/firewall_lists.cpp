// The firewalled client groups (onMsgGetFireWalledClientGroupList) over
// 1,000 groups, a third firewalled through each kind of row in turn, a third
// with rows that do not count (flag 4, a trivial configuration of a direct
// network) and a third without rows; and the TPPM proxy list
// (onMsgGetFWProxyClientsForTppm) over 5,000 clients in 50 DMZ groups, for
// the administrator. Each against one raw prepared query that finds the
// same entities, in the same run; the handlers' statements per entity are a
// counter.

#include "bench/SeededClients.h"
#include "framework/HostInterface.h"
#include "msg/App.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

namespace {

using seeded_clients::execute;

constexpr int kGroups = 1000, kClients = 5000, kDmzGroups = 50;

// The rows that firewall a group, one kind per group in turn, and the rows that do not.
const char* const kCounting[] = {
    "INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (?1, 1, 0)",
    "INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, networkWithOQ) VALUES (?1, 1, 2)",
    "INSERT INTO App_FWOutGoingRoutes (clientGroupId, forClientId, flag) VALUES (?1, 1, 0)",
    "INSERT INTO App_FirewallOptions (clientGroupId, flag) VALUES (?1, 0)",
    "INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (?1, 1, 2)",
};
const char* const kNotCounting[] = {
    "INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (?1, 1, 4)",
    "INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, networkWithOQ) VALUES (?1, 1, 1)",
};

const std::string& database() {
    return seeded_clients::sizedDatabase("appmgr-firewall-lists", kGroups, [](int) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        for (int group = 1; group <= kGroups; ++group) {
            execute("INSERT INTO APP_ClientGroup (id, name) VALUES (?1, ?2)", {group, "group" + std::to_string(group)});
            if (group % 3 == 0) execute(kCounting[(group / 3) % 5], {group});
            if (group % 3 == 1) execute(kNotCounting[(group / 3) % 2], {group});
        }
        // Clients 1..5000, 100 in each DMZ group (groups 1001..1050).
        for (int id = 1; id <= kClients; ++id)
            execute("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)", {id, "client" + std::to_string(id)});
        for (int dmz = 0; dmz < kDmzGroups; ++dmz) {
            const int group = kGroups + 1 + dmz;
            execute("INSERT INTO APP_ClientGroup (id, name) VALUES (?1, ?2)", {group, "dmz" + std::to_string(dmz)});
            execute("INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, flag) VALUES (?1, 1, 4)", {group});
            execute(
                "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT ?1, id FROM APP_Client "
                "WHERE (id - 1) / 100 = ?2",
                {group, dmz});
        }
    });
}

void call(const char* handler, const char* request) {
    MessageInfo info;
    info.userId = seeded_clients::kAdmin;
    info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
    std::string xml = request;
    long result = 0;
    if (callXmlHandler(handler, &info, xml, result) != CallStatus::Done || result != 0) std::abort();
    benchmark::DoNotOptimize(xml.size());
}

void perEntity(benchmark::State& state, long long entities, long long statements) {
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(entities), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (statements)
        state.counters["statements_per_entity"] = static_cast<double>(statements) / static_cast<double>(entities);
}

template <int Entities>
void handler(benchmark::State& state, const char* name, const char* request) {
    database();
    call(name, request);  // fills the page cache and the statement cache
    long long entities = 0;
    seeded_clients::StatementCount count;
    for (auto _ : state) {
        call(name, request);
        entities += Entities;
    }
    perEntity(state, entities, count.statements());
}

void raw(benchmark::State& state, const char* sql, long long perRun) {
    perEntity(state, seeded_clients::readRaw(state, database(), sql, perRun), 0);
}

void firewalledGroups(benchmark::State& state) {
    handler<kGroups + kDmzGroups>(state, "onMsgGetFireWalledClientGroupList", "<Request />");
}
void firewalledGroupsRaw(benchmark::State& state) {
    raw(state,
        "SELECT g.id, g.name FROM APP_ClientGroup g WHERE "
        "EXISTS (SELECT 1 FROM APP_Firewall f WHERE f.clientGroupId = g.id AND f.flag <> 4) OR "
        "EXISTS (SELECT 1 FROM App_FWTrivialConfig t WHERE t.clientGroupId = g.id AND t.isTrivialConfig = 1 "
        "AND t.networkWithOQ > 1) OR "
        "EXISTS (SELECT 1 FROM App_FWOutGoingRoutes r WHERE r.clientGroupId = g.id AND r.flag <> 4) OR "
        "EXISTS (SELECT 1 FROM App_FirewallOptions o WHERE o.clientGroupId = g.id AND o.flag <> 4) OR "
        "EXISTS (SELECT 1 FROM APP_FWPortRange p WHERE p.clientGroupId = g.id) ORDER BY g.id",
        kGroups + kDmzGroups);
}

void tppmProxies(benchmark::State& state) {
    App::GetFirewallProxyClientsForTppmReq request;
    request.setint64(App::GetFirewallProxyClientsForTppmReqFields::proxyKinds, 1);
    std::string text;
    request.serialize(text);
    handler<kClients>(state, "onMsgGetFWProxyClientsForTppm", text.c_str());
}
void tppmProxiesRaw(benchmark::State& state) {
    raw(state,
        "SELECT c.id, c.name FROM App_FirewallOptions o JOIN APP_ClientGroupAssoc a ON a.clientGroupId = "
        "o.clientGroupId JOIN APP_Client c ON c.id = a.clientId WHERE o.isDMZ = 1 AND o.clientId = 0 "
        "ORDER BY o.id, a.clientId",
        kClients);
}

}  // namespace

BENCHMARK(firewalledGroupsRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(firewalledGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(tppmProxiesRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(tppmProxies)->Unit(benchmark::kMillisecond);
