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

// The subclient's snapshot jobs of the kind pending on the policy (?1 subclient, ?2 policy, ?3 kind).
constexpr const char* kPending = "appId = ?1 AND archGroupId = ?2 AND kind = ?3 AND disabled = 0";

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

long pendingCopyAlert(int policy, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT g.AuxCopyAlertGB > 0 AND ifnull(p.pendingGB, 0) >= g.AuxCopyAlertGB FROM archGroup g LEFT "
                "JOIN archGroupPendingCopy p ON p.archGroupId = g.id WHERE g.id = ?1",
                {policy}, found, &error);
}

long remoteDataPath(int policy, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT p.HostClientId, ifnull(c.name, '') FROM MMDataPath p JOIN archGroupCopy g ON g.id = p.CopyId "
                "LEFT JOIN APP_Client c ON c.id = p.HostClientId WHERE g.archGroupId = ?1 AND NOT EXISTS (SELECT 1 "
                "FROM MMNDMPHostInfo n WHERE n.ClientId = p.HostClientId) ORDER BY p.DataPathId LIMIT 1",
                {policy}, found, &error);
}

long releaseResources(unsigned long subclientId, unsigned long policy, DBtran* tran, std::string& error) {
    return execute(tran, "DELETE FROM MMResourceToJob WHERE appId = ?1 AND archGroupId = ?2", {subclientId, policy},
                   &error);
}

long snapshotProperty(unsigned long policy, int kind, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT enabled FROM archGroupSnapProp WHERE archGroupId = ?1 AND kind = ?2", {policy, kind},
                found, &error);
}

long pendingSnapJobs(unsigned long subclientId, unsigned long policy, int kind, std::vector<DbRow>& found, DBtran* tran,
                     std::string& error) {
    return rows(tran, std::string("SELECT COUNT(*) FROM AMPendingSnapJob WHERE ") + kPending,
                {subclientId, policy, kind}, found, &error);
}

long disablePendingSnapJobs(unsigned long subclientId, unsigned long policy, int kind, unsigned long userId,
                            DBtran* tran, std::string& error) {
    return execute(tran, std::string("UPDATE AMPendingSnapJob SET disabled = 1, disabledBy = ?4 WHERE ") + kPending,
                   {subclientId, policy, kind, userId}, &error);
}

long moveToDataPolicy(unsigned long subclientId, int kind, DBtran* tran, std::string& error) {
    return execute(tran,
                   "UPDATE AMPendingSnapJob SET archGroupId = (SELECT dataArchGrpID FROM APP_Application WHERE id = "
                   "?1) WHERE appId = ?1 AND kind = ?2 AND disabled = 0",
                   {subclientId, kind}, &error);
}

}  // namespace StoragePolicyRows
