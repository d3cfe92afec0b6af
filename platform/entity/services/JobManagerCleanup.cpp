#include "platform/entity/services/JobManagerCleanup.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

const char* const kTag = "JobManager";
const unsigned long kLocalHalvorn = 2;

// 1 when every statement ran, else 0 after a log line.
int runAll(DBtran* tran, std::initializer_list<const char*> statements, const std::vector<DbValue>& params) {
    for (const char* sql : statements) {
        std::string error;
        if (dbExecute(tran, sql, params, &error) != 0) {
            EvDebug::Error(kTag, "%s", error.c_str());
            return 0;
        }
    }
    return 1;
}

}  // namespace

unsigned long KZManageDBForJM::getDefaultHalvornID() { return kLocalHalvorn; }

bool KZJobQuery::init(int) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT 1 FROM JMJobInfo LIMIT 1", {}, &rows, &error) == 0) return true;
    EvDebug::Error(kTag, "%s", error.c_str());
    return false;
}

bool KZJobQuery::running(const char* where, const std::vector<DbValue>& params) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr,
                std::string("SELECT 1 FROM JMJobInfo I JOIN JMJobStats S ON S.jobId = I.jobId AND S.halvornId = "
                            "I.halvornId JOIN APP_Application A ON A.id = S.appId WHERE ") +
                    where + " LIMIT 1",
                params, &rows, &error) != 0) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return true;
    }
    return !rows.empty();
}

bool KZJobQuery::areJobsRunningForClient(unsigned long clientId, bool) {
    return running("A.clientId = ?1", {clientId});
}

bool KZJobQuery::areJobsRunningForClient(unsigned long clientId, unsigned long appType, bool) {
    return running("A.clientId = ?1 AND A.appTypeId = ?2", {clientId, appType});
}

bool KZJobQuery::areJobsRunningForInstance(unsigned long clientId, unsigned long appType, unsigned long instanceId) {
    return running("A.clientId = ?1 AND A.appTypeId = ?2 AND A.instance = ?3", {clientId, appType, instanceId});
}

bool KZJobQuery::areJobsRunningForBkpSet(unsigned long clientId, unsigned long appType, unsigned long backupSetId) {
    return running("A.clientId = ?1 AND A.appTypeId = ?2 AND A.backupSet = ?3", {clientId, appType, backupSetId});
}

bool KZJobQuery::areJobsRunningForBkpSet(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                         unsigned long backupSetId) {
    return running("A.clientId = ?1 AND A.appTypeId = ?2 AND A.instance = ?3 AND A.backupSet = ?4",
                   {clientId, appType, instanceId, backupSetId});
}

bool KZJobQuery::areJobsRunningForSubClnt(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                          unsigned long backupSetId, unsigned long subclientId) {
    return running("A.id = ?5 AND A.clientId = ?1 AND A.appTypeId = ?2 AND A.instance = ?3 AND A.backupSet = ?4",
                   {clientId, appType, instanceId, backupSetId, subclientId});
}

bool KZManageDBForJM::areJobsRunningForClient(unsigned long clientId, unsigned long appType, unsigned long halvornId,
                                              bool, bool, bool, bool byAppType) {
    std::vector<DbRow> rows;
    std::string error;
    long status = dbQuery(nullptr,
                          "SELECT I.jobId FROM JMJobInfo I JOIN JMJobStats S ON S.jobId = I.jobId AND "
                          "S.halvornId = I.halvornId JOIN APP_Application A ON A.id = S.appId WHERE I.halvornId = ?1 "
                          "AND A.clientId = ?2 AND (?3 = 0 OR A.appTypeId = ?4) LIMIT 1",
                          {halvornId, clientId, byAppType ? 1 : 0, appType}, &rows, &error);
    if (status) {
        // Unknown counts as running: the deletion must not go on.
        EvDebug::Error(kTag, "%s", error.c_str());
        return true;
    }
    return !rows.empty();
}

int KZManageDBForJM::deleteRstHistory(unsigned long halvornId, int backupSetId, unsigned long clientId,
                                      unsigned long appType, DBtran* tran, int instanceId) {
    return runAll(tran,
                  {"DELETE FROM JMJobStats WHERE halvornId = ?1 AND appId IN (SELECT id FROM APP_Application WHERE "
                   "clientId = ?2 AND appTypeId = ?3 AND (?4 = 0 OR backupSet = ?4) AND (?5 = 0 OR instance = ?5)) "
                   "AND NOT EXISTS (SELECT 1 FROM JMJobInfo I WHERE I.jobId = JMJobStats.jobId AND I.halvornId = "
                   "JMJobStats.halvornId)"},
                  {halvornId, clientId, appType, backupSetId, instanceId});
}

int KZManageDBForJM::deleteAdminHistory(unsigned long halvornId, unsigned long clientId, unsigned long appType, int,
                                        int, int, DBtran* tran) {
    return runAll(tran,
                  {"DELETE FROM JMAdminJobInfoTable WHERE halvornId = ?1 AND appID IN (SELECT id FROM "
                   "APP_Application WHERE clientId = ?2 AND appTypeId = ?3)"},
                  {halvornId, clientId, appType});
}

int PopulateActivity::cleanClientApptype(EvEvent&, unsigned long clientId, unsigned long appType) {
    return runAll(m_tran, {"DELETE FROM APP_ActivityControl WHERE clientId = ?1 AND appTypeId = ?2"},
                  {clientId, appType});
}

