// The archiving flag word of SharePoint: site collections in its rule word,
// content database and file BLOB archiving, the latter preparing the RBS
// client's file-system agent and subclients; and the classic mailbox's and
// the Notes archiver's extended rules. Each request's whole outcome.

#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace archiving_flags_item_test {

// Sends one flag word after another to edit subclients of three agent types on client 5 and
// compares each whole outcome, from reply items and row changes to audit, alert and log, with a
// literal text. A table of cases pairs an optional setup step with a request, an expected outcome
// and sometimes a table whose writes are refused. The cases share one database and run in
// sequence, so rows, ids, agents and the client's release left by one case are the starting point
// of the next. Moving, inserting or dropping a case therefore changes the ids, and often the row
// changes, expected further down.
constexpr uint64_t bit(unsigned n) { return uint64_t{1} << n; }

// These numbers both seed the agents and address the requests, and they come back in the expected
// texts, as in "type 78" in the audit and appTypeId=78 in the alert. Changing one here means
// changing those literals too. The refused archiving switch is logged against appType[33], a
// fourth type that has no constant here because no request is sent to it directly.
constexpr uint32_t kClassicMailbox = 54, kSharePoint = 78, kNotesArchiver = 90;

using ArchivingFlagsItemTest = ItemOutcomeFixture;

