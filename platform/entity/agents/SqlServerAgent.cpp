#include "platform/entity/agents/SqlServerAgent.h"

#include "platform/entity/rows/SqlServerRecordRows.h"

#include <string>
#include <vector>

namespace {

// 1 when `status` is 0, else 0 with `what` and the database's text in `lastError`.
int succeeded(long status, const std::string& error, const std::string& what, KZLastError& lastError) {
    if (status == 0) return 1;
    lastError.initialize(static_cast<unsigned long>(status), KZLE_Error);
    lastError.setText((what + ": " + error).c_str());
    return 0;
}

const char* const kRecordsNotDeleted = "The SQL Server backup records could not be deleted";

}  // namespace

int sqlAppIdDelete(const char*, unsigned long, unsigned long clientId, unsigned long appType, KZLastError& lastError) {
    std::string error;
    const long status = SqlServerRecordRows::removeAgentBackups(clientId, appType, &error);
    return succeeded(status, error, kRecordsNotDeleted, lastError);
}

int sqlAppIdInstanceDelete(const char*, unsigned long, unsigned long, unsigned long instanceId,
                           KZLastError& lastError) {
    std::string error;
    const long status = SqlServerRecordRows::removeInstanceBackups(instanceId, &error);
    return succeeded(status, error, kRecordsNotDeleted, lastError);
}

int sqlAppIdSubClientMarkDelete(const char*, unsigned long subclientId, KZLastError& lastError, DBtran* tran) {
    std::string error;
    const long status = SqlServerRecordRows::markFileSubclientDeleted(subclientId, tran, &error);
    return succeeded(
        status, error,
        "The SQL Server file subclient of subclient " + std::to_string(subclientId) + " could not be marked deleted",
        lastError);
}

int sqlCheckForDatabaseDeletionAllowed(const char*, unsigned long, unsigned long, unsigned long backupSetId,
                                       KZLastError& lastError) {
    // The records the deletion removes must be readable; no database is kept
    // from deletion otherwise.
    std::vector<DbRow> rows;
    std::string error;
    const long status = SqlServerRecordRows::countBackupSetDatabases(backupSetId, rows, &error);
    return succeeded(status, error,
                     "The SQL Server databases of backup set " + std::to_string(backupSetId) + " could not be read",
                     lastError);
}

int sqlAppIdBackupSetDelete(const char*, unsigned long, unsigned long clientId, unsigned long,
                            unsigned long backupSetId, KZLastError& lastError) {
    std::string error;
    const long status = SqlServerRecordRows::removeBackupSet(backupSetId, clientId, &error);
    return succeeded(status, error,
                     "The SQL Server records of backup set " + std::to_string(backupSetId) + " could not be deleted",
                     lastError);
}
