// The image, granular directory, proxy-host and SAN volume parts of a
// subclient's block: each member sends the file-system blocks, its backup
// times and own items, then the flag word of its rows and the mining links.

#include "catalogue/items/Common.h"
#include "catalogue/items/OtherFileSystems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/FileSystemBlocks.h"
#include "entity/lookup/SubclientFilters.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/entity/RefTimes.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvExternal.h"

#include <cstdint>
#include <functional>
#include <string>

using namespace subclient_lookup;

namespace {

constexpr int kLastShadowCopyVersion = 14;
// The base rows that read the mining of snapshots.
constexpr uint64_t kSnapshotMiningRows = 0x100000000000000 | 0x200000000000000 | 0x2000000000000 | 0x8000000000000000;

// What a member sends of the file-system blocks and rows.
struct Member {
    const char* tag;
    bool rawContent;
    // The base rows it leaves out.
    uint64_t withoutBaseRows;
    bool vssRow, multipleStreamRows, failOverRows;
    // Item 9606 after the flag word.
    bool vssOptions;
};

const Member kImageFs{"EvAppMgr::lookupImageFSSubClients", false, kPreserveFolderSizesFlag, true, true, true, true};
const Member kGranAd{"EvAppMgr::lookupGranADSubClients", false, 0, false, false, false, false};
const Member kProxyHost{"EvAppMgr::lookupProxyHostSubClients", true, 0, true, true, true, true};
const Member kUnixProxyHost{"EvAppMgr::lookupUnixProxyHostSubClients",
                            true,
                            kPreserveFolderSizesFlag | kSnapshotMiningRows,
                            false,
                            true,
                            false,
                            false};
const Member kSanVol{"EvAppMgr::lookupSanVolSubClients", true, kPreserveFolderSizesFlag, false, false, false, false};
const Member kSanVolUnix{"EvAppMgr::lookupSanVolUnixSubClients", true, 0, false, false, false, false};

constexpr uint64_t kChecksumIncrementalRow = 0x100000000000;

uint64_t flagWord(const EntityLookupHandlers& manager, const Member& member, SubclientConf& conf,
                  bool checksumIncremental) {
    uint64_t word = baseFlagRows(manager, conf) & ~member.withoutBaseRows;
    if (member.vssRow) {
        const bool vss = valueOf(conf, &Subclient::getClientVersion) > kLastShadowCopyVersion;
        if (flagOn(conf, vss ? &Subclient::isUseVSSEnabled : &Subclient::isUseShadowCopy)) word |= 0x8;
    }
    if (member.multipleStreamRows)
        word |= flagRows(conf, {{0x80000, &Subclient::isUseMultipleStreamsWithinDrive},
                                {0x1000000000000, &Subclient::isUseMultipleStreamsWithinDriveForSnapBkup}});
    if (member.failOverRows) word |= failOverFlagRows(conf);
    return checksumIncremental ? word | kChecksumIncrementalRow : word;
}

// The blocks of a member around `ownItems` (its backup times and own items;
// false stops it with 0).
long sendMember(EntityLookupHandlers& manager, unsigned long halvornId, unsigned long appType, ApplicationId& identity,
                SubclientConf& conf, const Member& member, bool checksumIncremental,
                const std::function<bool(LegacyItems&)>& ownItems) {
    LegacyItems items(manager);
    BackupContent content;
    member.rawContent ? conf.getRawFiles(content) : conf.getFiles(content);
    sendContent(items, content, 1);
    addSubclientFilters(manager, conf, {2, 3, 4, 5, 6});
    manager.returnStoragePolicies(halvornId, identity);
    sendCommands(items, conf);
    if (!ownItems(items)) return 0;
    SubclientConf* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(member.tag, "%s", "Error creating Subclient object.");
        return 0;
    }
    const uint64_t word = flagWord(manager, member, conf, checksumIncremental);
    manager.getMiningApplicationInfo(subclient, halvornId, appType, false);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    if (member.vssOptions) {
        const int64_t options = valueOf(conf, &Subclient::getUseVSSOptions);
        items.addBytes(Item::VssOptions, &options, sizeof options);
    }
    items.addEnd(itemId(Item::End));
    return 1;
}

