// The snapshot and block-level backup options of a subclient: the snapshot
// switch with the full backup it forces, the action on a failed snapshot, the
// commands run around a snapshot, the Oracle backup copy interface with the
// block-level and RMAN choices it implies, block-level backup of SharePoint
// over a file system, RMAN for tape movement and changed-block tracking.

#include "catalogue/AppType.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/services/WorkQueue.h"
#include "subclient/ItemWriters.h"

#include <strings.h>

#include <iterator>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr int kFullBackupTime = 1, kIncrementalBackupTime = 2;
constexpr int kSnapBackupReason = 13;
constexpr int kWindowsPolicyKind = 2;
constexpr int kRmanInterface = 1, kBlockLevelInterface = 2;
constexpr int kBlockLevelOffToken = 15;
constexpr uint32_t kSnapFailureActionChanged = 0x530002B0;
constexpr uint32_t kSnapFailureActionTexts[] = {0x53000316, 0x53000317, 0x53000318};
constexpr uint32_t kSnapBackupsOn = 0x5300022E, kSnapBackupsOff = 0x5300022F;
constexpr uint32_t kTrackingOn = 0x5300056C, kTrackingOff = 0x5300056D;
constexpr const char* kDatabaseEngine = "DataBase Engine";

bool policyAssociated(const SubclientEdit& edit) { return edit.subclientPolicyId != 0; }

// The configuration of the request's agent type; null is logged.
SubclientConf* requiredConf(SubclientEdit& edit) {
    SubclientConf* conf = edit.sc.returnSubclientConfByApptype(edit.sc.m_appType, edit.sc.m_backupSetId);
    if (!conf)
        edit.event.Error(kTag, "Unable to get conf object and complete subclient update for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(edit.sc.m_appType));
    return conf;
}

// Writes `wanted` with `set` when `stored` differs; a failing write logs
// `failure` with its code. False on a failing write.
template <class Entity, class Value, class Setter>
bool setWhenDifferent(SubclientEdit& edit, Entity& entity, Value stored, Value wanted, Setter set,
                      const char* failure) {
    if (stored == wanted) return true;
    if (int rc = (entity.*set)(wanted, edit.tran())) {
        edit.event.Error(kTag, failure, rc);
        return false;
    }
    return true;
}

// The catalogue text of a snapshot-failure action; none for an unknown one.
std::string actionText(SubclientEdit& edit, int action) {
    if (action < 0 || action >= static_cast<int>(std::size(kSnapFailureActionTexts))) return std::string();
    return edit.event.evPrintf(kSnapFailureActionTexts[action]);
}

ItemEnd snapFailureAction(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (policyAssociated(edit)) return ItemEnd::Next;
    unsigned long effectiveType = sc.m_appType;
    if (sc.m_appType == AppType::SubclientPolicy) {
        int kind = 0;
        SubclientPolicy(sc.m_backupSetId).getSubclientPolicyjOVType(kind, sc.tran());
        effectiveType = kind == kWindowsPolicyKind ? AppType::Windows2000FileSystem : 0;
    }
    if (!AppTypeSet::snapFailureActionAgents(effectiveType)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int stored = 0;
    if (int rc = subclient->getSnapFailureAction(stored, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(getSnapFailureAction), rc);
        return ItemEnd::Fail;
    }
    const int wanted = static_cast<int>(edit.number());
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = subclient->setSnapFailureAction(wanted, edit.tran())) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(setSnapFailureAction), rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kSnapFailureActionChanged, actionText(edit, stored), actionText(edit, wanted));
    return ItemEnd::Next;
}

// Type 81 takes snapshot backups only on a database-engine instance.
bool sqlServerTakesSnapshots(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    Instance* instance = sc.m_appId.getInstance();
    if (!instance) {
        edit.event.Error(kTag, "Invalid instance for given appId [%ul].", static_cast<unsigned>(sc.m_subclientId));
        return true;
    }
    unsigned long instanceId = 0;
    instance->getInstanceId(instanceId);
    std::string serverType = kDatabaseEngine;
    if (int rc = MsSqlInstance(instanceId).getServerType(serverType, edit.tran())) {
        edit.event.Error(kTag, "Failed to get instance type for given appId [%ul] with error code [%d].",
                         static_cast<unsigned>(sc.m_subclientId), rc);
        return true;
    }
    return strcasecmp(serverType.c_str(), kDatabaseEngine) == 0;
}

