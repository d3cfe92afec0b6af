#pragma once
// Browse records of the SQL agent support library, each beginning with the
// browsed object's id and name. The older agent's browses read the backup
// catalogue (schema/sql_server_backups.sql) beside its configuration
// (schema/sql_older_agent.sql); a browse time of 0 takes every backup.

#include <cstdint>
#include <list>
#include <string>

#include "platform/event/KZLastError.h"
#include "platform/sqlagent/KZSQLValues.h"

struct SIM_TimeZoneInfo_t;
class KZSQLClassProperties;
class KZSQLDatabaseBrowse;

class KZSQLFileBrowse {
public:
    KZSQLFileBrowse(unsigned long id, std::string physicalName, std::string logicalName, unsigned long size,
                    unsigned long maxSize, unsigned long localFileId)
        : m_sqlFileId(id),
          m_physicalName(std::move(physicalName)),
          m_logicalName(std::move(logicalName)),
          m_size(size),
          m_maxSize(maxSize),
          m_localFileId(localFileId) {}
    unsigned long sqlFileId() const { return m_sqlFileId; }
    const std::string& physicalName() const { return m_physicalName; }
    const std::string& logicalName() const { return m_logicalName; }
    unsigned long size() const { return m_size; }
    unsigned long maxSize() const { return m_maxSize; }
    unsigned long localFileId() const { return m_localFileId; }

private:
    unsigned long m_sqlFileId;
    std::string m_physicalName;
    std::string m_logicalName;
    unsigned long m_size;
    unsigned long m_maxSize;
    unsigned long m_localFileId;
};

// The backup set entry of one browsed file: the backup record that holds
// the file's latest copy, its job and the job's first data archive file.
struct KZSQLFileBackupSetListEntry {
    unsigned long values[3] = {};
};

class KZSQLFileGroupBrowse {
public:
    KZSQLFileGroupBrowse(unsigned long id, std::string name, unsigned long localId, unsigned long databaseId = 0)
        : m_sqlFileGroupId(id), m_fileGroupName(std::move(name)), m_localFgId(localId), m_databaseId(databaseId) {}
    unsigned long sqlFileGroupId() const { return m_sqlFileGroupId; }
    const std::string& fileGroupName() const { return m_fileGroupName; }
    // SQL Server's own number of the group (0: the transaction log).
    unsigned long localFgId() const { return m_localFgId; }
    KZLastError& getLastError() { return m_lastError; }
    KZSQLAppType& sqlAppType() { return m_appType; }
    std::list<KZSQLFileBackupSetListEntry>& getFileBackupSetList() { return m_fileBackupSets; }
    void setFileLevelBrowse(bool on) { m_fileLevelBrowse = on; }
    bool fileLevelBrowse() const { return m_fileLevelBrowse; }
    // The files of group `sqlFileGroupId` of the group's database, each with
    // its latest record by `browseTime`, by file id; the backup set entries
    // are refilled in step, one for each file whose backup still has a data
    // archive file. Null with the reason in getLastError(). The list belongs
    // to the group object.
    const std::list<KZSQLFileBrowse>* getFileList(const SIM_TimeZoneInfo_t* timeZone, unsigned long sqlFileGroupId,
                                                  unsigned long browseTime);

private:
    unsigned long m_sqlFileGroupId;
    std::string m_fileGroupName;
    unsigned long m_localFgId;
    unsigned long m_databaseId;
    KZLastError m_lastError;
    KZSQLAppType m_appType;
    std::list<KZSQLFileBackupSetListEntry> m_fileBackupSets;
    std::list<KZSQLFileBrowse> m_files;
    bool m_fileLevelBrowse = false;
};

// One file of a database backup on a selective copy.
struct KZSQLFileListForSelectiveCopy {
    uint64_t fileId = 0;
    std::string logicalName;
    std::string physicalName;
    uint32_t size = 0;
    uint32_t maxSize = 0;
};

// One database backup of the older agent whose data a selective copy holds.
struct KZSQLDatabaseForSelectiveCopy {
    uint64_t databaseId = 0;
    uint64_t backupNumber = 0;
    std::string databaseName;
    uint64_t systemFlags = 0;
    uint64_t backupTime = 0;
    char backupType = 0;
    std::list<KZSQLFileListForSelectiveCopy> files;
};

