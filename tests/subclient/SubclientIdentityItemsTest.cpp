#include "catalogue/items/Browse.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/entity/classes/ContentRecords.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace subclient_identity_items_test {

constexpr uint32_t kBob = 11;  // no rights on client 5

class SubclientIdentityItemsTest : public SubclientEditFixture {
protected:
    static std::string renameValue(const std::string& name) { return std::string(4, '\0') + name + '\0'; }
    // A rename of "docs" named by its subclient name, as the console sends it.
    RequestItems renameByName(const char* current, const std::string& name) const {
        RequestItems items = agentItems(3, kFileSystem, KZ_DEFAULT_INSTANCE_ID);
        const std::string value = renameValue(name);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .text(itemId(Item::SubclientName), current)
            .add(itemId(Item::SubclientNewName), value.data(), static_cast<uint32_t>(value.size()));
        return items;
    }
    static std::string nameOf(uint32_t subclient) {
        return column("SELECT subclientName FROM APP_Application WHERE id = " + std::to_string(subclient)).at(0);
    }
};

TEST_F(SubclientIdentityItemsTest, ARenameByNameWritesTheNameOnceAndRecordsIt) {
    struct Case {
        const char* what;
        const char* current;
        std::string name;
        bool edited;
        const char* stored;
    };
    const Case cases[] = {
        {"a new name", "docs", "papers", true, "papers"},
        {"the same name again records nothing", "papers", "papers", true, "papers"},
        {"only the default subclient takes 'default' back", "papers", "Default", false, "papers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edited(send(renameByName(c.current, c.name))), c.edited);
        EXPECT_EQ(nameOf(docs), c.stored);
    }
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 0 condition 0",
                                    "  53000261 [docs] [papers]",
                                }));
}

TEST_F(SubclientIdentityItemsTest, AUserWithoutTheRightCannotRenameByName) {
    sql("UPDATE UMBrowserSessions SET userId = ?1 WHERE id = ?2", {kBob, kOpenSession});
    LegacyAnswer answer = send(renameByName("docs", "stolen"), kBob);
    EXPECT_FALSE(edited(answer));
    EXPECT_EQ(nameOf(docs), "docs");
}

TEST_F(SubclientIdentityItemsTest, ARenameWithoutItsEntityItemsIsPassedOver) {
    RequestItems items = agentItems(3, kFileSystem, KZ_DEFAULT_INSTANCE_ID);
    const std::string value = renameValue("papers");
    items.text(itemId(Item::SubclientName), "docs")
        .add(itemId(Item::SubclientNewName), value.data(), static_cast<uint32_t>(value.size()));
    {
        const auto [answer, outcome] = whole([&] { return send(items); });
        EXPECT_TRUE(edited(answer)) << "no backup set named: the walk goes on";
        EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: No backup set specified (SUB_CLIENT_CHANGE_NAME_SET_ITEM).
)");
    }
    EXPECT_EQ(nameOf(docs), "docs");
}

TEST_F(SubclientIdentityItemsTest, TheDefaultFlagIsSetAndRecordedOnlyWhenItChanges) {
    auto flagged = [&] { return number("SELECT subclientStatus & 8 FROM APP_Application WHERE id = ?1", {docs}); };
    auto sendFlag = [&](uint32_t value) {
        RequestItems items = docsItems();
        items.u32(itemId(Item::DefaultBackupSet), value).u32(itemId(Item::SubclientCommit), 0);
        return send(items);
    };
    EXPECT_TRUE(edited(sendFlag(1)));
    EXPECT_EQ(flagged(), 8);
    EXPECT_TRUE(edited(sendFlag(1)));
    EXPECT_TRUE(edited(sendFlag(0)));
    EXPECT_EQ(flagged(), 0);
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
                  "  53000263 [0]",
              }))
        << "the clear records nothing";
}

