#pragma once
// The backup sets of virtual machines: the children a VM backup set made
// (APP_VMBackupSet) and the backup sets named by their GUIDs. Each call runs
// on `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace VmBackupSetRows {

// The children of the client's backup sets of the instance (of `backupSetId`
// alone when it is not 0), each once, by id.
long children(unsigned long clientId, unsigned long instanceId, unsigned long backupSetId, std::vector<DbRow>& found,
              DBtran* tran, std::string& error);
// The ids of the backup sets of the GUID (no row when none).
long withGuid(const std::string& guid, std::vector<DbRow>& found, DBtran* tran, std::string& error);

}  // namespace VmBackupSetRows
