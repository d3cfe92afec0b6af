// The virtual-server request router and the power-on of the access nodes a
// request will need.

#include "catalogue/PowerStatus.h"
#include "catalogue/SoftwarePackage.h"
#include "framework/GenericResponse.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CYulSocket.h"
#include "platform/services/KZMMCloudVMInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "virtualization/MemberServers.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace {

constexpr const char* kRouterTag = "::onMsgVirtualServer";
constexpr const char* kPowerOnTag = "powerOnClients";
constexpr const char* kRegistryKey = "EventManager";

using VirtualServerHandler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);

// The type id of a request's message class, the handler that serves it and,
// for a request whose handler checks no rights, the console caller's check
// (false: refused, the failure answer written).
struct VirtualServerRoute {
    unsigned long typeId;
    VirtualServerHandler handler;
    bool (*mayRoute)(MessageInfo* info, std::string& xml) = nullptr;
};

constexpr VirtualServerRoute kRoutes[] = {
    {0x0df7b9fb, &VirtualizationHandlers::setVirtualServerApplicationProps},    // EVGui::SetApplicationPropertyReq
    {0x0db41def, &VirtualizationHandlers::getVirtualServerApplicationProps},    // EVGui::GetApplicationPropertyReq
    {0x0da8ce6b, &VirtualizationHandlers::setVirtualServerBackupSetProps},      // EVGui::SetBackupsetPropertyReq
    {0x0da97c1e, &VirtualizationHandlers::getVirtualServerAllBSSubclientProp},  // EVGui::SubClientsESXListReq
    {0x0d559f5f, &VirtualizationHandlers::getVirtualServerBackupSetProps},      // EVGui::GetBackupsetPropertyReq
    {0x0df2a217, &VirtualizationHandlers::getVMDynamicContent},                 // EVGui::GetVMDynamicContentReq
    {0x0d37618b, &VirtualizationHandlers::setVMDynamicContent},                 // EVGui::SetVMDynamicContentReq
    {0x0d817b22, &VirtualizationHandlers::transferVMDynamicContent},            // EVGui::TransferVMDynamicContentReq
    {0x0dbce5a0, &VirtualizationHandlers::getVirtualServerManualDiscovery},     // EVGui::ManualDiscoverRequest
    {0x0d209e47, &VirtualizationHandlers::getVirtualMachineDestination},  // EVGui::GetVirtualMachineDestinationsReq
    {0x1e351638, &VirtualizationHandlers::browseGuestVirtualMachine},     // App::VirtualMachineBrowseReq
    {0x0d7c7121, &VirtualizationHandlers::getVirtualMachineDisks, mayDiscoverProxyDisks},  // EVGui::DiscoverVMDiskReq
    {0x0de6539c, &VirtualizationHandlers::getVirtualMachineDetails},       // EVGui::DiscoverVMDetailsReq
    {0x0d0f8722, &VirtualizationHandlers::getBrowseInventory},             // EVGui::GetBrowseInventoryReq
    {0x0da0ed6a, &VirtualizationHandlers::previewInventory},               // EVGui::PreviewInventoryReq
    {0x0d29cd86, &VirtualizationHandlers::getBrowseImages},                // EVGui::GetBrowseImagesReq
    {0x0dbf2f87, &VirtualizationHandlers::RefreshVirtualServerTemplates},  // EVGui::RefreshTemplateInformationReq
    {0x75fb286f, &VirtualizationHandlers::setBlockReplicationInfoReq},  // BlockReplication::SetBlockReplicationInfoReq
    {0x7570a6d1, &VirtualizationHandlers::DeleteBlrPair},               // BlockReplication::BLRDeletePairReq
    {0x1ed88555, &VirtualizationHandlers::ValidateVSCredentials},       // App::ValidateVSCredentialsReq
    {0x76b0e39c, &VirtualizationHandlers::onMsgAutoFailover},           // Api::AutoFailoverOpReq

    // replication pair recovery options and the replication service relay
    {0x7504f4a6, &VirtualizationHandlers::UpdateBlrRecoveryOptions},  // BlockReplication::BLRUpdateRecoveryOptionsReq
    {0x75aaf83e, &VirtualizationHandlers::SendBlrVmOpReq},            // BlockReplication::BLRVMOpReq
    {0x75010e81, &VirtualizationHandlers::getBlockLevelReplicationVMBootScaleReq},  // BlockReplication::GetVMScaleReq
    // The VM replication request and the documents of a replication subclient.
    {0x0df2eba2, &VirtualizationHandlers::setVMBlockLevelReplicationReq},  // EVGui::SetVMBlockLevelReplicationReq
    {0x0d86b368,
     &VirtualizationHandlers::setVMBlockLevelReplicationTaskXML},  // EVGui::SetVMBlockLevelReplicationTaskXMLReq
    {0x0d900ef4,
     &VirtualizationHandlers::getVMBlockLevelReplicationTaskXML},  // EVGui::GetVMBlockLevelReplicationTaskXMLReq
    // BlockReplication::SetBLRRecoveryOptionsXMLReq and GetBLRRecoveryOptionsXMLReq
    {0x758be18a, &VirtualizationHandlers::setBlockLevelReplicationRecoveryOptionsXML},
    {0x75bf187e, &VirtualizationHandlers::getBlockLevelReplicationRecoveryOptionsXML},
    // EVGui::SetBlockLevelReplicationRequest
    {0x0df3e9dc, &VirtualizationHandlers::setBlockLevelReplicationReq},
};

