/*
 * Sends property requests for one agent of client alpha and compares the whole outcome with an
 * expected text: the answer, the error lines, the changed rows and the audit and alert records.
 * The fixture seeds the mailbox agent, forAgent builds the head of a request, and answerOf sends
 * it and renders what came back. The sweeps call answerOf repeatedly, with one write or one read
 * failing per run, while the smaller tests compare row snapshots taken around a single request.
 * The seeding order matters, because the expected texts name rows by the ids it gives them.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/entity/setting/WritesFailingSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace app_type_agent_items_test {

// SetUp's first insert repeats this number as a literal, and the expected texts show it as agent
// [8] and appTypeId=8, so all of them have to change together.
constexpr uint32_t kMailbox = 8;

// Alpha's Exchange mailbox agent with its instance "mailboxes" (40): backup
// set mail-a holds subclient "differential" (level 4, its mailbox store
// database), mail-b the deleted "gone" and "incremental" (level 2), each with
// its full and incremental reference times.
class AppTypeAgentItemsTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        // The base goes first, as the rows below hang on its client 5. It also brings the
        // file-system agent, the subclient docs and the browser session that the requests and some
        // of the tests use, and its own subclients take the ids before 6.
        SubclientEditFixture::SetUp();
        // The name shows up in the audit record as 0x550000CE (Exchange Mailbox). Read 8 of the
        // denied-read test expects empty brackets there, because this row could not be read.
        sql("INSERT INTO APP_jOVType (type, name) VALUES (8, 'Exchange Mailbox')");
        seedAgent(5, kMailbox);
        // The Exchange Online flag is stored under this instance, so its row in APP_InstanceProp
        // is expected with componentNameId=40.
        seedInstance(40, "mailboxes");
        // Two backup sets make it visible what a failure does to work already done: set 60 is gone
        // through first, so an error in set 61 shows whether the changes made in 60 are kept or
        // undone.
        seedBackupSet(60, "mail-a");
        seedBackupSet(61, "mail-b");
        // The order of these three calls fixes ids used throughout the expected texts:
        // differential is 6, gone is 7 and incremental is 8. Another subclient seeded before them
        // would shift every componentNameId that names one of them.
        seedSubclient(5, kMailbox, 40, 60, "differential");
        // A new backup level has to leave this deleted subclient alone, so its property rows, 4 to
        // 6, appear in none of the expected level changes. Its identity is still looked up on the
        // way: read 27 of the denied-read test logs a failure for subClient=7 and changes nothing
        // else.
        seedSubclient(5, kMailbox, 40, 61, "gone").status(4);
        seedSubclient(5, kMailbox, 40, 61, "incremental");
        // Each pass adds a level and two reference times, giving rows 1 to 3 to differential, 4 to
        // 6 to gone and 7 to 9 to incremental. The subclient is found by name, so a second one of
        // the same name would get the rows too. modified 0 is what a current row has; a replaced
        // row gets a time there. Only the first pair spells its type, and the other braces take
        // the element type deduced from it.
        for (const auto& [name, level] : {std::pair{"differential", "4"}, {"gone", "4"}, {"incremental", "2"}})
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) SELECT id, "
                "'Backup Level', 2, ?2, 0 FROM APP_Application WHERE subclientName = ?1 UNION ALL SELECT id, "
                "'BackupTime:1', 7, '1700000000', 0 FROM APP_Application WHERE subclientName = ?1 UNION ALL SELECT "
                "id, 'BackupTime:2', 7, '1700000100', 0 FROM APP_Application WHERE subclientName = ?1",
                {std::string(name), std::string(level)});
        // This becomes row 10. The stored value is a run of fields, each with its length in front:
        // First Storage Group has 19 characters and gives 19:First Storage Group, two empty
        // strings give 0: twice, and the last field gives 1:0. Setting the level to full is
        // expected to turn that last field into 1:1. Only differential has a mailbox store, so
        // incremental takes fewer writes and reads in the sweeps.
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) SELECT id, "
            "'Mailbox Store', 112, ?1, 0 FROM APP_Application WHERE subclientName = 'differential'",
            {ExchangeDBProperty("Mailbox Store", "First Storage Group", "", "", false, 0).getStringValue()});
    }

    // A request for agent `appType` of alpha (Halvorn 2, client 5).
    static RequestItems forAgent(uint32_t appType) {
        // The header travels as twelve raw bytes, so the order of the three values and their
        // 32-bit type are part of the request. For the mailbox agent they are 2, 5 and 8.
        const uint32_t header[3] = {2, kClient, appType};
        RequestItems items;
        // The first item names the kind of change and the second the agent it is for. Callers
        // append their property items to the returned list, so those come after the header.
        items.u32(itemId(Item::PropertyRequest), PropertyChange::AppTypeProperties)
            .add(itemId(Item::AppTypeHeader), header, sizeof header);
        return items;
    }
    // The answer with the error lines the request logged.
    std::string answerOf(const RequestItems& items) {
        // The capture has to exist before send, or the error lines of the request would be missed,
        // and it has to live until errorLines has read them.
        const EvLogCapture capture;
        const LegacyAnswer answer = send(items);
        // The logged: heading is written even when there are no lines, so a silent request shows
        // an empty section. Nothing here looks at the database: the rows and records that follow
        // in the expected texts are added by the sweeps or by outcomeText.
        return legacyAnswerText(answer.result, answer.reply) + "logged:\n" + errorLines(capture);
    }
};

// The mailbox agent's backup level to full, with each write failing in turn:
// the levels, the forced fulls and the removed reference times of every live
// subclient go together or not at all.
TEST_F(AppTypeAgentItemsTest, BackupLevelWithEachWriteFailing) {
    // Level 1 is full, 2 incremental and 4 differential, as the audit texts spell them out. The
    // request names no subclient, so the handler has to reach them through the agent's backup sets
    // 60 and 61.
    const RequestItems items = forAgent(kMailbox).u32(itemId(Item::AgentBackupLevel), 1);
    // The expected text opens with the undisturbed run and its number of writes, and then gives
    // the outcome for each failing write by number. The list passed below picks the first and the
    // last of the twelve.
    WritesFailingSweep sweep;
    // The twelve writes can be read off the rows. A changed property keeps its old row, which gets
    // a modified time, and the new value goes into a new row. Subclient 6 takes seven: rows 1, 2,
    // 3 and 10 closed, 11, 12 and 13 added. Subclient 8 takes five: 7, 8 and 9 closed, 14 and 15
    // added. Write 12 fails when set 60 is already done, and still no row is left changed: the
    // request is undone as a whole, and neither audit nor alert remains.
    EXPECT_EQ(sweep.everyWrite([&] { return answerOf(items); }, {1, 12}), R"(whole, 12 writes:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 61 apptype layer set to 1
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Incremental, Full)]
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=Backup Level attrType=2 attrVal=4 created=0 modified=0 hjpId=0
- APP_SubClientProp id=10 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Backup Level attrType=2 attrVal=4 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=8 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=8 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x53000312 text=0x53000312 (Incremental, Full)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Incremental, Full)
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Incremental
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Full
write 1:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setProperty.
rows: none
records: none
write 12:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 61 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setBackupLevel.
rows: none
records: none
)");
}

// The same with each read denied in turn: a backup set list or a subclient
// that cannot be read is passed over, and the others take the level.
TEST_F(AppTypeAgentItemsTest, BackupLevelWithEachReadDenied) {
    // The request is the one of the write test, so apart from its first line the undisturbed run
    // must match the text there. In the entries that follow, "as read N" stands for the same
    // outcome as that read, and "the whole run but" lists only the differences, with - for a line
    // that is missing and + for one that is new.
    const RequestItems items = forAgent(kMailbox).u32(itemId(Item::AgentBackupLevel), 1);
    // answerOf already lists the error lines under logged:, so the sweep is given the outcome text
    // that leaves the log out and they do not appear twice.
    DeniedReadsSweep sweep(outcomeWithoutLogText);
    // Reads 1 to 12 come before any level is set: an unreadable session counts as closed, and
    // rights that cannot be checked are refused. Reads 13 to 18 skip set 60 or subclient 6, and
    // 25, 26 and 31 to 34 skip set 61 or subclient 8. The old level reported is that of the
    // subclient changed last, so it turns from Incremental to Differential when 8 is skipped.
    // Reads 19 to 24 and 35 to 39 happen while properties are being replaced; they fail the
    // request, and 35 to 39 also undo subclient 6.
    EXPECT_EQ(sweep.everyRead([&] { return answerOf(items); }), R"(whole, 39 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 61 apptype layer set to 1
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Incremental, Full)]
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=Backup Level attrType=2 attrVal=4 created=0 modified=0 hjpId=0
- APP_SubClientProp id=10 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Backup Level attrType=2 attrVal=4 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=8 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=8 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x53000312 text=0x53000312 (Incremental, Full)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Incremental, Full)
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Incremental
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Full
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
rows: none
records: none
read 2 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error getting instance [-1]
rows: none
records: none
read 3 APP_InstanceName: as read 2 APP_Application
read 4 APP_InstanceName: as the whole run
read 5 APP_Application: as the whole run
read 6 APP_InstanceProp: as the whole run
read 7 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 8 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  +   messageId=0x550000CE text=0x550000CE ()
read 9 UMBrowserSessions:
answer: legacy, result 1
no reply
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
rows: none
records: none
read 10 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [8] user [1] [Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 11 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error [-1] returned from getBackupSetList.
rows: none
records: none
read 12 APP_BackupSetName: as read 11 APP_Application
read 13 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Get Sub Client List Failed

error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 61 apptype layer set to 1
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Incremental, Full)]
rows:
- APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=8 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=8 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x53000312 text=0x53000312 (Incremental, Full)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Incremental, Full)
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Incremental
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Full
read 14 APP_SubClientProp: as read 13 APP_Application
read 15 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=8 instance=40 backupSet=60 subClient=6.
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 61 apptype layer set to 1
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Incremental, Full)]
rows:
- APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=8 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=8 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x53000312 text=0x53000312 (Incremental, Full)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Incremental, Full)
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Incremental
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Full
read 16 APP_InstanceName: as read 15 APP_Application
read 17 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 61 apptype layer set to 1
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Incremental, Full)]
rows:
- APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=8 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=8 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x53000312 text=0x53000312 (Incremental, Full)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Incremental, Full)
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Incremental
  eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Full
read 18 APP_SubClientProp: as read 17 APP_Application
read 19 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Error [-1] returned from setProperty.
rows: none
records: none
read 20 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Failed to remove full backup reference time for ApplicationId, error [23]
rows: none
records: none
read 21 APP_SubClientProp: as read 20 APP_SubClientProp
read 22 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Failed to remove incr backup reference time for ApplicationId, error [23]
rows: none
records: none
read 23 APP_SubClientProp: as read 22 APP_SubClientProp
read 24 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Error [23] returned from setBackupLevel.
rows: none
records: none
read 25 APP_Application: the whole run but
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Incremental, Full)]
  + error EvAppMgr::onMsgSetAppTypeProperties: Get Sub Client List Failed
  + 
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Differential, Full)]
  - - APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=0 hjpId=0
  - - APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
  - - APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
  - + APP_SubClientProp id=14 componentNameId=8 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=15 componentNameId=8 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
  -   messageId=0x53000312 text=0x53000312 (Incremental, Full)
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Incremental, Full)
  +   messageId=0x53000312 text=0x53000312 (Differential, Full)
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Differential, Full)
  -   eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Incremental
  +   eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Differential
read 26 APP_SubClientProp: as read 25 APP_Application
read 27 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetAppTypeProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=8 instance=40 backupSet=61 subClient=7.
read 28 APP_InstanceName: as read 27 APP_Application
read 29 APP_Application: as the whole run
read 30 APP_SubClientProp: as the whole run
read 31 APP_Application: the whole run but
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Incremental, Full)]
  + error EvAppMgr::onMsgSetAppTypeProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=8 instance=40 backupSet=61 subClient=8.
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Differential, Full)]
  - - APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=0 hjpId=0
  - - APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
  - - APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
  - + APP_SubClientProp id=14 componentNameId=8 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=15 componentNameId=8 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
  -   messageId=0x53000312 text=0x53000312 (Incremental, Full)
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Incremental, Full)
  +   messageId=0x53000312 text=0x53000312 (Differential, Full)
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Differential, Full)
  -   eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Incremental
  +   eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Differential
read 32 APP_InstanceName: as read 31 APP_Application
read 33 APP_Application: the whole run but
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Incremental, Full)]
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000312 (Differential, Full)]
  - - APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=0 hjpId=0
  - - APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
  - - APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
  - + APP_SubClientProp id=14 componentNameId=8 attrName=ReasonForClearBackupTime attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=15 componentNameId=8 attrName=Backup Level attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=8 attrName=Backup Level attrType=2 attrVal=2 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
  - + APP_SubClientProp id=9 componentNameId=8 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
  -   messageId=0x53000312 text=0x53000312 (Incremental, Full)
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Incremental, Full)
  +   messageId=0x53000312 text=0x53000312 (Differential, Full)
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000312 (Differential, Full)
  -   eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Incremental
  +   eventMessageId=0x4A00003F commentMessageId=0x53000312 argumentType=11 sequence=1 text=Differential
read 34 APP_SubClientProp: as read 33 APP_Application
read 35 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 61 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Failed to remove full backup reference time for ApplicationId, error [23]
rows: none
records: none
read 36 APP_SubClientProp: as read 35 APP_SubClientProp
read 37 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 61 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Failed to remove incr backup reference time for ApplicationId, error [23]
rows: none
records: none
read 38 APP_SubClientProp: as read 37 APP_SubClientProp
read 39 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 60 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: provisioned backup item in backup set 61 apptype layer set to 1
error EvAppMgr::onMsgSetAppTypeProperties: Error [23] returned from setBackupLevel.
rows: none
records: none
)");
}

// The content-indexing subclient made for its storage policy, with each
// write failing in turn: a subclient that cannot be made or marked answers
// the failure and ends the request.
TEST_F(AppTypeAgentItemsTest, IndexingSubclientWithEachWriteFailing) {
    // The new subclient is expected in backup set 31 and with status 8, the status given here to
    // that backup set and to docs. Both updates run before the sweep, so they belong to its
    // starting point and do not show among the changed rows.
    sql("UPDATE APP_Application SET subclientStatus = 8 WHERE subclientName = 'docs'");
    sql("UPDATE APP_BackupSetName SET status = 8 WHERE id = 31");
    // StoragePolicy 3 ends up as dataArchGrpID=3 of the new subclient, while CreateNewIndex is
    // stored as a property of the agent, in APP_JOVProp. That flag is stored last: when write 7 of
    // 8 fails, its row is still missing although the subclient already has its policy.
    const RequestItems items =
        forAgent(kFileSystem).u32(itemId(Item::StoragePolicy), 3).u32(itemId(Item::CreateNewIndex), 1);
    // The runs of a sweep have to start from the same rows, and the expected ids rely on it. The
    // runs failing at writes 3, 6 and 7 all create subclient 9, the next after the fixture's 6, 7
    // and 8, and the marks take property rows 11 and 12 after its ten.
    WritesFailingSweep sweep;
    // Unlike a backup level, this change is not undone: a failure leaves the steps before it.
    // After write 3 subclient 9 exists with status 0, no marks and no policy. After write 6 it has
    // status 8 and both marks, Dummy and EraseBackupSubclient, but dataArchGrpID is still 0. That
    // run answers two failures, the first being 0x00000013, the error 19 of the log in
    // hexadecimal. After write 7 the policy is set, but the work item for client 5 is not queued.
    // The failing runs write no audit or alert.
    EXPECT_EQ(sweep.everyWrite([&] { return answerOf(items); }, {3, 6, 7}), R"(whole, 8 writes:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530001E6 (0)]
rows:
+ APP_Application id=9 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVProp id=1 componentNameId=1 attrName=CreateNewIndex attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=9 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=9 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x530001E6 text=0x530001E6
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530001E6 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001E6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E6 argumentType=5 sequence=1
write 3:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Failed to mark the Indexing subclient; error [19]
rows:
+ APP_Application id=9 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
write 6:
answer: legacy, result 1
status code 0 request 0x29: 0x00000013
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvSubClient::addStoragePoliciesForSubclient: Failed to set data archive group for ApplicationId, error [19]
error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [8517] [CreateNewIndex], error [19]
rows:
+ APP_Application id=9 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=11 componentNameId=9 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=9 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
write 7:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [8517] [CreateNewIndex], error [19]
rows:
+ APP_Application id=9 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=11 componentNameId=9 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=9 attrName=EraseBackupSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)");
}

// The indexing storage policy of an agent that keeps no indexing subclient
// is skipped: no subclient is made and no policy associated.
TEST_F(AppTypeAgentItemsTest, TheIndexingPolicyOfAnAgentWithoutIndexingIsSkipped) {
    // Type 50 gets a name and an agent on client 5, but no instance, backup set or subclient, so a
    // subclient that turned up under it could only come from the request.
    sql("INSERT INTO APP_jOVType (type, name) VALUES (50, 'Unix Replication')");
    seedAgent(5, 50);
    // Taken after the seeding, so the type and agent rows just added do not count as changes.
    const RowSnapshot before = RowSnapshot::take();
    // The request is sent in a statement of its own. Function arguments are evaluated in no fixed
    // order, so inside the outcomeText call the second snapshot could be taken before the request
    // had run and would miss whatever it wrote.
    const std::string answer = answerOf(forAgent(50).u32(itemId(Item::StoragePolicy), 3));
    // The skip is silent: result 0 and status code 1 are also what a change that was carried out
    // answers. Only the empty rows and records show that nothing was done, which is why the test
    // compares the whole outcome and not the answer alone.
    EXPECT_EQ(outcomeText(answer, before.changesTo(RowSnapshot::take())), R"(answer: legacy, result 0
status code 1 request 0x29: 
logged:
rows: none
records: none
)");
}

// A time zone that replaces a named one is commented with both names; the
// same zone again is written without a comment.
TEST_F(AppTypeAgentItemsTest, ATimeZoneReplacingANamedOneIsCommented) {
    // The agent's property keeps only the id of its zone, such as attrVal=41, while the alert
    // prints names, so both zones get a row that ties id and name together. Bias is in minutes and
    // has the opposite sign of the offset: UTC+01:00 is -60 and UTC+02:00 is -120.
    sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, Bias) VALUES (41, '(UTC+01:00) Paris', -60), (42, "
        "'(UTC+02:00) Athens', -120)");
    // Makes a complete request that gives the file-system agent a zone. The lambda can do without
    // a capture because forAgent is static. The name is copied with strcpy, so it has to fit
    // item.text together with its terminating zero.
    const auto zone = [](uint32_t id, const char* name) {
        TimeZoneItem item;
        item.id = id;
        std::strcpy(item.text, name);
        // The size sent is what length() reports and not sizeof item, so it is asked for only
        // after the id and the name are in place.
        return forAgent(kFileSystem).add(itemId(Item::AgentTimeZone), &item, static_cast<uint32_t>(item.length()));
    };
    // Gives the agent zone 41, the named one that the first case replaces. It is asserted, because
    // without it both cases would start from the wrong state. It runs before the first snapshot,
    // so its property appears in the first case as the existing row 1 and not as a new one.
    ASSERT_TRUE(edited(send(zone(41, "(UTC+01:00) Paris"))));
    struct Case {
        const char* what;
        RequestItems items;
        const char* outcome;
    };
    // The order of the cases counts, because the second sends zone 42 again and relies on the
    // first having stored it. In the first, row 1 with zone 41 gets a modified time, row 2 takes
    // 42, and the alert names the old zone before the new one. The audit record carries only the
    // client and the agent. In the second no row changes, and neither an audit nor an alert is
    // expected.
    const Case cases[] = {
        {"another zone", zone(42, "(UTC+02:00) Athens"), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=1 componentNameId=1 attrName=TimeZone attrType=7 attrVal=41 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=TimeZone attrType=7 attrVal=41 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=TimeZone attrType=7 attrVal=42 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530000CE ((UTC+01:00) Paris, (UTC+02:00) Athens)
  eventMessageId=0x4A00003F commentMessageId=0x530000CE argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CE argumentType=11 sequence=1 text=(UTC+01:00) Paris
  eventMessageId=0x4A00003F commentMessageId=0x530000CE argumentType=11 sequence=1 text=(UTC+02:00) Athens
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530000CE ((UTC+01:00) Paris, (UTC+02:00) Athens)]
)"},
        {"the same zone", zone(42, "(UTC+02:00) Athens"), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        // Puts the name of the case into a failure message, since both cases are compared by the
        // same statement below.
        SCOPED_TRACE(c.what);
        // A new snapshot for each case, so the second is compared with what the first left behind
        // and does not show the row for zone 42 as its own change.
        const RowSnapshot before = RowSnapshot::take();
        // The request goes through send and not answerOf, so the expected texts have no logged:
        // section. The error line of the alert comes under log: at the end instead, where
        // outcomeText puts it.
        const LegacyAnswer answer = send(c.items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// Exchange Online switched on for the mailbox instance, whose backup set
// mail-a discovers by storage and directory groups, with the writes that tell
// its steps apart failing: the flag, a subclient's archive mailbox and
// watermarks, the groups and the wildcard discovery of the backup set. A
// failed write fails the request with what came before it kept.
TEST_F(AppTypeAgentItemsTest, ExchangeOnlineWithItsWritesFailing) {
    // Backup set 60 has to discover by both kinds of group beforehand, or there would be nothing
    // for the request to switch off. These settings are rows 2 and 3 of the expected text, with
    // value 1. Set 61 is given no discovery, and none of its properties is expected to change.
    ExchangeMBoxBackupSet discovering(60);
    // Each of these calls returns 0 for success. They are asserted, since a sweep over a
    // half-prepared backup set would report differences that say nothing about the request itself.
    ASSERT_EQ(discovering.setEnableDiscovery(true), 0);
    ASSERT_EQ(discovering.setStorageGrpForDiscContent(true), 0);
    ASSERT_EQ(discovering.setActiveDirGrpForDiscContent(true), 0);
    // Comes after the three settings and before the sweep, so the finished discovery setup is the
    // starting point of the runs. That is why the rows for discovery itself are not listed among
    // the changes.
    ASSERT_EQ(discovering.update(), 0);
    // One flag of the agent reaches three levels. It is stored on instance 40, it sets the archive
    // mailbox and both watermarks of the subclients to 0, and in backup set 60 it replaces
    // discovery by groups with discovery by wildcard.
    const RequestItems items = forAgent(kMailbox).u32(itemId(Item::ExchangeOnlineEnabled), 1);
    // The five writes chosen below each stop the request at a different step and log a different
    // error: 2 at the archive mailbox, 3 at the watermarks, 5 at the storage groups, 8 at the
    // directory groups and 11 at the wildcard.
    WritesFailingSweep sweep;
    // The rows left by the failures show the order of work: the instance flag, subclient 6, the
    // discovery of set 60, then subclients 7 and 8. Nothing is taken back, so the flag stays at 1
    // in all five failures. After write 8 the storage groups are off while the directory groups
    // are still on; after write 11 both are off and no wildcard row exists. Deleted subclient 7 is
    // expected to get the three settings too, unlike with the backup level. Only the undisturbed
    // run writes an audit and an alert.
    EXPECT_EQ(sweep.everyWrite([&] { return answerOf(items); }, {2, 3, 5, 8, 11}), R"(whole, 18 writes:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000578 (0)]
rows:
- APP_BackupSetProp id=2 componentNameId=60 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=3 componentNameId=60 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=60 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=60 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=60 attrName=StorageGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=60 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=60 attrName=WildCardForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=40 attrName=Exchange Online Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=7 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=7 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=7 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=8 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=8 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=19 componentNameId=8 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x53000578 text=0x53000578
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000578 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000578 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000578 argumentType=5 sequence=1
write 2:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setBackupArchiveMailbox
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=Exchange Online Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
write 3:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from update
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=Exchange Online Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
write 5:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Unable to setStorageGrpForDiscContent, error [19]
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=Exchange Online Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
write 8:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Unable to setActiveDirGrpForDiscContent, error [19]
rows:
- APP_BackupSetProp id=2 componentNameId=60 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=60 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=60 attrName=StorageGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=40 attrName=Exchange Online Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
write 11:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Unable to setWildCardForDiscContent, error [19]
rows:
- APP_BackupSetProp id=2 componentNameId=60 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=3 componentNameId=60 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=60 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=60 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=60 attrName=StorageGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=60 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=40 attrName=Exchange Online Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=6 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)");
}

// The Dunvary agent's backups from a replica, each of its two writes failing.
TEST_F(AppTypeAgentItemsTest, ReplicaBackupsWithEachWriteFailing) {
    // No instance is seeded for this agent type. The request succeeds all the same, with "More
    // than one instance found [0]" expected among its error lines, in the failing runs as well.
    sql("INSERT INTO APP_jOVType (type, name) VALUES (53, 'Dunvary')");
    // The properties of this agent are expected under componentNameId=6, where those of the
    // file-system agent are under 1. In APP_JOVProp that number belongs to an agent, so it has
    // nothing to do with subclient 6 in the other tests.
    seedAgent(5, 53);
    // The value 3 has its two lowest bits set, 1 and 2, and both replica properties are expected
    // at 1, each in a row of its own. With only one of the bits this test could not show what a
    // failure between the two writes leaves behind.
    const RequestItems items = forAgent(53).u32(itemId(Item::ReplicaBackupFlags), 3);
    // No list of writes is passed this time, and the expected text covers both of them. A further
    // write in the handler would therefore change the count in the first line and also add a
    // section at the end.
    WritesFailingSweep sweep;
    // The two properties are not stored as a unit. When write 1 fails on Backup From Replica
    // nothing is left, and the second property is not stored either. When write 2 fails on
    // Continue From Replica After Failover, the first keeps its new value 1 although the answer
    // reports failure. The line of getSubclientsAndResetRefTime appears only in the undisturbed
    // run, so that step comes after both writes, and the audit and the alert are likewise missing
    // from the failing runs.
    EXPECT_EQ(sweep.everyWrite([&] { return answerOf(items); }), R"(whole, 2 writes:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error getSubclientsAndResetRefTime: More than one instance found [0]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x530001EC (0)]
rows:
+ APP_JOVProp id=1 componentNameId=6 attrName=Backup From Replica attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=6 attrName=Continue From Replica After Failover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Dunvary)
  messageId=0x530001EC text=0x530001EC
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 whomId=1 comments=0x530001EC (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001EC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001EC argumentType=5 sequence=1
write 1:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setBackupFromReplica.
rows: none
records: none
write 2:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setContinueFromReplicaAfterFallover.
rows:
+ APP_JOVProp id=1 componentNameId=6 attrName=Backup From Replica attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)");
}

}  // namespace app_type_agent_items_test
