#include "platform/services/KZRemoteClientUpdate.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <utility>

KZRemoteClientUpdate::KZRemoteClientUpdate(std::string hostName) : m_hostName(std::move(hostName)) {}

bool KZRemoteClientUpdate::update() {
    using namespace ClientStatusExchange;
    std::string message;
    appendNumber(message, m_clientId, 4);
    for (const std::string* text : {&m_remoteHostName, &m_oldClientName, &m_newClientName, &m_newServerClientName,
                                    &m_serverHostName, &m_serverGuid})
        appendText(message, *text);
    CKzNetwork session;
    uint32_t status = 0;
    std::string error;
    if (!ask(session, m_hostName, kUpdateNames, std::move(message), kTimeoutSeconds, status, error)) {
        m_lastError = kNotReached;
        m_lastErrorText = "Client [" + m_hostName + "] did not take its new names: " + error;
        return false;
    }
    m_lastError = status;
    m_lastErrorText = status ? "Client [" + m_hostName + "] refused its new names" : "";
    return status == 0;
}
