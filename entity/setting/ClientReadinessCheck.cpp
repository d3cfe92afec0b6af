// The start of a readiness check over clients and client groups: the
// selection becomes a report's job option, handed to the readiness checker.

#include "catalogue/messages/Common.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/InstallRequestAnswers.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/InstallManagerService.h"

#include <string>
#include <vector>

namespace {

namespace Req = App::CheckClientReadinessReqFields;
namespace Selection = TMMsg::Record128Fields;

constexpr const char* kTag = "EvAppMgr::onMsgClientHJRReq";
constexpr long kInitializeFailedCode = 1, kInvalidInput = 0x30001, kNotStarted = 0x3d000dc7;
constexpr long kLocalHalvorn = 2;

// The encoder's status of the request's answer on this thread, which the
// handler returns: the frame's failure writer answers too.
thread_local int tAnswerStatus = 0;

void answer(long code, const std::string& text, std::string& xml) {
    tAnswerStatus = answerReadinessCheck(kTag, code, text, xml);
}

// The message layer answers 1, the decode kXmlUnserializeFailed, each with its message;
// a rights refusal its code and the security manager's text.
int readinessFailure(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    EvEvent event;
    if (failure.code == kXmlInitializeFailed)
        answer(kInitializeFailedCode, event.evPrintf(Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR), xml);
    else if (failure.code == kXmlUnserializeFailed)
        answer(kXmlUnserializeFailed, event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR), xml);
    else
        answer(failure.code, failure.text, xml);
    return 0;
}

bool mayManageServer(XmlCall& call) { return call.security.canManageRarazize(call.userId, kLocalHalvorn) == 1; }

constexpr auto kClientReadiness = XmlFrame::answeredBy(kTag, readinessFailure).rights(mayManageServer);

// The report option that names the request's selection.
TMMsg::JobOption jobOptionFor(App::CheckClientReadinessReq& request) {
    TMMsg::ReportOption report;
    auto* selection = report.getObjectAccessor<TMMsg::Record128>(true, TMMsg::ReportOptionFields::selection);
    if (request.getint64(Req::allClients)) {
        selection->setint64(Selection::allClients, 1);
    } else {
        if (const auto* clients = request.getlistobject<KzEntities::ClientEntity>(Req::clients, false))
            selection->setlistobject(Selection::clients, *clients);
        if (const auto* groups = request.getlistobject<KzEntities::ClientGroupEntity>(Req::clientGroups, false))
            selection->setlistobject(Selection::clientGroups, *groups);
    }
    TMMsg::JobOption job;
    job.getObjectAccessor<TMMsg::Record375>(true, TMMsg::JobOptionFields::record)
        ->setObjectAccessor(TMMsg::Record375Fields::reportOption, report);
    return job;
}

}  // namespace

int EntitySettingHandlers::onMsgClientHJRReq(MessageInfo* info, std::string& xml) {
    App::CheckClientReadinessReq request;
    tAnswerStatus = 0;
    runXmlFrame(kClientReadiness, info, xml, &request, [&](XmlCall& call) -> long {
        const std::string requestText = xml;
        const auto* clients = request.getlistobject<KzEntities::ClientEntity>(Req::clients, false);
        const auto* groups = request.getlistobject<KzEntities::ClientGroupEntity>(Req::clientGroups, false);
        const auto invalid = [&](const char* line) {
            call.event.Error(kTag, line, requestText.c_str());
            answer(kInvalidInput, call.event.evPrintf(Msg::GUIMSG_XMLERROR), xml);
            return 0L;
        };
        const bool all = request.getint64(Req::allClients) != 0;
        if (!all && !clients && !groups) return invalid("Invalid Client Entity[%s].");
        if (!all && clients && (clients->empty() || !clients->front().isSet(KzEntities::ClientEntityFields::clientId)))
            return invalid("Invalid Client Entity[%s].");
        if (!all && groups &&
            (groups->empty() || !groups->front().isSet(KzEntities::ClientGroupEntityFields::clientGroupId)))
            return invalid("Invalid Client Group Entity[%s].");
        std::string jobText;
        if (jobOptionFor(request).serialize(jobText, false)) {
            call.event.Error(kTag, "Failed to serialize the XML[%s].", requestText.c_str());
            answer(Msg::GUIMSG_XML_SERIAL_FAILED_ERR, call.event.evPrintf(Msg::GUIMSG_XML_SERIAL_FAILED_ERR), xml);
            return 0;
        }
        OQHJReadiness readiness(call.userId);
        if (readiness.startOQClientCheck(jobText) == 0) {
            call.event.Error(kTag, "Halvorn readiness check failed for [%s]", requestText.c_str());
            call.event.Error(kTag, "%s", readiness.lastError().c_str());
            answer(kNotStarted, call.event.evPrintf(kNotStarted), xml);
            return 0;
        }
        answer(0, "", xml);
        return 0;
    });
    return tAnswerStatus;
}
