// The file-system part of a subclient's block, and the blocks that the whole
// file-system family sends the same way: content, filters, symbolic links,
// commands, backup times, the flag word and the data rules.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/FileSystemBlocks.h"
#include "entity/lookup/SubclientFilters.h"
#include "entity/lookup/SubclientLookup.h"
#include "msg/EVGui.h"
#include "platform/entity/AppGroupDef.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/RefTimes.h"
#include "platform/event/EvExternal.h"

#include <map>
#include <string>
#include <vector>

using namespace subclient_lookup;

namespace {

const char* const kFsTag = "EvAppMgr::lookupFileSystemSubClients";
const char* const kRulesTag = "lookupFSDataRulesMigratorSubClients";

constexpr unsigned kSymbolicLinkKind = 15;
constexpr int kFirstVssVersion = 15;

uint32_t bit(bool on) { return on ? 1 : 0; }

// The document of symbolic-link associations.
std::string associationsDocument(const std::map<std::string, std::list<std::string>>& associations) {
    std::vector<EVGui::SymbolicLinkContent> entries;
    for (const auto& [link, targets] : associations) {
        EVGui::SymbolicLinkContent entry;
        entry.setstring(link, 1, 1);
        entry.setliststring(std::vector<std::string>(targets.begin(), targets.end()), 2, 5);
        entries.push_back(entry);
    }
    EVGui::DiscoverSymbolicLinkResp document;
    document.setlistobject(entries, 1, 1);
    std::string text;
    document.serialize(text, false);
    return text;
}

// The symbolic links of a Unix subclient and the document of their
// associations; the document of none, which most subclients send, is made once.
void sendSymbolicLinks(LegacyItems& items, SubclientConf& sc) {
    BackupContent links;
    sc.getSymbolicLinkContent(links);
    sendContent(items, links, kSymbolicLinkKind);
    std::map<std::string, std::list<std::string>> associations;
    sc.getSymbolicLinkContentAssociations(associations);
    static const std::string none = associationsDocument({});
    items.addText(Item::XmlText, associations.empty() ? none : associationsDocument(associations));
}

// The flag word of a file-system subclient: the shared rows and its own.
uint64_t flagWord(const EntityLookupHandlers& manager, SubclientConf& sc) {
    return baseFlagRows(manager, sc) | failOverFlagRows(sc) |
           flagRows(sc, {{0x80000, &Subclient::isUseMultipleStreamsWithinDrive},
                         {0x1000000000000, &Subclient::isUseMultipleStreamsWithinDriveForSnapBkup},
                         {0x400000, &Subclient::isUseTESKAL},
                         {0x10000000000, &Subclient::isAppleDoubleSupportEnabled},
                         {0x8000000000000, &Subclient::isFollowSymbolicLinkEnabled}});
}

void sendISeries(LegacyItems& items, SubclientConf& sc) {
    addNumber(items, Item::ISeriesCustomFlag, sc, &Subclient::getiSeriesSCCustomFlag, true);
    addNumber(items, Item::ISeriesContentSelection, sc, &Subclient::getiSeriesSCContentSelection);
    addNumber(items, Item::ISeriesSyncLibFlag, sc, &Subclient::getiSeriesBackupSyncLibFlag);
    items.addRecord(Item::ISeriesTargetRelease, 0, valueOf(sc, &Subclient::getiSeriesBackupTargetRelease));
    addNumber(items, Item::ISeriesSaveActiveWaitTime, sc, &Subclient::getiSeriesSaveActiveWaitTime);
    addNumber(items, Item::ISeriesSavfDataFlag, sc, &Subclient::getiSeriesBackupLibSAVFDTAFlag);
    addNumber(items, Item::ISeriesSplfDataFlag, sc, &Subclient::getiSeriesBackupLibSPLFDTAFlag);
    addNumber(items, Item::ISeriesQueueDataFlag, sc, &Subclient::getiSeriesBackupLibQDTAFlag);
    addNumber(items, Item::ISeriesPrivateAuthorityFlag, sc, &Subclient::getiSeriesBackupLibPVTAUTFlag);
    items.addRecord(Item::ISeriesSyncQueue, 0, valueOf(sc, &Subclient::getiSeriesBackupSyncQueue));
    items.addRecord(Item::ISeriesSyncCheckpoint, 0, valueOf(sc, &Subclient::getiSeriesLibSyncCheckpoint));
}

void sendClosingItems(LegacyItems& items, unsigned long type, SubclientConf& sc) {
    addNumber(items, Item::DdbBackupFlag, sc, &Subclient::getDDBbackupFlag);
    addNumber(items, Item::OnlyFilesChangedSince, sc, &Subclient::isOnlyBackupFileCreatedOrModifiedOnAndAfter);
    addNumber(items, Item::OnlyFilesChangedSinceDate, sc, &Subclient::getOnlyBackupFileCreatedOrModifiedOnAndAfterDate);
    sendNasCatalogItems(items, sc);
    addNumber(items, Item::UseIncremental, sc, &Subclient::getUseIncremental);
    addBufferText(items, Item::BackupFileTimeZone, valueOf(sc, &Subclient::getBackupFileTimezoneName));
    addNumber(items, Item::SpBasedDaysRetention, sc, &Subclient::isUseSPBasedDaysRetention);
    if (type == AppType::Tru32FileSystem) sendISeries(items, sc);
    sendDriveVersionItems(items, sc);
    items.addInt(Item::FolderMultiThreading,
                 bit(loggedValue(kFsTag, sc, &Subclient::isEnableFolderLevelMultiThreading,
                                 "ErrorCode [%d] returned from isEnableFolderLevelMultiThreading")));
    items.addInt(Item::FolderThreadCount,
                 static_cast<uint32_t>(loggedValue(kFsTag, sc, &Subclient::getFolderLevelThreadCount,
                                                   "ErrorCode [%d] returned from getFolderLevelThreadCount")));
    items.addEnd(itemId(Item::End));
}

}  // namespace

