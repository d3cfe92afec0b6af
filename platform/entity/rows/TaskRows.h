#pragma once
// The task manager's deletion of tasks, over its tables: a deleted task
// keeps its TM_Task row and its TM_SubTask rows, marked deleted (deleted =
// 1), as the task manager's history; its run times (TM_RunTime) and its
// entity associations (TM_AssocEntity) go, so it runs no more. A task that
// is not there, or is deleted already, leaves nothing to delete.

#include "platform/db/DbValue.h"

#include <cstdint>
#include <string>
#include <vector>

class DBtran;

namespace TaskRows {

// Deletes the tasks `taskIds` on `tran`, or in one transaction of their own
// when it is null: 0, or the database's code with its text in `error` and
// nothing deleted.
long deleteTasks(DBtran* tran, const std::vector<uint64_t>& taskIds, std::string& error);

// The agent entity whose tasks the job manager's clean-up removes whole,
// rows and all: the client's agent, of the instance, backup set and
// subclient (any for 0), and the task type it takes.
struct AgentTasks {
    unsigned long clientId, appType, instanceId, backupSetId, subclientId;
    int taskType;
};
// The tasks of the type whose only entities are the agent's: taskId.
long endingAgentTasks(const AgentTasks& agent, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Removes the agent's entities from the tasks of the type.
long removeAgentAssociations(const AgentTasks& agent, DBtran* tran, std::string* error);
// The tasks of the type whose only entity is the client group: taskId.
long endingGroupTasks(unsigned long groupId, int taskType, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Removes the client group from every task.
long removeGroupAssociations(unsigned long groupId, DBtran* tran, std::string* error);
// The tasks of the type with an entity of the agent (instance field unused), once each: taskId.
long agentTasks(const AgentTasks& agent, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Removes the task with its subtasks and their run times, stopping at the first failure.
long removeTask(const DbValue& taskId, DBtran* tran, std::string* error);
// As removeTask, its entity associations too.
long removeTaskWithAssociations(const DbValue& taskId, DBtran* tran, std::string* error);

}  // namespace TaskRows
