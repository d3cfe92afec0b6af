#include "platform/entity/rows/JobManagerRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace JobManagerRows {

using namespace RowQueries;

namespace {

// Whether a job runs whose statistics `where` selects (aliases i, s).
long anyJob(const std::string& where, const std::vector<DbValue>& params, bool& running, DBtran* tran,
            std::string* error) {
    return any(tran,
               "SELECT 1 FROM JMJobInfo i JOIN JMJobStats s ON s.jobId = i.jobId AND s.halvornId = i.halvornId " +
                   where + " LIMIT 1",
               params, running, error);
}

}  // namespace

long probe(std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT 1 FROM JMJobInfo LIMIT 1", {}, found, error);
}

long anyJobOf(const JobEntity& entity, bool& running, std::string* error) {
    const char* where = "A.clientId = ?1";
    std::vector<DbValue> params{entity.clientId};
    if (entity.scope != JobEntity::Client) {
        where = "A.clientId = ?1 AND A.appTypeId = ?2";
        params.emplace_back(entity.appType);
    }
    switch (entity.scope) {
    case JobEntity::Client:
    case JobEntity::Agent: break;
    case JobEntity::Instance:
        where = "A.clientId = ?1 AND A.appTypeId = ?2 AND A.instance = ?3";
        params.emplace_back(entity.instanceId);
        break;
    case JobEntity::BackupSet:
        where = "A.clientId = ?1 AND A.appTypeId = ?2 AND A.backupSet = ?3";
        params.emplace_back(entity.backupSetId);
        break;
    case JobEntity::InstanceBackupSet:
        where = "A.clientId = ?1 AND A.appTypeId = ?2 AND A.instance = ?3 AND A.backupSet = ?4";
        params.insert(params.end(), {entity.instanceId, entity.backupSetId});
        break;
    case JobEntity::Subclient:
        where = "A.id = ?5 AND A.clientId = ?1 AND A.appTypeId = ?2 AND A.instance = ?3 AND A.backupSet = ?4";
        params.insert(params.end(), {entity.instanceId, entity.backupSetId, entity.subclientId});
        break;
    }
    return any(nullptr,
               std::string("SELECT 1 FROM JMJobInfo I JOIN JMJobStats S ON S.jobId = I.jobId AND S.halvornId = "
                           "I.halvornId JOIN APP_Application A ON A.id = S.appId WHERE ") +
                   where + " LIMIT 1",
               params, running, error);
}

long jobOfClient(unsigned long halvornId, unsigned long clientId, bool byAppType, unsigned long appType,
                 std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT I.jobId FROM JMJobInfo I JOIN JMJobStats S ON S.jobId = I.jobId AND "
                "S.halvornId = I.halvornId JOIN APP_Application A ON A.id = S.appId WHERE I.halvornId = ?1 "
                "AND A.clientId = ?2 AND (?3 = 0 OR A.appTypeId = ?4) LIMIT 1",
                {halvornId, clientId, byAppType ? 1 : 0, appType}, found, error);
}

long anyJobOfSubclient(unsigned long subclientId, bool& running, DBtran* tran, std::string* error) {
    return anyJob("WHERE s.appId = ?1", {subclientId}, running, tran, error);
}

long anyJobOfInstance(unsigned long instanceId, unsigned long halvornId, bool& running, DBtran* tran,
                      std::string* error) {
    return anyJob("JOIN APP_Application a ON a.id = s.appId WHERE a.instance = ?1 AND i.halvornId = ?2",
                  {instanceId, halvornId}, running, tran, error);
}

long anyCommandLineJobOfInstance(unsigned long instanceId, bool& running, DBtran* tran, std::string* error) {
    return anyJob(
        "JOIN APP_Application a ON a.id = s.appId JOIN APP_SubClientProp p ON p.componentNameId = a.id "
        "WHERE a.instance = ?1 AND p.attrName = 'CommandLineSubclient' AND p.modified = 0 AND "
        "p.attrVal = '1'",
        {instanceId}, running, tran, error);
}

long firstJobOfSubclient(unsigned long appId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT i.jobId FROM JMJobInfo i JOIN JMJobStats s ON s.jobId = i.jobId AND s.halvornId = i.halvornId "
                "WHERE s.appId = ?1 ORDER BY i.jobId LIMIT 1",
                {appId}, found, error);
}

