#pragma once
// The task manager's operations on stored tasks, run over its tables here:
// the request names its class by key and comes as its XML text. Only the
// deletion of a TMMsg::TaskOperationReq (operation 3) is served; it deletes
// every task the request names (its ids and its task entities) in one
// transaction, as TaskRows.h says.

#include <string>

class EvTaskMgr {
public:
    static constexpr long kDeleteTasks = 3;

    // The leading numbers and the flags after the request are the caller's
    // routing of the request and ask nothing here. 0 when done, else
    // non-zero with `errorText` saying why: a request of another class or
    // operation, one that does not decode, a database failure.
    static int controlTaskManager(int, int, int, int, unsigned long classKey, const std::string& request, bool, void*,
                                  bool, std::string& errorText, bool);
};
