// The replication subclients of a VM replication task: one ordinary
// virtual-server subclient per VM, beside a parent subclient or in the backup
// set a plan-mode request names.

#include "msg/Api.h"
#include "msg/App.h"
#include "msg/VirtualServer.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/FXErrorUtil.h"
#include "virtualization/BlrSubclientCopy.h"
#include "virtualization/BlrVsaSubClnt.h"
#include "virtualization/VirtualizationHandlers.h"

#include <memory>
#include <new>

namespace {

constexpr const char* kTag = "CreateBLRSubclients";
constexpr unsigned long kLocalHalvorn = 2;
constexpr int kEntityFailed = -1;
constexpr int kLoadFailed = -2;
constexpr int kNotVirtualServerSubclient = -3;
constexpr int kNotVirtualServerInstance = -4;
constexpr int kNoMemory = -5;
constexpr int kMissingField = -6;
constexpr int kPlanUnreadable = -7;
constexpr int kSoftSaveFailure = -8;
constexpr int kPlanClass = 2;
constexpr int kPlanPropertyLevel = 30;
constexpr int64_t kVirtualMachineEntry = 9;

constexpr uint64_t kNoParentStoragePolicy = 0x025A0069;
constexpr uint64_t kNotVirtualServerInstanceText = 0x025A006A;
constexpr uint64_t kNotVirtualServerSubclientText = 0x025A006B;
constexpr uint64_t kNoPlanStoragePolicy = 0x025A006C;
constexpr uint64_t kMissingFieldText = 0x025A006D;
constexpr uint64_t kPlanUnreadableText = 0x025A006E;

CYulError missingField(const FXCodeLocation& where, const char* text) {
    return FXErrorUtil::ErrorInt(where, kMissingField, "%s", text);
}

CYulError CreateAppMgrObjects(unsigned long halvornId, unsigned long subclientId,
                              std::shared_ptr<ApplicationId>& identity,
                              VirtualServerSubclientConfiguration*& configuration, InstanceTypeVirtualServer*& instance,
                              DBtran& tran) {
    identity.reset(new (std::nothrow) ApplicationId(halvornId, subclientId, &tran));
    configuration = nullptr;
    instance = nullptr;
    if (!identity)
        return FXErrorUtil::ErrorInt(FX_HERE, kNoMemory, "%s", "No memory available for ApplicationId objedt");
    if (identity->getApplicationId(&tran) != 0)
        return FXErrorUtil::ErrorInt(FX_HERE, kLoadFailed,
                                     "Failed to load the ApplicationId object, halvorn id [%lu], subclient id [%lu]",
                                     halvornId, subclientId);
    configuration = dynamic_cast<VirtualServerSubclientConfiguration*>(identity->getSubclient());
    if (!configuration)
        return FXErrorUtil::ErrorInt(FX_HERE, kNotVirtualServerSubclient, "%s",
                                     "subclient(src) is not of type VirtualServerSubclientConfiguration");
    instance = dynamic_cast<InstanceTypeVirtualServer*>(identity->getInstance());
    if (!instance)
        return FXErrorUtil::ErrorInt(FX_HERE, kNotVirtualServerInstance, "%s",
                                     "Instance is not of type InstanceTypeVirtualServer");
    return CYulError::Success();
}

// The child at `field` when it is set, else null.
template <class Child>
Child* setChild(FkMessageBase& message, const FkField& field) {
    return message.isSet(field) ? message.getObjectAccessor<Child>(false, field) : nullptr;
}

CYulError PopulateNewAppidInfo(App::SubClientInfo& request, unsigned long userId, AppIdInfo& info) {
    namespace Entity = KzEntities::SubClientEntityFields;
    info.halvornId = kLocalHalvorn;
    if (!request.isSet(App::SubClientInfoFields::subClientEntity))
        return missingField(FX_HERE, "App::SubClientInfo::issubClientEntitySet() is false");
    auto* entity = setChild<KzEntities::SubClientEntity>(request, App::SubClientInfoFields::subClientEntity);
    if (!entity) return missingField(FX_HERE, "App::SubClientInfo::getSubClientEntity() returned nullptr");
    const struct {
        const FkField& field;
        unsigned long long AppIdInfo::*target;
        const char* missing;
    } ids[] = {
        {Entity::instanceId, &AppIdInfo::instanceId, "SubClientEntity::isinstanceIdSet() is false"},
        {Entity::clientId, &AppIdInfo::clientId, "SubClientEntity::isclientIdSet() is false"},
        {Entity::backupSetId, &AppIdInfo::backupSetId, "SubClientEntity::isbackupsetIdSet() is false"},
        {Entity::appTypeId, &AppIdInfo::appTypeId, "SubClientEntity::isapplicationIdSet() is false"},
    };
    for (const auto& id : ids) {
        if (!entity->isSet(id.field)) return missingField(FX_HERE, id.missing);
        info.*id.target = static_cast<uint32_t>(entity->getint64(id.field));
    }
    if (!request.isSet(App::SubClientInfoFields::planEntity))
        return missingField(FX_HERE, "App::SubClientInfo::isplanEntitySet() is false");
    auto* planEntity = setChild<KzEntities::PlanEntity>(request, App::SubClientInfoFields::planEntity);
    if (!planEntity) return missingField(FX_HERE, "App::SubClientInfo::getPlanEntity() returned nullptr");
    if (!planEntity->isSet(KzEntities::PlanEntityFields::planId))
        return missingField(FX_HERE, "App::SubClientInfo::isplanEntitySet() is false");
    const int planId = static_cast<int>(planEntity->getint64(KzEntities::PlanEntityFields::planId));

    Api::PlanInfo plan;
    LibconfigAppPlanConfig planConfig(static_cast<int>(userId), 0, nullptr);
    if (int rc = planConfig.GetPlanObject(planId, kPlanClass, 0, 0, kPlanPropertyLevel, plan))
        return FXErrorUtil::ErrorInt(FX_HERE, kPlanUnreadable,
                                     "LibconfigAppPlanConfig::GetPlanObject(PlanId:%d) return an error, code: [%d]",
                                     planId, rc);
    if (!plan.isSet(Api::PlanInfoFields::storage))
        return FXErrorUtil::ErrorInt(FX_HERE, kEntityFailed, "%s", "Api::PlanInfo::isstorageSet() is false");
    auto* storage = setChild<App::StoragePolicyInfoResp>(plan, Api::PlanInfoFields::storage);
    if (!storage) return missingField(FX_HERE, "Api::StoragePolicyInfoResp::getStorage() returned nullptr");
    if (!storage->isSet(App::StoragePolicyInfoRespFields::storagePolicy))
        return missingField(FX_HERE, "App::StoragePolicyInfoResp::isstoragePolicySet() is false");
    auto* policy = setChild<KzEntities::StoragePolicyEntity>(*storage, App::StoragePolicyInfoRespFields::storagePolicy);
    if (!policy) return missingField(FX_HERE, "KzEntities::StoragePolicyEntity::getStoragePolicy() returned nullptr");
    if (!policy->isSet(KzEntities::StoragePolicyEntityFields::storagePolicyId))
        return missingField(FX_HERE, "KzEntities::StoragePolicyEntity::isstoragePolicyIdSet() is false");
    info.indexStoragePolicyId = info.dataStoragePolicyId =
        static_cast<uint32_t>(policy->getint64(KzEntities::StoragePolicyEntityFields::storagePolicyId));
    return CYulError::Success();
}

CYulError GenerateVMDynamicContent(const std::string& vmGuid, const std::string& vmName, std::string& content) {
    namespace Rule = VirtualServer::VMSubClientEntityFields;
    VirtualServer::VMSubClientEntity entry;
    entry.setint64(Rule::allOrAnyChildren, 1);
    entry.setstring(Rule::vmGuid, vmGuid);
    entry.setstring(Rule::displayName, vmName);
    entry.setint64(Rule::type, kVirtualMachineEntry);
    VirtualServer::VMSubClientEntity group;
    group.setint64(Rule::allOrAnyChildren, 0);
    group.setlistobject(Rule::children, std::vector<VirtualServer::VMSubClientEntity>{entry});
    if (int rc = group.serialize(content, false))
        return FXErrorUtil::ErrorInt(FX_HERE, kEntityFailed,
                                     "Unable to serialize VirtualServer::VMSubClientEntity, Code [%u]",
                                     static_cast<unsigned int>(rc));
    return CYulError::Success();
}

// The subclient's name, read once its settings are loaded.
std::string nameOf(SubclientConf& subclient, DBtran& tran) {
    std::string name;
    if (subclient.lookup(&tran) == 0) subclient.getSubclientName(name, &tran);
    return name;
}

void leaveGuiText(uint64_t messageId, std::initializer_list<std::string> arguments, EvEvent& event,
                  std::string& errorText) {
    BLRConfig_BuildGuiMsg(messageId, arguments, event, errorText);
}

// Parent mode: the parent's identity, configuration and hypervisor kind.
bool loadParent(unsigned long halvornId, unsigned long subclientId, std::shared_ptr<ApplicationId>& parent,
                VirtualServerSubclientConfiguration*& configuration, AppIdInfo& info, unsigned long& instanceType,
                EvEvent& event, std::string& errorText, DBtran& tran) {
    InstanceTypeVirtualServer* instance = nullptr;
    if (CYulError e = CreateAppMgrObjects(halvornId, subclientId, parent, configuration, instance, tran); e.IsError()) {
        EvDebug::Debug(kTag, "CreateAppMgrObjects(%lu, %lu) failed. Details: [%s]", halvornId, subclientId,
                       e.GetErrorText().c_str());
        if (FXErrorUtil::IsInt(e, kNotVirtualServerSubclient)) {
            SubclientConf* subclient = parent ? parent->getSubclient() : nullptr;
            leaveGuiText(kNotVirtualServerSubclientText, {subclient ? nameOf(*subclient, tran) : std::string()}, event,
                         errorText);
        } else if (FXErrorUtil::IsInt(e, kNotVirtualServerInstance)) {
            leaveGuiText(kNotVirtualServerInstanceText, {}, event, errorText);
        }
        return false;
    }
    EvDebug::Debug(kTag, "ApplicationId(%lu:%lu) loaded", halvornId, subclientId);
    parent->getAppIdInfo(info);
    if (info.dataStoragePolicyId <= 1) {
        const std::string name = nameOf(*configuration, tran);
        leaveGuiText(kNoParentStoragePolicy, {name}, event, errorText);
        EvDebug::Debug(kTag,
                       "Parent subclient [id: %lu, name: %s] has no storage policy id associated with it. Please "
                       "assign a storage policy to the subclient and try the operation again",
                       subclientId, name.c_str());
        return false;
    }
    if (int rc = instance->getInstanceType(instanceType, &tran)) {
        EvDebug::Debug(kTag, "InstanceTypeVirtualServer::getInstanceType() call failed, error string: [%s]",
                       instance->getErrorString(rc).c_str());
        return false;
    }
    return true;
}

// Plan mode: the target backup set and the plan's storage policy.
bool loadPlanTarget(App::SubClientInfo& request, unsigned long userId, AppIdInfo& info, unsigned long& instanceType,
                    EvEvent& event, std::string& errorText, DBtran& tran) {
    if (CYulError e = PopulateNewAppidInfo(request, userId, info); e.IsError()) {
        if (FXErrorUtil::IsInt(e, kMissingField))
            leaveGuiText(kMissingFieldText, {}, event, errorText);
        else if (FXErrorUtil::IsInt(e, kPlanUnreadable))
            leaveGuiText(kPlanUnreadableText, {}, event, errorText);
        EvDebug::Debug(kTag, "PopulateNewAppidInfo() returned an error. Details: [%s]", e.GetErrorText().c_str());
        return false;
    }
    if (InstanceTypeVirtualServer(static_cast<unsigned long>(info.instanceId)).getInstanceType(instanceType, &tran)) {
        EvDebug::Debug(kTag, "Failed to get the instance type for VSA instance id [%lu]",
                       static_cast<unsigned long>(info.instanceId));
        return false;
    }
    if (info.dataStoragePolicyId <= 1) {
        leaveGuiText(kNoPlanStoragePolicy, {}, event, errorText);
        EvDebug::Debug(kTag,
                       "It seems the plan has no storage policy id associated with it. Please assign a storage "
                       "policy to the plan and try the operation again");
        return false;
    }
    return true;
}

// True when the subclient `info` names exists, not deleted, in its backup
// set: the text for the user is then in `errorText`.
bool alreadyReplicated(const AppIdInfo& info, std::string& errorText, DBtran& tran) {
    ApplicationId existing;
    existing.setAppIdInfo(info);
    if (existing.getApplicationId(&tran) != 0) return false;
    std::string clientName;
    KZClient(static_cast<unsigned long>(info.clientId)).getName(clientName, &tran);
    errorText = "Subclient [" + info.subclientName + "] already exists on client [" + clientName +
                "]. Please check if pair already exists.";
    EvDebug::Error(kTag, "%s", errorText.c_str());
    return true;
}

// The subclient of one VM with its restore task, recovery options, content and settings.
bool createVmSubclient(const std::pair<std::string, std::string>& vm, AppIdInfo& info, TMMsg::TaskInfo& task,
                       VirtualServerSubclientConfiguration* parent, unsigned long instanceType,
                       std::vector<std::pair<std::string, unsigned long>>& created, std::string& errorText,
                       DBtran& tran) {
    const std::string& guid = vm.first;
    const std::string& name = vm.second;
    info.appId = 0;
    info.subclientId = 0;
    info.subclientName = "BLR_" + name + "(" + guid + ")";
    if (alreadyReplicated(info, errorText, tran)) return false;
    ApplicationId subclient;
    if (CYulError e = CreateSubclient(info, subclient, tran); e.IsError()) {
        EvDebug::Debug(kTag, "CreateSubclient() failed for VM [%s]. Details: [%s]", name.c_str(),
                       e.GetErrorText().c_str());
        return false;
    }
    AppIdInfo createdInfo;
    subclient.getAppIdInfo(createdInfo);
    const auto subclientId = static_cast<unsigned long>(createdInfo.subclientId);
    EvDebug::Debug(kTag, "New subclient [%s] has been created, id [%lu]", info.subclientName.c_str(), subclientId);

    std::string restoreTask, recoveryOptions, content;
    if (CYulError e = CreateVmRestoreXml(guid, task, restoreTask, subclientId, info.subclientName, &tran);
        e.IsError()) {
        EvDebug::Debug(kTag, "CreateVmRestoreXml() failed for VM [%s], Details: [%s]", name.c_str(),
                       e.GetErrorText().c_str());
        return false;
    }
    EvDebug::Debug(kTag, "VM BLR Restore XML          : [%s]", restoreTask.c_str());
    if (CYulError e = GetBLRRecoveryOptionsXML(guid, task, recoveryOptions); e.IsError()) {
        EvDebug::Debug(kTag, "GetBLRRecoveryOptionsXML() failed for VM [%s], Details: [%s]", name.c_str(),
                       e.GetErrorText().c_str());
        return false;
    }
    EvDebug::Debug(kTag, "VM BLR Recovery options XML : [%s]", recoveryOptions.c_str());
    if (CYulError e = GenerateVMDynamicContent(guid, name, content); e.IsError()) {
        EvDebug::Debug(kTag, "GenerateVMDynamicContent() failed for VM [%s], Details: [%s]", name.c_str(),
                       e.GetErrorText().c_str());
        return false;
    }
    EvDebug::Debug(kTag, "VM BLR dynamic content XML  : [%s]", content.c_str());
    if (CYulError e = UpdateVirtualServerSubClientPart(parent, instanceType, subclient, restoreTask, content,
                                                       recoveryOptions, tran);
        e.IsError()) {
        if (!FXErrorUtil::IsInt(e, kSoftSaveFailure)) {
            EvDebug::Debug(kTag, "UpdateVirtualServerSubClientPart() failed for VM [%s], Details: [%s]", name.c_str(),
                           e.GetErrorText().c_str());
            return false;
        }
        EvDebug::Debug(kTag, "UpdateVirtualServerSubClientPart() soft error detected for VM [%s], Details: [%s]",
                       name.c_str(), e.GetErrorText().c_str());
    }
    created.emplace_back(guid, subclientId);
    return true;
}

// The parent no longer replicates itself: its flag goes (failure ends), its stored task too (failure warns).
bool releaseParent(unsigned long halvornId, unsigned long subclientId, VirtualServerSubclientConfiguration& parent,
                   DBtran& tran) {
    if (int rc = parent.setVMBlockLevelReplication(false, &tran)) {
        EvDebug::Debug(kTag,
                       "Error detected while trying to disable VM Block level replication from subclient id "
                       "[%lu:%lu], Error details: [%s]",
                       halvornId, subclientId, parent.getErrorString(rc).c_str());
        return false;
    }
    EvDebug::Debug(kTag, "VM Block level replication flag from subclient id [%lu:%lu] has been reset", halvornId,
                   subclientId);
    if (int rc = parent.setVMBlockLevelReplicationRestoreXML(std::string(), &tran))
        EvDebug::Debug(kTag,
                       "Warning: Error detected while removing the Restore XML from BLR parent subclient id "
                       "[%lu:%lu], Error details: [%s]",
                       halvornId, subclientId, parent.getErrorString(rc).c_str());
    return true;
}

}  // namespace

