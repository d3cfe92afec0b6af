#pragma once
// The workflows of the central server (APP_ZIPWorkFlowName).

#include <string>

class DBtran;

namespace WorkflowRows {

// Removes the workflow's row; 0 or the database's code, with its text in `error`.
long remove(unsigned long workflowId, DBtran* tran, std::string& error);

}  // namespace WorkflowRows
