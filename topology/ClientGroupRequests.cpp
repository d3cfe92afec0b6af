// The client-group request on the XML frame: the name of an update resolved
// to its group, the routes by operation type and the rule that decides which
// answer the caller receives. Every failure is answered: the request text
// never stays behind as the answer.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/GenericRespAnswers.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XMLSerializer.h"
#include "platform/net/EvReturnData.h"
#include "topology/ClientGroupChangeAudit.h"
#include "topology/ClientGroupRead.h"
#include "topology/TopologyHandlers.h"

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
// the status and `text`; otherwise the handler's answer stands.
long applyResponseRule(XmlCall& call, long status, const std::string& text, bool replace) {
    long code = 0;
    if (!answeredCode(call.xml, code)) {
        EvDebug::Error(kTag, "%s", "Error. Failed to unserialize response message");
        return call.answerFailure(kXmlUnserializeFailed, kUnserializeFailedText);
    }
    if (code == 0 && (status != 0 || replace)) return call.answerFailure(status, text);
    return 0;
}

}  // namespace

long TopologyHandlers::writeAndAudit(XmlCall& call, App::PerformClientGroupReq& request, long long operation,
                                     unsigned long groupId, std::string groupName) {
    MessageInfo* info = call.info;
    const long userId = static_cast<long>(call.userId);
    std::string oldXml, newXml;
    // An update whose group cannot be read before it changes is not made: its audit could not name the change.
    if (operation == kUpdate &&
        !getCLientGroupPropertiesXMLFromDB(info, 1, groupId, groupName, operation, oldXml, nullptr)) {
        EvDebug::Error(kTag, "Could not read client group [%lu] before its update", groupId);
        App::GenericResp failure;
        SetGenericRespForCGGet(failure, Msg::ClientGroupInformation, Msg::GUIMSG_GENERIC_FAILURE,
                               static_cast<unsigned long>(EvReturnData::returnLocaleId(info->requestValue())));
        std::string text;
        const long code = genericResponseCode(failure, &text);
        return call.answerFailure(code, text);
    }
    const long status = setClientGroup(info, userId, call.xml, request, call.transaction());
    long code = 0;
    if (status != 0 || !answeredCode(call.xml, code) || code != 0)
        return applyResponseRule(call, status, std::string(), false);
    if (operation == kCreate) {
        App::PerformClientGroupResp created;
        if (created.unserialize(call.xml) != 0) {
            EvDebug::Error(kTag, "%s", "Error. Failed to serialize response message");
            return call.answerFailure(kXmlSerializeFailed, kSerializeFailedText);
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
long route(TopologyHandlers& manager, XmlCall& call, App::PerformClientGroupReq& request, long long operation,
           unsigned long groupId, const std::string& groupName) {
    MessageInfo* info = call.info;
    const long userId = static_cast<long>(call.userId);
    std::string& xml = call.xml;
    const long long requestValue = static_cast<long long>(info->requestValue());
    long status = 0;
    std::string errorText;
    switch (operation) {
    case kSmartGroupRequest:
    case kSmartGroupPreview: return manager.scgHandleRequest(userId, requestValue, xml, request, nullptr);
    case kAddMembers:
    case kRemoveMembers: return manager.setAssociatedClientsForGroup(info, userId, xml, request, call.transaction());
    case kRead:
    case kReadByProcedure: return manager.getClientGroup(info, userId, xml, request);
    case kCreate:
    case kUpdate: return manager.writeAndAudit(call, request, operation, groupId, groupName);
    case kDelete: return manager.deleteClientGroup(requestValue, userId, xml, request, call.transaction(), false);
    case kSynchronise:
        status = manager.synchroniseDiscoveredClientGroup(requestValue, userId, groupId, errorText);
        break;
    default:
        EvDebug::Error(kTag, "%s", "Failed to perform client group request. Invalid operation type.");
        status = Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION;
        errorText = EvEvent().evPrintf(Msg::GUIMSG_CLIENTGROUP_INVALID_OPERATION);
    }
    return applyResponseRule(call, status, errorText, true);
}

// The session checked first; a request of another class answers as one that
// does not decode; every answer is the generic response of its code and text
// unless the route answered.
constexpr auto kManageClientGroup =
    XmlFrame::appGeneric("EvAppMgr::manageClientGroup").checksSession().onLayerFailure(kXmlStepCodes);

// The decoded request: an update that names its group only by a name it does
// not find becomes a create; then its route, whose status goes to `status`.
long dispatch(TopologyHandlers& manager, XmlCall& call, App::PerformClientGroupReq& request, long& status) {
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
    const std::string requestText = call.xml;
    status = route(manager, call, request, operation, groupId, groupName);
    // A handler that failed before it answered leaves the request text: its status is answered.
    if (!call.failureAnswered && call.xml == requestText) return call.answerFailure(status, std::string());
    return 0;
}

}  // namespace

long TopologyHandlers::manageClientGroup(MessageInfo* info, unsigned long requestKey, std::string& xml) {
    const long result =
        requestKey == App::PerformClientGroupReq().getTagID()
            ? performClientGroupRequest(info, static_cast<long>(info->userId), xml)
            : runXmlFrame(kManageClientGroup, info, xml, nullptr, [&](XmlCall& call) {
                  EvDebug::Error(kManageClientGroup.tag, "Error. Unknown request received [%lu]", requestKey);
                  return call.answerFailure(kXmlUnserializeFailed, kUnserializeFailedText);
              });
    // Every outcome but a closed session is in the answer.
    return result == kXmlSessionClosed ? result : 0;
}

long TopologyHandlers::performClientGroupRequest(MessageInfo* info, long, std::string& xml) {
    App::PerformClientGroupReq request;
    long status = 0;
    const long result = runXmlFrame(kManageClientGroup, info, xml, &request,
                                    [&](XmlCall& call) { return dispatch(*this, call, request, status); });
    return result != 0 ? result : status;
}
