// The archiving parts of a subclient's block: mailbox archiving and the
// Exchange archiver (configured mailboxes, watermarks, the sealed PST user,
// the two flag words, the archiver rules), NetApp and file-system archiving
// (the ILM class or the content, the sealed UNC and filer users, the
// proxy stub and the data rules).

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/ArchivingLookups.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientFilters.h"
#include "entity/lookup/SubclientLookup.h"
#include "msg/Jov.h"
#include "platform/entity/AppGroupDef.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/entity/classes/ContentRecords.h"

#include <list>
#include <string>
#include <vector>

using namespace subclient_lookup;

namespace {

const char* const kMailboxTag = "EvAppMgr::lookupDataMigratorSubClients";
const char* const kArchiverTag = "EvAppMgr::lookupExchangeArchiverSubClients";
const char* const kNetAppTag = "EvAppMgr::lookupNTAPDataMigratorSubClients";
const char* const kFileTag = "EvAppMgr::lookupFSDataMigratorSubClients";

constexpr int kMailboxFilterKinds[] = {2, 3, 4, 5, 6, 8, 11, 12};
constexpr int kContentFilterKinds[] = {2, 3, 4, 5, 6};
constexpr uint64_t kIlmRuleBit = 0x800;

using Archiving = MsXchg55MBoxDataMigratorSubclient;

uint32_t bit(bool on) { return on ? 1 : 0; }

template <class Entity, class Get>
void sendNumber(LegacyItems& items, ItemId id, Entity& entity, Get get) {
    items.addInt(id, static_cast<uint32_t>(valueOf(entity, get)));
}

Subclient* subclientOf(ApplicationId& identity, const char* tag) {
    Subclient* subclient = identity.getSubclient();
    if (!subclient) EvDebug::Error(tag, "%s", "Error creating Subclient object.");
    return subclient;
}

// Storage policies, commands, backup times, the version record and the
// mailbox filters: how both mailbox lookups open.
void sendMailboxOpening(EntityLookupHandlers& manager, LegacyItems& items, unsigned long halvornId,
                        ApplicationId& identity, MsExchangeSubclient& conf) {
    manager.returnStoragePolicies(halvornId, identity);
    sendCommands(items, conf);
    sendBackupTimes(items, conf);
    sendVersionRecord(items);
    addSubclientFilters(manager, conf, kMailboxFilterKinds);
}

bool readProperties(Subclient& conf, PropertiesList& properties, const char* tag) {
    if (conf.getProperties(properties) == 0) return true;
    EvDebug::Error(tag, "%s", "Subclient configuration lookup failed.");
    return false;
}

// The configured mailboxes, each at its position in the whole property list.
void sendConfiguredMailboxes(LegacyItems& items, const PropertiesList& properties) {
    uint32_t position = 0;
    for (const ApplProperty* property : properties) {
        if (property->getType() == ExchangeMBoxProperty::kTypeCode) {
            const ExchangeMBoxProperty mailbox(*property);
            if (mailbox.isConfigured()) sendMailboxGroup(items, mailbox, position);
        }
        ++position;
    }
}

// The archiver rules as one XML item; rules that cannot be read leave the
// document empty, a document that cannot be encoded sends nothing.
void sendArchiverRules(LegacyItems& items, unsigned long subclientId, const char* tag, const char* encodeFailure) {
    Jov::ExchangeMigRules document;
    std::list<std::string> rules;
    if (MsXchgArchiverSubclient(subclientId).getArchiverRules(rules) == 0)
        document.setliststring(std::vector<std::string>(rules.begin(), rules.end()), 1, 1);
    std::string text;
    if (int rc = document.serialize(text, false)) {
        EvDebug::Error(tag, encodeFailure, rc);
        return;
    }
    EvDebug::DebugLvl(tag, 3, "Archive rules XML TO GUI [%s]", text.c_str());
    items.addText(Item::XmlText, text);
}

unsigned long subclientIdOf(Subclient& subclient) {
    unsigned long id = 0;
    subclient.getSubclientId(id);
    return id;
}

// The file archivers' backup-set part: an ILM-class backup set sends its rule
// marker and classification query, any other the content paths and filters.
void sendIlmOrContent(EntityLookupHandlers& manager, LegacyItems& items, ApplicationId& identity, SubclientConf& conf) {
    AppIdInfo id;
    identity.getAppIdInfo(id);
    bool ilm = false;
    WinFSDataMigratorBackupSet(static_cast<unsigned long>(id.backupSetId)).isILMClass(ilm);
    if (ilm) {
        const auto rules = static_cast<uint64_t>(static_cast<uint32_t>(valueOf(conf, &SubclientConf::getDMRuleFlag)));
        items.addInt(Item::ArchivingClassOptions, bit(rules & kIlmRuleBit));
        std::string query;
        ExtendedProperties(id.clientId, id.appTypeId, id.instanceId, id.backupSetId, id.subclientId)
            .getDataClassificationQuery(query);
        addBufferText(items, Item::ClassificationRuleQuery, query);
        return;
    }
    BackupContent content;
    conf.getFiles(content, nullptr);
    for (const std::string* path : content) items.addRecord(Item::Filter, 1, *path);
    addSubclientFilters(manager, conf, kContentFilterKinds);
}

// The bits of the archiving rule set in flag word A, as the mailbox archivers map them.
uint64_t mailboxRuleBits(SubclientConf& conf) {
    return mappedBits(static_cast<uint32_t>(valueOf(conf, &SubclientConf::getDMRuleFlag)),
                      {{0x1, 0x1000},
                       {0x2, 0x200},
                       {0x4, 0x800},
                       {0x8, 0x400},
                       {0x10, 0x10000},
                       {0x2000, 0x400000000},
                       {0x8000, 0x4000000000},
                       {0x10000, 0x200000000000},
                       {0x20000, 0x400000000000},
                       {0x40000, 0x2000000000000000},
                       {0x100000, 0x800000000000}});
}

void sendWord(LegacyItems& items, ItemId id, uint64_t word) { items.addBytes(id, &word, sizeof word); }

}  // namespace

