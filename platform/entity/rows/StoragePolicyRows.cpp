#include "platform/entity/rows/StoragePolicyRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace StoragePolicyRows {

using namespace RowQueries;

namespace {

// The subclient's snapshot jobs of the kind pending on the policy (?1 subclient, ?2 policy, ?3 kind).
constexpr const char* kPending = "appId = ?1 AND archGroupId = ?2 AND kind = ?3 AND disabled = 0";

}  // namespace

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
