/*
 * Sends edits of a subclient's copy-to-tape, snapshot engine, global filter, system state and
 * synthetic full settings, and checks which properties are stored, which audit and alert records
 * follow and what is undone on failure. A test seeds its rows, builds a RequestItems, sends it and
 * compares either single properties and alerts or one text that holds the answer, reply, changed
 * rows, records and log. The last test sends five settings repeatedly with one database step
 * refused each time, and relies on a shared reset to put the rows back, because many of those
 * refusals still let the edit succeed and leave a stored value behind.
 */
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/event/EvEvent.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace snapshot_copy_items_test {

// Adds no members: seeding, sending, reading back and the id of "docs" come from
// SubclientEditFixture, and the separate class gives these tests their own suite name. GoogleTest
// builds a new fixture object for each TEST_F, so a member set in one test does not reach the
// next. A test therefore seeds what it depends on itself, which is why the three tests that name
// proxy8 each call seedClient first.
class SnapshotCopyItemsTest : public SubclientEditFixture {};

// Each item: the stored value and what it records; the same value again
// records nothing, except where the original says it does.
TEST_F(SnapshotCopyItemsTest, EachItemStoresItsSettingAndRecordsAChange) {
    // The proxy item carries a client id, but its record shows a name: word(8) is stored as "8"
    // and recorded as 5300022C [] [proxy8]. This row is what turns 8 into that name, so the id and
    // the name here must match the rows for the proxy below. The first pair of brackets is empty
    // because "docs" has no proxy before that edit.
    seedClient(8, "proxy8");
    // The three words for the global filter state are taken from the message ids and not typed in,
    // so the expected records below follow the message texts when their wording changes. The
    // record 53000299 takes two of them, the old state first and the new one second: switching on
    // from the starting state reads [off] [on].
    const std::string on = EvEvent().evPrintf(0x53000319), halvorn = EvEvent().evPrintf(0x5300031B),
                      off = EvEvent().evPrintf(0x5300031A);
    // The order of the rows matters, because a row's expected old value is what an earlier row
    // left behind. Global filters go through 1, 2 and 0: the first records off to on, the second
    // on to the Halvorn's setting, the third from that setting to off. Without the row that sends
    // 2, the last record would have to read on to off. The rows that repeat a value expect an
    // empty list for the same reason: the row before has already stored that value, so nothing
    // changes.
    const StoredItem cases[] = {
        {"copy from the source",
         Item::SnapCopyUseSource,
         word(1),
         "SnapCopyToTapeUseSource",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  5300022A [0]",
         }},
        {"the same again", Item::SnapCopyUseSource, word(1), "SnapCopyToTapeUseSource", "1", {}},
        {"the proxy to use",
         Item::SnapCopyProxy,
         word(8),
         "SnapCopyToTapeProxyToUse",
         "8",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  5300022C [] [proxy8]",
         }},
        {"the same proxy again", Item::SnapCopyProxy, word(8), "SnapCopyToTapeProxyToUse", "8", {}},
        {"global filters on",
         Item::GlobalFilters,
         word(1),
         "UseGlobalFilters",
         "1",
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
          "  53000299 [" + off + "] [" + on + "]"}},
        {"as the Halvorn says: the filter flag stays",
         Item::GlobalFilters,
         word(2),
         "UseGlobalFilters",
         "1",
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
          "  53000299 [" + on + "] [" + halvorn + "]"}},
        {"off again clears the Halvorn's mark first",
         Item::GlobalFilters,
         word(0),
         "UseOQSettingForGlobalFilters",
         "0",
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
          "  53000299 [" + halvorn + "] [" + off + "]"}},
        {"snapshot engine",
         Item::SnapEngine,
         word(3),
         "SnapEngine",
         "3",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  5300022D [0]",
         }},
        {"the same engine again", Item::SnapEngine, word(3), "SnapEngine", "3", {}},
        {"system state on full backups only",
         Item::SystemStateOnFullOnly,
         word(1),
         "BackupSystemStateOnFullOnly",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000431 [0]",
         }},
        {"synthetic full versions",
         Item::SynthFullVersions,
         word(4),
         "NumberOfSynthFullVersions",
         "4",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000434 [0] [4]",
         }},
        {"the same number is written and not recorded",
         Item::SynthFullVersions,
         word(4),
         "NumberOfSynthFullVersions",
         "4",
         {}},
        {"days carried forward share its id",
         Item::CarryForwardSynthFullDays,
         word(9),
         "NumberOfDaysCarryForwardSynthFullRegularItem",
         "9",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000434 [0] [9]",
         }},
    };
    // A row holds only when the stored text and the records both match. Value 2 for the global
    // filters shows why both are needed: UseGlobalFilters still reads 1, so the record alone tells
    // that the edit did something, and for value 0 the row looks at a second attribute,
    // UseOQSettingForGlobalFilters. The two synthetic full settings share the record id 53000434
    // but not their old values: the days are recorded as [0] [9] although the versions already
    // stand at 4.
    expectStoredAndRecorded(cases);
}

