// The firewalled client groups (onMsgGetFireWalledClientGroupList) over
// 1,000 and 10,000 groups, a third firewalled through each kind of row in
// turn, a third with rows that do not count (flag 4, a trivial configuration
// of a direct network) and a third without rows; and the TPPM proxy list
// (onMsgGetFWProxyClientsForTppm) over 1,000, 10,000 and 40,000 clients in DMZ
// groups of 100, for the administrator. Each side by side with one raw
// prepared query that finds the same entities in the same run; the
// handlers' statements per entity are a counter.

#include "bench/SeededClients.h"
#include "framework/HostInterface.h"
#include "msg/App.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using seeded_clients::execute;

constexpr int kGroupsPerDmz = 100;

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

// `entities` groups 1..N, a third of them firewalled, and clients 1..N, a
// hundred in each DMZ group (groups N+1..).
const std::string& database(int entities) {
    return seeded_clients::sizedDatabase("appmgr-firewall-lists", entities, [](int entities) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        for (int group = 1; group <= entities; ++group) {
            execute("INSERT INTO APP_ClientGroup (id, name) VALUES (?1, ?2)", {group, "group" + std::to_string(group)});
            if (group % 3 == 0) execute(kCounting[(group / 3) % 5], {group});
            if (group % 3 == 1) execute(kNotCounting[(group / 3) % 2], {group});
        }
        for (int id = 1; id <= entities; ++id)
            execute("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)", {id, "client" + std::to_string(id)});
        for (int dmz = 0; dmz < entities / kGroupsPerDmz; ++dmz) {
            const int group = entities + 1 + dmz;
            execute("INSERT INTO APP_ClientGroup (id, name) VALUES (?1, ?2)", {group, "dmz" + std::to_string(dmz)});
            execute("INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, flag) VALUES (?1, 1, 4)", {group});
            execute(
                "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT ?1, id FROM APP_Client "
                "WHERE (id - 1) / ?3 = ?2",
                {group, dmz, kGroupsPerDmz});
        }
    });
}

// The entries of the answer: one element of `tag` each.
long long entries(const std::string& xml, const char* tag) {
    long long found = 0;
    for (size_t at = xml.find(tag); at != std::string::npos; at = xml.find(tag, at + 1)) ++found;
    return found;
}

// The handler against `sql` read raw, side by side, with the handler's
// statements per entity it answers; a raw side of a list that the caller's
// rights filter reads them too, as the handler does.
void sideBySide(benchmark::State& state, const char* handler, const std::string& request, const char* entryTag,
                const char* sql, bool readsRights = false) {
    const std::string& path = database(static_cast<int>(state.range(0)));
    seeded_clients::RawStatement raw(path, sql);
    seeded_clients::RawRights rights(path, readsRights ? seeded_clients::kAdmin : 0);
    long long statements = 0, answered = 0;
    const auto call = [&] {
        MessageInfo info;
        info.userId = seeded_clients::kAdmin;
        info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
        std::string xml = request;
        long result = 0;
        seeded_clients::StatementCount count;
        if (callXmlHandler(handler, &info, xml, result) != CallStatus::Done || result != 0) return -1LL;
        const long long found = entries(xml, entryTag);
        statements += count.statements();
        answered += found;
        return found;
    };
    seeded_clients::sideBySide(state, call, [&] {
        rights.readAll();
        return raw.readAll();
    });
    state.counters["statements_per_entity"] = static_cast<double>(statements) / std::max(1LL, answered);
}

// The raw side: the same decision over every group, as the handler makes it.
void firewalledGroups(benchmark::State& state) {
    sideBySide(state, "onMsgGetFireWalledClientGroupList", "<Request />", "<clientGroups",
               "SELECT g.id, g.name FROM APP_ClientGroup g WHERE "
               "EXISTS (SELECT 1 FROM APP_Firewall f WHERE f.clientGroupId = g.id AND f.flag <> 4) OR "
               "EXISTS (SELECT 1 FROM App_FWTrivialConfig t WHERE t.clientGroupId = g.id AND t.isTrivialConfig = 1 "
               "AND t.networkWithOQ > 1) OR "
               "EXISTS (SELECT 1 FROM App_FWOutGoingRoutes r WHERE r.clientGroupId = g.id AND r.flag <> 4) OR "
               "EXISTS (SELECT 1 FROM App_FirewallOptions o WHERE o.clientGroupId = g.id AND o.flag <> 4) OR "
               "EXISTS (SELECT 1 FROM APP_FWPortRange p WHERE p.clientGroupId = g.id) ORDER BY g.id");
}

// The raw side: the caller's rights as the handler reads them once, and the
// DMZ proxies with their names (the members of the DMZ groups in the
// handler's order, then the clients with DMZ options of their own, of which
// the seed has none); the administrator manages every client, so no rights
// leave one out.
void tppmProxies(benchmark::State& state) {
    App::GetFirewallProxyClientsForTppmReq request;
    request.setint64(App::GetFirewallProxyClientsForTppmReqFields::proxyKinds, 1);
    std::string text;
    request.serialize(text);
    sideBySide(state, "onMsgGetFWProxyClientsForTppm", text, "<proxyClients",
               "SELECT * FROM (SELECT c.id, c.name FROM App_FirewallOptions o JOIN APP_ClientGroupAssoc a ON "
               "a.clientGroupId = o.clientGroupId JOIN APP_Client c ON c.id = a.clientId WHERE o.isDMZ = 1 AND "
               "o.clientId = 0 ORDER BY o.id, a.clientId) UNION ALL SELECT c.id, c.name FROM App_FirewallOptions o "
               "JOIN APP_Client c ON c.id = o.clientId WHERE o.isDMZ = 1 AND o.clientId <> 0",
               true);
}

}  // namespace

BENCHMARK(firewalledGroups)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(tppmProxies)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
