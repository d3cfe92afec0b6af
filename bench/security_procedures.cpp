// sec_getJovObjectsForUserWrapper (the clients a user may see) and
// sec_getClientListDontHaveCap (the listed clients on which a user lacks
// capability 0x2) at 1,000, 10,000 and 100,000 clients, for the
// administrator and for a role user who sees every second client. Each raw
// side is one plain prepared SELECT returning the same rows: the clients
// (for the role user, those its entity associations name), and the listed
// clients with their names (for the role user, those no association grants
// the capability on).

#include "Db/Proc/sec_getClientListDontHaveCap.h"
#include "Db/Proc/sec_getJovObjectsForUserWrapper.h"
#include "bench/SeededClients.h"
#include "msg/App.h"

namespace {

using namespace seeded_clients;

std::string clientListXml(int clients) {
    std::vector<int64_t> ids;
    for (int id = 1; id <= clients; ++id) ids.push_back(id);
    App::ClientList list;
    list.setlistint64(ids, 1, 1);
    std::string text;
    list.serialize(text, true);
    return text;
}

std::string clientIdsJson(int clients) {
    std::string json = "[";
    for (int id = 1; id <= clients; ++id) json += (id > 1 ? "," : "") + std::to_string(id);
    return json + "]";
}

void jovObjectsForUserWrapper(benchmark::State& state) {
    database(static_cast<int>(state.range(0)));
    readProcedure<Sec_getJovObjectsForUserWrapper>(
        state, [&](Sec_getJovObjectsForUserWrapper& p) { p.setValues(static_cast<int>(userOf(state)), 3, 0, 1); });
}

void jovObjectsRaw(benchmark::State& state) {
    readRaw(state, "SELECT DISTINCT id, 0, 0, 0, 0 FROM APP_Client WHERE 1" + seenBy(state, "id") + " ORDER BY 1");
}

void clientListDontHaveCap(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    database(clients);
    const std::string xml = clientListXml(clients);
    readProcedure<Sec_getClientListDontHaveCap>(state, [&](Sec_getClientListDontHaveCap& p) {
        p.setValues(static_cast<int>(userOf(state)), static_cast<int>(kRoleCapability), xml.c_str());
    });
}

void clientListDontHaveCapRaw(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    RawStatement raw(database(clients),
                     "SELECT id, name FROM APP_Client WHERE id IN (SELECT value FROM json_each(?1))" +
                         std::string(state.range(1) ? " AND id NOT IN (" : "") +
                         (state.range(1) ? kRoleUserClients + std::string(")") : ""));
    raw.bind(1, clientIdsJson(clients));
    raw.warmUp();
    long long rows = 0;
    for (auto _ : state) rows = raw.readAll();
    reportRows(state, rows);
}

}  // namespace

BENCHMARK(jovObjectsForUserWrapper)->Apply(sizesAndUsers)->Unit(benchmark::kMillisecond);
BENCHMARK(jovObjectsRaw)->Apply(sizesAndUsers)->Unit(benchmark::kMillisecond);
BENCHMARK(clientListDontHaveCap)->Apply(sizesAndUsers)->Unit(benchmark::kMillisecond);
BENCHMARK(clientListDontHaveCapRaw)->Apply(sizesAndUsers)->Unit(benchmark::kMillisecond);
