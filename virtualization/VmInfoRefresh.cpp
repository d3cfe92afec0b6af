// The VM-information refresh: a thread that, pass after pass, discovers the
// VMs of every virtualization instance once per discovery interval (storing
// the content, deletion states, counts and the proxy's instance attributes)
// and refreshes the total VM count between discoveries, then runs the VM
// clean-ups and waits for the next pass. Its schedule lives in the
// instances' properties, so a restart resumes it.

#include "virtualization/VmInfoRefresh.h"
#include "Db/Proc/AppDeconfigureUnprotectedVMs.h"
#include "Db/Proc/AppGetVSAInstances.h"
#include "Db/Proc/AppSetStatusForOrphanVMs.h"
#include "Db/Proc/AppSetVMDeletionStatus.h"
#include "Db/Proc/AppSetVmCount.h"
#include "framework/FrameTransaction.h"
#include "framework/ReleaseCheck.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/db/DBtable.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/RefTimes.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulSocket.h"
#include "platform/services/VmInfoRefreshWait.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"
#include "virtualization/MemberServers.h"
#include "virtualization/RemoteLibraryExchange.h"
#include "virtualization/VirtualizationHandlers.h"

#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "runVMInfoRefreshThread";
constexpr const char* kCountTag = "GetTotalVMcount";
constexpr const char* kPropTag = "SetVirtualServerInstanceProp";
constexpr const char* kSubclientTag = "SetVirtualServerSubclientProp";

constexpr unsigned long kVirtualServerAgent = 106;
constexpr unsigned long kDeletionStatusRelease = 15, kCountRelease = 16;
constexpr int kDiscoveryTries = 2;
constexpr int kRetryPauseMs = 120000;
constexpr int kAttachLimit = 120, kReceiveSeconds = 600;
constexpr int kPropertyType = 9;
constexpr long long kTotalVmCount = 1;
constexpr unsigned long kChangeTrackingType = 102;
constexpr int kFullBackup = 1;

constexpr const char* kDiscoveryTime = "VirtualMachineDiscoveryTime";
constexpr const char* kCountTime = "VMCountRefreshTime";

// Running thread bodies, so that the library's unload stops and joins them.
struct RunningRefreshes {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

RunningRefreshes& runningRefreshes() {
    static RunningRefreshes instance;
    return instance;
}

// A decimal text as a number: 0 when it does not begin with a digit.
unsigned long long decimal(const std::string& text) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
    return std::strtoull(text.c_str(), nullptr, 10);
}

// A global parameter's interval in seconds; one unit when it cannot be read.
long long interval(const char* name, long long unitSeconds) {
    std::string text;
    if (KZGlobalParam().get(name, text) != 0) return unitSeconds;
    return static_cast<long long>(decimal(text)) * unitSeconds;
}

bool stopSwitchSet() {
    KZPlatformInfo settings;
    if (const char* focus = KZPI_Focus::getFocus(); focus && *focus) settings.setFocus(focus);
    unsigned long value = 0;
    return settings.getNumber("EventManager", "vmStopInfoRefresh", &value) && value != 0;
}

PropertiesList numberProperty(const std::string& name, long long value) {
    PropertiesList list;
    list.add(ApplProperty(name, kPropertyType, std::to_string(value), 0));
    return list;
}

long long storedTime(InstanceTypeVirtualServer& instance, const char* name) {
    int error = 0;
    const std::string text = instance.getProperty(name, error);
    return error == 0 ? static_cast<long long>(decimal(text)) : 0;
}

void setTime(unsigned long instanceId, const char* name, long long passTime, DBtran* tran) {
    InstanceTypeVirtualServer instance(instanceId);
    if (int rc = instance.setProperties(numberProperty(name, passTime), tran))
        EvDebug::Error(kTag, "Failed to set [%s] for instance [%lu]. Error [%d]", name, instanceId, rc);
}

struct PassSettings {
    long long passTime, discoveryInterval, countInterval;
};

