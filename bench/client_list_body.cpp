// The client list bodies read through their generated classes at 1,000,
// 10,000 and 100,000 clients, for the administrator and for a role user who
// sees every second client (hiding on), each timed in turn with its raw side
// (sideBySide). Every raw side reads the caller's rights as the bodies do
// (RawRights) and filters the same clients:
//  - getclientlistAndInitialProps (81 columns): the statements the body
//    reads from (the clients' stored columns, for the role user only those
//    its entity associations name; every current property of those clients
//    in the list's order, as the body reads them to keep no client's past
//    its row; the server
//    platforms; the switched-off activities; every client's name), each one
//    plain prepared SELECT read to its end;
//  - getClientNameList: one plain SELECT of the same rows, the "Deleted"
//    property joined;
//  - GetClientListForUAConfig (1,000 update agents): the body's own SELECT,
//    for the role user joined to its associations.

#include "Db/Proc/GetClientListForUAConfig.h"
#include "Db/Proc/getClientNameList.h"
#include "Db/Proc/getclientlistAndInitialProps.h"
#include "bench/SeededClients.h"

namespace {

using namespace seeded_clients;

void initialProps(benchmark::State& state) {
    const std::string& path = database(static_cast<int>(state.range(0)));
    RawStatement clients(path,
                         "SELECT c.id, c.name, c.displayName, c.clientDescription, c.net_hostname, "
                         "c.simOperatingSystemId, c.releaseId, c.status, c.specialClientFlags, c.evmgrcPort, "
                         "c.kzdPort, c.GUID FROM APP_Client c WHERE c.id > 0" +
                             seenBy(state, "c.id") + " ORDER BY c.name COLLATE NOCASE, c.id");
    RawStatement properties(path,
                            "SELECT p.componentNameId, p.attrName, p.attrVal FROM APP_Client c CROSS JOIN "
                            "APP_ClientProp p ON p.componentNameId = c.id WHERE c.id > 0 AND p.modified = 0" +
                                seenBy(state, "c.id") + " ORDER BY c.name COLLATE NOCASE, c.id, p.id");
    RawStatement platforms(path, "SELECT DISTINCT clientId FROM APP_Platform WHERE platformType = 1");
    RawStatement activities(path,
                            "SELECT clientId, activityType FROM APP_ActivityControl WHERE appTypeId = 0 AND "
                            "instanceId = 0 AND backupSetId = 0 AND subClientId = 0 AND clientGroupId = 0 AND "
                            "enabled = 0");
    RawStatement names(path, "SELECT id, name FROM APP_Client");
    RawRights rights(path, userOf(state));
    sideBySide(
        state,
        [&] {
            return procedureRows<GetclientlistAndInitialProps>([&](GetclientlistAndInitialProps& p) {
                p.setValues(static_cast<int>(userOf(state)), 0, 0, 0, 0, 1, 0, -1);
            });
        },
        [&] {
            rights.readAll();
            const long long rows = clients.readAll();
            for (RawStatement* statement : {&properties, &platforms, &activities, &names}) statement->readAll();
            return rows;
        });
}

void nameList(benchmark::State& state) {
    const std::string& path = database(static_cast<int>(state.range(0)));
    RawRights rights(path, userOf(state));
    RawStatement raw(path,
                     "SELECT c.id, c.name, COALESCE(d.attrVal, 0), 0, c.kzdPort, c.evmgrcPort, c.GUID, "
                     "c.net_hostname, 0, c.displayName FROM APP_Client c LEFT JOIN APP_ClientProp d ON "
                     "d.componentNameId = c.id AND d.attrName = 'Deleted' AND d.modified = 0 WHERE c.id > 0" +
                         seenBy(state, "c.id") + " ORDER BY c.name COLLATE NOCASE, c.id");
    sideBySide(
        state,
        [&] {
            return procedureRows<GetClientNameList>(
                [&](GetClientNameList& p) { p.setValues(static_cast<int>(userOf(state)), 2, 0, 1, 1, 0, 0, 0, 0); });
        },
        [&] {
            rights.readAll();
            return raw.readAll();
        });
}

void updateAgentClients(benchmark::State& state) {
    const std::string& path = database(static_cast<int>(state.range(0)));
    RawRights rights(path, state.range(1) ? kRoleUser : 0);
    RawStatement raw(
        path,
        "SELECT c.id, c.name, COALESCE((SELECT p.attrVal FROM APP_ClientProp p WHERE p.componentNameId = c.id AND "
        "p.attrName = 'Patch Local Location' AND p.modified = 0 ORDER BY p.id DESC LIMIT 1), ''), "
        "COALESCE((SELECT u.SWSharePath FROM PatchUpdateAgentInfo u WHERE u.clientId = c.id AND u.isDeleted <> 1 "
        "ORDER BY u.id LIMIT 1), '') FROM APP_Client c WHERE c.id > 0 AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d "
        "WHERE d.componentNameId = c.id AND d.attrName = 'Deleted' AND d.modified = 0 AND d.attrVal = '1')" +
            seenBy(state, "c.id") + " ORDER BY c.name COLLATE NOCASE, c.id");
    sideBySide(
        state,
        [&] {
            return procedureRows<GetClientListForUAConfig>(
                [&](GetClientListForUAConfig& p) { p.setValues(state.range(1) ? static_cast<int>(kRoleUser) : 0); });
        },
        [&] {
            rights.readAll();
            return raw.readAll();
        });
}

}  // namespace

BENCHMARK(initialProps)->Apply(sizesAndUsers)->Unit(benchmark::kMillisecond);
BENCHMARK(nameList)->Apply(sizesAndUsers)->Unit(benchmark::kMillisecond);
BENCHMARK(updateAgentClients)->Apply(sizesAndUsers)->Unit(benchmark::kMillisecond);
