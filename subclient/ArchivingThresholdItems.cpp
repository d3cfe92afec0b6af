// The archiving thresholds and stub settings of a subclient: watermarks,
// ages and sizes, stub retention, index cycle, PST location, encryption and
// the hot-spot flag. A setting lives on another object, or under other
// operations, by agent family: the file systems' subclient configuration, the
// Exchange archivers' and mailbox archivers' configuration, the SharePoint
// archiver's and the Notes archiver's.

#include "catalogue/AppType.h"
#include "catalogue/items/OtherFileSystems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/ItemWriters.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Archiving thresholds and stub items";

using Mailbox = MsXchg55MBoxDataMigratorSubclient;
using Notes = LotusNotesDMSubclient;
using SharePoint = MsSharePointDMSubclient;

// The base of the three wider conditions below, so an agent added to archivingFileSystems enters
// the file-system routes of the disk, age and size items together.
bool fileSystems(const SubclientEdit& edit) { return AppTypeSet::archivingFileSystems(edit.sc.m_appType); }
// The file systems with the object servers and subclient policies.
bool fileSystemsAndServers(const SubclientEdit& edit) {
    // Used for the two disk watermarks, which object servers also keep in the file systems'
    // configuration.
    return fileSystems(edit) || AppTypeSet::objectServers(edit.sc.m_appType) ||
           edit.sc.m_appType == AppType::SubclientPolicy;
}
// Without the object servers: for the age of files and as the base of the index cycle's quiet
// rule.
bool fileSystemsAndPolicies(const SubclientEdit& edit) {
    return fileSystems(edit) || edit.sc.m_appType == AppType::SubclientPolicy;
}
// Adds SharePoint for the modified age and the minimum size. This is a different agent type from
// the SharePoint archiver, which has its own condition below.
bool fileSystemsPoliciesAndSharePoint(const SubclientEdit& edit) {
    return fileSystemsAndPolicies(edit) || edit.sc.m_appType == AppType::SharePoint;
}
bool sharePointArchiver(const SubclientEdit& edit) { return edit.sc.m_appType == AppType::SharePointArchiver; }
bool notesArchiver(const SubclientEdit& edit) { return edit.sc.m_appType == AppType::LotusNotesDataMigrator; }

// A new subclient (no subclient item) of an agent with archiving enabled
// records no change to the default value `value`.
bool unnamedDefault(const SubclientEdit& edit, uint32_t value) {
    // The three parts must hold together. An existing subclient that is set back to the default is
    // recorded, and so is a new one without archiving enabled.
    return !edit.sc.m_gotSubclientId && edit.sc.m_archivingEnabled && edit.number() == value;
}

// One number of a threshold item: compared with the stored value, written
// when it differs, recorded with the old and new values unless `quiet`.
struct Threshold {
    // The record's id; the routes of one setting share it, so the record looks the same for each
    // agent family.
    uint32_t messageId;
    const char* failure;  // null: the failure exit without a log line
    // Null means that a change is always recorded. The test runs after the write, so a quiet
    // change is still stored.
    bool (*quiet)(const SubclientEdit&);
    bool writeWhenUnread = false;  // a failing read writes without comparing
};

// Carries a threshold to one configuration class through its getter and setter. The class found by
// agentSlot decides whether the route acts, and Stored, int or long, follows the signatures of
// that class.
template <class Entity, class Stored>
class ThresholdRoute : public ItemWriter {
public:
    using Getter = int (Entity::*)(Stored&, void*);
    using Setter = int (Entity::*)(Stored, void*);
    // `skipWhenArchiving`: the route does nothing when the request's archiving flag is set.
    ThresholdRoute(const Threshold& item, Getter get, Setter set, bool skipWhenArchiving = false)
        : m_item(item), m_get(get), m_set(set), m_skipWhenArchiving(skipWhenArchiving) {}

