#include "platform/entity/rows/CredentialRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace CredentialRows {

using namespace RowQueries;

namespace {

// A number the connection of `tran` keeps about its last statement.
long connectionNumber(DBtran* tran, const char* sql, long long& value, std::string* error) {
    std::vector<DbRow> found;
    if (long status = rows(tran, sql, {}, found, error)) return status;
    value = found[0][0].asInt64();
    return 0;
}

}  // namespace

long userGrant(DBtran* tran, long long credentialId, long long userId, long long entityKind, std::vector<DbRow>& found,
               std::string* error) {
    return rows(tran,
                "SELECT 1 FROM APP_Credential WHERE id = ?1 AND ownerUserId = ?2 UNION ALL "
                "SELECT 1 FROM UMUserandGroupEntityAssociation WHERE entityType = ?3 AND objectId = ?1 AND "
                "(userId = ?2 OR ownerUserId = ?2 OR groupId IN "
                "(SELECT groupId FROM UMUserGroupMembers WHERE userId = ?2)) LIMIT 1",
                {credentialId, userId, entityKind}, found, error);
}

long association(DBtran* tran, long long assocId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran, "SELECT credentialId, entityId, entityType FROM APP_CredentialAssoc WHERE id = ?1", {assocId},
                found, error);
}

long name(DBtran* tran, long long credentialId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran, "SELECT name FROM APP_Credential WHERE id = ?1", {credentialId}, found, error);
}

long account(DBtran* tran, long long credentialId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran, "SELECT userName, password FROM APP_Credential WHERE id = ?1", {credentialId}, found, error);
}

long associate(DBtran* tran, long long credentialId, long long entityType, long long entityId, std::string* error) {
    return execute(tran, "INSERT INTO APP_CredentialAssoc (credentialId, entityType, entityId) VALUES (?1, ?2, ?3)",
                   {credentialId, entityType, entityId}, error);
}

long addedAssociation(DBtran* tran, long long& assocId, std::string* error) {
    return connectionNumber(tran, "SELECT last_insert_rowid()", assocId, error);
}

long dissociate(DBtran* tran, long long assocId, long long entityId, long long entityType, std::string* error) {
    return execute(tran,
                   "DELETE FROM APP_CredentialAssoc WHERE id = ?1 AND ((?2 = 0 AND ?3 = 0) OR (entityId = ?2 AND "
                   "entityType = ?3))",
                   {assocId, entityId, entityType}, error);
}

long removedAssociations(DBtran* tran, long long& removed, std::string* error) {
    return connectionNumber(tran, "SELECT changes()", removed, error);
}

}  // namespace CredentialRows