// The request types whose access nodes are powered on first.
constexpr unsigned long kGuestVmBrowse = 0x1e351638;        // App::VirtualMachineBrowseReq
constexpr unsigned long kInventoryPreview = 0x0da0ed6a;     // EVGui::PreviewInventoryReq
constexpr unsigned long kInventoryBrowse = 0x0d0f8722;      // EVGui::GetBrowseInventoryReq
constexpr unsigned long kRestoreDestinations = 0x0d209e47;  // EVGui::GetVirtualMachineDestinationsReq

unsigned long registryNumber(const char* name, unsigned long fallback) {
    unsigned long value = fallback;
    KZPlatformInfo().getNumber(kRegistryKey, name, &value);
    return value;
}

uint32_t idOf(FkMessageBase* entity, const FkField& field) {
    return entity && entity->isSet(field) ? static_cast<uint32_t>(entity->getint64(field)) : 0;
}

uint32_t numberOf(const FkMessageBase& request, const FkField& field) {
    return request.isSet(field) ? static_cast<uint32_t>(request.getint64(field)) : 0;
}

// Decodes the request of `messageType` and reads its access node and instance.
template <class Request, class Read>
bool readIds(const std::string& xml, Read read) {
    Request request;
    if (int rc = request.unserialize(xml.c_str())) {
        EvDebug::Error(kRouterTag, "Error [%d] returned from unserialize.", rc);
        return false;
    }
    read(request);
    return true;
}

}  // namespace

void VirtualizationHandlers::onMsgVirtualServer(MessageInfo* info, std::string& xml, unsigned long messageType) {
    EvEvent event;
    powerOnVSAClients(info, xml, messageType);
    for (const VirtualServerRoute& route : kRoutes) {
        if (route.typeId != messageType) continue;
        if (!route.mayRoute || route.mayRoute(info, xml)) (this->*route.handler)(info, xml);
        return;
    }
    // A request no route serves is answered as a failure, not with its own text.
    const std::string unknown = "Unknown messageType [" + std::to_string(messageType) + "]";
    returnGenericResp(kRouterTag, xml, kXmlUnserializeFailed, unknown.c_str());
}

bool VirtualizationHandlers::isPowerOnClientsSupported(unsigned long messageType) {
    if (registryNumber("PowerOnClients_GUI", 1) == 0) {
        EvDebug::DebugLvl(kRouterTag, 2, "%s", "Powering on clients is disabled.");
        return false;
    }
    EvDebug::DebugLvl(kRouterTag, 2, "%s", "Powering on clients is enabled.");
    switch (messageType) {
    case kGuestVmBrowse:
    case kInventoryPreview:
    case kInventoryBrowse:
    case kRestoreDestinations:
        EvDebug::DebugLvl(kRouterTag, 2, "Powering on clients is supported for message type [%lu].", messageType);
        return true;
    default:
        EvDebug::DebugLvl(kRouterTag, 2, "Powering on clients is not supported for message type [%lu].", messageType);
        return false;
    }
}

bool VirtualizationHandlers::powerOnVSAClients(MessageInfo* info, std::string& xml, unsigned long messageType) {
    if (!isPowerOnClientsSupported(messageType)) return false;
    unsigned long clientId = 0, instanceId = 0;
    if (!getClientAndInstanceId(info, xml, messageType, clientId, instanceId)) return false;
    return powerOnClients(clientId, instanceId) == 1;
}

