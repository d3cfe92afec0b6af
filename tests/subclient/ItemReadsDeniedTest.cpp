/*
 * Pins down what a console's edit of one subclient setting does when any single database read
 * behind it fails. A table of cases gives the item to send, the whole outcome of the plain edit,
 * and the difference each refused read makes to that outcome. The loop after the table sends each
 * item once undisturbed, counts the reads of one more undisturbed run, then repeats the run once
 * per read with that read refused. All runs share one store, so a reset has to come before each of
 * them. The cases share it too, and rows made by one case's preparation stay for the later ones.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "tests/subclient/EachStepRefused.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace item_reads_denied_test {

// One setting item sent on "docs", as it is and then with each read of the
// request refused in turn: the edit's own reads (the subclient found, not
// deleted, not uninstalled) and the item's read of its stored value; each
// run shown by the lines it changes in the edited outcome.
class ItemReadsDeniedTest : public SubclientEditFixture {};

// The groups follow the order in which the edit reads the store, so they show how much each read
// matters. Reads 2 to 15, 17 to 21 and 24 to 27 are not fatal: the setting is still stored, at
// worst with a logged error or a name missing from the audit. Reads 1, 16, 22 and 23, and each
// read from 28 on, fail the request with result 1 and leave no changed rows. A read that moves
// from one kind to the other is a change of behaviour, not of wording.
TEST_F(ItemReadsDeniedTest, EachReadOfASettingRefusedInTurn) {
    // A case holds its expected outcome twice over, in two forms that depend on each other: the
    // plain edit in full, and the refused runs only as differences from that full text. Changing
    // the full text therefore also changes the counts and removed lines in the differences. The
    // members are filled by position in the table, so a new member in the middle would shift the
    // initialisers of each case after it.
    struct Case {
        // Goes only into the failure trace and takes no part in a comparison, so it can be
        // reworded freely. It should stay distinct, because the first thirty-two reads give much
        // the same text in each case and a failure there would be hard to place without it.
        const char* what;
        // May be left empty, as {} in the table; an empty std::function tests as false and would
        // throw std::bad_function_call if called, hence the check in the loop. It returns void so
        // that ASSERT_ macros can be used in it, and such an assertion leaves only this function,
        // not the test. What it adds counts as the starting point of the case: it is not undone
        // between runs, nor before the next case.
        std::function<void()> world;  // what the item's value is sent on
        // The number of this item comes back in the log when its own handling fails: read 33 ends
        // with "Last item :[9606]" for the VSS options and with [9806] for folder multithreading.
        // A failure while the edit is being opened names 4009 instead, and one in the commit names
        // 4014. The number in the rollback line thus tells which of the three steps a refused read
        // fell in.
        ItemId item;
        // The raw bytes of the item, kept in a std::string because they may contain zero bytes, at
        // which a plain C string would end. The VSS destination is text with its closing zero
        // added by hand, and the pre-log command is a number followed by text and its zero. What
        // is stored need not equal what is sent: 3 for the VSS options is stored as 3, but 1 for
        // the post-log option is stored as PrePostOption 16.
        std::string value;
        // Compared character for character, so the space after "request 0x29:" at the end of the
        // status line and the final line break both count; an editor that strips trailing spaces
        // breaks each case. In a raw string \x1F is four plain characters, which is how the
        // outcome writes an unprintable byte. It also doubles backslashes: the path sent with one
        // backslash reads D:\\vss here. Times of the run appear as <time>, while the backup set's
        // time is spelled out, since the reset fixes it.
        const char* edited;
        // Reads with the same difference share one heading even when they are not neighbours, as
        // "reads 35 37:" shows, and groups stand in the order of their first read. A long run of
        // removed lines is cut to its first line and a count: the VSS options text has 18 lines,
        // so losing all of them reads as the answer line and "(17 more)". Log lines show <read>
        // for what was refused, but the reply and the alert of read 23 spell out UMUsers.login, so
        // renaming that column changes these texts.
        const char* reads;
    };
    // The order of the cases matters. The first three add their row with id 1; the VSS destination
    // case first stores a flag of its own that stays, so from there on new rows begin at id 2.
    // Reads 1 to 32 open the edit and fall alike in all cases, read 33 is the item's own, and the
    // commit follows, ending at read 43. Snapshot backups end at 47, because the item makes four
    // reads instead of one and the commit makes one more. A read added early in the edit renumbers
    // the groups of each case.
    const Case cases[] = {
        {"VSS options",
         {},
         Item::VssOptions,
         word(3),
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=UseVSSOptions attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)",
         R"(reads 1:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
as edited
reads 9:
+ log:
+ error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
-   messageId=0x550000D3 text=0x550000D3 (docs)
+   messageId=0x550000D3 text=0x550000D3 ()
reads 11:
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
reads 12:
-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
reads 14:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
reads 15:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
+   messageId=0x550000D0 text=0x550000D0 ()
reads 16:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
- answer: legacy, result 0
- (11 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
- (4 more)
+ alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
+ error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setUseVSSOptions
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9606]
reads 34:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"folder multithreading",
         {},
         Item::FolderMultiThreading,
         word(1),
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=EnableFolderLevelMultiThreading attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)",
         R"(reads 1:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
as edited
reads 9:
+ log:
+ error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
-   messageId=0x550000D3 text=0x550000D3 (docs)
+   messageId=0x550000D3 text=0x550000D3 ()
reads 11:
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
reads 12:
-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
reads 14:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
reads 15:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
+   messageId=0x550000D0 text=0x550000D0 ()
reads 16:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
- answer: legacy, result 0
- (11 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
- (4 more)
+ alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
+ error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: setEnableFolderLevelMultiThreading failed with error code -1
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9806]
reads 34:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"folder thread count",
         {},
         Item::FolderThreadCount,
         word(4),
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
+ APP_SubClientProp id=1 componentNameId=5 attrName=FolderLevelThreadCount attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)",
         R"(reads 1:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
as edited
reads 9:
+ log:
+ error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
-   messageId=0x550000D3 text=0x550000D3 (docs)
+   messageId=0x550000D3 text=0x550000D3 ()
reads 11:
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
reads 12:
-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
reads 14:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
reads 15:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
+   messageId=0x550000D0 text=0x550000D0 ()
reads 16:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
- answer: legacy, result 0
- (11 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
- (4 more)
+ alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
+ error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: setFolderLevelThreadCount failed with error code -1
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9807]
reads 34:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"VSS destination of a deduplication database backup",
         [this] { ASSERT_TRUE(edited(sendItem(Item::DdbBackupFlag, word(1)))); }, Item::VssDestination,
         std::string("D:\\vss") + '\0', R"(answer: legacy, result 0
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=VSSDestination attrType=1 attrVal=D:\\vss created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x5300059C text=0x5300059C (, D:\\vss, docs)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300059C (, D:\\vss, docs)
  eventMessageId=0x4A00003F commentMessageId=0x5300059C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300059C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300059C argumentType=11 sequence=1 text=D:\\vss
  eventMessageId=0x4A00003F commentMessageId=0x5300059C argumentType=11 sequence=1 text=docs
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
)",
         R"(reads 1:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
+ error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
as edited
reads 9:
+ error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
-   messageId=0x550000D3 text=0x550000D3 (docs)
+   messageId=0x550000D3 text=0x550000D3 ()
reads 11:
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
reads 12:
-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
reads 14:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
reads 15:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
+   messageId=0x550000D0 text=0x550000D0 ()
reads 16:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
- answer: legacy, result 0
- (11 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
- (10 more)
+ alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
+ error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setVSSDestination
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9659]
reads 34:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
- answer: legacy, result 0
- (23 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300059C (, D:\\vss, docs)]
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getmodifiedTime.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"pre-log command",
         {},
         Item::SubclientPreLogCommand,
         word(0) + "pre.sh" + '\0',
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=PreCommand:8 attrType=1 attrVal=pre.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000606 text=0x53000606 (, pre.sh)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x53000606 (, pre.sh)
  eventMessageId=0x4A00003F commentMessageId=0x53000606 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000606 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000606 argumentType=11 sequence=1 text=pre.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
)",
         R"(reads 1:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
+ error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
as edited
reads 9:
+ error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
-   messageId=0x550000D3 text=0x550000D3 (docs)
+   messageId=0x550000D3 text=0x550000D3 ()
reads 11:
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
reads 12:
-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
reads 14:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
reads 15:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
+   messageId=0x550000D0 text=0x550000D0 ()
reads 16:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
- answer: legacy, result 0
- (11 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
- (9 more)
+ alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
+ error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::onMsgGUIDataSubClient: Add PreLog Command Failed\n
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9771]
reads 34:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000606 (, pre.sh)]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"post-log command on failure",
         {},
         Item::PostgreSqlPrePostLogOption,
         word(1),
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=PrePostOption attrType=7 attrVal=16 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)",
         R"(reads 1:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
as edited
reads 9:
+ log:
+ error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
-   messageId=0x550000D3 text=0x550000D3 (docs)
+   messageId=0x550000D3 text=0x550000D3 ()
reads 11:
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
reads 12:
-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
reads 14:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
reads 15:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
+   messageId=0x550000D0 text=0x550000D0 ()
reads 16:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
- answer: legacy, result 0
- (11 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
- (4 more)
+ alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
+ error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setPrePostOption, while setting APP_RUN_POST_LOG_BACKUP_FAILS
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9782]
reads 34:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
- answer: legacy, result 0
- (17 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
+ log:
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"snapshot-failure action",
         {},
         Item::SnapFailureAction,
         word(2),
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=SnapFailureAction attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x530002B0 text=0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Continue the backup without a snapshot
  eventMessageId=0x4A00003F commentMessageId=0x530002B0 argumentType=11 sequence=1 text=Retry the snapshot
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
)",
         R"(reads 1:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
+ error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
as edited
reads 9:
+ error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
-   messageId=0x550000D3 text=0x550000D3 (docs)
+   messageId=0x550000D3 text=0x550000D3 ()
reads 11:
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
reads 12:
-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
reads 14:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
reads 15:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
+   messageId=0x550000D0 text=0x550000D0 ()
reads 16:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
- answer: legacy, result 0
- (11 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
- (9 more)
+ alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
+ error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::onMsgGUIDataSubClient: Error [-1] returned from setSnapFailureAction
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15904]
reads 34:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 35 37:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 36:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 40:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
- answer: legacy, result 0
- (22 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530002B0 (Continue the backup without a snapshot, Retry the snapshot)]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getmodifiedTime.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"snapshot backups",
         {},
         Item::SnapBackupsEnabled,
         word(1),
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
+ APP_SubClientProp id=2 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=13 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=EnableSnapBackups attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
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
)",
         R"(reads 1:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
reads 2 3 4:
+ error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[33]
reads 5 6 7 8 13 17 18 19 20 21 24 25 26 27:
as edited
reads 9:
+ error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
reads 10:
-   messageId=0x550000D3 text=0x550000D3 (docs)
+   messageId=0x550000D3 text=0x550000D3 ()
reads 11:
-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
reads 12:
-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
reads 14:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
reads 15:
-   messageId=0x550000D0 text=0x550000D0 (weekly)
+   messageId=0x550000D0 text=0x550000D0 ()
reads 16:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 22:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 23:
- answer: legacy, result 0
- (14 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
- (8 more)
+ alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
+ error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 28:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 29 30:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 31 32:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::initSubclientConfByApptype: Failed lookup for winfsconf
+ error EvSubClient::onMsgGUIDataSubClient: Failed to create
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
reads 33:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to remove full backup reference time for ApplicationId, error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
reads 34:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to remove incr backup reference time for ApplicationId, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
reads 35 36:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to convert next job to full for ApplicationId, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
reads 37:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Browser session id [7] has been closed.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 38 40:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [-1]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 39:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::EvSubClientCommit: Unable to check isPersonalWorkstationEnabled, error [23]
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 41:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::updateSubclientConfByApptype: Failed update for winfsconf
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 42:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getInstanceName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 43:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::EvSubClientCommit: Error [23] returned from getBackupSetName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 44:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getSubclientName.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 45:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error IsSubClientCoverdBySchedule: cannot find record for id = [5] in application table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 46:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error IsSubClientCoverdBySchedule: error reading SchedBackupTask table, error[access to <read> is prohibited]
+ error EvSubClient::EvSubClientCommit: Error [0] returned from IsSubClientCoveredBySchedule.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
reads 47:
- answer: legacy, result 0
- (24 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The subclient could not be updated.
+ rows: none
+ records: none
- error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [Snapshot backups turned on]
+ error EvSubClient::EvSubClientCommit: Error [-1] returned from getmodifiedTime.
+ error EvSubClient::onMsgGUIDataSubClient: Failed to commit
+ error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
    };
    // Cases run one after another in the same store within a single test, without a fresh fixture
    // between them. Nothing stops the loop when a comparison fails, as only EXPECT_ is used, so
    // one run of the test reports each case that differs. A wrong outcome in an early case can
    // still reach later ones if it leaves behind something the reset does not put back.
    for (const Case& c : cases) {
        // The trace lasts until the end of this pass of the loop, so it also labels failures
        // reported inside the case's preparation and inside the helpers called below.
        SCOPED_TRACE(c.what);
        // Has to come before the starting point is taken on the next line, or the first reset
        // would remove the rows it adds. For the VSS destination it sends a whole edit of its own,
        // which leaves not only the flag row but also audit records and perhaps a newer time on
        // the backup set; the reset before the first run clears those away and keeps the row.
        if (c.world) c.world();
        // Marks the rows present now as those to keep, and undo() goes back to this point. It is
        // not the case's own world function, in spite of the shared name: that one adds rows, this
        // one remembers where they end. It is made anew for each case, so a row left by an earlier
        // case's preparation is part of the starting point here and survives, which is why the
        // pre-log command's new row is expected with id 2 and not 1.
        const AddedRows world;
        // Brings the store back to the case's starting point, so that each run of the item meets
        // the same data and makes the same reads in the same order. It takes four steps because a
        // run does more than add rows: it can also change existing ones and write records. For a
        // case of 43 reads it is called 46 times: before the plain run, before the counting run,
        // before each refused run and once at the end.
        auto reset = [&] {
            // Removes what the last run added, such as the UseVSSOptions row. If that row stayed,
            // the next run would find the setting already stored, and the expected text, which
            // shows the row being added with id 1, could not come out a second time.
            world.undo();
            // Undoing added rows does not put back a row that was there before and was only
            // changed, such as the flag stored for the VSS destination case. The statement has no
            // condition, so it covers each property row that remains, and zero is the value that
            // newly stored properties carry in the expected texts. A case whose preparation needs
            // a property with another modified value would lose that value here.
            sql("UPDATE APP_SubClientProp SET modified = 0");
            // A successful edit hands the backup set's time back to the console, and the expected
            // replies show it as the fixed value 1700000000, written as the bytes 00 F1 53 65 with
            // the lowest first (0x6553F100). Left at the time of an earlier run, it would differ
            // from one test run to the next. The edit also compares times on opening: refusing
            // read 28 gives the answer that the subclient or backup set has changed, so a fixed
            // time keeps that check the same for each run.
            sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
            // Each successful outcome lists one audit operation, and some list an alert after it,
            // so records of earlier runs must not be mixed in. Rolling back an edit does not take
            // the place of this step: when read 23 is refused the edit is rolled back, yet its
            // alert about the unchecked rights remains among the records.
            forgetRecords();
        };
        // The one place where the item is sent, so the plain, counting and refused runs cannot
        // drift apart. It returns the answer itself, which the plain comparison takes as it is,
        // while the runs with a refused read need it as text and go through the wrapper further
        // down. It does not reset anything: whoever calls it must have done so.
        auto run = [&] { return sendItem(c.item, c.value); };
        // Needed even before the first run, since the case's preparation may have sent an edit of
        // its own and the records of that edit would otherwise appear in the first outcome.
        reset();
        // Taken after the reset and before the item is sent, because the rows section of the
        // outcome is the difference between this snapshot and the rows after the run. Taken before
        // the reset, it would count the reset's own changes as the edit's. It serves the plain
        // comparison alone; the runs with a refused read are not given it.
        const RowSnapshot before = RowSnapshot::take();
        // Checks the written text against a real edit before that text is used as the yardstick.
        // The refused runs are compared with the written text too, not with the outcome seen here,
        // so if the plain edit changes, the same difference turns up again in the groups of reads
        // below. When both comparisons fail, this one is therefore the one to read first.
        EXPECT_EQ(legacyOutcome(run(), before), c.edited);
        // Each run as the lines it changes in the edited outcome.
        const AnswerText request = [&] { return answerText(run()); };
        // The plain run has just stored the setting. Counted on top of that, the edit would be one
        // that replaces a stored value, and it might make a different number of reads from the
        // edit the refused runs repeat.
        reset();
        // Zero refuses nothing, as reads are numbered from 1, so this run goes through to the end
        // and gives the full number of reads. That number has to come from an undisturbed run: a
        // refused read often ends the request early, and counting there would miss the later ones.
        // The expected texts imply 43 for seven of the cases and 47 for snapshot backups. Because
        // it is measured and not written down, a read added to the edit is tried as well and shows
        // up as a difference.
        const int reads = runWithReadDenied(0, request, outcomeWithLog).reads;
        // Calls the function below for the reads from 1 up to the count, then joins equal results
        // under one heading, such as "reads 2 3 4:". The whole list is compared as one text, so a
        // read that only moves from one group to another fails the case just as a changed message
        // does. The first argument is merely the word that opens the headings.
        EXPECT_EQ(groupedOutcomes("reads", reads,
                                  [&](int nth) {
                                      // Many refused reads do not stop the edit. With read 2
                                      // refused the setting is stored all the same, so without
                                      // this step the run for read 3 would begin with the row
                                      // already there. It stands outside the run with the refused
                                      // read, so the statements of the reset are neither counted
                                      // nor refused.
                                      reset();
                                      // Sends the item once more with only this read refused; the
                                      // reads before and after it work, so the outcome shows the
                                      // effect of one failure and not of a store that has gone
                                      // away. That is how the session can be read at the start and
                                      // still fail at read 16, or at read 34 when the commit looks
                                      // it up again. The outcome includes the log, which for reads
                                      // 2, 3, 4 and 9 is the only place where the failure shows.
                                      const std::string outcome =
                                          runWithReadDenied(nth, request, outcomeWithLog).outcome;
                                      // Compares contents, since the left side is a std::string. A
                                      // run that matches has no changed lines to show, so it gets
                                      // a phrase of its own instead of an empty entry; in each
                                      // case it stands for reads 5 to 8, 13, 17 to 21 and 24 to
                                      // 27, whose refusal leaves no trace even in the log. The
                                      // phrase ends with a line break because the next heading
                                      // follows it directly in the joined text.
                                      return outcome == c.edited ? std::string("as edited\n")
                                                                 : linesChanged(c.edited, outcome);
                                  }),
                  c.reads);
        // Leaves the store clean for the next case, which takes its own starting point right after
        // its preparation. Anything the last run had left would then count as belonging there, and
        // no later reset would remove it. The last refused read is expected to change no rows, but
        // the step does not rely on that: if the edit one day gets past it, the failure stays
        // within this case and does not shift the ids of the next.
        reset();
    }
}

}  // namespace item_reads_denied_test
