// The ROMS settings: a read answers the four global parameters, the
// monitoring status 0 unless the wait for the ROMS agent failed; a change of
// the status, the heartbeat interval or the McAfee flag goes to the setter,
// and only a change the setter stored has the agent reload ("/R"). The agent
// is "ROMSAgent.exe" in the installation's home directory, started from an
// argument list with the platform focus as its instance.

#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/EVGui.h"
#include "platform/base/KzProcess.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPI_Base.h"
#include "platform/settings/KZPI_Focus.h"

#include <cstdlib>
#include <string>

namespace {

namespace Settings = EVGui::ROMSSettingsFields;
namespace Status = EVGui::ErrorInfoFields;

constexpr const char* kControlTag = "EvAppMgr::onMsgROMSSettingsControl";
constexpr const char* kReadTag = "EvAppMgr::onMsgGetROMSSettingsOption";
constexpr const char* kStartTag = "EvAppMgr::StartProcess";
constexpr const char* kInitializeLine = "Error [%d] returned from CNMessageBase::Initialize.";
// The agent's wait when it reports the monitoring status, and after a reload.
constexpr unsigned kReadWait = 10, kReloadWait = 0;
// The process library's error buffer.
constexpr int kErrorTextSize = 1024;

// A ROMS response holding only its status record.
constexpr auto encodeStatus = encodeErrorInfoAnswer<EVGui::ROMSPropResp, EVGui::ROMSPropRespFields::status>;

int readFailure(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    return encodeStatus(1, failure.text, xml);
}

constexpr auto kControl =
    XmlFrame::ownResponse(kControlTag, encodeStatus)
        .sets(EVGui::RegisterSubsystem)
        .onInitializeFailure({kXmlFailureCode, kXmlInitializeFailed})
        .lines(kErrorLines.withInitialize(kInitializeLine).withEncode("Error [%d] return from respMsg::serialize."))
        .onDecodeFailure({kXmlFailureCode, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR});
// The read reads no request; a message layer that cannot start returns its
// own code.
constexpr auto kRead = XmlFrame::answeredBy(kReadTag, readFailure)
                           .sets(EVGui::RegisterSubsystem)
                           .onLayerFailure(kXmlStepCodes)
                           .onInitializeFailure({kXmlStepCode, Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR})
                           .lines(kDefaultLines.withInitialize(kInitializeLine));

// The agent's command line for the installation's instance.
std::string agentCommandLine() {
    const std::string home = KZPI_Base().getHomeDirectory();
    return (home.empty() ? std::string() : home + "/") + "ROMSAgent.exe /I:" + KZPI_Focus::getFocus();
}

// A stored setting's text, empty (logged) when it cannot be read.
std::string storedSetting(const char* name, const char* failureLine) {
    std::string value;
    if (KZGlobalParam().get(name, value, nullptr) != 0) {
        EvDebug::Error(kReadTag, "%s", failureLine);
        value.clear();
    }
    return value;
}

// The leading decimal number of `text`, 0 when it has none.
long long leadingNumber(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

bool sameSettings(const FkMessageBase& current, const FkMessageBase& wanted) {
    for (const FkField* field : {&Settings::status, &Settings::heartBeatInterval, &Settings::mcAfeeEnabled})
        if (current.getint64(*field) != wanted.getint64(*field)) return false;
    return true;
}

}  // namespace

long HalvornHandlers::onMsgROMSSettingsControl(MessageInfo* info, std::string& xml) {
    EVGui::ROMSPropReq request;
    EVGui::ROMSPropResp response;
    response.getObjectAccessor<EVGui::ErrorInfo>(true, EVGui::ROMSPropRespFields::status)
        ->setint64(Status::errorCode, 0);
    bool settingsChanged = false;
    runXmlFrame(kControl, info, xml, &request, [&](XmlCall& call) -> long {
        if (request.getint64(EVGui::ROMSPropReqFields::readOnly) == 1) {
            onMsgGetROMSSettingsOption(call.info, &response);
        } else if (!sameSettings(*request.getObjectAccessor(true, EVGui::ROMSPropReqFields::current),
                                 *request.getObjectAccessor(true, EVGui::ROMSPropReqFields::settings))) {
            std::string requestText = call.xml;
            onMsgSetROMSSettingsOption(call.info, requestText, &response);
            // The agent reloads only what the setter stored: a refusal or a
            // failed write leaves it as it runs.
            settingsChanged = response.getObjectAccessor<EVGui::ErrorInfo>(true, EVGui::ROMSPropRespFields::status)
                                  ->getint64(Status::errorCode) == 0;
        }
        return call.respond(response);
    });
    if (settingsChanged) StartProcess((agentCommandLine() + " /R").c_str(), kReloadWait);
    return 0;
}

long HalvornHandlers::onMsgGetROMSSettingsOption(MessageInfo* info, EVGui::ROMSPropResp* response) {
    const std::string commandLine = agentCommandLine();
    response->getObjectAccessor<EVGui::ErrorInfo>(true, EVGui::ROMSPropRespFields::status)
        ->setint64(Status::errorCode, 0);
    std::string text;
    const long result = runXmlFrame(kRead, info, text, nullptr, [&](XmlCall&) -> long {
        const std::string status = storedSetting(ROMS_STATUS, "Failed to get ROMS Status for ROMS Settings.");
        const std::string heartBeat =
            storedSetting(ROMS_HEART_BEAT_INTERVAL, "Failed to get ROMS Heart Beat Interval for ROMS Settings.");
        const std::string mcAfee =
            storedSetting(ROMS_MCAFEE_ENABLED, "Failed to get ROMS McAfee Enabled for ROMS Settings.");
        std::string monitoring =
            storedSetting(ROMS_MONITORING_STATUS, "Failed to get ROMS Monitoring Status for ROMS Settings.");
        auto* settings = response->getObjectAccessor<EVGui::ROMSSettings>(true, EVGui::ROMSPropRespFields::settings);
        settings->setint64(Settings::heartBeatInterval, leadingNumber(heartBeat));
        settings->setint64(Settings::status, leadingNumber(status));
        settings->setint64(Settings::mcAfeeEnabled, leadingNumber(mcAfee));
        if (StartProcess(commandLine.c_str(), kReadWait)) monitoring = "0";
        settings->setint64(Settings::monitoringStatus, leadingNumber(monitoring));
        return 0;
    });
    if (result != 0) response->unserialize(text);
    return result;
}

bool HalvornHandlers::StartProcess(const char* commandLine, unsigned wait) {
    const std::string line = commandLine ? commandLine : "";
    const size_t blank = line.find(' ');
    // The process library puts the program before its arguments itself.
    const std::string program = line.substr(0, blank);
    const std::string arguments = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    KzProcess process;
    char errorText[kErrorTextSize] = {};
    // A program that did not start counts as having run: the read then
    // reports monitoring status 0.
    if (!process.StartProcess(program.c_str(), arguments.c_str(), errorText, kErrorTextSize, 0)) {
        EvDebug::Error(kStartTag, "Failed to start [%s]: %s", line.c_str(), errorText);
        return true;
    }
    int exitCode = 0;
    return process.WaitForProcessToEnd(exitCode, errorText, kErrorTextSize, static_cast<int>(wait));
}
