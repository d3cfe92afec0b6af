#pragma once
// The workflows of the central server (APP_ZIPWorkFlowName).

#include <list>
#include <string>
#include <utility>

class DBtran;

namespace WorkflowRows {

// One workflow's row: `property` and `volProperty` as stored.
struct WorkflowRow {
    unsigned long id = 0;
    std::string name;
    unsigned long unitId = 0;
    std::string property;
    std::string volProperty;
    unsigned long long flags = 0;
    unsigned long status = 0;
};

// Reads the workflow's row; `found` false when there is none. 0 or the
// database's code, with its text in `error`.
long read(unsigned long workflowId, WorkflowRow& row, bool& found, DBtran* tran, std::string& error);
// The id of the unit's workflow named `name` (compared as the server compares names); 0 when none.
long idOfName(unsigned long unitId, const std::string& name, unsigned long& workflowId, DBtran* tran,
              std::string& error);
// Adds an empty workflow of the unit; its id in `workflowId`.
long insert(unsigned long unitId, const std::string& name, unsigned long& workflowId, DBtran* tran, std::string& error);
// Writes the row's name, flags and both property texts.
long write(const WorkflowRow& row, DBtran* tran, std::string& error);
// The ids and names of the unit's workflows, by id.
long ofUnit(unsigned long unitId, std::list<std::pair<unsigned long, std::string>>& workflows, DBtran* tran,
            std::string& error);
// The ids of the workflows of every unit of the client, by id.
long ofClient(unsigned long clientId, std::list<unsigned long>& workflowIds, DBtran* tran, std::string& error);
// Removes the workflow's row; 0 or the database's code, with its text in `error`.
long remove(unsigned long workflowId, DBtran* tran, std::string& error);

}  // namespace WorkflowRows
