// The options of the Sybase, Sybase IQ, MySQL, PostgreSQL, Db2 and Informix
// subclients, each kept in its agent's configuration, and the databases and
// dataspaces of their content.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "subclient/DatabaseItemSupport.h"

#include <cstdio>

namespace {

using database_items::failed;

using database_items::slot;
using database_items::subclientAs;

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Sybase, Sybase IQ, MySQL, PostgreSQL, Db2 and Informix subclient items";

template <class Conf, SettingKind Kind, class Stored>
using Setting = CompareAndSet<Kind, Conf, Stored>;
#define SETTING(CONF, GET, SET) slot<CONF>, &CONF::GET, &CONF::SET
#define FAILS_AS(SET) \
    SettingFailures { nullptr, ITEM_RETURNED_FROM(SET) }
#define FAILS_UNABLE(SET) \
    SettingFailures { nullptr, "Unable to " #SET ", error [%d]" }

// Sybase
const Setting<SybaseSubclient, SettingKind::Number, int> kSybaseDataStreams{
    SETTING(SybaseSubclient, getDataBackupStreams, setDataBackupStreams), {0x53000259}, FAILS_AS(setDataBackupStreams)};
const Setting<SybaseSubclient, SettingKind::Number, int> kSybaseLogStreams{
    SETTING(SybaseSubclient, getLogBackupStreams, setLogBackupStreams), {0x5300025A}, FAILS_AS(setLogBackupStreams)};
const Setting<SybaseSubclient, SettingKind::Text, std::string> kAuxHome{
    SETTING(SybaseSubclient, getAuxilaryServerHomePath, setAuxilaryServerHomePath),
    {0x530005C0},
    FAILS_UNABLE(setAuxilaryServerHomePath)};
const Setting<SybaseSubclient, SettingKind::Text, std::string> kAuxUser{
    SETTING(SybaseSubclient, getAuxilaryServerUser, setAuxilaryServerUser),
    {0x530005C3},
    FAILS_UNABLE(setAuxilaryServerUser)};
const Setting<SybaseSubclient, SettingKind::Text, std::string> kAuxOcs{
    SETTING(SybaseSubclient, getAuxilaryServerOCS, setAuxilaryServerOCS),
    {0x530005C2},
    FAILS_UNABLE(setAuxilaryServerOCS)};
const Setting<SybaseSubclient, SettingKind::Text, std::string> kAuxAse{
    SETTING(SybaseSubclient, getAuxilaryServerASE, setAuxilaryServerASE),
    {0x530005C1},
    FAILS_UNABLE(setAuxilaryServerASE)};

// Sybase IQ
const Setting<SybaseIQBackpack, SettingKind::Number, int> kIqDataStreams{
    SETTING(SybaseIQBackpack, getDataBkpStream, setDataBkpStream), {0x53000259}, FAILS_AS(setDataBkpStream)};
const Setting<SybaseIQBackpack, SettingKind::Number, int> kIqLogStreams{
    SETTING(SybaseIQBackpack, getLogBkpStream, setLogBkpStream), {0x5300025A}, FAILS_AS(setLogBkpStream)};
const Setting<SybaseIQBackpack, SettingKind::Text, std::string> kIqCatalogDumpPath{
    SETTING(SybaseIQBackpack, getCatalogDumpPath, setCatalogDumpPath),
    {0x5300033E},
    {nullptr, "Unable to set the Catalog Dump path, error [%d]"}};

// MySQL and PostgreSQL
const Setting<MySqlSubclient, SettingKind::Number, int> kMySqlDataStreams{
    SETTING(MySqlSubclient, getDataBackupStreams, setDataBackupStreams), {0x53000259}, FAILS_AS(setDataBackupStreams)};
const Setting<MySqlSubclient, SettingKind::Number, int> kMySqlLogStreams{
    SETTING(MySqlSubclient, getTransLogStreams, setTransLogStreams), {0x5300025A}, FAILS_AS(setTransLogStreams)};
const Setting<PostgreSQLSubclient, SettingKind::Number, int> kPostgresDataStreams{
    SETTING(PostgreSQLSubclient, getDataBackupStreams, setDataBackupStreams),
    {0x53000259},
    FAILS_AS(setDataBackupStreams)};
const Setting<PostgreSQLSubclient, SettingKind::Number, int> kPostgresLogStreams{
    SETTING(PostgreSQLSubclient, getTransLogStreams, setTransLogStreams), {0x5300025A}, FAILS_AS(setTransLogStreams)};

// Db2: setter results are not tested.
const Setting<DB2Backpack, SettingKind::IntegerFlag, int> kDb2BackupType{
    SETTING(DB2Backpack, getDb2BackupType, setDb2BackupType), {0x530002AC, 0x530002AC}};
const Setting<DB2Backpack, SettingKind::Number, int> kDb2BufferCount{
    SETTING(DB2Backpack, getDb2BufferCount, setDb2BufferCount), {0x530002A6}};
const Setting<DB2Backpack, SettingKind::Number, int> kDb2BufferSize{
    SETTING(DB2Backpack, getDb2BufferSize, setDb2BufferSize), {0x530002A7}};
const Setting<DB2Backpack, SettingKind::Number, int> kDb2DataStreams{
    SETTING(DB2Backpack, getDataBackupStreams, setDataBackupStreams), {0x53000259}};
const Setting<DB2Backpack, SettingKind::Number, unsigned> kDb2Parallelism{
    SETTING(DB2Backpack, getDb2Parallelism, setDb2Parallelism), {0x530002AD}};
const Setting<DB2Backpack, SettingKind::Number, int> kDb2LogStreams{
    SETTING(DB2Backpack, getDb2LogStreams, setDb2LogStreams), {0x530003E2}};
const Setting<DB2Backpack, SettingKind::Number, int> kDb2LogBufferSize{
    SETTING(DB2Backpack, getDb2LogBufferSize, setDb2LogBufferSize), {0x530003E3}};
const Setting<DB2Backpack, SettingKind::Number, int> kDb2EncryptionLevel{
    SETTING(DB2Backpack, getDb2EncryptionLevel, setDb2EncryptionLevel), {0x5300059A}};
const Setting<DB2Backpack, SettingKind::Number, int> kDb2CompressionLevel{
    SETTING(DB2Backpack, getDb2CompressionLevel, setDb2CompressionLevel), {0x530005B5}};
const Setting<DB2Backpack, SettingKind::Number, int> kDb2DeleteArchLogAfter{
    SETTING(DB2Backpack, getDeleteArchLogAfter, setDeleteArchLogAfter), {0x5300066E}};

// Informix
const Setting<InformixBackpack, SettingKind::Number, int> kInformixBackupMode{
    SETTING(InformixBackpack, getBackupMode, setBackupMode), {0x5300029A}};
const Setting<InformixBackpack, SettingKind::Number, int> kInformixIncrementalLevel{
    SETTING(InformixBackpack, getIncrementalLevel, setIncrementalLevel), {0x530002B8}};

#undef FAILS_UNABLE
#undef FAILS_AS
#undef SETTING

// A Sybase flag: set for any non-zero number, recorded on only for 1.
template <int (SybaseSubclient::*Get)(bool&, void*), int (SybaseSubclient::*Set)(bool, void*), uint32_t OnId,
          uint32_t OffId>
ItemEnd sybaseFlagItem(SubclientEdit& edit, const char* setFailure) {
    auto* sybase = slot<SybaseSubclient>(edit);
    if (!sybase) return ItemEnd::Next;
    bool stored = false;
    (sybase->*Get)(stored, edit.tran());
    if (stored == edit.flag()) return ItemEnd::Next;
    auto set = [&] { return (sybase->*Set)(edit.flag(), edit.tran()); };
    if (!setFailure) {
        if (edit.refused(set, "set a Sybase flag")) return ItemEnd::Next;
    } else if (int rc = set()) {
        return failed(edit, setFailure, rc);
    }
    edit.recordChange(edit.number() == 1 ? OnId : OffId);
    return ItemEnd::Next;
}

ItemEnd auxServerEnabledItem(SubclientEdit& edit) {
    return sybaseFlagItem<&SybaseSubclient::getIsAuxilaryServerEnabled, &SybaseSubclient::setIsAuxilaryServerEnabled,
                          0x530005A1, 0x530005A2>(edit, "Unable to setIsAuxilaryServerEnabled, error [%d]");
}
ItemEnd useConfiguredInstanceItem(SubclientEdit& edit) {
    return sybaseFlagItem<&SybaseSubclient::getUseConfiguredInstanceEnabled,
                          &SybaseSubclient::setUseConfiguredInstanceEnabled, 0x5300059F, 0x530005A0>(edit, nullptr);
}
ItemEnd dumpBasedBackupItem(SubclientEdit& edit) {
    return sybaseFlagItem<&SybaseSubclient::getIsDumpBasedBackupEnabled, &SybaseSubclient::setIsDumpBasedBackupEnabled,
                          0x5300059D, 0x5300059E>(edit, "Unable to setDumpBasedBackup, error [%d]");
}

// A password that does not decrypt is logged and passed over.
ItemEnd auxServerPasswordItem(SubclientEdit& edit) {
    auto* sybase = slot<SybaseSubclient>(edit);
    if (!sybase) return ItemEnd::Next;
    database_items::PreparedPassword password(edit);
    if (!password.prepared) return ItemEnd::Next;
    std::string stored;
    sybase->getAuxilaryServerUserPassword(stored, edit.tran());
    if (stored == password.storedForm) return ItemEnd::Next;
    if (int rc = sybase->setAuxilaryServerUserPassword(password.storedForm, edit.tran()))
        return failed(edit, "Unable to setAuxilaryServerUserPassword, error [%d]", rc);
    edit.recordChange(0x530005C7);
    return ItemEnd::Next;
}

// The configured instance decides: the client and the name change with it only.
ItemEnd configuredInstanceItem(SubclientEdit& edit) {
    auto* sybase = slot<SybaseSubclient>(edit);
    if (!sybase) return ItemEnd::Next;
    const auto client = database_items::numberAt<uint32_t>(edit, 0);
    const auto instance = database_items::numberAt<uint32_t>(edit, 4);
    const std::string name = edit.text(8);
    unsigned long storedInstance = 0, storedClient = 0;
    sybase->getUseConfiguredInstanceId(storedInstance, edit.tran());
    if (storedInstance == instance) return ItemEnd::Next;
    if (int rc = sybase->setUseConfiguredInstanceId(instance, edit.tran()))
        return failed(edit, "Unable to setsetUseConfiguredInstanceId, error [%d]", rc);
    sybase->getUseConfiguredClientId(storedClient, edit.tran());
    if (int rc = sybase->setUseConfiguredClientId(client, edit.tran()))
        return failed(edit, "Unable to setUseConfiguredClientId, error [%d]", rc);
    std::string storedName;
    sybase->getUseConfiguredInstanceName(storedName, edit.tran());
    if (int rc = sybase->setUseConfiguredInstanceName(name, edit.tran()))
        return failed(edit, "Unable to setUseConfiguredInstanceName, error [%d]", rc);
    edit.recordChange(0x530005C6, storedClient, static_cast<unsigned long>(client));
    edit.recordChange(0x530005C5, storedInstance, static_cast<unsigned long>(instance));
    edit.recordChange(0x530005C4, storedName, name);
    return ItemEnd::Next;
}

bool mySqlRequest(const SubclientEdit& edit) { return edit.sc.m_gotAppType && edit.sc.m_appType == 104; }

ItemEnd useProxyForBackupItem(SubclientEdit& edit) {
    if (!mySqlRequest(edit)) return ItemEnd::Next;
    auto* mySql = subclientAs<MySqlSubclient>(edit);
    if (!mySql) return ItemEnd::Next;
    int stored = 0;
    mySql->getUseProxyForBackup(stored, edit.tran());
    if (static_cast<int64_t>(stored) == static_cast<int64_t>(edit.number())) return ItemEnd::Next;
    if (edit.refused([&] { return mySql->setUseProxyForBackup(static_cast<int>(edit.number()), edit.tran()); },
                     "setUseProxyForBackup"))
        return ItemEnd::Next;
    // The next backup is a full one; switching the proxy off removes it twice.
    constexpr int kFull = 1;
    for (int removal = edit.number() == 0 ? 2 : 1; removal > 0; --removal) {
        if (int rc = mySql->removeBackupTime(kFull, edit.tran())) {
            unsigned long id = 0;
            mySql->getSubclientId(id);
            edit.event.DebugLvl(kTag, 1, "Failed to convert job to full for subclientid [%d], errorCode = [%d]",
                                static_cast<int>(id), rc);
            return ItemEnd::Fail;
        }
    }
    edit.recordChange(edit.flag() ? 0x53000458 : 0x53000459);
    return ItemEnd::Next;
}

ItemEnd failOverToProductionItem(SubclientEdit& edit) {
    if (!mySqlRequest(edit)) return ItemEnd::Next;
    auto* mySql = subclientAs<MySqlSubclient>(edit);
    if (!mySql) return ItemEnd::Next;
    int stored = 0;
    mySql->getFailOverToProduction(stored, edit.tran());
    if (static_cast<int64_t>(stored) == static_cast<int64_t>(edit.number())) return ItemEnd::Next;
    if (edit.refused([&] { return mySql->setFailOverToProduction(static_cast<int>(edit.number()), edit.tran()); },
                     "setFailOverToProduction"))
        return ItemEnd::Next;
    edit.recordChange(edit.flag() ? 0x5300045A : 0x5300045B);
    return ItemEnd::Next;
}

// The audit parameter first, then the alert comment with the integer 0.
ItemEnd collectMetadataItem(SubclientEdit& edit) {
    auto* postgres = subclientAs<PostgreSQLSubclient>(edit);
    if (!postgres) return ItemEnd::Next;
    const bool wanted = database_items::numberAt<uint64_t>(edit, 0) & 1u;
    bool stored = false;
    postgres->getPostGresCollectMetadataFlag(stored, edit.tran());
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = postgres->setPostGresCollectMetadataFlag(wanted, edit.tran()))
        return failed(edit, ITEM_RETURNED_FROM(setPostGresCollectMetadataFlag), rc);
    const uint32_t id = wanted ? 0x530003F5 : 0x530003F6;
    edit.auditContainer.SetMessageID(static_cast<int>(id), true);
    edit.sc.m_audit.addGUIAuditParam(edit.auditContainer, 0, 0, nullptr, nullptr);
    edit.sc.m_alert.SetComments(id);
    edit.sc.m_alert << 0;
    return ItemEnd::Next;
}

// The two Db2 backup modes are recorded by their localized names.
ItemEnd db2BackupModeItem(SubclientEdit& edit) {
    auto* db2 = slot<DB2Backpack>(edit);
    if (!db2) return ItemEnd::Next;
    bool stored = false;
    db2->getDb2BackupMode(stored, edit.tran());
    if ((stored ? 1u : 0u) == edit.number()) return ItemEnd::Next;
    if (edit.refused([&] { return db2->setDb2BackupMode(static_cast<int>(edit.number()), edit.tran()); },
                     "setDb2BackupMode"))
        return ItemEnd::Next;
    auto modeName = [&](uint32_t mode) {
        char text[1024] = {};
        if (mode <= 1) edit.event.evPrintf(mode == 0 ? 0x5300031C : 0x5300031D, text, sizeof text, 0);
        return std::string(text);
    };
    edit.recordChange(0x5300029A, modeName(stored ? 1 : 0), modeName(edit.number()));
    return ItemEnd::Next;
}

// Five Db2 flags in one value.
ItemEnd db2BackupFlagsItem(SubclientEdit& edit) {
    using Db2 = DB2Backpack;
    static const database_items::FlagBit<Db2> kFlags[] = {
        {3, &Db2::getLogBackupsOnlyValue, &Db2::setLogBackupsOnlyValue, ITEM_RETURNED_FROM(setLogBackupsOnlyValue),
         0x530002A8, 0x530002A9},
        {2, &Db2::getBackupDataValue, &Db2::setBackupDataValue, ITEM_RETURNED_FROM(setBackupDataValue), 0x530002AA,
         0x530002AB},
        {0, &Db2::getBackupArchiveLog, &Db2::setBackupArchiveLog, ITEM_RETURNED_FROM(setBackupArchiveLog), 0x5300026A,
         0x5300026B},
        {1, &Db2::getArchLogDelete, &Db2::setArchLogDelete, ITEM_RETURNED_FROM(setArchLogDelete), 0x5300026D,
         0x5300026E},
        {4, &Db2::getDB2DisableSwitch, &Db2::setDB2DisableSwitch, ITEM_RETURNED_FROM(setDB2DisableSwitch), 0x53000437,
         0x53000438},
    };
    Db2* db2 = slot<Db2>(edit);
    return db2 ? database_items::flagBitsItem(edit, *db2, kFlags) : ItemEnd::Next;
}

// Pairs "first,second" joined by blanks, for the commit item.
ItemEnd db2PartitionStreamsItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_db2TextReceived = true;
    if (!sc.m_db2Text.empty()) sc.m_db2Text += ' ';
    char pair[48];
    std::snprintf(pair, sizeof pair, "%ld,%ld", static_cast<long>(database_items::numberAt<int64_t>(edit, 0)),
                  static_cast<long>(database_items::numberAt<int64_t>(edit, 8)));
    sc.m_db2Text += pair;
    return ItemEnd::Next;
}

