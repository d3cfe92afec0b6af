#pragma once
// The SQL Server agent of a client machine: checks that an account may log in
// to one of its instances. One request message on a session to the client,
// answered by one status message (SqlAgentPeer.h):
//   request   instance name, user name, password: texts ending with a NUL
//   answer    the client's status (0: the account logged in)

#include <string>

class CSQLServerDll {
public:
    static constexpr unsigned long kVerifyUser = 0x0900E001;

    // True when the SQL Server instance `instanceName` on client `clientId`
    // accepted the account; false when it refused it or was not reached
    // (the reason in lastError()). The password's bytes are wiped once sent.
    bool verifyUser(unsigned long clientId, const std::string& userName, const std::string& password,
                    const std::string& instanceName);
    const std::string& lastError() const { return m_error; }

private:
    std::string m_error;
};
