// Block-level backup of SQL Server and Exchange database subclients: the
// option, with the install of the block filter driver on the client or on
// every physical node of a cluster at once; the reboot option the install
// follows; the option that optimizes the backup for recovery.

#include "Db/Proc/AppGetVMToPMMap.h"
#include "catalogue/AppType.h"
#include "catalogue/items/SubclientAgents.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/thread/KzThreadPool.h"
#include "subclient/BlockFilterDriver.h"
#include "subclient/ItemWriters.h"

#include <list>
#include <memory>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Block-level backup items and cluster driver install";
constexpr const char* kProcedureTag = "onMsgGUIDataSubClient";
constexpr uint32_t kSqlServer = 81;
constexpr int kFullBackupTime = 1, kBlockLevelReason = 29, kOptimizeReason = 35;
constexpr int kDriverInstalled = 2, kDriverInstalledRebootPending = 1;
constexpr unsigned long kNativeSnapEngine = 1;

bool blockLevelAgent(uint32_t appType) { return appType == kSqlServer || appType == AppType::DunvaryDatabase; }

const char* onOff(bool on) { return on ? "On" : "Off"; }

// What the option item knows of its subclient.
struct BlockLevelTarget {
    MsSqlSubclient* subclient = nullptr;
    unsigned long clientId = 0, subclientId = 0, instanceId = 0;
};

BlockLevelTarget targetOf(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    BlockLevelTarget target;
    target.subclient = dynamic_cast<MsSqlSubclient*>(sc.m_appId.getSubclient());
    if (KZClient* client = sc.m_appId.getClient()) client->getClientId(target.clientId);
    target.subclientId = sc.m_subclientId;
    target.instanceId = sc.m_instanceId;
    return target;
}

std::unique_ptr<BlockLevelCluster> installBlock(const BlockLevelTarget& target, unsigned long clientId,
                                                int rebootOption, DBtran* tran) {
    auto block = std::make_unique<BlockLevelCluster>();
    auto* node = block->request.getObjectAccessor<KzEntities::SubClientEntity>(
        true, App::OnDemandBlockLevelDriverInstallReqFields::subclient);
    node->setint64(KzEntities::SubClientEntityFields::subclientId, target.subclientId);
    node->setint64(KzEntities::SubClientEntityFields::clientId, clientId);
    node->setint64(KzEntities::SubClientEntityFields::instanceId, target.instanceId);
    block->request.setint64(App::OnDemandBlockLevelDriverInstallReqFields::rebootOption, rebootOption);
    block->tran = tran;
    return block;
}

int setInstalledState(SubclientEdit& edit, const BlockLevelTarget& target, int state) {
    return ClientProperties(target.clientId).setTeskalDriverInstalled(state, target.instanceId, edit.tran());
}

// One exchange with the client itself. The installed state is written only
// after the client installed the driver or had it already.
bool installOnClient(SubclientEdit& edit, const BlockLevelTarget& target, int rebootOption) {
    if (rebootOption != 1 && rebootOption != 2) return true;
    auto block = installBlock(target, target.clientId, rebootOption, edit.sc.tran());
    BlockFilterDriverThread(block.get());
    const bool installed = block->failedClient == 0;
    if (!installed) {
        edit.event.Error(kTag, "Unable to communicate install driver request for block level , client [%ld] Error = %s",
                         static_cast<long>(target.clientId), block->errorText.c_str());
        if (block->errorCode == 2 || block->errorCode == 3)
            edit.event.Error(kTag, "Failed to set the block level propoerty for client[%ld], error[%s]",
                             static_cast<long>(target.clientId), block->errorText.c_str());
        return false;
    }
    if (block->installedState == kDriverInstalled) setInstalledState(edit, target, kDriverInstalled);
    setInstalledState(edit, target, rebootOption == 1 ? kDriverInstalled : kDriverInstalledRebootPending);
    return true;
}

