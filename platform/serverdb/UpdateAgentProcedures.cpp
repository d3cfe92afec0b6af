// Body of the list of clients that could become update agents: every
// client not marked deleted that the user may see, with its local path for
// update packages and, when it already hosts an agent, that agent's share;
// handed on as it is read.

#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// ?1 the user when hiding is on for the user (0: no restriction).
ServerProcedureRegistration uaConfigClients("GetClientListForUAConfig", [](ProcedureCall& call, std::string* error) {
    ListRights rights(call.args().at(0).asInt64(), call.args().at(0).asInt64() != 0);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<DbValue> params;
    const std::string sql =
        "SELECT c.id, c.name, COALESCE((SELECT p.attrVal FROM APP_ClientProp p WHERE p.componentNameId = c.id AND "
        "p.attrName = 'Patch Local Location' AND p.modified = 0 ORDER BY p.id DESC LIMIT 1), ''), "
        "COALESCE((SELECT u.SWSharePath FROM PatchUpdateAgentInfo u WHERE u.clientId = c.id AND u.isDeleted <> 1 "
        "ORDER BY u.id LIMIT 1), '') FROM APP_Client c WHERE c.id > 0 AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d "
        "WHERE d.componentNameId = c.id AND d.attrName = 'Deleted' AND d.modified = 0 AND d.attrVal = '1')" +
        rights.restriction("c.id", &params) + " ORDER BY c.name COLLATE NOCASE, c.id";
    return call.stream(sql, params, nullptr);
});

}  // namespace
