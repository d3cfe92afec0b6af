// The Exchange mailbox, Exchange database and SharePoint database part of a
// subclient's block: its commands and backup times, its content by agent
// group, the two flag words, the archiving settings of a mailbox-archiving
// subclient and the server selection of a database availability group.

#include "catalogue/AppType.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientFilters.h"
#include "entity/lookup/SubclientLookup.h"
#include "msg/Jov.h"
#include "platform/entity/AppGroupDef.h"
#include "platform/entity/classes/ContentRecords.h"

#include <list>
#include <string>
#include <vector>

using namespace subclient_lookup;

namespace {

const char* const kExchangeTag = "EvAppMgr::lookupExchangeMBDBSubClients";
const char* const kListFailure = "Subclient configuration lookup failed.";

constexpr int kMailboxFilterKinds[] = {2, 3, 4, 5, 6, 8};
constexpr int kArchivingFilterKinds[] = {11, 12};
constexpr int kExchangeDatabaseType = 112;
constexpr int kSharePointDatabaseType = 113;
constexpr unsigned long kDagSelectionVersion = 1000;

uint32_t bit(bool on) { return on ? 1 : 0; }

bool readProperties(Subclient& subclient, PropertiesList& properties) {
    if (subclient.getProperties(properties) == 0) return true;
    EvDebug::Error(kExchangeTag, "%s", kListFailure);
    return false;
}

// A document sent whole as one XML item; a failed encoding is logged and sends nothing.
void sendDocument(LegacyItems& items, const FkMessageBase& document, const char* label) {
    std::string text;
    if (int rc = document.serialize(text, false)) {
        EvDebug::Error(kExchangeTag, "Serialization failed with Error code:[%d]", rc);
        return;
    }
    EvDebug::DebugLvl(kExchangeTag, 3, label, text.c_str());
    items.addText(Item::XmlText, text);
}

// The databases of an Exchange database subclient with their store sizes; false when not read.
bool sendExchangeDatabases(LegacyItems& items, ApplicationId& identity, MsExchangeSubclient& sc) {
    KZClient* client = identity.getClient();
    if (!client || client->lookup() != 0) {
        EvDebug::Error(kExchangeTag, "%s", "client configuration lookup failed.");
        return false;
    }
    items.addRecord(Item::DatabaseSubclient, 1, "MDB DSA");
    PropertiesList properties;
    if (!readProperties(sc, properties)) return false;
    for (const ApplProperty* property : properties) {
        if (property->getType() != kExchangeDatabaseType) continue;
        const ExchangeDBProperty database(*property);
        const std::string text = database.getDescription() + '\\' + database.getStoreName();
        long long size = 0;
        if (int rc = sc.getStoreSize(text, size)) EvDebug::Error(kExchangeTag, "Error [%d] getting store size.", rc);
        addSizedText(items, Item::ExchangeDatabase, static_cast<uint64_t>(size), text);
    }
    return true;
}

// The databases of a SharePoint database subclient at their positions in the property list.
bool sendSharePointDatabases(LegacyItems& items, MsExchangeSubclient& sc) {
    items.addRecord(Item::DatabaseSubclient, 1, "MDB DSA");
    PropertiesList properties;
    if (!readProperties(sc, properties)) return false;
    uint32_t position = 0;
    for (const ApplProperty* property : properties) {
        if (property->getType() == kSharePointDatabaseType) {
            const ExchangeDBProperty database(*property);
            items.addRecord(Item::AgentContentEntry, position,
                            database.getDescription() + '/' + database.getStoreName());
        }
        ++position;
    }
    return true;
}

// The server selection of a database availability group; false when the property list is not read.
bool sendDagSelection(LegacyItems& items, MsExchangeSubclient& sc) {
    PropertiesList properties;
    if (!readProperties(sc, properties)) return false;
    Jov::DAGServerSelection selection;
    selection.setint64(valueOf(sc, &MsExchangeSubclient::isselectionTypeAutomatic) ? 1 : 2, 1, 1);
    bool fromActive = false, fromPassive = false;
    if (readValue(sc, &MsExchangeSubclient::isDAGBackupFromActiveCopy, fromActive) == 0)
        selection.setint64(bit(fromActive), 2, 2);
    if (readValue(sc, &MsExchangeSubclient::isDAGBackupFromPassiveCopySet, fromPassive) == 0)
        selection.setint64(bit(fromPassive), 3, 3);
    int lastPreference = 0;
    if (readValue(sc, &MsExchangeSubclient::isDAGUseLastActivationPreferenceSet, lastPreference) == 0)
        selection.setint64(lastPreference & 1, 4, 4);
    std::vector<Jov::DAGDB> databases;
    for (const ApplProperty* property : properties) {
        if (property->getType() != DAGDBProperty::kTypeCode) continue;
        const DAGDBProperty stored(*property);
        Jov::DAGDB database;
        database.setstring(stored.getAssociatedServer(), 3, 9);
        if (!stored.getDBName().empty()) database.setstring(stored.getDBName(), 1, 1);
        databases.push_back(database);
    }
    selection.setlistobject(databases, 5, 5);
    sendDocument(items, selection, "SubClient Property XML TO GUI [%s]");
    return true;
}

// The settings of a mailbox-archiving subclient.
void sendArchivingItems(EntityLookupHandlers& manager, LegacyItems& items, MsExchangeSubclient& sc,
                        MsXchg2KMBoxDataMigratorSubclient& archiving, MsXchgArchiverSubclient& archiver) {
    items.addInt(Item::EnableStubbing, bit(valueOf(sc, &SubclientConf::getEnableStubbing)));
    items.addInt(Item::TurboSubclient, bit(valueOf(sc, &SubclientConf::isSubClientTurbo)));
    using Archiving = MsXchg55MBoxDataMigratorSubclient;
    items.addInt(Item::LowDiskSpaceWatermark,
                 static_cast<uint32_t>(valueOf(archiving, &Archiving::getLowDiskSpaceWatermark)));
    items.addInt(Item::HighDiskSpaceWatermark,
                 static_cast<uint32_t>(valueOf(archiving, &Archiving::getHighDiskSpaceWatermark)));
    items.addInt(Item::LowSizeWatermark, static_cast<uint32_t>(valueOf(archiving, &Archiving::getLowSizeWatermark)));
    items.addInt(Item::HighSizeWatermark, static_cast<uint32_t>(valueOf(archiving, &Archiving::getHighSizeWatermark)));
    items.addInt(Item::NumDaysOld, static_cast<uint32_t>(valueOf(archiving, &Archiving::getMailBoxArchivalTime)));
    items.addInt(Item::MinFileSize, static_cast<uint32_t>(valueOf(archiving, &Archiving::getMinMsgSize)));
    addBufferText(items, Item::OwaServerName,
                  loggedValue(kExchangeTag, sc, &MsExchangeSubclient::getOWAServerName,
                              "Error [%d] returned from getOWAServerName"));
    Jov::ExchangeMigRules rules;
    std::list<std::string> ruleList;
    if (archiver.getArchiverRules(ruleList) == 0)
        rules.setliststring(std::vector<std::string>(ruleList.begin(), ruleList.end()), 1, 1);
    sendDocument(items, rules, "Archive rules XML TO GUI [%s]");
    addSubclientFilters(manager, sc, kArchivingFilterKinds);
    // Each time is read into a holder that starts at -1.
    const auto window = [&](int (Archiving::*get)(long&, void*)) {
        long when = -1;
        readValue(archiving, get, when);
        return static_cast<int32_t>(when);
    };
    addPair(items, Item::ArchiveTimeWindow, static_cast<uint32_t>(window(&Archiving::getDoNotArchiveBeforeTime)),
            window(&Archiving::getDoNotArchiveAfterTime));
    items.addInt(Item::UseIncremental, static_cast<uint32_t>(valueOf(sc, &Subclient::getUseIncremental)));
    addBufferText(items, Item::PstStartingFolderPath,
                  loggedValue(kExchangeTag, archiving, &Archiving::getPSTStartingFolderPath,
                              "ErrorCode [%d] returned from getPSTStartingFolderPath"));
    addBufferText(items, Item::PstAdProperty,
                  loggedValue(kExchangeTag, archiving, &Archiving::getPSTAdProperty,
                              "ErrorCode [%d] returned from getPSTAdProperty"));
    int quota = 0;
    if (int rc = readValue(archiving, &Archiving::getMBQuotaSizeBasedOnDiskUsage, quota))
        EvDebug::Error(kExchangeTag, "ErrorCode [%d] returned from getMBQuotaSizeBasedOnDiskUsage", rc);
    else
        items.addInt(Item::MailboxQuotaSize, static_cast<uint32_t>(quota));
    sendTextIfRead(items, kExchangeTag, Item::QuotaNearWarningSubject, archiving,
                   &Archiving::getQuotaNearWarningSubject, "ErrorCode [%d] returned from getQuotaNearWarningSubject");
    sendTextIfRead(items, kExchangeTag, Item::QuotaNearWarningBody, archiving, &Archiving::getQuotaNearWarningBody,
                   "ErrorCode [%d] returned from getQuotaNearWarningBody");
    sendTextIfRead(items, kExchangeTag, Item::QuotaOverWarningSubject, archiving,
                   &Archiving::getQuotaOverWarningSubject, "ErrorCode [%d] returned from getQuotaOverWarningSubject");
    sendTextIfRead(items, kExchangeTag, Item::QuotaOverWarningBody, archiving, &Archiving::getQuotaOverWarningBody,
                   "ErrorCode [%d] returned from getQuotaOverWarningBody");
}

}  // namespace

