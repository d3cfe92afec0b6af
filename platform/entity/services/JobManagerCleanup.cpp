#include "platform/entity/services/JobManagerCleanup.h"

#include "platform/entity/rows/ActivityControlRows.h"
#include "platform/entity/rows/JobManagerRows.h"
#include "platform/entity/rows/TaskRows.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

const char* const kTag = "JobManager";
const unsigned long kLocalHalvorn = 2;

// 1 when `status` is 0, else 0 after a log line of `error`.
int succeeded(long status, const std::string& error) {
    if (status == 0) return 1;
    EvDebug::Error(kTag, "%s", error.c_str());
    return 0;
}

// Whether a job of the entity runs; unknown counts as running.
bool running(const JobManagerRows::JobEntity& entity) {
    bool found = false;
    std::string error;
    return succeeded(JobManagerRows::anyJobOf(entity, found, &error), error) == 0 || found;
}

}  // namespace

unsigned long KZManageDBForJM::getDefaultHalvornID() { return kLocalHalvorn; }

bool KZJobQuery::init(int) {
    std::vector<DbRow> rows;
    std::string error;
    return succeeded(JobManagerRows::probe(rows, &error), error) != 0;
}

bool KZJobQuery::areJobsRunningForClient(unsigned long clientId, bool) {
    return running({JobManagerRows::JobEntity::Client, clientId, 0, 0, 0, 0});
}

bool KZJobQuery::areJobsRunningForClient(unsigned long clientId, unsigned long appType, bool) {
    return running({JobManagerRows::JobEntity::Agent, clientId, appType, 0, 0, 0});
}

bool KZJobQuery::areJobsRunningForInstance(unsigned long clientId, unsigned long appType, unsigned long instanceId) {
    return running({JobManagerRows::JobEntity::Instance, clientId, appType, instanceId, 0, 0});
}

bool KZJobQuery::areJobsRunningForBkpSet(unsigned long clientId, unsigned long appType, unsigned long backupSetId) {
    return running({JobManagerRows::JobEntity::BackupSet, clientId, appType, 0, backupSetId, 0});
}

bool KZJobQuery::areJobsRunningForBkpSet(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                         unsigned long backupSetId) {
    return running({JobManagerRows::JobEntity::InstanceBackupSet, clientId, appType, instanceId, backupSetId, 0});
}

bool KZJobQuery::areJobsRunningForSubClnt(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                          unsigned long backupSetId, unsigned long subclientId) {
    return running({JobManagerRows::JobEntity::Subclient, clientId, appType, instanceId, backupSetId, subclientId});
}

bool KZManageDBForJM::areJobsRunningForClient(unsigned long clientId, unsigned long appType, unsigned long halvornId,
                                              bool, bool, bool, bool byAppType) {
    std::vector<DbRow> rows;
    std::string error;
    long status = JobManagerRows::jobOfClient(halvornId, clientId, byAppType, appType, rows, &error);
    if (status) {
        // Unknown counts as running: the deletion must not go on.
        EvDebug::Error(kTag, "%s", error.c_str());
        return true;
    }
    return !rows.empty();
}

int KZManageDBForJM::deleteRstHistory(unsigned long halvornId, int backupSetId, unsigned long clientId,
                                      unsigned long appType, DBtran* tran, int instanceId) {
    std::string error;
    return succeeded(
        JobManagerRows::removeRestoreHistory(halvornId, clientId, appType, backupSetId, instanceId, tran, &error),
        error);
}

int KZManageDBForJM::deleteAdminHistory(unsigned long halvornId, unsigned long clientId, unsigned long appType, int,
                                        int, int, DBtran* tran) {
    std::string error;
    return succeeded(JobManagerRows::removeAdminHistory(halvornId, clientId, appType, tran, &error), error);
}

int PopulateActivity::cleanClientApptype(EvEvent&, unsigned long clientId, unsigned long appType) {
    std::string error;
    return succeeded(ActivityControlRows::removeAgent(clientId, appType, m_tran, &error), error);
}

int PopulateActivity::populateClient(EvEvent& event, unsigned long clientId) {
    return populateClientApptype(event, clientId, 0);
}

int PopulateActivity::populateClientApptype(EvEvent&, unsigned long clientId, unsigned long appType) {
    std::string error;
    return succeeded(ActivityControlRows::addDefaults(clientId, appType, m_tran, &error), error);
}

namespace {

// The tasks with their subtasks and run times. 1 on success.
int deleteTasks(DBtran* tran, const std::vector<DbRow>& tasks) {
    for (const DbRow& task : tasks) {
        std::string error;
        if (!succeeded(TaskRows::removeTask(task[0], tran, &error), error)) return 0;
    }
    return 1;
}

}  // namespace

int deleteScheduledEvent(DBtran* tran, int, unsigned long, unsigned long clientId, unsigned long appType,
                         unsigned long instanceId, unsigned long backupSetId, unsigned long subclientId) {
    const TaskRows::AgentTasks agent{clientId, appType, instanceId, backupSetId, subclientId, kScheduleTask};
    // The schedules whose only entities are the agent's go with their subtasks.
    std::vector<DbRow> ending;
    std::string error;
    if (!succeeded(TaskRows::endingAgentTasks(agent, ending, tran, &error), error)) return 0;
    if (!succeeded(TaskRows::removeAgentAssociations(agent, tran, &error), error)) return 0;
    return deleteTasks(tran, ending);
}

bool deleteSchedByClientGroup(unsigned long groupId, DBtran* tran) {
    std::vector<DbRow> ending;
    std::string error;
    if (!succeeded(TaskRows::endingGroupTasks(groupId, kScheduleTask, ending, tran, &error), error)) return false;
    return succeeded(TaskRows::removeGroupAssociations(groupId, tran, &error), error) && deleteTasks(tran, ending);
}

int deleteRestoreTasks(DBtran* tran, unsigned long, unsigned long clientId, unsigned long appType,
                       unsigned long instanceId, unsigned long backupSetId) {
    std::vector<DbRow> tasks;
    std::string error;
    if (!succeeded(
            TaskRows::agentTasks({clientId, appType, instanceId, backupSetId, 0, kRestoreTask}, tasks, tran, &error),
            error))
        return 0;
    for (const DbRow& task : tasks)
        if (!succeeded(TaskRows::removeTaskWithAssociations(task[0], tran, &error), error)) return 0;
    return 1;
}
