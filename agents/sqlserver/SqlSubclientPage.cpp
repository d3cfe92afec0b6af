// The subclient page of the current SQL Server agent (type 81): the
// subclient's SQL items in the page's order, added to the reply the
// subclient lookup has begun. A failed read that stops the page logs at
// level 7 with the subclient's id; the items added before it stay.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlFileGroupRecords.h"
#include "agents/sqlserver/SqlPageRecord.h"
#include "agents/sqlserver/SqlSubclientItems.h"
#include "catalogue/AppType.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/DoNotBackup.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "framework/LegacyItems.h"
#include "platform/entity/AppGroupDef.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <cstdarg>
#include <cstdint>
#include <string>

using subclient_lookup::flagOn;
using subclient_lookup::loggedValue;
using subclient_lookup::readValue;

namespace {

const char* const kTag = "EvAppMgr::lookupSQL61ServerSubClients";
constexpr size_t kTextLimit = 4103;
constexpr int kFileGroupSubclient = 2, kArchiveSubclient = 3;
constexpr uint32_t kArchiveMarker = 3;

// The records of the page.
constexpr size_t kDatabaseRecordSize = 1296, kDatabaseNameOffset = 16, kNameWidth = 1024;
constexpr size_t kFileGroupOwnerOffset = 1032, kFileOwnerIdOffset = 16, kFileOwnerOffset = 2068;
constexpr size_t kOwnerWidth = 256;

class SqlSubclientPage {
public:
    SqlSubclientPage(AgentsSqlserverHandlers& manager, MessageInfo* info, unsigned long halvornId,
                     unsigned long clientId, unsigned long appType, unsigned long instanceId, unsigned long backupSetId,
                     ApplicationId& id)
        : m_manager(manager),
          m_info(info),
          m_halvornId(halvornId),
          m_clientId(clientId),
          m_appType(appType),
          m_instanceId(instanceId),
          m_backupSetId(backupSetId),
          m_id(id),
          m_items(manager) {}

    long run() {
        if (!sql_subclient_items::addStoragePolicies(m_items, m_id, kTag) ||
            !sql_subclient_items::addCommands(m_items, m_id, kTag))
            return 0;
        m_subclient = m_id.getSubclient();
        m_sql = dynamic_cast<MsSqlBackpack*>(m_subclient);
        if (!m_sql) return stop("Failed to get subclient from appId [%s]. Error [%s]", "not a SQL Server subclient");
        flagWord();
        tunables();
        EntityLookupHandlers::of(m_manager.app()).getMiningApplicationInfo(m_subclient, m_halvornId, m_appType, false);
        for (int twice = 0; twice < 2; ++twice)
            m_items.addInt(Item::MaxSnapStreams,
                           static_cast<uint32_t>(loggedValue(kTag, *m_sql, &Subclient::getMaxNumberOfStreamsForSnapBkup,
                                                             "Errorcode [%d] returned from "
                                                             "getMaxNumberOfStreamsForSnapBkup")));
        m_items.addInt(Item::OnDemandSubclient, loggedValue(kTag, *m_sql, &Subclient::isOnDemandSubclient,
                                                            "Errorcode [%d] returned from isondemandsubclient")
                                                    ? 1
                                                    : 0);
        integrityAndProxy();
        if (!subclientType()) return 0;
        if (!conversionAndTimes()) return 0;
        if (!contentItems()) return 0;
        archiveItems();
        EntityBrowseHandlers::of(m_manager.app())
            .getSnapCopyInfo(m_info, m_halvornId, m_appType, m_subclient,
                             std::to_string(AppTypes::APPGRP_WindowsFileSystemJOV_OBJ), nullptr, false);
        m_items.addInt(Item::End, itemId(Item::End));
        return 1;
    }

private:
    long stop(const char* format, const std::string& error) {
        return sql_subclient_items::stop(m_id, kTag, format, error);
    }

