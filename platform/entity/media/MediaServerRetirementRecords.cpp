#include "platform/entity/media/MediaServerRetirementRecords.h"

#include "platform/entity/rows/DedupStoreRows.h"
#include "platform/entity/rows/MediaRows.h"
#include "platform/log/EvDebug.h"

namespace MediaServerRetirementRecords {

namespace {

constexpr const char* kTag = "MediaServerRetirementRecords";
constexpr int kMountPathMove = 1, kPartitionMove = 2;
constexpr int kReconstructionJob = 80;

// What a read of ids found.
struct Found {
    std::vector<DbRow> rows;
    std::string error;
};

// The first column of the rows found as ids, unless the read failed with
// `status`; `what` and `owner` name them in the log.
int idsOf(long status, const Found& found, const char* what, int owner, std::vector<int>& ids) {
    ids.clear();
    if (status != 0) {
        EvDebug::Error(kTag, "Failed to read the %s of [%d]: %s", what, owner, found.error.c_str());
        return -1;
    }
    for (const DbRow& row : found.rows) ids.push_back(static_cast<int>(row[0].asInt64()));
    return 0;
}

int moveJobsOnHost(int hostId, int kind, std::vector<int>& jobIds) {
    Found found;
    return idsOf(MediaRows::moveJobsOnHost(hostId, kind, found.rows, &found.error), found, "move jobs", hostId, jobIds);
}

int changeFlags(int storeId, long long flag, bool set) {
    std::string error;
    int changes = 0;
    if (DedupStoreRows::changeStoreFlag(storeId, flag, set, changes, &error) != 0) {
        EvDebug::Error(kTag, "Failed to change the flags of store [%d]: %s", storeId, error.c_str());
        return -1;
    }
    if (changes == 0) {
        EvDebug::Error(kTag, "No store [%d].", storeId);
        return -1;
    }
    return 0;
}

}  // namespace

int isHostPartOfGluster(int hostId, bool& part) {
    std::vector<int> hosts;
    Found found;
    if (idsOf(MediaRows::glusterHost(hostId, found.rows, &found.error), found, "Gluster hosts", hostId, hosts) != 0)
        return -1;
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
    Found found;
    return idsOf(DedupStoreRows::corruptedSubStoresOfHost(hostId, found.rows, &found.error), found,
                 "corrupted sub stores of host", hostId, subStoreIds);
}

int corruptedSubStoresOfJob(int jobId, std::vector<int>& subStoreIds) {
    Found found;
    return idsOf(DedupStoreRows::corruptedSubStoresOfJob(jobId, found.rows, &found.error), found,
                 "corrupted sub stores of job", jobId, subStoreIds);
}

int reconstructionJobs(std::vector<int>& jobIds) {
    Found found;
    return idsOf(DedupStoreRows::adminJobs(kReconstructionJob, found.rows, &found.error), found, "jobs of operation",
                 kReconstructionJob, jobIds);
}

int storeInfo(int storeId, DedupStoreRecord& store) {
    std::vector<DbRow> rows;
    std::string error;
    if (DedupStoreRows::store(storeId, rows, &error) != 0 || rows.empty()) {
        EvDebug::Error(kTag, "No store [%d]: %s", storeId, error.c_str());
        return -1;
    }
    store.storeId = static_cast<int>(rows.front()[0].asInt64());
    store.storeName = rows.front()[1].asText();
    store.flags = rows.front()[2].asInt64();
    return 0;
}

int setStoreFlag(int storeId, long long flag) { return changeFlags(storeId, flag, true); }

int unsetStoreFlag(int storeId, long long flag) { return changeFlags(storeId, flag, false); }

}  // namespace MediaServerRetirementRecords
