// The older SQL Server agent's configured and unconfigured servers and its
// master database check. The configured list stops at the first instance it
// cannot read (the items added stay); the unconfigured list sends each
// server's user name only as the caller's secure connection seals it.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlAgentListRecords.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "entity/deletion/ControlFrame.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLBrowse.h"
#include "platform/sqlagent/KZSQLConfiguredServers.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <cstring>
#include <list>
#include <string>
#include <vector>

using sql_lists::MsgSqlClientServers;
using sql_lists::MsgSqlServers;

namespace {

constexpr const char* kServersTag = "EvAppMgr::lookupSQLServers";
constexpr const char* kUnconfiguredTag = "EvAppMgr::lookupSQLUnConfiguredServers";
constexpr const char* kMasterTag = "EvAppMgr::onMsgCheckForSQLMaster";
constexpr unsigned long kCentralServerPlatform = 1;
// The sealed user name is at most one copy buffer.
constexpr size_t kSealedLimit = 4096;

constexpr auto kGetSQLServers = LegacyFrame<MsgSqlServers>::tagged("onMsgGetSQLServers")
                                    .replies(ReplyCode::SqlServerList)
                                    .defaults(sql_lists::localHalvorn<MsgSqlServers>);
constexpr auto kGetSQLUnConfiguredServers = LegacyFrame<MsgSqlClientServers>::tagged("onMsgGetSQLUnConfiguredServers")
                                                .replies(ReplyCode::SqlServerList)
                                                .defaults(sql_lists::localHalvorn<MsgSqlClientServers>);
constexpr auto kCheckForSQLMaster = LegacyFrame<NoRecord>::tagged(kMasterTag);

constexpr auto kLookupSQLServers = LegacyLookup<>::tagged(kServersTag).replies(ReplyCode::SqlServerList);
constexpr auto kLookupSQLUnConfiguredServers =
    LegacyLookup<>::tagged(kUnconfiguredTag).replies(ReplyCode::SqlServerList);

bool filteredByOwnType(unsigned long appType, unsigned long filterByType) {
    return filterByType != 0 && (appType == AppType::SqlServer || appType == AppType::SqlServer2000);
}

// What became of one instance of the configured list.
enum class Listed { Added, Skipped, Stopped };

// Whether the instance is marked deleted, read as the instance reads its
// mark; false when the mark is no flag.
bool readDeletionMark(const KZSQLConfiguredServer& server, bool& deleted) {
    if (!server.deletedMark || EntityAccess::parse(*server.deletedMark, deleted)) return true;
    EvDebug::Error(kServersTag, "Error checking if the instance is deleted [%s]",
                   entityStatusText(kEntityBadValue).c_str());
    return false;
}

Listed listInstance(LegacyItems& items, const KZSQLConfiguredServer& server, unsigned long appType,
                    unsigned long filterByType) {
    bool deleted = false;
    if (!readDeletionMark(server, deleted)) return Listed::Stopped;
    if (deleted) return Listed::Skipped;
    if (filteredByOwnType(appType, filterByType)) {
        if (!server.clientId) {
            EvDebug::Error(kServersTag, "Failed to get the appType");
            return Listed::Stopped;
        }
        if (server.appType == 0) {
            EvDebug::Error(kServersTag, "Error : Cannot associate the instance id [%lu] with apptype", server.id);
            return Listed::Stopped;
        }
        if (server.appType != appType) return Listed::Skipped;
    }
    items.addRecord(Item::SqlServerEntry, static_cast<uint32_t>(server.id), server.name);
    if (!server.clientId) {
        EvDebug::Error(kServersTag, "Failed to get the clientId");
        return Listed::Stopped;
    }
    if (*server.clientId == 0) {
        EvDebug::Error(kServersTag, "Error : Cannot associate the instance id [%lu] with client", server.id);
        return Listed::Stopped;
    }
    items.addInt(Item::SourceClient, static_cast<uint32_t>(*server.clientId));
    items.addText(Item::SqlUndoFilePath, server.undoFilePath);
    items.addInt(Item::End, 0);
    return Listed::Added;
}

// The master check's items: the ids of the APPID item and the browse time.
class MasterCheck {
public:
    MasterCheck(AgentsSqlserverHandlers& manager, LegacyCall& call) : m_manager(manager), m_call(call) {}

    long run() {
        unsigned int id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length))
            if (take(id, value, length)) {
                m_call.answerStatus(1, "Master Database");
                return 1;
            }
        m_call.answerStatus(0, "Master database not found");
        return 0;
    }

