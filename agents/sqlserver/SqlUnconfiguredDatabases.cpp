// The older SQL Server agent's unconfigured databases and file groups. The
// lookups read the ids of their record; the named-server form walks its
// items, checks the caller's right to manage the client's agent before the
// console's account reaches the client, and lists the server's databases
// through a data source made with that account, which lives for the call.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlAgentListRecords.h"
#include "agents/sqlserver/SqlCannotConnect.h"
#include "agents/sqlserver/SqlSetterItems.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "entity/deletion/ControlFrame.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <openssl/crypto.h>

#include <cstring>
#include <list>
#include <string>

using sql_connection::cannotConnect;
using sql_connection::cannotConnectText;
using sql_lists::MsgSqlDatabaseIds;

namespace {

constexpr const char* kDatabasesTag = "EvAppMgr::lookupUnConfiguredDatabases";
constexpr const char* kNamedServerTag = "EvAppMgr::onMsgGetSQLUnConfiguredDatabases2";
constexpr unsigned long kNoConnection = 0x1E000046, kLoginFailed = 0x1E00008E;
constexpr size_t kServerNameLimit = 4095;

constexpr auto kGetUnConfiguredDatabases = LegacyFrame<MsgSqlDatabaseIds>::tagged("onMsgGetUnConfiguredDatabases")
                                               .replies(ReplyCode::SqlDatabaseList)
                                               .defaults(sql_lists::localHalvorn<MsgSqlDatabaseIds>);
constexpr auto kGetUnConfiguredFileGroups = LegacyFrame<MsgSqlDatabaseIds>::tagged("onMsgGetUnConfiguredFileGroups")
                                                .replies(ReplyCode::SqlFileGroupList)
                                                .defaults(sql_lists::localHalvorn<MsgSqlDatabaseIds>);
constexpr auto kGetSQLFileGroups = LegacyFrame<MsgSqlDatabaseIds>::tagged("onMsgGetSQLFileGroups")
                                       .replies(ReplyCode::SqlFileGroupNames)
                                       .defaults(sql_lists::localHalvorn<MsgSqlDatabaseIds>);
constexpr auto kGetSQLUnConfiguredDatabases2 =
    LegacyFrame<NoRecord>::tagged(kNamedServerTag).replies(ReplyCode::SqlDatabaseList);

constexpr auto kLookupUnConfiguredDatabases = LegacyLookup<>::tagged(kDatabasesTag).replies(ReplyCode::SqlDatabaseList);
constexpr auto kLookupUnConfiguredFileGroups =
    LegacyLookup<>::tagged("EvAppMgr::lookupUnConfiguredFileGroups").replies(ReplyCode::SqlFileGroupList);
constexpr auto kLookupSQLFileGroups =
    LegacyLookup<>::tagged("EvAppMgr::lookupSQLFileGroups").replies(ReplyCode::SqlFileGroupNames);

// The file groups of database `databaseId`, each as `name` and 2052.
long fileGroups(LegacyCall& call, const char* tag, unsigned long databaseId, ItemId name) {
    KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
    KZSQLDatabase database(properties, nullptr);
    const std::list<std::string>* names =
        database.query(databaseId) == 1 ? database.getFileGroupNames(false, 0, "") : nullptr;
    if (!names) {
        EvDebug::Error(tag, "Error : [%s]", database.getLastError().formatLastErrorMessage().c_str());
        return 0;
    }
    for (const std::string& group : *names) {
        call.items().addText(name, group);
        call.items().addInt(Item::End, 0);
    }
    return static_cast<long>(names->size());
}

// The items of the named-server request, the decrypted account wiped at the end.
struct NamedServerRequest {
    uint32_t halvornId = 0, clientId = 0;
    std::string serverName, user, password;
    bool halvornCame = false, clientCame = false, serverCame = false, userCame = false, passwordCame = false;
    bool allowed = false;

    ~NamedServerRequest() {
        OPENSSL_cleanse(user.data(), user.size());
        OPENSSL_cleanse(password.data(), password.size());
    }
    bool complete() const { return halvornCame && clientCame && serverCame && userCame && passwordCame; }
};

class NamedServerDatabases {
public:
    explicit NamedServerDatabases(LegacyCall& call) : m_call(call) {}

    void run() {
        unsigned int id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length))
            if (!take(id, value, length)) return;
    }

