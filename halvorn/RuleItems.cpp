// The Halvorn settings of the apply request with rules of their own: the
// event limits and their pruning, the survey, the console timeout, the job
// priorities, two-factor authentication, the password history and the
// security switches.

#include "Db/Proc/AppSetTFAForUserGroups.h"
#include "catalogue/items/HalvornProperties.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "halvorn/HalvornApply.h"
#include "halvorn/HalvornHandlers.h"
#include "platform/event/EvSupportedAppTypes.h"
#include "platform/log/EvDebug.h"
#include "platform/services/EvJobMgr.h"
#include "subclient/EditorItems.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

using namespace halvorn_apply;

namespace {

constexpr const char* kSignature = "void EvHalvornParams::onHalvornParametersReturn(MessageInfo*)";
constexpr const char* JobPriorityPrecedenceNames[] = {"Client", "Agent Type"};
constexpr int kAllGroupsTfa = 1;  // EnableTwoFactorAuthentication: on for every user group
constexpr int kGroupInclusionTfa = 2;

const char* nameOf(ItemId item) { return getMessageName(static_cast<int>(itemId(item))); }

// The stored number of a parameter, -1 when it cannot be read.
long long storedNumber(ApplyRequest& request, const char* name) {
    long long stored = -1;
    if (request.settings().get(name, stored) != 0) return -1;
    return stored;
}

void requestPruning(ApplyRequest& request) {
    if (int status = EvJobMgr().onEventPruningRequest())
        EvDebug::Error(request.tag(), "Error [%d] returned by onEventPruningRequest.", status);
}

Flow maxEvents(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t wanted = itemNumber(value, length);
    request.received(item, wanted);
    const long long stored = storedNumber(request, MAX_EVENTS_PARAM);
    if (request.settings().set(MAX_EVENTS_PARAM, wanted) != 0) {
        request.unableToSet(item, wanted);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_MAXEV);
    } else if (stored >= 0 && stored != wanted) {
        request.alertChange(0x53000022, static_cast<int>(stored), wanted);
        request.auditChange(0x550002D4, static_cast<int>(stored), wanted);
    }
    // Decided against the limit at the start, whether or not the new one was stored.
    if (wanted < static_cast<unsigned long long>(request.maxEventsAtStart())) requestPruning(request);
    return Flow::Next;
}

Flow eventRetentionDays(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t wanted = itemNumber(value, length);
    EvDebug::DebugLvl(request.tag(), 7, "recvd [%d] [%s] = [%u]", itemId(item), nameOf(item), wanted);
    const long long stored = storedNumber(request, MAX_EVENTS_PARAM_RETDAYS);
    if (stored >= 0 && stored != wanted) {
        if (!HalvornPropSecurityCheck(request.call().info(), &request.alert(), request.tag(),
                                      "Maximum Event Retention Days", nullptr, true))
            return Flow::Stop;
    }
    if (request.settings().set(MAX_EVENTS_PARAM_RETDAYS, wanted) != 0) {
        request.unableToSet(item, wanted);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
        return Flow::Next;
    }
    if (stored >= 0 && stored != wanted) request.auditChange(0x55000695, static_cast<int>(stored), wanted);
    // Fewer days keep fewer events.
    if (stored >= 0 && wanted < stored) requestPruning(request);
    return Flow::Next;
}

Flow surveySetting(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t wanted = itemNumber(value, length);
    request.received(item, wanted);
    const bool on = wanted != 0 && wanted != 0xFFFFFFFFu;
    const char* text = on ? "1" : "0";
    if (request.settings().set(OSTRAND_SURVEY_ENABLED, text) != 0) {
        request.unableToSet(item, wanted);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
        return Flow::Next;
    }
    request.auditChange(on ? 0x550003D6 : 0x550003D7);
    if (on) return Flow::Next;
    constexpr struct {
        const char* name;
        const char* failure;
    } kSurveyTimes[] = {
        {OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME, "Unable to reset OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME"},
        {OSTRAND_SURVEY_LASTCOLLECTIONTIME, "Unable to reset OSTRAND_SURVEY_LASTCOLLECTIONTIME"},
    };
    for (const auto& time : kSurveyTimes) {
        if (request.settings().set(time.name, text) != 0) {
            EvDebug::Error(request.tag(), "%s", time.failure);
            request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
            return Flow::Next;
        }
    }
    return Flow::Next;
}

