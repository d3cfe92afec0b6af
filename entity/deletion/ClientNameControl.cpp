// The client name control request: the caller's right to manage the
// central server, then the worker of the operation type.

#include "entity/deletion/ClientNameControl.h"

#include "catalogue/messages/Common.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"

#include <vector>

namespace {

namespace Req = EVGui::ClientNameControlReqFields;
namespace Resp = EVGui::ClientNameControlRespFields;

constexpr size_t kLongestName = 1024;
constexpr long kClientChangeAlert = 3020, kClientChangeCondition = 7, kRefusalCondition = 12;

std::string localized(unsigned long messageId) {
    char text[1024] = {};
    EvEvent().evPrintf(messageId, text, sizeof text, 0);
    return text;
}

// The frame's own failures: the message layer, the decode.
int nameControlFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    EVGui::ClientNameControlResp response;
    setNameControlOutcome(response, kNameControlFailed,
                          failure.code == kXmlInitializeFailed ? localized(Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR)
                                                               : localized(Msg::ClientPropertiesNotSet));
    if (const int code = response.serialize(xml, false)) {
        EvDebug::Error(frame.tag, "ErrorCode [%d] return from EVGui::ClientNameControlResp::serialize.", code);
        xml.clear();
    }
    return 0;
}

// A request that does not decode is logged with the request's own line.
constexpr auto kClientNameControl =
    XmlFrame::answeredBy("EvAppMgr::onMsgClientNameControl", nameControlFailure)
        .onDecodeFailure({Msg::ClientPropertiesNotSet, kXmlNoText})
        .lines(kDefaultLines.withDecode("ErrorCode [%d] return from EVGui::ClientNameControlReq::unserialize."));

using Worker = bool (EntityDeletionHandlers::*)(void*, void*, EvAlertEx*, FrameTransaction&);

struct Operation {
    long type;
    Worker worker;
    const char* emptyListLine;  // the list must name clients; null: empty means all
};

const Operation kOperations[] = {
    {136, &EntityDeletionHandlers::changeDomainNameForClientList, nullptr},
    {137, &EntityDeletionHandlers::changeDomainNameForClientList,
     "Failed to Change Domain Name. Error: no specified clients."},
    {138, &EntityDeletionHandlers::changeOQHostNameForClientList, nullptr},
    {139, &EntityDeletionHandlers::changeOQHostNameForClientList,
     "Failed to Change Rarazizer Host Name. Error: no specified clients."},
    {147, &EntityDeletionHandlers::changeOQHostName, nullptr},
    {9811, &EntityDeletionHandlers::changeOQDisplayName, nullptr},
};

const Operation* findOperation(long type) {
    for (const Operation& operation : kOperations)
        if (operation.type == type) return &operation;
    return nullptr;
}

}  // namespace

void setNameControlOutcome(EVGui::ClientNameControlResp& response, long code, const std::string& text) {
    auto* error = response.getObjectAccessor<EVGui::ErrorInfo>(true, Resp::errorInfo);
    error->setint64(EVGui::ErrorInfoFields::errorCode, code);
    error->setstring(EVGui::ErrorInfoFields::errorString, text);
}

void setNameControlFailure(EVGui::ClientNameControlResp& response, EvEvent& event, unsigned long messageId) {
    char text[1024] = {};
    event.evPrintf(messageId, text, sizeof text, 0);
    setNameControlOutcome(response, kNameControlFailed, text);
}

long EntityDeletionHandlers::onMsgClientNameControl(MessageInfo* info, std::string& xml) {
    EVGui::ClientNameControlReq request;
    runXmlFrame(kClientNameControl, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = kClientNameControl.tag;
        call.event.DebugLvl(tag, 7, "Has received [%u] elements.", static_cast<unsigned>(info->itemCount()));
        EVGui::ClientNameControlResp response;
        EvAlertEx alert;
        alert.setAlert(kClientChangeAlert, nullptr);
        alert.setCondition(kClientChangeCondition);
        alert.setWhomId(static_cast<long>(call.userId), nullptr);
        setNameControlOutcome(response, kNameControlDone, "");
        const long type = request.getint64(Req::operationType);
        const std::vector<int64_t>* clients = request.getlistint64(Req::clientIds, false);
        if (request.getstring(Req::newName).size() > kLongestName) {
            const std::string text = "The new name is longer than " + std::to_string(kLongestName) + " characters.";
            call.event.Error(tag, "%s", text.c_str());
            setNameControlOutcome(response, kNameControlFailed, text);
        } else if (call.security.canManageRarazize(call.userId, static_cast<long>(request.getint64(Req::halvornId))) !=
                   1) {
            const std::string text = call.security.getResponseString();
            call.event.Error(tag, "%s", text.c_str());
            alert.setCondition(kRefusalCondition);
            alert.setComment(text);
            alert.sendAlert(0, 0, 0);
            setNameControlOutcome(response, kNameControlFailed, text);
        } else if (const Operation* operation = findOperation(type)) {
            if (operation->emptyListLine && (!clients || clients->empty())) {
                call.event.Error(tag, "%s", operation->emptyListLine);
                setNameControlFailure(response, call.event, Msg::ClientPropertiesNotSet);
            } else {
                (this->*operation->worker)(&request, &response, &alert, call.transaction());
            }
        } else {
            call.event.Error(tag, "Failed to Continue the Operation. Error: not a support operation id [%d].",
                             static_cast<int>(type));
            setNameControlFailure(response, call.event, Msg::ClientPropertiesNotSet);
        }
        response.setint64(Resp::operationType, type);
        if (const int code = response.serialize(xml, false)) {
            call.event.Error(tag, "ErrorCode [%d] return from EVGui::ClientNameControlResp::serialize.", code);
            xml.clear();
        }
        return 0;
    });
    return 0;
}
