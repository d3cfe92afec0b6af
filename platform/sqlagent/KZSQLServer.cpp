#include "platform/db/DbSql.h"
#include "platform/entity/EntityClasses.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/SqlAgentAnswer.h"
#include "platform/sqlagent/SqlAgentPeer.h"

#include <vector>

int KZSQLServer::query(unsigned long instanceId) {
    std::vector<DbRow> rows;
    std::string error;
    const long rc = dbQuery(nullptr,
                            "SELECT serverName, majorVersion, minorVersion, buildNumber, undoFilePath, sqlUser "
                            "FROM sqlInstance WHERE instanceId = ?1",
                            {instanceId}, &rows, &error);
    if (rc != 0 || rows.empty()) {
        if (m_properties) {
            m_properties->getLastError().initialize(rc != 0 ? static_cast<unsigned long>(rc) : 100, KZLE_Error);
            const std::string text =
                rc != 0 ? error : "The SQL Server instance " + std::to_string(instanceId) + " is not known";
            m_properties->getLastError().setText(text.c_str());
        }
        return rc != 0 ? static_cast<int>(rc) : 100;
    }
    const DbRow& row = rows[0];
    m_sqlId = instanceId;
    m_serverName = row[0].asText();
    m_version.major = static_cast<uint32_t>(row[1].asInt64());
    m_version.minor = static_cast<uint32_t>(row[2].asInt64());
    m_version.build = static_cast<uint32_t>(row[3].asInt64());
    m_undoFilePath = row[4].asText();
    m_credential.setSqlUser(row[5].asText());
    // A deletion mark that is not stored reads as not deleted.
    bool deleted = false;
    m_deletion.setDeleted(Instance(instanceId).isDeleted(deleted) == 0 && deleted);
    return 0;
}

int KZSQLServer::remoteSqlServerStatus(KZSQLServerStatusControl& status) {
    KZLastError& lastError = getLastError();
    auto failed = [&](unsigned long number, const std::string& text) {
        lastError.initialize(number, KZLE_Error);
        lastError.setText(text.c_str());
        return 0;
    };
    if (!m_properties) return failed(1, "No context names the host of SQL Server [" + m_serverName + "]");
    std::string message;
    ClientStatusExchange::appendText(message, m_serverName);
    ClientStatusExchange::appendText(message, m_properties->getSQLUserAndPassword().sqlUser());
    ClientStatusExchange::appendText(message, m_properties->getSQLUserAndPassword().sqlPassword());
    uint32_t answered = 0;
    std::string rest, error;
    if (!SqlAgentPeer::askHost(m_properties->remoteSqlHostName(), kServerStatus, std::move(message), answered, rest,
                               error))
        return failed(KZSQLAgentRequest::kAgentNotReached, error);
    if (answered != 0)
        return failed(answered, "The SQL Server agent could not read the state of SQL Server [" + m_serverName +
                                    "]: status " + std::to_string(answered));
    uint64_t value = 0;
    if (!AnswerReader(rest).number(value, 4))
        return failed(1, "The SQL Server agent answered no state of SQL Server [" + m_serverName + "]");
    status.setStatus(static_cast<unsigned long>(value));
    return 1;
}
