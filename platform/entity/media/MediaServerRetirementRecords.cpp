#include "platform/entity/media/MediaServerRetirementRecords.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

namespace MediaServerRetirementRecords {

namespace {

constexpr const char* kTag = "MediaServerRetirementRecords";
constexpr int kMountPathMove = 1, kPartitionMove = 2;
constexpr int kReconstructionJob = 80;

int readIds(const char* sql, const std::vector<DbValue>& params, std::vector<int>& ids) {
    std::vector<DbRow> rows;
    std::string error;
    ids.clear();
    if (dbQuery(nullptr, sql, params, &rows, &error) != 0) {
        EvDebug::Error(kTag, "Failed to read [%s]: %s", sql, error.c_str());
        return -1;
    }
    for (const DbRow& row : rows) ids.push_back(static_cast<int>(row[0].asInt64()));
    return 0;
}

int moveJobsOnHost(int hostId, int kind, std::vector<int>& jobIds) {
    return readIds(
        "SELECT DISTINCT m.jobId FROM MMMoveJobHost m JOIN JMJobInfo j ON j.jobId = m.jobId WHERE "
        "m.ClientId = ?1 AND m.kind = ?2 AND j.state NOT IN (2, 5) ORDER BY m.jobId",
        {hostId, kind}, jobIds);
}

int changeFlags(const char* sql, int storeId, long long flag) {
    std::string error;
    if (dbExecute(nullptr, sql, {storeId, flag}, &error) != 0) {
        EvDebug::Error(kTag, "Failed to change the flags of store [%d]: %s", storeId, error.c_str());
        return -1;
    }
    DbConnection* connection = dbConnection(nullptr, &error);
    if (!connection || connection->changes() == 0) {
        EvDebug::Error(kTag, "No store [%d].", storeId);
        return -1;
    }
    return 0;
}

}  // namespace

int isHostPartOfGluster(int hostId, bool& part) {
    std::vector<int> hosts;
    if (readIds("SELECT ClientId FROM MMGlusterHost WHERE ClientId = ?1", {hostId}, hosts) != 0) return -1;
    part = !hosts.empty();
    return 0;
}

int mountPathMoveJobsOnHost(int hostId, std::vector<int>& jobIds) {
    return moveJobsOnHost(hostId, kMountPathMove, jobIds);
}

int partitionMoveJobsOnHost(int hostId, std::vector<int>& jobIds) {
    return moveJobsOnHost(hostId, kPartitionMove, jobIds);
}

int corruptedSubStoresOfHost(int hostId, std::vector<int>& subStoreIds) {
    return readIds("SELECT SubStoreId FROM IdxSIDBCorruptedSubStore WHERE HostClientId = ?1 ORDER BY SubStoreId",
                   {hostId}, subStoreIds);
}

int corruptedSubStoresOfJob(int jobId, std::vector<int>& subStoreIds) {
    return readIds("SELECT SubStoreId FROM IdxDDBReconJobSubStore WHERE jobId = ?1 ORDER BY SubStoreId", {jobId},
                   subStoreIds);
}

int reconstructionJobs(std::vector<int>& jobIds) {
    return readIds("SELECT jobId FROM JMAdminJobInfoTable WHERE opType = ?1 ORDER BY jobId", {kReconstructionJob},
                   jobIds);
}

int storeInfo(int storeId, DedupStoreRecord& store) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT SIDBStoreId, SIDBStoreName, Flags FROM IdxSIDBStore WHERE SIDBStoreId = ?1", {storeId},
                &rows, &error) != 0 ||
        rows.empty()) {
        EvDebug::Error(kTag, "No store [%d]: %s", storeId, error.c_str());
        return -1;
    }
    store.storeId = static_cast<int>(rows.front()[0].asInt64());
    store.storeName = rows.front()[1].asText();
    store.flags = rows.front()[2].asInt64();
    return 0;
}

int setStoreFlag(int storeId, long long flag) {
    return changeFlags("UPDATE IdxSIDBStore SET Flags = Flags | ?2 WHERE SIDBStoreId = ?1", storeId, flag);
}

int unsetStoreFlag(int storeId, long long flag) {
    return changeFlags("UPDATE IdxSIDBStore SET Flags = Flags & ~?2 WHERE SIDBStoreId = ?1", storeId, flag);
}

}  // namespace MediaServerRetirementRecords
