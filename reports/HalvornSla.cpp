// The Halvorn-level SLA settings, kept by KZHalvorn for the local Halvorn.
// One table walks them in a fixed order; the set writes each present setting
// at once (no transaction), so a request may stand in part, and raises its
// events and the one audit record only when every present setting went through.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Reports.h"
#include "framework/CentralServerRight.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZHalvornInfo.h"
#include "reports/ReportsHandlers.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr auto kGetSla = XmlFrame::evGuiConsole("EvAppMgr::onMsgGetHalvornLevelSLAReq")
                             .sets(EVGui::RegisterSubsystem, App::RegisterSubsystem)
                             .lines(kDefaultLines.withEncode("Error [%d] returned from errorResponse::serialize"));
constexpr auto kSetSla =
    XmlFrame::evGuiConsole("EvAppMgr::onMsgSetHalvornLevelSLAReq")
        .sets(EVGui::RegisterSubsystem, App::RegisterSubsystem)
        .lines({"Error [%d] returned from FkMessageBase::Initialize", "Error [%d] returned from unserialize",
                "Error [%d] returned from response::serialize"})
        .onLayerFailure({kXmlFailureCode, kXmlNoText});

constexpr int kSlaAuditEntityType = 1;

enum class Accepted { Any, NonZero, Positive, Flag };

// What a change of the setting raises: its event and audit parameter with the
// two values, the switch's on and off texts, the strike interval's rule, or nothing.
enum class Raised { Values, Switch, StrikeInterval, Silent };

struct SlaSetting {
    const FkField& requestField;
    const FkField& responseField;
    int (KZHalvorn::*get)(int&, void*);
    int (KZHalvorn::*set)(int, void*);
    Accepted accepted;
    const char* getLine;      // the get handler's failed read
    const char* readLine;     // the set handler's failed read
    const char* writeLine;    // the set handler's failed write
    const char* invalidLine;  // a value that is not accepted
    Raised raised;
    unsigned long message;
};

namespace Q = App::SetHalvornLevelSLAFields;
namespace R = App::HalvornLevelSLARespFields;

