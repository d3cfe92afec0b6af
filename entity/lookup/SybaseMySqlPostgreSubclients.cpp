// The Sybase, Sybase IQ, MySQL and PostgreSQL part of a subclient's block:
// the shared storage-policy, command and backup-time blocks, one fixed-size
// record per database of the subclient's property list, the agent's settings,
// flag word A and the content-mining and snapshot-copy items.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/DatabaseSubclientBlocks.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/AppGroupDef.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ContentRecords.h"

#include <array>
#include <cstring>
#include <string>

using namespace subclient_lookup;
using namespace database_lookup;

namespace {

const char* const kSybaseTag = "EvAppMgr::lookupSybaseSubClients";
const char* const kSybaseIqTag = "EvAppMgr::lookupSybaseIQSubClients";
const char* const kMySqlTag = "EvAppMgr::lookupMySqlSubClients";
const char* const kPostgreSqlTag = "EvAppMgr::lookupPostgreSQLSubClients";
constexpr uint32_t kContentKind = 1;
constexpr uint64_t kPrePostLogOption = 0x10;

// A database record: zeroed, 64-bit numbers and texts of 63 characters and a
// NUL at their offsets.
template <size_t Size>
class DatabaseRecord {
public:
    DatabaseRecord& number(size_t offset, int64_t value) {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
        return *this;
    }
    DatabaseRecord& text(size_t offset, const std::string& value) {
        const std::string_view cut = utf8PrefixWithin(value, kTextField - 1);
        std::memcpy(m_bytes.data() + offset, cut.data(), cut.size());
        return *this;
    }
    void send(LegacyItems& items, ItemId id) const { items.addBytes(id, m_bytes.data(), m_bytes.size()); }

private:
    static constexpr size_t kTextField = 64;
    std::array<char, Size> m_bytes{};
};

void sendRecord(LegacyItems& items, const SybaseProperty& db) {
    DatabaseRecord<216>()
        .number(0, db.getDatabaseSize())
        .number(16, static_cast<int64_t>(db.getDatabaseId()))
        .number(24, db.getCreationTime())
        .number(32, db.getsystemFlags())
        .number(40, db.getStatus())
        .number(48, db.getStatus2())
        .number(56, db.getOptions())
        .number(64, db.getOptions2())
        .number(72, db.getdbRecoveryOrder())
        .text(88, db.getDatabaseName())
        .text(152, db.getOwner())
        .send(items, Item::SybaseDatabase);
}

void sendRecord(LegacyItems& items, const SybaseIQProperty& space) {
    DatabaseRecord<216>()
        .number(8, space.getfield())
        .text(16, space.getDataSpaceName())
        .text(80, space.getPath())
        .text(144, space.getSegmentType())
        .number(208, space.getDBsize())
        .send(items, Item::SybaseIqDataspace);
}

template <class Property>
void sendSmallRecord(LegacyItems& items, const Property& db, ItemId id) {
    DatabaseRecord<88>()
        .number(0, db.getDatabaseSize())
        .number(16, db.getCreationTime())
        .text(24, db.getDatabaseName())
        .send(items, id);
}

void sendRecord(LegacyItems& items, const MySqlProperty& db) { sendSmallRecord(items, db, Item::MySqlDatabase); }
void sendRecord(LegacyItems& items, const PostgreSqlProperty& db) {
    sendSmallRecord(items, db, Item::PostgreSqlDatabase);
}

// The subclient's property list; false after the log line when it cannot be read.
bool readProperties(const char* tag, ApplProperties& subclient, PropertiesList& properties) {
    if (subclient.getProperties(properties) == 0) return true;
    EvDebug::Error(tag, "%s", "Subclient configuration lookup failed.");
    return false;
}

// One record per property of the record's type, in list order.
template <class Property>
void sendDatabases(LegacyItems& items, const PropertiesList& properties) {
    for (const ApplProperty* property : properties)
        if (property->getType() == Property::kTypeCode) sendRecord(items, Property(*property));
}

// Storage policies, the command block, the backup times and the version record.
void sendSharedBlocks(EntityLookupHandlers& manager, LegacyItems& items, unsigned long halvornId,
                      ApplicationId& identity, Subclient& subclient, bool logCommands) {
    manager.returnStoragePolicies(halvornId, identity);
    sendCommands(items, subclient);
    if (logCommands) {
        const std::pair<ItemId, bool> commands[] = {{Item::PreLogCommand, true}, {Item::PostLogCommand, false}};
        for (const auto& [id, pre] : commands) {
            std::string text;
            const int rc = pre ? subclient.getPreCommand(KZ_PRECOMMAND_LOG, text)
                               : subclient.getPostCommand(KZ_POSTCOMMAND_LOG, text);
            if (rc == 0 && !text.empty()) items.addRecord(id, 1, text);
        }
    }
    sendBackupTimes(items, subclient);
    sendVersionRecord(items);
}

template <class T, class Entity, class Owner>
bool sendNumber(LegacyItems& items, ItemId id, const char* tag, Entity& entity, int (Owner::*get)(T&, void*),
                const char* format) {
    T value{};
    if (!readOrStop(tag, entity, get, value, format)) return false;
    items.addInt(id, static_cast<uint32_t>(value));
    return true;
}

template <class Entity, class Owner>
bool sendText(LegacyItems& items, ItemId id, const char* tag, Entity& entity, int (Owner::*get)(std::string&, void*),
              const char* format) {
    std::string value;
    if (!readOrStop(tag, entity, get, value, format)) return false;
    items.addPageText(id, value);
    return true;
}

bool sendSybaseSettings(LegacyItems& items, SybaseSubclient& s) {
    using S = SybaseSubclient;
    const char* t = kSybaseTag;
    if (!sendNumber(items, Item::SybaseDataStreams, t, s, &S::getDataBackupStreams,
                    "Error [%d] returned from getDataBackupStreams.") ||
        !sendNumber(items, Item::SybaseLogStreams, t, s, &S::getLogBackupStreams,
                    "ErrorCode [%d] returned from getLogBackupStreams.") ||
        !sendNumber(items, Item::SybaseDumpBasedBackup, t, s, &S::getIsDumpBasedBackupEnabled,
                    "ErrorCode [%d] returned from getDumpBasedBackup.") ||
        !sendNumber(items, Item::SybaseAuxServerEnabled, t, s, &S::getIsAuxilaryServerEnabled,
                    "ErrorCode [%d] returned from getIsAuxilaryServerEnabled.") ||
        !sendNumber(items, Item::SybaseUseConfiguredInstance, t, s, &S::getUseConfiguredInstanceEnabled,
                    "ErrorCode [%d] returned from getUseConfiguredInstanceEnabled.") ||
        !sendText(items, Item::SybaseAuxServerHome, t, s, &S::getAuxilaryServerHomePath,
                  "ErrorCode [%d] returned from getAuxilaryServerHomePath.") ||
        !sendText(items, Item::SybaseAuxServerUser, t, s, &S::getAuxilaryServerUser,
                  "Error [%d] returned from getAuxilaryServerUser.") ||
        !sendText(items, Item::SybaseAuxServerAse, t, s, &S::getAuxilaryServerASE,
                  "ErrorCode [%d] returned from getAuxilaryServerASE.") ||
        !sendText(items, Item::SybaseAuxServerOcs, t, s, &S::getAuxilaryServerOCS,
                  "ErrorCode [%d] returned from getAuxilaryServerOCS."))
        return false;
    std::string name;
    unsigned long instance = 0, client = 0;
    if (!readOrStop(t, s, &S::getUseConfiguredInstanceName, name,
                    "ErrorCode [%d] returned from getUseConfiguredInstanceName.") ||
        !readOrStop(t, s, &S::getUseConfiguredInstanceId, instance,
                    "ErrorCode [%d] returned from getUseConfiguredInstanceId.") ||
        !readOrStop(t, s, &S::getUseConfiguredClientId, client,
                    "ErrorCode [%d] returned from getUseConfiguredClientId."))
        return false;
    const uint32_t ids[2] = {static_cast<uint32_t>(client), static_cast<uint32_t>(instance)};
    std::string record(reinterpret_cast<const char*>(ids), sizeof ids);
    record += utf8PrefixWithin(name, LegacyItems::kScratchSize - sizeof ids - 1);
    items.addBytes(Item::SybaseConfiguredInstance, record.data(), record.size());
    // The password goes out in its stored form; it is never deciphered or logged here.
    return sendText(items, Item::SybaseAuxServerUserAgain, t, s, &S::getAuxilaryServerUser,
                    "ErrorCode [%d] returned from getAuxilaryServerUser.") &&
           sendText(items, Item::SybaseAuxServerPassword, t, s, &S::getAuxilaryServerUserPassword,
                    "ErrorCode [%d] returned from getAuxilaryServerpassword.");
}

// Flag word A of `column` with the agent's own rows, the mining and
// snapshot-copy items of a lookup without the request envelope.
void sendFlagWordAndHelpers(EntityLookupHandlers& manager, LegacyItems& items, unsigned long halvornId,
                            unsigned long appType, SubclientConf& subclient, FlagColumn column, uint64_t ownRows) {
    const uint64_t word = databaseFlagRows(manager, subclient, column) | ownRows;
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    manager.getMiningApplicationInfo(&subclient, halvornId, appType, false);
    EntityBrowseHandlers::of(manager.app())
        .getSnapCopyInfo(nullptr, halvornId, appType, &subclient, "", nullptr, false);
}

SubclientConf* subclientOf(ApplicationId& identity, const char* tag, const char* line) {
    SubclientConf* subclient = identity.getSubclient();
    if (!subclient) EvDebug::Error(tag, "%s", line);
    return subclient;
}

}  // namespace

