// The subclient's archive configuration (where compression runs, its second
// value and the network throttle), its own schedule policy, stub pruning,
// snapshot streams, the true-up options of file systems, the Office 365 mark
// of SharePoint and two flags of the NAS configuration.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/ItemWriters.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// Shared by the rows of this group: the first names the source in log and debug lines, the second
// is the family text that each row below carries.
constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Archive configuration, schedule and true-up items";

// A nonzero policy id means the subclient is tied to a subclient policy. The archive
// configuration, compression and schedule policy items then leave the request's values unapplied
// and end with Next, without an error or a log line.
bool policyAssociated(const SubclientEdit& edit) { return edit.subclientPolicyId != 0; }

// Stores nothing by itself: the number is parked in the edit, and compressionItem later sends it
// with the location and the throttle in one call. This item therefore has to be handled before the
// compression item, or that one works with whatever the edit held before.
ItemEnd archConfigValueItem(SubclientEdit& edit) {
    if (!policyAssociated(edit)) edit.archConfigValue = edit.number();
    return ItemEnd::Next;
}

// The text of a location for the change record. There is no case for 3, so it gives "Unknown" like
// any other unlisted number; int64_t takes the stored value and the request's unsigned number
// alike.
const char* compressionText(int64_t location) {
    switch (location) {
    case 0: return "Client";
    case 1: return "Brankel";
    case 2: return "Storage Policy";
    case 4: return "OFF";
    default: return "Unknown";
    }
}

// Compares location, second value and throttle with the stored configuration, queues a record for
// the differences and writes the three in one call. With a stored location of 0, a request for 2
// and the rest equal, createArchConfig runs once and the record goes from "Client" to "Storage
// Policy".
ItemEnd compressionItem(SubclientEdit& edit) {
    constexpr uint32_t kLocationChanged = 0x530002F8, kValueChanged = 0x530002FC, kThrottleChanged = 0x530002FB,
                       kThrottleSet = 0x55000341;
    EvSubClient& sc = edit.sc;
    if (policyAssociated(edit)) return ItemEnd::Next;
    const uint32_t location = edit.number();
    unsigned long appId = 0;
    if (int rc = sc.m_appId.getAppId(appId)) edit.event.Error(kTag, "Error [%d] returned from getAppId.", rc);
    GetArchConfigRet_t stored;
    // The stored configuration is read on the same transaction that the write below is given, so
    // the comparison and the update work on the same state.
    ArchiveManagerOQ::getArchConfig(appId, stored, sc.tran());
    CreateArchConfigArgs_t args;
    args.appId = appId;
    // The call takes the whole configuration, not a difference, so the fields that stay the same
    // have to be filled in as well.
    args.compressionLocation = static_cast<int>(location);
    args.value = static_cast<int>(edit.archConfigValue);
    args.networkThrottle = static_cast<int>(edit.networkThrottle);
    args.tran = sc.tran();
    // The changes are recorded once the configuration is stored.
    std::vector<std::function<void()>> records;
    bool changed = false;
    if (stored.compressionLocation != static_cast<int64_t>(location)) {
        // The record runs after this block has ended, so the old value is copied into the lambda.
        // The references to edit and location stay valid because the records run before the
        // function returns.
        records.push_back([&, old = stored.compressionLocation] {
            edit.recordChange(kLocationChanged, compressionText(old), compressionText(location));
        });
        changed = true;
    }
    if (stored.value != static_cast<int64_t>(edit.archConfigValue)) {
        records.push_back([&, old = stored.value] {
            edit.recordChange(kValueChanged, static_cast<uint64_t>(old), edit.archConfigValue);
        });
        changed = true;
    }
    // A request without a throttle keeps the stored one.
    if (edit.networkThrottle == -1) {
        // Here -1 means that the request brought no throttle. Copying the stored value keeps that
        // -1 from being written over it, and since `changed` is not touched, a missing throttle
        // alone causes no write.
        args.networkThrottle = static_cast<int>(stored.networkThrottle);
    } else if (sc.m_gotSubclientId || args.networkThrottle != 0) {
        // An existing subclient gets here with any throttle, a new one only with a nonzero one. A
        // new subclient that sends 0 skips the comparison, so the 0 alone does not trigger a
        // write.
        const uint32_t throttle = static_cast<uint32_t>(args.networkThrottle);
        // A throttle of 0 where none was set is stored but not recorded.
        if (stored.networkThrottle == -1 && throttle != 0) {
            // The first throttle has no old value to show, so it goes out as a finished text, both
            // to the alert and to the audit, instead of as an old and new pair.
            records.push_back([&, throttle] {
                const std::string text = "Throttle network bandwidth " + std::to_string(throttle);
                sc.m_alert.SetComments(kThrottleSet);
                sc.m_alert << text.c_str();
                edit.auditName(kThrottleSet, text.c_str());
            });
        } else if (stored.networkThrottle != -1 && stored.networkThrottle != static_cast<int64_t>(throttle)) {
            records.push_back([&, old = stored.networkThrottle, throttle] {
                edit.recordChange(kThrottleChanged, static_cast<uint64_t>(old), throttle);
            });
        }
        // Kept apart from the records because the two can differ. Stored -1 and a request of 0 on
        // an existing subclient sets `changed` without a record; stored 500 and a request of 800
        // gives both.
        if (stored.networkThrottle != static_cast<int64_t>(throttle)) changed = true;
    }
    if (!changed) return ItemEnd::Next;
    ArchiveManagerOQ manager(nullptr);
    CreateArchConfigRet_t result;
    // A nonzero result is a failure. It is logged and the item still ends with Next, but the
    // queued records are dropped, so no record reports a change that was not stored.
    if (manager.createArchConfig(&args, &result)) {
        edit.event.Error(kTag,
                         "Failed to set compression where value for halvorn=%d client=%d appType=%d instance=%d "
                         "backupSet=%d subClient=%d.",
                         static_cast<int>(sc.m_cellId), static_cast<int>(sc.m_clientId), static_cast<int>(sc.m_appType),
                         static_cast<int>(sc.m_instanceId), static_cast<int>(sc.m_backupSetId),
                         static_cast<int>(sc.m_subclientId));
        return ItemEnd::Next;
    }
    // Runs in the order of queueing: location, then value, then throttle.
    for (const auto& record : records) record();
    return ItemEnd::Next;
}

