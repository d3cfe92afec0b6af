#include "platform/entity/rows/SqlServerRecordRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace SqlServerRecordRows {

using namespace RowQueries;

namespace {

// Runs `statements` in order with `params`, stopping at the first that fails.
long executeAll(DBtran* tran, const std::vector<std::string>& statements, const std::vector<DbValue>& params,
                std::string* error) {
    for (const std::string& statement : statements)
        if (long status = execute(tran, statement, params, error)) return status;
    return 0;
}

// The statements that remove the backup records `backups` selects (ids of
// sqldbbackupinfo), their files first.
std::vector<std::string> backupRecordsOf(const std::string& backups) {
    return {"DELETE FROM sqlfileBackupinfo WHERE sqlDBbackupinfoId IN (" + backups + ")",
            "DELETE FROM sqldbbackupinfo WHERE id IN (" + backups + ")"};
}

}  // namespace

long removeAgentBackups(unsigned long clientId, unsigned long appType, std::string* error) {
    return executeAll(nullptr,
                      backupRecordsOf("SELECT id FROM sqldbbackupinfo WHERE instanceId IN (SELECT instance FROM "
                                      "APP_Application WHERE clientId = ?1 AND appTypeId = ?2)"),
                      {clientId, appType}, error);
}

long removeInstanceBackups(unsigned long instanceId, std::string* error) {
    return executeAll(nullptr, backupRecordsOf("SELECT id FROM sqldbbackupinfo WHERE instanceId = ?1"), {instanceId},
                      error);
}

long markFileSubclientDeleted(unsigned long subclientId, DBtran* tran, std::string* error) {
    return execute(tran, "UPDATE sqlFileSubClient SET deleted = 1 WHERE applicationNumber = ?1 AND deleted = 0",
                   {subclientId}, error);
}

long countBackupSetDatabases(unsigned long backupSetId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT (SELECT COUNT(*) FROM sqlDatabase WHERE databaseId = ?1), (SELECT COUNT(*) "
                "FROM sqlDatabaseBackupSet WHERE backupSetId = ?1)",
                {backupSetId}, found, error);
}

long removeBackupSet(unsigned long backupSetId, unsigned long clientId, std::string* error) {
    std::vector<std::string> statements = backupRecordsOf(
        "SELECT id FROM sqldbbackupinfo WHERE appId IN (SELECT id FROM APP_Application WHERE backupSet = ?1 AND "
        "clientId = ?2)");
    for (const char* statement :
         {"DELETE FROM sqlFileSubClientContent WHERE fileSubClientId IN (SELECT fileSubClientId FROM "
          "sqlFileSubClient WHERE databaseId = ?1)",
          "DELETE FROM sqlFileSubClient WHERE databaseId = ?1", "DELETE FROM sqlFile WHERE databaseId = ?1",
          "DELETE FROM sqlFileGroup WHERE databaseId = ?1", "DELETE FROM sqlDatabase WHERE databaseId = ?1",
          "DELETE FROM sqlDatabaseBackupSet WHERE backupSetId = ?1"})
        statements.emplace_back(statement);
    return executeAll(nullptr, statements, {backupSetId, clientId}, error);
}

}  // namespace SqlServerRecordRows
