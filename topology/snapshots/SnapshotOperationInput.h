#pragma once
// The input file of a snapshot operation and the start of the workflow
// "Snap-UserOperations" that reads it.

#include "platform/thread/KzCriticalSection.h"

#include <string>

// Held while one input file is written and closed.
extern KzCriticalSection snapOperationFileLock;

struct SnapWorkflowStart {
    bool started = false;
    long long jobId = 0;
    std::string failure;  // why it did not start (the peer's text, possibly empty)
};

// Writes `json` into a new owner-only file of the installation's temporary
// folder and starts the workflow on it as the administrator. On failure the
// file is removed.
SnapWorkflowStart startSnapOperationWorkflow(const std::string& json);
