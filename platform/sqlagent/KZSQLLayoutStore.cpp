// The older agent's databases, file subclients and layouts, read from the
// server database (schema/sql_older_agent.sql) on the thread's transaction.

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/sqlagent/KZSQLDatabaseLayout.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <set>
#include <utility>
#include <vector>

namespace {

using Flags = KZSQLDatabaseLayoutFlags;

// Fails with the database's text, or with `missing` when no row came.
int failed(KZLastError& lastError, long rc, const std::string& error, const std::string& missing) {
    lastError.initialize(rc != 0 ? static_cast<unsigned long>(rc) : 100, KZLE_Error);
    lastError.setText((rc != 0 ? error : missing).c_str());
    return 0;
}

int queryOne(const char* sql, unsigned long id, std::vector<DbRow>& rows, KZLastError& lastError,
             const std::string& missing) {
    std::string error;
    const long rc = dbQuery(nullptr, sql, {id}, &rows, &error);
    if (rc != 0 || rows.empty()) return failed(lastError, rc, error, missing);
    return 1;
}

void readStreams(const DbRow& row, size_t at, KZSQLStreams& streams) {
    streams.setStreams(static_cast<unsigned long>(row[at].asInt64()));
    streams.setMaxStreams(static_cast<unsigned long>(row[at + 1].asInt64()));
    streams.setLogStreams(static_cast<unsigned long>(row[at + 2].asInt64()));
}

// The layout of database `databaseId`, marked with the content of file
// subclient `fileSubClientId`, or of every file subclient of the database
// that is not marked deleted when it is 0: a whole group is configured and file-group configured, its
// files file-group configured; a single file configured and file configured.
int readLayout(unsigned long databaseId, unsigned long fileSubClientId, KZSQLDatabaseLayout& layout,
               KZLastError& lastError) {
    std::vector<DbRow> database, groups, files, content;
    if (!queryOne("SELECT databaseName FROM sqlDatabase WHERE databaseId = ?1", databaseId, database, lastError,
                  "The SQL Server database " + std::to_string(databaseId) + " is not known"))
        return 0;
    std::string error;
    long rc = dbQuery(nullptr,
                      "SELECT fileGroupId, fileGroupName, agentValue, clientRemoved FROM sqlFileGroup "
                      "WHERE databaseId = ?1 ORDER BY fileGroupId",
                      {databaseId}, &groups, &error);
    if (rc == 0)
        rc = dbQuery(nullptr,
                     "SELECT fileGroupId, fileId, logicalName, physicalName, agentValue, clientRemoved FROM sqlFile "
                     "WHERE databaseId = ?1 ORDER BY fileGroupId, fileId",
                     {databaseId}, &files, &error);
    if (rc == 0)
        rc =
            fileSubClientId != 0
                ? dbQuery(nullptr, "SELECT fileGroupId, fileId FROM sqlFileSubClientContent WHERE fileSubClientId = ?1",
                          {fileSubClientId}, &content, &error)
                : dbQuery(nullptr,
                          "SELECT c.fileGroupId, c.fileId FROM sqlFileSubClient s JOIN sqlFileSubClientContent c "
                          "ON c.fileSubClientId = s.fileSubClientId WHERE s.databaseId = ?1 AND s.deleted = 0",
                          {databaseId}, &content, &error);
    if (rc != 0) return failed(lastError, rc, error, "");

    std::set<int64_t> wholeGroups;
    std::set<std::pair<int64_t, int64_t>> singleFiles;
    for (const DbRow& row : content) {
        if (row[1].asInt64() == 0)
            wholeGroups.insert(row[0].asInt64());
        else
            singleFiles.insert({row[0].asInt64(), row[1].asInt64()});
    }
    KZSQLDatabaseLayout read;
    KZSQLDatabaseLayoutInternal setter(read);
    setter.setSqlDatabaseId(databaseId);
    setter.setSqlFileSubClientId(fileSubClientId);
    setter.setDatabaseName() = database[0][0].asText();
    std::list<KZSQLDatabaseFileGroup>& list = setter.setFileGroupList();
    for (const DbRow& row : groups) {
        const int64_t groupId = row[0].asInt64();
        KZSQLDatabaseFileGroup& group =
            list.emplace_back(static_cast<uint64_t>(row[2].asInt64()), static_cast<uint64_t>(groupId), row[1].asText());
        const bool whole = wholeGroups.count(groupId) != 0;
        if (whole) group.layoutFlags().flagOn(Flags::kConfigured | Flags::kFileGroupConfigured);
        if (row[3].asInt64() != 0) group.layoutFlags().flagOn(Flags::kClientRemoved);
        for (const DbRow& fileRow : files) {
            if (fileRow[0].asInt64() != groupId) continue;
            KZSQLDatabaseFile& file = group.fileList().emplace_back(static_cast<uint64_t>(fileRow[4].asInt64()),
                                                                    static_cast<uint64_t>(fileRow[1].asInt64()),
                                                                    fileRow[2].asText(), fileRow[3].asText());
            if (whole) file.layoutFlags().flagOn(Flags::kFileGroupConfigured);
            if (singleFiles.count({groupId, fileRow[1].asInt64()}))
                file.layoutFlags().flagOn(Flags::kConfigured | Flags::kFileConfigured);
            if (fileRow[5].asInt64() != 0) file.layoutFlags().flagOn(Flags::kClientRemoved);
        }
    }
    setter.update();
    layout = read;
    return 1;
}

}  // namespace

