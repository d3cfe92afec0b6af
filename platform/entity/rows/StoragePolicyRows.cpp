#include "platform/entity/rows/StoragePolicyRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace StoragePolicyRows {

using namespace RowQueries;

namespace {

// A copy's jobs free their data once they ended a retention ago; a copy
// without retention keeps its data.
constexpr const char* kFreedJobs =
    "FROM archCopyJobData d WHERE d.copyId = c.id AND r.retentionDays > 0 "
    "AND d.endTime + r.retentionDays * 86400 <= ?2";

}  // namespace

long policy(long long policyId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT id, name FROM archGroup WHERE id = ?1", {policyId}, found, error);
}

long policyName(long long policyId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT name FROM archGroup WHERE id = ?1", {policyId}, found, error);
}

long freedByCopy(long long policyId, long long horizon, std::vector<DbRow>& found, std::string* error) {
    static const std::string copies =
        std::string("SELECT c.id, c.name, ifnull(r.retentionDays, 0), (SELECT count(*) ") + kFreedJobs +
        "), (SELECT ifnull(sum(d.dataWritten), 0) " + kFreedJobs +
        ") FROM archGroupCopy c LEFT JOIN archCopyRetention r ON r.copyId = c.id "
        "WHERE c.archGroupId = ?1 ORDER BY c.copy, c.id";
    return rows(nullptr, copies, {policyId, horizon}, found, error);
}

long markCopiesOfCalendar(unsigned long calendarId, DBtran* tran, std::string* error) {
    return execute(tran,
                   "INSERT OR IGNORE INTO archCopyAgingRecompute (copyId) SELECT id FROM archGroupCopy WHERE "
                   "calendarId = ?1",
                   {DbValue(static_cast<long long>(calendarId))}, error);
}

}  // namespace StoragePolicyRows
