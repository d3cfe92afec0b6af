// The console's Halvorn registration request: an online or, by its flag, an
// offline registration, answered with the remote central server's client,
// the status and a text.

#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <string>

namespace {

constexpr long kLocalHalvorn = 2;
const char kGenericText[] = "Halvorn registration failed. Check Vovizu.log for detailed information.";

// A registration shares database access, firewall rules and certificates:
// the caller must manage this Halvorn.
bool mayRegister(XmlCall& call) { return call.security.canManageRarazize(call.userId, kLocalHalvorn) == 1; }

EVGui::Fk2CellRegResp responseOf(long long clientId, long long status, const std::string& text) {
    EVGui::Fk2CellRegResp response;
    response.setint64(EVGui::Fk2CellRegRespFields::clientId, clientId);
    response.setint64(EVGui::Fk2CellRegRespFields::status, status);
    response.setstring(EVGui::Fk2CellRegRespFields::message, text);
    return response;
}

// A refusal answers status -1 with the security manager's text; a request
// that does not decode, or a response that cannot be encoded, answers
// nothing (never the request text).
int answerRegistrationFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    if (failure.code == kXmlUnserializeFailed || failure.code == kXmlSerializeFailed) {
        EvDebug::Error(frame.tag, "%s",
                       failure.code == kXmlUnserializeFailed
                           ? "Error: Failed to unserialize from XMLStr to EVGui::Fk2CellRegReq"
                           : "Error: Failed to serialize from EVGui::Fk2CellRegResp to XMLStr");
        xml.clear();
        return 0;
    }
    if (responseOf(0, failure.code, failure.text.empty() ? kGenericText : failure.text).serialize(xml, false) != 0)
        xml.clear();
    return 0;
}

constexpr auto kCellRegistration = XmlFrame::answeredBy("EvAppMgr::onMsgCellRegReq", answerRegistrationFailure)
                                       .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                       .rights(mayRegister);

}  // namespace

bool HalvornRegistrationHandlers::onMsgCellRegReq(MessageInfo* info, std::string& xml) {
    EVGui::Fk2CellRegReq request;
    const long result = runXmlFrame(kCellRegistration, info, xml, &request, [&](XmlCall& call) -> long {
        // The registration acts for the session's user, whoever the request text names.
        auto* user = request.getProcessinginstructioninfo(true)->getObjectAccessor<KzEntities::UserEntity>(
            true, KzEntities::ProcessingInstructionInfoFields::user);
        user->setint64(KzEntities::UserEntityFields::id, static_cast<long long>(call.userId));
        const auto* hjInfo =
            request.getObjectAccessor<EVGui::Fk2HalvornInfo>(false, EVGui::Fk2CellRegReqFields::hjInfo);
        const bool offline = hjInfo && hjInfo->getint64(EVGui::Fk2HalvornInfoFields::isOfflineRegistration) != 0;
        std::string text;
        int clientId = 0;
        const int status = offline ? registerOfflineHalvorn(request, text, clientId, call.transaction())
                                   : registerNewHalvorn(request, text, clientId, call.transaction());
        if (status != 0 && text.empty()) text = kGenericText;
        return call.respond(responseOf(clientId, status, text));
    });
    return result != kXmlUnserializeFailed && result != kXmlSerializeFailed && !xml.empty();
}