// In the order both handlers visit them.
const SlaSetting kSettings[] = {
    {Q::slaInterval, R::slaInterval, &KZHalvorn::get_halvorn_sla_interval, &KZHalvorn::set_halvorn_sla_interval,
     Accepted::Positive, "Error [%d] returned while getting the halvorn level SLA",
     "Error [%d] returned while getting current halvorn level SLA",
     "Error [%d] returned while setting halvorn SLA interval", "Invalid SLA interval set.", Raised::Values,
     Msg::HalvornSlaIntervalChanged},
    {Q::gracePeriodDays, R::gracePeriodDays, &KZHalvorn::get_halvorn_sla_GracePeriodDays,
     &KZHalvorn::set_halvorn_sla_GracePeriodDays, Accepted::Any,
     "Error [%d] returned while getting the halvorn level SLA GracePeriodDays",
     "Error [%d] returned while getting current halvorn SLA GracePeriodDays",
     "Error [%d] returned while setting halvorn SLA GracePeriodDays", "", Raised::Values,
     Msg::HalvornSlaGracePeriodChanged},
    {Q::maxOfflineDays, R::maxOfflineDays, &KZHalvorn::get_halvorn_sla_MaxOfflineDays,
     &KZHalvorn::set_halvorn_sla_MaxOfflineDays, Accepted::Any,
     "Error [%d] returned while getting the halvorn level SLA MaxOfflineDays",
     "Error [%d] returned while getting current halvorn SLA MaxOfflineDays",
     "Error [%d] returned while setting halvorn SLA MaxOfflineDays", "", Raised::Values,
     Msg::HalvornSlaMaxOfflineDaysChanged},
    {Q::excludeCmdLine, R::excludeCmdLine, &KZHalvorn::get_halvorn_sla_ExcludeCmdLine,
     &KZHalvorn::set_halvorn_sla_ExcludeCmdLine, Accepted::Flag,
     "Error [%d] returned while getting the halvorn level SLA ExcludeCmdLine",
     "Error [%d] returned while getting current halvorn SLA ExcludeCmdLine",
     "Error [%d] returned while setting halvorn SLA ExcludeCmdLine", "Invalid SLA ExcludeCmdLine set.", Raised::Switch,
     0},
    {Q::countSnapJobs, R::countSnapJobs, &KZHalvorn::get_halvorn_sla_CountSnapJobs,
     &KZHalvorn::set_halvorn_sla_CountSnapJobs, Accepted::Flag,
     "Error [%d] returned while getting the halvorn level SLA CountSnapJobs",
     "Error [%d] returned while getting current halvorn SLA Count Snap Jobs",
     "Error [%d] returned while setting halvorn SLA Count Snap Jobs", "Invalid SLA Count Snap Jobs set.",
     Raised::Values, Msg::HalvornSlaCountSnapJobsChanged},
    {Q::snapMetSLAIfBackupCopyDisabled, R::snapMetSLAIfBackupCopyDisabled,
     &KZHalvorn::get_halvorn_SnapMetSLA_IfBackupCopyDisabled, &KZHalvorn::set_halvorn_SnapMetSLA_IfBackupCopyDisabled,
     Accepted::Flag, "Error [%d] returned while getting the halvorn level SnapMetSLA_IfBackupCopyDisabled",
     "Error [%d] returned while getting current halvorn SnapMetSLA_IfBackupCopyDisabled",
     "Error [%d] returned while setting halvorn SnapMetSLA_IfBackupCopyDisabled",
     "Invalid SnapMetSLA_IfBackupCopyDisabled set.", Raised::Silent, 0},
    {Q::skipWeekend, R::skipWeekend, &KZHalvorn::get_halvorn_sla_SkipWeekend, &KZHalvorn::set_halvorn_sla_SkipWeekend,
     Accepted::Flag, "Error [%d] returned while getting the halvorn level SLA SkipWeekend",
     "Error [%d] returned while getting current halvorn sla_SkipWeekend",
     "Error [%d] returned while setting halvorn sla_SkipWeekend", "Invalid sla_SkipWeekend set.", Raised::Silent, 0},
    {Q::countVSAAndJOVs, R::countVSAAndJOVs, &KZHalvorn::get_halvorn_sla_CountVSAAndJOVs,
     &KZHalvorn::set_halvorn_sla_CountVSAAndJOVs, Accepted::Flag,
     "Error [%d] returned while getting the halvorn level SLA CountVSAAndJOVs",
     "Error [%d] returned while getting current halvorn sla_CountVSAAndJOVs",
     "Error [%d] returned while setting halvorn sla_CountVSAAndJOVs", "Invalid sla_CountVSAAndJOVs set.",
     Raised::Silent, 0},
    {Q::copyRedundancy, R::copyRedundancy, &KZHalvorn::get_halvorn_sla_CopyRedundancy,
     &KZHalvorn::set_halvorn_sla_CopyRedundancy, Accepted::Any,
     "Error [%d] returned while getting the halvorn level SLA CopyRedundancy",
     "Error [%d] returned while getting current halvorn SLA Copy Redundancy",
     "Error [%d] returned while setting halvorn SLA Copy Redundancy", "", Raised::Values,
     Msg::HalvornSlaCopyRedundancyChanged},
    {Q::copyFallenBehindDays, R::copyFallenBehindDays, &KZHalvorn::get_halvorn_sla_CopyFallenBehindDays,
     &KZHalvorn::set_halvorn_sla_CopyFallenBehindDays, Accepted::Any,
     "Error [%d] returned while getting the halvorn level SLA CopyFallenBehindDays",
     "Error [%d] returned while getting current halvorn SLA Copy Fallen Behind Days",
     "Error [%d] returned while setting halvorn SLA Copy Fallen Behind Days", "", Raised::Values,
     Msg::HalvornSlaCopyFallenBehindDaysChanged},
    {Q::rpoMinutes, R::rpoMinutes, &KZHalvorn::get_halvorn_rpo_Minutes, &KZHalvorn::set_halvorn_rpo_Minutes,
     Accepted::Any, "Error [%d] returned while getting the halvorn level RPO Minutes",
     "Error [%d] returned while getting current halvorn RPO Minutes",
     "Error [%d] returned while setting halvorn RPO Minutes", "", Raised::Values, Msg::HalvornSlaRpoMinutesChanged},
    {Q::rtoMinutes, R::rtoMinutes, &KZHalvorn::get_halvorn_rto_Minutes, &KZHalvorn::set_halvorn_rto_Minutes,
     Accepted::Any, "Error [%d] returned while getting the halvorn level RTO Minutes",
     "Error [%d] returned while getting current halvorn RTO Minutes",
     "Error [%d] returned while setting halvorn RTO Minutes", "", Raised::Values, Msg::HalvornSlaRtoMinutesChanged},
    {Q::strikeIgnoreInterval, R::strikeIgnoreInterval, &KZHalvorn::get_halvorn_strike_ignore_interval,
     &KZHalvorn::set_halvorn_strike_ignore_interval, Accepted::NonZero,
     "Error [%d] returned while getting the halvorn level strike Ignore interval",
     "Error [%d] returned while getting current halvorn level strike Ignore interval",
     "Error [%d] returned while setting halvorn strike Ignore interval", "Invalid strike Ignore Interval set.",
     Raised::StrikeInterval, Msg::HalvornSlaStrikeIgnoreIntervalChanged},
    {Q::incrClearFullStrike, R::incrClearFullStrike, &KZHalvorn::get_halvorn_incr_clear_full_strike,
     &KZHalvorn::set_halvorn_incr_clear_full_strike, Accepted::Any,
     "Error [%d] returned while getting the halvorn level Incr Clear Full Strike",
     "Error [%d] returned while getting current halvorn level IncrClearFullStrike",
     "Error [%d] returned while setting halvorn IncrClearFullStrike", "", Raised::Silent, 0},
};

void logStatus(const char* tag, const char* line, int status) {
    std::string text = line;
    if (size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(status));
    EvDebug::Error(tag, "%s", text.c_str());
}

