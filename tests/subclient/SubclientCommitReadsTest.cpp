// Commits of the subclient editor with each of their reads refused in turn:
// a read the commit needs fails it whole, with nothing kept.

#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace subclient_commit_reads_test {

// The first two numbers are put in front of the text by content() and come back as contentType in
// the expected rows: C:\Users is stored with contentType=1 and *.tmp with contentType=3. The other
// two are the app type and backup set id of the policy's subclient, seen as appTypeId=1030 and
// backupsetId=51 in its alert. The set id also explains the look of its BackupSetEntry line: 51 is
// 0x33, which prints as the character 3, while set 31 prints as the escape \x1F. A changed value
// here needs the expected texts changed with it.
constexpr uint32_t kContentPath = 1, kExcludeFilter = 3, kPolicy = 1030, kPolicySet = 51;

// Adds a subclient policy to the base fixture's rows and builds the requests that the tests send.
// Google Test makes a new object of this class for each TEST_F, so both tests start from the same
// seeding, though only the first one sends a request for the policy. The seeding shows in the
// expected ids: "docs" is 5, the policy's subclient is 6, and so the "music" that a commit creates
// gets 7. One more subclient seeded here would shift that last number.
class SubclientCommitReadsTest : public SubclientEditFixture {
protected:
    // The steps build on one another. The subclient row names client 2 and set 51, the id query
    // finds that subclient through its set, and the property is attached to the same set. The
    // query therefore has to stay below seedSubclient(), and all of it has to be done before a
    // test calls policyContent().
    void SetUp() override {
        // This override hides the base version, and Google Test calls only the final one, so the
        // base has to be called by hand. It comes first because the rows below are additions to a
        // catalogue that is already prepared; the "weekly" set and its subclient "docs", which
        // both tests edit, are not seeded in this class.
        SubclientEditFixture::SetUp();
        // The subclient seeded below belongs to client 2, and the policy case expects the audit
        // record to call that client "policies". The name is looked up in APP_Client for the
        // record: when that read is refused (run 11 of the policy case) the commit still succeeds,
        // but the record shows an empty name, 0x550000CA ().
        addPolicyClient();
        // The set gets the same time that policyContent() sends as BackupSetModifiedTime. The
        // editor looks at the stored time before it accepts an edit: in run 27 of the policy case
        // a refused read of this table is answered with the message about an out-of-date view. The
        // reply returns the time as \x00\xF1Se, because 1700000000 is 0x6553F100, stored low byte
        // first, and the bytes 0x53 and 0x65 print as S and e.
        seedBackupSet(kPolicySet, "Gold SCP").modified(kWeeklyTime);
        // The arguments are client, app type, instance, backup set and name. They must agree with
        // the items in policyContent(), which address the same subclient. All of them return in
        // the policy case: its alert has clientId=2 appTypeId=1030 instanceId=1 backupsetId=51,
        // and its SubclientEntry ends in "default".
        seedSubclient(2, kPolicy, KZ_DEFAULT_INSTANCE_ID, kPolicySet, "default");
        // The id is asked for by backup set, which gives one clear answer because only one
        // subclient has been seeded into set 51; a second one there would make the result
        // ambiguous. The request takes the id from this field, but the expected texts hold it as a
        // plain number, 6, for instance in ownerId=6 and entityId=6.
        policySubclient =
            static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE backupSet = ?1", {kPolicySet}));
        // Gives the policy's set a property that the commit has to read more than once. With the
        // APP_BackupSetProp read refused in run 52 of the policy case, the content check logs
        // "Unable to get JOV type from subclient policy" and the commit fails. In runs 33, 47 and
        // 58 the refusal ends in "Unable to get conf object" for app type 1030 instead. The same
        // refusal in runs 8, 26, 43 and 62 changes nothing in the outcome.
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (?1, 'SubclientPolicyjOVType', 7, '2', 1, 0)",
            {kPolicySet});
    }

    // Adds one content item: a four-byte number for the kind of entry, then the text, then a
    // closing zero byte. It is static because it needs nothing from the fixture, which also lets
    // the static namedContent() call it. The list is changed in place and handed back by
    // reference, so a caller may ignore the result, as the callers here do.
    static RequestItems& content(RequestItems& items, uint32_t kind, const std::string& text) {
        // The length 4 is given explicitly because the number contains zero bytes: for kind 1 the
        // bytes are 01 00 00 00 on a little-endian machine, and a string built from the bare
        // pointer would stop after the first. The zero appended at the end counts towards size().
        // So C:\Users with kind 1 becomes 4 + 8 + 1 = 13 bytes, *.tmp with kind 3 becomes 4 + 5 +
        // 1 = 10, and an empty text would still give 5.
        const std::string value = std::string(reinterpret_cast<const char*>(&kind), 4) + text + '\0';
        // The size is passed along because the bytes contain zeros, so their length could not be
        // found by looking for a terminator. The buffer belongs to the local string and is gone
        // once this method returns, so the pointer is good only for the duration of the call to
        // add(). The cast makes the narrowing from size_t visible; the texts used here are a few
        // bytes long.
        return items.add(itemId(Item::SubclientContent), value.data(), static_cast<uint32_t>(value.size()));
    }
    // "docs" with new content and an exclusion filter.
    RequestItems docsContent() const {
        // A list of its own for each call, so the items added below do not reach later callers of
        // docsItems(). The base list addresses "docs", subclient 5 of set 31, as the
        // SubclientEntry and BackupSetEntry lines of the expected reply show. The second test
        // starts from the same list but adds a single path and no filter.
        RequestItems items = docsItems();
        // "docs" has no content before this commit, which is why the expected audit text reads
        // "The content changed from [] to [C:\\Users]". The doubled backslash there belongs to the
        // printed form; the path in the request has a single one. The entry ends up as the row
        // with contentKind=0.
        content(items, kContentPath, "C:\\Users");
        // A filter travels in the same kind of item as a path and differs only in the leading
        // number, but it is stored with contentKind=1 and reported apart, as "Exclude filters
        // added: *.tmp". The report does not follow the order of the request: the alert gives the
        // filter sequence=1 and the content sequence=2, while the rows do follow it, with id=2 for
        // the path and id=3 for the filter.
        content(items, kExcludeFilter, "*.tmp");
        // The commit item comes last, after the content it is to store. The log lines of the
        // refused runs tell two stages apart: "Failed to create" names 4009 as the last item
        // handled, and "Failed to commit" names 4014. The finished list is returned by value, so
        // nothing refers to the local one afterwards.
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
    // A commit that names a new subclient "music" of "weekly" with its content.
    static RequestItems namedContent() {
        // Starts from an empty list instead of docsItems(), since that one addresses a subclient
        // that already exists. The method can be static because all its values are constants;
        // policyContent() cannot, as it needs an id found in SetUp().
        RequestItems items;
        // The subclient is given by name, and no SubclientId is sent, because its id exists only
        // once the commit has inserted the row. Operation is 1 here and 3 in policyContent(),
        // which edits an existing subclient. The address items reappear in the new APP_Application
        // row: clientId=5, appTypeId=33, instance=1, backupSet=31, subclientName=music. A failed
        // commit is also worded differently: this request is mostly told that an item is missing
        // or invalid, where an edit is told that the subclient could not be updated.
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), 1)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .text(itemId(Item::SubclientName), "music");
        // The first content of a new subclient is not reported as a change. The committed text has
        // the stored path with ownerId=7, the id just created, and a single audit record,
        // 0x5400005C, with neither a "content changed" message nor an alert. That sets this case
        // apart from the two that edit an existing subclient.
        content(items, kContentPath, "C:\\Music");
        // Here the commit item does the creating as well: the refusals around the new row are
        // logged as "Failed to create ApplicationId" and then "Failed to commit", with 4014 as the
        // last item. No run of this case logs 4009, unlike the two edits, so the whole work of the
        // request after its opening checks happens when this item is handled.
        return items.u32(itemId(Item::SubclientCommit), 0);
    }
    // The policy's subclient with content of its own.
    RequestItems policyContent() const {
        // Written out item by item, because docsItems() carries the address of another client, app
        // type and backup set.
        RequestItems items;
        // Addresses an existing subclient by its id, so SubclientId is sent where namedContent()
        // sends a name. The client, app type, instance and set repeat what SetUp() seeded, and the
        // time repeats the one stored with the set. The id comes from policySubclient, so the
        // method works only after SetUp() has run; before that it would send 0. The policy
        // subclient is checked against a permission of its own: with UMUsers refused, the answer
        // speaks of [Edit Subclient Policy] on [Gold SCP].
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), 2)
            .u32(itemId(Item::SubclientAppType), kPolicy)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kPolicySet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), policySubclient);
        // An ordinary path, sent in the same form as for "docs", but checking it takes more reads.
        // The content check first has to find out from the policy's set which type the content is
        // for, and that lookup can be refused: runs 49 to 52 all end in outcome #19, where the
        // content validation fails and the new path is not kept.
        content(items, kContentPath, "D:\\Shared");
        // Everything the policy case expects to find stored hangs on this last item. The committed
        // run adds one row, APP_EntityContent with ownerId=6, and the reply closes with an End
        // item that carries the same 6. Before it can finish, the commit also passes a step which
        // the other two cases do not show, updateAssocBackupsets, whose refused read is run 63.
        return items.u32(itemId(Item::SubclientCommit), 0);
    }

    // Filled by SetUp() from the database and read by policyContent(). It stays 0 until then.
    // Because each test has its own fixture object, the id is looked up again for each test and
    // never carried from one to the next.
    uint32_t policySubclient = 0;
};

