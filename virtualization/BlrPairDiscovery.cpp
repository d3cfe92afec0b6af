// The replication pairs of a VM replication task: per VM its subclient, head
// proxy, destination, disks and recovery settings.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/base/FXString.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/log/EvDebug.h"
#include "virtualization/BlrPairInfo.h"
#include "virtualization/BlrXML.h"
#include "virtualization/VirtualizationHandlers.h"

#include <algorithm>
#include <ctime>
#include <list>
#include <memory>

namespace {

constexpr const char* kTag = "EvAppMgr::GetBlrPairsInfo";
constexpr unsigned long kLocalHalvorn = 2;
constexpr int kClientListOption = 4;
constexpr int kNoRows = 100;
constexpr int64_t kLiveRecovery = 1;
constexpr int64_t kGranularRecovery = 4;

using VmSubclients = std::vector<std::pair<std::string, unsigned long>>;

// The member clients of a client group in the order the query gives them;
// false when the group cannot be listed. A group without members lists none.
bool GetClientIdsFromClientGroup(unsigned long long halvornId, unsigned long long groupId,
                                 std::list<unsigned long long>& clientIds, DBtran* tran) {
    clientIds.clear();
    std::list<unsigned long> ids;
    std::list<std::string> names;
    const int rc = ClientApplicationList::getClientList(ids, names, static_cast<unsigned long>(halvornId),
                                                        static_cast<unsigned long>(groupId), tran, kClientListOption);
    if (rc != 0 && rc != kNoRows) {
        EvDebug::Debug(kTag, "ClientApplicationList::getClientGroupList(%lu) returned an error. Code: [%d]",
                       static_cast<unsigned long>(groupId), rc);
        return false;
    }
    clientIds.assign(ids.begin(), ids.end());
    return true;
}

// The state of one VM's record while it is filled.
struct VmRecord {
    BlrPairInfo& pair;
    std::string guid;
    std::string name;
    unsigned long subclientId;
};

bool failRecord(VmRecord& vm, const char* text) {
    vm.pair.fail(text);
    return false;
}

// The head proxy from the instance's proxy list: a client member, else the
// first client of a group member; empty groups and members without ids are
// passed over, a group that cannot be listed ends the search.
bool chooseHeadProxy(VmRecord& vm, unsigned long instanceId) {
    InstanceTypeVirtualServer instance(instanceId);
    std::wstring members;
    if (instance.getVSMemberServers(members, nullptr)) {
        EvDebug::Error(kTag, "Failed to get VC list of Subclient-Id:[%lu]", vm.subclientId);
        return failRecord(vm, "Virtualization clients list info not available");
    }
    unsigned long instanceType = 0;
    if (instance.getInstanceType(instanceType, nullptr)) {
        EvDebug::Error(kTag, "Failed to get instance type of Subclient-Id:[%lu]", vm.subclientId);
        return failRecord(vm, "Virtualization client instance type is not available");
    }
    vm.pair.m_instanceType = instanceType;
    const std::string text = FXString::ToString(members);
    App::MemberServers servers;
    if (servers.unserialize(text)) {
        EvDebug::Error(kTag, "Couldn't unserialize proxy list of Subclient-Id:[%lu] Xml:[%s]", vm.subclientId,
                       text.c_str());
        return failRecord(vm, "Proxy list is not available.");
    }
    namespace G = KzEntities::GenericEntityFields;
    auto* list = servers.getlistobject<App::MemberServer>(App::MemberServersFields::servers, true);
    for (App::MemberServer& member : *list) {
        if (!member.isSet(App::MemberServerFields::entity)) continue;
        auto* entity = member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity);
        if (!entity) continue;
        if (entity->isSet(G::clientId)) {
            vm.pair.m_pair.headClientId = static_cast<int32_t>(entity->getint64(G::clientId));
            EvDebug::Error(kTag, "Using proxy Client-Id:[%d] Subclient-Id:[%lu]", vm.pair.m_pair.headClientId,
                           vm.subclientId);
            return true;
        }
        if (!entity->isSet(G::clientGroupId)) {
            EvDebug::DebugLvl(kTag, 2, "The proxy member list does not include a client group or client id");
            continue;
        }
        const auto group = static_cast<unsigned int>(entity->getint64(G::clientGroupId));
        std::list<unsigned long long> clients;
        if (!GetClientIdsFromClientGroup(kLocalHalvorn, group, clients, nullptr)) {
            EvDebug::Error(kTag, "Can't get list of client id from client group id [%u]", group);
            return true;
        }
        if (clients.empty()) {
            EvDebug::Error(
                kTag, "client group id [%u] is empty. Moving to the next entry in the list if one is available", group);
            continue;
        }
        vm.pair.m_pair.headClientId = static_cast<int32_t>(clients.front());
        EvDebug::Error(kTag, "Using head proxy client id [%u] from client group id [%u]",
                       static_cast<unsigned int>(vm.pair.m_pair.headClientId), group);
        return true;
    }
    return true;
}

