// The lists a commit writes beside the content: Notes documents, mailboxes
// and the content deltas of the agents that send them, each commit's whole
// outcome compared, and with each of its reads refused in turn.

#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/entity/classes/SubclientDataPaths.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace subclient_commit_lists_test {

// Agent types that the tests store with their subclients and then send again in the request. Both
// uses have to agree, since subclientIn files the subclient under the type and commit addresses it
// by the same one. The number shows up in the expected alerts as appTypeId, for example
// appTypeId=7 for the Notes subclient.
constexpr uint32_t kNotesDocuments = 7, kMailbox = 8, kDeltaMailbox = 26;
// Entry kinds that commit puts in front of each content text. Kind 1 names the content itself, and
// an Exchange entry sent with it is stored with contentType=1. Kinds 100 and 101 add or remove one
// mailbox and leave the others alone, while 102 and 103 are the content counterparts. The rule
// filters further down use the bare kinds 11 and 12.
constexpr uint32_t kContentPath = 1, kDeltaAdd = 100, kDeltaRemove = 101, kContentToAdd = 102, kContentToRemove = 103;

// Shared steps of the tests: subclientIn stores a subclient, commit builds a request for it
// without sending anything, and outcomeOf sends a request and renders what came of it as one text.
// Rows stay in place between two calls of outcomeOf inside a test, so a table of cases is a
// history and not a set of independent checks. Across tests the first added subclient is again
// expected as id 6, after the fixture's "docs" with id 5, so expectations may rely on that number
// within their own test.
class SubclientCommitListsTest : public SubclientEditFixture {
protected:
    // Subclient `name` of `appType` in a backup set `backupSet` of its own.
    static uint32_t subclientIn(uint32_t appType, uint32_t backupSet, const std::string& name) {
        // The same name goes to the backup set and to the subclient, which is why both entries of
        // an expected answer read alike. The modified time has to be the one that commit sends,
        // because the request carries the sender's idea of when the set last changed.
        seedBackupSet(backupSet, name).modified(kWeeklyTime);
        seedSubclient(5, appType, KZ_DEFAULT_INSTANCE_ID, backupSet, name);
        // The id is looked up by backup set and not by name, so a set may hold just one subclient
        // for the result to be definite. The tests keep to this by giving every call its own
        // number: 83, 84, 85 and 86. Reading the id here also keeps the lookup out of the requests
        // that are later run with their reads refused.
        return static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE backupSet = ?1", {backupSet}));
    }
    // The edit of `subclient` with its content entries, then the commit.
    static RequestItems commit(uint32_t appType, uint32_t backupSet, uint32_t subclient,
                               const std::vector<std::pair<uint32_t, std::string>>& entries) {
        // The items are built in the order in which they are sent: the agent, the backup set with
        // its time, the subclient, the content entries and last the commit. The subclient has to
        // be named before the entries that belong to it, and the commit closes the edit.
        RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
        // The time sent is the one outcomeOf writes into the table before sending, so the request
        // passes as made from a current view. When the stored time cannot be read at the point of
        // comparison, the expected answer asks the user to refresh the browser and submit again,
        // with result 1 and no audit.
        items.u32(itemId(Item::SubclientBackupSet), backupSet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), subclient);
        // Every entry becomes a SubclientContent item of its own, in the order given. That order
        // is visible in the result: {inbox, names} gives property id 1 to the mail file and id 2
        // to the directory, and the recorded content lists them the same way. An empty list adds
        // no item and leaves an edit without content.
        for (const auto& [kind, text] : entries) {
            // An entry is the four bytes of the kind in the machine's own byte order, the text,
            // and a closing zero byte. Kind 100 with the text "Bob" therefore takes 4 + 3 + 1 = 8
            // bytes, on a little-endian machine 64 00 00 00 42 6F 62 00. An empty text still makes
            // an entry of five bytes, which is how a rule filter is sent emptied. The kind
            // contains zero bytes itself, so the length 4 has to be passed to the string
            // constructor; without it the copy would stop after the first byte.
            const std::string value = std::string(reinterpret_cast<const char*>(&kind), 4) + text + '\0';
            // The size is passed along because the value cannot be measured by its first zero
            // byte: for the kinds used here that would be the second byte of the kind. The size
            // includes the closing zero.
            items.add(itemId(Item::SubclientContent), value.data(), static_cast<uint32_t>(value.size()));
        }
        // The commit item comes after all entries. The stages are told apart in the logs of the
        // refused reads: a refusal while the subclient is being set up logs "Failed to create",
        // one during the commit proper logs "Failed to commit".
        items.u32(itemId(Item::SubclientCommit), 0);
        return items;
    }
    // Sends one request and gives back everything it left behind as a single text: the answer, the
    // changed rows, the audit and alert records, and the log. Comparing the whole text means that
    // an extra row, a missing alert or a new log line fails a test just as a wrong answer does.
    // Calling it changes the database, so two calls with the same items may well differ: the first
    // Notes commit adds two properties, its repetition reports "rows: none".
    std::string outcomeOf(const RequestItems& items) {
        // Puts the stored time back to the one the requests carry, so that a case does not depend
        // on what the cases before it did to the time. There is no WHERE clause: all backup sets
        // are reset, which the mailbox test needs because it switches between the sets 84 and 85.
        // It has to run before the snapshot is taken, or the reset itself could turn up among the
        // changed rows.
        sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
        // The state to compare against, taken after the reset and before the send, so the
        // difference covers the request alone. Rows left by earlier cases are in it already and
        // stay out of the expectation unless this request changes them.
        const RowSnapshot before = RowSnapshot::take();
        // The answer gets a statement of its own because the request has to be finished before the
        // second snapshot is taken. Written as an argument of wholeOutcome beside that snapshot,
        // the two could be evaluated in either order, and the snapshot might then be taken before
        // the send and show no change.
        const std::string answer = answerText(send(items));
        // The second snapshot is taken here, after the request. A changed row appears in the
        // difference twice, once with a minus sign as it was and once with a plus sign as it is
        // now; an added row has just the plus and a deleted one just the minus.
        return wholeOutcome(answer, before.changesTo(RowSnapshot::take()));
    }
    // Joins the fields of one entry the way the agents send them, with byte 0x12 between the
    // fields unless another separator is given. The Notes entries nest two levels: their last
    // field is itself a list, joined with 0x15, so the outer split cannot break it up. Parts are C
    // strings, so a part ends at its first zero byte.
    static std::string fields(std::initializer_list<const char*> parts, char separator = '\x12') {
        std::string text;
        // The separator goes in front of a part once the text already holds something, so there is
        // none at either end: {"Bob", "bob"} gives Bob, 0x12, bob, and {"Bob"} gives plain Bob.
        // What counts is whether the text is empty and not the position of the part, so empty
        // parts at the front add nothing at all. A part may contain the separator itself and is
        // passed through unchanged, which the GUID case makes use of.
        for (const char* part : parts) text += (text.empty() ? "" : std::string(1, separator)) + part;
        return text;
    }
};

