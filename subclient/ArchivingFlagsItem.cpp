// The one 64-bit word in which the console packs the yes/no settings of the
// mailbox, public-folder, SharePoint and Notes archivers. The steps run in
// their order, each for the agents it names: one bit against one stored flag,
// or a rule word composed from several bits. Turning SharePoint file BLOB
// archiving on also prepares the file-system agent of the RBS client.

#include "catalogue/AppType.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/ItemWriters.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Mailbox and document archiving flags item";
using Exchange = MsExchangeSubclient;
using Mailbox = MsXchg55MBoxDataMigratorSubclient;
using Archiver = MsXchgArchiverSubclient;
using Notes = LotusNotesDMSubclient;

// The request's word and what its steps share.
struct FlagWord : FlagWordItem {
    // Read from the client for mailbox archivers only; for other agents it stays true. The release
    // condition then lets them through, and the type test beside it decides alone.
    bool atRelease15 = true;
};

// The conditions of the steps.
bool exchangeHeld(const FlagWord& w) { return AppTypeSet::msexconfAgents(w.type()); }
bool database(const FlagWord& w) { return w.type() == AppType::DunvaryDatabase; }
// Also decides in archivingFlagsItem whether the client's release is looked up, so the steps that
// test atRelease15 through mailboxArchiverAt15 always see the looked-up value.
bool mailboxArchiver(const FlagWord& w) { return AppTypeSet::mailboxArchivers(w.type()); }
bool mailboxArchiverAt15(const FlagWord& w) { return mailboxArchiver(w) && w.atRelease15; }
// For steps without a limit on the agent type. The step can still be skipped, when the flag's
// target finds no matching configuration.
bool everyType(const FlagWord&) { return true; }
bool classicMailbox(const FlagWord& w) { return w.type() == AppType::ExchangeMailboxClassic; }
// Bit 5 is the reference-copy bit that the step for kReferenceCopy stores. The steps with this
// condition leave their flags untouched while it is off, even if their own bits are set.
bool referenceCopyMailbox(const FlagWord& w) { return w.bit(5) && classicMailbox(w); }
bool classicMailboxAt15(const FlagWord& w) { return classicMailbox(w) && w.atRelease15; }
bool exchangeArchiver(const FlagWord& w) { return AppTypeSet::exchangeArchivers(w.type()); }
bool sharePoint(const FlagWord& w) { return w.type() == AppType::SharePoint; }

// A one-bit step: its bit, agents, flag, failure rule, ids and texts.
struct FlagStep {
    // The position of the bit in the request's word, counted from 0, not a mask.
    unsigned bit;
    bool (*applies)(const FlagWord&);
    // Points at one of the FlagOf constants below, which have to outlive the step tables.
    const FlagAccess* flag;
    const char* failure;  // null: the setter's result is not examined
    uint32_t on, off;
    const char* changedText;  // level-3 text after a change, or null
    bool withName;            // the subclient's name as the record's argument
};

