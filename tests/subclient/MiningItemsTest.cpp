/*
 * Sends subclient edits one after another and compares the whole outcome of each with a fixed
 * text: the answer, the reply's items, the rows that went or came, the audit and alert records and
 * the log. A test first makes the subclients it needs, then lists cases whose lambdas build the
 * requests, and hands the list to expectOutcomes. The cases of one test share a database, so a
 * later text depends on the rows and ids that earlier cases left behind. Cases therefore can't be
 * reordered, dropped or inserted without rewriting the texts after them.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace mining_items_test {

// Agent type numbers, which the expected texts repeat literally as appTypeId=54, 67 and 90 and as
// "type 54" and so on in the audit, so a changed constant needs changed texts. The docs subclient
// used beside them is of type 33. The types also differ in what an accepted edit leaves behind:
// for 54 and 67 the texts show new "Subclients Dirty" rows on the backup set, even where the item
// itself stores nothing, while for 90 and 33 no such rows appear.
constexpr uint32_t kClassicMailbox = 54, kExchangeArchiver = 67, kNotesArchiver = 90;

using MiningItemsTest = ItemOutcomeFixture;

// Two numbers of the Notes archiver's options item: the options, then the
// backfill cut-off in seconds.
std::string notesOptions(uint32_t options, uint32_t cutoff) {
    // The length of 4 is essential: the value is raw bytes, not text, and small numbers are mostly
    // zero bytes. Options 2 is 02 00 00 00 on a little-endian machine, which a constructor without
    // a length would cut to one byte at the first zero. The bytes are in the host's own order,
    // which fits the little-endian words in the expected replies, such as \x05\x00\x00\x00 for 5.
    std::string value(reinterpret_cast<const char*>(&options), 4);
    // Puts the cut-off at offset 4, so the result is 8 bytes whatever the numbers are. The
    // explicit length matters even more here: 1600000000 is 0x5F5E1000, stored as 00 10 5E 5F, and
    // an append that stopped at a zero byte would add nothing. append returns a reference to the
    // local string, but the function returns by value, so the caller gets its own copy and no
    // reference outlives the call.
    return value.append(reinterpret_cast<const char*>(&cutoff), 4);
}

// The metafile switch, the mailbox agents' PST folder and OWA server.
TEST_F(MiningItemsTest, MailboxAndFileSettings) {
    // The order of these two calls fixes the ids. The docs subclient is 5, so the first one made
    // here becomes 6 and the next 7, and the expected texts contain both, as in
    // \x06\x00\x00\x00mailboxes. Swapping the calls, or making another subclient ahead of them,
    // would break the SubclientEntry and End items, the componentNameId of the rows and the ids in
    // the audit and alert lines.
    const uint32_t mailbox = subclientOf(kClassicMailbox, "mailboxes");
    // Gets id 7 but lies in the same backup set as the mailbox subclient, 31 or "weekly", so edits
    // of either one touch the same "Subclients Dirty" rows. That is why the first archiver case
    // shows row 3, written by the OWA server case before it, being closed. Both subclients are
    // made before the list runs, and so their own creation doesn't show among the rows of the
    // first case.
    const uint32_t archive = subclientOf(kExchangeArchiver, "mailarchive");
    // A changed value closes the current row by setting its modified time and adds a new one: PST
    // folder on adds row 3 with 1, off closes row 3 and adds row 4 with 0. Repeating a stored
    // value adds no property row and raises no alert, though the edit is still audited. An OWA
    // server sent to docs is passed over with result 0, whereas a PST folder sent there gives
    // result 1, no reply and no rows. Edits of the two mailbox agents add a dirty pair even when
    // nothing changed: 2 and 3, 4 and 5, 6 and 7, then 8 and 9.
    const Case cases[] = {
        {"skip metafile creation",
         {},
         [&] { return with(docsItems(), Item::SkipMetaFileCreation, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=SkipMetaFileCreation attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000352 text=0x53000352 (false, true)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000352 (false, true)
  eventMessageId=0x4A00003F commentMessageId=0x53000352 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000352 argumentType=11 sequence=1 text=false
  eventMessageId=0x4A00003F commentMessageId=0x53000352 argumentType=11 sequence=1 text=true
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000352 (false, true)]
)"},
        {"the same again",
         {},
         [&] { return with(docsItems(), Item::SkipMetaFileCreation, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"OWA server",
         {},
         [&] { return with(editOf(kClassicMailbox, mailbox), Item::OwaServerName, text("owa.lan")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=OWAServerName attrType=1 attrVal=owa.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
  messageId=0x530003C3 text=0x530003C3 (, owa.lan, mailboxes)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530003C3 (, owa.lan, mailboxes)
  eventMessageId=0x4A00003F commentMessageId=0x530003C3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003C3 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003C3 argumentType=11 sequence=1 text=owa.lan
  eventMessageId=0x4A00003F commentMessageId=0x530003C3 argumentType=11 sequence=1 text=mailboxes
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x530003C3 (, owa.lan, mailboxes)]
)"},
        {"the OWA server is the mailbox agents'",
         {},
         [&] { return with(docsItems(), Item::OwaServerName, text("owa.lan")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"PST folder on the archiver",
         {},
         [&] { return with(editOf(kExchangeArchiver, archive), Item::CreatePstSpecificFolder, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00mailarchive\x00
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
+ APP_SubClientProp id=3 componentNameId=7 attrName=CreatePSTSpecificFolder attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 67)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailarchive)
  messageId=0x5300037F text=0x5300037F
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=67 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300037F (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300037F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300037F argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [67] user [1] [0x5300037F (0)]
)"},
        {"PST folder off",
         {},
         [&] { return with(editOf(kExchangeArchiver, archive), Item::CreatePstSpecificFolder, word(0)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00mailarchive\x00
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
- APP_SubClientProp id=3 componentNameId=7 attrName=CreatePSTSpecificFolder attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=CreatePSTSpecificFolder attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=CreatePSTSpecificFolder attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 67)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailarchive)
  messageId=0x53000380 text=0x53000380
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=67 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x53000380 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000380 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000380 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [67] user [1] [0x53000380 (0)]
)"},
        {"a PST folder without the mailbox configuration fails the edit",
         {},
         [&] { return with(docsItems(), Item::CreatePstSpecificFolder, word(1)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to get conf object and complete subclient update for item [9465], apptype [33]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9465]
)"},
        {"the same OWA server again",
         {},
         [&] { return with(editOf(kClassicMailbox, mailbox), Item::OwaServerName, text("owa.lan")); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=8 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
)"},
    };
    // The requests are built only when the cases run, in listed order, by lambdas that hold
    // references to mailbox and archive. That works because the call finishes before those locals
    // go out of scope. In the texts, <time> stands in the place of a time that differs from run to
    // run, while a literal modified=0 marks the row that is still current. A case put in the
    // middle of the list shifts the row ids of the cases behind it.
    expectOutcomes(cases);
}

// The Notes archiver's options: incremental only clears the reference
// times; a full after it clears their reason; the cut-off is its own record.
TEST_F(MiningItemsTest, NotesArchiverOptions) {
    // Ids begin afresh in this test: nsf gets 6, the number the mailboxes subclient has in the
    // test above, and the property rows start at 1 again. The tests can thus run in any order or
    // alone, while the cases within one can't. All four cases edit this single subclient, so the
    // lines with "-" in a later text are rows that an earlier case added with "+".
    const uint32_t notes = subclientOf(kNotesArchiver, "nsf");
    // Both numbers travel in one item, so a case can't send the options without a cut-off. To
    // leave the cut-off unchanged a case must repeat the stored value, as the second one does with
    // 1600000000; sending 0 instead counts as a change and is stored. The lambda refers to notes,
    // and the cases refer to the lambda, so both have to stay in scope until the list has run.
    auto options = [&](uint32_t value, uint32_t cutoff) {
        return with(editOf(kNotesArchiver, notes), Item::NotesDmOptions, notesOptions(value, cutoff));
    };
    // The options go 2, 1, 7, 7. With 2 the reason row holds 12, with 1 it goes to 0, and with 7
    // it is 12 again; its row is written just before that of the options, giving ids 1 and 2, 4
    // and 5, 6 and 7. Message 0x5300029A carries a text for the old and the new options, so the
    // new one of a case is the old one of the next: 0x53000321, then 0x53000320, then 0x00000000
    // for the 7 that has no text. Message 0x5300029B joins it only when the cut-off changed, in
    // the first and third cases.
    const Case cases[] = {
        {"incremental only, with a cut-off", {}, [&] { return options(2, 1600000000); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=12 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupOptions attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackfillCutoffDate attrType=7 attrVal=1600000000 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (nsf)
  messageId=0x5300029A text=0x5300029A (0x5300031F, 0x53000321)
  messageId=0x5300029B text=0x5300029B
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300029A (0x5300031F, 0x53000321)\n0x5300029B (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1 text=0x5300031F
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1 text=0x53000321
  eventMessageId=0x4A00003F commentMessageId=0x5300029B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300029B argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x5300029A (0x5300031F, 0x53000321); 0x5300029B (0)]
)"},
        {"full after incremental only", {}, [&] { return options(1, 1600000000); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=12 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupOptions attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=12 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupOptions attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOptions attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (nsf)
  messageId=0x5300029A text=0x5300029A (0x53000321, 0x53000320)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300029A (0x53000321, 0x53000320)
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1 text=0x53000321
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1 text=0x53000320
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x5300029A (0x53000321, 0x53000320)]
)"},
        {"an option without a text, the cut-off gone", {}, [&] { return options(7, 0); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=BackfillCutoffDate attrType=7 attrVal=1600000000 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=6 attrName=BackupOptions attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackfillCutoffDate attrType=7 attrVal=1600000000 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupOptions attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=12 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=BackupOptions attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=BackfillCutoffDate attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (nsf)
  messageId=0x5300029A text=0x5300029A (0x53000320, 0x00000000)
  messageId=0x5300029B text=0x5300029B
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300029A (0x53000320, 0x00000000)\n0x5300029B (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1 text=0x53000320
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=11 sequence=1 text=0x00000000
  eventMessageId=0x4A00003F commentMessageId=0x5300029B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300029B argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x5300029A (0x53000320, 0x00000000); 0x5300029B (0)]
)"},
        {"the same options again", {}, [&] { return options(7, 0); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 90)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (nsf)
)"},
    };
    // The last case only proves something because the third ran just before it: the same 7 and 0
    // are already stored, so there are no rows and no alert, just the audit heading. It also shows
    // that a cut-off of 0 is a stored value like others. The third case closes row 3 with
    // 1600000000 and adds row 8 with 0 rather than leaving no row, and the repeated 0 then matches
    // row 8 and adds nothing.
    expectOutcomes(cases);
}

// The subclient and backup set the subclient mines from, recorded by their
// names, and the numbers and flags of its agent's configuration, each on an
// agent they belong to and on one they do not.
TEST_F(MiningItemsTest, MinedEntitiesNumbersAndFlags) {
    // This subclient, id 6, plays two parts. Its id is the value sent to docs as the mined
    // subclient, which is why the first row reads attrVal=6, and again as the mining source at the
    // end. It is also the edited subclient in the two cases where the agent doesn't keep the item,
    // the largest file and turbo. It must exist before the list runs, since the lambdas read the
    // id when they build their requests.
    const uint32_t mailbox = subclientOf(kClassicMailbox, "mailboxes");
    // Shortens the cases that edit docs, subclient 5 of the file-system agent; those for the
    // mailbox agent spell out with and editOf instead, so the agent under test can be seen from
    // the call. Its [&] also captures this, which it needs to reach the fixture's docsItems and
    // with. The value comes in by reference, and a temporary such as word(2048) lives until the
    // call has returned its request.
    auto on = [&](ItemId item, const std::string& value) { return with(docsItems(), item, value); };
    // The property rows of docs are numbered through the list: mined subclient 1, mined backup set
    // 2, largest file 3, days 4, stubbing on 5 and off 6, turbo 7. The changes of number are
    // audited with the old and new value, and a number never stored counts as 0, hence (0, 2048)
    // and (0, 30). Stubbing has separate messages without arguments, 0x530003F1 for on and
    // 0x530003F2 for off. Items the mailbox agent doesn't keep still answer result 0 and add only
    // the dirty pair of its backup set. The mining source is accepted but leaves no row and no
    // alert.
    const Case cases[] = {
        {"the mined subclient",
         {},
         [&] { return on(Item::MiningSubclient, word(mailbox)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=MiningSubClient attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000383 text=0x53000383 (, , docs)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000383 (, , docs)
  eventMessageId=0x4A00003F commentMessageId=0x53000383 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000383 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000383 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000383 argumentType=11 sequence=1 text=docs
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000383 (, , docs)]
)"},
        {"the same mined subclient again",
         {},
         [&] { return on(Item::MiningSubclient, word(mailbox)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"the mined backup set",
         {},
         [&] { return on(Item::MiningBackupSet, word(kWeekly)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=5 attrName=MiningBackupSet attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000382 text=0x53000382 (, , docs)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000382 (, , docs)
  eventMessageId=0x4A00003F commentMessageId=0x53000382 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000382 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000382 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000382 argumentType=11 sequence=1 text=docs
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000382 (, , docs)]
)"},
        {"the largest file archived", {}, [&] { return on(Item::MaxFileSize, word(2048)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=5 attrName=MaxFileSize attrType=7 attrVal=2048 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530003CA text=0x530003CA (0, 2048)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530003CA (0, 2048)
  eventMessageId=0x4A00003F commentMessageId=0x530003CA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003CA argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003CA argumentType=6 sequence=1 text=2048
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530003CA (0, 2048)]
)"},
        {"the same largest file again",
         {},
         [&] { return on(Item::MaxFileSize, word(2048)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"the largest file of an agent that keeps none",
         {},
         [&] { return with(editOf(kClassicMailbox, mailbox), Item::MaxFileSize, word(2048)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
)"},
        {"the days since creation",
         {},
         [&] { return on(Item::NumDaysOldCreated, word(30)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=5 attrName=NumDaysOldCreated attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000404 text=0x53000404 (0, 30)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000404 (0, 30)
  eventMessageId=0x4A00003F commentMessageId=0x53000404 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000404 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000404 argumentType=6 sequence=1 text=30
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000404 (0, 30)]
)"},
        {"stubbing on", {}, [&] { return on(Item::EnableStubbing, word(1)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=5 componentNameId=5 attrName=EnableStubbing attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530003F1 text=0x530003F1
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530003F1
  eventMessageId=0x4A00003F commentMessageId=0x530003F1 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530003F1]
)"},
        {"stubbing on again", {}, [&] { return on(Item::EnableStubbing, word(1)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"stubbing off", {}, [&] { return on(Item::EnableStubbing, word(0)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=5 componentNameId=5 attrName=EnableStubbing attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=EnableStubbing attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=5 attrName=EnableStubbing attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530003F2 text=0x530003F2
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530003F2
  eventMessageId=0x4A00003F commentMessageId=0x530003F2 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530003F2]
)"},
        {"a turbo subclient", {}, [&] { return on(Item::TurboSubclient, word(1)); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=7 componentNameId=5 attrName=SubClientTurbo attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000560 text=0x53000560
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000560
  eventMessageId=0x4A00003F commentMessageId=0x53000560 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000560]
)"},
        {"turbo of an agent that has none",
         {},
         [&] { return with(editOf(kClassicMailbox, mailbox), Item::TurboSubclient, word(1)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 54)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
)"},
        {"the mining source is kept for the request",
         {},
         [&] { return on(Item::MiningSourceApplication, word(mailbox)); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
    };
    // The repeats must stay directly after the value they repeat: "stubbing on again" has to run
    // while row 5 still holds 1, and "stubbing off" then closes that row and adds row 6. The two
    // tables count their ids separately, so the mailbox cases advance only the backup set's rows,
    // from 2 and 3 to 4 and 5, and leave no gap among the property rows of docs. That is why turbo
    // on docs still gets 7 after the largest file was sent to the other agent.
    expectOutcomes(cases);
}

// The mining backup set of a data migrator, named by the request and marked
// by its backup-set flags: made once, with a copy of each of the client's
// file-system subclients; without the mark the item does nothing, and a
// mining agent with no source to copy fails the edit.
TEST_F(MiningItemsTest, TheMiningBackupSetOfARequest) {
    // Two agents that differ in what they find to copy. For 58 the client's docs subclient serves
    // as the source, so the set can be filled; for 46 there is none, and the edit fails. Both
    // numbers recur in the expected texts, as appTypeId=58 in the new row and as "apptype = 46" in
    // the log, and so they have to change together with those texts.
    constexpr uint32_t kMigrator = 58, kSharePointMining = 46;
    // The numbers are written out in the statement, so they must be kept equal to kMigrator and
    // kSharePointMining by hand. OR IGNORE skips a row that would break a uniqueness constraint,
    // so a type that is already there keeps its name and the test goes on. The statement runs
    // before the list, which keeps these two rows out of the changes that the first case expects.
    sql("INSERT OR IGNORE INTO APP_jOVType (type, name) VALUES (58, 'migrator'), (46, 'mining')");
    // Makes the builder for a case instead of writing it out three times. The inner lambda copies
    // type, backupSet and flags because they are parameters of a call that has long returned when
    // the case runs; captured by reference, as the other tests do with their locals, they would
    // dangle. For backupSet only the pointer is copied, so it must point to something lasting. The
    // string literals passed below do; the c_str of a temporary string would not.
    auto request = [](uint32_t type, const char* backupSet, uint32_t flags) {
        return [type, backupSet, flags] {
            RequestItems items = agentItems(1, type, KZ_DEFAULT_INSTANCE_ID);
            // The name and the flags are put in ahead of the item that asks for the set, so code
            // that walks the items in sequence has met both by the time it gets there. The asking
            // item is 1 in all three cases, so it can't explain their different outcomes. Those
            // come from the agent type and the flags: the first two cases have the same agent and
            // differ in the flags and the name alone.
            items.text(itemId(Item::SubclientBackupSetName), backupSet)
                .u32(itemId(Item::BackupSetFlags), flags)
                .u32(itemId(Item::CreateMiningBackupSet), 1);
            // The chained calls change items itself, so it is the filled request that is returned,
            // by value. A new one is built on each run of the lambda and nothing is shared between
            // the cases. Unlike the other tests, this one starts from agentItems with an agent and
            // the default instance rather than from an existing subclient, and its successful
            // replies hold just the status code, without a block of items, and leave no audit
            // record.
            return items;
        };
    };
    // The mark is the bit 0x1000; 0x800 lacks it, since 0x800 & 0x1000 is 0. The marked request
    // makes backup set 32 and in it subclient 6, a copy that bears the name docs and points to its
    // source through "Minable Subclient Id" with value 5. There is one copy because docs is the
    // only file-system subclient here. The unmarked request still succeeds and still queues work,
    // but makes no set. The third is marked but finds no source, so the result is 1 with no reply,
    // and no queue row is left either, because the changes are rolled back.
    const Case cases[] = {
        {"marked for mining", {}, request(kMigrator, "mined", 0x1000), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=58 instance=1 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=docs subclientStatus=524288 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=mined refTime=0 modified=0 status=524288 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=Minable Subclient Id attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"not marked", {}, request(kMigrator, "unmarked", 0x800), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"nothing to copy", {}, request(kSharePointMining, "empty", 0x1000), R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvMiningSubClientCreate: Failed to create any subclients for client 5 apptype = 46 instance 1
error EvSubClient::onMsgGUIDataSubClient: Failed to create mining backupset
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9458]
)"},
    };
    // The ids tie these cases together as well. The new set and subclient take the numbers after
    // weekly's 31 and docs' 5, and the second case's queue row is 2 because the first case left
    // row 1. A subclient added to this test beforehand would shift them, and one of the
    // file-system agent would call for a further copy in the first text. The three requests use
    // different set names, so neither later case can come upon the set made by the first.
    expectOutcomes(cases);
}

}  // namespace mining_items_test
