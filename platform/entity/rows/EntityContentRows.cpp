#include "platform/entity/rows/EntityContentRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace EntityContentRows {

long removeOrphanedSubclientContent(DBtran* tran, int subclientKind, std::string& error) {
    return RowQueries::execute(tran,
                               "DELETE FROM APP_EntityContent WHERE ownerKind = ?1 AND NOT EXISTS (SELECT 1 FROM "
                               "APP_Application A WHERE A.id = APP_EntityContent.ownerId)",
                               {subclientKind}, &error);
}

long agentContentPaths(DBtran* tran, unsigned long clientId, int subclientKind, unsigned long appType,
                       std::vector<DbRow>& found, std::string& error) {
    return RowQueries::rows(
        tran,
        "SELECT DISTINCT c.path FROM APP_EntityContent c JOIN APP_Application a ON a.id = c.ownerId "
        "WHERE c.ownerKind = ?2 AND c.contentKind = 0 AND a.clientId = ?1 AND a.appTypeId = ?3",
        {static_cast<long long>(clientId), static_cast<long long>(subclientKind), static_cast<long long>(appType)},
        found, &error);
}

}  // namespace EntityContentRows
