// The client network settings request: the console asks whether the caller
// may manage the client's network settings before it shows them. The answer
// is a generic response, code 0 on success too; a refusal carries the
// security manager's text and raises alert 3020 with it.

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"

#include <string>

namespace {

// The alert of a refusal (the request prepares it with condition 7, which a refusal turns to 12).
constexpr long kNetworkSettingsAlert = 3020, kRefusedCondition = 12;

constexpr auto kNetworkSettingsForClient =
    XmlFrame::console("onMsgNetworkSettingsForClient")
        .sets(TMMsg::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kErrorLines.withEncode("ErrorCode [%d] returned from respErr::serialize."));

}  // namespace

int HalvornHandlers::onMsgNetworkSettingsForClient(MessageInfo* info, std::string& xml) {
    TMMsg::NetworkSettingsForClientReq request;
    return static_cast<int>(runXmlFrame(kNetworkSettingsForClient, info, xml, &request, [&](XmlCall& call) -> long {
        const long halvornId = static_cast<long>(KZHalvornInfo::kLocalHalvornId);
        FkMessageBase* client = request.getObjectAccessor(true, TMMsg::NetworkSettingsForClientReqFields::client);
        const long clientId = static_cast<long>(client->getint64(KzEntities::ClientEntityFields::clientId));
        if (call.security.canManageClient(call.userId, halvornId, clientId) == 1) return call.respondGeneric();
        const std::string text = call.security.getResponseString();
        EvDebug::Error(call.frame.tag, "%s", text.c_str());
        EvAlertEx alert;
        alert.setWhomId(static_cast<long>(call.userId), nullptr);
        alert.setHalvornId(halvornId, "");
        alert.setAlert(kNetworkSettingsAlert, nullptr);
        alert.setCondition(kRefusedCondition);
        alert << text.c_str();
        alert.setComment(alert.getMsgString());
        alert.sendAlert(0, 0, 0);
        return call.fail(text);
    }));
}
