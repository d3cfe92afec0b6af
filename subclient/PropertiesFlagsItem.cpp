// Item 9055: the one 64-bit word in which the console packs the yes/no
// settings of a subclient. The steps run in their order, each for the agents
// it names: the plain bits are rows (bit, agents, flag, failure rule, on id
// with the off id after it); the rest is code: the DM rule word of each agent
// family, the pre/post option word, the VSS steps, the forced fulls and the
// mining, archiving and recall bits.

#include "catalogue/AppType.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/ItemWriters.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Subclient properties flags item";
// These select which reference time removeBackupTime drops. Steps that force a full backup drop
// both, while archivingFilesOnly drops the incremental one alone.
constexpr int kFullBackup = 1, kIncrementalBackup = 2;
constexpr int kAlternateAccessReason = 16, kChecksumReason = 19;
constexpr unsigned long kVssRelease = 15;
// Held as int because getSubclientPolicyjOVType returns the policy's agent through an int;
// systemState and effectiveType compare the two.
constexpr int kWindowsPolicyAgent = static_cast<int>(AppType::WindowsFileSystem);

using Exchange = MsExchangeSubclient;
using Mailbox = MsXchg55MBoxDataMigratorSubclient;
using Notes = LotusNotesDMSubclient;
using Windows = Win2KFsSubclientConfiguration;

// The request's word and what its steps share.
struct FlagWord : FlagWordItem {
    // Stays 0 until propertiesFlagsItem fills it after the Notes step. The steps useVss,
    // vssForSystemState and teskal read it, so they must not be moved ahead of that assignment.
    uint32_t effectiveType = 0;
    // True when the subclient follows a subclient policy. Several steps then leave the subclient's
    // own flag alone.
    bool associated() const { return edit.subclientPolicyId != 0; }
    void* tran() const { return edit.tran(); }
    template <class Conf>
    Conf* conf() const {
        // Gives null both when there is no subclient object and when it is of another class, so
        // callers have to test the result. Most steps take null to mean that they do not apply and
        // report success.
        return dynamic_cast<Conf*>(static_cast<Subclient*>(edit.sc.m_appId.getSubclient()));
    }
    // Logs the text and returns false, so that a step can log and end in one statement. The text
    // must hold exactly one integer placeholder, since rc is the one value passed.
    bool fail(const char* text, int rc) const {
        edit.event.Error(kTag, text, rc);
        return false;
    }
};

// A flag kept as a status-like property with a reading and two writers.
template <class Conf>
class OnOffFlag : public FlagAccess {
public:
    // Takes one getter and two setters without a value, for a property that is switched on and off
    // by separate methods. kTeskal is built this way.
    OnOffFlag(int (Conf::*get)(bool&, void*), int (Conf::*on)(void*), int (Conf::*off)(void*))
        : m_get(get), m_on(on), m_off(off) {}
    Subclient* target(SubclientEdit& edit) const override {
        // The cast decides whether the step applies: an object of another class gives null, and
        // applyStep then leaves the step as unchanged.
        return dynamic_cast<Conf*>(static_cast<Subclient*>(edit.sc.m_appId.getSubclient()));
    }
    int read(Subclient& conf, bool& on, void* tran) const override {
        // An unchecked cast is enough here because applyStep passes in the very object that target
        // returned, and target has already checked its class.
        return (static_cast<Conf&>(conf).*m_get)(on, tran);
    }
    int write(Subclient& conf, bool on, void* tran) const override {
        return (static_cast<Conf&>(conf).*(on ? m_on : m_off))(tran);
    }

private:
    int (Conf::*m_get)(bool&, void*);
    int (Conf::*m_on)(void*);
    int (Conf::*m_off)(void*);
};

// The fail-over to the storage policy's data paths of one kind.
class FailOverFlag : public FlagAccess {
public:
    // The kind is handed on to both the getter and the setter, so one class serves two independent
    // flags: kind 1 for bit 24 and kind 0 for bit 25.
    explicit FailOverFlag(int kind) : m_kind(kind) {}
    Subclient* target(SubclientEdit& edit) const override { return edit.sc.m_appId.getSubclient(); }
    int read(Subclient& conf, bool& on, void* tran) const override {
        return conf.isFailOverToSPdataPaths(m_kind, on, tran);
    }
    int write(Subclient& conf, bool on, void* tran) const override {
        return conf.setFailOverToSPdataPaths(m_kind, on, tran);
    }

private:
    int m_kind;
};

// The conditions of the steps.
bool always(const FlagWord&) { return true; }
bool associated(const FlagWord& w) { return w.associated(); }
// Guards settings that are left alone while the subclient follows a policy; associated is the
// opposite case and is used for the filter flag, bit 17.
bool notAssociated(const FlagWord& w) { return !w.associated(); }
// This and the agent tests below look at the item's own type, not at effectiveType, so a subclient
// policy is judged here as a policy and not as the file system it stands for.
bool indexing(const FlagWord& w) { return AppTypeSet::indexingAgents(w.type()); }
bool directAccess(const FlagWord& w) { return AppTypeSet::directAccessAgents(w.type()); }
bool noIncremental(const FlagWord& w) { return AppTypeSet::repconfAgents(w.type()); }
bool exchangeArchiver(const FlagWord& w) { return AppTypeSet::msxarcconfAgents(w.type()); }
bool oracle(const FlagWord& w) { return AppTypeSet::oracleFlagAgents(w.type()); }
bool sqlServer(const FlagWord& w) { return AppTypeSet::sqlbackpackAgents(w.type()); }

// A one-bit step: its bit, agents, flag, failure rule and ids.
struct FlagStep {
    // The position of the bit in the 64-bit word, counted from 0, and not a mask.
    unsigned bit;
    bool (*applies)(const FlagWord&);
    const FlagAccess* flag;
    const char* failure;  // null: a failing setter is passed over, unrecorded
    uint32_t on;          // the id of "now on"; the next id is "now off"; 0: no record
    // With a name, the record is made through recordNamed with the subclient's name; otherwise it
    // is a plain flag record.
    bool withName = false;
    // A failing read (a value not stored yet too) counts as a change.
    bool unreadIsChange = false;
};

// Unchanged also covers a step that does not apply, a missing object and a failing setter that the
// step tolerates. The callers here test for Fail alone.
enum class StepEnd { Changed, Unchanged, Fail };