// The VM's disks as the head proxy lists them, every guest host of the reply.
bool fetchDisks(VirtualizationHandlers& manager, MessageInfo* info, VmRecord& vm,
                const KzEntities::InstanceEntity& instance) {
    EVGui::DiscoverVMDiskReq request;
    request.setObjectAccessor(EVGui::DiscoverVMDiskReqFields::instance, instance);
    request.setint64(EVGui::DiscoverVMDiskReqFields::proxyClientId, vm.pair.m_pair.headClientId);
    EVGui::VirtualGuestHost host;
    host.setstring(EVGui::VirtualGuestHostFields::vmGuid, vm.pair.m_pair.sourceGuid.toString());
    host.setstring(EVGui::VirtualGuestHostFields::vmName, vm.pair.m_pair.sourceName);
    request.setlistobject(EVGui::DiscoverVMDiskReqFields::guestHosts, std::vector<EVGui::VirtualGuestHost>{host});
    std::string xml;
    if (request.serialize(xml, false)) {
        EvDebug::Error(kTag, "Invalid disk request object of VM Guid:[%s] Name:[%s] ", vm.guid.c_str(),
                       vm.name.c_str());
        return failRecord(vm, "Couldn't construct disk request object.");
    }
    EvDebug::Error(kTag, "Fetching disk info of VM Guid:[%s] Name:[%s] using xml:[%s]", vm.guid.c_str(),
                   vm.name.c_str(), xml.c_str());
    if (manager.getVirtualMachineDisks(info, xml)) {
        EvDebug::Error(kTag, "Failed to get disk info of VM Guid:[%s] Name:[%s] ", vm.guid.c_str(), vm.name.c_str());
        return failRecord(vm, "Failed to fetch disk info.");
    }
    EVGui::VirtualGuestHostList reply;
    if (reply.unserialize(xml)) {
        EvDebug::Error(kTag, "Invalid disk response:[%s] of VM Guid:[%s] Name:[%s] ", xml.c_str(), vm.guid.c_str(),
                       vm.name.c_str());
        return failRecord(vm, "Invalid disk info response");
    }
    for (EVGui::VirtualGuestHost& guest :
         *reply.getlistobject<EVGui::VirtualGuestHost>(EVGui::VirtualGuestHostListFields::hosts, true))
        for (const EVGui::VMDisk& disk :
             *guest.getlistobject<EVGui::VMDisk>(EVGui::VirtualGuestHostFields::disks, true)) {
            BlrDB::Disk& added = vm.pair.m_pair.disks.emplace_back();
            added.sourceGuid = BlrUUID(disk.getstring(EVGui::VMDiskFields::guid));
            added.sourceName = disk.getstring(EVGui::VMDiskFields::name);
        }
    return true;
}

