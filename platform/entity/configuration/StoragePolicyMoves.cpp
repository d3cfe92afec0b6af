#include "platform/entity/configuration/StoragePolicyMoves.h"

#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/configuration/EntityPropertyServices.h"

#include "catalogue/AppType.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "StoragePolicyMoves";

long query(DBtran* tran, const char* sql, const std::vector<DbValue>& params, std::vector<DbRow>& rows) {
    std::string error;
    const long status = dbQuery(tran, sql, params, &rows, &error);
    if (status) EvDebug::Error(kTag, "Reading storage-policy rows failed: %s", error.c_str());
    return status;
}

long execute(DBtran* tran, const char* sql, const std::vector<DbValue>& params) {
    std::string error;
    const long status = dbExecute(tran, sql, params, &error);
    if (status) EvDebug::Error(kTag, "Writing storage-policy rows failed: %s", error.c_str());
    return status;
}

}  // namespace

bool PropertiesQuery::checkIsStoragePolicyEntityAssociationAllowed(int policy, int& code, DBtran* tran) {
    std::vector<DbRow> rows;
    code = 0;
    if (query(tran,
              "SELECT g.AuxCopyAlertGB > 0 AND ifnull(p.pendingGB, 0) >= g.AuxCopyAlertGB FROM archGroup g "
              "LEFT JOIN archGroupPendingCopy p ON p.archGroupId = g.id WHERE g.id = ?1",
              {policy}, rows) != 0 ||
        rows.empty()) {
        code = kNoSuchPolicy;
        return false;
    }
    if (rows[0][0].asInt64() != 0) code = kMuchDataPendingCopy;
    return true;
}

bool LibConfigSubClientProp::IsLogPolicyAtSPLevelSupportAppType(const int& appType) {
    return AppTypeSet::logPolicyAtStoragePolicy(static_cast<unsigned long>(appType));
}

int KZMMDBCopyFailover::areDPCandidatesAcceptable(int policy, int, int, bool& acceptable, int& reason,
                                                  EvMessageContainer& messages, DBtran* tran) {
    std::vector<DbRow> rows;
    if (query(tran,
              "SELECT p.HostClientId, ifnull(c.name, '') FROM MMDataPath p JOIN archGroupCopy g ON g.id = p.CopyId "
              "LEFT JOIN APP_Client c ON c.id = p.HostClientId WHERE g.archGroupId = ?1 AND NOT EXISTS "
              "(SELECT 1 FROM MMNDMPHostInfo n WHERE n.ClientId = p.HostClientId) ORDER BY p.DataPathId LIMIT 1",
              {policy}, rows) != 0)
        return -1;
    acceptable = rows.empty();
    if (!acceptable) {
        reason = static_cast<int>(rows[0][0].asInt64());
        messages.SetMessageID(kRemoteServerDataPath, true);
        messages << rows[0][1].asText().c_str();
    }
    return 0;
}

int MMResourceToJobDB::releaseAllCachedResources(unsigned long subclientId, unsigned long policy, DBtran* tran) {
    return static_cast<int>(
        execute(tran, "DELETE FROM MMResourceToJob WHERE appId = ?1 AND archGroupId = ?2", {subclientId, policy}));
}

template <class Record, int Kind>
int AMSnapshotProp<Record, Kind>::lookupProp(unsigned long policy) {
    m_record = Record();
    std::vector<DbRow> rows;
    if (long status = query(m_tran, "SELECT enabled FROM archGroupSnapProp WHERE archGroupId = ?1 AND kind = ?2",
                            {policy, Kind}, rows))
        return static_cast<int>(status);
    if (!rows.empty()) m_record.enabled = static_cast<int32_t>(rows[0][0].asInt64());
    return 0;
}

template class AMSnapshotProp<ArchMaterializeSnapshotProp_t, 1>;
template class AMSnapshotProp<ArchDeferredCatalogProp_t, 2>;

namespace {
constexpr int kMaterializeJob = 1, kCatalogJob = 2;
}

int AMMaterializeSnapshotProp::pickForeignJobs(unsigned long subclientId) {
    return static_cast<int>(execute(m_tran,
                                    "UPDATE AMPendingSnapJob SET archGroupId = (SELECT dataArchGrpID FROM "
                                    "APP_Application WHERE id = ?1) WHERE appId = ?1 AND kind = ?2 AND disabled = 0",
                                    {subclientId, kMaterializeJob}));
}

int ArchiveManagerOQ::disablePendingSnapsForCatalog(unsigned long subclientId, unsigned long policy, int& disabled, int,
                                                    unsigned long userId, DBtran* tran) {
    std::vector<DbRow> rows;
    const char* pending = "appId = ?1 AND archGroupId = ?2 AND kind = ?3 AND disabled = 0";
    if (long status = query(tran, (std::string("SELECT COUNT(*) FROM AMPendingSnapJob WHERE ") + pending).c_str(),
                            {subclientId, policy, kCatalogJob}, rows))
        return static_cast<int>(status);
    disabled = static_cast<int>(rows[0][0].asInt64());
    if (disabled == 0) return 0;
    return static_cast<int>(execute(
        tran, (std::string("UPDATE AMPendingSnapJob SET disabled = 1, disabledBy = ?4 WHERE ") + pending).c_str(),
        {subclientId, policy, kCatalogJob, userId}));
}

int ArchiveManagerOQ::hasJobsPendingMaterialize(unsigned long subclientId, unsigned long policy, int& count,
                                                DBtran* tran) {
    std::vector<DbRow> rows;
    if (long status = query(tran,
                            "SELECT COUNT(*) FROM AMPendingSnapJob WHERE appId = ?1 AND archGroupId = ?2 AND kind = ?3 "
                            "AND disabled = 0",
                            {subclientId, policy, kMaterializeJob}, rows))
        return static_cast<int>(status);
    count = static_cast<int>(rows[0][0].asInt64());
    return 0;
}
