#pragma once
// Saved credentials (APP_Credential) and their associations with entities
// (APP_CredentialAssoc). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in
// `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace CredentialRows {

// A row when the user owns the credential, or when an association of
// `entityKind` on it names the user, one of the user's groups or the user as
// owner.
long userGrant(DBtran* tran, long long credentialId, long long userId, long long entityKind, std::vector<DbRow>& found,
               std::string* error);
// The association's credential, entity and entity type.
long association(DBtran* tran, long long assocId, std::vector<DbRow>& found, std::string* error);
// The credential's name.
long name(DBtran* tran, long long credentialId, std::vector<DbRow>& found, std::string* error);
// The credential's user name and stored password.
long account(DBtran* tran, long long credentialId, std::vector<DbRow>& found, std::string* error);
// A new association of the credential with the entity.
long associate(DBtran* tran, long long credentialId, long long entityType, long long entityId, std::string* error);
// The id of the association the connection of `tran` added last.
long addedAssociation(DBtran* tran, long long& assocId, std::string* error);
// Removes the association (only when it is of the entity, unless both are 0).
long dissociate(DBtran* tran, long long assocId, long long entityId, long long entityType, std::string* error);
// The number of rows the last removal on the connection of `tran` removed.
long removedAssociations(DBtran* tran, long long& removed, std::string* error);

}  // namespace CredentialRows
