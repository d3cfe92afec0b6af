// A subclient of 100, 1,000 and 2,000 properties (a VM subclient has about
// 2,000) through the entity store, each against the plain read of the same
// rows in the same run: its lookup (every current property into its cache)
// against the SELECT of its current rows; its deleted bit against the
// SELECT of its status; one property read alone against the SELECT of that
// property's current row.

#include "bench/SeededClients.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/EntityStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr long long kSubclient = 1;

// One subclient with `count` current properties; the last is kSubclientDeletedTime.
void seed(int count) {
    execute("INSERT INTO APP_Client (id, name) VALUES (2, 'client')");
    execute(
        "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus) "
        "VALUES (?1, 2, 106, 1, 1, 'vm', 4)",
        {kSubclient});
    execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2) "
        "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "SELECT ?1, 'VM Property ' || i, 1, 'value', 1, 0 FROM n",
        {kSubclient, count});
    execute(
        "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "VALUES (?1, ?2, 7, '1700000000', 1, 0)",
        {kSubclient, kSubclientDeletedTime});
}

void database(int count) {
    seeded_clients::sizedDatabase("appmgr-entity-properties", count, [](int n) { seed(n); });
}

// Rows of a plain prepared statement with one parameter, prepared once.
class PlainRead {
public:
    explicit PlainRead(const char* sql) {
        std::string error;
        m_db = DbDatabase::threadConnection(&error)->handle();
        if (sqlite3_prepare_v2(m_db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) std::abort();
    }
    ~PlainRead() { sqlite3_finalize(m_stmt); }
    PlainRead(const PlainRead&) = delete;
    PlainRead& operator=(const PlainRead&) = delete;

    long long operator()(const char* text = nullptr) {
        sqlite3_bind_int64(m_stmt, 1, kSubclient);
        if (text) sqlite3_bind_text(m_stmt, 2, text, -1, SQLITE_STATIC);
        long long rows = 0;
        while (sqlite3_step(m_stmt) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(m_stmt, 0));
            ++rows;
        }
        sqlite3_reset(m_stmt);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

void lookup(benchmark::State& state) {
    database(static_cast<int>(state.range(0)));
    PlainRead raw(
        "SELECT attrName, attrType, attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND modified = 0");
    seeded_clients::sideBySide(
        state,
        [] {
            Subclient subclient(kSubclient);
            if (subclient.lookup() != 0) return -1LL;
            PropertiesList all;
            subclient.getProperties(all);
            return static_cast<long long>(all.size());
        },
        [&] { return raw(); });
}

void deletedBit(benchmark::State& state) {
    database(static_cast<int>(state.range(0)));
    PlainRead raw("SELECT subclientStatus FROM APP_Application WHERE id = ?1");
    seeded_clients::sideBySide(
        state,
        [] {
            bool deleted = false;
            return Subclient(kSubclient).isDeleted(deleted) == 0 && deleted ? 1LL : -1LL;
        },
        [&] { return raw(); });
}

void oneProperty(benchmark::State& state) {
    database(static_cast<int>(state.range(0)));
    PlainRead raw(
        "SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND modified = 0 AND attrName = ?2");
    seeded_clients::sideBySide(
        state,
        [] {
            long deletedTime = 0;
            return SubclientHelper().getDeletedTime(kSubclient, deletedTime) == 0 && deletedTime ? 1LL : -1LL;
        },
        [&] { return raw(kSubclientDeletedTime); });
}

}  // namespace

BENCHMARK(lookup)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(deletedBit)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneProperty)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
