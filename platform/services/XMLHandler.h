#pragma once
// Requests of the server's other services that travel as XML text: the
// media manager answers them as the service "MediaManager" of the client
// directory (`[ClientMachines] MediaManager = 127.0.0.1:PORT`). A request is
// one message of type kRequest: the kind and the request's tag id (64 bits
// each, big-endian), then the request text (NUL-terminated); the answer is
// the service's result (0 done), then the reply text, or the reason of a
// failure.

#include <string>

class XMLHandler {
public:
    static constexpr const char* kServiceHost = "MediaManager";
    static constexpr unsigned long kRequest = 0x0900E001;
    static constexpr int kTimeoutSeconds = 120;
    // Non-zero when not done, explained in `errorText`; `text` carries the
    // request in and the reply out.
    static long handleXMLReq(int kind, unsigned long tagId, std::string& text, std::string& errorText,
                             const char* reserved, int flags);
};
