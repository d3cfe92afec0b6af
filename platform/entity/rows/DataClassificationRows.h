#pragma once
// The volumes a client's data-classification agent reported
// (DCVolumeMountPaths). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace DataClassificationRows {

// The agent's volumes in their order: seven numbers, then the mount path.
long volumes(DBtran* tran, unsigned long clientId, unsigned long appTypeId, std::vector<DbRow>& found,
             std::string& error);
// Removes the agent's volumes.
long removeVolumes(DBtran* tran, unsigned long clientId, unsigned long appTypeId, std::string& error);

}  // namespace DataClassificationRows