// Changing the engine of one subclient has an effect on another object, the backup set its
// DDRRepSetId property points at. The test sets up that link by hand: "docs" has engine 15 and
// DDRRepSetId 70, and backup set 70 carries a flag of 1. After the edit to engine 3 the flag of
// backup set 70 must read 0. The subclient's own backup set, 31, is not the one looked at.
TEST_F(SnapshotCopyItemsTest, LeavingTheReplicationEngineInvalidatesItsAssociation) {
    // The id 70 ties three things together: this backup set, the text '70' in DDRRepSetId and the
    // componentNameId of the flag row. If one of them is changed, the others have to follow, or
    // the edit has no path from the subclient to the flag that is checked at the end.
    seedBackupSet(70, "replication");
    // Both rows belong to "docs": ?1 is a numbered parameter, so the one bound value fills both
    // places. The rows are written straight to the table, which puts the subclient on engine 15
    // without sending an edit that would itself store rows and raise records. Numbers are kept as
    // text in attrVal, hence the quotes around 15 and 70. With modified at 0 they have the same
    // form as the rows an edit adds, which also appear with modified=0 in the expected outcomes of
    // this suite.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'SnapEngine', 7, '15', 0), (?1, 'DDRRepSetId', 7, '70', 0)",
        {docs});
    // The flag has to start at 1. If it started at 0, or were left out, the final check could not
    // tell an edit that clears the flag from one that never touches it. It is stored on backup set
    // 70 and not on the subclient, so it lives in APP_BackupSetProp with 70 as its
    // componentNameId.
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(70, 'DDR Snap Engine Association Valid', 7, '1', 0)");
    // The value 3 differs from the stored 15, so this is a real change of engine; sending 15 again
    // would leave the subclient where it is and would not exercise the step under test.
    // EXPECT_TRUE lets the test go on after a failure, so the flag is still reported and shows how
    // far a failed edit came.
    EXPECT_TRUE(edited(sendItem(Item::SnapEngine, word(3))));
    // The query asks for the row with modified = 0, the form in which the flag was seeded and in
    // which edits store their properties. A row whose modified time has been set no longer counts,
    // so the 0 must come from the row in force, whether the edit changed the old row or added a
    // new one. The attribute name contains spaces and must match the seeded one exactly.
    EXPECT_EQ(number("SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = 70 AND modified = 0 AND "
                     "attrName = 'DDR Snap Engine Association Valid'"),
              0);
}