Flow surveyMailIds(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const std::string wanted = itemText(value, length);
    std::string stored;
    if (int status = request.settings().get(DEF_OSTRAND_SURVEY_MAILID, stored); status && status != KZGP_NOT_FOUND) {
        request.unableToGet(item, wanted);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
    }
    if (stored == wanted) return Flow::Next;
    if (request.settings().set(DEF_OSTRAND_SURVEY_MAILID, wanted) != 0) {
        EvDebug::DebugLvl(request.tag(), 8, "Unable to set [%u] [%s] = [%s]", itemId(item), nameOf(item),
                          wanted.c_str());
        request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
    }
    return Flow::Next;
}

Flow consoleTimeout(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t wanted = itemNumber(value, length);
    request.received(item, wanted);
    unsigned long stored = 0;
    // A timeout never stored reads as 0 (none).
    if (int status = request.settings().getGuiTimeout(stored);
        (status && status != KZGP_NOT_FOUND) || static_cast<long>(stored) < 0)
        return Flow::Next;
    if (stored == wanted) return Flow::Next;
    if (request.settings().setGuiTimeout(wanted) != 0) {
        request.unableToSet(item, wanted);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_GUITIMEOUT);
        return Flow::Next;
    }
    if (stored == 0)
        request.alertChange(0x53000024, wanted);
    else if (wanted == 0)
        request.alertChange(0x53000025, wanted);
    else
        request.alertChange(0x53000026, static_cast<unsigned>(stored), wanted);
    request.auditChange(0x550002D5, static_cast<unsigned>(stored), wanted);
    return Flow::Next;
}

Flow jobPriorityPrecedence(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t precedence = itemNumber(value, length);
    EvDebug::DebugLvl(request.tag(), 7, "recvd [%d] [%s] = [%u]", itemId(item), nameOf(item), precedence);
    // Only the two precedences have names.
    if (precedence >= std::size(JobPriorityPrecedenceNames)) {
        EvDebug::Error(request.tag(), "Unable to set [%u] [%s] = [%u]: no such precedence", itemId(item), nameOf(item),
                       precedence);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_JOBPREC);
        return Flow::Next;
    }
    const unsigned wanted = precedence + 1;
    const long long stored = storedNumber(request, JOB_PRIORITY_PRECEDENCE_PARAM);
    if (request.settings().set(JOB_PRIORITY_PRECEDENCE_PARAM, wanted) != 0) {
        request.unableToSet(item, wanted);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_JOBPREC);
        return Flow::Next;
    }
    if (stored >= 0 && stored != wanted) {
        request.alertChange(0x5300002B);
        request.event() << JobPriorityPrecedenceNames[precedence];
        request.event().InfoEvent(Msg::GUIMSG_JOB_PRIORITY_PRECEDENCE, 0, 0);
        request.auditChange(0x550002DA);
    }
    return Flow::Next;
}

Flow appTypePriority(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    char record[2048] = {};
    std::memcpy(record, value, std::min<size_t>(length, sizeof record - 1));
    uint32_t priority = 0, appType = 0;
    std::memcpy(&priority, record, sizeof priority);
    std::memcpy(&appType, record + 4, sizeof appType);
    const char* typeName = record + 8;
    const unsigned id = itemId(item);
    if (getEvSupportedAppType(appType) < 0) {
        EvDebug::Error(request.tag(), "Unable to set [%d] [%s] for unsupported apptype [%d] [%s]", id, nameOf(item),
                       appType, typeName);
        request.event() << static_cast<int>(appType) << typeName;
        request.collect(Msg::GUIMSG_HJPROP_FAIL_UNSUPP);
        return Flow::Next;
    }
    int stored = 0;
    const int type = static_cast<int>(appType);
    if (int status = request.settings().getAppPriority(type, stored); status && status != KZGP_NOT_FOUND)
        return Flow::Next;
    if (static_cast<uint32_t>(stored) == priority) return Flow::Next;
    if (request.settings().setAppPriority(type, static_cast<int>(priority)) != 0) {
        EvDebug::Error(request.tag(), "Unable to set [%d] [%s] = [%u] for [%d] [%s]", id, nameOf(item), priority,
                       appType, typeName);
        request.event() << typeName;
        request.collect(Msg::GUIMSG_HJPROP_FAIL_JOBPR);
        return Flow::Next;
    }
    request.auditChange(0x550002E2, typeName, stored, priority);
    request.alertChange(0x53000031, typeName, stored);
    request.event() << typeName << static_cast<int>(priority);
    request.event().InfoEvent(Msg::GUIMSG_JOB_PRIORITY, 0, 0);
    return Flow::Next;
}

