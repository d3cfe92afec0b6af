// Activity control, system state and the backup-set flags of a subclient:
// the backup and online content-indexing switches, the delayed re-enable,
// the system-state backup, the backup-set flags and the archiving mark that
// the storage-policy item applies, the data paths, the NAS Unicode file
// history, the Exchange event check and the workstation's deleted files.

#include "catalogue/AppType.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/services/EvJobMgr.h"
#include "platform/settings/JMActivityCtrl.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/ItemWriters.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Activity control, system state and backup-set flag items";

constexpr uint32_t kBackupEnabledBit = 0x1, kContentIndexingEnabledBit = 0x200;
constexpr unsigned long kBackupOperation = 4, kContentIndexingOperation = 57;
constexpr uint32_t kActivityChanged = 0x550000DB, kActivityOn = 0x550000DC, kActivityOff = 0x550000DD;

struct ActivityChoice {
    unsigned long activity, operation;
    bool enable;
    const char* failure;  // null: a result below 1 logs nothing
};

ItemEnd switchActivity(SubclientEdit& edit, const ActivityChoice& choice, bool commentOnAlert) {
    EvSubClient& sc = edit.sc;
    unsigned long appNumber = 0;
    if (int rc = sc.m_appId.getAppId(appNumber)) {
        edit.event.Error(kTag, "Error [%d] returned from getAppId.", rc);
        appNumber = 0;
    }
    const int8_t result = sc.updateActivityControl(
        edit.userId, choice.activity, choice.operation, choice.enable, sc.m_clientId, sc.m_appType, sc.m_instanceId,
        sc.m_gotBackupSetId ? sc.m_backupSetId : 0, sc.m_gotSubclientId ? sc.m_subclientId : 0, appNumber,
        sc.m_gotBackupSetName ? sc.m_backupSetName.data() : "", sc.m_gotSubclientName ? sc.m_subclientName.data() : "");
    if (result < 1) {
        if (choice.failure) edit.event.Error(kTag, choice.failure, static_cast<int>(sc.m_subclientId));
        return ItemEnd::Next;
    }
    const uint32_t state = choice.enable ? kActivityOn : kActivityOff;
    if (commentOnAlert) sc.m_alert.SetComments(state);
    char name[80] = {};
    EvJobMgr::ActivityName(name, sizeof name, choice.activity, sc.m_appType);
    edit.auditName(kActivityChanged, name);
    edit.auditOnly(state);
    return ItemEnd::Next;
}

constexpr const char* kNoContentIndexingChange =
    "Unable to change ONLINECONTENTINDEXACTIVITY control for subclient [%d]";

// 7460: the activity flag word; the content-indexing agents switch online
// content indexing, every other agent its backup.
ItemEnd activityFlagsItem(SubclientEdit& edit) {
    const uint32_t word = edit.number();
    const bool indexing = AppTypeSet::onlineContentIndexingAgents(edit.sc.m_appType);
    const ActivityChoice choice =
        indexing
            ? ActivityChoice{EvJobMgr::kOnlineContentIndexingActivity, kContentIndexingOperation,
                             (word & kContentIndexingEnabledBit) != 0, kNoContentIndexingChange}
            : ActivityChoice{EvJobMgr::kBackupActivity, kBackupOperation, (word & kBackupEnabledBit) != 0, nullptr};
    return switchActivity(edit, choice, true);
}

ItemEnd backupActivityItem(SubclientEdit& edit) {
    if (edit.sc.m_appType == AppType::ContentIndexing) return ItemEnd::Next;
    return switchActivity(edit,
                          {EvJobMgr::kBackupActivity, kBackupOperation, edit.flag(),
                           "Unable to change BKPACTIVITY control for subclient [%d]"},
                          false);
}

ItemEnd contentIndexingActivityItem(SubclientEdit& edit) {
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    return switchActivity(
        edit,
        {EvJobMgr::kOnlineContentIndexingActivity, kContentIndexingOperation, edit.flag(), kNoContentIndexingChange},
        false);
}

// 7990: the backup switches back after a delay; the new state is the
// opposite of the current one.
ItemEnd reEnableItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    bool enabled = false;
    JMActivityCtrl::isSubclientEnabled(sc.m_subclientId, kBackupOperation, enabled);
    uint32_t record[4] = {};
    std::memcpy(record, sc.m_itemBuffer.data(), std::min<size_t>(edit.itemLength, sizeof record));
    if (sc.m_gotSubclientId)
        sc.updateSubclientActivityControlAfterDelay(kBackupOperation, sc.m_subclientId, !enabled,
                                                    static_cast<long>(record[2]), record[3]);
    return ItemEnd::Next;
}