private:
    // False when the request ended with its answer.
    bool take(unsigned int id, const char* value, unsigned int length) {
        if (id == itemId(Item::HalvornEntry)) return number(value, length, m_request.halvornId, m_request.halvornCame);
        if (id == itemId(Item::ClientEntry)) return number(value, length, m_request.clientId, m_request.clientCame);
        if (id == itemId(Item::SqlServerName)) {
            const size_t size = strnlen(value, length);
            if (size > kServerNameLimit) {
                m_call.event().Error(kNamedServerTag, "Refused a SQL Server name of [%zu] characters", size);
                return true;
            }
            m_request.serverName.assign(value, size);
            m_request.serverCame = true;
            return true;
        }
        if (id == itemId(Item::SqlLoginCredential))
            return decrypt(value, length, EvExternal::kText, m_request.user, m_request.userCame,
                           "failed to decrypt er user name");
        if (id == itemId(Item::SqlPassword))
            return decrypt(value, length, EvExternal::kPassword, m_request.password, m_request.passwordCame,
                           "failed to decrypt er password");
        if (id == itemId(Item::End)) return list();
        m_call.event().Error(kNamedServerTag, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                             getMessageName(id).c_str());
        return true;
    }
    bool number(const char* value, unsigned int length, uint32_t& field, bool& came) {
        if (length < sizeof field) {
            m_call.event().Error(kNamedServerTag, "Refused a number item of [%u] bytes", length);
            return true;
        }
        std::memcpy(&field, value, sizeof field);
        came = true;
        return true;
    }
    bool decrypt(const char* value, unsigned int length, int kind, std::string& field, bool& came,
                 const char* failure) {
        if (!sql_setter_items::decryptInto(m_call.info(), value, length, kind, field)) {
            m_call.event().Error(kNamedServerTag, "%s", failure);
            return true;
        }
        came = true;
        return true;
    }

    // The end item: the databases of the server, or the one failure item.
    bool list() {
        if (!m_request.complete()) {
            m_call.event().Error(kNamedServerTag, "All information required to process this request is not received");
            return true;
        }
        if (!allowed()) return false;
        const std::string& server = m_request.serverName;
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        properties.getSQLUserAndPassword().setSqlUser(m_request.user);
        properties.getSQLUserAndPassword().setSqlPassword(m_request.password);
        KZSQLServerConfig config(properties);
        config.setHalvornId(m_request.halvornId);
        config.setClientId(m_request.clientId);
        config.setSqlServerName(server);
        const bool verified = config.verifySQLUser(m_request.user, m_request.password) == 1;
        const bool created = verified && config.createDSN() == 1;
        if (!created) {
            EvDebug::DebugLvl(kNamedServerTag, 7, "%s", config.getLastError().formatLastErrorMessage().c_str());
            m_call.items().addRecord(
                Item::Status, 0,
                verified ? "Unable to create DSN for SQL Server " + server : cannotConnectText(server));
            return false;
        }
        KZSQLServer sqlServer(properties, false);
        const std::list<std::string>* names =
            sqlServer.getDatabaseNames(m_request.halvornId, m_request.clientId, server);
        if (names) {
            for (const std::string& name : *names) {
                m_call.items().addText(Item::SqlDatabaseName, name);
                m_call.items().addInt(Item::End, 0);
            }
            return true;
        }
        const KZLastError& error = sqlServer.getLastError();
        EvDebug::Error(kNamedServerTag, "Error : [%s]", error.formatLastErrorMessage().c_str());
        if (cannotConnect(error.number()) || error.number() == kNoConnection) {
            KZLastErrorEvent(error).raiseMajor();
            m_call.items().addRecord(Item::Status, 0, cannotConnectText(server));
        } else if (error.number() == kLoginFailed) {
            m_call.items().addRecord(Item::Status, 0,
                                     "Login failed for SQL Server " + server +
                                         ". Try again with a different user name or "
                                         "password");
        }
        return false;
    }

    // The right to manage the client's older SQL Server agent, asked before
    // the account reaches the client.
    bool allowed() {
        EvSecurityCheck security(m_call.requestValue());
        if (security.canManageApplication(m_call.userId(), m_request.halvornId, m_request.clientId, AppType::SqlServer,
                                          0, 0, 0) == 1)
            return true;
        const std::string refusal = security.getResponseString();
        m_call.event().Error(kNamedServerTag, "%s", refusal.c_str());
        m_call.items().addRecord(Item::Status, 0, refusal);
        return false;
    }

    LegacyCall& m_call;
    NamedServerRequest m_request;
};

}  // namespace

