#include "virtualization/BlrXML.h"

#include "platform/net/FXErrorUtil.h"

#include <cerrno>

namespace {

// The child at `field` when it is set and present, else null.
template <class Child>
Child* presentChild(FkMessageBase& message, const FkField& field) {
    return message.isSet(field) ? message.getObjectAccessor<Child>(false, field) : nullptr;
}

CYulError missing(const FXCodeLocation& where, const char* text) {
    return FXErrorUtil::ErrorErrNo(where, ENODATA, text);
}

}  // namespace

CYulError BlrXML::GetJobOptions(TMMsg::SubTaskInfo& subtask, TMMsg::JobOption*& options) {
    TMMsg::JobOption* found = presentChild<TMMsg::JobOption>(subtask, TMMsg::SubTaskInfoFields::options);
    if (!found) return missing(FX_HERE, "Job options are missing from XML");
    options = found;
    return CYulError::Success();
}

CYulError BlrXML::GetRestoreOptions(TMMsg::SubTaskInfo& subtask, TMMsg::RestoreOption*& options) {
    TMMsg::JobOption* job = nullptr;
    if (CYulError e = GetJobOptions(subtask, job); e.IsError()) return e.Push(FX_HERE);
    TMMsg::RestoreOption* found = presentChild<TMMsg::RestoreOption>(*job, TMMsg::JobOptionFields::restoreOptions);
    if (!found) return missing(FX_HERE, "Restore options are missing from XML");
    options = found;
    return CYulError::Success();
}

CYulError BlrXML::GetDstClient(TMMsg::SubTaskInfo& subtask, KzEntities::ClientEntity*& client) {
    TMMsg::RestoreOption* restore = nullptr;
    if (CYulError e = GetRestoreOptions(subtask, restore); e.IsError()) return e.Push(FX_HERE);
    auto* destination = presentChild<TMMsg::RestoreDestination>(*restore, TMMsg::RestoreOptionFields::destination);
    auto* found =
        destination ? presentChild<KzEntities::ClientEntity>(*destination, TMMsg::RestoreDestinationFields::destClient)
                    : nullptr;
    if (!found) return missing(FX_HERE, "Destination client information is missing from XML");
    client = found;
    return CYulError::Success();
}

CYulError BlrXML::GetVSARstOptions(TMMsg::SubTaskInfo& subtask, TMMsg::VirtualServerRestoreOption*& options) {
    TMMsg::RestoreOption* restore = nullptr;
    if (CYulError e = GetRestoreOptions(subtask, restore); e.IsError()) return e.Push(FX_HERE);
    auto* found =
        presentChild<TMMsg::VirtualServerRestoreOption>(*restore, TMMsg::RestoreOptionFields::virtualServerRstOption);
    if (!found) return missing(FX_HERE, "VSA restore options are missing from XML");
    options = found;
    return CYulError::Success();
}

CYulError BlrXML::GetInstance(TMMsg::SubTaskInfo& subtask, KzEntities::InstanceEntity*& instance) {
    TMMsg::VirtualServerRestoreOption* server = nullptr;
    if (CYulError e = GetVSARstOptions(subtask, server); e.IsError()) return e.Push(FX_HERE);
    auto* found =
        presentChild<KzEntities::InstanceEntity>(*server, TMMsg::VirtualServerRestoreOptionFields::vCenterInstance);
    if (!found) return missing(FX_HERE, "Instance info not found in XML");
    instance = found;
    return CYulError::Success();
}

CYulError BlrXML::GetAdvanceRstOptions(TMMsg::SubTaskInfo& subtask,
                                       std::vector<TMMsg::VMWAdvancedRestoreOptions>*& options) {
    TMMsg::VirtualServerRestoreOption* server = nullptr;
    if (CYulError e = GetVSARstOptions(subtask, server); e.IsError()) return e.Push(FX_HERE);
    auto* disk = presentChild<TMMsg::DiskLevelVMRestoreOption>(
        *server, TMMsg::VirtualServerRestoreOptionFields::diskLevelVMRestoreOption);
    if (!disk) return missing(FX_HERE, "VSA Restore Disk options are missing from XML");
    namespace D = TMMsg::DiskLevelVMRestoreOptionFields;
    auto* found = disk->isSet(D::advancedRestoreOptions)
                      ? disk->getlistobject<TMMsg::VMWAdvancedRestoreOptions>(D::advancedRestoreOptions, false)
                      : nullptr;
    if (!found) return missing(FX_HERE, "VM Advanced restore options are missing from XML");
    options = found;
    return CYulError::Success();
}

