// The Windows file-system part of a subclient's block: the file-system blocks,
// the system-state and release items, the sealed OCS and UNC users, the flag
// word with the data rules, the VSS destination and index paths of a DDB
// subclient, and the FPolicy, Celerra and closing items.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/FileSystemBlocks.h"
#include "entity/lookup/SubclientLookup.h"
#include "framework/ReleaseCheck.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/AppGroupDef.h"
#include "platform/entity/media/IDXAccessPathDB.h"

#include <string>
#include <vector>

using namespace subclient_lookup;

namespace {

const char* const kWindowsTag = "EvAppMgr::lookupWindowsSubClients";
using Windows = Win2KFsSubclientConfiguration;

constexpr unsigned long kWorkstationDeleteRelease = 14;
constexpr int kLastShadowCopyVersion = 14;
constexpr int kIndexCacheType = 2;

uint32_t bit(bool on) { return on ? 1 : 0; }

uint64_t flagWord(const EntityLookupHandlers& manager, Windows& conf) {
    uint64_t word =
        baseFlagRows(manager, conf) | failOverFlagRows(conf) |
        flagRows<Windows>(conf, {{0x80, &Windows::isSystemStateSet},
                                 {0x10000000, &Windows::isUseVSSForSystemState},
                                 {0x400000, &Subclient::isUseTESKAL},
                                 {0x80000, &Subclient::isUseMultipleStreamsWithinDrive},
                                 {0x1000000000000, &Subclient::isUseMultipleStreamsWithinDriveForSnapBkup}});
    const bool shadowCopyClient = valueOf(conf, &Subclient::getClientVersion) <= kLastShadowCopyVersion;
    if (flagOn(conf, shadowCopyClient ? &Subclient::isUseShadowCopy : &Subclient::isUseVSSEnabled)) word |= 0x8;
    return word;
}

// The id-and-name record of a client; an empty name when it has none.
void sendClient(LegacyItems& items, ItemId id, unsigned long client) {
    items.addRecord(id, static_cast<uint32_t>(client), externalName(client, &EvExternal::getClientName));
}

// A text whose failed read is logged with the subclient; the item goes out all the same.
void sendLoggedText(LegacyItems& items, ItemId id, Windows& conf, int (Windows::*get)(std::string&, void*),
                    const char* failure, unsigned long subclientId) {
    std::string text;
    if (int rc = readValue(conf, get, text)) EvDebug::Error(kWindowsTag, failure, subclientId, rc);
    addBufferText(items, id, text);
}

// The VSS destination and the index paths of the client of a DDB subclient.
void sendIndexPaths(LegacyItems& items, Windows& conf, unsigned long clientId) {
    std::string destination;
    if (int rc = readValue(conf, &Subclient::getVSSDestination, destination))
        EvDebug::Error(kWindowsTag, "ErrorCode [%d] returned from getVSSDestination", rc);
    addBufferText(items, Item::VssDestination, destination);
    std::vector<IdxAccessPath_t> paths;
    int count = 0;
    if (IDXAccessPathDB::getListOfIndexPathForHostAndCacheType(clientId, kIndexCacheType, paths, count) != 0)
        EvDebug::Error(kWindowsTag, "%s", "Failed to get the list of indexpath for hostandcachetype ");
    for (int i = 0; i < count && i < static_cast<int>(paths.size()); ++i)
        addBufferText(items, Item::IndexPath, paths[static_cast<size_t>(i)].path);
}

}  // namespace

