#include "platform/entity/agents/SqlServerAgent.h"

#include "platform/db/DbSql.h"

#include <string>
#include <vector>

namespace {

// Runs `statements` in order on `tran` with `params`: 1, or 0 at the first
// that fails, with `what` and the database's text in `lastError`.
int executed(DBtran* tran, const std::vector<std::string>& statements, const std::vector<DbValue>& params,
             const std::string& what, KZLastError& lastError) {
    std::string error;
    for (const std::string& statement : statements)
        if (long status = dbExecute(tran, statement, params, &error)) {
            lastError.initialize(static_cast<unsigned long>(status), KZLE_Error);
            lastError.setText((what + ": " + error).c_str());
            return 0;
        }
    return 1;
}

// The statements that remove the backup records `backups` selects (ids of
// sqldbbackupinfo), their files first.
std::vector<std::string> backupRecordsOf(const std::string& backups) {
    return {"DELETE FROM sqlfileBackupinfo WHERE sqlDBbackupinfoId IN (" + backups + ")",
            "DELETE FROM sqldbbackupinfo WHERE id IN (" + backups + ")"};
}

const char* const kRecordsNotDeleted = "The SQL Server backup records could not be deleted";

}  // namespace

int sqlAppIdDelete(const char*, unsigned long, unsigned long clientId, unsigned long appType, KZLastError& lastError) {
    return executed(nullptr,
                    backupRecordsOf("SELECT id FROM sqldbbackupinfo WHERE instanceId IN (SELECT instance FROM "
                                    "APP_Application WHERE clientId = ?1 AND appTypeId = ?2)"),
                    {clientId, appType}, kRecordsNotDeleted, lastError);
}

int sqlAppIdInstanceDelete(const char*, unsigned long, unsigned long, unsigned long instanceId,
                           KZLastError& lastError) {
    return executed(nullptr, backupRecordsOf("SELECT id FROM sqldbbackupinfo WHERE instanceId = ?1"), {instanceId},
                    kRecordsNotDeleted, lastError);
}

int sqlAppIdSubClientMarkDelete(const char*, unsigned long subclientId, KZLastError& lastError, DBtran* tran) {
    return executed(
        tran, {"UPDATE sqlFileSubClient SET deleted = 1 WHERE applicationNumber = ?1 AND deleted = 0"}, {subclientId},
        "The SQL Server file subclient of subclient " + std::to_string(subclientId) + " could not be marked deleted",
        lastError);
}

int sqlCheckForDatabaseDeletionAllowed(const char*, unsigned long, unsigned long, unsigned long backupSetId,
                                       KZLastError& lastError) {
    // The records the deletion removes must be readable; no database is kept
    // from deletion otherwise.
    std::vector<DbRow> rows;
    std::string error;
    const long status = dbQuery(nullptr,
                                "SELECT (SELECT COUNT(*) FROM sqlDatabase WHERE databaseId = ?1), (SELECT COUNT(*) "
                                "FROM sqlDatabaseBackupSet WHERE backupSetId = ?1)",
                                {backupSetId}, &rows, &error);
    if (status == 0) return 1;
    lastError.initialize(static_cast<unsigned long>(status), KZLE_Error);
    lastError.setText(
        ("The SQL Server databases of backup set " + std::to_string(backupSetId) + " could not be read: " + error)
            .c_str());
    return 0;
}

int sqlAppIdBackupSetDelete(const char*, unsigned long, unsigned long clientId, unsigned long,
                            unsigned long backupSetId, KZLastError& lastError) {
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
    return executed(nullptr, statements, {backupSetId, clientId},
                    "The SQL Server records of backup set " + std::to_string(backupSetId) + " could not be deleted",
                    lastError);
}
