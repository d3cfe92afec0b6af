#pragma once
// The users and user groups that hold permissions on an entity
// (UMUserandGroupEntityAssociation): a row per holder, its capabilities a
// bit per permission; the owners' rows have an ownerUserId. Each call runs
// on `tran` (null: the thread's connection) and answers 0 or the
// database's code, with its text in `error`.

#include <string>

class DBtran;

namespace SecurityAssociationRows {

// Adds the capabilities to every owner's row of the entity.
long grantOwners(long long capabilities, long long entityType, unsigned long entityId, DBtran* tran,
                 std::string& error);
// Removes the holder's own row on the entity (not an owner's).
long removeHolder(long long entityType, unsigned long entityId, long long userId, long long groupId, DBtran* tran,
                  std::string& error);
// A row of the holder on the entity with the capabilities.
long addHolder(long long userId, long long groupId, long long capabilities, long long entityType,
               unsigned long entityId, DBtran* tran, std::string& error);

}  // namespace SecurityAssociationRows
