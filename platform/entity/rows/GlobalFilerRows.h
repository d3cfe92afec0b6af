#pragma once
// The global filers (APP_GlobalFiler). Each call runs on `tran` (null: the
// thread's connection) and answers 0 or the database's code, with its text
// in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace GlobalFilerRows {

// The filer's name (no row when it has none).
long name(unsigned long filerId, std::vector<DbRow>& found, DBtran* tran, std::string& error);

}  // namespace GlobalFilerRows
