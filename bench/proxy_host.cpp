// The proxy selection (onMsgGetProxyHost) over 5,000 clients: the
// virtual-server candidates of kind 6 and the candidates of an agent group
// without a client, for the administrator and for a role user who sees
// every second client, against the same candidate query prepared once, in
// one run. The handler's statements per candidate are a counter.

#include "bench/SeededClients.h"
#include "framework/HostInterface.h"
#include "msg/EVGui.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

namespace {

using seeded_clients::execute;

constexpr int kClients = 5000;
// Odd, so the role user holds no grant on it, and the one client seeded with the Windows system.
// Only the kind 6 request names it; the agent group request sends client 0.
constexpr int kServedClient = 1;

// Every client on release 16, platform 2, package 713 and agent 33 (group 7),
// Unix from the second on; the role user sees every second client.
const std::string& database() {
    // The callback ignores the size it is handed and loops to kClients, the same number that is
    // passed as the size, so the two have to stay equal.
    return seeded_clients::sizedDatabase("appmgr-proxy-host", kClients, [](int) {
        execute(
            "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
            "(10, 'Member', 'member', 1)");
        execute("INSERT INTO simAllOmbrelRel (id, release) VALUES (15, 'R15'), (16, 'R16')");
        execute(
            "INSERT INTO SimOperatingSystem (id, name, type) VALUES (100, 'Windows Server', 'Windows'), "
            "(101, 'Linux', 'Unix')");
        // Group 7 ties type 1 to type 33. Clients get an application row for type 33 only, so a
        // request for type 1 finds them through the group: 1 leads to group 7, which leads to 33.
        // Without the pair (7, 1) the raw agent group query would return no rows.
        execute("INSERT INTO APP_AppTypeGroupAssoc (typeOfGroup, appGroupId, appTypeId) VALUES (1, 7, 33), (1, 7, 1)");
        for (int id = 1; id <= kClients; ++id) {
            execute("INSERT INTO APP_Client (id, name, releaseId, simOperatingSystemId) VALUES (?1, ?2, 16, ?3)",
                    {id, "client" + std::to_string(id), id == 1 ? 100 : 101});
            execute("INSERT INTO APP_Platform (clientId, platformType) VALUES (?1, 2)", {id});
            execute("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (?1, 713, 1)", {id});
            execute("INSERT INTO APP_Application (clientId, appTypeId) VALUES (?1, 33)", {id});
            // Even ids from 2 to 5000 are granted to user 10, which makes 2,500 clients.
            if (id % 2 == 0)
                execute(
                    "INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) "
                    "VALUES (10, 2, 2009, ?1)",
                    {id});
        }
    });
}

std::string request(unsigned long appType, unsigned long clientId, int kind) {
    EVGui::GetProxyHostReq request;
    request.setint64(EVGui::GetProxyHostReqFields::appTypeId, appType);
    request.setint64(EVGui::GetProxyHostReqFields::clientId, clientId);
    request.setint64(EVGui::GetProxyHostReqFields::requestKind, kind);
    std::string text;
    request.serialize(text);
    return text;
}

// The handler takes the XML by non-const reference, so each call works on a copy and the caller's
// text can be sent again. A call that is not done or gives a nonzero result aborts the run, so a
// failed request is never timed as a fast one.
void call(const std::string& text, uint32_t user) {
    MessageInfo info;
    info.userId = user;
    info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
    std::string xml = text;
    long result = 0;
    if (callXmlHandler("onMsgGetProxyHost", &info, xml, result) != CallStatus::Done || result != 0) std::abort();
    benchmark::DoNotOptimize(xml.size());
}

// A rate that is inverted comes out as seconds per candidate: 50,000 candidates in 0.5 s show as
// 10 microseconds. Passing 0 for statements leaves the second counter out, as the raw runs do.
void perCandidate(benchmark::State& state, long long candidates, long long statements) {
    state.counters["per_candidate"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (statements)
        state.counters["statements_per_candidate"] = static_cast<double>(statements) / static_cast<double>(candidates);
}

// range(0): 1 for the role user.
void handler(benchmark::State& state, const std::string& text) {
    EVGui::RegisterSubsystem();
    database();
    const uint32_t user = state.range(0) ? seeded_clients::kRoleUser : seeded_clients::kAdmin;
    call(text, user);  // fills the page cache and the statement cache
    long long candidates = 0;
    // Created after the warm-up call, so that the count belongs to the timed calls.
    seeded_clients::StatementCount count;
    for (auto _ : state) {
        call(text, user);
        // Adds all 5,000 seeded clients whichever user asks. For the role user the figures are
        // therefore per client considered, not per client granted, and both users' runs share one
        // divisor.
        candidates += kClients;
    }
    perCandidate(state, candidates, count.statements());
}

// What readRaw returns serves as the candidate count, so the raw time is divided in the same way
// as the handler's.
void raw(benchmark::State& state, const char* sql) {
    perCandidate(state, seeded_clients::readRaw(state, database(), sql, kClients), 0);
}

void virtualServerKind6(benchmark::State& state) { handler(state, request(106, kServedClient, 6)); }
void virtualServerKind6Raw(benchmark::State& state) {
    // The seed gives every client release 16, platform 2 and package 713, so this query matches
    // all 5,000. A change to the seed that breaks one of these conditions also changes the raw
    // side's work.
    raw(state,
        "SELECT c.id, c.name FROM APP_Client c WHERE c.releaseId IN (SELECT id FROM simAllOmbrelRel WHERE id >= 16) "
        "AND EXISTS (SELECT 1 FROM APP_Platform p WHERE p.clientId = c.id AND p.platformType = 2) "
        "AND EXISTS (SELECT 1 FROM simInstalledPackages s WHERE s.ClientId = c.id AND s.simPackageID = 713) "
        "ORDER BY c.id");
}

void agentGroup(benchmark::State& state) { handler(state, request(1, 0, 0)); }
void agentGroupRaw(benchmark::State& state) {
    raw(state,
        "SELECT c.id, c.name FROM APP_Client c WHERE c.releaseId >= 13 AND EXISTS (SELECT 1 FROM App_Application a "
        "WHERE a.clientId = c.id AND a.appTypeId IN (SELECT appTypeId FROM APP_AppTypeGroupAssoc WHERE appGroupId "
        "IN (SELECT appGroupId FROM APP_AppTypeGroupAssoc WHERE appTypeId = 1))) "
        "AND EXISTS (SELECT 1 FROM APP_Platform p WHERE p.clientId = c.id AND p.platformType = 2) ORDER BY c.id");
}

}  // namespace

BENCHMARK(virtualServerKind6Raw)->Unit(benchmark::kMillisecond);
// The handler runs read range(0) and so need an Arg; the raw ones read no range and are registered
// without one.
BENCHMARK(virtualServerKind6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(agentGroupRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(agentGroup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
