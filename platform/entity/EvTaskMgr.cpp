#include "platform/entity/EvTaskMgr.h"

#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/TaskRows.h"

#include <cstdint>
#include <vector>

int EvTaskMgr::controlTaskManager(int, int, int, int, unsigned long classKey, const std::string& request, bool, void*,
                                  bool, std::string& errorText, bool) {
    TMMsg::TaskOperationReq operation;
    if (classKey != operation.getTagID()) {
        errorText = "The task manager serves no request of class key [" + std::to_string(classKey) + "]";
        return -1;
    }
    TMMsg::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    if (operation.unserialize(request) != 0) {
        errorText = "The task operation request cannot be read";
        return -1;
    }
    namespace Fields = TMMsg::TaskOperationReqFields;
    if (const long long asked = operation.getint64(Fields::operation); asked != kDeleteTasks) {
        errorText = "Task operation [" + std::to_string(asked) + "] is not available";
        return -1;
    }
    std::vector<uint64_t> taskIds;
    if (const auto* ids = operation.getlistint64(Fields::taskIds, false))
        for (int64_t id : *ids) taskIds.push_back(static_cast<uint64_t>(id));
    if (auto* tasks = operation.getlistobject<KzEntities::TaskEntity>(Fields::tasks, false))
        for (const KzEntities::TaskEntity& task : *tasks)
            taskIds.push_back(static_cast<uint64_t>(task.getint64(KzEntities::TaskEntityFields::taskId)));
    return static_cast<int>(TaskRows::deleteTasks(nullptr, taskIds, errorText));
}