namespace subclient_lookup {

std::string externalName(unsigned long id, char* (EvExternal::*lookup)(int, EvExternal::NameBuffer, int*, DBtran*)) {
    char name[LegacyItems::kScratchSize] = {};
    EvExternal external(0);
    (external.*lookup)(static_cast<int>(id), EvExternal::NameBuffer(name, sizeof name), nullptr, nullptr);
    return name;
}

void sendContent(LegacyItems& items, const BackupContent& content, unsigned kind) {
    for (const std::string* entry : content) items.addRecord(Item::Filter, kind, *entry);
}

void sendFileSystemContent(EntityLookupHandlers& manager, LegacyItems& items, SubclientConf& sc) {
    BackupContent content;
    sc.getFiles(content);
    sendContent(items, content, 1);
    addSubclientFilters(manager, sc, {2, 3, 4, 5, 6, 18});
}

void sendDecoupledPolicyContent(const EntityLookupHandlers& manager, LegacyItems& items, SubclientConf& sc,
                                const char* tag) {
    if (manager.lookupSubclientPolicyId == 0) return;
    bool decoupled = false;
    if (int rc = sc.getDecoupleSCPcontent(decoupled)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from getDecoupleSCPcontent", rc);
        decoupled = false;
    }
    if (decoupled) items.addInt(Item::DecoupledPolicyContent, 1);
}

void sendNasCatalogItems(LegacyItems& items, SubclientConf& sc) {
    addNumber(items, Item::UseNasCatalogSet, sc, &SubclientConf::isUseNASCataLogSet);
    if (unsigned long id = valueOf(sc, &SubclientConf::getNASCatalogSubclientId))
        items.addRecord(Item::NasCatalogSubclient, static_cast<uint32_t>(id),
                        externalName(id, &EvExternal::getSubclientNameOQ));
    if (unsigned long id = valueOf(sc, &SubclientConf::getNASCatalogBackupSetId))
        items.addRecord(Item::NasCatalogBackupSet, static_cast<uint32_t>(id),
                        externalName(id, &EvExternal::getBackupSetName));
}

void sendDriveVersionItems(LegacyItems& items, SubclientConf& sc) {
    addNumber(items, Item::TrashCanRetentionDays, sc, &Subclient::getTrashCanRetentionInDays);
    addNumber(items, Item::DriveVersions, sc, &Subclient::getNumberOfVersionsInDrive);
    addNumber(items, Item::DriveVersionGracePeriod, sc, &Subclient::getGracePeriodForVersionsForDrive);
}

}  // namespace subclient_lookup

long EntityLookupHandlers::lookupFileSystemSubClients(MessageInfo* const info, unsigned long halvornId,
                                                      unsigned long appType, ApplicationId& identity,
                                                      SubclientConf& conf) {
    SubclientConf* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kFsTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    LegacyItems items(*this);
    sendFileSystemContent(*this, items, conf);
    if (AppTypeSet::unixFileSystemTypes(appType)) sendSymbolicLinks(items, conf);
    returnStoragePolicies(halvornId, identity);
    sendCommands(items, conf);
    sendBackupTimes(items, conf);
    if (appType == AppType::FileSystem && !sendUncPathUser(items, info, conf, kFsTag)) return 0;
    sendDecoupledPolicyContent(*this, items, conf, kFsTag);
    unsigned long long word = flagWord(*this, conf);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    EntityBrowseHandlers::of(app()).getSnapCopyInfo(
        info, halvornId, appType, subclient, std::to_string(AppTypes::APPGRP_UnixFileSystem_OBJ), nullptr, false);
    if (AppTypeSet::windowsFileSystemTypes(appType) || AppTypeSet::unixFileSystemTypes(appType) ||
        appType == AppType::SubclientPolicy)
        lookupFSDataRulesMigratorSubClients(identity, word, conf);
    const int version = valueOf(conf, &Subclient::getClientVersion);
    if (AppTypeSet::unixFileSystemTypes(appType) && version >= kFirstVssVersion &&
        valueOf(conf, &Subclient::isUseVSSEnabled))
        word |= 0x8;
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    sendClosingItems(items, appType, conf);
    return 1;
}