    // Reads, compares, writes and records, in that order. With a stored 90 and a request of 60 the
    // setter gets 60 and the record shows 90 and 60; with a request of 90 nothing is written.
    ItemEnd apply(SubclientEdit& edit) const override {
        // Stands before the lookup, so neither the getter nor the setter runs for such a request.
        if (m_skipWhenArchiving && edit.archivingFlag) return ItemEnd::Next;
        Entity* entity = agentSlot<Entity>(edit);
        if (!entity) return ItemEnd::Next;
        // Zero-initialised, so the comparison and the record have a defined old value even if the
        // getter fails without setting it.
        Stored stored{};
        const bool read = (entity->*m_get)(stored, edit.tran()) == 0;
        const uint32_t value = edit.number();
        // With writeWhenUnread a failed read can't count as equal, so the value is written in any
        // case. Without it the comparison is made even then. A negative stored value is widened to
        // a huge unsigned one and never equals the 32-bit request: -1 and 4294967295 differ.
        if ((read || !m_item.writeWhenUnread) && static_cast<uint64_t>(stored) == value) return ItemEnd::Next;
        if (int rc = (entity->*m_set)(static_cast<Stored>(value), edit.tran())) {
            // The text is optional, but a refused write ends the item with Fail whether or not it
            // is logged.
            if (m_item.failure) edit.event.Error(kTag, m_item.failure, rc);
            return ItemEnd::Fail;
        }
        if (!m_item.quiet || !m_item.quiet(edit))
            edit.recordChange(m_item.messageId, static_cast<uint64_t>(stored), value);
        return ItemEnd::Next;
    }

private:
    // A reference, not a copy: the threshold has to outlive the route. The constants below meet
    // this as long as a route never gets a temporary.
    const Threshold& m_item;
    Getter m_get;
    Setter m_set;
    bool m_skipWhenArchiving;
};

// Quiet for a new subclient with archiving enabled that sends 50 while the archiving flag is
// clear. A request of 40 in the same state is recorded.
const Threshold kLowDisk{0x530002C2, nullptr,
                         [](const SubclientEdit& e) { return unnamedDefault(e, 50) && !e.archivingFlag; }};
// The one low-watermark route that skips when the archiving flag is set. The flag test in the
// quiet rule therefore matters for the Notes and mailbox routes, which still write then.
const ThresholdRoute<SubclientConf, int> kLowDiskFs{kLowDisk, &SubclientConf::getLowPercentFreeDiskSpace,
                                                    &SubclientConf::setLowPercentFreeDiskSpace, true};
const ThresholdRoute<Notes, int> kLowDiskNotes{kLowDisk, &Notes::getLowDiskSpaceWatermark,
                                               &Notes::setLowDiskSpaceWatermark};
const ThresholdRoute<Mailbox, int> kLowDiskMailbox{kLowDisk, &Mailbox::getLowDiskSpaceWatermark,
                                                   &Mailbox::setLowDiskSpaceWatermark};

// The same rule with 80 as the default. In contrast to the low watermark, a refused write is
// logged.
const Threshold kHighDisk{0x530002C3, ITEM_RETURNED_FROM(setHighDiskSpaceWatermark),
                          [](const SubclientEdit& e) { return unnamedDefault(e, 80) && !e.archivingFlag; }};
// For file systems the high watermark is the plain free-space percentage of the configuration, and
// the low one has an operation of its own.
const ThresholdRoute<SubclientConf, int> kHighDiskFs{kHighDisk, &SubclientConf::getPercentFreeDiskSpace,
                                                     &SubclientConf::setPercentFreeDiskSpace, true};
const ThresholdRoute<Notes, int> kHighDiskNotes{kHighDisk, &Notes::getHighDiskSpaceWatermark,
                                                &Notes::setHighDiskSpaceWatermark};
const ThresholdRoute<Mailbox, int> kHighDiskMailbox{kHighDisk, &Mailbox::getHighDiskSpaceWatermark,
                                                    &Mailbox::setHighDiskSpaceWatermark};

// Has no quiet rule, so each change of the size watermarks is recorded, for new subclients too.
// There is no file-system route for them.
const Threshold kLowSize{0x530002C4, ITEM_RETURNED_FROM(setLowSizeWatermark), nullptr};
const ThresholdRoute<Notes, long> kLowSizeNotes{kLowSize, &Notes::getLowSizeWatermark, &Notes::setLowSizeWatermark};
const ThresholdRoute<Mailbox, long> kLowSizeMailbox{kLowSize, &Mailbox::getLowSizeWatermark,
                                                    &Mailbox::setLowSizeWatermark};