// Each constant pairs the getter and setter of one flag. The template argument also chooses the
// agents: target returns null unless the request's subclient is of that class.
const FlagOf<Exchange> kArchiveMailbox{&Exchange::isBackupArchiveMailbox, &Exchange::setBackupArchiveMailbox};
const FlagOf<Exchange> kAllowMetadata{&Exchange::isAllowMetadata, &Exchange::setAllowMetadata};
const FlagOf<Mailbox> kArchiveEverything{&Mailbox::isArchiveEverything, &Mailbox::setArchiveEverything};
const FlagOf<Mailbox> kSourceOnline{&Mailbox::isArchiveSourceOnlineMailbox, &Mailbox::setArchiveSourceOnlineMailbox};
const FlagOf<Mailbox> kSourceArchive{&Mailbox::isArchiveSourceArchiveMailbox, &Mailbox::setArchiveSourceArchiveMailbox};
const FlagOf<Mailbox> kSourcePst{&Mailbox::isArchiveSourcePST, &Mailbox::setArchiveSourcePST};
const FlagOf<Subclient> kReferenceCopy{&Subclient::isReferenceCopySubclient, &Subclient::setReferenceCopySubclient};
const FlagOf<Exchange> kReferencePst{&Exchange::isReferenceCopyPSTArchving, &Exchange::setReferenceCopyPSTArchving};
const FlagOf<Exchange> kMergeIntoMailbox{&Exchange::isMergeIntoMailBox, &Exchange::setMergeIntoMailBox};
const FlagOf<Subclient> kDeletePstOnly{&Subclient::isDeletePSTFileOnly, &Subclient::setDeletePSTFileOnly};
const FlagOf<Mailbox> kDisabledMailboxes{&Mailbox::getBackupDisabledMailbox, &Mailbox::setBackupDisabledMailbox};
const FlagOf<Exchange> kUsePstName{&Exchange::isUsePSTName, &Exchange::setUsePSTName};
const FlagOf<Exchange> kPstNameNoOwner{&Exchange::isUsePSTNameForNoOwner, &Exchange::setUsePSTNameForNoOwner};
const FlagOf<Exchange> kOwnerByAcl{&Exchange::isPSTOwnerBasedOnACL, &Exchange::setPSTOwnerBasedOnACL};
const FlagOf<Exchange> kOwnerByLaptop{&Exchange::isPSTOwnerBasedOnLaptop, &Exchange::setPSTOwnerBasedOnLaptop};
const FlagOf<Exchange> kQuotaByDisk{&Exchange::isQuotaBasedOnDiskUsage, &Exchange::setQuotaBasedOnDiskUsage};
const FlagOf<Archiver> kCompleteOnMapiError{&Archiver::isCompleteJobMAPIError, &Archiver::setCompleteJobMAPIError};
const FlagOf<Exchange> kContentDb{&Exchange::isEnableContentDBArchiving, &Exchange::setEnableContentDBArchiving};
const FlagOf<Exchange> kFileBlob{&Exchange::isEnableFileBLOBStorageArchiving,
                                 &Exchange::setEnableFileBLOBStorageArchiving};

