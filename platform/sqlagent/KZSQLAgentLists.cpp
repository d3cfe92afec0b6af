// The lists the older SQL Server agent's configuration dialogs ask for: what
// the client's agent finds (unconfigured databases and servers, the database
// names of a server) less what the server database holds, the configured
// instances, a database's file groups and the account checks of a server.

#include "platform/db/DbSql.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/KZSQLBrowse.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/SqlAgentAnswer.h"
#include "platform/sqlagent/SqlAgentPeer.h"

#include <strings.h>
#include <set>
#include <vector>

namespace {

using namespace KZSQLAgentRequest;

void setError(KZLastError& lastError, unsigned long number, const std::string& text) {
    lastError.initialize(number, KZLE_Error);
    lastError.setText(text.c_str());
}

// Asks the agent of the client; false with the agent's error number (its
// status, or kAgentNotReached) and the reason in `lastError`.
bool askAgent(unsigned long clientId, unsigned long requestType, std::string message, std::string& answer,
              KZLastError& lastError) {
    uint32_t status = 0;
    std::string reason;
    if (!SqlAgentPeer::ask(clientId, requestType, std::move(message), status, answer, reason)) {
        setError(lastError, kAgentNotReached, reason);
        return false;
    }
    if (status != 0) {
        setError(lastError, status,
                 "The SQL Server agent of client [" + std::to_string(clientId) + "] answered the error " +
                     std::to_string(status));
        return false;
    }
    return true;
}

// Reads the agent's count and then each entry; false with the reason when the
// answer is malformed.
template <class ReadEntry>
bool readEntries(const std::string& answer, ReadEntry&& readEntry, KZLastError& lastError) {
    AnswerReader reader(answer);
    uint64_t count = 0;
    bool whole = reader.number(count, 4);
    for (uint64_t i = 0; whole && i < count; ++i) whole = readEntry(reader);
    if (whole && reader.atEnd()) return true;
    setError(lastError, 1, "The SQL Server agent answered a malformed list");
    return false;
}

// Names compare as the server database's columns do: ignoring case.
bool lessIgnoringCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }
using NameSet = std::set<std::string, bool (*)(const std::string&, const std::string&)>;

bool rowsOf(const char* sql, const std::vector<DbValue>& params, std::vector<DbRow>& rows, KZLastError& lastError) {
    std::string error;
    if (long rc = dbQuery(nullptr, sql, params, &rows, &error)) {
        setError(lastError, static_cast<unsigned long>(rc), error);
        return false;
    }
    return true;
}

// The names of the first column of `sql` over `id`; false with the reason.
bool namesOf(const char* sql, unsigned long id, NameSet& names, KZLastError& lastError) {
    std::vector<DbRow> rows;
    if (!rowsOf(sql, {id}, rows, lastError)) return false;
    for (const DbRow& row : rows) names.insert(row[0].asText());
    return true;
}

}  // namespace

int KZSQLServer::getUnConfiguredDBsWithType(std::list<KZSQLDBNameWithType_t>& list, const std::string& clientName,
                                            unsigned long instanceId) {
    KZLastError& lastError = getLastError();
    unsigned long clientId = 0;
    KZClient(clientName, false, 0).getClientId(clientId);
    if (clientId == 0) {
        setError(lastError, 1, "The client [" + clientName + "] is not known");
        return 0;
    }
    if (m_sqlId != instanceId && query(instanceId) != 0) return 0;
    NameSet configured(lessIgnoringCase);
    if (!namesOf("SELECT databaseName FROM sqlDatabase WHERE instanceId = ?1", instanceId, configured, lastError))
        return 0;
    std::string answer;
    if (!askAgent(clientId, kUnconfiguredDatabases, ClientStatusExchange::requestOf({}, {m_serverName}), answer,
                  lastError))
        return 0;
    std::list<KZSQLDBNameWithType_t> found;
    if (!readEntries(
            answer,
            [&](AnswerReader& reader) {
                KZSQLDBNameWithType_t database;
                uint64_t type = 0;
                if (!reader.text(database.name) || !reader.number(type, 4)) return false;
                database.type = type != 0 ? 1 : 0;
                if (!configured.count(database.name)) found.push_back(database);
                return true;
            },
            lastError))
        return 0;
    list.splice(list.end(), found);
    return 1;
}

const std::list<std::string>* KZSQLServer::getUnConfiguredDBs(const std::string& clientName, unsigned long instanceId) {
    std::list<KZSQLDBNameWithType_t> databases;
    if (getUnConfiguredDBsWithType(databases, clientName, instanceId) != 1) return nullptr;
    m_unconfiguredNames.clear();
    for (const KZSQLDBNameWithType_t& database : databases) m_unconfiguredNames.push_back(database.name);
    return &m_unconfiguredNames;
}

