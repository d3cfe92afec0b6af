#include "platform/sqlagent/CSQLServerDll.h"

#include "platform/event/EvExternal.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>
#include <utility>

bool CSQLServerDll::verifyUser(unsigned long clientId, const std::string& userName, const std::string& password,
                               const std::string& instanceName) {
    m_error.clear();
    char host[256] = {};
    EvExternal(0).getClientNetHostName(static_cast<int>(clientId), host);
    if (!host[0]) {
        m_error = "Client [" + std::to_string(clientId) + "] has no host name";
        return false;
    }
    std::string message;
    ClientStatusExchange::appendText(message, instanceName);
    ClientStatusExchange::appendText(message, userName);
    ClientStatusExchange::appendText(message, password);
    CKzNetwork session;
    uint32_t status = 0;
    std::string error;
    if (!ClientStatusExchange::ask(session, host, kVerifyUser, std::move(message), kTimeoutSeconds, status, error)) {
        m_error = "The SQL Server agent of client [" + std::string(host) + "] was not reached: " + error;
        return false;
    }
    if (status != 0) {
        m_error = "The SQL Server instance [" + instanceName + "] of client [" + std::string(host) +
                  "] refused the account [" + userName + "]: status " + std::to_string(status);
        return false;
    }
    return true;
}
