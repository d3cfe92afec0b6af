#include "virtualization/BlrVsaSubClnt.h"

#include "platform/base/FXString.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/net/FXErrorUtil.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr int kMissing = -1;
constexpr int kNoInstanceId = -9;
constexpr int kHostLookupFailed = -4;
constexpr int kSubclientAssociation = 6;
constexpr size_t kGuiMessageSize = 16384;

CYulError missing(const FXCodeLocation& location, const char* text) {
    return FXErrorUtil::ErrorInt(location, kMissing, "%s", text);
}

bool sameGuid(const std::string& left, const std::string& right) { return FXString::CompareNoCase(left, right) == 0; }

// Field `field` of `message` when it is set, else null.
template <class Child>
Child* childOf(FkMessageBase& message, const FkField& field) {
    return message.isSet(field) ? message.getObjectAccessor<Child>(false, field) : nullptr;
}

// The text of `field` when set, else empty.
std::string textOf(const FkMessageBase& message, const FkField& field) {
    return message.isSet(field) ? message.getstring(field) : std::string();
}

CYulError virtualServerOptions(TMMsg::TaskInfo& task, TMMsg::VirtualServerRestoreOption*& options) {
    TMMsg::RestoreOption* restore = nullptr;
    if (CYulError found = BLR_GetRestoreOptionsXML(task, restore); found.IsError()) return found.Push(FX_HERE);
    options = childOf<TMMsg::VirtualServerRestoreOption>(*restore, TMMsg::RestoreOptionFields::virtualServerRstOption);
    if (!options)
        return missing(FX_HERE, "Restore XML is missing subtasks->options->restoreOptions->virtualServerRstOption");
    return CYulError::Success();
}

}  // namespace

CYulError BLR_GetJobOptionsXML(TMMsg::TaskInfo& task, TMMsg::JobOption*& options) {
    if (!task.isSet(TMMsg::TaskInfoFields::subTasks))
        return missing(FX_HERE, "Restore XML is missing the subtasks section");
    auto* subtasks = task.getlistobject<TMMsg::SubTaskInfo>(TMMsg::TaskInfoFields::subTasks, false);
    for (TMMsg::SubTaskInfo& subtask : *subtasks)
        if ((options = childOf<TMMsg::JobOption>(subtask, TMMsg::SubTaskInfoFields::options)))
            return CYulError::Success();
    return missing(FX_HERE, "Restore XML is missing subtasks->options section");
}

CYulError BLR_GetRestoreOptionsXML(TMMsg::TaskInfo& task, TMMsg::RestoreOption*& options) {
    TMMsg::JobOption* job = nullptr;
    if (CYulError found = BLR_GetJobOptionsXML(task, job); found.IsError()) return found.Push(FX_HERE);
    options = childOf<TMMsg::RestoreOption>(*job, TMMsg::JobOptionFields::restoreOptions);
    if (!options) return missing(FX_HERE, "Restore XML is missing subtasks->options->restoreOptions");
    return CYulError::Success();
}

CYulError BLR_GetFileOptionsXML(TMMsg::TaskInfo& task, TMMsg::FileRstOption*& options) {
    TMMsg::RestoreOption* restore = nullptr;
    if (CYulError found = BLR_GetRestoreOptionsXML(task, restore); found.IsError()) return found.Push(FX_HERE);
    options = childOf<TMMsg::FileRstOption>(*restore, TMMsg::RestoreOptionFields::fileOption);
    if (!options) return missing(FX_HERE, "Restore XML is missing subtasks->options->restoreOptions->fileOption");
    return CYulError::Success();
}

CYulError BLR_GetdiskLevelRestoreOptionsXML(TMMsg::TaskInfo& task, TMMsg::DiskLevelVMRestoreOption*& options) {
    TMMsg::VirtualServerRestoreOption* server = nullptr;
    if (CYulError found = virtualServerOptions(task, server); found.IsError()) return found.Push(FX_HERE);
    options = childOf<TMMsg::DiskLevelVMRestoreOption>(
        *server, TMMsg::VirtualServerRestoreOptionFields::diskLevelVMRestoreOption);
    if (!options)
        return missing(FX_HERE,
                       "Restore XML is missing subtasks->options->restoreOptions->virtualServerRstOption->"
                       "diskLevelVMRestoreOption");
    return CYulError::Success();
}

CYulError BLR_GetVCenterInstanceXML(TMMsg::TaskInfo& task, KzEntities::InstanceEntity*& instance) {
    TMMsg::VirtualServerRestoreOption* server = nullptr;
    if (CYulError found = virtualServerOptions(task, server); found.IsError()) return found.Push(FX_HERE);
    instance = childOf<KzEntities::InstanceEntity>(*server, TMMsg::VirtualServerRestoreOptionFields::vCenterInstance);
    if (!instance)
        return missing(
            FX_HERE,
            "Restore XML is missing subtasks->options->restoreOptions->virtualServerRstOption->vCenterInstance");
    return CYulError::Success();
}