// Runs one step: check the agent, find the object, compare the stored flag with the bit, write,
// record. The record comes last, so a flag that could not be written is not reported as changed.
StepEnd applyStep(FlagWord& w, const FlagStep& step) {
    SubclientEdit& edit = w.edit;
    if (!step.applies(w)) return StepEnd::Unchanged;
    Subclient* conf = step.flag->target(edit);
    if (!conf) return StepEnd::Unchanged;
    const bool on = w.bit(step.bit);
    bool stored = false;
    const int read = step.flag->read(*conf, stored, w.tran());
    // A failed read normally leaves stored at false, so a bit that is off counts as unchanged and
    // nothing is written. With unreadIsChange the same case goes on, writes off and records it,
    // which puts an explicit value where there was none.
    if (stored == on && !(step.unreadIsChange && read != 0)) return StepEnd::Unchanged;
    const std::string name = step.withName ? subclientNameOf(*conf, w.tran()) : std::string();
    if (int rc = step.flag->write(*conf, on, w.tran())) {
        // A null text marks the setter as optional: its error is neither logged nor recorded, and
        // the steps after it still run.
        if (!step.failure) return StepEnd::Unchanged;
        w.fail(step.failure, rc);
        return StepEnd::Fail;
    }
    if (step.on) {
        // The two ids must be neighbours. For bit 19, on is recorded as 0x530002D4 and off as
        // 0x530002D5.
        const uint32_t id = on ? step.on : step.on + 1;
        if (step.withName)
            recordNamed(edit, id, &name);
        else
            edit.recordFlag(id, true);
    }
    return StepEnd::Changed;
}

template <size_t N>
bool applySteps(FlagWord& w, const FlagStep (&steps)[N]) {
    // Stops at the first step that fails, so later rows are not tried. Rows that have already run
    // stay written in the transaction; nothing is undone here.
    return std::all_of(std::begin(steps), std::end(steps),
                       [&](const FlagStep& step) { return applyStep(w, step) != StepEnd::Fail; });
}

const FlagOf<Subclient> kScpFilters{&Subclient::isUseSCPFilters, &Subclient::setUseSCPFilters};
const FlagOf<Subclient> kStreamsInDrive{&Subclient::isUseMultipleStreamsWithinDrive,
                                        &Subclient::setUseMultipleStreamsWithinDrive};
const FlagOf<Subclient> kSnapStreamsInDrive{&Subclient::isUseMultipleStreamsWithinDriveForSnapBkup,
                                            &Subclient::setUseMultipleStreamsWithinDriveForSnapBkup};
// Two objects of one class: the first answers for bit 24, the second for bit 25.
const FailOverFlag kFailOverKind1{1}, kFailOverKind0{0};
const FlagOf<Subclient> kVssForSnap{&Subclient::isAllowVssForSnapbackup, &Subclient::setAllowVssForSnapbackup};
const FlagOf<Subclient> kAppleDouble{&Subclient::isAppleDoubleSupportEnabled, &Subclient::setAppleDoubleSupportEnabled};
const FlagOf<Subclient> kFolderSizes{&Subclient::isPreserveFolderSizesInIndex,
                                     &Subclient::setPreserveFolderSizesInIndex};
const FlagOf<Exchange> kDirectAccess{&Exchange::getDirectAccessForSelectedEntity,
                                     &Exchange::setDirectAccessForSelectedEntity};
const FlagOf<ReplicationSubclientConfiguration> kNoIncremental{
    &ReplicationSubclientConfiguration::isNotAllowIncremental,
    &ReplicationSubclientConfiguration::SetNotAllowIncremental};
const FlagOf<MsXchgArchiverSubclient> kDeleteArchived{&MsXchgArchiverSubclient::isDeleteArchivedMessages,
                                                      &MsXchgArchiverSubclient::setDeleteArchivedMessages};
const FlagOf<Subclient> kFollowLinks{&Subclient::isFollowSymbolicLinkEnabled, &Subclient::setFollowSymbolicLinkEnabled};
const FlagOf<OracleBackpack> kIgnoreLogDest{&OracleBackpack::isIgnoreLogDest, &OracleBackpack::setIgnoreLogDest};
const FlagOf<OracleBackpack> kOnlineFull{&OracleBackpack::getOnlineFull, &OracleBackpack::setOnlineFull};
const FlagOf<MsSqlBackpack> kSqlCompression{&MsSqlBackpack::getUseMSSQLCompression,
                                            &MsSqlBackpack::setUseMSSQLCompression};
const FlagOf<MsSqlBackpack> kSqlEncryption{&MsSqlBackpack::getUseMSSQLEncryption,
                                           &MsSqlBackpack::setUseMSSQLEncryption};
const FlagOf<MsSqlSubclient> kNoAutoDiscovery{&MsSqlSubclient::isDisableAutoDiscovery,
                                              &MsSqlSubclient::setDisableAutoDiscovery};
const FlagOf<MsSqlSubclient> kNoLogConsistency{&MsSqlSubclient::isDisableLogConsistency,
                                               &MsSqlSubclient::setDisableLogConsistency};
const FlagOf<Subclient> kMineFromDb{&Subclient::isMineSnapShotFromDB, &Subclient::setMineSnapShotFromDB};
const FlagOf<Subclient> kMiningProxy{&Subclient::isProxyClientForMining, &Subclient::setProxyClientForMining};
// Needs OnOffFlag because the property has separate methods for setting and clearing it.
const OnOffFlag<Subclient> kTeskal{&Subclient::isUseTESKAL, &Subclient::setUseTESKAL, &Subclient::clearUseTESKAL};

// Steps 4-9, 11, 13 and 14 in their order.
const FlagStep kPathSteps[] = {
    {19, notAssociated, &kStreamsInDrive, nullptr, 0x530002D4},
    {48, notAssociated, &kSnapStreamsInDrive, nullptr, 0x53000342},
    {24, always, &kFailOverKind1, nullptr, 0x530002D6},
    {49, always, &kVssForSnap, ITEM_RETURNED_FROM(setAllowVssForSnapbackup), 0},
    {25, always, &kFailOverKind0, ITEM_RETURNED_FROM(setFailOverToSPdataPaths), 0x530002D8},
    {40, always, &kAppleDouble, ITEM_RETURNED_FROM(setAppleDoubleSupportEnabled), 0x530002DA},
    {39, indexing, &kFolderSizes, ITEM_RETURNED_FROM(setPreserveFolderSizesInIndex), 0},
};
// Kept out of the tables around it because alternateAccess has to run before it and prePostOptions
// after it.
const FlagStep kDirectAccessStep{62, directAccess, &kDirectAccess, ITEM_RETURNED_FROM(setDirectAccessForSelectedEntity),
                                 0x530002DC};