// The next backup of the subclient is a full one.
ItemEnd forceFullBackup(SubclientEdit& edit, bool snapshotsOn) {
    EvSubClient& sc = edit.sc;
    edit.event.DebugLvl(kTag, 3, "reseting reftime for apptype [%d]", static_cast<int>(sc.m_appType));
    if (AppTypeSet::sqlServerType81Agents(sc.m_appType)) {
        if (int rc = MsSqlSubclient(sc.m_subclientId).setConvertBkpToFull(true, edit.tran())) {
            edit.event.Error(kTag, "Failed to setConvertBkpToFull for ApplicationId, error [%d]", rc);
            return ItemEnd::Fail;
        }
    }
    if (int rc = sc.m_appId.removeBackupTime(kFullBackupTime, kSnapBackupReason, sc.m_backupTimeFlag, edit.tran())) {
        edit.event.Error(kTag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
        return ItemEnd::Fail;
    }
    edit.event.DebugLvl(kTag, 3, "Forcing next backup to a full for apptype[%d], reason[%s]",
                        static_cast<int>(sc.m_appType), "[INSTANCE_ORACLE_SPAN] property has changed (Snap Backup)");
    if (int rc =
            sc.m_appId.removeBackupTime(kIncrementalBackupTime, kSnapBackupReason, sc.m_backupTimeFlag, edit.tran())) {
        edit.event.Error(kTag, "Failed to remove incr backup reference time for ApplicationId, error [%d]", rc);
        return ItemEnd::Fail;
    }
    if (!snapshotsOn || !AppTypeSet::snapFullJobAgents(sc.m_appType)) return ItemEnd::Next;
    if (SubclientConf* conf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId))
        if (int rc = conf->setConvertNextJobToFull(true, kSnapBackupReason, edit.tran())) {
            edit.event.Error(kTag, "Failed to convert next job to full for ApplicationId, error [%d]", rc);
            return ItemEnd::Fail;
        }
    return ItemEnd::Next;
}