// The stored number of a setting that reads as 0 when absent, logged at level 10.
long long loggedSetting(ApplyRequest& request, const char* name, const char* notFoundLine) {
    long long stored = 0;
    if (request.settings().get(name, stored) != 0) {
        EvDebug::DebugLvl(request.tag(), 10, "%s", notFoundLine);
        return 0;
    }
    EvDebug::DebugLvl(request.tag(), 10, "%s = %d", name, static_cast<int>(stored));
    return stored;
}

// False, with the failure collected, when the groups could not be changed.
bool enableTwoFactorForAllGroups(ApplyRequest& request) {
    AppSetTFAForUserGroups groups(nullptr);
    LegacyCall& call = request.call();
    groups.setValues(1, 0, static_cast<int>(call.userId()), static_cast<int>(call.requestValue() >> 48), 1);
    if (int status = getOneRow(&groups, false, -1, 0); status != 0) {
        EvDebug::Error(kSignature,
                       "Failed to set enable two factor authentication for all groups in this Halvorn with Error "
                       "Code[%d].",
                       status);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ENABLEFTA);
    } else if (const auto* row = groups.getDataPtr(); row->o_errorCode != 0) {
        EvDebug::Error(kSignature,
                       "Failed to set enable two factor authentication for all groups in this Halvorn with Error "
                       "Code[%d] [%s]",
                       row->o_errorCode, row->o_errorString);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ENABLEFTA);
    } else {
        return true;
    }
    return false;
}

Flow twoFactorAuthentication(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t wanted = itemNumber(value, length);
    const long long stored =
        loggedSetting(request, ENABLE_TWO_FACTOR_AUTHENTICATION, "EnableTwoFactorAuthentication setting not found");
    if (stored == wanted) return Flow::Next;
    if (stored == kGroupInclusionTfa) {
        const std::string stars(174, '*');
        EvDebug::Error(request.tag(), "%s", stars.c_str());
        EvDebug::Error(request.tag(),
                       "TwoFactorAuthentication setting cannot be modified. The current value [%d] (user group "
                       "inclusion) was either set from sorvanth or by Pelmar VQ_EnableTFAWithGroupInclusion , please "
                       "use sorvanth to change the setting.",
                       static_cast<int>(stored));
        EvDebug::Error(request.tag(), "%s", stars.c_str());
        return Flow::Next;
    }
    if (request.settings().set(ENABLE_TWO_FACTOR_AUTHENTICATION, wanted) != 0) {
        request.unableToSet(item, wanted);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_ENABLEFTA);
        return Flow::Next;
    }
    if (wanted == kAllGroupsTfa && !enableTwoFactorForAllGroups(request)) return Flow::Next;
    request.auditChange(0x55000405, static_cast<int>(stored), wanted);
    request.alertChange(0x53000545, static_cast<int>(stored), wanted);
    return Flow::Next;
}

Flow passwordHistoryCount(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t wanted = itemNumber(value, length);
    const long long stored = loggedSetting(request, PASSWORD_HISTORY_COUNT, "Password History Count not found");
    if (stored == wanted) return Flow::Next;
    if (request.settings().set(PASSWORD_HISTORY_COUNT, wanted) != 0) {
        request.unableToSet(item, wanted);
        request.collect(Msg::GUIMSG_PROP_PSWD_HISTORY_COUNT);
        return Flow::Next;
    }
    request.auditChange(0x55000694, static_cast<int>(stored), wanted);
    request.alertChange(0x53000636, static_cast<int>(stored), wanted);
    return Flow::Next;
}