// The backup set's automatic storage; failures are only logged.
ItemEnd db2AutoStorageItem(SubclientEdit& edit) {
    DB2DatabaseBackupSet backupSet(edit.sc.m_backupSetId);
    bool stored = false;
    if (int rc = backupSet.getAutoStorage(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc)) {
        edit.event.Error(kTag, "Error [%d] returned from getAutoStorage", rc);
        return ItemEnd::Next;
    }
    if (stored != edit.flag())
        if (int rc = edit.undoneIfRefused([&] { return backupSet.setAutoStorage(edit.flag(), edit.tran()); }))
            edit.event.Error(kTag, "Error [%d] returned from setAutoStorage", rc);
    return ItemEnd::Next;
}

ItemEnd acsInterfaceItem(SubclientEdit& edit) {
    auto* db2 = slot<DB2Backpack>(edit);
    if (!db2) return ItemEnd::Next;
    bool stored = false;
    db2->getUseACSInterface(stored, edit.tran());
    if ((stored ? 1u : 0u) == edit.number()) return ItemEnd::Next;
    if (edit.refused([&] { return db2->setUseACSInterface(edit.flag(), edit.tran()); }, "setUseACSInterface"))
        return ItemEnd::Next;
    const char* state = edit.flag() ? "Enabled" : "Disabled";
    edit.sc.m_alert.SetComments(0x530005DB);
    edit.sc.m_alert << state;
    edit.auditName(0x530005DB, state);
    return ItemEnd::Next;
}

