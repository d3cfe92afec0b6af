#include "platform/services/KZFLRClientApi.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/StatusExchange.h"

#include <openssl/crypto.h>

#include <utility>

namespace {

void putBe(std::string& out, uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

}  // namespace

KZFLRClientApi::KZFLRClientApi(std::string hostName, unsigned long clientId, CKzNetwork* session)
    : m_hostName(std::move(hostName)), m_clientId(clientId), m_session(session) {}

int KZFLRClientApi::fail(const std::string& text) {
    m_error = "Client [" + m_hostName + "] was not notified: " + text;
    return kNotReached;
}

int KZFLRClientApi::FLRChangeNotification(uint64_t flags, uint64_t changeMask) {
    std::string message;
    putBe(message, m_clientId, 4);
    putBe(message, flags, 8);
    putBe(message, changeMask, 8);
    return exchange(kChangeNotification, std::move(message));
}

int KZFLRClientApi::FLRSetSnapEngineType(int type) {
    std::string message;
    putBe(message, m_clientId, 4);
    putBe(message, static_cast<uint32_t>(type), 4);
    return exchange(kSetSnapEngine, std::move(message));
}

int KZFLRClientApi::exchange(unsigned long type, std::string message) {
    m_error.clear();
    CKzNetwork own;
    uint32_t status = 0;
    std::string error;
    const bool answered =
        exchangeStatus(m_session ? *m_session : own, m_hostName, type, message, kTimeoutSeconds, status, error);
    OPENSSL_cleanse(message.data(), message.size());
    if (!answered) return fail(error);
    if (status != 0) m_error = "Client [" + m_hostName + "] refused the request";
    return static_cast<int>(status);
}
