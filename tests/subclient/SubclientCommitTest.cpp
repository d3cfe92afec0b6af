/*
 * Drives subclient requests through the message handler and checks the reply, the rows, the audit
 * and alert records and the log lines they leave. A request is a flat list of items: those that
 * name a subclient, then its settings and content entries, then a commit item that closes that
 * subclient, after which the next one may begin. The subclients of one request share a
 * transaction, so a late failure also undoes the ones committed before it. Expected outcomes are
 * literal texts that include row ids, so the order of seeds, items and cases is part of what is
 * compared. The last tests leave the request path and call the content check, the list helpers and
 * the property builder directly.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientCommit.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "catalogue/messages/Subclient.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "subclient/SubclientContentChecks.h"
#include "subclient/SubclientLists.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace subclient_commit_test {

// Formats the message without arguments, so the result equals a status text as a whole only when
// the message has no values to fill in. Where values are filled in, as in the NAS test, just the
// start of the text is compared.
std::string textOf(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

// Builds the bytes of one content entry: the kind as four bytes in the machine's own order, then
// the text, then one zero byte. For kind 1 and C:\data that is 4 + 7 + 1 = 12 bytes.
std::string entry(uint32_t kind, const std::string& text) {
    // The length 4 has to be given, because the low kinds used here contain zero bytes and a
    // constructor that looks for a terminator would stop at the first of them.
    std::string value(reinterpret_cast<const char*>(&kind), 4);
    // The terminator is added as a character, which counts towards size(). Adding the literal "\0"
    // instead would append nothing, and the entry would go out one byte shorter without its
    // terminator.
    return value + text + '\0';
}

// Reads the id that opens an entry item of the reply. Copying at most as many bytes as the item
// holds into a zeroed word keeps the read inside the data: an empty item gives 0, and a two-byte
// item gives those two bytes with the rest zero. The copy also avoids any demand on the alignment
// of the string's buffer.
uint32_t firstWord(const ReplyItem& item) {
    uint32_t value = 0;
    std::memcpy(&value, item.data.data(), std::min<size_t>(4, item.data.size()));
    return value;
}

// Adds request builders and row lookups to the edit fixture, which supplies the seeded client, the
// backup set "weekly" and the subclient "docs". The builders take the item list by reference and
// return the same list, so calls can be chained and several subclients can be put into one
// request. They append in the order called, and that order matters: whatever belongs to a
// subclient has to stand between its naming items and its commit item.
class SubclientCommitTest : public SubclientEditFixture {
protected:
    // The items that name subclient `name` of the backup set "weekly".
    static RequestItems& naming(RequestItems& items, const std::string& name) {
        // The modification time sent has to be the one the backup set "weekly" holds, since the
        // console's time is held against it. It shows up again in the replies as \x00\xF1Se, which
        // is 1700000000: the bytes 00 F1 53 65 read from the low end give 0x6553F100. The halvorn
        // is sent as 0 here, yet the expected alerts carry halvorn 2.
        items.u32(itemId(Item::Operation), 1)
            .u32(itemId(Item::SubclientHalvorn), 0)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .text(itemId(Item::SubclientName), name);
        // Hands back the caller's own list, not a copy, so creating() can go on appending to it.
        return items;
    }
    // The items that create subclient `name` of the backup set "weekly".
    static RequestItems& creating(RequestItems& items, const std::string& name) {
        // The explicit id 0 is the one difference from naming(). With it the subclient is created
        // as the items are read; a request built with naming() alone leaves the creation to the
        // commit item. Both paths are tested, so the two builders are not interchangeable.
        return naming(items, name).u32(itemId(Item::SubclientId), 0);
    }
    // Appends one content entry for the subclient currently being described. The kind decides
    // where it ends up: in these tests kind 1 is stored as a file row (contentKind 0, contentType
    // 1), while kinds 2, 3 and 4 become filter rows (contentKind 1) whose contentType is the kind
    // itself.
    static RequestItems& content(RequestItems& items, uint32_t kind, const std::string& text) {
        const std::string value = entry(kind, text);
        // The size is passed along because the value contains zero bytes inside the kind; its
        // length cannot be found by looking for a terminator.
        return items.add(itemId(Item::SubclientContent), value.data(), static_cast<uint32_t>(value.size()));
    }
    // Starts a list with the request option, which stands once at the head of the request and is
    // not repeated for a second subclient. Tests that edit "docs" begin from docsItems() instead.
    static RequestItems request() {
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0);
        return items;
    }
    // The answer to `items` and the run's whole outcome.
    std::pair<LegacyAnswer, std::string> sentWhole(const RequestItems& items) {
        // Wraps the send so that the answer comes back together with a text of what the run did:
        // reply frames, rows added (+) and removed (-), recorded audits and alerts, and log lines.
        // Whatever a test seeds has to be in place before this call, or it would show up among the
        // row changes.
        return whole([&] { return send(items); });
    }

    // The stored entries of a subclient: files (kind 0) or filters of a type (kind 1).
    std::vector<std::string> stored(long long subclient, int contentKind, int contentType) {
        // Sorting by path makes the result independent of the order of insertion: filters sent as
        // *.tmp and *.log come back as *.log and *.tmp. A failing query is reported with its error
        // text and yields an empty list, so a test that expects an empty list still fails in that
        // case.
        std::vector<DbRow> rows;
        std::string error;
        EXPECT_EQ(
            dbQuery(nullptr,
                    "SELECT path FROM APP_EntityContent WHERE ownerKind = 4 AND ownerId = ?1 AND contentKind = ?2 "
                    "AND contentType = ?3 ORDER BY path",
                    {subclient, contentKind, contentType}, &rows, &error),
            0)
            << error;
        std::vector<std::string> paths;
        for (const DbRow& row : rows) paths.push_back(row[0].asText());
        return paths;
    }

    // A subclient `name` of `appType` in backup set `backupSet` of its own
    // under the default instance, and the items that edit it.
    struct EditTarget {
        // These two and the id below are filled by position in targetOf(), so their order here and
        // in its return statement must agree.
        uint32_t appType, backupSet;
        long long subclient;
        // Builds the items up to the subclient id, leaving content and commit to the caller. The
        // time defaults to the one targetOf() gave the backup set; a second edit passes the time
        // it has read from the row, as the archiver test does.
        RequestItems edit(uint32_t backupSetTime = kWeeklyTime) const {
            // Operation 3 goes with an existing subclient's id throughout these tests, whereas the
            // creating requests send operation 1 and either id 0 or no id.
            RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
            items.u32(itemId(Item::SubclientBackupSet), backupSet)
                .u32(itemId(Item::BackupSetModifiedTime), backupSetTime)
                .u32(itemId(Item::SubclientId), static_cast<uint32_t>(subclient));
            // Returned by value, so one target can supply several independent requests.
            return items;
        }
    };
    // Seeds a backup set and a subclient of the same name and looks the new id up through the
    // backup set. The number given must therefore not be in use: with two subclients in one backup
    // set the lookup would not say which of them it found. The client is the literal 5, the number
    // the expected outcomes show for "alpha".
    static EditTarget targetOf(uint32_t appType, uint32_t backupSet, const std::string& name) {
        // Giving the backup set kWeeklyTime is what makes the default time of edit() match.
        seedBackupSet(backupSet, name).modified(kWeeklyTime);
        seedSubclient(5, appType, KZ_DEFAULT_INSTANCE_ID, backupSet, name);
        return {appType, backupSet, number("SELECT id FROM APP_Application WHERE backupSet = ?1", {backupSet})};
    }
    // Turns a name into an id, with 0 for a name that has no row. Counting first means the second
    // query runs only when there is a row to read, so tests can use the function to show that a
    // subclient was not kept, as in the rollback tests.
    long long subclientNamed(const std::string& name) {
        return number("SELECT COUNT(*) FROM APP_Application WHERE subclientName = ?1", {name}) == 0
                   ? 0
                   : number("SELECT id FROM APP_Application WHERE subclientName = ?1", {name});
    }
};

// One request with content, both kinds of named filters and a setting, followed from the items to
// the reply, the rows and the records. The whole outcome is compared first; the checks after it
// repeat its main points one at a time, so that a failure says which promise was broken.
TEST_F(SubclientCommitTest, CreatesASubclientItemByItemAndAnswersWithItsIdentity) {
    RequestItems items = request();
    creating(items, "A");
    // The five entries that follow cover three kinds: two files (1), one include filter (2) and
    // two exclude filters (3). The filters are sent in the order *.tmp, *.log, and the audit keeps
    // that order while the sorted lookup further down reverses it.
    content(items, 1, "C:\\data");
    content(items, 1, "D:\\docs");
    content(items, 2, "C:\\data\\keep");
    content(items, 3, "*.tmp");
    content(items, 3, "*.log");
    // The setting has to come before the commit item, because the commit writes what has been
    // gathered so far. It is stored as the property "Number Of Streams" with value 4, and its
    // audit detail reads (1, 4), the old and the new number.
    items.u32(itemId(Item::MaxStreams), 4).u32(itemId(Item::SubclientCommit), 0);
    auto [answer, outcome] = sentWhole(items);
    // In this raw string a backslash is an ordinary character, and the outcome text itself
    // escapes: a backslash in a path is printed twice, and an unprintable byte as \x and two
    // digits, so \x1F\x00\x00\x00 is backup set 31. The status line ends in a space that must be
    // kept. Row lines are in text order, which puts id=10 before id=6. The five content rows hold
    // ids 6 to 10, so ids 1 to 5 were used up earlier in the same commit.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00A\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=A subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=10 ownerKind=4 ownerId=6 contentKind=1 contentType=3 path=*.log modified=<time>
+ APP_EntityContent id=6 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=C:\\data modified=<time>
+ APP_EntityContent id=7 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=D:\\docs modified=<time>
+ APP_EntityContent id=8 ownerKind=4 ownerId=6 contentKind=1 contentType=2 path=C:\\data\\keep modified=<time>
+ APP_EntityContent id=9 ownerKind=4 ownerId=6 contentKind=1 contentType=3 path=*.tmp modified=<time>
+ APP_SubClientProp id=1 componentNameId=6 attrName=Number Of Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=6 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (A)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000258 text=0x53000258 (1, 4)
  messageId=0x55000484 text=Include filters added: C:\\data\\keep
  messageId=0x55000482 text=Exclude filters added: *.tmp;  *.log
  messageId=0x53000308 text=The content changed from [] to [C:\\data; D:\\docs].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=0x53000258 (1, 4)\nInclude filters added: C:\\data\\keep\nExclude filters added: *.tmp;  *.log\nThe content changed from [] to [C:\\data; D:\\docs].
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000258 argumentType=8 sequence=1 text=4
  eventMessageId=0x4A00003F commentMessageId=0x55000484 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000484 argumentType=11 sequence=2 text=C:\\data\\keep
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=3 text=*.tmp;  *.log
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=4 text=C:\\data; D:\\docs
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000258 (1, 4); Include filters added: C:\\data\\keep; Exclude filters added: *.tmp;  *.log; The content changed from [] to [C:\\data; D:\\docs].]
)");
    // Checked apart from the text so that a plain success or failure is visible without reading
    // through the difference between two long strings.
    EXPECT_TRUE(edited(answer));

    // Read back by name instead of assuming the id 6, and then used for the reply items, the
    // content rows and the end item below.
    const long long a = subclientNamed("A");
    // An assertion that ends the test: with id 0 the comparisons below would look at an owner that
    // does not exist and report several failures for one cause.
    ASSERT_GT(a, 0);
    // The reply stream of the commit, then the success status.
    ASSERT_FALSE(answer.reply.frames.empty());
    // Taking the first frame is allowed because the assertion just before ended the test if there
    // were none; front() on an empty list is undefined.
    EXPECT_EQ(answer.reply.frames.front().messageType, 1011u);
    // The three entry items share one layout: four bytes of id, then the name with its terminator.
    // The name is therefore compared from byte 4 on, with the zero byte included. substr(4) throws
    // for an item of fewer than four bytes, which also fails the test.
    const ReplyItem& instance = answer.reply.item(itemId(Item::InstanceEntry));
    EXPECT_EQ(firstWord(instance), KZ_DEFAULT_INSTANCE_ID);
    EXPECT_EQ(instance.data.substr(4), std::string(KZ_DEFAULT_INSTANCE_NAME) + '\0');
    const ReplyItem& backupSet = answer.reply.item(itemId(Item::BackupSetEntry));
    EXPECT_EQ(firstWord(backupSet), kWeekly);
    EXPECT_EQ(backupSet.data.substr(4), std::string("weekly") + '\0');
    const ReplyItem& subclient = answer.reply.item(itemId(Item::SubclientEntry));
    EXPECT_EQ(firstWord(subclient), static_cast<uint32_t>(a));
    EXPECT_EQ(subclient.data.substr(4), std::string("A") + '\0');
    // No schedule is associated in this test, so the answer is 0. The schedule test at the end of
    // the commit tests sees the same item become 1.
    EXPECT_EQ(answer.reply.item(itemId(Item::ScheduleCovered)).u32(), 0u);
    // The time goes back to the console unchanged. It is what the console has to name in its next
    // edit of the backup set.
    EXPECT_EQ(answer.reply.item(itemId(Item::BackupSetModifiedTime)).u32(), kWeeklyTime);
    const ReplyItem& end = answer.reply.item(itemId(Item::End));
    // The size is checked as well as the number, since an item with extra bytes could still give
    // the right first word.
    EXPECT_EQ(end.data.size(), 4u);
    EXPECT_EQ(end.u32(), static_cast<uint32_t>(a)) << "the end item carries the subclient id";

    // The three lookups show how kinds map to rows: files under contentKind 0, filters under
    // contentKind 1 with their own kind as the type. An entry filed under the wrong type would be
    // absent from one list and surplus in another.
    EXPECT_EQ(stored(a, 0, 1), (std::vector<std::string>{"C:\\data", "D:\\docs"}));
    EXPECT_EQ(stored(a, 1, 2), (std::vector<std::string>{"C:\\data\\keep"}));
    EXPECT_EQ(stored(a, 1, 3), (std::vector<std::string>{"*.log", "*.tmp"}));
    // A creation is recorded as operation 5400005C and names the path twice, the second time with
    // an empty subclient name. An edit uses 54000115 and names the path once. The details follow
    // in a fixed order: settings, include filters, exclude filters, then the content change.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "5400005C user 1 entity 7:6",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Windows File System)",
                                    "  550000D0 0 0 0x550000D0 (weekly)",
                                    "  550000D3 0 0 0x550000D3 (A)",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Windows File System)",
                                    "  550000D0 0 0 0x550000D0 (weekly)",
                                    "  550000D3 0 0 0x550000D3 ()",
                                    "  53000258 0 0 0x53000258 (1, 4)",
                                    "  55000484 0 0 Include filters added: C:\\data\\keep",
                                    "  55000482 0 0 Exclude filters added: *.tmp;  *.log",
                                    "  53000308 0 0 The content changed from [] to [C:\\data; D:\\docs].",
                                }));
    // The alert repeats the details of the audit without the path lines, with the arguments in
    // brackets. The content change has two arguments, the old and the new list; the old one is
    // empty for a new subclient but still takes its place.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31",
                  "  53000258 [1] [4]",
                  "  55000484 [C:\\data\\keep]",
                  "  55000482 [*.tmp;  *.log]",
                  "  53000308 [] [C:\\data; D:\\docs]",
              }));
    // Token 4 is the work item a creation leaves for the client. Edits of an existing subclient
    // leave none, which the filter test checks with the same token.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 4 AND clientId = ?1", {kClient}), 1)
        << "a created subclient queues a client update";
}

// Without the subclient id item the commit itself creates the subclient it
// names: a name in use is the subclient as it stands, and the stored maximum
// or a refused subclient row ("refused") fails the request with nothing stored
// and one answer.
TEST_F(SubclientCommitTest, ACommitThatNamesItsSubclientCreatesIt) {
    // One row describes a name, whether the limit is to be set to the current count, how many
    // subclients of that name must exist afterwards, and the expected message. The refusal doubles
    // as the switch between the two sets of checks, so 0 must stay reserved for a request that
    // succeeds.
    struct Case {
        const char* what;
        const char* name;
        bool full;              // the stored maximum is the number of subclients
        long long subclients;   // of that name afterwards
        unsigned long refusal;  // 0: committed
    };
    // The name in use expects a count of 1, not 2: the commit takes the stored "docs" as it is and
    // writes the content to it. The limit case comes before the refused row, so the limit must be
    // taken away again before the last case, or that one would be answered with the wrong message.
    const Case cases[] = {
        {"a new name", "fresh", false, 1, 0},
        {"a name in use", "docs", false, 1, 0},
        {"the maximum reached", "over", true, 0, Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR},
        {"the subclient row refused", "refused", false, 0, Msg::RequestItemMissingOrInvalid},
    };
    // The condition on the name lets the seeds and the other cases insert freely. ABORT undoes the
    // failing statement but leaves the surrounding transaction open, so "nothing stored"
    // afterwards depends on the request rolling back by itself.
    sql("CREATE TRIGGER refuse_subclient BEFORE INSERT ON APP_Application WHEN NEW.subclientName = 'refused' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the limit an earlier case may have set, so that a case meets a limit only when
        // it asks for one.
        sql("DELETE FROM QZGlobalParam WHERE name = 'MaximumSubclients'");
        // Taken before the request and used twice: as the limit in the full case, and after a
        // refusal to show that no subclient of any name was added.
        const long long before = number("SELECT COUNT(*) FROM APP_Application");
        if (c.full) {
            // The limit equals the number of rows present. With six subclients stored the limit is
            // six, and the seventh is the one refused. The assertion stops the test if the limit
            // could not be written, since the case would then prove nothing.
            ASSERT_EQ(KZGlobalParam().setMaximumSubclients(static_cast<unsigned long long>(before)), 0);
        }
        RequestItems items = request();
        // The list goes without an id item on purpose; this is the path on which the commit item
        // does the creating.
        naming(items, c.name);
        content(items, 1, "C:\\named");
        items.u32(itemId(Item::SubclientCommit), 0);
        const LegacyAnswer answer = send(items);
        // One comparison covers both directions: success is required when no refusal is given, and
        // failure when one is. The status text is printed to show which message came instead.
        EXPECT_EQ(edited(answer), c.refusal == 0) << answer.reply.statusText();
        // Frames of kind 2 are the ones counted as answers. A refusal raised deep in the commit
        // and a second one from its caller would give two, and the console expects a single one
        // per request.
        EXPECT_EQ(std::count_if(answer.reply.frames.begin(), answer.reply.frames.end(),
                                [](const ReplyFrame& frame) { return frame.kind == 2; }),
                  1)
            << "the console is answered once";
        // A count and not a lookup of the id, so that both a subclient created twice and one left
        // behind by a refusal are noticed.
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE subclientName = ?1", {c.name}), c.subclients);
        if (c.refusal) {
            EXPECT_EQ(answer.reply.statusText(), textOf(c.refusal));
            EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application"), before);
            // A refused name has no id of its own, so the content check below applies to committed
            // cases only.
            continue;
        }
        // For "docs" this also shows that the content was written to the existing subclient and
        // not to a second one of the same name.
        EXPECT_EQ(stored(subclientNamed(c.name), 0, 1), (std::vector<std::string>{"C:\\named"}));
    }
}

// A commit that names its subclient is checked by the commit itself: one the
// caller may not make, of a subclient or of a subclient policy's, is answered
// once with the refusal and stores nothing.
TEST_F(SubclientCommitTest, ARefusedCommitIsAnsweredOnceWithTheRefusal) {
    // User 11 is the caller for both cases. The policy lives on client 2 under an agent type of
    // its own, in backup set 51, so its request cannot use naming(), which is tied to "weekly".
    constexpr uint32_t kBob = 11, kPolicy = 1030, kPolicySet = 51;
    addPolicyClient();
    seedBackupSet(kPolicySet, "Gold SCP").modified(kWeeklyTime);
    seedSubclient(2, kPolicy, KZ_DEFAULT_INSTANCE_ID, kPolicySet, "default");
    // Both lists stop before the content and the commit item. The loop adds those two, so the
    // cases differ just in what they name.
    RequestItems subclient = request();
    naming(subclient, "docs");
    RequestItems policy = request();
    policy.u32(itemId(Item::Operation), 1)
        .u32(itemId(Item::SubclientHalvorn), 0)
        .u32(itemId(Item::SubclientClient), 2)
        .u32(itemId(Item::SubclientAppType), kPolicy)
        .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
        .u32(itemId(Item::SubclientBackupSet), kPolicySet)
        .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
        .text(itemId(Item::SubclientName), "default");
    // The items are held by value: the loop copies them once more and appends to the copy, and the
    // table itself stays unchanged.
    struct Case {
        const char* what;
        RequestItems items;
        std::vector<std::string> alerts;  // the refusal's
    };
    // The two refusals differ in form. The first is a message with arguments and gives a line of
    // its own, with the id 31 of the backup set "weekly" in it; the second is a ready text carried
    // in the alert's comment. Comparing the whole list also proves that exactly one alert was
    // raised.
    const Case cases[] = {
        {"a subclient without the right to manage it",
         subclient,
         {"alert 0 condition 12",
          "  5300011C [User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33] Instance [1] "
          "Backup set [31]]]"}},
        // The envelope names its user "admin" whatever its number.
        {"a subclient policy without the right to edit it",
         policy,
         {"alert 0 condition 12 comment [User [admin] does not have the [Edit Subclient Policy] permission on [Gold "
          "SCP] [Subclient Policy].]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what the previous case recorded. Without it the second case would find the first
        // one's alert in its list as well.
        forgetRecords();
        // Counted before the request, because the seeds may hold content rows; what matters is
        // that the number does not change.
        const long long contentRows = number("SELECT COUNT(*) FROM APP_EntityContent");
        RequestItems items = c.items;
        content(items, 1, "C:\\refused");
        items.u32(itemId(Item::SubclientCommit), 0);
        // The second argument is the user the request is sent for. The tests that leave it out get
        // the fixture's usual user, whose requests go through.
        const LegacyAnswer answer = send(items, kBob);
        EXPECT_EQ(recordedAlerts(), c.alerts) << "the refusal raises its alert";
        // Permission is refused before anything is recorded as done: there is an alert about the
        // refusal but no audit of an edit.
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_FALSE(edited(answer));
        EXPECT_EQ(std::count_if(answer.reply.frames.begin(), answer.reply.frames.end(),
                                [](const ReplyFrame& frame) { return frame.kind == 2; }),
                  1)
            << "the console is answered once";
        // Status and text are read from the status frame, so its presence is asserted first.
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_FALSE(answer.reply.statusText().empty());
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EntityContent"), contentRows);
    }
}

// Each subclient a request commits is alerted, once the request's rows are stored.
TEST_F(SubclientCommitTest, EachSubclientOfARequestIsAlertedOnceStored) {
    // Two complete subclients in one list, both created with id 0 and both closed by their own
    // commit item. Nothing of B, neither its name nor its content, may be left over when C begins.
    RequestItems both = request();
    creating(both, "B");
    content(both, 1, "C:\\b");
    both.u32(itemId(Item::SubclientCommit), 0);
    creating(both, "C");
    content(both, 1, "C:\\c");
    // The second commit item is what stores C. Without it the items after the first commit would
    // describe a subclient that no commit closes.
    both.u32(itemId(Item::SubclientCommit), 0);
    const auto [answer, outcome] = sentWhole(both);
    // Two item streams come first, one per commit, and then a single status for the request. The
    // records show the order: both audits, then both alerts, since alerting waits until the rows
    // are stored. The two creations are for the same client and leave one client update in the
    // work queue, not two.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00B\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00C\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=B subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=C subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=C:\\b modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\c modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=6 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (B)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000308 text=The content changed from [] to [C:\\b].
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (C)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000308 text=The content changed from [] to [C:\\c].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=The content changed from [] to [C:\\b].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\b
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=The content changed from [] to [C:\\c].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\c
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [C:\\b].]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [C:\\c].]
)");
}

// A first request succeeds and sets the baseline; a second one commits B and then fails on C. B
// must vanish together with C although its commit had gone through, while A from the earlier
// request must stay exactly as it was.
TEST_F(SubclientCommitTest, AFailedCommitTakesBackEverySubclientOfTheRequest) {
    // Refuses one particular path, so A and B can store their content and the failure comes late
    // in the second request, after work has been done that needs to be undone.
    sql("CREATE TRIGGER refuse_content BEFORE INSERT ON APP_EntityContent WHEN NEW.path = 'E:\\refused' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    RequestItems first = request();
    creating(first, "A");
    content(first, 1, "C:\\a");
    first.u32(itemId(Item::SubclientCommit), 0);
    {
        // The extra block confines these names, because the second request below declares answer
        // and outcome again.
        const auto [answer, outcome] = sentWhole(first);
        ASSERT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00A\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=A subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=C:\\a modified=<time>
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=6 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (A)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000308 text=The content changed from [] to [C:\\a].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=The content changed from [] to [C:\\a].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\a
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [C:\\a].]
)");
    }
    // The three values are read after the first request and before the second. They are the state
    // to which the failing request has to return.
    const long long a = subclientNamed("A");
    const long long contentRows = number("SELECT COUNT(*) FROM APP_EntityContent");
    const long long audits = number("SELECT COUNT(*) FROM EvGuiAudits");

    RequestItems second = request();
    creating(second, "B");
    content(second, 1, "C:\\b");
    // The filter gives B rows of two content kinds, so the rollback has more than a single insert
    // to undo.
    content(second, 3, "*.b");
    second.u32(itemId(Item::SubclientCommit), 0);
    creating(second, "C");
    // The entry the trigger refuses. It stands in the second subclient so that the failure finds a
    // committed B ahead of it.
    content(second, 1, "E:\\refused");
    second.u32(itemId(Item::SubclientCommit), 0);
    // Has to exist before the request is sent, since the checks below look for lines written while
    // it runs.
    EvLogCapture log;
    auto [answer, outcome] = sentWhole(second);
    // B's reply stream, with its id 7, is already out when C fails, so the console first hears
    // about B and then gets status 0 for the request as a whole. That status, and not the stream,
    // decides. No rows and no records remain, not even the audit written for B.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00B\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client configuration error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
    EXPECT_FALSE(edited(answer));
    EXPECT_TRUE(log.contains("All changes rolled back. Last item :["));
    // The rollback has to happen at the point of failure. This line would be logged if the
    // transaction were still open later on.
    EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    // The refused insert has a cause of its own in the log, but the console is given the general
    // message of the operation, not the database error.
    EXPECT_EQ(answer.reply.statusText(), textOf(Msg::RequestItemMissingOrInvalid))
        << "one failure text, by the operation";

    EXPECT_EQ(subclientNamed("B"), 0);
    EXPECT_EQ(subclientNamed("C"), 0);
    // The id is compared, not just the presence: A must be the same row as before, not one written
    // anew.
    EXPECT_EQ(subclientNamed("A"), a);
    EXPECT_EQ(stored(a, 0, 1), (std::vector<std::string>{"C:\\a"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EntityContent"), contentRows);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), audits) << "audit rows go with the transaction";
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 1) << "only the first request's client update";
}

// The request's transaction that cannot start or commit answers the
// request's failure, and no subclient of it stays.
TEST_F(SubclientCommitTest, ARequestWhoseTransactionCannotStartOrCommitKeepsNothing) {
    // One fault strikes before anything is written, the other after everything has been written.
    // The log texts are compared letter by letter, so they must follow the logged wording exactly;
    // they end at the opening bracket, and what stands inside it is left unchecked.
    const std::pair<WriteFault, const char*> cases[] = {
        {WriteFault::heldLock(), "Failed to start transaction to updata subclient["},
        {WriteFault::refusedCommit(), "Commit of the request failed ["},
    };
    for (const auto& [fault, line] : cases) {
        SCOPED_TRACE(fault.name);
        RequestItems items = request();
        creating(items, "D");
        content(items, 1, "C:\\d");
        items.u32(itemId(Item::SubclientCommit), 0);
        EvLogCapture log;
        // The fault surrounds the send alone. The checks below read the same database and need it
        // to be usable again.
        const LegacyAnswer answer = underFault(fault, dbPath(), [&] { return send(items); });
        EXPECT_FALSE(edited(answer));
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), textOf(Msg::RequestItemMissingOrInvalid));
        // The status text is the same for both faults; the log line is what tells which of the two
        // places gave up.
        EXPECT_TRUE(log.contains(line));
        EXPECT_EQ(subclientNamed("D"), 0);
    }
}

// Data-path records reach the subclient they were sent for; the next
// subclient of the request starts without them and with its own
// configuration for its filters.
TEST_F(SubclientCommitTest, DataPathsAndFiltersAreWrittenForTheirSubclientOnly) {
    // The stored rows show which value goes where: {0, 41, 1, 2, 3, 0} becomes data path 41, kind
    // 1, copy 2, group 3 and flags 0. The leading 0 does not reach the table; the row carries 6,
    // the id of the subclient being committed.
    const AppToDataPathItem first{0, 41, 1, 2, 3, 0}, second{0, 42, 1, 2, 3, 0};
    RequestItems items = request();
    creating(items, "A");
    content(items, 1, "C:\\a");
    content(items, 3, "*.a");
    // The records travel as the raw bytes of the structure, so its layout is the format of the
    // item. The first one is sent twice on purpose, to show that a repetition gives no second row.
    items.add(itemId(Item::SubclientDataPath), &first, sizeof first)
        .add(itemId(Item::SubclientDataPath), &first, sizeof first)
        .add(itemId(Item::SubclientDataPath), &second, sizeof second)
        .u32(itemId(Item::SubclientCommit), 0);
    // B sends no data path. Whatever it ends up with would have been carried over from A.
    creating(items, "B");
    content(items, 1, "C:\\b");
    content(items, 3, "*.b");
    items.u32(itemId(Item::SubclientCommit), 0);
    const auto [answer, outcome] = sentWhole(items);
    // Ends the test with the status text if the request failed, since the long comparison below
    // would then only hide the reason.
    ASSERT_TRUE(edited(answer)) << answer.reply.statusText();
    // A's exclude filter is reported against an empty list, and so is B's: the audit of B speaks
    // of *.b added and says nothing of *.a being removed. That is how a filter configuration left
    // over from A would show itself.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00A\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00B\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=A subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=B subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_EntityContent id=2 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=C:\\a modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=6 contentKind=1 contentType=3 path=*.a modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=C:\\b modified=<time>
+ APP_EntityContent id=6 ownerKind=4 ownerId=7 contentKind=1 contentType=3 path=*.b modified=<time>
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=1 copyId=2 archGroupId=3 flags=0
+ APP_SubclientDataPath id=2 subclientId=6 dataPathId=42 kind=1 copyId=2 archGroupId=3 flags=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=6 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (A)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x55000482 text=Exclude filters added: *.a
  messageId=0x53000308 text=The content changed from [] to [C:\\a].
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (B)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x55000482 text=Exclude filters added: *.b
  messageId=0x53000308 text=The content changed from [] to [C:\\b].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=Exclude filters added: *.a\nThe content changed from [] to [C:\\a].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.a
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\a
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=Exclude filters added: *.b\nThe content changed from [] to [C:\\b].
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000482 argumentType=11 sequence=1 text=*.b
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=C:\\b
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.a; The content changed from [] to [C:\\a].]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Exclude filters added: *.b; The content changed from [] to [C:\\b].]
)");
    // The condition stands at the end, so that one more condition can be appended with the
    // parameter ?1 keeping its place.
    const std::string paths = "SELECT COUNT(*) FROM APP_SubclientDataPath WHERE subclientId = ?1";
    EXPECT_EQ(number(paths, {subclientNamed("A")}), 2) << "a repeated record is stored once";
    EXPECT_EQ(number(paths + " AND dataPathId IN (41, 42)", {subclientNamed("A")}), 2);
    // Zero rows for B means that the gathered records are dropped between the two commits.
    EXPECT_EQ(number(paths, {subclientNamed("B")}), 0);
    EXPECT_EQ(stored(subclientNamed("A"), 1, 3), (std::vector<std::string>{"*.a"}));
    EXPECT_EQ(stored(subclientNamed("B"), 1, 3), (std::vector<std::string>{"*.b"}));
}

// Four edits of the same subclient, where each starts from what the one before it stored. The
// cases therefore cannot be reordered or run alone: "the same" repeats the first set, and "one
// less" takes *.b away from it.
TEST_F(SubclientCommitTest, UnchangedFiltersRecordNothingAndChangedOnesSayWhat) {
    using Filters = std::vector<std::pair<uint32_t, std::string>>;
    // The filters are the complete set the console wants, not a list of changes. A filter that is
    // stored but not sent is removed, which is how the third case drops *.b.
    struct Case {
        const char* what;
        Filters filters;                  // the whole filter set the console sends
        std::vector<std::string> audits;  // the commit's audit record
        bool contentToken;                // the personal workstation's content work item
    };
    // Marks the client as a personal workstation. With this property a content change leaves a
    // work item with token 7; the other tests of this class change content without it and get no
    // such item.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) "
        "VALUES (?1, 'Personal Workstation Enabled', 7, '1', 0)",
        {kClient});
    // The first four detail lines name the path and are there even if nothing changed. With an
    // unchanged set they are all there is, and no alert follows. A changed filter adds the line
    // about the content, which reads from [] to [] because "docs" has no file entries. The rule of
    // kind 4 has no message of its own and shows up through that line alone.
    const Case cases[] = {
        {"new include filters",
         {{2, "*.a"}, {2, "*.b"}},
         {"54000115 user 1 entity 7:5", "  550000CA 0 0 0x550000CA (alpha)",
          "  550000CE 0 0 0x550000CE (Windows File System)", "  550000D0 0 0 0x550000D0 (weekly)",
          "  550000D3 0 0 0x550000D3 (docs)", "  55000484 0 0 Include filters added: *.a;  *.b",
          "  53000308 0 0 The content changed from [] to []."},
         true},
        {"the same include filters",
         {{2, "*.a"}, {2, "*.b"}},
         {"54000115 user 1 entity 7:5", "  550000CA 0 0 0x550000CA (alpha)",
          "  550000CE 0 0 0x550000CE (Windows File System)", "  550000D0 0 0 0x550000D0 (weekly)",
          "  550000D3 0 0 0x550000D3 (docs)"},
         false},
        {"one include filter less",
         {{2, "*.a"}},
         {"54000115 user 1 entity 7:5", "  550000CA 0 0 0x550000CA (alpha)",
          "  550000CE 0 0 0x550000CE (Windows File System)", "  550000D0 0 0 0x550000D0 (weekly)",
          "  550000D3 0 0 0x550000D3 (docs)", "  55000485 0 0 Include filters removed: *.b",
          "  53000308 0 0 The content changed from [] to []."},
         true},
        {"a rule of kind 4 changes without a record",
         {{2, "*.a"}, {4, "rule"}},
         {"54000115 user 1 entity 7:5", "  550000CA 0 0 0x550000CA (alpha)",
          "  550000CE 0 0 0x550000CE (Windows File System)", "  550000D0 0 0 0x550000D0 (weekly)",
          "  550000D3 0 0 0x550000D3 (docs)", "  53000308 0 0 The content changed from [] to []."},
         true},
    };
    // Collects the outcome of the cases behind their labels, so that one literal can be compared
    // at the end and still says which part belongs to which case.
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        // The work items of earlier cases stay in the queue, so the check further down compares
        // against this count and not against a fixed number.
        const long long tokens = number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 7");
        RequestItems items = docsItems();
        for (const auto& [kind, filter] : c.filters) content(items, kind, filter);
        items.u32(itemId(Item::SubclientCommit), 0);
        const auto [answer, outcome] = sentWhole(items);
        ASSERT_TRUE(edited(answer));
        // The label and its colon are part of the expected text; changing a case's name means
        // changing the literal too.
        outcomes += std::string(c.what) + ":\n" + outcome;
        // Looks only for what was sent, under its own kind as the content type. That nothing else
        // is left over is shown by the row lines of the combined outcome.
        for (const auto& [kind, filter] : c.filters) {
            const std::vector<std::string> kept = stored(docs, 1, static_cast<int>(kind));
            EXPECT_NE(std::find(kept.begin(), kept.end(), filter), kept.end()) << filter;
        }
        EXPECT_EQ(recordedAudits(), c.audits);
        // Expects one more work item if the case changed the filters and the same number if it did
        // not.
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 7 AND clientId = ?1", {kClient}),
                  tokens + (c.contentToken ? 1 : 0));
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 4"), 0) << "an update queues no client update";
    // A changed set is written afresh: when *.b goes, *.a leaves its row 1 and returns as row 3
    // although it did not change. An unchanged set touches no row at all, as the second part shows
    // with "rows: none".
    EXPECT_EQ(outcomes, R"(new include filters:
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
+ APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=1 contentType=2 path=*.a modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=1 contentType=2 path=*.b modified=<time>
+ APP_WorkQueue id=1 token=7 clientId=5 secondId=0 details=<TMMsg_SubclientChangeReq subclientId="5" /> flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000484 text=Include filters added: *.a;  *.b
  messageId=0x53000308 text=The content changed from [] to [].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Include filters added: *.a;  *.b\nThe content changed from [] to [].
  eventMessageId=0x4A00003F commentMessageId=0x55000484 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000484 argumentType=11 sequence=1 text=*.a;  *.b
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Include filters added: *.a;  *.b; The content changed from [] to [].]
the same include filters:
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
one include filter less:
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
- APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=1 contentType=2 path=*.a modified=<time>
- APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=1 contentType=2 path=*.b modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=2 path=*.a modified=<time>
+ APP_WorkQueue id=2 token=7 clientId=5 secondId=0 details=<TMMsg_SubclientChangeReq subclientId="5" /> flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x55000485 text=Include filters removed: *.b
  messageId=0x53000308 text=The content changed from [] to [].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Include filters removed: *.b\nThe content changed from [] to [].
  eventMessageId=0x4A00003F commentMessageId=0x55000485 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000485 argumentType=11 sequence=1 text=*.b
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Include filters removed: *.b; The content changed from [] to [].]
a rule of kind 4 changes without a record:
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
- APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=1 contentType=2 path=*.a modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=5 contentKind=1 contentType=2 path=*.a modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=5 contentKind=1 contentType=4 path=rule modified=<time>
+ APP_WorkQueue id=3 token=7 clientId=5 secondId=0 details=<TMMsg_SubclientChangeReq subclientId="5" /> flags=0 queued=<time>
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
)");
}

// Two switches of the subclient, set as properties, bring three fixed entries into its content:
// SystemState gives [System State] and [System State BCD], and Backup OCS gives [OCS]. The cases
// show when they are added and that an entry sent by the console is not doubled.
TEST_F(SubclientCommitTest, SystemStateAndOcsEntriesJoinTheContentOfAFileSystem) {
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'SystemState', 7, '1', 0), (?1, 'Backup OCS', 7, '1', 0)",
        {docs});
    // One ordinary entry is stored beforehand, to tell content that is kept from content that is
    // replaced.
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES (4, ?1, 0, 1, "
        "'C:\\stored')",
        {docs});
    // The caller kind goes into the envelope's request origin, and the last list is the complete
    // file content expected afterwards.
    struct Case {
        const char* what;
        int callerKind;
        std::vector<std::string> sent;
        std::vector<std::string> stored;
    };
    // The cases build on each other: the first must leave the seeded row alone, the second adds to
    // it, and the third replaces the lot. The lists follow the sort order of the lookup, which
    // puts [OCS] before C:\stored. By byte value C (0x43) would come before [ (0x5B), so the order
    // fits a comparison that ignores case. [System State BCD] precedes [System State] because a
    // space sorts before a closing bracket.
    const Case cases[] = {
        {"a console of kind 13 without content: nothing", 13, {}, {"C:\\stored"}},
        {"no content: the entries join the stored content",
         0,
         {},
         {"[OCS]", "[System State BCD]", "[System State]", "C:\\stored"}},
        {"content with [OCS]: once",
         13,
         {"D:\\new", "[OCS]"},
         {"[OCS]", "[System State BCD]", "[System State]", "D:\\new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RequestItems items = docsItems();
        for (const std::string& path : c.sent) content(items, 1, path);
        items.u32(itemId(Item::SubclientCommit), 0);
        // The envelope is filled by hand because the request origin has to be set, which the plain
        // send() used elsewhere is not given.
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        env->requestOrigin = c.callerKind;
        // Copies the request into the envelope's message, so the items must be complete, commit
        // included, by this point.
        items.writeTo(env.info());
        ASSERT_TRUE(edited(callLegacy("onMsgGUIDataClient", env)));
        EXPECT_EQ(stored(docs, 0, 1), c.stored);
    }
}

// The content change names an old and a new list. Which stored rows count as old depends on the
// subclient: its own entries (type 1) normally, and the entries of type 18 once it belongs to a
// policy. Both types are seeded, so picking the wrong one would be noticed.
TEST_F(SubclientCommitTest, TheContentChangeSaysWhatWasStoredBefore) {
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
        "(4, ?1, 0, 1, 'C:\\own'), (4, ?1, 0, 18, 'P:\\policy')",
        {docs});
    // The kind is that of the single entry sent. The policy case sends kind 18, in line with the
    // type its old content is read from.
    struct Case {
        const char* what;
        long long policy;  // the subclient's policy, 0: none
        uint32_t kind;     // of the content entry sent
        const char* sent;
        std::vector<std::string> alerts;
    };
    // The policy case has to come last: the property it adds is not removed, and "docs" remains a
    // policy's subclient from then on.
    const Case cases[] = {
        {"its own content",
         0,
         1,
         "D:\\new",
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
          "  53000308 [C:\\own] [D:\\new]"}},
        {"a policy's subclient: the content it has of the policy",
         9,
         18,
         "E:\\new",
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
          "  53000308 [P:\\policy] [E:\\new]"}},
    };
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        // The policy is assigned by a property whose value is text, hence the conversion. This
        // happens before the request, so the new row does not appear among the row changes.
        if (c.policy)
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) "
                "VALUES (?1, 'SubclientPolicyId', 3, ?2, 0)",
                {docs, std::to_string(c.policy)});
        RequestItems items = docsItems();
        content(items, c.kind, c.sent);
        items.u32(itemId(Item::SubclientCommit), 0);
        // Both cases name the same time in their items, so the backup sets are set back to it in
        // case the previous commit moved it. Doing it just before the send keeps this update out
        // of the recorded changes.
        sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
        const auto [answer, outcome] = sentWhole(items);
        ASSERT_TRUE(edited(answer));
        outcomes += std::string(c.what) + ":\n" + outcome;
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
    // After the first commit the stored entries are D:\new (type 1) and P:\policy (type 18). The
    // second report starts from P:\policy, not from D:\new, which shows that the type-18 rows are
    // the ones read for a policy's subclient. Its other row lines show E:\new taking the place of
    // D:\new, while P:\policy is written again unchanged under a new id.
    EXPECT_EQ(outcomes, R"(its own content:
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
- APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\own modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=18 path=P:\\policy modified=0
+ APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=D:\\new modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=5 contentKind=0 contentType=18 path=P:\\policy modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [C:\\own] to [D:\\new].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [C:\\own] to [D:\\new].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\own
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=D:\\new
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [C:\\own] to [D:\\new].]
a policy's subclient: the content it has of the policy:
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
- APP_EntityContent id=3 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=D:\\new modified=<time>
- APP_EntityContent id=4 ownerKind=4 ownerId=5 contentKind=0 contentType=18 path=P:\\policy modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=E:\\new modified=<time>
+ APP_EntityContent id=6 ownerKind=4 ownerId=5 contentKind=0 contentType=18 path=P:\\policy modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [P:\\policy] to [E:\\new].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [P:\\policy] to [E:\\new].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=P:\\policy
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=E:\\new
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [P:\\policy] to [E:\\new].]
)");
}

// For this agent a content entry "server\database" also becomes a property of the subclient, one
// per database. Three commits in a row show how that set follows the entries: two databases added,
// one dropped, and the list cut short by the marker.
TEST_F(SubclientCommitTest, ExchangeDatabasesFollowTheContentEntries) {
    constexpr uint32_t kExchangeDatabase = 9;
    // The agent gets an instance of its own, number 60, so targetOf() and its default instance are
    // of no use here and the items are spelled out below.
    seedInstance(60, "exchange");
    seedBackupSet(61, "databases").modified(kWeeklyTime);
    seedAgent(5, 9);
    seedSubclient(5, 9, 60, 61, "mail");
    const long long mail = subclientNamed("mail");
    std::string outcomes;
    // Sends one complete edit and returns whether it succeeded, while adding the outcome to the
    // common text. The commits are thus compared at the end in the order in which they were made.
    auto commit = [&](const std::vector<std::string>& entries) {
        RequestItems items = request();
        items.u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kExchangeDatabase)
            .u32(itemId(Item::SubclientInstance), 60)
            .u32(itemId(Item::SubclientBackupSet), 61)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), static_cast<uint32_t>(mail));
        for (const std::string& entry : entries) content(items, 1, entry);
        items.u32(itemId(Item::SubclientCommit), 0);
        // Three commits use the same time, so the stored one is put back before each send, outside
        // the part whose changes are recorded.
        sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
        const auto [answer, outcome] = sentWhole(items);
        outcomes += outcome;
        return edited(answer);
    };
    // The stored databases as the lookup reads them back: server, backslash, database.
    auto databases = [&] {
        // The leading :: is needed. The variable being declared has the name of the function and
        // is already in scope in its own initialiser, so a plain rows(...) would refer to the
        // vector. The condition modified = 0 picks the current properties; a dropped one stays in
        // the table with a time in that column.
        std::vector<DbRow> rows = ::rows(
            "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND "
            "attrType = 112 AND modified = 0 ORDER BY attrName",
            {mail});
        std::vector<std::string> shown;
        for (const DbRow& row : rows) {
            // Goes through the property class instead of comparing attrVal directly, so the test
            // proves that what the commit wrote can be read back by the code that uses it.
            const ExchangeDBProperty database(ApplProperty(row[0].asText(), 112, row[1].asText(), 0));
            shown.push_back(database.getDescription() + '\\' + database.getStoreName());
        }
        return shown;
    };
    // The entry without a separator is accepted and stored as content, but it names no server and
    // gives no property. The commit still succeeds, and two databases are listed.
    ASSERT_TRUE(commit({"srv1\\db1", "srv2\\db2", "no separator"}));
    EXPECT_EQ(databases(), (std::vector<std::string>{"srv1\\db1", "srv2\\db2"}));
    ASSERT_TRUE(commit({"srv1\\db1"}));
    EXPECT_EQ(databases(), (std::vector<std::string>{"srv1\\db1"})) << "a database no longer sent is removed";
    // The entry after the marker is not looked at for databases, so srv3\db3 is not added; db1,
    // which was not listed either, is taken out.
    ASSERT_TRUE(commit({"*No content*", "srv3\\db3"}));
    EXPECT_EQ(databases(), (std::vector<std::string>{})) << "the list ends at \"*No content*\"";
    // In a stored value each part is preceded by its length: 4:srv1, then 13:no_value_prop twice,
    // then 1:1. A dropped database appears as a - line and a + line with the same id, which is an
    // update that sets its modified time and not a deletion. The ids in the entry items are
    // printable here: < is 60, the instance, and = is 61, the backup set.
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: <\x00\x00\x00exchange\x00
  2012 BackupSetEntry: =\x00\x00\x00databases\x00
  2013 SubclientEntry: \x06\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=srv1\\db1 modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=srv2\\db2 modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=no separator modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=db1 modified=<time>
+ APP_EntityContent id=5 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=db2 modified=<time>
+ APP_SubClientProp id=1 componentNameId=6 attrName=db1 attrType=112 attrVal=4:srv113:no_value_prop13:no_value_prop1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=db2 attrType=112 attrVal=4:srv213:no_value_prop13:no_value_prop1:1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000308 text=The content changed from [] to [db1; db2].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=9 instanceId=60 backupsetId=61 subclientId=6 whomId=1 comments=The content changed from [] to [db1; db2].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=db1; db2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [9] user [1] [The content changed from [] to [db1; db2].]
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: <\x00\x00\x00exchange\x00
  2012 BackupSetEntry: =\x00\x00\x00databases\x00
  2013 SubclientEntry: \x06\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=db2 attrType=112 attrVal=4:srv213:no_value_prop13:no_value_prop1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=db2 attrType=112 attrVal=4:srv213:no_value_prop13:no_value_prop1:1 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000308 text=The content changed from [db1; db2] to [db1].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=9 instanceId=60 backupsetId=61 subclientId=6 whomId=1 comments=The content changed from [db1; db2] to [db1].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=db1; db2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=db1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [9] user [1] [The content changed from [db1; db2] to [db1].]
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: <\x00\x00\x00exchange\x00
  2012 BackupSetEntry: =\x00\x00\x00databases\x00
  2013 SubclientEntry: \x06\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=db1 attrType=112 attrVal=4:srv113:no_value_prop13:no_value_prop1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=db1 attrType=112 attrVal=4:srv113:no_value_prop13:no_value_prop1:1 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x53000308 text=The content changed from [db1] to [*No content*; srv3\\db3].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=9 instanceId=60 backupsetId=61 subclientId=6 whomId=1 comments=The content changed from [db1] to [*No content*; srv3\\db3].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=db1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=*No content*; srv3\\db3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [9] user [1] [The content changed from [db1] to [*No content*; srv3\\db3].]
)");
}

// An archiver of the mailbox agents edits in dirty mode: the mark its
// backup set gets while the request runs is no change of the backup set, so
// the console's time still holds; the folders go to the archiver's
// configuration and the entries the console's list adds or drops are recorded.
TEST_F(SubclientCommitTest, StoredExchangeEntriesJoinTheContentOfTheDatabaseAgentsOnly) {
    // A row gives the agent type, a backup set number not used elsewhere in the test, and the
    // complete file content expected after one edit. The seeds and the entry sent are the same for
    // both rows, so the agent type alone accounts for the difference.
    struct Case {
        uint32_t appType, backupSet;
        std::vector<std::string> content;
    };
    // Stored before the edit are a property db1 and a content entry old; sent is srv1\db1. Agent
    // type 9 ends up with all three, while type 53 keeps only what was sent and loses the old
    // entry.
    const Case cases[] = {
        {9, 71, {"db1", "old", "srv1\\db1"}},  // added to what is stored
        {53, 72, {"srv1\\db1"}},               // the whole content
    };
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appType);
        // The type is part of the name, giving mail9 and mail53, so the two targets can be told
        // apart in the combined outcome.
        const EditTarget target = targetOf(c.appType, c.backupSet, "mail" + std::to_string(c.appType));
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) "
            "VALUES (?1, 'db1', 112, '', 0)",
            {target.subclient});
        sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES (4, ?1, 0, 1, "
            "'old')",
            {target.subclient});
        RequestItems items = target.edit();
        content(items, 1, "srv1\\db1");
        items.u32(itemId(Item::SubclientCommit), 0);
        {
            const auto [answer, outcome] = whole([&] { return send(items); });
            ASSERT_TRUE(edited(answer));
            outcomes += outcome;
        }
        // Sorted by path, so db1, old and srv1\db1 appear in this order whatever order they were
        // written in.
        EXPECT_EQ(stored(target.subclient, 0, 1), c.content);
    }
    // Backup sets 71 and 72 show up as G and H, the characters with those codes. In the first part
    // the row for old is removed and written again with a new time, which is how kept content
    // looks here; in the second part there is just the removal.
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: G\x00\x00\x00mail9\x00
  2013 SubclientEntry: \x06\x00\x00\x00mail9\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=old modified=0
+ APP_EntityContent id=2 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=old modified=<time>
+ APP_EntityContent id=3 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=srv1\\db1 modified=<time>
+ APP_EntityContent id=4 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=db1 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (mail9)
  messageId=0x53000308 text=The content changed from [db1] to [db1].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=9 instanceId=1 backupsetId=71 subclientId=6 whomId=1 comments=The content changed from [db1] to [db1].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=db1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=db1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [9] user [1] [The content changed from [db1] to [db1].]
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: H\x00\x00\x00mail53\x00
  2013 SubclientEntry: \x07\x00\x00\x00mail53\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_EntityContent id=5 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=old modified=0
+ APP_EntityContent id=6 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=srv1\\db1 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (mail53)
  messageId=0x53000308 text=The content changed from [db1; old] to [db1].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=72 subclientId=7 whomId=1 comments=The content changed from [db1; old] to [db1].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=db1; old
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=db1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [The content changed from [db1; old] to [db1].]
)");
}

// Three edits on two archiver agents. The first replaces a stored folder list, the second commits
// without folder items and must leave the lists alone, and the third shows several folder items
// being gathered into one list.
TEST_F(SubclientCommitTest, TheCommitItemWritesTheArchiversFolderLists) {
    constexpr uint32_t kExchangeArchiver = 67, kNotesArchiver = 90;
    const EditTarget exchange = targetOf(kExchangeArchiver, 81, "mailboxes");
    // The stored list is separated by line feeds, which char(10) supplies inside the SQL text. It
    // holds Inbox and Old.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, "
        "'FoldersToMigrate', 1, 'Inbox' || char(10) || 'Old', 0)",
        {exchange.subclient});
    RequestItems items = exchange.edit();
    // Sent with a semicolon, while the stored list uses line feeds. Compared with Inbox and Old,
    // Sent is new, Old is gone and Inbox is in both, so the records name sent and old, in lower
    // case, and do not mention inbox.
    items.text(itemId(Item::FolderToMigrate), "Inbox;Sent").u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = sentWhole(items);
        ASSERT_TRUE(edited(answer)) << "the dirty mark leaves the time the console sent";
        // The mark is visible as two rows of "Subclients Dirty": one with value 1 that is already
        // retired, and the current one with value 0. The old folder list is kept as a retired row
        // too, next to the new one, whose text ends in a line feed.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: Q\x00\x00\x00mailboxes\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=81 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=81 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=1 componentNameId=6 attrName=FoldersToMigrate attrType=1 attrVal=Inbox\nOld created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=FoldersToMigrate attrType=1 attrVal=Inbox\nOld created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=FoldersToMigrate attrType=1 attrVal=Inbox;Sent\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
  messageId=0x55000555 text=0x55000555 (sent)
  messageId=0x55000556 text=0x55000556 (old)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=67 instanceId=1 backupsetId=81 subclientId=6 whomId=1 comments=0x55000555 (sent)\n0x55000556 (old)
  eventMessageId=0x4A00003F commentMessageId=0x55000555 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000555 argumentType=11 sequence=1 text=sent
  eventMessageId=0x4A00003F commentMessageId=0x55000556 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000556 argumentType=11 sequence=2 text=old
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [67] user [1] [0x55000555 (sent); 0x55000556 (old)]
)");
    }
    // The condition modified = 0 leaves the retired rows out, so the single value 0 is the state
    // after the edit.
    EXPECT_EQ(column("SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = ?1 AND attrName = 'Subclients "
                     "Dirty' AND modified = 0",
                     {exchange.backupSet}),
              std::vector<std::string>{"0"})
        << "the mark is taken off when the edit ends";
    EXPECT_EQ(property(static_cast<uint32_t>(exchange.subclient), "FoldersToMigrate"), "Inbox;Sent\n");
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000115 user 1 entity 7:6",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE ()",
                                    "  550000D3 0 0 0x550000D3 (mailboxes)",
                                    "  55000555 0 0 0x55000555 (sent)",
                                    "  55000556 0 0 0x55000556 (old)",
                                }));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 67 instance 1 backup set 81 subclient 6",
                  "  55000555 [sent]",
                  "  55000556 [old]",
              }));
    // Reads the time as the edit left it, the way a console would before editing again. If marking
    // the backup set moved the time, the next request would have to name the new one.
    const uint32_t after =
        static_cast<uint32_t>(number("SELECT modified FROM APP_BackupSetName WHERE id = ?1", {exchange.backupSet}));
    RequestItems again = exchange.edit(after);
    // No folder item is sent. The row lines of the outcome contain the dirty mark going on and off
    // and nothing about folders: an absent list is not taken for an empty one.
    again.u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = sentWhole(again);
        EXPECT_TRUE(edited(answer)) << "the time after the edit is the one the next edit names";
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: Q\x00\x00\x00mailboxes\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=3 componentNameId=81 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=81 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=81 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=81 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
)");
    }

    const EditTarget notes = targetOf(kNotesArchiver, 82, "notes");
    // Two folders to migrate and one to exclude, as separate items. Items of the same kind add up,
    // giving Mail and Archive, each followed by a line feed, and the exclusions go to a property
    // of their own. No dirty mark appears among the rows for this agent.
    RequestItems notesItems = notes.edit();
    notesItems.text(itemId(Item::FolderToMigrate), "Mail")
        .text(itemId(Item::FolderToMigrate), "Archive")
        .text(itemId(Item::FolderToExclude), "Trash")
        .u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = sentWhole(notesItems);
        ASSERT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: R\x00\x00\x00notes\x00
  2013 SubclientEntry: \x07\x00\x00\x00notes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=7 attrName=FoldersToMigrate attrType=1 attrVal=Mail\nArchive\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=FoldersToExclude attrType=1 attrVal=Trash\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (notes)
  messageId=0x55000555 text=0x55000555 (mail)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 instanceId=1 backupsetId=82 subclientId=7 whomId=1 comments=0x55000555 (mail)
  eventMessageId=0x4A00003F commentMessageId=0x55000555 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000555 argumentType=11 sequence=1 text=mail
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x55000555 (mail)]
)");
    }
    EXPECT_EQ(property(static_cast<uint32_t>(notes.subclient), "FoldersToMigrate"), "Mail\nArchive\n");
    EXPECT_EQ(property(static_cast<uint32_t>(notes.subclient), "FoldersToExclude"), "Trash\n");
}

// The commit item gives a SharePoint subclient the kind its backup set has.
TEST_F(SubclientCommitTest, TheCommitItemGivesTheSubclientItsBackupSetsSharePointKind) {
    // The backup set carries its kind as a property with value 1, and the commit writes a property
    // of the same name to the subclient. No item of the request asks for it, so a bare commit is
    // enough.
    constexpr uint32_t kSharePoint = 78;
    const char* const kinds[] = {"SPSiteCollection", "SPOffice365"};
    // Raised before use in the loop, so the two backup sets are 91 and 92. They appear in the
    // outcome as [ and as an escaped backslash, the characters with those codes.
    uint32_t backupSet = 90;
    std::string outcomes;
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const EditTarget target = targetOf(kSharePoint, ++backupSet, std::string("sp-") + kind);
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, ?2, 7, "
            "'1', 0)",
            {backupSet, kind});
        // The request holds nothing but the naming items and the commit, so the one new row of the
        // outcome can come only from the kind being passed on.
        RequestItems items = target.edit();
        items.u32(itemId(Item::SubclientCommit), 0);
        {
            const auto [answer, outcome] = whole([&] { return send(items); });
            ASSERT_TRUE(edited(answer));
            outcomes += outcome;
        }
        // Looked up under the same name the backup set uses.
        EXPECT_EQ(property(static_cast<uint32_t>(target.subclient), kind), "1");
    }
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: [\x00\x00\x00sp-SPSiteCollection\x00
  2013 SubclientEntry: \x06\x00\x00\x00sp-SPSiteCollection\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SPSiteCollection attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (sp-SPSiteCollection)
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \\\x00\x00\x00sp-SPOffice365\x00
  2013 SubclientEntry: \x07\x00\x00\x00sp-SPOffice365\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=7 attrName=SPOffice365 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (sp-SPOffice365)
)");
}

// The kind goes with the client's release: the database kind from release
// 13, the others from 15; of the kinds the backup set holds, the first is
// the one set.
TEST_F(SubclientCommitTest, TheSharePointKindFollowsTheClientsRelease) {
    constexpr uint32_t kSharePoint = 78;
    // Release and kinds are the inputs. The outcome is given in full for each case, because
    // several cases expect that nothing is written, and that is best shown by "rows: none".
    struct Case {
        const char* what;
        std::vector<const char*> kinds;  // of the backup set
        int release;
        const char* outcome;
    };
    // The texts contain ids that count on from case to case: backup sets 91 to 95 and subclients 6
    // to 10, where 9 and 10 are printed as \t and \n. In the fourth case the property has id 2,
    // since the second and third wrote none. Inserting or moving a case changes the texts after
    // it.
    const Case cases[] = {
        {"the database kind at release 13", {"SPDB"}, 13, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: [\x00\x00\x00sp91\x00
  2013 SubclientEntry: \x06\x00\x00\x00sp91\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SPDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (sp91)
)"},
        {"the database kind at release 12", {"SPDB"}, 12, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \\\x00\x00\x00sp92\x00
  2013 SubclientEntry: \x07\x00\x00\x00sp92\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (sp92)
)"},
        {"the on-demand document kind at release 14", {"OnDemandSPDoc"}, 14, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: ]\x00\x00\x00sp93\x00
  2013 SubclientEntry: \x08\x00\x00\x00sp93\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (sp93)
)"},
        {"the database kind before the on-demand document kind at release 15",
         {"SPDB", "OnDemandSPDoc"},
         15,
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: ^\x00\x00\x00sp94\x00
  2013 SubclientEntry: \t\x00\x00\x00sp94\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=9 attrName=SPDB attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (sp94)
)"},
        {"Office 365 at release 14", {"SPOffice365"}, 14, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: _\x00\x00\x00sp95\x00
  2013 SubclientEntry: \n\x00\x00\x00sp95\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (sp95)
)"},
    };
    uint32_t backupSet = 90;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++backupSet;
        const EditTarget target = targetOf(kSharePoint, backupSet, "sp" + std::to_string(backupSet));
        // A backup set may hold several kinds at once. The fourth case does, and expects one
        // property on the subclient, SPDB, and not two.
        for (const char* kind : c.kinds)
            sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, "
                "?2, 7, '1', 0)",
                {backupSet, kind});
        // Set after seeding and before the send, for the same client 5 in every case; the value of
        // one case is overwritten by the next.
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {c.release});
        RequestItems items = target.edit();
        items.u32(itemId(Item::SubclientCommit), 0);
        // The answer itself is not needed, since the text already contains the result and the
        // status code.
        EXPECT_EQ(whole([&] { return send(items); }).second, c.outcome);
    }
}

// Notes databases are content entries "path 0x12 title 0x12 id"; the key
// keeps the path separator, and a database no longer sent loses its
// property and its content line.
TEST_F(SubclientCommitTest, NotesDatabasesFollowTheContentEntries) {
    constexpr uint32_t kNotesDatabase = 6;
    // Seeds the agent's own backup set 83, printed as S in the reply.
    const EditTarget notes = targetOf(kNotesDatabase, 83, "nsf");
    // The separator is joined as a single character, because a hex escape inside a literal runs on
    // as long as hex digits follow: "\x12Directory" would take the D and "\x121:2" the 1 as part
    // of the escape.
    const std::string user = std::string("mail\\user.nsf") + '\x12' + "User Mail" + '\x12' + "1:2:3:4";
    const std::string names = std::string("names.nsf") + '\x12' + "Directory" + '\x12' + "5:6:7:8";
    // The content line carries a leading backslash that the sent entry lacks. It matches the key
    // \names.nsf under which the database is stored, so dropping the database has to find this
    // line as well.
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES (4, ?1, 0, 1, ?2)",
        {notes.subclient, "\\" + names});
    // Both commits go through here with the time the target was seeded with; the answer is
    // returned so that the caller can check it or compare it as text.
    auto sent = [&](const std::vector<std::string>& entries) {
        RequestItems items = notes.edit();
        for (const std::string& entry : entries) content(items, 1, entry);
        items.u32(itemId(Item::SubclientCommit), 0);
        return send(items);
    };
    // Lists the keys of the current databases. Retired ones keep their row with a time in modified
    // and are left out by the last condition.
    auto databases = [&] {
        return column("SELECT attrName FROM APP_SubClientProp WHERE componentNameId = " +
                      std::to_string(notes.subclient) + " AND attrType = 102 AND modified = 0 ORDER BY attrName");
    };
    // The first commit stores both databases. It is the starting point for the removal below, so
    // it ends the test if it fails.
    ASSERT_TRUE(edited(sent({user, names})));
    EXPECT_EQ(databases(), (std::vector<std::string>{"\\mail\\user.nsf", "\\names.nsf"}));
    // The change names the stored titles, one after the other.
    const RowSnapshot before = RowSnapshot::take();
    // Sends the shorter list between two snapshots, so the recorded changes are those of the
    // removal alone and not of the first commit.
    const LegacyAnswer answer = sent({user});
    ASSERT_TRUE(edited(answer));
    // The change names the stored databases by title and the sent one by its raw entry. The stored
    // value is a run of lengths and parts: 9:Directory, 1:5, 1:6, 1:7, 1:8, 10:\names.nsf, 1:0.
    // The property is retired by setting its time, whereas the content line is really deleted.
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: S\x00\x00\x00nsf\x00
  2013 SubclientEntry: \x06\x00\x00\x00nsf\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\names.nsf\x12Directory\x125:6:7:8 modified=0
- APP_SubClientProp id=2 componentNameId=6 attrName=\\names.nsf attrType=102 attrVal=9:Directory1:51:61:71:810:\\names.nsf1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=\\names.nsf attrType=102 attrVal=9:Directory1:51:61:71:810:\\names.nsf1:0 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (nsf)
  messageId=0x53000308 text=The content changed from [User Mail; Directory] to [mail\\user.nsf\x12User Mail\x121:2:3:4].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=6 instanceId=1 backupsetId=83 subclientId=6 whomId=1 comments=The content changed from [User Mail; Directory] to [mail\\user.nsf\x12User Mail\x121:2:3:4].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=User Mail; Directory
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=mail\\user.nsf\x12User Mail\x121:2:3:4
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [6] user [1] [The content changed from [User Mail; Directory] to [mail\\user.nsf\x12User Mail\x121:2:3:4].]
)");
    EXPECT_EQ(databases(), (std::vector<std::string>{"\\mail\\user.nsf"}));
    EXPECT_TRUE(stored(notes.subclient, 0, 1).empty()) << "the dropped database's content line goes too";
}

// Oracle content entries mark the instance's data files and table spaces for
// the subclient: "space\file" a data file, "space/file" one whose name keeps
// the slash, a name alone a table space; nothing is kept as file content.
TEST_F(SubclientCommitTest, OracleContentMarksDataFilesAndTableSpaces) {
    // The instance 11, shown as rac-one in the reply, is not seeded here; the subclient and the
    // Oracle objects below are attached to it by number.
    seedBackupSet(71, "ora").modified(kWeeklyTime);
    seedSubclient(5, 80, 11, 71, "tablespaces");
    const long long oracle = subclientNamed("tablespaces");
    // Names and ownership are in separate tables: this one and the next give the names, and
    // OracleObjects says where an object belongs and which subclient has it.
    sql("INSERT INTO OracleTableSpaces (id, name, pdbId, deleteFlag) VALUES (501, 'USERS', 0, 0), "
        "(502, 'SYSTEM', 0, 0)");
    // The second file is stored with its leading slash, which is why "space/file" has to keep the
    // slash as part of the name.
    sql("INSERT INTO OracleDataFiles (id, instId, name, deleteFlag) VALUES (601, 11, 'users01.dbf', 0), "
        "(602, 11, '/u02/users02.dbf', 0), (603, 11, 'old.dbf', 0)");
    // Table spaces are the rows of type 5 without a parent, data files those of type 1 with their
    // table space as parent, here 501. File 603 starts out marked for this very subclient and is
    // not sent again, so it must lose its mark.
    sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (501, 0, 11, 0, 5), "
        "(502, 0, 11, 0, 5), (601, 501, 11, 0, 1), (602, 501, 11, 0, 1), (603, 501, 11, ?1, 1)",
        {oracle});
    RequestItems items = request();
    items.u32(itemId(Item::Operation), 3)
        .u32(itemId(Item::SubclientHalvorn), 2)
        .u32(itemId(Item::SubclientClient), kClient)
        .u32(itemId(Item::SubclientAppType), 80)
        .u32(itemId(Item::SubclientInstance), 11)
        .u32(itemId(Item::SubclientBackupSet), 71)
        .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
        .u32(itemId(Item::SubclientId), static_cast<uint32_t>(oracle));
    // Resolved in order: users01.dbf in USERS is 601, /u02/users02.dbf in USERS is 602, SYSTEM
    // alone is the table space 502, and the last one names a table space that does not exist.
    content(items, 1, "USERS\\users01.dbf");
    content(items, 1, "USERS/u02/users02.dbf");
    content(items, 1, "SYSTEM");
    content(items, 1, "NOSUCH\\missing.dbf");
    items.u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = sentWhole(items);
        EXPECT_TRUE(edited(answer)) << "an object the instance lacks is logged, the walk goes on";
        // Marking is an update of subClientId, so an object appears as a - line and a + line that
        // differ in that column. The unknown file produces a log line and no failure. No content
        // row is written, and no content change is recorded.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x0B\x00\x00\x00rac-one\x00
  2012 BackupSetEntry: G\x00\x00\x00ora\x00
  2013 SubclientEntry: \x06\x00\x00\x00tablespaces\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
- OracleObjects objId=502 parentId=0 instId=11 subClientId=0 type=5
- OracleObjects objId=601 parentId=501 instId=11 subClientId=0 type=1
- OracleObjects objId=602 parentId=501 instId=11 subClientId=0 type=1
- OracleObjects objId=603 parentId=501 instId=11 subClientId=6 type=1
+ OracleObjects objId=502 parentId=0 instId=11 subClientId=6 type=5
+ OracleObjects objId=601 parentId=501 instId=11 subClientId=6 type=1
+ OracleObjects objId=602 parentId=501 instId=11 subClientId=6 type=1
+ OracleObjects objId=603 parentId=501 instId=11 subClientId=0 type=1
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (rac-one)
  messageId=0x550000D0 text=0x550000D0 (ora)
  messageId=0x550000D3 text=0x550000D3 (tablespaces)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to mark [NOSUCH\\missing.dbf] for backup by subclient [6], error [100]: the instance has no data file [missing.dbf] in table space [NOSUCH]
)");
    }
    // Table space 501 stays unmarked although two of its files are marked: naming files does not
    // select the space they are in. File 603 is back at 0.
    EXPECT_EQ(column("SELECT objId || ':' || subClientId FROM OracleObjects ORDER BY objId"),
              (std::vector<std::string>{"501:0", "502:" + std::to_string(oracle), "601:" + std::to_string(oracle),
                                        "602:" + std::to_string(oracle), "603:0"}))
        << "the marks of the earlier content are cleared first";
    EXPECT_TRUE(stored(oracle, 0, 1).empty());
}

// The unknown kind is sent ahead of a proper entry. If it ended the reading of the content,
// C:\kept would not be stored, so the order of the two entries is what gives the test its force.
TEST_F(SubclientCommitTest, ContentEntriesOfUnknownKindAreLoggedAndTheWalkGoesOn) {
    RequestItems items = docsItems();
    content(items, 99, "ignored");
    content(items, 1, "C:\\kept");
    items.u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = sentWhole(items);
        EXPECT_TRUE(edited(answer));
        // The unknown entry leaves one log line with its kind and nothing else: the row, the audit
        // and the alert speak of C:\kept alone.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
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
+ APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\kept modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [] to [C:\\kept].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [] to [C:\\kept].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\kept
log:
error EvSubClient::onMsgGUIDataSubClient: Unknown Sub-client filter type [99] specified.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [C:\\kept].]
)");
    }
    EXPECT_EQ(stored(docs, 0, 1), (std::vector<std::string>{"C:\\kept"}));
}

TEST_F(SubclientCommitTest, ScheduleCoverageOfTheBackupSet) {
    // defaultTask is -1 for no task at all and otherwise the value of the column. subclient is a
    // flag: 0 ties the task to the whole backup set and 1 to "docs" itself.
    struct Case {
        const char* what;
        int defaultTask, subclient;
        bool covered;
    };
    // Only the second case counts as covered: a task that is not the default one and belongs to
    // the backup set as a whole. The last two each change one of these conditions.
    const Case cases[] = {
        {"no task", -1, 0, false},
        {"a backup-set task", 0, 0, true},
        {"the default task", 1, 0, false},
        {"a subclient's own task", 0, 1, false},
    };
    // Raised before every insert, so a new task does not collide with those of earlier cases,
    // which are not deleted.
    int task = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the associations is enough to detach the tasks of the previous case from the
        // backup set.
        sql("DELETE FROM TM_AssocEntity");
        if (c.defaultTask >= 0) {
            sql("INSERT INTO TM_Task (taskId, defaultTask) VALUES (?1, ?2)", {++task, c.defaultTask});
            sql("INSERT INTO TM_AssocEntity (taskId, clientId, backupSetId, subclientId) VALUES (?1, ?2, ?3, ?4)",
                {task, kClient, kWeekly, c.subclient ? docs : 0});
        }
        // Starts as the opposite of what is expected, so a call that leaves the variable untouched
        // fails the comparison.
        bool covered = !c.covered;
        // The return value says whether the question could be answered; the answer itself comes
        // back in the second argument. "Not covered" is thus still a successful call.
        EXPECT_TRUE(IsSubClientCoveredBySchedule(docs, covered, nullptr));
        EXPECT_EQ(covered, c.covered);
    }
    bool covered = true;
    // An unknown subclient gives a failed call and not the answer "not covered".
    EXPECT_FALSE(IsSubClientCoveredBySchedule(999999, covered, nullptr)) << "no such subclient";

    // The commit's reply says whether a backup-set task covers the subclient.
    sql("DELETE FROM TM_AssocEntity");
    // Repeats the covered case, a task of the backup set that is not the default, for a commit
    // through the request path.
    sql("INSERT INTO TM_Task (taskId, defaultTask) VALUES (?1, 0)", {++task});
    sql("INSERT INTO TM_AssocEntity (taskId, clientId, backupSetId, subclientId) VALUES (?1, ?2, ?3, 0)",
        {task, kClient, kWeekly});
    RequestItems edit = docsItems();
    edit.u32(itemId(Item::SubclientCommit), 0);
    // ScheduleCovered is 1 here. Since the request changes nothing, no row is written, no alert is
    // raised, and the audit holds the path lines alone.
    EXPECT_EQ(whole([&] { return send(edit); }).second, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x01\x00\x00\x00 (1)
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
)");
}

// Two subclients of "weekly" in one request, each named by its entity
// items and committed in turn: both stored and recorded; a second that
// does not exist fails the request whole, and after the first's reply the
// console hears the failure.
TEST_F(SubclientCommitTest, TwoSubclientsOfOneRequest) {
    // A second subclient next to "docs" in the same backup set. It gets id 6, which the first
    // expected outcome relies on.
    seedSubclient(5, kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "photos");
    const auto photos = static_cast<uint32_t>(subclientNamed("photos"));
    // Builds the same request for a given second id, so the two cases differ in that number only.
    // The second group repeats the naming items in full, because the first commit closes the first
    // subclient.
    auto both = [&](uint32_t second) {
        RequestItems items = docsItems();
        items.text(itemId(Item::Description), "first")
            .u32(itemId(Item::SubclientCommit), 0)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), second)
            .text(itemId(Item::Description), "second")
            .u32(itemId(Item::SubclientCommit), 0);
        return items;
    };
    struct Case {
        const char* what;
        uint32_t second;
        const char* outcome;
    };
    // In the failing case the reply for "docs" has already been sent when id 999 is looked up. The
    // description "first" is nevertheless gone from the rows, and the request ends with status 0.
    // The failure comes while the second subclient is being set up, before its commit item is
    // reached.
    const Case cases[] = {
        {"both stored", photos, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00photos\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=UserDescription attrType=1 attrVal=first created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=UserDescription attrType=1 attrVal=second created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530000C0 text=Description changed from [] to [first]
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (photos)
  messageId=0x530000C0 text=Description changed from [] to [second]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Description changed from [] to [first]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=first
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Description changed from [] to [second]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=second
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [first]]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Description changed from [] to [second]]
)"},
        {"a second that does not exist", 999, R"(answer: legacy, result 1
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the stored time back to the one both requests name, before the part whose changes
        // are recorded.
        sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
        const RequestItems items = both(c.second);
        EXPECT_EQ(whole([&] { return send(items); }).second, c.outcome);
    }
}

// Works on the request object itself: the new values are placed in its members before the message
// is handled, and the message holds just the naming items and the commit. The test then looks at
// the stored properties, the records and what a listening client receives.
TEST_F(SubclientCommitTest, ChangedSettingsAreWrittenAndTheClientHearsOfItsClassificationAfterTheCommit) {
    ClientPeer peer;
    // Makes the listening peer known as alpha.lan, through the settings file given here. The
    // second half of the test works by giving the client a host name that was not published.
    peer.publish("alpha.lan", tempDir().file("platform.ini"));
    sql("INSERT INTO APP_GlobalFiler (id, name) VALUES (1, 'filer-one')");
    EvSubClient sc;
    // The three members stand for changes gathered before the commit: this one causes the message
    // to the client, the other two are stored as properties.
    sc.m_classificationChanged = true;
    sc.m_useGlobalFilerNew = true;
    // The number is that of a client, and the records show it by name, as beta.
    sc.m_turboNasProxyNew = 6;
    RequestItems items = docsItems();
    items.u32(itemId(Item::SubclientCommit), 0);
    Envelope env;
    env->userId = kAdmin;
    env->browserSessionId = kOpenSession;
    items.writeTo(env.info());
    EvEvent event;
    // Calls the handler directly, because an object created by the usual way of sending could not
    // be prepared with the members above.
    ASSERT_TRUE(sc.onMsgGUIDataSubClient(nullptr, &env.info(), event));

    EXPECT_EQ(property(docs, "UseGlobalFilerForUNC"), "1");
    EXPECT_EQ(property(docs, "TurboNASProxyClientId"), "6");
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000115 user 1 entity 7:5",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Windows File System)",
                                    "  550000D0 0 0 0x550000D0 (weekly)",
                                    "  550000D3 0 0 0x550000D3 (docs)",
                                    "  55000347 0 0 0x55000347 (beta)",
                                    "  55000338 0 0 0x55000338 (filer-one)",
                                }));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
                  "  55000347 [beta]",
                  "  55000338 [filer-one]",
              }));
    // Asks for at least one message and then insists on exactly one, so a message sent twice is
    // noticed if it has arrived by then.
    const std::vector<PeerMessage> received = peer.receivedAtLeast(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].messageType, 15924u);
    // The payload is the subclient id as four bytes in the machine's own order, taken straight
    // from the variable.
    EXPECT_EQ(received[0].payload, std::string(reinterpret_cast<const char*>(&docs), 4));

    // A client the directory does not know: logged, and the edit still stands.
    EvSubClient again;
    again.m_classificationChanged = true;
    sql("UPDATE APP_Client SET net_hostname = 'unknown.lan' WHERE id = 5");
    Envelope second;
    second->userId = kAdmin;
    second->browserSessionId = kOpenSession;
    items.writeTo(second.info());
    // The rows are stored before the client is told, so a client that cannot be reached does not
    // turn the edit into a failure.
    EXPECT_TRUE(again.onMsgGUIDataSubClient(nullptr, &second.info(), event));
    // Still the one message of the first run.
    EXPECT_EQ(peer.received().size(), 1u);
}

// Goes through the overlap check twice: first by calling it directly with many combinations of
// settings and paths, then once through the commit item, to see that its refusal ends the request.
TEST_F(SubclientCommitTest, NasContentMustNotOverlapTheOtherSubclientsOfItsBackupSet) {
    constexpr uint32_t kNas = 13, kNasSet = 50;
    seedBackupSet(50, "filer");
    seedSubclient(5, 13, 1, 50, "vol-b");
    seedSubclient(5, 13, 1, 50, "new");
    const long long other = subclientNamed("vol-b"), mine = subclientNamed("new");
    // The content every path below is measured against. Its slashes at both ends are deliberate,
    // since one case sends the same path without them.
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES (4, ?1, 0, 1, "
        "'/vol/a/b/')",
        {other});
    // canFilter stands for a file server able to filter, operation is the number the request would
    // carry, and refusal 0 means that the content is accepted.
    struct Case {
        const char* what;
        std::string settings;  // the Rarazize section
        uint32_t operation;
        std::string path;
        bool canFilter;
        uint32_t refusal;  // 0: saved
    };
    // Measured against /vol/a/b/: /vol/a contains it, /vol/a/b/c lies inside it, and vol/a/b is
    // the same path once the slashes are set aside. /vol/x has nothing in common with it. The root
    // is accepted although it contains everything. The last four keep the overlap and lift the
    // check by operation, by setting or by the server's ability.
    const Case cases[] = {
        {"a parent path", "sValidateNasContent = Yes", 1, "/vol/a", false, Msg::PathOverlapsContentWithoutFiltering},
        {"a child path", "sValidateNasContent = Yes", 3, "/vol/a/b/c", false, Msg::PathOverlapsContentWithoutFiltering},
        {"equal but for the slashes", "sValidateNasContent = Yes", 1, "vol/a/b", false, Msg::PathIsContentOfSubclient},
        {"apart", "sValidateNasContent = Yes", 1, "/vol/x", false, 0},
        {"the root of the default subclient", "sValidateNasContent = Yes", 1, "/", false, 0},
        {"a deletion is not checked", "sValidateNasContent = Yes", 2, "/vol/a", false, 0},
        {"overlaps allowed", "sValidateNasContent = Yes\nsAllowNasOverlappingContent = Y", 1, "/vol/a", false, 0},
        {"a file server that filters", "sValidateNasContent = Yes", 1, "/vol/a", true, 0},
        {"the check switched off", "sValidateNasContent = No", 1, "/vol/a", false, 0},
    };
    // This setting is on during the table above. It is switched off for the second table and on
    // again before the commit, so the three parts depend on the order in which they run.
    sql("INSERT INTO APP_AdvanceSettings (keyName, relativePath, type, value, enabled, deleted, entityType, entityId) "
        "VALUES ('bEnableNasMinProps', 'OstrandDB.Console', 'BOOLEAN', 'true', 1, 0, 3, 2)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the settings are pointed at it.
        std::ofstream(tempDir().file("nas.ini")) << "[Rarazize]\n" << c.settings << "\n";
        // Called again after each rewrite, although the path does not change, so that the new text
        // is the one in force.
        KZPlatformInfo::setSettingsFile(tempDir().file("nas.ini"));
        sql("DELETE FROM MMNDMPHostInfo");
        // Without this row the server counts as unable to filter, which is the situation in which
        // an overlap is refused.
        if (c.canFilter) sql("INSERT INTO MMNDMPHostInfo (ClientId, CapabilityFlags) VALUES (5, 2)");
        BackupContent content;
        content.addToContent(c.path);
        std::string text;
        // Passes the subclient's own id along with its new content; the comparison is meant for
        // the other subclients of the backup set.
        const bool saved = ValidateNasSubclientContent(kNas, c.operation, kClient, kNasSet, static_cast<uint32_t>(mine),
                                                       content, nullptr, text);
        EXPECT_EQ(saved, c.refusal == 0);
        // An accepted path has no message to examine.
        if (!c.refusal) continue;
        EXPECT_NE(text.find("vol-b"), std::string::npos) << text;
        // rfind with position 0 tests whether the text begins with the given piece. Twelve
        // characters are compared because the message continues with the paths filled in; for the
        // overlap that piece is "Filtering is".
        EXPECT_EQ(text.rfind(textOf(c.refusal).substr(0, 12), 0), 0u) << text;
    }
    // With the advanced setting off, the Rarazize value alone switches the check on.
    sql("UPDATE APP_AdvanceSettings SET enabled = 0 WHERE keyName = 'bEnableNasMinProps'");
    // The flag says whether the overlapping path /vol/a is accepted. With the advanced setting
    // off, an absent value means no check, as do "false" and a word that is neither yes nor no;
    // "true" and "Yes" both switch it on.
    const std::pair<const char*, bool> values[] = {{"", true},
                                                   {"sValidateNasContent = true", false},
                                                   {"sValidateNasContent = Yes", false},
                                                   {"sValidateNasContent = maybe", true},
                                                   {"sValidateNasContent = false", true}};
    for (const auto& [settings, saved] : values) {
        SCOPED_TRACE(settings);
        std::ofstream(tempDir().file("nas.ini")) << "[Rarazize]\n" << settings << "\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("nas.ini"));
        BackupContent content;
        content.addToContent("/vol/a");
        std::string text;
        // The same overlapping call each time, so the setting alone decides the result.
        EXPECT_EQ(
            ValidateNasSubclientContent(kNas, 1, kClient, kNasSet, static_cast<uint32_t>(mine), content, nullptr, text),
            saved)
            << text;
    }
    sql("UPDATE APP_AdvanceSettings SET enabled = 1 WHERE keyName = 'bEnableNasMinProps'");

    // Through the commit item: the refusal is the answer and nothing of the request stays.
    std::ofstream(tempDir().file("nas.ini")) << "[Rarazize]\nsValidateNasContent = Yes\n";
    // Back to a configuration in which the check applies, together with the removal of the
    // server's row below it.
    KZPlatformInfo::setSettingsFile(tempDir().file("nas.ini"));
    sql("DELETE FROM MMNDMPHostInfo");
    RequestItems items = agentItems(3, kNas, 1);
    // The backup set was seeded without a time of this test's choosing, so the stored one is read
    // and sent. A time that does not match would have the request refused for another reason.
    items.u32(itemId(Item::SubclientBackupSet), kNasSet)
        .u32(itemId(Item::BackupSetModifiedTime),
             static_cast<uint32_t>(number("SELECT modified FROM APP_BackupSetName WHERE id = ?1", {kNasSet})))
        .u32(itemId(Item::SubclientId), static_cast<uint32_t>(mine));
    // An overlap with /vol/a/b/ of "vol-b", the first case of the table above.
    content(items, 1, "/vol/a");
    items.u32(itemId(Item::MaxStreams), 4).u32(itemId(Item::SubclientCommit), 0);
    EvLogCapture log;
    auto [answer, outcome] = sentWhole(items);
    // The status is the only frame of the reply: the refusal comes before the item stream of the
    // commit is sent. It names both paths and the other subclient, and no rows or records are
    // left.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
status code 0 request 0x29: Filtering is not supported and the new path [/vol/a] overlaps the content [/vol/a/b/] of subclient [vol-b].
rows: none
records: none
log:
error ValidateSubclientContent: Unable to add new subclient content. Filtering is not supported and new subclient path:[/vol/a] is a parent path of subclient:[vol-b] content:[/vol/a/b/]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
    EXPECT_FALSE(edited(answer));
    EXPECT_EQ(answer.reply.statusText().rfind(textOf(Msg::PathOverlapsContentWithoutFiltering).substr(0, 12), 0), 0u)
        << answer.reply.statusText();
    // In the rollback test above a failing commit logs this line and answers with the general
    // message. Here the specific refusal has already been given, and a second, general answer must
    // not follow it.
    EXPECT_FALSE(log.contains("Failed to commit")) << "the refusal is the only answer";
    EXPECT_TRUE(log.contains("All changes rolled back. Last item :["));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EntityContent WHERE ownerKind = 4 AND ownerId = ?1", {mine}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = "
                     "'MaxNumberOfStreams'",
                     {mine}),
              0);
}

// Covers the helper that compares two lists separated by semicolons and the one that replaces
// text. The first returns true when both hold the same entries and otherwise reports what the
// second list has gained and lost.
TEST(SubclientListsTest, CompareAndReplaceString) {
    std::vector<std::string> added, removed;
    // Case, surrounding spaces, order and empty entries do not count. The lists are read as a, b,
    // c and c, a, so b is missing from the second and goes to removed, while added stays empty.
    EXPECT_FALSE(compare("A; b;;c", "c;a", added, removed));
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(removed, (std::vector<std::string>{"b"}));
    // Both lists are emptied so that the last check sees the result of its own comparison and
    // nothing of the first.
    added.clear();
    removed.clear();
    EXPECT_TRUE(compare(" One ;two", "two; one", added, removed));
    // Entries are matched one for one: the single x of the second list pairs with one of the two,
    // and the other is reported as removed.
    EXPECT_FALSE(compare("x;x", "x", added, removed));
    EXPECT_EQ(removed, (std::vector<std::string>{"x"})) << "repetitions count";

    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    // Traced: in abb the first ab becomes a, which forms a new ab with the b that follows, and
    // that becomes a. In xaabb the inner ab goes, the remaining a and b meet, and they go too,
    // leaving x. An empty search text changes nothing.
    const Case cases[] = {
        {"\\\\server\\share", "\\\\", "UNC-NT_", "UNC-NT_server\\share"},
        {"aaa", "a", "aa", "aaaaaa"},  // `to` holds `from`: scanned forward, no endless loop
        {"abc", "", "x", "abc"},
        {"a.b.c", ".", "", "abc"},
        {"abb", "ab", "a", "a"},  // a replacement that makes an occurrence is searched again
        {"xaabb", "ab", "", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplaceString(c.text, c.from, c.to), c.expected) << c.text;
}

// A mailbox entry "display 0x12 alias 0x12 smtp [0x12 fourth [0x12 guid]]"
// is queued under the key of its first three fields as the mailbox record
// the subclient lookups read back.
TEST(SubclientListsTest, MailboxEntriesBecomeTheirAgentProperty) {
    // Joins the parts with the separator between them, so the cases can be written as lists of
    // fields. The escape is a literal by itself here, so a letter at the start of the next part
    // cannot become part of it.
    const auto fields = [](std::initializer_list<const char*> parts) {
        std::string text;
        for (const char* part : parts) text += (text.empty() ? "" : "\x12") + std::string(part);
        return text;
    };
    // An empty key stands for an entry that must be ignored. With three fields, store and guid
    // hold the placeholder no_value_prop; with four the guid is empty; and from the fifth field on
    // the rest is taken whole, so g-1 and tail stay together with the separator between them.
    // Fewer than three fields queue nothing.
    const struct {
        std::string entry, key, store, guid;
    } cases[] = {
        {fields({"Ann", "ann", "ann@x"}), fields({"Ann", "ann", "ann@x"}), "no_value_prop", "no_value_prop"},
        {fields({"Ann", "ann", "ann@x", "srv"}), fields({"Ann", "ann", "ann@x"}), "srv", ""},
        {fields({"Ann", "ann", "ann@x", "srv", "g-1", "tail"}), fields({"Ann", "ann", "ann@x"}), "srv", "g-1\x12tail"},
        {fields({"Ann", "ann"}), "", "", ""},
        {"Ann", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EvSubClient request;
        // A copy, because the function takes a writable pointer; comparing it with the original
        // afterwards shows that the text was not cut up in place.
        std::string entry = c.entry;
        request.contentForSubclientProp(true, 8, entry.data());
        EXPECT_EQ(entry, c.entry) << "the entry is read, not changed";
        if (c.key.empty()) {
            EXPECT_EQ(request.m_propertiesToAdd.size(), 0u);
            continue;
        }
        // The size is asserted before the first element is used, since begin() of an empty
        // collection must not be dereferenced.
        ASSERT_EQ(request.m_propertiesToAdd.size(), 1u);
        // Two steps: the iterator gives the stored pointer, and the pointer gives the property.
        const ApplProperty& queued = **request.m_propertiesToAdd.begin();
        // Checked before the mailbox view is built from the property, as the accessors below mean
        // something only for this type.
        ASSERT_EQ(queued.getType(), ExchangeMBoxProperty::kTypeCode);
        const ExchangeMBoxProperty mailbox(queued);
        EXPECT_EQ(mailbox.getMailBoxName(), c.key);
        EXPECT_EQ(mailbox.getDisplayName(), "Ann");
        EXPECT_EQ(mailbox.getStoreName(), c.store);
        EXPECT_EQ(mailbox.getGuid(), c.guid);
        EXPECT_TRUE(mailbox.isConfigured());
        EXPECT_FALSE(mailbox.isContentAutoDiscovered());
    }
}

// A database entry "server, separator, database" is queued as the record
// the subclient lookup reads back, under the agent's property type.
TEST(SubclientListsTest, DatabaseEntriesBecomeTheRecordsTheLookupsRead) {
    // Type 0 stands for an entry that queues nothing. Agent 78 appears twice with the same entry
    // to show that it is the database flag, and not the agent type alone, that turns the entry
    // into a record.
    const struct {
        unsigned long appType;
        bool sharePointDatabase;
        std::string entry;
        int type;
        std::string shown;  // as the lookup sends it: server, separator, database
    } cases[] = {
        {9, false, "srv\\db", 112, "srv\\db"},
        {32, false, "srv/db", 113, "srv/db"},
        {69, false, "MDF\\C:\\data\\a.mdf", 115, "MDF\\C:\\data\\a.mdf"},
        {78, true, "LDF\\C:\\data\\a.ldf", 115, "LDF\\C:\\data\\a.ldf"},
        {78, false, "LDF\\C:\\data\\a.ldf", 0, ""},
        {9, false, "no separator", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EvSubClient request;
        // The agent type is set as a member and also passed as an argument below; the flag exists
        // only as a member, so both members are set before the call.
        request.m_appType = c.appType;
        request.m_isSPDB = c.sharePointDatabase;
        std::string entry = c.entry;
        request.contentForSubclientProp(true, c.appType, entry.data());
        if (c.type == 0) {
            EXPECT_EQ(request.m_propertiesToAdd.size(), 0u);
            continue;
        }
        ASSERT_EQ(request.m_propertiesToAdd.size(), 1u);
        const ApplProperty& queued = **request.m_propertiesToAdd.begin();
        EXPECT_EQ(queued.getType(), c.type);
        // The two record classes name their parts differently, so the type of the queued record
        // decides which one reads it back: data type and path for the SharePoint kind, server and
        // database for the Exchange ones.
        if (c.type == SharePointV2DBProperty::kTypeCode) {
            const SharePointV2DBProperty database(queued);
            EXPECT_EQ(database.getDataType() + '\\' + database.getDataPath(), c.shown);
        } else {
            const ExchangeDBProperty database(queued);
            // Takes the separator from the expected text itself, because it differs between the
            // agents: a backslash for type 112 and a slash for type 113.
            EXPECT_EQ(database.getDescription() + c.shown[c.shown.find_first_of("\\/")] + database.getStoreName(),
                      c.shown);
        }
    }
}

}  // namespace subclient_commit_test