CYulError BlrXML::GetRecoveryOptions(TMMsg::VMWAdvancedRestoreOptions& vm,
                                     BlockReplication::BLRRecoveryOptions*& options) {
    auto* found =
        presentChild<BlockReplication::BLRRecoveryOptions>(vm, TMMsg::VMWAdvancedRestoreOptionsFields::recoveryOptions);
    if (!found) return missing(FX_HERE, "Tessomir I/O recovery options are not set for VM in XML");
    options = found;
    return CYulError::Success();
}

CYulError BlrXML::GetGranularOptions(TMMsg::VMWAdvancedRestoreOptions& vm, int& rpStoreId, int& crashFrequency,
                                     int& appFrequency, int& retentionEndInterval, int& mergeOlderThan,
                                     int& journalRetention, int& liveSwitchAfter, bool& offPeakPruneAndMerge) {
    BlockReplication::BLRRecoveryOptions* options = nullptr;
    if (CYulError e = GetRecoveryOptions(vm, options); e.IsError()) return e.Push(FX_HERE);
    if (!presentChild<BlockReplication::GranularRecoveryOptions>(
            *options, BlockReplication::BLRRecoveryOptionsFields::granularOptions))
        return missing(FX_HERE, "Tessomir I/O granular recovery options are missing for VM in XML");
    if (CYulError e = GetGranularOptions(options, rpStoreId, crashFrequency, appFrequency, retentionEndInterval,
                                         mergeOlderThan, journalRetention, liveSwitchAfter, offPeakPruneAndMerge);
        e.IsError())
        return e.Push(FX_HERE);
    return CYulError::Success();
}

CYulError BlrXML::GetGranularOptions(BlockReplication::BLRRecoveryOptions* recoveryOptions, int& rpStoreId,
                                     int& crashFrequency, int& appFrequency, int& retentionEndInterval,
                                     int& mergeOlderThan, int& journalRetention, int& liveSwitchAfter,
                                     bool& offPeakPruneAndMerge) {
    if (!recoveryOptions) return FXErrorUtil::ErrorErrNo(FX_HERE, EINVAL, "pRecoveryOptions == nullptr");
    auto* granular = presentChild<BlockReplication::GranularRecoveryOptions>(
        *recoveryOptions, BlockReplication::BLRRecoveryOptionsFields::granularOptions);
    if (!granular) return missing(FX_HERE, "Tessomir I/O granular recovery options are missing for VM in XML");
    namespace G = BlockReplication::GranularRecoveryOptionsFields;
    const struct {
        const FkField& field;
        int* target;
        const char* missing;
    } numbers[] = {
        {G::rpStoreId, &rpStoreId, "RP store id is not set"},
        {G::crashConsistentRpFrequency, &crashFrequency,
         "Crash consistency recovery point creation frequency is not set"},
        {G::appConsistentRpFrequency, &appFrequency,
         "Application consistency recovery point creation frequency is not set"},
        {G::rpIntervalAtRetentionEnd, &retentionEndInterval,
         "Recovery point interval at the end of the retention information is not set"},
        {G::mergeRpsOlderThan, &mergeOlderThan, "\"Merge recovery points older than\" information is not set"},
        {G::changeJournalRetention, &journalRetention, "Change journal retention information is not set"},
        {G::switchToLiveAfterRpStoreOffline, &liveSwitchAfter,
         "\"Live recovery switch after rpstore offline for more than\" information is not set"},
    };
    for (const auto& number : numbers) {
        if (!granular->isSet(number.field)) return missing(FX_HERE, number.missing);
        *number.target = static_cast<int>(granular->getint64(number.field));
    }
    if (!granular->isSet(G::offPeakPruneAndMerge))
        return missing(FX_HERE, "off-peak prune and merge information is not set");
    offPeakPruneAndMerge = granular->getint64(G::offPeakPruneAndMerge) != 0;
    return CYulError::Success();
}
