// The older agent's configuration of a SQL Server instance: the instance in
// the entity store with its default backup set and subclient, and its
// sqlInstance row with the undo file path and the account, on the thread's
// transaction.

#include "platform/db/DbSql.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/SqlInstanceRows.h"
#include "platform/sqlagent/SqlLastError.h"

namespace {

constexpr const char* kBackupSetName = "defaultBackupSet";
constexpr const char* kSubclientName = "default";

}  // namespace

int KZSQLServerConfig::config() {
    if (!m_properties)
        return recordSqlFailure(m_lastError, 1, "No account is given for SQL Server [" + m_serverName + "]");
    if (m_serverName.empty()) return recordSqlFailure(m_lastError, 1, "No SQL Server name is given to configure");
    AppIdInfo info;
    info.halvornId = m_halvornId;
    info.clientId = m_clientId;
    info.appTypeId = m_appTypeId;
    info.instanceName = m_serverName;
    info.backupSetName = kBackupSetName;
    info.subclientName = kSubclientName;
    ApplicationId id;
    id.setAppIdInfo(info);
    if (id.getApplicationId() != 0) {
        id.setAppIdInfo(info);
        if (int status = id.createApplicationId())
            return recordSqlFailure(m_lastError, status, id.getErrorString(status));
    }
    if (int status = id.setDataArchiveGroup(m_archiveGroupId))
        return recordSqlFailure(m_lastError, status, id.getErrorString(status));
    AppIdInfo configured;
    id.getAppIdInfo(configured);
    const unsigned long instanceId = static_cast<unsigned long>(configured.instanceId);
    std::string error;
    if (long rc = dbExecute(nullptr,
                            "INSERT INTO sqlInstance (instanceId, serverName, undoFilePath) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (instanceId) DO UPDATE SET serverName = ?2, undoFilePath = ?3",
                            {instanceId, m_serverName, m_undoFilePath}, &error))
        return recordSqlFailure(m_lastError, rc, error);
    const KZSQLUserAndPassword& account = m_properties->getSQLUserAndPassword();
    return writeSqlInstanceAccount(instanceId, account.sqlUser(), account.sqlPassword(), m_lastError) ? 1 : 0;
}
