#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/SqlAgentAnswer.h"
#include "platform/sqlagent/SqlAgentPeer.h"

#include <cstdint>
#include <string>

bool CSQLServerDll::exchangeXml(unsigned long clientId, unsigned long type, const std::string& xml,
                                const std::string& who, const char* refusal, std::string& answer) {
    m_error.clear();
    std::string message;
    ClientStatusExchange::appendText(message, xml);
    uint32_t status = 0;
    std::string rest;
    if (!SqlAgentPeer::ask(clientId, type, std::move(message), status, rest, m_error)) return false;
    if (status != 0) {
        m_error = who + " " + refusal + ": status " + std::to_string(status);
        return false;
    }
    AnswerReader reader(rest);
    if (!reader.text(answer) || !reader.atEnd()) {
        m_error = who + " sent a malformed answer";
        return false;
    }
    return true;
}

// The request's XML goes to the access node as it is: the credentials stay
// in it and nothing of it is logged here.
int CSQLServerDll::ValidateSQLCloudCredentials(unsigned long clientId, const App::ValidateSQLCloudCredentialsReq&,
                                               std::string& xml) {
    std::string answer;
    if (!exchangeXml(clientId, kValidateCloudCredentials, xml, "The access node [" + std::to_string(clientId) + "]",
                     "refused the SQL cloud credentials", answer))
        return 0;
    xml = answer;
    return 1;
}