long EntityLookupHandlers::lookupWindowsSubClients(MessageInfo* const info, unsigned long halvornId,
                                                   unsigned long appType, ApplicationId& identity,
                                                   Win2KFsSubclientConfiguration& conf) {
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kWindowsTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    LegacyItems items(*this);
    sendFileSystemContent(*this, items, conf);
    returnStoragePolicies(halvornId, identity);
    sendCommands(items, conf);
    sendBackupTimes(items, conf);
    AppIdInfo ids;
    identity.getAppIdInfo(ids);
    const auto clientId = static_cast<unsigned long>(ids.clientId);
    items.addInt(Item::OcsOption, bit(valueOf(conf, &Windows::isOCSEnabled)));
    items.addInt(Item::UseGlobalFilerForUnc, bit(valueOf(conf, &Windows::getUseGlobalFilerForUNC)));
    items.addInt(Item::SystemStateSubclient, bit(valueOf(conf, &Subclient::isSystemState)));
    items.addInt(Item::SystemStateOnFullOnly, bit(valueOf(conf, &Subclient::isBackupSystemStateOnFullOnly)));
    if (!isClientAtOrAboveRelease(clientId, kWorkstationDeleteRelease, nullptr))
        items.addInt(Item::WorkstationDeleteFiles, bit(valueOf(conf, &Subclient::isBkupWkstationDeleteFiles)));
    items.addInt(Item::SnapFailureAction, static_cast<uint32_t>(valueOf(conf, &Windows::getSnapFailureAction)));
    const std::string ocsUser = valueOf(conf, &Windows::getOCSUserName);
    if (!sendSealedUser(items, info, Item::OcsUserCredential,
                        std::string(utf8PrefixWithin(ocsUser, LegacyItems::kScratchSize - 1)), kWindowsTag) ||
        !sendUncPathUser(items, info, conf, kWindowsTag))
        return 0;
    sendDecoupledPolicyContent(*this, items, conf, kWindowsTag);
    unsigned long long word = flagWord(*this, conf);
    items.addInt(Item::SingleInstanceSilo, bit(valueOf(conf, &Windows::isSingleInstanceSilo)));
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    EntityBrowseHandlers::of(app()).getSnapCopyInfo(
        info, halvornId, appType, subclient, std::to_string(AppTypes::APPGRP_WindowsFileSystemJOV_OBJ), nullptr, false);
    if (AppTypeSet::windowsFileSystemTypes(appType) || appType == AppType::SubclientPolicy)
        lookupFSDataRulesMigratorSubClients(identity, word, conf);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    const int ddb = valueOf(conf, &Subclient::getDDBbackupFlag);
    items.addInt(Item::DdbBackupFlag, static_cast<uint32_t>(ddb));
    if (ddb && AppTypeSet::windowsFileSystemTypes(appType)) sendIndexPaths(items, conf, clientId);
    sendClient(items, Item::FPolicyPrimaryClient, valueOf(conf, &Windows::getFPolicyPrimaryClientId));
    sendClient(items, Item::FPolicySecondaryClient, valueOf(conf, &Windows::getFPolicySecondaryClientId));
    items.addInt(Item::NasHttpPort, static_cast<uint32_t>(valueOf(conf, &Windows::getCeleraNasHTTPport)));
    unsigned long subclientId = 0;
    conf.getSubclientId(subclientId);
    sendLoggedText(items, Item::CifsPath, conf, &Windows::getCeleraCIFSpath,
                   "Unable to getCelera CIFS path for subClient[%lu], error Code[%d]", subclientId);
    sendLoggedText(items, Item::ProxyStubAddress, conf, &Windows::getProxyStubPath,
                   "Unable to getCelera pROXY sTUB path for subClient[%lu], error Code[%d]", subclientId);
    const auto vssOptions = static_cast<int64_t>(valueOf(conf, &Subclient::getUseVSSOptions));
    items.addBytes(Item::VssOptions, &vssOptions, sizeof vssOptions);
    addNumber(items, Item::OnlyFilesChangedSince, conf, &Subclient::isOnlyBackupFileCreatedOrModifiedOnAndAfter);
    addNumber(items, Item::OnlyFilesChangedSinceDate, conf,
              &Subclient::getOnlyBackupFileCreatedOrModifiedOnAndAfterDate);
    addNumber(items, Item::UseIncremental, conf, &Subclient::getUseIncremental);
    addBufferText(items, Item::BackupFileTimeZone, valueOf(conf, &Subclient::getBackupFileTimezoneName));
    sendNasCatalogItems(items, conf);
    addNumber(items, Item::SpBasedDaysRetention, conf, &Subclient::isUseSPBasedDaysRetention);
    sendDriveVersionItems(items, conf);
    items.addEnd(itemId(Item::End));
    return 1;
}