Flow preventAdminAccess(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    const bool wanted = itemNumber(value, length) != 0;
    KZGlobalParam settings;
    bool stored = false;
    settings.getPreventAdminAccessToUserData(stored);
    if (stored == wanted) return Flow::Next;
    if (settings.setPreventAdminAccessToUserData(wanted) != 0) {
        EvDebug::Error(request.tag(), "%s", "Unable to set PREVENT_ADMIN_USER_DATA_ACCESS");
        request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
        return Flow::Next;
    }
    EvDebug::Debug(request.tag(), "%s",
                   wanted ? "PREVENT_ADMIN_USER_DATA_ACCESS Enabled." : "PREVENT_ADMIN_USER_DATA_ACCESS disabled.");
    const unsigned long message =
        wanted ? Msg::GUIMSG_PREVENT_ADMIN_USER_DATA_ACCESS : Msg::GUIMSG_PREVENT_ADMIN_USER_DATA_DISABLED;
    request.auditChange(static_cast<int>(message));
    request.alertChange(message);
    return Flow::Next;
}

// The SQL authentication answer: Msg::GUIMSG_FAIL_MSSQL_AUTH naming the Halvorn's level.
Flow sqlAuthenticationFailed(ApplyRequest& request) {
    request.event() << request.event().evPrintf(Msg::GUIMSG_SECURITY_HALVORN).c_str();
    return request.answerAndStop(Msg::GUIMSG_FAIL_MSSQL_AUTH);
}

Flow expressPasswordCheck(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    const bool wanted = itemNumber(value, length) == 1;
    bool stored = false;
    if (int status = request.settings().getExpressPasswordCheckEnabled(stored); status && status != KZGP_NOT_FOUND) {
        EvDebug::DebugLvl(request.tag(), 8, "Unable to getExpressPasswordCheckEnabled, error [%d]", status);
        return sqlAuthenticationFailed(request);
    }
    if (stored == wanted) return Flow::Next;
    if (int status = request.settings().setExpressPasswordCheckEnabled(wanted)) {
        EvDebug::Error(request.tag(), "Unable to setExpressPasswordCheckEnabled, error [%d]", status);
        return sqlAuthenticationFailed(request);
    }
    request.auditChange(0x550002FE);
    request.alertChange(0x5300015E);
    request.push(wanted ? 0x53000057u : 0x53000058u);
    return Flow::Next;
}

Flow mspHalvorn(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const uint32_t wanted = itemNumber(value, length);
    const long long stored = storedNumber(request, IS_MSP_HALVORN);
    if (request.settings().set(IS_MSP_HALVORN, wanted) != 0) {
        request.unableToSet(item, wanted);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_SAVE);
        return Flow::Next;
    }
    // The audit names the state the Halvorn is left in.
    if (stored >= 0 && stored != wanted)
        request.auditChange(
            static_cast<int>(wanted != 0 ? Msg::GUIMSG_MSP_HALVORN_ENABLED : Msg::GUIMSG_MSP_HALVORN_DISABLED));
    if (wanted != 0) EvDebug::DebugLvl(request.tag(), 8, "%s", "MSP Halvorn feature is enabled.");
    return Flow::Next;
}

const ApplyItem kRuleItems[] = {
    {Item::MaxEvents, maxEvents},
    {Item::EventRetentionDays, eventRetentionDays},
    {Item::SurveySetting, surveySetting},
    {Item::SurveyMailIds, surveyMailIds},
    {Item::ConsoleTimeout, consoleTimeout},
    {Item::JobPriorityPrecedence, jobPriorityPrecedence},
    {Item::AppTypePriority, appTypePriority},
    {Item::TwoFactorAuthentication, twoFactorAuthentication},
    {Item::PasswordHistoryCount, passwordHistoryCount},
    {Item::PreventAdminAccessToUserData, preventAdminAccess},
    {Item::ExpressPasswordCheck, expressPasswordCheck},
    {Item::MspHalvorn, mspHalvorn},
};

}  // namespace

namespace halvorn_apply {

ItemHandler ruleItem(uint32_t id) { return handlerIn(kRuleItems, id); }

}  // namespace halvorn_apply
