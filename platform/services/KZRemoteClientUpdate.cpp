#include "platform/services/KZRemoteClientUpdate.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <algorithm>
#include <utility>

KZRemoteClientUpdate::KZRemoteClientUpdate(std::string hostName) : m_hostName(std::move(hostName)) {}

KZRemoteClientUpdate::~KZRemoteClientUpdate() { std::fill(m_networkPassword.begin(), m_networkPassword.end(), '\0'); }

bool KZRemoteClientUpdate::update() {
    using namespace ClientStatusExchange;
    const bool password = m_newNetworkPassword;
    std::string message;
    appendNumber(message, m_clientId, 4);
    if (password) {
        appendText(message, m_networkPassword);
    } else {
        for (const std::string* text : {&m_remoteHostName, &m_oldClientName, &m_newClientName, &m_newServerClientName,
                                        &m_serverHostName, &m_serverGuid})
            appendText(message, *text);
    }
    const char* what = password ? "its new network password" : "its new names";
    CKzNetwork session;
    uint32_t status = 0;
    std::string error;
    if (!ask(session, m_hostName, password ? kUpdateNetworkPassword : kUpdateNames, std::move(message), kTimeoutSeconds,
             status, error)) {
        m_lastError = kNotReached;
        m_lastErrorText = "Client [" + m_hostName + "] did not take " + what + ": " + error;
        return false;
    }
    m_lastError = status;
    m_lastErrorText = status ? "Client [" + m_hostName + "] refused " + what : "";
    return status == 0;
}