// The count refresh between discoveries.
void refreshCount(VirtualizationHandlers& manager, int clientId, unsigned long instanceId, long long passTime) {
    EvDebug::DebugLvl(kTag, 1, "Getting Total VM count for instance [%d], client [%d].", static_cast<int>(instanceId),
                      clientId);
    long long count = 0;
    if (manager.GetTotalVMcount(clientId, instanceId, count) != 0) {
        EvDebug::Error(kTag, "Failed to get total VM count for instance [%d], client [%d].",
                       static_cast<int>(instanceId), clientId);
        return;
    }
    if (count == 0) return;
    ClientProperties client(static_cast<unsigned long>(clientId));
    if (int rc = client.setProperties(numberProperty("vmTotalCount", count)))
        EvDebug::Error(kTag, "Failed to set vmTotalCount for client [%d]. Error [%d]", clientId, rc);
    setTime(instanceId, kCountTime, passTime, nullptr);
}

// What a discovery found is stored in one transaction.
void storeDiscovery(VirtualizationHandlers& manager, int clientId, unsigned long instanceId, const std::string& answer,
                    EVGui::ManualDiscoverResp& response, long long passTime) {
    namespace R = EVGui::ManualDiscoverRespFields;
    auto* records = response.getlistobject<EVGui::VMEntitySubclientAssociation>(R::records, false);
    const long long total = records ? static_cast<long long>(records->size()) : 0;
    const long long competitive = response.isSet(R::protectedVmCount) ? response.getint64(R::protectedVmCount) : 0;
    FrameTransaction tran(kTag);
    if (tran.start() != 0) {
        EvDebug::Error(kTag, "Failed to start a transaction for instance [%lu]: %s", instanceId,
                       tran.errorText().c_str());
        return;
    }
    ExtendedProperties(static_cast<unsigned long>(clientId), kVirtualServerAgent, instanceId)
        .setVirtualServerContentForClient(answer, tran);
    if (isClientAtOrAboveRelease(static_cast<unsigned long>(clientId), kDeletionStatusRelease, nullptr)) {
        AppSetVMDeletionStatus deletion(nullptr);
        deletion.setValues(static_cast<int>(instanceId), answer.c_str());
        if (int rc = getOneRow(&deletion, false, -1, 0))
            EvDebug::Error(kTag, "Error Fetching AppSetVMDeletionStatus SP row!! Error Code [%d] Error String [%s]  ",
                           rc, deletion.getErrorStr(rc).c_str());
        else if (deletion.getDataPtr()->retVal > 0)
            EvDebug::Error(kTag, " Error [%d] from the SP AppSetVMDeletionStatus SP ", deletion.getDataPtr()->retVal);
    }
    if (total != 0) {
        AppSetVmCount counts(nullptr);
        counts.setValues(clientId, competitive);
        if (int rc = getOneRow(&counts, false, -1, 0))
            EvDebug::Error(kTag,
                           "Failed to refresh TotalVMCount[%ld] CompetitiveProtectedVMCount[%ld] for client [%d]. DB "
                           "error [%d]",
                           static_cast<long>(total), static_cast<long>(competitive), clientId, rc);
        else if (int code = counts.getDataPtr()->o_errorCode)
            EvDebug::Error(kTag,
                           "Failed to refresh  TotalVMCount[%ld] CompetitiveProtectedVMCount[%ld] for client [%d]. "
                           "Error [%d]",
                           static_cast<long>(total), static_cast<long>(competitive), clientId, code);
        else
            EvDebug::DebugLvl(kTag, 1,
                              "Discovered Total [%ld] VMs, CompetitiveProtectedVMCount[%ld] for instance [%d], "
                              "client [%d].",
                              static_cast<long>(total), static_cast<long>(competitive), static_cast<int>(instanceId),
                              clientId);
        setTime(instanceId, kCountTime, passTime, tran);
    }
    setTime(instanceId, kDiscoveryTime, passTime, tran);
    if (tran.commit() != 0)
        EvDebug::Error(kTag, "Failed to store the discovery of instance [%lu]: %s", instanceId,
                       tran.errorText().c_str());
}