const Threshold kHighSize{0x530002C5, ITEM_RETURNED_FROM(setHighSizeWatermark), nullptr};
const ThresholdRoute<Notes, long> kHighSizeNotes{kHighSize, &Notes::getHighSizeWatermark, &Notes::setHighSizeWatermark};
const ThresholdRoute<Mailbox, long> kHighSizeMailbox{kHighSize, &Mailbox::getHighSizeWatermark,
                                                     &Mailbox::setHighSizeWatermark};

// Two thresholds with the same id and default. They differ in a failed read: the file-system one
// still compares, the one for Notes and mailboxes writes without comparing.
const Threshold kDaysOld{0x530002C6, nullptr, [](const SubclientEdit& e) { return unnamedDefault(e, 90); }};
const Threshold kDaysOldMailbox{0x530002C6, nullptr, [](const SubclientEdit& e) { return unnamedDefault(e, 90); },
                                true};
const ThresholdRoute<SubclientConf, int> kDaysOldFs{kDaysOld, &SubclientConf::getNumDaysOld,
                                                    &SubclientConf::setNumDaysOld};
// Notes keeps this age as a mailbox archival time of type long and uses the mailbox variant, which
// writes after a failed read.
const ThresholdRoute<Notes, long> kDaysOldNotes{kDaysOldMailbox, &Notes::getMailBoxArchivalTime,
                                                &Notes::setMailBoxArchivalTime};
const ThresholdRoute<Mailbox, long> kDaysOldMailboxRoute{kDaysOldMailbox, &Mailbox::getMailBoxArchivalTime,
                                                         &Mailbox::setMailBoxArchivalTime};

// One route is enough, because the agents that have this setting keep it in SubclientConf.
const Threshold kDaysModified{0x530002C7, nullptr, [](const SubclientEdit& e) { return unnamedDefault(e, 90); }};
const ThresholdRoute<SubclientConf, int> kDaysModifiedConf{kDaysModified, &SubclientConf::getNumDaysOldModified,
                                                           &SubclientConf::setNumDaysOldModified};

// Split in two for the same reason as the age above: the second writes when the stored size can't
// be read.
const Threshold kMinSize{0x530002C8, nullptr, [](const SubclientEdit& e) { return unnamedDefault(e, 1024); }};
const Threshold kMinSizeMailbox{0x530002C8, nullptr, [](const SubclientEdit& e) { return unnamedDefault(e, 1024); },
                                true};
// Serves file systems, policies, SharePoint and the SharePoint archiver; the next two put the same
// setting on the message size of Notes and mailboxes.
const ThresholdRoute<SubclientConf, long> kMinSizeConf{kMinSize, &SubclientConf::getMinFileSize,
                                                       &SubclientConf::setMinFileSize};
const ThresholdRoute<Notes, long> kMinSizeNotes{kMinSizeMailbox, &Notes::getMinMsgSize, &Notes::setMinMsgSize};
const ThresholdRoute<Mailbox, long> kMinSizeMailboxRoute{kMinSizeMailbox, &Mailbox::getMinMsgSize,
                                                         &Mailbox::setMinMsgSize};

// 9059 is quiet at 100 on the file-system route (without NAS) for a new subclient.
bool fileSystemsWithoutNas(const SubclientEdit& edit) {
    // NAS is taken out here, so a NAS subclient that sends the default cycle is recorded.
    return fileSystemsAndPolicies(edit) && edit.sc.m_appType != AppType::Nas;
}
const Threshold kIndexCycle{0x530002CD, nullptr, [](const SubclientEdit& e) {
                                // Does not ask whether archiving is enabled, so unnamedDefault
                                // can't be used here. A new file-system subclient sending 100
                                // stays unrecorded; sending 50 is recorded.
                                return fileSystemsWithoutNas(e) && !e.sc.m_gotSubclientId && e.number() == 100;
                            }};
const ThresholdRoute<SubclientConf, int> kIndexCycleConf{kIndexCycle, &SubclientConf::getNewIndexCycle,
                                                         &SubclientConf::setNewIndexCycle};
