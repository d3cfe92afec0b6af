#include "platform/services/ReplicaDBClient.h"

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
