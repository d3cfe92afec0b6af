#include "platform/entity/rows/JobRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace JobRows {

long stillRunning(const std::vector<DbValue>& jobIds, std::vector<unsigned long>& running, std::string* error) {
    std::string placeholders;
    for (size_t i = 1; i <= jobIds.size(); ++i) placeholders += (i > 1 ? ",?" : "?") + std::to_string(i);
    return RowQueries::numbers(
        nullptr,
        "SELECT jobId FROM JMJobInfo WHERE state NOT IN (5, 2) AND jobId IN (" + placeholders + ") ORDER BY jobId",
        jobIds, running, error);
}

long removeBackupSetStatistics(long long backupSetId, long long clientId, DBtran* tran, std::string* error) {
    return RowQueries::removeCounted(
        tran, "FROM JMBkpStats WHERE appid IN (SELECT id FROM APP_Application WHERE backupSet = ?1 AND clientId = ?2)",
        {backupSetId, clientId}, error);
}

long removeEndedPairJobStatistics(unsigned long pairId, DBtran* tran, std::string* error) {
    return RowQueries::execute(tran,
                               "DELETE FROM JMJobStats WHERE appId = ?1 AND NOT EXISTS (SELECT 1 FROM JMJobInfo I "
                               "WHERE I.jobId = JMJobStats.jobId AND I.halvornId = JMJobStats.halvornId)",
                               {pairId}, error);
}

}  // namespace JobRows
