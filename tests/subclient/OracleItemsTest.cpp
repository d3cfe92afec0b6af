// The Oracle items that force a full backup or write several settings at
// once (the backup device, table browse, the RAC archive-log option): each
// request's whole outcome, then each of its writes and reads refused in turn.

#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace oracle_items_test {

// Agent type numbers, which come back in the transcripts as appTypeId and in the log as the agent.
// The audit record names 80 as Oracle RAC but has no name for 22 and writes it as type 22. Only
// type 80 acts on the RAC archive-log option; the last case below sends the same item to a
// subclient of type 22 and expects no row to change.
constexpr uint32_t kOracle = 22, kOracleRac = 80;

using OracleItemsTest = ItemOutcomeFixture;

// Each expected text is a full transcript of one request: the answer and its result, the reply
// items or status, the rows added and removed, the audit and alert records, and the error log.
// Result 0 goes with status code 1 and a reply that ends with the subclient id. Result 1 means the
// edit failed, and then no property row remains. Since the comparison is on the entire text, a
// changed log line or an extra audit argument fails the test just as a wrong row does.
TEST_F(OracleItemsTest, SettingsThatForceAFullWithEachWriteAndReadRefused) {
    // The order of these two calls fixes the ids: the Oracle subclient becomes 6 and the RAC one
    // 7. Those numbers are written into the transcripts as componentNameId, entityId, subclientId
    // and the End item, so swapping the calls, or creating another subclient before them, would
    // break every case below.
    const uint32_t oracle = subclientOf(kOracle, "ora"), rac = subclientOf(kOracleRac, "rac");
    // Taken after both subclients exist, because they have to survive each undo() while the rows
    // written by a request do not.
    const AddedRows world;
    // Puts the database back to the state before a request. It is called before the undisturbed
    // run and also handed to the two refusal helpers, since one case sends its request dozens of
    // times and each run is compared as if it were the first.
    auto reset = [&] {
        // Drops what the previous run added. Without it a property row would already be there the
        // next time, and the edit would replace a stored value or find nothing to change, where
        // the transcripts expect fresh rows numbered from id=1.
        world.undo();
        // A property is replaced by stamping modified on the old row and inserting a new one, as
        // the backup-device test further down shows with its pairs of - and + rows. A row is
        // current while modified is 0, so clearing the column makes any row retired by an earlier
        // run current again.
        sql("UPDATE APP_SubClientProp SET modified = 0");
        // The reply carries the backup set's modified time as item 15978, which reads 1700000000
        // in each successful transcript here. Restoring the column keeps that value the same from
        // run to run; a time moved by one request would otherwise show up in the reply to the
        // next.
        sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
    };
    // One request with three expected texts: the undisturbed outcome, the outcomes with one write
    // refused, and the outcomes with one read refused. The three belong together: a change in how
    // the server handles the item normally touches all of them, so update them as a set.
    struct StepCase {
        // Names the case in the failure trace; it has no effect on the request.
        const char* what;
        // Built once and sent unchanged for each run of the case. For the backup device that is
        // one undisturbed run, one for each of its 2 writes and one for each of its 42 reads.
        RequestItems request;
        // The outcome with nothing refused, and the baseline for reading the other two. For the
        // backup device set to 2 it holds two new rows, BackupDevice=2 and
        // ReasonForClearBackupTime=31, an audit record with an extra message about the change, and
        // an alert. That message names the old and new device as Rman_util and Util_file_online:
        // with no device stored, the old one gets the same name as device 0.
        const char* whole;
        // Outcomes by refused write, where the number is the position of the write within the
        // request. Steps with the same outcome share one block, so "writes 1 2" in the
        // backup-device case says that either refusal gives the text below it. A refused write
        // logs error [19]. The RAC option makes four writes in this order: the archive-log switch,
        // the option itself, the data stream list and the log stream list.
        const char* writes;
        // Outcomes by refused read, numbered in the order in which the server reads. An added or
        // removed read therefore shifts every later number. The single-instance case, which
        // changes nothing, makes 40 reads. Table browse adds one for its property and makes 41,
        // and the backup device adds two and makes 42. The RAC cases make 46: two more around the
        // archiving property, two for the switch and the option, and two for the stream lists.
        const char* reads;
    };
    // Each case shows a different reaction to failure. The backup device rolls back when either
    // write is refused. Table browse logs that the change is not recorded and still succeeds,
    // without the alert. The RAC option rolls back on its first two writes but goes on after the
    // stream lists. Option 3 stores the switch as 1 and raises an alert, while option 0 stores it
    // as 0 and raises none. The last case sends the RAC item to a type 22 subclient, where the
    // edit succeeds, writes its audit record and changes no row.
    const StepCase cases[] = {
        {"the backup device", with(editOf(kOracle, oracle), Item::OracleBackupDevice, word(2)),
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
)",
         R"(writes 1 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Backup device of SAP for oracle is changed from GUI, Failed to remove FULL Backup time, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10024]
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[22]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 7:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 8:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 9:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 10:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 11:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 12:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 13:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 14:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [22] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file_online)]
reads 32:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Backup device of SAP for oracle is changed from GUI, Failed to remove FULL Backup time, error [23]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10024]
reads 33:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 34 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"table browse on", with(editOf(kOracle, oracle), Item::OracleTableBrowse, word(1)), R"(answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
)",
         R"(writes 1:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setEnableTableBrowse, error [19]; the change is not recorded
)",
         R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[22]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 7:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 8:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 9:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 10:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 11:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 12:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 13:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 14:
answer: legacy, result 0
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
+ APP_SubClientProp id=1 componentNameId=6 attrName=EnableTableBrowse attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000293 text=0x53000293
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000293 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000293 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000293 (0)]
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [22] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setEnableTableBrowse, error [-1]; the change is not recorded
reads 32:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 33 35:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 34:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the RAC archive-log option", with(editOf(kOracleRac, rac), Item::RacArchiveLogOption, word(3)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
)",
         R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLog, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLogOption, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
writes 3:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvSubClient::EvSubClientCommit: Error [19] returned from setProperties for the RAC stream lists
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
writes 4:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvSubClient::EvSubClientCommit: Error [19] returned from setProperties for the RAC stream lists
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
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
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[80]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 5 6 7 8 18 19 20 21 22 24 25 26 27:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 13:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 14:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 15:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 16:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [80] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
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
error EvSubClient::initSubclientConfByApptype: Failed lookup for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLog, error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
reads 34:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLogOption, error [23]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
reads 35:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from setProperties for the RAC stream lists
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 40:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from setProperties for the RAC stream lists
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [7] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 46:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the RAC archive-log option off", with(editOf(kOracleRac, rac), Item::RacArchiveLogOption, word(0)),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
)",
         R"(writes 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLog, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
writes 2:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLogOption, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
writes 3:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
log:
error EvSubClient::EvSubClientCommit: Error [19] returned from setProperties for the RAC stream lists
writes 4:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
log:
error EvSubClient::EvSubClientCommit: Error [19] returned from setProperties for the RAC stream lists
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
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[80]
reads 5 6 7 8 18 19 20 21 22 24 25 26 27:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
reads 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
reads 13:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
reads 14:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
reads 15:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (rac)
reads 16:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=KZ_ORACLE_RAC_LOG_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (rac)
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
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [80] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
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
error EvSubClient::initSubclientConfByApptype: Failed lookup for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLog, error [-1]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
reads 34:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLogOption, error [23]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
reads 35:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from setProperties for the RAC stream lists
reads 40:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=KZ_ORACLE_RAC_DATA_PROPERTIES attrType=117 attrVal=1:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from setProperties for the RAC stream lists
reads 41:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [7] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 46:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"the RAC archive-log option of a single instance",
         with(editOf(kOracle, oracle), Item::RacArchiveLogOption, word(3)), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
)",
         R"()", R"(reads 1:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[22]