ItemEnd enableSnapBackups(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (policyAssociated(edit)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    bool wanted = edit.flag();
    bool stored = false;
    if (int rc = subclient->getEnableSnapBackups(stored, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, "Error [%d] returned from getEnableSnapBackups", rc);
        return ItemEnd::Fail;
    }
    if (AppTypeSet::sqlServerType81Agents(sc.m_appType) && wanted) wanted = sqlServerTakesSnapshots(edit);
    edit.event.DebugLvl(kTag, 3, "Enable Snap Backup for subclient [%ul] is [%s]",
                        static_cast<unsigned>(sc.m_subclientId), wanted ? "TRUE" : "FALSE");
    if (wanted == stored) return ItemEnd::Next;
    if (int rc = subclient->setEnableSnapBackups(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setEnableSnapBackups", rc);
        return ItemEnd::Fail;
    }
    edit.recordFlag(wanted ? kSnapBackupsOn : kSnapBackupsOff, true);
    return forceFullBackup(edit, wanted);
}

// The pre- or post-snapshot command; an empty one removes it.
class SnapCommandItem : public ItemWriter {
public:
    SnapCommandItem(bool pre, uint32_t messageId) : m_pre(pre), m_messageId(messageId) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        if (policyAssociated(edit)) return ItemEnd::Next;
        ApplicationId& app = edit.sc.m_appId;
        const std::string wanted = edit.text(4);
        int status = 0;
        if (wanted.empty()) {
            const int rc = m_pre ? app.delPreCommand(KZ_PRECOMMAND_SNAP, edit.tran(), &status)
                                 : app.delPostCommand(KZ_POSTCOMMAND_SNAP, edit.tran(), &status);
            if (rc) {
                edit.event.Error(kTag, m_pre ? "Delete PreSnap Command Failed\n" : "Delete PostSnap Command Failed\n");
                return ItemEnd::Fail;
            }
            return ItemEnd::Next;
        }
        std::string stored;
        m_pre ? app.getPreCommand(KZ_PRECOMMAND_SNAP, stored, edit.tran())
              : app.getPostCommand(KZ_POSTCOMMAND_SNAP, stored, edit.tran());
        if (stored == wanted) return ItemEnd::Next;
        const int rc = m_pre ? app.addPreCommand(KZ_PRECOMMAND_SNAP, wanted, edit.tran(), &status)
                             : app.addPostCommand(KZ_POSTCOMMAND_SNAP, wanted, edit.tran(), &status);
        if (rc) {
            edit.event.Error(kTag, m_pre ? "Add PreSnap Command Failed\n" : "Add PostSnap Command Failed\n");
            return ItemEnd::Fail;
        }
        edit.recordChange(m_messageId, stored, wanted);
        return ItemEnd::Next;
    }

private:
    bool m_pre;
    uint32_t m_messageId;
};

ItemEnd rmanForTapeMovement(SubclientEdit& edit) {
    SubclientConf* conf = requiredConf(edit);
    if (!conf) return ItemEnd::Fail;
    bool stored = false;
    conf->getUseRMANForTapeMovement(stored, edit.tran());
    return setWhenDifferent(edit, *conf, stored, edit.flag(), &Subclient::setUseRMANForTapeMovement,
                            ITEM_RETURNED_FROM(setUseRMANForTapeMovement))
               ? ItemEnd::Next
               : ItemEnd::Fail;
}

// Oracle indexing version 2 for the client of the request's backup set.
ItemEnd useIndexingV2ForOracle(SubclientEdit& edit) {
    BackupSet backupSet(edit.sc.m_backupSetId);
    int rc = backupSet.lookup(nullptr);
    unsigned long clientId = 0;
    if (rc == 0) rc = backupSet.getClientIdForBackupSet(clientId);
    if (clientId == 0) {
        edit.event.Error(kTag, "Failed to get clientId for backupset %d:rc=%d", static_cast<int>(edit.sc.m_backupSetId),
                         rc);
        return ItemEnd::Fail;
    }
    ClientProperties client(clientId);
    bool on = false;
    client.getUseIndexingV2ForOracle(on, nullptr);
    if (!on) client.setUseIndexingV2ForOracle(true, nullptr);
    return ItemEnd::Next;
}

ItemEnd oraBackupCopyInterface(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    SubclientConf* conf = requiredConf(edit);
    if (!conf) return ItemEnd::Fail;
    const int wanted = static_cast<int>(edit.number());
    int interface = 0;
    conf->getOraBackupCopyInterface(interface, edit.tran());
    if (!setWhenDifferent(edit, *conf, interface, wanted, &Subclient::setOraBackupCopyInterface,
                          ITEM_RETURNED_FROM(setOraBackupCopyInterface)))
        return ItemEnd::Fail;
    int blockLevel = 0;
    conf->getUseBlockLevelBackup(blockLevel, edit.tran());
    const int wantedBlockLevel = wanted == kBlockLevelInterface ? 1 : 0;
    if (blockLevel != wantedBlockLevel) {
        if (!setWhenDifferent(edit, *conf, blockLevel, wantedBlockLevel, &Subclient::setUseBlockLevelBackup,
                              ITEM_RETURNED_FROM(setUseBlockLevelBackup)))
            return ItemEnd::Fail;
        if (blockLevel == 1 && !CWorkQueueRequest::SubmitWorkQueueRequest(kBlockLevelOffToken, sc.m_clientId, 0,
                                                                          std::to_string(sc.m_subclientId), edit.tran(),
                                                                          false, false, false))
            edit.event.Error(kTag, "Error failed to add work queue token on ORA_BACKUP_COPY_INTERFACE_ITEM.");
        if (wanted == kBlockLevelInterface && useIndexingV2ForOracle(edit) == ItemEnd::Fail) return ItemEnd::Fail;
    }
    bool rman = false;
    conf->getUseRMANForTapeMovement(rman, edit.tran());
    return setWhenDifferent(edit, *conf, rman, wanted == kRmanInterface, &Subclient::setUseRMANForTapeMovement,
                            ITEM_RETURNED_FROM(setUseRMANForTapeMovement))
               ? ItemEnd::Next
               : ItemEnd::Fail;
}

ItemEnd blockLevelSharePointBackup(SubclientEdit& edit) {
    SubclientConf* conf = requiredConf(edit);
    if (!conf) return ItemEnd::Fail;
    long long stored = 0;
    conf->getUseBlockLevelSPOSBackup(stored, edit.tran());
    return setWhenDifferent(edit, *conf, stored, edit.number() == 1 ? 1LL : 0LL, &Subclient::setUseBlockLevelSPOSBackup,
                            ITEM_RETURNED_FROM(setUseBlockLevelSPOSBackup))
               ? ItemEnd::Next
               : ItemEnd::Fail;
}

ItemEnd changeBlockTracking(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_appType != AppType::VirtualServer) {
        edit.event.DebugLvl(kTag, 10, "Unexpected [VM_CBT_ENABLE_ITEM] item for appType[%d]",
                            static_cast<int>(sc.m_appType));
        return ItemEnd::Next;
    }
    if (sc.m_subclientId == 0) {
        edit.event.Error(kTag, "Bad SubClientId[0] when processing item [VM_CBT_ENABLE_ITEM]");
        return ItemEnd::Next;
    }
    unsigned long instanceType = 0;
    InstanceTypeVirtualServer(sc.m_instanceId).getInstanceType(instanceType, edit.tran());
    VirtualServerSubclientConfiguration conf(sc.m_subclientId);
    bool tracking = false;
    conf.isChangeTrackingEnabled(instanceType, tracking, edit.tran());
    const bool wanted = edit.flag();
    if (tracking == wanted) return ItemEnd::Next;
    if (int rc = conf.enableChangeTracking(instanceType, wanted, edit.tran())) {
        edit.event.Error(kTag, "Error[%d] calling enableChangeTracking()", rc);
        return ItemEnd::Fail;
    }
    edit.recordFlag(wanted ? kTrackingOn : kTrackingOff, false);
    return ItemEnd::Next;
}

