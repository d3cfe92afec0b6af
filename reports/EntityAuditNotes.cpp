// Audit notes on entities, written and read: the entity's kind names where
// its id is, on which entity its permission is tested and with which
// permission number.

#include "Db/Tbl/archGroupCopy.h"
#include "catalogue/messages/Common.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/media/MMMiscDB.h"
#include "platform/entity/media/MMMountPathDB.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityNew.h"
#include "reports/ReportsHandlers.h"

#include <optional>
#include <string>
#include <vector>

namespace {

namespace E = KzEntities::GenericEntityFields;

constexpr const char* kTag = "long int EvAppMgr::onMsgSetEntityAuditNotes(MessageInfo*, std::string&)";
constexpr const char* kGetTag = "int EvAppMgr::onMsgGetEntityAuditNotes(MessageInfo*, std::string&)";
constexpr long kNoAccess = -1;

// Both requests answer an EVGui::GenericResp on failure.
constexpr XmlFrame auditNotesFrame(const char* tag) {
    return XmlFrame::evGuiConsole(tag)
        .sets(App::RegisterSubsystem, EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withInitialize("Error [%d] returned from FkMessageBase::Initialize"))
        .onInitializeFailure({kXmlFailureCode, Msg::GUIMSG_GENERIC_FAILURE});
}
constexpr auto kSetAuditNotes = auditNotesFrame(kTag);
constexpr auto kGetAuditNotes =
    auditNotesFrame(kGetTag).lines(XmlLines{}.withEncode("Error [%d] returned from response::serialize"));

// The entity whose permissions an entity without its own carries: 0 with
// `parentId` set, else the lookup's code (its line logged).
using ParentLookup = int (*)(const char* tag, int id, int& parentId);

int storagePolicyOfCopy(const char* tag, int copyId, int& policyId) {
    ArchGroupCopy_t copy;
    if (int rc = MMMiscDB::getSPCopyInfo(copyId, copy, nullptr)) {
        EvDebug::Error(tag, "Failed to get Arch Group details for Storage Policy Copy Id [%d] ", copyId);
        return rc;
    }
    policyId = copy.archGroupId;
    return 0;
}

int libraryOfMountPath(const char* tag, int mountPathId, int& libraryId) {
    MMMountPath_t mountPath;
    if (int rc = MMMountPathDB::getInfo(mountPathId, mountPath, nullptr)) {
        EvDebug::Error(tag, "Unable to get library information for mount path [%d]", mountPathId);
        return rc;
    }
    libraryId = mountPath.libraryId();
    return 0;
}

int storagePolicyOfStore(const char* tag, int storeId, int& policyId) {
    ArchGroupCopy_t copy;
    if (int rc = MMMiscDB::getCopyInfoForStore(storeId, copy, nullptr)) {
        EvDebug::Error(tag, "Failed to get Arch Group details for SIDB Store Id [%d] ", storeId);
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

// The set tests a storage entity's notes on the entity its rights come from.
const AuditKind kSetKinds[] = {
    {3, E::clientId, 3, nullptr, 2},
    {9, E::libraryId, 9, nullptr, 8},
    {11, E::mediaAgentId, 11, nullptr, 10},
    {17, E::storagePolicyId, 17, nullptr, 4},
    {18, E::storagePolicyCopyId, 17, storagePolicyOfCopy, 4},
    {52, E::mountPathId, 9, libraryOfMountPath, 8},
    {115, E::storeId, 17, storagePolicyOfStore, 4},
};

// The read tests permission 31 on the entity itself, a mount path's on its library.
constexpr int kReadAuditNotes = 31;
const AuditKind kGetKinds[] = {
    {3, E::clientId, 3, nullptr, kReadAuditNotes},
    {9, E::libraryId, 9, nullptr, kReadAuditNotes},
    {11, E::mediaAgentId, 11, nullptr, kReadAuditNotes},
    {17, E::storagePolicyId, 17, nullptr, kReadAuditNotes},
    {18, E::storagePolicyCopyId, 18, nullptr, kReadAuditNotes},
    {52, E::mountPathId, 9, libraryOfMountPath, kReadAuditNotes},
    {115, E::storeId, 115, nullptr, kReadAuditNotes},
};

template <size_t N>
const AuditKind* kindOf(const AuditKind (&kinds)[N], long long entityType) {
    for (const AuditKind& kind : kinds)
        if (kind.entityType == entityType) return &kind;
    return nullptr;
}

struct AuditEntity {
    const AuditKind* kind;
    int entityId;
};

// The request's entity once the caller's permission on it is checked, with
// `request` decoded from the request text, its entity at `entityField`;
// empty when the request was answered (the failure, or the refusal -1).
template <size_t N>
std::optional<AuditEntity> checkedEntity(XmlCall& call, FkMessageBase& request, const FkField& entityField,
                                         const AuditKind (&kinds)[N], const char* malformedLine,
                                         const std::string& failure) {
    if (int rc = request.unserialize(call.xml)) {
        EvDebug::Error(call.frame.tag, "Error [%d] returned from unserialize", rc);
        call.answerFailure(1, failure);
        return std::nullopt;
    }
    const auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(false, entityField);
    if (!entity || !entity->isSet(E::entityType)) {
        EvDebug::Error(call.frame.tag, "%s", malformedLine);
        call.answerFailure(1, failure);
        return std::nullopt;
    }
    const AuditKind* kind = kindOf(kinds, entity->getint64(E::entityType));
    if (!kind) {
        EvDebug::Error(call.frame.tag, "%s", "Unsupported entity type");
        call.answerFailure(1, failure);
        return std::nullopt;
    }
    const long long requestedId = entity->getint64(kind->idField);
    if (!isEntityId(requestedId)) {
        EvDebug::Error(call.frame.tag, "Entity id [%lld] of entity type [%d] names no entity", requestedId,
                       kind->entityType);
        call.answerFailure(1, failure);
        return std::nullopt;
    }
    const int entityId = static_cast<int>(requestedId);
    int testedId = entityId;
    if (kind->parent && kind->parent(call.frame.tag, entityId, testedId) != 0) {
        call.answerFailure(1, failure);
        return std::nullopt;
    }
    EvSecurityNew security(nullptr, static_cast<int>(call.event.getLocaleId()));
    const int user = static_cast<int>(call.userId);
    bool allowed = false;
    if (int rc = security.hasPermissionForUserOnEntity(allowed, kind->permission, user, kind->testedType, testedId, 0,
                                                       0, 0, 0, 0, 0, 0, 0)) {
        EvDebug::Error(call.frame.tag, "User access check failed with error [%d]", rc);
        call.answerFailure(1, failure);
        return std::nullopt;
    }
    if (!allowed) {
        EvDebug::Error(call.frame.tag, "User id [%ld] does not have access to entity type [%d], entity id [%d]",
                       static_cast<long>(user), kind->testedType, testedId);
        call.answerFailure(kNoAccess, security.getErrorMessage());
        return std::nullopt;
    }
    return AuditEntity{kind, entityId};
}

}  // namespace

long ReportsHandlers::onMsgSetEntityAuditNotes(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kSetAuditNotes, info, xml, nullptr, [](XmlCall& call) -> long {
        const std::string failure = call.event.evPrintf(Msg::GUIMSG_GENERIC_FAILURE);
        App::SetEntityAuditReq request;
        const auto target = checkedEntity(call, request, App::SetEntityAuditReqFields::entity, kSetKinds,
                                          "Malformed request for SetEntityAuditNotes", failure);
        if (!target) return 0;
        const auto* notes = request.getlistobject<App::EntityAudit>(App::SetEntityAuditReqFields::notes, false);
        if (!notes) {
            EvDebug::DebugLvl(kTag, 5, "%s", "No audit notes set. Nothing to write to the Database.");
            return call.respondGeneric();
        }
        if (EntityProperties().setEntityAuditProperties(target->kind->entityType, target->entityId,
                                                        static_cast<int>(call.userId), *notes) != 0)
            return call.answerFailure(1, failure);
        return call.respondGeneric();
    });
}

// The notes are answered as the entity property service writes them; a
// mount path's are its own, its permission its library's.
int ReportsHandlers::onMsgGetEntityAuditNotes(MessageInfo* info, std::string& xml) {
    runXmlFrame(kGetAuditNotes, info, xml, nullptr, [](XmlCall& call) -> long {
        const std::string failure = call.event.evPrintf(Msg::GUIMSG_GENERIC_FAILURE);
        App::GetEntityAuditReq request;
        const auto target = checkedEntity(call, request, App::GetEntityAuditReqFields::entity, kGetKinds,
                                          "Malformed request for GetEntityAuditNotes", failure);
        if (!target) return 0;
        std::string notes;
        if (EntityProperties().getEntityAuditProperties(target->kind->entityType, target->entityId, notes) != 0)
            return call.answerFailure(1, failure);
        call.xml = notes;
        EvDebug::DebugLvl(kGetTag, 10, "AppGetEntityAuditNotesProc Output:[%s]", call.xml.c_str());
        return 0L;
    });
    return xml.empty() ? static_cast<int>(kXmlSerializeFailed) : 0;
}
