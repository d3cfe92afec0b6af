// The Lotus Notes parts of a subclient's block: commands, backup times and
// the Notes content, the auto-discover pattern, the flag word and, for the
// archiving agent, its archiving settings, the sealed impersonation user and
// its folder lists.

#include "catalogue/AppType.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientFilters.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/entity/AppGroupDef.h"

#include <list>
#include <string>

using namespace subclient_lookup;

namespace {

const char* const kNotesTag = "EvAppMgr::lookupNotesSubClients";
const char* const kArchivingTag = "EvAppMgr::lookupLNDMSubClients";

constexpr int kNotesFilterKinds[] = {2, 3, 4, 5, 6};
constexpr int kArchivingFilterKinds[] = {2, 3, 4, 5, 6, 8, 11, 12};

// The auto-discover switch and pattern; false after the log line when either read fails.
bool sendAutoDiscover(LegacyItems& items, LotusNotesSubclient& conf, const char* tag) {
    bool enabled = false;
    if (!readOrStop(tag, conf, &LotusNotesSubclient::getAutoDiscoverPatternEnabled, enabled,
                    "Error from getAutoDiscoverPatternEnabled %d"))
        return false;
    items.addInt(Item::NotesAutoDiscoverEnabled, enabled ? 1 : 0);
    std::string pattern;
    if (!readOrStop(tag, conf, &LotusNotesSubclient::getAutoDiscoverPattern, pattern,
                    "Error from getAutoDiscoverPattern %d"))
        return false;
    addBufferText(items, Item::NotesAutoDiscoverPattern, pattern);
    return true;
}

// The folders of a list, one item each, when the list is read.
void sendFolders(LegacyItems& items, ItemId id, LotusNotesDMSubclient& conf,
                 int (LotusNotesDMSubclient::*get)(std::list<std::string>&, void*)) {
    std::list<std::string> folders;
    if ((conf.*get)(folders, nullptr) != 0) return;
    for (const std::string& folder : folders) addBufferText(items, id, folder);
}

// The archiving agent's own rows of the flag word.
uint64_t archivingFlagRows(LotusNotesDMSubclient& conf) {
    using Dm = LotusNotesDMSubclient;
    const uint64_t rules = static_cast<uint32_t>(valueOf(conf, &SubclientConf::getDMRuleFlag));
    return flagRows<Dm>(conf, {{0x1, &Dm::isUseSpaceWatermark},
                               {0x2, &Dm::isUseSizeWatermark},
                               {0x8000000, &Dm::isDoNotMigrateUnreadMessages},
                               {0x4, &Dm::isLeaveBodyWithStub},
                               {0x800000000, &Dm::isCollectUserIdentityFlagSet},
                               {0x40000000, &Dm::isLocalOSTMigration},
                               {0x80000000000, &Dm::getRetainMessageBody}}) |
           mappedBits(rules, {{0x2, 0x200},
                              {0x8, 0x400},
                              {0x4, 0x800},
                              {0x1, 0x1000},
                              {0x10, 0x10000},
                              {0x2000, 0x400000000},
                              {0x4000, 0x1000000000},
                              {0x40000, 0x2000000000000000},
                              {0x100000, 0x800000000000}});
}

// The archiving numbers; each is read into a fresh holder, so a failed read never repeats the one before.
void sendArchivingNumbers(LegacyItems& items, LotusNotesDMSubclient& conf) {
    using Dm = LotusNotesDMSubclient;
    const auto number = [&](ItemId id, auto get) { items.addInt(id, static_cast<uint32_t>(valueOf(conf, get))); };
    number(Item::NumDaysOld, &Dm::getMailBoxArchivalTime);
    number(Item::MinFileSize, &Dm::getMinMsgSize);
    number(Item::StubRetentionTime, &SubclientConf::getStubRetentionTime);
    number(Item::NewIndexCycle, &Subclient::getNewIndexCycle);
    number(Item::HighDiskSpaceWatermark, &Dm::getHighDiskSpaceWatermark);
    number(Item::LowSizeWatermark, &Dm::getLowSizeWatermark);
    number(Item::HighSizeWatermark, &Dm::getHighSizeWatermark);
    addBufferText(items, Item::PstFileLocation, valueOf(conf, &Dm::getPSTFileLocation));
}

}  // namespace

long EntityLookupHandlers::lookupNotesSubClients(MessageInfo* const info, unsigned long halvornId,
                                                 unsigned long appType, ApplicationId& identity,
                                                 LotusNotesSubclient& conf) {
    addSubclientFilters(*this, conf, kNotesFilterKinds);
    returnStoragePolicies(halvornId, identity);
    LegacyItems items(*this);
    sendCommands(items, conf);
    if (AppTypeSet::notesAutoDiscover(appType) && !sendAutoDiscover(items, conf, kNotesTag)) return 0;
    sendBackupTimes(items, conf);
    if (AppTypeSet::lotusNotesDbAgents(appType))
        lookupLotusNotesDbSubClients(halvornId, appType, identity, conf, false);
    else
        lookupLotusNotesDocSubClients(halvornId, appType, identity, conf, false);
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kNotesTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    const uint64_t word = baseFlagRows(*this, *subclient) | failOverFlagRows(*subclient);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    if (AppTypeSet::notesSnapCopy(appType))
        EntityBrowseHandlers::of(app()).getSnapCopyInfo(info, halvornId, appType, subclient,
                                                        std::to_string(AppTypes::APPGRP_WindowsFileSystemJOV_OBJ),
                                                        nullptr, false);
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupLNDMSubClients(MessageInfo* const info, unsigned long halvornId, unsigned long appType,
                                                ApplicationId& identity, LotusNotesDMSubclient& conf) {
    using Dm = LotusNotesDMSubclient;
    addSubclientFilters(*this, conf, kArchivingFilterKinds);
    returnStoragePolicies(halvornId, identity);
    LegacyItems items(*this);
    sendCommands(items, conf);
    sendBackupTimes(items, conf);
    if (appType == AppType::LotusNotesDataMigrator)
        lookupLotusNotesDocSubClients(halvornId, appType, identity, conf, false);
    sendArchivingNumbers(items, conf);
    const std::string user = loggedValue(kArchivingTag, conf, &Dm::getPSTimpersonateUserName,
                                         "ErrorCode [%d] returned from getPSTimpersonateUserName");
    if (!sendSealedUser(items, info, Item::PstImpersonateUser, user.substr(0, LegacyItems::kScratchSize - 1),
                        kArchivingTag, "Failed to EncryptData for PST username"))
        return 0;
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kArchivingTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    const uint64_t word = baseFlagRows(*this, *subclient) | failOverFlagRows(*subclient) | archivingFlagRows(conf);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    addPair(items, Item::NotesDmOptions, static_cast<uint32_t>(valueOf(conf, &Dm::getBackupOptions)),
            static_cast<int32_t>(valueOf(conf, &Dm::getBackfillCutoffDate)));
    sendFolders(items, Item::FolderToMigrate, conf, &Dm::getFoldersToMigrateList);
    sendFolders(items, Item::FolderToExclude, conf, &Dm::getFoldersToExcludeList);
    if (!sendAutoDiscover(items, conf, kArchivingTag)) return 0;
    items.addEnd(itemId(Item::End));
    return 1;
}
