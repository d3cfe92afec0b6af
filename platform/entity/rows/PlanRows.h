#pragma once
// The plans (App_Plan) and their properties (App_PlanProp, current rows
// modified 0). Each call runs on `tran` (null: the thread's connection) and
// answers 0 or the database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace PlanRows {

// The plan's id and its "Storage Policy Id" (null when it has none); no row when there is no plan.
long storagePolicy(int planId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
// The plan's "Storage Policy Id" and "Default Brankel" rows: attrName, attrVal; none when there is no plan.
long defaults(int planId, std::vector<DbRow>& found, DBtran* tran, std::string& error);

}  // namespace PlanRows
