// The DR plans' four settings, global parameters of 32-bit numbers that read
// 10 when never stored. The get needs no right; the set writes all four in
// the request's transaction.

#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZGlobalParam.h"

#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::handleDRPlanSettingsRequest";
constexpr unsigned long kGetKey = 0x0D58E3AE, kSetKey = 0x0DEEF022;
constexpr int kNotStored = 10;
constexpr char kNoCapability[] =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";
constexpr char kNoSettings[] = "The request carries no DR plan settings.";

// Both read and write in a transaction of the request's, so that the four
// settings are read or written together. The set decodes its request once
// the caller's right is checked.
constexpr auto kDRPlanSettings =
    XmlFrame::answeredBy(kTag, genericWithTextFailure).sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem).owned();

namespace Fields = EVGui::DRPlanSettingsFields;

struct Setting {
    const FkField& field;
    const char* parameter;
    const char* readFailure;
    const char* writeFailure;
};

// In the order of reads and writes.
const Setting kSettings[] = {
    {Fields::parallelBootThreadCount, DRPLAN_SETTINGS_PARALLEL_BOOT_THREAD_COUNT,
     "Failed to get DR Plan Settings, Parallel boot thread count value.",
     "Error [%d] returned while updating DR Plan Settings parallel boot thread count"},
    {Fields::parallelThreadCount, DRPLAN_SETTINGS_PARALLEL_THREAD_COUNT,
     "Failed to get DR Plan Settings, Parallel thread count value.",
     "Error [%d] returned while updating DR Plan Settings parallel  thread count"},
    {Fields::clientBootTimeout, DRPLAN_SETTINGS_CLIENT_BOOT_TIMEOUT,
     "Failed to get DR Plan Settings, Client Boot Time Out value.",
     "Error [%d] returned while updating DR Plan Settings client boot time out"},
    {Fields::clientScriptExecutionTimeout, DRPLAN_SETTINGS_CLIENT_SCRIPT_EXECUTION_TIMEOUT,
     "Failed to get DR Plan Settings, Client Script Execution Time Out value.",
     "Error [%d] returned while updating DR Plan Settings client script execution time out"},
};

long readSettings(XmlCall& call) {
    KZGlobalParam params;
    EVGui::GetDRPlanSettingsResp response;
    auto* settings =
        response.getObjectAccessor<EVGui::DRPlanSettings>(true, EVGui::GetDRPlanSettingsRespFields::settings);
    for (const Setting& setting : kSettings) {
        int value = kNotStored;
        if (const int rc = params.get(setting.parameter, value, call.tran); rc != 0 && rc != KZGP_NOT_FOUND) {
            EvDebug::DebugLvl(kTag, 3, "%s", setting.readFailure);
            return call.answerFailure(rc, "");
        }
        settings->setint64(setting.field, value);
    }
    return call.respond(response);
}

long writeSettings(HalvornHandlers& manager, XmlCall& call) {
    if (!HalvornSettingsSecurityCheck(call.info, call.userId, kTag, "DR Plan Setttings"))
        return call.answerFailure(-1, kNoCapability);
    EVGui::SetDRPlanSettingsReq request;
    if (request.unserialize(call.xml) != 0) {
        EvDebug::Error(kTag, "%s", "Error. Failed to unserialize SetDRPlanSettingsReq");
        return call.answerFailure(-1, "");
    }
    const FkMessageBase* settings = request.getObjectAccessor(false, EVGui::SetDRPlanSettingsReqFields::settings);
    if (!settings) return call.answerFailure(1, kNoSettings);
    KZGlobalParam params;
    for (const Setting& setting : kSettings) {
        const int value = static_cast<int>(settings->getint64(setting.field));
        if (const int rc = params.set(setting.parameter, value, call.tran)) {
            EvDebug::Error(kTag, setting.writeFailure, rc);
            return call.answerFailure(rc, "");
        }
    }
    return call.respondGeneric("Success");
}

}  // namespace

void HalvornHandlers::handleDRPlanSettingsRequest(MessageInfo* info, unsigned long requestClassKey, std::string& xml) {
    if (requestClassKey == kGetKey)
        runXmlFrame(kDRPlanSettings, info, xml, nullptr, [](XmlCall& call) { return readSettings(call); });
    else if (requestClassKey == kSetKey)
        runXmlFrame(kDRPlanSettings, info, xml, nullptr, [&](XmlCall& call) { return writeSettings(*this, call); });
}