// Notes documents: each new document is stored as its property; a changed
// view rewrites it, a document the content no longer names loses its
// property and its content line; the same list again changes nothing.
TEST_F(SubclientCommitListsTest, NotesDocumentsFollowTheContentEntries) {
    // Backup set 83 is the byte 0x53, so the expected answers show it as the letter S followed by
    // three zero bytes: printable bytes are written as characters there. The returned id is 6,
    // seen as \x06 in the same answers and as componentNameId=6 in the rows.
    const uint32_t notes = subclientIn(kNotesDocuments, 83, "docs-nsf");
    // Builds the entry of one document. The replica "R1" and the owner are the same for all
    // documents, so two entries differ just in what a case is about: the key, the title or the
    // view. It needs no capture, since fields is a static member and the kind is a namespace
    // constant.
    auto document = [](const char* key, const char* title, const char* view) {
        // The inner list is joined first and goes in as the third outer field. Its c_str() stays
        // valid because the temporary string lives until the end of the whole return expression,
        // by which time the outer call has copied the characters. For the inbox entry the text is
        // mail\ann.nsf, 0x12, Ann Mail, 0x12, ($Inbox), 0x15, R1, 0x15, CN=Ann.
        return std::make_pair(kContentPath, fields({key, title, fields({view, "R1", "CN=Ann"}, '\x15').c_str()}));
    };
    // In the stored property this entry becomes length-prefixed fields in another order: 6:CN=Ann,
    // 8:Ann Mail, 8:($Inbox), 13:\mail\ann.nsf, 2:R1 and an empty 0: at the end. The 13 counts the
    // backslash that the commit puts in front of the key: 12 characters were sent and 13 are
    // stored.
    const auto inbox = document("mail\\ann.nsf", "Ann Mail", "($Inbox)");
    // Same key and title as the inbox entry, with another view. In the property that turns
    // 8:($Inbox) into 7:($Sent), so the value differs although the attribute name stays
    // \mail\ann.nsf. This shows that a document is compared by its whole value and not by name
    // alone.
    const auto sent = document("mail\\ann.nsf", "Ann Mail", "($Sent)");
    // The second document, with a key and title of its own. It is dropped, added again and dropped
    // once more over the cases, while the mail file stays.
    const auto names = document("names.nsf", "Directory", "People");
    // One commit and its complete expected outcome. The steps that lead to the state before the
    // commit are the cases above it in the table, apart from the one line that storedLine can add.
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, std::string>> entries;
        // Compared character by character, including the line break at the end and the blank after
        // "request 0x29:" on the status line, so an editor that strips trailing blanks would break
        // these tests. The literals are raw: \x12 and the doubled backslashes are the escapes
        // written by the renderer and not bytes. Times that vary are shown as <time>, but a zero
        // stays a zero, and that matters: modified=0 marks the property row in force, while a row
        // with a time there has been retired.
        const char* outcome;
        // Left out by the first four cases, which then get the null default and insert nothing.
        // The last case uses it for a content line that none of the commits here would have
        // written, since the Notes commits store properties and no content rows.
        const char* storedLine = nullptr;  // a content line stored before the commit
    };
    // The cases build on each other, and the ids tell the story. The first commit adds properties
    // 1 and 2, and the second finds both in force and writes nothing. The third retires both by
    // setting their modified time and adds 3 for the changed view. The fourth leaves 3 alone and
    // adds 4 instead of reviving 2. The fifth retires 4 and deletes the stored content line. A
    // case put in between would shift the ids of all that follow.
    const Case cases[] = {
        {"two new documents", {inbox, names}, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail8:($Inbox)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs-nsf)
  messageId=0x53000308 text=The content changed from [] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [7] user [1] [The content changed from [] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].]
)"},
        {"the same two again", {inbox, names}, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs-nsf)
)"},
        {"one view changed, the other document dropped", {sent}, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail8:($Inbox)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail8:($Inbox)13:\\mail\\ann.nsf2:R10: created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs-nsf)
  messageId=0x53000308 text=The content changed from [Ann Mail; Directory] to [mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [Ann Mail; Directory] to [mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=Ann Mail; Directory
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [7] user [1] [The content changed from [Ann Mail; Directory] to [mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann].]
)"},
        {"a document added again", {sent, names}, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs-nsf)
  messageId=0x53000308 text=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=Ann Mail
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [7] user [1] [The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].]
)"},
        {"the document dropped with its content line",
         {sent},
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\names.nsf\x12Directory modified=0
- APP_SubClientProp id=4 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs-nsf)
  messageId=0x53000308 text=The content changed from [Ann Mail; Directory] to [mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [Ann Mail; Directory] to [mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=Ann Mail; Directory
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [7] user [1] [The content changed from [Ann Mail; Directory] to [mail\\ann.nsf\x12Ann Mail\x12($Sent)\x15R1\x15CN=Ann].]
)",
         "\\names.nsf\x12"
         "Directory"},
    };
    // The order of the table is the order of the commits. Nothing is put back between two rounds
    // apart from the modified time that outcomeOf resets.
    for (const Case& c : cases) {
        // Names the case in any failure reported during this round. Without it a mismatch would
        // show two long texts that look much alike from case to case.
        SCOPED_TRACE(c.what);
        // The line has to be in place before outcomeOf takes its first snapshot. Its removal then
        // shows as a minus row in the expectation; inserted later, it would be part of the
        // commit's own changes.
        if (c.storedLine) {
            // The values mirror what the expected row shows: ownerKind=4 with the subclient as
            // owner, contentKind=0 and contentType=1. The path uses the stored form, with the
            // leading backslash, then 0x12 and the title, so that it matches the dropped document.
            // In the table the literal is split after \x12 because the D of "Directory" is a
            // hexadecimal digit and would otherwise be read as part of the escape.
            sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES (4, ?1, 0, "
                "1, ?2)",
                {notes, std::string(c.storedLine)});
        }
        // A failed comparison does not stop the loop, so the later cases still run, on whatever
        // state the failing one left. When several cases fail together, the first is the one to
        // look at, as the others may merely follow from it.
        EXPECT_EQ(outcomeOf(commit(kNotesDocuments, 83, notes, c.entries)), c.outcome);
    }
    // The runs below call send directly and not through outcomeOf, so the time has to be put back
    // here once more. It stands outside the callback so that it is no part of the runs whose reads
    // are refused.
    sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
    // Repeats a request with one of its reads refused each time: the first read in run 1, the
    // second in run 2 and so on to the last. The expected property ids are 5 and 6 in every run
    // that succeeds, so each run has to start from the same rows and not from what the run before
    // it left.
    ReadsDeniedInTurn runs;
    // Each line gives the number of the refused read, its table and the outcome. An outcome is
    // written out where it first occurs and afterwards named by its number, so run 4 with "outcome
    // #3" means the same full text as run 3. The list is sensitive to the commit's reads: one read
    // more, one less or two swapped moves the numbers of all later runs. Up to read 23 most
    // refusals still let the commit finish. From read 24 on, read 33 is the single one that does,
    // and the failing runs leave no changed rows.
    EXPECT_EQ(runs.outcomes([&] {
        // After the cases the one property in force is number 3, the sent view. Asking for inbox
        // and names thus exercises all the writing at once: 3 is retired, 5 is added for the
        // changed view and 6 for the directory. The request is built anew in each run, with an id
        // that was looked up long before, so that lookup is not among the reads refused.
        return answerText(send(commit(kNotesDocuments, 83, notes, {inbox, names})));
    }),
              R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail8:($Inbox)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs-nsf)
  messageId=0x53000308 text=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=Ann Mail
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[7]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [7] user [1] [The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].]
3 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail8:($Inbox)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs-nsf)
  messageId=0x53000308 text=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=Ann Mail
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [7] user [1] [The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].]
4 APP_BackupSetName: outcome #3
5 APP_Application: outcome #3
6 APP_BackupSetProp: outcome #3
7 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail8:($Inbox)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs-nsf)
  messageId=0x53000308 text=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=Ann Mail
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [7] user [1] [The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].]
8 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail8:($Inbox)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000308 text=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=Ann Mail
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [7] user [1] [The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].]
9 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00docs-nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00docs-nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail7:($Sent)13:\\mail\\ann.nsf2:R10: created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=\\mail\\ann.nsf attrType=101 attrVal=6:CN=Ann8:Ann Mail8:($Inbox)13:\\mail\\ann.nsf2:R10: created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=\\names.nsf attrType=101 attrVal=6:CN=Ann9:Directory6:People10:\\names.nsf2:R10: created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs-nsf)
  messageId=0x53000308 text=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=Ann Mail
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [7] user [1] [The content changed from [Ann Mail] to [mail\\ann.nsf\x12Ann Mail\x12($Inbox)\x15R1\x15CN=Ann; names.nsf\x12Directory\x12People\x15R1\x15CN=Ann].]
10 APP_jOVType: outcome #3
11 APP_jOVType: outcome #3
12 APP_jOVType: outcome #3
13 UMBrowserSessions: outcome #7
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
14 APP_Halvorn: outcome #3
15 APP_Client: outcome #3
16 APP_jOVType: outcome #3
17 APP_InstanceName: outcome #3
18 APP_BackupSetName: outcome #3
19 UMUsers: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=7 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [7] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
20 APP_BackupSetName: outcome #3
21 APP_BackupSetName: outcome #3
22 APP_Application: outcome #3
23 APP_BackupSetProp: outcome #3
24 APP_BackupSetName: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
25 APP_Application: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
26 APP_InstanceName: outcome #10
27 APP_Application: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for lnconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_SubClientProp: outcome #11
29 UMBrowserSessions: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
30 APP_Client: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
31 APP_Client: outcome #14
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
32 APP_ClientProp: outcome #13
33 SimOperatingSystem: outcome #3
34 APP_SubClientProp: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: SubclientConf::setProperties failed. Error [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
35 APP_EntityContent: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: SubclientConf::getFiles failed. Error [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
36 APP_InstanceName: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
37 APP_BackupSetName: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
38 APP_Application: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
39 APP_Application: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
40 TM_Task: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
41 APP_BackupSetName: outcome #22
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
}

// Mailboxes come as deltas: an added one is stored and recorded by its
// name, a removed one loses its property, one without its alias or address
// is passed over, a GUID is the rest of its entry; an agent that also sends
// content deltas keeps its content by them.
TEST_F(SubclientCommitListsTest, MailboxAndContentDeltas) {
    // Backup set 84 is the byte 0x54 and appears as T in the expected answers. This call comes
    // first and therefore yields subclient 6, and the next one yields 7; swapping them would
    // change the ids throughout the table.
    const uint32_t mailbox = subclientIn(kMailbox, 84, "boxes");
    // A second subclient in a set of its own, so that the two agents' commits do not mix: the rows
    // of one carry componentNameId=84 and those of the other 85. Its id 7 can be seen in the alert
    // of the run whose user could not be read.
    const uint32_t delta = subclientIn(kDeltaMailbox, 85, "deltas");
    // The three fields a mailbox needs: display name, alias and address. The joined text also
    // serves as the name of the stored property and is what the records list as added or removed.
    // The same string is used for adding, adding again and removing, because the removal has to
    // hit the very name that was stored.
    const std::string ann = fields({"Ann", "ann", "ann@x"});
    // Unlike the Notes table, this one also says which subclient a case commits to, as the cases
    // alternate between two agents.
    struct Case {
        const char* what;
        // In the order of commit's parameters and of the same type, so a mix-up would compile
        // without complaint. The three have to belong together: the set is the one the subclient
        // was stored in, and the type is the one it was stored under.
        uint32_t appType, backupSet, subclient;
        std::vector<std::pair<uint32_t, std::string>> entries;
        // The mailbox property holds nine length-prefixed fields. For the first case they are an
        // empty one, 3:Ann, 13:no_value_prop where the store would be, another empty one, 3:ann,
        // 5:ann@x, 1:1, 1:0 and 13:no_value_prop for the GUID. With a store given but no GUID, the
        // last field is the empty 0: instead. The GUID takes the rest of the entry, separators
        // included: "guid", 0x12 and "one" are kept as one field of 4 + 1 + 3 = 8 characters.
        const char* outcome;
    };
    // The ids tie the order of the cases together here too. Each commit uses up two ids of the
    // backup set's "Subclients Dirty" property: a row with value 1 that is retired at once, and
    // one with value 0 that stays in force until the next commit to that set. The first case takes
    // 2 and 3, the second 4 and 5, and so on to 18 and 19 in the last, with both sets drawing from
    // one sequence. A case inserted in the middle moves all later ids by two.
    const Case cases[] = {
        {"a mailbox added", kMailbox, 84, mailbox, {{kDeltaAdd, ann}}, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: T\x00\x00\x00boxes\x00
  2013 SubclientEntry: \x06\x00\x00\x00boxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Ann\x12ann\x12ann@x attrType=111 attrVal=0:3:Ann13:no_value_prop0:3:ann5:ann@x1:11:013:no_value_prop created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (boxes)
  messageId=0x53000307 text=Properties added: Ann\x12ann\x12ann@x;
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 instanceId=1 backupsetId=84 subclientId=6 whomId=1 comments=Properties added: Ann\x12ann\x12ann@x;
  eventMessageId=0x4A00003F commentMessageId=0x53000307 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000307 argumentType=11 sequence=1 text=Ann\x12ann\x12ann@x;
log:
error EvSubClient::onMsgGUIDataSubClient: recvd delta from GUI
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [Properties added: Ann\x12ann\x12ann@x;]
)"},
        {"the same mailbox again", kMailbox, 84, mailbox, {{kDeltaAdd, ann}}, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: T\x00\x00\x00boxes\x00
  2013 SubclientEntry: \x06\x00\x00\x00boxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=3 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (boxes)
  messageId=0x53000307 text=Properties added: Ann\x12ann\x12ann@x;
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 instanceId=1 backupsetId=84 subclientId=6 whomId=1 comments=Properties added: Ann\x12ann\x12ann@x;
  eventMessageId=0x4A00003F commentMessageId=0x53000307 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000307 argumentType=11 sequence=1 text=Ann\x12ann\x12ann@x;
log:
error EvSubClient::onMsgGUIDataSubClient: recvd delta from GUI
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [Properties added: Ann\x12ann\x12ann@x;]
)"},
        {"the mailbox removed", kMailbox, 84, mailbox, {{kDeltaRemove, ann}}, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: T\x00\x00\x00boxes\x00
  2013 SubclientEntry: \x06\x00\x00\x00boxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=5 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=6 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=7 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=1 componentNameId=6 attrName=Ann\x12ann\x12ann@x attrType=111 attrVal=0:3:Ann13:no_value_prop0:3:ann5:ann@x1:11:013:no_value_prop created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Ann\x12ann\x12ann@x attrType=111 attrVal=0:3:Ann13:no_value_prop0:3:ann5:ann@x1:11:013:no_value_prop created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (boxes)
  messageId=0x53000306 text=Properties removed: Ann\x12ann\x12ann@x;
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 instanceId=1 backupsetId=84 subclientId=6 whomId=1 comments=Properties removed: Ann\x12ann\x12ann@x;
  eventMessageId=0x4A00003F commentMessageId=0x53000306 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000306 argumentType=11 sequence=1 text=Ann\x12ann\x12ann@x;
log:
error EvSubClient::onMsgGUIDataSubClient: recvd delta from GUI
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [Properties removed: Ann\x12ann\x12ann@x;]
)"},
        {"content added by delta",
         kDeltaMailbox,
         85,
         delta,
         {{kContentToAdd, "/a"}, {kContentToAdd, "/b"}},
         R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows:
+ APP_BackupSetProp id=8 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=9 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::initSubclientConfByApptype: Missing case: Subclient conf for this jOV not initialized.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"content removed by delta", kDeltaMailbox, 85, delta, {{kContentToRemove, "/a"}}, R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows:
- APP_BackupSetProp id=9 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=10 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=9 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
records: none
log:
error EvSubClient::initSubclientConfByApptype: Missing case: Subclient conf for this jOV not initialized.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"a mailbox without its alias",
         kMailbox,
         84,
         mailbox,
         {{kDeltaAdd, fields({"Bob"})}},
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: T\x00\x00\x00boxes\x00
  2013 SubclientEntry: \x06\x00\x00\x00boxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=7 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=12 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=13 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (boxes)
log:
error EvSubClient::onMsgGUIDataSubClient: recvd delta from GUI
error EvSubClient::contentForSubclientProp: Cannot find AliasName: Mailbox [Bob]
)"},
        {"a mailbox without its address",
         kMailbox,
         84,
         mailbox,
         {{kDeltaAdd, fields({"Bob", "bob"})}},
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: T\x00\x00\x00boxes\x00
  2013 SubclientEntry: \x06\x00\x00\x00boxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=13 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=13 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=14 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=15 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (boxes)
log:
error EvSubClient::onMsgGUIDataSubClient: recvd delta from GUI
error EvSubClient::contentForSubclientProp: Cannot find smtpAddr: Mailbox [Bob\x12bob]
)"},
        {"a mailbox with its store and GUID",
         kMailbox,
         84,
         mailbox,
         {{kDeltaAdd, fields({"Cy", "cy", "cy@x", "store1", "guid\x12one"})}},
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: T\x00\x00\x00boxes\x00
  2013 SubclientEntry: \x06\x00\x00\x00boxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=15 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=15 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=16 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=17 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Cy\x12cy\x12cy@x attrType=111 attrVal=0:2:Cy6:store10:2:cy4:cy@x1:11:08:guid\x12one created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (boxes)
  messageId=0x53000307 text=Properties added: Cy\x12cy\x12cy@x;
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 instanceId=1 backupsetId=84 subclientId=6 whomId=1 comments=Properties added: Cy\x12cy\x12cy@x;
  eventMessageId=0x4A00003F commentMessageId=0x53000307 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000307 argumentType=11 sequence=1 text=Cy\x12cy\x12cy@x;
log:
error EvSubClient::onMsgGUIDataSubClient: recvd delta from GUI
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [Properties added: Cy\x12cy\x12cy@x;]
)"},
        {"a mailbox with its store, without a GUID",
         kMailbox,
         84,
         mailbox,
         {{kDeltaAdd, fields({"Di", "di", "di@x", "store2"})}},
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: T\x00\x00\x00boxes\x00
  2013 SubclientEntry: \x06\x00\x00\x00boxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=17 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=17 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=18 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=19 componentNameId=84 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Di\x12di\x12di@x attrType=111 attrVal=0:2:Di6:store20:2:di4:di@x1:11:00: created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (boxes)
  messageId=0x53000307 text=Properties added: Di\x12di\x12di@x;
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 instanceId=1 backupsetId=84 subclientId=6 whomId=1 comments=Properties added: Di\x12di\x12di@x;
  eventMessageId=0x4A00003F commentMessageId=0x53000307 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000307 argumentType=11 sequence=1 text=Di\x12di\x12di@x;
log:
error EvSubClient::onMsgGUIDataSubClient: recvd delta from GUI
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [Properties added: Di\x12di\x12di@x;]
)"},
    };
    // Mailbox rows carry over as well: the second case finds the first one's property in force and
    // adds none, though it still records the mailbox as added, and the third retires it. An entry
    // without alias or address leaves a log line and no property, while its commit still answers
    // with result 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The commit's parts come straight from the case, and the outcome is compared as a whole.
        // Nothing is sent to the other subclient in the same round, so rows of the other backup
        // set should not appear in the difference.
        EXPECT_EQ(outcomeOf(commit(c.appType, c.backupSet, c.subclient, c.entries)), c.outcome);
    }
    // Needed again because the runs below bypass outcomeOf. It covers set 85, the one they commit
    // to, as it covers all the others.
    sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
    // A fresh counter for this test, so its runs are numbered from 1 and its outcomes from #1
    // again. Outcome #3 here has nothing to do with outcome #3 of the Notes test.
    ReadsDeniedInTurn runs;
    // The dirty marks show how far a run got. With one of the reads 2 to 5 refused no mark is
    // written, and from read 6 on the pair 20 and 21 appears, following the 18 and 19 of the last
    // case. When read 31 is refused, row 20 with value 1 stays in force and there is no 21, so
    // that read lies between the two writes.
    EXPECT_EQ(runs.outcomes([&] {
        // One request with both sorts of delta, a content entry and a mailbox, for the agent type
        // that is sent both. The path "/c" is not used by any case above, so the entry does not
        // repeat an earlier one.
        return answerText(send(commit(kDeltaMailbox, 85, delta, {{kContentToAdd, "/c"}, {kDeltaAdd, ann}})));
    }),
              R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_BackupSetName: outcome #2
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Missing case: Subclient conf for this jOV not initialized.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
3 APP_BackupSetName: outcome #2
4 APP_Application: outcome #2
5 APP_BackupSetProp: outcome #2
6 APP_JOVName: outcome #3
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows:
- APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=20 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=21 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[26]
error EvSubClient::initSubclientConfByApptype: Missing case: Subclient conf for this jOV not initialized.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
7 APP_BackupSetName: outcome #4
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows:
- APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=20 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=21 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::initSubclientConfByApptype: Missing case: Subclient conf for this jOV not initialized.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
8 APP_BackupSetName: outcome #4
9 APP_Application: outcome #4
10 APP_BackupSetProp: outcome #4
11 JMJobStats: outcome #5
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows:
- APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=20 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=21 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvSubClient::initSubclientConfByApptype: Missing case: Subclient conf for this jOV not initialized.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
12 APP_Application: outcome #4
13 APP_Client: outcome #4
14 APP_jOVType: outcome #4
15 APP_jOVType: outcome #4
16 APP_jOVType: outcome #4
17 UMBrowserSessions: outcome #6
answer: legacy, result 1
no reply
rows:
- APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=20 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=21 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
18 APP_Halvorn: outcome #4
19 APP_Client: outcome #4
20 APP_jOVType: outcome #4
21 APP_InstanceName: outcome #4
22 APP_BackupSetName: outcome #4
23 UMUsers: outcome #7
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows:
- APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=20 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=21 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=26 instanceId=1 backupsetId=85 subclientId=7 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [26] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
24 APP_BackupSetName: outcome #4
25 APP_BackupSetName: outcome #4
26 APP_Application: outcome #4
27 APP_BackupSetProp: outcome #4
28 APP_BackupSetName: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows:
- APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=20 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=21 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
29 APP_Application: outcome #9
answer: legacy, result 1
no reply
rows:
- APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=20 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=21 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_InstanceName: outcome #9
31 APP_BackupSetProp: outcome #10
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows:
- APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=11 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=20 componentNameId=85 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::initSubclientConfByApptype: Missing case: Subclient conf for this jOV not initialized.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)");
}

