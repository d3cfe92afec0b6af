// The client-group request: the session check, the decode, the name of an
// update resolved to its group, the routes by operation type and the rule
// that decides which answer the caller receives.

#include "framework/EvAppMgr.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvBrowserSession.h"
#include "topology/ClientGroupChangeAudit.h"
#include "topology/ClientGroupFailures.h"
#include "topology/ClientGroupRead.h"

namespace {

constexpr const char* kTag = "EvAppMgr::performClientGroupRequest";
constexpr int kInvalidOperation = 0x2300075C;
constexpr long kNotEncoded = 0xB0008, kNotDecoded = 0xB0002;
constexpr unsigned long kLocalHalvorn = 2;
constexpr int kCreateAudit = 0x5400015E, kUpdateAudit = 0x5400015D, kGroupParameter = 0x550000DE;
constexpr int kClientGroupAlert = 59, kCreatedStatus = 11, kChangedStatus = 9;

enum Operation : long long {
    kRead = 0,
    kCreate = 1,
    kUpdate = 2,
    kDelete = 3,
    kSmartGroupRequest = 4,
    kReadByProcedure = 5,
    kAddMembers = 6,
    kRemoveMembers = 7,
    kSmartGroupPreview = 8,
    kSynchronise = 9,
};

}  // namespace

long EvAppMgr::writeAndAudit(MessageInfo* info, long userId, std::string& xml, App::PerformClientGroupReq& request,
                             long long operation, unsigned long groupId, std::string groupName) {
    std::string oldXml, newXml;
    const bool before = operation != kUpdate ||
                        getCLientGroupPropertiesXMLFromDB(info, 1, groupId, groupName, operation, oldXml, nullptr);
    if (long status = setClientGroup(info, userId, xml, request)) return status;
    if (operation == kCreate) {
        App::PerformClientGroupResp created;
        if (created.unserialize(xml) != 0) return 0;  // a generic answer: the create failed
        auto* entity =
            created.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo)
                ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
        groupId = static_cast<unsigned long>(entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
        groupName = entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupName);
    } else {
        App::GenericResp answer;
        if (answer.unserialize(xml) != 0) {
            EvDebug::Error(kTag, "%s", "Error. Failed to unserialize response message");
            return kNotDecoded;
        }
        if (genericResponseCode(answer, nullptr) != 0) return 0;
        if (!before) {
            App::GenericResp empty;
            SetGenericResp(empty, 0, std::string());
            xml.clear();
            return empty.serialize(xml) != 0 ? kNotEncoded : 0;
        }
    }
    getCLientGroupPropertiesXMLFromDB(info, 1, groupId, groupName, operation, newXml, nullptr);
    if (oldXml.empty() && newXml.empty()) {
        EvDebug::Error(kTag, "%s", "Both old and new XML is empty. Skipping audit");
        return 0;
    }
    auto* audit = new XMLAuditInfo;
    audit->userId = userId;
    audit->clientGroupId = groupId;
    audit->auditOperationId = operation == kCreate ? kCreateAudit : kUpdateAudit;
    audit->auditParamMessageId = kGroupParameter;
    audit->alertType = kClientGroupAlert;
    audit->alertStatus = operation == kCreate ? kCreatedStatus : kChangedStatus;
    audit->clientGroupName = groupName;
    audit->oldXml = oldXml;
    audit->newXml = newXml;
    performXMLAudit(audit);
    return 0;
}

long EvAppMgr::manageClientGroup(MessageInfo* info, unsigned long requestKey, std::string& xml) {
    static const char* const kManageTag = "EvAppMgr::manageClientGroup";
    if (info->messageType != MessageInfo::kNoBrowserSessionType &&
        EvBrowserSession::isBrowserSessionValid(info->browserSessionId) != 1) {
        EvDebug::Error(kManageTag, "Browser session id [%lu] has been closed.",
                       static_cast<unsigned long>(info->browserSessionId));
        return -1;
    }
    if (requestKey == App::PerformClientGroupReq().getTagID())
        performClientGroupRequest(info, static_cast<long>(info->userId), xml);
    else
        EvDebug::Error(kManageTag, "Error. Unknown request received [%lu]", requestKey);
    return 0;
}

long EvAppMgr::performClientGroupRequest(MessageInfo* info, long userId, std::string& xml) {
    const long long requestValue = static_cast<long long>(info->requestValue());
    App::PerformClientGroupReq request;
    if (int status = FkMessageBase::Initialize()) {
        EvDebug::Error(kTag, "%s", "Error. Failed to initialize App::PerformClientGroupReq XML object");
        return status;
    }
    if (int status = request.unserialize(xml)) {
        EvDebug::Error(kTag, "%s", "Error. Failed to unserialize App::PerformClientGroupReq XML object");
        return status;
    }
    EvDebug::DebugLvl(kTag, 10, "Input request [%s]", request.logXML().c_str());
    auto* groupInfo =
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    auto* entity =
        groupInfo->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    unsigned long groupId =
        static_cast<unsigned long>(entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
    const std::string groupName = entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupName);
    long long operation = request.getint64(App::PerformClientGroupReqFields::operationType);
    if (operation == kUpdate && groupId == 0) {
        KZClientGroup named(kLocalHalvorn, groupName);
        named.getClientGroupId(groupId, nullptr);
        entity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, static_cast<int64_t>(groupId));
        if (groupId == 0) {
            operation = kCreate;
            request.setint64(App::PerformClientGroupReqFields::operationType, kCreate);
        }
    }
    long status = 0;
    std::string errorText;
    switch (operation) {
    case kSmartGroupRequest:
    case kSmartGroupPreview: return scgHandleRequest(userId, requestValue, xml, request, nullptr);
    case kAddMembers:
    case kRemoveMembers: return setAssociatedClientsForGroup(info, userId, xml, request);
    case kRead:
    case kReadByProcedure: return getClientGroup(info, userId, xml, request);
    case kCreate:
    case kUpdate: return writeAndAudit(info, userId, xml, request, operation, groupId, groupName);
    case kDelete: return deleteClientGroup(requestValue, userId, xml, request, nullptr, false);
    case kSynchronise: status = synchroniseDiscoveredClientGroup(requestValue, userId, groupId, errorText); break;
    default:
        EvDebug::Error(kTag, "%s", "Failed to perform client group request. Invalid operation type.");
        status = kInvalidOperation;
        errorText = EvEvent().evPrintf(static_cast<unsigned long>(kInvalidOperation));
    }
    App::GenericResp response;
    SetGenericResp(response, static_cast<int>(status), errorText);
    xml.clear();
    if (response.serialize(xml) != 0) {
        EvDebug::Error(kTag, "%s", "Error. Failed to serialize response message");
        return kNotEncoded;
    }
    return status;
}