// Steps 1-7, 9-11 and 13-19, 21 and 22 in their order; the release of
// steps 4 and 5 is read between steps 2 and 3.
const FlagStep kExchangeSteps[] = {
    {0, exchangeHeld, &kArchiveMailbox, ITEM_RETURNED_FROM(setBackupArchiveMailbox), 0x5300040B, 0x5300040C, nullptr,
     true},
    {24, database, &kAllowMetadata, ITEM_RETURNED_FROM(setAllowMetadata), 0x530005B0, 0x530005B1, nullptr, true},
};
// Steps 3 to 7. The middle two of the mailbox source flags depend on atRelease15, so this table
// must not run before the release has been read.
const FlagStep kArchiverSteps[] = {
    {1, mailboxArchiver, &kArchiveEverything, ITEM_RETURNED_FROM(setArchiveEverything), 0x5300040D, 0x5300040E, nullptr,
     true},
    {2, mailboxArchiverAt15, &kSourceOnline, ITEM_RETURNED_FROM(setArchiveSourceOnlineMailbox), 0x5300040F, 0x53000410,
     nullptr, true},
    {3, mailboxArchiverAt15, &kSourceArchive, ITEM_RETURNED_FROM(setArchiveSourceArchiveMailbox), 0x53000411,
     0x53000412, nullptr, true},
    {4, mailboxArchiver, &kSourcePst, ITEM_RETURNED_FROM(setArchiveSourcePST), 0x53000413, 0x53000414, nullptr, true},
    {5, everyType, &kReferenceCopy, nullptr, 0x53000462, 0x53000463, "ReferenceCopy Subclient status is set to [%s]",
     true},
};
// Steps 9 to 11, kept apart from the table above because step 8, referenceCopyFlag, is not a plain
// flag and runs between the two.
const FlagStep kMiddleSteps[] = {
    {6, referenceCopyMailbox, &kReferencePst, nullptr, 0x53000464, 0x53000465,
     "ReferenceCopy Subclient PST Archiving status is set to [%s]", true},
    {7, referenceCopyMailbox, &kMergeIntoMailbox, nullptr, 0x53000466, 0x53000467,
     "ReferenceCopy Subclient merge into mailbox is set to [%s]", true},
    {10, everyType, &kDeletePstOnly, nullptr, 0x53000474, 0x53000475, "Delete only PST file is set to [%s]", true},
};
// Steps 13 to 19, which follow the rule word of step 12. The last one goes by the wider
// exchangeArchivers set and is the one step here whose refused write ends the item.
const FlagStep kMailboxSteps[] = {
    {11, classicMailboxAt15, &kDisabledMailboxes, nullptr, 0x53000521, 0x53000522,
     "Backup Disabled Mailbox is set to [%s]", true},
    {15, classicMailbox, &kUsePstName, nullptr, 0x53000546, 0x53000547, "Use PST Name is set to [%s]", true},
    {16, classicMailbox, &kPstNameNoOwner, nullptr, 0x5300054D, 0x5300054E, "PST Name For No Owner is set to [%s]",
     true},
    {17, classicMailbox, &kOwnerByAcl, nullptr, 0x5300054F, 0x53000550, "PST Owner Based On ACL is set to [%s]", true},
    {18, classicMailbox, &kOwnerByLaptop, nullptr, 0x53000551, 0x53000552, "setPSTOwnerBasedOnLaptop is set to [%s]",
     true},
    {22, classicMailbox, &kQuotaByDisk, nullptr, 0x53000563, 0x53000564,
     "Mailbox Quota Based on Disk Usage is set to [%s]", true},
    {26, exchangeArchiver, &kCompleteOnMapiError, ITEM_RETURNED_FROM(setCompleteJobMAPIError), 0x530005BE, 0x530005BF,
     nullptr, true},
};
// Step 21. The record carries no subclient name, and with a null failure text this step can't end
// with Fail.
const FlagStep kContentDbStep{
    19, sharePoint, &kContentDb, nullptr, 0x5500042E, 0x5500042F, "setEnableContentDBArchiving is set to [%s]", false};
// Step 22, outside the tables because the caller has to know whether it changed something: that
// decides whether the RBS client is prepared.
const FlagStep kFileBlobStep{
    20,   sharePoint, &kFileBlob, nullptr, 0x55000430, 0x55000431, "setEnableFileBLOBStorageArchiving is set to [%s]",
    false};

// Changed means that the setter was called and the change recorded. Unchanged also covers a step
// that does not apply or has no configuration to work on.
enum class StepEnd { Changed, Unchanged, Fail };

// Brings one stored flag in line with its bit. For step 1 with bit 0 set and a stored false, the
// setter gets true and 0x5300040B is recorded; if the flag was already true, neither happens.
StepEnd applyStep(FlagWord& w, const FlagStep& step) {
    SubclientEdit& edit = w.edit;
    if (!step.applies(w)) return StepEnd::Unchanged;
    // read and write cast the configuration without a check, so they may only be given what the
    // target of the same flag returned. The null test also covers a subclient of another class.
    Subclient* conf = step.flag->target(edit);
    if (!conf) return StepEnd::Unchanged;
    const bool on = w.bit(step.bit);
    bool stored = false;
    step.flag->read(*conf, stored, edit.tran());
    if (stored == on) return StepEnd::Unchanged;
    // Looked up only once a change is certain, so an unchanged flag costs no name lookup.
    const std::string name = subclientNameOf(*conf, edit.tran());
    const int rc = step.flag->write(*conf, on, edit.tran());
    if (rc && step.failure) {
        edit.event.Error(kTag, step.failure, rc);
        return StepEnd::Fail;
    }
    if (step.changedText) EvDebug::DebugLvl(kTag, 3, step.changedText, trueOrFalse(on));
    recordNamed(edit, on ? step.on : step.off, step.withName ? &name : nullptr);
    return StepEnd::Changed;
}

