#pragma once
// The stored configuration policies (APP_ConfigurationPolicy). Each call runs
// on `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace ConfigurationPolicyRows {

// The policies of `policyType` (only `policyId` unless it is 0) in id order:
// id, name, type, document.
long policies(DBtran* tran, long long policyType, long long policyId, std::vector<DbRow>& found, std::string& error);

}  // namespace ConfigurationPolicyRows
