// The SQL Server options of a subclient: streams, the backup staging
// directory and its password, the VDI time-out, the backup tunables, the
// integrity-check server and proxy with its credentials, the subclient kind,
// and the databases and file groups of its content.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/DoNotBackup.h"
#include "catalogue/items/SubclientFamilies.h"
#include "subclient/DatabaseItemSupport.h"

namespace {

using database_items::failed;

using database_items::slot;
using database_items::subclientAs;

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "SQL Server subclient items";
constexpr uint32_t kSqlServer = 81, kSqlServerKind78 = 78;

bool sqlServer(const SubclientEdit& edit) { return edit.sc.m_appType == kSqlServer; }

template <SettingKind Kind, class Stored, class Passed = Stored>
using SqlSetting = CompareAndSet<Kind, MsSqlSubclient, Stored, Passed>;

#define SQL_SUBCLIENT(GET, SET) subclientAs<MsSqlSubclient>, &MsSqlSubclient::GET, &MsSqlSubclient::SET

const SqlSetting<SettingKind::IntegerFlag, unsigned long> kBackupConversion{
    SQL_SUBCLIENT(getBkpCOnversion, setBkpCOnversion), {0x53000309, 0x5300030A}};
const CompareAndSet<SettingKind::Number, MsSqlBackpack, int> kLogStreams{
    slot<MsSqlBackpack>,
    &MsSqlBackpack::getLogBkpStream,
    &MsSqlBackpack::setLogBkpStream,
    {0x5300025A},
    {nullptr, ITEM_RETURNED_FROM(setLogBkpStream)}};
const SqlSetting<SettingKind::Number, int> kBlockSize{SQL_SUBCLIENT(GetTunable_BlockSize, SetTunable_BlockSize),
                                                      {0x530003C8},
                                                      {nullptr, ITEM_RETURNED_FROM(SetTunable_BlockSize)},
                                                      sqlServer};
const SqlSetting<SettingKind::Number, int> kBufferCount{SQL_SUBCLIENT(GetTunable_BufferCount, SetTunable_BufferCount),
                                                        {0x530003C9},
                                                        {nullptr, ITEM_RETURNED_FROM(SetTunable_BufferCount)},
                                                        sqlServer};
const SqlSetting<SettingKind::Number, int> kMaxTransferSize{
    SQL_SUBCLIENT(GetTunable_MaxTransferSize, SetTunable_MaxTransferSize),
    {0x530003DA},
    {nullptr, ITEM_RETURNED_FROM(SetTunable_MaxTransferSize)},
    sqlServer};
const SqlSetting<SettingKind::NormalisedFlag, bool> kProxyCredentials{
    SQL_SUBCLIENT(getUseCredentialsforProxyServer, setUseCredentialsforProxyServer),
    {0x53000540, 0x53000541, false},
    {ITEM_RETURNED_FROM(getUseCredentials), ITEM_RETURNED_FROM(setUseCredentials)}};
const SqlSetting<SettingKind::Text, std::string> kProxyUser{
    SQL_SUBCLIENT(getUserNameforProxyServer, setUserNameforProxyServer),
    {0x53000542},
    {ITEM_RETURNED_FROM(getUsername), ITEM_RETURNED_FROM(setUsername)}};
const SqlSetting<SettingKind::Number, unsigned long> kSpecialSubclientType{
    SQL_SUBCLIENT(getSQLSpecialSubclientType, setSQLSpecialSubclientType),
    {0x530005AF},
    {ITEM_RETURNED_FROM(getSQLSpecialSubclientType), ITEM_RETURNED_FROM(setSQLSpecialSubclientType)}};

#undef SQL_SUBCLIENT

// Type 78 keeps its streams on its Exchange-kind configuration and sets the
// log streams with the data streams; the others on the SQL Server backpack.
ItemEnd dataStreamsItem(SubclientEdit& edit) {
    const auto wanted = static_cast<int>(edit.number());
    int stored = 0;
    if (edit.sc.m_appType == kSqlServerKind78) {
        auto* conf = slot<MsSqlSubclient>(edit);
        if (!conf) return ItemEnd::Next;
        conf->getDataBkpStream(stored, edit.tran());
        if (stored == wanted) return ItemEnd::Next;
        if (int rc = conf->setDataBkpStream(wanted, edit.tran()))
            return failed(edit, "Unable to setDataBkpStream , error [%d]", rc);
        if (int rc = conf->setLogBkpStream(wanted, edit.tran()))
            return failed(edit, "Unable to setLogBkpStream , error [%d]", rc);
    } else {
        auto* backpack = slot<MsSqlBackpack>(edit);
        if (!backpack) return ItemEnd::Next;
        backpack->getDataBkpStream(stored, edit.tran());
        if (stored == wanted) return ItemEnd::Next;
        if (int rc = backpack->setDataBkpStream(wanted, edit.tran()))
            return failed(edit, ITEM_RETURNED_FROM(setDataBkpStream), rc);
    }
    edit.recordChange(0x53000259, stored, edit.number());
    return ItemEnd::Next;
}

// The alert and the audit record the change under different ids.
ItemEnd stagingDirectoryItem(SubclientEdit& edit) {
    auto* backpack = slot<MsSqlBackpack>(edit);
    if (!backpack) return ItemEnd::Next;
    std::string stored;
    backpack->getBackupStagingDirectory(stored, edit.tran());
    const std::string wanted = edit.text();
    if (stored == wanted) return ItemEnd::Next;
    if (edit.undoneIfRefused([&] { return backpack->setBackupStagingDirectory(wanted, edit.tran()); })) {
        edit.event.Error(kTag, "Unable to set SQL BackupStagingDirectory");
        return ItemEnd::Next;
    }
    edit.sc.m_alert.SetComments(0x53000353);
    edit.sc.m_alert << stored << wanted;
    edit.auditContainer.SetMessageID(0x5500021C, true);
    edit.auditContainer << stored << wanted;
    edit.sc.m_audit.addGUIAuditParam(edit.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

ItemEnd stagingPasswordItem(SubclientEdit& edit) {
    auto* backpack = slot<MsSqlBackpack>(edit);
    if (!backpack) return ItemEnd::Next;
    database_items::PreparedPassword password(edit);
    if (!password.prepared) return ItemEnd::Fail;
    std::string stored;
    backpack->getBackupStagingDirPwd(stored, edit.tran());
    if (password.sameAs(stored)) return ItemEnd::Next;
    if (edit.undoneIfRefused([&] { return backpack->setBackupStagingDirPwd(password.storedForm, edit.tran()); })) {
        edit.event.Error(kTag, "Unable to set Password for OCS BackUp");
        return ItemEnd::Next;
    }
    edit.recordFlag(0x53000358, true);
    return ItemEnd::Next;
}

ItemEnd proxyPasswordItem(SubclientEdit& edit) {
    auto* subclient = subclientAs<MsSqlSubclient>(edit);
    if (!subclient) return ItemEnd::Next;
    database_items::PreparedPassword password(edit);
    if (!password.prepared) return ItemEnd::Fail;
    std::string stored;
    if (int rc = subclient->getUserPasswordforProxyServer(stored, edit.tran()))
        return failed(edit, "getUserPassword failed with error code %d", rc);
    if (password.sameAs(stored)) return ItemEnd::Next;
    if (int rc = subclient->setUserPasswordforProxyServer(password.storedForm, edit.tran()))
        return failed(edit, "setUSerPassword failed with error code %d", rc);
    edit.recordChange(0x53000543);
    return ItemEnd::Next;
}

// Recorded whether or not it changed, once it is stored.
ItemEnd vdiTimeoutItem(SubclientEdit& edit) {
    if (edit.sc.m_appType != kSqlServerKind78) return ItemEnd::Next;
    auto* conf = slot<SubclientConf>(edit);
    if (!conf) return ItemEnd::Next;
    int stored = 0;
    if (int rc = conf->getVDITimeout(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc))
        return failed(edit, "Error [%d] returned from getVDITimeout.", rc);
    const auto wanted = static_cast<unsigned long>(edit.number());
    if (static_cast<unsigned long>(static_cast<unsigned>(stored)) != wanted) {
        if (int rc = conf->setVDITimeout(static_cast<int>(edit.number()), edit.tran()))
            return failed(edit, "Error [%d] returned from setVDITimeout.", rc);
        edit.event.DebugLvl(kTag, 3, "Processed item [%s] value set [%ld]", "SQL_VDI_TIMEOUT",
                            static_cast<long>(wanted));
    }
    edit.recordChange(0x530001F5, static_cast<unsigned long>(static_cast<unsigned>(stored)), wanted);
    return ItemEnd::Next;
}

ItemEnd onDemandItem(SubclientEdit& edit) {
    if (!sqlServer(edit)) return ItemEnd::Next;
    auto* subclient = subclientAs<MsSqlSubclient>(edit);
    if (!subclient) return ItemEnd::Next;
    bool stored = false;
    subclient->isOnDemandSubclient(stored, edit.tran());
    if (stored == edit.flag()) return ItemEnd::Next;
    if (int rc = subclient->setOnDemandSubclient(edit.flag(), edit.tran()))
        return failed(edit, ITEM_RETURNED_FROM(SetOnDemandSubclient), rc);
    return ItemEnd::Next;
}

ItemEnd integrityServerItem(SubclientEdit& edit) {
    if (edit.sc.m_appType != kSqlServer && edit.sc.m_appType != kSqlServerKind78) return ItemEnd::Next;
    auto* subclient = subclientAs<MsSqlSubclient>(edit);
    if (!subclient) return ItemEnd::Next;
    std::string stored;
    if (int rc = subclient->getIntegritySQLServer(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc))
        return failed(edit, "Error [%d] returned from  getIntegritySQLServer", rc);
    if (stored == edit.text()) return ItemEnd::Next;
    if (int rc = subclient->setIntegritySQLServer(edit.text(), edit.tran()))
        return failed(edit, "Error [%d] returned from setIntegritySQLServer ", rc);
    edit.recordChange(0x53000468);
    return ItemEnd::Next;
}

// Oracle keeps the integrity check on its backpack, the others on the
// subclient's use of a proxy.
template <class Conf>
ItemEnd integrityFlag(SubclientEdit& edit, Conf* conf, int (Conf::*get)(bool&, void*), int (Conf::*set)(bool, void*),
                      const char* getFailure, const char* setFailure) {
    if (!conf) return ItemEnd::Next;
    bool stored = false;
    if (int rc = (conf->*get)(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc))
        return failed(edit, getFailure, rc);
    if (stored == edit.flag()) return ItemEnd::Next;
    if (int rc = (conf->*set)(edit.flag(), edit.tran())) return failed(edit, setFailure, rc);
    edit.recordChange(edit.flag() ? 0x5300053E : 0x5300053F);
    return ItemEnd::Next;
}

ItemEnd integrityCheckItem(SubclientEdit& edit) {
    if (AppTypeSet::oracleAgents(edit.sc.m_appType))
        return integrityFlag(edit, slot<OracleBackpack>(edit), &OracleBackpack::getSqlIntegrityCheck,
                             &OracleBackpack::setSqlIntegrityCheck, "Error [%d] returned from getSqlIntegrityCheck() ",
                             "Error [%d] returned from setSqlIntegrityCheck() ");
    return integrityFlag(edit, subclientAs<MsSqlSubclient>(edit), &MsSqlSubclient::getUseProxy,
                         &MsSqlSubclient::setUseProxy, ITEM_RETURNED_FROM(getUseProxy),
                         ITEM_RETURNED_FROM(setUseProxy));
}

std::string clientName(unsigned long client) {
    char name[1024] = {};
    EvExternal(0).getClientName(static_cast<int>(client), name);
    return name;
}

ItemEnd integrityProxyItem(SubclientEdit& edit) {
    auto* subclient = subclientAs<MsSqlSubclient>(edit);
    if (!subclient) return ItemEnd::Next;
    unsigned long stored = 0;
    if (int rc = subclient->getIntegritySQLProxy(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc))
        return failed(edit, ITEM_RETURNED_FROM(getIntegritySQLProxy), rc);
    const unsigned long wanted = edit.number();
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = subclient->setIntegritySQLProxy(wanted, edit.tran()))
        return failed(edit, ITEM_RETURNED_FROM(setIntegritySQLProxy), rc);
    edit.recordChange(0x5300053D, clientName(stored), clientName(wanted));
    return ItemEnd::Next;
}

// 15266 and 15267 are stored unread; a refused write leaves the stored value
// and the edit goes on.
ItemEnd subclientTypeItem(SubclientEdit& edit) {
    if (auto* subclient = subclientAs<MsSqlSubclient>(edit))
        edit.refused([&] { return subclient->setSQLSubclientType(static_cast<int>(edit.number()), edit.tran()); },
                     "setSQLSubclientType");
    return ItemEnd::Next;
}

// The file group's database: its number, then its name from byte 4.
ItemEnd fileGroupDatabaseItem(SubclientEdit& edit) {
    auto* subclient = subclientAs<MsSqlSubclient>(edit);
    if (!subclient) return ItemEnd::Next;
    edit.refused(
        [&] {
            if (int rc = subclient->setFFGDbId(static_cast<int>(edit.number()), edit.tran())) return rc;
            return subclient->setFFGDbName(edit.text(4), edit.tran());
        },
        "setFFGDbId and setFFGDbName");
    return ItemEnd::Next;
}

const ItemBody kDataStreams{dataStreamsItem}, kStagingDirectory{stagingDirectoryItem},
    kStagingPassword{stagingPasswordItem}, kProxyPassword{proxyPasswordItem}, kVdiTimeout{vdiTimeoutItem},
    kOnDemand{onDemandItem}, kIntegrityServer{integrityServerItem}, kIntegrityCheck{integrityCheckItem},
    kIntegrityProxy{integrityProxyItem}, kSubclientType{subclientTypeItem}, kFileGroupDatabase{fileGroupDatabaseItem},
    kDatabase{database_items::contentRecordItem<SQLDatabaseItem, &EvSubClient::m_sqlDatabases, false>},
    kFileGroup{database_items::contentRecordItem<SQLFFGItem, &EvSubClient::m_sqlFileGroups, false>};

}  // namespace

std::vector<EditorItem> sqlServerItemRows() {
    return {
        {Item::NextFullAllowed, "SQL_BACKUP_CONVERSION_ITEM", kFamily, &kBackupConversion},
        {Item::NextFullAllowedAgain, "SQL_BACKUP_CONVERSION_AGAIN_ITEM", kFamily, &kBackupConversion},
        {Item::DataBackupStreams, "SQL_DATA_BACKUP_STREAMS_ITEM", kFamily, &kDataStreams},
        {Item::SqlLogBackupStreams, "SQL_LOG_BACKUP_STREAMS_ITEM", kFamily, &kLogStreams},
        {Item::SqlStagingDirectory, "SQL_BACKUP_STAGING_DIRECTORY_ITEM", kFamily, &kStagingDirectory},
        {Item::SqlStagingDirectoryPassword, "SQL_BACKUP_STAGING_DIR_PWD_ITEM", kFamily, &kStagingPassword},
        {Item::VdiTimeout, "SQL_VDI_TIMEOUT", kFamily, &kVdiTimeout},
        {Item::SqlBlockSize, "SQL_TUNABLE_BLOCK_SIZE_ITEM", kFamily, &kBlockSize},
        {Item::SqlBufferCount, "SQL_TUNABLE_BUFFER_COUNT_ITEM", kFamily, &kBufferCount},
        {Item::SqlMaxTransferSize, "SQL_TUNABLE_MAX_TRANSFER_SIZE_ITEM", kFamily, &kMaxTransferSize},
        {Item::OnDemandSubclient, "SQL_ON_DEMAND_SUBCLIENT_ITEM", kFamily, &kOnDemand},
        {Item::IntegritySqlServer, "SQL_INTEGRITY_SERVER_ITEM", kFamily, &kIntegrityServer},
        {Item::SqlIntegrityCheck, "SQL_INTEGRITY_CHECK_ITEM", kFamily, &kIntegrityCheck},
        {Item::ProxyServerCredentials, "SQL_PROXY_USE_CREDENTIALS_ITEM", kFamily, &kProxyCredentials},
        {Item::ProxyServerUser, "SQL_PROXY_USER_NAME_ITEM", kFamily, &kProxyUser},
        {Item::ProxyServerPassword, "SQL_PROXY_USER_PASSWORD_ITEM", kFamily, &kProxyPassword},
        {Item::IntegritySqlProxy, "SQL_INTEGRITY_PROXY_ITEM", kFamily, &kIntegrityProxy},
        {Item::SqlDatabaseRecord, "SQL_DATABASE_ITEM", kFamily, &kDatabase},
        {Item::SqlFileGroupRecord, "SQL_FILE_GROUP_ITEM", kFamily, &kFileGroup},
        {Item::SqlSubclientType, "SQL_SUBCLIENT_TYPE_ITEM", kFamily, &kSubclientType},
        {Item::SqlFileGroupDatabase, "SQL_FFG_DATABASE_ITEM", kFamily, &kFileGroupDatabase},
        {Item::SqlSpecialSubclientType, "SQL_SPECIAL_SUBCLIENT_TYPE_ITEM", kFamily, &kSpecialSubclientType},
    };
}
