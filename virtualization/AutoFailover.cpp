// Automatic failover of a virtual app: the start marks the failover state
// and launches the heartbeat monitor on each machine of the failover record,
// one after the other on a thread of its own; the stop hands the request to
// the virtual app's coordinator client.

#include "Db/Proc/AppGetAutoFailoverCoordinator.h"
#include "Db/Proc/AppGetVirtualApp.h"
#include "Db/Proc/AppVirtualAppOperation.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXPath.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/KzRemoteExecuteProcess.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/thread/KzThread.h"
#include "virtualization/VirtualizationHandlers.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kStartTag = "StartAutoFailover";
constexpr const char* kStopTag = "StopAutoFailover";
constexpr const char* kLaunchTag = "EvAppMgr::StartExesOnMachines";

constexpr int64_t kStartOperation = 0;
constexpr int64_t kStopOperation = 3;
// The failover state of a virtual app whose monitoring is being started.
constexpr int64_t kMonitoringStarting = 6;
// The platform kind whose install folder holds the monitor.
constexpr int kInstallPlatform = 4;
constexpr const char* kMonitorFolder = "vmheartbeatmon";
constexpr const char* kMonitorExecutable = "vmheartbeatmon.exe";
constexpr const char* kArgumentPrefix = "-vappId ";
constexpr const char* kNotMonitored = "One or more machines aren't enabled for monitoring";
constexpr int kLaunchTimeValue = 60;
constexpr int kAttachSeconds = 120;
// The pause before each launch: "nAutoFailoverLaunchPauseSeconds" of
// "VirtualServer" in the local settings, 10 s when not set.
constexpr const char* kSettingsKey = "VirtualServer";
constexpr const char* kPauseSetting = "nAutoFailoverLaunchPauseSeconds";
constexpr unsigned long kDefaultPauseSeconds = 10;

namespace Failover = Api::AutoFailoverInfoFields;
namespace Resp = KZGui::GenericRespFields;

bool setFailure(KZGui::GenericResp* response, const std::string& text) {
    response->setint64(Resp::errorCode, 1);
    response->setstring(Resp::errorMessage, text);
    return false;
}

bool setFailure(KZGui::GenericResp* response, unsigned long messageId) {
    return setFailure(response, EvEvent().evPrintf(messageId));
}

// One question to the database: the request's XML to a procedure whose
// answer decodes as a message; the texts of each step's failure.
struct DatabaseQuestion {
    const char* tag;
    const char* serializeFailed;
    const char* requestLine;
    const char* failed;
};
constexpr DatabaseQuestion kReadVirtualApp{kStartTag, "Failed to serialize GetVirtualAppReq",
                                           "GetVirtualApp request is [%s]",
                                           "Failed to get virtual app list from Ostrand DB"};
constexpr DatabaseQuestion kReadCoordinator{kStopTag, "Failed to serialize GetAutoFailoverCoordinatorReq",
                                            "GetAutoFailoverCoordinatorReq request is [%s]",
                                            "Failed to get active coordinator from Ostrand DB"};

