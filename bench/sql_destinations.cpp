// The restore destinations of the current SQL Server agent
// (onMsgSQL61Browse, mode 2) over 2,000 "DataBase Engine" instances of 500
// clients, for a user who may see half of the clients, into a socket that
// another thread drains; against the same rows read raw, the clients in view
// read once, and the destination rule in plain code, each offered instance
// written as its record. Reports the time per instance of both.

#include "bench/LegacyBench.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/OnDemand.h"
#include "platform/entity/classes/EntityClasses.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Client ids run from 100 to 599 and instance ids from 1000 to 2999, four in a row for each
// client. Clients and instances live in separate tables, so a change to these counts or first ids
// only has to keep the ids clear of the fixed rows used below, client 5 and instance 95.
constexpr int kClients = 500, kInstancesPerClient = 4, kInstances = kClients * kInstancesPerClient;
// The raw query further down repeats the user id as the literal 10, so a new value here has to be
// carried over there.
constexpr uint32_t kUser = 10, kSession = 8, kFirstClient = 100, kFirstInstance = 1000;

using legacy_bench::execute;

// Every instance runs version 14 or 15; the source runs 15, so only
// instances of version 15 are offered.
std::string versionOf(int instance) { return instance % 2 ? "14.0.1000" : "15.0.2000"; }

// Returns the path of the seeded database, which the raw benchmark opens on a connection of its
// own. Both benchmarks call this first, so they read the same rows.
const std::string& database() {
    return legacy_bench::seededDatabase("appmgr-sql-destinations", kInstances, [] {
        execute("BEGIN");
        legacy_bench::seedSqlServerAgent();
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (?1, 'alice', 'alice', 1)", {kUser});
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (?1, ?2, 0)", {kSession, kUser});
        execute("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Browse', '13')");
        // Client 5 holds the source instance 95 that the request names, so the user needs a role
        // there as well as on the listed clients.
        execute("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (?1, 1, 2, 5)", {kUser});
        // The source subclient: its client, type, instance and backup set are the numbers the
        // request later sends as its entity.
        execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (501, 5, 81, 95, 85, 'default', 8)");
        for (int c = 0; c < kClients; ++c) {
            const int client = static_cast<int>(kFirstClient) + c;
            execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?2)",
                    {client, "db" + std::to_string(client)});
            // Only even positions get a role, which leaves 250 clients and their 1,000 instances
            // in view. Half of those run version 15, so 500 of the seeded instances pass both
            // tests.
            if (c % 2 == 0)
                execute("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (?1, 1, 2, ?2)",
                        {kUser, client});
            for (int i = 0; i < kInstancesPerClient; ++i) {
                // For example, the client at position 3 (id 103) gets instances 1012 to 1015.
                // Since four is even, the version, which goes by the parity of the position,
                // splits each client's instances two and two.
                const int instance = static_cast<int>(kFirstInstance) + c * kInstancesPerClient + i;
                execute("INSERT INTO APP_InstanceName (id, name) VALUES (?1, ?2)",
                        {instance, "SQL" + std::to_string(i)});
                execute(
                    "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) VALUES "
                    "(?1, 81, ?2, 0, 'default')",
                    {client, instance});
            }
        }
        execute("COMMIT");
        // Writes the two properties that decide whether an instance is offered, under the same
        // names the raw query looks up. A failed write aborts, because an instance lacking either
        // one would silently drop out of the result and make the run look cheaper.
        auto describe = [](int instance, const std::string& version) {
            if (Instance(instance).setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, version, 0)) != 0 ||
                Instance(instance).setProperty(
                    ApplProperty("Server Type", ApplProperty::kText, "DataBase Engine", 0)) != 0)
                std::abort();
        };
        describe(95, "15.0.2000");
        // The version goes by the position and not by the id: position 0 (id 1000) gets 15.0.2000
        // and position 1 (id 1001) gets 14.0.1000.
        for (int i = 0; i < kInstances; ++i) describe(static_cast<int>(kFirstInstance) + i, versionOf(i));
    });
}