CYulError CreateSubclient(const AppIdInfo& info, ApplicationId& subclient, DBtran& tran) {
    subclient.setAppIdInfo(info);
    if (int rc = subclient.createApplicationId(&tran))
        return FXErrorUtil::ErrorInt(FX_HERE, kEntityFailed,
                                     "ApplicationId::createApplicationId() has failed, Error string: %s",
                                     subclient.getErrorString(rc).c_str());
    if (int rc = subclient.setDataArchiveGroup(static_cast<unsigned long>(info.dataStoragePolicyId), &tran, 0, 0))
        return FXErrorUtil::ErrorInt(FX_HERE, kEntityFailed,
                                     "ApplicationId::setDataArchiveGroup() has failed, Error string: %s",
                                     subclient.getErrorString(rc).c_str());
    if (int rc = subclient.setIndexArchiveGroup(static_cast<unsigned long>(info.indexStoragePolicyId), &tran, 0, 0))
        return FXErrorUtil::ErrorInt(FX_HERE, kEntityFailed,
                                     "ApplicationId::setIndexArchiveGroup() has failed, Error string: %s",
                                     subclient.getErrorString(rc).c_str());
    return CYulError::Success();
}

bool VirtualizationHandlers::CreateBLRSubclients(unsigned long halvornId, unsigned long parentSubclientId,
                                                 unsigned long userId, const std::string& task,
                                                 App::SubClientInfo& request,
                                                 std::vector<std::pair<std::string, unsigned long>>& created,
                                                 std::string& errorText, DBtran& tran) {
    EvEvent event;
    std::shared_ptr<ApplicationId> parent;
    VirtualServerSubclientConfiguration* parentConfiguration = nullptr;
    AppIdInfo info;
    unsigned long instanceType = 0;
    const bool targetKnown = parentSubclientId != 0
                                 ? loadParent(halvornId, parentSubclientId, parent, parentConfiguration, info,
                                              instanceType, event, errorText, tran)
                                 : loadPlanTarget(request, userId, info, instanceType, event, errorText, tran);
    if (!targetKnown) return false;

    TMMsg::TaskInfo decoded;
    if (int rc = decoded.unserialize(task)) {
        EvDebug::Debug(kTag, "Unable to decode task info XML, Code [%u], input [%s]", static_cast<unsigned int>(rc),
                       task.c_str());
        return false;
    }
    BlrVmList vms;
    if (CYulError e = BuildBlrVmList(decoded, vms); e.IsError()) {
        EvDebug::Debug(kTag, "BuildBlrVmList() failed. Details: [%s]", e.GetErrorText().c_str());
        return false;
    }
    if (vms.empty()) {
        EvDebug::Debug(kTag, "XML metadata does not contain any VM to replicated");
        return false;
    }
    EvDebug::Debug(kTag, "Creating [%zu] BLR subclient(s)", vms.size());
    for (const auto& vm : vms) EvDebug::Debug(kTag, "VM: [%s , %s]", vm.second.c_str(), vm.first.c_str());
    for (const auto& vm : vms)
        if (!createVmSubclient(vm, info, decoded, parentConfiguration, instanceType, created, errorText, tran))
            return false;
    return !parentConfiguration || releaseParent(halvornId, parentSubclientId, *parentConfiguration, tran);
}
