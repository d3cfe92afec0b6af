#include "platform/services/KZFLRClientApi.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <utility>

KZFLRClientApi::KZFLRClientApi(std::string hostName, unsigned long clientId, CKzNetwork* session)
    : m_hostName(std::move(hostName)), m_clientId(clientId), m_session(session) {}

int KZFLRClientApi::fail(const std::string& text) {
    m_error = "Client [" + m_hostName + "] was not notified: " + text;
    return kNotReached;
}

int KZFLRClientApi::FLRChangeNotification(uint64_t flags, uint64_t changeMask) {
    m_error.clear();
    CKzNetwork own;
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    ClientStatusExchange::appendNumber(message, flags, 8);
    ClientStatusExchange::appendNumber(message, changeMask, 8);
    uint32_t status = 0;
    std::string error;
    if (!ClientStatusExchange::ask(m_session ? *m_session : own, m_hostName, kChangeNotification, std::move(message),
                                   kTimeoutSeconds, status, error))
        return fail(error);
    if (status != 0) m_error = "Client [" + m_hostName + "] refused the change notification";
    return static_cast<int>(status);
}
