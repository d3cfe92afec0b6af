// Saved credentials and their associations with entities (tables of
// schema/credentials.sql). A user may use a credential when the rights model
// makes the user an administrator, when the user owns it, or when an entity
// association of kind 143 on it names the user, one of the user's groups or
// the user as owner.

#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/rows/CredentialRows.h"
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
    if (long rc = CredentialRows::userGrant(db, credentialId, userId, kCredentialEntityKind, rows, &error))
        return fail(static_cast<int>(rc),
                    "reading the rights on credential " + std::to_string(credentialId) + " failed: " + error);
    rights = rows.empty() ? 0 : 1;
    return 0;
}

int CredentialMgrHelper::getCredentialIdFromAssocIdForEntity(int assocId, int& credentialId, int& entityId,
                                                             int& entityType, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = CredentialRows::association(static_cast<DBtran*>(tran), assocId, rows, &error))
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
    if (long rc = CredentialRows::name(static_cast<DBtran*>(tran), credentialId, rows, &error))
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
    if (long rc = CredentialRows::account(static_cast<DBtran*>(tran), credentialId, rows, &error))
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
    if (long rc = CredentialRows::associate(db, credentialId, entityType, entityId, &error))
        return fail(static_cast<int>(rc),
                    "associating credential " + std::to_string(credentialId) + " failed: " + error);
    long long added = 0;
    if (long rc = CredentialRows::addedAssociation(db, added, &error)) return fail(static_cast<int>(rc), error);
    assocId = static_cast<int>(added);
    return 0;
}

int CredentialMgrHelper::deleteAssocIdForEntity(int assocId, int entityId, int entityType, void* tran) {
    std::string error;
    if (long rc = CredentialRows::dissociate(static_cast<DBtran*>(tran), assocId, entityId, entityType, &error))
        return fail(static_cast<int>(rc),
                    "removing credential association " + std::to_string(assocId) + " failed: " + error);
    long long removed = 0;
    if (long rc = CredentialRows::removedAssociations(static_cast<DBtran*>(tran), removed, &error))
        return fail(static_cast<int>(rc), error);
    if (removed == 0)
        return fail(kEntityNotFound, "credential association " + std::to_string(assocId) + " of entity " +
                                         std::to_string(entityId) + " does not exist");
    return 0;
}
