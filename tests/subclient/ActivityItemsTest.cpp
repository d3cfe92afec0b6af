/*
 * Sends edit requests built from single items and checks what each one stores and records: the
 * backup switch, its delayed re-enable, the marks of a backup set, the system-state switch and the
 * deleted-files switch. Most requests run inside whole, which hands back the answer together with
 * a text of the reply, changed rows, audit and alert records and log lines. That text is compared
 * with a literal, and the decisive values are then read from the tables again. Cases within a test
 * build on each other's rows, and the audit counts add up across them, so neither their order nor
 * their number can change without changing the expected values.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace activity_items_test {

class ActivityItemsTest : public SubclientEditFixture {
protected:
    // Counts over the whole audit table, with no limit to a subclient or a request. The expected
    // numbers are therefore running totals: a case that records nothing repeats the number of the
    // case before it.
    static long long audited(uint32_t messageId) {
        return number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId = ?1", {messageId});
    }
    // A subclient without a control row counts as enabled, hence the fallback to 1. Only
    // activityType 4 is read, the type these edit items write.
    static long long backupEnabled(uint32_t subclient) {
        return number(
            "SELECT coalesce((SELECT enabled FROM APP_ActivityControl WHERE subClientId = ?1 AND activityType = 4), 1)",
            {subclient});
    }
    // Sends an edit of docs that carries just one item of interest, so any change beyond the plain
    // edit comes from that item. The commit item goes last, after the value it is to commit.
    LegacyAnswer sendItem(ItemId item, uint32_t value) {
        RequestItems items = docsItems();
        items.u32(itemId(item), value).u32(itemId(Item::SubclientCommit), 0);
        return send(items);
    }
};

// The backup switch: a change records the activity's name and its new state,
// asking for the state it already has records nothing.
TEST_F(ActivityItemsTest, TheBackupSwitchRecordsOnlyAChange) {
    // The enabled field is the state after the case; the two record fields are running totals of
    // the off and on messages.
    struct Case {
        const char* what;
        ItemId item;
        uint32_t value;
        long long enabled;
        long long offRecords, onRecords;
    };
    // Bit 0 of the flag word holds the state: 0x200 has it clear and means off, 0x201 has it set
    // and means on. The bit 0x200 is in both words, so the state is the only difference between
    // them. The order off, off, on, off, off gives each item one real change followed by a repeat,
    // with the flag word also switching back on in between.
    const Case cases[] = {
        {"the flag word without bit 0 switches backup off", Item::ActivityFlags, 0x200, 0, 1, 0},
        {"the same state again records nothing", Item::ActivityFlags, 0x200, 0, 1, 0},
        {"bit 0 switches it on", Item::ActivityFlags, 0x201, 1, 1, 1},
        {"7461 switches it off, recorded without an alert comment", Item::ActivityEnable, 0, 0, 2, 1},
        {"7461 with the state it has", Item::ActivityEnable, 0, 0, 2, 1},
    };
    // Collects the text of all the cases, so one literal after the loop shows the whole sequence.
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The request runs inside the callable, because whole has to see the state both before
            // and after it.
            const auto [answer, outcome] = whole([&] { return sendItem(c.item, c.value); });
            // A request that changes nothing still counts as edited, so this holds for the repeats
            // too.
            EXPECT_TRUE(edited(answer));
            outcomes += outcome;
        }
        EXPECT_EQ(backupEnabled(docs), c.enabled);
        // 0x550000DD is the message for off and 0x550000DC the one for on. Over the five cases off
        // goes 1, 1, 1, 2, 2 and on goes 0, 0, 1, 1, 1.
        EXPECT_EQ(audited(0x550000DD), c.offRecords);
        EXPECT_EQ(audited(0x550000DC), c.onRecords);
    }
    // Every one of the five answers has an audit entry with the client, agent, backup set and
    // subclient. A real change adds two more lines, the activity's name and its new state. The row
    // is inserted once and after that changed in place, unlike a property, which gets a new row
    // for each value. The fifth request leaves the rows alone but logs that the control could not
    // be changed, while the same repeat through the flag word logs nothing.
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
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
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=4 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x550000DB text=0x550000DB (Backup)
  messageId=0x550000DD text=0x550000DD
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x550000DD
  eventMessageId=0x4A00003F commentMessageId=0x550000DD argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x550000DD]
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
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=4 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=4 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x550000DB text=0x550000DB (Backup)
  messageId=0x550000DC text=0x550000DC
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x550000DC
  eventMessageId=0x4A00003F commentMessageId=0x550000DC argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x550000DC]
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
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=4 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=4 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x550000DB text=0x550000DB (Backup)
  messageId=0x550000DD text=0x550000DD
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to change BKPACTIVITY control for subclient [5]
)");
    // Three of the five cases changed the state, the first, third and fourth, and each wrote the
    // name of the activity once.
    EXPECT_EQ(
        number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId = ?1 AND text LIKE '%(Backup)'", {0x550000DB}),
        3);
    // Two alerts for three changes: the fourth case changes the state through 7461, which leaves
    // its audit lines but raises no alert.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
                  "  550000DD",
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
                  "  550000DC",
              }))
        << "only 7460 comments";
}

// An enabled backup is switched off until its re-enable time.
TEST_F(ActivityItemsTest, TheReEnableAsksForTheOppositeStateAfterItsDelay) {
    // The item is a block of four 32-bit words. The third ends up in reEnableTimeZone and the
    // fourth in reEnableTime, as the expected row and the query below show.
    uint32_t record[4] = {0, 0, 7, 1800000000};
    RequestItems items = docsItems();
    // The block goes in as raw bytes with its size, 16 here, since u32 takes a single value.
    items.add(itemId(Item::ActivityReenableTime), record, sizeof record).u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        EXPECT_TRUE(edited(answer));
        // The delayed switch writes its control row without the name and state lines that the flag
        // word adds to the audit entry, and without an alert.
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
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=1 backupSetId=31 subClientId=5 activityType=4 enabled=0 reEnableTime=<time> reEnableTimeZone=7 modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)");
    }
    // The outcome text shows the re-enable time only as a placeholder, so the exact value has to
    // be read from the table.
    EXPECT_EQ(
        number("SELECT reEnableTime FROM APP_ActivityControl WHERE subClientId = ?1 AND activityType = 4", {docs}),
        1800000000);
    // Docs had no control row before the request and so counted as enabled; the opposite state is
    // 0.
    EXPECT_EQ(backupEnabled(docs), 0);
}

// Item 8499's marks reach the storage-policy item: the wildcard content of
// any agent, the archiving of item 9828 only for a backup set without a
// stored mark.
TEST_F(ActivityItemsTest, BackupSetFlagsAndTheArchivingMarkReachTheStoragePolicyItem) {
    // One request creates both the backup set and a subclient in it: the expected rows show set 32
    // and subclient 6.
    RequestItems items = addBackupSet(kFileSystem, KZ_DEFAULT_INSTANCE_ID, "mailarchive", "mail");
    // Both marks stand in the request ahead of the storage-policy item they have to reach. The
    // flag word sets two bits, 0x800 for wildcard content and 0x200, which must have no effect for
    // this agent. Both policy items carry 3, the value found in dataArchGrpID and logArchGrpID of
    // the new subclient.
    items.u32(itemId(Item::BackupSetFlags), 0x800 | 0x200)
        .u32(itemId(Item::BackupSetArchiving), 1)
        .u32(itemId(Item::SubclientDataPolicy), 3)
        .u32(itemId(Item::Db2ArchiveGroup), 3)
        .u32(itemId(Item::SubclientCommit), 0);
    auto [answer, outcome] = whole([&] { return send(items); });
    // The first byte of BackupSetEntry prints as a blank because the new set has id 32, or 0x20,
    // the code of a space; set 31 in the other tests prints as \x1F. The set's modified time is
    // masked here, since a new set gets the current time and not the fixed one of the weekly set.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry:  \x00\x00\x00mailarchive\x00
  2013 SubclientEntry: \x06\x00\x00\x00mail\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=mail subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=mailarchive refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=ArchvingEnabledBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=32 attrName=WildCardContentBackupset attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Enable Archiving attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Use Local Content attrType=10 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=Use Storage Policy Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=6 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (mailarchive)
  messageId=0x550000D3 text=0x550000D3 (mail)
  messageId=0x5300035A text=Wildcard content enabled for backup set [mailarchive]
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
)");
    // Ends the test if the request was refused, because the queries below look up the ids of the
    // rows it created.
    ASSERT_TRUE(edited(answer)) << answer.reply.statusText();
    const long long backupSet = number("SELECT id FROM APP_BackupSetName WHERE name = 'mailarchive'");

    // Takes the row with modified = 0, the current value, and skips the values it replaced. The
    // fallback -1 keeps a property that was never stored apart from one stored as 0.
    auto backupSetProperty = [&](const char* name) {
        return number(
            "SELECT coalesce((SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
            "modified = 0), -1)",
            {backupSet, name});
    };
    EXPECT_EQ(backupSetProperty("ArchvingEnabledBackupset"), 1) << "a new backup set takes the request's mark";
    EXPECT_EQ(backupSetProperty("WildCardContentBackupset"), 1);
    EXPECT_EQ(backupSetProperty("CDRFSDMBBackupset"), -1) << "0x200 is the data migrator's alone";
    // The second request has to address this subclient by id, and the id is known only once the
    // first one has stored it.
    const uint32_t mail = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'mail'"));
    EXPECT_EQ(property(mail, "Use Local Content"), "1") << "an archiving file-system subclient";

    // A second request for the same backup set asks for no archiving: the
    // stored mark stays.
    RequestItems again = agentItems(3, kFileSystem, KZ_DEFAULT_INSTANCE_ID);
    // The set's own time is read back and sent along, because it was given at creation and cannot
    // be written down in advance. The policy moves from 3 to 1, so the storage-policy item has a
    // real change to make while the archiving mark is 0. This request has no commit item and is
    // still expected to count as edited.
    again.u32(itemId(Item::SubclientBackupSet), static_cast<uint32_t>(backupSet))
        .u32(itemId(Item::BackupSetModifiedTime),
             static_cast<uint32_t>(number("SELECT modified FROM APP_BackupSetName WHERE id = ?1", {backupSet})))
        .u32(itemId(Item::SubclientId), mail)
        .u32(itemId(Item::BackupSetArchiving), 0)
        .u32(itemId(Item::SubclientDataPolicy), 1)
        .u32(itemId(Item::Db2ArchiveGroup), 1);
    LegacyAnswer moved = send(again);
    EXPECT_TRUE(edited(moved)) << moved.reply.statusText();
    // The mark is taken from a request only while the set has none stored. Here 1 is stored and 0
    // is asked for, and 1 remains.
    EXPECT_EQ(backupSetProperty("ArchvingEnabledBackupset"), 1);
}

TEST_F(ActivityItemsTest, TheSystemStateSwitchWritesAChangeAndAlwaysOnCreation) {
    // The stored field is the property's text after the case, and the two counts are running
    // totals of the on and off messages.
    struct Case {
        const char* what;
        uint32_t value;
        const char* stored;
        long long onRecords, offRecords;
    };
    // Docs starts without the property, so the first on is a change. The second on finds 1 stored
    // and keeps both counts; the off then raises only the off count.
    const Case cases[] = {
        {"on", 1, "1", 1, 0},
        {"on again: nothing", 1, "1", 1, 0},
        {"off", 0, "0", 1, 1},
    };
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The same item is sent each time and only its value differs, so the outcomes can be
            // compared step by step.
            const auto [answer, outcome] = whole([&] { return sendItem(Item::SystemStateSubclient, c.value); });
            EXPECT_TRUE(edited(answer));
            outcomes += outcome;
        }
        EXPECT_EQ(property(docs, "SystemState"), c.stored);
        // 0x53000265 is recorded when the switch goes on and 0x53000264 when it goes off.
        EXPECT_EQ(audited(0x53000265), c.onRecords);
        EXPECT_EQ(audited(0x53000264), c.offRecords);
    }
    // Switching on does more than store the property: it adds the two content paths [System State]
    // and [System State BCD] and records the change of content in both the audit entry and the
    // alert. Switching off replaces the property but leaves both paths where they are, so its
    // alert has one comment and not two.
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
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
+ APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=[System State] modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=[System State BCD] modified=<time>
+ APP_SubClientProp id=1 componentNameId=5 attrName=SystemState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000265 text=0x53000265
  messageId=0x53000308 text=The content changed from [] to [[System State]; [System State BCD]].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000265 (0)\nThe content changed from [] to [[System State]; [System State BCD]].
  eventMessageId=0x4A00003F commentMessageId=0x53000265 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000265 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=[System State]; [System State BCD]
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000265 (0); The content changed from [] to [[System State]; [System State BCD]].]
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
- APP_SubClientProp id=1 componentNameId=5 attrName=SystemState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=5 attrName=SystemState attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=SystemState attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000264 text=0x53000264
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000264 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000264 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000264 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000264 (0)]
)");
    // A creation that asks for off, the state a subclient without the property has anyway. An edit
    // of an existing subclient writes nothing when the state matches; a creation stores the value
    // and records it.
    RequestItems created = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "fresh");
    created.u32(itemId(Item::SystemStateSubclient), 0).u32(itemId(Item::SubclientCommit), 0);
    {
        const auto [answer, outcome] = whole([&] { return send(created); });
        EXPECT_TRUE(edited(answer));
        // The new property has id 3 because the on and off values of docs already took 1 and 2. No
        // content path is added, as the switch is off.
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
+ APP_SubClientProp id=3 componentNameId=6 attrName=SystemState attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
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
  messageId=0x53000264 text=0x53000264
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 whomId=1 comments=0x53000264 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000264 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000264 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000264 (0)]
)");
    }
    // One of the two comes from switching docs off in the loop and the other from the creation.
    EXPECT_EQ(audited(0x53000264), 2) << "a creation writes the switch though it matches";
}

// Below release 12 a Windows subclient other than the default one switches
// its own system-state flag too.
TEST_F(ActivityItemsTest, TheSystemStateSwitchesTheWindowsFlagOfAnOlderClientsOrdinarySubclient) {
    // The three cases differ only in the client's release and the subclient's status, the two
    // values that decide whether the second flag is written. The switch itself is sent as on each
    // time.
    struct Case {
        const char* what;
        long long release;
        long long status;
        const char* windowsFlag;
    };
    // The first case meets both conditions, release 11 and an ordinary subclient. Each of the
    // others breaks one of them: status 8 makes docs the default subclient, and release 12 is the
    // first that no longer needs the flag, so the limit itself lies outside.
    const Case cases[] = {
        {"below release 12", 11, 0, "1"},
        {"the default subclient below release 12", 11, 8, ""},
        {"at release 12", 12, 0, ""},
    };
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Release and status are written straight into the tables before the request, so that the
        // edit finds them when it looks up the client and the subclient.
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = ?2", {c.release, kClient});
        sql("UPDATE APP_Application SET subclientStatus = ?1 WHERE id = ?2", {c.status, docs});
        // Removes what the previous case stored. Without this the property would already be 1, the
        // request would count as no change, and a flag left from the first case would still be
        // found in the second.
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName IN ('SystemState', "
            "'WinSystemState')",
            {docs});
        {
            const auto [answer, outcome] = whole([&] { return sendItem(Item::SystemStateSubclient, 1); });
            EXPECT_TRUE(edited(answer));
            outcomes += outcome;
        }
        // The general property is written whatever the release and status; only the Windows flag
        // depends on them.
        EXPECT_EQ(property(docs, "SystemState"), "1");
        EXPECT_EQ(property(docs, "WinSystemState"), c.windowsFlag);
    }
    // Only the first answer has a WinSystemState row. It is also the only one with content rows
    // and a content message: the cleanup between cases deletes the properties but not the content
    // paths, so later cases find both paths in place. The property ids go on with 3 and 4 although
    // the earlier rows are gone, so ids are not used again.
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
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
+ APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=[System State] modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=[System State BCD] modified=<time>
+ APP_SubClientProp id=1 componentNameId=5 attrName=SystemState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=WinSystemState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000265 text=0x53000265
  messageId=0x53000308 text=The content changed from [] to [[System State]; [System State BCD]].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000265 (0)\nThe content changed from [] to [[System State]; [System State BCD]].
  eventMessageId=0x4A00003F commentMessageId=0x53000265 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000265 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=2 text=[System State]; [System State BCD]
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000265 (0); The content changed from [] to [[System State]; [System State BCD]].]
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
+ APP_SubClientProp id=3 componentNameId=5 attrName=SystemState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000265 text=0x53000265
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000265 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000265 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000265 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000265 (0)]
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
+ APP_SubClientProp id=4 componentNameId=5 attrName=SystemState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000265 text=0x53000265
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000265 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000265 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000265 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000265 (0)]
)");
}

// The backup of a workstation's deleted files, from release 14: only a
// stored change is recorded.
TEST_F(ActivityItemsTest, DeletedFilesOfAWorkstationRecordOnlyAStoredChange) {
    // The message recorded when the switch changes. Its argument carries the new state, as in
    // 0x530003D6 (enabled), so one id can serve both directions.
    constexpr uint32_t kChanged = 0x530003D6;
    // The switch applies from release 14 on, so the release row is set to that limit. An existing
    // row with id 16 is replaced, which makes the test independent of the seeded release.
    sql("INSERT OR REPLACE INTO simAllOmbrelRel (id, release, buildNum) VALUES (16, '14', 80)");
    {
        // This first write has to succeed: it provides the stored 1 that the refused write below
        // must leave untouched.
        const auto [answer, outcome] = whole([&] { return sendItem(Item::WorkstationDeleteFiles, 1); });
        EXPECT_TRUE(edited(answer));
        // A change that is stored leaves three traces: the property row, the audit line and an
        // alert whose comment ends in the state.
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=BkupWkstationDeleteFiles attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530003D6 text=0x530003D6 (enabled)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530003D6 (enabled)
  eventMessageId=0x4A00003F commentMessageId=0x530003D6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D6 argumentType=11 sequence=1 text=enabled
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530003D6 (enabled)]
)");
    }
    EXPECT_EQ(property(docs, "BkupWkstationDeleteFiles"), "1");
    EXPECT_EQ(audited(kChanged), 1);
    // Changing a property takes two writes, an update that closes the old row and an insert of the
    // new one, so both kinds are refused. The condition on the attribute name lets every other
    // property through, and with it the rest of the edit. The triggers come after the first
    // request, which would otherwise be refused as well.
    for (const char* event : {"INSERT", "UPDATE"})
        sql(std::string("CREATE TRIGGER refused_") + event + " BEFORE " + event +
            " ON APP_SubClientProp WHEN NEW.attrName = 'BkupWkstationDeleteFiles' BEGIN SELECT RAISE(ABORT, "
            "'refused'); END");
    {
        // Asks for off while the property cannot be written. The request is still answered as
        // edited, with the same reply as a successful one, so the caller does not learn of the
        // failed write from the answer.
        const auto [answer, outcome] = whole([&] { return sendItem(Item::WorkstationDeleteFiles, 0); });
        EXPECT_TRUE(edited(answer));
        // The log line is the only trace of the failure. Its error 19 is SQLite's code for a
        // constraint violation, which is what RAISE(ABORT) in a trigger produces. The audit entry
        // names the edited subclient but has no 0x530003D6 line, and there is no alert.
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
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
log:
error EvSubClient::onMsgGUIDataSubClient: Error clearing [Backup workstation Deleted Files] property for subClient[5], error[19]
)");
    }
    // The old value is still the current one: the update that would have closed its row was
    // refused too, so the property does not end up without a value.
    EXPECT_EQ(property(docs, "BkupWkstationDeleteFiles"), "1");
    // The one record is that of the first request. Recording has to depend on the result of the
    // write and not just on the requested value being different.
    EXPECT_EQ(audited(kChanged), 1) << "a write that failed records nothing";
}

}  // namespace activity_items_test
