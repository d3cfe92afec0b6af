/*
 * Runs the switch that turns a subclient's backup activity on or off, and the notice that tells a
 * client when its data classification scan changes. The switch tests compare the rows, records and
 * log lines a call leaves behind, taken as the difference of two snapshots, with a literal text.
 * The notice tests put a ClientPeer in the client's place, then count and decode what it received.
 * The last test takes the whole path, from an edit request through the stored property to the
 * notice. The cases inside a test share one database and one peer, so their order matters.
 */
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Subclient.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/JMActivityCtrl.h"
#include "subclient/EvSubClient.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace activity_control_test {

class ActivityControlTest : public SubclientEditFixture {
protected:
    // Shows up as activityType=1 in the expected rows. The edit items in ActivityItemsTest write
    // activityType=4, so the two sets of tests look at different control rows.
    static constexpr unsigned long kBackup = 1;
    // The check on the return code does not stop the test, so after a failed read the caller gets
    // whatever is in the flag, which starts as false. A subclient with no control row reads as
    // enabled with return code 0; the case for id 999999 relies on that.
    bool enabled(uint32_t subclient) {
        bool on = false;
        EXPECT_EQ(JMActivityCtrl::isSubclientEnabled(subclient, kBackup, on), 0);
        return on;
    }
};