// The discovery of one instance; false when it did not succeed.
bool discover(VirtualizationHandlers& manager, int clientId, unsigned long instanceId, long long passTime) {
    const int instance = static_cast<int>(instanceId);
    if (isClientAtOrAboveRelease(static_cast<unsigned long>(clientId), kCountRelease, nullptr) &&
        manager.SetVirtualServerInstanceProp(clientId, instanceId) != 0)
        EvDebug::Error(kTag, "Failed to get instance properties for instance [%d], client [%d].", instance, clientId);
    EVGui::ManualDiscoverRequest request;
    auto* appId = request.getObjectAccessor(true, EVGui::ManualDiscoverRequestFields::appId);
    appId->setint64(EVGui::AppIdFields::appType, static_cast<int64_t>(kVirtualServerAgent));
    appId->setint64(EVGui::AppIdFields::clientId, clientId);
    appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(instanceId));
    request.setint64(EVGui::ManualDiscoverRequestFields::option, 0);
    std::string serialized;
    if (request.serialize(serialized, true) != 0) {
        EvDebug::Error(kTag, "Failed to serialize xml for instance [%d], client [%d].", instance, clientId);
        return false;
    }
    EvDebug::DebugLvl(kTag, 1, "Virtual Machine Discovery for instance [%d], client [%d].", instance, clientId);
    std::string answer;
    bool discovered = false;
    for (int left = kDiscoveryTries; left > 0 && !discovered; --left) {
        answer = serialized;
        if (manager.getVSManualDiscovery(answer) == 0) {
            discovered = true;
            break;
        }
        EvDebug::Error(kTag, "Failed to do Virtual Machine Discovery for instance [%d], client [%d], retry Count[%d].",
                       instance, clientId, left);
        if (!pauseVmInfoRefresh(scaledTimeoutMs(kRetryPauseMs))) return false;
    }
    if (!discovered) return false;
    EVGui::ManualDiscoverResp response;
    if (response.unserialize(answer) != 0) {
        EvDebug::Error(kTag, "Failed to unserialize ManualDiscoverResp output for instance [%d], client [%d].",
                       instance, clientId);
        return false;
    }
    storeDiscovery(manager, clientId, instanceId, answer, response, passTime);
    return true;
}

// One instance of the pass; false when its discovery was due and failed.
bool refreshInstance(VirtualizationHandlers& manager, int clientId, unsigned long instanceId,
                     const PassSettings& pass) {
    InstanceTypeVirtualServer instance(instanceId);
    if (int rc = instance.initProperties())
        EvDebug::Error(kTag, "Failed to read the properties of instance [%lu]. Error [%d]", instanceId, rc);
    const long long discovered = storedTime(instance, kDiscoveryTime), counted = storedTime(instance, kCountTime);
    const bool discoveryDue = discovered == 0 || pass.passTime >= discovered + pass.discoveryInterval;
    if (discoveryDue) return discover(manager, clientId, instanceId, pass.passTime);
    const bool countDue = counted == 0 || pass.passTime >= counted + pass.countInterval;
    if (countDue && isClientAtOrAboveRelease(static_cast<unsigned long>(clientId), kCountRelease, nullptr))
        refreshCount(manager, clientId, instanceId, pass.passTime);
    else
        EvDebug::DebugLvl(kTag, 8, "Virtual Machine Discovery for instance [%d], client [%d] is skipped.",
                          static_cast<int>(instanceId), clientId);
    return true;
}

struct InstanceRow {
    int clientId;
    unsigned long instanceId;
};

