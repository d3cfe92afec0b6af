#include "platform/entity/services/EvTask.h"

#include "platform/entity/rows/TaskRows.h"
#include "platform/net/ClientStatusExchange.h"

int EvTask::CreateTask(std::string& text, std::vector<std::string>& jobIds, int& count, unsigned long userId,
                       std::string& errorText, int, int, bool, bool) {
    jobIds.clear();
    count = 0;
    return static_cast<int>(
        ClientStatusExchange::exchangeText(kServiceHost, kCreateTask, {userId}, text, errorText, kTimeoutSeconds));
}

int EvTask::deleteTaskReq(const std::string& taskId, std::string& errorText) {
    const bool digits =
        !taskId.empty() && taskId.size() <= 10 && taskId.find_first_not_of("0123456789") == std::string::npos;
    const unsigned long long id = digits ? std::stoull(taskId) : 0;
    if (!digits || id == 0 || id > 0xFFFFFFFFull) {
        errorText = "Invalid task id [" + taskId + "]";
        return -1;
    }
    return static_cast<int>(TaskRows::deleteTasks(nullptr, {id}, errorText));
}
