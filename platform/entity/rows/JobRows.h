#pragma once
// The job manager's rows that requests read or clear beside its own
// services: running jobs and the backup statistics of subclients. Each call
// answers 0 or the database's code, with its text in `error` when given.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace JobRows {

// The listed jobs that still run (JMJobInfo, state neither 5 nor 2), by job id.
long stillRunning(const std::vector<DbValue>& jobIds, std::vector<unsigned long>& running, std::string* error);
// Removes the backup statistics (JMBkpStats) of the subclients of the client's backup set.
long removeBackupSetStatistics(long long backupSetId, long long clientId, DBtran* tran, std::string* error);
// Removes the job statistics of the replication pair whose job has left JMJobInfo.
long removeEndedPairJobStatistics(unsigned long pairId, DBtran* tran, std::string* error);

}  // namespace JobRows
