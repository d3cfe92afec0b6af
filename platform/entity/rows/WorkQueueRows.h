#pragma once
// The work items queued for the clients' services (APP_WorkQueue). Each
// call runs on `tran` (null: the thread's connection) and answers 0 or the
// database's code, with its text in `error`.

#include <string>

class DBtran;

namespace WorkQueueRows {

struct WorkItem {
    int token;
    unsigned long clientId, secondId;
    std::string details;
    int flags;
    long long queued;  // Unix seconds
};
long queue(const WorkItem& item, DBtran* tran, std::string* error);

}  // namespace WorkQueueRows