// Each request is first committed with nothing refused, and the full result is compared: answer,
// changed rows, audit and alert records, log. Then it is sent again for one refused read after
// another, and the list of results is compared as a single text. Not every read is vital. Some
// refusals leave the commit exactly as it was, some cost a name in the audit record or add a log
// line, and the rest give result 1 with "rows: none". The test pins down which read belongs to
// which group.
TEST_F(SubclientCommitReadsTest, EachReadOfACommitRefusedInTurn) {
    // One request with two expected texts. Both are compared as whole strings, so a new case needs
    // a complete committed text as well as a complete list of its runs.
    struct Case {
        // Handed to SCOPED_TRACE in the loop. The compared texts are long and do not say which
        // request they belong to, so this is what names the case in a failure message.
        const char* what;
        // The finished request, held by value and const within the table. The same list is sent
        // for the committed run and again for each refused read, so differences between the runs
        // come from the refusal and not from the request.
        RequestItems items;
        // The result with no read refused. It is also the yardstick for the runs: in all three
        // cases outcome #3 has this same text, so a run marked #3 is a read whose refusal nobody
        // notices. Row changes start with + or -, times that vary are masked as <time>, and bytes
        // that do not print appear as escapes. In an entry such as \x05\x00\x00\x00docs\x00 the
        // first four bytes are the id, low byte first, followed by the name and its closing zero.
        const char* committed;
        // One line per refused read: its position in the request's sequence of reads, the table,
        // and the number of the outcome. An outcome is written out where it first occurs and
        // afterwards only named by number, so "3 APP_jOVType: outcome #2" means the same text as
        // run 2. Both numbers depend on order. If the commit gains, loses or moves a read, the
        // positions of the later lines shift, and a new outcome renumbers those first seen after
        // it, even where the behaviour is unchanged.
        const char* runs;
    };
    // The cases take 46, 37 and 72 reads. The policy needs the most because one group,
    // APP_BackupSetName twice, APP_Application and APP_BackupSetProp, is read eight times. It is
    // harmless in runs 5-8, 23-26, 40-43 and 59-62 and fatal in 30-33, 44-47, 49-52 and 55-58, so
    // the place of a read decides, not its table. In each case the last three reads can be refused
    // without effect. The texts are raw strings: a backslash in them is a real one, and the blank
    // after "request 0x29:" is part of the text, so trimming line ends breaks the comparison.
    const Case cases[] = {
        {"new content and a filter of an existing subclient", docsContent(), R"(answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.tmp; The content changed from [] to [C:\\Users].]
)",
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
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.tmp; The content changed from [] to [C:\\Users].]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.tmp; The content changed from [] to [C:\\Users].]
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 JMJobStats: outcome #4
answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.tmp; The content changed from [] to [C:\\Users].]
10 APP_Application: outcome #5
answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.tmp; The content changed from [] to [C:\\Users].]
11 APP_Client: outcome #6
answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.tmp; The content changed from [] to [C:\\Users].]
12 APP_jOVType: outcome #7
answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.tmp; The content changed from [] to [C:\\Users].]
13 APP_jOVType: outcome #3
14 APP_jOVType: outcome #8
answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.tmp; The content changed from [] to [C:\\Users].]
15 APP_BackupSetName: outcome #9
answer: legacy, result 0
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
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=3 path=*.tmp modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000482 text=Exclude filters added: *.tmp
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Exclude filters added: *.tmp\nThe content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\Users
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.tmp; The content changed from [] to [C:\\Users].]
16 UMBrowserSessions: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
17 APP_Halvorn: outcome #3
18 APP_Client: outcome #3
19 APP_jOVType: outcome #3
20 APP_InstanceName: outcome #3
21 APP_BackupSetName: outcome #3
22 APP_JOVName: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
23 UMUsers: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
24 APP_BackupSetName: outcome #3
25 APP_BackupSetName: outcome #3
26 APP_Application: outcome #3
27 APP_BackupSetProp: outcome #3
28 APP_BackupSetName: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
29 APP_Application: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_InstanceName: outcome #14
31 APP_Application: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
32 APP_SubClientProp: outcome #15
33 UMBrowserSessions: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
34 APP_Client: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
35 APP_Client: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
36 APP_ClientProp: outcome #17
37 APP_EntityContent: outcome #3
38 APP_InstanceName: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
39 APP_BackupSetName: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
40 APP_Application: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
41 APP_Application: outcome #22
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
42 TM_Task: outcome #23
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
43 APP_BackupSetName: outcome #24
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
44 APP_Client: outcome #3
45 APP_Client: outcome #3
46 APP_ClientProp: outcome #3
)"},
        {"a commit that names a new subclient", namedContent(), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (music)
)",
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
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (music)
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (music)
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 APP_Client: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (music)
10 APP_jOVType: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (music)
11 APP_jOVType: outcome #3
12 APP_jOVType: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (music)
13 APP_BackupSetName: outcome #7
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00music\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=music subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\Music modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (music)
14 UMBrowserSessions: outcome #8
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
15 UMUsers: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 comments=0x5300011C (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011C argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [0] condition [12] client [0] agent [0] user [0] [0x5300011C (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
16 APP_Client: outcome #10
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Failed to create ApplicationId; error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
17 APP_JOVName: outcome #11
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Failed to create ApplicationId; error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
18 APP_BackupSetName: outcome #11
19 APP_Application: outcome #10
20 QZGlobalParam: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to <read> is prohibited
error EvSubClient::EvSubClientCommit: Failed to create ApplicationId; error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
21 APP_Application: outcome #10
22 APP_InstanceName: outcome #10
23 APP_Application: outcome #13
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
24 APP_SubClientProp: outcome #13
25 APP_Client: outcome #14
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
26 APP_Client: outcome #14
27 APP_ClientProp: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
28 APP_EntityContent: outcome #3
29 APP_InstanceName: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
30 APP_BackupSetName: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
31 APP_Application: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
32 APP_Application: outcome #19
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [7] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
33 TM_Task: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
34 APP_BackupSetName: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
35 APP_Client: outcome #3
36 APP_Client: outcome #3
37 APP_ClientProp: outcome #3
)"},
        {"content of a subclient policy's subclient", policyContent(), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [D:\\Shared].]
)",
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
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[2], appTypeId[1030]
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [D:\\Shared].]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [D:\\Shared].]
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 JMJobStats: outcome #4
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [D:\\Shared].]
10 APP_Application: outcome #5
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [D:\\Shared].]
11 APP_Client: outcome #6
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [D:\\Shared].]
12 APP_jOVType: outcome #7
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [D:\\Shared].]
13 APP_jOVType: outcome #3
14 APP_jOVType: outcome #8
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [D:\\Shared].]
15 APP_BackupSetName: outcome #9
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00default\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\Shared modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000308 text=The content changed from [] to [D:\\Shared].
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=The content changed from [] to [D:\\Shared].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\Shared
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [The content changed from [] to [D:\\Shared].]
16 UMBrowserSessions: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
17 APP_Halvorn: outcome #3
18 APP_Client: outcome #3
19 APP_jOVType: outcome #3
20 APP_InstanceName: outcome #3
21 APP_BackupSetName: outcome #3
22 UMUsers: outcome #11
answer: legacy, result 1
status code 0 request 0x29: User [admin] does not have the [Edit Subclient Policy] permission on [Gold SCP] [Subclient Policy].
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comment=User [admin] does not have the [Edit Subclient Policy] permission on [Gold SCP] [Subclient Policy].
log:
error EvSecurityMgr: Rights check [hasPermissionForUserOnEntity] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: User [admin] doesn't have [Edit Subclient Policy] permission on [Gold SCP] [Subclient Policy].
error EvAlertEx: Alert [3021] condition [12] client [2] agent [1030] user [1] []
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
23 APP_BackupSetName: outcome #3
24 APP_BackupSetName: outcome #3
25 APP_Application: outcome #3
26 APP_BackupSetProp: outcome #3
27 APP_BackupSetName: outcome #12
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_Application: outcome #13
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
29 APP_InstanceName: outcome #13
30 APP_BackupSetName: outcome #14
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to get conf object and complete subclient update for sState || writeSubclientContent, apptype [1030]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
31 APP_BackupSetName: outcome #14
32 APP_Application: outcome #14
33 APP_BackupSetProp: outcome #14
34 APP_Application: outcome #15
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
35 APP_SubClientProp: outcome #15
36 UMBrowserSessions: outcome #16
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
37 APP_Client: outcome #17
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
38 APP_Client: outcome #18
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
39 APP_ClientProp: outcome #17
40 APP_BackupSetName: outcome #3
41 APP_BackupSetName: outcome #3
42 APP_Application: outcome #3
43 APP_BackupSetProp: outcome #3
44 APP_BackupSetName: outcome #14
45 APP_BackupSetName: outcome #14
46 APP_Application: outcome #14
47 APP_BackupSetProp: outcome #14
48 APP_EntityContent: outcome #3
49 APP_BackupSetName: outcome #19
answer: legacy, result 1
status code 0 request 0x29: OPERATION FAILED: Please check logs for more details.
rows: none
records: none
log:
error validateFSSubclinetContent: Unable to get JOV type from subclient policy
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client as content validation is failed with error [587203847]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
50 APP_BackupSetName: outcome #19
51 APP_Application: outcome #19
52 APP_BackupSetProp: outcome #19
53 APP_Application: outcome #3
54 APP_EntityContent: outcome #3
55 APP_BackupSetName: outcome #20
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to get conf object and complete subclient update for BackupContent, apptype [1030]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
56 APP_BackupSetName: outcome #20
57 APP_Application: outcome #20
58 APP_BackupSetProp: outcome #20
59 APP_BackupSetName: outcome #3
60 APP_BackupSetName: outcome #3
61 APP_Application: outcome #3
62 APP_BackupSetProp: outcome #3
63 APP_Application: outcome #21
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from updateAssocBackupsets.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
64 APP_InstanceName: outcome #22
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
65 APP_BackupSetName: outcome #23
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
66 APP_Application: outcome #24
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
67 APP_Application: outcome #25
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
68 TM_Task: outcome #26
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
69 APP_BackupSetName: outcome #27
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
70 APP_Client: outcome #3
71 APP_Client: outcome #3
72 APP_ClientProp: outcome #3
)"},
    };
    // The cases run within one test and one seeding. The expected texts are written for a fresh
    // start each time: "music" is created as id 7 although the first case has committed before it,
    // and the policy's new content row has id=1. A case must therefore leave no rows behind for
    // the next. The reference avoids copying a whole request with each pass.
    for (const Case& c : cases) {
        // Lasts until the end of this pass and adds the case's name to each failure reported
        // meanwhile, including those raised inside the helpers called below.
        SCOPED_TRACE(c.what);
        // A new object for each case, declared ahead of everything else in the pass, so it is
        // destroyed last, after the snapshot and the answer. The runs have to begin with the rows
        // as they were before the plain commit. The expected texts show it: run 2 of the first
        // case still reports "from [] to [C:\\Users]", although the plain commit above it has
        // stored that path already.
        ReadsDeniedInTurn runs;
        // Has to be taken before the request is sent, since the "rows" part of the expected text
        // is the difference between this snapshot and a second one. Taken later, it would contain
        // the new rows already and the difference would read as if nothing had been stored.
        const RowSnapshot before = RowSnapshot::take();
        // The request is sent in a statement of its own. Inside the comparison below it would be
        // one argument next to the second snapshot, and C++ does not fix the order in which
        // arguments are evaluated, so that snapshot could be taken before the commit.
        const std::string answer = answerText(send(c.items));
        // Only the answer and the row changes are passed in; the expected text continues with the
        // audit and alert records and the log, and a part that has nothing to show may be missing,
        // as the log is for "music". EXPECT_EQ lets the test go on after a mismatch, so the
        // refused runs of this case and the remaining cases are still checked. The expected side
        // is a const char*, so the other side must not become one too: two such pointers would be
        // compared by address.
        EXPECT_EQ(wholeOutcome(answer, before.changesTo(RowSnapshot::take())), c.committed);
        // The request is passed as a function because it has to be sent anew for each read that is
        // refused; an answer computed beforehand would show a single run. The lambda returns just
        // the answer text, so the rows, records and log listed with each outcome are gathered on
        // the other side of the call. Capturing by reference is enough, as the case and the
        // fixture both outlive this statement. A refusal may surface later than its read: runs 30
        // to 33 of the policy case fail at the commit, while run 34 already fails at "Failed to
        // create".
        EXPECT_EQ(runs.outcomes([&] { return answerText(send(c.items)); }), c.runs);
    }
}