    void flagWord() {
        uint64_t word = sql_subclient_items::sharedFlags(*m_sql);
        if (flagOn(*m_sql, &MsSqlSubclient::isDisableAutoDiscovery)) word |= 0x800000000000000ULL;
        if (flagOn(*m_sql, &MsSqlSubclient::isDisableLogConsistency)) word |= 0x1000000000000000ULL;
        m_items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    }

    void tunables() {
        m_items.addInt(Item::SqlBlockSize,
                       static_cast<uint32_t>(loggedValue(kTag, *m_sql, &MsSqlSubclient::GetTunable_BlockSize,
                                                         "Errorcode [%d] returned from GetTunable_BlockSize")));
        m_items.addInt(Item::SqlBufferCount,
                       static_cast<uint32_t>(loggedValue(kTag, *m_sql, &MsSqlSubclient::GetTunable_BufferCount,
                                                         "Errorcode [%d] returned from GetTunable_BufferCount")));
        m_items.addInt(Item::SqlMaxTransferSize,
                       static_cast<uint32_t>(loggedValue(kTag, *m_sql, &MsSqlSubclient::GetTunable_MaxTransferSize,
                                                         "Errorcode [%d] returned from GetTunable_MaxTransferSize")));
        m_items.addInt(Item::BlockLevelSposOption,
                       static_cast<uint32_t>(loggedValue(kTag, *m_sql, &Subclient::getUseBlockLevelSPOSBackup,
                                                         "Errorcode [%d] returned from getBlockLevelOptionForSPOS")));
        m_items.addInt(Item::BlockLevelOptimizeRecovery,
                       loggedValue(kTag, *m_sql, &MsSqlSubclient::isBlockLevelBackupOptimizeRecovery,
                                   "Errorcode [%d] returned from isBlockLevelBackupOptimizeRecovery")
                           ? 1
                           : 0);
    }

    // A client id and exactly that client's name (empty when not found).
    void clientItem(ItemId item, unsigned long clientId) {
        char name[1024] = {};
        if (clientId != 0) {
            int error = 0;
            EvExternal(0).getClientName(static_cast<int>(clientId), name, &error);
            if (error != 0 && error != 100)
                EvDebug::Error(kTag, "errCode[%d] returned from getClientName(%d, ..)", error,
                               static_cast<int>(clientId));
        }
        m_items.addRecord(item, static_cast<uint32_t>(clientId), name);
    }

    void integrityAndProxy() {
        const std::string server = loggedValue(kTag, *m_sql, &MsSqlSubclient::getIntegritySQLServer,
                                               "Errorcode [%d] returned from getIntegritySQLServer");
        m_items.addText(Item::IntegritySqlServer, server.substr(0, kTextLimit));
        m_items.addInt(
            Item::SqlIntegrityCheck,
            loggedValue(kTag, *m_sql, &MsSqlSubclient::getUseProxy, "Errorcode [%d] returned from getUseProxy") ? 1
                                                                                                                : 0);
        clientItem(Item::IntegritySqlProxy, loggedValue(kTag, *m_sql, &MsSqlSubclient::getIntegritySQLProxy,
                                                        "Errorcode [%d] returned from getIntegritySQLProxy"));
        clientItem(Item::SharePointRbsClient, loggedValue(kTag, *m_sql, &SubclientConf::getSharepointRBSClientId,
                                                          "Errorcode [%d] returned from getSharepointRBSClientId"));
        m_items.addRecord(Item::SqlSpecialSubclientType,
                          static_cast<uint32_t>(loggedValue(kTag, *m_sql, &MsSqlSubclient::getSQLSpecialSubclientType,
                                                            "Errorcode [%d] returned from "
                                                            "getSQLSpecialSubclientType")),
                          "");
        m_items.addInt(Item::ProxyServerCredentials,
                       loggedValue(kTag, *m_sql, &MsSqlSubclient::getUseCredentialsforProxyServer,
                                   "Errorcode [%d] returned from getUseCredentials")
                           ? 1
                           : 0);
        const std::string user = loggedValue(kTag, *m_sql, &MsSqlSubclient::getUserNameforProxyServer,
                                             "Errorcode [%d] returned from getUserName");
        m_items.addText(Item::ProxyServerUser, user.substr(0, kTextLimit));
    }

