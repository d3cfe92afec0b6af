// The Oracle and SAP HANA part of a subclient's block: the content (the
// pluggable databases, table spaces and data files of an Oracle subclient),
// the Oracle backup options, flag word A, the RAC node lists, the archive-log
// destinations and the archive configuration.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/DatabaseSubclientBlocks.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/OracleListReads.h"
#include "framework/BasicConversion.h"
#include "platform/entity/OracleRACDBProperty.h"

#include <list>
#include <optional>
#include <string>

using namespace subclient_lookup;
using namespace database_lookup;

namespace {

const char* const kOracleTag = "EvAppMgr::lookupOracleSubClients";
const char* const kSapHanaTag = "EvAppMgr::lookupSAPHANASubClients";
constexpr uint32_t kContentKind = 1;

void sendContentEntry(LegacyItems& items, const char* tag, const std::string& entry) {
    writerLine(tag, "Sending SUB_CLIENT_FILTER_ITEM [%s] size=[%zu]", entry.c_str(), entry.size() + 4);
    items.addRecord(Item::Filter, kContentKind, entry);
}

// The content rows of a subclient, each as the entry `entry` makes of it;
// a failed read is logged and sends none.
template <class Row, class Entry>
void sendContentRows(LegacyItems& items, const OracleContent<Row>& content, unsigned long subclientId, const char* name,
                     Entry entry) {
    if (content.status != 0) {
        EvDebug::Error(kOracleTag, "Error opening %s cursor %s", name, content.error.c_str());
        return;
    }
    for (const Row& row : content.of(subclientId)) sendContentEntry(items, kOracleTag, entry(row));
}

template <class Owner>
void addFlag(LegacyItems& items, ItemId id, OracleBackpack& options, int (Owner::*get)(bool&, void*)) {
    items.addInt(id, bit(valueOf(options, get)));
}

void addPlainText(LegacyItems& items, ItemId id, OracleBackpack& options,
                  int (OracleBackpack::*get)(std::string&, void*)) {
    items.addPageText(id, valueOf(options, get));
}

// Items 10047 to 10620; the SAP HANA lookup sends the Oracle-only ones not.
void sendOracleOptions(LegacyItems& items, OracleBackpack& o, bool oracle) {
    const uint32_t connect = bit(valueOf(o, &OracleBackpack::getUseSQLConnect)) |
                             bit(valueOf(o, &OracleBackpack::getUseBackupArchiveLogDests)) << 1 |
                             bit(valueOf(o, &OracleBackpack::getUseDeleteArchiveLogDests)) << 2;
    items.addInt(Item::OracleConnectOptions, connect);
    addFlag(items, Item::OracleBackupArchiveLog, o, &OracleBackpack::getBackupArchiveLog);
    addNumber(items, Item::OracleArchivePerBfs, o, &OracleBackpack::getArchPerBfs);
    addFlag(items, Item::OracleArchiveLogDelete, o, &OracleBackpack::getArchLogDelete);
    if (oracle) addFlag(items, Item::OracleArchiveLogDeleteAll, o, &OracleBackpack::getArchLogDeleteAll);
    addFlag(items, Item::OracleArchiveLogSecondCopy, o, &OracleBackpack::getArchLogSecondCopy);
    addFlag(items, Item::OracleMergeIncrementalsImageCopy, o, &OracleBackpack::getMergeIncrementalsImageCopy);
    addFlag(items, Item::OracleResyncCatalog, o, &OracleBackpack::getResyncCatalog);
    addFlag(items, Item::OracleStartupPFile, o, &OracleBackpack::getStartupPFile);
    addPlainText(items, Item::OracleStartupPFilePath, o, &OracleBackpack::getStartupPFilePath);
    addFlag(items, Item::OracleLightsOutScript, o, &OracleBackpack::getLightOutScript);
    addFlag(items, Item::OracleBackupControlFiles, o, &OracleBackpack::getBackupControlFiles);
    addNumber(items, Item::OracleDisableSwitch, o, &OracleBackpack::getDisableSwitch);
    addFlag(items, Item::OracleRmanForLogBackup, o, &OracleBackpack::getUseRmanForLogBackup);
    addNumber(items, Item::OracleBackupSPFile, o, &OracleBackpack::GetBackupSPFile);
    addNumber(items, Item::OracleValidate, o, &OracleBackpack::GetValidate);
    addFlag(items, Item::OracleProtectRecoveryArea, o, &OracleBackpack::getProtectBkupRecoveryArea);
    addNumber(items, Item::OracleMaxOpenFiles, o, &OracleBackpack::GetMaxOpenFiles);
    addNumber(items, Item::OracleMaxBackupSetSize, o, &OracleBackpack::GetMaxBackupSetSize);
    addNumber(items, Item::OracleSectionSize, o, &OracleBackpack::GetSectionSize);
    addNumber(items, Item::OracleSizeLimitSelected, o, &OracleBackpack::GetIsMaxBackupSetOrSectionSizeSelected);
    addNumber(items, Item::OracleLosDelayMin, o, &OracleBackpack::GetBackupLOSDelayMin);
    addNumber(items, Item::OracleLosSleepTimeMin, o, &OracleBackpack::GetBackupLOSSleepTimeMin);
    addNumber(items, Item::OracleLosSleepTimeSec, o, &OracleBackpack::GetBackupLOSSleepTimeSec);
    addNumber(items, Item::OracleLosMaxTriesSec, o, &OracleBackpack::GetBackupLOSMaxTriesSec);
    addNumber(items, Item::OracleLosMaxTriesMin, o, &OracleBackpack::GetBackupLOSMaxTriesMin);
    addNumber(items, Item::OracleLosWarning, o, &OracleBackpack::GetBackupLOSWarning);
    addNumber(items, Item::OracleBackupDevice, o, &OracleBackpack::getBackupDevice);
    addNumber(items, Item::OracleBackupMode, o, &OracleBackpack::getBackupMode);
    addPlainText(items, Item::OracleBackupTag, o, &OracleBackpack::getTag);
    addNumber(items, Item::OracleDataFps, o, &OracleBackpack::getDataFPS);
    addNumber(items, Item::OracleSkipReadOnly, o, &OracleBackpack::getSkipReadOnly);
    addNumber(items, Item::OracleSkipOffline, o, &OracleBackpack::getSkipOffline);
    addNumber(items, Item::OracleSkipInaccessible, o, &OracleBackpack::getSkipInAccess);
    addNumber(items, Item::OracleDataBackupStreams, o, &OracleBackpack::getDataBackupStreams);
    addFlag(items, Item::OracleTableBrowse, o, &OracleBackpack::getEnableTableBrowse);
    addFlag(items, Item::SqlIntegrityCheck, o, &OracleBackpack::getSqlIntegrityCheck);
    if (!oracle) return;
    addFlag(items, Item::OracleDataExport, o, &OracleBackpack::getDataExport);
    addFlag(items, Item::OracleSnapImageCopy, o, &OracleBackpack::getSnapImageCopy);
    addPlainText(items, Item::OracleImageCopyDir, o, &OracleBackpack::getImageCopyDir);
}

// The nodes of the RAC data properties, those of the log properties, then
// the RAC streams.
void sendRacNodes(LegacyItems& items, OracleBackpack& o) {
    PropertiesList properties;
    o.getProperties(properties);
    const std::pair<const char*, ItemId> kinds[] = {{OracleRACDBProperty::kDataProperties, Item::RacDataNode},
                                                    {OracleRACDBProperty::kLogProperties, Item::RacLogNode}};
    for (const auto& [name, id] : kinds) {
        for (const ApplProperty* property : properties) {
            if (property->getType() != OracleRACDBProperty::kTypeCode || property->getName() != name) continue;
            std::list<uint64_t> nodes, values, positions;
            OracleRACDBProperty(*property).GetValue(nodes, values, positions);
            auto value = values.begin();
            for (uint64_t node : nodes) addPair(items, id, static_cast<uint32_t>(node), static_cast<int32_t>(*value++));
        }
    }
    addNumber(items, Item::RacDataStreams, o, &OracleBackpack::getDataBackupStreams);
    addNumber(items, Item::RacLogStreams, o, &OracleBackpack::getLogBackupStreams);
    addNumber(items, Item::RacArchiveLogOption, o, &OracleBackpack::getBackupArchiveLogOption);
}

void sendArchiveLogDestinations(LegacyItems& items, OracleBackpack& o) {
    const struct {
        ItemId id;
        int (OracleBackpack::*get)(std::list<std::string>&, void*);
    } lists[] = {{Item::BackupArchiveLogDestination, &OracleBackpack::getBackupArchiveLogDests},
                 {Item::DeleteArchiveLogDestination, &OracleBackpack::getDeleteArchiveLogDests}};
    for (const auto& list : lists) {
        std::list<std::string> destinations;
        if ((o.*list.get)(destinations, nullptr) != 0) continue;
        for (const std::string& destination : destinations) items.addPageText(list.id, destination);
    }
}

// The subclient type and, for a type other than 0, the archive configuration.
void sendArchiveConfiguration(LegacyItems& items, OracleBackpack& o) {
    std::string typeText;
    if (o.getSubclientType(typeText) != 0 || typeText.empty()) return;
    unsigned long type = 0;
    BasicConversion::fromString(type, typeText);
    items.addInt(Item::DatabaseSubclientType, static_cast<uint32_t>(type));
    if (type == 0) return;
    std::string options;
    if (o.getDBArchiveConfigOptionsXML(options) == 0) items.addPageText(Item::ArchiveConfigOptions, options);
    std::string document;
    if (o.getDBArchiveConfigXML(document) == 0)
        items.addBig(Item::XmlText, document.empty() ? std::string(1, '\0') : document);
}

// The reads of the list that holds the subclient, or of the subclient alone in `own`.
OracleListReads& listReads(unsigned long clientId, unsigned long instanceId, unsigned long subclientId,
                           std::optional<OracleListReads>& own) {
    if (OracleListReads* reads = OracleListReads::find(clientId, instanceId, subclientId)) return *reads;
    return own.emplace(clientId, instanceId, 0, subclientId);
}

// The steps of the Oracle and SAP HANA lookups after the content.
long sendOracleSettings(EntityLookupHandlers& manager, const char* tag, MessageInfo* info, unsigned long halvornId,
                        const std::string& proxyGroup, unsigned long appType, ApplicationId& identity,
                        SubclientConf& subclient, bool oracle) {
    LegacyItems items(manager);
    sendOwnStoragePolicy(items, identity, 2);
    sendDatabaseCommands(items, subclient);
    auto* options = dynamic_cast<OracleBackpack*>(identity.getSubclient());
    if (!options) {
        EvDebug::Error(tag, "%s", "Error creating Subclient object.");
        return 0;
    }
    sendOracleOptions(items, *options, oracle);
    uint64_t word = databaseFlagRows(manager, subclient, OracleColumn);
    if (flagOn(*options, &OracleBackpack::isIgnoreLogDest)) word |= 0x10;
    if (flagOn(*options, &OracleBackpack::getOnlineFull)) word |= 0x100;
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    if (oracle && appType == AppType::OracleRac) sendRacNodes(items, *options);
    manager.getMiningApplicationInfo(&subclient, halvornId, appType, false);
    EntityBrowseHandlers::of(manager.app())
        .getSnapCopyInfo(info, halvornId, appType, &subclient, proxyGroup, nullptr, false);
    sendArchiveLogDestinations(items, *options);
    sendArchiveConfiguration(items, *options);
    items.addEnd(itemId(Item::End));
    return 1;
}

}  // namespace