int KZSQLDatabase::query(unsigned long databaseId) {
    std::vector<DbRow> rows;
    if (!queryOne("SELECT databaseName, applicationNumber, systemFlags, streams, maxStreams, logStreams "
                  "FROM sqlDatabase WHERE databaseId = ?1",
                  databaseId, rows, m_lastError,
                  "The SQL Server database " + std::to_string(databaseId) + " is not known"))
        return 0;
    m_databaseId = databaseId;
    m_databaseName = rows[0][0].asText();
    m_applicationNumber = static_cast<unsigned long>(rows[0][1].asInt64());
    m_systemFlags = static_cast<unsigned long>(rows[0][2].asInt64());
    readStreams(rows[0], 3, m_streams);
    return 1;
}

int KZSQLDatabase::getDatabaseLayout(unsigned long databaseId, KZSQLDatabaseLayout& layout) {
    return readLayout(databaseId, 0, layout, m_lastError);
}

int KZSQLFileSubClient::query(unsigned long fileSubClientId) {
    std::vector<DbRow> rows;
    if (!queryOne("SELECT databaseId, applicationNumber, subClientName, streams, maxStreams, logStreams "
                  "FROM sqlFileSubClient WHERE fileSubClientId = ?1",
                  fileSubClientId, rows, m_lastError,
                  "The SQL Server file subclient " + std::to_string(fileSubClientId) + " is not known"))
        return 0;
    m_id = fileSubClientId;
    m_databaseId = static_cast<unsigned long>(rows[0][0].asInt64());
    m_applicationNumber = static_cast<unsigned long>(rows[0][1].asInt64());
    m_subClientName = rows[0][2].asText();
    readStreams(rows[0], 3, m_streams);
    return 1;
}

int KZSQLFileSubClientConfig::getFileSubClientLayout(unsigned long fileSubClientId, KZSQLDatabaseLayout& layout) {
    KZSQLFileSubClient subClient;
    if (!subClient.query(fileSubClientId)) {
        // An assignment keeps the number, not the text.
        m_lastError = subClient.getLastError();
        m_lastError.setText(subClient.getLastError().text());
        return 0;
    }
    return readLayout(subClient.sqlDatabaseId(), fileSubClientId, layout, m_lastError);
}