// One long scenario rather than independent tests. Each word replaces the previous one as a whole,
// so a bit left out is switched off: bits 19 and 20 followed by bit 19 alone stores
// EnableFileBLOBStorageArchiving as 0 and leaves content database archiving untouched. A changed
// property is not overwritten: the current row, modified=0, gets a time, and a new row with a new
// id takes its place. Repeating an unchanged word still writes an audit record, but no alert and
// no log line.
TEST_F(ArchivingFlagsItemTest, FlagWordsOfTheArchivingAgents) {
    // These stay 0 until the setup of the first case for each agent fills them in, giving 6, 7 and
    // 8 in that order. They are declared ahead of the table because setups write to them and
    // requests read them while the cases run. A case that uses one of them before its setup has
    // run would address subclient 0.
    uint32_t farm = 0, mailbox = 0, notes = 0;
    // Builds the request step of a case without running it. The subclient comes in by reference on
    // purpose: the table is filled while farm, mailbox and notes are still 0, and a copy taken
    // then would send 0 instead of the id assigned later. For the same reason, pass one of those
    // variables here and not a temporary, which would be gone by the time the request is made.
    auto flags = [&](uint32_t type, const uint32_t& subclient, uint64_t word) {
        // The type and the word are copied because they are parameters of the outer call and end
        // with it, while the subclient capture stays bound to the test's own variable. The stored
        // values are not the word itself: bit 25 becomes 32 in SharePoint's DMRuleFlag, bits 9, 12
        // and 23 together become 22, which is 16 + 4 + 2, in the mailbox's DMExtRuleFlag, and bit
        // 28 becomes 64 in that of Notes.
        return [&, type, word] { return with(editOf(type, subclient), Item::ReferenceCopyFlags, word64(word)); };
    };
    // The RBS client's agent not yet prepared, the farm's file BLOBs not archived.
    auto rbsUnprepared = [&] {
        // Empties the table so that the next request has to write all four agent properties again,
        // in the order Enable Archive, MaxSimultStubRecoveries, TimeBtwRecalls,
        // TimeToWaitAfterMax. The refused cases rely on that order when they give the number of
        // the write to refuse. Deleting rows does not restart the ids: the first preparation used
        // 1 to 4, and the next row that is kept gets 5.
        sql("DELETE FROM APP_JOVProp");
        // Removes current and superseded rows alike, so the following request sees the switch go
        // from unset to on and its outcome shows a single added row, with no older row being
        // closed. Without this, the 1 left by one refused case would already be stored when the
        // next one sends bit 20. The agent's subclient keeps its rules, such as MinFileSize and
        // NumDaysOld, which is why those rows appear only in the first preparation.
        sql("DELETE FROM APP_SubClientProp WHERE attrName = 'EnableFileBLOBStorageArchiving'");
    };
    // Each entry holds a name, a setup, a request and the expected text; empty braces mean no
    // setup. The last two values, where given, name a table and the write from which refusal
    // starts: with 2, the second, third and fourth writes to APP_JOVProp all fail. In the raw
    // strings every character counts, including the blank after "request 0x29:", and \x06 is four
    // literal characters. Rows are listed in text order, so id=10 comes before id=5. Numbers in
    // the items are little-endian: \x1F\x00\x00\x00 is backup set 31.
    const Case cases[] = {
        {"SharePoint archives its site collections",
         [&] {
             // The agent has to exist on client 5 before a subclient is asked for under it. It is
             // seeded once, in the first case, and stays for the whole table; the SharePoint cases
             // near the end still depend on it.
             seedAgent(5, kSharePoint);
             // The id, 6, runs through the expected texts as \x06 in the subclient entry, the
             // value of the End item, entityId in the audit and subclientId in the alert. In the
             // next case the word 0 closes row 1, which held 32, and adds row 2 holding 0. The
             // later setup that stores the RBS client id takes property id 4, and its row is not
             // part of the outcome, since changes are counted only after setup; the request's own
             // rows therefore start at 5.
             farm = subclientOf(kSharePoint, "farm");
         },
         flags(kSharePoint, farm, bit(25)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=DMRuleFlag attrType=7 attrVal=32 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530005B3 text=0x530005B3
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005B3
  eventMessageId=0x4A00003F commentMessageId=0x530005B3 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530005B3]
)"},
        {"and no longer", {}, flags(kSharePoint, farm, 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=DMRuleFlag attrType=7 attrVal=32 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=DMRuleFlag attrType=7 attrVal=32 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DMRuleFlag attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x530005B3 text=0x530005B3
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530005B3
  eventMessageId=0x4A00003F commentMessageId=0x530005B3 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530005B3]
)"},
        {"content databases archived", {}, flags(kSharePoint, farm, bit(19)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=EnableContentDBArchiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x5500042E text=0x5500042E
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5500042E
  eventMessageId=0x4A00003F commentMessageId=0x5500042E argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x5500042E]
)"},
        {"file BLOBs archived, the RBS client prepared", [&] { store(farm, "SharePoint RBS Client Id", "5"); },
         flags(kSharePoint, farm, bit(19) | bit(20)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=1 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=MaxSimultStubRecoveries attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=1 attrName=TimeBtwRecalls attrType=7 attrVal=10 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=1 attrName=TimeToWaitAfterMax attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=5 attrName=PercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=5 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=EnableFileBLOBStorageArchiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=5 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=5 attrName=MinFileSize attrType=7 attrVal=1024 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=5 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x55000430 text=0x55000430
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x55000430
  eventMessageId=0x4A00003F commentMessageId=0x55000430 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x55000430]
)"},
        {"file BLOBs no longer archived", {}, flags(kSharePoint, farm, bit(19)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=5 componentNameId=6 attrName=EnableFileBLOBStorageArchiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=EnableFileBLOBStorageArchiving attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=EnableFileBLOBStorageArchiving attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x55000431 text=0x55000431
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x55000431
  eventMessageId=0x4A00003F commentMessageId=0x55000431 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x55000431]
)"},
        {"the classic mailbox's extended rules",
         [&] {
             // A second agent on the same client, beside SharePoint. Both the later mailbox cases
             // and the release changes act on client 5: the setups set releaseId to 14 and then to
             // 16, and 16 remains in force for the cases that follow.
             seedAgent(5, kClassicMailbox);
             // Gets id 7. Three rule bits give one stored value but three messages in the audit
             // and the alert. Each request to this subclient also touches "Subclients Dirty" on
             // backup set 31, even when the rules are unchanged: the repeat closes row 3, adds row
             // 4 with 1 already closed, and opens row 5 with 0. Bit 11 is left out of the rule
             // value: at release 14 it is accepted without being stored or reported, and at
             // release 16 it adds BackupDisabledMailbox=1 while DMExtRuleFlag stays at 22.
             mailbox = subclientOf(kClassicMailbox, "classic");
         },
         flags(kClassicMailbox, mailbox, bit(9) | bit(12) | bit(23)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00classic\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=7 attrName=DMExtRuleFlag attrType=7 attrVal=22 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
  messageId=0x5300046B text=0x5300046B
  messageId=0x53000527 text=0x53000527
  messageId=0x5300057D text=0x5300057D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300046B (0)\n0x53000527 (0)\n0x5300057D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300046B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300046B argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000527 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000527 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300057D argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300057D argumentType=5 sequence=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x5300046B (0); 0x53000527 (0); 0x5300057D (0)]
)"},
        {"the same rules again",
         {},
         flags(kClassicMailbox, mailbox, bit(9) | bit(12) | bit(23)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00classic\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
)"},
        {"the Notes archiver's extended rules",
         [&] {
             // The third agent type on client 5. It stores its rules under the same property name
             // as the classic mailbox, DMExtRuleFlag, but from a different bit of the word, so the
             // two need separate cases.
             seedAgent(5, kNotesArchiver);
             // Gets id 8, and its rule row gets property id 14, following the mailbox's 13. Unlike
             // the mailbox, this agent leaves the backup set's "Subclients Dirty" property alone,
             // so repeating the same word gives "rows: none": the audit record is the only thing
             // written.
             notes = subclientOf(kNotesArchiver, "notes");
         },
         flags(kNotesArchiver, notes, bit(28)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00notes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=14 componentNameId=8 attrName=DMExtRuleFlag attrType=7 attrVal=64 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (notes)
  messageId=0x530005E8 text=0x530005E8
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=8 whomId=1 comments=0x530005E8 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530005E8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005E8 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x530005E8 (0)]
)"},
        {"the same Notes rules again", {}, flags(kNotesArchiver, notes, bit(28)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00notes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (notes)
)"},
        {"an older client's classic mailbox does not back up disabled mailboxes",
         [&] { sql("UPDATE APP_Client SET releaseId = 14 WHERE id = 5"); },
         flags(kClassicMailbox, mailbox, bit(9) | bit(11) | bit(12) | bit(23)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00classic\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=6 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
)"},
        {"at release 16 it does", [&] { sql("UPDATE APP_Client SET releaseId = 16 WHERE id = 5"); },
         flags(kClassicMailbox, mailbox, bit(9) | bit(11) | bit(12) | bit(23)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00classic\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=8 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=7 attrName=BackupDisabledMailbox attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (classic)
  messageId=0x53000521 text=0x53000521 (classic)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000521 (classic)
  eventMessageId=0x4A00003F commentMessageId=0x53000521 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000521 argumentType=11 sequence=1 text=classic
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x53000521 (classic)]
)"},
        {"the RBS client's archiving switch refused", rbsUnprepared, flags(kSharePoint, farm, bit(19) | bit(20)),
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not [set] [Enable For Archiving property] client[5], appType[33].
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9523]
)",
         "APP_JOVProp", 1},
        {"its stub recoveries refused", rbsUnprepared, flags(kSharePoint, farm, bit(19) | bit(20)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=5 componentNameId=1 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=6 attrName=EnableFileBLOBStorageArchiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x55000430 text=0x55000430
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x55000430
  eventMessageId=0x4A00003F commentMessageId=0x55000430 argumentType=14 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setMaxSimultStubRecoveries.
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setTimeBtwRecalls.
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setTimeToWaitAfterMax.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x55000430]
)",
         "APP_JOVProp", 2},
        {"its time between recalls refused", rbsUnprepared, flags(kSharePoint, farm, bit(19) | bit(20)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=6 componentNameId=1 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=7 componentNameId=1 attrName=MaxSimultStubRecoveries attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=6 attrName=EnableFileBLOBStorageArchiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x55000430 text=0x55000430
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x55000430
  eventMessageId=0x4A00003F commentMessageId=0x55000430 argumentType=14 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setTimeBtwRecalls.
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setTimeToWaitAfterMax.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x55000430]
)",
         "APP_JOVProp", 3},
        {"its wait after the maximum refused", rbsUnprepared, flags(kSharePoint, farm, bit(19) | bit(20)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00farm\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=10 componentNameId=1 attrName=TimeBtwRecalls attrType=7 attrVal=10 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=8 componentNameId=1 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=9 componentNameId=1 attrName=MaxSimultStubRecoveries attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=6 attrName=EnableFileBLOBStorageArchiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 78)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (farm)
  messageId=0x55000430 text=0x55000430
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x55000430
  eventMessageId=0x4A00003F commentMessageId=0x55000430 argumentType=14 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setTimeToWaitAfterMax.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x55000430]
)",
         "APP_JOVProp", 4},
        {"file BLOBs archived without an RBS client",
         [&] {
             // The case before leaves file BLOB archiving on and three agent properties stored, so
             // the reset comes first here as well. It is called inside this setup, rather than
             // given as the setup itself, because one more deletion has to follow it.
             rbsUnprepared();
             // Takes away the client id that an earlier setup stored as 5. The lookup then logs
             // error 524289 with id 0, and the request fails: result 1, no reply, nothing kept. A
             // refused Enable Archive write ends the same way, whereas a refusal of the three
             // later agent properties is only logged and the request still succeeds. Nothing
             // stores the id again, so a case added after this one that sends bit 20 would have to
             // do so itself.
             sql("DELETE FROM APP_SubClientProp WHERE attrName = 'SharePoint RBS Client Id'");
         },
         flags(kSharePoint, farm, bit(19) | bit(20)), R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [524289] returned from getSharepointRBSClientId. rbsClient Id is invalid [0]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9523]
)"},
    };
    // The run happens here, while the subclient variables and the setup lambdas captured by
    // reference are still alive. Since the ids carry on from case to case, one unexpected or
    // lacking row can make the later cases differ too, so look at the first mismatch before the
    // rest. When a case is added in the middle, renumber the ids expected after it in each table
    // it writes to.
    expectOutcomes(cases);
}

}  // namespace archiving_flags_item_test
