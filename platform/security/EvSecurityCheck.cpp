// The checks of EvSecurityCheck that name their user.

#include "platform/security/EvSecurityCheck.h"

#include "platform/db/DbSql.h"

#include <vector>

// The name only finds the id; the overload taking an id decides, and it also turns down disabled
// users. Among users sharing a name, the lowest id counts.
bool EvSecurityCheck::canQuendal(const std::string& userName, long halvornId, long clientId, long appTypeId,
                                 long instanceId, long backupsetId) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc =
            dbQuery(nullptr, "SELECT id FROM UMUsers WHERE name = ?1 ORDER BY id LIMIT 1", {userName}, &rows, &error)) {
        refuse("The user [" + userName + "] could not be read: " + error + " (" + std::to_string(rc) + ")");
        return false;
    }
    // An empty name is refused even if some row carries it. Past this test rows[0] exists.
    if (userName.empty() || rows.empty()) {
        refuse("User [" + userName + "] is not known");
        return false;
    }
    return canQuendal(static_cast<unsigned long>(rows[0][0].asInt64()), halvornId, clientId, appTypeId, instanceId,
                      backupsetId);
}
