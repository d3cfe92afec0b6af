#pragma once
// Readers of the option blocks of one subtask of a replication task, and of
// a VM's recovery settings. Each hands back a pointer into the decoded task
// (never a copy) or an errno-coded error whose chain names every reader.

#include "msg/BlockReplication.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/base/CYulError.h"

#include <vector>

class BlrXML {
public:
    CYulError GetJobOptions(TMMsg::SubTaskInfo& subtask, TMMsg::JobOption*& options);
    CYulError GetRestoreOptions(TMMsg::SubTaskInfo& subtask, TMMsg::RestoreOption*& options);
    CYulError GetDstClient(TMMsg::SubTaskInfo& subtask, KzEntities::ClientEntity*& client);
    CYulError GetVSARstOptions(TMMsg::SubTaskInfo& subtask, TMMsg::VirtualServerRestoreOption*& options);
    CYulError GetInstance(TMMsg::SubTaskInfo& subtask, KzEntities::InstanceEntity*& instance);
    CYulError GetAdvanceRstOptions(TMMsg::SubTaskInfo& subtask,
                                   std::vector<TMMsg::VMWAdvancedRestoreOptions>*& options);
    CYulError GetRecoveryOptions(TMMsg::VMWAdvancedRestoreOptions& vm, BlockReplication::BLRRecoveryOptions*& options);
    // The granular settings in this order: RP store id, crash-consistent and
    // application-consistent frequencies, the interval at the end of the
    // retention, the merge age, the change-journal retention, the switch to
    // live after the RP store is offline, and the off-peak prune and merge.
    // Each output is written as it is read.
    CYulError GetGranularOptions(TMMsg::VMWAdvancedRestoreOptions& vm, int& rpStoreId, int& crashFrequency,
                                 int& appFrequency, int& retentionEndInterval, int& mergeOlderThan,
                                 int& journalRetention, int& liveSwitchAfter, bool& offPeakPruneAndMerge);
    CYulError GetGranularOptions(BlockReplication::BLRRecoveryOptions* recoveryOptions, int& rpStoreId,
                                 int& crashFrequency, int& appFrequency, int& retentionEndInterval, int& mergeOlderThan,
                                 int& journalRetention, int& liveSwitchAfter, bool& offPeakPruneAndMerge);
};
