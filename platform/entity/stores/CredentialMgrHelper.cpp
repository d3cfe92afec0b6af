// Saved credentials and their associations with entities (tables of
// schema/credentials.sql). A user may use a credential when the rights model
// makes the user an administrator, when the user owns it, or when an entity
// association of kind 143 on it names the user, one of the user's groups or
// the user as owner.

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/security/EvRights.h"

#include <string>
#include <vector>

namespace {

constexpr long long kCredentialEntityKind = 143;

}  // namespace

int CredentialMgrHelper::getRightsOnCredentialsForUser(int userId, int credentialId, int& rights, void* tran) {
    rights = 0;
    DBtran* db = static_cast<DBtran*>(tran);
    if (evIsAdministrator(db, static_cast<uint32_t>(userId))) {
        rights = 1;
        return 0;
    }
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(db,
                          "SELECT 1 FROM APP_Credential WHERE id = ?1 AND ownerUserId = ?2 UNION ALL "
                          "SELECT 1 FROM UMUserandGroupEntityAssociation WHERE entityType = ?3 AND objectId = ?1 AND "
                          "(userId = ?2 OR ownerUserId = ?2 OR groupId IN "
                          "(SELECT groupId FROM UMUserGroupMembers WHERE userId = ?2)) LIMIT 1",
                          {static_cast<long long>(credentialId), static_cast<long long>(userId), kCredentialEntityKind},
                          &rows, &error))
        return fail(static_cast<int>(rc),
                    "reading the rights on credential " + std::to_string(credentialId) + " failed: " + error);
    rights = rows.empty() ? 0 : 1;
    return 0;
}

int CredentialMgrHelper::getCredentialIdFromAssocIdForEntity(int assocId, int& credentialId, int& entityId,
                                                             int& entityType, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran),
                          "SELECT credentialId, entityId, entityType FROM APP_CredentialAssoc WHERE id = ?1",
                          {static_cast<long long>(assocId)}, &rows, &error))
        return fail(static_cast<int>(rc),
                    "reading credential association " + std::to_string(assocId) + " failed: " + error);
    if (rows.empty())
        return fail(kEntityNotFound, "credential association " + std::to_string(assocId) + " does not exist");
    credentialId = static_cast<int>(rows[0][0].asInt64());
    entityId = static_cast<int>(rows[0][1].asInt64());
    entityType = static_cast<int>(rows[0][2].asInt64());
    return 0;
}

int CredentialMgrHelper::getCredentialNameForId(int credentialId, std::string& name, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran), "SELECT name FROM APP_Credential WHERE id = ?1",
                          {static_cast<long long>(credentialId)}, &rows, &error))
        return fail(static_cast<int>(rc), "reading credential " + std::to_string(credentialId) + " failed: " + error);
    if (rows.empty()) return fail(kEntityNotFound, "credential " + std::to_string(credentialId) + " does not exist");
    name = rows[0][0].asText();
    return 0;
}

// The account of the association's credential, or of `credentialId` when
// no association is given; the password as stored. Credentials keep no
// domain or account type: those come back empty and 0.
int CredentialMgrHelper::getCredentialsFromAssocIdForEntity(int assocId, int credentialId, int& usedCredentialId,
                                                            std::string& user, std::string& password,
                                                            std::string& domain, int& type, void* tran) {
    if (assocId > 0) {
        int entityId = 0, entityType = 0;
        if (int rc = getCredentialIdFromAssocIdForEntity(assocId, credentialId, entityId, entityType, tran)) return rc;
    }
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran), "SELECT userName, password FROM APP_Credential WHERE id = ?1",
                          {static_cast<long long>(credentialId)}, &rows, &error))
        return fail(static_cast<int>(rc), "reading credential " + std::to_string(credentialId) + " failed: " + error);
    if (rows.empty()) return fail(kEntityNotFound, "credential " + std::to_string(credentialId) + " does not exist");
    usedCredentialId = credentialId;
    user = rows[0][0].asText();
    password = rows[0][1].asText();
    domain.clear();
    type = 0;
    return 0;
}

int CredentialMgrHelper::setAssocIdforEntity(int& assocId, int credentialId, int entityId, int entityType, void* tran) {
    DBtran* db = static_cast<DBtran*>(tran);
    std::string name;
    if (int rc = getCredentialNameForId(credentialId, name, tran)) return rc;
    std::string error;
    if (long rc =
            dbExecute(db, "INSERT INTO APP_CredentialAssoc (credentialId, entityType, entityId) VALUES (?1, ?2, ?3)",
                      {static_cast<long long>(credentialId), static_cast<long long>(entityType),
                       static_cast<long long>(entityId)},
                      &error))
        return fail(static_cast<int>(rc),
                    "associating credential " + std::to_string(credentialId) + " failed: " + error);
    std::vector<DbRow> rows;
    if (long rc = dbQuery(db, "SELECT last_insert_rowid()", {}, &rows, &error))
        return fail(static_cast<int>(rc), error);
    assocId = static_cast<int>(rows[0][0].asInt64());
    return 0;
}

int CredentialMgrHelper::deleteAssocIdForEntity(int assocId, int entityId, int entityType, void* tran) {
    std::string error;
    if (long rc = dbExecute(
            static_cast<DBtran*>(tran),
            "DELETE FROM APP_CredentialAssoc WHERE id = ?1 AND ((?2 = 0 AND ?3 = 0) OR (entityId = ?2 AND entityType = "
            "?3))",
            {static_cast<long long>(assocId), static_cast<long long>(entityId), static_cast<long long>(entityType)},
            &error))
        return fail(static_cast<int>(rc),
                    "removing credential association " + std::to_string(assocId) + " failed: " + error);
    std::vector<DbRow> removed;
    if (long rc = dbQuery(static_cast<DBtran*>(tran), "SELECT changes()", {}, &removed, &error))
        return fail(static_cast<int>(rc), error);
    if (removed[0][0].asInt64() == 0)
        return fail(kEntityNotFound, "credential association " + std::to_string(assocId) + " of entity " +
                                         std::to_string(entityId) + " does not exist");
    return 0;
}
