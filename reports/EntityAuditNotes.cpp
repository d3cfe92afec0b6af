// Audit notes on entities: the entity's kind names where its id is, on which
// entity its permission is tested and with which permission number.

#include "Db/Tbl/archGroupCopy.h"
#include "catalogue/Msg.h"
#include "framework/EvAppMgr.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityProperties.h"
#include "platform/entity/MMMiscDB.h"
#include "platform/entity/MMMountPathDB.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityNew.h"

#include <string>
#include <vector>

namespace {

namespace E = KzEntities::GenericEntityFields;

constexpr const char* kTag = "long int EvAppMgr::onMsgSetEntityAuditNotes(MessageInfo*, std::string&)";
constexpr long kNoAccess = -1;

constexpr auto kSetAuditNotes =
    XmlFrame::evGuiConsole(kTag)
        .sets(App::RegisterSubsystem, EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .initializeLine("Error [%d] returned from FkMessageBase::Initialize")
        .initializeFailure(1, Msg::GUIMSG_GENERIC_FAILURE);

// The entity whose permissions an entity without its own carries: 0 with
// `parentId` set, else the lookup's code (its line logged).
using ParentLookup = int (*)(int id, int& parentId);

int storagePolicyOfCopy(int copyId, int& policyId) {
    ArchGroupCopy_t copy;
    if (int rc = MMMiscDB::getSPCopyInfo(copyId, copy, nullptr)) {
        EvDebug::Error(kTag, "Failed to get Arch Group details for Storage Policy Copy Id [%d] ", copyId);
        return rc;
    }
    policyId = copy.archGroupId;
    return 0;
}

int libraryOfMountPath(int mountPathId, int& libraryId) {
    MMMountPath_t mountPath;
    if (int rc = MMMountPathDB::getInfo(mountPathId, mountPath, nullptr)) {
        EvDebug::Error(kTag, "Unable to get library information for mount path [%d]", mountPathId);
        return rc;
    }
    libraryId = mountPath.libraryId();
    return 0;
}

int storagePolicyOfStore(int storeId, int& policyId) {
    ArchGroupCopy_t copy;
    if (int rc = MMMiscDB::getCopyInfoForStore(storeId, copy, nullptr)) {
        EvDebug::Error(kTag, "Failed to get Arch Group details for SIDB Store Id [%d] ", storeId);
        return rc;
    }
    policyId = copy.archGroupId;
    return 0;
}

struct AuditKind {
    int entityType;
    const FkField& idField;
    int testedType;
    ParentLookup parent;  // null: the entity is tested itself
    int permission;
};

const AuditKind kAuditKinds[] = {
    {3, E::clientId, 3, nullptr, 2},
    {9, E::libraryId, 9, nullptr, 8},
    {11, E::mediaAgentId, 11, nullptr, 10},
    {17, E::storagePolicyId, 17, nullptr, 4},
    {18, E::storagePolicyCopyId, 17, storagePolicyOfCopy, 4},
    {52, E::mountPathId, 9, libraryOfMountPath, 8},
    {115, E::storeId, 17, storagePolicyOfStore, 4},
};

const AuditKind* kindOf(long long entityType) {
    for (const AuditKind& kind : kAuditKinds)
        if (kind.entityType == entityType) return &kind;
    return nullptr;
}

}  // namespace

long EvAppMgr::onMsgSetEntityAuditNotes(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kSetAuditNotes, info, xml, nullptr, [](XmlCall& call) -> long {
        const std::string failure = call.event.evPrintf(Msg::GUIMSG_GENERIC_FAILURE);
        App::SetEntityAuditReq request;
        if (int rc = request.unserialize(call.xml)) {
            EvDebug::Error(kTag, "Error [%d] returned from unserialize", rc);
            return call.answerFailure(1, failure);
        }
        const auto* entity =
            request.getObjectAccessor<KzEntities::GenericEntity>(false, App::SetEntityAuditReqFields::entity);
        if (!entity || !entity->isSet(E::entityType)) {
            EvDebug::Error(kTag, "%s", "Malformed request for SetEntityAuditNotes");
            return call.answerFailure(1, failure);
        }
        const AuditKind* kind = kindOf(entity->getint64(E::entityType));
        if (!kind) {
            EvDebug::Error(kTag, "%s", "Unsupported entity type");
            return call.answerFailure(1, failure);
        }
        const int entityId = static_cast<int>(entity->getint64(kind->idField));
        int testedId = entityId;
        if (kind->parent && kind->parent(entityId, testedId) != 0) return call.answerFailure(1, failure);
        EvSecurityNew security(nullptr, static_cast<int>(call.event.getLocaleId()));
        const int user = static_cast<int>(call.userId);
        bool allowed = false;
        if (int rc = security.hasPermissionForUserOnEntity(allowed, kind->permission, user, kind->testedType, testedId,
                                                           0, 0, 0, 0, 0, 0, 0, 0)) {
            EvDebug::Error(kTag, "User access check failed with error [%d]", rc);
            return call.answerFailure(1, failure);
        }
        if (!allowed) {
            EvDebug::Error(kTag, "User id [%ld] does not have access to entity type [%d], entity id [%d]",
                           static_cast<long>(user), kind->testedType, testedId);
            return call.answerFailure(kNoAccess, security.getErrorMessage());
        }
        const auto* notes = request.getlistobject<App::EntityAudit>(App::SetEntityAuditReqFields::notes, false);
        if (!notes) {
            EvDebug::DebugLvl(kTag, 5, "%s", "No audit notes set. Nothing to write to the Database.");
            return call.respondGeneric();
        }
        if (EntityProperties().setEntityAuditProperties(kind->entityType, entityId, user, *notes) != 0)
            return call.answerFailure(1, failure);
        return call.respondGeneric();
    });
}
