// Body of AppClientList (?1 application type, ?2 user, ?4 capability mask;
// ?3 level and ?5 select nothing here): the clients with an agent of that
// type that the user sees (all of them for an administrator), in name
// order; accessFlag is 1 when the user holds every bit of the mask on the
// client's agent.

#include "platform/security/EvCallerFacts.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

ServerProcedureRegistration clientList("AppClientList", [](ProcedureCall& call, std::string* error) {
    const auto& args = call.args();
    std::vector<DbRow> agents;
    int rc = call.query(
        "SELECT DISTINCT c.id, c.name, j.appTypeId FROM APP_JOVName j JOIN APP_Client c ON c.id = j.clientId "
        "WHERE j.appTypeId = ?1 AND c.id > 0 ORDER BY c.name COLLATE NOCASE, c.id",
        {args.at(0)}, &agents);
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    const auto mask = static_cast<uint64_t>(args.at(3).asInt64());
    EvCallerFacts facts(nullptr, args.at(1).asInt64());
    bool administrator = false;
    if (long failed = evIsAdministrator(facts, &administrator, error)) return static_cast<int>(failed);
    for (DbRow& agent : agents) {
        EvCapabilitySet held;
        if (long failed = evCapabilitiesOfNode(facts, {2, agent[0].asInt64(), agent[2].asInt64()}, &held, error))
            return static_cast<int>(failed);
        if (!held.visible && !administrator) continue;
        agent.push_back(DbValue((held.bits[0] & mask) == mask ? 1 : 0));
        call.result.push_back(std::move(agent));
    }
    return 0;
});

}  // namespace