reads 3 4 5 6 16 17 18 19 20 22 23 24 25:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
reads 7:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 8:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 ()
reads 9:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
reads 10:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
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
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
reads 11:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
reads 12:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
reads 13:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D3 text=0x550000D3 (ora)
reads 14:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00ora\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (ora)
reads 15:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 21:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [22] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 26:
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 27 28:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 32 34:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 33:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 37:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: cannot find record for id = [6] in application table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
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
    // Within one case the order is undisturbed run, refused writes, refused reads. The checks are
    // EXPECTs, so a mismatch in one text still lets the other texts and the remaining cases be
    // compared, which helps when a server change moves many transcripts at once.
    for (const StepCase& c : cases) {
        // The transcripts of the cases look much alike, so without the name a failure would not
        // tell which request it came from.
        SCOPED_TRACE(c.what);
        // The previous case ends with its refused-read runs, and many of those commit their rows.
        // They have to go before this case is measured.
        reset();
        // Checked first because the refusal texts only make sense against it: if this one differs,
        // the two below will usually differ for the same reason.
        EXPECT_EQ(outcomeOf(c.request), c.whole);
        // The helpers need something they can call again for each refused step, so the send is
        // wrapped and not performed here. It borrows the case by reference, which is sound because
        // both helpers finish within this turn of the loop. The user and the session passed here
        // appear in the transcripts as user [1] and browser session [7].
        auto send = [&] { return console.send("onMsgGUIDataClient", c.request, kAdmin, kOpenSession); };
        // The reset goes along because the run above has left its rows behind and each refused run
        // can leave some too. In the RAC case, refusing write 3 commits the switch and the option
        // without any stream list, and refusing write 4 leaves the data list but not the log list.
        // Both still answer result 0, while refusing write 1 or 2 answers result 1 with no rows.
        EXPECT_EQ(outcomesWithEachWriteRefused(send, reset), c.writes);
        // Refused reads end in three ways. Some change nothing but the log, or not even that.
        // Those for the audit names let the edit succeed but leave a name blank or drop its
        // message: in the backup-device case reads 8 to 14 do this for the subclient, client,
        // agent, instance and backup set. The rest roll the edit back, such as the session, the
        // out-of-date check and the commit's own lookups. A refused rights check, read 21 there,
        // also rolls back, yet its alert stays in the records.
        EXPECT_EQ(outcomesWithEachReadRefused(send, reset), c.reads);
    }
}

// A refused write of an Oracle item logs what failed: the archive-log
// switch and option of a RAC subclient fail the edit, the RAC stream lists
// the commit goes on after; the backup device fails on its reference time.
TEST_F(OracleItemsTest, ARefusedWriteLogsWhatFailed) {
    // The RAC subclient must come second to get id 7, the number in the stream-list transcript,
    // even though three of the four cases use only that one.
    const uint32_t oracle = subclientOf(kOracle, "ora"), rac = subclientOf(kOracleRac, "rac");
    // Returns a builder, so the same edit can serve three cases that differ only in which write is
    // refused. Option 3 is the value that stores the switch as 1, so a refused write is seen on an
    // edit that would otherwise add four rows.
    auto racOption = [&] { return with(editOf(kOracleRac, rac), Item::RacArchiveLogOption, word(3)); };
    // After the name come the preparation, here none, the request builder and the expected
    // transcript, then the table whose write is refused and which write to that table it is. For
    // the RAC option, write 1 is BackupArchiveLog, 2 is BackupArchiveLogOption and 3 is the first
    // stream list. For the backup device, write 1 is the device row and 2 is
    // ReasonForClearBackupTime, so refusing 2 fails the edit at the reference time and takes the
    // device row back as well.
    const Case cases[] = {
        {"the archive-log switch refused",
         {},
         racOption,
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLog, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
)",
         "APP_SubClientProp",
         1},
        {"the archive-log option refused",
         {},
         racOption,
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupArchiveLogOption, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10053]
)",
         "APP_SubClientProp",
         2},
        {"the stream lists refused",
         {},
         racOption,
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00rac\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=BackupArchiveLogOption attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (rac)
  messageId=0x5300026D text=0x5300026D
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=80 instanceId=1 backupsetId=31 subclientId=7 whomId=1 comments=0x5300026D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300026D argumentType=5 sequence=1
log:
error EvSubClient::EvSubClientCommit: Error [19] returned from setProperties for the RAC stream lists
error EvAlertEx: Alert [3021] condition [7] client [5] agent [80] user [1] [0x5300026D (0)]
)",
         "APP_SubClientProp",
         3},
        {"the reference time refused",
         {},
         [&] { return with(editOf(kOracle, oracle), Item::OracleBackupDevice, word(2)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Backup device of SAP for oracle is changed from GUI, Failed to remove FULL Backup time, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10024]
)",
         "APP_SubClientProp",
         2},
    };
    // The two edits that fail come first and are rolled back, so the third can still expect its
    // rows as id=1 and id=2. Put after an edit that commits, it would find the switch and the
    // option already stored. The last case works on the other subclient, so the rows the third one
    // leaves do not disturb it.
    expectOutcomes(cases);
}