long anyAdminJob(int opType, unsigned long policyId, unsigned long halvornId, bool& running, DBtran* tran,
                 std::string* error) {
    return any(tran,
               "SELECT 1 FROM JMJobInfo i JOIN JMAdminJobStatsTable a ON a.jobId = i.jobId AND a.halvornId = "
               "i.halvornId WHERE i.opType = ?1 AND a.archGrpID = ?2 AND i.halvornId = ?3 LIMIT 1",
               {opType, policyId, halvornId}, running, error);
}

long jobSubclient(long long jobId, unsigned long halvornId, std::vector<DbRow>& found, std::string* error) {
    return rows(
        nullptr,
        "SELECT s.appId, ifnull(a.appTypeId, 0) FROM JMJobStats s LEFT JOIN APP_Application a ON a.id = s.appId "
        "WHERE s.jobId = ?1 AND s.halvornId = ?2",
        {jobId, halvornId}, found, error);
}

long backupJobSubclient(long long jobId, unsigned long halvornId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT appId FROM JMBkpStats WHERE jobId = ?1 AND halvornId = ?2", {jobId, halvornId}, found,
                error);
}

long lastSystemStateBackup(unsigned long halvornId, unsigned long backupSetId, unsigned long notAfter,
                           std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(
        tran,
        "SELECT max(b.servEndDate) FROM JMBkpStats b JOIN APP_Application a ON a.id = b.appId "
        "WHERE b.halvornId = ?1 AND a.backupSet = ?2 AND b.status = 1 AND (?3 = 0 OR b.servEndDate <= ?3) "
        "AND EXISTS (SELECT 1 FROM APP_SubClientProp p WHERE p.componentNameId = a.id AND "
        "p.attrName = 'System State Subclient' AND p.modified = 0 AND p.attrVal NOT IN ('', '0'))",
        {static_cast<long long>(halvornId), static_cast<long long>(backupSetId), static_cast<long long>(notAfter)},
        found, error);
}

long jobOptions(unsigned long halvornId, long long jobId, const std::string& optionName, std::vector<DbRow>& found,
                DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT id, optionValue FROM JMJobOptions WHERE jobId = ?1 AND halvornId = ?2 AND optionName = ?3 "
                "ORDER BY id",
                {jobId, halvornId, optionName}, found, error);
}

long removePairJobs(unsigned long pairId, DBtran* tran, std::string* error) {
    return execute(tran,
                   "DELETE FROM JMJobInfo WHERE EXISTS (SELECT 1 FROM JMJobStats s WHERE s.jobId = JMJobInfo.jobId "
                   "AND s.halvornId = JMJobInfo.halvornId AND s.appId = ?1)",
                   {pairId}, error);
}

long removeRestoreHistory(unsigned long halvornId, unsigned long clientId, unsigned long appType, int backupSetId,
                          int instanceId, DBtran* tran, std::string* error) {
    return execute(tran,
                   "DELETE FROM JMJobStats WHERE halvornId = ?1 AND appId IN (SELECT id FROM APP_Application WHERE "
                   "clientId = ?2 AND appTypeId = ?3 AND (?4 = 0 OR backupSet = ?4) AND (?5 = 0 OR instance = ?5)) "
                   "AND NOT EXISTS (SELECT 1 FROM JMJobInfo I WHERE I.jobId = JMJobStats.jobId AND I.halvornId = "
                   "JMJobStats.halvornId)",
                   {halvornId, clientId, appType, backupSetId, instanceId}, error);
}

long removeAdminHistory(unsigned long halvornId, unsigned long clientId, unsigned long appType, DBtran* tran,
                        std::string* error) {
    return execute(tran,
                   "DELETE FROM JMAdminJobInfoTable WHERE halvornId = ?1 AND appID IN (SELECT id FROM "
                   "APP_Application WHERE clientId = ?2 AND appTypeId = ?3)",
                   {halvornId, clientId, appType}, error);
}

long nextControlRequest(std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT COALESCE(MAX(requestId), 0) + 1 FROM JMJobControlRequest", {}, found, error);
}

long queueControlRequest(const ControlRequest& request, DBtran* tran, std::string* error) {
    return execute(tran,
                   "INSERT INTO JMJobControlRequest (requestId, jobId, operation, reason) VALUES (?1, ?2, "
                   "?3, ?4)",
                   {request.requestId, request.jobId, request.operation, request.reason}, error);
}

}  // namespace JobManagerRows
