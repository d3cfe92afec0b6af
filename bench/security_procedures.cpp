// sec_getJovObjectsForUserWrapper (the clients a user may see) and
// sec_getClientListDontHaveCap (the listed clients on which a user lacks a
// capability) for a user with a role on a client group of 5,000 clients,
// against the rights model's own check of the same clients in the same run.

#include "Db/Proc/sec_getClientListDontHaveCap.h"
#include "Db/Proc/sec_getJovObjectsForUserWrapper.h"
#include "msg/App.h"
#include "platform/db/DbSql.h"
#include "platform/security/EvRights.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kClients = 5000;
constexpr int kGroup = 1;
constexpr uint32_t kUser = 10;

void execute(const std::string& sql, const std::vector<DbValue>& params = {}) {
    std::string error;
    if (dbExecute(nullptr, sql, params, &error) != 0) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error.c_str());
        std::abort();
    }
}

// The clients, all in one client group, and a user with a role (capability
// 0x2) on that group.
void seed() {
    static bool done = false;
    if (done) return;
    done = true;
    auto dir = std::filesystem::temp_directory_path() / ("appmgr-security-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    if (ServerDatabase::create((dir / "halvorn.db").string(), &error) != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    execute("BEGIN");
    execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (?1, 'Member', 'member', 1)", {kUser});
    execute("INSERT INTO UMRoles (id, name, capabilitiesBitMask) VALUES (1, 'Group Role', 2)");
    execute("INSERT INTO APP_ClientGroup (id, name) VALUES (?1, 'five thousand')", {kGroup});
    execute("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientGroupId) VALUES (?1, 1, 2, ?2)",
            {kUser, kGroup});
    for (int id = 1; id <= kClients; ++id) {
        execute("INSERT INTO APP_Client (id, name) VALUES (?1, ?2)", {id, "client" + std::to_string(id)});
        execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (?1, ?2)", {kGroup, id});
    }
    execute("COMMIT");
}

const std::string& clientListXml() {
    static const std::string xml = [] {
        std::vector<int64_t> ids;
        for (int id = 1; id <= kClients; ++id) ids.push_back(id);
        App::ClientList list;
        list.setlistint64(ids, 1, 1);
        std::string text;
        list.serialize(text, true);
        return text;
    }();
    return xml;
}

template <class P>
long long rowsOf(P& procedure) {
    long long rows = 0;
    int status;
    while ((status = getNextRow(&procedure, nullptr, 0, 0)) == 0) ++rows;
    if (status != 100) std::abort();
    return rows;
}

// Runs the procedure that `make` sets up once per iteration and reads all its rows.
template <class P, class Make>
void runProcedure(benchmark::State& state, Make make) {
    seed();
    long long rows = 0;
    for (auto _ : state) {
        P procedure(nullptr);
        make(procedure);
        rows = rowsOf(procedure);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * kClients);
}

void securityJovObjectsForUserWrapper(benchmark::State& state) {
    runProcedure<Sec_getJovObjectsForUserWrapper>(
        state, [](Sec_getJovObjectsForUserWrapper& p) { p.setValues(kUser, 3, 0, 1); });
}

void securityClientListDontHaveCap(benchmark::State& state) {
    runProcedure<Sec_getClientListDontHaveCap>(
        state, [](Sec_getClientListDontHaveCap& p) { p.setValues(kUser, 2, clientListXml().c_str()); });
}

// The raw work: the rights model's capabilities and visibility of each client.
void securityRightsModelCheckOfEachClient(benchmark::State& state) {
    seed();
    long long visible = 0;
    for (auto _ : state) {
        visible = 0;
        for (uint32_t id = 1; id <= kClients; ++id) {
            EvCapabilitySet held = evCapabilitiesOf(nullptr, kUser, EvEntityPath::of(0, id));
            visible += held.visible;
            benchmark::DoNotOptimize(held);
        }
    }
    state.counters["visible"] = static_cast<double>(visible);
    state.SetItemsProcessed(state.iterations() * kClients);
}

BENCHMARK(securityJovObjectsForUserWrapper)->Unit(benchmark::kMillisecond);
BENCHMARK(securityClientListDontHaveCap)->Unit(benchmark::kMillisecond);
BENCHMARK(securityRightsModelCheckOfEachClient)->Unit(benchmark::kMillisecond);

}  // namespace
