#pragma once
// The media and index libraries' records that a media server's retirement
// reads and changes (schema/media_server_retirement.sql), read and written
// without the caller's transaction. Every call answers 0 on success, -1 with a
// log line on failure.

#include <string>
#include <vector>

struct DedupStoreRecord {
    int storeId = 0;
    std::string storeName;
    long long flags = 0;
};

namespace MediaServerRetirementRecords {

// Pruning is on while a store's flags hold this bit.
constexpr long long kStorePruningOn = 0x20000000;

int isHostPartOfGluster(int hostId, bool& part);
int mountPathMoveJobsOnHost(int hostId, std::vector<int>& jobIds);
int partitionMoveJobsOnHost(int hostId, std::vector<int>& jobIds);
int corruptedSubStoresOfHost(int hostId, std::vector<int>& subStoreIds);
int corruptedSubStoresOfJob(int jobId, std::vector<int>& subStoreIds);
// The deduplication-database reconstruction jobs (JMAdminJobInfoTable opType 80).
int reconstructionJobs(std::vector<int>& jobIds);
// Fails for a store that is not there.
int storeInfo(int storeId, DedupStoreRecord& store);
int setStoreFlag(int storeId, long long flag);
int unsetStoreFlag(int storeId, long long flag);

}  // namespace MediaServerRetirementRecords
