#pragma once
// The job manager's tables as its services read and clean them: the jobs
// that run (JMJobInfo with their statistics, JMJobStats, JMBkpStats,
// JMAdminJobStatsTable), their options (JMJobOptions), the history of
// restores and administrative jobs, and the queued control requests
// (JMJobControlRequest). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in
// `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace JobManagerRows {

// Whether the job table can be read at all (a row at most).
long probe(std::vector<DbRow>& found, std::string* error);

// The entity whose running jobs a check asks for, and how much of it counts.
struct JobEntity {
    enum Scope { Client, Agent, Instance, BackupSet, InstanceBackupSet, Subclient } scope;
    unsigned long clientId, appType, instanceId, backupSetId, subclientId;
};
// Whether a job of the entity's subclients runs.
long anyJobOf(const JobEntity& entity, bool& running, std::string* error);
// A job of the client's subclients (of the agent when `byAppType`) that
// runs on the Halvorn, at most one row: jobId.
long jobOfClient(unsigned long halvornId, unsigned long clientId, bool byAppType, unsigned long appType,
                 std::vector<DbRow>& found, std::string* error);
// Whether a job of the subclient runs.
long anyJobOfSubclient(unsigned long subclientId, bool& running, DBtran* tran, std::string* error);
// Whether a job of the instance runs on the Halvorn.
long anyJobOfInstance(unsigned long instanceId, unsigned long halvornId, bool& running, DBtran* tran,
                      std::string* error);
// Whether a job of the instance's command-line subclients runs.
long anyCommandLineJobOfInstance(unsigned long instanceId, bool& running, DBtran* tran, std::string* error);
// The lowest running job of the subclient, at most one row: jobId.
long firstJobOfSubclient(unsigned long appId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Whether an administrative job of the type runs for the storage policy on the Halvorn.
long anyAdminJob(int opType, unsigned long policyId, unsigned long halvornId, bool& running, DBtran* tran,
                 std::string* error);

// The subclient of the job and its agent (0 for a subclient without a row): appId, appTypeId.
long jobSubclient(long long jobId, unsigned long halvornId, std::vector<DbRow>& found, std::string* error);
// The subclient of the backup job: appId.
long backupJobSubclient(long long jobId, unsigned long halvornId, std::vector<DbRow>& found, std::string* error);
// The latest end of a successful backup of the backup set's system-state
// subclients on the Halvorn, not after `notAfter` (0: any), one row (NULL for none).
long lastSystemStateBackup(unsigned long halvornId, unsigned long backupSetId, unsigned long notAfter,
                           std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The job's options of the name, by id: id, optionValue.
long jobOptions(unsigned long halvornId, long long jobId, const std::string& optionName, std::vector<DbRow>& found,
                DBtran* tran, std::string* error);

// Removes the jobs of the replication pair (its subclient).
long removePairJobs(unsigned long pairId, DBtran* tran, std::string* error);
// Removes the ended jobs' statistics of the client's agent on the Halvorn
// (of the backup set and instance, any for 0).
long removeRestoreHistory(unsigned long halvornId, unsigned long clientId, unsigned long appType, int backupSetId,
                          int instanceId, DBtran* tran, std::string* error);
// Removes the administrative job history of the client's agent on the Halvorn.
long removeAdminHistory(unsigned long halvornId, unsigned long clientId, unsigned long appType, DBtran* tran,
                        std::string* error);

// The number the next control request takes, one row.
long nextControlRequest(std::vector<DbRow>& found, DBtran* tran, std::string* error);
struct ControlRequest {
    long long requestId, jobId;
    int operation;
    std::string reason;
};
long queueControlRequest(const ControlRequest& request, DBtran* tran, std::string* error);

}  // namespace JobManagerRows
