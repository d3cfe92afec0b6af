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

}  // namespace TaskRows