// Steps that need the VM's subclient: its client and instance, the head
// proxy and the disks. False when the record is handed back as failed.
bool completeRecord(VirtualizationHandlers& manager, MessageInfo* info, VmRecord& vm) {
    ApplicationId identity(kLocalHalvorn, vm.subclientId);
    KZClient* client = identity.getApplicationId() == 0 ? identity.getClient() : nullptr;
    if (!client) {
        EvDebug::Error(kTag, "Couldn't get client object with appId:[%lu] VM Guid:[%s] Name:[%s]", vm.subclientId,
                       vm.guid.c_str(), vm.name.c_str());
        return failRecord(vm, "Failed to fetch client details");
    }
    if (!identity.getInstance()) {
        EvDebug::Error(kTag, "Couldn't initialize instance object with appId:[%lu] VM Guid:[%s] Name:[%s] ",
                       vm.subclientId, vm.guid.c_str(), vm.name.c_str());
        return failRecord(vm, "Instance info not available");
    }
    AppIdInfo ids;
    identity.getAppIdInfo(ids);
    std::string clientName;
    client->getName(clientName);
    KzEntities::InstanceEntity instance;
    instance.setint64(KzEntities::InstanceEntityFields::instanceId, static_cast<int64_t>(ids.instanceId));
    instance.setint64(KzEntities::InstanceEntityFields::clientId, static_cast<int64_t>(ids.clientId));
    instance.setstring(KzEntities::InstanceEntityFields::clientName, clientName);
    if (vm.pair.m_pair.headClientId == 0 && !chooseHeadProxy(vm, static_cast<unsigned long>(ids.instanceId)))
        return false;
    if (vm.pair.m_pair.headClientId == 0) {
        EvDebug::Error(kTag, "Couldn't figure out the proxy client id for Subclient-Id:[%lu]", vm.subclientId);
        return failRecord(vm, "Couldn't figure out the VSA proxy.");
    }
    return fetchDisks(manager, info, vm, instance);
}

int64_t idOf(const FkMessageBase* entity, const FkField& field) {
    return entity && entity->isSet(field) ? entity->getint64(field) : 0;
}

// The recovery settings of the VM by recovery type; a type other than live
// or granular, or incomplete granular settings, fail the record.
void readRecoverySettings(BlrXML& reader, TMMsg::VMWAdvancedRestoreOptions& entry, VmRecord& vm,
                          const std::string& task) {
    BlrDB::PairProps& props = vm.pair.m_props;
    if (props.recoveryType == kLiveRecovery) {
        EvDebug::Error(kTag, "VM Guid:[%s] Name:[%s] RecoveryOptions:[Live]", vm.guid.c_str(), vm.name.c_str());
        return;
    }
    if (props.recoveryType != kGranularRecovery) {
        failRecord(vm, "Unsupported recovery type");
        return;
    }
    EvDebug::Error(kTag, "VM Guid:[%s] Name:[%s] RecoveryOptions:[Granular]", vm.guid.c_str(), vm.name.c_str());
    const CYulError e = reader.GetGranularOptions(
        entry, vm.pair.m_pair.recoveryPointStoreId, props.crashConsistentRpFrequency, props.appConsistentRpFrequency,
        props.rpIntervalAtRetentionEnd, props.mergeRpsOlderThan, props.changeJournalRetention,
        props.switchToLiveAfterRpStoreOffline, props.offPeakPruneAndMerge);
    if (e.IsError()) {
        EvDebug::Error(kTag, "Failed to get settting for granular recovery type, details: [%s]",
                       e.GetErrorText().c_str());
        EvDebug::Error(kTag, "VM Name: [%s], Restore XML: [%s]", vm.name.c_str(), task.c_str());
        vm.pair.fail(e.GetErrorText());
    }
}

}  // namespace