long AgentsSqlserverHandlers::onMsgGetUnConfiguredDatabases(MessageInfo* info) {
    return runLegacyFrame(*this, kGetUnConfiguredDatabases, info, [&](LegacyCall&, const MsgSqlDatabaseIds& r) {
        return lookupUnConfiguredDatabases(info, r.halvornId, r.clientId, r.appType, r.instanceId);
    });
}

long AgentsSqlserverHandlers::lookupUnConfiguredDatabases(MessageInfo* info, unsigned long halvornId,
                                                          unsigned long clientId, unsigned long,
                                                          unsigned long instanceId) {
    return runLegacyLookup(*this, kLookupUnConfiguredDatabases, info, [&](LegacyCall& call, const NoRecord&) -> long {
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLServer server(properties, false);
        if (server.query(instanceId) != 0) {
            EvDebug::Error(kDatabasesTag, "Error : [%s]", server.getLastError().formatLastErrorMessage().c_str());
            return 0;
        }
        std::string clientName;
        KZClient client(halvornId, clientId);
        if (int rc = client.getName(clientName)) {
            EvDebug::DebugLvl(kDatabasesTag, 7, "Failed to get client name for client [%lu]. ErrorString [%s]",
                              clientId, client.getErrorString(rc).c_str());
            return 0;
        }
        std::list<KZSQLDBNameWithType_t> databases;
        if (server.getUnConfiguredDBsWithType(databases, clientName, instanceId) != 1) {
            const KZLastError& error = server.getLastError();
            EvDebug::Error(kDatabasesTag, "Error : [%s]", error.formatLastErrorMessage().c_str());
            if (cannotConnect(error.number())) {
                KZLastErrorEvent(error).raiseMajor();
                call.items().addRecord(Item::Status, 0, cannotConnectText(server.sqlServerName()));
            }
            return 0;
        }
        for (const KZSQLDBNameWithType_t& database : databases) {
            call.items().addText(Item::SqlDatabaseName, database.name);
            call.items().addInt(Item::SqlSystemFlags, database.type ? 1 : 0);
            call.items().addInt(Item::End, 0);
        }
        return static_cast<long>(databases.size());
    });
}

long AgentsSqlserverHandlers::onMsgGetSQLUnConfiguredDatabases2(MessageInfo* info) {
    if (!info) {
        EvDebug::DebugLvl(kNamedServerTag, 7, "Bad Parameter Received.");
        return 0;
    }
    runLegacyFrame(*this, kGetSQLUnConfiguredDatabases2, info, [&](LegacyCall& call, const NoRecord&) {
        NamedServerDatabases(call).run();
        return 1;
    });
    return 1;
}

long AgentsSqlserverHandlers::onMsgGetUnConfiguredFileGroups(MessageInfo* info) {
    return runLegacyFrame(*this, kGetUnConfiguredFileGroups, info, [&](LegacyCall&, const MsgSqlDatabaseIds& r) {
        return lookupUnConfiguredFileGroups(info, r.halvornId, r.clientId, r.appType, r.instanceId, r.databaseId);
    });
}

long AgentsSqlserverHandlers::lookupUnConfiguredFileGroups(MessageInfo* info, unsigned long, unsigned long,
                                                           unsigned long, unsigned long, unsigned long databaseId) {
    return runLegacyLookup(*this, kLookupUnConfiguredFileGroups, info, [&](LegacyCall& call, const NoRecord&) {
        return fileGroups(call, kLookupUnConfiguredFileGroups.tag, databaseId, Item::SqlFileGroupName);
    });
}

long AgentsSqlserverHandlers::onMsgGetSQLFileGroups(MessageInfo* info) {
    return runLegacyFrame(*this, kGetSQLFileGroups, info, [&](LegacyCall&, const MsgSqlDatabaseIds& r) {
        return lookupSQLFileGroups(info, r.halvornId, r.clientId, r.appType, r.instanceId, r.databaseId);
    });
}

long AgentsSqlserverHandlers::lookupSQLFileGroups(MessageInfo* info, unsigned long, unsigned long, unsigned long,
                                                  unsigned long, unsigned long databaseId) {
    return runLegacyLookup(*this, kLookupSQLFileGroups, info, [&](LegacyCall& call, const NoRecord&) {
        return fileGroups(call, kLookupSQLFileGroups.tag, databaseId, Item::SqlLayoutFileGroup);
    });
}
