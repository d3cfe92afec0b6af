// The Exchange public-folder and SharePoint parts of a subclient's block:
// their settings, commands and backup times, content by the client's
// release, the SharePoint databases, the flag word and, for SharePoint
// documents, the database and archiving settings; and the SharePoint
// archiving agent's settings.

#include "catalogue/AppType.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/FileSystemBlocks.h"
#include "entity/lookup/SubclientFilters.h"
#include "entity/lookup/SubclientLookup.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/agents/ExtendedProperties.h"

#include <string>

using namespace subclient_lookup;

namespace {

const char* const kPublicFolderTag = "EvAppMgr::lookupExchangePublicFolderSubClients";
const char* const kArchivingTag = "EvAppMgr::lookupSPDMSubClients";

constexpr unsigned long kOwnContentRelease = 15;
constexpr unsigned long kStubRetentionRelease = 13;
constexpr unsigned kReleaseContentKind = 21;

uint32_t bit(bool on) { return on ? 1 : 0; }

unsigned long clientOf(ApplicationId& identity) {
    unsigned long clientId = 0;
    if (KZClient* client = identity.getClient()) client->getClientId(clientId);
    return clientId;
}

// The rows of the rule flags that both lookups map the same way.
uint64_t ruleRows(uint64_t rules) {
    return mappedBits(rules, {{0x100, 0x200000000}, {0x10, 0x10000}, {0x2000, 0x400000000}});
}

template <class T, class Entity, class Owner>
bool readOrLog(Entity& entity, int (Owner::*get)(T&, void*), T& value, const char* format) {
    return readOrStop(kPublicFolderTag, entity, get, value, format);
}

template <class T, class Entity, class Owner>
void sendNumberIfRead(LegacyItems& items, ItemId id, Entity& entity, int (Owner::*get)(T&, void*), const char* format) {
    T value{};
    if (readOrLog(entity, get, value, format)) items.addInt(id, static_cast<uint32_t>(value));
}

// A client's id and name; left out when the id or the name cannot be read.
template <class Owner>
void sendClientIfRead(LegacyItems& items, ItemId id, MsExchangeSubclient& conf,
                      int (Owner::*get)(unsigned long&, void*), const char* format, const char* nameFailure) {
    unsigned long client = 0;
    if (!readOrLog(conf, get, client, format)) return;
    char text[LegacyItems::kScratchSize - sizeof(uint32_t)] = {};
    int status = 0;
    EvExternal(0).getClientName(static_cast<int>(client), EvExternal::NameBuffer(text, sizeof text), &status);
    if (status != 0 && status != EvExternal::kNameNotFound) {
        EvDebug::Error(kPublicFolderTag, nameFailure, status, static_cast<int>(client));
        return;
    }
    items.addRecord(id, static_cast<uint32_t>(client), text);
}

// The content by the client's release, then the filters.
void sendContentAndFilters(EntityLookupHandlers& manager, LegacyItems& items, MsExchangeSubclient& conf,
                           unsigned long appType, unsigned long clientId) {
    BackupContent content;
    const bool ownKinds =
        appType == AppType::SharePoint && isClientAtOrAboveRelease(clientId, kOwnContentRelease, nullptr);
    if (ownKinds) {
        conf.getFiles(kReleaseContentKind, content);
        sendContent(items, content, kReleaseContentKind);
    } else {
        conf.getFiles(content);
        sendContent(items, content, 1);
    }
    const int ownFilterKinds[] = {22, 23, 4, 5, 6};
    const int filterKinds[] = {2, 3, 4, 5, 6};
    addSubclientFilters(manager, conf, ownKinds ? ownFilterKinds : filterKinds);
}

// The SharePoint databases of a database subclient of type 78.
void sendSharePointDatabases(EntityLookupHandlers& manager, LegacyItems& items, MsExchangeSubclient& conf,
                             unsigned long halvornId, unsigned long appType, ApplicationId& identity) {
    if (appType != AppType::SharePoint || !valueOf(conf, &Subclient::isSPDB)) return;
    unsigned long release = 0;
    KZClient* client = identity.getClient();
    if (client) {
        client->getReleaseId(release);
    } else {
        unsigned long subclientId = 0;
        conf.getSubclientId(subclientId);
        EvDebug::DebugLvl(kPublicFolderTag, 3, "Failed to the get the release id of the subclient[%lu]", subclientId);
    }
    if (client && release <= 14) {
        manager.lookupSharepointV2DBContent(halvornId, appType, identity, conf, false);
        return;
    }
    BackupContent content;
    conf.getFiles(content);
    for (const std::string* entry : content) items.addRecord(Item::AgentContentEntry, 1, *entry);
}

// The SharePoint database and archiving settings of type 78.
void sendSharePointSettings(LegacyItems& items, MsExchangeSubclient& conf, ApplicationId& identity,
                            unsigned long appType) {
    using Sql = MsSqlSubclient;
    sendTextIfRead(items, kPublicFolderTag, Item::IntegritySqlServer, conf, &Sql::getIntegritySQLServer,
                   "ErrorCode [%d] returned from getIntegritySQLServer");
    bool on = false;
    if (readOrLog(conf, &Sql::getUseProxy, on, "ErrorCode [%d] returned from getUseProxy"))
        items.addInt(Item::SqlIntegrityCheck, bit(on));
    sendClientIfRead(items, Item::IntegritySqlProxy, conf, &Sql::getIntegritySQLProxy,
                     "ErrorCode [%d] returned from getIntegritySQLProxy",
                     "ErrorCode[%d] returned from getClientName(%d, ..)");
    on = false;
    if (readOrLog(conf, &Sql::getUseCredentialsforProxyServer, on, "ErrorCode [%d] returned from getUseCredentials"))
        items.addInt(Item::ProxyServerCredentials, bit(on));
    // Sent as plain text: the console reads the user name of this item so. Never logged.
    sendTextIfRead(items, kPublicFolderTag, Item::ProxyServerUser, conf, &Sql::getUserNameforProxyServer,
                   "ErrorCode [%d] returned from getUserName");
    sendNumberIfRead(items, Item::DataBackupStreams, conf, &Sql::getDataBkpStream,
                     "ErrorCode [%d] returned from getDataBkpStream");
    sendNumberIfRead(items, Item::NumDaysOldCreated, conf, &SubclientConf::getNumDaysOldCreated,
                     "ErrorCode [%d] returned from getNumDaysOldCreated");
    sendNumberIfRead(items, Item::NumDaysOldModified, conf, &SubclientConf::getNumDaysOldModified,
                     "ErrorCode [%d] returned from getNumDaysOldModified");
    sendClientIfRead(items, Item::SharePointSqlClient, conf, &SubclientConf::getSharepointSqlClientId,
                     "ErrorCode [%d] returned from getSharepointSqlClientId",
                     "ErrorCode[%d] returned from getClientName(%d, ..)");
    sendClientIfRead(items, Item::SharePointRbsClient, conf, &SubclientConf::getSharepointRBSClientId,
                     "ErrorCode [%d] returned from getSharepointRBSClientId",
                     "ErrorCode [%d] returned from getClientName(%d, ..)");
    sendNumberIfRead(items, Item::VdiTimeout, conf, &SubclientConf::getVDITimeout,
                     "ErrorCode [%d] returned from getVDITimeout");
    uint64_t archiving = 0;
    bool enabled = false;
    readOrLog(conf, &MsExchangeSubclient::isEnableContentDBArchiving, enabled,
              "ErrorCode [%d] returned from isEnableContentDBArchiving");
    if (enabled) archiving |= 0x80000;
    enabled = false;
    readOrLog(conf, &MsExchangeSubclient::isEnableFileBLOBStorageArchiving, enabled,
              "ErrorCode [%d] returned from isEnableFileBLOBStorageArchiving");
    if (enabled) archiving |= 0x100000;
    int rules = 0;
    if (int rc = readValue(conf, &SubclientConf::getDMRuleFlag, rules))
        EvDebug::Error(kPublicFolderTag, "Error [%d] returned from getDMRuleFlag", rc);
    if (rules & 0x20) archiving |= 0x2000000;
    items.addBytes(Item::ReferenceCopyFlags, &archiving, sizeof archiving);
    long minSize = 0;
    if (int rc = readValue(conf, &SubclientConf::getMinFileSize, minSize))
        EvDebug::Error(kPublicFolderTag, "Error [%d] returned from getMinFileSize", rc);
    else
        items.addInt(Item::MinFileSize, static_cast<uint32_t>(minSize));
    sendNumberIfRead(items, Item::NumVersions, conf, &MsExchangeSubclient::getNumVersion,
                     "ErrorCode [%d] returned from getNumVersion");
    unsigned long subclientId = 0;
    conf.getSubclientId(subclientId);
    ExtendedProperties settings(clientOf(identity), appType, 0, 0, subclientId);
    sendTextIfRead(items, kPublicFolderTag, Item::SharePointMigrateOwner, settings,
                   &ExtendedProperties::getSharePointDMMigrateOwner,
                   "ErrorCode [%d] returned from getSharePointDMMigrateOwner");
    sendTextIfRead(items, kPublicFolderTag, Item::SharePointMigrateSite, settings,
                   &ExtendedProperties::getSharePointDMMigrateSite,
                   "ErrorCode [%d] returned from getSharePointDMMigrateSite");
    sendTextIfRead(items, kPublicFolderTag, Item::SharePointMigrateDocType, settings,
                   &ExtendedProperties::getSharePointDMMigrateDocType,
                   "ErrorCode [%d] returned from getSharePointDMMigrateDocType");
    sendTextIfRead(items, kPublicFolderTag, Item::SharePointDocPattern, settings,
                   &ExtendedProperties::getSharePointDocPattern,
                   "ErrorCode [%d] returned from getSharePointDocPattern");
}

}  // namespace

