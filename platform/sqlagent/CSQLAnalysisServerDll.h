#pragma once
// The Analysis Services side of the SQL Server agent of a client machine:
// checks that an account may log in to one of its instances (the request and
// answer of CSQLServerDll::verifyUser under a type of its own).

#include <string>

class CSQLAnalysisServerDll {
public:
    static constexpr unsigned long kVerifyUser = 0x0900E003;

    // True when the Analysis Services instance `instanceName` on client
    // `clientId` accepted the account; false with the reason in lastError().
    bool verifyUser(unsigned long clientId, const std::string& userName, const std::string& password,
                    const std::string& instanceName);
    const std::string& lastError() const { return m_error; }

private:
    std::string m_error;
};
