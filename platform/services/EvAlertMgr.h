#pragma once
// The alert manager, the service "AlertManager" of the client directory. A
// SCOM request is one message of type kSCOMRequest: the user and the request
// value (64 bits each, big-endian), then the request text (NUL-terminated);
// the service answers its result (0 done), the reply's text and the error
// text (each NUL-terminated).

#include <string>

class EvAlertMgr {
public:
    static constexpr const char* kServiceHost = "AlertManager";
    static constexpr unsigned long kSCOMRequest = 0x0900E00B;
    static constexpr int kTimeoutSeconds = 120;

    EvAlertMgr() = default;
    ~EvAlertMgr() = default;

    // Answers the request of `xml` over it: the service's reply, or, when the
    // service failed without one or did not answer, an App::GenericResp with
    // the failure's code and text. 0 when the service did the request.
    int onMsgSCOMRequest(unsigned long userId, long long requestValue, std::string& xml);
};
