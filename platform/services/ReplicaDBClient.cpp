#include "platform/services/ReplicaDBClient.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"

#include <string>
#include <vector>

namespace {

ReplicationPolicyRecord_t policyOf(const DbRow& row) {
    ReplicationPolicyRecord_t record;
    record.policyId = static_cast<int32_t>(row[0].asInt64());
    record.policyName = row[1].asText();
    return record;
}

// The rows of `sql` over `params`: false with the text when the read fails
// or finds nothing.
bool readRows(const char* sql, const std::vector<DbValue>& params, std::vector<DbRow>& rows, const char* what,
              std::string& error) {
    std::string text;
    if (dbQuery(nullptr, sql, params, &rows, &text)) {
        error = std::string("Unable to read the ") + what + ": " + text;
        return false;
    }
    if (!rows.empty()) return true;
    error = std::string("No ") + what + " is recorded";
    return false;
}

int32_t number(const DbValue& value) { return static_cast<int32_t>(value.asInt64()); }

constexpr const char* kReplicationVolumeColumns =
    "SELECT Id, ParentId, SourceVolumeId, DestVolumeId, RefTime, JobId, Attributes FROM QRReplicationVolume ";

ReplicationVolumeRecord_t replicationVolumeOf(const DbRow& row) {
    return {number(row[0]), number(row[1]),   number(row[2]), number(row[3]),
            number(row[4]), row[5].asInt64(), number(row[6])};
}

}  // namespace

bool ReplicaDBClient::GetReplicationPolicyList(GetReplicationPolicyListRet_t& result) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT policyId, policyName FROM RPReplicationPolicy ORDER BY policyId", {}, &rows, &error)) {
        result.errorText = "Unable to list the replication policies: " + error;
        return false;
    }
    result.policies.clear();
    for (const DbRow& row : rows) result.policies.push_back(policyOf(row));
    return true;
}

bool ReplicaDBClient::QueryReplicationPolicy(const QueryReplicationPolicyByIdArgs_t& args,
                                             QueryReplicationPolicyByIdRet_t& result) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT policyId, policyName FROM RPReplicationPolicy WHERE policyId = ?1", {args.policyId},
                &rows, &error)) {
        result.errorText = "Unable to query the replication policy: " + error;
        return false;
    }
    if (rows.empty()) {
        result.errorText = "No replication policy of id " + std::to_string(args.policyId);
        return false;
    }
    result.policy = policyOf(rows[0]);
    return true;
}

bool ReplicaDBClient::GetAppDirsByClientAndTime(int clientId, int refTime, std::list<AppDirRecord_t>& dirs,
                                                std::string& error) {
    std::vector<DbRow> rows;
    if (!readRows("SELECT Kind, AppPath, SecondPath, RefTime, ReplicationVolumeId FROM QRApplicationDirs "
                  "WHERE ClientId = ?1 AND RefTime = ?2 ORDER BY Id",
                  {clientId, refTime}, rows, "application directories", error))
        return false;
    dirs.clear();
    for (const DbRow& row : rows)
        dirs.push_back({static_cast<uint32_t>(row[0].asInt64()), row[1].asText(), row[2].asText(), number(row[3]),
                        number(row[4])});
    return true;
}

bool ReplicaDBClient::QueryReplicationVolume(int id, ReplicationVolumeRecord_t& volume, std::string& error) {
    std::vector<DbRow> rows;
    if (!readRows((std::string(kReplicationVolumeColumns) + "WHERE Id = ?1").c_str(), {id}, rows, "replication volume",
                  error))
        return false;
    volume = replicationVolumeOf(rows[0]);
    return true;
}

bool ReplicaDBClient::QuerySNRVolume(int id, int, PhysicalVolumeRecord_t& volume, std::string& error) {
    std::vector<DbRow> rows;
    if (!readRows("SELECT Id, State, UniqueSnapshotId FROM QRPhysicalVolume WHERE Id = ?1", {id}, rows,
                  "physical volume", error))
        return false;
    volume = {number(rows[0][0]), number(rows[0][1]), rows[0][2].asText()};
    return true;
}

bool ReplicaDBClient::QuerySNRVolume2(int id, int option, PhysicalVolumeRecord_t& volume,
                                      std::list<ReplicationVolumeRecord_t>& users, std::string& error) {
    if (!QuerySNRVolume(id, option, volume, error)) return false;
    std::vector<DbRow> rows;
    if (dbQuery(nullptr, std::string(kReplicationVolumeColumns) + "WHERE DestVolumeId = ?1 ORDER BY Id", {id}, &rows,
                &error)) {
        error = "Unable to read the replication volumes: " + error;
        return false;
    }
    users.clear();
    for (const DbRow& row : rows) users.push_back(replicationVolumeOf(row));
    return true;
}

long ReplicaDBClient::QuerySNRVolDevName(int volumeId, std::list<VolumeDeviceRecord_t>& devices, std::string& error) {
    std::vector<DbRow> rows;
    if (const long rc = dbQuery(nullptr,
                                "SELECT VolumeId, ClientId, DeviceName FROM QRVolumeDevice WHERE VolumeId = ?1 "
                                "ORDER BY Id",
                                {volumeId}, &rows, &error)) {
        error = "Unable to read the volume's devices: " + error;
        return rc;
    }
    devices.clear();
    for (const DbRow& row : rows) devices.push_back({number(row[0]), number(row[1]), row[2].asText()});
    return 0;
}

bool ReplicaDBClient::DeleteReplicationVolume(int id, std::string& error) {
    DBtran tran(true);
    std::vector<DbRow> rows;
    if (!readRows("SELECT Id FROM QRReplicationVolume WHERE Id = ?1", {id}, rows, "replication volume", error))
        return false;
    std::string text;
    if (dbExecute(&tran, "DELETE FROM QRApplicationDirs WHERE ReplicationVolumeId = ?1", {id}, &text) ||
        dbExecute(&tran, "DELETE FROM QRReplicationVolume WHERE Id = ?1", {id}, &text)) {
        error = "Unable to remove the replication volume: " + text;
        return false;
    }
    if (tran.commitTran()) {
        error = "Unable to remove the replication volume: " + tran.errorText();
        return false;
    }
    return true;
}
