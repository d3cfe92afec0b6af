#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/SqlAgentPeer.h"

int KZSQLDebugLevel::ask(unsigned long requestType, const std::string& text, unsigned long& value) {
    const std::string host = m_properties ? m_properties->remoteSqlHostName() : std::string();
    uint32_t status = 0;
    std::string rest, error;
    if (host.empty()) {
        m_lastError.initialize(kAgentNotReached, KZLE_Error);
        m_lastError.setText("No SQL host is named");
        return 0;
    }
    if (!SqlAgentPeer::askHost(host, requestType, ClientStatusExchange::requestOf({}, {text}), status, rest, error)) {
        m_lastError.initialize(kAgentNotReached, KZLE_Error);
        m_lastError.setText(error.c_str());
        return 0;
    }
    if (status != 0 || rest.size() != 4) {
        m_lastError.initialize(status != 0 ? status : kAgentNotReached, KZLE_Error);
        const std::string reason =
            status != 0 ? "The SQL Server agent of [" + host + "] answered status " + std::to_string(status)
                        : "The SQL Server agent of [" + host + "] answered a malformed value";
        m_lastError.setText(reason.c_str());
        return 0;
    }
    value = 0;
    for (unsigned char byte : rest) value = value << 8 | byte;
    return 1;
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