int PopulateActivity::populateClient(EvEvent& event, unsigned long clientId) {
    return populateClientApptype(event, clientId, 0);
}

int PopulateActivity::populateClientApptype(EvEvent&, unsigned long clientId, unsigned long appType) {
    return runAll(m_tran,
                  {"INSERT OR IGNORE INTO APP_ActivityControl (clientId, appTypeId, activityType, enabled) SELECT ?1, "
                   "?2, activityType, 1 FROM APP_ActivityControl WHERE clientGroupId = 0 AND clientId = 0 AND "
                   "appTypeId = 0 AND instanceId = 0 AND backupSetId = 0 AND subClientId = 0"},
                  {clientId, appType});
}

namespace {

// The task ids `sql` selects; false after a log line when it fails.
bool readTasks(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, std::vector<DbRow>& tasks) {
    std::string error;
    if (dbQuery(tran, sql, params, &tasks, &error) == 0) return true;
    EvDebug::Error(kTag, "%s", error.c_str());
    return false;
}

// The tasks with their subtasks and run times. 1 on success.
int deleteTasks(DBtran* tran, const std::vector<DbRow>& tasks) {
    for (const DbRow& task : tasks)
        if (!runAll(tran,
                    {"DELETE FROM TM_RunTime WHERE subTaskId IN (SELECT subTaskId FROM TM_SubTask WHERE taskId = ?1)",
                     "DELETE FROM TM_SubTask WHERE taskId = ?1", "DELETE FROM TM_Task WHERE taskId = ?1"},
                    {task[0]}))
            return 0;
    return 1;
}

}  // namespace

int deleteScheduledEvent(DBtran* tran, int, unsigned long, unsigned long clientId, unsigned long appType,
                         unsigned long instanceId, unsigned long backupSetId, unsigned long subclientId) {
    const std::vector<DbValue> params = {clientId, appType, instanceId, backupSetId, subclientId, kScheduleTask};
    const std::string agent =
        "E.clientId = ?1 AND E.appTypeId = ?2 AND (?3 = 0 OR E.instanceId = ?3) AND "
        "(?4 = 0 OR E.backupSetId = ?4) AND (?5 = 0 OR E.subclientId = ?5)";
    // The schedules whose only entities are the agent's go with their subtasks.
    std::vector<DbRow> ending;
    std::string error;
    if (dbQuery(tran,
                "SELECT T.taskId FROM TM_Task T WHERE T.taskType = ?6 AND EXISTS (SELECT 1 FROM TM_AssocEntity E "
                "WHERE E.taskId = T.taskId AND " +
                    agent +
                    ") AND NOT EXISTS (SELECT 1 FROM TM_AssocEntity E WHERE "
                    "E.taskId = T.taskId AND NOT (" +
                    agent + "))",
                params, &ending, &error) != 0) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return 0;
    }
    const std::string associations = "DELETE FROM TM_AssocEntity AS E WHERE " + agent +
                                     " AND E.taskId IN (SELECT taskId FROM TM_Task WHERE taskType = ?6)";
    if (!runAll(tran, {associations.c_str()}, params)) return 0;
    return deleteTasks(tran, ending);
}

bool deleteSchedByClientGroup(unsigned long groupId, DBtran* tran) {
    std::vector<DbRow> ending;
    if (!readTasks(tran,
                   "SELECT T.taskId FROM TM_Task T WHERE T.taskType = ?2 AND EXISTS (SELECT 1 FROM TM_AssocEntity E "
                   "WHERE E.taskId = T.taskId AND E.clientGroupId = ?1) AND NOT EXISTS (SELECT 1 FROM TM_AssocEntity "
                   "E WHERE E.taskId = T.taskId AND E.clientGroupId != ?1)",
                   {groupId, kScheduleTask}, ending))
        return false;
    return runAll(tran, {"DELETE FROM TM_AssocEntity WHERE clientGroupId = ?1"}, {groupId}) &&
           deleteTasks(tran, ending);
}

int deleteRestoreTasks(DBtran* tran, unsigned long, unsigned long clientId, unsigned long appType,
                       unsigned long instanceId, unsigned long backupSetId) {
    std::vector<DbRow> tasks;
    if (!readTasks(tran,
                   "SELECT DISTINCT T.taskId FROM TM_Task T JOIN TM_AssocEntity E ON E.taskId = T.taskId WHERE "
                   "T.taskType = ?5 AND E.clientId = ?1 AND E.appTypeId = ?2 AND (?3 = 0 OR E.instanceId = ?3) AND "
                   "(?4 = 0 OR E.backupSetId = ?4)",
                   {clientId, appType, instanceId, backupSetId, kRestoreTask}, tasks))
        return 0;
    for (const DbRow& task : tasks)
        if (!runAll(tran,
                    {"DELETE FROM TM_RunTime WHERE subTaskId IN (SELECT subTaskId FROM TM_SubTask WHERE taskId = ?1)",
                     "DELETE FROM TM_SubTask WHERE taskId = ?1", "DELETE FROM TM_AssocEntity WHERE taskId = ?1",
                     "DELETE FROM TM_Task WHERE taskId = ?1"},
                    {task[0]}))
            return 0;
    return 1;
}
