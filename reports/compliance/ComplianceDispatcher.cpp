// The compliance dispatcher: one owned transaction per request, the member
// of the request's route, and on a failure (a failed commit too) the generic
// response of the status and the member's text over what the member wrote.

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "reports/compliance/ComplianceRoutes.h"
#include "reports/compliance/ReportsComplianceHandlers.h"

#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::HandleQr8ComplianceXmlMsg";

constexpr auto kCompliance = XmlFrame::generic(kTag).owned();

}  // namespace

long ReportsComplianceHandlers::handleQr8ComplianceXmlMsg(MessageInfo* info, unsigned long messageType,
                                                          unsigned long halvornId, unsigned long localeId,
                                                          unsigned long userId, long long, std::string& xml) {
    const ComplianceRoute* route = complianceRouteOf(messageType);
    // An unrouted type does nothing: its transaction commits and `xml` stays as it came.
    const long status = runXmlFrame(kCompliance, info, xml, nullptr, [&](XmlCall& call) -> long {
        if (!route) {
            EvDebug::Error(kTag, "Compliance director XML message request [%lu] not handled", messageType);
            return 0;
        }
        EvDebug::DebugLvl(kTag, 5, "Request [%lu] goes to [%s] (rights: %s)", messageType, route->member,
                          complianceRightsName(route->rights));
        return route->run(
            {*route, messageType, halvornId, localeId, userId, call.xml, call.text, call.tran, call, *this});
    });
    if (status != 0) {
        KZGui::GenericResp answer;
        std::string text;
        if (answer.unserialize(xml) == 0) genericResponseCode(answer, &text);
        EvDebug::DebugLvl(kTag, 7, "Error controlling Qr8 manager system for halvorn [%lu]. ErrorString [%s]",
                          halvornId, text.c_str());
        EvDebug::DebugLvl(kTag, 3, "Sending Error to GUI [%s]", xml.c_str());
    }
    return status;
}