const ItemBody kSnapFailureAction{snapFailureAction}, kEnableSnapBackups{enableSnapBackups},
    kRmanForTapeMovement{rmanForTapeMovement}, kOraBackupCopyInterface{oraBackupCopyInterface},
    kBlockLevelSharePoint{blockLevelSharePointBackup}, kChangeBlockTracking{changeBlockTracking};
const SnapCommandItem kPreSnapCommand{true, 0x5300025F}, kPostSnapCommand{false, 0x53000260};

constexpr const char* kFamily = "Snapshot and block-level backup option items";

}  // namespace

std::vector<EditorItem> snapshotOptionItemRows() {
    return {
        {Item::SnapFailureAction, "SNAP_FAILURE_ACTION_ITEM", kFamily, &kSnapFailureAction},
        {Item::SnapBackupsEnabled, "ENABLE_SNAP_BACKUPS_ITEM", kFamily, &kEnableSnapBackups},
        {Item::PreSnapCommand, "PRE_SNAP_COMMAND_ITEM", kFamily, &kPreSnapCommand},
        {Item::PostSnapCommand, "POST_SNAP_COMMAND_ITEM", kFamily, &kPostSnapCommand},
        {Item::UseRmanForTapeMovement, "USE_RMAN_FOR_TAPE_MOVEMENT_ITEM", kFamily, &kRmanForTapeMovement},
        {Item::OraBackupCopyInterface, "ORA_BACKUP_COPY_INTERFACE_ITEM", kFamily, &kOraBackupCopyInterface},
        {Item::BlockLevelSposBackup, "USE_BLOCK_LEVEL_SPOS_BACKUP_ITEM", kFamily, &kBlockLevelSharePoint},
        {Item::VmChangeBlockTracking, "VM_CBT_ENABLE_ITEM", kFamily, &kChangeBlockTracking},
    };
}