long EntityLookupHandlers::lookupSybaseSubClients(unsigned long halvornId, unsigned long appType,
                                                  ApplicationId& identity, SybaseSubclient& conf) {
    LegacyItems items(*this);
    sendSharedBlocks(*this, items, halvornId, identity, conf, false);
    PropertiesList properties;
    if (!readProperties(kSybaseTag, conf, properties)) return 0;
    sendDatabases<SybaseProperty>(items, properties);
    if (!sendSybaseSettings(items, conf)) return 0;
    SubclientConf* subclient = subclientOf(identity, kSybaseTag, "ErrorCode creating Subclient object.");
    if (!subclient) return 0;
    sendFlagWordAndHelpers(*this, items, halvornId, appType, *subclient, SybaseColumn, 0);
    items.addInt(Item::OnDemandSubclient, flagOn(conf, &SybaseSubclient::isOnDemandSubclient) ? 1 : 0);
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupSybaseIQSubClients(MessageInfo* const info, unsigned long halvornId, unsigned long,
                                                    unsigned long appType, unsigned long, ApplicationId& identity) {
    SubclientConf* subclient = identity.getSubclient();
    auto* options = dynamic_cast<SybaseIQBackpack*>(subclient);
    if (!options) return 0;
    LegacyItems items(*this);
    sendOwnStoragePolicy(items, identity, 2);
    sendDatabaseCommands(items, *subclient);
    items.addInt(Item::DatabaseDataStreams,
                 static_cast<uint32_t>(valueOf(*options, &SybaseIQBackpack::getDataBkpStream)));
    items.addPageText(Item::SybaseIqCatalogDumpPath, valueOf(*options, &SybaseIQBackpack::getCatalogDumpPath));
    items.addInt(Item::DatabaseLogStreams,
                 static_cast<uint32_t>(valueOf(*options, &SybaseIQBackpack::getLogBkpStream)));
    const uint64_t word = databaseFlagRows(*this, *subclient, SybaseColumn);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    PropertiesList properties;
    if (!readProperties(kSybaseIqTag, *options, properties)) return 0;
    sendDatabases<SybaseIQProperty>(items, properties);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    EntityBrowseHandlers::of(app()).getSnapCopyInfo(
        info, halvornId, appType, subclient, std::to_string(AppTypes::APPGRP_UnixFileSystem_OBJ), nullptr, false);
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupMySqlSubClients(unsigned long halvornId, unsigned long appType,
                                                 ApplicationId& identity, MySqlSubclient& conf) {
    using M = MySqlSubclient;
    LegacyItems items(*this);
    sendSharedBlocks(*this, items, halvornId, identity, conf, false);
    PropertiesList properties;
    if (!readProperties(kMySqlTag, conf, properties)) return 0;
    sendDatabases<MySqlProperty>(items, properties);
    if (!sendNumber(items, Item::MySqlDataStreams, kMySqlTag, conf, &M::getDataBackupStreams,
                    "ErrorCode [%d] returned from getDataBackupStreams.") ||
        !sendNumber(items, Item::MySqlUseProxy, kMySqlTag, conf, &M::getUseProxyForBackup,
                    "ErrorCode [%d] returned from getUseProxyForBackup.") ||
        !sendNumber(items, Item::MySqlFailOverToProduction, kMySqlTag, conf, &M::getFailOverToProduction,
                    "ErrorCode [%d] returned from getFailOverToProduction.") ||
        !sendNumber(items, Item::MySqlLogStreams, kMySqlTag, conf, &M::getTransLogStreams,
                    "ErrorCode [%d] returned from getLogBackupStreams."))
        return 0;
    SubclientConf* subclient = subclientOf(identity, kMySqlTag, "ErrorCode creating Subclient object.");
    if (!subclient) return 0;
    const uint64_t own = flagOn(conf, &M::isForLogBackup) ? 0x8000000000 : 0;
    sendFlagWordAndHelpers(*this, items, halvornId, appType, *subclient, MySqlColumn, own);
    items.addEnd(itemId(Item::End));
    return 1;
}

long EntityLookupHandlers::lookupPostgreSQLSubClients(unsigned long halvornId, unsigned long appType,
                                                      ApplicationId& identity, PostgreSQLSubclient& conf) {
    using P = PostgreSQLSubclient;
    LegacyItems items(*this);
    sendSharedBlocks(*this, items, halvornId, identity, conf, true);
    PropertiesList properties;
    if (!readProperties(kPostgreSqlTag, conf, properties)) return 0;
    if (flagOn(conf, &Subclient::isDefaultSubclient)) {
        BackupContent content;
        conf.getFiles(content);
        for (const std::string* entry : content) items.addRecord(Item::Filter, kContentKind, *entry);
    }
    sendDatabases<PostgreSqlProperty>(items, properties);
    if (!sendNumber(items, Item::DatabaseDataStreams, kPostgreSqlTag, conf, &P::getDataBackupStreams,
                    "ErrorCode [%d] returned from getDataBackupStreams.") ||
        !sendNumber(items, Item::DatabaseLogStreams, kPostgreSqlTag, conf, &P::getTransLogStreams,
                    "ErrorCode [%d] returned from getLogBackupStreams."))
        return 0;
    SubclientConf* subclient = subclientOf(identity, kPostgreSqlTag, "Error creating Subclient object.");
    if (!subclient) return 0;
    const auto prePost = static_cast<uint64_t>(valueOf(*subclient, &Subclient::getPrePostOption));
    items.addInt(Item::PostgreSqlPrePostLogOption, (prePost & kPrePostLogOption) ? 1 : 0);
    const uint64_t word =
        databaseFlagRows(*this, *subclient, PostgreSqlColumn) | (flagOn(conf, &P::isFSSubclient) ? 0x2000000000000 : 0);
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    bool collect = false;
    if (int rc = readValue(conf, &P::getPostGresCollectMetadataFlag, collect)) {
        EvDebug::Error(kPostgreSqlTag, "Unable to determine postgresql collect object list, error [%d]", rc);
        return 0;
    }
    items.addInt(Item::PostgreSqlCollectFlags, collect ? 0x1 : 0);
    getMiningApplicationInfo(subclient, halvornId, appType, false);
    EntityBrowseHandlers::of(app()).getSnapCopyInfo(nullptr, halvornId, appType, subclient, "", nullptr, false);
    items.addEnd(itemId(Item::End));
    return 1;
}
