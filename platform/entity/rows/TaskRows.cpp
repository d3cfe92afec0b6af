#include "platform/entity/rows/TaskRows.h"

#include "platform/db/TranWrapper.h"
#include "platform/entity/rows/RowQueries.h"

namespace TaskRows {

long deleteTasks(DBtran* tran, const std::vector<uint64_t>& taskIds, std::string& error) {
    static const char* const kDeletion[] = {
        "UPDATE TM_Task SET deleted = 1 WHERE taskId = ?1",
        "DELETE FROM TM_RunTime WHERE subTaskId IN (SELECT subTaskId FROM TM_SubTask WHERE taskId = ?1)",
        "UPDATE TM_SubTask SET deleted = 1 WHERE taskId = ?1",
        "DELETE FROM TM_AssocEntity WHERE taskId = ?1",
    };
    TranWrapper wrapper(tran, "TaskRows::deleteTasks");
    if (long status = wrapper.ensureTran(&error)) return status;
    for (uint64_t taskId : taskIds)
        for (const char* statement : kDeletion)
            if (long status = RowQueries::execute(wrapper, statement, {static_cast<int64_t>(taskId)}, &error)) {
                std::string ignored;
                wrapper.rollbackIfOwnTran(&ignored);
                return status;
            }
    return wrapper.commitIfOwnTran(&error);
}

namespace {

// The agent's entities: ?1 client, ?2 agent, ?3 instance, ?4 backup set, ?5 subclient.
const std::string kAgentEntity =
    "E.clientId = ?1 AND E.appTypeId = ?2 AND (?3 = 0 OR E.instanceId = ?3) AND "
    "(?4 = 0 OR E.backupSetId = ?4) AND (?5 = 0 OR E.subclientId = ?5)";

std::vector<DbValue> agentParams(const AgentTasks& agent) {
    return {agent.clientId, agent.appType, agent.instanceId, agent.backupSetId, agent.subclientId, agent.taskType};
}

long executeAll(DBtran* tran, std::initializer_list<const char*> statements, const DbValue& taskId,
                std::string* error) {
    for (const char* sql : statements)
        if (long status = RowQueries::execute(tran, sql, {taskId}, error)) return status;
    return 0;
}

}  // namespace

long endingAgentTasks(const AgentTasks& agent, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return RowQueries::rows(tran,
                            "SELECT T.taskId FROM TM_Task T WHERE T.taskType = ?6 AND EXISTS (SELECT 1 FROM "
                            "TM_AssocEntity E WHERE E.taskId = T.taskId AND " +
                                kAgentEntity +
                                ") AND NOT EXISTS (SELECT 1 FROM TM_AssocEntity E WHERE "
                                "E.taskId = T.taskId AND NOT (" +
                                kAgentEntity + "))",
                            agentParams(agent), found, error);
}

long removeAgentAssociations(const AgentTasks& agent, DBtran* tran, std::string* error) {
    return RowQueries::execute(tran,
                               "DELETE FROM TM_AssocEntity AS E WHERE " + kAgentEntity +
                                   " AND E.taskId IN (SELECT taskId FROM TM_Task WHERE taskType = ?6)",
                               agentParams(agent), error);
}

long endingGroupTasks(unsigned long groupId, int taskType, std::vector<DbRow>& found, DBtran* tran,
                      std::string* error) {
    return RowQueries::rows(tran,
                            "SELECT T.taskId FROM TM_Task T WHERE T.taskType = ?2 AND EXISTS (SELECT 1 FROM "
                            "TM_AssocEntity E WHERE E.taskId = T.taskId AND E.clientGroupId = ?1) AND NOT EXISTS "
                            "(SELECT 1 FROM TM_AssocEntity E WHERE E.taskId = T.taskId AND E.clientGroupId != ?1)",
                            {groupId, taskType}, found, error);
}

long removeGroupAssociations(unsigned long groupId, DBtran* tran, std::string* error) {
    return RowQueries::execute(tran, "DELETE FROM TM_AssocEntity WHERE clientGroupId = ?1", {groupId}, error);
}

long agentTasks(const AgentTasks& agent, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return RowQueries::rows(tran,
                            "SELECT DISTINCT T.taskId FROM TM_Task T JOIN TM_AssocEntity E ON E.taskId = T.taskId "
                            "WHERE T.taskType = ?5 AND E.clientId = ?1 AND E.appTypeId = ?2 AND (?3 = 0 OR "
                            "E.instanceId = ?3) AND (?4 = 0 OR E.backupSetId = ?4)",
                            {agent.clientId, agent.appType, agent.instanceId, agent.backupSetId, agent.taskType}, found,
                            error);
}

long removeTask(const DbValue& taskId, DBtran* tran, std::string* error) {
    return executeAll(tran,
                      {"DELETE FROM TM_RunTime WHERE subTaskId IN (SELECT subTaskId FROM TM_SubTask WHERE taskId = ?1)",
                       "DELETE FROM TM_SubTask WHERE taskId = ?1", "DELETE FROM TM_Task WHERE taskId = ?1"},
                      taskId, error);
}

long removeTaskWithAssociations(const DbValue& taskId, DBtran* tran, std::string* error) {
    return executeAll(tran,
                      {"DELETE FROM TM_RunTime WHERE subTaskId IN (SELECT subTaskId FROM TM_SubTask WHERE taskId = ?1)",
                       "DELETE FROM TM_SubTask WHERE taskId = ?1", "DELETE FROM TM_AssocEntity WHERE taskId = ?1",
                       "DELETE FROM TM_Task WHERE taskId = ?1"},
                      taskId, error);
}

}  // namespace TaskRows