// 8554: the subclient's system-state backup; below release 12 a Windows
// subclient other than the default one switches its own flag too.
ItemEnd systemStateItem(SubclientEdit& edit) {
    constexpr uint32_t kOff = 0x53000264, kOn = 0x53000265;
    constexpr int kOrdinarySet = 0, kWindowsPolicy = 2;
    EvSubClient& sc = edit.sc;
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    bool isDefault = false;
    subclient->isDefaultSubclient(isDefault, edit.tran());
    const bool companion = !isDefault && !clientAtRelease(sc.m_clientId, 12);
    int policyKind = 0;
    SubclientPolicy(sc.m_backupSetId).getSubclientPolicyjOVType(policyKind, edit.tran());
    if (policyKind != kWindowsPolicy && !(policyKind == kOrdinarySet && !edit.archivingFlag)) return ItemEnd::Next;
    const bool on = edit.flag();
    bool stored = false;
    subclient->isSystemState(stored, edit.tran());
    if (stored == on && sc.m_operation != 1) return ItemEnd::Next;
    on ? subclient->setSystemState(edit.tran()) : subclient->clearSystemState(edit.tran());
    subclient->update(edit.tran());
    if (companion)
        if (auto* windows = agentSlot<Win2KFsSubclientConfiguration>(edit)) windows->setSystemStateSet(on, edit.tran());
    edit.recordFlag(on ? kOn : kOff, true);
    return ItemEnd::Next;
}

// 8499: the backup-set property flags, and the marks the storage-policy item
// acts on; a mark whose agent or backup-set name is missing keeps its value.
ItemEnd backupSetFlagsItem(SubclientEdit& edit) {
    constexpr uint32_t kOnDemand = 0x4, kCdrFileSystem = 0x200, kNetAppImage = 0x400, kWildcardContent = 0x800,
                       kComplianceArchiver = 0x4000;
    EvSubClient& sc = edit.sc;
    const uint32_t flags = edit.number();
    edit.backupSetFlags = flags;
    edit.backupSetFlagsReceived = true;
    edit.event.DebugLvl(kTag, 10, "Got BACKUPSET_PROPERTIES_FLAGS_ITEM with value [%ld].", static_cast<long>(flags));
    if (sc.m_gotBackupSetName) {
        if (sc.m_appType == AppType::WinFsDataMigrator) {
            edit.cdrFileSystem = (flags & kCdrFileSystem) != 0;
            edit.onDemand = (flags & kOnDemand) != 0;
        } else if (sc.m_appType == AppType::ExchangeMailboxClassic) {
            edit.complianceArchiver = (flags & kComplianceArchiver) != 0;
        } else if (sc.m_appType == AppType::Nas) {
            edit.netAppImage = (flags & kNetAppImage) != 0;
        }
    }
    edit.wildcardContent = (flags & kWildcardContent) != 0;
    return ItemEnd::Next;
}

ItemEnd archivingItem(SubclientEdit& edit) {
    edit.event.DebugLvl(kTag, 3, "Got a Archiving ITEM at backupset");
    edit.archivingFlag = edit.number() == 1;
    return ItemEnd::Next;
}

ItemEnd dataPathItem(SubclientEdit& edit) {
    AppToDataPathItem path;
    std::memcpy(&path, edit.sc.m_itemBuffer.data(), std::min<size_t>(edit.itemLength, sizeof path));
    edit.sc.m_dataPaths.push_back(path);
    return ItemEnd::Next;
}

// 7991: "ON", "OFF" or "NOTSET" (stored as nothing); any other text is
// passed over.
ItemEnd unicodeFileHistoryItem(SubclientEdit& edit) {
    auto* nas = agentSlot<NASFsSubclientConfiguration>(edit);
    if (!nas) return ItemEnd::Next;
    const std::string wanted = edit.text();
    if (wanted != "ON" && wanted != "OFF" && wanted != "NOTSET") return ItemEnd::Next;
    std::string stored;
    nas->getUnicodeFileHistory(stored, edit.tran());
    if (stored.empty()) stored = "NOTSET";
    if (stored == wanted) return ItemEnd::Next;
    nas->setUnicodeFileHistory(wanted == "NOTSET" ? std::string() : wanted, edit.tran());
    return ItemEnd::Next;
}

