#include "platform/entity/services/KZManageDBForJM.h"

#include "platform/entity/rows/JobManagerRows.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

// `running` as a read of the running jobs found it; `unreadable` after a
// log line when the read failed.
bool runningOr(const char* tag, long status, bool running, const std::string& error, bool unreadable) {
    if (status != 0) {
        EvDebug::Error(tag, "Reading the running jobs failed: %s", error.c_str());
        return unreadable;
    }
    return running;
}

}  // namespace

bool KZManageDBForJM::areBackupsRunningForSubClient(unsigned long subclientId, bool, bool, DBtran* tran) {
    bool running = false;
    std::string error;
    const long status = JobManagerRows::anyJobOfSubclient(subclientId, running, tran, &error);
    return runningOr("KZManageDBForJM::areBackupsRunningForSubClient", status, running, error, false);
}

bool KZManageDBForJM::areJobsRunningForAppId(unsigned long appId, unsigned long long& jobId, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    jobId = 0;
    if (JobManagerRows::firstJobOfSubclient(appId, rows, tran, &error) != 0) {
        EvDebug::Error("KZManageDBForJM::areJobsRunningForAppId", "Reading the running jobs failed: %s", error.c_str());
        return true;
    }
    if (rows.empty()) return false;
    jobId = static_cast<unsigned long long>(rows[0][0].asInt64());
    return true;
}

int KZManageDBForJM::GetAppIdFromJobId(unsigned long halvornId, long long jobId, unsigned long& appType,
                                       unsigned long& appId) {
    std::vector<DbRow> rows;
    std::string error;
    if (JobManagerRows::jobSubclient(jobId, halvornId, rows, &error) != 0) {
        EvDebug::Error("KZManageDBForJM::GetAppIdFromJobId", "Reading job [%lld] failed: %s", jobId, error.c_str());
        return -1;
    }
    if (rows.empty()) return -1;
    appId = static_cast<unsigned long>(rows[0][0].asInt64());
    appType = static_cast<unsigned long>(rows[0][1].asInt64());
    return 0;
}

int KZManageDBForJM::GetAppIDForBackupJob(long long jobId, unsigned long halvornId, unsigned long& appId) {
    std::vector<DbRow> rows;
    std::string error;
    if (JobManagerRows::backupJobSubclient(jobId, halvornId, rows, &error) != 0) {
        EvDebug::Error("KZManageDBForJM::GetAppIDForBackupJob", "Reading backup job [%lld] failed: %s", jobId,
                       error.c_str());
        return -1;
    }
    if (rows.empty()) return -1;
    appId = static_cast<unsigned long>(rows[0][0].asInt64());
    return 0;
}

int KZManageDBForJM::cleanCDRJobByPairID(unsigned long pairId, DBtran* tran) {
    std::string error;
    if (JobManagerRows::removePairJobs(pairId, tran, &error) == 0) return 1;
    EvDebug::Error("KZManageDBForJM::cleanCDRJobByPairID", "The jobs of pair [%lu] were not removed: %s", pairId,
                   error.c_str());
    return 0;
}

bool KZManageDBForJM::areBackupsRunningForInstance(unsigned long instanceId, unsigned long halvornId, DBtran* tran) {
    bool running = false;
    std::string error;
    const long status = JobManagerRows::anyJobOfInstance(instanceId, halvornId, running, tran, &error);
    return runningOr("KZManageDBForJM::areBackupsRunningForInstance", status, running, error, true);
}

bool KZManageDBForJM::areCommandLineBackupsRunningForInstance(unsigned long instanceId, DBtran* tran) {
    bool running = false;
    std::string error;
    const long status = JobManagerRows::anyCommandLineJobOfInstance(instanceId, running, tran, &error);
    return runningOr("KZManageDBForJM::areCommandLineBackupsRunningForInstance", status, running, error, true);
}

bool KZManageDBForJM::isAdminTypeJobRunning(int opType, unsigned long id, unsigned long halvornId, DBtran* tran, bool) {
    bool running = false;
    std::string error;
    const long status = JobManagerRows::anyAdminJob(opType, id, halvornId, running, tran, &error);
    return runningOr("KZManageDBForJM::isAdminTypeJobRunning", status, running, error, true);
}

bool KZManageDBForJM::getLastSuccessfulBkpTimeForSysStateBkp(unsigned long halvornId, unsigned long backupSetId, int,
                                                             int, unsigned long& time, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (JobManagerRows::lastSystemStateBackup(halvornId, backupSetId, time, rows, tran, &error) != 0) {
        EvDebug::Error("KZManageDBForJM::getLastSuccessfulBkpTimeForSysStateBkp",
                       "Reading the system-state backups failed: %s", error.c_str());
        return false;
    }
    if (!rows.empty() && !rows[0][0].isNull()) time = static_cast<unsigned long>(rows[0][0].asInt64());
    return true;
}

bool KZManageDBForJM::getJobOptions(unsigned long halvornId, long long jobId, const std::string& optionName,
                                    std::vector<long long>& ids, std::vector<std::string>& values, DBtran* tran) {
    ids.clear();
    values.clear();
    std::vector<DbRow> rows;
    std::string error;
    if (JobManagerRows::jobOptions(halvornId, jobId, optionName, rows, tran, &error) != 0) {
        EvDebug::Error("KZManageDBForJM::getJobOptions", "Reading option [%s] of job [%lld] failed: %s",
                       optionName.c_str(), jobId, error.c_str());
        return false;
    }
    for (const DbRow& row : rows) {
        ids.push_back(row[0].asInt64());
        values.push_back(row[1].asText());
    }
    return true;
}