// The rule filters (kinds 11 and 12) of "docs": a changed rule records its
// stored and new text; the same rules again, or rules emptied, record no text.
TEST_F(SubclientCommitListsTest, RuleFiltersRecordWhatTheyWereAndBecame) {
    // The entries give the rules by their bare kinds, 11 and 12, which come back as contentType in
    // the stored rows and as "rules of kind 11" in the records.
    struct Case {
        const char* what;
        // Both kinds are sent in every case, also the one that does not change. That makes it
        // visible that the records mention a rule by comparing its text and not because it was
        // sent: with "size > 20" new and "age > 30" as before, just kind 11 is reported.
        std::vector<std::pair<uint32_t, std::string>> entries;
        // In the alert every recorded text has its own sequence number and three argument lines:
        // the text itself, then the old value and the new one. An empty value keeps its line but
        // has no "text=" part, as for the old value of a rule that is set for the first time. The
        // alert's comments join the texts with a line break, the log joins them with a semicolon.
        const char* outcome;
    };
    // Rule rows are replaced as a set, unlike the properties in the tests above, which are retired
    // one by one. The first case stores rows 2 and 3. Changing one rule deletes both and adds 4
    // and 5, so the unchanged rule gets a new id too. The same rules again write nothing, and the
    // last case goes on with 6 and 7. An emptied rule is still stored, as a row with an empty
    // path.
    const Case cases[] = {
        {"both rules set", {{11, "size > 10"}, {12, "age > 30"}}, R"(answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=1 contentType=11 path=size > 10 modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=12 path=age > 30 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [] to [].
  messageId=0x530003A1 text=The rules of kind 11 changed from [] to [size > 10].
  messageId=0x530003A2 text=The rules of kind 12 changed from [] to [age > 30].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [] to [].\nThe rules of kind 11 changed from [] to [size > 10].\nThe rules of kind 12 changed from [] to [age > 30].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003A1 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003A1 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003A1 argumentType=11 sequence=2 text=size > 10
  eventMessageId=0x4A00003F commentMessageId=0x530003A2 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530003A2 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530003A2 argumentType=11 sequence=3 text=age > 30
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [].; The rules of kind 11 changed from [] to [size > 10].; The rules of kind 12 changed from [] to [age > 30].]
)"},
        {"the first rule changed", {{11, "size > 20"}, {12, "age > 30"}}, R"(answer: legacy, result 0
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
- APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=1 contentType=11 path=size > 10 modified=<time>
- APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=12 path=age > 30 modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=5 contentKind=1 contentType=11 path=size > 20 modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=5 contentKind=1 contentType=12 path=age > 30 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [] to [].
  messageId=0x530003A1 text=The rules of kind 11 changed from [size > 10] to [size > 20].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [] to [].\nThe rules of kind 11 changed from [size > 10] to [size > 20].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003A1 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003A1 argumentType=11 sequence=2 text=size > 10
  eventMessageId=0x4A00003F commentMessageId=0x530003A1 argumentType=11 sequence=2 text=size > 20
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [].; The rules of kind 11 changed from [size > 10] to [size > 20].]
)"},
        {"the same rules again", {{11, "size > 20"}, {12, "age > 30"}}, R"(answer: legacy, result 0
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
        {"the second rule emptied",
         {{11, "size > 20"}, {12, ""}},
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
- APP_EntityContent id=4 ownerKind=4 ownerId=5 contentKind=1 contentType=11 path=size > 20 modified=<time>
- APP_EntityContent id=5 ownerKind=4 ownerId=5 contentKind=1 contentType=12 path=age > 30 modified=<time>
+ APP_EntityContent id=6 ownerKind=4 ownerId=5 contentKind=1 contentType=11 path=size > 20 modified=<time>
+ APP_EntityContent id=7 ownerKind=4 ownerId=5 contentKind=1 contentType=12 path= modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [] to [].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [] to [].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [].]
)"},
    };
    // As in the other tables, each round starts from the rules the previous one stored. The third
    // case proves something just because it follows the second with identical entries.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Uses the fixture's own subclient "docs" in the weekly set, so nothing is seeded in this
        // test. Its numbers are those in the expected texts: subclient 5, backup set 31 (shown as
        // \x1F) and agent type 33.
        EXPECT_EQ(outcomeOf(commit(kFileSystem, kWeekly, docs, c.entries)), c.outcome);
    }
}