bool accepts(Accepted accepted, int value) {
    switch (accepted) {
    case Accepted::NonZero: return value != 0;
    case Accepted::Positive: return value > 0;
    case Accepted::Flag: return value == 0 || value == 1;
    case Accepted::Any: break;
    }
    return true;
}

// A setting the request changed: its old and new values.
struct Change {
    const SlaSetting& setting;
    int before, after;
};

EvMessageContainer container(unsigned long message) {
    EvMessageContainer param;
    param.SetMessageID(message, true);
    return param;
}

// The change's event and audit parameter, as its setting raises them.
void raise(const Change& change, EvEvent& event, EvGuiAudit& audit) {
    const SlaSetting& setting = change.setting;
    const auto before = static_cast<int64_t>(change.before), after = static_cast<int64_t>(change.after);
    switch (setting.raised) {
    case Raised::Silent: return;
    case Raised::Switch: {
        const unsigned long message =
            change.after == 1 ? Msg::HalvornSlaCmdLineExclusionEnabled : Msg::HalvornSlaCmdLineExclusionDisabled;
        event.InfoEvent(message, 0, 0);
        audit.addGUIAuditParam(container(message), 0, 0, nullptr, nullptr);
        return;
    }
    case Raised::Values:
    case Raised::StrikeInterval: break;
    }
    event << before << after;
    event.InfoEvent(setting.message, 0, 0);
    if (setting.raised == Raised::StrikeInterval && change.after < 1) {
        audit.addGUIAuditParam(container(Msg::HalvornSlaStrikeExclusionDisabled), 0, 0, nullptr, nullptr);
        return;
    }
    EvMessageContainer param = container(setting.message);
    param << before << after;
    audit.addGUIAuditParam(param, 0, 0, nullptr, nullptr);
}

// 0 after an answer, else the status of an answer that could not be encoded.
long answered(const std::string& xml) { return xml.empty() ? kXmlSerializeFailed : 0; }

}  // namespace

long ReportsHandlers::onMsgGetHalvornLevelSLAReq(MessageInfo* info, std::string& xml) {
    runXmlFrame(kGetSla, info, xml, nullptr, [&](XmlCall& call) -> long {
        KZHalvorn halvorn(KZHalvornInfo::kLocalHalvornId);
        App::HalvornLevelSLAResp response;
        for (const SlaSetting& setting : kSettings) {
            int value = 0;
            if (int status = (halvorn.*setting.get)(value, call.tran)) {
                logStatus(kGetSla.tag, setting.getLine, status);
                return call.fail(std::string());
            }
            response.setint64(setting.responseField, value);
        }
        // A response that cannot be encoded is answered as a failure.
        std::string encoded;
        if (int status = response.serialize(encoded, false)) {
            logStatus(kGetSla.tag, "Error [%d] returned from HalvornLevelSLAResp::serialize", status);
            return call.fail(std::string());
        }
        call.xml = std::move(encoded);
        return 0;
    });
    return answered(xml);
}

long ReportsHandlers::onMsgSetHalvornLevelSLAReq(MessageInfo* info, std::string& xml) {
    App::SetHalvornLevelSLA request;
    runXmlFrame(kSetSla, info, xml, &request, [&](XmlCall& call) -> long {
        // A refused caller is answered as every other failure: code 1 without a text.
        if (!mayManageCentralServer(call)) {
            EvDebug::Error(kSetSla.tag, "User [%lu] may not change the SLA settings: %s", call.userId,
                           call.security.getResponseString().c_str());
            return call.fail(std::string());
        }
        KZHalvorn halvorn(KZHalvornInfo::kLocalHalvornId);
        std::vector<Change> changes;
        for (const SlaSetting& setting : kSettings) {
            if (!request.isSet(setting.requestField)) continue;
            const auto wanted = static_cast<int>(request.getint64(setting.requestField));
            if (!accepts(setting.accepted, wanted)) {
                EvDebug::Error(kSetSla.tag, "%s", setting.invalidLine);
                return call.fail(std::string());
            }
            int current = 0;
            if (int status = (halvorn.*setting.get)(current, call.tran)) {
                logStatus(kSetSla.tag, setting.readLine, status);
                return call.fail(std::string());
            }
            if (current == wanted) continue;
            if (int status = (halvorn.*setting.set)(wanted, call.tran)) {
                logStatus(kSetSla.tag, setting.writeLine, status);
                return call.fail(std::string());
            }
            changes.push_back({setting, current, wanted});
        }
        EvGuiAudit audit(nullptr);
        audit.SetEntityParam(kSlaAuditEntityType, static_cast<int>(KZHalvornInfo::kLocalHalvornId));
        audit.setGUIAuditOperation(static_cast<int>(Msg::HalvornPropertiesChanged), static_cast<int>(call.userId));
        for (const Change& change : changes) raise(change, call.event, audit);
        if (audit.numParam() > 0) audit.guiAudit(0);
        return call.respondGeneric();
    });
    return answered(xml);
}
