#include "platform/entity/SqlServerAgent.h"

#include "platform/db/DbSql.h"

#include <string>

int sqlAppIdDelete(const char*, unsigned long, unsigned long clientId, unsigned long appType, KZLastError& lastError) {
    const char* const agentBackups =
        "SELECT id FROM sqldbbackupinfo WHERE instanceId IN "
        "(SELECT instance FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2)";
    std::string error;
    long status = dbExecute(
        nullptr, std::string("DELETE FROM sqlfileBackupinfo WHERE sqlDBbackupinfoId IN (") + agentBackups + ")",
        {clientId, appType}, &error);
    if (!status)
        status = dbExecute(nullptr,
                           "DELETE FROM sqldbbackupinfo WHERE instanceId IN "
                           "(SELECT instance FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2)",
                           {clientId, appType}, &error);
    if (!status) return 1;
    lastError.initialize(static_cast<unsigned long>(status), KZLE_Error);
    lastError.setText(("The SQL Server backup records could not be deleted: " + error).c_str());
    return 0;
}

int sqlAppIdSubClientMarkDelete(const char*, unsigned long, KZLastError&, DBtran*) { return 1; }

int sqlCheckForDatabaseDeletionAllowed(const char*, unsigned long, unsigned long, unsigned long, KZLastError&) {
    return 1;
}

int sqlAppIdBackupSetDelete(const char*, unsigned long, unsigned long, unsigned long, unsigned long, KZLastError&) {
    return 1;
}