const std::list<std::string>* KZSQLServer::getDatabaseNames(unsigned long, unsigned long clientId,
                                                            const std::string& serverName) {
    std::string answer;
    if (!askAgent(clientId, kDatabaseNames, ClientStatusExchange::requestOf({}, {serverName}), answer, getLastError()))
        return nullptr;
    std::list<std::string> names;
    if (!readEntries(
            answer,
            [&](AnswerReader& reader) {
                std::string name;
                if (!reader.text(name)) return false;
                names.push_back(name);
                return true;
            },
            getLastError()))
        return nullptr;
    m_databaseNames = std::move(names);
    return &m_databaseNames;
}

const std::list<std::string>* KZSQLDatabase::getFileGroupNames(bool, unsigned long, const std::string&) {
    std::vector<DbRow> rows;
    if (!rowsOf("SELECT fileGroupName FROM sqlFileGroup WHERE databaseId = ?1 ORDER BY fileGroupId", {m_databaseId},
                rows, m_lastError))
        return nullptr;
    m_fileGroupNames.clear();
    for (const DbRow& row : rows) m_fileGroupNames.push_back(row[0].asText());
    return &m_fileGroupNames;
}

int KZSQLServerConfig::verifySQLUser(const std::string& user, const std::string& password) {
    CSQLServerDll agent;
    if (agent.verifyUser(m_clientId, user, password, m_serverName)) return 1;
    setError(m_lastError, 1, agent.lastError());
    return 0;
}

int KZSQLServerConfig::verifyNTUser(const std::string& user, const std::string& password) {
    std::string reason;
    if (SqlAgentPeer::verifyAccount(m_clientId, kVerifyNtUser, user, password, m_serverName, reason)) return 1;
    setError(m_lastError, 1, "The Windows account [" + user + "] was not verified: " + reason);
    return 0;
}

int KZSQLServerConfig::createDSN() {
    if (!m_properties) {
        setError(m_lastError, 1, "No account is given for the data source of [" + m_serverName + "]");
        return 0;
    }
    std::string reason;
    const KZSQLUserAndPassword& account = m_properties->getSQLUserAndPassword();
    if (SqlAgentPeer::verifyAccount(m_clientId, kCreateDsn, account.sqlUser(), account.sqlPassword(), m_serverName,
                                    reason))
        return 1;
    setError(m_lastError, 1, "The data source of SQL Server [" + m_serverName + "] was not created: " + reason);
    return 0;
}

int KZSQLApplication::getUnconfiguredSQLServersForClient(unsigned long halvornId, unsigned long clientId,
                                                         std::list<KZSQLServerUnconfigured_t>& list) {
    KZLastError& lastError = getLastError();
    std::string hostName;
    if (KZClient(halvornId, clientId).getNetworkHostname(hostName) != 0 || hostName.empty()) {
        setError(lastError, 1, "The client [" + std::to_string(clientId) + "] has no host name");
        return 0;
    }
    NameSet configured(lessIgnoringCase);
    if (!namesOf("SELECT s.serverName FROM sqlInstance s WHERE EXISTS (SELECT 1 FROM APP_Application a "
                 "WHERE a.instance = s.instanceId AND a.clientId = ?1)",
                 clientId, configured, lastError))
        return 0;
    std::string answer;
    if (!askAgent(clientId, kUnconfiguredServers, ClientStatusExchange::requestOf({}, {hostName}), answer, lastError))
        return 0;
    std::list<KZSQLServerUnconfigured_t> found;
    if (!readEntries(
            answer,
            [&](AnswerReader& reader) {
                KZSQLServerUnconfigured_t server;
                uint64_t major = 0, minor = 0, build = 0;
                if (!reader.text(server.name) || !reader.text(server.userName) || !reader.number(major, 4) ||
                    !reader.number(minor, 4) || !reader.number(build, 4))
                    return false;
                server.version.major = static_cast<uint32_t>(major);
                server.version.minor = static_cast<uint32_t>(minor);
                server.version.build = static_cast<uint32_t>(build);
                if (!configured.count(server.name)) found.push_back(server);
                return true;
            },
            lastError))
        return 0;
    list.splice(list.end(), found);
    return 1;
}

const std::list<unsigned long>* KZSQLServerBrowse::getDatabaseList(const SIM_TimeZoneInfo_t*, unsigned long instanceId,
                                                                   unsigned long) {
    std::vector<DbRow> rows;
    if (!rowsOf("SELECT databaseId FROM sqlDatabase WHERE instanceId = ?1 ORDER BY databaseId", {instanceId}, rows,
                m_lastError))
        return nullptr;
    m_databaseIds.clear();
    for (const DbRow& row : rows) m_databaseIds.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return &m_databaseIds;
}
