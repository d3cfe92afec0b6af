#include "platform/entity/rows/LocalJobRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace LocalJobRows {

using namespace RowQueries;

long nextJobId(long long halvornId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT 1 + max(ifnull((SELECT max(jobId) FROM JMJobInfo WHERE halvornId = ?1), 0), "
                "ifnull((SELECT max(jobId) FROM JMAdminJobStatsTable WHERE halvornId = ?1), 0))",
                {halvornId}, found, &error);
}

long record(long long jobId, long long halvornId, long long userId, DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT INTO JMJobInfo (jobId, halvornId, userId, jobStartTime) VALUES (?1, ?2, ?3, "
                   "CAST(strftime('%s', 'now') AS INTEGER))",
                   {jobId, halvornId, userId}, &error);
}

long forget(long long jobId, long long halvornId, DBtran* tran, std::string& error) {
    return execute(tran, "DELETE FROM JMJobInfo WHERE jobId = ?1 AND halvornId = ?2", {jobId, halvornId}, &error);
}

}  // namespace LocalJobRows