const FlagStep kAgentSteps[] = {
    {5, noIncremental, &kNoIncremental, ITEM_RETURNED_FROM(SetNotAllowIncremental), 0x530002DC},
    {20, exchangeArchiver, &kDeleteArchived, ITEM_RETURNED_FROM(setDeleteArchivedMessages), 0x530002DC},
};
// Steps 26, 30 and 31.
const FlagStep kOracleSteps[] = {
    {4, oracle, &kIgnoreLogDest, ITEM_RETURNED_FROM(setIgnoreLogDest), 0x530002F4},
    {8, oracle, &kOnlineFull, ITEM_RETURNED_FROM(setOnlineFull), 0x530002F6},
};
// Stands alone because it runs between discoveredContent and the SQL Server steps, and for all
// agents.
const FlagStep kFollowLinksStep{51, always, &kFollowLinks, ITEM_RETURNED_FROM(setFollowSymbolicLinkEnabled),
                                0x53000347};
// None of these rows has an error text, so a setter that fails on one of them does not stop the
// others or fail the item.
const FlagStep kSqlServerSteps[] = {
    {53, sqlServer, &kSqlCompression, nullptr, 0x53000354},
    {54, sqlServer, &kSqlEncryption, nullptr, 0x53000356},
    {59, sqlServer, &kNoAutoDiscovery, nullptr, 0x530003C4},
    {60, sqlServer, &kNoLogConsistency, nullptr, 0x530003C6},
};
// The last value switches withName on, so the record carries the name of the subclient.
const FlagStep kMiningProxyStep{57,         always, &kMiningProxy, ITEM_RETURNED_FROM(setProxyClientForMining),
                                0x53000387, true};

// A rule word composed from flag-word bits: each (item bit, rule bit, on id).
struct RuleBit {
    // itemBit is a position in the request's word, while ruleBit is a mask in the stored rule
    // word. The two numberings are unrelated: position 9 maps to mask 0x2.
    unsigned itemBit;
    int ruleBit;
    // An id of 0 marks a rule without a record. archiverRules tests for it, but recordRuleBits
    // does not, so a table handed to recordRuleBits needs an id in each row.
    uint32_t on;  // the off id follows it
    // Limits the records for a new subclient. WhenEditedOrCleared leaves out a bit that is
    // switched on there, WhenEditedOrSet one that is switched off; an edited subclient records
    // both directions.
    enum When { Always, WhenEditedOrCleared, WhenEditedOrSet } when = Always;
};

// Builds a rule word from nothing but the request's bits. With bits 9 and 34 set and
// kFileSystemRules the result is 0x2 | 0x2000 = 0x2002. Rule bits that the table does not list
// come out as 0, so a caller that wants to keep them must add them itself.
int composed(const FlagWord& w, const RuleBit* bits, size_t count) {
    int word = 0;
    for (size_t i = 0; i < count; ++i)
        if (w.bit(bits[i].itemBit)) word |= bits[i].ruleBit;
    return word;
}
// Takes the length from the array itself, so a table can grow without a count to keep in step.
template <size_t N>
int composed(const FlagWord& w, const RuleBit (&bits)[N]) {
    return composed(w, bits, N);
}

// Records each rule bit that differs between `stored` and `now`.
template <size_t N>
void recordRuleBits(FlagWord& w, const RuleBit (&bits)[N], int stored, int now) {
    // An id that was found means an existing subclient is being edited; without one the subclient
    // is treated as new.
    const bool edited = w.edit.sc.m_gotSubclientId;
    for (const RuleBit& rule : bits) {
        if ((stored & rule.ruleBit) == (now & rule.ruleBit)) continue;
        const bool set = (now & rule.ruleBit) != 0;
        // For a new subclient, switching on a rule such as item bit 9 is not reported, while
        // switching it off still is.
        if (rule.when == RuleBit::WhenEditedOrCleared && !edited && set) continue;
        // The mirror case: a new subclient without item bit 16 gets no record for that rule being
        // off.
        if (rule.when == RuleBit::WhenEditedOrSet && !edited && !set) continue;
        w.edit.recordFlag(set ? rule.on : rule.on + 1, true);
    }
}

const RuleBit kFileSystemRules[] = {
    {9, 0x2, 0x5300038D, RuleBit::WhenEditedOrCleared},
    {11, 0x4, 0x53000393},
    {16, 0x10, 0x530003A3, RuleBit::WhenEditedOrSet},
    {18, 0x20, 0x530003A7},
    {34, 0x2000, 0x53000391, RuleBit::WhenEditedOrCleared},
    {61, 0x40000, 0x530003CB},
    {47, 0x100000, 0x53000405},
};
// Item bit 34 still enters the rule word here as 0x2000, but its id is 0, so a change of it leaves
// no record.
const RuleBit kArchiverRules[] = {
    {9, 0x2, 0x5300038D},   {10, 0x8, 0x5300038F},    {11, 0x4, 0x53000393},     {12, 0x1, 0x5300039F},
    {16, 0x10, 0x53000391}, {38, 0x8000, 0x53000395}, {45, 0x10000, 0x5300039A}, {34, 0x2000, 0},
};
// Kept outside the table because its change is reported as one record with the old and new state
// as texts, not as an on or off id.
constexpr unsigned kArchiverClassBit = 46;
constexpr int kArchiverClassRule = 0x20000;
const RuleBit kSharePointArchiverRules[] = {
    {11, 0x4, 0}, {16, 0x10, 0}, {32, 0x200, 0}, {33, 0x100, 0}, {34, 0x2000, 0}};
// The ids are 0 because the SharePoint words are written without comparing or recording anything.
const RuleBit kSharePointRules[] = {{16, 0x10, 0}, {33, 0x100, 0}, {34, 0x2000, 0}};
const RuleBit kNotesRules[] = {
    {9, 0x2, 0x5300038D},   {10, 0x8, 0x5300038F},    {11, 0x4, 0x53000393},    {12, 0x1, 0x5300039F},
    {16, 0x10, 0x53000391}, {34, 0x2000, 0x53000391}, {36, 0x4000, 0x530003A5},
};