// Data paths sent alone, no content beside them: the commit writes them
// through the subclient's agent configuration.
TEST_F(SubclientCommitListsTest, DataPathsAloneAreWritten) {
    // The four middle values reappear in the stored row: 41 as dataPathId, 1 as kind, 2 as copyId
    // and 3 as archGroupId. They all differ, so two swapped columns would show. The row's
    // subclientId=5 is found nowhere in the item; it is the subclient the request names.
    const AppToDataPathItem path{0, 41, 1, 2, 3, 0};
    // Built by hand and not with commit, because that helper turns its entries into content items
    // and this request must have none. The data path has to be enough by itself to make the commit
    // write something.
    RequestItems paths = agentItems(3, kFileSystem, KZ_DEFAULT_INSTANCE_ID);
    // The item travels as the raw bytes of the struct with its size, so its layout is part of the
    // message and cannot be rearranged freely. The order is that of commit: the subclient is named
    // first, then comes what belongs to it, and the commit item is last.
    paths.u32(itemId(Item::SubclientBackupSet), kWeekly)
        .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
        .u32(itemId(Item::SubclientId), docs)
        .add(itemId(Item::SubclientDataPath), &path, sizeof path)
        .u32(itemId(Item::SubclientCommit), 0);
    // One row is added and the edit is audited, but there is neither a changed-content line nor an
    // alert nor a log line. With no content in the request, the stored content of the subclient is
    // left as it was.
    EXPECT_EQ(outcomeOf(paths), R"(answer: legacy, result 0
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
+ APP_SubclientDataPath id=1 subclientId=5 dataPathId=41 kind=1 copyId=2 archGroupId=3 flags=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)");
}

