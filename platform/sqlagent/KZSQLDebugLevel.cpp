#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/SqlAgentPeer.h"

bool KZSQLDebugLevel::exchange(unsigned long requestType, std::string message, std::string& rest) {
    const std::string host = m_properties ? m_properties->remoteSqlHostName() : std::string();
    uint32_t status = 0;
    std::string error;
    if (host.empty()) {
        m_lastError.initialize(kAgentNotReached, KZLE_Error);
        m_lastError.setText("No SQL host is named");
        return false;
    }
    if (!SqlAgentPeer::askHost(host, requestType, std::move(message), status, rest, error)) {
        m_lastError.initialize(kAgentNotReached, KZLE_Error);
        m_lastError.setText(error.c_str());
        return false;
    }
    if (status != 0) {
        m_lastError.initialize(status, KZLE_Error);
        const std::string reason = "The SQL Server agent of [" + host + "] answered status " + std::to_string(status);
        m_lastError.setText(reason.c_str());
        return false;
    }
    return true;
}

int KZSQLDebugLevel::ask(unsigned long requestType, const std::string& text, unsigned long& value) {
    std::string rest;
    if (!exchange(requestType, ClientStatusExchange::requestOf({}, {text}), rest)) return 0;
    if (rest.size() != 4) {
        m_lastError.initialize(kAgentNotReached, KZLE_Error);
        const std::string reason =
            "The SQL Server agent of [" + m_properties->remoteSqlHostName() + "] answered a malformed value";
        m_lastError.setText(reason.c_str());
        return 0;
    }
    value = 0;
    for (unsigned char byte : rest) value = value << 8 | byte;
    return 1;
}

int KZSQLDebugLevel::tell(unsigned long requestType, const std::string& text, unsigned long value) {
    std::string rest;
    return exchange(requestType, ClientStatusExchange::requestOf({value}, {text}), rest) ? 1 : 0;
}

int KZSQLDebugLevel::getRemoteDebugLevel(const std::string& text) {
    unsigned long word = 0;
    if (!ask(kDebugLevelRequest, text, word)) return 0;
    m_word = word;
    return 1;
}

int KZSQLDebugLevel::getRemoteVDITimeout(const std::string& text) {
    unsigned long timeout = 0;
    if (!ask(kVdiTimeoutRequest, text, timeout)) return 0;
    m_vdiTimeout = timeout;
    return 1;
}

int KZSQLDebugLevel::setRemoteDebugLevel(const std::string& text) { return tell(kSetDebugLevelRequest, text, m_word); }

int KZSQLDebugLevel::setRemoteVDITimeout(const std::string& text) {
    return tell(kSetVdiTimeoutRequest, text, m_vdiTimeout);
}
