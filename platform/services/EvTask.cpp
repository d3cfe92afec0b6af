#include "platform/services/EvTask.h"

#include "platform/net/ClientStatusExchange.h"

int EvTask::CreateTask(std::string& text, std::vector<std::string>& jobIds, int& count, unsigned long userId,
                       std::string& errorText, int, int, bool, bool) {
    jobIds.clear();
    count = 0;
    return static_cast<int>(
        ClientStatusExchange::exchangeText(kServiceHost, kCreateTask, {userId}, text, errorText, kTimeoutSeconds));
}