// Step 16: the file-system family's rule word.
bool fileSystemRules(FlagWord& w) {
    SubclientEdit& edit = w.edit;
    // Starts from the backup set's flags, so a rule that is on there stays on even when the
    // request's bit is off.
    int word = static_cast<int>(edit.backupSetFlags) | composed(w, kFileSystemRules);
    SubclientConf* conf = edit.sc.returnSubclientConfByApptype(w.type(), edit.sc.m_backupSetId);
    if (!conf) return true;
    int stored = 0;
    conf->getDMRuleFlag(stored, w.tran());
    // For these agents rule 0x2 cannot be cleared once it is stored. With stored 0x6, no bits in
    // the request and no backup set flags, the word becomes 0x2: rule 0x4 is cleared and recorded
    // as 0x53000394, and 0x2 stays.
    if (AppTypeSet::stickyRuleFileSystems(w.type()) && (stored & 0x2)) word |= 0x2;
    // An equal word ends the step before anything is recorded or written, and it leaves
    // edit.backupSetFlags as it was.
    if (word == stored) return true;
    recordRuleBits(w, kFileSystemRules, stored, word);
    if (int rc = conf->setDMRuleFlag(word, w.tran())) return w.fail(ITEM_RETURNED_FROM(setDMRuleFlag), rc);
    // Hands the merged word back through the edit, so code that reads these flags later in the
    // same edit sees the rules just stored.
    edit.backupSetFlags = static_cast<uint32_t>(word);
    return true;
}

// Step 18's rule word: a read that fails writes the word over a stored 0.
bool archiverRules(FlagWord& w, SubclientConf& conf) {
    SubclientEdit& edit = w.edit;
    // The class rule is added by hand because it is not in the table.
    int word = composed(w, kArchiverRules) | (w.bit(kArchiverClassBit) ? kArchiverClassRule : 0);
    int stored = 0;
    const bool read = conf.getDMRuleFlag(stored, w.tran()) == 0;
    if (!read) stored = 0;
    // A failed read forces the write even when the word is 0. Comparing alone would miss that
    // case, since stored was just set to 0 as well.
    const bool write = !read || stored != word;
    if (write)
        if (int rc = conf.setDMRuleFlag(word, w.tran())) return w.fail(ITEM_RETURNED_FROM(setDMRuleFlag), rc);
    // Nothing was written, so the stored word equals the new one and there is no difference to
    // record.
    if (!write && stored != 0) return true;
    for (const RuleBit& rule : kArchiverRules)
        if (rule.on && (stored & rule.ruleBit) != (word & rule.ruleBit))
            edit.recordFlag((word & rule.ruleBit) ? rule.on : rule.on + 1, true);
    // With stored 0x20002 and a new word of 0x2 the loop above finds no difference, and this block
    // makes a single record from the on text to the off text.
    if ((stored & kArchiverClassRule) != (word & kArchiverClassRule)) {
        // one record with the old and the new state as texts
        constexpr uint32_t kClassChanged = 0x5300039C, kOnText = 0x5300039D, kOffText = 0x5300039E;
        const std::string before = edit.event.evPrintf((stored & kArchiverClassRule) ? kOnText : kOffText);
        const std::string after = edit.event.evPrintf((word & kArchiverClassRule) ? kOnText : kOffText);
        edit.recordChange(kClassChanged, before.c_str(), after.c_str());
    }
    return true;
}

// Step 20's rule word: recorded against the stored word, always written.
bool notesRules(FlagWord& w, Notes& conf) {
    const int word = composed(w, kNotesRules);
    int stored = 0;
    conf.getDMRuleFlag(stored, w.tran());
    if (word != stored)
        for (const RuleBit& rule : kNotesRules)
            if ((stored & rule.ruleBit) != (word & rule.ruleBit))
                w.edit.recordFlag((word & rule.ruleBit) ? rule.on : rule.on + 1, true);
    if (int rc = conf.setDMRuleFlag(word, w.tran())) return w.fail(ITEM_RETURNED_FROM(setDMRuleFlag), rc);
    return true;
}

// Step 19: the SharePoint agents' rule words, written unconditionally.
bool sharePointRules(FlagWord& w) {
    int word = 0;
    SubclientConf* conf = nullptr;
    if (w.type() == AppType::SharePointArchiver) {
        conf = w.edit.sc.m_appId.getSubclient();
        word = composed(w, kSharePointArchiverRules);
    } else if (w.type() == AppType::SharePoint) {
        conf = w.conf<Exchange>();
        word = composed(w, kSharePointRules);
    }
    if (!conf) return true;
    if (int rc = conf->setDMRuleFlag(word, w.tran())) return w.fail(ITEM_RETURNED_FROM(setDMRuleFlag), rc);
    return true;
}

// Step 3: the system-state flag is switched on, never off.
void systemState(FlagWord& w) {
    // A cleared bit is ignored, so a subclient that already has the flag keeps it.
    if (!w.bit(7)) return;
    SubclientEdit& edit = w.edit;
    // A policy has no agent type of its own to test, so its agent is looked up through the backup
    // set id, which serves as the policy's id here. Without that id the step gives up with a log
    // line, and the item goes on because this step reports no result.
    if (w.type() == AppType::SubclientPolicy) {
        if (edit.sc.m_backupSetId == 0) {
            edit.event.DebugLvl(kTag, 7, "Unable to set System State flag for SCP subclient");
            return;
        }
        int agent = 0;
        SubclientPolicy(edit.sc.m_backupSetId).getSubclientPolicyjOVType(agent, w.tran());
        if (agent != kWindowsPolicyAgent) return;
    } else if (!AppTypeSet::winfsconfAgents(w.type())) {
        return;
    }
    auto* conf = w.conf<Windows>();
    if (!conf) return;
    bool on = false;
    conf->isSystemStateSet(on, w.tran());
    // Written only when it is not on yet, and without a record.
    if (!on) conf->setSystemStateSet(true, w.tran());
}