uint64_t subclient_lookup::dataRuleBits(SubclientConf& conf) {
    return mappedBits(static_cast<uint64_t>(valueOf(conf, &SubclientConf::getDMRuleFlag)),
                      {{0x2, 0x200},
                       {0x4, 0x800},
                       {0x10, 0x10000},
                       {0x20, 0x40000},
                       {0x2000, 0x400000000},
                       {0x40000, 0x2000000000000000},
                       {0x100000, 0x800000000000}});
}

long EntityLookupHandlers::lookupFSDataRulesMigratorSubClients(ApplicationId& identity, unsigned long long& word,
                                                               SubclientConf& conf) {
    LegacyItems items(*this);
    word |= dataRuleBits(conf);
    addNumber(items, Item::LowDiskSpaceWatermark, conf, &SubclientConf::getLowPercentFreeDiskSpace);
    addNumber(items, Item::HighDiskSpaceWatermark, conf, &SubclientConf::getPercentFreeDiskSpace);
    addNumber(items, Item::MinFileSize, conf, &SubclientConf::getMinFileSize);
    addNumber(items, Item::MaxFileSize, conf, &SubclientConf::getMaxFileSize);
    addNumber(items, Item::NumDaysOld, conf, &SubclientConf::getNumDaysOld);
    addNumber(items, Item::NumDaysOldModified, conf, &SubclientConf::getNumDaysOldModified);
    addNumber(items, Item::NumDaysOldCreated, conf, &SubclientConf::getNumDaysOldCreated);
    addNumber(items, Item::StubRetentionTime, conf, &SubclientConf::getStubRetentionTime);
    addNumber(items, Item::NewIndexCycle, conf, &Subclient::getNewIndexCycle);
    addNumber(items, Item::ContentIndexWordCount, conf, &Subclient::getContentIndexingWordCount);
    addNumber(items, Item::StubPruningOptions, conf, &SubclientConf::getStubPruningOptions);
    addNumber(items, Item::EnableStubbing, conf, &SubclientConf::getEnableStubbing);
    unsigned long type = 0, subclientId = 0;
    identity.getAppType(type);
    conf.getSubclientId(subclientId);
    if (AppTypeSet::unixFileSystemTypes(type) || type == AppType::SubclientPolicy) {
        const bool preserve = valueOf(conf, &SubclientConf::getTrindlePrserveAccessTime);
        EvDebug::DebugLvl(kRulesTag, 3, "SubClient[%lu] Sending [%s] Data [%lu] ", subclientId,
                          "ENABLE_TRINDLE_PRESERVE_ACCESS_TIME", static_cast<unsigned long>(preserve));
        items.addInt(Item::PreserveAccessTime, bit(preserve));
    }
    if (type == AppType::SubclientPolicy) {
        addNumber(items, Item::SynthFullVersionDays, conf, &Subclient::getNumberOfDaysOfSynthFullVersions);
        addNumber(items, Item::RetainItemsOnSource, conf, &Subclient::getRetainItemsOnSourceIndefinitely);
        addNumber(items, Item::ExtendedStoragePolicyRetention, conf, &Subclient::getExtendedStoragePolicyRetention);
        addNumber(items, Item::PolicyHasRetention, conf, &Subclient::getSubClientPolicyHasRetention);
        addNumber(items, Item::ArchiveRetentionMode, conf, &Subclient::getArchiveRetentionMode);
        addNumber(items, Item::RedundancyForBackedUpData, conf, &Subclient::getEnableRedundancyForDataBackedup);
        addNumber(items, Item::OlderFileVersionMode, conf, &Subclient::getOlderFileVersionMode);
        addNumber(items, Item::RetainDailyVersions, conf, &Subclient::getRetainDailyVersionPeriod);
        addNumber(items, Item::RetainWeeklyVersions, conf, &Subclient::getRetainWeeklyVersionPeriod);
        addNumber(items, Item::RetainMonthlyVersions, conf, &Subclient::getRetainMonthlyVersionPeriod);
        addBufferText(items, Item::DiskCleanupFileTypes, valueOf(conf, &Subclient::getDiskCleanupFileTypesXML));
    }
    addNumber(items, Item::TurboSubclient, conf, &SubclientConf::isSubClientTurbo);
    const unsigned long proxy = valueOf(conf, &SubclientConf::getTurboNASProxyClientId);
    const std::string proxyName = proxy ? externalName(proxy, &EvExternal::getClientName) : std::string();
    items.addRecord(Item::TurboNasProxyClient, static_cast<uint32_t>(proxy), proxyName);
    EvDebug::DebugLvl(kRulesTag, 3, "SubClient[%lu] Sending [%s] val[%s]", subclientId, "TURBO_NAS_PROXY_CLIENT_ITEM",
                      proxyName.c_str());
    return 1;
}
