#include "platform/entity/SqlServerAgent.h"

#include "platform/db/DbSql.h"

#include <string>
#include <vector>

namespace {

// Removes the backup records of the instances `instances` selects, with their files: 1, or 0 with the
// reason in `lastError`.
int deleteBackupRecords(const std::string& instances, const std::vector<DbValue>& params, KZLastError& lastError) {
    const std::string backups = "SELECT id FROM sqldbbackupinfo WHERE instanceId IN (" + instances + ")";
    std::string error;
    long status = dbExecute(nullptr, "DELETE FROM sqlfileBackupinfo WHERE sqlDBbackupinfoId IN (" + backups + ")",
                            params, &error);
    if (!status)
        status =
            dbExecute(nullptr, "DELETE FROM sqldbbackupinfo WHERE instanceId IN (" + instances + ")", params, &error);
    if (!status) return 1;
    lastError.initialize(static_cast<unsigned long>(status), KZLE_Error);
    lastError.setText(("The SQL Server backup records could not be deleted: " + error).c_str());
    return 0;
}

}  // namespace

int sqlAppIdDelete(const char*, unsigned long, unsigned long clientId, unsigned long appType, KZLastError& lastError) {
    return deleteBackupRecords("SELECT instance FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2",
                               {clientId, appType}, lastError);
}

int sqlAppIdInstanceDelete(const char*, unsigned long, unsigned long, unsigned long instanceId,
                           KZLastError& lastError) {
    return deleteBackupRecords("?1", {instanceId}, lastError);
}

int sqlAppIdSubClientMarkDelete(const char*, unsigned long, KZLastError&, DBtran*) { return 1; }

int sqlCheckForDatabaseDeletionAllowed(const char*, unsigned long, unsigned long, unsigned long, KZLastError&) {
    return 1;
}

int sqlAppIdBackupSetDelete(const char*, unsigned long, unsigned long, unsigned long, unsigned long, KZLastError&) {
    return 1;
}
