#pragma once
// Requests to a service of a client machine: the client is reached by its
// network host name through the client directory, the request goes as one
// message of the request class's key, and the client's one reply confirms it.

#include <string>

class KzCommunicationManagerSvr {
public:
    static constexpr int kReplySeconds = 120;
    // The service and the caller as the client's service knows them.
    KzCommunicationManagerSvr(std::string service, std::string caller);
    // 1 when the client confirmed the request; 0 with the reason in lastError().
    // The body of the client's reply goes to `reply` when given.
    int communicateRequest(unsigned long clientId, unsigned long classKey, const std::string& request, void* tran,
                           std::string* reply = nullptr);
    const std::string& lastError() const { return m_error; }

private:
    std::string m_service, m_caller, m_error;
};