CYulError BLR_GetAdvRestoreOptionsXML(TMMsg::TaskInfo& task, std::vector<TMMsg::VMWAdvancedRestoreOptions>*& options) {
    TMMsg::DiskLevelVMRestoreOption* disk = nullptr;
    if (CYulError found = BLR_GetdiskLevelRestoreOptionsXML(task, disk); found.IsError()) return found.Push(FX_HERE);
    options = disk->isSet(TMMsg::DiskLevelVMRestoreOptionFields::advancedRestoreOptions)
                  ? disk->getlistobject<TMMsg::VMWAdvancedRestoreOptions>(
                        TMMsg::DiskLevelVMRestoreOptionFields::advancedRestoreOptions, false)
                  : nullptr;
    if (!options)
        return missing(FX_HERE,
                       "Restore XML is missing subtasks->options->restoreOptions->virtualServerRstOption->"
                       "diskLevelVMRestoreOption->AdvancedRestoreOptions");
    return CYulError::Success();
}

CYulError BuildBlrVmList(TMMsg::TaskInfo& task, BlrVmList& vms) {
    std::vector<TMMsg::VMWAdvancedRestoreOptions>* entries = nullptr;
    if (CYulError found = BLR_GetAdvRestoreOptionsXML(task, entries); found.IsError()) return found.Push(FX_HERE);
    vms.clear();
    for (const TMMsg::VMWAdvancedRestoreOptions& entry : *entries) {
        std::string guid = textOf(entry, TMMsg::VMWAdvancedRestoreOptionsFields::guid);
        std::string name = textOf(entry, TMMsg::VMWAdvancedRestoreOptionsFields::name);
        if (!guid.empty() && !name.empty()) vms.emplace_back(std::move(guid), std::move(name));
    }
    return CYulError::Success();
}

CYulError CreateVmRestoreXml(std::string vmGuid, TMMsg::TaskInfo task, std::string& xml, uint64_t subclientId,
                             const std::string& subclientName, DBtran* tran) {
    namespace Entity = KzEntities::GenericEntityFields;
    if (subclientId > static_cast<uint64_t>(INT32_MAX))
        return FXErrorUtil::ErrorInt(FX_HERE, kMissing, "The subclient id [%llu] does not fit the restore XML",
                                     static_cast<unsigned long long>(subclientId));
    if (!task.isSet(TMMsg::TaskInfoFields::associations))
        return missing(FX_HERE, "The restore XML is missing the associations section");
    auto* associations = task.getlistobject<KzEntities::GenericEntity>(TMMsg::TaskInfoFields::associations, false);
    auto subclient = std::find_if(associations->begin(), associations->end(), [](const KzEntities::GenericEntity& e) {
        return e.isSet(Entity::entityType) && e.getint64(Entity::entityType) == kSubclientAssociation;
    });
    if (subclient == associations->end())
        return missing(FX_HERE, "The restore XML seems to be missing the associations->subclient section");
    subclient->setint64(Entity::subclientId, static_cast<int32_t>(subclientId));
    subclient->setstring(Entity::subclientName, subclientName);

    std::vector<TMMsg::VMWAdvancedRestoreOptions>* entries = nullptr;
    if (CYulError found = BLR_GetAdvRestoreOptionsXML(task, entries); found.IsError()) return found.Push(FX_HERE);
    std::vector<TMMsg::VMWAdvancedRestoreOptions> kept;
    for (const TMMsg::VMWAdvancedRestoreOptions& entry : *entries)
        if (entry.isSet(TMMsg::VMWAdvancedRestoreOptionsFields::guid) &&
            sameGuid(entry.getstring(TMMsg::VMWAdvancedRestoreOptionsFields::guid), vmGuid))
            kept.push_back(entry);

    TMMsg::DiskLevelVMRestoreOption* disk = nullptr;
    if (CYulError found = BLR_GetdiskLevelRestoreOptionsXML(task, disk); found.IsError()) return found.Push(FX_HERE);
    if (textOf(*disk, TMMsg::DiskLevelVMRestoreOptionFields::hostName).empty()) {
        KzEntities::InstanceEntity* vCenter = nullptr;
        if (CYulError found = BLR_GetVCenterInstanceXML(task, vCenter); found.IsError()) return found.Push(FX_HERE);
        const auto instanceId = vCenter->isSet(KzEntities::InstanceEntityFields::instanceId)
                                    ? vCenter->getint64(KzEntities::InstanceEntityFields::instanceId)
                                    : 0;
        if (instanceId == 0)
            return FXErrorUtil::ErrorInt(FX_HERE, kNoInstanceId, "%s",
                                         "Restore XML is missing the destination vCenter instance id information");
        std::string host;
        if (int rc = InstanceTypeVirtualServer(static_cast<unsigned long>(instanceId)).getVirtualServerHost(host, tran))
            return FXErrorUtil::ErrorInt(
                FX_HERE, kHostLookupFailed,
                "InstanceTypeVirtualServer::getVirtualServerHost() returned an error, instance id [%d], error code: "
                "[%d]",
                static_cast<int>(instanceId), rc);
        disk->setstring(TMMsg::DiskLevelVMRestoreOptionFields::hostName, host);
    }
    disk->setlistobject(TMMsg::DiskLevelVMRestoreOptionFields::advancedRestoreOptions, kept);

    TMMsg::JobOption* job = nullptr;
    if (CYulError found = BLR_GetJobOptionsXML(task, job); found.IsError()) return found.Push(FX_HERE);
    if (!job->isSet(TMMsg::JobOptionFields::vmBrowsePathNodes))
        return missing(FX_HERE, "Restore XML is missing subtasks->options->vmBrowsePathNodes");
    auto* nodes = job->getlistobject<TMMsg::VMBrowsePathNode>(TMMsg::JobOptionFields::vmBrowsePathNodes, false);
    std::vector<TMMsg::VMBrowsePathNode> keptNodes;
    for (const TMMsg::VMBrowsePathNode& node : *nodes)
        if (node.isSet(TMMsg::VMBrowsePathNodeFields::vmGuid) &&
            sameGuid(node.getstring(TMMsg::VMBrowsePathNodeFields::vmGuid), vmGuid))
            keptNodes.push_back(node);
    job->setlistobject(TMMsg::JobOptionFields::vmBrowsePathNodes, keptNodes);

    TMMsg::FileRstOption* files = nullptr;
    if (CYulError found = BLR_GetFileOptionsXML(task, files); found.IsError()) return found.Push(FX_HERE);
    if (!files->isSet(TMMsg::FileRstOptionFields::sourceItems))
        return missing(FX_HERE, "missing subtasks->options->restoreOptions->fileOption->sourceItems");

    std::string text;
    if (int rc = task.serialize(text, false))
        return FXErrorUtil::ErrorInt(FX_HERE, kMissing, "Unable to serialize TMMsg::TaskInfo, Code [%d]", rc);
    xml = std::move(text);
    return CYulError::Success();
}

