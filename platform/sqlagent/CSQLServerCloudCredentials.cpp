#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/SqlAgentAnswer.h"
#include "platform/sqlagent/SqlAgentPeer.h"

#include <cstdint>
#include <string>

// The request's XML goes to the access node as it is: the credentials stay
// in it and nothing of it is logged here.
int CSQLServerDll::ValidateSQLCloudCredentials(unsigned long clientId, const App::ValidateSQLCloudCredentialsReq&,
                                               std::string& xml) {
    m_error.clear();
    std::string message;
    ClientStatusExchange::appendText(message, xml);
    uint32_t status = 0;
    std::string rest;
    if (!SqlAgentPeer::ask(clientId, kValidateCloudCredentials, std::move(message), status, rest, m_error)) return 0;
    const std::string node = "The access node [" + std::to_string(clientId) + "]";
    if (status != 0) {
        m_error = node + " refused the SQL cloud credentials: status " + std::to_string(status);
        return 0;
    }
    AnswerReader reader(rest);
    std::string answer;
    if (!reader.text(answer) || !reader.atEnd()) {
        m_error = node + " sent a malformed answer";
        return 0;
    }
    xml = answer;
    return 1;
}
