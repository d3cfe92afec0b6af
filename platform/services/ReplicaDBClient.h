#pragma once
// The client of the replica database: the quick-recovery policies, read from
// the server database's policy table.

#include "platform/services/ReplicationRecords.h"

class ReplicaDBClient {
public:
    // The connection number names the replica database; this server has one.
    explicit ReplicaDBClient(int) {}

    // Each answers true with the records, or false with the result's error text.
    bool GetReplicationPolicyList(GetReplicationPolicyListRet_t& result);
    bool QueryReplicationPolicy(const QueryReplicationPolicyByIdArgs_t& args, QueryReplicationPolicyByIdRet_t& result);
};
