// The restore browse of the current SQL Server agent (onMsgSQL61Browse,
// mode 1, part of the databases) over 5,000 backed-up databases of one
// "DataBase Engine" instance whose subclient protects 1,000 of them, into a
// socket that another thread drains; against the raw catalogue query, the
// subclient's content rows read raw and the same filter in plain code, each
// listed database written as its 1,296-byte record. Reports the time per
// backed-up database of both.

#include "bench/LegacyBench.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The protected databases are every fifth one, Db5 to Db5000, so they are spread evenly over the
// backed-up ones.
constexpr int kDatabases = 5000, kProtected = 1000;

using legacy_bench::execute;

std::string nameOf(int database) { return "Db" + std::to_string(database); }

const std::string& database() {
    return legacy_bench::seededDatabase("appmgr-sql-browse", kDatabases, [] {
        execute("BEGIN");
        legacy_bench::seedSqlServerAgent();
        execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
            "subclientStatus) VALUES (501, 5, 81, 95, 85, 'default', 8)");
        // One number serves as name id, SQL id, database id and job id, so the joins pair up one
        // to one. Each database has a single full backup, finished at 1000 + id, that is 1001 to
        // 6000.
        for (int id = 1; id <= kDatabases; ++id) {
            execute("INSERT INTO sqlNames2 (id, type, name) VALUES (?1, 1, ?2)", {id, nameOf(id)});
            execute("INSERT INTO sqlNames (id, type, sqlid) VALUES (?1, 1, ?1)", {id});
            execute(
                "INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, dbId, type, jobId, backupFinishTime, "
                "appId) VALUES (?1, 95, ?1, ?1, 'D', ?1, 1000 + ?1, 501)",
                {id});
        }
        // The plain rows are committed before the entity classes write their properties, so those
        // writes run outside this transaction.
        execute("COMMIT");
        if (Instance(95).setProperty(ApplProperty("Server Type", ApplProperty::kText, "DataBase Engine", 0)) != 0)
            std::abort();
        // The subclient's content is written through its own class, so that the handler reads it
        // in the stored form it expects; a failed write stops the run, since the filter would then
        // list too few databases.
        MsSqlBackpack backpack(501);
        for (int id = 1; id <= kProtected; ++id)
            if (backpack.setProperty(MSSQLDBProperty(nameOf(id * 5), static_cast<unsigned long>(id * 5), 0)) != 0)
                std::abort();
    });
}

void browse(benchmark::State& state) {
    database();
    for (auto _ : state) {
        legacy_bench::ItemRequest request;
        // The numbers 5, 81, 95 and 85 are the client, application type, instance and backup set
        // of the seeded subclient 501 and must change together with that row.
        const uint32_t entity[6] = {2, 5, 81, 95, 85, 0};
        request.add(Item::AppIdentity, entity, sizeof entity);
        request.add(Item::Operation, 1u);
        // Zero asks for part of the databases, so the subclient's content has to be consulted and
        // the filter is part of what is timed.
        request.add(Item::SqlAllDatabases, 0u);
        request.add(Item::End, 0u);
        legacy_bench::run("onMsgSQL61Browse", *request.info());
    }
    legacy_bench::timePerEntry(state, "per_database", kDatabases);
}

// The latest backups read raw, the content rows read raw, the filter in
// plain code and each listed record written.
void rawBrowse(benchmark::State& state) {
    const std::string& path = database();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *backups = nullptr, *content = nullptr;
    // Both statements are prepared once, before the loop, so preparing them is not timed. The
    // backups query needs no grouping to find the latest backup, because the seed gives each
    // database just one; its time limit of 1000000 lies above every seeded finish time.
    if (sqlite3_prepare_v2(db,
                           "SELECT b.dbId, b.backupFinishTime, m.name, b.id FROM sqldbbackupinfo b JOIN sqlNames n "
                           "ON n.id = b.sqlNameId JOIN sqlNames2 m ON m.id = n.sqlid WHERE b.instanceId = 95 AND "
                           "b.backupFinishTime <= 1000000 ORDER BY m.name",
                           -1, &backups, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = 501 AND attrType = 118 AND "
                           "modified = 0",
                           -1, &content, nullptr) != SQLITE_OK)
        std::abort();
    std::vector<char> record(1296);
    for (auto _ : state) {
        // Adding up the lengths makes SQLite fetch each content value, and handing the sum to the
        // benchmark below keeps the reads from being dropped.
        long long rows = 0;
        while (sqlite3_step(content) == SQLITE_ROW) rows += sqlite3_column_bytes(content, 0);
        // Without the reset the next iteration would not start again from the first row.
        sqlite3_reset(content);
        std::set<std::string> names;
        // The names are entered in lower case because the lookup below folds case: id 1 gives db5,
        // which matches the stored Db5.
        for (int id = 1; id <= kProtected; ++id) names.insert("db" + std::to_string(id * 5));
        long long listed = 0;
        while (sqlite3_step(backups) == SQLITE_ROW) {
            // The text belongs to SQLite and is valid only until the next step or reset, hence the
            // copy.
            std::string name(reinterpret_cast<const char*>(sqlite3_column_text(backups, 2)));
            std::string lower = name;
            // The parameter is unsigned because tolower is undefined for negative values, which a
            // plain char can hold for bytes above 127.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            // Db7 becomes db7, is not in the set and is passed over; 1,000 of the 5,000 rows get
            // beyond this point.
            if (!names.count(lower)) continue;
            // The buffer is reused, so it is cleared first; otherwise the end of a longer name
            // would remain behind a shorter one.
            std::fill(record.begin(), record.end(), '\0');
            const uint32_t numbers[4] = {static_cast<uint32_t>(sqlite3_column_int64(backups, 0)),
                                         static_cast<uint32_t>(sqlite3_column_int64(backups, 1)), 0,
                                         static_cast<uint32_t>(sqlite3_column_int64(backups, 3))};
            // The four numbers fill bytes 0 to 15, and the name follows at 16. Cutting it at 1,023
            // bytes leaves at least one zero after it, at byte 1,039 at the latest, well inside
            // the 1,296.
            std::memcpy(record.data(), numbers, sizeof numbers);
            std::memcpy(record.data() + 16, name.data(), std::min<size_t>(name.size(), 1023));
            benchmark::DoNotOptimize(record.data());
            ++listed;
        }
        sqlite3_reset(backups);
        benchmark::DoNotOptimize(rows + listed);
    }
    // The statements must be finalized first, as sqlite3_close refuses to close a connection that
    // still has any.
    for (sqlite3_stmt* stmt : {backups, content}) sqlite3_finalize(stmt);
    sqlite3_close(db);
    legacy_bench::timePerEntry(state, "per_database", kDatabases);
}

}  // namespace

BENCHMARK(rawBrowse)->Unit(benchmark::kMillisecond);
BENCHMARK(browse)->Unit(benchmark::kMillisecond);
