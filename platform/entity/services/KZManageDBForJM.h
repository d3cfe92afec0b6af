#pragma once
// What the job manager's tables say about running jobs, and the job
// manager's side of an agent's deletion. A job is running while its row is
// in JMJobInfo; JMJobStats names the subclient it runs for.

#include <string>
#include <vector>

class DBtran;

class KZManageDBForJM {
public:
    static unsigned long getDefaultHalvornID();

    // Whether a job runs for the subclient now; false as well when the rows
    // cannot be read (logged). The two flags are the job manager's and
    // change nothing here.
    static bool areBackupsRunningForSubClient(unsigned long subclientId, bool, bool, DBtran* tran = nullptr);
    // Whether a job of the Halvorn runs for a subclient of the instance, or
    // for one of its command-line subclients; true when the rows cannot be
    // read (logged), so that nothing changes under a running job.
    static bool areBackupsRunningForInstance(unsigned long instanceId, unsigned long halvornId, DBtran* tran = nullptr);
    // Removes the running-job rows of the replication pair's continuous job on
    // `tran`. 1 on success.
    static int cleanCDRJobByPairID(unsigned long pairId, DBtran* tran);
    // Whether a job runs for the subclient of application number `appId`,
    // with the first such job's id in `jobId`; true (job 0) as well when the
    // rows cannot be read (logged), so that nothing changes under a job.
    static bool areJobsRunningForAppId(unsigned long appId, unsigned long long& jobId, DBtran* tran = nullptr);
    // The subclient (application number) and agent type a job of the
    // Halvorn ran for (JMJobStats): 0, else -1 for a job not recorded or a
    // read that failed (logged).
    static int GetAppIdFromJobId(unsigned long halvornId, long long jobId, unsigned long& appType,
                                 unsigned long& appId);
    // The subclient (application number) a backup job of the Halvorn backed
    // up (JMBkpStats): 0, else -1 for a job not recorded or a read that
    // failed (logged).
    static int GetAppIDForBackupJob(long long jobId, unsigned long halvornId, unsigned long& appId);
    static bool areCommandLineBackupsRunningForInstance(unsigned long instanceId, DBtran* tran = nullptr);
    // Whether an administration job of operation `opType` runs for the
    // storage policy `id` in the Halvorn (JMAdminJobStatsTable names the
    // policy); true as well when the rows cannot be read (logged). The last
    // flag is the job manager's and changes nothing here.
    static bool isAdminTypeJobRunning(int opType, unsigned long id, unsigned long halvornId, DBtran* tran, bool);

    // The end time of the backup set's last completed backup of a system-state
    // subclient (JMBkpStats of status 1 whose subclient holds the property
    // "System State Subclient") in the Halvorn, at or before the time `time`
    // holds when it is not 0: true with that time in `time`, which keeps its
    // value when there is none; false when the rows cannot be read (logged).
    // The two numbers select nothing here.
    static bool getLastSuccessfulBkpTimeForSysStateBkp(unsigned long halvornId, unsigned long backupSetId, int, int,
                                                       unsigned long& time, DBtran* tran);

    // The values of option `optionName` of a job of the Halvorn (JMJobOptions),
    // in stored order, with their row ids; a job or option not recorded has
    // none. False when the rows cannot be read (logged), the lists emptied.
    static bool getJobOptions(unsigned long halvornId, long long jobId, const std::string& optionName,
                              std::vector<long long>& ids, std::vector<std::string>& values, DBtran* tran);

    // Whether a job of the client (of `appType` when `byAppType`) runs.
    bool areJobsRunningForClient(unsigned long clientId, unsigned long appType, unsigned long halvornId, bool, bool,
                                 bool, bool byAppType);
    // The history of the agent's ended jobs, of one backup set's when
    // `backupSetId` is not 0, of one instance's when `instanceId` is not 0. 1 on success.
    int deleteRstHistory(unsigned long halvornId, int backupSetId, unsigned long clientId, unsigned long appType,
                         DBtran* tran, int instanceId);
    // The administration-job history of the client's agent of `appType`. 1 on success.
    int deleteAdminHistory(unsigned long halvornId, unsigned long clientId, unsigned long appType, int, int, int,
                           DBtran* tran);
};
