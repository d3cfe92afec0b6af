// The smart-group refresh (AppSCGRefreshCppWrap) over 10,000 clients for two
// rules, a text ("Operating System is Windows") and a client-group property
// ("Client Group is group 1", a manual group of every third client), and the
// group read (AppGetClientGroupInfo) of a group of 5,000 members, for the
// administrator; each against a raw SELECT of the same facts in the same run.

#include "Db/Proc/AppGetClientGroupInfo.h"
#include "Db/Proc/AppSCGRefreshCppWrap.h"
#include "bench/SeededClients.h"
#include "msg/App.h"
#include "msg/KzEntities.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

// Client ids start at 3, so the clients are 3 to 10,002 and the large group's members 3 to 5,002.
constexpr int kClients = 10000, kReadMembers = 5000;
// These are the ids of the groups seeded below: 2 and 3 carry a rule in App_SCGRule, while 4 has
// only plain memberships.
constexpr int kByText = 2, kByGroup = 3, kLarge = 4;

const std::string& database() {
    return seeded_clients::sizedDatabase("appmgr-smart-groups", kClients, [](int clients) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO SimOperatingSystem (id, name) VALUES (1, 'Linux'), (2, 'Windows')");
        // The operating system alternates with the id: client 3 gets 1 + 3 % 2 = 2, Windows, and
        // client 4 gets 1, Linux, so 5,000 clients match the text rule.
        for (int id = 3; id < 3 + clients; ++id)
            execute("INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES (?1, ?2, ?3, ?4)",
                    {id, "client" + std::to_string(id), "client" + std::to_string(id) + ".lan", 1 + id % 2});
        execute(
            "INSERT INTO APP_ClientGroup (id, name, flag) VALUES (1, 'every third', 0), (2, 'windows', 1), "
            "(3, 'in every third', 1), (4, 'large', 0)");
        // Both membership inserts select from APP_Client and so must follow the loop above. The
        // multiples of 3 from 3 to 10,002 give group 1 its 3,334 members.
        execute(
            "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT 1, id FROM APP_Client WHERE id % 3 = 0");
        execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT 4, id FROM APP_Client WHERE id < ?1",
                {3 + kReadMembers});
        // The value 1 in the second rule is the id of the group 'every third', so the members of
        // group 3 depend on the memberships of group 1 inserted above.
        execute("INSERT INTO App_SCGRule (scgId, ruleXml, ruleQuery, ownerId) VALUES (2, ?1, '', 1), (3, ?2, '', 1)",
                {"<App_SCGRuleGroup op=\"0\"><rules><rule propId=\"3\"><rule filter=\"12\" value=\"Windows\" "
                 "/></rule></rules></App_SCGRuleGroup>",
                 "<App_SCGRuleGroup op=\"0\"><rules><rule propId=\"5\" value=\"1\"><rule filter=\"100\" value=\"1\" "
                 "/></rule></rules></App_SCGRuleGroup>"});
    });
}

// An inverted rate is time divided by count: 20,000 clients handled in 2 seconds show as 100
// microseconds per client. The count must therefore cover all iterations, not one.
void perClient(benchmark::State& state, long long clients) {
    state.counters["per_client"] =
        benchmark::Counter(static_cast<double>(clients), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A refresh rewrites nothing once the members are those of the rule: each
// iteration after the first evaluates the rule over every client.
template <int Group>
void refresh(benchmark::State& state) {
    database();
    long long clients = 0;
    for (auto _ : state) {
        // Each iteration makes a new procedure object, so that no result position carries over
        // from the one before.
        AppSCGRefreshCppWrap procedure(nullptr);
        procedure.setValues(seeded_clients::kAdmin, Group);
        int rows = 0, rc;
        // The rows are drained without being looked at; 0 means another row was read and 100 the
        // end of the rows, so any other code is a failure.
        while ((rc = getNextRow(&procedure, &rows, -1, 0)) == 0) {}
        if (rc != 100) state.SkipWithError("the refresh failed");
        // All clients are counted, not just those that match, since the rule is evaluated over
        // each of them; the raw sides are given the same number.
        clients += kClients;
    }
    perClient(state, clients);
}

// The query is a template argument, which cannot be a string literal; this is why the statements
// below are named arrays with static storage.
template <const char* Sql>
void raw(benchmark::State& state, long long clients) {
    perClient(state, seeded_clients::readRaw(state, database(), Sql, clients));
}

constexpr char kWindowsClients[] =
    "SELECT c.id FROM APP_Client c JOIN SimOperatingSystem o ON o.id = c.simOperatingSystemId WHERE c.id <> 1 "
    "AND o.name = 'Windows'";
// EXISTS yields a client once, however many membership rows it might have; here 3,334 clients come
// back.
constexpr char kMembersOfGroupOne[] =
    "SELECT c.id FROM APP_Client c WHERE c.id <> 1 AND EXISTS (SELECT 1 FROM APP_ClientGroupAssoc a WHERE "
    "a.clientId = c.id AND a.clientGroupId = 1)";
// The group's own columns repeat on each of the 5,000 member rows, which spares a second statement
// for them.
constexpr char kLargeGroup[] =
    "SELECT g.id, g.name, g.description, g.flag, c.id, c.name, c.net_hostname FROM APP_ClientGroup g JOIN "
    "APP_ClientGroupAssoc a ON a.clientGroupId = g.id JOIN APP_Client c ON c.id = a.clientId WHERE g.id = 4 "
    "ORDER BY c.id";

// The divisor is the number of clients examined, 10,000, although only 5,000 rows are returned;
// this keeps the figure comparable with refreshByText.
void refreshByTextRaw(benchmark::State& state) { raw<kWindowsClients>(state, kClients); }
void refreshByGroupRaw(benchmark::State& state) { raw<kMembersOfGroupOne>(state, kClients); }
void groupInfoRaw(benchmark::State& state) { raw<kLargeGroup>(state, kReadMembers); }

void groupInfo(benchmark::State& state) {
    database();
    App::PerformClientGroupReq request;
    request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
        ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
        ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, kLarge);
    // The request is serialized once, outside the timed loop, and must outlive it because each
    // iteration passes a pointer into this string.
    std::string text;
    request.serialize(text);
    long long members = 0;
    for (auto _ : state) {
        AppGetClientGroupInfo procedure(nullptr);
        procedure.setValues(0, seeded_clients::kAdmin, text.c_str());
        int rows = 0, rc;
        while ((rc = getNextRow(&procedure, &rows, -1, 0)) == 0) {}
        if (rc != 100) state.SkipWithError("the read failed");
        members += kReadMembers;
    }
    perClient(state, members);
}

}  // namespace

BENCHMARK(refreshByTextRaw)->Unit(benchmark::kMillisecond);
// The explicit name replaces the one made from the template's spelling, so that the result lines
// up with its raw counterpart.
BENCHMARK(refresh<kByText>)->Name("refreshByText")->Unit(benchmark::kMillisecond);
BENCHMARK(refreshByGroupRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(refresh<kByGroup>)->Name("refreshByGroup")->Unit(benchmark::kMillisecond);
BENCHMARK(groupInfoRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(groupInfo)->Unit(benchmark::kMillisecond);