// Writes the policy id without reading the stored one first and without a change record. In
// contrast to the compression item, a failure here ends the item with Fail.
ItemEnd schedulePolicyItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (policyAssociated(edit)) return ItemEnd::Next;
    // The looked-up configuration replaces the one held in m_subclientConf. A null result is an
    // error here, while the items that go through currentConf take it as nothing to do.
    sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    if (!sc.m_subclientConf) {
        edit.event.Error(kTag, "Unable to get conf object and complete subclient update for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(sc.m_appType));
        return ItemEnd::Fail;
    }
    if (int rc = sc.m_subclientConf->setMySchedulePolicyId(edit.number(), edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setMySchedulePolicyId", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

// Agents outside stubPruningAgents, and requests without a configuration, are passed over quietly.
// A successful change leaves a debug line but no change record.
ItemEnd stubPruningItem(SubclientEdit& edit) {
    if (!AppTypeSet::stubPruningAgents(edit.sc.m_appType)) return ItemEnd::Next;
    SubclientConf* conf = agentSlot<SubclientConf>(edit);
    if (!conf) return ItemEnd::Next;
    // Starts at 0 because the getter's result is not looked at: if the getter leaves it alone, a
    // request for 0 counts as no change and any other value is written.
    int stored = 0;
    conf->getStubPruningOptions(stored, edit.tran());
    const int value = static_cast<int>(edit.number());
    if (stored == value) return ItemEnd::Next;
    if (int rc = conf->setStubPruningOptions(value, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setStubPruningOptions", rc);
        return ItemEnd::Fail;
    }
    EvDebug::DebugLvl(kTag, 7, " Stub Pruning Options set [%d] ", value);
    return ItemEnd::Next;
}

// The request's current configuration, kept for the items after it.
SubclientConf* currentConf(SubclientEdit& edit) {
    // Without an application type there is nothing to look the configuration up by. The callers
    // answer a null with Next.
    if (!edit.sc.m_gotAppType) return nullptr;
    edit.sc.m_subclientConf = edit.sc.returnSubclientConfByApptype(edit.sc.m_appType, edit.sc.m_backupSetId);
    return edit.sc.m_subclientConf;
}

ItemEnd snapStreamsItem(SubclientEdit& edit) {
    constexpr uint32_t kSnapStreamsChanged = 0x53000344;
    SubclientConf* conf = currentConf(edit);
    if (!conf) return ItemEnd::Next;
    int stored = 0;
    conf->getMaxNumberOfStreamsForSnapBkup(stored, edit.tran());
    const uint32_t value = edit.number();
    // Both sides are widened to 64 bits with their own signedness. A stored -1 and a request of
    // 4294967295 stay different, where a 32-bit comparison would take them as equal.
    if (static_cast<int64_t>(stored) == static_cast<int64_t>(value)) return ItemEnd::Next;
    if (conf->setMaxNumberOfStreamsForSnapBkup(static_cast<int>(value), edit.tran())) {
        edit.event.Error(kTag, "Error setting Number Of Backup Streams for Snap Backup");
        return ItemEnd::Fail;
    }
    edit.recordChange(kSnapStreamsChanged, stored, static_cast<uint64_t>(value));
    return ItemEnd::Next;
}

ItemEnd trueUpDaysItem(SubclientEdit& edit) {
    constexpr uint32_t kTrueUpDaysChanged = 0x53000601;
    SubclientConf* conf = currentConf(edit);
    if (!conf) return ItemEnd::Next;
    int stored = 0;
    conf->getRunTrueUpJobAfterDaysForFS(stored, edit.tran());
    const uint32_t value = edit.number();
    // Written even when the value is the stored one; just the record depends on a difference.
    // Stored 30 and a request of 30 runs the setter and records nothing.
    if (conf->setRunTrueUpJobAfterDaysForFS(static_cast<int>(value), edit.tran())) {
        edit.event.Error(kTag, "Error setting Number Of Days for True Up for FS");
        return ItemEnd::Fail;
    }
    if (static_cast<int64_t>(stored) != static_cast<int64_t>(value))
        edit.recordChange(kTrueUpDaysChanged, stored, static_cast<uint64_t>(value));
    return ItemEnd::Next;
}

// 22020: the higher id means on; a flag never stored reads as off.
const CompareAndSet<SettingKind::NormalisedFlag, Subclient, bool> kTrueUp{
    requestSubclient,
    &Subclient::isTrueUpOptionEnabledForFS,
    &Subclient::setIsTrueUpOptionEnabledForFS,
    {0x53000603, 0x53000602, false},
    {nullptr, "isTrueUpOptionEnabledForFS failed with error code %d"}};

// 22018 only ever sets the mark.
ItemEnd office365Item(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    // A zero ends the item here, so a request can't clear the mark. Clients below release 15 are
    // left as they are.
    if (edit.number() == 0 || !clientAtRelease(sc.m_clientId, 15)) return ItemEnd::Next;
    SubclientConf* subclient = sc.m_appId.getSubclient();
    if (!subclient) return ItemEnd::Next;
    if (int rc = subclient->setSPOffice365(true, edit.tran())) {
        edit.event.Error(kTag, "Unable to setSPOffice365, error [%d]", rc);
        return ItemEnd::Fail;
    }
    // When the request names the backup set, the backup set gets the mark too, but not before the
    // subclient's own write has succeeded.
    if (sc.m_gotBackupSetName) {
        AppIdInfo info;
        sc.m_appId.getAppIdInfo(info);
        // The object is made from the id alone, so lookup comes before the mark is set and update
        // comes last to put it in the catalogue.
        BackupSet backupSet(static_cast<unsigned long>(info.backupSetId));
        backupSet.lookup(edit.tran());
        backupSet.setSPOffice365(true, edit.tran());
        backupSet.update(edit.tran());
    }
    return ItemEnd::Next;
}

using Nas = NASFsSubclientConfiguration;
// Writes the flag without comparing or recording it, unlike nasOptionItem below. Nothing happens
// when the request holds no NAS configuration.
ItemEnd nasCaseSensitiveItem(SubclientEdit& edit) {
    if (Nas* nas = agentSlot<Nas>(edit)) nas->setNASCaseSensitive(edit.flag(), edit.tran());
    return ItemEnd::Next;
}

ItemEnd nasOptionItem(SubclientEdit& edit) {
    constexpr uint32_t kNasOptionOff = 0x53000266, kNasOptionOn = 0x53000267;
    Nas* nas = agentSlot<Nas>(edit);
    if (!nas) return ItemEnd::Next;
    bool stored = false;
    nas->isNASOptionSet(stored, edit.tran());
    if (stored == edit.flag()) return ItemEnd::Next;
    // The setter is handed over as a lambda so that `refused` can run it and judge its result. A
    // refused write ends the item with Next and leaves no record.
    if (edit.refused([&] { return nas->setNASOption(edit.flag(), edit.tran()); }, "setNASOption")) return ItemEnd::Next;
    // The direction is already in the chosen id, so the second argument is true for on and off
    // alike.
    edit.recordFlag(edit.flag() ? kNasOptionOn : kNasOptionOff, true);
    return ItemEnd::Next;
}

// These have to live as long as the program's rows do, because archiveConfigItemRows hands out
// their addresses, not copies.
const ItemBody kArchConfigValue{archConfigValueItem}, kCompression{compressionItem},
    kSchedulePolicy{schedulePolicyItem}, kStubPruning{stubPruningItem}, kSnapStreams{snapStreamsItem},
    kTrueUpDays{trueUpDaysItem}, kOffice365{office365Item}, kNasCaseSensitive{nasCaseSensitiveItem},
    kNasOption{nasOptionItem};

}  // namespace

// Ties each item id to its console name and to the body that handles it. A new item needs a body
// above and a row here.
std::vector<EditorItem> archiveConfigItemRows() {
    return {
        {Item::ArchConfigValue, "SUB_CLIENT_ARCH_CONFIG_VALUE_ITEM", kFamily, &kArchConfigValue},
        {Item::CompressionLocation, "SUB_CLIENT_COMPRESSION_WHERE_ITEM", kFamily, &kCompression},
        {Item::SchedulePolicy, "SUB_CLIENT_SCHEDULE_POLICY_ITEM", kFamily, &kSchedulePolicy},
        {Item::StubPruningOptions, "SUB_CLIENT_STUB_PRUNING_OPTIONS_ITEM", kFamily, &kStubPruning},
        {Item::MaxSnapStreams, "SUB_CLIENT_NUM_STREAMS_SNAP_BACKUP_ITEM", kFamily, &kSnapStreams},
        {Item::TrueUpAfterDays, "SUB_CLIENT_TRUEUP_DAYS_FS_ITEM", kFamily, &kTrueUpDays},
        {Item::TrueUpEnabled, "SUB_CLIENT_TRUEUP_OPTION_FS_ITEM", kFamily, &kTrueUp},
        {Item::Office365, "SUB_CLIENT_SP_OFFICE365_ITEM", kFamily, &kOffice365},
        {Item::CaseSensitivity, "SUB_CLIENT_NAS_CASE_SENSITIVE_ITEM", kFamily, &kNasCaseSensitive},
        {Item::NasOption, "SUB_CLIENT_NAS_OPTION_ITEM", kFamily, &kNasOption},
    };
}
