// sec_getJovObjectsForUserWrapper (the clients a user may see) and
// sec_getClientListDontHaveCap (the listed clients on which a user lacks
// capability 0x2) at 1,000, 10,000 and 100,000 clients, for the
// administrator and for a role user who sees every second client, each
// timed in turn with its raw side (sideBySide). Each raw side returns the
// same rows: for the wrapper one plain prepared SELECT of the clients (for
// the role user, those its entity associations name); for the
// missing-capability list the pugixml parse of the list's text, its ids
// read as numbers, and for the role user one plain prepared SELECT of the
// listed clients that no association grants the capability on, with their
// names (the administrator holds it on all: no row, no statement).

#include "Db/Proc/sec_getClientListDontHaveCap.h"
#include "Db/Proc/sec_getJovObjectsForUserWrapper.h"
#include "bench/SeededClients.h"
#include "msg/App.h"

#include <pugixml.hpp>

#include <cstdlib>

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

void jovObjectsForUserWrapper(benchmark::State& state) {
    RawStatement raw(database(static_cast<int>(state.range(0))),
                     "SELECT DISTINCT id, 0, 0, 0, 0 FROM APP_Client WHERE 1" + seenBy(state, "id") + " ORDER BY 1");
    sideBySide(
        state,
        [&] {
            return procedureRows<Sec_getJovObjectsForUserWrapper>(
                [&](Sec_getJovObjectsForUserWrapper& p) { p.setValues(static_cast<int>(userOf(state)), 3, 0, 1); });
        },
        [&] { return raw.readAll(); });
}

void clientListDontHaveCap(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const std::string xml = clientListXml(clients);
    RawStatement lacking(database(clients),
                         "SELECT j.value, CASE WHEN c.id IS NULL THEN '' ELSE c.name END FROM json_each(?1) j "
                         "LEFT JOIN APP_Client c ON c.id = j.value WHERE j.value NOT IN (" +
                             std::string(kRoleUserClients) + ") ORDER BY j.key");
    const bool role = state.range(1) != 0;
    sideBySide(
        state,
        [&] {
            return procedureRows<Sec_getClientListDontHaveCap>([&](Sec_getClientListDontHaveCap& p) {
                p.setValues(static_cast<int>(userOf(state)), static_cast<int>(kRoleCapability), xml.c_str());
            });
        },
        [&] {
            pugi::xml_document doc;
            if (!doc.load_buffer(xml.data(), xml.size())) std::abort();
            std::string ids = "[";
            for (pugi::xml_node item : doc.document_element().children()) {
                const long long id = std::strtoll(item.child_value(), nullptr, 10);
                if (role) ids += (ids.size() > 1 ? "," : "") + std::to_string(id);
                benchmark::DoNotOptimize(id);
            }
            if (!role) return 0LL;
            lacking.bind(1, ids + "]");
            return lacking.readAll();
        });
}

}  // namespace

BENCHMARK(jovObjectsForUserWrapper)->Apply(sizesAndUsers)->Unit(benchmark::kMillisecond);
BENCHMARK(clientListDontHaveCap)->Apply(sizesAndUsers)->Unit(benchmark::kMillisecond);
