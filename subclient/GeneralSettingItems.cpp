// Single settings of the subclient being edited: retention and versions,
// the volume shadow copy options, ACL collection and folder threads, the
// service-level values, drive subclients, Exchange archiving jobs, the
// pre- and post-log commands, the backup set's description and the
// subclient's time zone.

#include "Db/Proc/TM_ResetRunTimesForClient.h"
#include "Db/Tbl/SchedTimeZone.h"
#include "catalogue/AppType.h"
#include "catalogue/items/ArchivingLookups.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/SubclientActivity.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/ServiceRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/ItemWriters.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "General subclient setting items";

bool notPolicyAssociated(const SubclientEdit& edit) { return edit.subclientPolicyId == 0; }

// The configuration of the request's agent.
SubclientConf* agentConf(SubclientEdit& edit) {
    return edit.sc.returnSubclientConfByApptype(edit.sc.m_appType, edit.sc.m_backupSetId);
}
// The same, kept as the request's configuration.
SubclientConf* keptConf(SubclientEdit& edit) {
    edit.sc.m_subclientConf = agentConf(edit);
    return edit.sc.m_subclientConf;
}
SubclientConf* heldConf(SubclientEdit& edit) {
    if (!edit.sc.m_subclientConf) keptConf(edit);
    return edit.sc.m_subclientConf;
}
SubclientConf* confOrLogged(SubclientEdit& edit) {
    SubclientConf* conf = keptConf(edit);
    if (!conf)
        edit.event.Error(kTag,
                         "Unable to get conf object and complete subclient update for writeSubclientContent, "
                         "apptype [%d]",
                         static_cast<int>(edit.sc.m_appType));
    return conf;
}
MsXchgArchiverSubclient* archiverConf(SubclientEdit& edit) {
    constexpr size_t kArchiverSlot = 15;
    return dynamic_cast<MsXchgArchiverSubclient*>(edit.sc.m_agentConfSlots[kArchiverSlot - 1]);
}

bool isDrive(SubclientEdit& edit) {
    Subclient* subclient = requestSubclient(edit);
    bool drive = false;
    return subclient && subclient->isKestrumDriveSubclient(drive, edit.tran()) == kEntityOk && drive;
}

bool gotAppType(const SubclientEdit& edit) { return edit.sc.m_gotAppType; }
bool policyFreeWithAppType(const SubclientEdit& edit) { return notPolicyAssociated(edit) && gotAppType(edit); }
bool preserveAccessTimeAgents(const SubclientEdit& edit) {
    return AppTypeSet::preserveAccessTimeAgents(edit.sc.m_appType);
}
bool spRetentionApplies(const SubclientEdit& edit) {
    return notPolicyAssociated(edit) &&
           (AppTypeSet::fileSystemDefaults(edit.sc.m_appType) || isDrive(const_cast<SubclientEdit&>(edit)));
}
bool archiverAgents(const SubclientEdit& edit) { return AppTypeSet::archiverBackupLevelAgents(edit.sc.m_appType); }

using Sc = Subclient;
using Conf = SubclientConf;
template <class Passed>
using SubclientSetOnly = SetOnly<Sc, Passed>;

// The set-only rows: written unread, never recorded.
const SubclientSetOnly<bool> kExtendedRetention{requestSubclient, &Sc::setExtendedStoragePolicyRetention,
                                                ITEM_RETURNED_FROM(setExtendedStoragePolicyRetention)};
const SubclientSetOnly<bool> kRetainOnSource{requestSubclient, &Sc::setRetainItemsOnSourceIndefinitely,
                                             ITEM_RETURNED_FROM(setRetainItemsOnSourceIndefinitely)};
const SubclientSetOnly<int> kSynthFullDays{requestSubclient, &Sc::setNumberOfDaysOfSynthFullVersions,
                                           ITEM_RETURNED_FROM(setNumberOfDaysOfSynthFullVersions)};
const SubclientSetOnly<bool> kPolicyRetention{requestSubclient, &Sc::setSubClientPolicyHasRetention,
                                              ITEM_RETURNED_FROM(setSubClientPolicyHasRetention)};