// Prepares the configuration and leaves the comparing, writing and recording to the route, which
// is why this item is a function and not a plain route.
ItemEnd indexCycleItem(SubclientEdit& edit) {
    // A subclient tied to a policy does not take the request's index cycle.
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    // Looks the configuration up afresh before the route asks agentSlot for it. If none is found,
    // the route ends with Next.
    edit.sc.m_subclientConf = edit.sc.returnSubclientConfByApptype(edit.sc.m_appType, edit.sc.m_backupSetId);
    return kIndexCycleConf.apply(edit);
}

// Pairs each agent family with the route for its configuration. The entry without a condition is
// the mailbox one and stands last, so that it does not take requests meant for the others.
const FirstRoute kLowDiskItem{
    {{fileSystemsAndServers, &kLowDiskFs}, {notesArchiver, &kLowDiskNotes}, {nullptr, &kLowDiskMailbox}}};
const FirstRoute kHighDiskItem{
    {{fileSystemsAndServers, &kHighDiskFs}, {notesArchiver, &kHighDiskNotes}, {nullptr, &kHighDiskMailbox}}};
// File systems have no entry of their own here. Such a request falls to the mailbox route, which
// does nothing when the request holds no mailbox configuration.
const FirstRoute kLowSizeItem{{{notesArchiver, &kLowSizeNotes}, {nullptr, &kLowSizeMailbox}}};
const FirstRoute kHighSizeItem{{{notesArchiver, &kHighSizeNotes}, {nullptr, &kHighSizeMailbox}}};
// Object servers are left out here, unlike in the watermark items.
const FirstRoute kDaysOldItem{
    {{fileSystemsAndPolicies, &kDaysOldFs}, {notesArchiver, &kDaysOldNotes}, {nullptr, &kDaysOldMailboxRoute}}};
// Has no entry without a condition: Notes and mailbox archivers keep no modified age, and for them
// the item has no route.
const FirstRoute kDaysModifiedItem{
    {{fileSystemsPoliciesAndSharePoint, &kDaysModifiedConf}, {sharePointArchiver, &kDaysModifiedConf}}};
// SharePoint and the SharePoint archiver reach the same route through two conditions, since they
// are two agent types.
const FirstRoute kMinSizeItem{{{fileSystemsPoliciesAndSharePoint, &kMinSizeConf},
                               {sharePointArchiver, &kMinSizeConf},
                               {notesArchiver, &kMinSizeNotes},
                               {nullptr, &kMinSizeMailboxRoute}}};

// 9058: the retention's old and new values as texts: "none" for a negative
// stored value, else the number.
std::string retentionText(int64_t value) {
    constexpr uint32_t kNoRetention = 0x5300030B, kRetentionDays = 0x5300030E;
    EvEvent texts;
    // A negative value has no number to show and gets a text without one. For a stored -1 that
    // text is returned; for 30 the number goes into the days text.
    if (value < 0) return texts.evPrintf(kNoRetention);
    texts << static_cast<uint64_t>(value);
    return texts.evPrintf(kRetentionDays);
}
// Both values are turned into texts first, so a change from no retention to 30 days reads as words
// and not as a negative number.
void recordRetention(SubclientEdit& edit, long stored) {
    constexpr uint32_t kRetentionChanged = 0x530002C9;
    const std::string oldText = retentionText(stored);
    const std::string newText = retentionText(static_cast<int64_t>(edit.number()));
    edit.recordChange(kRetentionChanged, oldText.c_str(), newText.c_str());
}