// The physical nodes behind the virtual client; false when they cannot be read.
bool clusterNodes(SubclientEdit& edit, const BlockLevelTarget& target, std::vector<unsigned long>& nodes) {
    App::VMToPMReq request;
    request.getObjectAccessor<KzEntities::ClientEntity>(true, App::VMToPMReqFields::client)
        ->setint64(KzEntities::ClientEntityFields::clientId, target.clientId);
    std::string text;
    request.serialize(text, true);
    CallerTransaction tran(edit.sc.tran(), kProcedureTag);
    std::string error;
    if (tran.join(&error) != 0) return false;
    SprocWrapper<AppGetVMToPMMap, AppGetVMToPMMap_t> procedure(kProcedureTag, tran);
    edit.event.DebugLvl(kTag, 10, "input XML =%s  ", text.c_str());
    procedure.getCursor()->setValues(text.c_str());
    std::string result;
    if (procedure.getXMLFromCursor(result, &error, false, true) != 0) {
        edit.event.Error(kTag, "AppGetVMToPMMapProc failed to set content errorString = %s", error.c_str());
        return false;
    }
    App::VMToPMResp response;
    if (response.unserialize(result) != 0) return true;
    if (auto* list = response.getlistobject<KzEntities::ClientEntity>(App::VMToPMRespFields::clients, false))
        for (const KzEntities::ClientEntity& node : *list)
            nodes.push_back(static_cast<unsigned long>(node.getint64(KzEntities::ClientEntityFields::clientId)));
    return true;
}

// Every node at once, one worker each; the request's transaction is used
// again only once every worker has finished. The install counts when a node
// succeeded; each failed node is named in the log and in the response text.
bool installOnNodes(SubclientEdit& edit, const BlockLevelTarget& target, const std::vector<unsigned long>& nodes,
                    int rebootOption) {
    std::list<std::unique_ptr<BlockLevelCluster>> blocks;
    if (!nodes.empty()) {
        KzThreadPool pool;
        pool.initThreadPool("ClusterPhysicalNode", 60000, 1, static_cast<unsigned>(nodes.size() + 1), 0);
        for (unsigned long node : nodes) {
            blocks.push_back(installBlock(target, node, rebootOption, edit.sc.tran()));
            pool.doWork(BlockFilterDriverThread, blocks.back().get());
        }
        pool.waitForAllThreads(true, true, true, -1);
    }
    bool confirmed = false;
    std::string failed;
    for (const auto& block : blocks) {
        if (block->failedClient == 0) {
            confirmed = true;
            recordBlockFilterDriverState(*block);
            continue;
        }
        std::string name;
        KZClient(block->failedClient).getName(name, edit.tran());
        edit.event.Error(kTag, "Failed to install block filter driver on [%s], error:[%ld]", name.c_str(),
                         static_cast<long>(block->errorCode));
        failed += (failed.empty() ? "" : ", ") + name;
    }
    if (!failed.empty()) {
        const std::string text = "Failed to install block filter driver on [" + failed + "]";
        std::snprintf(edit.sc.m_responseText.data(), edit.sc.m_responseText.size(), "%s", text.c_str());
    }
    if (confirmed) setInstalledState(edit, target, kDriverInstalled);
    return confirmed;
}

