#include "platform/sqlagent/SybaseBackupCatalog.h"

#include "catalogue/messages/Common.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr const char* kTag = "SybBackupCatalog";
constexpr int kStatusTimeoutSeconds = 120;

// The rows of the entity's instance in the window, as bound parameters ?1-?7.
std::vector<DbValue> windowOf(const AppIdItem& e, uint32_t start, uint32_t end, uint32_t copyPrecedence) {
    const long long last = end ? static_cast<long long>(end) : std::numeric_limits<long long>::max();
    return {static_cast<long long>(e.clientId),    static_cast<long long>(e.instanceId),
            static_cast<long long>(e.backupSetId), static_cast<long long>(e.subclientId),
            static_cast<long long>(start),         last,
            static_cast<long long>(copyPrecedence)};
}

constexpr const char* kDatabaseColumns =
    "value1, subclientId, databaseId, value4, value5, value6, value7, value8, value9, value10, catalogValue, name, "
    "secondName";
// The latest backup of each database: one row a database.
constexpr const char* kLatestInWindow =
    " FROM SybBackupDatabase d WHERE d.clientId = ?1 AND d.instanceId = ?2 AND (?3 = 0 OR d.backupSetId = ?3) AND "
    "(?4 = 0 OR d.subclientId = ?4) AND d.backupTime BETWEEN ?5 AND ?6 AND (?7 = 0 OR d.copyPrecedence = ?7) AND "
    "d.id = (SELECT l.id FROM SybBackupDatabase l WHERE l.clientId = d.clientId AND l.instanceId = d.instanceId AND "
    "l.databaseId = d.databaseId AND (?3 = 0 OR l.backupSetId = ?3) AND (?4 = 0 OR l.subclientId = ?4) AND "
    "l.backupTime BETWEEN ?5 AND ?6 AND (?7 = 0 OR l.copyPrecedence = ?7) ORDER BY l.backupTime DESC, l.id DESC "
    "LIMIT 1)";

SybaseDatabaseItem databaseOf(const DbRow& row) {
    SybaseDatabaseItem item;
    for (int n = 1; n <= 10; ++n) item.setValue(n, row[static_cast<size_t>(n - 1)].asInt64());
    item.setCatalogValue(row[10].asInt64());
    item.setName(row[11].asText());
    item.setSecondName(row[12].asText());
    return item;
}

int devicesOf(const AppIdItem& e, const SybaseDatabaseItem& database, std::vector<SybDevice>& devices) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr,
                          "SELECT value1, name, path, value2 FROM SybDatabaseDevice WHERE clientId = ?1 AND "
                          "instanceId = ?2 AND databaseId = ?3 ORDER BY id",
                          {static_cast<long long>(e.clientId), static_cast<long long>(e.instanceId),
                           static_cast<long long>(database.value(3))},
                          &rows, &error)) {
        EvDebug::Error(kTag, "The devices of database [%s] could not be read: %s", database.name().c_str(),
                       error.c_str());
        return static_cast<int>(rc);
    }
    for (const DbRow& row : rows)
        devices.push_back({row[0].asInt64(), row[1].asText(), row[2].asText(), row[3].asInt64()});
    return 0;
}

}  // namespace

int SybBackupCatalog::BrowseSybaseDatabases(const AppIdItem& entity, uint32_t start, uint32_t end,
                                            uint32_t copyPrecedence, std::vector<SybaseDatabaseItem>& databases) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc =
            dbQuery(nullptr, std::string("SELECT ") + kDatabaseColumns + kLatestInWindow + " ORDER BY d.databaseId",
                    windowOf(entity, start, end, copyPrecedence), &rows, &error)) {
        m_event.Error(kTag, "The backed-up databases could not be read: %s", error.c_str());
        return static_cast<int>(rc);
    }
    databases.clear();
    for (const DbRow& row : rows) databases.push_back(databaseOf(row));
    return 0;
}

int SybBackupCatalog::BrowseBackupInfo(const AppIdItem& entity, const SybaseDatabaseItem& database, uint32_t start,
                                       uint32_t end, uint32_t copyPrecedence, std::vector<LogIDItem>& logs) {
    std::vector<DbValue> params = windowOf(entity, start, end, copyPrecedence);
    params.emplace_back(static_cast<long long>(database.value(3)));
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr,
                          "SELECT value1, logTime, text FROM SybLogBackup WHERE clientId = ?1 AND instanceId = ?2 AND "
                          "databaseId = ?8 AND logTime BETWEEN ?5 AND ?6 AND (?7 = 0 OR copyPrecedence = ?7) "
                          "ORDER BY logTime, id",
                          params, &rows, &error)) {
        m_event.Error(kTag, "The log backups could not be read: %s", error.c_str());
        return static_cast<int>(rc);
    }
    logs.clear();
    for (const DbRow& row : rows) {
        LogIDItem log;
        log.value = row[0].asInt64();
        log.time = row[1].asInt64();
        const std::string text = row[2].asText();
        std::memcpy(log.text, text.data(), std::min(text.size(), sizeof log.text - 1));
        logs.push_back(log);
    }
    return 0;
}

