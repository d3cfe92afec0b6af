// The pages of the older SQL Server agent (types 4, 16 and 70). A database
// is a backup set of it; its default subclient protects the database whole,
// every other subclient is a file subclient whose file groups and files the
// layout tree of the agent library lists.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlSubclientItems.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "framework/LegacyItems.h"
#include "platform/entity/AppGroupDef.h"
#include "platform/entity/RefTimes.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLDatabaseLayout.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <cstdint>
#include <string>

using subclient_lookup::readValue;

namespace {

const char* const kSubclientTag = "EvAppMgr::lookupSQLServerSubClients";
const char* const kAgentTag = "EvAppMgr::lookupSQLServerProperties";

// 2017 on this page: a layout follows.
constexpr ItemId kLayoutFollows = Item::Filter;

class OlderSubclientPage {
public:
    OlderSubclientPage(AgentsSqlserverHandlers& manager, MessageInfo* request, unsigned long halvornId,
                       unsigned long appType, unsigned long backupSetId, ApplicationId& id)
        : m_manager(manager),
          m_request(request),
          m_halvornId(halvornId),
          m_appType(appType),
          m_backupSetId(backupSetId),
          m_id(id),
          m_items(manager) {}

    long run() {
        using namespace sql_subclient_items;
        if (!addStoragePolicies(m_items, m_id, kSubclientTag) || !addCommands(m_items, m_id, kSubclientTag) ||
            !backupTimes())
            return 0;
        SubclientConf* subclient = m_id.getSubclient();
        if (!subclient)
            return stop(m_id, kSubclientTag, "Failed to get subclient from appId [%s]. ErrorString [%s]",
                        m_id.getErrorString(kEntityNotFound));
        const uint64_t word = sharedFlags(*subclient);
        m_items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
        EntityLookupHandlers::of(m_manager.app()).getMiningApplicationInfo(subclient, m_halvornId, m_appType, false);
        int snapStreams = 0;
        if (int rc = subclient->getMaxNumberOfStreamsForSnapBkup(snapStreams, nullptr)) {
            EvDebug::Error(kSubclientTag, "Error [%d] returned from getMaxNumberOfStreamsForSnapBkup", rc);
            snapStreams = 0;
        }
        m_items.addInt(Item::MaxSnapStreams, static_cast<uint32_t>(snapStreams));
        int encryption = 0;
        if (readValue(*subclient, &Subclient::getEncryptionFlag, encryption) != 0) encryption = 0;
        m_items.addInt(Item::SubclientEncryption, static_cast<uint32_t>(encryption));
        if (!streams(*subclient) || !layout(*subclient)) return 0;
        EntityBrowseHandlers::of(m_manager.app())
            .getSnapCopyInfo(m_request, m_halvornId, m_appType, subclient,
                             std::to_string(AppTypes::APPGRP_WindowsFileSystemJOV_OBJ), nullptr, false);
        m_items.addInt(Item::End, itemId(Item::End));
        return 1;
    }

private:
    bool backupTimes() {
        const struct {
            ItemId id;
            int kind;
            const char* label;
            const char* failure;
        } times[] = {
            {Item::FullBackupTime, 1, "Full Backup Time",
             "Failed to get Full BackupTime from appId [%s]. ErrorString [%s]"},
            {Item::IncrementalBackupTime, 2, "Incre Backup Time",
             "Failed to get Incr BackupTime from appId [%s]. ErrorString [%s]"},
            {Item::DifferentialBackupTime, 4, "Diff Backup Time",
             "Failed to get Diff BackupTime from appId [%s]. ErrorString [%s]"},
        };
        for (const auto& time : times) {
            BackupRefTime when(time.kind);
            if (int rc = browse::storedOrDefault(m_id.getBackupTime(time.kind, when)))
                return sql_subclient_items::stop(m_id, kSubclientTag, time.failure, m_id.getErrorString(rc));
            m_items.addRecord(time.id, static_cast<uint32_t>(when.toUnixTime()), time.label);
        }
        return true;
    }

    // The streams of the file subclient, or of the database for a database
    // subclient (file group id 0), which also sends its log streams.
    bool streams(SubclientConf& subclient) {
        if (int rc = readValue(subclient, &Subclient::getSQLFileGroupID, m_fileGroupId))
            return sql_subclient_items::stop(m_id, kSubclientTag,
                                             "Failed to get SQL File GrpId for appId [%s]. ErrorString [%s]",
                                             subclient.getErrorString(rc));
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLStreams settings;
        if (m_fileGroupId != 0) {
            KZSQLFileSubClient fileSubClient(properties);
            if (fileSubClient.query(m_fileGroupId) != 1) return agentStop(fileSubClient.getLastError());
            settings = fileSubClient.streams();
        } else {
            KZSQLDatabase database(properties, nullptr);
            if (database.query(m_backupSetId) != 1) return agentStop(database.getLastError());
            settings = database.setStreams();
            m_items.addInt(Item::SqlLogBackupStreams, static_cast<uint32_t>(settings.logStreams()));
        }
        m_items.addInt(Item::DataBackupStreams, static_cast<uint32_t>(settings.streams()));
        m_items.addInt(Item::SqlMaxStreams, static_cast<uint32_t>(settings.maxStreams()));
        return true;
    }

