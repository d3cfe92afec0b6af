// The client-group request: the session check, the decode, the name of an
// update resolved to its group, the routes by operation type and the rule
// that decides which answer the caller receives. Every failure is answered:
// the request text never stays behind as the answer.

#include "catalogue/Msg.h"
#include "framework/EvAppMgr.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XMLSerializer.h"
#include "platform/security/EvBrowserSession.h"
#include "topology/ClientGroupChangeAudit.h"
#include "topology/ClientGroupFailures.h"
#include "topology/ClientGroupRead.h"

namespace {

constexpr const char* kTag = "EvAppMgr::performClientGroupRequest";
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

// A generic response with `status` (narrowed to 32 bits) and `text` as the
// answer: the status, or kXmlSerializeFailed when it cannot be encoded.
long answerStatus(std::string& xml, long status, const std::string& text) {
    App::GenericResp response;
    SetGenericResp(response, static_cast<int>(status), text);
    xml.clear();
    if (response.serialize(xml) != 0) {
        EvDebug::Error(kTag, "%s", "Error. Failed to serialize response message");
        return kXmlSerializeFailed;
    }
    return status;
}

// The error code of an answer that is a generic response, 0 for any other
// answer; false when a generic response cannot be read.
bool answeredCode(const std::string& xml, long& code) {
    App::GenericResp answer;
    std::string tag;
    uint32_t key = 0;
    code = 0;
    if (XMLSerializer().GetTagAndTagIDFromXML(xml, tag, key) != 0 || key != answer.getTagID()) return true;
    if (answer.unserialize(xml) != 0) return false;
    code = genericResponseCode(answer, nullptr);
    return true;
}

// Which answer the caller receives after a create, update or delete, a
// synchronisation or an invalid operation: the handler's own error stands;
// otherwise a failed status, or `replace`, answers the generic response of
// the status and `text`; otherwise the handler's answer stands (0).
long applyResponseRule(std::string& xml, long status, const std::string& text, bool replace) {
    long code = 0;
    if (!answeredCode(xml, code)) {
        EvDebug::Error(kTag, "%s", "Error. Failed to unserialize response message");
        return answerStatus(xml, kXmlUnserializeFailed, kUnserializeFailedText);
    }
    if (code != 0) return status;
    if (status != 0 || replace) return answerStatus(xml, status, text);
    return 0;
}

}  // namespace

long EvAppMgr::writeAndAudit(MessageInfo* info, long userId, std::string& xml, App::PerformClientGroupReq& request,
                             long long operation, unsigned long groupId, std::string groupName) {
    std::string oldXml, newXml;
    const bool before = operation != kUpdate ||
                        getCLientGroupPropertiesXMLFromDB(info, 1, groupId, groupName, operation, oldXml, nullptr);
    const long status = setClientGroup(info, userId, xml, request);
    long code = 0;
    if (status != 0 || !before || !answeredCode(xml, code) || code != 0)
        return applyResponseRule(xml, status, std::string(), !before);
    if (operation == kCreate) {
        App::PerformClientGroupResp created;
        if (created.unserialize(xml) != 0) {
            EvDebug::Error(kTag, "%s", "Error. Failed to serialize response message");
            return answerStatus(xml, kXmlSerializeFailed, kSerializeFailedText);
        }
        auto* entity =
            created.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo)
                ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
        if (entity->isSet(KzEntities::ClientGroupEntityFields::clientGroupId))
            groupId = static_cast<unsigned long>(entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
        if (entity->isSet(KzEntities::ClientGroupEntityFields::clientGroupName))
            groupName = entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupName);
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

namespace {

// The operation handed to its handler; the synchronisation and an invalid
// operation are answered here.
long route(EvAppMgr& manager, MessageInfo* info, long userId, std::string& xml, App::PerformClientGroupReq& request,
           long long operation, unsigned long groupId, const std::string& groupName) {
    const long long requestValue = static_cast<long long>(info->requestValue());
    long status = 0;
    std::string errorText;
    switch (operation) {
    case kSmartGroupRequest:
    case kSmartGroupPreview: return manager.scgHandleRequest(userId, requestValue, xml, request, nullptr);
    case kAddMembers:
    case kRemoveMembers: return manager.setAssociatedClientsForGroup(info, userId, xml, request);
    case kRead:
    case kReadByProcedure: return manager.getClientGroup(info, userId, xml, request);
    case kCreate:
    case kUpdate: return manager.writeAndAudit(info, userId, xml, request, operation, groupId, groupName);
    case kDelete: return manager.deleteClientGroup(requestValue, userId, xml, request, nullptr, false);
    case kSynchronise:
        status = manager.synchroniseDiscoveredClientGroup(requestValue, userId, groupId, errorText);
        break;
    default:
        EvDebug::Error(kTag, "%s", "Failed to perform client group request. Invalid operation type.");
        status = Msg::InvalidOperationType;
        errorText = EvEvent().evPrintf(Msg::InvalidOperationType);
    }
    return applyResponseRule(xml, status, errorText, true);
}

}  // namespace

long EvAppMgr::manageClientGroup(MessageInfo* info, unsigned long requestKey, std::string& xml) {
    static const char* const kManageTag = "EvAppMgr::manageClientGroup";
    if (info->messageType != MessageInfo::kNoBrowserSessionType &&
        EvBrowserSession::isBrowserSessionValid(info->browserSessionId) != 1) {
        EvDebug::Error(kManageTag, "Browser session id [%lu] has been closed.",
                       static_cast<unsigned long>(info->browserSessionId));
        return -1;
    }
    if (requestKey == App::PerformClientGroupReq().getTagID()) {
        performClientGroupRequest(info, static_cast<long>(info->userId), xml);
    } else {
        EvDebug::Error(kManageTag, "Error. Unknown request received [%lu]", requestKey);
        answerStatus(xml, kXmlUnserializeFailed, kUnserializeFailedText);
    }
    return 0;
}

long EvAppMgr::performClientGroupRequest(MessageInfo* info, long userId, std::string& xml) {
    App::PerformClientGroupReq request;
    if (int status = FkMessageBase::Initialize()) {
        EvDebug::Error(kTag, "%s", "Error. Failed to initialize App::PerformClientGroupReq XML object");
        return answerStatus(xml, status, kInitializeFailedText);
    }
    if (int status = request.unserialize(xml)) {
        EvDebug::Error(kTag, "%s", "Error. Failed to unserialize App::PerformClientGroupReq XML object");
        return answerStatus(xml, status, kUnserializeFailedText);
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
    const std::string requestText = xml;
    const long status = route(*this, info, userId, xml, request, operation, groupId, groupName);
    // A handler that failed before it answered leaves the request text: its status is answered.
    return xml == requestText ? answerStatus(xml, status, std::string()) : status;
}