class KZSQLServerBrowse {
public:
    KZSQLServerBrowse() : m_sqlServerId(0) {}
    KZSQLServerBrowse(unsigned long id, std::string name) : m_sqlServerId(id), m_serverName(std::move(name)) {}
    // The ids of the databases of instance `instanceId` in the older
    // agent's catalogue, by id; null with the reason in getLastError(). The
    // catalogue keeps no history, so the time zone and the browse time
    // select nothing. The list belongs to the browse object.
    const std::list<unsigned long>* getDatabaseList(const SIM_TimeZoneInfo_t* timeZone, unsigned long instanceId,
                                                    unsigned long browseTime);
    unsigned long sqlServerId() const { return m_sqlServerId; }
    const std::string& serverName() const { return m_serverName; }
    KZLastError& getLastError() { return m_lastError; }
    // The older agent's databases of instance `instanceId` with a backup in
    // the catalogue at or before `browseTime` (0: any), by name; false with
    // the reason in getLastError(), the list untouched. The catalogue keeps
    // times in UTC, so the time zone changes nothing.
    bool getDatabaseList(const SIM_TimeZoneInfo_t* timeZone, unsigned long instanceId, unsigned long browseTime,
                         std::list<KZSQLDatabaseBrowse>& databases);
    // The backups by `browseTime` of the instance's databases (database
    // `databaseId` alone when not 0) whose job's data has a valid, unaged
    // copy on storage-policy copy `copyId`, by database name and time; with
    // `withFiles` each with the files it recorded. Null with the reason in
    // getLastError(). The list belongs to the browse object.
    const std::list<KZSQLDatabaseForSelectiveCopy>* getDatabaseListForSelectiveCopy(
        unsigned long halvornId, unsigned long instanceId, unsigned long databaseId, unsigned long browseTime,
        unsigned long copyId, bool withFiles);

private:
    unsigned long m_sqlServerId;
    std::string m_serverName;
    KZLastError m_lastError;
    std::list<unsigned long> m_databaseIds;
    std::list<KZSQLDatabaseForSelectiveCopy> m_selectiveCopy;
};

class KZSQLDatabaseBrowse {
public:
    KZSQLDatabaseBrowse(unsigned long id = 0, std::string name = "")
        : m_sqlDatabaseId(id), m_databaseName(std::move(name)) {}
    unsigned long sqlDatabaseId() const { return m_sqlDatabaseId; }
    const std::string& databaseName() const { return m_databaseName; }
    KZLastError& getLastError() { return m_lastError; }
    KZSQLAppType& sqlAppType() { return m_appType; }
    void setFileLevelBrowse(bool on) { m_fileLevelBrowse = on; }
    bool fileLevelBrowse() const { return m_fileLevelBrowse; }
    // The file groups of database `databaseId` that its backups by
    // `browseTime` recorded and its configuration knows, by group id, each
    // with SQL Server's number of it; null with the reason in getLastError().
    // The list belongs to the browse object.
    std::list<KZSQLFileGroupBrowse>* getFileGroupList(const SIM_TimeZoneInfo_t* timeZone, unsigned long databaseId,
                                                      unsigned long browseTime);

private:
    unsigned long m_sqlDatabaseId;
    std::string m_databaseName;
    KZLastError m_lastError;
    KZSQLAppType m_appType;
    bool m_fileLevelBrowse = false;
    std::list<KZSQLFileGroupBrowse> m_fileGroups;
};

// The older agent's SQL Servers of a client.
class KZSQLAppTypeBrowse {
public:
    KZSQLAppTypeBrowse() = default;
    explicit KZSQLAppTypeBrowse(KZSQLClassProperties& properties) { (void)properties; }
    // The client's instances with a backup in the catalogue by `browseTime`,
    // by server name; null with the reason in getLastError(). The Halvorn
    // selects nothing (one catalogue). The list belongs to the browse object.
    const std::list<KZSQLServerBrowse>* browse(const SIM_TimeZoneInfo_t* timeZone, unsigned long halvornId,
                                               unsigned long clientId, unsigned long browseTime);
    KZLastError& getLastError() { return m_lastError; }

private:
    KZLastError m_lastError;
    std::list<KZSQLServerBrowse> m_servers;
};

// Keeps the older agent's backup catalogue to what can still be restored.
class KZSQLArchivePruning {
public:
    explicit KZSQLArchivePruning(KZSQLClassProperties& properties) : m_properties(properties) {}
    // Removes, whole or not at all, the catalogue records (backups, their
    // file records and log marks) of the older agent's backups whose job
    // wrote data archive files of which none has a valid copy left: their
    // data has been pruned. 1, or 0 with the reason in the context's last
    // error.
    int removePrunedFiles();

private:
    KZSQLClassProperties& m_properties;
};
