#pragma once
// The layout of one database of the older SQL Server agent: its file groups
// and their files, each node with a flag word saying what is configured and
// what the caller asks to add or remove. Every level holds its children by
// value, so a copy is a copy of the whole subtree.

#include "platform/sqlagent/KZSQLValues.h"

#include <cstdint>
#include <list>
#include <string>

class KZSQLDatabaseFile {
public:
    KZSQLDatabaseFile() = default;
    KZSQLDatabaseFile(uint64_t agentValue, uint64_t sqlFileId, std::string logicalName, std::string physicalName)
        : m_agentValue(agentValue),
          m_sqlFileId(sqlFileId),
          m_logicalName(std::move(logicalName)),
          m_physicalName(std::move(physicalName)) {}

    uint64_t agentValue() const { return m_agentValue; }
    uint64_t sqlFileId() const { return m_sqlFileId; }
    KZSQLDatabaseLayoutFlags& layoutFlags() { return m_flags; }
    const KZSQLDatabaseLayoutFlags& layoutFlags() const { return m_flags; }
    const std::string& logicalName() const { return m_logicalName; }
    const std::string& physicalName() const { return m_physicalName; }

private:
    // Kept for the agent; carried along, never read here.
    uint64_t m_agentValue = 0;
    uint64_t m_sqlFileId = 0;
    KZSQLDatabaseLayoutFlags m_flags;
    std::string m_logicalName;
    std::string m_physicalName;
};

class KZSQLDatabaseFileGroup {
public:
    KZSQLDatabaseFileGroup() = default;
    KZSQLDatabaseFileGroup(uint64_t agentValue, uint64_t sqlFileGroupId, std::string fileGroupName)
        : m_agentValue(agentValue), m_sqlFileGroupId(sqlFileGroupId), m_fileGroupName(std::move(fileGroupName)) {}

    uint64_t agentValue() const { return m_agentValue; }
    uint64_t sqlFileGroupId() const { return m_sqlFileGroupId; }
    KZSQLDatabaseLayoutFlags& layoutFlags() { return m_flags; }
    const KZSQLDatabaseLayoutFlags& layoutFlags() const { return m_flags; }
    const std::string& fileGroupName() const { return m_fileGroupName; }
    std::list<KZSQLDatabaseFile>& fileList() { return m_files; }
    const std::list<KZSQLDatabaseFile>& fileList() const { return m_files; }

private:
    uint64_t m_agentValue = 0;
    uint64_t m_sqlFileGroupId = 0;
    KZSQLDatabaseLayoutFlags m_flags;
    std::string m_fileGroupName;
    std::list<KZSQLDatabaseFile> m_files;
};

class KZSQLDatabaseLayoutInternal;

class KZSQLDatabaseLayout {
public:
    KZSQLDatabaseLayout() { clear(); }

    void clear() {
        m_sqlDatabaseId = 0;
        m_sqlFileSubClientId = 0;
        m_databaseName.clear();
        m_fileGroups.clear();
        m_flags.clear();
    }

    uint64_t sqlDatabaseId() const { return m_sqlDatabaseId; }
    uint64_t sqlFileSubClientId() const { return m_sqlFileSubClientId; }
    const std::string& databaseName() const { return m_databaseName; }
    std::list<KZSQLDatabaseFileGroup>& fileGroupList() { return m_fileGroups; }
    const std::list<KZSQLDatabaseFileGroup>& fileGroupList() const { return m_fileGroups; }
    KZSQLDatabaseLayoutFlags& layoutFlags() { return m_flags; }
    const KZSQLDatabaseLayoutFlags& layoutFlags() const { return m_flags; }

private:
    friend class KZSQLDatabaseLayoutInternal;

    uint64_t m_sqlDatabaseId;
    uint64_t m_sqlFileSubClientId;
    std::string m_databaseName;
    std::list<KZSQLDatabaseFileGroup> m_fileGroups;
    KZSQLDatabaseLayoutFlags m_flags;
};

// The setter view of a layout: changes go to a working copy, and update()
// assigns the whole copy to the bound layout, which must outlive the view.
class KZSQLDatabaseLayoutInternal {
public:
    explicit KZSQLDatabaseLayoutInternal(KZSQLDatabaseLayout& layout) : m_bound(&layout) { use(layout); }
    KZSQLDatabaseLayoutInternal(const KZSQLDatabaseLayoutInternal&) = delete;
    KZSQLDatabaseLayoutInternal& operator=(const KZSQLDatabaseLayoutInternal&) = delete;

    void use(KZSQLDatabaseLayout& layout) {
        m_bound = &layout;
        m_copy = layout;
    }
    void setSqlDatabaseId(uint64_t id) { m_copy.m_sqlDatabaseId = id; }
    void setSqlFileSubClientId(uint64_t id) { m_copy.m_sqlFileSubClientId = id; }
    void setLayoutFlags(const KZSQLDatabaseLayoutFlags& flags) { m_copy.m_flags = flags; }
    std::string& setDatabaseName() { return m_copy.m_databaseName; }
    // The working copy's file groups, for the agent library that fills a layout.
    std::list<KZSQLDatabaseFileGroup>& setFileGroupList() { return m_copy.m_fileGroups; }
    void update() { *m_bound = m_copy; }

private:
    KZSQLDatabaseLayout m_copy;
    KZSQLDatabaseLayout* m_bound;
};