long EntityLookupHandlers::lookupExchangePublicFolderSubClients(unsigned long halvornId, unsigned long appType,
                                                                ApplicationId& identity, MsExchangeSubclient& conf) {
    returnStoragePolicies(halvornId, identity);
    LegacyItems items(*this);
    items.addInt(Item::TurboSubclient, bit(valueOf(conf, &Subclient::isTurboSubClient)));
    items.addInt(Item::RetainItemsOnSource, bit(valueOf(conf, &Subclient::getRetainItemsOnSourceIndefinitely)));
    items.addInt(Item::ItemPastExpiryDays, static_cast<uint32_t>(valueOf(conf, &Subclient::getItemPastExpiryDays)));
    items.addInt(Item::OlderFileVersionMode, static_cast<uint32_t>(valueOf(conf, &Subclient::getOlderFileVersionMode)));
    items.addInt(Item::SynthFullVersionDays,
                 static_cast<uint32_t>(valueOf(conf, &Subclient::getNumberOfDaysOfSynthFullVersions)));
    sendCommands(items, conf);
    sendBackupTimes(items, conf);
    sendVersionRecord(items);
    sendContentAndFilters(*this, items, conf, appType, clientOf(identity));
    sendSharePointDatabases(*this, items, conf, halvornId, appType, identity);
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kPublicFolderTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    uint64_t word = baseFlagRows(*this, *subclient) | failOverFlagRows(*subclient) |
                    flagRows<MsExchangeSubclient>(
                        conf, {{0x2000000000, &MsExchangeSubclient::GetUseSharePointAlternateAccessMethod},
                               {0x4000000000000000, &MsExchangeSubclient::getDirectAccessForSelectedEntity}});
    if (appType == AppType::SharePoint)
        word |= ruleRows(static_cast<uint32_t>(valueOf(conf, &SubclientConf::getDMRuleFlag)));
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    if (appType == AppType::SharePoint) {
        sendSharePointSettings(items, conf, identity, appType);
        EntityBrowseHandlers::of(app()).getSnapCopyInfo(nullptr, halvornId, appType, subclient, std::string(), nullptr,
                                                        false);
    }
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupSPDMSubClients(unsigned long halvornId, unsigned long appType, ApplicationId& identity,
                                                MsSharePointDMSubclient& conf) {
    returnStoragePolicies(halvornId, identity);
    LegacyItems items(*this);
    sendCommands(items, conf);
    sendBackupTimes(items, conf);
    sendVersionRecord(items);
    BackupContent content;
    conf.getFiles(content);
    sendContent(items, content, 1);
    addSubclientFilters(*this, conf, {2, 3, 4, 5, 6});
    items.addInt(Item::NumDaysOldModified, static_cast<uint32_t>(valueOf(conf, &SubclientConf::getNumDaysOldModified)));
    items.addInt(Item::NumDaysOldCreated, static_cast<uint32_t>(valueOf(conf, &SubclientConf::getNumDaysOldCreated)));
    items.addInt(Item::MinFileSize, static_cast<uint32_t>(valueOf(conf, &SubclientConf::getMinFileSize)));
    items.addInt(Item::MaxFileSize, static_cast<uint32_t>(valueOf(conf, &SubclientConf::getMaxFileSize)));
    items.addInt(Item::NumVersions, static_cast<uint32_t>(valueOf(conf, &MsExchangeSubclient::getNumVersion)));
    const unsigned long clientId = clientOf(identity);
    if (!isClientAtOrAboveRelease(clientId, kStubRetentionRelease, nullptr))
        items.addInt(Item::StubRetentionTime,
                     static_cast<uint32_t>(valueOf(conf, &SubclientConf::getStubRetentionTime)));
    items.addInt(Item::NewIndexCycle, static_cast<uint32_t>(valueOf(conf, &Subclient::getNewIndexCycle)));
    unsigned long subclientId = 0;
    conf.getSubclientId(subclientId);
    ExtendedProperties settings(clientId, appType, 0, 0, subclientId);
    // Each text is read into a fresh holder, so a failed read never repeats the one before.
    for (auto [id, get] :
         {std::pair{Item::SharePointMigrateOwner, &ExtendedProperties::getSharePointDMMigrateOwner},
          std::pair{Item::SharePointMigrateSite, &ExtendedProperties::getSharePointDMMigrateSite},
          std::pair{Item::SharePointMigrateDocType, &ExtendedProperties::getSharePointDMMigrateDocType}}) {
        std::string text;
        (settings.*get)(text, nullptr);
        addBufferText(items, id, text);
    }
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kArchivingTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    const uint64_t rules = static_cast<uint32_t>(valueOf(conf, &SubclientConf::getDMRuleFlag));
    const uint64_t word = baseFlagRows(*this, *subclient) | ruleRows(rules) |
                          mappedBits(rules, {{0x200, 0x100000000}, {0x4, 0x800}}) |
                          flagRows<MsExchangeSubclient>(
                              conf, {{0x2000000000, &MsExchangeSubclient::GetUseSharePointAlternateAccessMethod}});
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    items.addEnd(itemId(Item::End));
    return 1;
}