private:
    // True when a master database was found.
    bool take(unsigned int id, const char* value, unsigned int length) {
        if (id == itemId(Item::AppIdentity)) {
            if (length < sizeof m_ids) {
                m_call.event().Error(kMasterTag, "Refused an APPID_ITEM of [%u] bytes", length);
                return false;
            }
            std::memcpy(m_ids, value, sizeof m_ids);
            m_idsCame = true;
            m_call.event().DebugLvl(
                kMasterTag, 7,
                "Received halvornId=%lu clientId=%lu appTypeId=%lu instanceId=%lu backupSetId=%lu subClientId=%lu",
                static_cast<unsigned long>(m_ids[0]), static_cast<unsigned long>(m_ids[1]),
                static_cast<unsigned long>(m_ids[2]), static_cast<unsigned long>(m_ids[3]),
                static_cast<unsigned long>(m_ids[4]), static_cast<unsigned long>(m_ids[5]));
            return false;
        }
        if (id == itemId(Item::BrowseTime)) {
            if (length >= sizeof m_browseTime) std::memcpy(&m_browseTime, value, sizeof m_browseTime);
            return false;
        }
        if (id == itemId(Item::End)) return atEnd();
        m_call.event().Error(kMasterTag, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                             getMessageName(id).c_str());
        return false;
    }

    bool atEnd() {
        if (!m_idsCame) {
            m_call.event().Error(kMasterTag, "APPID_ITEM is not received");
            return false;
        }
        const uint32_t backupSetId = m_ids[4], subclientId = m_ids[5], instanceId = m_ids[3];
        if (backupSetId != 0) return subclientId == 0 && m_manager.checkForSQLMaster(backupSetId) == 1;
        KZSQLServerBrowse browse;
        const std::list<unsigned long>* databases = browse.getDatabaseList(nullptr, instanceId, m_browseTime);
        if (!databases) {
            m_call.event().Error(kMasterTag, "Error : [%s]", browse.getLastError().formatLastErrorMessage().c_str());
            return false;
        }
        for (unsigned long database : *databases)
            if (m_manager.checkForSQLMaster(database) == 1) return true;
        return false;
    }

    AgentsSqlserverHandlers& m_manager;
    LegacyCall& m_call;
    uint32_t m_ids[6] = {};
    uint32_t m_browseTime = 0;
    bool m_idsCame = false;
};

}  // namespace

long AgentsSqlserverHandlers::onMsgGetSQLServers(MessageInfo* info) {
    return runLegacyFrame(*this, kGetSQLServers, info, [&](LegacyCall&, const MsgSqlServers& r) {
        return lookupSQLServers(info, r.halvornId, r.appType, r.filterByType);
    });
}

// One catalogue here: the Halvorn selects nothing.
long AgentsSqlserverHandlers::lookupSQLServers(MessageInfo* info, unsigned long, unsigned long appType,
                                               unsigned long filterByType) {
    return runLegacyLookup(*this, kLookupSQLServers, info, [&](LegacyCall& call, const NoRecord&) -> long {
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        std::vector<KZSQLConfiguredServer> servers;
        if (!readConfiguredSqlServers(servers, properties.getLastError())) {
            EvDebug::Error(kServersTag, "Error : [%s]", properties.getLastError().formatLastErrorMessage().c_str());
            return 0;
        }
        long count = 0;
        for (const KZSQLConfiguredServer& server : servers) {
            ++count;
            if (listInstance(call.items(), server, appType, filterByType) == Listed::Stopped) return count;
        }
        return count;
    });
}

long AgentsSqlserverHandlers::onMsgGetSQLUnConfiguredServers(MessageInfo* info) {
    return runLegacyFrame(*this, kGetSQLUnConfiguredServers, info, [&](LegacyCall&, const MsgSqlClientServers& r) {
        return lookupSQLUnConfiguredServers(info, r.halvornId, r.clientId);
    });
}

long AgentsSqlserverHandlers::lookupSQLUnConfiguredServers(MessageInfo* info, unsigned long halvornId,
                                                           unsigned long clientId) {
    return runLegacyLookup(*this, kLookupSQLUnConfiguredServers, info, [&](LegacyCall& call, const NoRecord&) -> long {
        unsigned long platformTypes = 0;
        if (KZClient(halvornId, clientId).getORdPlatformTypes(platformTypes, false, nullptr) != 0) {
            EvDebug::DebugLvl(kUnconfiguredTag, 7, "Error : Failed to determine if client is a OQ too.");
            return 0;
        }
        if (platformTypes & kCentralServerPlatform) {
            EvDebug::DebugLvl(kUnconfiguredTag, 7, "Error : Cannot add new instance on OQ.");
            return 0;
        }
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLApplication application(properties);
        std::list<KZSQLServerUnconfigured_t> servers;
        if (application.getUnconfiguredSQLServersForClient(halvornId, clientId, servers) != 1) {
            EvDebug::Error(kUnconfiguredTag, "Error : [%s]",
                           application.getLastError().formatLastErrorMessage().c_str());
            return 0;
        }
        long count = 0;
        for (const KZSQLServerUnconfigured_t& server : servers) {
            call.items().addText(Item::SqlServerName, server.name);
            EvDebug::DebugLvl(kUnconfiguredTag, 7, "sql server item %s set sent.", server.name.c_str());
            if (!call.sessionStillOpen(kUnconfiguredTag)) return 0;
            if (!call.items().addSealed(Item::SqlWindowsAccountCredential, info, server.userName, kSealedLimit))
                EvDebug::Error(kUnconfiguredTag, "Failed to EncryptData for username");
            const uint32_t version[3] = {server.version.major, server.version.minor, server.version.build};
            call.items().addBytes(Item::SqlServerVersion, version, sizeof version);
            call.items().addInt(Item::End, 0);
            ++count;
        }
        return count;
    });
}

long AgentsSqlserverHandlers::onMsgCheckForSQLMaster(MessageInfo* info) {
    if (!info) {
        EvDebug::DebugLvl(kMasterTag, 7, "Bad Parameter Received.");
        return 0;
    }
    return runLegacyFrame(*this, kCheckForSQLMaster, info,
                          [&](LegacyCall& call, const NoRecord&) { return MasterCheck(*this, call).run(); });
}

long AgentsSqlserverHandlers::checkForSQLMaster(unsigned long databaseId) {
    KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
    KZSQLDatabase database(properties, nullptr);
    if (database.query(databaseId) != 1) {
        EvDebug::Error(kMasterTag, "Error : [%s]", database.getLastError().formatLastErrorMessage().c_str());
        return 0;
    }
    return database.isMaster() ? 1 : 0;
}
