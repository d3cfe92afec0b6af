#pragma once
// The front class of the task-manager requests: task, log-monitor and
// task-folder requests handed to the task manager, one alert-manager request
// to the alert manager, and the continuous log-monitoring state. Around the
// hand-over it resolves a task's run-as owner, names the entities of one
// reply and audits the paths a restore selects. It holds no data, and the
// host builds one per request.

#include <string>

struct MessageInfo;

// The message types (class keys) the front tests; the top byte is the set.
namespace TaskMgrMessageType {
inline constexpr unsigned long kModifyTask = 0x0C2F4A9F;     // TMMsg::ModifyTaskReq
inline constexpr unsigned long kCreateTask = 0x0CE5B41D;     // TMMsg::CreateTaskReq
inline constexpr unsigned long kTaskOperation = 0x0CD9CBFC;  // TMMsg::TaskOperationReq
// A task-manager request whose reply names entities by id only.
inline constexpr unsigned long kEntityIdReply = 0x0C184AF2;
// Three log-monitoring requests (set 35) that the generic reply answers.
inline constexpr unsigned long kLogMonitoringGeneric[] = {596748141, 599510673, 600361586};
// The SCOM request of the App set, the alert manager's one request here.
inline constexpr unsigned long kScomRequest = 0x1EE9C9CA;
}  // namespace TaskMgrMessageType

class EvAppTaskMgr {
public:
    EvAppTaskMgr();
    virtual ~EvAppTaskMgr();

#include "tools/ContinuousLogMonitoringMethods.inc"
#include "tools/RestoreContentsAuditMethods.inc"
#include "tools/RumoRewriteMethods.inc"
#include "tools/SaveAsScriptMethods.inc"
#include "tools/TaskManagerFrontMethods.inc"
};
