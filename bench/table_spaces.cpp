// The table spaces of an Oracle instance (onMsgGetTableSpace) with 5,000
// stored table spaces, each held by two subclients, into a socket that
// another thread drains; against the rows of GetOraTableSpace read raw
// through the procedure class. Reports the time per table space of both.

#include "Db/Proc/GetOraTableSpace.h"
#include "bench/LegacyBench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr int kSpaces = 5000;
// All the stored table spaces carry this one time, so they belong to a single browse of the
// instance.
constexpr int kBrowseTime = 1000;

using legacy_bench::execute;

// Both benchmarks ask for the same name and size, so they measure over the same data.
void database() {
    legacy_bench::seededDatabase("appmgr-table-spaces", kSpaces, [] {
        // One transaction around all the inserts; otherwise SQLite would commit each of the more
        // than 10,000 statements on its own.
        execute("BEGIN");
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        execute("INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'alpha', 'alpha.lan', 16)");
        execute("INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle')");
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 22)");
        execute("INSERT INTO APP_InstanceName (id, name) VALUES (62, 'ora1')");
        execute("INSERT INTO APP_BackupSetName (id, name, status) VALUES (72, 'defaultBackupSet', 8)");
        // Two subclients of the same instance and backup set, which is what gives every table
        // space two holders.
        execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (602, 5, 22, 62, 72, 'default', 8), (612, 5, 22, 62, 72, 'users', 0)");
        // Space 3 becomes one browse row "TS3" and two content rows, under 602 and 612, so the
        // loop leaves 5,000 browse rows and 10,000 content rows.
        for (int space = 1; space <= kSpaces; ++space) {
            const std::string name = "TS" + std::to_string(space);
            execute("INSERT INTO APP_OraBrowseTableSpace (instanceId, browseTime, tableSpaceName) VALUES (62, ?1, ?2)",
                    {kBrowseTime, name});
            execute("INSERT INTO APP_OraSubclientContent (subclientId, tableSpaceName) VALUES (602, ?1), (612, ?1)",
                    {name});
        }
        execute("COMMIT");
    });
}

void tableSpaces(benchmark::State& state) {
    database();
    auto info = std::make_unique<MessageInfo>();
    for (auto _ : state) {
        // The message is reused, so its body, length and caller are set again before every call.
        // The values 5, 22, 62 and 72 are the seeded client, agent type, instance and backup set;
        // user 1 and session 7 are seeded too.
        const uint32_t record[9] = {0, 0, 2, 5, 22, 62, 72, 0, 0};
        std::memcpy(info->body, record, sizeof record);
        info->bodyLength = sizeof record;
        info->userId = 1;
        info->browserSessionId = 7;
        info->setRequestValue(MessageInfo::makeRequestValue(0, 41));
        legacy_bench::run("onMsgGetTableSpace", *info);
    }
    // Divides by table spaces, not by the two holders of each, as rawRows does, so the two figures
    // compare directly.
    legacy_bench::timePerEntry(state, "per_table_space", kSpaces);
}

void rawRows(benchmark::State& state) {
    database();
    for (auto _ : state) {
        GetOraTableSpace spaces(nullptr);
        spaces.setValues(62, 72, static_cast<int>(time(nullptr)), 0);
        int rows = 0;
        while (getNextRow(&spaces, &rows, -1, 0) == 0) benchmark::DoNotOptimize(spaces.getDataPtr()->sc_id);
        // One row per table space and holder, so 10,000 are expected; any other count ends the
        // program instead of giving a time for different work.
        if (rows != 2 * kSpaces) std::abort();
    }
    legacy_bench::timePerEntry(state, "per_table_space", kSpaces);
}

}  // namespace

BENCHMARK(rawRows)->Unit(benchmark::kMillisecond);
BENCHMARK(tableSpaces)->Unit(benchmark::kMillisecond);