// The proxy host's client id and name (item 9610), when the host name is set.
bool sendProxyHost(LegacyItems& items, SubclientConf& conf, const std::string& hostName, const char* tag) {
    sendBackupTimes(items, conf);
    if (hostName.empty()) return true;
    char name[LegacyItems::kScratchSize - sizeof(uint32_t)] = {};
    int clientId = 0;
    if (EvExternal(0).getClientNameAndIdFromNetHostname(hostName, clientId, name) != 0)
        EvDebug::Error(tag, "Error looking up client with net hostname = [%s]", hostName.c_str());
    items.addRecord(Item::ProxyClient, static_cast<uint32_t>(clientId), name);
    return true;
}

// The full backup time (item 8524) with the hot-spot flag (9070) before or after it.
template <class Conf>
bool sendFullTimeAndHotspot(LegacyItems& items, Conf& conf, bool hotspotFirst) {
    const uint32_t hotspot = valueOf(conf, &Conf::isUseHotspot) ? 1 : 0;
    if (hotspotFirst) items.addInt(Item::UseHotspot, hotspot);
    BackupRefTime when(1);
    conf.getBackupTime(1, when);
    items.addRecord(Item::FullBackupTime, static_cast<uint32_t>(when.toUnixTime()), "Full Backup Time");
    if (!hotspotFirst) items.addInt(Item::UseHotspot, hotspot);
    return true;
}

bool backupTimes(LegacyItems& items, SubclientConf& conf) {
    sendBackupTimes(items, conf);
    return true;
}

}  // namespace

long EntityLookupHandlers::lookupImageFSSubClients(MessageInfo* const, unsigned long halvornId, unsigned long appType,
                                                   ApplicationId& identity, ImageWinFSSubclient& conf) {
    return sendMember(*this, halvornId, appType, identity, conf, kImageFs,
                      valueOf(conf, &ImageWinFSSubclient::isChecksumBasedIncremental),
                      [&](LegacyItems& items) { return backupTimes(items, conf); });
}

long EntityLookupHandlers::lookupGranADSubClients(MessageInfo* const info, unsigned long halvornId,
                                                  unsigned long appType, ApplicationId& identity, SubclientConf& conf) {
    return sendMember(*this, halvornId, appType, identity, conf, kGranAd, false, [&](LegacyItems& items) {
        return backupTimes(items, conf) && sendUncPathUser(items, info, conf, kGranAd.tag);
    });
}

long EntityLookupHandlers::lookupProxyHostSubClients(unsigned long halvornId, unsigned long appType,
                                                     ApplicationId& identity, ProxyHostSubclientConfiguration& conf) {
    return sendMember(*this, halvornId, appType, identity, conf, kProxyHost, false, [&](LegacyItems& items) {
        return sendProxyHost(items, conf, valueOf(conf, &ProxyHostSubclientConfiguration::getProxyHostName),
                             kProxyHost.tag);
    });
}

long EntityLookupHandlers::lookupUnixProxyHostSubClients(unsigned long halvornId, unsigned long appType,
                                                         ApplicationId& identity,
                                                         UnixProxyHostSubclientConfiguration& conf) {
    return sendMember(
        *this, halvornId, appType, identity, conf, kUnixProxyHost,
        valueOf(conf, &UnixProxyHostSubclientConfiguration::isChecksumBasedIncremental), [&](LegacyItems& items) {
            return sendProxyHost(items, conf, valueOf(conf, &UnixProxyHostSubclientConfiguration::getProxyHostName),
                                 kUnixProxyHost.tag);
        });
}

long EntityLookupHandlers::lookupSanVolSubClients(unsigned long halvornId, unsigned long appType,
                                                  ApplicationId& identity, SANVolWin2KSubclientConfiguration& conf) {
    return sendMember(*this, halvornId, appType, identity, conf, kSanVol, false,
                      [&](LegacyItems& items) { return sendFullTimeAndHotspot(items, conf, true); });
}

long EntityLookupHandlers::lookupSanVolUnixSubClients(unsigned long halvornId, unsigned long appType,
                                                      ApplicationId& identity, SANVolUnixSubclientConfiguration& conf) {
    return sendMember(*this, halvornId, appType, identity, conf, kSanVolUnix, false,
                      [&](LegacyItems& items) { return sendFullTimeAndHotspot(items, conf, false); });
}