const SubclientSetOnly<bool> kArchiveRetention{requestSubclient, &Sc::setArchiveRetentionMode,
                                               ITEM_RETURNED_FROM(setArchiveRetentionMode)};
const SubclientSetOnly<bool> kRedundancy{requestSubclient, &Sc::setEnableRedundancyForDataBackedup,
                                         ITEM_RETURNED_FROM(setEnableRedundancyForDataBackedup)};
const SubclientSetOnly<int> kOlderVersions{requestSubclient, &Sc::setOlderFileVersionMode,
                                           ITEM_RETURNED_FROM(setOlderFileVersionMode)};
const SubclientSetOnly<std::string> kDiskCleanup{requestSubclient, &Sc::setDiskCleanupFileTypesXML,
                                                 ITEM_RETURNED_FROM(setDiskCleanupFileTypesXML)};
const SubclientSetOnly<std::string> kReferenceContent{requestSubclient, &Sc::setReferenceCopyContent,
                                                      "Unable to setReferenceCopyContent, error [%d]"};
const SubclientSetOnly<std::string> kReferenceAssociation{requestSubclient, &Sc::setReferenceCopyAssociation,
                                                          "Unable to setReferenceCopyAssociation, error [%d]"};
const SubclientSetOnly<int> kRetainDaily{requestSubclient, &Sc::setRetainDailyVersionPeriod,
                                         "Error [%d] returned from setRetainDailyVersionPeriod for parameter [%d]"};
const SubclientSetOnly<int> kRetainWeekly{requestSubclient, &Sc::setRetainWeeklyVersionPeriod,
                                          "Error [%d] returned from setRetainWeeklyVersionPeriod for parameter [%d]"};
const SubclientSetOnly<int> kRetainMonthly{requestSubclient, &Sc::setRetainMonthlyVersionPeriod,
                                           "Error [%d] returned from setRetainMonthlyVersionPeriod for parameter [%d]"};

// The compare-and-set rows.
const CompareAndSet<SettingKind::NormalisedFlag, Sc, bool> kAclCollection{
    requestSubclient,
    &Sc::isACLCollectionEnabled,
    &Sc::setACLCollectionEnabled,
    {0x53000539, 0x5300053A, false},
    {"isACLCollectionEnabled failed with error code %d", "setACLCollectionEnabled failed with error code %d"}};
const CompareAndSet<SettingKind::NormalisedFlag, Conf, bool> kPreserveAccessTime{
    heldConf,
    &Conf::getTrindlePrserveAccessTime,
    &Conf::setTrindlePrserveAccessTime,
    {0x530003F3, 0x530003F4, false},
    {nullptr, "Error [%d] returned from setTrindlePrserveAccessTime"},
    preserveAccessTimeAgents};
const CompareAndSet<SettingKind::NormalisedFlag, Conf, bool> kSpBasedRetention{agentConf,
                                                                               &Conf::isUseSPBasedDaysRetention,
                                                                               &Conf::setUseSPBasedDaysRetention,
                                                                               {0x53000584, 0x53000585, false},
                                                                               {},
                                                                               spRetentionApplies};
const CompareAndSet<SettingKind::Number, Conf, int> kExchangeStreams{
    keptConf,
    &Conf::getMaxNumberOfStreamsExchange,
    &Conf::setMaxNumberOfStreamsExchange,
    {0x530005B2},
    {nullptr, "Error setting Number Of Backup Streams."},
    policyFreeWithAppType};
const CompareAndSet<SettingKind::Number, MsXchgArchiverSubclient, int> kJobMessages{
    archiverConf,
    &MsXchgArchiverSubclient::getNumberJobMessages,
    &MsXchgArchiverSubclient::setNumberJobMessages,
    {0x530005BC},
    {},
    archiverAgents};
const CompareAndSet<SettingKind::Number, MsXchgArchiverSubclient, int> kJobHours{
    archiverConf,
    &MsXchgArchiverSubclient::getNumberJobHours,
    &MsXchgArchiverSubclient::setNumberJobHours,
    {0x530005BD},
    {},
    archiverAgents};
