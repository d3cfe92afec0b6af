#include "halvorn/PasswordPrelude.h"

#include "framework/LegacyFrame.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"

#include <string>

namespace {

constexpr long kSettingsAlert = 1020, kSettingsCondition = 7, kRefusedCondition = 12;

}  // namespace

bool mayChangePasswords(LegacyCall& call, const char* tag) {
    EvAlertEx alert;
    alert.setAlert(kSettingsAlert, nullptr);
    alert.setCondition(kSettingsCondition);
    alert.setWhomId(static_cast<long>(call.userId()), nullptr);
    alert.setHalvornId(static_cast<long>(KZHalvornInfo::kLocalHalvornId), nullptr);
    EvDebug::DebugLvl(tag, 10, "%s", "begins");
    EvSecurityCheck security(call.requestValue());
    if (security.canManageRarazize(call.userId(), static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1) return true;
    const std::string refusal = security.getResponseString();
    call.answerStatus(0, refusal);
    EvDebug::Error(tag, "%s", refusal.c_str());
    alert.setCondition(kRefusedCondition);
    alert.setComment(refusal);
    alert.sendAlert(0, 0, 0);
    return false;
}
