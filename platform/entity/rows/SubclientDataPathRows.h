#pragma once
// The data paths of the subclients (APP_SubclientDataPath), one row per
// association in the order made. Each call runs on `tran` (null: the
// thread's connection) and answers 0 or the database's code, with its text
// in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace SubclientDataPathRows {

// The subclient's associations, by id: subclientId, dataPathId, kind, copyId, archGroupId, flags.
long paths(unsigned long subclientId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
struct Path {
    long long subclientId = 0, dataPathId = 0, kind = 0, copyId = 0, archGroupId = 0, flags = 0;
};
// Records the association unless the subclient holds one of the same data path, kind and copy.
long addPath(const Path& path, DBtran* tran, std::string& error);

}  // namespace SubclientDataPathRows