ItemEnd folderThreadCountItem(SubclientEdit& edit) {
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int stored = 0;
    if (int rc = subclient->getFolderLevelThreadCount(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc)) {
        edit.event.Error(kTag, "getFolderLevelThreadCount failed with error code %d", rc);
        return ItemEnd::Fail;
    }
    const int wanted = static_cast<int>(edit.number());
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = subclient->setFolderLevelThreadCount(wanted, edit.tran())) {
        edit.event.Error(kTag, "setFolderLevelThreadCount failed with error code %d", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

ItemEnd folderThreadsItem(SubclientEdit& edit) {
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    bool stored = false;
    if (int rc = subclient->isEnableFolderLevelMultiThreading(stored, edit.tran());
        rc && !SubclientEdit::readsAsDefault(rc)) {
        edit.event.Error(kTag, "isEnableFolderLevelMultiThreading failed with error code %d", rc);
        return ItemEnd::Fail;
    }
    if (stored == edit.flag()) return ItemEnd::Next;
    if (int rc = subclient->setEnableFolderLevelMultiThreading(edit.flag(), edit.tran())) {
        edit.event.Error(kTag, "setEnableFolderLevelMultiThreading failed with error code %d", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

// 9606: only the options 1 and 2 have a record.
ItemEnd vssOptionsItem(SubclientEdit& edit) {
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int stored = 0;
    if (int rc = subclient->getUseVSSOptions(stored, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc)) {
        edit.event.Error(kTag, "Error [%d] returned from getUseVSSOptions", rc);
        return ItemEnd::Fail;
    }
    const int wanted = static_cast<int>(edit.number());
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = subclient->setUseVSSOptions(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setUseVSSOptions", rc);
        return ItemEnd::Fail;
    }
    if (wanted == 1) edit.recordChange(0x530002EE);
    if (wanted == 2) edit.recordChange(0x53000471);
    return ItemEnd::Next;
}

// A service-level value of the configuration, with its debug line.
template <class Stored>
ItemEnd serviceLevelItem(SubclientEdit& edit, int (Conf::*get)(Stored&, void*), int (Conf::*set)(Stored, void*),
                         const char* failure, const char* changed, uint32_t onId, uint32_t offId) {
    SubclientConf* conf = confOrLogged(edit);
    if (!conf) return ItemEnd::Next;
    Stored stored{};
    (conf->*get)(stored, edit.tran());
    const Stored wanted = static_cast<Stored>(edit.number());
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = (conf->*set)(wanted, edit.tran())) {
        edit.event.Error(kTag, failure, rc);
        return ItemEnd::Fail;
    }
    unsigned long confSubclient = 0;
    conf->getSubclientId(confSubclient);
    if constexpr (std::is_same_v<Stored, bool>) {
        edit.event.Debug(kTag, changed, static_cast<long>(confSubclient), wanted ? "Enabled" : "Disabled");
        edit.recordChange(wanted ? onId : offId);
    } else {
        edit.event.Debug(kTag, changed, static_cast<long>(confSubclient), static_cast<long>(wanted));
        edit.recordChange(onId);
    }
    return ItemEnd::Next;
}

ItemEnd excludeFromSlaItem(SubclientEdit& edit) {
    return serviceLevelItem<bool>(
        edit, &Conf::getExcludeFromSLA, &Conf::setExcludeFromSLA, ITEM_RETURNED_FROM(setExcludeFromSLA),
        "Exclude From SLA changed for Subclient id:[%ld] value:[%s].", 0x530005B6, 0x530005B7);
}
ItemEnd ignoreStrikesItem(SubclientEdit& edit) {
    return serviceLevelItem<unsigned>(
        edit, &Conf::getIgnoreStrikesBefore, &Conf::setIgnoreStrikesBefore, ITEM_RETURNED_FROM(setIgnoreStrikesBefore),
        "Ignore Strikes Before changed for Subclient id:[%ld] value:[%ld].", 0x53000618, 0);
}
ItemEnd rpoItem(SubclientEdit& edit) {
    return serviceLevelItem<int>(edit, &Conf::getRPOMinutes, &Conf::setRPOMinutes, ITEM_RETURNED_FROM(setRPOMinutes),
                                 "RPO Minutes changed for Subclient id:[%ld] value:[%ld].", 0x53000637, 0);
}
ItemEnd rtoItem(SubclientEdit& edit) {
    return serviceLevelItem<int>(edit, &Conf::getRTOMinutes, &Conf::setRTOMinutes, ITEM_RETURNED_FROM(setRTOMinutes),
                                 "RTO Minutes changed for Subclient id:[%ld] value:[%ld].", 0x53000638, 0);
}

// A setting of a workstation drive subclient.
ItemEnd driveSettingItem(SubclientEdit& edit, int (Conf::*get)(int&, void*), int (Conf::*set)(int, void*),
                         const char* notDrive, const char* failure, uint32_t messageId) {
    if (!notPolicyAssociated(edit) || !gotAppType(edit)) return ItemEnd::Next;
    SubclientConf* conf = keptConf(edit);
    if (!conf) return ItemEnd::Next;
    if (!isDrive(edit)) {
        edit.event.Error(kTag, "%s", notDrive);
        return ItemEnd::Next;
    }
    int stored = 0;
    (conf->*get)(stored, edit.tran());
    const uint32_t wanted = edit.number();
    if (stored == static_cast<int>(wanted)) return ItemEnd::Next;
    if ((conf->*set)(static_cast<int>(wanted), edit.tran())) {
        edit.event.Error(kTag, "%s", failure);
        return ItemEnd::Fail;
    }
    edit.recordChange(messageId, stored, static_cast<unsigned long>(wanted));
    return ItemEnd::Next;
}

ItemEnd trashRetentionItem(SubclientEdit& edit) {
    return driveSettingItem(edit, &Conf::getTrashCanRetentionInDays, &Conf::setTrashCanRetentionInDays,
                            "Received item [TRASH_RETENTION_DAYS] for non-kestrum drive subclient.",
                            "Error setting Trash can retention days.", 0x530005CE);
}
ItemEnd driveVersionsItem(SubclientEdit& edit) {
    return driveSettingItem(edit, &Conf::getNumberOfVersionsInDrive, &Conf::setNumberOfVersionsInDrive,
                            "Received item [DRIVE_VERSIONS] for non-kestrum drive subclient.",
                            "Error setting versions for drive.", 0x530002B6);
}
ItemEnd driveGracePeriodItem(SubclientEdit& edit) {
    return driveSettingItem(edit, &Conf::getGracePeriodForVersionsForDrive, &Conf::setGracePeriodForVersionsForDrive,
                            "Received item [DRIVE_VERSION_GRACE_PERIOD] for non-kestrum drive subclient.",
                            "Error setting versions for drive.", 0x530005CF);
}

// 9659: the VSS destination of a subclient that backs up its deduplication
// database.
ItemEnd vssDestinationItem(SubclientEdit& edit) {
    constexpr uint32_t kDestinationChanged = 0x5300059C;
    if (!AppTypeSet::vssDestinationAgents(edit.sc.m_appType)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int ddb = 0;
    if (int rc = subclient->getDDBbackupFlag(ddb, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc)) {
        edit.event.Error(kTag, "Error [%d] returned from getDDBbackupFlag", rc);
        return ItemEnd::Fail;
    }
    if (!ddb) return ItemEnd::Next;
    std::string stored;
    if (int rc = subclient->getVSSDestination(stored, nullptr); rc && !SubclientEdit::readsAsDefault(rc)) {
        edit.event.Error(kTag, "Error [%d] returned from getVSSDestination", rc);
        return ItemEnd::Fail;
    }
    const std::string wanted = edit.text();
    if (stored == wanted) return ItemEnd::Next;
    const std::string name = subclientNameOf(*subclient, edit.tran());
    if (int rc = subclient->setVSSDestination(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setVSSDestination", rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kDestinationChanged, stored, wanted, name);
    return ItemEnd::Next;
}

// 9613: the do-not-archive window of an Exchange mailbox-archiving subclient.
std::string windowTime(long when) {
    constexpr uint32_t kNoTime = 0x5300052D;
    return when < 0 ? EvEvent().evPrintf(kNoTime) : std::to_string(when);
}

ItemEnd archiveWindowItem(SubclientEdit& edit) {
    constexpr unsigned long kMailboxArchiving = 54;
    constexpr size_t kExchangeSlot = 14;
    if (edit.sc.m_appType != kMailboxArchiving) return ItemEnd::Next;
    auto* conf = dynamic_cast<MsXchg55MBoxDataMigratorSubclient*>(edit.sc.m_agentConfSlots[kExchangeSlot - 1]);
    if (!conf) return ItemEnd::Next;
    using Archiving = MsXchg55MBoxDataMigratorSubclient;
    struct Bound {
        int (Archiving::*get)(long&, void*);
        int (Archiving::*set)(long, void*);
        const char* failure;
        uint32_t messageId;
    };
    const Bound bounds[] = {
        {&Archiving::getDoNotArchiveBeforeTime, &Archiving::setDoNotArchiveBeforeTime,
         ITEM_RETURNED_FROM(setDoNotArchiveBeforeTime), 0x5300052B},
        {&Archiving::getDoNotArchiveAfterTime, &Archiving::setDoNotArchiveAfterTime,
         ITEM_RETURNED_FROM(setDoNotArchiveAfterTime), 0x5300052C},
    };
    long stored[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) (conf->*bounds[i].get)(stored[i], edit.tran());
    for (size_t i = 0; i < 2; ++i) {
        uint32_t wanted = 0;
        if (edit.itemLength >= 4 * (i + 1)) std::memcpy(&wanted, edit.sc.m_itemBuffer.data() + 4 * i, 4);
        if (stored[i] == static_cast<long>(wanted)) continue;
        if (int rc = (conf->*bounds[i].set)(static_cast<long>(wanted), edit.tran())) {
            edit.event.Error(kTag, bounds[i].failure, rc);
            return ItemEnd::Fail;
        }
        edit.recordChange(bounds[i].messageId, windowTime(stored[i]), std::to_string(wanted));
    }
    return ItemEnd::Next;
}

ItemEnd backupSetDescriptionItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_backupSetId == 0) return ItemEnd::Next;
    BackupSet backupSet(sc.m_backupSetId);
    std::string stored;
    backupSet.getUserDescritpion(stored, nullptr);
    const std::string wanted = edit.text();
    if (stored == wanted) return ItemEnd::Next;
    int rc = backupSet.setUserDescritpion(wanted, edit.tran());
    if (rc == 0) rc = backupSet.update(edit.tran());
    if (rc) {
        edit.event.Error(kTag, "Error [%d] USER_DESCRIPTION_ITEM not set for BackupSet ", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

// The pre- or post-log command: empty removes it, a new one replaces it.
ItemEnd logCommandItem(SubclientEdit& edit, bool pre) {
    if (!notPolicyAssociated(edit)) return ItemEnd::Next;
    ApplicationId& app = edit.sc.m_appId;
    const std::string wanted = edit.text(4);
    int status = 0;
    if (wanted.empty()) {
        const int rc = pre ? app.delPreCommand(KZ_PRECOMMAND_LOG, edit.tran(), &status)
                           : app.delPostCommand(KZ_POSTCOMMAND_LOG, edit.tran(), &status);
        if (rc) {
            edit.event.Error(kTag, pre ? "Delete PreLog Command Failed\n" : "Delete PostLog Command Failed\n");
            return ItemEnd::Fail;
        }
        return ItemEnd::Next;
    }
    std::string stored;
    const int read = pre ? app.getPreCommand(KZ_PRECOMMAND_LOG, stored, edit.tran())
                         : app.getPostCommand(KZ_POSTCOMMAND_LOG, stored, edit.tran());
    if (read && !SubclientEdit::readsAsDefault(read)) {
        edit.event.Error(
            kTag, pre ? "Error [%d] returned from getPreCommand" : "Error [%d] returned from getPostCommand", read);
        return ItemEnd::Fail;
    }
    if (stored == wanted) return ItemEnd::Next;
    const int rc = pre ? app.addPreCommand(KZ_PRECOMMAND_LOG, wanted, edit.tran(), &status)
                       : app.addPostCommand(KZ_POSTCOMMAND_LOG, wanted, edit.tran(), &status);
    if (rc) {
        edit.event.Error(kTag, pre ? "Add PreLog Command Failed\n" : "Add PostLog Command Failed\n");
        return ItemEnd::Fail;
    }
    edit.recordChange(pre ? 0x53000606 : 0x53000605, stored, wanted);
    return ItemEnd::Next;
}

ItemEnd preLogCommandItem(SubclientEdit& edit) { return logCommandItem(edit, true); }
ItemEnd postLogCommandItem(SubclientEdit& edit) { return logCommandItem(edit, false); }

// 9782: the post-log backup runs also when the backup fails.
ItemEnd postLogOnFailureItem(SubclientEdit& edit) {
    constexpr int kRunPostLogBackupFails = 0x10;
    if (!notPolicyAssociated(edit)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int word = 0;
    if (int rc = subclient->getPrePostOption(word, edit.tran()); rc && !SubclientEdit::readsAsDefault(rc)) {
        edit.event.Error(kTag, "Error [%d] returned from getPrePostOption", rc);
        return ItemEnd::Fail;
    }
    if (edit.number() != 0) word |= kRunPostLogBackupFails;
    int rc = subclient->setPrePostOption(word, edit.tran());
    if (rc == 0) rc = subclient->update(edit.tran());
    if (rc) {
        edit.event.Error(kTag, "Error [%d] returned from setPrePostOption, while setting APP_RUN_POST_LOG_BACKUP_FAILS",
                         rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

// The zone of SchedTimeZone id `id` as a subclient keeps it: from the
// entity library, else from the table itself; false when neither knows it.
bool zoneOf(SubclientEdit& edit, uint32_t id, TimeZoneData& zone) {
    TimeZoneInfo info;
    info.values[0] = id;
    auto fill = [&](long long bias, const std::string& name) {
        zone = TimeZoneData();
        zone.id = id;
        zone.offset = -bias;
        std::strncpy(zone.name, name.c_str(), sizeof zone.name - 1);
    };
    if (AppTimeZone().getTimeZone(info, edit.tran()) == 0) {
        fill(info.values[2], info.name);
        return true;
    }
    SchedTimeZone row(static_cast<DBtran*>(edit.tran()));
    row.setWhere("TimeZoneID = '%s'", std::to_string(id).c_str());
    if (getOneRow(&row, false, -1, 0) != 0) return false;
    fill(row.getDataPtr()->Bias, row.getDataPtr()->TimeZoneName);
    return true;
}

// 9820: the subclient's time zone; a virtual-server subclient's schedules
// are computed again.
ItemEnd timeZoneItem(SubclientEdit& edit) {
    constexpr uint32_t kZoneChanged = 0x4A00055C;
    EvSubClient& sc = edit.sc;
    if (sc.m_subclientId == 0) {
        edit.event.Error(kTag, "Bad SubClientId[0] when processing item [SUBCLIENT_TIMEZONE_ITEM]");
        return ItemEnd::Next;
    }
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    const uint32_t id = edit.number();
    unsigned long stored = 0;
    subclient->getSubclientTimeZoneId(stored, edit.tran());
    if (stored == id) return ItemEnd::Next;
    edit.event.Debug(kTag, "Changed time zone id [%d] to [%d]", static_cast<int>(stored), static_cast<int>(id));
    TimeZoneData zone, old;
    if (!zoneOf(edit, id, zone)) {
        edit.event.Error(kTag, "Time zone id [%d] is not known", static_cast<int>(id));
        return ItemEnd::Fail;
    }
    subclient->getTimeZone(old, edit.tran());
    if (int rc = subclient->setSubclientTimeZoneId(id, edit.tran())) {
        sc.m_lastErrorCode = static_cast<uint32_t>(rc);
        edit.event.Error(kTag, "Error[%d] calling setSubclientTimeZoneId(). [%s]", rc,
                         subclient->getErrorString(rc).c_str());
        return ItemEnd::Fail;
    }
    if (int rc = subclient->setTimeZone(zone, edit.tran())) {
        sc.m_lastErrorCode = static_cast<uint32_t>(rc);
        edit.event.Error(kTag, "Error[%d] calling setTimeZone(). [%s]", rc, subclient->getErrorString(rc).c_str());
        return ItemEnd::Fail;
    }
    edit.recordChange(kZoneChanged, old.name, zone.name);
    if (sc.m_appType != AppType::VirtualServer) return ItemEnd::Next;
    edit.event.Debug(kTag, "As timezone changed, resetting schedule runtimes for subclient [%d]",
                     static_cast<int>(sc.m_subclientId));
    TM_ResetRunTimesForClient reset(static_cast<DBtran*>(edit.tran()));
    reset.setValues(0, static_cast<int>(sc.m_subclientId));
    const int rc = getOneRow(&reset, false, -1, 0);
    if (rc != 0 || reset.getDataPtr()->errorCode != 0)
        edit.event.Error(kTag,
                         "TM_ResetRunTimesForClient stored procedure execution failed for subclientId [%d]. Error "
                         "code [%d]",
                         static_cast<int>(sc.m_subclientId), rc != 0 ? rc : reset.getDataPtr()->errorCode);
    return ItemEnd::Next;
}

const ItemBody kFolderThreadsBody{folderThreadsItem}, kFolderThreadCount{folderThreadCountItem},
    kVssOptions{vssOptionsItem}, kExcludeFromSla{excludeFromSlaItem}, kIgnoreStrikes{ignoreStrikesItem}, kRpo{rpoItem},
    kRto{rtoItem}, kTrashRetention{trashRetentionItem}, kDriveVersions{driveVersionsItem},
    kDriveGracePeriod{driveGracePeriodItem}, kVssDestination{vssDestinationItem},
    kBackupSetDescription{backupSetDescriptionItem}, kArchiveWindow{archiveWindowItem},
    kPreLogCommand{preLogCommandItem}, kPostLogCommand{postLogCommandItem}, kPostLogOnFailure{postLogOnFailureItem},
    kTimeZone{timeZoneItem};

}  // namespace

std::vector<EditorItem> generalSettingItemRows() {
    return {
        {Item::ExtendedStoragePolicyRetention, "EXTENDED_SP_RETENTION_ITEM", kFamily, &kExtendedRetention},
        {Item::RetainItemsOnSource, "RETAIN_ITEMS_ON_SOURCE_ITEM", kFamily, &kRetainOnSource},
        {Item::SynthFullVersionDays, "SYNTH_FULL_VERSION_DAYS_ITEM", kFamily, &kSynthFullDays},
        {Item::PolicyHasRetention, "SUBCLIENT_POLICY_HAS_RETENTION_ITEM", kFamily, &kPolicyRetention},
        {Item::ArchiveRetentionMode, "ARCHIVE_RETENTION_MODE_ITEM", kFamily, &kArchiveRetention},
        {Item::RedundancyForBackedUpData, "REDUNDANCY_FOR_DATA_BACKED_UP_ITEM", kFamily, &kRedundancy},
        {Item::OlderFileVersionMode, "OLDER_FILE_VERSION_MODE_ITEM", kFamily, &kOlderVersions},
        {Item::DiskCleanupFileTypes, "DISK_CLEANUP_FILE_TYPES_ITEM", kFamily, &kDiskCleanup},
        {Item::ReferenceCopyContent, "REFERENCE_COPY_CONTENT_ITEM", kFamily, &kReferenceContent},
        {Item::ReferenceCopyAssociation, "REFERENCE_COPY_ASSOCIATION_ITEM", kFamily, &kReferenceAssociation},
        {Item::RetainDailyVersions, "RETAIN_DAILY_VERSIONS_ITEM", kFamily, &kRetainDaily},
        {Item::RetainWeeklyVersions, "RETAIN_WEEKLY_VERSIONS_ITEM", kFamily, &kRetainWeekly},
        {Item::RetainMonthlyVersions, "RETAIN_MONTHLY_VERSIONS_ITEM", kFamily, &kRetainMonthly},
        {Item::VssOptions, "SUB_CLIENT_VSS_OPTIONS_ITEM", kFamily, &kVssOptions},
        {Item::AclCollection, "SUB_CLIENT_ACL_COLLECTION_ITEM", kFamily, &kAclCollection},
        {Item::PreserveAccessTime, "SUB_CLIENT_PRESERVE_ACCESS_TIME_ITEM", kFamily, &kPreserveAccessTime},
        {Item::SpBasedDaysRetention, "SUB_CLIENT_SP_BASED_DAYS_RETENTION_ITEM", kFamily, &kSpBasedRetention},
        {Item::MaxStreamsExchange, "SUB_CLIENT_MAX_STREAMS_EXCHANGE_ITEM", kFamily, &kExchangeStreams},
        {Item::ExcludeFromSla, "SUB_CLIENT_EXCLUDE_FROM_SLA_ITEM", kFamily, &kExcludeFromSla},
        {Item::IgnoreStrikesBefore, "SUB_CLIENT_IGNORE_STRIKES_BEFORE_ITEM", kFamily, &kIgnoreStrikes},
        {Item::RpoMinutes, "SUB_CLIENT_RPO_MINUTES_ITEM", kFamily, &kRpo},
        {Item::RtoMinutes, "SUB_CLIENT_RTO_MINUTES_ITEM", kFamily, &kRto},
        {Item::ArchiverJobMessages, "SUB_CLIENT_ARCHIVER_JOB_MESSAGES_ITEM", kFamily, &kJobMessages},
        {Item::ArchiverJobHours, "SUB_CLIENT_ARCHIVER_JOB_HOURS_ITEM", kFamily, &kJobHours},
        {Item::TrashCanRetentionDays, "TRASH_RETENTION_DAYS", kFamily, &kTrashRetention},
        {Item::DriveVersions, "DRIVE_VERSIONS", kFamily, &kDriveVersions},
        {Item::DriveVersionGracePeriod, "DRIVE_VERSION_GRACE_PERIOD", kFamily, &kDriveGracePeriod},
        {Item::FolderMultiThreading, "SUB_CLIENT_FOLDER_MULTI_THREADING_ITEM", kFamily, &kFolderThreadsBody},
        {Item::FolderThreadCount, "SUB_CLIENT_FOLDER_THREAD_COUNT_ITEM", kFamily, &kFolderThreadCount},
        {Item::VssDestination, "SUB_CLIENT_VSS_DESTINATION_ITEM", kFamily, &kVssDestination},
        {Item::ArchiveTimeWindow, "SUB_CLIENT_ARCHIVE_TIME_WINDOW_ITEM", kFamily, &kArchiveWindow},
        {Item::BackupSetUserDescription, "USER_DESCRIPTION_ITEM", kFamily, &kBackupSetDescription},
        {Item::SubclientPreLogCommand, "SUB_CLIENT_PRE_LOG_COMMAND_ITEM", kFamily, &kPreLogCommand},
        {Item::SubclientPostLogCommand, "SUB_CLIENT_POST_LOG_COMMAND_ITEM", kFamily, &kPostLogCommand},
        {Item::PostgreSqlPrePostLogOption, "SUB_CLIENT_RUN_POST_LOG_BACKUP_FAILS_ITEM", kFamily, &kPostLogOnFailure},
        {Item::SubclientTimeZone, "SUBCLIENT_TIMEZONE_ITEM", kFamily, &kTimeZone},
    };
}