std::vector<InstanceRow> virtualizationInstances() {
    std::vector<InstanceRow> rows;
    AppGetVSAInstances instances(nullptr);
    int count = 0;
    while (getNextRow(&instances, &count, -1, 0) == 0)
        rows.push_back(
            {instances.getDataPtr()->clientId, static_cast<unsigned long>(instances.getDataPtr()->instance)});
    return rows;
}

// A clean-up procedure without inputs; its failure logged under `line`.
template <class Procedure>
void cleanUp(const char* line) {
    Procedure procedure(nullptr);
    if (int rc = getOneRow(&procedure, false, -1, 0)) EvDebug::Error(kTag, line, rc, procedure.getErrorStr(rc).c_str());
}

}  // namespace

void stopVMInfoRefreshThreads() {
    setVmInfoRefreshStopping(true);
    RunningRefreshes& r = runningRefreshes();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.ended.wait(lock, [&] { return r.running == 0; });
    lock.unlock();
    setVmInfoRefreshStopping(false);
}

extern "C" void runVMInfoRefreshPass() {
    App::RegisterSubsystem();
    EVGui::RegisterSubsystem();
    KZGui::RegisterSubsystem();
    VirtualizationHandlers manager;
    const long long passTime = static_cast<long long>(std::time(nullptr));
    const PassSettings pass{passTime, interval("VirtualMachineDiscoveryIntervalInDays", 86400),
                            interval("vmCountRefreshIntervalInHours", 3600)};
    const bool stopSwitch = stopSwitchSet();
    bool allDiscovered = true;
    if (!stopSwitch)
        for (const InstanceRow& row : virtualizationInstances()) {
            if (vmInfoRefreshStopping()) return;
            if (!refreshInstance(manager, row.clientId, row.instanceId, pass)) allDiscovered = false;
        }
    cleanUp<AppSetStatusForOrphanVMs>(
        "Error Fetching AppSetStatusForOrphanVMs SP row!! Error Code [%d] Error String [%s]  ");
    // Unprotected VMs are deconfigured only on what a complete pass saw.
    if (stopSwitch || !allDiscovered || vmInfoRefreshStopping()) {
        EvDebug::DebugLvl(kTag, 3, "%s", "Unprotected VMs are not deconfigured after this pass.");
        return;
    }
    cleanUp<AppDeconfigureUnprotectedVMs>(
        "Error Fetching deconfigureUnprotectedVMs SP row!! Error Code [%d] Error String [%s]  ");
}

extern "C" void runVMInfoRefreshThread(void*) {
    static std::once_flag atUnload;
    std::call_once(atUnload, [] { std::atexit(stopVMInfoRefreshThreads); });
    RunningRefreshes& r = runningRefreshes();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        ++r.running;
    }
    while (!vmInfoRefreshStopping()) {
        runVMInfoRefreshPass();
        if (!vmInfoRefreshStopping()) WaitToRefreshVmInfoForVirtualClient();
    }
    std::lock_guard<std::mutex> lock(r.mutex);
    --r.running;
    r.ended.notify_all();
}

