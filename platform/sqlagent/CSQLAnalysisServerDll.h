#pragma once
// The Analysis Services side of the SQL Server agent of a client machine:
// checks that an account may log in to one of its instances (the request and
// answer of CSQLServerDll::verifyUser under a type of its own).

#include "platform/services/DatabaseAgentRecords.h"

#include <list>
#include <string>

class CSQLAnalysisServerDll {
public:
    static constexpr unsigned long kVerifyUser = 0x0900E003;

    // True when the Analysis Services instance `instanceName` on client
    // `clientId` accepted the account; false with the reason in lastError().
    bool verifyUser(unsigned long clientId, const std::string& userName, const std::string& password,
                    const std::string& instanceName);
    // The Analysis Services databases of instance `instanceId` backed up up
    // to `toTime`, each with its latest backup, by name; the copy precedence
    // as for CSQLServerDll::browseDbBackupData, the option selects nothing.
    // False with the reason in lastError(), the list untouched.
    bool browseDbBackupData(unsigned long toTime, unsigned long instanceId, unsigned long option,
                            unsigned long copyPrecedence, std::list<SqlAnalysisDbBkpData>& databases);
    const std::string& lastError() const { return m_error; }

private:
    std::string m_error;
};