    bool subclientType() {
        if (int rc = readValue(*m_sql, &MsSqlSubclient::getSQLSubclientType, m_type))
            return stop("getSQLSubclientType failed for appId [%s]. ErrorString [%s]", m_sql->getErrorString(rc));
        m_items.addInt(Item::SqlSubclientType, static_cast<uint32_t>(m_type));
        if (m_type != kFileGroupSubclient) return true;
        int databaseId = 0;
        std::string databaseName;
        if (int rc = readValue(*m_sql, &MsSqlSubclient::getFFGDbId, databaseId))
            return stop("getFFGDbId failed for appId [%s]. ErrorString [%s]", m_sql->getErrorString(rc));
        if (int rc = readValue(*m_sql, &MsSqlSubclient::getFFGDbName, databaseName))
            return stop("getFFGDbName failed for appId [%s]. ErrorString [%s]", m_sql->getErrorString(rc));
        m_items.addRecord(Item::SqlFileGroupDatabase, static_cast<uint32_t>(databaseId), databaseName);
        m_manager.lookupSQL61FileFileGroups(m_halvornId, m_clientId, m_appType, m_instanceId,
                                            static_cast<unsigned long>(databaseId), databaseName, m_contents);
        return true;
    }

    bool conversionAndTimes() {
        unsigned long conversion = 0;
        if (int rc = readValue(*m_sql, &MsSqlSubclient::getBkpCOnversion, conversion))
            return stop("getBkpCOnversion failed for appId [%s]. ErrorString [%s]", m_sql->getErrorString(rc));
        m_items.addInt(Item::NextFullAllowedAgain, static_cast<uint32_t>(conversion));
        int encryption = 0;
        readValue(*m_sql, &Subclient::getEncryptionFlag, encryption);
        m_items.addInt(Item::SubclientEncryption, static_cast<uint32_t>(encryption));
        long modified = 0;
        if (int rc = subclient_lookup::ListingInUse::backupSetModifiedTime(m_backupSetId, modified)) {
            EvDebug::Error(kTag, "Unable to getmodifiedTime, errorcode [%d]", rc);
            return false;
        }
        m_items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
        int streams = 0;
        readValue(*m_sql, &MsSqlSubclient::getDataBkpStream, streams);
        m_items.addInt(Item::DataBackupStreams, static_cast<uint32_t>(streams));
        streams = 0;
        readValue(*m_sql, &MsSqlSubclient::getLogBkpStream, streams);
        m_items.addInt(Item::SqlLogBackupStreams, static_cast<uint32_t>(streams));
        bool isDefault = false;
        if (int rc = readValue(*m_sql, &SubclientConf::isDefaultSubclient, isDefault))
            return stop("isDefaultSubclient check failed for appId [%s]. ErrorString [%s]", m_sql->getErrorString(rc));
        m_items.addRecord(Item::DefaultBackupSet, isDefault ? 1 : 0, "Default Flag");
        if (int rc = readValue(*m_sql, &SubclientConf::getSubclientName, m_name))
            return stop("getSubclientName failed for appId [%s]. ErrorString [%s]", m_sql->getErrorString(rc));
        m_sql->getSubclientId(m_subclientId);
        return true;
    }

    bool contentItems() {
        PropertiesList properties;
        if (m_sql->getProperties(properties) != 0) {
            EvDebug::Error(kTag, "Subclient configuration lookup failed.");
            return false;
        }
        for (const ApplProperty* property : properties) {
            if (property->getType() == MSSQLDBProperty::kTypeCode) {
                const MSSQLDBProperty database(*property);
                m_items.addInt(Item::ContentAutoDiscovered, database.isContentAutoDiscovered() ? 1 : 0);
                SqlPageRecord record(kDatabaseRecordSize);
                record.number(0, static_cast<uint32_t>(database.getDBId()))
                    .text(kDatabaseNameOffset, kNameWidth, database.getDBName());
                m_items.addBytes(Item::SqlDatabaseRecord, record.data(), record.size());
            } else if (property->getType() == MSSQLFFGProperty::kTypeCode) {
                const MSSQLFFGProperty group(*property);
                m_items.addInt(Item::ContentAutoDiscovered, group.isContentAutoDiscovered() ? 1 : 0);
                fileGroupItems(group);
            }
        }
        return true;
    }

