#pragma once
// The client of the replica database: the quick-recovery policies, read from
// the server database's policy table, and the application directories,
// replication volumes and physical volumes of its snapshots
// (schema/replica_volumes.sql), with the devices of those volumes.

#include "platform/services/ReplicationRecords.h"

#include <list>
#include <string>

class ReplicaDBClient {
public:
    // The connection number names the replica database; this server has one.
    explicit ReplicaDBClient(int) {}

    // Each answers true with the records, or false with the result's error text.
    bool GetReplicationPolicyList(GetReplicationPolicyListRet_t& result);
    bool QueryReplicationPolicy(const QueryReplicationPolicyByIdArgs_t& args, QueryReplicationPolicyByIdRet_t& result);
    // The application directories of the client's snapshots at the reference
    // time, in the order recorded; false with the text when none are there
    // or they cannot be read.
    bool GetAppDirsByClientAndTime(int clientId, int refTime, std::list<AppDirRecord_t>& dirs, std::string& error);
    // One record by its id; false with the text when it is not there or
    // cannot be read. The second argument of QuerySNRVolume selects nothing.
    bool QueryReplicationVolume(int id, ReplicationVolumeRecord_t& volume, std::string& error);
    bool QuerySNRVolume(int id, int, PhysicalVolumeRecord_t& volume, std::string& error);
    // The physical volume with the replication volumes whose destination it
    // is, in id order; false as QuerySNRVolume. The option selects nothing.
    bool QuerySNRVolume2(int id, int, PhysicalVolumeRecord_t& volume, std::list<ReplicationVolumeRecord_t>& users,
                         std::string& error);
    // The devices of a volume, in id order (none is no failure): 0, else the
    // database's code with its text.
    long QuerySNRVolDevName(int volumeId, std::list<VolumeDeviceRecord_t>& devices, std::string& error);
    // Removes a replication volume with its application directories, in one
    // transaction of its own; false with the text when it is not recorded or
    // cannot be removed.
    bool DeleteReplicationVolume(int id, std::string& error);
};
