/*
 * Finds the subclient marked for command-line use and returns it as a resolved identity. Null
 * stands alike for a failed query, no match and a failed resolution, so a caller cannot tell them
 * apart.
 */
#include "platform/entity/CommandLineSubclient.h"

#include "platform/db/DbSql.h"

#include <vector>

std::unique_ptr<ApplicationId> CommandLineSubclient::getCommandLineAppId(unsigned long halvornId,
                                                                         unsigned long clientId, unsigned long appType,
                                                                         unsigned long instanceId,
                                                                         unsigned long backupSetId, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    // A `backupSetId` of 0 matches every backup set. Subclients with the status bit of value 4 are
    // left out, and the lowest id wins when several carry the mark.
    if (dbQuery(static_cast<DBtran*>(tran),
                "SELECT A.id FROM APP_Application A, APP_SubClientProp P WHERE A.clientId = ?1 AND A.appTypeId = ?2 "
                "AND A.instance = ?3 AND (?4 = 0 OR A.backupSet = ?4) AND (A.subclientStatus & 4) = 0 "
                "AND P.componentNameId = A.id "
                "AND P.attrName = 'CommandLineSubclient' AND P.modified = 0 AND P.attrVal = '1' ORDER BY A.id LIMIT 1",
                {clientId, appType, instanceId, backupSetId}, &rows, &error) != 0 ||
        rows.empty())
        return nullptr;
    auto identity = std::make_unique<ApplicationId>(halvornId, static_cast<unsigned long>(rows[0][0].asInt64()));
    // Resolved before it is handed out, so the caller never receives an identity that holds just
    // the two ids.
    if (identity->getApplicationId(tran) != 0) return nullptr;
    return identity;
}
