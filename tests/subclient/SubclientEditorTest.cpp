/*
 * Sends edit and creation requests as ordered item lists and checks the answer, the stored rows,
 * the recorded alerts and the log. A request is first scanned as a whole and may be refused before
 * anything is applied. Then its items are walked in order, so an item can depend on the ones
 * before it, as the instance depends on the agent type. A failure on the way takes back the writes
 * of the whole request, while successful option changes are gathered into one alert. The last test
 * sends nothing and checks the tables that assign items to families and writers.
 */
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "platform/event/EvEvent.h"
#include "subclient/EditorItems.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace subclient_editor_test {

// Builds the expected text from the message id, so checks that use it follow a changed wording.
// The outcome strings spelled out in the tests do not and have to be edited by hand.
std::string textOf(unsigned long messageId) { return EvEvent().evPrintf(messageId); }
// The number is streamed before the name because the message takes them in that order: 5 and docs
// give "The subclient [5] [docs] appears more than once in the request."
std::string textOf(unsigned long messageId, uint32_t number, const char* name) {
    EvEvent event;
    event << number << name;
    return event.evPrintf(messageId);
}

class SubclientEditorTest : public SubclientEditFixture {
protected:
    // The creation of backup set "daily" and its subclient "photos" by name.
    static RequestItems dailyPhotos() {
        // The subclient id of 0 stands behind the names and the data policy, since the creation
        // runs when that item is reached and uses what was gathered before. Some values do not
        // arrive as sent: halvorn 0 shows up as 2 in the stored role rows and instance 13 becomes
        // 1, while data policy 3 lands in dataArchGrpID.
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), 1)
            .u32(itemId(Item::SubclientHalvorn), 0)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), 13)  // a file system stays under the default instance
            .text(itemId(Item::SubclientBackupSetName), "daily")
            .text(itemId(Item::SubclientName), "photos")
            .u32(itemId(Item::SubclientDataPolicy), 3)
            .u32(itemId(Item::SubclientId), 0)
            .u32(itemId(Item::End), 0);
        return items;
    }
};

// Tells refusals of the pre-scan apart from failures of the walk. In these cases the log shows
// which one happened: a failed walk ends with a rollback line naming the last item, and a pre-scan
// refusal has no such line because nothing had been applied.
TEST_F(SubclientEditorTest, ThePrescanRefusesBeforeAnyItemIsApplied) {
    constexpr uint32_t kExchange = 8;
    struct Case {
        const char* what;
        RequestItems items;
        uint32_t refusal;  // 0: the request passes the pre-scan
        std::string text;
        const char* outcome;
    };
    // Builds requests for agent type 8, which the scan treats in dirty mode: a backup set id is
    // required and a subclient may occur once. A backup set name switches this off, even when an
    // id is present too.
    auto exchange = [&](bool backupSet, bool backupSetName) {
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0).u32(itemId(Item::SubclientAppType), kExchange);
        if (backupSet) items.u32(itemId(Item::SubclientBackupSet), kWeekly);
        if (backupSetName) items.text(itemId(Item::SubclientBackupSetName), "new set");
        // The repeated id is not next to its first occurrence, so comparing neighbouring items
        // would miss it; 5, 7, 5 has to be refused.
        items.u32(itemId(Item::SubclientId), 5).u32(itemId(Item::SubclientId), 7).u32(itemId(Item::SubclientId), 5);
        return items;
    };
    RequestItems noAppType;
    noAppType.u32(itemId(Item::SubclientRequestOption), 0).u32(itemId(Item::SubclientClient), kClient);
    RequestItems noBackupSet;
    noBackupSet.u32(itemId(Item::SubclientRequestOption), 0).u32(itemId(Item::SubclientAppType), kExchange);
    // The third request repeats the same ids as the second and still passes the scan. It then
    // fails in the walk because it carries no halvorn item, which is enough here: what matters is
    // that the duplicate was not the reason.
    const Case cases[] = {
        {"no application type", noAppType, Msg::RequestItemMissingOrInvalid, textOf(Msg::RequestItemMissingOrInvalid),
         R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to find apptype in message.
)"},
        {"a subclient twice in dirty mode", exchange(true, false), Msg::SubclientNamedTwice,
         textOf(Msg::SubclientNamedTwice, 5, "docs"), R"(answer: legacy, result 1
status code 0 request 0x29: The subclient [5] [docs] appears more than once in the request.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Subclient appears twice in one request: [5][7][5]
)"},
        {"a backup set name ends dirty mode", exchange(true, true), 0, "", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: No halvorn specified (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"dirty mode without a backup set", noBackupSet, Msg::RequestItemMissingOrInvalid,
         textOf(Msg::RequestItemMissingOrInvalid), R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to find backupset id in message.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [answer, outcome] = whole([&] { return send(c.items); });
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_FALSE(edited(answer));
        if (c.refusal) {
            ASSERT_TRUE(answer.reply.hasStatus());
            EXPECT_EQ(answer.reply.status(), 0u);
            EXPECT_EQ(answer.reply.statusText(), c.text);
        } else {
            EXPECT_FALSE(answer.reply.hasStatus() &&
                         answer.reply.statusText() == textOf(Msg::SubclientNamedTwice, 5, "docs"));
        }
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application"), 5) << "nothing created";
    }
}

TEST_F(SubclientEditorTest, CreatesABackupSetAndSubclientByName) {
    const RequestItems items = dailyPhotos();
    auto [answer, outcome] = whole([&] { return send(items); });
    // The request sets the data archive group to 3 and says nothing about the log group, which
    // falls to 1. New ids continue after the seeded rows: backup set 31 is followed by 32, and
    // five subclients are followed by 6.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)");
    EXPECT_TRUE(edited(answer));
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 1u);
    const long long backupSet = number("SELECT id FROM APP_BackupSetName WHERE name = 'daily'");
    EXPECT_GT(backupSet, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 5 AND appTypeId = 33 AND instance = ?1 "
                     "AND backupSet = ?2 AND subclientName = 'photos' AND dataArchGrpID = 3 AND logArchGrpID = 1",
                     {KZ_DEFAULT_INSTANCE_ID, backupSet}),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMEntityCreators"), 0) << "no Master role, no creator record";

    // The same request again: the subclient exists, the creation is refused
    // and nothing more is written.
    answer = send(items);
    EXPECT_FALSE(edited(answer));
    EXPECT_EQ(answer.reply.statusText(), textOf(Msg::DefaultSubclientExists));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE subclientName = 'photos'"), 1);
}

