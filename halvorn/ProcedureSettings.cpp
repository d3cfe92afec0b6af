// The Halvorn-wide settings kept by their stored procedures: the client
// applications of other vendors, the push-notification configuration, the
// OAuth applications and the Halvorn's notifications. The request, once it
// decodes as its class, goes unchanged to the member's procedure, whose
// document is the answer. One descriptor per member, one worker for all.
//
// Two groups answer failures differently. The first answers a generic
// response with the code of the failure (1 for a failed procedure) and
// returns it; the second answers one with the text of the failure's message
// and returns 0, or returns the transaction's code and leaves the request
// as it came when no transaction can be opened.

#include "Db/Proc/AppGetHalvornNotifications.h"
#include "Db/Proc/AppGetPushNotificationConfig.h"
#include "Db/Proc/AppGetThirdPartyAppInfo.h"
#include "Db/Proc/AppSetHalvornNotifications.h"
#include "Db/Proc/AppSetPushNotificationConfig.h"
#include "Db/Proc/HJ_GetOAuthAppInfo.h"
#include "Db/Proc/HJ_OAuthAppOperation.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"

#include <memory>
#include <string>

namespace {

enum class Group {
    CodeAnswer,     // the failure's code answered and returned
    MessageAnswer,  // the failure's message answered, 0 returned
};

// How a failed procedure is logged.
enum class ProcedureFailureLine { DbCall, Completed, RolledBack };

using Runner = int (*)(const char* tag, DBtran* tran, const std::string& request, std::string& answer);
using RequestMaker = std::unique_ptr<FkMessageBase> (*)();

struct ProcedureSetting {
    XmlFrame frame;
    Group group;
    RequestMaker request;
    Runner run;
    ProcedureFailureLine failureLine;
    const char* sendingLine;
    bool logsResponse;
    // The answer passed once through the message library's decoder and encoder.
    bool reencodes;
    // The request may carry a secret: its text is never logged.
    bool carriesSecret;
};

template <class Request>
std::unique_ptr<FkMessageBase> makeRequest() {
    return std::make_unique<Request>();
}

template <class Procedure, class Record>
int runProcedure(const char* tag, DBtran* tran, const std::string& request, std::string& answer) {
    SprocWrapper<Procedure, Record> procedure(tag, tran);
    procedure.getCursor()->setValues(request.c_str());
    answer.clear();
    return procedure.getXMLFromCursor(answer, nullptr, false, true);
}

// The writers' right: their sibling settings handlers' check.
bool mayManageHalvorn(XmlCall& call) {
    return call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1;
}

constexpr const char* kSendingLine = "Sending XML Request to SP : [%s]";

constexpr ProcedureSetting codeAnswer(XmlFrame frame, RequestMaker request, Runner run,
                                      ProcedureFailureLine failureLine, const char* sendingLine = kSendingLine,
                                      bool logsResponse = true, bool reencodes = false, bool carriesSecret = false) {
    return {frame.sets(App::RegisterSubsystem, KZGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
                .owned()
                .onLayerFailure({kXmlFailureCode, kXmlStepText}),
            Group::CodeAnswer,
            request,
            run,
            failureLine,
            sendingLine,
            logsResponse,
            reencodes,
            carriesSecret};
}

constexpr ProcedureSetting messageAnswer(XmlFrame frame, RequestMaker request, Runner run,
                                         ProcedureFailureLine failureLine) {
    return {frame.sets(App::RegisterSubsystem, KZGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
                .onLayerFailure(kXmlAnsweredStepCodes),
            Group::MessageAnswer,
            request,
            run,
            failureLine,
            kSendingLine,
            true,
            false,
            false};
}

constexpr auto kThirdPartyApps = codeAnswer(
    XmlFrame::generic("int EvAppMgr::getThirdPartyClientApps(MessageInfo*, std::string&)").lines(kErrorLines),
    makeRequest<App::GetClientThirdPartyAppPropReq>, runProcedure<AppGetThirdPartyAppInfo, AppGetThirdPartyAppInfo_t>,
    ProcedureFailureLine::Completed, kSendingLine, false, true);
constexpr auto kGetPushConfig = codeAnswer(
    XmlFrame::generic("int EvAppMgr::GetPushNotificationConfig(MessageInfo*, std::string&)").lines(kErrorLines),
    makeRequest<App::GetPushNotificationConfigReq>,
    runProcedure<AppGetPushNotificationConfig, AppGetPushNotificationConfig_t>, ProcedureFailureLine::DbCall);
constexpr auto kSetPushConfig =
    codeAnswer(XmlFrame::generic("::SetPushNotificationConfig").rights(mayManageHalvorn),
               makeRequest<App::SetPushNotificationConfigReq>,
               runProcedure<AppSetPushNotificationConfig, AppSetPushNotificationConfig_t>, ProcedureFailureLine::DbCall,
               "Sending XML Request to SP AppSetPushNotificationConfig : [%s]");
constexpr auto kGetOAuthApps =
    codeAnswer(XmlFrame::generic("int EvAppMgr::getOAuthApplications(MessageInfo*, std::string&)").lines(kErrorLines),
               makeRequest<App::HJGetApplicationInfoReq>, runProcedure<HJ_GetOAuthAppInfo, HJ_GetOAuthAppInfo_t>,
               ProcedureFailureLine::Completed);
constexpr auto kSetOAuthApps =
    codeAnswer(XmlFrame::generic("::setOAuthApplications").rights(mayManageHalvorn),
               makeRequest<App::HJSetApplicationInfoReq>, runProcedure<HJ_OAuthAppOperation, HJ_OAuthAppOperation_t>,
               ProcedureFailureLine::Completed, kSendingLine, true, false, true);
constexpr auto kGetNotifications = messageAnswer(
    XmlFrame::generic("int EvAppMgr::GetHalvornNotifications(MessageInfo*, std::string&)"),
    makeRequest<App::GetHalvornNotificationReq>, runProcedure<AppGetHalvornNotifications, AppGetHalvornNotifications_t>,
    ProcedureFailureLine::Completed);
constexpr auto kSetNotifications = messageAnswer(
    XmlFrame::generic("::SetHalvornNotifications").rights(mayManageHalvorn),
    makeRequest<App::SetHalvornNotificationReq>, runProcedure<AppSetHalvornNotifications, AppSetHalvornNotifications_t>,
    ProcedureFailureLine::RolledBack);

void logProcedureFailure(const ProcedureSetting& setting, int status, const std::string& answer) {
    const char* tag = setting.frame.tag;
    switch (setting.failureLine) {
    case ProcedureFailureLine::DbCall: EvDebug::Error(tag, "DB call to SP returned with error [%d]", status); break;
    case ProcedureFailureLine::Completed:
        EvDebug::Error(tag, "Request completed with error [%s]", answer.c_str());
        break;
    case ProcedureFailureLine::RolledBack:
        EvDebug::Error(tag, "Request completed with error [%s]. Rolling back any transactions", answer.c_str());
        break;
    }
}

// The procedure's document in the message library's own form; a document
// that does not decode is left as it is.
void reencode(const char* tag, std::string& answer) {
    std::unique_ptr<FkMessageBase> message(XMLDecoder().unSerialize(answer, nullptr));
    if (!message) {
        EvDebug::Error(tag, "%s", "Failure to unserialize XML String");
        return;
    }
    EncodingFlags flags;
    flags.value1 = 5;
    std::string encoded;
    if (XMLEncoder(flags).serialize(*message, encoded, false) == 0) answer = encoded;
}

// The request as its log lines show it.
std::string shown(const ProcedureSetting& setting, const std::string& request) {
    if (!setting.carriesSecret) return request;
    return "a request of " + std::to_string(request.size()) + " bytes, not shown: it may carry a secret";
}

// The procedure on `tran`, its document into `xml`: 0, or its failing status.
int runSetting(const ProcedureSetting& setting, XmlCall& call, DBtran* tran) {
    const char* tag = setting.frame.tag;
    EvDebug::DebugLvl(tag, 3, setting.sendingLine, shown(setting, call.xml).c_str());
    std::string answer;
    const int status = setting.run(tag, tran, call.xml, answer);
    if (setting.logsResponse) EvDebug::DebugLvl(tag, 3, "Response XML from SP : [%s]", answer.c_str());
    if (status != 0) {
        logProcedureFailure(setting, status, answer);
        return status;
    }
    if (setting.reencodes) reencode(tag, answer);
    call.xml = std::move(answer);
    return 0;
}

int runProcedureSetting(const ProcedureSetting& setting, MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(setting.frame.tag, 3, "Input request [%s]", shown(setting, xml).c_str());
    const std::unique_ptr<FkMessageBase> request = setting.request();
    // The second group's own result: the transaction's code when none opens.
    long status = 0;
    const long framed = runXmlFrame(setting.frame, info, xml, request.get(), [&](XmlCall& call) -> long {
        if (setting.group == Group::CodeAnswer) {
            if (runSetting(setting, call, call.tran) != 0) return call.fail(Msg::GUIMSG_GENREP_DB_ERROR);
            return 0;
        }
        std::string text;
        FrameTransaction& tran = call.transaction();
        if (long opened = tran.startOwned(&text)) {
            EvDebug::Error(setting.frame.tag, "%s", text.c_str());
            status = opened;
            return 0;
        }
        const int failed = runSetting(setting, call, tran);
        if (failed == 0 && (status = tran.commitOwned(&text)) == 0) return 0;
        tran.rollback();
        char localized[1025] = {};
        call.event.evPrintf(Msg::GUIMSG_GENREP_DB_ERROR, localized, sizeof localized - 1, 0);
        status = 0;
        return call.answerFailure(failed != 0 ? failed : 1, localized);
    });
    return static_cast<int>(framed != 0 ? framed : status);
}

}  // namespace

int HalvornHandlers::getThirdPartyClientApps(MessageInfo* info, std::string& xml) {
    return runProcedureSetting(kThirdPartyApps, info, xml);
}

int HalvornHandlers::GetPushNotificationConfig(MessageInfo* info, std::string& xml) {
    return runProcedureSetting(kGetPushConfig, info, xml);
}

int HalvornHandlers::SetPushNotificationConfig(MessageInfo* info, std::string& xml) {
    return runProcedureSetting(kSetPushConfig, info, xml);
}

int HalvornHandlers::getOAuthApplications(MessageInfo* info, std::string& xml) {
    return runProcedureSetting(kGetOAuthApps, info, xml);
}

int HalvornHandlers::setOAuthApplications(MessageInfo* info, std::string& xml) {
    return runProcedureSetting(kSetOAuthApps, info, xml);
}

int HalvornHandlers::GetHalvornNotifications(MessageInfo* info, std::string& xml) {
    return runProcedureSetting(kGetNotifications, info, xml);
}

int HalvornHandlers::SetHalvornNotifications(MessageInfo* info, std::string& xml) {
    return runProcedureSetting(kSetNotifications, info, xml);
}
