#include "platform/db/DbSql.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/password/KZPassword.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/SqlAgentAnswer.h"
#include "platform/sqlagent/SqlAgentPeer.h"
#include "platform/sqlagent/SqlInstanceRows.h"
#include "platform/sqlagent/SqlLastError.h"

#include <openssl/crypto.h>

#include <vector>

int findSqlInstance(const std::string& clientName, const std::string& serverName, unsigned long& instanceId,
                    KZLastError& lastError) {
    std::vector<DbRow> rows;
    std::string error;
    const long rc = dbQuery(nullptr,
                            "SELECT s.instanceId FROM sqlInstance s WHERE s.serverName = ?2 AND EXISTS "
                            "(SELECT 1 FROM APP_Application a JOIN APP_Client c ON c.id = a.clientId "
                            "WHERE a.instance = s.instanceId AND c.name = ?1) ORDER BY s.instanceId LIMIT 1",
                            {clientName, serverName}, &rows, &error);
    if (rc != 0 || rows.empty()) {
        recordSqlFailure(
            lastError, rc,
            rc != 0 ? error : "The SQL Server " + serverName + " of client " + clientName + " is not known");
        return rc != 0 ? static_cast<int>(rc) : 100;
    }
    instanceId = static_cast<unsigned long>(rows[0][0].asInt64());
    return 0;
}

bool writeSqlInstanceAccount(unsigned long instanceId, const std::string& user, const std::string& password,
                             KZLastError& lastError) {
    std::string stored;
    if (!password.empty()) {
        std::vector<char> buffer(password.size() * 2 + 256, '\0');
        unsigned long capacity = buffer.size();
        if (!KZPassword().encrypt(password.c_str(), buffer.data(), &capacity)) {
            recordSqlFailure(lastError, 1,
                             "The password of the SQL Server account could not be put in its stored form");
            return false;
        }
        stored.assign(buffer.data(), capacity);
        OPENSSL_cleanse(buffer.data(), buffer.size());
    }
    std::string error;
    if (long rc = dbExecute(nullptr, "UPDATE sqlInstance SET sqlUser = ?2, sqlPassword = ?3 WHERE instanceId = ?1",
                            {instanceId, user, stored}, &error)) {
        recordSqlFailure(lastError, rc, error);
        return false;
    }
    return true;
}

int KZSQLServer::query(unsigned long instanceId) {
    std::vector<DbRow> rows;
    std::string error;
    const long rc = dbQuery(nullptr,
                            "SELECT serverName, majorVersion, minorVersion, buildNumber, undoFilePath, sqlUser, "
                            "sqlPassword FROM sqlInstance WHERE instanceId = ?1",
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
    m_credential.setSqlPassword(row[6].asText());
    // A deletion mark that is not stored reads as not deleted.
    bool deleted = false;
    m_deletion.setDeleted(Instance(instanceId).isDeleted(deleted) == 0 && deleted);
    return 0;
}

int KZSQLServer::query(const std::string& clientName, const std::string& serverName) {
    unsigned long instanceId = 0;
    if (int rc = findSqlInstance(clientName, serverName, instanceId, getLastError())) return rc;
    return query(instanceId);
}

int KZSQLServer::setUndoFilePath(const std::string& path) {
    if (m_sqlId == 0)
        return recordSqlFailure(getLastError(), 1, "No SQL Server instance is read to set its undo file path");
    std::string error;
    if (long rc = dbExecute(nullptr, "UPDATE sqlInstance SET undoFilePath = ?2 WHERE instanceId = ?1", {m_sqlId, path},
                            &error))
        return recordSqlFailure(getLastError(), rc, error);
    m_undoFilePath = path;
    return 1;
}

int KZSQLServer::setNTUser(const std::string& clientName, const std::string& user, const std::string& password) {
    std::vector<DbRow> rows;
    std::string error;
    const long rc = dbQuery(nullptr,
                            "SELECT 1 FROM APP_Application a JOIN APP_Client c ON c.id = a.clientId "
                            "WHERE a.instance = ?1 AND c.name = ?2 LIMIT 1",
                            {m_sqlId, clientName}, &rows, &error);
    if (rc != 0 || rows.empty())
        return recordSqlFailure(
            getLastError(), rc,
            rc != 0 ? error
                    : "The SQL Server instance " + std::to_string(m_sqlId) + " is not one of client " + clientName);
    if (!writeSqlInstanceAccount(m_sqlId, user, password, getLastError())) return 0;
    return query(m_sqlId) == 0 ? 1 : 0;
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
