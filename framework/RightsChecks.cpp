#include "framework/RightsChecks.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr long kRefusalCondition = 12;
constexpr int kErrorLevel = 1;
constexpr unsigned long kAgentOrClientRefusalComment = 0x53000118;
constexpr unsigned long kHalvornRefusalComment = 0x53000044;
constexpr long kHalvornSettingsAlert = 1020, kHalvornSettingsCondition = 7;

void answerRefusal(const MessageInfo* info, const std::string& text, std::string* responseText) {
    if (responseText)
        *responseText = text;
    else
        sendLegacyFailure(info, text);
}

void raiseRefusalAlert(EvAlertEx* alert, unsigned long comment, const char* operation, const std::string& text) {
    alert->setCondition(kRefusalCondition);
    alert->SetComments(comment);
    *alert << operation << text.c_str();
}

// The refusal of an agent or client change: logged, answered, and raised as
// the security alert whose comment is also the alert's own text.
int refuseAgentOrClient(const MessageInfo* info, EvAlertEx* alert, EvEvent& event, const char* tag,
                        const char* operation, const std::string& text, std::string* responseText) {
    event.Error(tag, "%s", text.c_str());
    answerRefusal(info, text, responseText);
    raiseRefusalAlert(alert, kAgentOrClientRefusalComment, operation, text);
    alert->setComment(alert->getMsgString());
    alert->sendAlert(0, 0, 0);
    return 0;
}

}  // namespace

int appTypeSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation,
                            std::string* responseText) {
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    EvEvent event;
    if (info->messageType != MessageInfo::kNoBrowserSessionType && !browserSessionOpen(info, tag)) return 0;
    if (security.canManageApplication(info->userId, static_cast<int>(alert->getHalvornId()),
                                      static_cast<int>(alert->getClientId()), static_cast<int>(alert->getappTypeId()),
                                      0, 0, 0) == 1)
        return 1;
    return refuseAgentOrClient(info, alert, event, tag, operation, security.getResponseString(), responseText);
}

int clientSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation) {
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    EvEvent event;
    if (!browserSessionOpen(info, tag)) return 0;
    if (security.canManageClient(info->userId, static_cast<int>(alert->getHalvornId()),
                                 static_cast<int>(alert->getClientId())) == 1)
        return 1;
    return refuseAgentOrClient(info, alert, event, tag, operation, security.getResponseString(), nullptr);
}

bool mayManageRarazize(const MessageInfo* info, long halvornId, const char* tag, int level, std::string& refusal) {
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    if (security.canManageRarazize(info->userId, static_cast<int>(halvornId)) == 1) return true;
    const std::string userName(info->userName, strnlen(info->userName, sizeof info->userName));
    EvDebug::DebugLvl(tag, level, "User [%s] does not have [Manager Application] permissions for Rarazize",
                      userName.c_str());
    refusal = security.getResponseString();
    return false;
}

int HalvornPropSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* tag, const char* operation,
                             std::string* responseText, bool raiseAlert) {
    std::string text;
    if (mayManageRarazize(info, alert->getHalvornId(), tag, kErrorLevel, text)) return 1;
    answerRefusal(info, text, responseText);
    if (raiseAlert) {
        alert->ClearEventMsgList();
        raiseRefusalAlert(alert, kHalvornRefusalComment, operation, text);
        alert->sendAlert(0, 0, 0);
    }
    return 0;
}

int HalvornSettingsSecurityCheck(MessageInfo* info, unsigned long userId, const char* tag, const char* operation) {
    EvAlertEx alert;
    alert.setWhomId(userId, nullptr);
    alert.setHalvornId(KZHalvornInfo::kLocalHalvornId, nullptr);
    alert.setAlert(kHalvornSettingsAlert, nullptr);
    alert.setCondition(kHalvornSettingsCondition);
    std::string refusal;
    return HalvornPropSecurityCheck(info, &alert, tag, operation, &refusal, true);
}

bool callerServed(unsigned long userId, std::string& refusal) {
    if (userId == 0 || userId > std::numeric_limits<uint32_t>::max()) return true;
    std::string error;
    const EvCallerFacts::User* user = nullptr;
    EvCallerFacts* facts = EvCallerFacts::of(nullptr, static_cast<uint32_t>(userId), &error);
    if (!facts || facts->user(&user, &error) != 0) {
        refusal = "The rights of user [" + std::to_string(userId) + "] could not be checked: " + error;
        return false;
    }
    if (!user->known || user->enabled) return true;
    refusal = "User [" + user->name + "] is disabled";
    return false;
}

void GetCapabilityBits(unsigned long first, unsigned long second, unsigned long& capability) {
    evOperationCapability(first, second, capability);
}
