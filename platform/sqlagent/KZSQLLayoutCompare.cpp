// The stored layout of a database of the older agent brought in line with
// what the client's agent reports of the live database, and the system
// databases of an instance.

#include "platform/db/DbSql.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <vector>

namespace {

int failed(KZLastError& lastError, unsigned long number, const std::string& text) {
    lastError.initialize(number, KZLE_Error);
    lastError.setText(text.c_str());
    return 0;
}

// The stored groups and files marked client removed, then each live one
// written back unmarked with its names.
long storeLive(unsigned long databaseId, const DatabaseContents_t& live, std::string& error) {
    const auto id = static_cast<int64_t>(databaseId);
    long rc = dbExecute(nullptr, "UPDATE sqlFileGroup SET clientRemoved = 1 WHERE databaseId = ?1", {id}, &error);
    if (rc == 0) rc = dbExecute(nullptr, "UPDATE sqlFile SET clientRemoved = 1 WHERE databaseId = ?1", {id}, &error);
    for (const SqlFileGroup& group : live.fileGroups) {
        const auto groupId = static_cast<int64_t>(group.fileGroupId);
        if (rc == 0)
            rc = dbExecute(nullptr,
                           "INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName, clientRemoved) "
                           "VALUES (?1, ?2, ?3, 0) ON CONFLICT (databaseId, fileGroupId) DO UPDATE SET "
                           "fileGroupName = excluded.fileGroupName, clientRemoved = 0",
                           {id, groupId, group.fileGroupName}, &error);
        for (const SqlDbFile& file : group.files)
            if (rc == 0)
                rc = dbExecute(nullptr,
                               "INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName, "
                               "clientRemoved) VALUES (?1, ?2, ?3, ?4, ?5, 0) ON CONFLICT (databaseId, fileId) DO "
                               "UPDATE SET fileGroupId = excluded.fileGroupId, logicalName = excluded.logicalName, "
                               "physicalName = excluded.physicalName, clientRemoved = 0",
                               {id, groupId, static_cast<int64_t>(file.values[0]), file.logicalName, file.physicalName},
                               &error);
    }
    return rc;
}

}  // namespace

int KZSQLDatabase::CompareAndUpdate(const std::string& clientName, const std::string& sqlServerName,
                                    unsigned long instanceId, unsigned long databaseId) {
    std::vector<DbRow> rows;
    std::string error;
    long rc = dbQuery(nullptr, "SELECT databaseName FROM sqlDatabase WHERE databaseId = ?1",
                      {static_cast<int64_t>(databaseId)}, &rows, &error);
    if (rc != 0) return failed(m_lastError, static_cast<unsigned long>(rc), error);
    if (rows.empty())
        return failed(m_lastError, 100, "The SQL Server database " + std::to_string(databaseId) + " is not known");
    const std::string databaseName = rows[0][0].asText();

    KZClient client(clientName, false, 0);
    unsigned long clientId = 0;
    if (int lookup = client.lookup(); lookup != 0 || client.getClientId(clientId) != 0)
        return failed(m_lastError, 1, "The client [" + clientName + "] is not known: " + client.getErrorString(lookup));
    CSQLServerDll agent;
    DatabaseContents_t live;
    if (!agent.getSqlDatabaseFileFileGroups(clientId, instanceId, sqlServerName, databaseId, databaseName, live))
        return failed(m_lastError, 1, agent.lastError());
    rc = storeLive(databaseId, live, error);
    if (rc != 0) return failed(m_lastError, static_cast<unsigned long>(rc), error);
    return 1;
}

int KZSQLServer::getSystemDatabases(std::list<KZSQLDatabase_t>& databases, unsigned long instanceId) {
    std::vector<DbRow> rows;
    std::string error;
    const long rc = dbQuery(nullptr,
                            "SELECT databaseName, databaseId FROM sqlDatabase WHERE instanceId = ?1 "
                            "AND (systemFlags & ?2) != 0 ORDER BY databaseId",
                            {static_cast<int64_t>(instanceId), static_cast<int64_t>(KZSQLDatabase::kSystemDatabase)},
                            &rows, &error);
    if (rc != 0) {
        if (m_properties) failed(m_properties->getLastError(), static_cast<unsigned long>(rc), error);
        return 0;
    }
    for (const DbRow& row : rows) databases.push_back({row[0].asText(), static_cast<uint64_t>(row[1].asInt64())});
    return 1;
}