// Written by the normal ending on the configuration the walk loaded.
TEST_F(SnapshotCopyItemsTest, TheProxiesOfTheCopyToTapeAreWrittenAfterTheWalk) {
    // Begins a request for the existing subclient "docs"; the calls that follow append to it, and
    // add and u32 can be chained. No SubclientCommit item is appended in this test, so the edit
    // ends without one. That is visible in the expected text, which has a status line but no block
    // of type 1011, unlike the tests below that do append a commit.
    RequestItems items = docsItems();
    // A proxy name item is a word followed by the name and a closing zero byte. The zero is added
    // as a char because a "\0" inside a literal would end the literal when it is appended to the
    // string. The leading word is 0 for both proxies, so the name alone tells them apart, and only
    // the names reach the stored list.
    const std::string first = word(0) + "proxyA" + '\0', second = word(0) + "proxyB" + '\0';
    // The same item id is sent twice, one proxy per item, and the second must extend the list and
    // not replace it. Data and size are passed separately because the values contain zero bytes: a
    // length found by searching for the first zero could stop within the leading word. The size
    // counts the closing zero as well, so "proxyA" contributes seven bytes after its word. Both
    // strings are named locals and outlive the send below.
    items.add(itemId(Item::SnapCopyProxyName), first.data(), static_cast<uint32_t>(first.size()))
        .add(itemId(Item::SnapCopyProxyName), second.data(), static_cast<uint32_t>(second.size()));
    {
        // whole runs the callable it is given and returns the answer together with a text of
        // everything the run changed, so the send has to happen inside the lambda. A request sent
        // before this call would leave its rows and records out of the text. The lambda takes
        // items by reference, which is enough because it is run before this line is done.
        const auto [answer, outcome] = whole([&] { return send(items); });
        // Checked apart from the text so that a refused edit shows up as a plain failure first;
        // the long comparison below still runs and shows what was written instead.
        EXPECT_TRUE(edited(answer));
        // One row for two items shows that the names are collected during the walk and written
        // once. The row has attrType=1, where the numeric settings in this suite have 7. This is a
        // raw string, so the \n between the names is a backslash and an n: the dump prints the
        // line break in escaped form. The creation time is masked as <time>, which keeps the text
        // equal from run to run. "records: none" also fixes that a changed proxy list raises
        // neither an audit entry nor an alert.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyList attrType=1 attrVal=proxyA\nproxyB created=<time> modified=0 hjpId=0
records: none
)");
    }
    // Here \n is a real line break, in contrast to the raw string above, so this line proves what
    // the dump stands for: the names are joined by a line break, in the order they were sent, with
    // none after the last. The leading words and the closing zero bytes of the items are gone from
    // the stored value.
    EXPECT_EQ(property(docs, "SnapCopyToTapeProxyList"), "proxyA\nproxyB");
}

// A proxy list that cannot be written fails the edit after the walk: the
// change before it is rolled back and no alert names it.
TEST_F(SnapshotCopyItemsTest, AProxyListThatCannotBeWrittenRaisesNoAlert) {
    // The first item of the request names client 8 as the proxy to use. With the client in place
    // that item is an ordinary change that would be stored and recorded as [] to [proxy8], so its
    // absence at the end can be put down to the rollback and not to an unknown client.
    seedClient(8, "proxy8");
    // The trigger refuses one attribute only, so the insert of SnapCopyToTapeProxyToUse succeeds
    // and there is something to roll back. In SQLite, RAISE(ABORT) undoes the failing statement
    // but keeps the transaction open with its earlier changes. The row for the proxy to use
    // therefore does not vanish by itself; it goes only if the edit rolls back its own work, which
    // is the point of the test.
    sql("CREATE TRIGGER refuse_proxies BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName = "
        "'SnapCopyToTapeProxyList' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Again a request on "docs" with no SubclientCommit item. The failure therefore comes from the
    // normal ending of the walk, where the collected proxy list is written, and not from a commit
    // item, whose failures are logged as "Failed to commit" in the table further down.
    RequestItems items = docsItems();
    // The two values have different shapes. The proxy to use is a bare word with a client id, here
    // 8, while an entry of the proxy list is a word followed by a name and a zero byte, here 0 and
    // "proxyA". Swapping them would send a name item without a name.
    const std::string proxy = word(8), name = word(0) + "proxyA" + '\0';
    // The change that must be undone goes first and the name second. The list is written only
    // after the last item, so by then the proxy to use has been stored. The log line "Last item
    // :[9292]" depends on this order: it names the item the walk reached last, the proxy name,
    // since the proxy to use is 9293 in the table further down. Reversing the two items would
    // change that number.
    items.add(itemId(Item::SnapCopyProxy), proxy.data(), static_cast<uint32_t>(proxy.size()))
        .add(itemId(Item::SnapCopyProxyName), name.data(), static_cast<uint32_t>(name.size()));
    // Taken as a whole outcome, because the claim is about what is missing: rows, audit entries
    // and alerts are all covered by the one text, and a leftover in a table that no single check
    // asks about would show up too.
    const auto [answer, outcome] = whole([&] { return send(items); });
    // The item for the proxy to use was accepted on its own, yet the answer covers the request as
    // a whole: one failing write at the end makes the entire edit count as refused.
    EXPECT_FALSE(edited(answer));
    // Result 1 and status code 0 mark a failed edit, where a successful one has 0 and 1. "rows:
    // none" shows that the proxy to use was rolled back along with the list. The reply is worth
    // noting: a failure after the walk still sends a status with a text, while the refused setters
    // in the table further down end with "no reply". The two log lines come in order, first the
    // setter with its error [19] and then the rollback with the last item.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSnapCopyToTapeProxyList
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9292]
)");
    // Reads the setting of the first item, not the refused one. It was written before the failure,
    // so this is the value that would survive if the rollback missed it.
    EXPECT_EQ(property(docs, "SnapCopyToTapeProxyToUse"), "");
    // If the alert for the first item were raised as soon as its value is stored, it would stay
    // behind as 5300022C [] [proxy8] and report a change that no longer exists. The empty list
    // shows that no such alert survives the failed edit. The vector type is spelled out because
    // EXPECT_EQ cannot deduce a type from bare braces.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// On an existing subclient a setting that stays the same records nothing, as the repeated rows of