// The ixbar and onconfig files, bits 0 and 1; setter results are not tested.
ItemEnd informixBackupFilesItem(SubclientEdit& edit) {
    using Informix = InformixBackpack;
    static const database_items::FlagBit<Informix> kFiles[] = {
        {0, &Informix::getIXBAR, &Informix::setIXBAR, nullptr, 0x530002B9, 0x530002BA},
        {1, &Informix::getOnCFG, &Informix::setOnCFG, nullptr, 0x530002B9, 0x530002BA},
    };
    Informix* informix = slot<Informix>(edit);
    return informix ? database_items::flagBitsItem(edit, *informix, kFiles) : ItemEnd::Next;
}

using database_items::contentRecordItem;
const ItemBody kAuxServerEnabled{auxServerEnabledItem}, kUseConfiguredInstance{useConfiguredInstanceItem},
    kDumpBasedBackup{dumpBasedBackupItem}, kAuxPassword{auxServerPasswordItem},
    kConfiguredInstance{configuredInstanceItem}, kUseProxy{useProxyForBackupItem}, kFailOver{failOverToProductionItem},
    kCollectMetadata{collectMetadataItem}, kDb2BackupMode{db2BackupModeItem}, kDb2BackupFlags{db2BackupFlagsItem},
    kDb2PartitionStreams{db2PartitionStreamsItem}, kDb2AutoStorage{db2AutoStorageItem},
    kDb2TableBrowse{database_items::tableBrowseItem<DB2Backpack>}, kAcsInterface{acsInterfaceItem},
    kInformixBackupFiles{informixBackupFilesItem},
    kSybaseDatabase{contentRecordItem<SybaseDatabaseItem, &EvSubClient::m_sybaseDatabases, true>},
    kMySqlDatabase{contentRecordItem<MySqlDatabaseItem, &EvSubClient::m_mySqlDatabases, true>},
    kIqDataspace{contentRecordItem<SybaseIQDataspaceItem, &EvSubClient::m_sybaseIqDataspaces, false>},
    kPostgresDatabase{contentRecordItem<PostgreSQLDatabaseItem, &EvSubClient::m_postgreSqlDatabases, true>};

}  // namespace

