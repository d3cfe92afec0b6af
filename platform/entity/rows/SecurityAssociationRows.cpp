/*
 * Changes the permission rows of an entity, telling the two kinds apart by ownerUserId: 0 for a
 * holder's own row, anything else for an owner's.
 */
#include "platform/entity/rows/SecurityAssociationRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace SecurityAssociationRows {

using namespace RowQueries;

// The bitwise OR keeps the permissions an owner already has: 4 combined with 1 gives 5, and
// repeating the call changes nothing.
long grantOwners(long long capabilities, long long entityType, unsigned long entityId, DBtran* tran,
                 std::string& error) {
    return execute(tran,
                   "UPDATE UMUserandGroupEntityAssociation SET capabilities = capabilities | ?1 WHERE entityType = ?2 "
                   "AND objectId = ?3 AND ownerUserId <> 0",
                   {capabilities, entityType, entityId}, &error);
}

long removeHolder(long long entityType, unsigned long entityId, long long userId, long long groupId, DBtran* tran,
                  std::string& error) {
    return execute(tran,
                   "DELETE FROM UMUserandGroupEntityAssociation WHERE entityType = ?1 AND objectId = ?2 AND userId = "
                   "?3 AND groupId = ?4 AND ownerUserId = 0",
                   {entityType, entityId, userId, groupId}, &error);
}

// Inserts without looking for an existing row of this holder, so replacing a holder's capabilities
// means calling removeHolder first with the same user and group pair.
long addHolder(long long userId, long long groupId, long long capabilities, long long entityType,
               unsigned long entityId, DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, capabilities, "
                   "entityType, objectId, ownerUserId) VALUES (?1, ?2, 0, ?3, ?4, ?5, 0)",
                   {userId, groupId, capabilities, entityType, entityId}, &error);
}

}  // namespace SecurityAssociationRows