// 7231: the Exchange event check, its switch and its time.
ItemEnd exchangeEventCheckItem(SubclientEdit& edit) {
    constexpr uint32_t kTimeChanged = 0x530002A3, kEnabled = 0x530002A4, kDisabled = 0x530002A5;
    EvSubClient& sc = edit.sc;
    if (!AppTypeSet::exchangeEventCheckAgents(sc.m_appType)) return ItemEnd::Next;
    auto* exchange = agentSlot<MsExchangeSubclient>(edit);
    if (!exchange) {
        edit.event.Error(kTag, "No msexconf object.  AppType[%d]", static_cast<int>(sc.m_appType));
        return ItemEnd::Fail;
    }
    uint32_t value[2] = {};
    std::memcpy(value, sc.m_itemBuffer.data(), std::min<size_t>(edit.itemLength, sizeof value));
    const bool enable = value[0] != 0;
    bool storedEnable = false;
    long storedTime = 0;
    exchange->getLastExchangeEventCheckTimeEnable(storedEnable, edit.tran());
    exchange->getLastExchangeEventCheckTime(storedTime, edit.tran());
    if (enable != storedEnable) {
        exchange->setLastExchangeEventCheckTimeEnable(enable, edit.tran());
        edit.recordFlag(enable ? kEnabled : kDisabled, true);
    }
    if (static_cast<long>(value[1]) != storedTime) {
        exchange->setLastExchangeEventCheckTime(static_cast<long>(value[1]), edit.tran());
        edit.recordFlag(kTimeChanged, true);
    }
    return ItemEnd::Next;
}

// 8581: the backup of a workstation's deleted files, from release 14.
ItemEnd workstationDeletedFilesItem(SubclientEdit& edit) {
    constexpr uint32_t kChanged = 0x530003D6, kOnText = 0x53000057, kOffText = 0x53000058;
    EvSubClient& sc = edit.sc;
    if (!clientAtRelease(sc.m_clientId, 14)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    const bool on = edit.flag();
    bool stored = false;
    if (int rc = subclient->isBkupWkstationDeleteFiles(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc))
        edit.event.Error(kTag,
                         "Error retrieving [Backup workstation Deleted Files] property for subClient[%d], error[%d]",
                         static_cast<int>(sc.m_subclientId), rc);
    if (stored == on) return ItemEnd::Next;
    if (int rc = subclient->setBkupWkstationDeleteFiles(on, edit.tran())) {
        edit.event.Error(kTag, "Error %s [Backup workstation Deleted Files] property for subClient[%d], error[%d]",
                         on ? "setting" : "clearing", static_cast<int>(sc.m_subclientId), rc);
        return ItemEnd::Next;
    }
    edit.recordText(kChanged, edit.event.evPrintf(on ? kOnText : kOffText).c_str());
    return ItemEnd::Next;
}

const ItemBody kActivityFlags{activityFlagsItem}, kBackupActivity{backupActivityItem},
    kContentIndexingActivity{contentIndexingActivityItem}, kReEnable{reEnableItem}, kSystemState{systemStateItem},
    kBackupSetFlags{backupSetFlagsItem}, kArchiving{archivingItem}, kDataPath{dataPathItem},
    kUnicodeFileHistory{unicodeFileHistoryItem}, kExchangeEventCheck{exchangeEventCheckItem},
    kWorkstationDeletedFiles{workstationDeletedFilesItem};

}  // namespace

std::vector<EditorItem> activityItemRows() {
    return {
        {Item::ActivityFlags, "SUB_CLIENT_ACTIVITY_CONTROL_FLAGS_ITEM", kFamily, &kActivityFlags},
        {Item::ActivityEnable, "SUB_CLIENT_BACKUP_ACTIVITY_ITEM", kFamily, &kBackupActivity},
        {Item::ActivityDelay, "SUB_CLIENT_ONLINE_CONTENT_INDEX_ACTIVITY_ITEM", kFamily, &kContentIndexingActivity},
        {Item::ActivityReenableTime, "SUB_CLIENT_ACTIVITY_REENABLE_TIME_ITEM", kFamily, &kReEnable},
        {Item::SystemStateSubclient, "SUB_CLIENT_SYSTEM_STATE_ITEM", kFamily, &kSystemState},
        {Item::BackupSetFlags, "BACKUPSET_PROPERTIES_FLAGS_ITEM", kFamily, &kBackupSetFlags},
        {Item::BackupSetArchiving, "BACKUPSET_ARCHIVING_ITEM", kFamily, &kArchiving},
        {Item::SubclientDataPath, "SUB_CLIENT_DATA_PATH_ITEM", kFamily, &kDataPath},
        {Item::UnicodeFileHistory, "SUB_CLIENT_NAS_UNICODE_FILE_HISTORY_ITEM", kFamily, &kUnicodeFileHistory},
        {Item::ExchangeEventCheck, "SUB_CLIENT_EXCHANGE_EVENT_CHECK_TIME_ITEM", kFamily, &kExchangeEventCheck},
        {Item::WorkstationDeleteFiles, "SUB_CLIENT_BACKUP_WORKSTATION_DELETED_FILES_ITEM", kFamily,
         &kWorkstationDeletedFiles},
    };
}
