// The server-group lists over 500 groups of 20 members, through the legacy
// and the XML onMsgGetServerGroups, for the administrator and for a role
// user who sees every group through a group role, against a raw query of the
// same rows in the same run.

#include "bench/LegacyBench.h"
#include "msg/App.h"

#include <string>

namespace {

using legacy_bench::execute;

// The seed makes 500 * 20 = 10,000 clients, and per_group is always reckoned on the 500 groups,
// whatever number of rows a side reads.
constexpr int kGroups = 500, kMembers = 20;
constexpr uint32_t kRoleUser = 10;

void seed() {
    execute(
        "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
        "(10, 'Role user', 'role', 1)");
    execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0), (8, 10, 0)");
    execute(
        "INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES "
        "(1, 'Group Admin', 0, 0, '2')");
    // One transaction holds the more than 20,000 inserts below; without it SQLite would commit
    // each statement by itself and seeding would take far longer.
    execute("BEGIN");
    for (int client = 1; client <= kGroups * kMembers; ++client)
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, '')",
                {client, "client" + std::to_string(client)});
    for (int group = 1; group <= kGroups; ++group) {
        execute("INSERT INTO APP_ClientGroup (id, name, description) VALUES (?1, ?2, 'a group')",
                {group, "group" + std::to_string(group)});
        // The role user gets one association per group, all through role 1, so the role check has
        // 500 associations to go through where the administrator has none.
        execute(
            "INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId) VALUES "
            "(10, 0, 1, 2, ?1)",
            {group});
        // The groups share no client: group 1 takes clients 1 to 20, and group 2 starts at (2 - 1)
        // * 20 + 0 + 1 = 21 and ends at 40.
        for (int member = 0; member < kMembers; ++member)
            execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (?1, ?2)",
                    {group, (group - 1) * kMembers + member + 1});
    }
    execute("COMMIT");
}

void database() { legacy_bench::seededDatabase("appmgr-server-groups", kGroups, seed); }

// Argument 0 runs as the administrator, user 1, and argument 1 as the role user; both ids must
// match the rows seed() inserts.
uint32_t userOf(const benchmark::State& state) { return state.range(0) ? kRoleUser : 1; }

void legacyList(benchmark::State& state) {
    database();
    MessageInfo info;
    info.userId = userOf(state);
    info.messageType = MessageInfo::kNoBrowserSessionType;
    info.bodyLength = 20;  // the request value and the three numbers
    for (auto _ : state) legacy_bench::run("onMsgGetServerGroups", info);
    legacy_bench::timePerEntry(state, "per_group", kGroups);
}
BENCHMARK(legacyList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void xmlList(benchmark::State& state) {
    database();
    EvAppMgr manager;
    MessageInfo info;
    info.userId = userOf(state);
    info.messageType = MessageInfo::kNoBrowserSessionType;
    std::string request;
    App::GetServerListReq().serialize(request);
    for (auto _ : state) {
        // The handler takes the request and leaves its answer in the same string, so each
        // iteration needs a fresh copy; otherwise the second would send the first one's answer.
        std::string xml = request;
        // An answer for 500 groups cannot fit in 1,000 characters, so a shorter one means an empty
        // or partial list and stops the run, as an error code does.
        if (manager.onMsgGetServerGroups(&info, xml) != 0 || xml.size() < 1000) std::abort();
        benchmark::DoNotOptimize(xml);
    }
    legacy_bench::timePerEntry(state, "per_group", kGroups);
}
BENCHMARK(xmlList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void rawRows(benchmark::State& state) {
    database();
    // One row comes back per membership, 10,000 in all, and the left join would still keep a group
    // without members.
    legacy_bench::Prepared rows(
        "SELECT g.id, g.name, g.description, g.flag, a.clientId FROM APP_ClientGroup g LEFT JOIN "
        "APP_ClientGroupAssoc a ON a.clientGroupId = g.id ORDER BY g.name, g.id, a.clientId");
    for (auto _ : state)
        if (!rows.run()) std::abort();
    legacy_bench::timePerEntry(state, "per_group", kGroups);
}
BENCHMARK(rawRows)->Unit(benchmark::kMillisecond);

}  // namespace