long EntityLookupHandlers::lookupExchangeMBDBSubClients(MessageInfo* const info, unsigned long halvornId,
                                                        unsigned long appType, ApplicationId& identity,
                                                        MsExchangeSubclient& sc) {
    LegacyItems items(*this);
    returnStoragePolicies(halvornId, identity);
    if (AppTypeSet::exchangeStreamsGroup(appType))
        items.addInt(Item::MaxStreams, static_cast<uint32_t>(valueOf(sc, &Subclient::getNumStreams, 1)));
    sendCommands(items, sc);
    sendBackupTimes(items, sc);
    sendVersionRecord(items);
    if (AppTypeSet::exchangeDatabaseGroup(appType)) {
        if (!sendExchangeDatabases(items, identity, sc)) return 0;
    } else if (appType == AppType::SharePointDatabaseAgent) {
        if (!sendSharePointDatabases(items, sc)) return 0;
    } else if (appType == AppType::SharePointV2Database) {
        lookupSharepointV2DBContent(halvornId, appType, identity, sc, false);
    } else {
        addSubclientFilters(*this, sc, kMailboxFilterKinds);
        lookupMailboxContent(halvornId, appType, identity, sc, false);
        items.addInt(Item::ExchangeBackupLevel,
                     static_cast<uint32_t>(valueOf(sc, &MsExchangeSubclient::getBackupLevel)));
        std::list<std::string> folders;
        if (sc.getFoldersToMigrateList(folders) == 0)
            for (const std::string& folder : folders) addBufferText(items, Item::FolderToMigrate, folder);
    }
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kExchangeTag, "%s", "Error creating Subclient object.");
        return 0;
    }

    // Flag word A.
    unsigned long subclientId = 0;
    subclient->getSubclientId(subclientId);
    uint64_t word = baseFlagRows(*this, sc) | failOverFlagRows(sc);
    if (AppTypeSet::exchangeDiscoveryGroup(appType))
        word |= flagRows<MsExchangeSubclient>(sc, {{0x200000, &MsExchangeSubclient::isStorageGrpForDiscContent},
                                                   {0x800000, &MsExchangeSubclient::isActiveDirGrpForDiscContent},
                                                   {0x4000000, &MsExchangeSubclient::isWildCardForDiscContent}});
    const bool archivingType = appType == AppType::ExchangeMailboxClassic;
    MsXchg2KMBoxDataMigratorSubclient archiving(subclientId);
    MsXchgArchiverSubclient archiver(subclientId);
    if (archivingType && (archiving.lookup() != 0 || archiver.lookup() != 0)) {
        EvDebug::Error(kExchangeTag, "Error performing lookup of subclient [%ld].", static_cast<long>(subclientId));
        return 0;
    }
    word |=
        flagRows<MsExchangeSubclient>(sc, {{0x20000000, &MsExchangeSubclient::isAutoAddNewMailBoxToDefault},
                                           {0x1000000000000, &Subclient::isUseMultipleStreamsWithinDriveForSnapBkup},
                                           {0x80000, &Subclient::isUseMultipleStreamsWithinDrive},
                                           {0x4, &MsExchangeSubclient::isLeaveBodyWithStub}});
    word |= mappedBits(static_cast<uint64_t>(valueOf(sc, &SubclientConf::getDMRuleFlag)),
                       {{0x10000, 0x200000000000}, {0x8000, 0x4000000000}, {0x8, 0x400}, {0x4, 0x800}, {0x2, 0x200}});
    using Archiving = MsXchg55MBoxDataMigratorSubclient;
    if (archivingType)
        word |= flagRows<Archiving>(archiving, {{0x1, &Archiving::isUseSpaceWatermark},
                                                {0x2, &Archiving::isUseSizeWatermark},
                                                {0x8000000, &Archiving::isDoNotMigrateUnreadMessages},
                                                {0x400000000000000, &Archiving::isRecallLinkBody}});
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);

    // Flag word B.
    uint64_t exchangeWord =
        flagRows<MsExchangeSubclient>(sc, {{0x1, &MsExchangeSubclient::isBackupArchiveMailbox},
                                           {0x20, &Subclient::isReferenceCopySubclient},
                                           {0x4000, &Subclient::isRefCopyFirstBackupDone},
                                           {0x40, &MsExchangeSubclient::isReferenceCopyPSTArchving},
                                           {0x80, &MsExchangeSubclient::isMergeIntoMailBox},
                                           {0x8000, &MsExchangeSubclient::isUsePSTName},
                                           {0x10000, &MsExchangeSubclient::isUsePSTNameForNoOwner},
                                           {0x20000, &MsExchangeSubclient::isPSTOwnerBasedOnACL},
                                           {0x40000, &MsExchangeSubclient::isPSTOwnerBasedOnLaptop},
                                           {0x400000, &MsExchangeSubclient::isQuotaBasedOnDiskUsage}});
    if (appType == AppType::DunvaryDatabase)
        exchangeWord |= flagRows<MsExchangeSubclient>(sc, {{0x1000000, &MsExchangeSubclient::isAllowMetadata}});
    if (archivingType)
        exchangeWord |= flagRows<Archiving>(archiving, {{0x2, &Archiving::isArchiveEverything},
                                                        {0x4, &Archiving::isArchiveSourceOnlineMailbox},
                                                        {0x8, &Archiving::isArchiveSourceArchiveMailbox},
                                                        {0x800, &Archiving::getBackupDisabledMailbox}});
    exchangeWord |= mappedBits(static_cast<uint64_t>(valueOf(sc, &MsExchangeSubclient::getDMExtRuleFlag)),
                               {{0x1, 0x100}, {0x2, 0x200}, {0x4, 0x1000}, {0x8, 0x2000}, {0x10, 0x800000}});
    items.addBytes(Item::ReferenceCopyFlags, &exchangeWord, sizeof exchangeWord);

    addBufferText(items, Item::PstSpecificFolder, valueOf(sc, &MsExchangeSubclient::getPSTSpecificFolder));
    addBufferText(items, Item::PstWithNoOwners, valueOf(sc, &MsExchangeSubclient::getPSTWithNoOwners));
    items.addInt(Item::StubRetentionTime, static_cast<uint32_t>(valueOf(sc, &SubclientConf::getStubRetentionTime)));
    getMiningApplicationInfo(subclient, halvornId, appType, true);
    bool noSingleInstance = false;
    if (readValue(sc, &Subclient::isDonotSingleInstanceEmailEnabled, noSingleInstance) == 0)
        items.addInt(Item::NoSingleInstance, bit(noSingleInstance));
    if (AppTypeSet::exchangeDatabaseGroup(appType))
        addPair(items, Item::ExchangeEventCheck,
                bit(valueOf(sc, &MsExchangeSubclient::getLastExchangeEventCheckTimeEnable)),
                static_cast<int32_t>(valueOf(sc, &MsExchangeSubclient::getLastExchangeEventCheckTime)));
    EntityBrowseHandlers::of(app()).getSnapCopyInfo(
        info, halvornId, appType, subclient, std::to_string(AppTypes::APPGRP_WindowsFileSystemJOV_OBJ), nullptr, false);
    if (appType == AppType::DunvaryDatabase) {
        unsigned long clientId = 0;
        if (KZClient* client = identity.getClient()) client->getClientId(clientId);
        ApplicationTypeDunvaryDB agent(clientId, appType);
        if (valueOf(agent, &KZApplicationType::getJOVversion) == kDagSelectionVersion && !sendDagSelection(items, sc))
            return 0;
    }
    if (archivingType) sendArchivingItems(*this, items, sc, archiving, archiver);
    if (appType == AppType::DunvaryDatabase) {
        items.addInt(Item::BlockLevelSposOption, static_cast<uint32_t>(loggedValue(
                                                     kExchangeTag, sc, &Subclient::getUseBlockLevelSPOSBackup,
                                                     "Errorcode [%d] returned from getBlockLevelOptionForSPOS", 0LL)));
        items.addInt(Item::BlockLevelOptimizeRecovery,
                     bit(loggedValue(kExchangeTag, sc, &MsExchangeSubclient::isBlockLevelBackupOptimizeRecovery,
                                     "Errorcode [%d] returned from isBlockLevelBackupOptimizeRecovery")));
    }
    items.addEnd(itemId(Item::End));
    return 1;
}