TEST_F(ActivityControlTest, SwitchesAtOnceAndSaysWhenNothingChanged) {
    struct Case {
        const char* what;
        uint32_t subclient;
        bool enable;
        int8_t result;
        bool enabledAfter;
        const char* changed;  // the rows the switch changed, and its records
    };
    // Each case starts from the rows the one before it left. Docs has no control row at first,
    // which counts as enabled, so the first switch off inserts a row with enabled=0, the second
    // finds that state and writes nothing, and the third turns the same row to enabled=1, shown as
    // a minus and a plus line.
    const Case cases[] = {
        {"switch off", docs, false, EvSubClient::kActivitySwitched, false, R"(response []
rows:
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records: none
)"},
        {"already off", docs, false, EvSubClient::kActivityUnchanged, false, R"(response []
rows: none
records: none
)"},
        {"switch on again", docs, true, EvSubClient::kActivitySwitched, true, R"(response []
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records: none
)"},
        {"a subclient that does not exist", 999999, false, EvSubClient::kActivityFailed, true,
         R"(response [The backup activity of the subclient could not be changed.]
rows: none
records: none
log:
error JMActivityCtrl: Subclient [999999] does not exist
error EvSubClient::updateActivityControl: The backup activity of the subclient could not be changed.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case means the response read below cannot be left over from an
        // earlier case's object.
        EvSubClient sc;
        const RowSnapshot before = RowSnapshot::take();
        // Apart from the activity and the new state, the subclient id is what identifies the
        // target here. The expected row still carries client 5, agent 33, instance 1 and backup
        // set 31, so the call has to find these from the subclient.
        EXPECT_EQ(sc.updateActivityControl(1, 0, kBackup, c.enable, 0, 0, 0, 0, 0, c.subclient, "", ""), c.result);
        EXPECT_EQ(
            outcomeText("response [" + std::string(sc.returnResponse()) + "]\n", before.changesTo(RowSnapshot::take())),
            c.changed);
        EXPECT_EQ(enabled(c.subclient), c.enabledAfter);
        // Text in the response goes with failure alone: a switch and an unchanged state both leave
        // it empty, so a caller has to tell those two apart by the result code.
        EXPECT_EQ(std::string(sc.returnResponse()).empty(), c.result != EvSubClient::kActivityFailed);
        if (c.result == EvSubClient::kActivityFailed) {
            // Formats the message from the catalogue, which ties the literal wording in the
            // failing case to its message id.
            EXPECT_EQ(std::string(sc.returnResponse()), EvEvent().evPrintf(Msg::BackupActivitySubclientNotChanged));
        }
    }
    EXPECT_LT(EvSubClient::kActivityUnchanged, 1) << "read by callers as below 1";
}

// The answer says nothing about whether a row was stored: docs gets its re-enable time and the
// missing subclient 999999 gets none, yet both calls return true. Only reading the table shows the
// difference, as the query between the two calls does.
TEST_F(ActivityControlTest, ADelayedSwitchAlwaysAnswersTrue) {
    EvSubClient sc;
    EXPECT_TRUE(sc.updateSubclientActivityControlAfterDelay(kBackup, docs, false, 3, 1893456000u));
    EXPECT_EQ(number("SELECT reEnableTime FROM APP_ActivityControl WHERE subClientId = ?1", {docs}), 1893456000);
    EXPECT_TRUE(sc.updateSubclientActivityControlAfterDelay(kBackup, 999999, false, 3, 1893456000u));
}

TEST_F(ActivityControlTest, TheScanNoticeGoesToTheClientsItConcerns) {
    ClientPeer peer;
    const uint32_t notice = App::AppDcScanMethodModificationMessage().getTagID();
    // Gives the peer a reply for this message tag, so the notice is confirmed. The next test
    // registers a hang-up for the same tag instead.
    peer.on(notice, {ClientPeer::single(7, "")});
    peer.publish("alpha.lan", tempDir().file("platform.ini"));
    // A policy of agent kind 3 whose subclients "docs" and "other" are associated with it.
    seedBackupSet(40, "policy");
    // The policy subclient has agent kind 1030 and sits alone in backup set 40, which lets the
    // query below find its id by the backup set.
    seedSubclient(2, 1030, 1, 40, "policy subclient");
    seedSubclient(5, 33, 1, 31, "other");
    const auto policy = static_cast<unsigned long>(number("SELECT id FROM APP_Application WHERE backupSet = 40"));
    const auto other = number("SELECT id FROM APP_Application WHERE subclientName = 'other'");
    // The kind of the policy belongs to its backup set, so the property row hangs on component 40
    // and not on the policy subclient.
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (40, "
        "'Associated subclient Policy Jov Type', 7, '3', 0)");
    // The association is stored on the associated subclients, with the policy's id as the value.
    // Finding the subclients of a policy therefore means searching the properties by value.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'Associated subclient Policy', 7, ?3, 0), (?2, 'Associated subclient Policy', 7, ?3, 0)",
        {docs, other, std::to_string(policy)});

    struct Case {
        const char* what;
        unsigned long appType, subclient;
        size_t notices;  // notices the client has received after the case
    };
    // The counts run on, because the peer's list is never emptied: 0 after the Windows case, 1
    // after the Unix case, 2 after the policy. The policy has two associated subclients but adds
    // only one notice.
    const Case cases[] = {
        {"a Windows file system: none", kFileSystem, docs, 0},
        {"a Unix file system", 17, docs, 1},
        {"a policy of kind 3: its first associated subclient", 1030, policy, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The agent kind passed in decides, not the stored one: docs is stored with kind 33, yet
        // the call with 17 sends a notice for it.
        AppCallBackClientForDCScanModification(kClient, c.appType, c.subclient, true);
        EXPECT_EQ(peer.received().size(), c.notices);
    }
    App::AppDcScanMethodModificationMessage sent;
    // The last notice is the one from the policy case. It must name docs, the first associated
    // subclient, and not the policy that was passed in. A payload that cannot be read ends the
    // test here, before its fields are used.
    ASSERT_EQ(sent.unserialize(peer.received().back().payload), 0);
    EXPECT_EQ(sent.getObjectAccessor<KzEntities::SubClientEntity>(
                      true, App::AppDcScanMethodModificationMessageFields::subclient)
                  ->getint64(KzEntities::SubClientEntityFields::subclientId),
              docs);
    EXPECT_EQ(sent.getint64(App::AppDcScanMethodModificationMessageFields::scanEnabled), 1);

    // Only the kind changes; both associations stay in place, so the kind alone must hold the
    // notice back and the count stays at 2.
    sql("UPDATE APP_BackupSetProp SET attrVal = '2'");
    AppCallBackClientForDCScanModification(kClient, 1030, policy, true);
    EXPECT_EQ(peer.received().size(), 2u) << "a policy of another kind notifies nobody";

    // Each read of the policy's notice refused in turn: the policy's kind,
    // its association and the associated subclient, each unread, send none.
    sql("UPDATE APP_BackupSetProp SET attrVal = '3'");
    std::string runs;
    // Refuses the first read, then the second, and so on, until a pass ends in which no read was
    // refused. With four reads on the path the fifth pass breaks out; the limit of 20 only keeps
    // the loop finite.
    for (int nth = 1; nth < 20; ++nth) {
        const size_t before = peer.received().size();
        std::string table;
        {
            // The refusal lasts as long as this object, so the table name is copied out before the
            // block closes and the reads work again for the next pass.
            const DeniedRead denied(nth);
            AppCallBackClientForDCScanModification(kClient, 1030, policy, false);
            table = denied.deniedTable();
        }
        // An empty name means the call made fewer reads than nth. That pass ran undisturbed, so it
        // must not be added to the list of refused reads.
        if (table.empty()) break;
        runs += std::to_string(nth) + " " + table + ": " + std::to_string(peer.received().size() - before) + "\n";
    }
    // The fourth read is that of the client itself; refusing it also sends nothing.
    EXPECT_EQ(runs, R"(1 APP_BackupSetProp: 0
2 APP_SubClientProp: 0
3 APP_Application: 0
4 APP_Client: 0
)");
}

// A client that does not confirm the notice is logged; nothing else follows.
TEST_F(ActivityControlTest, AClientThatRefusesTheNoticeChangesNothing) {
    ClientPeer peer;
    const uint32_t notice = App::AppDcScanMethodModificationMessage().getTagID();
    // The peer still lists a notice it hangs up on, so the count of 1 below shows both that the
    // notice went out and that it was not sent a second time.
    peer.fail(notice, PeerFailure::HangUp);
    peer.publish("alpha.lan", tempDir().file("platform.ini"));
    const RowChanges changes = changesBy([&] { AppCallBackClientForDCScanModification(kClient, 17, docs, false); });
    EXPECT_EQ(peer.received().size(), 1u);
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

// An edit that switches a Unix subclient's data classification on, then
// off, tells its client once each, after the commit; an edit that leaves it
// tells nothing.
TEST_F(ActivityControlTest, AnEditThatSwitchesDataClassificationTellsTheClient) {
    constexpr uint32_t kUnix = 17;
    ClientPeer peer;
    const uint32_t notice = App::AppDcScanMethodModificationMessage().getTagID();
    peer.on(notice, {ClientPeer::single(7, "")});
    peer.publish("alpha.lan", tempDir().file("platform.ini"));
    // The audit text names the agent, as in 0x550000CE (Unix), so the kind needs a name row. A row
    // that is already there is kept.
    sql("INSERT OR IGNORE INTO APP_jOVType (type, name) VALUES (17, 'Unix')");
    const uint32_t unix = subclientRow(kUnix, "unix");
    auto scan = [&](uint32_t options) {
        // Puts the backup set's time back before each request, so that the time sent in
        // BackupSetModifiedTime equals the stored one whatever the previous edit did to it.
        sql("UPDATE APP_BackupSetName SET modified = ?1", {kWeeklyTime});
        RequestItems items = agentItems(3, kUnix, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), unix)
            .u32(itemId(Item::ScanOptions), options)
            .u32(itemId(Item::SubclientCommit), 0);
        // Drops the records of earlier requests, so the outcome holds only those of this one.
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        std::string told;
        // The peer's list keeps growing over the three calls, so the told part lists every notice
        // since the start of the test, not just those of this request.
        for (const auto& received : peer.received()) {
            App::AppDcScanMethodModificationMessage sent;
            EXPECT_EQ(sent.unserialize(received.payload), 0);
            told += "subclient " +
                    std::to_string(sent.getObjectAccessor<KzEntities::SubClientEntity>(
                                           true, App::AppDcScanMethodModificationMessageFields::subclient)
                                       ->getint64(KzEntities::SubClientEntityFields::subclientId)) +
                    " scan " +
                    std::to_string(sent.getint64(App::AppDcScanMethodModificationMessageFields::scanEnabled)) + "\n";
        }
        return outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())) +
               "told:\n" + told;
    };
    // With no stored property the switch on counts as a change: one new row with modified=0, one
    // audit detail, one alert and the first notice.
    EXPECT_EQ(scan(1), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00unix\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseDCforBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (unix)
  messageId=0x530001D1 text=0x530001D1
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=17 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530001D1 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001D1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D1 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [17] user [1] [0x530001D1 (0)]
told:
subclient 6 scan 1
)");
    // A changed property is not overwritten. The row with value 1 gets a time in modified, and a
    // second row with value 0 is added whose modified is 0; that zero marks the current value.
    EXPECT_EQ(scan(0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00unix\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=UseDCforBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseDCforBackup attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=UseDCforBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (unix)
  messageId=0x530001D2 text=0x530001D2
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=17 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x530001D2 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001D2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001D2 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [17] user [1] [0x530001D2 (0)]
told:
subclient 6 scan 1
subclient 6 scan 0
)");
    // Asking for the stored state writes no row, no change detail and no alert, and the told list
    // keeps its two lines. The audit entry of the edit itself is still written.
    EXPECT_EQ(scan(0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00unix\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (unix)
told:
subclient 6 scan 1
subclient 6 scan 0
)");
}

}  // namespace activity_control_test