// A personal workstation hears of its subclient's new content through a
// work-queue token after the commit; a token refused is logged and the
// commit stays.
TEST_F(SubclientCommitReadsTest, APersonalWorkstationHearsOfItsContent) {
    // Marks the client of "docs" as a personal workstation. It is this row that makes the
    // difference: in the first test a content change of the same subclient adds nothing to
    // APP_WorkQueue, while here the commit adds a row with token=7 and the subclient's id in its
    // details. It is inserted once, ahead of the loop, so it holds for both cases and does not
    // appear among their row changes.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES (?1, "
        "'Personal Workstation Enabled', 7, '1', 1, 0)",
        {kClient});
    // The order of these two cases matters. What the first one commits stays in the database, and
    // the second is written on top of it: it expects "from [C:\\Users] to [C:\\Music]" and the
    // removal of content row 1. Swapped, or run alone, the second case would not match its text.
    // The type has no name, as it is needed only for this table.
    const struct {
        // Names the case in failure messages, as in the first test. It matters here because the
        // two expected texts are alike for most of their length and differ in the path, the queue
        // row and the last two log lines.
        const char* what;
        // Used both as a switch and as the argument of FailingWrite, so the 0 never gets that far.
        // With 1 the first write to the table is refused, which is enough here because the
        // accepted commit queues a single item.
        int refused;  // the work-queue write refused; 0: none
        // Differs between the cases, since the second commit must bring a real change to a
        // subclient that already holds the path of the first. The row changes show the
        // replacement: the row with id=1 and C:\Users goes, and a new row with id=2 and C:\Music
        // comes, so the old row is not rewritten in place.
        const char* path;
        // The full text, in the form used by the first test. What to look for is the "+
        // APP_WorkQueue" row, present in the first case and absent in the second, where two log
        // lines stand in its place while the answer is still result 0 with status code 1. As a raw
        // string it can hold the quotes of subclientId="5" unescaped, but a closing parenthesis
        // directly followed by a quote would end it early.
        const char* outcome;
    } cases[] = {
        {"the token queued", 0, "C:\\Users", R"(answer: legacy, result 0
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
+ APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_WorkQueue id=1 token=7 clientId=5 secondId=0 details=<TMMsg_SubclientChangeReq subclientId="5" /> flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [] to [C:\\Users].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [] to [C:\\Users].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\Users
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [C:\\Users].]
)"},
        {"the token refused", 1, "C:\\Music", R"(answer: legacy, result 0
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
- APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Users modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\Music modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [C:\\Users] to [C:\\Music].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [C:\\Users] to [C:\\Music].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\Users
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\Music
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [C:\\Users] to [C:\\Music].]
error CWorkQueueRequest: Work item [7] for client [5] not queued: write refused
error onMsgGUIDataSubClient: Failed to insert WORK_TOKEN_SUBCLIENT_CONTENT WorkQueue request for clientId [5].
)"},
    };
    // Nothing is undone between the passes apart from the backup set time set below. The element
    // type is unnamed, so auto is needed to refer to it.
    for (const auto& c : cases) {
        // Covers the statements of this pass only, so a failure in the second case is not reported
        // under the name of the first.
        SCOPED_TRACE(c.what);
        // Without a WHERE clause this sets the time of each backup set, "weekly" included. The
        // second pass runs after a commit that was kept, and an edit whose view of the set counts
        // as out of date is turned away before it reaches the content, so each pass starts from
        // the same known time. It stands before the snapshot so that the update itself cannot show
        // up as a row change.
        sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
        // Built again in each pass because the path is added to it. A list shared by both passes
        // would still contain the first path and the first commit item when the second one is
        // sent.
        RequestItems items = docsItems();
        // A single path and no filter, unlike docsContent(), so the audit record and the alert
        // carry one message, the change of content, and the alert numbers it sequence=1.
        content(items, kContentPath, c.path);
        // As in the request builders, the commit follows the content. The list is changed in
        // place, so the result of the call can be dropped.
        items.u32(itemId(Item::SubclientCommit), 0);
        // Taken after the time has been reset and before anything is refused or sent, so the
        // difference holds the work of this one commit. In the second pass it already contains the
        // C:\Users row, which is why that row can appear there with a minus sign.
        const RowSnapshot before = RowSnapshot::take();
        // Declared outside the block below because the answer is needed after the write refusal
        // has ended. It is empty until send() assigns it.
        LegacyAnswer answer;
        {
            // The optional makes the refusal depend on the case while tying its lifetime to this
            // block: if one was created it is destroyed at the closing brace, before the second
            // snapshot is taken and the outcome is put together. In the first case it stays empty
            // and the request runs undisturbed.
            std::optional<FailingWrite> refused;
            // emplace() constructs the object inside the optional, so it need not be copied or
            // moved. The refusal is limited to APP_WorkQueue, so the content row and the audit and
            // alert records are written as usual, and what the second case shows is the effect of
            // the lost queue item alone.
            if (c.refused) refused.emplace("APP_WorkQueue", c.refused);
            // Has to stay inside the block, where the refusal is in force. The item is queued
            // while the request is being handled, so sending after the closing brace would let the
            // write through and the second case would find the queue row it expects to be missing.
            answer = send(items);
        }
        // By now the block has ended, and the second snapshot is compared with the one taken
        // before the send. For the refused case the comparison proves two things at once: the new
        // content is in the rows although the queue write failed, and the failure is found only in
        // the log, as "Work item [7] for client [5] not queued", and not in the answer.
        EXPECT_EQ(wholeOutcome(answerText(answer), before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

}  // namespace subclient_commit_reads_test
