// The console's client-group quota limit switch: read it, or set it and
// audit the change.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgQuotaLimitsReq";
constexpr int64_t kGet = 1, kSet = 2;

namespace Fields = App::QuotaLimitsReqFields;
namespace Answer = App::QuotaLimitsRespFields;

// Every answer carries the nested generic response, code 0 on success.
// Changing the switch needs the management of the Halvorn; reading it does not.
bool mayChangeSwitch(XmlCall& call) {
    if (call.requestAs<App::QuotaLimitsReq>().getint64(Fields::requestType) != kSet) return true;
    return call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1;
}

// A request that does not decode is answered with the decoder's code.
constexpr auto kQuotaLimits =
    XmlFrame::ownResponse(kTag, encodeNestedGenericAnswer<App::QuotaLimitsResp, Answer::response>)
        .lines(kDefaultLines.withDecode("Failed to unserialize XML request [%s]"))
        .onLayerFailure(kXmlAnsweredStepCodes)
        .rights(mayChangeSwitch);

// Reads the switch; one never stored is off, as the store leaves the default.
int readSwitch(KZGlobalParam& params, bool& enabled) {
    enabled = false;
    const int rc = params.getEnableClientGroupQuotaLimit(enabled);
    return rc == KZGP_NOT_FOUND ? 0 : rc;
}

// The text of `messageId` in the request's locale.
std::string localizedText(EvEvent& event, unsigned long messageId) {
    char text[1024] = {};
    event.evPrintf(messageId, text, sizeof text, 0);
    return text;
}

}  // namespace

int ToolsHandlers::onMsgQuotaLimitsReq(MessageInfo* info, std::string& xml) {
    App::QuotaLimitsReq request;
    EvGuiAudit audit(nullptr);
    runXmlFrame(kQuotaLimits, info, xml, &request, [&](XmlCall& call) {
        KZGlobalParam params;
        const int64_t type = request.getint64(Fields::requestType);
        if (type != kGet && type != kSet) {
            EvDebug::Error(kTag, "Invalid request type in request XML [%s]", call.xml.c_str());
            return call.answerFailure(1, localizedText(call.event, Msg::GUIMSG_XMLERROR));
        }
        App::QuotaLimitsResp response;
        bool enabled = false;
        if (type == kGet) {
            if (int rc = readSwitch(params, enabled)) {
                EvDebug::Error(kTag, "Failed to get the client group quota limit. Error code [%d]", rc);
                return call.answerFailure(rc, localizedText(call.event, Msg::GUIMSG_GENERIC_FAILURE));
            }
            response.setint64(Answer::enabled, enabled ? 1 : 0);
        } else {
            if (!request.isSet(Fields::value)) {
                EvDebug::Error(kTag, "Incomplete request message found in request XML [%s]", call.xml.c_str());
                return call.answerFailure(1, localizedText(call.event, Msg::GUIMSG_XMLERROR));
            }
            const bool wanted = request.getint64(Fields::value) != 0;
            // A switch that cannot be read counts as off.
            if (readSwitch(params, enabled) != 0) enabled = false;
            if (wanted != enabled) {
                if (int rc = params.setEnableClientGroupQuotaLimit(wanted)) {
                    EvDebug::Error(kTag, "Failed to set the client group quota limit. Error code [%d]", rc);
                    return call.answerFailure(rc, localizedText(call.event, Msg::GUIMSG_GENERIC_FAILURE));
                }
                audit.setGUIAuditOperation(Msg::ClientGroupQuotaLimitChanged, static_cast<int>(call.userId));
                EvMessageContainer parameter;
                parameter.SetMessageID(wanted ? Msg::ClientGroupQuotaLimitEnabled : Msg::ClientGroupQuotaLimitDisabled,
                                       true);
                audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
            }
        }
        setNestedAppGenericResponse(response, Answer::response, 0, std::string());
        return call.respond(response);
    });
    if (audit.numParam() > 0 && audit.guiAudit(0) != 0)
        EvDebug::Error(kTag, "%s", "Failed to write the audit record of the client group quota limit change.");
    return 0;
}
