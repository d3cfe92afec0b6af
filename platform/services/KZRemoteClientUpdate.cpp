#include "platform/services/KZRemoteClientUpdate.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <algorithm>
#include <utility>

KZRemoteClientUpdate::KZRemoteClientUpdate(std::string hostName) : m_hostName(std::move(hostName)) {}

KZRemoteClientUpdate::~KZRemoteClientUpdate() { std::fill(m_networkPassword.begin(), m_networkPassword.end(), '\0'); }

bool KZRemoteClientUpdate::update() {
    using namespace ClientStatusExchange;
    const bool password = m_newNetworkPassword, jvm = m_jvmMax || m_jvmMin;
    std::string message;
    appendNumber(message, m_clientId, 4);
    unsigned long requestType = kUpdateNames;
    const char* what = "its new names";
    if (password) {
        appendText(message, m_networkPassword);
        requestType = kUpdateNetworkPassword, what = "its new network password";
    } else if (jvm) {
        appendText(message, m_newClientName);
        for (const auto& [name, value] : {std::pair{"JvmMx", m_jvmMax}, std::pair{"JvmMs", m_jvmMin}}) {
            appendText(message, name);
            appendText(message, std::to_string(value.value_or(0)));
        }
        requestType = kUpdateJvmMemory, what = "its new JVM memory";
    } else {
        for (const std::string* text : {&m_remoteHostName, &m_oldClientName, &m_newClientName, &m_newServerClientName,
                                        &m_serverHostName, &m_serverGuid})
            appendText(message, *text);
    }
    CKzNetwork session;
    uint32_t status = 0;
    std::string error;
    if (!ask(session, m_hostName, requestType, std::move(message), kTimeoutSeconds, status, error)) {
        m_lastError = kNotReached;
        m_lastErrorText = "Client [" + m_hostName + "] did not take " + what + ": " + error;
        return false;
    }
    m_lastError = status;
    m_lastErrorText = status ? "Client [" + m_hostName + "] refused " + what : "";
    return status == 0;
}
