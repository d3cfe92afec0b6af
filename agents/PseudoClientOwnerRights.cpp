// The owner of a new pseudo client: the console user who asked for it gets
// the owner capabilities (in the new security model or the old), the
// rule-based client groups learn of the client, and the user's capability
// cache takes it in. The Oracle sequence first associates the user with the
// client and gives the capabilities to the client's owners; the Db2 one
// writes the client's owners property in the old model and names the user
// in the new one. Every step runs in the caller's transaction;
// undoing is that transaction's job.

#include "Db/Proc/Qr8UpdateWBAClientOwners.h"
#include "Db/Proc/sec_AssociatePseudoClient.h"
#include "Db/Proc/sec_populateCache_OneEntity.h"
#include "Db/Tbl/UMUserandGroupEntityAssociation.h"
#include "agents/AgentsHandlers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityMgr.h"

#include <string>
#include <vector>

namespace {

constexpr long long kOwnerCapabilities = 3;
constexpr unsigned long kClientAssociationType = 2009;
constexpr int kClientEntityType = 3, kCapabilityEntityType = 122, kUserEntityType = 13;
constexpr int kDb2InstanceOwners = 2, kUserAssociation = 2;
constexpr int kOwnerCapabilityNumbers[] = {1, 2};
constexpr int kScgUpdateClientToken = 29;
constexpr int kNoRow = 100;

// The new model's request: the two owner capabilities, given to the user
// `holderId`, or to the client's owners when it is 0.
App::SecurityAssociationForEntityList ownerCapabilities(uint32_t holderId) {
    App::SecurityAssociationForEntityList request;
    auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
        true, App::SecurityAssociationForEntityListFields::header);
    header->getObjectAccessor<KzEntities::LocaleEntity>(true, KzEntities::ProcessingInstructionInfoFields::locale)
        ->setint64(KzEntities::LocaleEntityFields::locale, 0);
    auto* associations = request.getlistobject<App::SecurityAssociation>(
        App::SecurityAssociationForEntityListFields::associations, true);
    associations->emplace_back();
    auto* permissions = associations->back().getObjectAccessor<App::SecurityPermissionSet>(
        true, App::SecurityAssociationFields::permissions);
    auto* entities =
        permissions->getlistobject<KzEntities::GenericEntity>(App::SecurityPermissionSetFields::permissions, true);
    for (int capability : kOwnerCapabilityNumbers) {
        entities->emplace_back();
        entities->back().setint64(KzEntities::GenericEntityFields::entityType, kCapabilityEntityType);
        entities->back().setint64(KzEntities::GenericEntityFields::permissionId, capability);
    }
    permissions->setint64(App::SecurityPermissionSetFields::permissionKind, 1);
    if (holderId != 0) {
        auto* holders = associations->back().getlistobject<KzEntities::GenericEntity>(
            App::SecurityAssociationFields::userOrGroup, true);
        holders->emplace_back();
        holders->back().setint64(KzEntities::GenericEntityFields::userId, holderId);
        holders->back().setint64(KzEntities::GenericEntityFields::entityType, kUserEntityType);
        associations->back().setint64(App::SecurityAssociationFields::associationType, kUserAssociation);
    }
    return request;
}

// The old model: the client's owner row holds the owner capabilities; an
// existing one is updated, never doubled. 0, or the failing status.
int writeOwnerRow(DBtran* tran, uint32_t userId, uint32_t clientId) {
    UMUserandGroupEntityAssociation rows(tran);
    rows.setWhere("entityType = %lu AND objectId = %lu AND ownerUserId <> 0", kClientAssociationType,
                  static_cast<unsigned long>(clientId));
    const int found = getNextRow(&rows, nullptr, 0, 0);
    if (found == 0) return rows.rowUpdate("capabilities = %lld", kOwnerCapabilities);
    // A failed read is no "no row": it fails, so no second owner row is written.
    if (found != kNoRow) return found;
    UMUserandGroupEntityAssociation_t row;
    row.capabilities = kOwnerCapabilities;
    row.entityType = static_cast<int>(kClientAssociationType);
    row.objectId = static_cast<int>(clientId);
    row.ownerUserId = static_cast<int>(userId);
    UMUserandGroupEntityAssociation insert(tran);
    insert.setValues(&row);
    return insert.rowInsert();
}

