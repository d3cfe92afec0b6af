// The task-manager front's routing entries: the session check, the run-as
// resolution before a task is handed over, the restore audit after it, the
// entity names of one reply, and the generic reply when the task manager
// wrote none.

#include "catalogue/messages/Tools.h"
#include "framework/HandlerTable.h"
#include "framework/XmlFrame.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/services/EvTaskMgr.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/services/EvAlertMgr.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tools/EntityIdNames.h"
#include "tools/EvAppTaskMgr.h"
#include "tools/RestoreContentsAudit.h"
#include "tools/TaskRunAs.h"

#include <algorithm>
#include <iterator>

namespace {

// The task manager's last failure as the generic reply, over `xml`.
void answerTaskManagerFailure(const EvTaskMgr& taskManager, std::string& xml) {
    xml.clear();
    encodeCodeAnswer<TMMsg::GenericResp>(taskManager.getErrorCode(), taskManager.getErrorString(), xml);
}

// A routing front: the browser session checked (not for message type 16),
// a closed one returning -1 with the request untouched; the worker hands the
// request over and returns what the entry does, the task manager's reply
// staying the answer.
constexpr XmlFrame routingFront(const char* tag) { return XmlFrame::unanswered(tag).startsNoLayer().checksSession(); }

constexpr XmlFrame kTaskManagerFront = routingFront("EvAppTaskMgr::HandleTaskMgrMsg");
constexpr XmlFrame kFolderFront = routingFront("EvAppTaskMgr::handleFolderOperations");

// The request as the restore audit reads it: a task request names the
// calling user, whatever user its header gives.
std::string namingCaller(const std::string& request, unsigned long userId) {
    TMMsg::CreateTaskReq task;
    if (task.unserialize(request) != 0) return request;
    task.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, TMMsg::CreateTaskReqFields::header)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<long long>(userId));
    std::string text;
    return task.serialize(text) == 0 ? text : request;
}

// The reply with the names of the entities its ids name, unless the
// machine's "SKIPENTITYNAMEFIX" says otherwise; 0, or Msg::EntityNamesNotConverted.
long namingEntities(std::string& xml) {
    constexpr const char* kTag = "HandleTaskMgrMsg";
    unsigned long skip = 0;
    KZPlatformInfo().getNumber("EventManager", "SKIPENTITYNAMEFIX", &skip);
    if (skip != 0) return 0;
    EvDebug::DebugLvl(kTag, 7, "Stored proc input : [%s]", xml.c_str());
    std::string error;
    if (!nameEntityIds(kTag, xml, error)) return Msg::EntityNamesNotConverted;
    EvDebug::DebugLvl(kTag, 7, "Stored proc output : [%s]", xml.c_str());
    return 0;
}

bool isLogMonitoringGeneric(unsigned long messageType) {
    return std::find(std::begin(TaskMgrMessageType::kLogMonitoringGeneric),
                     std::end(TaskMgrMessageType::kLogMonitoringGeneric),
                     messageType) != std::end(TaskMgrMessageType::kLogMonitoringGeneric);
}

}  // namespace

EvAppTaskMgr::EvAppTaskMgr() = default;
EvAppTaskMgr::~EvAppTaskMgr() = default;

long EvAppTaskMgr::HandleTaskMgrMsg(MessageInfo* info, unsigned long halvornId, unsigned long locale,
                                    unsigned long userId, unsigned long messageType, long long requestValue,
                                    std::string& xml) {
    const std::string arrived = xml;
    return runXmlFrame(kTaskManagerFront, info, xml, nullptr, [&](XmlCall&) -> long {
        if (messageType == TaskMgrMessageType::kModifyTask || messageType == TaskMgrMessageType::kCreateTask)
            if (int rc = setUpdatedRunAsId(xml, static_cast<int>(messageType), locale, userId)) {
                EvDebug::Error("HandleTaskMgrMsg", "Error returned from setUpdatedRunAsId %d", rc);
                return rc;
            }
        EvTaskMgr taskManager;
        const int handed = taskManager.controlTaskManager(halvornId, locale, userId, requestValue, messageType, xml,
                                                          false, nullptr, info->callerFlag != 0, "", false);
        if (handed != 0) {
            EvDebug::DebugLvl("HandleTaskMgrMsg", 7,
                              "Error controlling task manager system for halvorn [%lu]. Error [%s]", halvornId,
                              taskManager.getErrorString().c_str());
            if (xml.empty()) answerTaskManagerFailure(taskManager, xml);
        }
        if (handed == 0 && isAuditRestoreContentsKeySet()) handleAuditRestoreContents(namingCaller(arrived, userId));
        if (messageType == TaskMgrMessageType::kEntityIdReply)
            if (long rc = namingEntities(xml)) return rc;
        return xml.empty() ? -1 : 0;
    });
}

long EvAppTaskMgr::HandleLMMsg(MessageInfo*, unsigned long halvornId, unsigned long locale, unsigned long userId,
                               unsigned long messageType, long long requestValue, std::string& xml) {
    EvTaskMgr taskManager;
    const int handed = taskManager.controlLogMonitor(halvornId, locale, userId, requestValue, messageType, xml);
    if (isLogMonitoringGeneric(messageType)) answerTaskManagerFailure(taskManager, xml);
    if (xml.empty()) return -1;
    if (handed != 0) answerTaskManagerFailure(taskManager, xml);
    return 0;
}

long EvAppTaskMgr::handleFolderOperations(MessageInfo* info, unsigned long halvornId, unsigned long locale,
                                          unsigned long userId, unsigned long messageType, long long requestValue,
                                          std::string& xml) {
    return runXmlFrame(kFolderFront, info, xml, nullptr, [&](XmlCall&) -> long {
        EvTaskMgr taskManager;
        if (taskManager.handleFolderOperations(halvornId, locale, userId, requestValue, messageType, xml) != 0) {
            EvDebug::DebugLvl("EvAppTaskMgr::handleFolderOperations", 7,
                              "Error controlling task manager system for halvorn [%lu]. Error [%s]", halvornId,
                              taskManager.getErrorString().c_str());
            if (xml.empty()) answerTaskManagerFailure(taskManager, xml);
        }
        return xml.empty() ? -1 : 0;
    });
}

long EvAppTaskMgr::handleAlertMgrMsg(MessageInfo* info, unsigned long messageType, std::string& xml) {
    if (messageType != TaskMgrMessageType::kScomRequest) {
        EvDebug::Debug("EvAppTaskMgr::handleAlertMgrMsg", "Unknown message type [%lu]", messageType);
        return 0;
    }
    EvAlertMgr().onMsgSCOMRequest(envelopeUser(info), envelopeRequestValue(info), xml);
    return 0;
}