// the first test show. A subclient that is being created is different: the system state switch is
// sent as 0, its starting value, and is still stored and raises an alert. The id is 53000430 for
// off, while the first test gets 53000431 for on, so the two directions have separate messages.
TEST_F(SnapshotCopyItemsTest, ANewSubclientRecordsTheSystemStateSwitchEvenUnchanged) {
    // The arguments come back in the row of the new subclient: appTypeId=33, instance=1,
    // backupSet=31 and subclientName=fresh. Its id is 6, the number after "docs" with 5, and the
    // property row and the reply below refer to that 6. Seeding another subclient in front of this
    // would move the id and with it several lines of the expected text.
    RequestItems items = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "fresh");
    // The setting goes before the commit, as in the table test below, where a failing commit is
    // seen to undo a setting stored before it. The 0 of the first item is the value under test: it
    // means off for a subclient that has no such property yet. The 0 of the second is merely the
    // content of the commit item, and the same is sent in the table test.
    items.u32(itemId(Item::SystemStateOnFullOnly), 0).u32(itemId(Item::SubclientCommit), 0);
    {
        // The run has three effects that need to be seen together: the subclient is created, its
        // property is stored, and an alert is raised for a value that did not change. The text
        // from whole also shows that the new property points at the new subclient, by
        // componentNameId=6.
        const auto [answer, outcome] = whole([&] { return send(items); });
        // Creating and setting happen in one request, so a true answer here means that the
        // creation, the switch and the commit all went through. The text below then tells what
        // they left behind.
        EXPECT_TRUE(edited(answer));
        // Three rows are added: the subclient 6, its property with value 0, and an entry in
        // APP_WorkQueue for client 5. The audit operation is 0x5400005C, where edits of "docs"
        // have 0x54000115, and it carries the names of client, agent, backup set and subclient
        // twice, the second time with an empty subclient name. Numbers in the reply are
        // little-endian: \x00\xF1Se is 00 F1 53 65, that is 0x6553F100 or 1700000000. The "error"
        // line in the log is how a raised alert is logged and does not mean that the edit failed.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00fresh\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=fresh subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupSystemStateOnFullOnly attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=6 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (fresh)
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000430 text=0x53000430
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=0x53000430 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000430 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000430 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000430 (0)]
)");
    }
    // The heading ends with "backup set 31" and has no "subclient 6", unlike the alerts for
    // "docs", which end with "subclient 5"; the alert row in the text above has no subclientId
    // either. So the alert for a new subclient is filed under its backup set. The parentheses
    // around the vector are needed: EXPECT_EQ is a macro, and commas inside braces would otherwise
    // split the list into several macro arguments.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31",
                  "  53000430 [0]",
              }));
}

