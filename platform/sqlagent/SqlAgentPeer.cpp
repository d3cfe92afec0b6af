#include "platform/sqlagent/SqlAgentPeer.h"

#include "platform/event/EvExternal.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <utility>

namespace SqlAgentPeer {

bool ask(unsigned long clientId, unsigned long requestType, std::string message, uint32_t& status, std::string& rest,
         std::string& error) {
    char host[256] = {};
    EvExternal(0).getClientNetHostName(static_cast<int>(clientId), host);
    if (!host[0]) {
        error = "Client [" + std::to_string(clientId) + "] has no host name";
        return false;
    }
    return askHost(host, requestType, std::move(message), status, rest, error);
}

bool askHost(const std::string& hostName, unsigned long requestType, std::string message, uint32_t& status,
             std::string& rest, std::string& error) {
    CKzNetwork session;
    std::string reason;
    if (!ClientStatusExchange::ask(session, hostName, requestType, std::move(message), kTimeoutSeconds, status, rest,
                                   reason)) {
        error = "The SQL Server agent of client [" + hostName + "] was not reached: " + reason;
        return false;
    }
    return true;
}

bool verifyAccount(unsigned long clientId, unsigned long requestType, const std::string& userName,
                   const std::string& password, const std::string& instanceName, std::string& error) {
    std::string message;
    ClientStatusExchange::appendText(message, instanceName);
    ClientStatusExchange::appendText(message, userName);
    ClientStatusExchange::appendText(message, password);
    uint32_t status = 0;
    std::string rest;
    if (!ask(clientId, requestType, std::move(message), status, rest, error)) return false;
    if (status != 0) {
        error = "The SQL Server instance [" + instanceName + "] of client [" + std::to_string(clientId) +
                "] refused the account [" + userName + "]: status " + std::to_string(status);
        return false;
    }
    return true;
}

}  // namespace SqlAgentPeer
