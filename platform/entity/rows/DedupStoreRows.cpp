#include "platform/entity/rows/DedupStoreRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace DedupStoreRows {

using namespace RowQueries;

long store(int storeId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT SIDBStoreId, SIDBStoreName, Flags FROM IdxSIDBStore WHERE SIDBStoreId = ?1", {storeId},
                found, error);
}

long changeStoreFlag(int storeId, long long flag, bool set, int& changes, std::string* error) {
    return execute(nullptr,
                   set ? "UPDATE IdxSIDBStore SET Flags = Flags | ?2 WHERE SIDBStoreId = ?1"
                       : "UPDATE IdxSIDBStore SET Flags = Flags & ~?2 WHERE SIDBStoreId = ?1",
                   {storeId, flag}, changes, error);
}

long markStores(const FlagMark& mark, std::vector<DbRow>& marked, std::string* error) {
    return rows(nullptr,
                "UPDATE IdxSIDBStore SET Flags = Flags | ?1 WHERE (Flags & ?2) != 0 AND (?3 = 0 OR SIDBStoreId = ?3) "
                "RETURNING SIDBStoreId",
                {mark.flag, mark.having, mark.storeId}, marked, error);
}

long corruptedSubStoresOfHost(int hostId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT SubStoreId FROM IdxSIDBCorruptedSubStore WHERE HostClientId = ?1 ORDER BY SubStoreId",
                {hostId}, found, error);
}

long corruptedSubStoresOfJob(int jobId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT SubStoreId FROM IdxDDBReconJobSubStore WHERE jobId = ?1 ORDER BY SubStoreId", {jobId},
                found, error);
}

long adminJobs(int opType, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT jobId FROM JMAdminJobInfoTable WHERE opType = ?1 ORDER BY jobId", {opType}, found,
                error);
}

long moveSubStoreBackups(unsigned long subclientId, unsigned long newSubclientId, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE IdxSIDBSubStore SET DDBBackupSubclientId = ?2 WHERE DDBBackupSubclientId = ?1",
                   {subclientId, newSubclientId}, error);
}

long accessPaths(unsigned long clientId, int cacheType, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT path FROM IdxAccessPath WHERE clientId = ?1 AND cacheType = ?2 ORDER BY id",
                {static_cast<long long>(clientId), static_cast<long long>(cacheType)}, found, error);
}

}  // namespace DedupStoreRows