// The size selection sent for a subclient of another agent: no Oracle
// settings to change, the item passed over and the edit goes on.
TEST_F(OracleItemsTest, TheSizeSelectionOfAnotherAgentsSubclientIsPassedOver) {
    // An agent type outside the Oracle ones. The number comes back in the log line about the
    // skipped item as apptype [81], and the audit record of this fixture gives the type as Unix
    // Agent.
    constexpr uint32_t kSqlServer = 81;
    // The only subclient of this test, hence id 6 in both transcripts.
    const uint32_t files = subclientOf(kSqlServer, "sql");
    // Makes a request builder for one value of the selection, so the two cases differ in nothing
    // but that value.
    auto sizeItem = [&](uint32_t value) {
        // The value is copied because the parameter is gone by the time the case runs; the
        // subclient id can be borrowed, since it lives until the end of the test.
        return [&files, value] { return with(editOf(kSqlServer, files), Item::OracleSizeLimitSelected, word(value)); };
    };
    // 1 selects the maximum backup-set size and 0 the section size, and both must end the same
    // way. The edit answers result 0 with the usual reply and audit record, no row changes, and
    // one error line says that item 10197 was skipped. Sending both values shows that the item is
    // passed over whatever it selects. No table is named at the end of a case, so nothing is
    // refused here.
    const Case cases[] = {
        {"the maximum backup-set size", {}, sizeItem(1), R"(answer: legacy, result 0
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
log:
error EvSubClient::onMsgGUIDataSubClient: Item [10197] skipped: no agent configuration of its agent for apptype [81]
)"},
        {"the section size", {}, sizeItem(0), R"(answer: legacy, result 0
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
log:
error EvSubClient::onMsgGUIDataSubClient: Item [10197] skipped: no agent configuration of its agent for apptype [81]
)"},
    };
    // Neither edit changes a row, so the second case starts from the same properties as the first.
    expectOutcomes(cases);
}

// The backup device's two names, each of its five numbers and one past them.
TEST_F(OracleItemsTest, TheBackupDeviceNamesBothDevices) {
    // Gets id 6, which the rows and the alerts below repeat.
    const uint32_t oracle = subclientOf(kOracle, "ora");
    // Builds the edit that switches to the given device. Together with stored() it lets a case
    // read as a move from one number to another.
    auto device = [&](uint32_t value) {
        // The number is captured by copy, because the builder runs only after device() has
        // returned.
        return [&, value] { return with(editOf(kOracle, oracle), Item::OracleBackupDevice, word(value)); };
    };
    // Prepares the old device of a case. The value is text because properties are stored as text,
    // which also allows "-1".
    auto stored = [&](const char* value) {
        // Copying the pointer is enough: the cases pass string literals, which outlive the test.
        return [&, value] {
            // Removes the rows of the case before, both the retired one and the current one, so
            // that exactly one old value is left to be named. Only this property is cleared. The
            // ReasonForClearBackupTime row written by the first case stays, which is why the later
            // transcripts show no new one.
            sql("DELETE FROM APP_SubClientProp WHERE attrName = 'BackupDevice'");
            // The stored row appears in the transcripts with created=1 and modified=0, so it is
            // easy to tell from the rows the edit writes.
            store(oracle, "BackupDevice", value);
        };
    };
    // The alert and the audit message name the old device first, then the new one. Numbers outside
    // 0 to 4 are accepted and stored but have no name: 4 to 5 gives (Util_Vol_online, ), 5 to 0
    // gives (, Rman_util), -1 to 4 gives (, Util_vol_online), and 0 to 1 gives (Rman_util,
    // Util_file). Note that the last device is spelled with a capital V as the old name and a
    // small v as the new one; the expected texts keep both spellings.
    const Case cases[] = {
        {"from the last device to one past it", stored("4"), device(5), R"(answer: legacy, result 0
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
- APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=4 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=4 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=31 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Util_Vol_online, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Util_Vol_online, )
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_Vol_online
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Util_Vol_online, )]
)"},
        {"from one past the devices to the first", stored("5"), device(0), R"(answer: legacy, result 0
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
- APP_SubClientProp id=4 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=5 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=5 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (, Rman_util)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (, Rman_util)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (, Rman_util)]
)"},
        {"from a negative number to the last", stored("-1"), device(4), R"(answer: legacy, result 0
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
- APP_SubClientProp id=6 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=-1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=-1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (, Util_vol_online)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (, Util_vol_online)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_vol_online
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (, Util_vol_online)]
)"},
        {"from the first past the devices to the second", stored("0"), device(1), R"(answer: legacy, result 0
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
- APP_SubClientProp id=8 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=0 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=0 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000604 text=0x53000604 (Rman_util, Util_file)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000604 (Rman_util, Util_file)
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Rman_util
  eventMessageId=0x4A00003F commentMessageId=0x53000604 argumentType=11 sequence=1 text=Util_file
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000604 (Rman_util, Util_file)]
)"},
    };
    // The cases share one database and depend on their order. Row ids keep counting: the first
    // case uses 1 to 3, the second 4 and 5, the third 6 and 7, the fourth 8 and 9. Only the first
    // adds the ReasonForClearBackupTime row, which then stays for the others. Moving, adding or
    // dropping a case means renumbering those after it.
    expectOutcomes(cases);
}