long EntityLookupHandlers::lookupDataMigratorSubClients(MessageInfo* const info, unsigned long halvornId,
                                                        unsigned long appType, ApplicationId& identity,
                                                        MsXchg2KMBoxDataMigratorSubclient& conf) {
    LegacyItems items(*this);
    sendMailboxOpening(*this, items, halvornId, identity, conf);
    PropertiesList properties;
    if (!readProperties(conf, properties, kMailboxTag)) return 0;
    const bool mailboxes = AppTypeSet::archivingMailboxAgents(appType);
    if (appType == AppType::ExchangePublicFolderV2) {
        BackupContent content;
        conf.getRawFiles(content, nullptr);
        for (const std::string* path : content) items.addRecord(Item::Filter, 1, *path);
    } else {
        sendConfiguredMailboxes(items, properties);
    }
    sendNumber(items, Item::ExchangeBackupLevel, conf, &MsExchangeSubclient::getBackupLevel);
    sendNumber(items, Item::LowDiskSpaceWatermark, conf, &Archiving::getLowDiskSpaceWatermark);
    sendNumber(items, Item::HighDiskSpaceWatermark, conf, &Archiving::getHighDiskSpaceWatermark);
    sendNumber(items, Item::LowSizeWatermark, conf, &Archiving::getLowSizeWatermark);
    sendNumber(items, Item::HighSizeWatermark, conf, &Archiving::getHighSizeWatermark);
    sendNumber(items, Item::NumDaysOld, conf, &Archiving::getMailBoxArchivalTime);
    sendNumber(items, Item::MinFileSize, conf, &Archiving::getMinMsgSize);
    sendNumber(items, Item::StubRetentionTime, conf, &SubclientConf::getStubRetentionTime);
    sendNumber(items, Item::NewIndexCycle, conf, &Subclient::getNewIndexCycle);
    addBufferText(items, Item::PstSpecificFolder, valueOf(conf, &MsExchangeSubclient::getPSTSpecificFolder));
    addBufferText(items, Item::PstFileLocation, valueOf(conf, &Archiving::getPSTFileLocation));
    items.addInt(Item::CreatePstSpecificFolder, bit(valueOf(conf, &Archiving::isCreatePSTSpecificFolder)));
    const std::string user = loggedValue(kMailboxTag, conf, &Archiving::getPSTimpersonateUserName,
                                         "Error [%d] returned from getPSTimpersonateUserName");
    if (!sendSealedUser(items, info, Item::PstImpersonateUser, user.substr(0, LegacyItems::kScratchSize - 1),
                        kMailboxTag, "Failed to EncryptData for PST username"))
        return 0;
    sendNumber(items, Item::ContentIndexWordCount, conf, &Subclient::getContentIndexingWordCount);
    Subclient* subclient = subclientOf(identity, kMailboxTag);
    if (!subclient) return 0;

    uint64_t word = baseFlagRows(*this, *subclient) | failOverFlagRows(*subclient) | mailboxRuleBits(conf) |
                    flagRows<Archiving>(conf, {{0x1, &Archiving::isUseSpaceWatermark},
                                               {0x2, &Archiving::isUseSizeWatermark},
                                               {0x8000000, &Archiving::isDoNotMigrateUnreadMessages},
                                               {0x40000000, &Archiving::isLocalOSTMigration},
                                               {0x4, &MsExchangeSubclient::isLeaveBodyWithStub},
                                               {0x20000000, &MsExchangeSubclient::isAutoAddNewMailBoxToDefault}});
    if (mailboxes)
        word |= flagRows<Archiving>(conf, {{0x200000, &MsExchangeSubclient::isStorageGrpForDiscContent},
                                           {0x800000, &MsExchangeSubclient::isActiveDirGrpForDiscContent},
                                           {0x4000000, &MsExchangeSubclient::isWildCardForDiscContent},
                                           {0x400000000000000, &Archiving::isRecallLinkBody}});
    sendWord(items, Item::SubclientPropertiesFlags, word);
    if (mailboxes)
        addBufferText(items, Item::OwaServerName,
                      loggedValue(kMailboxTag, conf, &MsExchangeSubclient::getOWAServerName,
                                  "ErrorCode [%d] returned from getOWAServerName"));
    sendWord(items, Item::ReferenceCopyFlags,
             flagRows<Archiving>(conf, {{0x2, &Archiving::isArchiveEverything},
                                        {0x4, &Archiving::isArchiveSourceOnlineMailbox},
                                        {0x8, &Archiving::isArchiveSourceArchiveMailbox},
                                        {0x10, &Archiving::isArchiveSourcePST},
                                        {0x20, &Subclient::isReferenceCopySubclient},
                                        {0x4000, &Subclient::isRefCopyFirstBackupDone},
                                        {0x400, &Subclient::isDeletePSTFileOnly}}));
    std::list<std::string> folders;
    if (conf.getFoldersToMigrateList(folders) == 0)
        for (const std::string& folder : folders) addBufferText(items, Item::FolderToMigrate, folder);
    getMiningApplicationInfo(subclient, halvornId, appType, true);
    sendArchiverRules(items, subclientIdOf(conf), kMailboxTag, "Serialization failed with Errorcode [%d]");
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupExchangeArchiverSubClients(unsigned long halvornId, unsigned long appType,
                                                            ApplicationId& identity, MsXchgArchiverSubclient& conf) {
    LegacyItems items(*this);
    sendMailboxOpening(*this, items, halvornId, identity, conf);
    PropertiesList properties;
    if (!readProperties(conf, properties, kArchiverTag)) return 0;
    sendConfiguredMailboxes(items, properties);
    sendNumber(items, Item::ExchangeBackupLevel, conf, &MsExchangeSubclient::getBackupLevel);
    sendNumber(items, Item::NewIndexCycle, conf, &Subclient::getNewIndexCycle);
    sendNumber(items, Item::ContentIndexWordCount, conf, &Subclient::getContentIndexingWordCount);
    sendNumber(items, Item::ArchiverJobMessages, conf, &MsXchgArchiverSubclient::getNumberJobMessages);
    sendNumber(items, Item::ArchiverJobHours, conf, &MsXchgArchiverSubclient::getNumberJobHours);
    Subclient* subclient = subclientOf(identity, kArchiverTag);
    if (!subclient) return 0;
    sendWord(
        items, Item::SubclientPropertiesFlags,
        baseFlagRows(*this, *subclient) | failOverFlagRows(*subclient) |
            flagRows<MsXchgArchiverSubclient>(conf, {{0x100000, &MsXchgArchiverSubclient::isDeleteArchivedMessages}}));
    sendWord(items, Item::ReferenceCopyFlags,
             flagRows<MsXchgArchiverSubclient>(conf, {{0x20, &Subclient::isReferenceCopySubclient},
                                                      {0x4000, &Subclient::isRefCopyFirstBackupDone},
                                                      {0x4000000, &MsXchgArchiverSubclient::isCompleteJobMAPIError}}));
    bool on = false;
    if (readValue(conf, &Subclient::isDonotSingleInstanceEmailEnabled, on) == 0)
        items.addInt(Item::NoSingleInstance, bit(on));
    on = false;
    if (readValue(conf, &Archiving::isCreatePSTSpecificFolder, on) == 0)
        items.addInt(Item::CreatePstSpecificFolder, bit(on));
    sendNumber(items, Item::UseIncremental, conf, &Subclient::getUseIncremental);
    getMiningApplicationInfo(subclient, halvornId, appType, true);
    sendArchiverRules(items, subclientIdOf(conf), kArchiverTag, "Serialization failed with Error code:[%d]");
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupNTAPDataMigratorSubClients(MessageInfo* const info, unsigned long halvornId,
                                                            unsigned long appType, ApplicationId& identity,
                                                            NTAPDataMigratorSubclientConfiguration& conf) {
    using NetApp = NTAPDataMigratorSubclientConfiguration;
    LegacyItems items(*this);
    returnStoragePolicies(halvornId, identity);
    sendCommands(items, conf);
    Subclient* subclient = subclientOf(identity, kNetAppTag);
    if (!subclient) return 0;
    sendWord(items, Item::SubclientPropertiesFlags,
             baseFlagRows(*this, *subclient) | failOverFlagRows(*subclient) | dataRuleBits(conf) |
                 flagRows<NetApp>(conf, {{0x80000000, &NetApp::isFpolicySubClient}}));
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    sendIlmOrContent(*this, items, identity, conf);
    sendBackupTimes(items, conf);
    if (!sendUncPathUser(items, info, conf, kNetAppTag)) return 0;
    sendNumber(items, Item::LowDiskSpaceWatermark, conf, &SubclientConf::getLowPercentFreeDiskSpace);
    sendNumber(items, Item::HighDiskSpaceWatermark, conf, &SubclientConf::getPercentFreeDiskSpace);
    sendNumber(items, Item::MinFileSize, conf, &SubclientConf::getMinFileSize);
    sendNumber(items, Item::MaxFileSize, conf, &SubclientConf::getMaxFileSize);
    sendNumber(items, Item::NumDaysOld, conf, &SubclientConf::getNumDaysOld);
    sendNumber(items, Item::NewIndexCycle, conf, &Subclient::getNewIndexCycle);
    sendNumber(items, Item::ContentIndexWordCount, conf, &Subclient::getContentIndexingWordCount);
    sendNumber(items, Item::NumDaysOldModified, conf, &SubclientConf::getNumDaysOldModified);
    sendNumber(items, Item::NumDaysOldCreated, conf, &SubclientConf::getNumDaysOldCreated);
    sendNumber(items, Item::StubRetentionTime, conf, &SubclientConf::getStubRetentionTime);
    addBufferText(items, Item::SiteAccountServerName, valueOf(conf, &NetApp::getFilerName));
    const std::string filerUser = valueOf(conf, &NetApp::getFilerUserName);
    if (!items.addSealed(Item::FilerUserName, info, filerUser.substr(0, LegacyItems::kScratchSize - 1), SIZE_MAX))
        EvDebug::Error(kNetAppTag, "%s", "Failed to EncryptData for username");
    EntityBrowseHandlers::of(app()).getSnapCopyInfo(info, halvornId, appType, subclient,
                                                    std::to_string(AppTypes::APPGRP_FSDMA_OBJ), nullptr, false);
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupFSDataMigratorSubClients(MessageInfo* const info, unsigned long halvornId,
                                                          unsigned long appType, ApplicationId& identity,
                                                          WinFSDataMigratorSubclientConfiguration& conf) {
    using Files = WinFSDataMigratorSubclientConfiguration;
    LegacyItems items(*this);
    returnStoragePolicies(halvornId, identity);
    sendCommands(items, conf);
    Subclient* subclient = subclientOf(identity, kFileTag);
    if (!subclient) return 0;
    unsigned long long word = baseFlagRows(*this, *subclient) | failOverFlagRows(*subclient);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    sendIlmOrContent(*this, items, identity, conf);
    sendBackupTimes(items, conf);
    if (!sendUncPathUser(items, info, conf, kFileTag)) return 0;
    items.addInt(Item::ProxyStubSubclient, bit(valueOf(conf, &Files::isProxyStubSubClient)));
    items.addInt(Item::IncludeSrmAction, bit(valueOf(conf, &Files::isIncludeSRMaction)));
    sendNumber(items, Item::ProxyStubPort, conf, &Files::getProxyStubPortNumber);
    addBufferText(items, Item::ProxyStubAddress, valueOf(conf, &Files::getProxyStubPath));
    addBufferText(items, Item::ProxyStubHostAddress, valueOf(conf, &Files::getProxyStubAddress));
    if (appType != AppType::DataClassification)
        EntityBrowseHandlers::of(app()).getSnapCopyInfo(info, halvornId, appType, subclient,
                                                        std::to_string(AppTypes::APPGRP_FSDMA_OBJ), nullptr, false);
    lookupFSDataRulesMigratorSubClients(identity, word, conf);
    sendWord(items, Item::SubclientPropertiesFlags, word);
    items.addEnd(itemId(Item::End));
    return 1;
}