// With a "Master" role the creator is recorded on the new backup set and on
// the new subclient, and holds that role on each.
TEST_F(SubclientEditorTest, TheCreatorHoldsTheMasterRoleOnWhatItCreated) {
    sql("INSERT INTO UMRoles (id, name, flags, permissionsString) VALUES (40, 'Master', 1, '1')");
    {
        const auto [answer, outcome] = whole([&] { return send(dailyPhotos()); });
        EXPECT_TRUE(edited(answer));
        // One request yields two creator rows and two role rows. The type and id pairs spell the
        // path from client 5 downwards; for the backup set the last pair stays 0 and 0, for the
        // subclient it is 7 and 6. The role rows tell the two levels apart by subclientId, 0 and
        // 6.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=photos subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=daily refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ UMEntityCreators type1=3 id1=5 type2=4 id2=33 type3=5 id3=1 type4=6 id4=32 type5=0 id5=0 userId=1 userGroupId=0 created=<time>
+ UMEntityCreators type1=3 id1=5 type2=4 id2=33 type3=5 id3=1 type4=6 id4=32 type5=7 id5=6 userId=1 userGroupId=0 created=<time>
+ UMRoleAssociations id=2 userId=1 groupId=0 roleId=40 halvornId=2 clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupsetId=32 subclientId=0
+ UMRoleAssociations id=3 userId=1 groupId=0 roleId=40 halvornId=2 clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupsetId=32 subclientId=6
records: none
)");
    }
    const long long backupSet = number("SELECT id FROM APP_BackupSetName WHERE name = 'daily'");
    const long long photos = number("SELECT id FROM APP_Application WHERE subclientName = 'photos'");
    const std::string set = "6:" + std::to_string(backupSet);
    // Sorting by type5 puts the backup set's row, with 0, before the subclient's row, with 7, so
    // the list has a fixed order. With the ids above, the expected strings are "6:32/0:0 by 1" and
    // "6:32/7:6 by 1".
    EXPECT_EQ(column("SELECT type4 || ':' || id4 || '/' || type5 || ':' || id5 || ' by ' || userId "
                     "FROM UMEntityCreators ORDER BY type5"),
              (std::vector<std::string>{set + "/0:0 by 1", set + "/7:" + std::to_string(photos) + " by 1"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMRoleAssociations WHERE userId = 1 AND roleId = 40"), 2);
}

TEST_F(SubclientEditorTest, AnAnalyticsSubclientKeepsItsDataOnTheAnalyticsPolicy) {
    constexpr uint32_t kAnalytics = 600;
    // Needs a new backup set name per call, because the final query finds the subclient through
    // that name, and a second subclient under the same name would make its result ambiguous.
    auto create = [&](const char* backupSet) {
        RequestItems items = addBackupSet(kAnalytics, KZ_DEFAULT_INSTANCE_ID, backupSet, "index");
        items
            .u32(itemId(Item::SubclientDataPolicy), 1)  // not taken for analytics
            .u32(itemId(Item::SubclientId), 0);
        EXPECT_TRUE(edited(send(items)));
        return number(
            "SELECT A.dataArchGrpID FROM APP_Application A JOIN APP_BackupSetName B ON B.id = A.backupSet "
            "WHERE B.name = ?1",
            {backupSet});
    };
    EXPECT_EQ(create("none set"), 1) << "no analytics policy: the default";
    // Stored between the two creations, so the setting has to take effect without a restart. The
    // second call is also the one that shows the item being ignored: the request carries 1 and the
    // row gets 3, whereas in the first call the default and the item are both 1.
    sql("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES ('Analytics Storage Policy', '3', 1, 1)");
    EXPECT_EQ(create("gold"), 3);
}

TEST_F(SubclientEditorTest, ChangesISeriesOptionsOfAnExistingSubclient) {
    RequestItems items = docsItems();
    items.u32(itemId(Item::ISeriesCustomFlag), 1)
        .u32(itemId(Item::ISeriesSaveActiveWaitTime), 120)
        .text(itemId(Item::ISeriesTargetRelease), "V7R3M0")
        .u32(itemId(Item::ISeriesSavfDataFlag), 0);  // stored off already: nothing to record
    auto [answer, outcome] = whole([&] { return send(items); });
    // Three items change something and yield three property rows but a single alert, whose
    // comments are numbered by sequence in item order. A comment can carry the old and the new
    // value, with an absent wait time read as 0 and an absent release as empty: (0, 120) and (,
    // V7R3M0). The flag's comment carries no values.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=iSeriesSCCustomFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=iSeriesSaveActiveWaitTime attrType=7 attrVal=120 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=iSeriesBackupTargetRelease attrType=1 attrVal=V7R3M0 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000587\n0x5300058D (0, 120)\n0x5300058C (, V7R3M0)
  eventMessageId=0x4A00003F commentMessageId=0x53000587 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300058D argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300058D argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300058D argumentType=6 sequence=2 text=120
  eventMessageId=0x4A00003F commentMessageId=0x5300058C argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300058C argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300058C argumentType=11 sequence=3 text=V7R3M0
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000587; 0x5300058D (0, 120); 0x5300058C (, V7R3M0)]
)");
    EXPECT_TRUE(edited(answer));
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_EQ(property(docs, "iSeriesSCCustomFlag"), "1");
    EXPECT_EQ(property(docs, "iSeriesSaveActiveWaitTime"), "120");
    EXPECT_EQ(property(docs, "iSeriesBackupTargetRelease"), "V7R3M0");
    EXPECT_EQ(property(docs, "iSeriesBackupLibSAVFDTAFlag"), "");

    RequestItems again = docsItems();
    again.u32(itemId(Item::ISeriesSaveActiveWaitTime), 0).text(itemId(Item::ISeriesTargetRelease), "V7R3M0");
    {
        const auto [answer, outcome] = whole([&] { return send(again); });
        EXPECT_TRUE(edited(answer));
        // A property's value is not overwritten. The current row has modified=0; a change stamps
        // that row with a time and inserts another with the new value, so 120 stays as history and
        // 0 becomes current. The minus and plus lines for id 2 are one row seen before and after
        // its stamp.
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=5 attrName=iSeriesSaveActiveWaitTime attrType=7 attrVal=120 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=iSeriesSaveActiveWaitTime attrType=7 attrVal=120 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=iSeriesSaveActiveWaitTime attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300058D (120, 0)
  eventMessageId=0x4A00003F commentMessageId=0x5300058D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300058D argumentType=8 sequence=1 text=120
  eventMessageId=0x4A00003F commentMessageId=0x5300058D argumentType=6 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300058D (120, 0)]
)");
    }
    EXPECT_EQ(property(docs, "iSeriesSaveActiveWaitTime"), "0");
    // Superseded rows are counted too, so writing the equal value anew would give 2 even though
    // the property still read the same.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE attrName = 'iSeriesBackupTargetRelease'"), 1)
        << "the same release again writes nothing";
}