// The copy-to-tape settings and the synthetic full versions of "docs", each
// with each of its writes and then each of its reads refused in turn.
TEST_F(SnapshotCopyItemsTest, EachWriteAndReadOfASettingRefused) {
    // The client has to be there before world is created on the next line. It belongs to the
    // starting state that the runs come back to, and the expected texts of the proxy case name
    // proxy8 in run after run, so a reset that took the client away would turn that name into
    // empty brackets.
    seedClient(8, "proxy8");
    // Created once, after the seeding and before the first request, and shared by all five cases.
    // It stands for the state to which reset returns. The expected texts depend on it: run after
    // run they show the new property with id=1 and an old value of [] or 0, which can only hold if
    // the row stored by the run before is gone.
    const AddedRows world;
    // Many refused reads do not stop the edit. With reads 2 to 15 refused, for instance, "copy
    // from the source" is still stored as 1. Without a reset the next run would find that 1
    // already there, record no change and give a different text for reasons unrelated to the
    // refused step. The lambda works on world by reference and is handed to both checks at the end
    // of the loop, so it must not be called after this test has returned.
    auto reset = [&] {
        // Takes away what the last run added, mainly the property row of the setting. It comes
        // before the updates, so that they touch only the rows that belong to the starting state.
        world.undo();
        // Removing added rows does not bring back a column that an edit changed in a row that was
        // there before. A property counts as current while modified is 0, so a row that was
        // retired in favour of a new one has to be made current again. There is no WHERE: the
        // statement assumes that all rows left in the table were current at the start. A retired
        // row seeded on purpose in this test would be revived by it.
        sql("UPDATE APP_SubClientProp SET modified = 0");
        // The reply to a successful commit contains the modified time of the backup set,
        // 1700000000 in the expected texts, and the edit also refuses with an out-of-date view
        // when it believes that the subclient or the backup set has changed since the browser read
        // it. A time moved by one run could therefore alter the next reply or make the next
        // request look stale. The statement sets the time of every backup set, not of "weekly"
        // alone, so seeding a second one with another time would clash with it.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // One setting with the value to send and the two texts expected for it. A text is a series of
    // blocks: a heading with the numbers of the refused steps, then the answer, reply, rows,
    // records and log of such a run. The struct is local and a plain aggregate, so the order of
    // its members is the order of the values in the table below, and a new member has to be added
    // at the same place in each entry.
    struct StepCase {
        // Used for the trace only and not compared with anything, so it can be reworded freely. It
        // should stay different in each entry, since the blocks of the five settings look much
        // alike in a failure message.
        const char* what;
        // The setting as the enum names it; itemId turns it into the number that goes into the
        // request. That number comes back in the log when the setter fails: "Last item" reads 9291
        // for the source switch, 9293 for the proxy, 9299 for the engine, 9583 for the versions
        // and 9593 for the days.
        ItemId item;
        // Must differ from what "docs" has at the start. An equal value would record nothing, and
        // the texts below contain an audit entry and an alert for each run that succeeds. For the
        // proxy the number has a second duty: 8 is the id of the client seeded above, and its name
        // appears in the record. The values are sent as 32-bit numbers, and the stored text is the
        // same number in decimal, such as attrVal=9.
        uint32_t value;
        // There is one block, "writes 1", in each of the five entries: storing the setting is the
        // one write that counts here. When it is refused, nothing is stored or recorded and no
        // reply is sent. The log of the first three settings names the setter and its error [19];
        // the versions and the days log a sentence without a number. The second log line gives the
        // item at which the walk stopped, which is the setting itself and not the commit after it.
        const char* writes;
        // Reads are numbered in the order in which the request makes them, and numbers with the
        // same outcome share one block even when they are not neighbours, as in "reads 5 6 7 8 13
        // 17". A block stands at the place of its lowest number. Each number occurs in exactly one
        // block, so the headings of an entry together cover every read: 1 to 43 for four of the
        // settings and 1 to 45 for the proxy.
        const char* reads;
    };
    // A read's number tells how far the edit had come. Read 1 is the session check at the start.
    // Refusing reads 2 to 15 leaves the edit successful, at most with an extra log line or a
    // missing name in the audit. From 16 to 32 the subclient is opened: some reads do not matter,
    // the others end in "Failed to create" with last item 4009. Read 33 belongs to the setter.
    // Those after it belong to the commit and end in "Failed to commit" with last item 4014, apart
    // from two extra reads in the proxy case.
    const StepCase cases[] = {
        {"copy from the source", Item::SnapCopyUseSource, 1, R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSnapCopyToTapeUseSource
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9291]
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022A text=Snapshot copies to tape use the source
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copies to tape use the source
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=5 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copies to tape use the source]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022A text=Snapshot copies to tape use the source
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copies to tape use the source
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copies to tape use the source]
reads 9:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022A text=Snapshot copies to tape use the source
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copies to tape use the source
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=5 sequence=1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copies to tape use the source]
reads 10:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300022A text=Snapshot copies to tape use the source
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copies to tape use the source
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copies to tape use the source]
reads 11:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022A text=Snapshot copies to tape use the source
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copies to tape use the source
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copies to tape use the source]
reads 12:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022A text=Snapshot copies to tape use the source
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copies to tape use the source
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copies to tape use the source]
reads 14:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022A text=Snapshot copies to tape use the source
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copies to tape use the source
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copies to tape use the source]
reads 15:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022A text=Snapshot copies to tape use the source
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copies to tape use the source
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copies to tape use the source]
reads 16:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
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
reads 28:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setSnapCopyToTapeUseSource
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9291]
reads 34:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the proxy to use", Item::SnapCopyProxy, 8, R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSnapCopyToTapeProxyToUse
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9293]
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to [proxy8]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copy to tape proxy changed from [] to [proxy8]
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1 text=proxy8
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copy to tape proxy changed from [] to [proxy8]]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27 34:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to [proxy8]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copy to tape proxy changed from [] to [proxy8]
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1 text=proxy8
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copy to tape proxy changed from [] to [proxy8]]
reads 9:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to [proxy8]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copy to tape proxy changed from [] to [proxy8]
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1 text=proxy8
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copy to tape proxy changed from [] to [proxy8]]
reads 10:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to [proxy8]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copy to tape proxy changed from [] to [proxy8]
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1 text=proxy8
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copy to tape proxy changed from [] to [proxy8]]
reads 11:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to [proxy8]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copy to tape proxy changed from [] to [proxy8]
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1 text=proxy8
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copy to tape proxy changed from [] to [proxy8]]
reads 12:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to [proxy8]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copy to tape proxy changed from [] to [proxy8]
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1 text=proxy8
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copy to tape proxy changed from [] to [proxy8]]
reads 14:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to [proxy8]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copy to tape proxy changed from [] to [proxy8]
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1 text=proxy8
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copy to tape proxy changed from [] to [proxy8]]
reads 15:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to [proxy8]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copy to tape proxy changed from [] to [proxy8]
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1 text=proxy8
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copy to tape proxy changed from [] to [proxy8]]
reads 16:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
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
reads 28:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setSnapCopyToTapeProxyToUse
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9293]
reads 35:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to []
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot copy to tape proxy changed from [] to []
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot copy to tape proxy changed from [] to []]
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the snapshot engine", Item::SnapEngine, 3, R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setEnableSnapBackups
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9299]
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022D text=Snapshot engine changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot engine changed
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=5 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot engine changed]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022D text=Snapshot engine changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot engine changed
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot engine changed]
reads 9:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022D text=Snapshot engine changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot engine changed
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=5 sequence=1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot engine changed]
reads 10:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300022D text=Snapshot engine changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot engine changed
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot engine changed]
reads 11:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022D text=Snapshot engine changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot engine changed
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot engine changed]
reads 12:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022D text=Snapshot engine changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot engine changed
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot engine changed]
reads 14:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022D text=Snapshot engine changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot engine changed
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot engine changed]
reads 15:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022D text=Snapshot engine changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot engine changed
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot engine changed]
reads 16:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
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
reads 28:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setEnableSnapBackups
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9299]
reads 34:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the synthetic full versions", Item::SynthFullVersions, 4, R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Synth Full Versions.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9583]
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfSynthFullVersions attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=6 sequence=1 text=4
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 4)]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfSynthFullVersions attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=6 sequence=1 text=4
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 4)]
reads 9:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfSynthFullVersions attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=6 sequence=1 text=4
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 4)]
reads 10:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfSynthFullVersions attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000434 text=0x53000434 (0, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=6 sequence=1 text=4
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 4)]
reads 11:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfSynthFullVersions attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=6 sequence=1 text=4
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 4)]
reads 12:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfSynthFullVersions attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=6 sequence=1 text=4
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 4)]
reads 14:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfSynthFullVersions attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=6 sequence=1 text=4
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 4)]
reads 15:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfSynthFullVersions attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 4)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=6 sequence=1 text=4
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 4)]
reads 16:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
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
reads 28:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Synth Full Versions.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9583]
reads 34:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the days carried forward", Item::CarryForwardSynthFullDays, 9, R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Days Synth Full Versions to carry forward.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9593]
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfDaysCarryForwardSynthFullRegularItem attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 9)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=9
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 9)]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfDaysCarryForwardSynthFullRegularItem attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 9)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=9
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 9)]
reads 9:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfDaysCarryForwardSynthFullRegularItem attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 9)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=9
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 9)]
reads 10:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfDaysCarryForwardSynthFullRegularItem attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000434 text=0x53000434 (0, 9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 9)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=9
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 9)]
reads 11:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfDaysCarryForwardSynthFullRegularItem attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 9)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=9
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 9)]
reads 12:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfDaysCarryForwardSynthFullRegularItem attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 9)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=9
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 9)]
reads 14:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfDaysCarryForwardSynthFullRegularItem attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 9)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=9
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 9)]
reads 15:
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=NumberOfDaysCarryForwardSynthFullRegularItem attrType=7 attrVal=9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000434 text=0x53000434 (0, 9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000434 (0, 9)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=9
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000434 (0, 9)]
reads 16:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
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
reads 28:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Days Synth Full Versions to carry forward.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9593]
reads 34:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
    };
    for (const StepCase& c : cases) {
        // Adds the label to each failure reported until the end of this pass. Both comparisons
        // below stand on the same source lines for all five settings, and their texts run to
        // hundreds of lines, so without the label it would be hard to tell which setting has
        // failed.
        SCOPED_TRACE(c.what);
        // A new request is built for each case, because u32 appends. A request kept across the
        // cases would still carry the setting and the commit of the case before, and the rows,
        // records and read numbers of the second case would then be those of two settings.
        RequestItems items = docsItems();
        // The commit comes last, so its reads are numbered after those of the setter, and a
        // refusal there finds the setting already written. The expected blocks then show "rows:
        // none", which proves that a failing commit takes the setting back as well, with the reply
        // "The subclient could not be updated." The commit is also what brings the reply block of
        // type 1011 in the runs that succeed. Without this item the entries would lose their last
        // ten reads or so and that block.
        items.u32(itemId(c.item), c.value).u32(itemId(Item::SubclientCommit), 0);
        // The request is sent many times, once for each refused step, so it is wrapped in a
        // callable instead of being sent here. It refers to items by reference, which lives until
        // the end of this pass, and sends the same content each time. That makes the step numbers
        // comparable between runs. The browser session, for example, is read at the start, when
        // the subclient is opened and at the commit, and refusing any of the three closes the edit
        // with "Browser session id [7] has been closed".
        auto sent = [&] { return send(items); };
        // Refuses each write in turn, with reset to bring the rows back. Compare the proxy list
        // test above: there the refused write comes after the walk and a status text is sent, here
        // it happens while the item is handled and the text says "no reply". EXPECT_EQ does not
        // end the pass, so the reads are still checked when this comparison fails.
        EXPECT_EQ(outcomesWithEachWriteRefused(sent, reset), c.writes);
        // The proxy case has two reads more than the others, 34 and 35, right after the setter.
        // Refusing 34 changes nothing, and refusing 35 gives "from [] to []" instead of proxy8, so
        // its commit reads start at 36 and not at 34. A new read in the edit shifts all later
        // numbers in the same way, in all five entries. Refusing read 23, the rights check, is the
        // one failure that leaves a record: an alert with condition 12. The log writes <read> for
        // the column that was refused, while the reply and the alert keep its name.
        EXPECT_EQ(outcomesWithEachReadRefused(sent, reset), c.reads);
    }
}

}  // namespace snapshot_copy_items_test
