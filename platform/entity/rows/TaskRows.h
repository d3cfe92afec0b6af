#pragma once
// The task manager's deletion of tasks, over its tables: a deleted task
// keeps its TM_Task row and its TM_SubTask rows, marked deleted (deleted =
// 1), as the task manager's history; its run times (TM_RunTime) and its
// entity associations (TM_AssocEntity) go, so it runs no more. A task that
// is not there, or is deleted already, leaves nothing to delete.

#include <cstdint>
#include <string>
#include <vector>

class DBtran;

namespace TaskRows {

// Deletes the tasks `taskIds` on `tran`, or in one transaction of their own
// when it is null: 0, or the database's code with its text in `error` and
// nothing deleted.
long deleteTasks(DBtran* tran, const std::vector<uint64_t>& taskIds, std::string& error);

}  // namespace TaskRows