// An edit of a subclient under an instance of its own names the instance in
// its audit.
TEST_F(SubclientCommitListsTest, AnEditUnderANamedInstanceNamesItInTheAudit) {
    // The audit takes the agent's name from this table, so the type needs a row for the name to
    // appear in its text. The Notes, mailbox and Exchange tests insert none for their types, and
    // their audits show empty parentheses in that place.
    sql("INSERT INTO APP_jOVType (type, name) VALUES (22, 'Oracle')");
    seedAgent(5, 22);
    seedInstance(21, "orcl");
    // Seeded with the time the request sends, as subclientIn does for the other tests. That helper
    // cannot be used here because it files its subclient under the default instance. The id 61 is
    // the character = in the expected answer.
    seedBackupSet(61, "default").modified(kWeeklyTime);
    // The arguments run from the client through agent type and instance to the backup set. The
    // instance and the set have to be the ones seeded just above, and the request below repeats
    // both.
    seedSubclient(5, 22, 21, 61, "nightly").dataPolicy(1).logPolicy(1);
    // Looked up by name this time, so the name must not occur a second time in the table. The
    // expected id is 6, the next one after "docs".
    const auto nightly =
        static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'nightly'"));
    // The third argument carries the instance. In the other tests it is the default one, and it
    // has to match the instance the subclient was stored under.
    RequestItems items = agentItems(3, 22, 21);
    // Neither content nor data paths are sent, just the subclient and the commit. An edit that
    // changes nothing is still audited, which lets this test look at the audit's name lines
    // without any rows or alerts around them.
    items.u32(itemId(Item::SubclientBackupSet), 61)
        .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
        .u32(itemId(Item::SubclientId), nightly)
        .u32(itemId(Item::SubclientCommit), 0);
    // The audit lists the names from the outside in: client, agent type, instance, backup set and
    // subclient. The instance line stands between type and set, and its absence or a different
    // place would fail the comparison.
    EXPECT_EQ(outcomeOf(items), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x15\x00\x00\x00orcl\x00
  2012 BackupSetEntry: =\x00\x00\x00default\x00
  2013 SubclientEntry: \x06\x00\x00\x00nightly\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (orcl)
  messageId=0x550000D0 text=0x550000D0 (default)
  messageId=0x550000D3 text=0x550000D3 (nightly)
)");
}