TEST_F(SubclientEditorTest, AFailingItemTakesBackTheItemsBeforeIt) {
    // The trigger refuses one property name, which makes the third of five items fail with the
    // first two already written. RAISE(ABORT) undoes the failing statement alone and leaves the
    // transaction open, so taking back the earlier writes is left to the code under test. Error 19
    // in the log is SQLite's constraint code.
    sql("CREATE TRIGGER refuse_queue BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName = 'iSeriesBackupSyncQueue' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    RequestItems items = docsItems();
    items.u32(itemId(Item::ISeriesCustomFlag), 1)
        .u32(itemId(Item::ISeriesSyncLibFlag), 1)
        .text(itemId(Item::ISeriesSyncQueue), "QUEUE1")
        .u32(itemId(Item::ISeriesSplfDataFlag), 1)
        .u32(itemId(Item::ISeriesQueueDataFlag), 1);
    auto [answer, outcome] = whole([&] { return send(items); });
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setiSeriesBackupSyncQueue
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16260]
)");
    EXPECT_FALSE(edited(answer));
    // The first two names were written and must be gone, the queue was refused, and the last two
    // stand behind the failing item, which the walk must not pass.
    for (const char* name : {"iSeriesSCCustomFlag", "iSeriesBackupSyncLibFlag", "iSeriesBackupSyncQueue",
                             "iSeriesBackupLibSPLFDTAFlag", "iSeriesBackupLibQDTAFlag"})
        EXPECT_EQ(property(docs, name), "") << name;
}

