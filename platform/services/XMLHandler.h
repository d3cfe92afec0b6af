#pragma once
// Requests of the server's other services that travel as XML text, each sent
// to the service that answers its message set, at the endpoint the client
// directory gives that service (`[ClientMachines] NAME = 127.0.0.1:PORT`):
// job-manager requests to "JobManager", task-manager requests to
// "TaskManager", every other one to the media manager ("MediaManager"). A
// request is one message of type kRequest: the acting user and the request's
// tag id (64 bits each, big-endian), then the request text (NUL-terminated);
// the answer is the service's result (0 done), then the reply text, or the
// reason of a failure. A request this library answers itself goes to the
// handler registered for its message type, in process.

#include <string>

class XMLHandler {
public:
    static constexpr const char* kServiceHost = "MediaManager";
    static constexpr unsigned long kRequest = 0x0900E001;
    static constexpr int kTimeoutSeconds = 120;
    // Non-zero when not done, explained in `errorText`; `text` carries the
    // request in and the reply out.
    static long handleXMLReq(int userId, unsigned long messageType, std::string& text, std::string& errorText,
                             const char* reserved, int flags);
    // The service that answers requests of `messageType`.
    static const char* serviceOf(unsigned long messageType);
    // A request answered in process: 0 with the reply in `text`, else the
    // failure explained in `errorText`.
    using LocalHandler = long (*)(int userId, std::string& text, std::string& errorText);
    static void answerInProcess(unsigned long messageType, LocalHandler handler);
};
