// Body of the restore-destination lookup: the clients that hold an agent of
// the source data's application type, one client's rows adjacent.

#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// Application types whose destinations are instances: one row per instance.
bool carriesInstance(long long appType) { return appType == 104 || appType == 125; }

// ?1 the user when hiding is on for the user (0 when not), ?2 application
// type, ?3 source client, ?4 source instance name, ?5 option flags, ?6
// source instance: every client with an agent of that type that is not
// marked deleted and that the user may see. The source and the options
// select nothing here; the caller chooses among the rows.
ServerProcedureRegistration compatClients("getCompatAppClient", [](ProcedureCall& call, std::string* error) {
    const DbValue& appType = call.args().at(1);
    std::vector<DbRow> rows;
    // client, name, instance, instance name, display name
    std::string sql =
        "SELECT c.id, c.name, " +
        std::string(carriesInstance(appType.asInt64())
                        ? "COALESCE(i.id, 0), COALESCE(i.name, ''), c.displayName FROM APP_Client c "
                          "JOIN APP_JOVName j ON j.clientId = c.id AND j.appTypeId = ?1 "
                          "LEFT JOIN (SELECT DISTINCT a.clientId, n.id, n.name FROM APP_Application a "
                          "JOIN APP_InstanceName n ON n.id = a.instance WHERE a.appTypeId = ?1 "
                          "AND (a.subclientStatus & 4) = 0) i ON i.clientId = c.id "
                        : "0, '', c.displayName FROM APP_Client c JOIN APP_JOVName j ON j.clientId = c.id "
                          "AND j.appTypeId = ?1 ") +
        "WHERE c.id > 0 AND NOT EXISTS (SELECT 1 FROM APP_ClientProp p WHERE p.componentNameId = c.id AND "
        "p.attrName = 'Deleted' AND p.modified = 0 AND p.attrVal = '1') "
        "ORDER BY c.name COLLATE NOCASE, c.id, 4 COLLATE NOCASE";
    if (int rc = call.query(sql, {appType}, &rows)) {
        *error = call.error();
        return rc;
    }
    const auto user = static_cast<unsigned long>(call.args().at(0).asInt64());
    EvVisibilityCheck visibility(0);
    const auto type = static_cast<unsigned long>(appType.asInt64());
    for (DbRow& row : rows) {
        const auto client = static_cast<unsigned long>(row[0].asInt64());
        const auto instance = static_cast<unsigned long>(row[2].asInt64());
        if (user && !(instance ? visibility.canSeeInstance(user, client, type, instance)
                               : visibility.canSeejOv(user, client, type)))
            continue;
        call.result.push_back({row[0], row[1], appType, row[2], row[3], row[4]});
    }
    return 0;
});

}  // namespace