int SybBackupCatalog::BrowseDatabaseDevices(const AppIdItem& entity, const std::vector<SybaseDatabaseItem>& databases,
                                            uint32_t, uint32_t, uint32_t, std::vector<SybDatabaseDevice>& devices) {
    devices.clear();
    for (const SybaseDatabaseItem& database : databases) {
        SybDatabaseDevice entry{database, {}};
        if (int rc = devicesOf(entity, database, entry.devices)) return rc;
        devices.push_back(std::move(entry));
    }
    return 0;
}

int SybBackupCatalog::BrowseDatabaseDevices(const AppIdItem& entity, uint32_t start, uint32_t end,
                                            uint32_t copyPrecedence, std::vector<SybDatabaseDevice>& devices) {
    std::vector<SybaseDatabaseItem> databases;
    if (int rc = BrowseSybaseDatabases(entity, start, end, copyPrecedence, databases)) return rc;
    return BrowseDatabaseDevices(entity, databases, start, end, copyPrecedence, devices);
}

int SybBackupCatalog::GetSybDestInstances(const AppIdItem& entity, std::vector<SybClientInstance>& clients) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr,
                          "SELECT DISTINCT c.id, c.name, i.id, i.name FROM APP_Application a JOIN APP_Client c ON "
                          "c.id = a.clientId JOIN APP_InstanceName i ON i.id = a.instance WHERE a.appTypeId = ?1 AND "
                          "(a.subclientStatus & 2) = 0 ORDER BY c.name, c.id, i.name, i.id",
                          {static_cast<long long>(entity.appType)}, &rows, &error)) {
        m_event.Error(kTag, "The destination instances could not be read: %s", error.c_str());
        return static_cast<int>(rc);
    }
    clients.clear();
    for (const DbRow& row : rows) {
        const auto clientId = static_cast<uint64_t>(row[0].asInt64());
        if (clients.empty() || clients.back().clientId != clientId)
            clients.push_back({clientId, row[1].asText(), {}, {}});
        clients.back().instanceIds.push_back(static_cast<uint64_t>(row[2].asInt64()));
        clients.back().instanceNames.push_back(row[3].asText());
    }
    return 0;
}

namespace {

// Status -1 with the reason: the agent was not asked or did not answer.
int notAnswered(int& status, std::string& text, std::string reason) {
    status = -1;
    text = std::move(reason);
    EvDebug::Error(kTag, "%s", text.c_str());
    return Msg::AgentPropertiesNotSet;
}

int askStatus(const AppIdItem& entity, const std::string& database, int& status, std::string& text) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT name FROM APP_InstanceName WHERE id = ?1", {static_cast<long long>(entity.instanceId)},
                &rows, &error) != 0)
        return notAnswered(status, text,
                           "The Sybase instance [" + std::to_string(entity.instanceId) + "] cannot be read: " + error);
    const std::string instance = rows.empty() ? std::string() : rows[0][0].asText();
    char host[1024] = {};
    int hostStatus = 0;
    EvExternal(0).getClientNetHostName(static_cast<int>(entity.clientId), host, &hostStatus);
    if (hostStatus != 0 && hostStatus != EvExternal::kNameNotFound)
        return notAnswered(status, text,
                           "The host of client [" + std::to_string(entity.clientId) +
                               "] cannot be read: database error " + std::to_string(hostStatus));
    std::string message;
    ClientStatusExchange::appendText(message, instance);
    ClientStatusExchange::appendText(message, database);
    CKzNetwork session;
    uint32_t answered = 0;
    std::string rest;
    if (!ClientStatusExchange::ask(session, host, SybGetStatusUtil::kStatusRequest, std::move(message),
                                   kStatusTimeoutSeconds, answered, rest, error))
        return notAnswered(status, text,
                           "The Sybase agent of client [" + std::string(host) + "] did not answer: " + error);
    status = static_cast<int32_t>(answered);
    text.assign(rest.c_str(), strnlen(rest.c_str(), rest.size()));
    return 0;
}

}  // namespace

int SybGetStatusUtil::GetSybaseServerStatus(const AppIdItem& entity, int& status, std::string& text) {
    return askStatus(entity, std::string(), status, text);
}

int SybGetStatusUtil::GetSybaseServerDatabaseStatus(const AppIdItem& entity, const std::string& database, int& status,
                                                    std::string& text) {
    return askStatus(entity, database, status, text);
}