// Runs procedure `Proc` on `leading` and the XML of `query` and decodes its
// answer (kept in `answerXml`) into `answer`; false with the failure set.
template <class Proc, class Proc_t, class... Leading>
bool askDatabase(const DatabaseQuestion& question, const FkMessageBase& query, FkMessageBase& answer,
                 std::string& answerXml, KZGui::GenericResp* response, Leading... leading) {
    std::string queryXml;
    if (query.serialize(queryXml, true) != 0) {
        EvDebug::Error(question.tag, "%s", question.serializeFailed);
        return setFailure(response, Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
    }
    EvDebug::DebugLvl(question.tag, 10, question.requestLine, queryXml.c_str());
    SprocWrapper<Proc, Proc_t> procedure(question.tag, nullptr);
    procedure.getCursor()->setValues(leading..., queryXml.c_str());
    if (int rc = procedure.getXMLFromCursor(answerXml, nullptr, false, false)) {
        EvDebug::Error(question.tag, "%s retCode [%d]", question.failed, rc);
        return setFailure(response, question.failed);
    }
    if (int rc = answer.unserialize(answerXml)) {
        EvDebug::Error(question.tag, "Error [%d] returned from unserialize.", rc);
        return setFailure(response, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    }
    return true;
}

// The argument block of the launching thread; the thread frees it.
struct LaunchAutoFailoverParams {
    int32_t userId = 0;
    std::string arguments;
    Api::VirtualApp virtualApp;
};

int64_t clientIdOf(FkMessageBase* entity) {
    return entity ? entity->getint64(KzEntities::ClientEntityFields::clientId) : 0;
}

// The client ids of the machines of a virtual app's failover record, in order.
std::vector<int64_t> machinesOf(Api::VirtualApp& virtualApp) {
    std::vector<int64_t> ids;
    auto* failover = virtualApp.getObjectAccessor<Api::AutoFailoverInfo>(false, Api::VirtualAppFields::autoFailover);
    if (!failover) return ids;
    if (auto* machines = failover->getlistobject<Api::AutoFailOverMachine>(Failover::machines, false))
        for (Api::AutoFailOverMachine& machine : *machines)
            ids.push_back(clientIdOf(machine.getObjectAccessor(false, Api::AutoFailOverMachineFields::client)));
    return ids;
}

// Stores the virtual app's failover record through AppVirtualAppOperation:
// 0, or the failure's code (logged).
int storeVirtualApp(const char* tag, int32_t userId, const Api::VirtualApp& virtualApp, bool* serializeFailed) {
    Api::VirtualAppReq request;
    request.setint64(Api::VirtualAppReqFields::operation, 1);
    request.setObjectAccessor(Api::VirtualAppReqFields::virtualApp, virtualApp);
    std::string xml;
    if (request.serialize(xml, true) != 0) {
        EvDebug::Error(tag, "%s", "Failed to serialize VirtualAppReq");
        *serializeFailed = true;
        return 1;
    }
    EvDebug::DebugLvl(tag, 10, "VirtualAppReq request is [%s]", xml.c_str());
    SprocWrapper<AppVirtualAppOperation, AppVirtualAppOperation_t> operation(tag, nullptr);
    operation.getCursor()->setValues(userId, xml.c_str());
    std::string answer;
    if (int rc = operation.getXMLFromCursor(answer, nullptr, false, false)) {
        EvDebug::Error(tag, "Failed to do virtual app operation from Ostrand DB retCode [%d]", rc);
        return rc;
    }
    return 0;
}

void pauseBeforeLaunch() {
    unsigned long seconds = kDefaultPauseSeconds;
    KZPlatformInfo().getNumber(kSettingsKey, kPauseSetting, &seconds);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

// Launches the monitor on one machine: 0 when the client accepted it.
int launchOn(int64_t clientId, const std::string& arguments, const std::string& clientName, bool* serializeFailed) {
    KZClient client(static_cast<unsigned long>(clientId));
    std::string programPath;
    if (int rc = client.getInstallDirectory(kInstallPlatform, programPath)) {
        EvDebug::Error(kLaunchTag, "No install directory for client [%lld]: %s", static_cast<long long>(clientId),
                       client.getErrorString(rc).c_str());
        return rc;
    }
    FXPath::Append(programPath, "Base", 0);
    FXPath::Append(programPath, kMonitorFolder, 0);
    KzEntities::ClientEntity entity;
    entity.setint64(KzEntities::ClientEntityFields::clientId, clientId);
    entity.setstring(KzEntities::ClientEntityFields::clientName, clientName);
    App::ExecuteCommandReq request;
    request.setObjectAccessor(App::ExecuteCommandReqFields::client, entity);
    request.setstring(App::ExecuteCommandReqFields::programPath, programPath);
    request.setstring(App::ExecuteCommandReqFields::executable, kMonitorExecutable);
    request.setstring(App::ExecuteCommandReqFields::arguments, arguments);
    request.setint64(App::ExecuteCommandReqFields::wait, 0);
    std::string xml;
    if (request.serialize(xml, true) != 0) {
        EvDebug::Error(kLaunchTag, "%s", "error in serializing ExecuteCommandReq request");
        *serializeFailed = true;
        return 1;
    }
    EvDebug::DebugLvl(kLaunchTag, 10, "ExecuteCommandReq request %s", xml.c_str());
    pauseBeforeLaunch();
    KzRemoteExecuteProcess process(static_cast<unsigned long>(clientId), kMonitorExecutable, arguments, programPath,
                                   false, kLaunchTimeValue);
    const int rc = process.remoteExecuteRequest(xml);
    if (rc != 0)
        EvDebug::Error(kLaunchTag, "Launch on client [%lld]: %s", static_cast<long long>(clientId),
                       process.errorText().c_str());
    return rc;
}

// The thread body: launches the monitor on each machine in order. A failed
// launch stores the status text with the state the virtual app had before
// the start; a failure to store it, or to write a machine's request, ends
// the launching.
int StartExesOnMachines(void* argument) {
    std::unique_ptr<LaunchAutoFailoverParams> params(static_cast<LaunchAutoFailoverParams*>(argument));
    if (!params) return 0;
    for (int64_t clientId : machinesOf(params->virtualApp)) {
        std::string name;
        KZClient(static_cast<unsigned long>(clientId)).getName(name);
        bool serializeFailed = false;
        if (launchOn(clientId, params->arguments, name, &serializeFailed) == 0) {
            EvDebug::Debug(kLaunchTag, "Successfully launched process on remote machine [%s]", name.c_str());
            continue;
        }
        if (serializeFailed) break;
        EvDebug::Error(kLaunchTag, "failed to launch process on remote machine [%s]", name.c_str());
        params->virtualApp.getObjectAccessor(true, Api::VirtualAppFields::autoFailover)
            ->setstring(Failover::status, kNotMonitored);
        if (storeVirtualApp(kLaunchTag, params->userId, params->virtualApp, &serializeFailed) != 0) break;
    }
    return 0;
}

// A caller who may not manage client `clientId`: logged with the security
// manager's text.
bool refusedOn(EvSecurityCheck& security, unsigned long userId, int64_t clientId, const char* tag) {
    if (security.canManageClient(userId, 0, static_cast<long>(clientId)) == 1) return false;
    EvDebug::Error(tag, "User [%lu] may not manage client [%lld]: %s", userId, static_cast<long long>(clientId),
                   security.getResponseString().c_str());
    return true;
}

constexpr auto kAutoFailover =
    XmlFrame::console("onMsgAutoFailover")
        .sets(Api::RegisterSubsystem, KZGui::RegisterSubsystem, KzEntities::RegisterSubsystem, App::RegisterSubsystem)
        .lines(kErrorLines);

}  // namespace

long VirtualizationHandlers::onMsgAutoFailover(MessageInfo* info, std::string& xml) {
    Api::AutoFailoverOpReq request;
    const long code = runXmlFrame(kAutoFailover, info, xml, &request, [&](XmlCall& call) -> long {
        EvDebug::DebugLvl(kAutoFailover.tag, 10, "%s", "Process Auto Failover message");
        KZGui::GenericResp response;
        response.setint64(Resp::errorCode, 0);
        const int64_t operation = request.getint64(Api::AutoFailoverOpReqFields::operation);
        if (operation == kStartOperation || operation == kStopOperation) {
            const bool done = operation == kStartOperation ? StartAutoFailover(info, request, &response)
                                                           : StopAutoFailover(info, request, &response);
            if (response.getint64(Resp::errorCode) != 0) return call.fail("Failed");
            response.setstring(Resp::errorMessage, done ? "Success" : "Failed");
        }
        return call.respond(response);
    });
    EvDebug::Debug(kAutoFailover.tag, "response xml [%s]", xml.c_str());
    return code;
}

bool VirtualizationHandlers::StartAutoFailover(MessageInfo* info, Api::AutoFailoverOpReq& request,
                                               KZGui::GenericResp* response) {
    auto params = std::make_unique<LaunchAutoFailoverParams>();
    params->userId = static_cast<int32_t>(info->userId);
    EvDebug::DebugLvl(kStartTag, 10, "%s", "Start Auto Failover on remote machines");
    Api::GetVirtualAppReq query;
    query.setint64(Api::GetVirtualAppReqFields::field3, 1);
    query.setint64(Api::GetVirtualAppReqFields::field4, 1);
    query.setint64(Api::GetVirtualAppReqFields::virtualAppId,
                   request.getObjectAccessor(true, Api::AutoFailoverOpReqFields::virtualApp)
                       ->getint64(KzEntities::VirtualAppEntityFields::virtualAppId));
    query.getObjectAccessor(true, Api::GetVirtualAppReqFields::filters)
        ->setint64(Api::VirtualAppFiltersFields::filter, 3);
    Api::GetVirtualAppResp found;
    std::string answer;
    if (!askDatabase<AppGetVirtualApp, AppGetVirtualApp_t>(kReadVirtualApp, query, found, answer, response,
                                                           params->userId))
        return false;
    EvDebug::DebugLvl(kStartTag, 10, "GetVirtualApp response is [%s]", answer.c_str());
    auto* apps = found.getlistobject<Api::VirtualApp>(Api::GetVirtualAppRespFields::virtualApps, false);
    if (!apps || apps->empty()) return false;
    Api::VirtualApp& virtualApp = apps->front();
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    for (int64_t clientId : machinesOf(virtualApp))
        if (refusedOn(security, info->userId, clientId, kStartTag))
            return setFailure(response, security.getResponseString());
    params->arguments =
        kArgumentPrefix + std::to_string(virtualApp.getObjectAccessor(true, Api::VirtualAppFields::entity)
                                             ->getint64(KzEntities::VirtualAppEntityFields::virtualAppId));
    params->virtualApp = virtualApp;
    virtualApp.getObjectAccessor(true, Api::VirtualAppFields::autoFailover)
        ->setint64(Failover::state, kMonitoringStarting);
    bool serializeFailed = false;
    if (storeVirtualApp(kStartTag, params->userId, virtualApp, &serializeFailed) != 0)
        return serializeFailed ? setFailure(response, Msg::GUIMSG_XML_SERIAL_FAILED_ERR)
                               : setFailure(response, "Failed to do virtual app operation from Ostrand DB");
    if (KzThread::createThread(StartExesOnMachines, params.get()) == -1) {
        EvDebug::Error(kStartTag, "%s", "Failed to create StartExesOnMachines thread");
        return setFailure(response, "Failed to create StartExesOnMachines thread");
    }
    params.release();
    return true;
}

bool VirtualizationHandlers::StopAutoFailover(MessageInfo* info, Api::AutoFailoverOpReq& request,
                                              KZGui::GenericResp* response) {
    Api::GetAutoFailoverCoordinatorReq query;
    query.setObjectAccessor(Api::GetAutoFailoverCoordinatorReqFields::virtualApp,
                            *request.getObjectAccessor(true, Api::AutoFailoverOpReqFields::virtualApp));
    Api::GetAutoFailoverCoordinatorResp found;
    std::string answer;
    if (!askDatabase<AppGetAutoFailoverCoordinator, AppGetAutoFailoverCoordinator_t>(kReadCoordinator, query, found,
                                                                                     answer, response))
        return false;
    FkMessageBase* coordinator = found.getObjectAccessor(false, Api::GetAutoFailoverCoordinatorRespFields::coordinator);
    if (!coordinator) return false;
    const int64_t clientId = clientIdOf(coordinator);
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    if (refusedOn(security, info->userId, clientId, kStopTag))
        return setFailure(response, security.getResponseString());
    KZClient client(static_cast<unsigned long>(clientId));
    std::string mangledHost, host;
    client.getNetworkHostnameMangled(mangledHost);
    client.getNetworkHostname(host);
    kzsExecuteRemoteDllType library;
    snprintf(library.libraryName, sizeof library.libraryName, "%s", "sVMHeartbeatMessagingDll");
    snprintf(library.entryName, sizeof library.entryName, "%s", "sVMHeartbeatMessageEntry");
    library.flags = 1;
    EvDebug::DebugLvl(kStopTag, 10, "trying to attach to remote host with clientId[%d], hostName[%s]",
                      static_cast<int>(clientId), mangledHost.c_str());
    CKzNetwork network;
    CYulError attached =
        network.Attach_RemoteDLL(mangledHost, library, KZPlatformInfo().getLocalMachineName(), kAttachSeconds, 0);
    if (attached.IsError()) {
        const std::string text = attached.AsString().substr(0, 1024);
        EvDebug::Error(kStopTag, "attach failed with Error [%s] code:[%lu]", text.c_str(),
                       static_cast<unsigned long>(attached.GetErrorCode()));
        return setFailure(response, text);
    }
    EvDebug::DebugLvl(kStopTag, 3, "%s", "trying to send XML Object to remote host");
    bool timedOut = false;
    CYulError sent = network.SendXMLMessage(request, 0, -1, timedOut);
    if (sent.IsError()) {
        const std::string text = sent.AsString().substr(0, 1024);
        EvDebug::Error(kStopTag, "SendXMLMessage failed with Error [%s] code:[%lu]", text.c_str(),
                       static_cast<unsigned long>(sent.GetErrorCode()));
        bool noData = false;
        network.Disconnect(0, noData);
        return setFailure(response, text);
    }
    EvDebug::DebugLvl(kStopTag, 1, "Sent the request to the host [%s]", host.c_str());
    return true;
}
