/*
 * Sends requests that change the snapshot options of a subclient and compares everything they
 * leave behind with one expected text: the answer, the reply items, the changed rows, the audit
 * and alert records, and the log. Most tests fill a table of cases and hand it to expectOutcomes,
 * which plays the cases one after another on the same database, so a later case builds on the rows
 * of the earlier ones. Two tests instead repeat a single request with a different database step
 * refused on each run, and put the database back between runs through a reset lambda.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace snapshot_option_items_test {

// Agent numbers that the requests carry as the subclient's application type. They come back in the
// expected texts, for example as appTypeId=106 in an alert or as "type 22" in an audit line, so
// another number here changes those texts too. The file-system tests need no constant of their
// own: they use the docs subclient, whose alerts show agent 33.
constexpr uint32_t kOracle = 22, kSqlServer = 81, kVirtualServer = 106;

using SnapshotOptionItemsTest = ItemOutcomeFixture;

// Snapshot backups and what a change of them implies on a file-system
// subclient: the next backup a full one.
TEST_F(SnapshotOptionItemsTest, SnapshotBackupsOnAFileSystemSubclient) {
    // The order of the cases matters. Turning on stores EnableSnapBackups=1 as row 4, after three
    // rows that ask for a full backup with reason 13. Sending 7 next counts as on again: it
    // matches the stored 1, so there is no row and no alert, only the audit entry naming the
    // subclient. Turning off stamps row 4 with a modified time and adds row 5 with 0, leaving the
    // full-backup rows alone. The texts are raw strings: backslashes are plain characters, and the
    // blank that ends the line "status code 1 request 0x29: " counts.
    const Case cases[] = {
        {"snapshot backups on",
         {},
         [&] { return with(docsItems(), Item::SnapBackupsEnabled, word(1)); },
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
)"},
        {"on again changes nothing",
         {},
         [&] { return with(docsItems(), Item::SnapBackupsEnabled, word(7)); },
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
        {"snapshot backups off",
         {},
         [&] { return with(docsItems(), Item::SnapBackupsEnabled, word(0)); },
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
- APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022F text=Snapshot backups turned off
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned off
  eventMessageId=0x4A00003F commentMessageId=0x5300022F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022F argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned off]
)"},
        {"an action beyond the known ones", [&] { store(docs, "SnapFailureAction", "1"); },
         [&] { return with(docsItems(), Item::SnapFailureAction, word(3)); }, R"(answer: legacy, result 0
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
- APP_SubClientProp id=6 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B0 text=0x530002B0 (Fail the backup, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Fail the backup, )
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Fail the backup
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Fail the backup, )]
)"},
        {"the post-snapshot command",
         {},
         [&] { return with(docsItems(), Item::PostSnapCommand, word(0) + text("post-snap.sh")); },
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
+ APP_SubClientProp id=8 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000260 text=0x53000260 (, post-snap.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000260 (, post-snap.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1 text=post-snap.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000260 (, post-snap.sh)]
)"},
        {"an empty post-snapshot command removes it",
         {},
         [&] { return with(docsItems(), Item::PostSnapCommand, word(0) + text("")); },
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
- APP_SubClientProp id=8 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"block level for SharePoint over a file system",
         {},
         [&] { return with(docsItems(), Item::BlockLevelSposBackup, word(1)); },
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
+ APP_SubClientProp id=9 componentNameId=5 attrName=UseBlockLevelSPOSBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"changed-block tracking is the virtual-server agent's",
         {},
         [&] { return with(docsItems(), Item::VmChangeBlockTracking, word(1)); },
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
    // The later cases follow from the same row ids. The failure action is stored as 1 in row 6,
    // then 3 is sent: row 7 keeps the 3 as it came, while the message names the old value, "Fail
    // the backup", and leaves the new one blank. The post-snapshot command lands in PostCommand:4
    // as row 8; the empty command retires row 8, adds nothing and raises no alert. The SharePoint
    // switch is stored even on this file-system subclient, as row 9, but changed-block tracking is
    // dropped without a row or a log line, and still with result 0.
    expectOutcomes(cases);
}

// The Oracle backup copy interface brings block level and RMAN with it.
TEST_F(SnapshotOptionItemsTest, OracleBackupCopyInterface) {
    // Made before the table, because the requests need its number. It comes out as 6, one above
    // the docs subclient, and that 6 is the entityId, the componentNameId and the last reply item
    // in the texts below. All four cases edit this one subclient, so each starts from the flags
    // the previous one stored.
    const uint32_t oracle = subclientOf(kOracle, "ora");
    // Takes the item as well as the value, since three cases send the copy interface and the last
    // one sends the RMAN flag itself. It holds the subclient number by reference and is called
    // from the case lambdas, so it runs only when a case is played; that works because
    // expectOutcomes is called before these locals go out of scope.
    auto on = [&](ItemId item, uint32_t value) { return with(editOf(kOracle, oracle), item, word(value)); };
    // Value 2 stores the interface, switches UseBlockLevelBackup to 1 and adds "Use Indexing V2
    // For Oracle" under the client, not the subclient. Value 1 then swaps the flags: rows 1 and 2
    // are retired, and rows 3 to 5 hold interface 1, block level 0 and RMAN 1. That case also
    // queues an APP_WorkQueue row whose details=6 is the subclient. The client property is not
    // written a second time. Unlike the snapshot switch, these changes add no message to the audit
    // entry and raise no alert.
    const Case cases[] = {
        {"block level", {}, [&] { return on(Item::OraBackupCopyInterface, 2); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=Use Indexing V2 For Oracle attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=OraBackupCopyInterface attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
)"},
        {"RMAN: block level off again",
         {},
         [&] { return on(Item::OraBackupCopyInterface, 1); },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=OraBackupCopyInterface attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=OraBackupCopyInterface attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=OraBackupCopyInterface attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=15 clientId=5 secondId=0 details=6 flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
)"},
        {"neither", {}, [&] { return on(Item::OraBackupCopyInterface, 5); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=OraBackupCopyInterface attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=6 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=OraBackupCopyInterface attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=OraBackupCopyInterface attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseRMANForTapeMovement attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
)"},
        {"RMAN for tape movement", {}, [&] { return on(Item::UseRmanForTapeMovement, 1); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=7 componentNameId=6 attrName=UseRMANForTapeMovement attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseRMANForTapeMovement attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
)"},
    };
    // The third case sends 5, which selects neither mode: the 5 is kept in row 6, RMAN goes from 1
    // back to 0, and block level is not written because row 4 already holds 0. The fourth sets the
    // RMAN flag through its own item, which retires row 7 and adds row 8 while the interface stays
    // at 5. So the interface drives the two flags, and the RMAN flag does not drive the interface.
    // Played alone, the third case would find no RMAN row holding 1 to turn off.
    expectOutcomes(cases);
}

// Changed-block tracking of a virtual-server subclient; before the request
// names its subclient, the item is passed over.
TEST_F(SnapshotOptionItemsTest, ChangedBlockTracking) {
    // The only subclient of this agent until the last case creates another. It gets number 6, seen
    // as subclientId=6 in the alerts, and the five cases that call the lambda below edit it in
    // turn.
    const uint32_t vms = subclientOf(kVirtualServer, "vms");
    // Fixes the agent, the subclient and the item, so a case states only the value it sends. The
    // last case does without it, because its request adds a backup set with a new subclient and so
    // has no existing subclient to edit.
    auto on = [&](uint32_t value) {
        return with(editOf(kVirtualServer, vms), Item::VmChangeBlockTracking, word(value));
    };
    // While the instance has no hypervisor type stored, the property name ends in :0. Turning on
    // adds row 1 and reports message 0x5300056C; the same request again finds 1 stored and writes
    // nothing; turning off retires row 1, adds row 2 with 0 and reports 0x5300056D. Two things
    // differ from the snapshot switch: no row asks for a full backup next, and the alert carries a
    // single argument, of type 14, because on and off have a message number each and need no
    // further text.
    const Case cases[] = {
        {"tracking on", {}, [&] { return on(1); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=ChangeTrackingEnabled:0 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x5300056C text=0x5300056C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300056C
  eventMessageId=0x4A00003F commentMessageId=0x5300056C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5300056C]
)"},
        {"on again", {}, [&] { return on(1); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
)"},
        {"tracking off", {}, [&] { return on(0); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=ChangeTrackingEnabled:0 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=ChangeTrackingEnabled:0 attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ChangeTrackingEnabled:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x5300056D text=0x5300056D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300056D
  eventMessageId=0x4A00003F commentMessageId=0x5300056D argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5300056D]
)"},
        {"on for the instance's hypervisor type",
         [&] {
             // Gives instance 1, the one these requests name, a hypervisor type of 3. That number
             // becomes the suffix of the property name: with 3 stored, the switch is written to
             // ChangeTrackingEnabled:3 where the earlier cases wrote to ChangeTrackingEnabled:0.
             // The row needs modified 0, the mark of a value still in force. Setup runs before the
             // rows are compared, so this insert does not appear in the expected text, and nothing
             // takes it out again before the last case.
             sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) "
                 "VALUES (1, 'Virtual Server Instance Type', 7, '3', 0)");
             // Puts a 0 under the suffixed name, as row 3 with created=1, so that turning on has a
             // value to replace: row 3 is retired and row 4 holds the 1. Row 2, the 0 left under
             // ChangeTrackingEnabled:0 by the case before, stays out of the expected rows, which
             // proves that the switch went to the name of the instance's type and not to the plain
             // one.
             store(vms, "ChangeTrackingEnabled:3", "0");
         },
         [&] { return on(1); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00vms\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=ChangeTrackingEnabled:3 attrType=7 attrVal=0 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ChangeTrackingEnabled:3 attrType=7 attrVal=0 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ChangeTrackingEnabled:3 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (vms)
  messageId=0x5300056C text=0x5300056C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300056C
  eventMessageId=0x4A00003F commentMessageId=0x5300056C argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [0x5300056C]
)"},
        {"before the subclient is named",
         {},
         [&] {
             // The request creates the set "tracked" with the subclient "first", and the tracking
             // item is handled while the subclient number is still 0. The log says so, no
             // ChangeTrackingEnabled row appears, and yet the request goes on to create set 32 and
             // subclient 7 with result 0. In the reply the set's number starts with the byte 32,
             // which prints as a blank, so both blanks after "BackupSetEntry:" belong to the text
             // and must not be trimmed.
             return with(addBackupSet(kVirtualServer, KZ_DEFAULT_INSTANCE_ID, "tracked", "first"),
                         Item::VmChangeBlockTracking, word(1));
         },
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry:  \x00\x00\x00tracked\x00
  2013 SubclientEntry: \x07\x00\x00\x00first\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=106 instance=1 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=first subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=tracked refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=5 clientId=5 appTypeId=106 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400005C userId=1 entityType=7 entityId=7 text=0x5400005C
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 106)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (tracked)
  messageId=0x550000D3 text=0x550000D3 (first)
log:
error EvSubClient::onMsgGUIDataSubClient: Bad SubClientId[0] when processing item [VM_CBT_ENABLE_ITEM]
)"},
    };
    // The last case leaves a new set and a new subclient behind, so a case placed after it would
    // meet higher ids and an instance whose type is 3. It is also the one case here whose reply
    // shows the set's modified time as <time>: the set is made during the run, whereas the weekly
    // set keeps its seeded 1700000000 through the other cases.
    expectOutcomes(cases);
}

// Snapshot backups switched on, the failure action and the post-snap
// command, each with each of its writes and then each of its reads refused
// in turn: the edit fails whole, or goes on as the whole run does where the
// refused read only looks for what is not there.
TEST_F(SnapshotOptionItemsTest, EachWriteAndReadOfASnapshotOptionRefused) {
    // Remembers the state from before the first request, which reset goes back to. It has to be
    // built after the seeding and before anything is sent: what exists at this line is the common
    // start of the runs, and what a request adds later is removed. The object lives to the end of
    // the test because the lambda below refers to it.
    const AddedRows world;
    // Brings the database back to one starting point, so that refusing step 5 is tried on the same
    // data as refusing step 1. The expected texts rely on it: whenever a run succeeds, its new
    // property rows count up from id=1 again. A run that left a stored switch behind would turn
    // the next one into a request that changes nothing, with fewer writes to refuse.
    auto reset = [&] {
        // Deals with rows that a run added. Rows that a run changed in place are a separate
        // matter, which the two updates after it take care of.
        world.undo();
        // Replacing a stored property does not delete the old row but writes a time into its
        // modified column, and 0 marks the row in force. Setting 0 again revives rows that a run
        // retired. The statement has no WHERE clause, so it fits only while the starting state
        // holds no retired property row: a test that seeds one would find it back in force after
        // the first reset.
        sql("UPDATE APP_SubClientProp SET modified = 0");
        // Gives the backup sets their seeded time again, all of them at once. The time is part of
        // what is compared: a reply to a successful edit repeats it as BackupSetModifiedTime,
        // 1700000000. An edit is also turned down with a request to refresh when its view of the
        // set is out of date, so a set whose time had moved during one run could make the next run
        // fail for a reason that has nothing to do with the refused step.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // One option to set, with the outcomes expected when its database steps are refused. The
    // members are filled by position in the table below, so their order here is the order of the
    // initialisers there; the two long texts are both plain character pointers, and swapping them
    // would compile.
    struct StepCase {
        // Names the case in a failure report. The checks sit in one loop, so without this label a
        // mismatch would not tell which option it belongs to.
        const char* what;
        // The one item added to an otherwise ordinary edit of docs. Its number helps in reading
        // the failure texts: "Last item :[15907]" means that the snapshot switch itself was being
        // handled, as 15904 does for the failure action and 2387 for the post-snap command. With
        // [4009] the run stopped earlier, while the subclient was being set up, and with [4014]
        // later, at the commit.
        ItemId item;
        // The bytes of the item as they are sent. It is a std::string and not a character pointer
        // because the bytes may contain zeros: the post-snap command begins with the word 0, and a
        // plain C string would end at its first byte.
        std::string value;
        // Expected text for refused writes. The heading of each block lists the runs it stands
        // for: "writes 2 3:" means that refusing the second write and refusing the third, in
        // separate runs, gave the same outcome. Runs with equal outcomes share a block, even when
        // their numbers are not neighbours.
        const char* writes;
        // Expected text for refused reads, with the same headings as for writes. The largest
        // block, "reads 5 6 7 8 13 17 ...", holds the runs that end just like an undisturbed one.
        // The numbers are positions in the order of execution, so a read added or dropped anywhere
        // in the request's path renumbers the headings after it.
        const char* reads;
    };
    // Refused reads fall into three kinds. Some leave no trace at all. Some only spoil what is
    // reported: refusing read 10 blanks the subclient's name in the audit entry, 11 the client's
    // and 12 the agent's, 15 blanks the set's name, and 14 drops the set's line; 2 to 4 and 9 add
    // a log line. The rest stop the edit: 1, 16, 22, 23 and everything from 28 on. When a run
    // stops, no row of it is kept, however far it had come.
    const StepCase cases[] = {
        {"snapshot backups on", Item::SnapBackupsEnabled, word(1), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to remove full backup reference time for ApplicationId, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
writes 2 3:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to convert next job to full for ApplicationId, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
writes 4:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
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
error EvSubClient::onMsgGUIDataSubClient: Failed to remove full backup reference time for ApplicationId, error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
reads 34:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to remove incr backup reference time for ApplicationId, error [23]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
reads 35 36:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to convert next job to full for ApplicationId, error [23]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 46:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 47:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the failure action", Item::SnapFailureAction, word(3), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSnapFailureAction
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15904]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, )
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, )]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, )
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, )]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, )
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, )]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, )
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, )]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, )
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, )]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, )
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, )]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, )
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, )]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, )
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, )]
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
error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setSnapFailureAction
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15904]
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
        {"the post-snap command", Item::PostSnapCommand, word(0) + text("post-snap.sh"), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Add PostSnap Command Failed\n
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[2387]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000260 text=0x53000260 (, post-snap.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000260 (, post-snap.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1 text=post-snap.sh
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000260 (, post-snap.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000260 text=0x53000260 (, post-snap.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000260 (, post-snap.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1 text=post-snap.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000260 (, post-snap.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000260 text=0x53000260 (, post-snap.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000260 (, post-snap.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1 text=post-snap.sh
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000260 (, post-snap.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000260 text=0x53000260 (, post-snap.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000260 (, post-snap.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1 text=post-snap.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000260 (, post-snap.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000260 text=0x53000260 (, post-snap.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000260 (, post-snap.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1 text=post-snap.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000260 (, post-snap.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000260 text=0x53000260 (, post-snap.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000260 (, post-snap.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1 text=post-snap.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000260 (, post-snap.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000260 text=0x53000260 (, post-snap.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000260 (, post-snap.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1 text=post-snap.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000260 (, post-snap.sh)]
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=PostCommand:4 attrType=1 attrVal=post-snap.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000260 text=0x53000260 (, post-snap.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000260 (, post-snap.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000260 argumentType=11 sequence=1 text=post-snap.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000260 (, post-snap.sh)]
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
error EvSubClient::onMsgGUIDataSubClient: Add PostSnap Command Failed\n
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[2387]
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
    };
    // The cases share one database, and what separates them is reset alone. The texts show that it
    // is enough: in the second and third case, too, the first property row gets id=1, although the
    // first case has by then been through more than fifty runs.
    for (const StepCase& c : cases) {
        // Adds the label to failures raised in this pass of the loop. It goes out of scope with
        // the pass, so labels do not pile up. Both checks below fail on the same line for all
        // three cases, which makes the label the quickest way to tell them apart.
        SCOPED_TRACE(c.what);
        // Built once per case and sent unchanged on each run. That works because reset restores
        // what the request refers to, the subclient and the time of its set; a request built anew
        // could hide a difference between runs. The lambda below keeps a reference to it, so it
        // has to stay alive until both checks are done.
        const RequestItems items = with(docsItems(), c.item, c.value);
        // One complete run: the same request, user and browser session each time, seen in the logs
        // as user [1] and session [7]. It is handed over as a function because the request has to
        // be sent again for each refused step. The session matters to the result: it is read at
        // the start, again when the subclient is set up and a third time at the commit, and a
        // refusal of any of these ends the request.
        auto send = [&] { return console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession); };
        // Turning snapshot backups on takes four writes: the first for the cleared reference time,
        // the second and third for the full backup to come, the fourth for the switch. The switch
        // is written only at the commit, which is why its failure brings a reply with status code
        // 0, whereas the first three fail while the item is handled and give no reply. The other
        // two options are written as soon as their item is handled, so they have a single write,
        // and its failure gives no reply either.
        EXPECT_EQ(outcomesWithEachWriteRefused(send, reset), c.writes);
        // Snapshot backups on takes 47 reads, the other two options 43. Up to read 32 the three
        // cases run alike, since the item has not been reached. Then the switch needs reads 33 to
        // 36 where the others need 33 alone, and its commit has one read more, 41, reported as a
        // failed update of winfsconf: three and one make the four extra. In these texts the log
        // shows <read> in place of the refused column, while the reply keeps the name, as in
        // "access to UMUsers.login is prohibited".
        EXPECT_EQ(outcomesWithEachReadRefused(send, reset), c.reads);
    }
}

// Snapshot backups of a SQL Server subclient follow its instance's server
// type: only a database engine takes them, and a type that cannot be read
// leaves the switch as sent.
TEST_F(SnapshotOptionItemsTest, SnapshotBackupsOfASqlServerSubclient) {
    // Comes out as subclient 6, which also shows in the log as "given appId [6l]". Its agent
    // decides which rows ask for the full backup: ConvertBkpToFull here, where the file-system
    // subclient got ConvertNextJobToFull and a row for its reason.
    const uint32_t sqlServer = subclientOf(kSqlServer, "sql");
    // Returns a function that builds the request, not the request itself, so a case can write
    // on(1) directly where the earlier tests wrap the call in a lambda of their own. The request
    // is then built when the case is played, after its setup.
    auto on = [&](uint32_t value) {
        // The two captures differ for a reason. The value is copied, because it is a parameter of
        // the outer lambda and is gone once that returns. The subclient number can be held by
        // reference, because it is a local of the test itself and outlives the table.
        return
            [&sqlServer, value] { return with(editOf(kSqlServer, sqlServer), Item::SnapBackupsEnabled, word(value)); };
    };
    // Makes the setup step of a case: it returns a function that stores the given server type for
    // instance 1, and nothing is stored until the case is played. Were it stored while the table
    // is being built, the first case would no longer find the type missing.
    auto serverType = [](const char* type) {
        // Copies the pointer, not the characters. That is enough here, because the names passed in
        // are string literals, which exist for the whole run of the program; the buffer of a
        // temporary string would be gone by the time the case is played.
        return [type] {
            // Clears the type left by an earlier case, so that one row is in force afterwards.
            // This setup runs twice, first with "Analysis Services" and then with "database
            // ENGINE"; without the delete both rows would stand with modified 0, and which of them
            // is read would be open.
            sql("DELETE FROM APP_InstanceProp WHERE componentNameId = 1 AND attrName = 'Server Type'");
            // Stores the type as a text property, attrType 1, as the post-snap command is, whereas
            // numbers and switches use 7. The value is bound to ?1, so the name needs no quoting,
            // and modified 0 puts it in force at once.
            sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (1, "
                "'Server Type', 1, ?1, 0)",
                {type});
        };
    };
    // The first case has no server type to read: the log reports it and the switch is taken all
    // the same, with two rows for the full backup. Turning off logs no such complaint and writes
    // the switch alone. That off is what gives the third case its meaning: the stored value is 0,
    // so "rows: none" for the analysis server shows that the 1 was dropped, not that it was
    // already there. The request still answers with result 0 and leaves its audit entry, with no
    // message or alert about the dropped switch.
    const Case cases[] = {
        {"on, the server type not stored", {}, on(1), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=ConvertBkpToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get instance type for given appId [6l] with error code [524289].
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [Snapshot backups turned on]
)"},
        {"off", {}, on(0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x5300022F text=Snapshot backups turned off
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Snapshot backups turned off
  eventMessageId=0x4A00003F commentMessageId=0x5300022F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022F argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [Snapshot backups turned off]
)"},
        {"on, an analysis server", serverType("Analysis Services"), on(1), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
)"},
        {"on, a database engine named in other letters", serverType("database ENGINE"), on(1),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00sql\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=4 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (sql)
  messageId=0x5300022E text=Snapshot backups turned on
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=Snapshot backups turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022E argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [Snapshot backups turned on]
)"},
    };
    // The fourth case stores "database ENGINE", and the switch is taken, so upper and lower case
    // make no difference to the comparison. It retires row 4 and adds row 5. The rows asking for a
    // full backup do not appear again: ConvertBkpToFull=1 and reason 13 are still in force from
    // the first case, since neither turning off nor the refused switch removed them. Played first,
    // this case would list them as new.
    expectOutcomes(cases);
}

// The failure action of a subclient policy's subclient: taken only where the
// policy's agent is the Windows file system.
TEST_F(SnapshotOptionItemsTest, TheFailureActionOfASubclientPolicy) {
    // The agent number of subclient policies, and the number of the backup set that stands for the
    // policy. Both return in the texts as appTypeId=1030 and backupsetId=51. The reply prints the
    // set's number as bytes, and 51 is the character code of the digit 3, so "BackupSetEntry:
    // 3\x00\x00\x00Gold SCP" means set 51, not set 3.
    constexpr uint32_t kPolicy = 1030, kPolicySet = 51;
    // Policies hang from a client of their own, number 2, shown as "policies" in the audit entry.
    // It comes first, since the subclients seeded for the cases and the request itself name that
    // client.
    addPolicyClient();
    // Gives the policy's set a known modified time. The request below sends the same constant as
    // its BackupSetModifiedTime; if the two differed, the edit could be taken for one made from an
    // outdated view and be refused before the failure action is looked at.
    seedBackupSet(kPolicySet, "Gold SCP").modified(kWeeklyTime);
    // Passes the number of the new subclient from the setup step to the request. It stays 0 until
    // a case's setup has run, and it is overwritten by the next one, so it is right only because
    // setup runs before the request of the same case is built.
    uint32_t subclient = 0;
    // Makes the setup step of a case: a new subclient under the policy and the agent the policy is
    // for. Each case gets a subclient of its own, so the second starts with no stored failure
    // action, and "rows: none" there can only mean that the action was not taken.
    auto of = [&](const char* agent, const char* name) {
        // Holds the shared subclient number by reference, since it has to write to it, and copies
        // the two pointers, which are parameters of the outer lambda. The strings behind them are
        // literals and remain valid until the step is run.
        return [&subclient, agent, name] {
            // Places the subclient under client 2, the policy agent and the policy's set, the same
            // places the request names below. The request has to agree with them on all of these,
            // because it states the whole path to the subclient and not just its number.
            seedSubclient(2, kPolicy, KZ_DEFAULT_INSTANCE_ID, kPolicySet, name);
            // Looks the number up by name, across all clients, so the name must be unique in the
            // table: "gold" and "silver" are used once each. They come out as 6 and 7. The cast is
            // needed because the request carries numbers as 32-bit words.
            subclient =
                static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = ?1", {name}));
            // Removes the agent set by the case before, so that one row is left in force. It names
            // no backup set and so clears the property for all of them, which does no harm while
            // this test has a single policy.
            sql("DELETE FROM APP_BackupSetProp WHERE attrName = 'SubclientPolicyjOVType'");
            // States the agent the policy is for: the texts expect "2" to be treated as the
            // Windows file system and "29" as another one. The property belongs to the backup set,
            // 51, not to the subclient, so the check reads it one level above the subclient being
            // edited. Its name has to be spelled exactly as in the delete before it, or the old
            // row would stay.
            sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, "
                "'SubclientPolicyjOVType', 7, ?2, 0)",
                {kPolicySet, agent});
        };
    };
    // Builds the request when the case is played and thereby picks up the number its setup has
    // just stored. Both cases pass this same lambda; built once in advance, the request would
    // carry the subclient number 0.
    auto sent = [&] {
        // Starts from an empty request, unlike the other tests, which extend a ready-made edit.
        // Those edits are addressed to the usual client and the weekly set, and this one has to
        // name the policy's client, agent and set.
        RequestItems items;
        // Lists the place of the subclient from the top down: client, agent, instance, set and,
        // last, the subclient. The time of the set goes along so that the edit is accepted as
        // current. The subclient's number has to be there before the option is added, because an
        // option handled while that number is still 0 is passed over, as the tracking test shows.
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), 2)
            .u32(itemId(Item::SubclientAppType), kPolicy)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kPolicySet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), subclient);
        // The option goes behind the items that say which subclient is meant. Its value, 2, has a
        // name of its own, "Retry the snapshot", in contrast to the 3 used elsewhere, so the
        // message can show both the old and the new action in words.
        return with(items, Item::SnapFailureAction, word(2));
    };
    // The two cases send the same action and differ in the policy's agent. For "2" the action is
    // stored as row 1. Nothing was stored before, and the message still names an old action,
    // "Continue the backup without a snapshot", so a missing value is reported as that one. For
    // "29" there is no row and no alert, and the log stays silent, although the answer is result 0
    // with a full reply: the sender is not told that the action was left out.
    const Case cases[] = {
        {"of the Windows file system", of("2", "gold"), sent, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x06\x00\x00\x00gold\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=SnapFailureAction attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (gold)
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)
alert alertId=3021 condition=7 halvornId=2 clientId=2 appTypeId=1030 instanceId=1 backupsetId=51 subclientId=6 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Retry the snapshot
log:
error EvAlertEx: Alert [3021] condition [7] client [2] agent [1030] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
)"},
        {"of another file system", of("29", "silver"), sent, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: 3\x00\x00\x00Gold SCP\x00
  2013 SubclientEntry: \x07\x00\x00\x00silver\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (policies)
  messageId=0x550000CE text=0x550000CE (Subclient Policy)
  messageId=0x550000D0 text=0x550000D0 (Gold SCP)
  messageId=0x550000D3 text=0x550000D3 (silver)
)"},
    };
    // The order shows in the numbers, gold being subclient 6 and silver 7. Swapping the cases
    // changes these numbers in the texts but not what is tested, as each case brings its own
    // subclient and its own agent.
    expectOutcomes(cases);
}

// Snapshot backups of a SQL Server subclient, the Oracle copy interface
// turned to block level and a post-snap command removed, each with each of
// its writes refused in turn.
TEST_F(SnapshotOptionItemsTest, EachWriteOfAnAgentsSnapshotOptionRefused) {
    // Declared in this order on purpose of the texts: the SQL Server subclient becomes 6, as in
    // "given appId [6l]", and the Oracle one 7, as in componentNameId=7. Exchanging the two
    // declarations would change both.
    const uint32_t sqlServer = subclientOf(kSqlServer, "sql"), ora = subclientOf(kOracle, "ora");
    // Stores a post-snap command for docs, since the last case removes one and would otherwise
    // have nothing to write and so nothing to refuse. The row takes id 1 in the property table,
    // which is why the rows added by the Oracle case start at id=2. It is written with modified 0,
    // so it counts as the command in force.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES (?1, "
        "'PostCommand:4', 1, '/bin/after-snap', 1, 0)",
        {docs});
    // Has to stand after the three seeding steps above: they are part of the starting point, and
    // undo must leave them alone. Taken earlier, it would count the subclients and the stored
    // command as additions, and the first reset would remove what the requests are about.
    const AddedRows world;
    // Restores the start between runs, here with a stored property row to look after as well. The
    // ids in the texts depend on it: in the Oracle case the new rows are 2 and 3, directly after
    // the seeded row 1, no matter how many runs came before.
    auto reset = [&] {
        // Takes out the rows a run managed to add. In the Oracle case with the third write
        // refused, these are the interface and the block-level flag, because that run succeeds and
        // keeps them.
        world.undo();
        // Matters most for the seeded command. Removing it means writing a time into its modified
        // column, so a run that got that far would leave it retired, and the next one would find
        // no command to remove. Setting 0 puts it back in force.
        sql("UPDATE APP_SubClientProp SET modified = 0");
        // The time of the sets is reset as well, because the edits were built once, before the
        // first run, and go on carrying the time they were built with.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // Holds a whole request, not an item and a value, because the three cases edit three different
    // subclients under three agents. There is no text for refused reads: this test refuses writes
    // only.
    struct StepCase {
        // Tells the cases apart in a failure report, as all of them are checked by the same line.
        const char* what;
        // The complete request, built while the table is being filled. That is possible here
        // because the subclients exist by then and keep their numbers through each reset.
        RequestItems items;
        // The outcome for each refused write, grouped under headings as in the other test of
        // refused steps. The number of writes listed is part of the check: three for SQL Server,
        // three for Oracle and one for the removed command.
        const char* writes;
    };
    // For SQL Server the third write, the switch, fails at the commit with a reply; the two before
    // it fail without one. No server type is stored here, hence the log line about it in each
    // block. For Oracle, refusing the interface or the block-level flag undoes the edit, but
    // refusing the third write does not: the run succeeds without the client's indexing property
    // and without a log line. The removal sends five zero bytes, the word 0 and a command without
    // characters; the sized constructor keeps them, where a literal would stop at the first zero.
    const StepCase cases[] = {
        {"SQL Server snapshot backups on", with(editOf(kSqlServer, sqlServer), Item::SnapBackupsEnabled, word(1)),
         R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get instance type for given appId [6l] with error code [524289].
error EvSubClient::onMsgGUIDataSubClient: Failed to setConvertBkpToFull for ApplicationId, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get instance type for given appId [6l] with error code [524289].
error EvSubClient::onMsgGUIDataSubClient: Failed to remove full backup reference time for ApplicationId, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
writes 3:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get instance type for given appId [6l] with error code [524289].
error EvSubClient::updateSubclientConfByApptype: Failed update for sqlbackpack
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the Oracle copy interface to block level", with(editOf(kOracle, ora), Item::OraBackupCopyInterface, word(2)),
         R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setOraBackupCopyInterface
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16212]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setUseBlockLevelBackup
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16212]
writes 3:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=7 attrName=OraBackupCopyInterface attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
)"},
        {"the post-snap command removed", with(docsItems(), Item::PostSnapCommand, std::string(5, '\0')), R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Delete PostSnap Command Failed\n
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[2387]
)"},
    };
    // Goes through the three requests on the same seeded database. They do not build on each
    // other: each is about another subclient, and reset removes what a successful run leaves, so
    // their order affects none of the texts.
    for (const StepCase& c : cases) {
        // Attaches the name of the case to a mismatch reported in this pass.
        SCOPED_TRACE(c.what);
        // Sends the request of the case as the same user and in the same session as the other test
        // of refused steps. It refers to the table entry directly, which is constant and outlives
        // the loop, so no copy is needed.
        auto send = [&] { return console.send("onMsgGUIDataClient", c.items, kAdmin, kOpenSession); };
        // A non-fatal check, so a mismatch in one case does not keep the later ones from being
        // tried. The whole text is compared at once: a write that is added, dropped or moved shows
        // up as a changed heading, and a failure that stops undoing the earlier writes shows up as
        // rows where "rows: none" is expected.
        EXPECT_EQ(outcomesWithEachWriteRefused(send, reset), c.writes);
    }
}

}  // namespace snapshot_option_items_test