// An Exchange subclient's stored mailbox and database entries join its new
// content: a mailbox by its first three fields.
TEST_F(SubclientCommitListsTest, StoredExchangeEntriesJoinTheContent) {
    // Agent type 9 in backup set 86, which is the character V in the expected answer. The
    // subclient starts without properties or content, so the rows inserted next are all the commit
    // finds.
    const uint32_t exchange = subclientIn(9, 86, "exchange");
    // Stores three properties in force (modified 0): a mailbox of type 111, a database of type 112
    // and one of the unrelated type 7. The last is there to be ignored; it shows up neither among
    // the changed rows nor in the content. The mailbox name is bound as a parameter, because it
    // contains separator bytes, and has a fourth field that the content is expected to drop.
    // Created is a plain 1, which the expected rows show as it is and not as <time>.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, ?2, 111, '', 1, 0), (?1, 'srv\\db1', 112, '', 1, 0), (?1, 'other', 7, '', 1, 0)",
        {exchange, fields({"Ann", "ann", "ann@x", "srv"})});
    // One new database is sent. The content gets three rows: the path as sent, the stored mailbox
    // cut to Ann, ann and ann@x without its "srv", and db2 by its bare name. Among the properties,
    // srv\db1 is retired because the request no longer names it, and db2 is added with the server
    // split off as 3:srv at the start of its value. The mailbox property is not touched, and the
    // record speaks of the databases alone: from srv\db1 to db2.
    EXPECT_EQ(outcomeOf(commit(9, 86, exchange, {{kContentPath, "srv\\db2"}})), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: V\x00\x00\x00exchange\x00
  2013 SubclientEntry: \x06\x00\x00\x00exchange\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=srv\\db2 modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=Ann\x12ann\x12ann@x modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=db2 modified=<time>
- APP_SubClientProp id=2 componentNameId=6 attrName=srv\\db1 attrType=112 attrVal= created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=srv\\db1 attrType=112 attrVal= created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=db2 attrType=112 attrVal=3:srv13:no_value_prop13:no_value_prop1:1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (exchange)
  messageId=0x53000308 text=The content changed from [srv\\db1] to [db2].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=9 instanceId=1 backupsetId=86 subclientId=6 whomId=1 comments=The content changed from [srv\\db1] to [db2].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=srv\\db1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=db2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [9] user [1] [The content changed from [srv\\db1] to [db2].]
)");
}

}  // namespace subclient_commit_lists_test
