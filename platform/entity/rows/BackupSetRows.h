#pragma once
// The backup sets' own rows (APP_BackupSetName). Each call runs on `tran`
// (null: the thread's connection) and answers 0 or the database's code,
// with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace BackupSetRows {

// The backup set's GUID (no row when it has none).
long guid(unsigned long backupSetId, std::vector<DbRow>& found, DBtran* tran, std::string& error);

}  // namespace BackupSetRows
