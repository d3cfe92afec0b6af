// The task manager's deletion over its tables: by id text (EvTask) and by
// the task operation request (EvTaskMgr).

#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/services/EvTask.h"
#include "platform/entity/services/EvTaskMgr.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace task_deletion_test {

// Tasks 77 and 78, each with a subtask, its run time and an entity association.
class TaskDeletion : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        TMMsg::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        sql("INSERT INTO TM_Task (taskId, taskName) VALUES (77, 'grc'), (78, 'backup')");
        sql("INSERT INTO TM_SubTask (subTaskId, taskId) VALUES (1, 77), (2, 78)");
        sql("INSERT INTO TM_RunTime (subTaskId, nextRunTime) VALUES (1, 100), (2, 100)");
        sql("INSERT INTO TM_AssocEntity (taskId, clientId) VALUES (77, 5), (78, 5)");
    }
    // Each task as "id:deleted:subtasks deleted:run times:associations".
    static std::vector<std::string> tasks() {
        return column(
            "SELECT t.taskId || ':' || t.deleted || ':' || (SELECT group_concat(s.deleted) FROM TM_SubTask s WHERE "
            "s.taskId = t.taskId) || ':' || (SELECT COUNT(*) FROM TM_RunTime r JOIN TM_SubTask s ON s.subTaskId = "
            "r.subTaskId WHERE s.taskId = t.taskId) || ':' || (SELECT COUNT(*) FROM TM_AssocEntity e WHERE e.taskId "
            "= t.taskId) FROM TM_Task t ORDER BY t.taskId");
    }
    static std::string request(long long operation, std::vector<int64_t> ids, std::vector<long long> entities) {
        TMMsg::TaskOperationReq request;
        request.setint64(TMMsg::TaskOperationReqFields::operation, operation);
        if (!ids.empty()) request.setlistint64(TMMsg::TaskOperationReqFields::taskIds, ids);
        std::vector<KzEntities::TaskEntity> tasks;
        for (long long id : entities) {
            KzEntities::TaskEntity task;
            task.setint64(KzEntities::TaskEntityFields::taskId, id);
            tasks.push_back(task);
        }
        if (!tasks.empty()) request.setlistobject(TMMsg::TaskOperationReqFields::tasks, tasks);
        std::string xml;
        EXPECT_EQ(request.serialize(xml, false), 0);
        return xml;
    }
};

TEST_F(TaskDeletion, ATaskDeletedByItsIdTextKeepsItsRowsMarked) {
    struct Case {
        const char* name;
        std::string id;
        int result;
        std::vector<std::string> tasks;
    };
    const std::vector<Case> cases = {
        {"a task", "77", 0, {"77:1:1:0:0", "78:0:0:1:1"}},
        {"a task that is not there", "5", 0, {"77:0:0:1:1", "78:0:0:1:1"}},
        {"no number", "77; DELETE FROM TM_Task", -1, {"77:0:0:1:1", "78:0:0:1:1"}},
        {"an empty text", "", -1, {"77:0:0:1:1", "78:0:0:1:1"}},
        {"beyond 32 bits", "4294967296", -1, {"77:0:0:1:1", "78:0:0:1:1"}},
    };
    for (const Case& c : cases) {
        sql("UPDATE TM_Task SET deleted = 0");
        sql("UPDATE TM_SubTask SET deleted = 0");
        sql("INSERT OR IGNORE INTO TM_RunTime (subTaskId, nextRunTime) VALUES (1, 100)");
        if (number("SELECT COUNT(*) FROM TM_AssocEntity WHERE taskId = 77") == 0)
            sql("INSERT INTO TM_AssocEntity (taskId, clientId) VALUES (77, 5)");
        std::string error;
        EXPECT_EQ(EvTask(0, 0, nullptr, false).deleteTaskReq(c.id, error), c.result) << c.name;
        EXPECT_EQ(error.empty(), c.result == 0) << c.name << ": " << error;
        EXPECT_EQ(tasks(), c.tasks) << c.name;
    }
}

TEST_F(TaskDeletion, TheTaskManagerDeletesEveryTaskItsRequestNames) {
    struct Case {
        const char* name;
        unsigned long classKey;
        std::string request;
        bool done;
        std::vector<std::string> tasks;
    };
    const unsigned long key = TMMsg::TaskOperationReq().getTagID();
    const std::vector<std::string> untouched = {"77:0:0:1:1", "78:0:0:1:1"};
    const std::vector<Case> cases = {
        {"by ids and entities", key, request(3, {77}, {78}), true, {"77:1:1:0:0", "78:1:1:0:0"}},
        {"by entity only", key, request(3, {}, {78}), true, {"77:0:0:1:1", "78:1:1:0:0"}},
        {"another operation", key, request(1, {77}, {}), false, untouched},
        {"another class", key + 1, request(3, {77}, {}), false, untouched},
        {"a request that does not decode", key, "<TMMsg_Other/>", false, untouched},
    };
    for (const Case& c : cases) {
        EvTaskMgr taskManager;
        std::string xml = c.request;
        const int result =
            taskManager.controlTaskManager(2, 0, 1, 0, c.classKey, xml, false, nullptr, false, "", false);
        EXPECT_EQ(result == 0, c.done) << c.name << ": " << taskManager.getErrorString();
        EXPECT_EQ(tasks(), c.tasks) << c.name;
        sql("UPDATE TM_Task SET deleted = 0");
        sql("UPDATE TM_SubTask SET deleted = 0");
        sql("INSERT OR IGNORE INTO TM_RunTime (subTaskId, nextRunTime) VALUES (1, 100), (2, 100)");
        sql("DELETE FROM TM_AssocEntity");
        sql("INSERT INTO TM_AssocEntity (taskId, clientId) VALUES (77, 5), (78, 5)");
    }
}

}  // namespace task_deletion_test