void forceFullBackup(SubclientEdit& edit, int reason, const char* why) {
    EvSubClient& sc = edit.sc;
    if (int rc = sc.m_appId.removeBackupTime(kFullBackupTime, reason, sc.m_backupTimeFlag, edit.tran())) {
        edit.event.Error(kTag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
        return;
    }
    edit.event.Debug(kTag, "Forcing next backup to a full for subclientId[%lu], reason[%s]",
                     static_cast<unsigned long>(sc.m_subclientId), why);
}

// A subclient without a snapshot engine takes the native one with the option.
void defaultSnapEngine(SubclientEdit& edit, MsSqlSubclient& subclient) {
    int engine = 0;
    if (int rc = subclient.getSnapEngine(engine, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc)) {
        edit.event.Error(kTag, "Unable to get snap engine type for subclient, failed with error[%d]", rc);
        return;
    }
    if (engine != KZ_DEFAULT_INT_PROP_VALUE && engine != 0) return;
    subclient.setSnapEngine(static_cast<int>(kNativeSnapEngine), edit.tran());
    if (int rc = subclient.update(edit.tran()))
        edit.event.Error(kTag, "Unable to set snap engine type for subclient, failed with error[%d]", rc);
    else
        edit.event.Error(kTag, "Snap engine is set to native");
}

// The value stored for a request: an install that asked for a reboot keeps
// the reboot on a physical SQL Server client and on every Exchange one.
unsigned long storedOption(uint32_t appType, int rebootOption, unsigned long requested, bool virtualClient) {
    if (requested != 1 || (rebootOption != 1 && rebootOption != 2)) return requested;
    if (rebootOption == 1) return 1;
    return appType == kSqlServer && virtualClient ? 1 : 2;
}

ItemEnd blockLevelOptionItem(SubclientEdit& edit) {
    constexpr uint32_t kOptionChanged = 0x53000621;
    EvSubClient& sc = edit.sc;
    if (!blockLevelAgent(sc.m_appType)) return ItemEnd::Next;
    edit.event.DebugLvl(kTag, 1,
                        sc.m_appType == kSqlServer
                            ? "Making changes to the SPOS attribute for this SQL:sub client"
                            : "Making changes to the SPOS attribute for this MS Exchange:sub client");
    const BlockLevelTarget target = targetOf(edit);
    if (!target.subclient) return ItemEnd::Next;
    long long stored = 0;
    target.subclient->getUseBlockLevelSPOSBackup(stored, edit.tran());
    const unsigned long old = static_cast<unsigned long>(stored), requested = edit.number();
    bool notConfirmed = false, virtualClient = false;
    int rebootOption = 0;
    if (old != requested && (requested == 1 || requested == 2)) {
        ClientProperties client(target.clientId);
        if (sc.m_appType == kSqlServer) client.isVirtualClient(virtualClient, edit.tran());
        target.subclient->getRebootOptions(rebootOption, edit.tran());
        if (!virtualClient) {
            notConfirmed = !installOnClient(edit, target, rebootOption);
        } else {
            std::vector<unsigned long> nodes;
            if (!clusterNodes(edit, target, nodes)) return ItemEnd::Fail;
            if (rebootOption == 2) notConfirmed = !installOnNodes(edit, target, nodes, rebootOption);
        }
    }
    if (!notConfirmed) {
        const unsigned long value = storedOption(sc.m_appType, rebootOption, requested, virtualClient);
        if (sc.m_appType == kSqlServer && requested == 1 && (rebootOption == 1 || rebootOption == 2))
            target.subclient->setRebootOptions(0, edit.tran());
        if (int rc = target.subclient->setUseBlockLevelSPOSBackup(static_cast<long long>(value), edit.tran())) {
            edit.event.Error(kTag, "Error [%d] returned from setBlockLevelOptionForSPOS", rc);
            return ItemEnd::Fail;
        }
        if (old != requested) edit.recordChange(kOptionChanged, onOff(old != 0), onOff(requested != 0));
        if (requested == 1) defaultSnapEngine(edit, *target.subclient);
    }
    if (old != requested) forceFullBackup(edit, kBlockLevelReason, "[Block Level Backup] property has changed");
    return ItemEnd::Next;
}

ItemEnd rebootOptionItem(SubclientEdit& edit) {
    constexpr uint32_t kRebootChanged = 0x530005E0;
    edit.event.DebugLvl(kTag, 1, "Making changes to the SPOS attribute: Reboot for this sub client");
    if (!blockLevelAgent(edit.sc.m_appType)) return ItemEnd::Next;
    auto* subclient = dynamic_cast<MsSqlSubclient*>(edit.sc.m_appId.getSubclient());
    if (!subclient) return ItemEnd::Next;
    int old = 0;
    subclient->getRebootOptions(old, edit.tran());
    const int wanted = static_cast<int>(edit.number());
    if (old == wanted) return ItemEnd::Next;
    if (int rc = subclient->setRebootOptions(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setRebootOptions", rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kRebootChanged, old, wanted);
    return ItemEnd::Next;
}

// A SQL Server subclient optimized for table-level recovery is indexed by
// the second indexing version.
ItemEnd switchToIndexingV2(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    unsigned long clientId = 0;
    BackupSet backupSet(sc.m_backupSetId);
    int rc = backupSet.lookup(edit.tran());
    if (rc == kEntityOk) rc = backupSet.getClientIdForBackupSet(clientId, edit.tran());
    if (clientId == 0) {
        edit.event.Error(kTag, "Failed to get clientId for backupset %ul:rc=%d",
                         static_cast<unsigned>(sc.m_backupSetId), rc);
        return ItemEnd::Fail;
    }
    bool indexingV2 = false;
    if (int read = ClientProperties(clientId).getUseIndexingV2ForMSSQL(indexingV2, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from getUseIndexingV2ForMSSQL", read);
        return ItemEnd::Fail;
    }
    if (indexingV2) return ItemEnd::Next;
    if (int switched = EvSubClient::EnableIndexingV2UsingSP(
            static_cast<int>(kSqlServer), static_cast<int>(sc.m_subclientId), static_cast<int>(clientId), 0)) {
        edit.event.Error(kTag, "Error [%d] returned from EnableIndexingV2UsingSP", switched);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

ItemEnd optimizeRecoveryItem(SubclientEdit& edit) {
    constexpr uint32_t kOptimizeChanged = 0x53000620;
    EvSubClient& sc = edit.sc;
    if (!blockLevelAgent(sc.m_appType)) return ItemEnd::Next;
    const bool sql = sc.m_appType == kSqlServer;
    MsSqlSubclient* entity =
        sql ? dynamic_cast<MsSqlSubclient*>(sc.m_appId.getSubclient()) : agentSlot<MsExchangeSubclient>(edit);
    if (!entity) {
        if (sql) return ItemEnd::Next;
        edit.event.Error(kTag, "No msexconf object.  AppType[%d]", static_cast<int>(sc.m_appType));
        return ItemEnd::Fail;
    }
    bool old = false;
    entity->isBlockLevelBackupOptimizeRecovery(old, edit.tran());
    const bool wanted = edit.flag();
    if (old == wanted) return ItemEnd::Next;
    if (int rc = entity->setBlockLevelBackupOptimizeRecovery(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setBlockLevelBackupOptimizeRecovery", rc);
        return ItemEnd::Fail;
    }
    edit.event.Debug(kTag,
                     sql ? "MS SQL Block-Level backup optimize for table level recovery option changed for Subclient "
                           "id:[%ld] value:[%s]."
                         : "MS Exchange DB Block-Level backup optimize for message level recovery option changed for "
                           "Subclient id:[%ld] value:[%s].",
                     static_cast<long>(sc.m_subclientId), wanted ? "Enabled" : "Disabled");
    edit.recordChange(kOptimizeChanged, onOff(old), onOff(wanted));
    forceFullBackup(edit, kOptimizeReason, "[Block-Level Backup] optimize option has changed");
    return sql && wanted ? switchToIndexingV2(edit) : ItemEnd::Next;
}

const ItemBody kBlockLevelOption{blockLevelOptionItem}, kRebootOption{rebootOptionItem},
    kOptimizeRecovery{optimizeRecoveryItem};

}  // namespace

std::vector<EditorItem> blockLevelItemRows() {
    return {
        {Item::BlockLevelSposOption, "SUB_CLIENT_BLOCK_LEVEL_SPOS_OPTION_ITEM", kFamily, &kBlockLevelOption},
        {Item::BlockLevelRebootOption, "SUB_CLIENT_BLOCK_LEVEL_REBOOT_OPTION_ITEM", kFamily, &kRebootOption},
        {Item::BlockLevelOptimizeRecovery, "SUB_CLIENT_BLOCK_LEVEL_OPTIMIZE_RECOVERY_ITEM", kFamily,
         &kOptimizeRecovery},
    };
}