int VirtualizationHandlers::GetBlrPairsInfo(MessageInfo* info, const std::string& task,
                                            const VmSubclients& vmSubclients,
                                            std::vector<std::unique_ptr<BlrPairInfo>>& pairs) {
    EvDebug::Error(kTag, "Parsing BLR xml restore xml");
    TMMsg::TaskInfo decoded;
    if (int rc = decoded.unserialize(task)) {
        EvDebug::Error(kTag, "Unable to decode task info XML, ret:[%u], xml:[%s]", static_cast<unsigned int>(rc),
                       task.c_str());
        return -1;
    }
    int result = 0;
    BlrXML reader;
    auto* subtasks = decoded.getlistobject<TMMsg::SubTaskInfo>(TMMsg::TaskInfoFields::subTasks, true);
    for (TMMsg::SubTaskInfo& subtask : *subtasks) {
        KzEntities::ClientEntity* destination = nullptr;
        KzEntities::InstanceEntity* vCenter = nullptr;
        std::vector<TMMsg::VMWAdvancedRestoreOptions>* vms = nullptr;
        const struct {
            CYulError error;
            const char* text;
        } steps[] = {
            {reader.GetDstClient(subtask, destination), "Error getting the destination client. Details: [%s]"},
            {reader.GetInstance(subtask, vCenter), "Error getting the instance entity. Details: [%s]"},
            {reader.GetAdvanceRstOptions(subtask, vms), "Error getting the VM advanced restore options. Details: [%s]"},
        };
        for (const auto& step : steps)
            if (step.error.IsError()) {
                EvDebug::Error(kTag, step.text, step.error.GetErrorText().c_str());
                EvDebug::Error(kTag, "Restore XML: [%s]", task.c_str());
                return -1;
            }
        for (TMMsg::VMWAdvancedRestoreOptions& entry : *vms) {
            namespace A = TMMsg::VMWAdvancedRestoreOptionsFields;
            BlockReplication::BLRRecoveryOptions* recovery = nullptr;
            if (CYulError e = reader.GetRecoveryOptions(entry, recovery); e.IsError()) {
                EvDebug::Error(kTag, "Error getting the recovery options. Details: [%s]", e.GetErrorText().c_str());
                EvDebug::Error(kTag, "Restore XML: [%s]", task.c_str());
                result = -1;
                continue;
            }
            const std::string guid = entry.getstring(A::guid);
            const std::string name = entry.getstring(A::name);
            EvDebug::Error(kTag, "Populating BLR pair for VM Guid:[%s] Name:[%s]", guid.c_str(), name.c_str());
            auto pair = std::make_unique<BlrPairInfo>();
            pair->m_pair.sourceName = name;
            pair->m_pair.sourceGuid = BlrUUID(guid);
            auto subclient = std::find_if(vmSubclients.begin(), vmSubclients.end(), [&](const auto& known) {
                return FXString::CompareNoCase(known.first, guid) == 0;
            });
            if (subclient == vmSubclients.end()) {
                EvDebug::Error(kTag, "Error: Can't find the BLR subclient id for VM name [%s], GUID [%s]", name.c_str(),
                               guid.c_str());
                pair->m_vmStatus.setint64(EVGui::VMBlockReplConfigStatusFields::status, BlrPairInfo::kFailed);
                pairs.push_back(std::move(pair));
                continue;
            }
            BlrDB::Pair& record = pair->m_pair;
            const auto* proxy = entry.isSet(A::proxyClient)
                                    ? entry.getObjectAccessor<KzEntities::ClientEntity>(false, A::proxyClient)
                                    : nullptr;
            record.headClientId = static_cast<int32_t>(idOf(proxy, KzEntities::ClientEntityFields::clientId));
            record.tailClientId = static_cast<int32_t>(idOf(destination, KzEntities::ClientEntityFields::clientId));
            record.destinationClientId =
                static_cast<int32_t>(idOf(vCenter, KzEntities::InstanceEntityFields::clientId));
            record.destinationName = entry.getstring(A::newName);
            record.subclientId = static_cast<int32_t>(subclient->second);
            record.flags |= BlrDB::PAIR_FLAG_FROM_REQUEST;
            pair->m_props.recoveryType =
                static_cast<int32_t>(recovery->getint64(BlockReplication::BLRRecoveryOptionsFields::recoveryType));
            pair->m_props.propertiesTime = static_cast<int64_t>(std::time(nullptr));
            pair->m_vmStatus.setstring(EVGui::VMBlockReplConfigStatusFields::name, name);
            pair->m_vmStatus.setint64(EVGui::VMBlockReplConfigStatusFields::status, BlrPairInfo::kFailed);
            VmRecord vm{*pair, guid, name, subclient->second};
            if (!completeRecord(*this, info, vm)) {
                pairs.push_back(std::move(pair));
                continue;
            }
            pair->m_vmStatus.setint64(EVGui::VMBlockReplConfigStatusFields::status, BlrPairInfo::kConfigured);
            readRecoverySettings(reader, entry, vm, task);
            pairs.push_back(std::move(pair));
        }
    }
    return result;
}