CYulError GetBLRRecoveryOptionsXML(const std::string& vmGuid, TMMsg::TaskInfo& task, std::string& xml) {
    std::vector<TMMsg::VMWAdvancedRestoreOptions>* entries = nullptr;
    if (CYulError found = BLR_GetAdvRestoreOptionsXML(task, entries); found.IsError()) return found.Push(FX_HERE);
    for (TMMsg::VMWAdvancedRestoreOptions& entry : *entries) {
        if (!entry.isSet(TMMsg::VMWAdvancedRestoreOptionsFields::guid) ||
            !sameGuid(entry.getstring(TMMsg::VMWAdvancedRestoreOptionsFields::guid), vmGuid))
            continue;
        auto* options = childOf<BlockReplication::BLRRecoveryOptions>(
            entry, TMMsg::VMWAdvancedRestoreOptionsFields::recoveryOptions);
        if (!options) break;
        if (int rc = options->serialize(xml, false))
            return FXErrorUtil::ErrorInt(FX_HERE, kMissing,
                                         "Unable to serialize BlockReplication::BLRRecoveryOptions, "
                                         "Code [%u]",
                                         static_cast<unsigned int>(rc));
        return CYulError::Success();
    }
    return FXErrorUtil::ErrorInt(FX_HERE, kMissing, "BLR recovery options missing for Vm Guid [%s]", vmGuid.c_str());
}

CYulError BLRConfig_BuildGuiMsg(uint64_t messageId, std::initializer_list<std::string> arguments, EvEvent& event,
                                std::string& text) {
    text.clear();
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kGuiMessageSize]);
    if (!buffer) return FXErrorUtil::ErrorErrNo(FX_HERE, ENOMEM, "No memory available for a GUI message");
    std::memset(buffer.get(), 0, kGuiMessageSize);
    for (const std::string& argument : arguments) event << argument.c_str();
    event.evPrintf(static_cast<unsigned long>(messageId), buffer.get(), kGuiMessageSize, 0);
    if (buffer[0] == '\0')
        return FXErrorUtil::ErrorErrNo(FX_HERE, EFAULT,
                                       "Problem detected with message id [" + std::to_string(messageId) + "]");
    text = buffer.get();
    return CYulError::Success();
}
