#pragma once
// The client-update work queue: a work item asks the service to carry an
// update of `token` to a client. Items are rows of APP_WorkQueue written on
// the caller's transaction (or the thread's open one), so they go only when
// it commits.

#include <string>

class CWorkQueueRequest {
public:
    // 1 when queued, 0 otherwise (the text goes to the log). The three flags
    // are kept with the item as bits 1, 2 and 4; `context` is the DBtran the
    // item is queued on (null: the thread's).
    static int SubmitWorkQueueRequest(int token, unsigned long clientId, unsigned long secondId,
                                      const std::string& details, void* context, bool flag1, bool flag2, bool flag3);
};
