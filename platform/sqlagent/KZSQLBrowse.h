#pragma once
// Browse records of the SQL agent support library, each beginning with the
// browsed object's id and name.

#include <list>
#include <string>

struct SIM_TimeZoneInfo_t;
class KZSQLDatabaseBrowse;

#include "platform/event/KZLastError.h"
#include "platform/sqlagent/KZSQLValues.h"

struct SIM_TimeZoneInfo_t;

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

private:
    unsigned long m_sqlServerId;
    std::string m_serverName;
    KZLastError m_lastError;
    std::list<unsigned long> m_databaseIds;
};

class KZSQLDatabaseBrowse {
public:
    KZSQLDatabaseBrowse(unsigned long id, std::string name) : m_sqlDatabaseId(id), m_databaseName(std::move(name)) {}
    unsigned long sqlDatabaseId() const { return m_sqlDatabaseId; }
    const std::string& databaseName() const { return m_databaseName; }
    KZLastError& getLastError() { return m_lastError; }
    KZSQLAppType& sqlAppType() { return m_appType; }
    void setFileLevelBrowse(bool on) { m_fileLevelBrowse = on; }
    bool fileLevelBrowse() const { return m_fileLevelBrowse; }

private:
    unsigned long m_sqlDatabaseId;
    std::string m_databaseName;
    KZLastError m_lastError;
    KZSQLAppType m_appType;
    bool m_fileLevelBrowse = false;
};

// The backup set entry of one browsed file.
struct KZSQLFileBackupSetListEntry {
    unsigned long values[3] = {};
};

class KZSQLFileGroupBrowse {
public:
    KZSQLFileGroupBrowse(unsigned long id, std::string name, unsigned long localId)
        : m_sqlFileGroupId(id), m_fileGroupName(std::move(name)), m_localFgId(localId) {}
    unsigned long sqlFileGroupId() const { return m_sqlFileGroupId; }
    const std::string& fileGroupName() const { return m_fileGroupName; }
    unsigned long localFgId() const { return m_localFgId; }
    KZLastError& getLastError() { return m_lastError; }
    KZSQLAppType& sqlAppType() { return m_appType; }
    std::list<KZSQLFileBackupSetListEntry>& getFileBackupSetList() { return m_fileBackupSets; }
    void setFileLevelBrowse(bool on) { m_fileLevelBrowse = on; }
    bool fileLevelBrowse() const { return m_fileLevelBrowse; }

private:
    unsigned long m_sqlFileGroupId;
    std::string m_fileGroupName;
    unsigned long m_localFgId;
    KZLastError m_lastError;
    KZSQLAppType m_appType;
    std::list<KZSQLFileBackupSetListEntry> m_fileBackupSets;
    bool m_fileLevelBrowse = false;
};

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