long EntityLookupHandlers::lookupOracleSubClients(MessageInfo* const info, unsigned long halvornId,
                                                  unsigned long clientId, unsigned long appType,
                                                  unsigned long instanceId, ApplicationId& identity) {
    SubclientConf* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kOracleTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    unsigned long subclientId = 0;
    subclient->getSubclientId(subclientId);
    std::optional<OracleListReads> own;
    OracleListReads& reads = listReads(clientId, instanceId, subclientId, own);
    bool container = false;
    if (reads.containerInstance(identity, container) != 0) {
        writerLine(kOracleTag, "%s", "Failed to get CDB instance ");
        return 0;
    }
    LegacyItems items(*this);
    if (container) {
        const auto& databases = reads.pluggableDatabases();
        if (databases.status != 0)
            writerLine(kOracleTag, " Error while executing FindOraclePDBs stored procedure errorString = [%s]",
                       databases.error.c_str());
        for (const std::string& database : databases.of(subclientId)) sendContentEntry(items, kOracleTag, database);
    }
    sendContentRows(items, reads.tableSpaces(), subclientId, "csgetoracletablespaces",
                    [](const std::string& space) { return space; });
    const char* separator = reads.unixClient() ? "" : "\\";
    sendContentRows(items, reads.dataFiles(), subclientId, "csgetoracledatafiles",
                    [&](const OracleDataFile& file) { return file.tableSpace + separator + file.name; });
    return sendOracleSettings(*this, kOracleTag, info, halvornId, reads.eligibleProxyGroup(), appType, identity,
                              *subclient, true);
}

long EntityLookupHandlers::lookupSAPHANASubClients(MessageInfo* const info, unsigned long halvornId,
                                                   unsigned long clientId, unsigned long appType,
                                                   unsigned long instanceId, ApplicationId& identity) {
    SubclientConf* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kSapHanaTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    unsigned long subclientId = 0;
    subclient->getSubclientId(subclientId);
    std::optional<OracleListReads> own;
    const std::string& proxyGroup = listReads(clientId, instanceId, subclientId, own).eligibleProxyGroup();
    return sendOracleSettings(*this, kSapHanaTag, info, halvornId, proxyGroup, appType, identity, *subclient, false);
}