int KZSQLFileSubClientConfig::createFileSubClientLayout(const std::string& clientName, unsigned long halvornId,
                                                        unsigned long dataArchiveGroupId,
                                                        const KZSQLDatabaseLayout& layout,
                                                        const std::string& subClientName) {
    const unsigned long databaseId = static_cast<unsigned long>(layout.sqlDatabaseId());
    std::vector<DbRow> owner;
    if (!queryOne("SELECT a.clientId, a.appTypeId, a.instance, c.name FROM APP_Application a "
                  "JOIN APP_Client c ON c.id = a.clientId WHERE a.backupSet = ?1 ORDER BY a.id LIMIT 1",
                  databaseId, owner, m_lastError,
                  "The SQL Server database " + std::to_string(databaseId) + " has no subclient"))
        return 0;
    if (owner[0][3].asText() != clientName)
        return failed(m_lastError, 0, "",
                      "The SQL Server database " + std::to_string(databaseId) + " is not one of client " + clientName);
    AppIdInfo info;
    info.halvornId = halvornId;
    info.clientId = static_cast<unsigned long long>(owner[0][0].asInt64());
    info.appTypeId = static_cast<unsigned long long>(owner[0][1].asInt64());
    info.instanceId = static_cast<unsigned long long>(owner[0][2].asInt64());
    info.backupSetId = databaseId;
    info.subclientName = subClientName;
    ApplicationId id;
    id.setAppIdInfo(info);
    unsigned long number = 0;
    int rc = id.createApplicationId();
    if (rc == 0) rc = id.getAppId(number);
    if (rc == 0) rc = id.setDataArchiveGroup(dataArchiveGroupId);
    if (rc != 0) return failed(m_lastError, rc, id.getErrorString(rc), "");

    std::string error;
    KZSQLStreams& streams = m_subClient.streams();
    long status = dbExecute(
        nullptr,
        "INSERT INTO sqlFileSubClient (databaseId, applicationNumber, subClientName, streams, "
        "maxStreams, logStreams) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {databaseId, number, subClientName, streams.streams(), streams.maxStreams(), streams.logStreams()}, &error);
    const unsigned long fileSubClientId = status == 0 ? static_cast<unsigned long>(dbLastInsertId(nullptr)) : 0;
    for (const KZSQLDatabaseFileGroup& group : layout.fileGroupList()) {
        if (status == 0 && group.layoutFlags().isAddOperation())
            status = dbExecute(nullptr,
                               "INSERT INTO sqlFileSubClientContent (fileSubClientId, fileGroupId, fileId) "
                               "VALUES (?1, ?2, 0)",
                               {fileSubClientId, static_cast<unsigned long>(group.sqlFileGroupId())}, &error);
        for (const KZSQLDatabaseFile& file : group.fileList())
            if (status == 0 && file.layoutFlags().isAddOperation())
                status = dbExecute(nullptr,
                                   "INSERT INTO sqlFileSubClientContent (fileSubClientId, fileGroupId, fileId) "
                                   "VALUES (?1, ?2, ?3)",
                                   {fileSubClientId, static_cast<unsigned long>(group.sqlFileGroupId()),
                                    static_cast<unsigned long>(file.sqlFileId())},
                                   &error);
    }
    if (status == 0) {
        SubclientConf* subclient = id.getSubclient();
        rc = subclient ? subclient->setProperty(
                             ApplProperty("SQLFileGroupID", ApplProperty::kNumber, std::to_string(fileSubClientId), 0))
                       : kEntityNotFound;
        if (rc != 0) return failed(m_lastError, rc, id.getErrorString(rc), "");
    }
    if (status != 0) return failed(m_lastError, status, error, "");
    m_subClient.setApplicationNumber(number);
    m_subClient.setSubClientName(subClientName);
    return 1;
}

namespace {

int executed(KZLastError& lastError, const char* sql, const std::vector<DbValue>& params) {
    std::string error;
    if (long rc = dbExecute(nullptr, sql, params, &error)) return failed(lastError, rc, error, "");
    return 1;
}

}  // namespace

int KZSQLDatabase::updateStreams() {
    return executed(m_lastError, "UPDATE sqlDatabase SET streams = ?2, logStreams = ?3 WHERE databaseId = ?1",
                    {m_databaseId, m_streams.streams(), m_streams.logStreams()});
}

int KZSQLDatabase::updateFlag(unsigned long databaseId, unsigned long flag, unsigned long value, unsigned long) {
    if (flag >= 63) return failed(m_lastError, 0, "", "No allow flag " + std::to_string(flag));
    const long long bit = 1LL << flag;
    return executed(m_lastError,
                    value != 0 ? "UPDATE sqlDatabase SET allowFlags = allowFlags | ?2 WHERE databaseId = ?1"
                               : "UPDATE sqlDatabase SET allowFlags = allowFlags & ~?2 WHERE databaseId = ?1",
                    {databaseId, bit});
}

int KZSQLFileSubClient::update() {
    return executed(m_lastError,
                    "UPDATE sqlFileSubClient SET subClientName = ?2, streams = ?3, maxStreams = ?4, logStreams = ?5 "
                    "WHERE fileSubClientId = ?1",
                    {m_id, m_subClientName, m_streams.streams(), m_streams.maxStreams(), m_streams.logStreams()});
}

int KZSQLFileSubClientConfig::query(unsigned long fileSubClientId) {
    if (m_subClient.query(fileSubClientId)) return 1;
    m_lastError = m_subClient.getLastError();
    m_lastError.setText(m_subClient.getLastError().text());
    return 0;
}

int KZSQLFileSubClientConfig::updateFileSubClientLayout(const KZSQLDatabaseLayout& layout) {
    const unsigned long id = static_cast<unsigned long>(layout.sqlFileSubClientId());
    const char* const hold =
        "INSERT OR IGNORE INTO sqlFileSubClientContent (fileSubClientId, fileGroupId, fileId) VALUES (?1, ?2, ?3)";
    const char* const release =
        "DELETE FROM sqlFileSubClientContent WHERE fileSubClientId = ?1 AND fileGroupId = ?2 "
        "AND fileId = ?3";
    for (const KZSQLDatabaseFileGroup& group : layout.fileGroupList()) {
        const unsigned long groupId = static_cast<unsigned long>(group.sqlFileGroupId());
        if (group.layoutFlags().isDeleteOperation() && !executed(m_lastError, release, {id, groupId, 0UL})) return 0;
        for (const KZSQLDatabaseFile& file : group.fileList()) {
            const unsigned long fileId = static_cast<unsigned long>(file.sqlFileId());
            if (file.layoutFlags().isDeleteOperation() && !executed(m_lastError, release, {id, groupId, fileId}))
                return 0;
            if (file.layoutFlags().isAddOperation() && !executed(m_lastError, hold, {id, groupId, fileId})) return 0;
        }
        if (group.layoutFlags().isAddOperation() &&
            (!executed(m_lastError,
                       "DELETE FROM sqlFileSubClientContent WHERE fileSubClientId = ?1 AND fileGroupId = ?2",
                       {id, groupId}) ||
             !executed(m_lastError, hold, {id, groupId, 0UL})))
            return 0;
    }
    return 1;
}
