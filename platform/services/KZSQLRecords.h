#pragma once
// Records of the SQL agent support library: an instance, a database, the
// settings an instance is configured with, and a browsed file.

#include <cstdint>
#include <string>

#include "platform/services/KZSQLValues.h"

class KZSQLServer {
public:
    unsigned long sqlId() const { return m_sqlId; }
    unsigned long instanceId() const { return m_sqlId; }
    const std::string& sqlServerName() const { return m_serverName; }
    const std::string& undoFilePath() const { return m_undoFilePath; }
    const std::string& sa() const { return m_credential.sqlUser(); }
    const std::string& ntUser() const { return m_credential.sqlUser(); }
    const std::string& saPassword() const { return m_credential.sqlPassword(); }
    const std::string& ntUserPassword() const { return m_credential.sqlPassword(); }
    KZSQLLogicalDeletion& setDeleteFlag() { return m_deletion; }

    void setSqlId(unsigned long id) { m_sqlId = id; }
    void setSqlServerName(const std::string& name) { m_serverName = name; }
    void setUndoFilePath(const std::string& path) { m_undoFilePath = path; }
    KZSQLUserAndPassword& credential() { return m_credential; }

private:
    unsigned long m_sqlId = 0;
    std::string m_serverName;
    std::string m_undoFilePath;
    KZSQLUserAndPassword m_credential;
    KZSQLLogicalDeletion m_deletion;
};

class KZSQLDatabase {
public:
    static constexpr unsigned long kSystemDatabase = 0x1;
    static constexpr unsigned long kMaster = 0x4;
    static constexpr unsigned long kModel = 0x10;
    static constexpr unsigned long kMSDB = 0x20;

    unsigned long applicationNumber() const { return m_applicationNumber; }
    unsigned long systemFlags() const { return m_systemFlags; }
    const std::string& databaseName() const { return m_databaseName; }
    KZSQLStreams& setStreams() { return m_streams; }

    bool isSystemDatabase() const { return (m_systemFlags & kSystemDatabase) != 0; }
    bool isMaster() const { return (m_systemFlags & kMaster) != 0; }
    bool isModel() const { return (m_systemFlags & kModel) != 0; }
    bool isMSDB() const { return (m_systemFlags & kMSDB) != 0; }

    void setApplicationNumber(unsigned long number) { m_applicationNumber = number; }
    void setSystemFlags(unsigned long flags) { m_systemFlags = flags; }
    void setDatabaseName(const std::string& name) { m_databaseName = name; }

private:
    unsigned long m_applicationNumber = 0;
    unsigned long m_systemFlags = 0;
    std::string m_databaseName;
    KZSQLStreams m_streams;
};

// The settings with which an instance is configured.
class KZSQLServerConfig {
public:
    void setSqlServerName(const std::string& name) { m_serverName = name; }
    void setUndoFilePath(const std::string& path) { m_undoFilePath = path; }
    void setHalvornId(unsigned long id) { m_halvornId = id; }
    void setClientId(unsigned long id) { m_clientId = id; }
    void setArchiveGroupId(unsigned long id) { m_archiveGroupId = id; }

private:
    std::string m_serverName;
    std::string m_undoFilePath;
    unsigned long m_halvornId = 0;
    unsigned long m_clientId = 0;
    unsigned long m_archiveGroupId = 0;
};

class KZSQLFileBrowse {
public:
    unsigned long sqlFileId() const { return m_sqlFileId; }
    const std::string& physicalName() const { return m_physicalName; }
    const std::string& logicalName() const { return m_logicalName; }
    unsigned long size() const { return m_size; }
    unsigned long maxSize() const { return m_maxSize; }
    unsigned long localFileId() const { return m_localFileId; }

private:
    unsigned long m_sqlFileId = 0;
    std::string m_physicalName;
    std::string m_logicalName;
    unsigned long m_size = 0;
    unsigned long m_maxSize = 0;
    unsigned long m_localFileId = 0;
};