// Works on the same configuration for each agent but differs by family in when it writes and
// records. File systems are finished in their own branch; the other agents go on below it and need
// a changed value.
ItemEnd stubRetentionItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    const uint32_t value = edit.number();
    SubclientConf* conf = agentSlot<SubclientConf>(edit);
    if (!conf) return ItemEnd::Next;
    long stored = 0;
    conf->getStubRetentionTime(stored, edit.tran());
    // The stored value is widened as unsigned, so a negative one always counts as changed against
    // the 32-bit request.
    const bool changed = static_cast<uint64_t>(stored) != value;
    const uint32_t type = sc.m_appType;
    if (fileSystems(edit)) {
        if (changed) {
            if (conf->setStubRetentionTime(static_cast<long>(value), edit.tran())) return ItemEnd::Fail;
            // A new subclient without archiving that sends 0 gets the 0 stored but no record. In
            // the other cases, such as 0 on an existing subclient, the change is recorded.
            if (!(!sc.m_gotSubclientId && !sc.m_archivingEnabled && value == 0)) recordRetention(edit, stored);
        } else if (stored == KZ_DEF_STUB_RETENTION && type == 66) {
            // Reached with an unchanged value: for this one agent type the default is written and
            // recorded even though the getter already reported it. Folding this into the plain
            // comparison would lose that write.
            if (conf->setStubRetentionTime(static_cast<long>(value), edit.tran())) return ItemEnd::Fail;
            recordRetention(edit, stored);
            EvDebug::DebugLvl(kTag, 3,
                              "Successfully Set Retention time to [KZ_DEF_STUB_RETENTION] for "
                              "apptype:[KZ_APPTYPE_UNIX_FS_DATA_MIGRATOR]");
        }
        return ItemEnd::Next;
    }
    // From here on there are only agents outside the archiving file systems, and for them an equal
    // value needs neither a write nor a record.
    if (!changed) return ItemEnd::Next;
    if (type == AppType::SharePointArchiver) {
        if (!clientAtRelease(sc.m_clientId, 13) && conf->setStubRetentionTime(static_cast<long>(value), edit.tran()))
            return ItemEnd::Fail;
    } else if (AppTypeSet::exchangeArchivers(type) || type == AppType::ExchangeMailboxClassic ||
               type == AppType::LotusNotesDataMigrator || agentSlot<Mailbox>(edit)) {
        // The last test admits agents by the configuration they hold and not by type, so a mailbox
        // configuration is enough.
        if (conf->setStubRetentionTime(static_cast<long>(value), edit.tran())) return ItemEnd::Fail;
    } else {
        // An agent that matches no family leaves here, before the record, because nothing was
        // written for it.
        return ItemEnd::Next;
    }
    recordRetention(edit, stored);
    return ItemEnd::Next;
}

// 9060: the PST location of the Exchange and mailbox archivers and of the Notes archiver.
using MailboxText = CompareAndSet<SettingKind::Text, Mailbox, std::string>;
using NotesText = CompareAndSet<SettingKind::Text, Notes, std::string>;
// The two routes differ in the configuration class and share the record's id, so a changed
// location is recorded alike for both.
const MailboxText kPstMailbox{
    agentSlot<Mailbox>, &Mailbox::getPSTFileLocation, &Mailbox::setPSTFileLocation, {0x530002CA}};
const NotesText kPstNotes{agentSlot<Notes>, &Notes::getPSTFileLocation, &Notes::setPSTFileLocation, {0x530002CA}};
// Notes is tested first; the mailbox route has no condition and takes the rest.
const FirstRoute kPstItem{{{notesArchiver, &kPstNotes}, {nullptr, &kPstMailbox}}};

// 9061: the encryption choice, recorded as the texts of the old and new choice.
std::string encryptionText(int choice) {
    // The position in the table is the choice: 0 gives the first id and 2 gives 0x53000300. The
    // order must not change.
    constexpr uint32_t kChoices[] = {0x530002FE, 0x530002FF, 0x53000300, 0x53000301};
    // The range test keeps a stored or requested number outside 0 to 3 from reading past the
    // table; such a choice gets id 0.
    const uint32_t id = choice >= 0 && choice < 4 ? kChoices[choice] : 0;
    return EvEvent().evPrintf(id);
}
ItemEnd encryptionItem(SubclientEdit& edit) {
    constexpr uint32_t kEncryptionChanged = 0x530002FD;
    // The encryption choice of a subclient policy is not handled by this item.
    if (edit.sc.m_appType == AppType::SubclientPolicy) return ItemEnd::Next;
    SubclientConf* conf = agentSlot<SubclientConf>(edit);
    if (!conf) return ItemEnd::Next;
    int stored = 0;
    conf->getEncryptionFlag(stored, edit.tran());
    const int value = static_cast<int>(edit.number());
    // Compared as int, the type the configuration stores, so the request's number is converted
    // once and the same value is compared, written and recorded.
    if (stored == value) return ItemEnd::Next;
    // A refused write is undone; it does not end the item and is not recorded.
    if (int rc = edit.undoneIfRefused([&] { return conf->setEncryptionFlag(value, edit.tran()); })) {
        edit.event.Error(kTag, "Error [%d] returned from setEncryptionFlag", rc);
        return ItemEnd::Next;
    }
    // Built only after the write has succeeded, from the value read before it, so the record shows
    // the old choice and the new one.
    const std::string oldText = encryptionText(stored), newText = encryptionText(value);
    edit.recordChange(kEncryptionChanged, oldText.c_str(), newText.c_str());
    return ItemEnd::Next;
}

