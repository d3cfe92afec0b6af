#include "platform/sqlagent/CSQLServerDll.h"

#include "platform/sqlagent/SqlAgentPeer.h"

bool CSQLServerDll::verifyUser(unsigned long clientId, const std::string& userName, const std::string& password,
                               const std::string& instanceName) {
    m_error.clear();
    return SqlAgentPeer::verifyAccount(clientId, kVerifyUser, userName, password, instanceName, m_error);
}
