// The Db2 and Informix part of a subclient's block: the content, the agent's
// own storage-policy item and commands, the Db2 settings and backup flags
// with the data-partition streams, the Informix settings, flag word A and the
// content-mining items.

#include "Db/Proc/AppGetDB2SubclientFilter.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/DatabaseSubclientBlocks.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "platform/entity/agents/OraTableSpace.h"

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>

using namespace subclient_lookup;
using namespace database_lookup;

namespace {

const char* const kDb2Tag = "EvAppMgr::lookupDb2SubClients";
const char* const kInformixTag = "EvAppMgr::lookupInformixSubClients";
constexpr uint32_t kContentKind = 1;

void sendDb2Content(LegacyItems& items, unsigned long instanceId, unsigned long backupSetId,
                    unsigned long subclientId) {
    AppGetDB2SubclientFilter content(nullptr);
    content.setValues(static_cast<int>(instanceId), static_cast<int>(backupSetId), static_cast<int>(subclientId));
    int state = 0;
    while (getNextRow(&content, &state, -1, 0) == 0)
        items.addRecord(Item::Filter, kContentKind, content.getDataPtr()->o_name);
}

// One item per "partition,streams" entry of the text, entries separated by
// blanks; an entry of another form is skipped with a log line.
void sendPartitionStreams(LegacyItems& items, const std::string& text) {
    static const std::regex kEntry("(-?[0-9]{1,18}),(-?[0-9]{1,18})");
    std::istringstream entries(text);
    for (std::string entry; std::getline(entries, entry, ' ');) {
        if (entry.empty()) continue;
        std::smatch parts;
        if (!std::regex_match(entry, parts, kEntry)) {
            EvDebug::Error(kDb2Tag, "Data partition streams entry [%s] is not partition,streams; skipped",
                           entry.c_str());
            continue;
        }
        const int64_t record[2] = {std::stoll(parts[1]), std::stoll(parts[2])};
        items.addBytes(Item::Db2PartitionStreams, record, sizeof record);
    }
}

void sendDb2Options(LegacyItems& items, DB2Backpack& o) {
    addNumber(items, Item::Db2SettingA, o, &DB2Backpack::getDb2BackupType);
    items.addInt(Item::Db2BackupMode, bit(valueOf(o, &DB2Backpack::getDb2BackupMode)));
    addNumber(items, Item::Db2SettingB, o, &DB2Backpack::getDb2BufferCount);
    addNumber(items, Item::Db2SettingC, o, &DB2Backpack::getDb2BufferSize);
    addNumber(items, Item::Db2DataBackupStreams, o, &DB2Backpack::getDataBackupStreams);
    addNumber(items, Item::Db2SettingD, o, &DB2Backpack::getDb2Parallelism);
    addNumber(items, Item::Db2SettingE, o, &DB2Backpack::getDb2LogStreams);
    addNumber(items, Item::Db2SettingF, o, &DB2Backpack::getDb2LogBufferSize);
    items.addInt(Item::Db2TableBrowse, bit(valueOf(o, &DB2Backpack::getEnableTableBrowse)));
    addNumber(items, Item::Db2SettingG, o, &DB2Backpack::getDb2CompressionLevel);
    addNumber(items, Item::Db2SettingH, o, &DB2Backpack::getDb2EncryptionLevel);
    items.addInt(Item::Db2AcsInterface, bit(valueOf(o, &DB2Backpack::getUseACSInterface)));
    addNumber(items, Item::Db2DeleteArchiveLogAfter, o, &DB2Backpack::getDeleteArchLogAfter);
    std::string streams;
    if (int rc = readValue(o, &DB2Backpack::getDataPartitionStreams, streams))
        EvDebug::Error(kDb2Tag, "Error [%d] returned from getDataPartitionStreams.", rc);
    sendPartitionStreams(items, streams);
    const struct {
        uint32_t value;
        int (DB2Backpack::*get)(bool&, void*);
    } flags[] = {{0x1, &DB2Backpack::getBackupArchiveLog},
                 {0x2, &DB2Backpack::getArchLogDelete},
                 {0x4, &DB2Backpack::getBackupDataValue},
                 {0x8, &DB2Backpack::getLogBackupsOnlyValue},
                 {0x10, &DB2Backpack::getDB2DisableSwitch}};
    uint32_t backupFlags = 0;
    for (const auto& flag : flags)
        if (flagOn(o, flag.get)) backupFlags |= flag.value;
    items.addInt(Item::Db2BackupFlags, backupFlags);
}

bool subclientOrLog(SubclientConf* subclient, const char* tag) {
    if (subclient) return true;
    EvDebug::Error(tag, "%s", "Error creating Subclient object.");
    return false;
}

}  // namespace

long EntityLookupHandlers::lookupDb2SubClients(MessageInfo* const info, unsigned long halvornId, unsigned long clientId,
                                               unsigned long appType, unsigned long instanceId,
                                               unsigned long backupSetId, ApplicationId& identity) {
    SubclientConf* subclient = identity.getSubclient();
    if (!subclientOrLog(subclient, kDb2Tag)) return 0;
    auto* options = dynamic_cast<DB2Backpack*>(subclient);
    if (!subclientOrLog(options, kDb2Tag)) return 0;
    unsigned long subclientId = 0;
    subclient->getSubclientId(subclientId);
    LegacyItems items(*this);
    sendDb2Content(items, instanceId, backupSetId, subclientId);
    sendOwnStoragePolicy(items, identity, 1);
    sendDatabaseCommands(items, *subclient);
    sendDb2Options(items, *options);
    const uint64_t word = databaseFlagRows(*this, *subclient, Db2Column);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    EntityBrowseHandlers::of(app()).getSnapCopyInfo(info, halvornId, appType, subclient, eligibleProxyGroup(clientId),
                                                    nullptr, false);
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupInformixSubClients(unsigned long halvornId, unsigned long, unsigned long appType,
                                                    unsigned long instanceId, ApplicationId& identity) {
    OraTableSpace spaces(instanceId, 0, 0);
    spaces.StartList();
    SubclientConf* subclient = identity.getSubclient();
    if (!subclientOrLog(subclient, kInformixTag)) return 0;
    auto* options = dynamic_cast<InformixBackpack*>(subclient);
    if (!subclientOrLog(options, kInformixTag)) return 0;
    unsigned long subclientId = 0;
    subclient->getSubclientId(subclientId);
    LegacyItems items(*this);
    OraTblGetProp_t space;
    while (spaces.getNext(space) == 0)
        if (spaces.CheckBackup(space.tableSpaceName, subclientId) == 0)
            items.addRecord(Item::Filter, kContentKind, space.tableSpaceName);
    sendOwnStoragePolicy(items, identity, 2);
    sendDatabaseCommands(items, *subclient);
    addNumber(items, Item::InformixBackupMode, *options, &InformixBackpack::getBackupMode);
    addNumber(items, Item::InformixIncrementalLevel, *options, &InformixBackpack::getIncrementalLevel);
    items.addInt(Item::InformixBackupFiles, bit(valueOf(*options, &InformixBackpack::getIXBAR)) |
                                                bit(valueOf(*options, &InformixBackpack::getOnCFG)) << 1);
    InformixInstance instance(instanceId);
    if (instance.lookup() != 0) {
        EvDebug::Error(kInformixTag, "failed to lookup instance %lu", instanceId);
        return 0;
    }
    addNumber(items, Item::InformixMaxBarStreams, instance, &InformixInstance::getMaxBarStreams);
    const uint64_t word = databaseFlagRows(*this, *subclient, InformixColumn);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    items.addEnd(itemId(Item::End));
    return 1;
}
