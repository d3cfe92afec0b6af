/*
 * Checks what the edit of a database subclient stores, records and answers. A test typically seeds
 * a subclient, stores properties to start from, appends settings items to the request from editOf,
 * sends it and compares the results. The helper whole describes a run as one text of reply, row
 * changes, records and log, while property and recordedAlerts look at single results. A changed
 * property keeps its old row, which gets a time in modified, and a new row with modified 0 holds
 * the current value. Ids run on within a test, so the order of seeds, stores and items shows in
 * the expected texts.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/DoNotBackup.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Subclient.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "platform/entity/OracleRACDBProperty.h"
#include "platform/entity/classes/ContentRecords.h"
#include "subclient/EditorItems.h"
#include "subclient/SubclientEdit.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/support/Envelope.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace database_items_test {

// Subclients of the database agents on client 5, each in a backup set of
// its own, edited item by item through the property dispatcher.
class DatabaseItemsTest : public SubclientEditFixture {
protected:
    // The agent type decides whether an item takes effect, so some tests send an item to the wrong
    // agent to see it ignored. The numbers also appear literally in the expected texts, as agent
    // or appTypeId and, with 100 added, as the backup set. Types 78 and 126 are written as plain
    // numbers in the tests that need them.
    static constexpr uint32_t kOracle = 22, kOracleRac = 80, kSqlServer = 81, kSybase = 5, kMySql = 104,
                              kPostgreSql = 125, kDb2 = 37, kInformix = 3, kDataMigrator = 58;

    // What a request must name to reach a seeded subclient. The checks after the edit use the same
    // subclient id to find its properties, and tests that add a second subclient reuse the backup
    // set id.
    struct Target {
        uint32_t appType, backupSet, subclient;
    };

    // A subclient "db" of `appType` in a backup set of its own.
    static Target addDatabaseSubclient(uint32_t appType) {
        // Gives an agent type a set id above 100, such as 122 for Oracle (22) or 225 for
        // PostgreSQL (125). The cleanups that delete sets with id > 100 depend on this. A second
        // call for the same type would seed the same set id again, so loops over one type delete
        // the old set first.
        const uint32_t backupSet = 100 + appType;
        // The set is stamped with kWeeklyTime, the time that editOf sends as
        // BackupSetModifiedTime. The request thus describes the set as it is stored; change one of
        // the two and the other must follow.
        seedBackupSet(backupSet, "set").modified(kWeeklyTime);
        seedSubclient(5, appType, KZ_DEFAULT_INSTANCE_ID, backupSet, "db").dataPolicy(1).logPolicy(1);
        // The id is given by the database, so it is read back through the backup set, which holds
        // a single subclient at this point. A test that wants more subclients in the set adds them
        // after this call and finds them by name. For the first subclient of a test the id is 6,
        // and many expected texts contain it.
        const auto id = static_cast<uint32_t>(
            number("SELECT id FROM APP_Application WHERE backupSet = " + std::to_string(backupSet)));
        return {appType, backupSet, id};
    }

    // The items that name `target` for an edit.
    static RequestItems editOf(const Target& target) {
        // Starts from the items for the agent and the instance and adds those for the set and the
        // subclient. Tests append their settings to the returned object, so the naming items come
        // before the settings in the request.
        RequestItems items = agentItems(3, target.appType, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), target.backupSet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), target.subclient);
        return items;
    }

    // Puts a property in place without an edit, so no alert comes from it. The row gets type 1 and
    // modified 0, which makes it the current value. Number items usually write rows of type 7
    // instead, so the expected texts show which value was there at the start and which one the
    // edit wrote.
    static void store(uint32_t subclient, const std::string& name, const std::string& value) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) "
            "VALUES (?1, ?2, 1, ?3, 0)",
            {subclient, name, value});
    }

    // Two 32-bit numbers side by side.
    static std::string pair32(uint32_t first, uint32_t second) {
        // The numbers are copied in the byte order of the machine, the first at offset 0 and the
        // second at offset 4. The string has a fixed length of 8, so the zero bytes inside small
        // numbers such as 3 do not cut it short.
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &first, 4);
        std::memcpy(bytes.data() + 4, &second, 4);
        return bytes;
    }

    // One setting: what is stored before, the item, what is stored after
    // and the alert comments the change gives.
    struct SettingCase {
        // Sent as the only setting of its request, so the alert comments of a case can come from
        // no other item.
        ItemId item;
        // Empty means that the row is absent, not that it holds an empty value, because
        // runSettingCases then skips store. An absent number shows as 0 in the alert: SectionSize
        // set to 512 over nothing gives [0] [512].
        std::string stored;  // "" : nothing stored
        uint32_t value;
        // The name under which the item's value is stored. It is used both to store the start
        // value and to read the result, and it can differ from the name of the item.
        const char* property;
        // The current value after the edit, which need not be the number sent: Validate gets 7 and
        // stores "1". An empty string says that no row was written, as for 0 over nothing.
        std::string after;
        // The first string is the head of the alert with its agent, set and subclient, and the
        // indented ones are its comments in order. An empty list demands that no alert was
        // recorded at all.
        std::vector<std::string> comments;
    };

    // Runs the cases one after another, each on a newly seeded subclient with at most one stored
    // property. The checks are EXPECT, so a failing case is reported with its property and value
    // from the trace, and the following cases still run.
    void runSettingCases(uint32_t appType, const std::vector<SettingCase>& cases) {
        for (const SettingCase& c : cases) {
            SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.value));
            // Clears the subclients and the properties, the fixture's own subclients among them,
            // but keeps the fixture's backup sets with ids up to 100. Ids are not reused after the
            // delete: the first case edits subclient 6, the second 7, and so on.
            sql("DELETE FROM APP_Application");
            sql("DELETE FROM APP_BackupSetName WHERE id > 100");
            sql("DELETE FROM APP_SubClientProp");
            // Without this the alerts of the cases before would still be in recordedAlerts, and
            // the comparison at the end of the loop would fail from the second alert on.
            forgetRecords();
            const Target target = addDatabaseSubclient(appType);
            if (!c.stored.empty()) store(target.subclient, c.property, c.stored);
            RequestItems items = editOf(target);
            // The value goes in as an unsigned 32-bit number, whatever text the property finally
            // holds.
            items.u32(itemId(c.item), c.value);
            EXPECT_TRUE(edited(send(items)));
            // Checked before the alerts because the two can disagree: 2 over a stored "1" leaves
            // OracleBackupArchiveLog at "1" and yet gives an alert.
            EXPECT_EQ(property(target.subclient, c.property), c.after);
            EXPECT_EQ(recordedAlerts(), c.comments);
        }
    }
};

// The cases cover how an old and a new number are compared, what is stored and which arguments the
// alert gets. On/off settings carry a single [0], while BackupMode and SectionSize carry old and
// new, as in [1] [3] and [0] [512]. SnapImageCopy picks its message by direction: 530005FB for 0
// to 1 and 530005FA for 1 to 0.
TEST_F(DatabaseItemsTest, OracleSettingsCompareByTheirKind) {
    // The subclient number in an expected alert follows from the position of the case in this
    // list: the first case has 6, the fifth 10, the last 16. Cases without an alert use up a
    // number too, which is why 7, 8 and 9 are not seen. Adding or moving a case shifts the numbers
    // after it.
    runSettingCases(
        kOracle,
        {
            // F: 2 over "on" is a change, recorded as on
            {Item::OracleBackupArchiveLog,
             "1",
             2,
             "BackupArchiveLog",
             "1",
             {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 6",
              "  5300026A [0]"}},
            {Item::OracleBackupArchiveLog, "1", 1, "BackupArchiveLog", "1", {}},
            {Item::OracleBackupArchiveLog, "", 0, "BackupArchiveLog", "", {}},
            // FN: 2 over "on" is no change
            {Item::OracleCumulative, "1", 2, "Cumulative", "1", {}},
            {Item::OracleCumulative,
             "1",
             0,
             "Cumulative",
             "0",
             {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 10",
              "  53000288 [0]"}},
            // N: old and new recorded
            {Item::OracleBackupMode,
             "1",
             3,
             "BackupMode",
             "3",
             {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 11",
              "  53000269 [1] [3]"}},
            // FI: the number itself is stored
            {Item::OracleSkipOffline,
             "0",
             5,
             "SkipOffline",
             "5",
             {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 12",
              "  5300028F [0]"}},
            // FL: 1 stored for any non-zero number
            {Item::OracleValidate,
             "0",
             7,
             "Validate",
             "1",
             {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 13",
              "  5300027A [0]"}},
            {Item::OracleSectionSize,
             "",
             512,
             "SectionSize",
             "512",
             {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 14",
              "  53000548 [0] [512]"}},
            // the higher id means on
            {Item::OracleSnapImageCopy,
             "0",
             1,
             "SnapImageCopy",
             "1",
             {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 15",
              "  530005FB [0]"}},
            {Item::OracleSnapImageCopy,
             "1",
             0,
             "SnapImageCopy",
             "0",
             {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 16",
              "  530005FA [0]"}},
        });
}

TEST_F(DatabaseItemsTest, OracleItemsWithBodiesOfTheirOwn) {
    const Target oracle = addDatabaseSubclient(kOracle);
    // These four rows get the ids 1 to 4 in this order, and the rows written by the first request
    // go on from 5. The expected texts name rows by id, so the stores cannot be reordered on their
    // own.
    store(oracle.subclient, "BackupDevice", "1");
    store(oracle.subclient, "BackupTime:1", "1700000000");
    store(oracle.subclient, "BackupTime:2", "1700000100");
    store(oracle.subclient, "UseBackupArchiveLogDests", "1");
    RequestItems items = editOf(oracle);
    // OracleConnectOptions packs several switches in one number: 5 is binary 101, and the stored
    // result is UseSQLConnect 1, UseBackupArchiveLogDests 0 and UseDeleteArchiveLogDests 1. The
    // stored "1" for the backup destinations makes the middle switch a visible change. The size
    // selection has no stored value before, and the RAC item does not make the edit fail.
    items.u32(itemId(Item::OracleBackupDevice), 3)
        .u32(itemId(Item::OracleConnectOptions), 5)
        .u32(itemId(Item::OracleSizeLimitSelected), 1)
        .u32(itemId(Item::RacDataStreams), 4);  // not a RAC subclient: nothing
    {
        // The function given to whole is run once, and the outcome describes its effects. A minus
        // and a plus line with the same id are one row before and after the run; a plus line alone
        // is a new row. Times written by the run appear as <time>, so the text does not depend on
        // the clock.
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // BackupDevice shows the usual pattern: row 1 is closed and row 5 holds the 3.
        // BackupTime:1 is closed without a successor, which is how a property is removed. The six
        // comments sit in a single alert in the order of the items: one for the device, three for
        // the connect options and two for the size selection.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=1 attrVal=1 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=6 attrName=UseBackupArchiveLogDests attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=IsMaxBackupSetOrSectionSizeSelected attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=UseBackupArchiveLogDests attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseSQLConnect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=UseBackupArchiveLogDests attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=UseDeleteArchiveLogDests attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=122 subclientId=6 whomId=1 comments=0x53000604 (Util_File, Util_vol)\n0x530002D0 (0)\n0x5300026B (0)\n0x5300026D (0)\n0x53000549 (Section Size)\n0x5300054A (Max BackupSet Size)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_File
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_vol
  eventMessageId=0x4A00003F commentMessageId=0x530002D0 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002D0 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300026B argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300026B argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000549 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x53000549 argumentType=11 sequence=5 text=Section Size
  eventMessageId=0x4A00003F commentMessageId=0x5300054A argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x5300054A argumentType=11 sequence=6 text=Max BackupSet Size
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Util_File, Util_vol); 0x530002D0 (0); 0x5300026B (0); 0x5300026D (0); 0x53000549 (Section Size); 0x5300054A (Max BackupSet Size)]
)");
    }
    EXPECT_EQ(property(oracle.subclient, "BackupDevice"), "3");
    // property looks at current rows, so a closed row reads as an empty string although it is
    // still in the table.
    EXPECT_EQ(property(oracle.subclient, "BackupTime:1"), "");
    EXPECT_EQ(property(oracle.subclient, "BackupTime:2"), "1700000100") << "the device removes the full time only";
    EXPECT_EQ(property(oracle.subclient, "ReasonForClearBackupTime"), "31");
    EXPECT_EQ(property(oracle.subclient, "UseSQLConnect"), "1");
    EXPECT_EQ(property(oracle.subclient, "UseBackupArchiveLogDests"), "0");
    EXPECT_EQ(property(oracle.subclient, "UseDeleteArchiveLogDests"), "1");
    EXPECT_EQ(property(oracle.subclient, "IsMaxBackupSetOrSectionSizeSelected"), "1");
    // RacDataStreams was sent to a plain Oracle subclient, so its property must not exist,
    // although the request as a whole was accepted.
    EXPECT_EQ(property(oracle.subclient, "DataBackupStreams"), "");
    // The size selection names both choices, and the order tells the direction: for 1 the first
    // comment has [Section Size] and the second [Max BackupSet Size]. The next request sends 0 and
    // expects the two names exchanged.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 6",
                  "  53000604 [Util_File] [Util_vol]",
                  "  530002D0 [0]",
                  "  5300026B [0]",
                  "  5300026D [0]",
                  "  53000549 [Section Size]",
                  "  5300054A [Max BackupSet Size]",
              }));

    // table browse on removes both reference times, on its own reason
    forgetRecords();
    // Builds on the state left by the first request: BackupTime:1 is already gone, so only
    // BackupTime:2 is left to be closed, and the size selection goes from 1 back to 0. The records
    // were cleared just before, so that the next alert is compared alone.
    RequestItems browse = editOf(oracle);
    browse.u32(itemId(Item::OracleTableBrowse), 1).u32(itemId(Item::OracleSizeLimitSelected), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(browse); });
        ASSERT_TRUE(edited(answer));
        // Row 3 still shows created=0 because it came from store, while row 10 has a creation time
        // because the first request wrote it. Both are closed here, but only the size selection
        // gets a new row, id 12.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=10 componentNameId=6 attrName=IsMaxBackupSetOrSectionSizeSelected attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:2 attrType=1 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=IsMaxBackupSetOrSectionSizeSelected attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=IsMaxBackupSetOrSectionSizeSelected attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:2 attrType=1 attrVal=1700000100 created=0 modified=<time> hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=122 subclientId=6 whomId=1 comments=0x53000293 (0)\n0x53000549 (Max BackupSet Size)\n0x5300054A (Section Size)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000549 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000549 argumentType=11 sequence=2 text=Max BackupSet Size
  eventMessageId=0x4A00003F commentMessageId=0x5300054A argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300054A argumentType=11 sequence=3 text=Section Size
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0); 0x53000549 (Max BackupSet Size); 0x5300054A (Section Size)]
)");
    }
    EXPECT_EQ(property(oracle.subclient, "BackupTime:2"), "");
    EXPECT_EQ(property(oracle.subclient, "EnableTableBrowse"), "1");
    // The comment for the table browse carries the old value 0. The two size comments keep their
    // message ids from the first request and exchange only the names.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 6",
                  "  53000293 [0]",
                  "  53000549 [Max BackupSet Size]",
                  "  5300054A [Section Size]",
              }));

    // a device of no name
    forgetRecords();
    RequestItems device = editOf(oracle);
    // 7 is stored as it was sent even though the alert has no name for it: the argument for the
    // new device is empty, the one for the old device 3 is filled. No reference time is left at
    // this point, so the device is the only property that changes.
    device.u32(itemId(Item::OracleBackupDevice), 7);
    {
        const auto [answer, outcome] = whole([&] { return send(device); });
        ASSERT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=5 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=3 created=<time> modified=<time> hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=122 subclientId=6 whomId=1 comments=0x53000604 (Util_Vol, )
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_Vol
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Util_Vol, )]
)");
    }
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 6",
                  "  53000604 [Util_Vol] []",
              }));

    // the device and the size selection sent again change nothing
    RequestItems again = editOf(oracle);
    // Sends the values that are current now. The alert of the device step has not been cleared,
    // and the outcome still says that there are no records, because whole reports what the run
    // itself adds.
    again.u32(itemId(Item::OracleBackupDevice), 7).u32(itemId(Item::OracleSizeLimitSelected), 0);
    // The second member of the pair is the outcome text. Result 0 and status code 1 show that a
    // request that changes nothing counts as a success.
    EXPECT_EQ(whole([&] { return send(again); }).second, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)");
}

TEST_F(DatabaseItemsTest, RacItemsApplyToRacSubclientsOnly) {
    const Target rac = addDatabaseSubclient(kOracleRac);
    // Starts with the archive log on, so that an option of 0 has something to switch off.
    store(rac.subclient, "BackupArchiveLog", "1");
    RequestItems items = editOf(rac);
    // The archive-log option feeds two properties: BackupArchiveLog gets on or off, and
    // BackupArchiveLogOption gets the number itself. Option 0 therefore stores 0 and 0, and option
    // 3 further down stores 1 and 3.
    items.u32(itemId(Item::RacDataStreams), 4)
        .u32(itemId(Item::RacLogStreams), 2)
        .u32(itemId(Item::RacArchiveLogOption), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // BackupArchiveLogOption gets a row even for 0 over nothing, unlike the on/off settings of
        // the Oracle cases, where 0 over nothing writes no row. The two stream items give old and
        // new, with 0 standing for the missing old value.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=BackupArchiveLog attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupArchiveLog attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DataBackupStreams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=180 subclientId=6 whomId=1 comments=0x53000259 (0, 4)\n0x5300025A (0, 2)
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=6 sequence=1 text=4
  eventMessageId=0x4A00003F commentMessageId=0x5300025A argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300025A argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300025A argumentType=6 sequence=2 text=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x53000259 (0, 4); 0x5300025A (0, 2)]
)");
    }
    // The two stream properties of a RAC subclient differ in the form of their names: the one for
    // data has no spaces, the one for logs has them. The strings must match the stored names
    // exactly.
    EXPECT_EQ(property(rac.subclient, "DataBackupStreams"), "4");
    EXPECT_EQ(property(rac.subclient, "Log Backup Streams"), "2");
    EXPECT_EQ(property(rac.subclient, "BackupArchiveLog"), "0");
    EXPECT_EQ(property(rac.subclient, "BackupArchiveLogOption"), "0");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 80 instance 1 backup set 180 subclient 6",
                  "  53000259 [0] [4]",
                  "  5300025A [0] [2]",
              }))
        << "the option 0 records nothing";

    forgetRecords();
    RequestItems option = editOf(rac);
    // Goes from option 0 to 3, so both rows written by the first request, 4 and 5, are closed and
    // replaced by 6 and 7.
    option.u32(itemId(Item::RacArchiveLogOption), 3);
    {
        const auto [answer, outcome] = whole([&] { return send(option); });
        ASSERT_TRUE(edited(answer));
        // A single comment covers the two changed properties. Its argument is the old on/off value
        // 0; the option number 3 does not appear in the alert.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=4 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=6 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=180 subclientId=6 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
)");
    }
    EXPECT_EQ(property(rac.subclient, "BackupArchiveLog"), "1");
    EXPECT_EQ(property(rac.subclient, "BackupArchiveLogOption"), "3");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 80 instance 1 backup set 180 subclient 6",
                  "  5300026D [0]",
              }));
}

// The commit stores a RAC subclient's stream entries as its two node lists.
TEST_F(DatabaseItemsTest, TheCommitStoresTheRacStreamLists) {
    const Target rac = addDatabaseSubclient(kOracleRac);
    RequestItems items = editOf(rac);
    // Each pair is one stream entry of 8 bytes. The six numbers are all different, so an exchange
    // inside a pair or between the data and the log list would show.
    const std::string first = pair32(3, 4), second = pair32(5, 6), log = pair32(8, 9);
    // The entries are collected one by one while the request is read, and the commit stores them
    // as lists, so the commit item has to come last. The length is passed along because the bytes
    // contain zeros.
    items.add(itemId(Item::RacDataNode), first.data(), 8)
        .add(itemId(Item::RacDataNode), second.data(), 8)
        .add(itemId(Item::RacLogNode), log.data(), 8)
        .u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // Each list becomes one text in which every number follows "1:". The data text starts with
        // the number of entries, 2, and goes on with 3, 4, 1 and 5, 6, 2: the two halves of an
        // entry and its position. The log text is 1 entry with 8, 9, 1. In the answer the backup
        // set 180 appears as the byte \xB4.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \xB4\x00\x00\x00set\x00
  2013 SubclientEntry: \x06\x00\x00\x00db\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:21:31:41:11:51:61:2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:11:81:91:1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (set)
  messageId=0x550000D3 text=0x550000D3 (db)
)");
    }
    // The leading :: is needed because the variable being declared is called rows too, and inside
    // its own initialiser the plain name would mean the variable. The query takes current rows
    // only.
    std::vector<DbRow> rows = ::rows(
        "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrType = ?2 "
        "AND modified = 0",
        {rac.subclient, OracleRACDBProperty::kTypeCode});
    std::vector<std::string> lists;
    // Reads the stored text back through the property class, so the check covers the way from the
    // request to the table and back, and not only the spelling of the text.
    for (const DbRow& row : rows) {
        std::list<uint64_t> nodes, values, positions;
        OracleRACDBProperty(ApplProperty(row[0].asText(), OracleRACDBProperty::kTypeCode, row[1].asText(), 0))
            .GetValue(nodes, values, positions);
        std::string text = row[0].asText();
        // Walks the three lists in step and stops at the end of the first, so it needs the other
        // two to be at least as long. An entry is written as node/value@position, for example
        // 3/4@1.
        for (auto n = nodes.begin(), v = values.begin(), p = positions.begin(); n != nodes.end(); ++n, ++v, ++p)
            text += " " + std::to_string(*n) + "/" + std::to_string(*v) + "@" + std::to_string(*p);
        lists.push_back(text);
    }
    // The query has no ORDER BY, so the texts are sorted to make the comparison independent of the
    // order of the rows.
    std::sort(lists.begin(), lists.end());
    // Positions count from 1 within each list: the single log entry has position 1 although two
    // data entries came before it in the request.
    EXPECT_EQ(lists, (std::vector<std::string>{"KZ_ORACLE_RAC_DATA_PROPERTIES 3/4@1 5/6@2",
                                               "KZ_ORACLE_RAC_LOG_PROPERTIES 8/9@1"}));
}

// The commit keeps a SQL Server subclient's databases and file groups as
// properties, one each: what the list names stays, what it drops goes.
TEST_F(DatabaseItemsTest, TheCommitSynchronisesTheSqlServerLists) {
    // Inside this test the name sql means this target and hides the helper function that runs
    // statements, so a statement cannot be run here with a plain sql(...) call.
    const Target sql = addDatabaseSubclient(kSqlServer);
    // Builds a record of fixed size filled with zeros, with two numbers at offsets 0 and 4 and the
    // path at pathAt. replace swaps as many bytes as the path is long, so the size stays the same,
    // and the zeros after the path end it.
    auto record = [](size_t size, size_t pathAt, uint32_t first, uint32_t second, const std::string& path) {
        std::string bytes(size, '\0');
        std::memcpy(bytes.data(), &first, 4);
        std::memcpy(bytes.data() + 4, &second, 4);
        bytes.replace(pathAt, path.size(), path);
        return bytes;
    };
    // Makes a new request for every commit, so nothing carries over from the one before except
    // what is in the database. The lengths 1296 and 1032 are fixed per item, and the records
    // passed in must be at least that long. An empty vector sends no item of that kind.
    auto commit = [&](const std::vector<std::string>& databases, const std::vector<std::string>& fileGroups) {
        RequestItems items = editOf(sql);
        for (const std::string& d : databases) items.add(itemId(Item::SqlDatabaseRecord), d.data(), 1296);
        for (const std::string& f : fileGroups) items.add(itemId(Item::SqlFileGroupRecord), f.data(), 1032);
        items.u32(itemId(Item::SubclientCommit), 0);
        return edited(send(items));
    };
    // Looks at current rows of one property type. The names come sorted, so "hr" is expected
    // before "sales" although it was sent second.
    auto stored = [&](int type) {
        return column(
            "SELECT attrName FROM APP_SubClientProp WHERE componentNameId = " + std::to_string(sql.subclient) +
            " AND attrType = " + std::to_string(type) + " AND modified = 0 ORDER BY attrName");
    };
    // Database records carry the path at offset 16, file-group records at offset 8. The doubled
    // backslash is a single one in the data, and the file group is stored with exactly this path.
    // Databases are kept as type 118 and file groups as type 119.
    ASSERT_TRUE(commit({record(1296, 16, 7, 0, "sales"), record(1296, 16, 8, 0, "hr")},
                       {record(1032, 8, 1, 2, "sales\\PRIMARY")}));
    EXPECT_EQ(stored(118), (std::vector<std::string>{"hr", "sales"}));
    EXPECT_EQ(stored(119), (std::vector<std::string>{"sales\\PRIMARY"}));
    EXPECT_NE(property(sql.subclient, "ChangeTime"), "") << "a change of the lists stamps the subclient";

    // The two lists are treated apart. The database list is present and lacks "hr", so that
    // property is closed; no file-group item is present at all, so the stored file group is not
    // compared with anything and stays.
    ASSERT_TRUE(commit({record(1296, 16, 7, 0, "sales")}, {}));
    EXPECT_EQ(stored(118), (std::vector<std::string>{"sales"}));
    EXPECT_EQ(stored(119), (std::vector<std::string>{"sales\\PRIMARY"})) << "no file-group list leaves them";
}

// The commit item writes the archive-log destinations of an Oracle subclient
// and the partition streams of a Db2 one before the commit.
TEST_F(DatabaseItemsTest, TheCommitItemWritesTheDestinationsAndTheDb2Streams) {
    const Target oracle = addDatabaseSubclient(kOracle);
    RequestItems items = editOf(oracle);
    // An item that is repeated adds one more destination. The commit joins them into one property
    // per kind and ends each with a line break, which is why a single "/old" is stored with a line
    // break too.
    items.text(itemId(Item::BackupArchiveLogDestination), "/arch1")
        .text(itemId(Item::BackupArchiveLogDestination), "/arch2")
        .text(itemId(Item::DeleteArchiveLogDestination), "/old")
        .u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // In the set entry the id 122 is shown as the letter z, because printable bytes are shown
        // as characters. No alert is expected for the destinations, only the audit record of the
        // commit.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: z\x00\x00\x00set\x00
  2013 SubclientEntry: \x06\x00\x00\x00db\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupArchiveLogDests attrType=1 attrVal=/arch1\n/arch2\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DeleteArchiveLogDests attrType=1 attrVal=/old\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (db)
)");
    }
    EXPECT_EQ(property(oracle.subclient, "BackupArchiveLogDests"), "/arch1\n/arch2\n");
    EXPECT_EQ(property(oracle.subclient, "DeleteArchiveLogDests"), "/old\n");

    // The Oracle subclient is left in place, so this one gets id 7 in set 137, and the last check
    // can compare the two.
    const Target db2 = addDatabaseSubclient(kDb2);
    // An entry holds the partition at offset 0 and the number of streams at offset 8, both as
    // signed 64-bit numbers.
    auto streams = [](int64_t partition, int64_t count) {
        std::string bytes(16, '\0');
        std::memcpy(bytes.data(), &partition, 8);
        std::memcpy(bytes.data() + 8, &count, 8);
        return bytes;
    };
    const std::string first = streams(1, 2), second = streams(3, 4);
    RequestItems db2Items = editOf(db2);
    // The entries are joined into one text, with a comma inside a pair and a space between pairs:
    // (1, 2) and (3, 4) give "1,2 3,4". The text is stored when the commit comes.
    db2Items.add(itemId(Item::Db2PartitionStreams), first.data(), 16)
        .add(itemId(Item::Db2PartitionStreams), second.data(), 16)
        .u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(db2Items); });
        ASSERT_TRUE(edited(answer));
        // The property gets row id 3 since the Oracle half of the test used 1 and 2. The set id
        // 137 appears as the byte \x89.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x89\x00\x00\x00set\x00
  2013 SubclientEntry: \x07\x00\x00\x00db\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=7 attrName=DataPartitionStreams attrType=1 attrVal=1,2 3,4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (db)
)");
    }
    EXPECT_EQ(property(db2.subclient, "DataPartitionStreams"), "1,2 3,4");
    EXPECT_EQ(property(oracle.subclient, "DataPartitionStreams"), "") << "only the Db2 subclient takes the text";
}

// The commit keeps the Sybase, Sybase IQ, MySQL and PostgreSQL entries as
// properties of the agent's type, one each, made from their records.
TEST_F(DatabaseItemsTest, TheCommitSynchronisesTheOtherDatabaseLists) {
    // One agent with the item that carries its databases, the size of that record, the offset of
    // the name in it and the type under which the names are stored.
    struct Case {
        uint32_t appType;
        ItemId item;
        size_t size, nameAt;
        int propertyType;
    };
    // The offsets decide whether the right name is found: Sybase has it at 88 and Sybase IQ at 16
    // in records of the same size, while MySQL and PostgreSQL share one layout. A wrong offset
    // here would give an empty or shortened name.
    const Case cases[] = {
        {kSybase, Item::SybaseDatabase, 216, 88, SybaseProperty::kTypeCode},
        {126, Item::SybaseIqDataspace, 216, 16, SybaseIQProperty::kTypeCode},
        {kMySql, Item::MySqlDatabase, 88, 24, MySqlProperty::kTypeCode},
        {kPostgreSql, Item::PostgreSqlDatabase, 88, 24, PostgreSqlProperty::kTypeCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appType);
        const Target target = addDatabaseSubclient(c.appType);
        // Sends one record per name and then the commit. An empty vector leaves a request with the
        // commit alone, which the last step below uses.
        auto commit = [&](const std::vector<std::string>& names) {
            RequestItems items = editOf(target);
            for (const std::string& name : names) {
                // The record starts as zeros, so the name is ended by the bytes after it. The
                // first 8 bytes hold a size of 4096 for every record; the checks look at the names
                // only.
                std::string record(c.size, '\0');
                const int64_t size = 4096;
                std::memcpy(record.data(), &size, 8);
                record.replace(c.nameAt, name.size(), name);
                items.add(itemId(c.item), record.data(), static_cast<uint32_t>(record.size()));
            }
            items.u32(itemId(Item::SubclientCommit), 0);
            return edited(send(items));
        };
        // Filters on the subclient as well as on the type. That keeps the rows of earlier rounds
        // out, since their properties are not deleted.
        auto stored = [&] {
            return column(
                "SELECT attrName FROM APP_SubClientProp WHERE componentNameId = " + std::to_string(target.subclient) +
                " AND attrType = " + std::to_string(c.propertyType) + " AND modified = 0 ORDER BY attrName");
        };
        // Three commits on the same subclient: two names are stored, then a list without "hr"
        // removes it, then a request without entries changes nothing. The order matters because
        // each step starts from what the one before left.
        ASSERT_TRUE(commit({"sales", "hr"}));
        EXPECT_EQ(stored(), (std::vector<std::string>{"hr", "sales"}));
        ASSERT_TRUE(commit({"sales"}));
        EXPECT_EQ(stored(), (std::vector<std::string>{"sales"}));
        ASSERT_TRUE(commit({}));
        EXPECT_EQ(stored(), (std::vector<std::string>{"sales"})) << "no entries: the list is left alone";
        // Removes the subclients before the next agent. Their backup sets can stay because each
        // agent type of this table has a set id of its own.
        sql("DELETE FROM APP_Application");
    }
}

// A PostgreSQL default subclient holds what no other names: an empty list
// empties it.
TEST_F(DatabaseItemsTest, AnEmptyPostgreSqlListEmptiesTheDefaultSubclient) {
    const Target target = addDatabaseSubclient(kPostgreSql);
    // Written directly because store would give the row type 1, and the commit looks for the names
    // under the PostgreSQL type.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, 'sales', "
        "?2, '', 0)",
        {target.subclient, PostgreSqlProperty::kTypeCode});
    // Sets the bit 8 that marks the default subclient and leaves the other bits as they are.
    // Without this mark a commit without entries leaves the stored list alone, as the PostgreSQL
    // round of the test before shows.
    sql("UPDATE APP_Application SET subclientStatus = subclientStatus | 8 WHERE id = ?1", {target.subclient});
    RequestItems items = editOf(target);
    // The commit is the only item after the naming ones, so the list of databases in the request
    // is empty.
    items.u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // Row 1 is closed and nothing takes its place, so "sales" is gone from the current list.
        // The content message appears twice, once in the audit record and once as the comment of
        // an alert, whereas the other commits of this test file that store lists record the audit
        // alone.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \xE1\x00\x00\x00set\x00
  2013 SubclientEntry: \x06\x00\x00\x00db\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=sales attrType=122 attrVal= created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=sales attrType=122 attrVal= created=0 modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (db)
  messageId=0x53000308 text=The content changed from [] to [].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=1 backupsetId=225 subclientId=6 whomId=1 comments=The content changed from [] to [].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [The content changed from [] to [].]
)");
    }
    // Counts current rows only, because the closed row for "sales" is still in the table.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrType = ?2 AND "
                     "modified = 0",
                     {target.subclient, PostgreSqlProperty::kTypeCode}),
              0);
}

// The lists that the commit consumes, filled by the items' own writers.
TEST_F(DatabaseItemsTest, ListItemsFillTheRequestObject) {
    // The request object is built by hand and the item writers are called directly, without a
    // request being sent. That makes the lists visible in sc as they stand before a commit uses
    // them.
    Envelope env;
    EvEvent event;
    EvSubClient sc;
    SubclientEdit edit(sc, env.operator->(), event);
    // Does by hand what comes before a writer runs: it sets the id and the length of the item and
    // puts its bytes in the buffer of sc. The bytes must fit in that buffer; the longest used here
    // are the 1296 of the SQL Server record.
    auto apply = [&](ItemId item, const std::string& bytes) {
        edit.itemId = itemId(item);
        edit.itemLength = static_cast<unsigned>(bytes.size());
        // Clears what the item before left behind. A short item after a long one would otherwise
        // be followed by old bytes, and a text without its own ending zero would run on into them.
        sc.m_itemBuffer.fill('\0');
        std::memcpy(sc.m_itemBuffer.data(), bytes.data(), bytes.size());
        // The lookup is used without a null check, so each item passed in must have a writer. Next
        // is expected even where the writer ignores the item for the agent type.
        EXPECT_EQ(findEditorItem(itemId(item))->writer->apply(edit), ItemEnd::Next);
    };
    // Same layout as the partition entries of a Db2 request: two signed 64-bit numbers in 16
    // bytes.
    auto int64Pair = [](int64_t first, int64_t second) {
        std::string bytes(16, '\0');
        std::memcpy(bytes.data(), &first, 8);
        std::memcpy(bytes.data() + 8, &second, 8);
        return bytes;
    };
    sc.m_appType = kOracle;
    // The entry for a plain Oracle subclient is skipped without an error, and the check of the
    // positions below shows that it does not use up a position either.
    apply(Item::RacDataNode, pair32(1, 1));
    EXPECT_TRUE(sc.m_racDataLists.first.empty()) << "not a RAC subclient";
    sc.m_appType = kOracleRac;
    apply(Item::RacDataNode, pair32(3, 4));
    apply(Item::RacDataNode, pair32(5, 6));
    apply(Item::RacLogNode, pair32(8, 9));
    // The halves of the pairs go into two lists that run in parallel: (3, 4) and (5, 6) become 3,
    // 5 and 4, 6. The positions are counted from 1 for each list, so the log entry starts at 1
    // again.
    EXPECT_EQ(sc.m_racDataLists.first, (std::list<uint64_t>{3, 5}));
    EXPECT_EQ(sc.m_racDataLists.second, (std::list<uint64_t>{4, 6}));
    EXPECT_EQ(sc.m_racDataLists.positions, (std::list<uint64_t>{1, 2}));
    EXPECT_EQ(sc.m_racLogLists.positions, (std::list<uint64_t>{1}));
    // The lengths 7 and 5 include the ending zero, which a string made from the literal alone
    // would lose. The collected destinations no longer contain it.
    apply(Item::BackupArchiveLogDestination, std::string("/arch1\0", 7));
    apply(Item::BackupArchiveLogDestination, std::string("/arch2\0", 7));
    apply(Item::DeleteArchiveLogDestination, std::string("/old\0", 5));
    EXPECT_EQ(sc.m_backupArchiveLogDests, (std::list<std::string>{"/arch1", "/arch2"}));
    EXPECT_EQ(sc.m_deleteArchiveLogDests, (std::list<std::string>{"/old"}));
    // The agent type is still RAC here, and the streams are collected all the same. The negative
    // number in the second entry shows that the values are written with their sign: "3,-4".
    apply(Item::Db2PartitionStreams, int64Pair(1, 2));
    apply(Item::Db2PartitionStreams, int64Pair(3, -4));
    EXPECT_TRUE(sc.m_db2TextReceived);
    EXPECT_EQ(sc.m_db2Text, "1,2 3,-4");

    // The record is filled with letters instead of zeros, so the path "master" is right only if it
    // ends at its own zero. Just the first 1296 of the 1400 bytes are passed on, the size of the
    // record.
    std::string database(1400, 'd');
    std::memcpy(database.data() + 16, "master\0", 7);
    // Set by hand so that the effect of the next entry can be seen: the SQL Server entry clears
    // the mark, the MySQL entry sets it again, and the Sybase IQ entry clears it once more.
    sc.m_contentReceived = true;
    apply(Item::SqlDatabaseRecord, database.substr(0, 1296));
    // 40 bytes are fewer than the 88 of a full MySQL record, but they reach past the name at
    // offset 24, so "shop" is still found.
    std::string mySql(40, '\0');
    std::memcpy(mySql.data() + 24, "shop", 4);
    apply(Item::MySqlDatabase, mySql);
    ASSERT_EQ(sc.m_sqlDatabases.size(), 1u);
    EXPECT_EQ(sc.m_sqlDatabases.front().path(), "master");
    ASSERT_EQ(sc.m_mySqlDatabases.size(), 1u);
    EXPECT_TRUE(sc.m_contentReceived) << "the MySQL entry sets the mark the SQL Server entry cleared";
    // Passes the MySQL bytes to an item that looks for its name at offset 16. There are zeros at
    // that place, so the name is empty.
    apply(Item::SybaseIqDataspace, mySql);
    EXPECT_FALSE(sc.m_contentReceived);
    // Every kind of database entry also adds its path to one shared list, in the order of arrival.
    // The Sybase IQ entry adds its empty name too, which gives the "" at the end.
    std::vector<std::string> paths;
    for (const std::string* path : sc.m_contentToAdd->getList()) paths.push_back(*path);
    EXPECT_EQ(paths, (std::vector<std::string>{"master", "shop", ""}));
}

TEST_F(DatabaseItemsTest, ContentRecordsAreCutOrPaddedToTheirSize) {
    // Longer than the record of 1032 bytes and filled with letters, so it shows both the cut at
    // the end and the path stopping at its zero. The path begins at offset 8, after the two
    // numbers.
    std::string longer(1100, 'x');
    std::memcpy(longer.data() + 8, "FG1\0", 4);
    const SQLFFGItem cut = SQLFFGItem::fromItem(longer.data(), longer.size());
    EXPECT_EQ(cut.path(), "FG1");
    // 1031 is the last byte of the record. It still holds the letter from the input, so the record
    // is filled to its end and not cut at the path.
    EXPECT_EQ(cut.bytes[1031], 'x');
    // 8 bytes stand in for the two numbers, and the path takes the last 4. There is no ending zero
    // in the input; the path can end only because the rest of the record is filled with zeros.
    const std::string shorter("abcdefghPATH", 12);
    const SQLFFGItem padded = SQLFFGItem::fromItem(shorter.data(), shorter.size());
    EXPECT_EQ(padded.path(), "PATH");
    // Byte 12 is the first one after the input and byte 1031 the last of the record, so both ends
    // of the padding are checked.
    EXPECT_EQ(padded.bytes[12], '\0');
    EXPECT_EQ(padded.bytes[1031], '\0');
}

TEST_F(DatabaseItemsTest, SqlServerItems) {
    const Target sql81 = addDatabaseSubclient(kSqlServer);
    // Gives the stream setting an old value, so its comment reads [1] [4]. The other settings
    // start without a row and show 0 or an empty text as the old value.
    store(sql81.subclient, "Data Backup Streams", "1");
    RequestItems items = editOf(sql81);
    // The new rows follow the order of the items, which shows where each value goes:
    // SqlIntegrityCheck ends up in UseProxy and NextFullAllowed in BkpCOnversion. These property
    // names are stored data, so their spelling has to be kept as it is.
    items.u32(itemId(Item::DataBackupStreams), 4)
        .text(itemId(Item::SqlStagingDirectory), "/stage")
        .u32(itemId(Item::SqlBlockSize), 65536)
        .u32(itemId(Item::OnDemandSubclient), 1)
        .u32(itemId(Item::SqlIntegrityCheck), 1)
        .u32(itemId(Item::NextFullAllowed), 2)
        .u32(itemId(Item::SqlSubclientType), 3);
    // The item is made of a 4-byte database id followed by the name with its ending zero, 10 bytes
    // here. It is split into two properties, FFGDbId with 7 and FFGDbName with "sales".
    std::string group(4, '\0');
    const uint32_t database = 7;
    std::memcpy(group.data(), &database, 4);
    group += std::string("sales\0", 6);
    items.add(itemId(Item::SqlFileGroupDatabase), group.data(), static_cast<uint32_t>(group.size()));
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // The id and the subclient type are stored as numbers of type 7, the directory and the
        // database name as text of type 1. The minus line belongs to the stream setting, the only
        // one that had a row before.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=Data Backup Streams attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Data Backup Streams attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=FFGDbName attrType=1 attrVal=sales created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Data Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupStagingDirectory attrType=1 attrVal=/stage created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Tunable_BlockSize attrType=7 attrVal=65536 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=OnDemandSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=UseProxy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=BkpCOnversion attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=SQLSubclientType attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=FFGDbId attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=181 subclientId=6 whomId=1 comments=0x53000259 (1, 4)\n0x53000353 (, /stage)\n0x530003C8 (0, 65536)\n0x5300053E\n0x53000309 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=6 sequence=1 text=4
  eventMessageId=0x4A00003F commentMessageId=0x53000353 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000353 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000353 argumentType=11 sequence=2 text=/stage
  eventMessageId=0x4A00003F commentMessageId=0x530003C8 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530003C8 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530003C8 argumentType=6 sequence=3 text=65536
  eventMessageId=0x4A00003F commentMessageId=0x5300053E argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000309 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x53000309 argumentType=5 sequence=5
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000259 (1, 4); 0x53000353 (, /stage); 0x530003C8 (0, 65536); 0x5300053E; 0x53000309 (0)]
)");
    }
    EXPECT_EQ(property(sql81.subclient, "Data Backup Streams"), "4");
    EXPECT_EQ(property(sql81.subclient, "Log Backup Streams"), "") << "type 81 keeps its log streams";
    EXPECT_EQ(property(sql81.subclient, "BackupStagingDirectory"), "/stage");
    EXPECT_EQ(property(sql81.subclient, "Tunable_BlockSize"), "65536");
    EXPECT_EQ(property(sql81.subclient, "OnDemandSubclient"), "1");
    EXPECT_EQ(property(sql81.subclient, "UseProxy"), "1");
    EXPECT_EQ(property(sql81.subclient, "BkpCOnversion"), "2");
    EXPECT_EQ(property(sql81.subclient, "SQLSubclientType"), "3");
    EXPECT_EQ(property(sql81.subclient, "FFGDbId"), "7");
    EXPECT_EQ(property(sql81.subclient, "FFGDbName"), "sales");
    // Not every stored setting is announced: the subclient type, the file-group database and
    // NextFullAllowed leave no comment. The on-demand setting has a comment without arguments.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 81 instance 1 backup set 181 subclient 6",
                  "  53000259 [1] [4]",
                  "  53000353 [] [/stage]",
                  "  530003C8 [0] [65536]",
                  "  5300053E",
                  "  53000309 [0]",
              }));
}

TEST_F(DatabaseItemsTest, SqlServerKind78SetsBothStreamsAndRecordsItsTimeOut) {
    const Target kind78 = addDatabaseSubclient(78);
    // The same value as the request sends, so that an unchanged time-out can be told from a
    // changed one.
    store(kind78.subclient, "VDITimeout", "300");
    RequestItems items = editOf(kind78);
    // For agent 78 one stream item sets the data and the log streams together, while type 81 in
    // the test before changes only the data streams. The block size is sent to show that this
    // agent leaves it alone.
    items.u32(itemId(Item::DataBackupStreams), 4)
        .u32(itemId(Item::VdiTimeout), 300)
        .u32(itemId(Item::SqlBlockSize), 512);  // type 81 only
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // The new rows start at id 2 and there is no minus line, so the time-out row was not
        // touched. The two stream rows share one comment.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=6 attrName=Data Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 instanceId=1 backupsetId=178 subclientId=6 whomId=1 comments=0x53000259 (0, 4)\n0x530001F5 (300, 300)
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=6 sequence=1 text=4
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=2 text=300
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=2 text=300
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x53000259 (0, 4); 0x530001F5 (300, 300)]
)");
    }
    EXPECT_EQ(property(kind78.subclient, "Data Backup Streams"), "4");
    EXPECT_EQ(property(kind78.subclient, "Log Backup Streams"), "4");
    EXPECT_EQ(property(kind78.subclient, "Tunable_BlockSize"), "");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 78 instance 1 backup set 178 subclient 6",
                  "  53000259 [0] [4]",
                  "  530001F5 [300] [300]",
              }))
        << "an unchanged time-out is still recorded";
}

TEST_F(DatabaseItemsTest, SybaseItems) {
    const Target sybase = addDatabaseSubclient(kSybase);
    // The stored instance 9 is the same as the one in the request, but the stored client 4 is not.
    // This shows which of the two numbers decides whether the configured instance has changed.
    store(sybase.subclient, "UseConfiguredInstanceId", "9");
    store(sybase.subclient, "UseConfiguredClientId", "4");
    RequestItems items = editOf(sybase);
    // The layout is the client, the instance and then the name with its ending zero. With 6 and 9
    // only the client differs from the stored values, and neither it nor the name "other" is taken
    // over because the instance is the same.
    std::string configured = pair32(6, 9) + std::string("other\0", 6);
    // Enabled is sent as 2 to separate the two tests made on the number: it is stored as 1, since
    // it is not zero, but the comment is the one for switching off.
    items.u32(itemId(Item::SybaseAuxServerEnabled), 2)
        .text(itemId(Item::SybaseAuxServerUserAgain), "sa")
        .add(itemId(Item::SybaseConfiguredInstance), configured.data(), static_cast<uint32_t>(configured.size()))
        .u32(itemId(Item::SybaseDataStreams), 3);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // The new rows have the ids 3 to 5 and nothing is closed: the two configured values stay
        // as they were stored. The user gets a text row, the other two settings get number rows.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=6 attrName=IsAuxilaryServerEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=AuxilaryServerUser attrType=1 attrVal=sa created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=DataBackupStreams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=5 instanceId=1 backupsetId=105 subclientId=6 whomId=1 comments=0x530005A2\n0x530005C3 (, sa)\n0x53000259 (0, 3)
  eventMessageId=0x4A00003F commentMessageId=0x530005A2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005C3 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005C3 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005C3 argumentType=11 sequence=2 text=sa
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000259 argumentType=6 sequence=3 text=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [5] user [1] [0x530005A2; 0x530005C3 (, sa); 0x53000259 (0, 3)]
)");
    }
    EXPECT_EQ(property(sybase.subclient, "IsAuxilaryServerEnabled"), "1");
    EXPECT_EQ(property(sybase.subclient, "AuxilaryServerUser"), "sa");
    EXPECT_EQ(property(sybase.subclient, "UseConfiguredClientId"), "4") << "the instance is unchanged";
    EXPECT_EQ(property(sybase.subclient, "UseConfiguredInstanceName"), "");
    EXPECT_EQ(property(sybase.subclient, "DataBackupStreams"), "3");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 5 instance 1 backup set 105 subclient 6",
                  "  530005A2",
                  "  530005C3 [] [sa]",
                  "  53000259 [0] [3]",
              }))
        << "2 sets the flag and records the off id";
}

TEST_F(DatabaseItemsTest, MySqlProxyForcesAFullTwiceWhenSwitchedOff) {
    const Target mySql = addDatabaseSubclient(kMySql);
    // The proxy has to be on before the request, since the test is about switching it off. The
    // time gives the forced full something to remove.
    store(mySql.subclient, "UseProxyForBackup", "1");
    store(mySql.subclient, "BackupTime:1", "1700000000");
    RequestItems items = editOf(mySql);
    items.u32(itemId(Item::MySqlUseProxy), 0).u32(itemId(Item::MySqlFailOverToProduction), 1);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // BackupTime:1 is closed, but no ReasonForClearBackupTime row is written, unlike the
        // Oracle device and the block-level setting. The two comments carry no arguments.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=UseProxyForBackup attrType=1 attrVal=1 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=1700000000 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseProxyForBackup attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=UseProxyForBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=FailOverToProduction attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=104 instanceId=1 backupsetId=204 subclientId=6 whomId=1 comments=0x53000459\n0x5300045A
  eventMessageId=0x4A00003F commentMessageId=0x53000459 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300045A argumentType=14 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [104] user [1] [0x53000459; 0x5300045A]
)");
    }
    EXPECT_EQ(property(mySql.subclient, "UseProxyForBackup"), "0");
    EXPECT_EQ(property(mySql.subclient, "BackupTime:1"), "");
    EXPECT_EQ(property(mySql.subclient, "FailOverToProduction"), "1");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 104 instance 1 backup set 204 subclient 6",
                  "  53000459",
                  "  5300045A",
              }));

    // The same proxy item for another agent is accepted with result 0 and leaves neither a row nor
    // a record. The MySQL subclient stays in the database, which does no harm as the outcome shows
    // changes only.
    const Target sybase = addDatabaseSubclient(kSybase);
    RequestItems other = editOf(sybase);
    other.u32(itemId(Item::MySqlUseProxy), 1);
    {
        const auto [answer, outcome] = whole([&] { return send(other); });
        ASSERT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)");
    }
    EXPECT_EQ(property(sybase.subclient, "UseProxyForBackup"), "") << "another agent type changes nothing";
}

TEST_F(DatabaseItemsTest, Db2Items) {
    const Target db2 = addDatabaseSubclient(kDb2);
    // Starts with the data backup on, so that the flags, which do not include it, are seen to
    // switch it off.
    store(db2.subclient, "BackupDataValue", "1");
    RequestItems items = editOf(db2);
    std::string streams(16, '\0');
    // Two entries side by side: the first copy takes 1 and 2, the second, from pairs + 2, takes 3
    // and 4.
    const int64_t pairs[4] = {1, 2, 3, 4};
    // One number holds several switches. 0x11 has two bits set, and two settings come on,
    // BackupArchiveLog and DB2DisableSwitch; BackupDataValue goes from 1 to 0. Db2SettingD is
    // stored under the name Db2Parallelism.
    items.u32(itemId(Item::Db2BackupFlags), 0x11).u32(itemId(Item::Db2SettingD), 8);
    std::memcpy(streams.data(), pairs, 16);
    items.add(itemId(Item::Db2PartitionStreams), streams.data(), 16);
    std::memcpy(streams.data(), pairs + 2, 16);
    items.add(itemId(Item::Db2PartitionStreams), streams.data(), 16);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // There is no row for the partition streams although two entries were sent. They are only
        // collected while the items are read, and this request has no commit that would store
        // them.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=BackupDataValue attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDataValue attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupDataValue attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=DB2DisableSwitch attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=Db2Parallelism attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=37 instanceId=1 backupsetId=137 subclientId=6 whomId=1 comments=0x530002AB (0)\n0x5300026A (0)\n0x53000437 (0)\n0x530002AD (0, 8)
  eventMessageId=0x4A00003F commentMessageId=0x530002AB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002AB argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026A argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300026A argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000437 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000437 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002AD argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002AD argumentType=6 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002AD argumentType=6 sequence=4 text=8
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [37] user [1] [0x530002AB (0); 0x5300026A (0); 0x53000437 (0); 0x530002AD (0, 8)]
)");
    }
    EXPECT_EQ(property(db2.subclient, "BackupArchiveLog"), "1");
    EXPECT_EQ(property(db2.subclient, "DB2DisableSwitch"), "1");
    EXPECT_EQ(property(db2.subclient, "BackupDataValue"), "0");
    // Its switch is off in 0x11 and nothing was stored before, so no row is written and no comment
    // is given.
    EXPECT_EQ(property(db2.subclient, "LogBackupsOnlyValue"), "");
    EXPECT_EQ(property(db2.subclient, "Db2Parallelism"), "8");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 37 instance 1 backup set 137 subclient 6",
                  "  530002AB [0]",
                  "  5300026A [0]",
                  "  53000437 [0]",
                  "  530002AD [0] [8]",
              }));
}

TEST_F(DatabaseItemsTest, InformixFilesAreTwoFlags) {
    const Target informix = addDatabaseSubclient(kInformix);
    // Only the first of the two files is on at the start, so the request has to switch one off and
    // the other on.
    store(informix.subclient, "IXBAR", "1");
    RequestItems items = editOf(informix);
    // The number for the files is split into two settings: 2 is binary 10 and gives IXBAR 0 and
    // OnCFG 1. Both changed, so each has a comment of its own, and the backup mode follows with
    // old and new, [0] [1].
    items.u32(itemId(Item::InformixBackupFiles), 2).u32(itemId(Item::InformixBackupMode), 1);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=IXBAR attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=IXBAR attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=IXBAR attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=OnCFG attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupMode attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=3 instanceId=1 backupsetId=103 subclientId=6 whomId=1 comments=0x530002BA (0)\n0x530002B9 (0)\n0x5300029A (0, 1)
  eventMessageId=0x4A00003F commentMessageId=0x530002BA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002BA argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002B9 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300029A argumentType=6 sequence=3 text=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [3] user [1] [0x530002BA (0); 0x530002B9 (0); 0x5300029A (0, 1)]
)");
    }
    EXPECT_EQ(property(informix.subclient, "IXBAR"), "0");
    EXPECT_EQ(property(informix.subclient, "OnCFG"), "1");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 3 instance 1 backup set 103 subclient 6",
                  "  530002BA [0]",
                  "  530002B9 [0]",
                  "  5300029A [0] [1]",
              }));
}

TEST_F(DatabaseItemsTest, BlockLevelBackupForcesAFullEitherWay) {
    // The block-level setting is on in both cases; what differs is the number sent, the expected
    // alert and whether work is queued for the client.
    struct Case {
        std::string stored;
        uint32_t value;
        std::vector<std::string> comments;
        long long workItems;
    };
    // The second case sends 2 over a stored 1. It is not a switch to on, and yet it is stored as
    // 2, forces a full and gives the message 5300045F instead of 53000460. The alerts name
    // subclients 6 and 7, as each case seeds a new one.
    const Case cases[] = {
        {"1",
         0,
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 6",
          "  53000460 [0]"},
         1},  // switched off: the client hears of it
        {"1",
         2,
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 7",
          "  5300045F [0]"},
         0},
    };
    // Collects the outcomes of both cases, so one expected text after the loop covers them in
    // order.
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Only subclients in the sets of these tests are deleted, so the fixture's own stay. The
        // set has to go as well, because the next case seeds set 122 again.
        sql("DELETE FROM APP_Application WHERE backupSet > 100");
        sql("DELETE FROM APP_BackupSetName WHERE id > 100");
        sql("DELETE FROM APP_SubClientProp");
        forgetRecords();
        // The work queue is emptied too, so that an entry of the first case cannot be taken for
        // one of the second.
        sql("DELETE FROM APP_WorkQueue");
        const Target oracle = addDatabaseSubclient(kOracle);
        store(oracle.subclient, "UseBlockLevelBackup", c.stored);
        store(oracle.subclient, "BackupTime:1", "1700000000");
        RequestItems items = editOf(oracle);
        items.u32(itemId(Item::BlockLevelBackup), c.value);
        {
            const auto [answer, outcome] = whole([&] { return send(items); });
            ASSERT_TRUE(edited(answer));
            outcomes += outcome;
        }
        // The number itself is kept, so the second case must read "2" and not "1".
        EXPECT_EQ(property(oracle.subclient, "UseBlockLevelBackup"), std::to_string(c.value));
        EXPECT_EQ(property(oracle.subclient, "BackupTime:1"), "");
        // Unlike the switched-off MySQL proxy, this setting also notes a reason, 29, beside the
        // removed time. The Oracle device uses 31.
        EXPECT_EQ(property(oracle.subclient, "ReasonForClearBackupTime"), "29");
        EXPECT_EQ(recordedAlerts(), c.comments);
        // The entry is found by the subclient id in its details. Going from 1 to 0 must give
        // exactly one, going from 1 to 2 none.
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 15 AND clientId = 5 AND details = '" +
                         std::to_string(oracle.subclient) + "'"),
                  c.workItems);
    }
    // The two halves are the two cases. Property ids go on from 5 in the second half because
    // deleted rows do not free their ids, and the work queue line appears in the first half only.
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=UseBlockLevelBackup attrType=1 attrVal=1 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=1700000000 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseBlockLevelBackup attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=1 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=15 clientId=5 secondId=0 details=6 flags=0 queued=<time>
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=122 subclientId=6 whomId=1 comments=0x53000460 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000460 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000460 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000460 (0)]
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=5 componentNameId=7 attrName=UseBlockLevelBackup attrType=1 attrVal=1 created=0 modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=7 attrName=BackupTime:1 attrType=1 attrVal=1700000000 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=UseBlockLevelBackup attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=BackupTime:1 attrType=1 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=UseBlockLevelBackup attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=7 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=122 subclientId=7 whomId=1 comments=0x5300045F (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300045F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300045F argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x5300045F (0)]
)");
}

TEST_F(DatabaseItemsTest, ASecondSrmActionSubclientIsRefusedAndTheRequestRolledBack) {
    const Target mine = addDatabaseSubclient(kDataMigrator);
    // Placed in the same backup set as the first one, since the refusal looks at the other
    // subclients of the set.
    seedSubclient(5, 58, KZ_DEFAULT_INSTANCE_ID, mine.backupSet, "archiver");
    // Looked up by name: the set now holds two subclients, so the query by set that
    // addDatabaseSubclient uses would no longer be unambiguous.
    const auto other = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'archiver'"));
    store(other, "IncludeSRMaction", "1");
    RequestItems items = editOf(mine);
    // The order is chosen so that an item that is accepted comes before the one that is refused.
    // Only then does the missing ProxyStubSubClient row show that the earlier work was taken back.
    items.u32(itemId(Item::ProxyStubSubclient), 1).u32(itemId(Item::IncludeSrmAction), 1);
    auto [answer, outcome] = whole([&] { return send(items); });
    // The log names item 10215 as the last one read. Neither rows nor records are left, so the
    // alert comment of the first item is dropped as well.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
status code 0 request 0x29: Another subclient of backup set [set], [archiver], already includes the SRM action.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10215]
)");
    EXPECT_FALSE(edited(answer));
    // Builds the expected text from the message and its two arguments, first the name of the set
    // and then that of the subclient holding the action. The arguments must be added in that
    // order.
    EvEvent event;
    event << "set"
          << "archiver";
    // Asserted because the next line reads the text of the status.
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.statusText(), event.evPrintf(Msg::SrmActionInOtherSubclient));
    EXPECT_EQ(property(mine.subclient, "ProxyStubSubClient"), "") << "the whole request is rolled back";
    EXPECT_EQ(property(mine.subclient, "IncludeSRMaction"), "");

    // Takes the mark from the other subclient by deleting the properties. The same request, sent
    // again unchanged, is then accepted, so the refusal depended on that mark alone.
    sql("DELETE FROM APP_SubClientProp");
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // The new rows begin at id 2: id 1 was the mark just deleted, and the rows of the request
        // that was rolled back have not used up any ids.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=6 attrName=ProxyStubSubClient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=IncludeSRMaction attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=58 instanceId=1 backupsetId=158 subclientId=6 whomId=1 comments=0x530002A1 (0)\n0x5300037C (0)
  eventMessageId=0x4A00003F commentMessageId=0x530002A1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002A1 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300037C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300037C argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [58] user [1] [0x530002A1 (0); 0x5300037C (0)]
)");
    }
    EXPECT_EQ(property(mine.subclient, "IncludeSRMaction"), "1");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 58 instance 1 backup set 158 subclient 6",
                  "  530002A1 [0]",
                  "  5300037C [0]",
              }));
}

TEST_F(DatabaseItemsTest, TheSystemRecoveryMarkMovesToTheRequestsSubclient) {
    const Target oracle = addDatabaseSubclient(kOracle);
    // Three subclients share the set, with the ids 6, 7 and 8. The edited one has no mark at the
    // start, and the two others both have one, so the test also covers more than one old holder.
    seedSubclient(5, 22, KZ_DEFAULT_INSTANCE_ID, oracle.backupSet, "two");
    seedSubclient(5, 22, KZ_DEFAULT_INSTANCE_ID, oracle.backupSet, "three");
    const auto two = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'two'"));
    const auto three = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'three'"));
    store(two, "SystemRecoverySubclient", "1");
    store(three, "SystemRecoverySubclient", "1");
    RequestItems items = editOf(oracle);
    // The request names only its own subclient. The other two are changed because they are in the
    // same backup set.
    items.u32(itemId(Item::SystemRecoverySubclient), 1).u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // The old holders are dealt with first: rows 3 and 4 give them 0, and then row 5 gives 1
        // to the edited subclient. Their marks are set to 0 and not just closed, so each has a
        // current row. The move leaves no alert, only the audit record of the commit.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: z\x00\x00\x00set\x00
  2013 SubclientEntry: \x06\x00\x00\x00db\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=SystemRecoverySubclient attrType=1 attrVal=1 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=8 attrName=SystemRecoverySubclient attrType=1 attrVal=1 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=SystemRecoverySubclient attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=8 attrName=SystemRecoverySubclient attrType=1 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=SystemRecoverySubclient attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=8 attrName=SystemRecoverySubclient attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=SystemRecoverySubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (db)
)");
    }
    EXPECT_EQ(property(oracle.subclient, "SystemRecoverySubclient"), "1");
    EXPECT_EQ(property(two, "SystemRecoverySubclient"), "0");
    EXPECT_EQ(property(three, "SystemRecoverySubclient"), "0");
}

TEST_F(DatabaseItemsTest, ReplicationOptionsRecordBits14And19Only) {
    const Target oracle = addDatabaseSubclient(kOracle);
    // Starts with bit 19 as the only option, stored as the number 524288.
    store(oracle.subclient, "ReplicationOptionFlags", std::to_string(1u << 19));
    RequestItems items = editOf(oracle);
    // Sets bit 14, clears bit 19 and sets bit 3 as one that is not announced. The number is stored
    // whole, 16384 + 8 = 16392.
    items.u32(itemId(Item::ReplicationOptionFlags), (1u << 14) | (1u << 3));
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // Each of the two watched bits that changed has a message of its own with the word
        // selected or unselected. Bit 3 changed as well, which only the stored number shows.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=ReplicationOptionFlags attrType=1 attrVal=524288 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=ReplicationOptionFlags attrType=1 attrVal=524288 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReplicationOptionFlags attrType=7 attrVal=16392 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=122 subclientId=6 whomId=1 comments=Replication option 14 selected\nReplication option 19 unselected
  eventMessageId=0x4A00003F commentMessageId=0x5300032F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300032F argumentType=11 sequence=1 text=selected
  eventMessageId=0x4A00003F commentMessageId=0x5300019C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300019C argumentType=11 sequence=2 text=unselected
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [Replication option 14 selected; Replication option 19 unselected]
)");
    }
    EXPECT_EQ(property(oracle.subclient, "ReplicationOptionFlags"), std::to_string((1u << 14) | (1u << 3)));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 22 instance 1 backup set 122 subclient 6",
                  "  5300032F [selected]",
                  "  5300019C [unselected]",
              }));
}

TEST_F(DatabaseItemsTest, HashSizesOfANewSubclientRecordNothingForZero) {
    // This subclient is made by the request itself instead of being seeded, so the hash items are
    // applied while it is being created.
    RequestItems created = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "fresh");
    created.u32(itemId(Item::HashMinFileSize), 0).u32(itemId(Item::HashBlockSize), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(created); });
        ASSERT_TRUE(edited(answer));
        // The new subclient has no property rows: a hash size of 0 is not stored when there was
        // none before. The queued work belongs to the creation of the subclient.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=fresh subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)");
    }
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    // Gets id 7 because the subclient created above took 6. It starts with a stored size, so this
    // part is an edit from one number to another, 1024 to 4096.
    const Target postgres = addDatabaseSubclient(kPostgreSql);
    store(postgres.subclient, "HashMinFileSize", "1024");
    RequestItems items = editOf(postgres);
    items.u32(itemId(Item::HashMinFileSize), 4096);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=HashMinFileSize attrType=1 attrVal=1024 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=HashMinFileSize attrType=1 attrVal=1024 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=HashMinFileSize attrType=7 attrVal=4096 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=1 backupsetId=225 subclientId=7 whomId=1 comments=0x530003E6 (1024, 4096)
  eventMessageId=0x4A00003F commentMessageId=0x530003E6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003E6 argumentType=5 sequence=1 text=1024
  eventMessageId=0x4A00003F commentMessageId=0x530003E6 argumentType=6 sequence=1 text=4096
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [0x530003E6 (1024, 4096)]
)");
    }
    EXPECT_EQ(property(postgres.subclient, "HashMinFileSize"), "4096");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 125 instance 1 backup set 225 subclient 7",
                  "  530003E6 [1024] [4096]",
              }));

    RequestItems block = editOf(postgres);
    // Nothing is stored for the block size yet, so the comment gives [0] [128]. The records are
    // not cleared before, and the outcome still lists only the new alert.
    block.u32(itemId(Item::HashBlockSize), 128);
    EXPECT_EQ(whole([&] { return send(block); }).second, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=3 componentNameId=7 attrName=HashBlockSize attrType=7 attrVal=128 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=1 backupsetId=225 subclientId=7 whomId=1 comments=0x530003E7 (0, 128)
  eventMessageId=0x4A00003F commentMessageId=0x530003E7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003E7 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003E7 argumentType=6 sequence=1 text=128
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [0x530003E7 (0, 128)]
)");
    // The same request object is sent a second time. The stored value now equals the one sent, so
    // there is neither a row nor an alert.
    EXPECT_EQ(whole([&] { return send(block); }).second, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)") << "the same block size again";
}

// The archive configuration keeps the stored history-connect password when
// the console sends none.
TEST_F(DatabaseItemsTest, ArchiveOptionsKeepTheStoredPassword) {
    const Target oracle = addDatabaseSubclient(kOracle);
    // Writes the options as the text that the item carries. A null password leaves the field
    // unset, which differs from sending an empty one.
    auto optionsText = [](const char* user, const char* password) {
        App::DatabaseArchiveOptions options;
        // With true the account object is available in options that are still empty, so it is used
        // without a check. The reading side below passes false and has to test for null.
        auto* account = options.getObjectAccessor<Common::UserPassword>(
            true, App::DatabaseArchiveOptionsFields::historyConnectUser);
        account->setstring(Common::UserPasswordFields::userName, user);
        if (password) account->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{password, 1});
        std::string text;
        options.serialize(text, true);
        return text;
    };
    // Parses the stored text and returns the password as it is kept there, in its sealed form. If
    // there is no account the result is an empty value, which the check after the first request
    // would notice.
    auto storedPassword = [&] {
        App::DatabaseArchiveOptions stored;
        EXPECT_EQ(stored.unserialize(property(oracle.subclient, "DBArchiveConfigOptionsXML")), 0);
        const auto* account = stored.getObjectAccessor<Common::UserPassword>(
            false, App::DatabaseArchiveOptionsFields::historyConnectUser);
        return account ? account->getpstringobject(Common::UserPasswordFields::password.pos,
                                                   Common::UserPasswordFields::password.num)
                       : FkProtectedText{};
    };
    RequestItems first = editOf(oracle);
    first.text(itemId(Item::ArchiveConfigOptions), optionsText("arch", "secret").c_str());
    {
        const auto [answer, outcome] = whole([&] { return send(first); });
        ASSERT_TRUE(edited(answer));
        // The sealed text is shown as <sealed#1>. The same mark in the second outcome therefore
        // means the same sealed text.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=DBArchiveConfigOptionsXML attrType=1 attrVal=<App_DatabaseArchiveOptions><historyConnectUser userName="arch" password="<sealed#1>" password_enc="1" /></App_DatabaseArchiveOptions> created=<time> modified=0 hjpId=0
records: none
)");
    }
    // Kept for the comparison at the end of the test; the check that it is not empty is needed,
    // since two missing passwords would be equal too.
    const FkProtectedText sealed = storedPassword();
    EXPECT_FALSE(sealed.value.empty());
    EXPECT_EQ(property(oracle.subclient, "DBArchiveConfigOptionsXML").find("secret"), std::string::npos)
        << "the password is stored sealed";

    RequestItems second = editOf(oracle);
    // The user name changes and no password is sent, so the stored text must be written anew with
    // one part from the request and one from the database.
    second.text(itemId(Item::ArchiveConfigOptions), optionsText("archiver", nullptr).c_str());
    {
        const auto [answer, outcome] = whole([&] { return send(second); });
        ASSERT_TRUE(edited(answer));
        // The new row has the name from the request and the sealed text of the first row, but its
        // password_enc is 5 instead of 1. This is why the last check compares the value alone and
        // not the whole password object.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=DBArchiveConfigOptionsXML attrType=1 attrVal=<App_DatabaseArchiveOptions><historyConnectUser userName="arch" password="<sealed#1>" password_enc="1" /></App_DatabaseArchiveOptions> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=DBArchiveConfigOptionsXML attrType=1 attrVal=<App_DatabaseArchiveOptions><historyConnectUser userName="arch" password="<sealed#1>" password_enc="1" /></App_DatabaseArchiveOptions> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DBArchiveConfigOptionsXML attrType=1 attrVal=<App_DatabaseArchiveOptions><historyConnectUser userName="archiver" password="<sealed#1>" password_enc="5" /></App_DatabaseArchiveOptions> created=<time> modified=0 hjpId=0
records: none
)");
    }
    EXPECT_NE(property(oracle.subclient, "DBArchiveConfigOptionsXML").find("archiver"), std::string::npos);
    EXPECT_EQ(storedPassword().value, sealed.value);
}

TEST_F(DatabaseItemsTest, SqlServerArchiveOptionsFixTheSyntheticFullSettings) {
    const Target sql81 = addDatabaseSubclient(kSqlServer);
    // An old count of 3 that contradicts keeping versions by days, so the edit has to set it to 0.
    store(sql81.subclient, "NumberOfSynthFullVersions", "3");
    App::DatabaseArchiveOptions options;
    // The number of days is the only option set. The further settings checked below follow from it
    // or from the agent type and are not in the request.
    options.setint64(App::DatabaseArchiveOptionsFields::synthFullVersionDays, 7);
    std::string text;
    options.serialize(text, true);
    RequestItems items = editOf(sql81);
    items.text(itemId(Item::ArchiveConfigOptions), text.c_str());
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // One item writes five properties: the options text, KeepOlderSynthFullVersions 1,
        // NumberOfSynthFullVersions 0, the 7 days taken from the options, and IndexingV2. The row
        // ids 2 to 6 give the order of the writes, with the closing of the old count in between.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=1 attrVal=3 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=1 attrVal=3 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DBArchiveConfigOptionsXML attrType=1 attrVal=<App_DatabaseArchiveOptions synthFullVersionDays="7" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=KeepOlderSynthFullVersions attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=NumberOfDaysOfSynthFullVersions attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=IndexingV2 attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=181 subclientId=6 whomId=1 comments=0x53000434 (0, 1)\n0x53000434 (3, 0)\n0x53000434 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=2 text=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=3 text=7
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000434 (0, 1); 0x53000434 (3, 0); 0x53000434 (0, 7)]
)");
    }
    EXPECT_EQ(property(sql81.subclient, "KeepOlderSynthFullVersions"), "1");
    EXPECT_EQ(property(sql81.subclient, "NumberOfSynthFullVersions"), "0");
    EXPECT_EQ(property(sql81.subclient, "NumberOfDaysOfSynthFullVersions"), "7");
    EXPECT_EQ(property(sql81.subclient, "IndexingV2"), "1");
    // The three synthetic-full settings use the same message, so they can be told apart only by
    // order and numbers: [0] [1] for keeping, [3] [0] for the count and [0] [7] for the days. The
    // options text and the indexing leave no comment.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 81 instance 1 backup set 181 subclient 6",
                  "  53000434 [0] [1]",
                  "  53000434 [3] [0]",
                  "  53000434 [0] [7]",
              }));
}

TEST_F(DatabaseItemsTest, TheOracleSubclientTypeIsStoredAsText) {
    const Target oracle = addDatabaseSubclient(kOracle);
    RequestItems items = editOf(oracle);
    items.u32(itemId(Item::DatabaseSubclientType), 2);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        ASSERT_TRUE(edited(answer));
        // The number 2 is stored in a row of type 1, the type used for text, whereas most number
        // items write type 7. The change is not recorded in an alert.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SubclientType attrType=1 attrVal=2 created=<time> modified=0 hjpId=0
records: none
)");
    }
    EXPECT_EQ(property(oracle.subclient, "SubclientType"), "2");
}

// The SQL Server archive options with each of their writes and then each of
// their reads refused in turn: the edit fails whole, or goes on as the whole
// run does where the refused read only looks for what is not there.
TEST_F(DatabaseItemsTest, SqlServerArchiveOptionsWithEachWriteAndReadRefused) {
    const Target sql81 = addDatabaseSubclient(kSqlServer);
    // With a value in place the edit has to close one row and add another for the count, so both
    // kinds of write are among those refused.
    store(sql81.subclient, "NumberOfSynthFullVersions", "3");
    App::DatabaseArchiveOptions options;
    options.setint64(App::DatabaseArchiveOptionsFields::synthFullVersionDays, 7);
    std::string text;
    options.serialize(text, true);
    RequestItems items = editOf(sql81);
    items.text(itemId(Item::ArchiveConfigOptions), text.c_str());
    // Taken after the seeding and the store, so that the starting state is what undo goes back to.
    // Rows added before this line are kept, rows added by a run are removed.
    const AddedRows world;
    // Brings the database back to the same start before another run. The numbering of writes and
    // reads is meaningful only if each run begins from the same rows.
    auto reset = [&] {
        world.undo();
        // Undo takes away added rows, but a successful run has also stamped the old count row.
        // Setting modified to 0 makes it current again; only the seeded property is left at this
        // point, so no old row is revived by mistake.
        sql("UPDATE APP_SubClientProp SET modified = 0");
        // Gives the sets the time that the request carries, since the request is built once and
        // sent again in every run.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // The same request is used for all runs; a run differs from the next only in the write or read
    // that is refused.
    auto sent = [&] { return send(items); };
    // The edit makes six writes, and each refusal leads to result 1 with neither rows nor records
    // left. Writes 3 and 4 are the closing and the adding for the count, so they fail in the same
    // call and share an outcome. The log names the step that failed, and in all six cases item
    // 16086, the options item, is the last one read.
    EXPECT_EQ(outcomesWithEachWriteRefused(sent, reset), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setDBArchiveConfigOptionsXML
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from SetKeepOlderSynthFullVersions
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
writes 3 4:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from SetNumberOfSynthFullVersions
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
writes 5:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from SetNumberOfDaysOfSynthFullVersions
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
writes 6:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EnableIndexingV2UsingSP: executeGetStoredProcedure returned error[19] for xml request[<Indexing_SetIndexingVersionReq subclientId="6" clientId="5" appType="81" />], xml response[]
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from EnableIndexingV2UsingSP
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
)");
    // Runs with equal outcomes are grouped under the numbers of the refused reads. Most reads up
    // to 27 do not stop the edit: 2 to 4 and 9 add a line to the log, the larger group leaves no
    // trace. Reads 1, 17 and 23 do stop it, and so does each one from 28 on, without any rows
    // left. The numbers follow the order of the reads, so an added or removed read shifts those
    // after it.
    EXPECT_EQ(outcomesWithEachReadRefused(sent, reset), R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=1 attrVal=3 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=1 attrVal=3 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DBArchiveConfigOptionsXML attrType=1 attrVal=<App_DatabaseArchiveOptions synthFullVersionDays="7" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=KeepOlderSynthFullVersions attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=NumberOfDaysOfSynthFullVersions attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=IndexingV2 attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=181 subclientId=6 whomId=1 comments=0x53000434 (0, 1)\n0x53000434 (3, 0)\n0x53000434 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=2 text=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=3 text=7
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[81]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000434 (0, 1); 0x53000434 (3, 0); 0x53000434 (0, 7)]
reads 5 6 7 8 10 11 12 13 14 15 16 18 19 20 21 22 24 25 26 27:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=1 attrVal=3 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=1 attrVal=3 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DBArchiveConfigOptionsXML attrType=1 attrVal=<App_DatabaseArchiveOptions synthFullVersionDays="7" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=KeepOlderSynthFullVersions attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=NumberOfDaysOfSynthFullVersions attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=IndexingV2 attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=181 subclientId=6 whomId=1 comments=0x53000434 (0, 1)\n0x53000434 (3, 0)\n0x53000434 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=2 text=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=3 text=7
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000434 (0, 1); 0x53000434 (3, 0); 0x53000434 (0, 7)]
reads 9:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=1 attrVal=3 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=1 attrVal=3 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=DBArchiveConfigOptionsXML attrType=1 attrVal=<App_DatabaseArchiveOptions synthFullVersionDays="7" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=KeepOlderSynthFullVersions attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=NumberOfSynthFullVersions attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=NumberOfDaysOfSynthFullVersions attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=IndexingV2 attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=181 subclientId=6 whomId=1 comments=0x53000434 (0, 1)\n0x53000434 (3, 0)\n0x53000434 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=2 text=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000434 argumentType=5 sequence=3 text=7
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x53000434 (0, 1); 0x53000434 (3, 0); 0x53000434 (0, 7)]
reads 17:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=181 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [81] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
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
error EvSubClient::initSubclientConfByApptype: Failed lookup for sqlbackpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setDBArchiveConfigOptionsXML
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
reads 34:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [23] returned from SetKeepOlderSynthFullVersions
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
reads 35:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [23] returned from SetNumberOfDaysOfSynthFullVersions
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
reads 36 38 39:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get clientId for backupset 181:rc=23
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
reads 37:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get clientId for backupset 181:rc=-1
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
reads 40 41:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from getUseIndexingV2ForMSSQL
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
reads 42:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EnableIndexingV2UsingSP: executeGetStoredProcedure returned error[-1] for xml request[<Indexing_SetIndexingVersionReq subclientId="6" clientId="5" appType="81" />], xml response[]
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from EnableIndexingV2UsingSP
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16086]
)");
}

}  // namespace database_items_test