void destinations(benchmark::State& state) {
    database();
    for (auto _ : state) {
        // Built anew in each iteration, so assembling the request is part of the measured time.
        legacy_bench::ItemRequest request(kUser, kSession);
        const uint32_t entity[6] = {2, 5, 81, 95, 85, 0};
        request.add(Item::AppIdentity, entity, sizeof entity);
        request.add(Item::Operation, 2u);
        request.add(Item::SqlSystemFlags, 0u);
        request.add(Item::End, 0u);
        legacy_bench::run("onMsgSQL61Browse", *request.info());
    }
    // The time is spread over all 2,000 seeded instances, not just the offered ones. The raw
    // benchmark uses the same count, which keeps the two figures comparable.
    legacy_bench::timePerEntry(state, "per_instance", kInstances);
}

// The clients in view read once, the instances with their two properties
// read raw, the major versions compared in plain code and each offered
// instance written as its record.
void rawDestinations(benchmark::State& state) {
    const std::string& path = database();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *view = nullptr, *instances = nullptr;
    // Both statements are prepared once, before the loop, so the raw figure holds no SQL
    // compilation. The properties come from subqueries, not joins: an instance without a current
    // value still yields a row, with NULL in that column, and the loop has to test for it.
    if (sqlite3_prepare_v2(db, "SELECT clientId FROM UMRoleAssociations WHERE userId = 10", -1, &view, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT a.clientId, a.instance, i.name, "
                           "(SELECT attrVal FROM APP_InstanceProp p WHERE p.componentNameId = a.instance AND "
                           "p.modified = 0 AND p.attrName = 'MSSQL Version'), "
                           "(SELECT attrVal FROM APP_InstanceProp p WHERE p.componentNameId = a.instance AND "
                           "p.modified = 0 AND p.attrName = 'Server Type') "
                           "FROM APP_Application a JOIN APP_InstanceName i ON i.id = a.instance "
                           "WHERE a.appTypeId = 81 AND a.instance > 0 ORDER BY a.clientId, a.instance",
                           -1, &instances, nullptr) != SQLITE_OK)
        std::abort();
    for (auto _ : state) {
        // Filled again in each iteration, so that reading the rights counts towards the raw time,
        // but with one query for the whole list and not one per instance.
        std::set<long long> inView;
        while (sqlite3_step(view) == SQLITE_ROW) inView.insert(sqlite3_column_int64(view, 0));
        sqlite3_reset(view);
        long long offered = 0;
        while (sqlite3_step(instances) == SQLITE_ROW) {
            // Tested before any text column is read, so instances of clients out of view cost only
            // the step and the lookup.
            if (!inView.count(sqlite3_column_int64(instances, 0))) continue;
            const char* version = reinterpret_cast<const char*>(sqlite3_column_text(instances, 3));
            const char* type = reinterpret_cast<const char*>(sqlite3_column_text(instances, 4));
            // The null tests must come first, as strcmp and atoi need real strings. atoi stops at
            // the first dot, so "15.0.2000" gives 15 and passes while "14.0.1000" gives 14 and is
            // skipped. The 15 is the major version of source instance 95, fixed here and not read
            // from the database.
            if (!version || !type || std::strcmp(type, "DataBase Engine") != 0 || std::atoi(version) < 15) continue;
            const std::string name(reinterpret_cast<const char*>(sqlite3_column_text(instances, 2)));
            // Eight bytes for the two 32-bit ids, then the name without a terminator: "SQL0" makes
            // a record of 12 bytes.
            std::string record(8 + name.size(), '\0');
            const uint32_t numbers[2] = {static_cast<uint32_t>(sqlite3_column_int64(instances, 0)),
                                         static_cast<uint32_t>(sqlite3_column_int64(instances, 1))};
            std::memcpy(record.data(), numbers, sizeof numbers);
            record.replace(8, name.size(), name);
            // Keeps the compiler from dropping the record as unused, which would take the writing
            // out of the raw time.
            benchmark::DoNotOptimize(record.data());
            ++offered;
        }
        // Both statements are reset after their last row so that the next iteration reads them
        // from the start.
        sqlite3_reset(instances);
        benchmark::DoNotOptimize(offered);
    }
    // Statements have to be finalized before the close, since sqlite3_close refuses a connection
    // that still has some open.
    for (sqlite3_stmt* stmt : {view, instances}) sqlite3_finalize(stmt);
    sqlite3_close(db);
    legacy_bench::timePerEntry(state, "per_instance", kInstances);
}

}  // namespace

BENCHMARK(rawDestinations)->Unit(benchmark::kMillisecond);
BENCHMARK(destinations)->Unit(benchmark::kMillisecond);