    // The groups of the contents the property names (the text before its
    // first ':'), each with its files: all of them for a whole group, else
    // only the property's file.
    void fileGroupItems(const MSSQLFFGProperty& property) {
        const std::string& name = property.getFFGName();
        const std::string groupName = name.substr(0, name.find(':'));
        const bool wholeGroup = property.getFileId() == 0;
        const uint32_t owner = static_cast<uint32_t>(m_subclientId);
        for (const SqlFileGroup& group : m_contents.fileGroups) {
            if (group.fileGroupName != groupName) continue;
            SqlPageRecord record = sql_records::fileGroupRecord(group);
            if (wholeGroup) record.number(4, owner).text(kFileGroupOwnerOffset, kOwnerWidth, m_name);
            m_items.addBytes(Item::SqlPageFileGroup, record.data(), record.size());
            for (const SqlDbFile& file : group.files) {
                if (!wholeGroup && file.values[0] != property.getFileId()) continue;
                SqlPageRecord fileRecord = sql_records::fileRecord(file);
                if (!wholeGroup)
                    fileRecord.number(kFileOwnerIdOffset, owner).text(kFileOwnerOffset, kOwnerWidth, m_name);
                m_items.addBytes(Item::SqlPageFile, fileRecord.data(), fileRecord.size());
            }
        }
    }

    void archiveItems() {
        std::string text;
        readValue(*m_sql, &MsSqlBackpack::getBackupStagingDirectory, text);
        m_items.addText(Item::SqlStagingDirectory, text);
        int type = 0;
        if (readValue(*m_sql, &MsSqlSubclient::getSQLSubclientType, type) != 0 || type != kArchiveSubclient) return;
        m_items.addInt(Item::DatabaseSubclientType, kArchiveMarker);
        text.clear();
        if (readValue(*m_sql, &MsSqlBackpack::getDBArchiveConfigOptionsXML, text) == 0)
            m_items.addText(Item::ArchiveConfigOptions, text);
        text.clear();
        if (readValue(*m_sql, &MsSqlBackpack::getDBArchiveConfigXML, text) == 0)
            m_items.addBig(Item::XmlText, text.empty() ? std::string(1, '\0') : text);
    }

    AgentsSqlserverHandlers& m_manager;
    MessageInfo* m_info;
    unsigned long m_halvornId, m_clientId, m_appType, m_instanceId, m_backupSetId;
    ApplicationId& m_id;
    LegacyItems m_items;
    SubclientConf* m_subclient = nullptr;
    MsSqlBackpack* m_sql = nullptr;
    int m_type = 0;
    std::string m_name;
    unsigned long m_subclientId = 0;
    DatabaseContents_t m_contents;
};

}  // namespace

long AgentsSqlserverHandlers::lookupSQL61SubClients(MessageInfo* const info, unsigned long halvornId,
                                                    unsigned long clientId, unsigned long appType,
                                                    unsigned long instanceId, unsigned long backupSetId,
                                                    ApplicationId& id) {
    return SqlSubclientPage(*this, info, halvornId, clientId, appType, instanceId, backupSetId, id).run();
}

bool AgentsSqlserverHandlers::lookupSQL61FileFileGroups(unsigned long, unsigned long clientId, unsigned long,
                                                        unsigned long instanceId, unsigned long databaseId,
                                                        std::string databaseName, DatabaseContents_t& contents) {
    std::string instanceName;
    Instance instance(instanceId);
    instance.lookup();
    instance.getInstanceName(instanceName);
    CSQLServerDll server;
    if (server.getSqlDatabaseFileFileGroups(clientId, instanceId, instanceName, databaseId, databaseName, contents))
        return true;
    EvDebug::Error("EvAppMgr::lookupSQL61FileFileGroups", "Error : [%s]", server.lastError().c_str());
    return false;
}