// A shared compare-and-set row whose setter fails, though the row names no
// line for it, fails the edit as any failing item does: every write of the
// request is taken back, nothing is recorded.
TEST_F(SubclientEditorTest, ACompareAndSetWriteThatFailsFailsTheEdit) {
    RequestItems items = docsItems();
    items.u32(itemId(Item::ISeriesCustomFlag), 1).u32(itemId(Item::SpBasedDaysRetention), 1);
    constexpr int kWrites = 2;  // one property row each
    // The rounds need the same starting state. Were the flag left stored by one round, the next
    // would find it unchanged and write one row less, and a fault meant for the second write might
    // not be met. kWrites has to follow the number of rows the request writes.
    for (const WriteFault& fault : writeFaults("APP_SubClientProp", kWrites)) {
        SCOPED_TRACE(fault.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = underFault(fault, dbPath(), [&] { return send(items); });
        EXPECT_FALSE(edited(answer));
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
        EXPECT_EQ(property(docs, "iSeriesSCCustomFlag"), "");
    }
}

TEST_F(SubclientEditorTest, TheWalkSkipsWhatHasNoBodyAndRefusesAnOversizedItem) {
    RequestItems items = docsItems();
    items
        .u32(12345, 7)  // no body: skipped
        .u32(itemId(Item::ISeriesCustomFlag), 1);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        EXPECT_TRUE(edited(answer));
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=5 attrName=iSeriesSCCustomFlag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000587
  eventMessageId=0x4A00003F commentMessageId=0x53000587 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000587]
)");
    }
    EXPECT_EQ(property(docs, "iSeriesSCCustomFlag"), "1");

    // An item longer than the item buffer refuses the whole edit, the items before it too.
    RequestItems oversizedEdit = docsItems();
    // The item buffer holds 4104 bytes, so 4200 is over the limit. The length is passed explicitly
    // and leaves out the string's terminator, which is why the message says 4200.
    const std::string oversized(4200, 'x');
    oversizedEdit.u32(itemId(Item::ISeriesSyncLibFlag), 1)
        .add(itemId(Item::ISeriesSyncQueue), oversized.data(), static_cast<uint32_t>(oversized.size()));
    const RowSnapshot before = RowSnapshot::take();
    auto [answer, outcome] = whole([&] { return send(oversizedEdit); });
    // The flag in front of the oversized item is not stored either. Unlike a write that the
    // database refuses, this failure tells the caller its reason in a status text, and the log has
    // no rollback line.
    EXPECT_EQ(outcome, R"(answer: legacy, result 1
status code 0 request 0x29: Item [16260] of [4200] bytes is refused: it does not fit the request's item buffer of [4104] bytes
rows: none
records: none
log:
error EvAppMgr::onMsgGUIDataClient: Item [16260] of [4200] bytes is refused: it does not fit the request's item buffer of [4104] bytes
)");
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_NE(answer.reply.statusText().find("of [4200] bytes is refused"), std::string::npos)
        << answer.reply.statusText();
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

