// A deleted company's schedule policies, with their schedules, and its
// schedule tasks: each kind deleted by one task-manager request.

#include "Db/Tbl/TM_SubTask.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/log/EvDebug.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"

#include <vector>

namespace {

using CompanyCleanup::EntityType;

constexpr int kDeleteTasks = 3;
constexpr int kActingUser = 1;

struct ScheduleKind {
    const char* tag;
    EntityType listed;
    const char* eachLine;
    const char* nothingLine;
    const char* failedLine;
    const char* replyErrorLine;
    const char* doneLine;
    bool policies;  // names read, schedules and entity rows removed, audited
};

const ScheduleKind kPolicies{
    "DeleteCompanySchedulePolicies",
    EntityType::SchedulePolicy,
    "Deleting schedule policy id %d",
    "No schedule policy to delete for company id [%d]",
    "Delete company schedule policy failed for company [%d] with error: %s",
    "Error [%s] error code [%d] in processing delete schedule policy request for company [%d]. ",
    "Successfully deleted all schedule policies of company %d",
    true};

const ScheduleKind kTasks{"DeleteCompanyScheduleTasks",
                          EntityType::ScheduleTask,
                          "Deleting schedule task id %d",
                          "No schedule task to delete for company id [%d]",
                          "Delete company schedule tasks failed for company [%d] with error: %s",
                          "Error [%s] error code [%d] in processing delete schedule tasks request for company [%d]. ",
                          "Successfully deleted all schedule tasks of company %d",
                          false};

TMMsg::TaskOperationReq deletionRequest(const std::vector<int>& ids) {
    TMMsg::TaskOperationReq request;
    request.setint64(TMMsg::TaskOperationReqFields::operation, kDeleteTasks);
    std::vector<int64_t> taskIds;
    std::vector<KzEntities::TaskEntity> tasks;
    for (int id : ids) {
        taskIds.push_back(id);
        KzEntities::TaskEntity task;
        task.setint64(KzEntities::TaskEntityFields::taskId, id);
        tasks.push_back(task);
    }
    request.setlistint64(TMMsg::TaskOperationReqFields::taskIds, taskIds);
    request.setlistobject(TMMsg::TaskOperationReqFields::tasks, tasks);
    return request;
}

// The request for `ids`; a deleted policy's rows and its schedules' go, and it is audited.
bool sendDeletion(const ScheduleKind& kind, const std::vector<int>& ids, int companyId, int adminUserId,
                  const std::string& companyName) {
    for (int id : ids) EvDebug::DebugLvl(kind.tag, 1, kind.eachLine, id);
    std::vector<int> schedules;
    CompanyCleanup::Names names = std::vector<std::string>();
    if (kind.policies) {
        // What the deletion removes and audits is read before it is sent.
        if (!CompanyCleanup::readByIds<TM_SubTask>(
                ids, "taskId", [&](const TM_SubTask_t& row) { schedules.push_back(row.subTaskId); }) ||
            !(names = CompanyCleanup::taskNames(ids))) {
            CompanyCleanup::logNamesError(kind.tag, companyId);
            return false;
        }
    }
    CompanyCleanup::SubRequest sent = CompanyCleanup::sendRequest(kActingUser, deletionRequest(ids));
    if (sent.result != 0) {
        EvDebug::Error(kind.tag, kind.failedLine, companyId, sent.errorText.c_str());
        return false;
    }
    CompanyCleanup::judgeAppResponse(sent);
    if (!sent.succeeded) {
        EvDebug::Error(kind.tag, kind.replyErrorLine, sent.errorText.c_str(), static_cast<int>(sent.code), companyId);
        return false;
    }
    if (kind.policies) {
        for (int id : ids) DeleteAppCompanyEntity(static_cast<int>(EntityType::SchedulePolicy), id, companyId);
        for (int id : schedules) DeleteAppCompanyEntity(static_cast<int>(EntityType::ScheduleTask), id, companyId);
        const std::string text = CompanyCleanup::joinNames(*names);
        if (!text.empty())
            CompanyCleanup::writeAudit(CompanyCleanup::Audit::SchedulePolicies, adminUserId, {text, companyName});
    }
    EvDebug::DebugLvl(kind.tag, 1, kind.doneLine, companyId);
    return true;
}

int deleteSchedules(const ScheduleKind& kind, int companyId, int adminUserId, const std::string& companyName) {
    if (kind.policies) EvDebug::DebugLvl(kind.tag, 2, "Deleting schedule policies for company %d", companyId);
    return CompanyCleanup::runBatchedStage(
        {kind.tag, kind.listed, 0, kind.nothingLine,
         [&](const std::vector<int>& ids) { return sendDeletion(kind, ids, companyId, adminUserId, companyName); }},
        companyId);
}

}  // namespace

int DeleteCompanySchedulePolicies(int companyId, int adminUserId, std::string companyName) {
    return deleteSchedules(kPolicies, companyId, adminUserId, companyName);
}

int DeleteCompanyScheduleTasks(int companyId) { return deleteSchedules(kTasks, companyId, 0, ""); }