long VirtualizationHandlers::GetTotalVMcount(int clientId, unsigned long long instanceId, long long& count) {
    App::GetVSCountReq request;
    request.setint64(App::GetVSCountReqFields::clientId, clientId);
    request.setint64(App::GetVSCountReqFields::instanceId, static_cast<int64_t>(instanceId));
    std::vector<App::VSCount> kinds(1);
    kinds[0].setint64(App::VSCountFields::kind, kTotalVmCount);
    request.setlistobject(App::GetVSCountReqFields::counts, kinds);
    FkMessageBase* received = nullptr;
    const long sent = GetVSCounts(request, received);
    std::unique_ptr<FkMessageBase> answer(received);
    const unsigned long instance = static_cast<unsigned long>(instanceId);
    if (sent != 0) {
        EvDebug::DebugLvl(kCountTag, 1, "Failed to get vm count for instance [%lu], client [%d].", instance, clientId);
        return 1;
    }
    if (!answer) {
        EvDebug::DebugLvl(kCountTag, 1,
                          "Response message is null. Failed to get vm count for instance [%lu], client [%d].", instance,
                          clientId);
        return 1;
    }
    if (answer->getTagID() == KZGui::GenericResp().getTagID()) {
        std::string text;
        genericResponseCode(*answer, &text);
        EvDebug::Error(kCountTag, "Failed to get vm count for instance [%lu], client [%d]. Error:[%s]", instance,
                       clientId, text.c_str());
        return 1;
    }
    if (answer->getTagID() != App::GetVSCountResp().getTagID()) return 0;
    const auto* counts = answer->getlistobject<App::VSCount>(App::GetVSCountRespFields::counts, false);
    if (!counts || counts->empty()) {
        EvDebug::Error(kCountTag, "%s", "Response has empty count list");
        return 1;
    }
    for (const App::VSCount& entry : *counts)
        if (entry.isSet(App::VSCountFields::kind) && entry.getint64(App::VSCountFields::kind) == kTotalVmCount &&
            entry.isSet(App::VSCountFields::count))
            count = static_cast<uint32_t>(entry.getint64(App::VSCountFields::count));
    return 0;
}

long VirtualizationHandlers::SetVirtualServerInstanceProp(int clientId, unsigned long long instanceId) {
    const unsigned long instance = static_cast<unsigned long>(instanceId);
    EvDebug::DebugLvl(kPropTag, 1, "Setting the instance properties for ClientId[%d],InstanceId[%lu]", clientId,
                      instance);
    EVGui::GetInstancePropReq request;
    auto* appId = request.getObjectAccessor(true, EVGui::GetInstancePropReqFields::appId);
    appId->setint64(EVGui::AppIdFields::appType, static_cast<int64_t>(kVirtualServerAgent));
    appId->setint64(EVGui::AppIdFields::clientId, clientId);
    appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(instanceId));
    unsigned long asked = instance;
    std::list<unsigned long> proxies;
    getPhysicalClientIds(asked, proxies);
    const RemoteLibraryTexts texts{kPropTag, nullptr, nullptr};
    std::unique_ptr<FkMessageBase> properties;
    for (unsigned long proxy : proxies) {
        CKzNetwork session;
        if (!AttemptSessionAttach_VirtualServer(session, static_cast<unsigned int>(proxy), kAttachLimit)) {
            EvDebug::DebugLvl(kPropTag, 1, "Failed to attach to client:[%lu]", proxy);
            continue;
        }
        std::unique_ptr<FkMessageBase> answer = exchangeWithRemoteLibrary(session, texts, request, kReceiveSeconds);
        if (answer && answer->getTagID() == EVGui::InstanceProperties().getTagID()) {
            properties = std::move(answer);
            break;
        }
        if (answer && answer->getTagID() == KZGui::GenericResp().getTagID()) {
            std::string text;
            const long code = genericResponseCode(*answer, &text);
            EvDebug::Error(kPropTag, "Failed to get instance properties from client [%lu]. Error:[%d:%s]", proxy,
                           static_cast<int>(code), text.c_str());
        } else if (answer) {
            EvDebug::DebugLvl(kPropTag, 1, "Unexpected message received from client:[%lu]", proxy);
        } else {
            EvDebug::DebugLvl(kPropTag, 1, "Failed to receive message from client:[%lu]", proxy);
        }
    }
    if (!properties) {
        EvDebug::DebugLvl(kPropTag, 1, "Failed to get instance properties for ClientId[%d],InstanceId[%lu]", clientId,
                          instance);
        return 1;
    }
    PropertiesList list;
    if (const auto* attributes =
            properties->getlistobject<App::AttributeInfo>(EVGui::InstancePropertiesFields::attributes, false))
        for (const App::AttributeInfo& attribute : *attributes) {
            namespace A = App::AttributeInfoFields;
            const std::string name = attribute.getstring(A::name), value = attribute.getstring(A::value);
            const int type = static_cast<int>(attribute.getint64(A::type));
            list.add(ApplProperty("VMInfoProp_" + name, type, value, 0));
            EvDebug::DebugLvl(kPropTag, 5, "Adding Property [Name:%s][Type:%d][Value:%s]", name.c_str(), type,
                              value.c_str());
            if (name == "ChangeBlockTrackingOnVM" && value == "1") SetVirtualServerSubclientProp(clientId, instanceId);
        }
    InstanceTypeVirtualServer stored(instance);
    const int rc = stored.setProperties(list);
    if (rc != 0)
        EvDebug::DebugLvl(kPropTag, 1, "Failed to set instance properties for ClientId[%d],InstanceId[%lu],Error[%d]",
                          clientId, instance, rc);
    return rc;
}