// The owner capabilities in the model in force; the new model names `holderId`.
bool grantOwnerCapabilities(DBtran* tran, bool newModel, uint32_t holderId, uint32_t userId, uint32_t clientId,
                            const char* shortTag) {
    if (newModel) {
        App::SecurityAssociationForEntityList request = ownerCapabilities(holderId);
        EntityProperties properties(1, 0, false, tran);
        if (properties.setSecurityNew(request, true, kClientEntityType, clientId, 0, 0, 0, 0, 0, 0, 0, 0, false) != 0) {
            EvDebug::Error(shortTag, "Failed set owner permissions");
            return false;
        }
        EvDebug::DebugLvl(shortTag, 7, " New Setting the capabilities for entity type [%u] and entityId [%u]",
                          static_cast<unsigned>(kClientAssociationType), clientId);
        return true;
    }
    const int rc = writeOwnerRow(tran, userId, clientId);
    if (rc != 0 && rc != kNoRow) {
        EvDebug::Error(shortTag, "Failed to update the table UMUserandGroupEntityAssociation with error [%d]", rc);
        return false;
    }
    EvDebug::DebugLvl(shortTag, 7, "Setting the capabilities [%lld] for entity type [%u] and entityId [%u]",
                      kOwnerCapabilities, static_cast<unsigned>(kClientAssociationType), clientId);
    return true;
}

// The rule-based client groups learn of the client (work token 29), then
// the user's capability cache takes it in: false when the cache failed.
bool refreshForNewClient(DBtran* tran, uint32_t userId, uint32_t clientId, const char* shortTag, const char* pushLine) {
    App::ProcessSCGUpdate refresh;
    refresh.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, App::ProcessSCGUpdateFields::header)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, userId);
    std::string xml;
    refresh.serialize(xml);
    EvDebug::DebugLvl(shortTag, 7, pushLine, static_cast<int>(clientId));
    if (CWorkQueueRequest::SubmitWorkQueueRequest(kScgUpdateClientToken, clientId, 0, xml, tran, false, false, false) !=
        1)
        EvDebug::Error(shortTag,
                       "Failed to push work token [WORK_TOKEN_SCG_UPDATE_CLIENT] to refresh smart client group for "
                       "the client [%d]",
                       static_cast<int>(clientId));

    Sec_populateCache_OneEntity refreshCache(tran);
    refreshCache.setValues(static_cast<int>(userId), kClientEntityType, static_cast<int>(clientId), 0, 0, 0, 0, 1);
    if (getOneRow(&refreshCache, false, -1, 0) != kNoRow) {
        EvDebug::Error(shortTag, "Could not refresh the capabilities of the user");
        return false;
    }
    return true;
}

}  // namespace

bool AgentsHandlers::grantPseudoClientOwnerRights(DBtran* tran, uint32_t userId, uint32_t clientId, const char* tag,
                                                  const char* shortTag) {
    Sec_AssociatePseudoClient associate(tran);
    associate.setValues(static_cast<int>(userId), static_cast<int>(clientId));
    if (int rc = getOneRow(&associate, false, -1, 0)) {
        EvDebug::Error(tag, "Failed to execute sec_AssociatePseudoClient [%d].", rc);
        return false;
    }
    if (associate.getDataPtr()->errorCode != 0) {
        EvDebug::Error(tag, "Error in execution of sec_AssociatePseudoClient [%s].", associate.getDataPtr()->errorMsg);
        return false;
    }
    EvSecurityMgr security(0);
    return grantOwnerCapabilities(tran, security.isNewSecurity(), 0, userId, clientId, shortTag) &&
           refreshForNewClient(tran, userId, clientId, shortTag,
                               "Pushing work token [WORK_TOKEN_SCG_UPDATE_CLIENT] to refresh smart client group for "
                               "the client [%d]");
}

bool AgentsHandlers::grantDb2PseudoClientOwnerRights(DBtran* tran, uint32_t userId, const char* userName,
                                                     uint32_t clientId, const char* shortTag) {
    EvSecurityMgr security(0);
    const bool newModel = security.isNewSecurity();
    if (!newModel) {
        Qr8UpdateWBAClientOwners owners(tran);
        owners.setValues(static_cast<long long>(clientId), userName, kDb2InstanceOwners, 0, static_cast<int>(userId));
        const int rc = getOneRow(&owners, false, -1, 0);
        if (rc != 0 || owners.getDataPtr()->o_errorCode != 0) {
            EvDebug::Error(shortTag, "Error returned from Qr8UpdateWBAClientOwners, [%d], [%s]",
                           rc != 0 ? rc : owners.getDataPtr()->o_errorCode, owners.getDataPtr()->o_errorStr);
            EvDebug::Error(shortTag, "Could not set the user [%s] as the owner of the client", userName);
            return false;
        }
    }
    if (!grantOwnerCapabilities(tran, newModel, userId, userId, clientId, shortTag)) return false;
    if (refreshForNewClient(tran, userId, clientId, shortTag,
                            "Pushing work token[WORK_TOKEN_SCG_UPDATE_CLIENT] to refresh smart client group for the "
                            "client [%d]"))
        return true;
    EvDebug::Error(shortTag, "Could not set the user [%s] as the owner of the client", userName);
    return false;
}