// Runs a table in its order and stops at the first Fail; later steps are then not tried. Unchanged
// does not stop it. The array's length is deduced, so a table can grow without other edits.
template <size_t N>
bool applySteps(FlagWord& w, const FlagStep (&steps)[N]) {
    return std::all_of(std::begin(steps), std::end(steps),
                       [&](const FlagStep& step) { return applyStep(w, step) != StepEnd::Fail; });
}

// Step 8: bit value 2 of the reference-copy flag word follows bit 27.
void referenceCopyFlag(FlagWord& w) {
    // A mask, not a position: the second lowest bit of the stored word.
    constexpr int kMergedBit = 2;
    SubclientEdit& edit = w.edit;
    // With the reference-copy bit off, the stored word is left alone, whatever bit 27 says.
    if (!w.bit(5)) return;
    SubclientConf* subclient = edit.sc.m_appId.getSubclient();
    if (!subclient) return;
    int stored = 0;
    subclient->getReferenceCopyFlag(stored, edit.tran());
    const bool on = w.bit(27);
    // Compares the one bit as a truth value, since the masked word is 0 or 2 and not 0 or 1.
    if (((stored & kMergedBit) != 0) == on) return;
    // The other bits of the stored word are kept. A stored 5 becomes 7 when bit 27 is on, and a
    // stored 7 becomes 5 when it is off.
    const int flags = on ? (stored | kMergedBit) : (stored & ~kMergedBit);
    const std::string name = subclientNameOf(*subclient, edit.tran());
    subclient->setReferenceCopyFlag(flags, edit.tran());
    EvDebug::DebugLvl(kTag, 3, "ReferenceCopyFlag value set to [%s], value [%lld]", trueOrFalse(on),
                      static_cast<long long>(flags));
    recordNamed(edit, on ? 0x530005C8 : 0x530005C9, &name);
}

// A rule word composed from item bits: each (item bit, rule bit, set id, cleared id).
struct RuleBit {
    // The item bit is a position in the request's word, while the rule bit is a mask in the stored
    // word.
    unsigned itemBit;
    long long ruleBit;
    uint32_t setId, clearedId;
};

// Builds the rule word from the table, stores it if it differs and records each rule that changed.
// Returns false only when the setter refuses. For the mailbox table, item bits 9 and 12 give 0x2 |
// 0x4 = 0x6; over a stored 0x2 that records just 0x53000527.
template <class Conf, size_t N>
bool ruleWord(FlagWord& w, Conf& conf, const RuleBit (&bits)[N], bool endWhenEqual) {
    SubclientEdit& edit = w.edit;
    long long composed = 0;
    for (const RuleBit& rule : bits)
        if (w.bit(rule.itemBit)) composed |= rule.ruleBit;
    long long stored = 0;
    const bool read = conf.getDMExtRuleFlag(stored, edit.tran()) == 0;
    // After a failed read the old word counts as 0, whatever the getter left in it, so the rules
    // that are on are recorded as newly set.
    if (!read) stored = 0;
    // A failed read forces the write even when the composed word is 0, because equality with the
    // assumed 0 proves nothing.
    if (!read || stored != composed) {
        if (int rc = conf.setDMExtRuleFlag(composed, edit.tran())) {
            edit.event.Error(kTag, "Error [%d] returned from setDMExtRuleFlag", rc);
            return false;
        }
    }
    if (endWhenEqual && stored == composed) return true;
    for (const RuleBit& rule : bits)
        if ((stored & rule.ruleBit) != (composed & rule.ruleBit))
            edit.recordFlag((composed & rule.ruleBit) ? rule.setId : rule.clearedId, true);
    return true;
}

// Step 12: the extended archiving rules of the classic mailbox agent.
const RuleBit kMailboxRules[] = {{8, 0x1, 0x53000469, 0x53000469},
                                 {9, 0x2, 0x5300046B, 0x5300046C},
                                 {12, 0x4, 0x53000527, 0x53000528},
                                 {13, 0x8, 0x53000529, 0x5300052A},
                                 {23, 0x10, 0x5300057D, 0x5300057E}};
