#include "platform/sqlagent/KZSQLStepRestoreState.h"

#include "platform/db/DbSql.h"

#include "platform/entity/classes/KZClient.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/SqlAgentPeer.h"

#include <cstdint>
#include <vector>

KZSQLStepRestoreState::KZSQLStepRestoreState(KZSQLClassProperties&, bool, unsigned long requestCode)
    : m_requestCode(requestCode) {}

int KZSQLStepRestoreState::failed(unsigned long number, const std::string& text) {
    m_lastError.initialize(number, KZLE_Error);
    m_lastError.setText(text.c_str());
    return 0;
}

int KZSQLStepRestoreState::query(unsigned long, const std::string& clientName, unsigned long instanceId,
                                 const std::string& databaseName) {
    KZClient client(clientName, false, 0);
    unsigned long clientId = 0;
    if (int rc = client.lookup(); rc != 0 || client.getClientId(clientId) != 0)
        return failed(1, "The client [" + clientName + "] is not known: " + client.getErrorString(rc));
    std::string message;
    ClientStatusExchange::appendNumber(message, m_requestCode, 4);
    ClientStatusExchange::appendNumber(message, instanceId, 8);
    ClientStatusExchange::appendText(message, databaseName);
    uint32_t status = 0;
    std::string answer, error;
    if (!SqlAgentPeer::ask(clientId, kStateRequest, std::move(message), status, answer, error)) return failed(1, error);
    if (status != 0)
        return failed(status, "The SQL Server agent could not read the state of database [" + databaseName +
                                  "]: status " + std::to_string(status));
    if (answer.size() < 4)
        return failed(1, "The SQL Server agent answered no state for database [" + databaseName + "]");
    const auto* bytes = reinterpret_cast<const unsigned char*>(answer.data());
    m_state = (static_cast<unsigned long>(bytes[0]) << 24) | (static_cast<unsigned long>(bytes[1]) << 16) |
              (static_cast<unsigned long>(bytes[2]) << 8) | bytes[3];
    return 1;
}

int KZSQLStepRestoreState::query(const std::string& clientName, unsigned long backupSet) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr, "SELECT instanceId, databaseName FROM sqlDatabase WHERE databaseId = ?1",
                          {static_cast<long long>(backupSet)}, &rows, &error))
        return failed(static_cast<unsigned long>(rc), error);
    if (rows.empty()) return failed(100, "The SQL Server database " + std::to_string(backupSet) + " is not known");
    return query(0, clientName, static_cast<unsigned long>(rows[0][0].asInt64()), rows[0][1].asText());
}