std::vector<EditorItem> databaseAgentItemRows() {
    return {
        {Item::SybaseDataStreams, "SYBASE_DATA_STREAMS_ITEM", kFamily, &kSybaseDataStreams},
        {Item::SybaseLogStreams, "SYBASE_LOG_STREAMS_ITEM", kFamily, &kSybaseLogStreams},
        {Item::SybaseDatabase, "SYBASE_DATABASE_ITEM", kFamily, &kSybaseDatabase},
        {Item::SybaseAuxServerEnabled, "SYBASE_AUX_SERVER_ENABLED_ITEM", kFamily, &kAuxServerEnabled},
        {Item::SybaseAuxServerHome, "SYBASE_AUX_SERVER_HOME_ITEM", kFamily, &kAuxHome},
        {Item::SybaseUseConfiguredInstance, "SYBASE_USE_CONFIGURED_INSTANCE_ITEM", kFamily, &kUseConfiguredInstance},
        {Item::SybaseAuxServerUser, "SYBASE_AUX_SERVER_USER_ITEM", kFamily, &kAuxUser},
        {Item::SybaseAuxServerOcs, "SYBASE_AUX_SERVER_OCS_ITEM", kFamily, &kAuxOcs},
        {Item::SybaseAuxServerAse, "SYBASE_AUX_SERVER_ASE_ITEM", kFamily, &kAuxAse},
        {Item::SybaseDumpBasedBackup, "SYBASE_DUMP_BASED_BACKUP_ITEM", kFamily, &kDumpBasedBackup},
        {Item::SybaseAuxServerPassword, "SYBASE_AUX_SERVER_PASSWORD_ITEM", kFamily, &kAuxPassword},
        {Item::SybaseAuxServerUserAgain, "SYBASE_AUX_SERVER_USER_AGAIN_ITEM", kFamily, &kAuxUser},
        {Item::SybaseConfiguredInstance, "SYBASE_CONFIGURED_INSTANCE_ITEM", kFamily, &kConfiguredInstance},
        {Item::SybaseIqCatalogDumpPath, "SYBASE_IQ_CATALOG_DUMP_PATH_ITEM", kFamily, &kIqCatalogDumpPath},
        {Item::SybaseIqDataspace, "SYBASE_IQ_DATASPACE_ITEM", kFamily, &kIqDataspace},
        {Item::SybaseIqDataStreams, "SYBASE_IQ_DATA_STREAMS_ITEM", kFamily, &kIqDataStreams},
        {Item::SybaseIqLogStreams, "SYBASE_IQ_LOG_STREAMS_ITEM", kFamily, &kIqLogStreams},
        {Item::MySqlDataStreams, "MYSQL_DATA_STREAMS_ITEM", kFamily, &kMySqlDataStreams},
        {Item::MySqlLogStreams, "MYSQL_LOG_STREAMS_ITEM", kFamily, &kMySqlLogStreams},
        {Item::MySqlDatabase, "MYSQL_DATABASE_ITEM", kFamily, &kMySqlDatabase},
        {Item::MySqlUseProxy, "MYSQL_USE_PROXY_FOR_BACKUP_ITEM", kFamily, &kUseProxy},
        {Item::MySqlFailOverToProduction, "MYSQL_FAILOVER_TO_PRODUCTION_ITEM", kFamily, &kFailOver},
        {Item::DatabaseDataStreams, "POSTGRESQL_DATA_STREAMS_ITEM", kFamily, &kPostgresDataStreams},
        {Item::DatabaseLogStreams, "POSTGRESQL_LOG_STREAMS_ITEM", kFamily, &kPostgresLogStreams},
        {Item::PostgreSqlDatabase, "POSTGRESQL_DATABASE_ITEM", kFamily, &kPostgresDatabase},
        {Item::PostgreSqlCollectFlags, "POSTGRESQL_COLLECT_METADATA_ITEM", kFamily, &kCollectMetadata},
        {Item::Db2BackupMode, "DB2_BACKUP_MODE_ITEM", kFamily, &kDb2BackupMode},
        {Item::Db2SettingA, "DB2_BACKUP_TYPE_ITEM", kFamily, &kDb2BackupType},
        {Item::Db2SettingB, "DB2_BUFFER_COUNT_ITEM", kFamily, &kDb2BufferCount},
        {Item::Db2SettingC, "DB2_BUFFER_SIZE_ITEM", kFamily, &kDb2BufferSize},
        {Item::Db2BackupFlags, "DB2_BACKUP_FLAGS_ITEM", kFamily, &kDb2BackupFlags},
        {Item::Db2DataBackupStreams, "DB2_DATA_STREAMS_ITEM", kFamily, &kDb2DataStreams},
        {Item::Db2SettingD, "DB2_PARALLELISM_ITEM", kFamily, &kDb2Parallelism},
        {Item::Db2PartitionStreams, "DB2_PARTITION_STREAMS_ITEM", kFamily, &kDb2PartitionStreams},
        {Item::Db2AutoStorage, "DB2_AUTO_STORAGE_ITEM", kFamily, &kDb2AutoStorage},
        {Item::Db2SettingE, "DB2_LOG_STREAMS_ITEM", kFamily, &kDb2LogStreams},
        {Item::Db2SettingF, "DB2_LOG_BUFFER_SIZE_ITEM", kFamily, &kDb2LogBufferSize},
        {Item::Db2TableBrowse, "DB2_TABLE_BROWSE_ITEM", kFamily, &kDb2TableBrowse},
        {Item::Db2AcsInterface, "DB2_ACS_INTERFACE_ITEM", kFamily, &kAcsInterface},
        {Item::Db2SettingH, "DB2_ENCRYPTION_LEVEL_ITEM", kFamily, &kDb2EncryptionLevel},
        {Item::Db2SettingG, "DB2_COMPRESSION_LEVEL_ITEM", kFamily, &kDb2CompressionLevel},
        {Item::Db2DeleteArchiveLogAfter, "DB2_DELETE_ARCH_LOG_AFTER_ITEM", kFamily, &kDb2DeleteArchLogAfter},
        {Item::InformixBackupMode, "INFORMIX_BACKUP_MODE_ITEM", kFamily, &kInformixBackupMode},
        {Item::InformixIncrementalLevel, "INFORMIX_INCREMENTAL_LEVEL_ITEM", kFamily, &kInformixIncrementalLevel},
        {Item::InformixBackupFiles, "INFORMIX_BACKUP_FILES_ITEM", kFamily, &kInformixBackupFiles},
    };
}