    // The default flag, and for any other subclient the files it holds:
    // those of its whole groups and those configured alone, none of a
    // removed client.
    bool layout(SubclientConf& subclient) {
        bool isDefault = false;
        if (int rc = readValue(subclient, &SubclientConf::isDefaultSubclient, isDefault))
            return sql_subclient_items::stop(m_id, kSubclientTag,
                                             "isDefaultSubclient check failed for appId [%s]. ErrorString [%s]",
                                             subclient.getErrorString(rc));
        m_items.addRecord(Item::DefaultBackupSet, isDefault ? 1 : 0, "Default Flag");
        if (isDefault) return true;
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLFileSubClient fileSubClient(properties);
        KZSQLFileSubClientConfig config(fileSubClient);
        KZSQLDatabaseLayout layout;
        if (config.getFileSubClientLayout(m_fileGroupId, layout) != 1) return agentStop(config.getLastError());
        m_items.addInt(kLayoutFollows, 1);
        for (const KZSQLDatabaseFileGroup& group : layout.fileGroupList())
            for (const KZSQLDatabaseFile& file : group.fileList()) {
                const KZSQLDatabaseLayoutFlags& flags = file.layoutFlags();
                const bool held =
                    group.layoutFlags().isFileGroupConfigured() || flags.isConfigured() || flags.isFileConfigured();
                if (!held || flags.isClientRemoved() || group.layoutFlags().isClientRemoved()) continue;
                m_items.addInt(Item::SqlFileGroupConfigured, group.layoutFlags().isFileGroupConfigured() ? 1 : 0);
                m_items.addRecord(Item::SqlLayoutFileGroup, static_cast<uint32_t>(group.sqlFileGroupId()),
                                  group.fileGroupName());
                m_items.addRecord(Item::SqlLayoutFile, static_cast<uint32_t>(file.sqlFileId()), file.physicalName());
                m_items.addText(Item::SqlLayoutLogicalName, file.logicalName());
            }
        return true;
    }

    bool agentStop(const KZLastError& error) {
        EvDebug::DebugLvl(kSubclientTag, 7, "%s", error.formatLastErrorMessage().c_str());
        return false;
    }

    AgentsSqlserverHandlers& m_manager;
    MessageInfo* m_request;
    unsigned long m_halvornId, m_appType, m_backupSetId;
    ApplicationId& m_id;
    LegacyItems m_items;
    unsigned long m_fileGroupId = 0;
};

// The debug record: level, data statistics, network.
struct DebugRecord {
    uint32_t level, dataStats, network;
};

void debugItems(AgentPage& page, KZSQLClassProperties& properties) {
    KZSQLDebugLevel debug(properties);
    if (debug.getRemoteDebugLevel("") == 1) {
        const DebugRecord record{debug.isLevel3()   ? 3u
                                 : debug.isLevel2() ? 2u
                                 : debug.isLevel1() ? 1u
                                                    : 0u,
                                 debug.isDataStats() ? 1u : 0u, debug.isNetwork() ? 1u : 0u};
        page.items.addBytes(Item::SqlDebugSettings, &record, sizeof record);
        if (debug.getRemoteVDITimeout("") == 1) {
            page.items.addInt(Item::VdiTimeout, static_cast<uint32_t>(debug.vdiTimeout()));
            return;
        }
    }
    EvDebug::DebugLvl(kAgentTag, 7, "%s", debug.getLastError().formatLastErrorMessage().c_str());
    if (debug.getLastError().number() == KZSQLDebugLevel::kAgentNotReached)
        KZLastErrorEvent(debug.getLastError()).raiseMajor();
}

}  // namespace

long AgentsSqlserverHandlers::lookupSQLServerSubClients(MessageInfo* const request, unsigned long halvornId,
                                                        unsigned long, unsigned long appType, unsigned long,
                                                        unsigned long backupSetId, ApplicationId& id) {
    return OlderSubclientPage(*this, request, halvornId, appType, backupSetId, id).run();
}

long AgentsSqlserverHandlers::lookupSQLServerProperties(unsigned long halvornId, unsigned long clientId,
                                                        unsigned long appType) {
    return AgentPage(EntityBrowseHandlers::of(app()), nullptr, halvornId, clientId, appType)
        .write(AgentFamily::SqlServerOlder, [](AgentPage& page) -> long {
            std::string clientName;
            KZClient client(page.halvornId, page.clientId);
            if (int rc = client.getName(clientName)) {
                EvDebug::DebugLvl(kAgentTag, 7, "Failed to get client name for client [%lu]. ErrorString [%s]",
                                  page.clientId, client.getErrorString(rc).c_str());
                return 0;
            }
            KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
            std::string hostName;
            if (getClientHostname(properties.getLastError(), page.halvornId, clientName, hostName) != 1) {
                EvDebug::DebugLvl(kAgentTag, 7, "%s", properties.getLastError().formatLastErrorMessage().c_str());
                return 1;
            }
            properties.setRemoteSqlHostName(hostName);
            debugItems(page, properties);
            return 1;
        });
}
