#pragma once
// The client of the server's workflow engine, which runs as the service
// "WorkflowEngine" of the client directory. A start is one message of type
// kStartWorkflow holding the Workflow::StartWorkflow request's text
// (NUL-terminated); the engine answers its result (0 started) and a reply
// text: the Workflow::WorkflowCompletionResponse of the run, or the reason
// of a refusal.

#include <string>

namespace Workflow {
class StartWorkflow;
}

class WorkflowControler {
public:
    static constexpr const char* kServiceHost = "WorkflowEngine";
    static constexpr unsigned long kStartWorkflow = 0x0900E101;
    static constexpr int kTimeoutSeconds = 120;

    // 0 with the engine's reply in `answer`; non-zero when the workflow did
    // not start, `answer` then an App::GenericResp with that code and the
    // reason (the engine's, or why it was not reached).
    static int StartWorkflow(const Workflow::StartWorkflow* request, std::string& answer);
};