// A new backup level marks the Exchange databases of every live subclient
// of the backup set for a full backup before it is written.
TEST_F(SubclientIdentityItemsTest, ABackupLevelChangeMarksTheLiveSubclientsDatabasesForAFull) {
    constexpr uint32_t kExchange = 53;
    seedAgent(5, 53);
    const uint32_t first = subclientRow(kExchange, "mail-a"), second = subclientRow(kExchange, "mail-b"),
                   gone = subclientRow(kExchange, "mail-c");
    sql("UPDATE APP_Application SET subclientStatus = 4 WHERE id = ?1", {gone});
    auto database = [](bool forceFull) {
        return ExchangeDBProperty("Mailbox Store", "First Storage Group", "", "", forceFull, 0).getStringValue();
    };
    for (uint32_t subclient : {first, second, gone})
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
            "(?1, 'Mailbox Store', 112, ?2, 0)",
            {subclient, database(false)});
    RequestItems items = agentItems(3, kExchange, KZ_DEFAULT_INSTANCE_ID);
    items.u32(itemId(Item::SubclientBackupSet), kWeekly)
        .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
        .u32(itemId(Item::SubclientId), first)
        .u32(itemId(Item::ExchangeBackupLevel), 2);
    ReadsDeniedInTurn runs;  // the world before the change
    auto [answer, outcome] = whole([&] { return send(items); });
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=Backup Level attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000262 (0, 2)
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=6 sequence=1 text=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000262 (0, 2)]
)");
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(property(first, "Mailbox Store"), database(true));
    EXPECT_EQ(property(second, "Mailbox Store"), database(true));
    EXPECT_EQ(property(gone, "Mailbox Store"), database(false)) << "a deleted subclient is left alone";
    EXPECT_EQ(property(first, "Backup Level"), "2");
    // Each read refused in turn: a list or a subclient it cannot read fails the edit.
    EXPECT_EQ(runs.outcomes([&] { return answerText(send(items)); }), R"(1 UMBrowserSessions: outcome #1
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::onMsgGUIDataSubClient: Browser session id [7] has been closed.
2 APP_JOVName: outcome #2
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=Backup Level attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000262 (0, 2)
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=6 sequence=1 text=2
log:
error EvSubClient::onMsgGUIDataSubClient: Could not fetch [Enable For Archiving] property from DB for clientId[5], appTypeId[53]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000262 (0, 2)]
3 APP_jOVType: outcome #2
4 APP_JOVProp: outcome #2
5 APP_BackupSetName: outcome #3
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=Backup Level attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000262 (0, 2)
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=6 sequence=1 text=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000262 (0, 2)]
6 APP_BackupSetName: outcome #3
7 APP_Application: outcome #3
8 APP_BackupSetProp: outcome #3
9 JMJobStats: outcome #4
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=Backup Level attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000262 (0, 2)
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000262 argumentType=6 sequence=1 text=2
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000262 (0, 2)]
10 APP_Application: outcome #3
11 APP_Client: outcome #3
12 APP_jOVType: outcome #3
13 APP_jOVType: outcome #3
14 APP_jOVType: outcome #3
15 UMBrowserSessions: outcome #5
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: Browser session id [7] has been closed.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
16 APP_Halvorn: outcome #3
17 APP_Client: outcome #3
18 APP_jOVType: outcome #3
19 APP_InstanceName: outcome #3
20 APP_BackupSetName: outcome #3
21 UMUsers: outcome #6
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=53 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x5300011D (The rights of user [1] could not be checked: access to UMUsers.login is prohibited)
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011D argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to <read> is prohibited]
error EvSubClient::EvSubClientCreate: The rights of user [1] could not be checked: access to <read> is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [53] user [1] [0x5300011D (The rights of user [1] could not be checked: access to <read> is prohibited)]
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
22 APP_BackupSetName: outcome #3
23 APP_BackupSetName: outcome #3
24 APP_Application: outcome #3
25 APP_BackupSetProp: outcome #3
26 APP_BackupSetName: outcome #7
answer: legacy, result 1
status code 0 request 0x29: The Halvorn browser shows an out-of-date view of this client: refresh it and submit the changes again.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and resubmit your changes.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
27 APP_Application: outcome #8
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
28 APP_InstanceName: outcome #8
29 APP_Application: outcome #9
answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::initSubclientConfByApptype: Failed lookup for msexconf
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
30 APP_SubClientProp: outcome #9
31 APP_Application: outcome #10
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Get Sub Client List Failed\n
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8550]
32 APP_SubClientProp: outcome #10
33 APP_Application: outcome #3
34 APP_InstanceName: outcome #3
35 APP_Application: outcome #11
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get ApplicationId; halvorn=2 client=5 appType=53 instance=1 backupSet=31 subClient=6.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8550]
36 APP_InstanceName: outcome #11
37 APP_Application: outcome #12
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [23] returned from isDeleted.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8550]
38 APP_Application: outcome #13
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Subclient configuration lookup failed.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8550]
39 APP_SubClientProp: outcome #13
40 APP_Application: outcome #3
41 APP_InstanceName: outcome #3
42 APP_Application: outcome #14
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get ApplicationId; halvorn=2 client=5 appType=53 instance=1 backupSet=31 subClient=7.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8550]
43 APP_InstanceName: outcome #14
44 APP_Application: outcome #12
45 APP_Application: outcome #13
46 APP_SubClientProp: outcome #13
47 APP_Application: outcome #3
48 APP_InstanceName: outcome #3
49 APP_Application: outcome #15
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to get ApplicationId; halvorn=2 client=5 appType=53 instance=1 backupSet=31 subClient=8.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[8550]
50 APP_InstanceName: outcome #15
51 APP_Application: outcome #12
52 APP_SubClientProp: outcome #16
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:0 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=Mailbox Store attrType=112 attrVal=19:First Storage Group0:0:1:1 created=<time> modified=0 hjpId=0
records: none
)");
}

}  // namespace subclient_identity_items_test
