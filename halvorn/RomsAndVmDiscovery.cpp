// The ROMS settings and the VM discovery options: a browser session and the
// right to manage the central server, then each setting written by itself as
// a decimal text (no transaction: a write that fails leaves the others). A
// request that does not decode writes nothing. The VM discovery options may
// first have discovered entities physically deleted; a failed delete writes
// no option.

#include "Db/Proc/VMP_PhysicalDeleteEntity.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/EVGui.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kRomsTag = "onMsgSetROMSSettingsOption";
constexpr const char* kVmTag = "EvAppMgr::onMsgSetVMDiscoveryOptions";
constexpr const char* kRomsOperation = "ROMS Property Settings";
constexpr long kSettingsAlert = 1020, kRefusedCondition = 12;
constexpr int kSettingsLogLevel = 6;
constexpr unsigned kDeleteDiscoveredClients = 1, kDeleteEsxServerGroups = 2;

// The frame's own failures as an EVGui_ErrorInfo in the text, which the
// ROMS setter takes into its status record.
int statusFailure(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    EVGui::ErrorInfo status;
    status.setint64(EVGui::ErrorInfoFields::errorCode, 1);
    status.setstring(EVGui::ErrorInfoFields::errorString, failure.text);
    return status.serialize(xml);
}

constexpr auto kSetRomsSettings = XmlFrame::answeredBy(kRomsTag, statusFailure)
                                      .sets(EVGui::RegisterSubsystem)
                                      .checksSession(XmlSession::EveryType)
                                      .onInitializeFailure({kXmlInitializeFailed, kXmlInitializeFailed})
                                      .onDecodeFailure({kXmlUnserializeFailed, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR})
                                      .lines(kDefaultLines.withDecode("Error [%d] returned from unserialize."));
// A message library that cannot start answers the text of
// kXmlInitializeFailed, as the ROMS setter does.
constexpr auto kSetVmDiscoveryOptions = XmlFrame::evGuiConsole(kVmTag)
                                            .sets(EVGui::RegisterSubsystem)
                                            .checksSession(XmlSession::EveryType)
                                            .onInitializeFailure({kXmlFailureCode, kXmlInitializeFailed});

// The status of the frame's failure `result`, when it answered one; a
// closed session, which stores nothing, is a failure without a text.
void takeFrameStatus(long result, const std::string& text, EVGui::ErrorInfo& status) {
    if (result == 0) return;
    if (result == kXmlSessionClosed) {
        status.setint64(EVGui::ErrorInfoFields::errorCode, 1);
        return;
    }
    if (EVGui::ErrorInfo failure; failure.unserialize(text) == 0) status = failure;
}

// Sets `name` to the decimal text of `value`; false, logged, when it fails.
bool storeSetting(const char* tag, const char* name, long long value, const std::string& request) {
    if (KZGlobalParam().set(name, std::to_string(value)) == 0) return true;
    EvDebug::DebugLvl(tag, kSettingsLogLevel, "Unable to set [%s] = [%s]", name, request.c_str());
    return false;
}

// Whether the caller may manage the central server: false with the security
// manager's text, after the refusal's line at the settings' level. A refused
// ROMS request raises the settings' alert with condition 12 and the message
// "Attempt to modify ROMS Property Settings denied." over that text.
bool mayChangeSettings(MessageInfo* info, const char* tag, bool raiseAlert, std::string& refusal) {
    if (mayManageRarazize(info, static_cast<long>(KZHalvornInfo::kLocalHalvornId), tag, kSettingsLogLevel, refusal))
        return true;
    if (!raiseAlert) return false;
    EvAlertEx alert;
    alert.setWhomId(static_cast<long>(info->userId), nullptr);
    alert.setHalvornId(static_cast<long>(KZHalvornInfo::kLocalHalvornId), nullptr);
    alert.setAlert(kSettingsAlert, nullptr);
    alert.setCondition(kRefusedCondition);
    alert.getMsgString() = std::string("Attempt to modify ") + kRomsOperation + " denied.\n\n" + refusal + "\n";
    alert.sendAlert(0, 0, 0);
    return false;
}

// The rights come before the decode: when the frame's own failure (the
// message layer, the decode) stopped the request before the worker, a caller
// who may not change the settings is still refused.
bool refusedAfterFrameFailure(long result, MessageInfo* info, const char* tag, bool raiseAlert, std::string& refusal) {
    return result != 0 && result != kXmlSessionClosed && !mayChangeSettings(info, tag, raiseAlert, refusal);
}

}  // namespace

