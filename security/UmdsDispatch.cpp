// The directory-service dispatcher and the generic answers of its workers.

#include "catalogue/messages/Common.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvBrowserSession.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsLoggable.h"
#include "security/UmdsRequestTypes.h"

#include <mutex>
#include <stdexcept>

namespace {

constexpr unsigned long kProviderCheckRequest = 0x0D000622;
constexpr size_t kDispatchTextSize = 1024;
constexpr const char* kDispatchTag = "EvAppUMDS::vectorRequests";

// The provider check runs on the login page, before any browser session;
// internal callers and requests without a session have none either.
bool sessionChecked(const MessageInfo* info, unsigned long messageType) {
    return info && messageType != kProviderCheckRequest && info->messageType != MessageInfo::kNoBrowserSessionType;
}

// The message layer, started once for the process; a start that fails is
// tried again by the next request.
bool messageLayerStarted() {
    static std::once_flag started;
    try {
        std::call_once(started, [] {
            if (FkMessageBase::Initialize() != 0) throw std::runtime_error("message layer");
        });
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

void logText(const char* format, const std::string& text) {
    if (EvDebug::writes(7)) EvDebug::DebugLvl(kDispatchTag, 7, format, umdsLoggable(text).c_str());
}

}  // namespace

bool umdsSessionOpen(const MessageInfo& info, const char* tag) {
    if (EvBrowserSession::isBrowserSessionValid(info.browserSessionId)) return true;
    EvDebug::Error(tag, "Browser session id [%lu] has been closed.", static_cast<unsigned long>(info.browserSessionId));
    return false;
}

EvAppUMDS::EvAppUMDS() = default;
EvAppUMDS::~EvAppUMDS() = default;

long EvAppUMDS::HandleUMDSMsg(MessageInfo* info, unsigned long adminScope, unsigned long locale, unsigned long user,
                              unsigned long messageType, std::string& xml) {
    const char* tag = "EvAppUMDS::HandleUMDSMsg";
    EvEvent event;
    std::string handlerText;
    adminScopeId = adminScope;
    localeId = static_cast<long long>(locale);
    userId = user;
    minfo = info;
    if (sessionChecked(info, messageType) && !umdsSessionOpen(*info, tag)) return kXmlSessionClosed;
    const long long requestLocale = info ? static_cast<long long>(info->requestValue()) : localeId;
    event.setLocaleId(requestLocale);
    setlocaleId(requestLocale);
    const int rc = vectorRequests(messageType, xml, handlerText);
    if (rc == 0 && !xml.empty()) return 0;
    event.evPrintf(Msg::RequestNotCompleted, errorText, kDispatchTextSize, event.getLocaleId());
    std::string noDetail;
    return returnGenericResp(xml, kXmlDispatchFailed, errorText, 0, noDetail);
}

int EvAppUMDS::vectorRequests(unsigned long messageType, std::string& xml, std::string& text) {
    // Never started: the workers' statements run in autocommit.
    FrameTransaction tran(kDispatchTag);
    logText("XML Message received from GUI : %s ", xml);
    if (!messageLayerStarted()) {
        text = kInitializeFailedText;
        return static_cast<int>(kXmlInitializeFailed);
    }
    long result = 0;
    if (const UmdsRequestType* type = findUmdsRequestType(messageType)) result = (this->*type->worker)(xml, text, tran);
    logText("XML Message send to GUI : %s ", xml);
    return static_cast<int>(result);
}

long EvAppUMDS::returnGenericResp(std::string& out, long code, const char* text, long detailCode,
                                  std::string& detailText) {
    const std::string message = text ? text : "";
    directoryFailure(XmlFrame::directory("EvAppUMDS::returnGenericResp"), {code, message, detailCode, detailText}, out);
    return 0;
}

long EvAppUMDS::handle_UMDSGenericResp(const char*, std::string& xml, std::string& text) {
    KZGui::GenericResp response;
    if (response.unserialize(xml) != 0) {
        text = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    genericResponseCode(response, &text);
    return 0;
}
