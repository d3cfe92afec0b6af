#include "platform/entity/services/KZManageDBForJM.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

// Whether the query finds a running job; `unreadable` when it cannot run.
bool anyJob(const char* tag, const std::string& where, const std::vector<DbValue>& params, bool unreadable,
            DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(tran,
                "SELECT 1 FROM JMJobInfo i JOIN JMJobStats s ON s.jobId = i.jobId AND s.halvornId = i.halvornId " +
                    where + " LIMIT 1",
                params, &rows, &error) != 0) {
        EvDebug::Error(tag, "Reading the running jobs failed: %s", error.c_str());
        return unreadable;
    }
    return !rows.empty();
}

}  // namespace

bool KZManageDBForJM::areBackupsRunningForSubClient(unsigned long subclientId, bool, bool, DBtran* tran) {
    return anyJob("KZManageDBForJM::areBackupsRunningForSubClient", "WHERE s.appId = ?1", {subclientId}, false, tran);
}

bool KZManageDBForJM::areJobsRunningForAppId(unsigned long appId, unsigned long long& jobId, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    jobId = 0;
    if (dbQuery(tran,
                "SELECT i.jobId FROM JMJobInfo i JOIN JMJobStats s ON s.jobId = i.jobId AND s.halvornId = i.halvornId "
                "WHERE s.appId = ?1 ORDER BY i.jobId LIMIT 1",
                {appId}, &rows, &error) != 0) {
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
    if (dbQuery(
            nullptr,
            "SELECT s.appId, ifnull(a.appTypeId, 0) FROM JMJobStats s LEFT JOIN APP_Application a ON a.id = s.appId "
            "WHERE s.jobId = ?1 AND s.halvornId = ?2",
            {jobId, halvornId}, &rows, &error) != 0) {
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
    if (dbQuery(nullptr, "SELECT appId FROM JMBkpStats WHERE jobId = ?1 AND halvornId = ?2", {jobId, halvornId}, &rows,
                &error) != 0) {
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
    if (dbExecute(tran,
                  "DELETE FROM JMJobInfo WHERE EXISTS (SELECT 1 FROM JMJobStats s WHERE s.jobId = JMJobInfo.jobId "
                  "AND s.halvornId = JMJobInfo.halvornId AND s.appId = ?1)",
                  {pairId}, &error) == 0)
        return 1;
    EvDebug::Error("KZManageDBForJM::cleanCDRJobByPairID", "The jobs of pair [%lu] were not removed: %s", pairId,
                   error.c_str());
    return 0;
}

bool KZManageDBForJM::areBackupsRunningForInstance(unsigned long instanceId, unsigned long halvornId, DBtran* tran) {
    return anyJob("KZManageDBForJM::areBackupsRunningForInstance",
                  "JOIN APP_Application a ON a.id = s.appId WHERE a.instance = ?1 AND i.halvornId = ?2",
                  {instanceId, halvornId}, true, tran);
}

bool KZManageDBForJM::areCommandLineBackupsRunningForInstance(unsigned long instanceId, DBtran* tran) {
    return anyJob("KZManageDBForJM::areCommandLineBackupsRunningForInstance",
                  "JOIN APP_Application a ON a.id = s.appId JOIN APP_SubClientProp p ON p.componentNameId = a.id "
                  "WHERE a.instance = ?1 AND p.attrName = 'CommandLineSubclient' AND p.modified = 0 AND "
                  "p.attrVal = '1'",
                  {instanceId}, true, tran);
}

bool KZManageDBForJM::isAdminTypeJobRunning(int opType, unsigned long id, unsigned long halvornId, DBtran* tran, bool) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(tran,
                "SELECT 1 FROM JMJobInfo i JOIN JMAdminJobStatsTable a ON a.jobId = i.jobId AND a.halvornId = "
                "i.halvornId WHERE i.opType = ?1 AND a.archGrpID = ?2 AND i.halvornId = ?3 LIMIT 1",
                {opType, id, halvornId}, &rows, &error) != 0) {
        EvDebug::Error("KZManageDBForJM::isAdminTypeJobRunning", "Reading the running jobs failed: %s", error.c_str());
        return true;
    }
    return !rows.empty();
}

bool KZManageDBForJM::getLastSuccessfulBkpTimeForSysStateBkp(unsigned long halvornId, unsigned long backupSetId, int,
                                                             int, unsigned long& time, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(tran,
                "SELECT max(b.servEndDate) FROM JMBkpStats b JOIN APP_Application a ON a.id = b.appId "
                "WHERE b.halvornId = ?1 AND a.backupSet = ?2 AND b.status = 1 AND (?3 = 0 OR b.servEndDate <= ?3) "
                "AND EXISTS (SELECT 1 FROM APP_SubClientProp p WHERE p.componentNameId = a.id AND "
                "p.attrName = 'System State Subclient' AND p.modified = 0 AND p.attrVal NOT IN ('', '0'))",
                {static_cast<long long>(halvornId), static_cast<long long>(backupSetId), static_cast<long long>(time)},
                &rows, &error) != 0) {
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
    if (dbQuery(tran,
                "SELECT id, optionValue FROM JMJobOptions WHERE jobId = ?1 AND halvornId = ?2 AND optionName = ?3 "
                "ORDER BY id",
                {jobId, halvornId, optionName}, &rows, &error) != 0) {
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
