// The restore client list (onMsgGetRestoreClients, database path) and the
// name-control list (onMsgGetClientListForNameControl) over 2,000 seeded
// clients with an Oracle agent each, for the administrator: time per listed
// client, against a raw prepared read of the same procedure rows in the
// same run.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "framework/HostInterface.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t kSession = 7;
constexpr uint32_t kOracle = 22;

const std::string& database(int clients) {
    using seeded_clients::execute;
    return seeded_clients::sizedDatabase("appmgr-client-lists", clients, [](int clients) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)");
        execute("INSERT INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid')");
        for (int id = 10; id < 10 + clients; ++id) {
            execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                    {id, "client" + std::to_string(id), "client" + std::to_string(id) + ".corp.lan"});
            execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (?1, 22)", {id});
        }
    });
}

void put(std::string& body, uint32_t id, const void* data, uint32_t length) {
    body.append(reinterpret_cast<const char*>(&id), 4);
    body.append(reinterpret_cast<const char*>(&length), 4);
    body.append(static_cast<const char*>(data), length);
}

// The restore request of an Oracle source on the first client: source, agent, instance, options, end.
void restoreList() {
    MessageInfo info;
    info.userId = seeded_clients::kAdmin;
    info.browserSessionId = kSession;
    info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
    std::string items;
    const uint32_t source = 10, agent = kOracle, none = 0;
    const char instance[5] = {};
    put(items, itemId(Item::SourceClient), &source, 4);
    put(items, itemId(Item::AgentEntry), &agent, 4);
    put(items, itemId(Item::InstanceEntry), instance, sizeof instance);
    put(items, itemId(Item::RestoreOptions), &none, 4);
    put(items, itemId(Item::End), &none, 4);
    info.setItemCount(5);
    std::memcpy(info.items(), items.data(), items.size());
    info.bodyLength = static_cast<uint32_t>(MessageInfo::kItemsOffset + items.size());
    legacy_bench::run("onMsgGetRestoreClients", info);
}

void nameControlList() {
    MessageInfo info;
    info.userId = seeded_clients::kAdmin;
    info.setRequestValue(MessageInfo::makeRequestValue(0, 41));
    std::string xml = "<EVGui_GetClientForNameControlReq/>";
    long result = 0;
    if (callXmlHandler("onMsgGetClientListForNameControl", &info, xml, result) != CallStatus::Done) std::abort();
    benchmark::DoNotOptimize(xml.size());
}

void perClient(benchmark::State& state, long long listed) {
    state.counters["per_client"] =
        benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <void (*List)()>
void handler(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    database(clients);
    long long listed = 0;
    for (auto _ : state) {
        List();
        listed += clients;
    }
    perClient(state, listed);
}

// The procedure's rows through a raw prepared statement on a connection of its own.
void raw(benchmark::State& state, const char* sql) {
    const int clients = static_cast<int>(state.range(0));
    const std::string& path = database(clients);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) std::abort();
    long long listed = 0;
    for (auto _ : state) {
        long long bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) bytes += sqlite3_column_bytes(stmt, 1);
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(bytes);
        listed += clients;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    perClient(state, listed);
}

void restoreRaw(benchmark::State& state) {
    raw(state,
        "SELECT c.id, c.name, c.displayName FROM APP_Client c JOIN APP_JOVName j ON j.clientId = c.id "
        "AND j.appTypeId = 22 WHERE c.id > 0 AND NOT EXISTS (SELECT 1 FROM APP_ClientProp p WHERE "
        "p.componentNameId = c.id AND p.attrName = 'Deleted' AND p.modified = 0 AND p.attrVal = '1') "
        "ORDER BY c.name COLLATE NOCASE, c.id");
}

void nameControlRaw(benchmark::State& state) {
    raw(state,
        "SELECT c.id, c.name, c.net_hostname, c.oqHostName, c.kzdPort, c.evmgrcPort FROM APP_Client c "
        "WHERE c.id > 0 AND c.id <> 2");
}

}  // namespace

BENCHMARK(restoreRaw)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(handler<restoreList>)->Name("restoreClients")->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(nameControlRaw)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(handler<nameControlList>)->Name("nameControlClients")->Arg(2000)->Unit(benchmark::kMillisecond);