// The cases ask for the same change of one flag, so what decides is the state of the subclient or
// the time the console sent.
TEST_F(SubclientEditorTest, AnExistingSubclientMustStillBeEditable) {
    seedSubclient(5, 33, KZ_DEFAULT_INSTANCE_ID, 31, "gone").status(4);
    seedSubclient(5, 33, KZ_DEFAULT_INSTANCE_ID, 31, "old");
    const auto gone = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'gone'"));
    const auto old = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'old'"));
    // An uninstalled subclient is marked by a property, whereas the deleted one is marked in its
    // status column. The two states live in different tables and need separate checks.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) "
        "VALUES (?1, 'Uninstalled', 7, '1', 0)",
        {old});
    struct Case {
        const char* what;
        uint32_t subclient;
        // The modified time the request claims for the backup set. The first two cases send the
        // matching one, so the out-of-date check cannot be what refuses them; the third is 60
        // higher.
        uint32_t consoleTime;
        uint32_t refusal;
    };
    const Case cases[] = {
        {"deleted", gone, kWeeklyTime, Msg::SubclientDeletedAlready},
        {"uninstalled", old, kWeeklyTime, Msg::SubclientUninstalled},
        {"changed since the console read it", docs, kWeeklyTime + 60, Msg::ClientViewOutOfDate},
    };
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), c.consoleTime)
            .u32(itemId(Item::SubclientId), c.subclient)
            .u32(itemId(Item::ISeriesCustomFlag), 1);
        // The refusal falls at the subclient id, item 4009, so the flag behind it is not reached.
        // Outcomes are joined in the order of the cases, and the long text below depends on that
        // order.
        auto [answer, outcome] = whole([&] { return send(items); });
        outcomes += outcome;
        EXPECT_FALSE(edited(answer));
        EXPECT_EQ(answer.reply.statusText(), textOf(c.refusal));
        EXPECT_EQ(property(c.subclient, "iSeriesSCCustomFlag"), "");
    }
    EXPECT_EQ(outcomes, R"(answer: legacy, result 1
status code 0 request 0x29: The subclient cannot be changed because it has been deleted.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Unable to update subclient because it has already been deleted.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
answer: legacy, result 1
status code 0 request 0x29: The subclient cannot be changed because it has been uninstalled.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Unable to update subclient because it has already been uninstalled.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)");
}

TEST_F(SubclientEditorTest, EntityItemsRefuseWhatTheyCannotResolve) {
    struct Case {
        const char* what;
        RequestItems items;
        const char* outcome;
    };
    // Operation 2 is not refused when it is read but when the subclient id arrives, as the last
    // item in the log, 4009, shows.
    RequestItems deleteOperation;
    deleteOperation.u32(itemId(Item::SubclientRequestOption), 0)
        .u32(itemId(Item::Operation), 2)
        .u32(itemId(Item::SubclientHalvorn), 2)
        .u32(itemId(Item::SubclientClient), kClient)
        .u32(itemId(Item::SubclientAppType), kFileSystem)
        .u32(itemId(Item::SubclientId), docs);
    // The agent type is in the request, so the pre-scan accepts it, but it stands behind the
    // instance. The walk does not look ahead and stops at item 4005, the instance.
    RequestItems instanceFirst;
    instanceFirst.u32(itemId(Item::SubclientRequestOption), 0)
        .u32(itemId(Item::SubclientInstance), 11)
        .u32(itemId(Item::SubclientAppType), kFileSystem);
    // Instance 0 names no particular instance. Agent type 80 has two on this client, so the choice
    // is ambiguous and the request fails instead of taking one of them.
    RequestItems twoInstances;
    twoInstances.u32(itemId(Item::SubclientRequestOption), 0)
        .u32(itemId(Item::SubclientHalvorn), 2)
        .u32(itemId(Item::SubclientClient), kClient)
        .u32(itemId(Item::SubclientAppType), 80)
        .u32(itemId(Item::SubclientInstance), 0);
    // The subclient before its agent: its backups are not looked at, and
    // the edit goes on.
    RequestItems subclientFirst;
    subclientFirst.u32(itemId(Item::SubclientRequestOption), 0)
        .u32(itemId(Item::SubclientId), docs)
        .u32(itemId(Item::SubclientAppType), kFileSystem);
    for (const Case& c : {Case{"delete operation", deleteOperation, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Invalid DELETE operation attempted.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
                          Case{"instance before agent", instanceFirst, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to initialize Ora objects - need AppType
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4005]
)"},
                          Case{"instance 0 of an agent with two", twoInstances, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: More than one instance found [2]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4005]
)"}}) {
        SCOPED_TRACE(c.what);
        const auto [answer, outcome] = whole([&] { return send(c.items); });
        EXPECT_FALSE(edited(answer));
        EXPECT_EQ(outcome, c.outcome);
    }
    // Out of order, yet accepted: the missing agent type costs the step that unsets the backups,
    // which is logged as an error, while the result stays 0. An error in the log therefore does
    // not have to mean a failed request.
    EXPECT_EQ(whole([&] { return send(subclientFirst); }).second, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to unset all backups for subclient - need AppType
)");
}

