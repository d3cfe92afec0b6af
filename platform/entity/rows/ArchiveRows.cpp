/*
 * Reads and changes the archive tables, mostly by subclient (`appId`). An archive file is
 * identified by its id together with its `halvornId`, so joins from files to copies compare both.
 * A copy counts as usable when `isValid` is above 0 and bit 256 of its flags is clear, a test that
 * `fileByTime` and `keptData` each spell out and that must stay the same in both. Errors come back
 * through a reference, so the text is always asked for.
 */
#include "platform/entity/rows/ArchiveRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace ArchiveRows {

using namespace RowQueries;

// The filters with an "any" value switch themselves off in SQL, as in `?3 = 0 OR`. With files
// created at 100, 200 and 300 and a time of 250, the newest is the one of 200 and the oldest that
// of 100. EXISTS demands that one and the same copy be usable and, if `copyId` is given, be that
// copy.
long fileByTime(const FileWanted& wanted, bool newest, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    // A sort direction can't be bound, so it is joined in from these two words. It applies to the
    // id too, which settles files of equal time.
    const std::string order = newest ? "DESC" : "ASC";
    return rows(tran,
                "SELECT F.id, F.halvornId, F.appId, F.jobId, F.cTime, F.archGroupId FROM archFile F "
                "WHERE F.appId = ?1 AND F.fileType = ?2 AND (?3 = 0 OR F.jobId = ?3) AND (?4 = 0 OR "
                "F.cTime <= ?4) AND EXISTS (SELECT 1 FROM archFileCopy C WHERE C.archFileId = F.id AND "
                "C.halvornId = F.halvornId AND C.isValid > 0 AND C.flags & 256 = 0 AND (?5 = -1 OR "
                "C.archCopyId = ?5)) ORDER BY F.cTime " +
                    order + ", F.id " + order + " LIMIT 1",
                {wanted.appId, wanted.fileType, wanted.jobId, wanted.time, wanted.copyId}, found, &error);
}

long snapshotMounts(unsigned long appId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT mountPath FROM archSnapMount WHERE appId = ?1", {appId}, found, &error);
}

// `&` binds tighter than `<>` in SQLite, so flags 6 with `copyFlag` 4 give 4 <> 0, that is 1, and
// MAX tells whether any copy had it. There is one row even without usable copies, and its values
// are then NULL. The LEFT JOIN keeps copies whose storage policy has no row, so they still count
// for the first value.
long keptData(unsigned long appId, long long copyFlag, long long policyFlag, std::vector<DbRow>& found, DBtran* tran,
              std::string& error) {
    return rows(tran,
                "SELECT MAX(C.flags & ?2 <> 0), MAX(G.flags & ?3 <> 0) FROM archFile F JOIN archFileCopy "
                "FC ON FC.archFileId = F.id AND FC.halvornId = F.halvornId AND FC.isValid > 0 AND "
                "FC.flags & 256 = 0 JOIN archGroupCopy C ON C.id = FC.archCopyId LEFT JOIN archGroup G "
                "ON G.id = C.archGroupId WHERE F.appId = ?1",
                {appId, copyFlag, policyFlag}, found, &error);
}

// The copies carry no subclient id and are found through their files. Were the files deleted
// first, the copies could no longer be matched and would stay behind.
long removeFiles(unsigned long appId, DBtran* tran, std::string& error) {
    if (long status = execute(tran,
                              "DELETE FROM archFileCopy WHERE EXISTS (SELECT 1 FROM archFile F WHERE F.appId = ?1 "
                              "AND F.id = archFileCopy.archFileId AND F.halvornId = archFileCopy.halvornId)",
                              {appId}, &error))
        return status;
    return execute(tran, "DELETE FROM archFile WHERE appId = ?1", {appId}, &error);
}

long removeOnlineContentIndex(unsigned long cloudId, int halvornId, unsigned long appId, DBtran* tran,
                              std::string& error) {
    return execute(tran, "DELETE FROM archOnlineContentIndex WHERE cloudId = ?1 AND halvornId = ?2 AND appId = ?3",
                   {cloudId, halvornId, appId}, &error);
}

long requestFlaAgeing(int halvornId, unsigned long appId, long long requested, DBtran* tran, std::string& error) {
    return execute(tran, "INSERT INTO archFlaAgeingRequest (halvornId, appId, requested) VALUES (?1, ?2, ?3)",
                   {halvornId, appId, requested}, &error);
}

// Pipelines of the client under another host name are left alone.
long renamePipelineHost(unsigned long clientId, const std::string& oldHostName, const std::string& newHostName,
                        DBtran* tran, std::string& error) {
    return execute(tran, "UPDATE archPipeLine SET hostName = ?3 WHERE clientId = ?1 AND hostName = ?2",
                   {clientId, oldHostName, newHostName}, &error);
}

long config(unsigned long appId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT compressionLocation, value, networkThrottle FROM APP_ArchConfig WHERE appId = ?1",
                {static_cast<long long>(appId)}, found, &error);
}

// `excluded` is the row that could not be inserted, so the new values win. The three settings are
// overwritten together, including those left at their default 0; to change one, read the others
// with `config` first.
long setConfig(const Config& config, DBtran* tran, std::string& error) {
    return execute(
        tran,
        "INSERT INTO APP_ArchConfig (appId, compressionLocation, value, networkThrottle) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (appId) DO UPDATE SET compressionLocation = excluded.compressionLocation, "
        "value = excluded.value, networkThrottle = excluded.networkThrottle",
        {config.appId, config.compressionLocation, config.value, config.networkThrottle}, &error);
}

// The name matches in either case, and the lowest id wins among duplicates. SQLite's CAST reads
// leading digits and gives 0 for text without them, so "12 x" becomes 12.
long analyticsPolicy(std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT CAST(value AS INTEGER) FROM QZGlobalParam WHERE name = 'Analytics Storage Policy' "
                "COLLATE NOCASE ORDER BY id LIMIT 1",
                {}, found, &error);
}

long cloudPolicies(unsigned long cloudId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT archGroupId FROM archGroupContentIndexCloud WHERE cloudId = ?1 ORDER BY archGroupId",
                {static_cast<long long>(cloudId)}, found, &error);
}

long db2BackupImages(const Db2Owner& owner, std::vector<DbRow>& found, std::string& error) {
    return rows(nullptr,
                "SELECT imageText, first, second, third, fourth, fifth, sixth FROM AMDb2BackupImage "
                "WHERE clientId = ?1 AND appType = ?2 AND instanceId = ?3 AND backupSetId = ?4 "
                "ORDER BY id",
                {owner.clientId, owner.appType, owner.instanceId, owner.backupSetId}, found, &error);
}

}  // namespace ArchiveRows