bool VirtualizationHandlers::getClientAndInstanceId(MessageInfo* info, std::string& xml, unsigned long messageType,
                                                    unsigned long& clientId, unsigned long& instanceId) {
    clientId = 0;
    instanceId = 0;
    switch (messageType) {
    case kGuestVmBrowse:
        return readIds<App::VirtualMachineBrowseReq>(xml, [&](App::VirtualMachineBrowseReq& request) {
            clientId = idOf(request.getObjectAccessor(false, App::VirtualMachineBrowseReqFields::proxyClient),
                            KzEntities::ClientEntityFields::clientId);
            instanceId = idOf(request.getObjectAccessor(false, App::VirtualMachineBrowseReqFields::instance),
                              KzEntities::InstanceEntityFields::instanceId);
        });
    case kRestoreDestinations:
        return readIds<EVGui::GetVirtualMachineDestinationsReq>(xml, [&](EVGui::GetVirtualMachineDestinationsReq& r) {
            clientId = numberOf(r, EVGui::GetVirtualMachineDestinationsReqFields::proxyClientId);
            instanceId = idOf(r.getObjectAccessor(false, EVGui::GetVirtualMachineDestinationsReqFields::instance),
                              KzEntities::InstanceEntityFields::instanceId);
        });
    case kInventoryBrowse:
        return readIds<EVGui::GetBrowseInventoryReq>(xml, [&](EVGui::GetBrowseInventoryReq& request) {
            clientId = numberOf(request, EVGui::GetBrowseInventoryReqFields::proxyClientId);
            instanceId = idOf(request.getObjectAccessor(false, EVGui::GetBrowseInventoryReqFields::appId),
                              EVGui::AppIdFields::instanceId);
        });
    case kInventoryPreview:
        // An inventory preview never names an access node.
        return readIds<EVGui::PreviewInventoryReq>(xml, [&](EVGui::PreviewInventoryReq& request) {
            instanceId = idOf(request.getObjectAccessor(false, EVGui::PreviewInventoryReqFields::appId),
                              EVGui::AppIdFields::instanceId);
        });
    default: return false;
    }
}

bool VirtualizationHandlers::getAllPhysicalVSAClients(unsigned long clientId, unsigned long instanceId,
                                                      std::list<unsigned long>& clients) {
    if (clientId != 0) {
        // A machine with the product's software is the one candidate; a
        // pseudo client gives none, whatever instance the request names.
        KZInstalledPackages packages(nullptr);
        bool installed = false;
        packages.IsPackageInstalled(clientId, SoftwarePackage::FileSystemCore, installed);
        if (!installed) packages.IsPackageInstalled(clientId, SoftwarePackage::FileSystemCoreUnix, installed);
        if (installed) clients.push_back(clientId);
    } else if (instanceId != 0) {
        getPhysicalClientIds(instanceId, clients);
    }
    if (clients.empty()) {
        EvDebug::Debug(kPowerOnTag, "%s", "Physical client list is empty.");
        return false;
    }
    clients.sort();
    clients.unique();
    return true;
}

long VirtualizationHandlers::powerOnClients(unsigned long clientId, unsigned long instanceId) {
    const unsigned long maxRetry = registryNumber("PowerOnClientMaxRetry_GUI", 10);
    const unsigned long intervalSeconds = registryNumber("PowerOnClientPollingIntervalInSeconds_GUI", 60);
    EvDebug::DebugLvl(kPowerOnTag, 3, "Power on client max retry count : [%u]  polling interval seconds : [%u] ",
                      static_cast<unsigned>(maxRetry), static_cast<unsigned>(intervalSeconds));
    // Up to a day between polls keeps the wait within an int of milliseconds.
    const int intervalMs = static_cast<int>(std::min(intervalSeconds, 86400UL) * 1000);
    std::list<unsigned long> candidates;
    if (!getAllPhysicalVSAClients(clientId, instanceId, candidates)) return 0;
    std::map<unsigned long, std::string> names;
    for (unsigned long candidate : candidates) KZClient(candidate).getName(names[candidate], nullptr);
    KZMMCloudVMInfo service(1);
    for (unsigned long candidate : candidates) {
        const long id = static_cast<long>(candidate);
        const char* name = names[candidate].c_str();
        CloudVMPowerManagementParams params;
        params.clientId = static_cast<uint32_t>(candidate);
        params.operation = 1;
        params.option = 0;
        unsigned long pollsLeft = maxRetry;
        bool nextCandidate = false;
        while (!nextCandidate) {
            int status = 0;
            if (int rc = service.performCloudVMOperations(params, status)) {
                EvDebug::Debug(kPowerOnTag, "Powering on client [%ld]/[%s] failed. Error [%d]", id, name, rc);
                break;
            }
            if (status == PowerStatus::PoweredOn) {
                EvDebug::Debug(kPowerOnTag, "Powering on client [%ld]/[%s] succeeded.", id, name);
                return 1;
            }
            if (status == PowerStatus::PowerOnFailed) {
                EvDebug::Debug(kPowerOnTag, "Powering on client [%ld]/[%s] failed.", id, name);
                break;
            }
            EvDebug::Debug(kPowerOnTag, "Waiting for client's [%ld]/[%s] power on status. Got status as [%d].", id,
                           name, status);
            if (pollsLeft > 0) --pollsLeft;
            std::this_thread::sleep_for(std::chrono::milliseconds(scaledTimeoutMs(intervalMs)));
            if (pollsLeft == 0) {
                EvDebug::Debug(kPowerOnTag, "Reached timeout for client [%ld]/[%s] ", id, name);
                nextCandidate = true;
            }
        }
    }
    return 0;
}
