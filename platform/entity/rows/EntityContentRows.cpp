#include "platform/entity/rows/EntityContentRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace EntityContentRows {

long removeOrphanedSubclientContent(DBtran* tran, int subclientKind, std::string& error) {
    return RowQueries::execute(tran,
                               "DELETE FROM APP_EntityContent WHERE ownerKind = ?1 AND NOT EXISTS (SELECT 1 FROM "
                               "APP_Application A WHERE A.id = APP_EntityContent.ownerId)",
                               {subclientKind}, &error);
}

}  // namespace EntityContentRows
