// The point-in-time views of a subclient whose backup data is exported as a
// network share: a changed configuration is stored, queued as a work item for
// the share's NFS server client and marked in progress, all in the request's
// transaction, so a failure leaves the stored views as they were.

#include "catalogue/messages/Common.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetPointInTimeViewsRequest";
constexpr long kHalvorn = 2;
constexpr int kNfsObjectStoreViewsToken = 32;

using Request = App::setPointInTimeViewsRequest;
namespace RequestField = App::setPointInTimeViewsRequestFields;

App::setPointInTimeViewsResponse answerOf(long code, const std::string& text) {
    App::GenericEntityResponse status;
    status.setint64(App::GenericEntityResponseFields::errorCode, code);
    if (!text.empty()) status.setstring(App::GenericEntityResponseFields::errorString, text);
    App::setPointInTimeViewsResponse response;
    response.setObjectAccessor(App::setPointInTimeViewsResponseFields::response, status);
    return response;
}

// Every failure, the frame's own too, is answered in the request's own
// response; the message layer and the decode with their localized texts.
int pointInTimeAnswer(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    long code = failure.code;
    std::string text = failure.text;
    if (code == kXmlInitializeFailed || code == kXmlUnserializeFailed) {
        code = code == kXmlInitializeFailed ? Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR
                                            : Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR;
        text = EvEvent().evPrintf(static_cast<unsigned long>(code));
    }
    xml.clear();
    if (int rc = answerOf(code, text).serialize(xml, false)) {
        EvDebug::Error(frame.tag, "ErrorCode [%d] returned from respMsg::serialize.", rc);
        xml.clear();
    }
    return 0;
}

constexpr auto kSetPointInTimeViews =
    XmlFrame::answeredBy(kTag, pointInTimeAnswer).sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem).owned();

long failed(XmlCall& call) {
    return call.answerFailure(Msg::GUIMSG_INTERNALERROR, call.event.evPrintf(Msg::GUIMSG_INTERNALERROR));
}

long setViews(XmlCall& call, Request& request, const std::string& requestText) {
    auto* entity = request.getObjectAccessor<KzEntities::SubClientEntity>(false, RequestField::subclient);
    if (!entity) {
        EvDebug::Error(kTag, "Subclient details not set.");
        return call.answerFailure(Msg::RequestWithoutSubclient, call.event.evPrintf(Msg::GUIMSG_INTERNALERROR));
    }
    const auto subclientId =
        static_cast<unsigned long>(entity->getint64(KzEntities::SubClientEntityFields::subclientId));
    ApplicationId identity(kHalvorn, subclientId);
    if (identity.getApplicationId() != 0) {
        EvDebug::Error(kTag, "ERROR: Failed to identify subclient params from subclient id [%ld]",
                       static_cast<long>(subclientId));
        return failed(call);
    }
    AppIdInfo ids;
    identity.getAppIdInfo(ids);
    const std::string userName(call.info->userName, strnlen(call.info->userName, sizeof call.info->userName));
    call.event.DebugLvl(kTag, 6, " checking permission for userId : [%d], username : [%s]",
                        static_cast<int>(call.userId), userName.c_str());
    if (!call.security.canManageApplication(call.userId, kHalvorn, static_cast<long>(ids.clientId),
                                            static_cast<long>(ids.appTypeId), static_cast<long>(ids.instanceId),
                                            static_cast<long>(ids.backupSetId), static_cast<long>(subclientId))) {
        const std::string refusal = call.security.getResponseString();
        EvDebug::Error(kTag, "Security error returned for subclient [%d] : %s", static_cast<int>(subclientId),
                       refusal.c_str());
        return call.answerFailure(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, refusal);
    }
    Subclient subclient(subclientId);
    const std::string requested = request.getstring(RequestField::viewConfiguration);
    std::string stored;
    subclient.getvornexViewConfiguration(stored);
    if (stored == requested) return call.respond(answerOf(0, ""));
    if (int rc = subclient.setvornexViewConfiguration(requested)) {
        EvDebug::Error(kTag, "ErrorCode [%d] returned from setvornexViewConfiguration function", rc);
        return failed(call);
    }
    std::string serverName = request.getstring(RequestField::nfsServerName);
    if (serverName.empty()) {
        if (int rc = subclient.getvornexNFSServers(serverName)) {
            EvDebug::Error(kTag, "ErrorCode [%d] returned from getvornexNFSServers function", rc);
            return failed(call);
        }
    }
    unsigned long serverId = 0;
    if (int rc = KZClient(serverName, false, 0).getClientId(serverId); rc || serverId == 0) {
        EvDebug::Error(kTag, "ErrorCode [%d] returned while getting client Id for NFS Server[%s]", rc,
                       serverName.c_str());
        return failed(call);
    }
    if (CWorkQueueRequest::SubmitWorkQueueRequest(kNfsObjectStoreViewsToken, serverId, 0, requestText, nullptr, false,
                                                  false, false) != 1) {
        EvDebug::Error(kTag, "Failed to insert WORK_TOKEN_NFS_OBJECT_STORE_PIT WorkQueue request for Client Id [%lu].",
                       serverId);
        return failed(call);
    }
    if (int rc = subclient.setvornexConfigOperationInProgress(true)) {
        EvDebug::Error(kTag, "ErrorCode [%d] returned from setvornexConfigOperationInProgress function", rc);
        return failed(call);
    }
    return call.respond(answerOf(0, ""));
}

}  // namespace

long EntitySettingHandlers::onMsgSetPointInTimeViewsRequest(MessageInfo* info, std::string& xml) {
    const std::string requestText = xml;
    Request request;
    runXmlFrame(kSetPointInTimeViews, info, xml, &request,
                [&](XmlCall& call) { return setViews(call, request, requestText); });
    return xml.empty() ? kXmlSerializeFailed : 0;
}