long HalvornHandlers::onMsgSetROMSSettingsOption(MessageInfo* info, std::string& xml, EVGui::ROMSPropResp* response) {
    namespace Status = EVGui::ErrorInfoFields;
    EVGui::ErrorInfo* status = response->getObjectAccessor<EVGui::ErrorInfo>(true, EVGui::ROMSPropRespFields::status);
    status->setint64(Status::errorCode, 0);
    std::string text = xml;
    EVGui::ROMSPropReq request;
    bool checked = false;
    const long result = runXmlFrame(kSetRomsSettings, info, text, &request, [&](XmlCall& call) -> long {
        checked = true;
        std::string refusal;
        if (!mayChangeSettings(call.info, kRomsTag, true, refusal)) {
            status->setint64(Status::errorCode, 1);
            status->setstring(Status::errorString, refusal);
            return 0;
        }
        namespace Settings = EVGui::ROMSSettingsFields;
        FkMessageBase* settings = request.getObjectAccessor(true, EVGui::ROMSPropReqFields::settings);
        for (auto [name, field] : {std::pair{ROMS_STATUS, &Settings::status},
                                   {ROMS_HEART_BEAT_INTERVAL, &Settings::heartBeatInterval},
                                   {ROMS_MCAFEE_ENABLED, &Settings::mcAfeeEnabled}}) {
            const long long value = static_cast<int>(settings->getint64(*field));
            if (!storeSetting(kRomsTag, name, value, xml)) {
                status->setint64(Status::errorCode, 1);
                status->setstring(Status::errorString,
                                  call.event.evPrintf(Msg::GUIMSG_REPORT_SETTINGS_FTP_HTTP_CREDENTIALS_FAIL));
                continue;
            }
            call.event << std::to_string(value).c_str();
            call.event.InfoEvent(Msg::GUIMSG_REPORT_SETTINGS_FTP_HTTP_CREDENTIALS, 0, 0);
        }
        return 0;
    });
    takeFrameStatus(result, text, *status);
    if (std::string refusal; !checked && refusedAfterFrameFailure(result, info, kRomsTag, true, refusal)) {
        status->setint64(Status::errorCode, 1);
        status->setstring(Status::errorString, refusal);
        return 0;
    }
    return result == kXmlUnserializeFailed ? result : 0;
}

int HalvornHandlers::onMsgSetVMDiscoveryOptions(MessageInfo* info, std::string& xml) {
    const std::string requestText = xml;
    EVGui::SetVMDiscoveryOptions request;
    bool checked = false;
    const long result = runXmlFrame(kSetVmDiscoveryOptions, info, xml, &request, [&](XmlCall& call) -> long {
        checked = true;
        std::string refusal;
        if (!mayChangeSettings(call.info, kVmTag, false, refusal)) return call.fail(refusal);
        namespace Options = EVGui::VMDiscoveryOptionsFields;
        FkMessageBase* options = request.getObjectAccessor(true, EVGui::SetVMDiscoveryOptionsFields::options);
        const unsigned flags =
            (options->getint64(Options::deleteDiscoveredClients) != 0 ? kDeleteDiscoveredClients : 0) |
            (options->getint64(Options::deleteEsxServerGroups) != 0 ? kDeleteEsxServerGroups : 0);
        if (flags != 0) {
            SprocWrapper<VMP_PhysicalDeleteEntity, VMP_PhysicalDeleteEntity_t> procedure(kVmTag, nullptr);
            procedure.getCursor()->setValues(static_cast<int>(flags));
            if (int status = getOneRow(procedure.getCursor(), false, -1, 0)) {
                EvDebug::Error(kVmTag,
                               "Error Fetching VMP_PhysicalDeleteEntity SP row!! Error Code [%d] Error String [%s].",
                               status, procedure.getCursor()->getErrorStr(status).c_str());
                return call.fail(Msg::GUIMSG_HJPROP_FAIL_SAVE);
            }
            const char* outcome = procedure.getCursor()->getDataPtr()->errorString;
            if (std::strcmp(outcome, "Success") != 0) {
                EvDebug::Error(kVmTag, " Error [%s] from the SP VMP_PhysicalDeleteEntity SP ", outcome);
                return call.fail(Msg::GUIMSG_HJPROP_FAIL_SAVE);
            }
            EvDebug::Debug(kVmTag, "Physically deleted all clients/client groups based on flags [%d]",
                           static_cast<int>(flags));
        }
        const long long mode = static_cast<int>(options->getint64(Options::discoveryMode));
        const bool modeStored = storeSetting(kVmTag, VM_CLIENT_DISCOVERY_MODE, mode, requestText);
        const bool groupStored = storeSetting(kVmTag, CREATE_ESXSERVER_CLIENTGROUP,
                                              options->getint64(Options::createClientGroup) != 0, requestText);
        if (!modeStored || !groupStored) return call.fail(Msg::GUIMSG_HJPROP_FAIL_SAVE);
        return call.respondGeneric();
    });
    // A closed session still gets an answer: a failure without a text, nothing changed.
    if (result == kXmlSessionClosed) encodeCodeAnswer<EVGui::GenericResp>(1, "", xml);
    if (std::string refusal; !checked && refusedAfterFrameFailure(result, info, kVmTag, false, refusal))
        encodeCodeAnswer<EVGui::GenericResp>(1, refusal, xml);
    return 0;
}