// Step 23: the Notes archiver's extended rules.
const RuleBit kNotesRules[] = {{28, 0x40, 0x530005E8, 0x530005E9}, {29, 0x80, 0x530005EA, 0x530005EB}};

// Step 20: bit value 0x20 of the SharePoint rule word follows bit 25.
void siteCollectionArchiving(FlagWord& w) {
    constexpr int kSiteCollections = 0x20;
    SubclientEdit& edit = w.edit;
    // One cast covers two cases: it gives null when the request has no subclient and when the
    // subclient is of another class.
    auto* conf = dynamic_cast<Exchange*>(static_cast<Subclient*>(edit.sc.m_appId.getSubclient()));
    if (!sharePoint(w) || !conf) return;
    int stored = 0;
    conf->getDMRuleFlag(stored, edit.tran());
    const bool on = w.bit(25);
    // Changes one bit and keeps the rest: a stored 0x22 becomes 0x02 when bit 25 is off, and a
    // stored 0x02 becomes 0x22 when it is on.
    const int flags = on ? (stored | kSiteCollections) : (stored & ~kSiteCollections);
    if (flags == stored) return;
    conf->setDMRuleFlag(flags, edit.tran());
    EvDebug::DebugLvl(kTag, 3, "Site collection archiving is set to [%s]", trueOrFalse(on));
    edit.recordChange(0x530005B3);
}

// Step 22: the RBS client's Windows file-system agent is enabled for
// archiving with its stub-recovery settings, and its subclients get the
// default archiving rules.
ItemEnd prepareRbsClient(SubclientEdit& edit, Exchange& conf) {
    // The agent type for which the client's properties are read and written and its subclients
    // listed; the three uses must agree.
    constexpr unsigned long kRbsAgent = 33;
    unsigned long client = 0;
    const int rc = conf.getSharepointRBSClientId(client, edit.tran());
    // A successful read that yields client 0 is treated like a failed one, since there is no
    // client to prepare. The item then ends with Fail although the flag itself has been written.
    if (rc || client == 0) {
        edit.event.Error(kTag, "Error [%d] returned from getSharepointRBSClientId. rbsClient Id is invalid [%ld]", rc,
                         static_cast<long>(client));
        return ItemEnd::Fail;
    }
    EvDebug::DebugLvl(kTag, 3, "Got RBS client [%ld] from Sharepoint Agent level.", static_cast<long>(client));
    ApplicationTypeFS agent(client, kRbsAgent);
    bool enabled = false;
    // A property that is not found is no error and is not logged. Other failures are logged and
    // taken as not enabled, so the preparation goes ahead.
    if (int read = agent.isEnableArchiveProperties(enabled, edit.tran()); read && read != kEntityNotFound) {
        edit.event.Error(kTag, "Error [%d] returned from isEnableArchiveProperties.", read);
        enabled = false;
    }
    // An agent that is already enabled is left as it is, so the defaults below do not overwrite
    // values set on its subclients since.
    if (enabled) return ItemEnd::Next;
    if (agent.setEnableArchiveProperties(true, edit.tran())) {
        edit.event.Error(kTag, "Could not [%s] [Enable For Archiving property] client[%ld], appType[%d].", "set",
                         static_cast<long>(client), static_cast<int>(kRbsAgent));
        // Return instead of Fail; the caller passes on either one at once. The subclients are not
        // touched unless the agent could be enabled.
        return ItemEnd::Return;
    }
    // This and the next two settings are independent of each other: a failure is logged and the
    // preparation goes on.
    if (int set = agent.setMaxSimultStubRecoveries(30, edit.tran()))
        edit.event.Error(kTag, "Error [%d] returned from setMaxSimultStubRecoveries.", set);
    if (int set = agent.setTimeBtwRecalls(10, edit.tran()))
        edit.event.Error(kTag, "Error [%d] returned from setTimeBtwRecalls.", set);
    if (int set = agent.setTimeToWaitAfterMax(30, edit.tran()))
        edit.event.Error(kTag, "Error [%d] returned from setTimeToWaitAfterMax.", set);
    std::list<unsigned long> ids;
    std::list<std::string> names;
    ClientApplicationList::getSubclientList(ids, names, client, kRbsAgent, 0, nullptr, edit.tran(), 1);
    for (unsigned long id : ids) {
        SubclientConf subclient(id);
        bool turbo = false;
        subclient.isSubClientTurbo(turbo, edit.tran());
        // Turbo subclients keep their own rules and get none of the defaults below.
        if (turbo) continue;
        int rules = 0;
        subclient.getDMRuleFlag(rules, edit.tran());
        // Adds one bit and keeps the other rules: a stored 5 becomes 7, a stored 2 stays 2.
        subclient.setDMRuleFlag(rules | 2, edit.tran());
        // The numbers 1024, 90, 90, 80 and 50 are the ones that the threshold items take as
        // defaults for a new subclient. Changing one here without the other makes those items
        // record a default as a change.
        subclient.setMinFileSize(1024, edit.tran());
        subclient.setNumDaysOld(90, edit.tran());
        subclient.setNumDaysOldModified(90, edit.tran());
        subclient.setPercentFreeDiskSpace(80, edit.tran());
        subclient.setLowPercentFreeDiskSpace(50, edit.tran());
    }
    return ItemEnd::Next;
}

