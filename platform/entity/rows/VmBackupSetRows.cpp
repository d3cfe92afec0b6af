#include "platform/entity/rows/VmBackupSetRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace VmBackupSetRows {

using namespace RowQueries;

long children(unsigned long clientId, unsigned long instanceId, unsigned long backupSetId, std::vector<DbRow>& found,
              DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT DISTINCT V.ChildBackupSetId FROM APP_VMBackupSet V WHERE V.ParentBackupSetId IN (SELECT "
                "backupSet FROM APP_Application WHERE clientId = ?1 AND instance = ?2 AND (?3 = 0 OR backupSet = ?3)) "
                "ORDER BY 1",
                {clientId, instanceId, backupSetId}, found, &error);
}

long withGuid(const std::string& guid, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT id FROM APP_BackupSetName WHERE GUID = ?1", {guid}, found, &error);
}

}  // namespace VmBackupSetRows
