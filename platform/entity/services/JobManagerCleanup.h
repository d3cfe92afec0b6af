#pragma once
// The job manager's side of an agent's deletion, read from and written to
// its tables on the caller's transaction: running jobs, job and
// administration history, activity control, schedules and restore tasks.
//
// Task types this reads (TM_Task.taskType): kScheduleTask and kRestoreTask.
// A job runs while it has a JMJobInfo row; its subclient is JMJobStats.appId.

#include "platform/db/DbValue.h"
#include "platform/entity/services/JMAppMgr.h"
#include "platform/entity/services/KZManageDBForJM.h"

#include <vector>

class DBtran;
class EvEvent;

constexpr int kScheduleTask = 2;
constexpr int kRestoreTask = 3;

// Running jobs of a client or below one of its agents. A
// query that cannot read the job tables answers that jobs run.
class KZJobQuery {
public:
    // True when the job tables can be read.
    bool init(int = 0);
    bool areJobsRunningForClient(unsigned long clientId, bool);
    bool areJobsRunningForClient(unsigned long clientId, unsigned long appType, bool);
    bool areJobsRunningForInstance(unsigned long clientId, unsigned long appType, unsigned long instanceId);
    bool areJobsRunningForBkpSet(unsigned long clientId, unsigned long appType, unsigned long backupSetId);
    bool areJobsRunningForBkpSet(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                 unsigned long backupSetId);
    bool areJobsRunningForSubClnt(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                  unsigned long backupSetId, unsigned long subclientId);
    void closeConnection() {}
};

// Activity control of the client's agent.
class PopulateActivity {
public:
    explicit PopulateActivity(DBtran* tran) : m_tran(tran) {}
    // 1 on success.
    int cleanClientApptype(EvEvent& event, unsigned long clientId, unsigned long appType);
    // A new client and its agent take the Halvorn's activity types, enabled:
    // 1 on success.
    int populateClient(EvEvent& event, unsigned long clientId);
    int populateClientApptype(EvEvent& event, unsigned long clientId, unsigned long appType);

private:
    DBtran* m_tran;
};

// The agent leaves its schedules; a schedule left without entities goes. 1 on success.
int deleteScheduledEvent(DBtran* tran, int, unsigned long halvornId, unsigned long clientId, unsigned long appType,
                         unsigned long instanceId, unsigned long backupSetId, unsigned long subclientId);
// The client group leaves its schedules; a schedule left without entities goes. true on success.
bool deleteSchedByClientGroup(unsigned long groupId, DBtran* tran);
// The restore tasks of the agent, with their subtasks. 1 on success.
int deleteRestoreTasks(DBtran* tran, unsigned long halvornId, unsigned long clientId, unsigned long appType,
                       unsigned long instanceId, unsigned long backupSetId);