// Step 10: the SharePoint alternate access method; a change on an Exchange
// agent first forces the next backup to a full.
bool alternateAccess(FlagWord& w) {
    SubclientEdit& edit = w.edit;
    auto* conf = w.conf<Exchange>();
    if (!conf) return true;
    const bool on = w.bit(37);
    bool stored = false;
    conf->GetUseSharePointAlternateAccessMethod(stored, w.tran());
    if (stored == on) return true;
    // Only these agents lose their reference times. Other agents with an Exchange configuration
    // just get the new flag.
    if (AppTypeSet::msexconfAgents(w.type())) {
        const bool running = edit.sc.m_backupTimeFlag;
        // Both reference times are removed before the flag changes. A failure here is logged but
        // does not stop the change, whereas a failing flag setter below fails the item.
        if (int rc = edit.sc.m_appId.removeBackupTime(kFullBackup, kAlternateAccessReason, running, w.tran()))
            edit.event.Error(kTag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
        else
            edit.event.DebugLvl(kTag, 3, "Forcing next backup to a full for apptype[%d], reason[%s]",
                                static_cast<int>(w.type()),
                                "[UseSharePointAlternateAccessMethod] property has changed");
        if (int rc = edit.sc.m_appId.removeBackupTime(kIncrementalBackup, kAlternateAccessReason, running, w.tran()))
            edit.event.Error(kTag, "Failed to remove incr backup reference time for ApplicationId, error [%d]", rc);
    }
    if (int rc = conf->SetUseSharePointAlternateAccessMethod(on, w.tran()))
        return w.fail(ITEM_RETURNED_FROM(SetUseSharePointAlternateAccessMethod), rc);
    edit.recordFlag(on ? 0x530002DC : 0x530002DD, true);
    return true;
}

// Step 12: the pre/post-process option word, written whenever the subclient
// follows no policy.
bool prePostOptions(FlagWord& w) {
    if (w.associated()) return true;
    Subclient* subclient = w.edit.sc.m_appId.getSubclient();
    if (!subclient) return true;
    // Packs four separate bits into one word: 13, 14, 41 and 42 become 0x1, 0x2, 0x4 and 0x8. Bits
    // 13 and 42 together give 0x9. The whole word is replaced, so an option missing from the
    // request is cleared.
    const int options = (w.bit(13) ? 0x1 : 0) | (w.bit(14) ? 0x2 : 0) | (w.bit(41) ? 0x4 : 0) | (w.bit(42) ? 0x8 : 0);
    if (int rc = subclient->setPrePostOption(options, w.tran()))
        return w.fail(ITEM_RETURNED_FROM(setPrePostOption), rc);
    return true;
}

// Step 15: the log-backup marks of MySQL and PostgreSQL, written unconditionally.
bool logBackupMarks(FlagWord& w) {
    // What a bit stands for depends on the agent. Bit 39 marks log backup for MySQL but folder
    // sizes for the indexing agents in kPathSteps, and bit 49 is read there as well as for
    // PostgreSQL below.
    if (w.type() == AppType::MySql) {
        if (auto* conf = w.conf<MySqlSubclient>())
            if (int rc = conf->setForLogBackup(w.bit(39), w.tran()))
                return w.fail(ITEM_RETURNED_FROM(setForLogBackup), rc);
    } else if (w.type() == AppType::PostgreSql) {
        auto* conf = w.conf<PostgreSQLSubclient>();
        if (!conf) return true;
        // This mark is set but not cleared here; with bit 49 off the stored value stays. The
        // log-backup mark after it follows its bit both ways.
        if (w.bit(49))
            if (int rc = conf->setFSSubclient(true, w.tran())) return w.fail(ITEM_RETURNED_FROM(setFSSubclient), rc);
        if (int rc = conf->setForLogBackup(w.bit(50), w.tran())) return w.fail(ITEM_RETURNED_FROM(setForLogBackup), rc);
    }
    return true;
}

// Step 18's one-bit steps, on the mailbox archivers' configuration.
const FlagOf<Mailbox> kSpaceWatermark{&Mailbox::isUseSpaceWatermark, &Mailbox::setUseSpaceWatermark};
const FlagOf<Mailbox> kSizeWatermark{&Mailbox::isUseSizeWatermark, &Mailbox::setUseSizeWatermark};
const FlagOf<Mailbox> kKeepUnread{&Mailbox::isDoNotMigrateUnreadMessages, &Mailbox::setDoNotMigrateUnreadMessages};
// Bound to the Exchange class, although it is applied to the mailbox archivers; the Mailbox class
// is used as an Exchange configuration elsewhere in this code too.
const FlagOf<Exchange> kBodyWithStub{&Exchange::isLeaveBodyWithStub, &Exchange::setLeaveBodyWithStub};
const FlagOf<Mailbox> kLocalOst{&Mailbox::isLocalOSTMigration, &Mailbox::setLocalOSTMigration};
// The condition is always because propertiesFlagsItem has already checked the agent and the class.
// The trailing false, true means no name in the record and a failed read counted as a change: with
// bit 0 off and no value stored, off is written and recorded as 0x530002E3.
const FlagStep kMailboxSteps[] = {
    {0, always, &kSpaceWatermark, ITEM_RETURNED_FROM(setUseSpaceWatermark), 0x530002E2, false, true},
    {1, always, &kSizeWatermark, ITEM_RETURNED_FROM(setUseSizeWatermark), 0x530002E4, false, true},
    {27, always, &kKeepUnread, nullptr, 0x530002E6},
    {2, always, &kBodyWithStub, ITEM_RETURNED_FROM(setLeaveBodyWithStub), 0x530002E8, false, true},
    {30, always, &kLocalOst, ITEM_RETURNED_FROM(setLocalOSTMigration), 0x530002EA},
};
// Step 20's, on the Notes archiver's.
const FlagOf<Notes> kNotesSpace{&Notes::isUseSpaceWatermark, &Notes::setUseSpaceWatermark};
const FlagOf<Notes> kNotesSize{&Notes::isUseSizeWatermark, &Notes::setUseSizeWatermark};
const FlagOf<Notes> kNotesUnread{&Notes::isDoNotMigrateUnreadMessages, &Notes::setDoNotMigrateUnreadMessages};
const FlagOf<Notes> kNotesStub{&Notes::isLeaveBodyWithStub, &Notes::setLeaveBodyWithStub};
const FlagOf<Notes> kNotesIdentity{&Notes::isCollectUserIdentityFlagSet, &Notes::setCollectUserIdentityFlag};
const FlagOf<Notes> kNotesOst{&Notes::isLocalOSTMigration, &Notes::setLocalOSTMigration};
const FlagOf<Notes> kNotesBody{&Notes::getRetainMessageBody, &Notes::setRetainMessageBody};
// These rows do not set unreadIsChange, so a flag that cannot be read counts as off and is written
// only when its bit is on.
const FlagStep kNotesSteps[] = {
    {0, always, &kNotesSpace, ITEM_RETURNED_FROM(setUseSpaceWatermark), 0x530002E2},
    {1, always, &kNotesSize, nullptr, 0x530002E4},
    {27, always, &kNotesUnread, ITEM_RETURNED_FROM(setDoNotMigrateUnreadMessages), 0x530002E6},
    {2, always, &kNotesStub, ITEM_RETURNED_FROM(setLeaveBodyWithStub), 0x530002E8},
    {35, always, &kNotesIdentity, ITEM_RETURNED_FROM(setCollectUserIdentityFlag), 0x530002EC},
    {30, always, &kNotesOst, ITEM_RETURNED_FROM(setLocalOSTMigration), 0x530002EA},
    {43, always, &kNotesBody, ITEM_RETURNED_FROM(setRetainMessageBody), 0},
};

// Step 21: a subclient policy acts as the Windows or the other file system.
uint32_t effectiveType(FlagWord& w) {
    // Agents other than the policy keep their own type, so the later steps can use effectiveType
    // without a special case.
    if (w.type() != AppType::SubclientPolicy) return w.type();
    int agent = 0;
    SubclientPolicy(w.edit.sc.m_backupSetId).getSubclientPolicyjOVType(agent, w.tran());
    return static_cast<uint32_t>(agent == kWindowsPolicyAgent ? AppType::Windows2000FileSystem : AppType::FileSystem);
}

// Steps 22 and 23: the use-VSS bit.
bool useVss(FlagWord& w) {
    SubclientEdit& edit = w.edit;
    const uint32_t type = w.effectiveType;
    const bool windows = AppTypeSet::vssWindowsAgents(type), unix = AppTypeSet::vssUnixAgents(type);
    // Agents outside both sets have no use-VSS flag, and the step also leaves m_subclientConf as
    // it found it.
    if (!windows && !unix) return true;
    const bool release15 = clientAtRelease(edit.sc.m_clientId, kVssRelease);
    if (unix && !release15) return true;
    // Kept on the subclient and not just in a local, because checksumIncremental and
    // archivingFilesOnly look at m_subclientConf later. Moving this step behind them would change
    // which object they see.
    edit.sc.m_subclientConf = edit.sc.returnSubclientConfByApptype(type, edit.sc.m_backupSetId);
    SubclientConf* conf = edit.sc.m_subclientConf;
    // Unlike most steps, this one fails the item when there is no configuration object. The type
    // fills the number in the text, where other calls pass an error code.
    if (!conf)
        return w.fail("Unable to get conf object and complete subclient update for apptype [%d]",
                      static_cast<int>(type));
    const bool on = w.bit(3);
    bool stored = false;
    // The setting lives in one of two properties, chosen by the client's release. The read and the
    // write below must pick the same one, or the comparison would be against the wrong value.
    if (release15)
        conf->isUseVSSEnabled(stored, w.tran());
    else
        conf->isUseShadowCopy(stored, w.tran());
    // A subclient that follows a policy is left alone here, but only after its configuration
    // object has been stored for the later steps.
    if (stored == on || w.associated()) return true;
    const int rc = release15 ? conf->setUseVSSEnabled(on, w.tran())
                             : (on ? conf->setUseShadowCopy(w.tran()) : conf->clearUseShadowCopy(w.tran()));
    if (rc)
        return w.fail(release15 && unix ? ITEM_RETURNED_FROM(setUseVSSEnabled) : ITEM_RETURNED_FROM(setUseShadowCopy),
                      rc);
    edit.recordFlag(on ? 0x530002EE : 0x530002EF, true);
    return true;
}

// Step 24's platform default: system state through VSS on these systems.
bool vssForSystemStateByDefault(FlagWord& w, bool& on) {
    constexpr unsigned long kDefaultSystems[] = {4, 5, 62, 63, 64, 65, 66, 67, 93, 94, 200, 209, 210, 211, 213};
    const unsigned long clientId = w.edit.sc.m_clientId;
    KZClient client(clientId);
    if (int rc = client.lookup(w.tran())) {
        EvDebug::Error("onMsgGUIDataSubClient", "Client lookup failed with err[%d] for ClientId[%d]", rc,
                       static_cast<int>(clientId));
        return false;
    }
    unsigned long system = 0;
    if (int rc = client.getOperatingSystemId(system)) {
        EvDebug::Error("onMsgGUIDataSubClient", "Error [%d] in retrieving operating system for ClientId[%d]", rc,
                       static_cast<int>(clientId));
        return false;
    }
    // Either the agent or the client's operating system is enough to make on the default.
    on = AppTypeSet::vssSystemStateByDefault(w.type()) ||
         std::find(std::begin(kDefaultSystems), std::end(kDefaultSystems), system) != std::end(kDefaultSystems);
    return true;
}

// Step 24: system state through VSS; a new subclient records it only when it
// leaves the platform default.
bool vssForSystemState(FlagWord& w) {
    if (!AppTypeSet::vssSystemStateAgents(w.effectiveType)) return true;
    auto* conf = w.conf<Windows>();
    if (!conf) return true;
    const bool on = w.bit(28);
    bool stored = false;
    conf->isUseVSSForSystemState(stored, w.tran());
    // An unchanged flag ends the step before the platform default is looked up, so the client is
    // read only when something was written for a new subclient.
    if (stored == on || w.associated()) return true;
    if (int rc = conf->setUseVSSforSystemState(on, w.tran()))
        return w.fail(ITEM_RETURNED_FROM(setUseVSSforSystemState), rc);
    // An existing subclient records each change. For a new one the record depends on the default:
    // where the default is on, writing on makes no record; where it is off, writing on is recorded
    // as 0x530002F0.
    bool record = w.edit.sc.m_gotSubclientId;
    if (!record) {
        bool byDefault = false;
        // A failed lookup fails the whole item, even though the flag has already been set in this
        // transaction.
        if (!vssForSystemStateByDefault(w, byDefault)) return false;
        record = on != byDefault;
    }
    if (record) w.edit.recordFlag(on ? 0x530002F0 : 0x530002F1, true);
    return true;
}

// Step 25.
bool teskal(FlagWord& w) {
    // The agent is tested here against effectiveType, which the conditions of the step table do
    // not look at; the step itself can therefore use always.
    if (!AppTypeSet::teskalAgents(w.effectiveType) || w.associated()) return true;
    static const FlagStep step{22, always, &kTeskal, ITEM_RETURNED_FROM(setUseTESKAL), 0x530002F2};
    return applyStep(w, step) != StepEnd::Fail;
}

// Step 27: skipping the snapshot, written unconditionally.
bool skipSnapshot(FlagWord& w) {
    if (w.type() != AppType::ImageFileSystem) return true;
    auto* conf = w.conf<ImageWinFSSubclient>();
    if (!conf) return true;
    // The property has one method to set and one to clear it, and both share the error text below.
    const int rc = w.bit(15) ? conf->setSkipSnapshot(w.tran()) : conf->clearSkipSnapshot(w.tran());
    if (rc) return w.fail(ITEM_RETURNED_FROM(setSkipSnapshot), rc);
    return true;
}

// Step 28: switching checksum-based incrementals off forces a full.
template <class Conf>
bool checksumIncremental(FlagWord& w, Conf& conf) {
    SubclientEdit& edit = w.edit;
    bool stored = false;
    // A value that was not stored yet is no error: stored stays false, which reads as switched
    // off, so no full backup is forced for it.
    if (int rc = conf.isChecksumBasedIncremental(stored, w.tran()); rc && rc != kEntityNotFound)
        return w.fail(ITEM_RETURNED_FROM(isChecksumBasedIncremental), rc);
    const bool on = w.bit(44);
    // Only the change from on to off drops the reference times. Switching on, or repeating the
    // current state, leaves them in place. Failures to remove them are logged and the flag is
    // still written.
    if (stored && !on) {
        const bool running = edit.sc.m_backupTimeFlag;
        if (int rc = edit.sc.m_appId.removeBackupTime(kFullBackup, kChecksumReason, running, w.tran()))
            edit.event.Error(kTag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
        if (int rc = edit.sc.m_appId.removeBackupTime(kIncrementalBackup, kChecksumReason, running, w.tran()))
            edit.event.Error(kTag, "Failed to remove incr backup reference time for ApplicationId, error [%d]", rc);
    }
    // Written even when nothing changed, so an explicit value is stored afterwards.
    const int rc = on ? conf.setChecksumBasedIncremental(w.tran()) : conf.clearChecksumBasedIncremental(w.tran());
    if (rc) return w.fail(ITEM_RETURNED_FROM(setChecksumBasedIncremental), rc);
    return true;
}

bool checksumIncremental(FlagWord& w) {
    // Picks the object for the template above. An image configuration counts only when the agent
    // is not the image file system itself.
    if (auto* image = w.conf<ImageWinFSSubclient>(); image && w.type() != AppType::ImageFileSystem)
        return checksumIncremental(w, *image);
    // Relies on the configuration that useVss left in m_subclientConf, so this step has to run
    // after it. A null pointer gives null here and the step does nothing.
    if (auto* proxy = dynamic_cast<UnixProxyHostSubclientConfiguration*>(w.edit.sc.m_subclientConf))
        return checksumIncremental(w, *proxy);
    return true;
}

// Step 29: the content an Exchange agent discovers, written unconditionally.
struct DiscoverySetter {
    // A pointer to the setter, so that one loop can write all the flags, each from its own bit and
    // with its own error text.
    int (Exchange::*set)(bool, void*);
    unsigned bit;
    const char* failure;
};
const DiscoverySetter kDiscoverySetters[] = {
    {&Exchange::setStorageGrpForDiscContent, 21, ITEM_RETURNED_FROM(setStorageGrpForDiscContent)},
    {&Exchange::setActiveDirGrpForDiscContent, 23, ITEM_RETURNED_FROM(setActiveDirGrpForDiscContent)},
    {&Exchange::setWildCardForDiscContent, 26, ITEM_RETURNED_FROM(setWildCardForDiscContent)},
};
// Kept apart from the array because the mailbox branch of discoveredContent compares this flag
// first and writes it only on a change.
const DiscoverySetter kAutoAddSetter{&Exchange::setAutoAddNewMailBoxToDefault, 29,
                                     ITEM_RETURNED_FROM(setAutoAddNewMailBoxToDefault)};

bool discover(FlagWord& w, Exchange& conf, const DiscoverySetter& setter) {
    if (int rc = (conf.*setter.set)(w.bit(setter.bit), w.tran())) return w.fail(setter.failure, rc);
    return true;
}

// Two branches that do not exclude each other: the first depends on the agent, the second on the
// class of the object. A mailbox object is passed on as an Exchange one, so for an agent in the
// first set both can run and write the same bits again.
bool discoveredContent(FlagWord& w) {
    if (AppTypeSet::discoveredContentAgents(w.type()))
        if (auto* conf = w.conf<Exchange>()) {
            for (const DiscoverySetter& setter : kDiscoverySetters)
                if (!discover(w, *conf, setter)) return false;
            if (!discover(w, *conf, kAutoAddSetter)) return false;
        }
    if (auto* mailbox = w.conf<Mailbox>()) {
        for (const DiscoverySetter& setter : kDiscoverySetters)
            if (!discover(w, *mailbox, setter)) return false;
        bool stored = false;
        mailbox->isAutoAddNewMailBoxToDefault(stored, w.tran());
        // The first three flags are written regardless, but this one only when it differs. If the
        // read leaves stored at false, a cleared bit causes no write.
        if (stored != w.bit(kAutoAddSetter.bit) && !discover(w, *mailbox, kAutoAddSetter)) return false;
    }
    return true;
}

// Step 32: the mining subclient.
bool miningSubclient(FlagWord& w) {
    Subclient* subclient = w.edit.sc.m_appId.getSubclient();
    if (!subclient) return true;
    // Only a set bit marks the subclient; clearing the bit does not take this mark away here. The
    // step below handles the separate mine-from-database flag in both directions and records it
    // with the subclient's name.
    if (w.bit(56)) subclient->setMiningSubclient(w.tran());
    static const FlagStep step{
        56, always, &kMineFromDb, "Error [%d] returned from setting/clearing mining subclient flag", 0x53000385, true};
    return applyStep(w, step) != StepEnd::Fail;
}

// Step 34: backing up only the files that qualify for archiving; switching
// it off on a turbo subclient resets the incremental reference time.
bool archivingFilesOnly(FlagWord& w) {
    SubclientEdit& edit = w.edit;
    EvSubClient& sc = edit.sc;
    Subclient* subclient = sc.m_appId.getSubclient();
    if (!subclient) return true;
    const bool on = w.bit(63);
    bool stored = false;
    subclient->getBackupOnlyArchivingFiles(stored, w.tran());
    // Everything after this, including the reset of the reference time, happens on a change only.
    if (stored == on) return true;
    const long subclientId = static_cast<long>(sc.m_subclientId);
    // The configuration may already have been stored by useVss. It is fetched here when that step
    // did not apply to the agent.
    if (!sc.m_subclientConf) {
        edit.event.DebugLvl(kTag, 3, "Fetching subClientConf for appType[%d], subClient[%ld]",
                            static_cast<int>(w.type()), subclientId);
        sc.m_subclientConf = sc.returnSubclientConfByApptype(w.type(), sc.m_subclientId);
    }
    // Stays false when there is no configuration object or the value is not stored, and then no
    // reference time is reset. Any other read error fails the item before the flag is written.
    bool turbo = false;
    if (sc.m_subclientConf) {
        if (int rc = sc.m_subclientConf->isSubClientTurbo(turbo, w.tran()); rc && rc != kEntityNotFound) {
            edit.event.Error(kTag, "Error [%d] returned from isNasTurboBackupset for backupSet(%ld)", rc,
                             static_cast<long>(sc.m_backupSetId));
            return false;
        }
        edit.event.DebugLvl(kTag, 3, "subClient[%ld] %s turbo", subclientId, turbo ? "is" : "is not");
    } else {
        edit.event.DebugLvl(kTag, 3, "Could not determine turbo status for subClient[%ld]: null conf object",
                            subclientId);
    }
    // With archivingFlag set the write is skipped, but the reset and the record below still take
    // place.
    if (!edit.archivingFlag)
        if (int rc = subclient->setBackupOnlyArchivingFiles(on, w.tran())) {
            edit.event.Error(kTag, "Error [%d] returned from setBackupOnlyArchivingFiles for subClient(%ld)", rc,
                             subclientId);
            return false;
        }
    // The stored flag was on at this point, so a cleared bit means a real switch-off. The full
    // reference time is kept; only the incremental one goes, and a failure to remove it fails the
    // item.
    if (!on && turbo) {
        if (int rc = sc.m_appId.removeBackupTime(kIncrementalBackup, 0, sc.m_backupTimeFlag, w.tran())) {
            edit.event.Error(kTag, "Error [%d] returned from removeBackupTime for subClient(%ld)", rc, subclientId);
            return false;
        }
        edit.event.Debug(kTag,
                         "Reset Incremental backuptime for subClient(%ld) because backup files that qualify for "
                         "backup option was cleared.",
                         subclientId);
    }
    const std::string name = subclientNameOf(*subclient, w.tran());
    recordNamed(edit, on ? 0x53000415 : 0x53000416, &name);
    return true;
}

// Step 35: recalling the link body; written unless both are on.
bool recallLinkBody(FlagWord& w) {
    if (!AppTypeSet::recallLinkAgents(w.type())) return true;
    auto* conf = w.conf<Mailbox>();
    if (!conf) return true;
    const bool on = w.bit(58);
    bool stored = false;
    conf->isRecallLinkBody(stored, nullptr);
    // Of the four combinations only stored on with requested on is skipped. Off to off is written
    // again but not recorded, since the record below needs a difference.
    if (stored && on) return true;
    const std::string name = subclientNameOf(*conf, w.tran());
    if (int rc = conf->setRecallLinkBody(on, w.tran())) return w.fail(ITEM_RETURNED_FROM(setRecallLinkBody), rc);
    if (stored != on) recordNamed(w.edit, on ? 0x530003C1 : 0x530003C2, &name);
    return true;
}

// Runs the steps in a fixed order and fails the item at the first step that fails. Steps that have
// run by then are not undone here; their writes were made in the edit's transaction. All steps
// share the one FlagWord, and some leave results in the edit or its subclient for later ones.
ItemEnd propertiesFlagsItem(SubclientEdit& edit) {
    FlagWord w{{edit, FlagWordItem::of(edit)}};
    edit.event.DebugLvl(kTag, 3, "Processing [SUBCLIENT_PROPERTIES_FLAGS_ITEM] for apptype[%d], value[%lld]",
                        static_cast<int>(w.type()), static_cast<long long>(w.word));
    // The filter flag applies only while a policy is followed, the reverse of the first two rows
    // of kPathSteps.
    static const FlagStep kScpFiltersStep{17, associated, &kScpFilters, ITEM_RETURNED_FROM(setUseSCPFilters),
                                          0x530002D2};
    if (applyStep(w, kScpFiltersStep) == StepEnd::Fail) return ItemEnd::Fail;
    // Its result cannot fail the item, which is why it stands outside the conditions.
    systemState(w);
    // The short-circuit keeps the order: a step on the right runs only when those on its left have
    // succeeded.
    if (!applySteps(w, kPathSteps) || !alternateAccess(w) || applyStep(w, kDirectAccessStep) == StepEnd::Fail ||
        !prePostOptions(w) || !applySteps(w, kAgentSteps) || !logBackupMarks(w))
        return ItemEnd::Fail;
    if (AppTypeSet::ruleWordFileSystems(w.type()) && !fileSystemRules(w)) return ItemEnd::Fail;
    // Affects one agent, follows bit 31 in both directions and makes no record.
    if (w.type() == AppType::NetAppDataMigrator)
        if (auto* conf = w.conf<NTAPDataMigratorSubclientConfiguration>()) conf->setFpolicySubClient(w.bit(31));
    if (AppTypeSet::mailboxArchivers(w.type()))
        if (auto* conf = w.conf<Mailbox>())
            if (!archiverRules(w, *conf) || !applySteps(w, kMailboxSteps)) return ItemEnd::Fail;
    if (!sharePointRules(w)) return ItemEnd::Fail;
    if (w.type() == AppType::LotusNotesDataMigrator)
        if (auto* conf = w.conf<Notes>())
            if (!notesRules(w, *conf) || !applySteps(w, kNotesSteps)) return ItemEnd::Fail;
    // Has to come before the chain below, whose first three steps choose their agents by this
    // value.
    w.effectiveType = effectiveType(w);
    // useVss leads the chain for a second reason: it stores the configuration object that
    // checksumIncremental and archivingFilesOnly use further along.
    if (!useVss(w) || !vssForSystemState(w) || !teskal(w) || !applySteps(w, kOracleSteps) || !skipSnapshot(w) ||
        !checksumIncremental(w) || !discoveredContent(w) || applyStep(w, kFollowLinksStep) == StepEnd::Fail ||
        !applySteps(w, kSqlServerSteps) || !miningSubclient(w) || applyStep(w, kMiningProxyStep) == StepEnd::Fail ||
        !archivingFilesOnly(w) || !recallLinkBody(w))
        return ItemEnd::Fail;
    return ItemEnd::Next;
}

const ItemBody kPropertiesFlags{propertiesFlagsItem};

}  // namespace

// One row is enough because the whole word arrives as a single item. The row points to an object
// with static storage, so it stays valid for as long as the program runs.
std::vector<EditorItem> propertiesFlagsItemRows() {
    return {{Item::SubclientPropertiesFlags, "SUBCLIENT_PROPERTIES_FLAGS_ITEM", kFamily, &kPropertiesFlags}};
}
