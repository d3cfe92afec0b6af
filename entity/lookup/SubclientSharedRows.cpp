// The blocks, rows and record kinds that the agent lookups of the subclient
// lookup send the same way: commands, backup times, the constant version
// record, the shared rows of the flag word, sized texts and pairs.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/RefTimes.h"
#include "platform/event/EvExternal.h"

#include <cstdint>
#include <cstring>

namespace subclient_lookup {

int addSizedText(LegacyItems& items, ItemId id, uint64_t size, const std::string& text) {
    std::string record(sizeof size, '\0');
    std::memcpy(record.data(), &size, sizeof size);
    record += utf8PrefixWithin(text, LegacyItems::kScratchSize - sizeof size - 1);
    return items.addBytes(id, record.data(), record.size());
}

int addPair(LegacyItems& items, ItemId id, uint32_t first, int32_t second) {
    const int32_t pair[2] = {static_cast<int32_t>(first), second};
    return items.addBytes(id, pair, sizeof pair);
}

void sendCommands(LegacyItems& items, Subclient& subclient) {
    const struct {
        ItemId id;
        int kind;
        bool pre;
    } always[] = {{Item::PreScanCommand, KZ_PRECOMMAND_IFIND, true},
                  {Item::PostScanCommand, KZ_POSTCOMMAND_IFIND, false},
                  {Item::PreBackupCommand, KZ_PRECOMMAND_BACKUP, true},
                  {Item::PostBackupCommand, KZ_POSTCOMMAND_BACKUP, false}};
    // Each command is read into an empty holder, so a failed read never repeats the one before.
    for (const auto& command : always) {
        std::string text;
        command.pre ? subclient.getPreCommand(command.kind, text) : subclient.getPostCommand(command.kind, text);
        items.addRecord(command.id, 1, text);
    }
    std::string snap;
    if (subclient.getPreCommand(KZ_PRECOMMAND_SNAP, snap) == 0 && !snap.empty())
        items.addRecord(Item::PreSnapCommand, 1, snap);
    snap.clear();
    if (subclient.getPostCommand(KZ_POSTCOMMAND_SNAP, snap) == 0 && !snap.empty())
        items.addRecord(Item::PostSnapCommand, 1, snap);
}

void sendBackupTimes(LegacyItems& items, Subclient& subclient) {
    const struct {
        ItemId id;
        int kind;
        const char* label;
    } times[] = {{Item::FullBackupTime, 1, "Full Backup Time"},
                 {Item::IncrementalBackupTime, 2, "Incre Backup Time"},
                 {Item::DifferentialBackupTime, 4, "Diff Backup Time"},
                 {Item::SyntheticFullTime, 1, "Synthetic Full Time"}};
    for (const auto& time : times) {
        BackupRefTime when(time.kind);
        subclient.getBackupTime(time.kind, when);
        items.addRecord(time.id, static_cast<uint32_t>(when.toUnixTime()), time.label);
    }
}

void sendVersionRecord(LegacyItems& items) { items.addRecord(Item::VersionNumber, 0, "0"); }

uint64_t policyAndPrePostRows(const EntityLookupHandlers& manager, Subclient& subclient) {
    uint64_t word = 0;
    if (manager.lookupSubclientPolicyId != 0 && valueOf(subclient, &Subclient::isUseSCPFilters)) word |= 0x20000;
    word |= mappedBits(static_cast<uint64_t>(valueOf(subclient, &Subclient::getPrePostOption)),
                       {{0x1, 0x2000}, {0x2, 0x4000}, {0x4, 0x20000000000}, {0x8, 0x40000000000}});
    return word;
}

uint64_t baseFlagRows(const EntityLookupHandlers& manager, Subclient& subclient) {
    return policyAndPrePostRows(manager, subclient) |
           flagRows(subclient, {{kPreserveFolderSizesFlag, &Subclient::isPreserveFolderSizesInIndex},
                                {0x100000000000000, &Subclient::isMineSnapShotFromDB},
                                {0x80000000000000, &Subclient::isMiningSubclient},
                                {0x200000000000000, &Subclient::isProxyClientForMining},
                                {0x2000000000000, &Subclient::isAllowVssForSnapbackup},
                                {0x8000000000000000, &Subclient::getBackupOnlyArchivingFiles}});
}

uint64_t failOverFlagRows(Subclient& subclient) {
    uint64_t word = 0;
    for (const auto& [asked, value] : {std::pair<int, uint64_t>{1, 0x1000000}, {0, 0x2000000}}) {
        bool failOver = false;
        if (subclient.isFailOverToSPdataPaths(asked, failOver) == 0 && failOver) word |= value;
    }
    return word;
}

bool sendSealedUser(LegacyItems& items, MessageInfo* info, ItemId id, const std::string& record, const char* tag,
                    const char* sealFailure) {
    if (!ListingInUse::sessionOpen(info, tag)) return false;
    if (!ListingInUse::addSealed(items, id, info, record)) EvDebug::Error(tag, "%s", sealFailure);
    return true;
}

bool sendUncPathUser(LegacyItems& items, MessageInfo* info, Subclient& subclient, const char* tag) {
    const std::string user = valueOf(subclient, &Subclient::getUNCPathUserName);
    std::string record(4, '\0');
    record += utf8PrefixWithin(user, LegacyItems::kScratchSize - 5);
    return sendSealedUser(items, info, Item::FsUserCredential, record, tag);
}

void sendProxyClient(LegacyItems& items, unsigned long proxy, const char* tag) {
    char name[LegacyItems::kScratchSize - sizeof(uint32_t)] = {};
    int status = 0;
    EvExternal(0).getClientName(static_cast<int>(proxy), name, &status);
    std::string proxyName = name;
    if (status != 0 && status != EvExternal::kNameNotFound) {
        EvDebug::Error(tag, "errCode[%d] returned from getClientName(%lu, ..)", status, proxy);
        proxyName = "Bad Client Name";
    }
    items.addRecord(Item::ProxyClient, static_cast<uint32_t>(proxy), proxyName);
}

}  // namespace subclient_lookup
