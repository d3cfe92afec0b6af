#pragma once
// The step-restore state of one database of an instance, asked of the SQL
// Server agent of the database's client (SqlAgentPeer.h):
//   kStateRequest  request: the request code (32 bits), the instance id
//                  (64 bits), the database name; answer: the status (0:
//                  read), then the state (32 bits).
// The agent's request code says which question the client answers.

#include "platform/event/KZLastError.h"

#include <string>

class KZSQLClassProperties;

class KZSQLStepRestoreState {
public:
    static constexpr unsigned long kStateRequest = 0x0900E061;
    static constexpr unsigned long kCurrentRequest = 0x1E000086;
    static constexpr unsigned long kOlderClientRequest = 0x1E000037;

    // The remote flag is not used: every question goes to the client.
    KZSQLStepRestoreState(KZSQLClassProperties& properties, bool remote, unsigned long requestCode);

    // 1 with databaseState(), else 0 with the reason in getLastError(): the
    // agent's status as its number, or 1 when the agent was not reached or
    // answered no state.
    int query(unsigned long halvornId, const std::string& clientName, unsigned long instanceId,
              const std::string& databaseName);
    // The same of the older agent's database `backupSet` (its instance and
    // name read from its configuration).
    int query(const std::string& clientName, unsigned long backupSet);
    unsigned long databaseState() const { return m_state; }
    KZLastError& getLastError() { return m_lastError; }

private:
    int failed(unsigned long number, const std::string& text);

    unsigned long m_requestCode;
    unsigned long m_state = 0;
    KZLastError m_lastError;
};
