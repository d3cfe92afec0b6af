#include "platform/sqlagent/CSQLAnalysisServerDll.h"

#include "platform/sqlagent/SqlAgentPeer.h"

bool CSQLAnalysisServerDll::verifyUser(unsigned long clientId, const std::string& userName, const std::string& password,
                                       const std::string& instanceName) {
    m_error.clear();
    return SqlAgentPeer::verifyAccount(clientId, kVerifyUser, userName, password, instanceName, m_error);
}
