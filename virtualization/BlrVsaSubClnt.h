#pragma once
// The pieces of a replication restore task that concern one VM: navigators
// into a decoded task (pointers into it, never copies), the VMs it names, the
// task narrowed to one VM as XML, a VM's recovery options as XML, and the
// localized text of a refusal.

#include "msg/BlockReplication.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/base/CYulError.h"

#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <utility>
#include <vector>

class ApplicationId;
class DBtran;
class EvEvent;
struct AppIdInfo;

using BlrVmList = std::list<std::pair<std::string, std::string>>;  // (VM GUID, VM name)

CYulError BLR_GetJobOptionsXML(TMMsg::TaskInfo& task, TMMsg::JobOption*& options);
CYulError BLR_GetRestoreOptionsXML(TMMsg::TaskInfo& task, TMMsg::RestoreOption*& options);
CYulError BLR_GetFileOptionsXML(TMMsg::TaskInfo& task, TMMsg::FileRstOption*& options);
CYulError BLR_GetdiskLevelRestoreOptionsXML(TMMsg::TaskInfo& task, TMMsg::DiskLevelVMRestoreOption*& options);
CYulError BLR_GetVCenterInstanceXML(TMMsg::TaskInfo& task, KzEntities::InstanceEntity*& instance);
CYulError BLR_GetAdvRestoreOptionsXML(TMMsg::TaskInfo& task, std::vector<TMMsg::VMWAdvancedRestoreOptions>*& options);

// The VMs of the task's advanced options that carry both a GUID and a name, in order.
CYulError BuildBlrVmList(TMMsg::TaskInfo& task, BlrVmList& vms);
// The task narrowed to the VM (GUIDs compared ignoring letter case), its
// subclient association naming the new subclient, as XML. A subclient id
// that does not fit a signed 32-bit value is refused.
CYulError CreateVmRestoreXml(std::string vmGuid, TMMsg::TaskInfo task, std::string& xml, uint64_t subclientId,
                             const std::string& subclientName, DBtran* tran);
// The recovery options of the first entry of the VM, as XML.
CYulError GetBLRRecoveryOptionsXML(const std::string& vmGuid, TMMsg::TaskInfo& task, std::string& xml);
// The localized text of `messageId` with `arguments`.
CYulError BLRConfig_BuildGuiMsg(uint64_t messageId, std::initializer_list<std::string> arguments, EvEvent& event,
                                std::string& text);
// Creates the subclient that `info` describes and attaches its data and
// index storage policies; `subclient` is the new subclient's identity
// afterwards. -1 with the entity's text on failure.
CYulError CreateSubclient(const AppIdInfo& info, ApplicationId& subclient, DBtran& tran);
