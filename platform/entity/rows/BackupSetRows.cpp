/*
 * Looks up a backup set's GUID by its id, leaving `found` to show whether there was a row.
 */
#include "platform/entity/rows/BackupSetRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace BackupSetRows {

long guid(unsigned long backupSetId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return RowQueries::rows(tran, "SELECT GUID FROM APP_BackupSetName WHERE id = ?1", {backupSetId}, found, &error);
}

}  // namespace BackupSetRows
