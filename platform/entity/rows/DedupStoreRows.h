#pragma once
// The deduplication stores of the index (IdxSIDBStore), their sub stores
// (IdxSIDBSubStore), the corrupted ones and the jobs that rebuild them, and
// the index access paths of clients (IdxAccessPath). Each call runs on
// `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error` when one is given.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace DedupStoreRows {

// The store: SIDBStoreId, SIDBStoreName, Flags.
long store(int storeId, std::vector<DbRow>& found, std::string* error);
// Sets or (`set` false) clears the store's flag bits, adding the rows changed to `changes`.
long changeStoreFlag(int storeId, long long flag, bool set, int& changes, std::string* error);
// The stores that mark `flag` among those with a bit of `having` (all, or
// only `storeId` when it is not 0): the SIDBStoreId of each store marked.
struct FlagMark {
    long long flag = 0, having = 0, storeId = 0;
};
long markStores(const FlagMark& mark, std::vector<DbRow>& marked, std::string* error);
// The corrupted sub stores on the media server, by id: SubStoreId.
long corruptedSubStoresOfHost(int hostId, std::vector<DbRow>& found, std::string* error);
// The corrupted sub stores the job rebuilds, by id: SubStoreId.
long corruptedSubStoresOfJob(int jobId, std::vector<DbRow>& found, std::string* error);
// The administrative jobs of the operation type, by id: jobId.
long adminJobs(int opType, std::vector<DbRow>& found, std::string* error);
// The sub stores backed up by the subclient are backed up by `newSubclientId`.
long moveSubStoreBackups(unsigned long subclientId, unsigned long newSubclientId, DBtran* tran, std::string* error);

// The client's index access paths of the cache type, by id: path.
long accessPaths(unsigned long clientId, int cacheType, std::vector<DbRow>& found, DBtran* tran, std::string* error);

}  // namespace DedupStoreRows