// Block-level backup switched off over a stored one, by its own item and by
// the copy interface: the client's work-queue token refused is logged and
// the edit goes on; so does a reference time whose removal is refused.
TEST_F(OracleItemsTest, BlockLevelBackupOffWithItsFollowUpsRefused) {
    // The edits and the stored properties below belong to this one subclient, id 6, which is also
    // the details value of the work item queued in the second case.
    const uint32_t oracle = subclientOf(kOracle, "ora");
    // The state before each case: block-level backup on, a full backup reference time present, and
    // nothing queued. Both follow-ups then have something to do when block-level backup goes off.
    auto blockLevel = [&] {
        // Clears the whole table, unlike the device test, so a ReasonForClearBackupTime row from
        // one case cannot hide the write of the next. The ids are not reused even so: the prepared
        // rows are 1 and 2 in the first case, 5 and 6 in the second, 8 and 9 in the third.
        sql("DELETE FROM APP_SubClientProp");
        // With the queue empty, an APP_WorkQueue row in a transcript can only come from that
        // case's own edit.
        sql("DELETE FROM APP_WorkQueue");
        // The old value has to be 1, since the follow-ups belong to switching from on to off. The
        // edit does not overwrite this row: it stamps it as modified and adds one with 0.
        store(oracle, "UseBlockLevelBackup", "1");
        // The reference time the edit is to remove. Removal keeps the row and stamps its modified
        // column, then records ReasonForClearBackupTime; the reason is 29 here, where the backup
        // device gives 31.
        store(oracle, "BackupTime:1", "1700000000");
    };
    // The direct way of switching block-level backup off, used by the first two cases with a
    // different follow-up refused in each.
    auto off = [&] { return with(editOf(kOracle, oracle), Item::BlockLevelBackup, word(0)); };
    // The indirect way. The item names the copy interface, yet with 0 it writes the same
    // UseBlockLevelBackup=0 row. It leaves BackupTime:1 alone and raises no alert, so a later full
    // backup is forced only by the direct item.
    auto copyInterface = [&] { return with(editOf(kOracle, oracle), Item::OraBackupCopyInterface, word(0)); };
    // In each case the switch itself is stored and the answer is result 0; only the follow-up is
    // lost. With the token refused, the direct item still removes the reference time. With write 3
    // to APP_SubClientProp refused, writes 1 and 2 have already replaced the switch, so what fails
    // is the stamp on BackupTime:1: that row stays current, no reason row appears, and the work
    // item is queued. The third case logs its refused token under the name of the copy interface
    // item, which tells the two paths apart.
    const Case cases[] = {
        {"off, the client's token refused", blockLevel, off, R"(answer: legacy, result 0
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
- APP_SubClientProp id=1 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=29 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000460 text=0x53000460
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000460 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000460 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000460 argumentType=5 sequence=1
log:
error CWorkQueueRequest: Work item [15] for client [5] not queued: write refused
error EvSubClient::onMsgGUIDataSubClient: Error failed to add work queue token on USE_BLOCK_LEVEL_BACKUPS.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000460 (0)]
)",
         "APP_WorkQueue", 1},
        {"off, the reference time's removal refused", blockLevel, off, R"(answer: legacy, result 0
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
- APP_SubClientProp id=5 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=15 clientId=5 secondId=0 details=6 flags=0 queued=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
  messageId=0x53000460 text=0x53000460
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=22 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000460 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000460 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000460 argumentType=5 sequence=1
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to remove full backup reference time for ApplicationId, error [19]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [22] user [1] [0x53000460 (0)]
)",
         "APP_SubClientProp", 3},
        {"the copy interface, the client's token refused", blockLevel, copyInterface, R"(answer: legacy, result 0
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
- APP_SubClientProp id=8 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=UseBlockLevelBackup attrType=7 attrVal=1 created=1 modified=<time> hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 22)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (ora)
log:
error CWorkQueueRequest: Work item [15] for client [5] not queued: write refused
error EvSubClient::onMsgGUIDataSubClient: Error failed to add work queue token on ORA_BACKUP_COPY_INTERFACE_ITEM.
)",
         "APP_WorkQueue", 1},
    };
    // The order matters for the ids: the first case ends at 4, the second at 7, and the third adds
    // 10. In the third transcript the added row 10 stands before row 8, because the rows are
    // listed in text order and not by number.
    expectOutcomes(cases);
}

}  // namespace oracle_items_test