long VirtualizationHandlers::SetVirtualServerSubclientProp(int clientId, unsigned long long instanceId) {
    const unsigned long instance = static_cast<unsigned long>(instanceId);
    InstanceTypeVirtualServer vs(instance);
    unsigned long type = 0;
    if (int rc = vs.getInstanceType(type, nullptr)) {
        EvDebug::Error(kSubclientTag, "Failed to get instance type for ClientId[%d],InstanceId[%lu],Error[%s]",
                       clientId, instance, vs.getErrorString(rc).c_str());
        return rc;
    }
    if (type != kChangeTrackingType) return 0;
    unsigned long subclientId = 0;
    int rc = ClientApplicationList::getDefaultSubclient(static_cast<unsigned long>(clientId), kVirtualServerAgent,
                                                        instance, &subclientId, nullptr);
    if (rc != 0 || subclientId == 0) {
        if (rc == 0) rc = kEntityNotFound;
        EvDebug::Error(kSubclientTag, "Failed to get default subclient for ClientId[%d],InstanceId[%lu],Error[%d:%s]",
                       clientId, instance, rc, vs.getErrorString(rc).c_str());
        return rc;
    }
    VirtualServerSubclientConfiguration subclient(subclientId);
    BackupRefTime full(kFullBackup);
    rc = subclient.getBackupTime(kFullBackup, full, nullptr);
    // A subclient that never ran has no reference time.
    if (rc != 0 && rc != kEntityNotFound) {
        EvDebug::Error(kSubclientTag, "Failed to get Full BackupTime from SubclientId [%lu]. ErrorString [%s]",
                       subclientId, subclient.getErrorString(rc).c_str());
        return rc;
    }
    if (rc == 0 && full.toUnixTime() != 0) {
        EvDebug::DebugLvl(kSubclientTag, 5,
                          "Skip setting CBT on default subclient for ClientId[%d],InstanceId[%lu] as it has jobs.",
                          clientId, instance);
        return 0;
    }
    bool enabled = false;
    // Tracking never set is off.
    rc = subclient.isChangeTrackingEnabled(type, enabled, nullptr);
    if (rc != 0 && rc != kEntityNotFound) {
        EvDebug::Error(kSubclientTag, "Failed to get CBT flag for SubclientId [%lu].Error[%s]", subclientId,
                       subclient.getErrorString(rc).c_str());
        return rc;
    }
    if (enabled) {
        EvDebug::DebugLvl(kSubclientTag, 5,
                          "CBT is already enabled on default subclient for ClientId[%d],InstanceId[%lu]", clientId,
                          instance);
        return 0;
    }
    if ((rc = subclient.enableChangeTracking(type, true, nullptr)) != 0) {
        EvDebug::Error(kSubclientTag, "Failed to enable CBT on SubclientId [%lu].Error[%s]", subclientId,
                       subclient.getErrorString(rc).c_str());
        return rc;
    }
    EvDebug::DebugLvl(kSubclientTag, 5,
                      "Successfully enabled CBT on default subclient for ClientId[%d],InstanceId[%lu]", clientId,
                      instance);
    return 0;
}
