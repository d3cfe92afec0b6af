// The subclient options that share the database agents' item ranges: block
// level and metadata backups (which force a full), the snapshot options,
// the system-recovery boot server and subclient, the replication options
// and hashes, the NetApp snap-to-tape proxy, and the proxy stub, SRM action
// and single-instance silo of file-system data-migrator subclients.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Subclient.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/services/WorkQueue.h"
#include "subclient/DatabaseItemSupport.h"

#include <string>

namespace {

using database_items::failed;

using database_items::slot;

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Subclient option items of the database item ranges";
constexpr uint32_t kDataMigrator = 58, kWindowsFileSystem = 33;

// A backup option whose every change forces the next backup to a full one.
struct FullForcingOption {
    int (Subclient::*get)(int&, void*);
    int (Subclient::*set)(unsigned long, void*);
    const char* setFailure;
    uint32_t onId, offId;
    int clearReason;
    const char* reason;
    bool queuesClientUpdateWhenOff;
};

ItemEnd fullForcingOption(SubclientEdit& edit, const FullForcingOption& option) {
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    EvSubClient& sc = edit.sc;
    int stored = 0;
    (subclient->*option.get)(stored, edit.tran());
    if (static_cast<int64_t>(stored) == static_cast<int64_t>(edit.number())) return ItemEnd::Next;
    if (int rc = (subclient->*option.set)(edit.number(), edit.tran())) return failed(edit, option.setFailure, rc);
    constexpr int kClientUpdateToken = 15;
    if (option.queuesClientUpdateWhenOff && !edit.flag() &&
        !CWorkQueueRequest::SubmitWorkQueueRequest(kClientUpdateToken, sc.m_clientId, 0,
                                                   std::to_string(sc.m_subclientId), edit.tran(), false, false, false))
        edit.event.Error(kTag, "Error failed to add work queue token on USE_BLOCK_LEVEL_BACKUPS.");
    edit.recordFlag(edit.flag() ? option.onId : option.offId, true);
    constexpr int kFull = 1;
    if (int rc = sc.m_appId.removeBackupTime(kFull, option.clearReason, sc.m_backupTimeFlag, edit.tran())) {
        edit.event.Error(kTag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
        return ItemEnd::Next;
    }
    unsigned long id = 0;
    subclient->getSubclientId(id);
    edit.event.DebugLvl(kTag, 5, "Forcing next backup to a full for apptype[%d], subclientId[%ld], reason[%s]",
                        static_cast<int>(sc.m_appType), static_cast<long>(id), option.reason);
    return ItemEnd::Next;
}

ItemEnd blockLevelBackupItem(SubclientEdit& edit) {
    static const FullForcingOption kOption{&Subclient::getUseBlockLevelBackup,
                                           &Subclient::setUseBlockLevelBackup,
                                           ITEM_RETURNED_FROM(setUseBlockLevelBackup),
                                           0x5300045F,
                                           0x53000460,
                                           29,
                                           "[Block Level Backup] property has changed",
                                           true};
    return fullForcingOption(edit, kOption);
}

ItemEnd metadataBackupItem(SubclientEdit& edit) {
    static const FullForcingOption kOption{&Subclient::getEnableMetadataBackup,
                                           &Subclient::setEnableMetadataBackup,
                                           ITEM_RETURNED_FROM(setEnableMetadataBackup),
                                           0x5300054B,
                                           0x5300054C,
                                           27,
                                           "[Enable Metadata Collection] property has changed",
                                           false};
    return fullForcingOption(edit, kOption);
}

const CompareAndSet<SettingKind::WideNumberFlag, Subclient, int, unsigned long> kDeleteSnapAfterBackup{
    requestSubclient,
    &Subclient::getDeleteSnapShotAfterBackup,
    &Subclient::setDeleteSnapShotAfterBackup,
    {0x5300045D, 0x5300045E},
    {nullptr, ITEM_RETURNED_FROM(setDeleteSnapShotAfterBackup)}};

// The data-migrator items apply to their agent type only.
bool dataMigrator(const SubclientEdit& edit) { return edit.sc.m_appType == kDataMigrator; }
using DataMigrator = WinFSDataMigratorSubclientConfiguration;

const CompareAndSet<SettingKind::NormalisedFlag, DataMigrator, bool> kProxyStubSubclient{
    slot<DataMigrator>,
    &DataMigrator::isProxyStubSubClient,
    &DataMigrator::setProxyStubSubClient,
    {0x530002A1, 0x530002A2},
    {},
    dataMigrator};
const CompareAndSet<SettingKind::Text, DataMigrator, std::string> kProxyStubAddress{
    slot<DataMigrator>, &DataMigrator::getProxyStubAddress, &DataMigrator::setProxyStubAddress, {0x5300029F}, {},
    dataMigrator};
const CompareAndSet<SettingKind::Number, DataMigrator, unsigned long> kProxyStubPort{
    slot<DataMigrator>, &DataMigrator::getProxyStubPortNumber, &DataMigrator::setProxyStubPortNumber, {0x5300029E}, {},
    dataMigrator};
using WindowsConf = Win2KFsSubclientConfiguration;
const CompareAndSet<SettingKind::Text, WindowsConf, std::string> kProxyStubPath{
    slot<WindowsConf>,
    &WindowsConf::getProxyStubPath,
    &WindowsConf::setProxyStubPath,
    {0x530002A0},
    {},
    [](const SubclientEdit& edit) {
        return edit.sc.m_appType == kDataMigrator || edit.sc.m_appType == kWindowsFileSystem;
    }};

// One subclient of a backup set may include the SRM action.
ItemEnd includeSrmActionItem(SubclientEdit& edit) {
    if (!dataMigrator(edit)) return ItemEnd::Next;
    auto* conf = slot<DataMigrator>(edit);
    if (!conf) return ItemEnd::Next;
    EvSubClient& sc = edit.sc;
    bool stored = false;
    conf->isIncludeSRMaction(stored, edit.tran());
    if (stored == edit.flag()) return ItemEnd::Next;
    if (edit.flag()) {
        unsigned long other = sc.m_subclientId, backupSet = 0;
        if (conf->getSRMactionSubClient(other, backupSet, edit.tran())) {
            edit.event.evPrintf(Msg::SrmSettingsNotRead, sc.m_responseText.data(), 1024, 0);
            return ItemEnd::Fail;
        }
        if (other != 0 && other != sc.m_subclientId) {
            char backupSetName[1024] = {}, subclientName[1024] = {};
            int error = 0;
            edit.names.getBackupSetName(static_cast<int>(backupSet), backupSetName, &error, edit.sc.tran());
            edit.names.getSubclientNameOQ(static_cast<int>(other), subclientName, &error, edit.sc.tran());
            edit.event << static_cast<const char*>(backupSetName) << static_cast<const char*>(subclientName);
            edit.event.evPrintf(Msg::SrmActionInOtherSubclient, sc.m_responseText.data(), 1024, 0);
            edit.event.DebugLvl(
                kTag, 5, "Preventing setting of INCLUDE SRM ACTION for SubClient[%d]. Conflict is subClient[%ld]",
                static_cast<int>(sc.m_subclientId), static_cast<long>(other));
            return ItemEnd::Fail;
        }
    }
    conf->setIncludeSRMaction(edit.flag(), edit.tran());
    edit.recordFlag(edit.flag() ? 0x5300037C : 0x5300037D, true);
    return ItemEnd::Next;
}

// The silo flag takes the item number itself.
ItemEnd singleInstanceSiloItem(SubclientEdit& edit) {
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    auto* conf = agentSlot<WindowsConf>(edit);
    if (!conf) {
        edit.event.Error(kTag, "Could not set SingleInstanceSilo property, winfsconf not set for appType[%d]",
                         static_cast<int>(edit.sc.m_appType));
        return ItemEnd::Next;
    }
    bool stored = false;
    conf->isSingleInstanceSilo(stored, edit.tran());
    if (stored == edit.flag()) return ItemEnd::Next;
    if (edit.refused([&] { return conf->setSingleInstanceSilo(edit.number(), edit.tran()); }, "setSingleInstanceSilo"))
        return ItemEnd::Next;
    edit.recordFlag(edit.flag() ? 0x5300029C : 0x5300029D, true);
    return ItemEnd::Next;
}

// The configuration of the request's agent, kept on the request.
SubclientConf* requestConf(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    return sc.m_subclientConf;
}

template <bool Enabled>
ItemEnd snapToTapeProxyItem(SubclientEdit& edit) {
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    SubclientConf* conf = requestConf(edit);
    if (!conf) {
        edit.event.Error(kTag, "Unable to get conf object and complete subclient update for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(edit.sc.m_appType));
        return ItemEnd::Fail;
    }
    if constexpr (Enabled) {
        int stored = 0;
        conf->getIsNetAppSnapToTapeProxyEnabled(stored, edit.tran());
        if ((stored != 0) == edit.flag()) return ItemEnd::Next;
        if (int rc = conf->setIsNetAppSnapToTapeProxyEnabled(edit.flag(), edit.tran()))
            return failed(edit, ITEM_RETURNED_FROM(setIsNetAppSnapToTapeProxyEnabled), rc);
    } else {
        unsigned long stored = 0;
        conf->getNetAppSnapToTapeProxyToUse(stored, edit.tran());
        if (stored == edit.number()) return ItemEnd::Next;
        if (int rc = conf->setNetAppSnapToTapeProxyToUse(edit.number(), edit.tran()))
            return failed(edit, ITEM_RETURNED_FROM(setNetAppSnapToTapeProxyToUse), rc);
    }
    return ItemEnd::Next;
}

// Set-only settings of the request's subclient; a failing setter fails the request.
ItemEnd assocSnapshotSubclientItem(SubclientEdit& edit) {
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    if (int rc = subclient->setAssocSnapShotSCId(edit.number(), edit.tran()))
        return failed(edit, "Unable to setAssocSnapShotSCId, error [%d]", rc);
    return ItemEnd::Next;
}

const SetOnly<Subclient, unsigned long> kBootServerClient{requestSubclient, &Subclient::setSRBootServerClientId,
                                                          "Unable to setSRBootServerClientId, error [%d]"};
const SetOnly<Subclient, std::string> kBootServerDir{requestSubclient, &Subclient::setSRBootServerDir,
                                                     "Unable to setSRBootServerDir, error [%d]"};

// Switching the mark on moves it: every subclient of the backup set loses it first.
ItemEnd systemRecoverySubclientItem(SubclientEdit& edit) {
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    EvSubClient& sc = edit.sc;
    if (!edit.flag()) {
        if (int rc = subclient->clearSystemRecoverySubclient(edit.tran()))
            return failed(edit, "Unable to clearSystemRecoverySubclient, error [%d]", rc);
        return ItemEnd::Next;
    }
    edit.event.DebugLvl(kTag, 7, "getting list of subclients for apptype [%u], backupset [%u]", sc.m_appType,
                        sc.m_backupSetId);
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(ids, names, sc.m_appType, sc.m_backupSetId, edit.tran(), 1)) {
        edit.event.Error(kTag, "Get Sub Client List Failed\n");
        return ItemEnd::Fail;
    }
    if (!ids.empty())
        edit.event.DebugLvl(kTag, 7, "first clear SR flag for all %ld subclients", static_cast<long>(ids.size()));
    for (unsigned long id : ids) {
        ApplicationId other(sc.m_cellId, sc.m_clientId, sc.m_appType, sc.m_instanceId, sc.m_backupSetId, id);
        if (other.getApplicationId(edit.tran())) {
            edit.event.Error(kTag,
                             "Failed to get ApplicationId for clearing; halvorn=%u client=%u appType=%u instance=%u "
                             "backupSet=%u subClient=%ld.",
                             sc.m_cellId, sc.m_clientId, sc.m_appType, sc.m_instanceId, sc.m_backupSetId,
                             static_cast<long>(id));
            return ItemEnd::Fail;
        }
        // The request's own subclient is the object the request holds.
        Subclient* each = id == sc.m_subclientId ? subclient : other.getSubclient();
        if (!each) continue;
        each->lookup(edit.tran());
        each->clearSystemRecoverySubclient(edit.tran());
        if (each != subclient) each->update(edit.tran());
    }
    if (int rc = subclient->setSystemRecoverySubclient(edit.tran()))
        return failed(edit, "Unable to setSystemRecoverySubclient, error [%d]", rc);
    return ItemEnd::Next;
}

// The replication option bits; only bits 14 and 19 are recorded.
ItemEnd replicationOptionsItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    SubclientConf* conf = requestConf(edit);
    if (!conf) {
        edit.event.Error(kTag, "Could not determine subclientConf for appType[%d], backupset[%d]",
                         static_cast<int>(sc.m_appType), static_cast<int>(sc.m_backupSetId));
        return ItemEnd::Next;
    }
    int storedBits = 0;
    if (int rc = conf->getReplicationOptionFlags(storedBits, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc)) {
        edit.event.Error(kTag, "Unable to getReplicationOptionFlags, error [%d]", rc);
        return ItemEnd::Next;
    }
    const auto stored = static_cast<uint64_t>(static_cast<uint32_t>(storedBits));
    const uint64_t wanted = edit.number();
    if (stored != wanted)
        if (int rc = conf->setReplicationOptionFlags(wanted, edit.tran())) {
            edit.event.Error(kTag, "Unable to setReplicationOptionFlags, error [%d]", rc);
            return ItemEnd::Next;
        }
    for (const auto& [bit, id] : {std::pair<unsigned, uint32_t>{14, 0x5300032F}, {19, 0x5300019C}}) {
        const uint64_t mask = uint64_t{1} << bit;
        if ((stored & mask) == (wanted & mask)) continue;
        sc.m_alert.SetComments(id);
        sc.m_alert << ((wanted & mask) ? "selected" : "unselected");
        edit.auditContainer.SetMessageID(static_cast<int>(id), true);
        sc.m_audit.addGUIAuditParam(edit.auditContainer, 0, 0, nullptr, nullptr);
    }
    return ItemEnd::Next;
}

// A hash size; a request without a subclient records nothing for 0.
template <int (Subclient::*Get)(int&, void*), int (Subclient::*Set)(int, void*)>
ItemEnd hashSizeItem(SubclientEdit& edit, uint32_t messageId, const char* setFailure) {
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int stored = 0;
    (subclient->*Get)(stored, edit.tran());
    if (static_cast<int64_t>(stored) == static_cast<int64_t>(edit.number())) return ItemEnd::Next;
    if (int rc = (subclient->*Set)(static_cast<int>(edit.number()), edit.tran())) return failed(edit, setFailure, rc);
    if (!edit.sc.m_gotSubclientId && edit.number() == 0) return ItemEnd::Next;
    edit.recordChange(messageId, stored, edit.number());
    return ItemEnd::Next;
}
ItemEnd hashMinFileSizeItem(SubclientEdit& edit) {
    return hashSizeItem<&Subclient::getHashMinFileSize, &Subclient::setHashMinFileSize>(
        edit, 0x530003E6, ITEM_RETURNED_FROM(setHashMinFileSize));
}
ItemEnd hashBlockSizeItem(SubclientEdit& edit) {
    return hashSizeItem<&Subclient::getHashBlockSize, &Subclient::setHashBlockSize>(
        edit, 0x530003E7, ITEM_RETURNED_FROM(setHashBlockSize));
}

const ItemBody kBlockLevelBackup{blockLevelBackupItem}, kMetadataBackup{metadataBackupItem},
    kIncludeSrmAction{includeSrmActionItem}, kSingleInstanceSilo{singleInstanceSiloItem},
    kSnapToTapeProxy{snapToTapeProxyItem<false>}, kSnapToTapeProxyEnabled{snapToTapeProxyItem<true>},
    kAssocSnapshotSubclient{assocSnapshotSubclientItem}, kSystemRecoverySubclient{systemRecoverySubclientItem},
    kReplicationOptions{replicationOptionsItem}, kHashMinFileSize{hashMinFileSizeItem},
    kHashBlockSize{hashBlockSizeItem};

}  // namespace

