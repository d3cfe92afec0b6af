#pragma once
// The task manager runs as the service "TaskManager" of the client
// directory. A task is created by one message of type kCreateTask: the
// user id (64 bits, big-endian), then the task request's text
// (NUL-terminated); the answer is the service's result (0 created), then the
// reply's text, or the reason of a failure. A task is deleted over the task
// tables themselves (TaskRows.h says what a deletion removes).

#include <string>
#include <vector>

class EvTask {
public:
    static constexpr const char* kServiceHost = "TaskManager";
    static constexpr unsigned long kCreateTask = 0x0900E003;
    static constexpr int kTimeoutSeconds = 120;

    EvTask(int, int, void*, bool) {}
    // Submits the task that `text` describes and leaves the reply in `text`;
    // non-zero when it was not created (`errorText` says why). The job ids
    // are read from the reply by the caller.
    int CreateTask(std::string& text, std::vector<std::string>& jobIds, int& count, unsigned long userId,
                   std::string& errorText, int, int, bool, bool);
    // Deletes the task whose id `taskId` gives as decimal text, in a
    // transaction of its own: 0, or non-zero with `errorText` saying why (a
    // text that is no task id, a database failure).
    int deleteTaskReq(const std::string& taskId, std::string& errorText);
};
