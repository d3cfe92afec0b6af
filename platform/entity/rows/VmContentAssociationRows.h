#pragma once
// The virtual machines a virtual-server subclient's content names exactly
// (APP_VMContentAssociation): a row per rule type and VM name. Each call
// runs on `tran` (null: the thread's connection) and answers 0 or the
// database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace VmContentAssociationRows {

// One row when the subclient is one of the agent's.
long subclientOfAgent(long long subclientId, long long appTypeId, std::vector<DbRow>& found, DBtran* tran,
                      std::string& error);
long removeAll(long long subclientId, DBtran* tran, std::string& error);
// Adds the VM of the rule type unless the subclient has it.
long add(long long subclientId, long long ruleType, const std::string& vmName, DBtran* tran, std::string& error);

}  // namespace VmContentAssociationRows