// Runs the steps in their fixed order on one copy of the word. The first Fail ends the item, and
// the steps after it are not tried.
ItemEnd archivingFlagsItem(SubclientEdit& edit) {
    FlagWord w{{edit, FlagWordItem::of(edit)}};
    if (!applySteps(w, kExchangeSteps)) return ItemEnd::Fail;
    if (mailboxArchiver(w)) {
        AppIdInfo info;
        edit.sc.m_appId.getAppIdInfo(info);
        // Read once, ahead of the tables that test it. The client id comes from the subclient's
        // own application id, not from the request's client field.
        w.atRelease15 = clientAtRelease(static_cast<unsigned long>(info.clientId), 15);
    }
    if (!applySteps(w, kArchiverSteps)) return ItemEnd::Fail;
    referenceCopyFlag(w);
    if (!applySteps(w, kMiddleSteps)) return ItemEnd::Fail;
    if (classicMailbox(w))
        if (auto* conf = dynamic_cast<Exchange*>(static_cast<Subclient*>(edit.sc.m_appId.getSubclient())))
            if (!ruleWord(w, *conf, kMailboxRules, false)) return ItemEnd::Fail;
    if (!applySteps(w, kMailboxSteps)) return ItemEnd::Fail;
    siteCollectionArchiving(w);
    // The result is dropped because this step has no failure text and so can't end with Fail.
    applyStep(w, kContentDbStep);
    // Needs both a change and the bit on. Switching the flag off, or sending it on again when it
    // is already stored, does not touch the RBS client.
    if (applyStep(w, kFileBlobStep) == StepEnd::Changed && w.bit(kFileBlobStep.bit))
        if (auto* conf = dynamic_cast<Exchange*>(static_cast<Subclient*>(edit.sc.m_appId.getSubclient())))
            if (ItemEnd end = prepareRbsClient(edit, *conf); end != ItemEnd::Next) return end;
    if (w.type() == AppType::LotusNotesDataMigrator)
        if (auto* notes = dynamic_cast<Notes*>(static_cast<Subclient*>(edit.sc.m_appId.getSubclient())))
            if (!ruleWord(w, *notes, kNotesRules, true)) return ItemEnd::Fail;
    return ItemEnd::Next;
}

const ItemBody kArchivingFlags{archivingFlagsItem};

}  // namespace

// A single row, since the whole word arrives as one item and its steps are told apart by the bits.
std::vector<EditorItem> archivingFlagsItemRows() {
    return {{Item::ReferenceCopyFlags, "SUB_CLIENT_ARCHIVING_FLAGS_ITEM", kFamily, &kArchivingFlags}};
}
