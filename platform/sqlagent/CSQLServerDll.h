#pragma once
// The SQL Server agent of a client machine, one request message on a session
// to the client per call, answered by one status message (SqlAgentPeer.h):
//   kVerifyUser   request: instance name, user name, password (texts with a NUL)
//                 answer:  the status (0: the account logged in)
//   kFileGroups   request: instance id, database id (64 bits), instance name,
//                 database name; answer: the status (0: read), then the
//                 group count (32 bits) and per group its number (64 bits),
//                 its name and its file count (32 bits), per file four
//                 numbers (64 bits) and two texts (physical, logical name);
//   kServerList   request: the machine's host name; answer: the status (0:
//                 listed), the count (32 bits) and per instance its name,
//                 its version text and its server type
//                 numbers big-endian, texts as a 32-bit length and the bytes.

#include "platform/services/DatabaseAgentRecords.h"

#include <string>

class CSQLServerDll {
public:
    static constexpr unsigned long kVerifyUser = 0x0900E001;
    static constexpr unsigned long kFileGroups = 0x0900E005;
    static constexpr unsigned long kServerList = 0x0900E007;

    // True when the SQL Server instance `instanceName` on client `clientId`
    // accepted the account; false when it refused it or was not reached
    // (the reason in lastError()). The password's bytes are wiped once sent.
    bool verifyUser(unsigned long clientId, const std::string& userName, const std::string& password,
                    const std::string& instanceName);
    // The file groups and files of one database of the instance, in the
    // agent's order; false with the reason in lastError() and `contents`
    // left empty when the agent was not reached, failed or answered a
    // malformed list.
    bool getSqlDatabaseFileFileGroups(unsigned long clientId, unsigned long instanceId, const std::string& instanceName,
                                      unsigned long databaseId, const std::string& databaseName,
                                      DatabaseContents_t& contents);
    // The SQL Server instances on the machine `hostName` of client
    // `clientId`: names, full version texts and server types appended to
    // `info`; false with the reason in `errorText` (and lastError()).
    bool getSQLServerList(unsigned long clientId, const std::string& hostName, SQLServerInfo_t& info,
                          std::string& errorText);
    const std::string& lastError() const { return m_error; }

private:
    std::string m_error;
};
