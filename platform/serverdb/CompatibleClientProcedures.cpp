// Body of the restore-destination lookup: the clients that hold an agent of
// the source data's application type, one client's rows adjacent.

#include "platform/security/EvCallerFacts.h"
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
    const long long user = call.args().at(0).asInt64();
    EvCallerFacts facts(nullptr, user);
    if (user)
        if (long failed = facts.readAll(error)) return static_cast<int>(failed);
    for (DbRow& row : rows) {
        if (user) {
            // The instance when there is one, else the agent (the path ends at its first 0).
            EvCapabilitySet held;
            if (long failed = evCapabilitiesOfNode(facts, {0, row[0].asInt64(), appType.asInt64(), row[2].asInt64()},
                                                   &held, error))
                return static_cast<int>(failed);
            if (!held.visible) continue;
        }
        call.result.push_back({row[0], row[1], appType, row[2], row[3], row[4]});
    }
    return 0;
});

}  // namespace
