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
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    ClientStatusExchange::appendNumber(message, flags, 8);
    ClientStatusExchange::appendNumber(message, changeMask, 8);
    return exchange(kChangeNotification, std::move(message));
}

int KZFLRClientApi::FLRSetSnapEngineType(int type) {
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    ClientStatusExchange::appendNumber(message, static_cast<uint32_t>(type), 4);
    return exchange(kSetSnapEngine, std::move(message));
}

int KZFLRClientApi::FLRChangeNotificationAdvanced(unsigned long setId, uint64_t flags) {
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    ClientStatusExchange::appendNumber(message, setId, 4);
    ClientStatusExchange::appendNumber(message, flags, 8);
    return exchange(kSetChangeNotification, std::move(message));
}

int KZFLRClientApi::act(Action action, unsigned long setId, unsigned long pairId) {
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    ClientStatusExchange::appendNumber(message, setId, 4);
    ClientStatusExchange::appendNumber(message, pairId, 4);
    ClientStatusExchange::appendNumber(message, action, 4);
    const int status = exchange(kReplicationAction, std::move(message));
    return status == kNotReached ? kReplicationServiceNotReached : status;
}

int KZFLRClientApi::FLRPrepareForOutOfBandSync(unsigned long setId, unsigned long pairId, uint32_t flags) {
    std::string message;
    ClientStatusExchange::appendNumber(message, m_clientId, 4);
    ClientStatusExchange::appendNumber(message, setId, 4);
    ClientStatusExchange::appendNumber(message, pairId, 4);
    ClientStatusExchange::appendNumber(message, flags, 4);
    return exchange(kPrepareOutOfBandSync, std::move(message));
}

int KZFLRClientApi::exchange(unsigned long type, std::string message) {
    m_error.clear();
    CKzNetwork own;
    uint32_t status = 0;
    std::string error;
    if (!ClientStatusExchange::ask(m_session ? *m_session : own, m_hostName, type, std::move(message), kTimeoutSeconds,
                                   status, error))
        return fail(error);
    if (status != 0) m_error = "Client [" + m_hostName + "] refused the request";
    return static_cast<int>(status);
}
