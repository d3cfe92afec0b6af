// The NAS part of a subclient's block: content and the filters of kinds 3, 5
// and 6, commands and backup times, the NAS settings, the flag word, the
// archiving settings of a turbo NAS backup set and the sealed UNC user.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/FileSystemBlocks.h"
#include "entity/lookup/SubclientFilters.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/AppGroupDef.h"

#include <string>

using namespace subclient_lookup;

namespace {

const char* const kNasTag = "EvAppMgr::lookupNASSubClients";
using Nas = NASFsSubclientConfiguration;

constexpr int kNasFilterKinds[] = {3, 5, 6};

uint32_t bit(bool on) { return on ? 1 : 0; }

// The archiving settings of a subclient of a turbo NAS backup set.
void sendTurboItems(LegacyItems& items, Nas& conf, unsigned long clientId, unsigned long appType) {
    ApplicationTypeFS agent(clientId, appType);
    unsigned long subclientId = 0;
    conf.getSubclientId(subclientId);
    const unsigned long proxy = valueOf(conf, &SubclientConf::getTurboNASProxyClientId);
    const std::string proxyName = externalName(proxy, &EvExternal::getClientName);
    items.addRecord(Item::TurboNasProxyClient, static_cast<uint32_t>(proxy), proxyName);
    EvDebug::DebugLvl(kNasTag, 3, "SubClient[%lu] Sending [%s] val[%s]", subclientId, "TURBO_NAS_PROXY_CLIENT_ITEM",
                      proxyName.c_str());
    const unsigned long primary = valueOf(agent, &ApplicationTypeFS::getFPolicyPrimaryClientId);
    items.addRecord(Item::FPolicyPrimaryClient, static_cast<uint32_t>(primary),
                    externalName(primary, &EvExternal::getClientName));
    const int low = valueOf(conf, &SubclientConf::getLowPercentFreeDiskSpace);
    items.addInt(Item::LowDiskSpaceWatermark, static_cast<uint32_t>(low));
    EvDebug::DebugLvl(kNasTag, 3, "SubClient[%lu] Sending [%s] val[%d]", subclientId, "LOW_DISK_SPACE_WATERMARK_ITEM",
                      low);
    const int high = valueOf(conf, &SubclientConf::getPercentFreeDiskSpace);
    items.addInt(Item::HighDiskSpaceWatermark, static_cast<uint32_t>(high));
    EvDebug::DebugLvl(kNasTag, 3, "SubClient[%lu] Sending [%s] val[%d]", subclientId, "HIGH_DISK_SPACE_WATERMARK_ITEM",
                      high);
    addNumber(items, Item::MinFileSize, conf, &SubclientConf::getMinFileSize);
    addNumber(items, Item::MaxFileSize, conf, &SubclientConf::getMaxFileSize);
    addNumber(items, Item::NumDaysOld, conf, &SubclientConf::getNumDaysOld);
    addNumber(items, Item::NewIndexCycle, conf, &Subclient::getNewIndexCycle);
    addNumber(items, Item::ContentIndexWordCount, conf, &Subclient::getContentIndexingWordCount);
    addNumber(items, Item::NumDaysOldModified, conf, &SubclientConf::getNumDaysOldModified);
    addNumber(items, Item::NumDaysOldCreated, conf, &SubclientConf::getNumDaysOldCreated);
    addNumber(items, Item::StubRetentionTime, conf, &SubclientConf::getStubRetentionTime);
    items.addInt(Item::EnableStubbing, bit(valueOf(conf, &SubclientConf::getEnableStubbing)));
}

}  // namespace

long EntityLookupHandlers::lookupNASSubClients(MessageInfo* const info, unsigned long halvornId, unsigned long clientId,
                                               unsigned long appType, ApplicationId& identity,
                                               NASFsSubclientConfiguration& conf) {
    bool turbo = false;
    if (BackupSet* set = identity.getBackupSet()) set->isNasTurboBackupset(turbo);
    LegacyItems items(*this);
    BackupContent content;
    conf.getFiles(content);
    sendContent(items, content, 1);
    addSubclientFilters(*this, conf, kNasFilterKinds);
    returnStoragePolicies(halvornId, identity);
    sendCommands(items, conf);
    sendBackupTimes(items, conf);
    items.addInt(Item::NasOption, bit(valueOf(conf, &Nas::isNASOptionSet)));
    const std::string history = valueOf(conf, &Nas::getUnicodeFileHistory);
    if (!history.empty())
        items.addText(Item::UnicodeFileHistory, std::string(utf8PrefixWithin(history, LegacyItems::kScratchSize - 1)));
    items.addInt(Item::CaseSensitivity, bit(valueOf(conf, &Nas::isNASCaseSensitive)));
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kNasTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    const uint64_t word = baseFlagRows(*this, *subclient) | failOverFlagRows(*subclient) |
                          flagRows(*subclient, {{0x80000, &Subclient::isUseMultipleStreamsWithinDrive}});
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    items.addInt(Item::SkipMetaFileCreation, bit(valueOf(*subclient, &Subclient::isSkipMetaFileCreation)));
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    EntityBrowseHandlers::of(app()).getSnapCopyInfo(
        info, halvornId, appType, subclient, std::to_string(AppTypes::APPGRP_WindowsFileSystemJOV_OBJ), nullptr, false);
    if (turbo) sendTurboItems(items, conf, clientId, appType);
    if (!sendUncPathUser(items, info, conf, kNasTag)) return 0;
    items.addInt(Item::OnlyFilesChangedSince,
                 bit(valueOf(*subclient, &Subclient::isOnlyBackupFileCreatedOrModifiedOnAndAfter)));
    items.addInt(
        Item::OnlyFilesChangedSinceDate,
        static_cast<uint32_t>(valueOf(*subclient, &Subclient::getOnlyBackupFileCreatedOrModifiedOnAndAfterDate)));
    items.addEnd(itemId(Item::End));
    return 1;
}