// 9070: the hot-spot flag of the SAN volume subclients; a failing set is
// logged, not recorded, and does not end the item.
template <class Conf>
ItemEnd setHotspot(SubclientEdit& edit, Conf& conf) {
    constexpr uint32_t kHotspotOn = 0x530002CE, kHotspotOff = 0x530002CF;
    bool stored = false;
    conf.isUseHotspot(stored, edit.tran());
    const uint32_t value = edit.number();
    if (stored == (value != 0)) return ItemEnd::Next;
    if (int rc = conf.setUseHotspot(value == 1, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned while setting SDM Hotspot flag to %d.", rc,
                         static_cast<int>(value));
        return ItemEnd::Next;
    }
    EvDebug::DebugLvl(kTag, 7, "Set use hotspot to %d.", static_cast<int>(value));
    edit.recordFlag(value == 1 ? kHotspotOn : kHotspotOff, true);
    return ItemEnd::Next;
}
ItemEnd hotspotItem(SubclientEdit& edit) {
    // The two SAN configurations have the same pair of operations, so one template serves both.
    // Windows is tried first, and a request with neither ends with Next.
    if (auto* windows = agentSlot<SANVolWin2KSubclientConfiguration>(edit)) return setHotspot(edit, *windows);
    if (auto* unix = agentSlot<SANVolUnixSubclientConfiguration>(edit)) return setHotspot(edit, *unix);
    return ItemEnd::Next;
}

// Wraps the functions that need more than a route. Like the FirstRoute constants they are named
// objects, because the rows below keep their addresses.
const ItemBody kIndexCycleItem{indexCycleItem}, kStubRetentionItem{stubRetentionItem}, kEncryptionItem{encryptionItem},
    kHotspotItem{hotspotItem};

}  // namespace

// Lists the items with a route choice next to those with a body of their own; a row needs only an
// ItemWriter and does not tell the two apart.
std::vector<EditorItem> archivingThresholdItemRows() {
    return {
        {Item::LowDiskSpaceWatermark, "SUB_CLIENT_LOW_DISK_SPACE_WATERMARK_ITEM", kFamily, &kLowDiskItem},
        {Item::HighDiskSpaceWatermark, "SUB_CLIENT_HIGH_DISK_SPACE_WATERMARK_ITEM", kFamily, &kHighDiskItem},
        {Item::LowSizeWatermark, "SUB_CLIENT_LOW_SIZE_WATERMARK_ITEM", kFamily, &kLowSizeItem},
        {Item::HighSizeWatermark, "SUB_CLIENT_HIGH_SIZE_WATERMARK_ITEM", kFamily, &kHighSizeItem},
        {Item::NumDaysOld, "SUB_CLIENT_ARCHIVAL_TIME_ITEM", kFamily, &kDaysOldItem},
        {Item::NumDaysOldModified, "SUB_CLIENT_DAYS_OLD_MODIFIED_ITEM", kFamily, &kDaysModifiedItem},
        {Item::MinFileSize, "SUB_CLIENT_MIN_FILE_SIZE_ITEM", kFamily, &kMinSizeItem},
        {Item::StubRetentionTime, "SUB_CLIENT_STUB_RETENTION_TIME_ITEM", kFamily, &kStubRetentionItem},
        {Item::NewIndexCycle, "SUB_CLIENT_NEW_INDEX_CYCLE_ITEM", kFamily, &kIndexCycleItem},
        {Item::PstFileLocation, "SUB_CLIENT_PST_FILE_LOCATION_ITEM", kFamily, &kPstItem},
        {Item::SubclientEncryption, "SUB_CLIENT_ENCRYPTION_ITEM", kFamily, &kEncryptionItem},
        {Item::UseHotspot, "SUB_CLIENT_USE_HOTSPOT_ITEM", kFamily, &kHotspotItem},
    };
}