// The count sent is compared with the one in effect. Without a stored row that is 1, so sending 1
// writes nothing; sending 4 adds a row, and 4 again adds none.
TEST_F(SubclientEditorTest, TheStreamCountIsWrittenOnlyWhenItChanges) {
    auto streams = [&](uint32_t count) {
        RequestItems items = docsItems();
        items.u32(itemId(Item::MaxStreams), count);
        return send(items);
    };
    auto rows = [&] { return number("SELECT COUNT(*) FROM APP_SubClientProp WHERE attrName = 'Number Of Streams'"); };
    EXPECT_TRUE(edited(streams(1))) << "the stored default";
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(edited(streams(4)));
    EXPECT_EQ(property(docs, "Number Of Streams"), "4");
    EXPECT_TRUE(edited(streams(4)));
    EXPECT_EQ(rows(), 1) << "the same count again writes nothing";

    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) "
        "VALUES (?1, 'SubclientPolicyId', 7, '22', 0)",
        {docs});
    // The edit succeeds and the new count is dropped without a refusal, so the answer alone does
    // not tell that 6 was not stored.
    EXPECT_TRUE(edited(streams(6)));
    EXPECT_EQ(property(docs, "Number Of Streams"), "4") << "a policy subclient keeps the policy's count";
}

// Needs no fixture or database, as it reads the item tables alone. The families say which ids
// belong together and the rows say which writer handles an id; the test keeps the two in step when
// an item is added.
TEST(SubclientEditorItems, TheTableHoldsEachFamilyIdOnceAndEveryRowInItsFamily) {
    std::set<uint32_t> ids;
    size_t count = 0;
    // Ranges include both ends. The counter goes up for an id as often as it occurs, while the set
    // keeps it once: ranges 10 to 12 and 12 to 14 would give a count of 6 but 5 distinct ids.
    for (const ItemFamily& family : editorItemFamilies())
        for (const ItemFamily::Range& range : family.ranges)
            for (uint32_t id = range.first; id <= range.last; ++id, ++count) ids.insert(id);
    EXPECT_EQ(count, ids.size()) << "an id in two families";
    // Pins the total, so an id added to a family or dropped from it fails here until the number is
    // changed on purpose.
    EXPECT_EQ(ids.size(), 390u);
    std::set<uint32_t> rows;
    for (const EditorItem& row : editorItems()) {
        const ItemFamily* family = itemFamilyOf(itemId(row.id));
        ASSERT_NE(family, nullptr) << itemId(row.id);
        EXPECT_STREQ(family->name, row.family) << itemId(row.id);
        EXPECT_NE(row.writer, nullptr);
        EXPECT_TRUE(rows.insert(itemId(row.id)).second) << "a second row for " << itemId(row.id);
        // Holds the name kept in the row equal to the one getMessageName gives for the same id, so
        // renaming one side alone fails here.
        EXPECT_STREQ(getMessageName(static_cast<int>(itemId(row.id))), row.logName);
    }
    EXPECT_EQ(itemFamilyOf(itemId(Item::End)), nullptr) << "the end item has no body";
}

}  // namespace subclient_editor_test