std::vector<EditorItem> databaseOptionItemRows() {
    return {
        {Item::BlockLevelBackup, "USE_BLOCK_LEVEL_BACKUPS", kFamily, &kBlockLevelBackup},
        {Item::DeleteSnapAfterBackup, "DELETE_SNAP_AFTER_BACKUP_ITEM", kFamily, &kDeleteSnapAfterBackup},
        {Item::MetadataBackup, "ENABLE_METADATA_COLLECTION_ITEM", kFamily, &kMetadataBackup},
        {Item::ProxyStubSubclient, "PROXY_STUB_SUBCLIENT_ITEM", kFamily, &kProxyStubSubclient},
        {Item::ProxyStubAddress, "PROXY_STUB_PATH_ITEM", kFamily, &kProxyStubPath},
        {Item::ProxyStubHostAddress, "PROXY_STUB_ADDRESS_ITEM", kFamily, &kProxyStubAddress},
        {Item::ProxyStubPort, "PROXY_STUB_PORT_ITEM", kFamily, &kProxyStubPort},
        {Item::IncludeSrmAction, "INCLUDE_SRM_ACTION_ITEM", kFamily, &kIncludeSrmAction},
        {Item::SingleInstanceSilo, "SINGLE_INSTANCE_SILO_ITEM", kFamily, &kSingleInstanceSilo},
        {Item::NetAppSnapToTapeProxy, "NETAPP_SNAP_TO_TAPE_PROXY_ITEM", kFamily, &kSnapToTapeProxy},
        {Item::NetAppSnapToTapeProxyEnabled, "NETAPP_SNAP_TO_TAPE_PROXY_ENABLED_ITEM", kFamily,
         &kSnapToTapeProxyEnabled},
        {Item::AssocSnapshotSubclient, "ASSOC_SNAPSHOT_SUBCLIENT_ITEM", kFamily, &kAssocSnapshotSubclient},
        {Item::BootServerClient, "SR_BOOT_SERVER_CLIENT_ITEM", kFamily, &kBootServerClient},
        {Item::BootServerDir, "SR_BOOT_SERVER_DIR_ITEM", kFamily, &kBootServerDir},
        {Item::SystemRecoverySubclient, "SYSTEM_RECOVERY_SUBCLIENT_ITEM", kFamily, &kSystemRecoverySubclient},
        {Item::ReplicationOptionFlags, "REPLICATION_OPTION_FLAGS_ITEM", kFamily, &kReplicationOptions},
        {Item::HashMinFileSize, "HASH_MIN_FILE_SIZE_ITEM", kFamily, &kHashMinFileSize},
        {Item::HashBlockSize, "HASH_BLOCK_SIZE_ITEM", kFamily, &kHashBlockSize},
    };
}
