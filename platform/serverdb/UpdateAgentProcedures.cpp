// Body of the list of clients that could become update agents: every
// client not marked deleted that the user may see, with its local path for
// update packages and, when it already hosts an agent, that agent's share.

#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// ?1 the user when hiding is on for the user (0: no restriction).
ServerProcedureRegistration uaConfigClients("GetClientListForUAConfig", [](ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    int rc = call.query(
        "SELECT c.id, c.name, COALESCE((SELECT p.attrVal FROM APP_ClientProp p WHERE p.componentNameId = c.id AND "
        "p.attrName = 'Patch Local Location' AND p.modified = 0 ORDER BY p.id DESC LIMIT 1), ''), "
        "COALESCE((SELECT u.SWSharePath FROM PatchUpdateAgentInfo u WHERE u.clientId = c.id AND u.isDeleted <> 1 "
        "ORDER BY u.id LIMIT 1), '') FROM APP_Client c WHERE c.id > 0 AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d "
        "WHERE d.componentNameId = c.id AND d.attrName = 'Deleted' AND d.modified = 0 AND d.attrVal = '1') "
        "ORDER BY c.name COLLATE NOCASE, c.id",
        {}, &rows);
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    const auto user = static_cast<unsigned long>(call.args().at(0).asInt64());
    EvVisibilityCheck visibility(0);
    for (DbRow& row : rows)
        if (!user || visibility.canSeeClient(user, static_cast<unsigned long>(row[0].asInt64())))
            call.result.push_back(std::move(row));
    return 0;
});

}  // namespace
