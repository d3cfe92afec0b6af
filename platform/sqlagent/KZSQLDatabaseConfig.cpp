// The older agent's registration of a database as a backup set and the
// switches of its next backups (schema/sql_older_agent.sql and the page's
// schema/sql_database_backup_sets.sql), on the thread's transaction.

#include "platform/db/DbSql.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/SqlInstanceRows.h"
#include "platform/sqlagent/SqlLastError.h"

#include <vector>

int KZSQLDatabase::query(unsigned long instanceId, const char* databaseName) {
    unsigned long databaseId = instanceId;
    if (databaseName) {
        std::vector<DbRow> rows;
        std::string error;
        const long rc =
            dbQuery(nullptr, "SELECT databaseId FROM sqlDatabase WHERE instanceId = ?1 AND databaseName = ?2",
                    {instanceId, std::string(databaseName)}, &rows, &error);
        if (rc != 0 || rows.empty())
            return recordSqlFailure(m_lastError, rc,
                                    rc != 0 ? error
                                            : "The SQL Server database " + std::string(databaseName) + " of instance " +
                                                  std::to_string(instanceId) + " is not known");
        databaseId = static_cast<unsigned long>(rows[0][0].asInt64());
    }
    if (query(databaseId) != 1) return 0;
    std::vector<DbRow> switches;
    std::string error;
    const long rc = dbQuery(nullptr,
                            "SELECT nextFullAllowed, fileFullOn, nextFileFullAllowed FROM sqlDatabaseBackupSet "
                            "WHERE backupSetId = ?1",
                            {databaseId}, &switches, &error);
    if (rc != 0) return recordSqlFailure(m_lastError, rc, error);
    m_switches = {};
    if (!switches.empty())
        m_switches = {switches[0][0].asInt64() != 0, switches[0][1].asInt64() != 0, switches[0][2].asInt64() != 0};
    return 1;
}

int KZSQLDatabase::query(const std::string& clientName, const std::string& sqlServerName,
                         const std::string& databaseName) {
    unsigned long instanceId = 0;
    if (findSqlInstance(clientName, sqlServerName, instanceId, m_lastError) != 0) return 0;
    return query(instanceId, databaseName.c_str());
}

int KZSQLDatabase::updateAllowFlags() {
    std::string error;
    const long rc = dbExecute(nullptr,
                              "INSERT INTO sqlDatabaseBackupSet (backupSetId, nextFullAllowed, fileFullOn, "
                              "nextFileFullAllowed, systemFlags) VALUES (?1, ?2, ?3, ?4, ?5) "
                              "ON CONFLICT (backupSetId) DO UPDATE SET nextFullAllowed = ?2, fileFullOn = ?3, "
                              "nextFileFullAllowed = ?4",
                              {m_databaseId, m_switches.nextFull ? 1 : 0, m_switches.fileFull ? 1 : 0,
                               m_switches.nextFileFull ? 1 : 0, m_systemFlags},
                              &error);
    return rc == 0 ? 1 : recordSqlFailure(m_lastError, rc, error);
}

int KZSQLDatabase::config(const std::string& clientName, const std::string& sqlServerName,
                          const std::string& databaseName, unsigned long storagePolicy) {
    std::vector<DbRow> owner;
    std::string error;
    long rc = dbQuery(nullptr,
                      "SELECT a.clientId, a.appTypeId, s.instanceId FROM sqlInstance s "
                      "JOIN APP_Application a ON a.instance = s.instanceId "
                      "JOIN APP_Client c ON c.id = a.clientId AND c.name = ?1 "
                      "WHERE s.serverName = ?2 ORDER BY a.id LIMIT 1",
                      {clientName, sqlServerName}, &owner, &error);
    if (rc != 0 || owner.empty())
        return recordSqlFailure(
            m_lastError, rc,
            rc != 0 ? error : "The SQL Server " + sqlServerName + " of client " + clientName + " is not known");
    const unsigned long instanceId = static_cast<unsigned long>(owner[0][2].asInt64());
    if (query(instanceId, databaseName.c_str()) == 1) {
        ApplicationId id(0, m_applicationNumber);
        if (int status = id.setDataArchiveGroup(storagePolicy))
            return recordSqlFailure(m_lastError, status, id.getErrorString(status));
        return 1;
    }
    AppIdInfo info;
    info.clientId = static_cast<unsigned long long>(owner[0][0].asInt64());
    info.appTypeId = static_cast<unsigned long long>(owner[0][1].asInt64());
    info.instanceId = instanceId;
    info.backupSetName = databaseName;
    info.subclientName = "default";
    ApplicationId id;
    id.setAppIdInfo(info);
    unsigned long number = 0;
    int status = id.createApplicationId();
    if (status == 0) status = id.getAppId(number);
    if (status == 0) status = id.setDataArchiveGroup(storagePolicy);
    if (status != 0) return recordSqlFailure(m_lastError, status, id.getErrorString(status));
    AppIdInfo created;
    id.getAppIdInfo(created);
    const unsigned long backupSetId = static_cast<unsigned long>(created.backupSetId);
    rc = dbExecute(nullptr,
                   "INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, applicationNumber) "
                   "VALUES (?1, ?2, ?3, ?4)",
                   {backupSetId, instanceId, databaseName, number}, &error);
    if (rc != 0) return recordSqlFailure(m_lastError, rc, error);
    return query(instanceId, databaseName.c_str());
}
