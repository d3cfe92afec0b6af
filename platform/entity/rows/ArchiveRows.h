#pragma once
// The archive manager's rows: archive files and their copies, snapshot
// mounts, content-index and ageing requests, pipelines, the archive
// configuration of subclients (APP_ArchConfig), the storage policies of
// search clouds and the DB2 backup images. Each call runs on `tran` (null:
// the thread's connection) and answers 0 or the database's code, with its
// text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace ArchiveRows {

// What an archive file is looked up by: the subclient, the file type, the
// job (0 any), the latest creation time (0 any) and the copy (-1 any).
struct FileWanted {
    DbValue appId, fileType, jobId, time, copyId;
};
// The newest (`newest`) or the oldest such file with a usable copy (valid,
// bit 256 clear), at most one row: id, halvornId, appId, jobId, cTime, archGroupId.
long fileByTime(const FileWanted& wanted, bool newest, std::vector<DbRow>& found, DBtran* tran, std::string& error);

// The subclient's mounted snapshots: mountPath.
long snapshotMounts(unsigned long appId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// Whether the subclient's usable copies lie on a copy of `copyFlag` or a
// storage policy of `policyFlag`: one row of two truth values.
long keptData(unsigned long appId, long long copyFlag, long long policyFlag, std::vector<DbRow>& found, DBtran* tran,
              std::string& error);
// Removes the subclient's archive files and their copies, the copies first.
long removeFiles(unsigned long appId, DBtran* tran, std::string& error);

long removeOnlineContentIndex(unsigned long cloudId, int halvornId, unsigned long appId, DBtran* tran,
                              std::string& error);
// Asks for the ageing of the subclient's index at `requested` (Unix seconds).
long requestFlaAgeing(int halvornId, unsigned long appId, long long requested, DBtran* tran, std::string& error);
// Renames the host of the client's pipelines from `oldHostName`.
long renamePipelineHost(unsigned long clientId, const std::string& oldHostName, const std::string& newHostName,
                        DBtran* tran, std::string& error);

// The subclient's archive configuration (no row when none): compressionLocation, value, networkThrottle.
long config(unsigned long appId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
struct Config {
    long long appId = 0, compressionLocation = 0, value = 0, networkThrottle = 0;
};
// Records the subclient's archive configuration, replacing the one stored.
long setConfig(const Config& config, DBtran* tran, std::string& error);

// The global parameter "Analytics Storage Policy" as a number (no row when none).
long analyticsPolicy(std::vector<DbRow>& found, DBtran* tran, std::string& error);
// The storage policies of the search cloud, by id: archGroupId.
long cloudPolicies(unsigned long cloudId, std::vector<DbRow>& found, DBtran* tran, std::string& error);

// The DB2 backup images of the client's agent, instance and backup set, by id:
// imageText, first, second, third, fourth, fifth, sixth.
struct Db2Owner {
    DbValue clientId, appType, instanceId, backupSetId;
};
long db2BackupImages(const Db2Owner& owner, std::vector<DbRow>& found, std::string& error);

}  // namespace ArchiveRows
