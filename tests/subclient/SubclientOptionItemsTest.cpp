/*
 * These tests send subclient edit requests through the legacy console entry point and check what
 * each leaves in the property tables and in the recorded alerts. A request starts from the items
 * that name a subclient, adds one or more option items and ends with the commit item; the stored
 * property is then read back and the recorded messages are compared. Rows and records pile up
 * within a test, so later steps rely on earlier ones, and the checks either clear the records,
 * count them first or look for a distinct message. Credentials take a separate path, over a secure
 * connection that can open sealed values.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "platform/event/EvEvent.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/password/KZPassword.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace subclient_option_items_test {

// Adds the secure-connection side to the shared edit fixture. The socket that seals a value has to
// be the one the request arrives on, so sealing and sending both go through the console member.
class SubclientOptionItemsTest : public SubclientEditFixture {
protected:
    // Sends `items` on a secure connection, so that sealed values open.
    LegacyAnswer sendSecure(const RequestItems& items) {
        // The envelope carries the administrator's user id, an open session and a pointer to the
        // console socket. The items are written into its info part last, just before the call, and
        // the answer is returned unchecked so that callers can expect success or refusal.
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        env->secureSocket = &console;
        items.writeTo(env.info());
        return callLegacy("onMsgGUIDataClient", env);
    }
    std::string seal(const std::string& clear) { return sealedOn(console, clear); }
    // Turns a stored password back into clear text for comparison. A nonzero return from decrypt
    // counts as success here; a zero return marks the test as failed but does not stop it.
    static std::string opened(const std::string& stored) {
        // The vector starts zero-filled, so returning its data as a C string ends at the first
        // zero byte. The capacity is passed by address and has to hold the buffer size before the
        // call.
        std::vector<char> clear(4104);
        unsigned long capacity = clear.size();
        KZPassword passwords;
        EXPECT_NE(passwords.decrypt(stored.c_str(), clear.data(), &capacity), 0) << "a stored form";
        return clear.data();
    }

    // GoogleTest builds a new fixture object for each test, so nothing about this connection
    // carries over from one test to the next.
    CBaseSecureSocket console;
};

// Each item on the file-system subclient, then the commit: the stored value
// read back and the message the change is recorded under.
TEST_F(SubclientOptionItemsTest, ItemsOfAFileSystemSubclientAreStoredAndRecorded) {
    // Starting values that some cases depend on: the flag 2 survives in the final 2050, the -1
    // days appear as "Kept indefinitely" in the change message, and the stored 1 is what the value
    // 2 is compared with.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'DMRuleFlag', 7, '2', 0), (?1, 'UserDeletedStubsExpirationDays', 7, '-1', 0), "
        "(?1, 'KeepItemPastExpiryTime', 7, '1', 0)",
        {docs});
    // Text items travel with their terminating zero, which a std::string built from a literal
    // would leave out, so it is appended here.
    auto text = [](const std::string& value) { return value + '\0'; };
    // Each row gives a label, the item, its raw bytes, the property to read, the expected text and
    // the expected alert lines. An empty line list means no alert is expected. Stored text can
    // differ from what was sent: 2 for KeepItemPastExpiry is kept as 1 yet still recorded, 5 for
    // the SharePoint switch reads back empty, and 1 for the archiving class ends as 2050, which is
    // 2048 plus the seeded 2.
    const StoredItem cases[] = {
        {"snapshot-failure action",
         Item::SnapFailureAction,
         word(1),
         "SnapFailureAction",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  530002B0 [Continue the backup without a snapshot] [Fail the backup]",
         }},
        {"pre-snapshot command",
         Item::PreSnapCommand,
         word(0) + text("pre.sh"),
         "PreCommand:4",
         "pre.sh",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  5300025F [] [pre.sh]",
         }},
        {"no single instancing of mail",
         Item::NoSingleInstance,
         word(1),
         "DonotSingleInstanceEmailEnabled",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  530002AE [0]",
         }},
        {"2 over a stored true is a change",
         Item::KeepItemPastExpiry,
         word(2),
         "KeepItemPastExpiryTime",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  530003EA",
         }},
        {"files changed since a date",
         Item::OnlyFilesChangedSince,
         word(1),
         "OnlyBackupFileCreatedOrModifiedOnAndAfter",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000559",
         }},
        {"time zone of the date rule",
         Item::BackupFileTimeZone,
         text("UTC"),
         "BackupFileTimezoneName",
         "UTC",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  5300055F [] [UTC]",
         }},
        {"content-indexing word count",
         Item::ContentIndexWordCount,
         word(50),
         "ContentIndexingWordCount",
         "50",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  530002B7 [0] [50]",
         }},
        {"an unknown single-instancing option",
         Item::SingleInstancing,
         word(7),
         "SingleInstancingOption",
         "7",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000302 [No single instancing] [0x00000001]",
         }},
        {"block level for SharePoint: any value but 1 is off",
         Item::BlockLevelSposBackup,
         word(5),
         "UseBlockLevelSPOSBackup",
         "",
         {}},
        {"block level for SharePoint on", Item::BlockLevelSposBackup, word(1), "UseBlockLevelSPOSBackup", "1", {}},
        // a negative number of days is its own text
        {"days of deleted stubs",
         Item::UserDeletedStubsExpirationDays,
         word(30),
         "UserDeletedStubsExpirationDays",
         "30",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000586 [Kept indefinitely] [Kept for [30] days]",
         }},
        {"description",
         Item::Description,
         text("nightly"),
         "UserDescription",
         "nightly",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  530000C0 [] [nightly]",
         }},
        // last: it changes the backup set, which the console then reads again
        {"archiving class carries the stored rule bit", Item::ArchivingClassOptions, word(1), "DMRuleFlag", "2050", {}},
    };
    // The order of the table matters, because the archiving case alters the backup set and has to
    // come after the others.
    expectStoredAndRecorded(cases);
}

// The PST paths and the quota size are settings of the classic mailbox agent
// alone: on its subclient they are stored and recorded, on another agent's
// they change nothing.
TEST_F(SubclientOptionItemsTest, PstPathsAndQuotaSizeAreSettingsOfTheClassicMailboxAgent) {
    constexpr uint32_t kClassicMailbox = 54;
    const uint32_t mailbox = subclientRow(kClassicMailbox, "mailboxes");
    // One setting to try on both agents. The value holds raw bytes, which may include zeros, so
    // its length comes from size() and not from a terminator. The recorded field is the start of
    // the expected alert comment, not its whole text.
    struct Case {
        ItemId item;
        std::string value;
        const char* property;
        const char* stored;
        const char* recorded;
    };
    const Case cases[] = {
        {Item::PstStartingFolderPath, std::string("\\\\pst\\start") + '\0', "PSTStartingFolderPath", "\\\\pst\\start",
         "53000553"},
        {Item::MailboxQuotaSize, word(40), "MBQuotaSizeBasedOnDiskUsage", "40", "53000565"},
    };
    // Collects the full outcome of both mailbox requests, so that a single comparison after the
    // loop covers their order as well as their content.
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // The file-system subclient goes first. Its request is still accepted, so the empty
        // property and unchanged alert count are what show that the setting was ignored.
        RequestItems other = docsItems();
        other.add(itemId(c.item), c.value.data(), static_cast<uint32_t>(c.value.size()))
            .u32(itemId(Item::SubclientCommit), 0);
        // Taken before sending because comments from the previous turn are still in the list; the
        // second turn starts with the PST message already there.
        const size_t before = recordedAlertComments().size();
        EXPECT_TRUE(edited(send(other)));
        EXPECT_EQ(property(docs, c.property), "");
        EXPECT_EQ(recordedAlertComments().size(), before) << "not the classic mailbox agent";

        // The mailbox request names its instance, backup set, modification time and subclient
        // before the setting, and commits last.
        RequestItems items = agentItems(3, kClassicMailbox, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .u32(itemId(Item::SubclientId), mailbox)
            .add(itemId(c.item), c.value.data(), static_cast<uint32_t>(c.value.size()))
            .u32(itemId(Item::SubclientCommit), 0);
        {
            // The wrapper runs the request and returns both the answer and a text of everything it
            // caused. The extra braces keep these two names out of the checks below.
            const auto [answer, outcome] = whole([&] { return send(items); });
            EXPECT_TRUE(edited(answer));
            outcomes += outcome;
        }
        EXPECT_EQ(property(mailbox, c.property), c.stored);
        const std::vector<std::string> comments = recordedAlertComments();
        // A prefix match is enough, since the rest holds old and new values. The list still
        // contains earlier comments, but the two cases use different message ids, so the first
        // cannot satisfy the second.
        EXPECT_TRUE(std::any_of(comments.begin(), comments.end(), [&](const std::string& comment) {
            return comment.rfind(c.recorded, 0) == 0;
        })) << c.recorded;
    }
    // The second answer builds on the rows left by the first. Each edit adds a "Subclients Dirty"
    // row of 1 and then one of 0; the row with modified=0 is the current one. The second edit
    // therefore closes row 3 by giving it a time, then adds rows 4 and 5. Creation times vary
    // between runs and appear as <time>. Backslashes are doubled in this output, so the path sent
    // with two leading ones shows four. The entries are little-endian: \x1F is backup set 31 and
    // \x06 is subclient 6.
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=PSTStartingFolderPath attrType=1 attrVal=\\\\pst\\start created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
  messageId=0x53000553 text=0x53000553 (, \\\\pst\\start, mailboxes)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000553 (, \\\\pst\\start, mailboxes)
  eventMessageId=0x4A00003F commentMessageId=0x53000553 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000553 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000553 argumentType=11 sequence=1 text=\\\\pst\\start
  eventMessageId=0x4A00003F commentMessageId=0x53000553 argumentType=11 sequence=1 text=mailboxes
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x53000553 (, \\\\pst\\start, mailboxes)]
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00mailboxes\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=MBQuotaSizeBasedOnDiskUsage attrType=7 attrVal=40 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (mailboxes)
  messageId=0x53000565 text=0x53000565 (0, 40)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=54 instanceId=1 backupsetId=31 subclientId=6 whomId=1 comments=0x53000565 (0, 40)
  eventMessageId=0x4A00003F commentMessageId=0x53000565 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000565 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000565 argumentType=6 sequence=1 text=40
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [54] user [1] [0x53000565 (0, 40)]
)");
}

TEST_F(SubclientOptionItemsTest, UncCredentialsAreSealedStoredAndComparedByTheirClearText) {
    // Sends both credentials in one request, so a repeat call with the same arguments tests
    // whether unchanged values are noticed.
    auto request = [&](const std::string& user, const std::string& password) {
        const uint32_t none = 0;
        // The user name is sealed together with a four-byte number in front of it, while the
        // password is sealed alone. The stored name below has no trace of that prefix.
        const std::string sealedUser = seal(std::string(reinterpret_cast<const char*>(&none), 4) + user);
        const std::string sealedPassword = seal(password);
        RequestItems items = docsItems();
        items.add(itemId(Item::FsUserCredential), sealedUser.data(), static_cast<uint32_t>(sealedUser.size()))
            .add(itemId(Item::AgentUserPassword), sealedPassword.data(), static_cast<uint32_t>(sealedPassword.size()))
            .u32(itemId(Item::SubclientCommit), 0);
        return sendSecure(items);
    };
    EXPECT_TRUE(edited(request("DOMAIN\\joe", "s3cret")));
    EXPECT_EQ(property(docs, "UNCPathUserName"), "DOMAIN\\joe");
    // Kept for the second request, which must leave exactly this sealed form in place.
    const std::string stored = property(docs, "UNCPathPassword");
    EXPECT_NE(stored, "s3cret") << "never kept in the clear";
    EXPECT_EQ(opened(stored), "s3cret");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
                  "  530002BC [] [DOMAIN\\joe]",
                  "  530002BD [0]",
              }))
        << "the password by its message and one number";

    // Without clearing, the alert from the first request would still be listed and the empty
    // expectation below would fail.
    forgetRecords();
    EXPECT_TRUE(edited(request("DOMAIN\\joe", "s3cret")));
    EXPECT_EQ(property(docs, "UNCPathPassword"), stored) << "the same password changes nothing";
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    // A value that does not open ends the request.
    RequestItems broken = docsItems();
    // Plain text goes out over the same secure connection, so the refusal comes from the value and
    // not from the kind of connection.
    broken.text(itemId(Item::AgentUserPassword), "not sealed").u32(itemId(Item::SubclientCommit), 0);
    EXPECT_FALSE(edited(sendSecure(broken)));
}

// Sends one identical request twice and changes just the instance's server type in between, so any
// difference in result is due to that property.
TEST_F(SubclientOptionItemsTest, TheSnapshotSwitchOfSqlServerFollowsTheServerTypeAndForcesAFullBackup) {
    constexpr uint32_t kSql = 81, kSqlInstance = 61, kSqlSet = 62;
    seedInstance(kSqlInstance, "sql-one");
    seedBackupSet(kSqlSet, "sql set").modified(kWeeklyTime);
    seedSubclient(5, 81, kSqlInstance, kSqlSet, "db").dataPolicy(1).logPolicy(1);
    // The subclient's id is assigned on insertion, so it is looked up by its name, which must be
    // unique among the seeded rows.
    const auto db = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'db'"));
    // Two reference times to watch: they must survive the request that changes nothing and vanish
    // with the one that turns snapshots on.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'BackupTime:1', 7, '1700000000', 0), (?1, 'BackupTime:2', 7, '1700000100', 0)",
        {db});
    auto enable = [&]() {
        RequestItems items = agentItems(3, kSql, kSqlInstance);
        items.u32(itemId(Item::SubclientBackupSet), kSqlSet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), db)
            .u32(itemId(Item::SnapBackupsEnabled), 1)
            .u32(itemId(Item::SubclientCommit), 0);
        return edited(send(items));
    };
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'Server Type', 1, 'Analysis Services', 0)",
        {kSqlInstance});
    // With Analysis Services the request still succeeds. The switch staying off shows in the
    // getter's nonzero return, meaning there is no stored value to read, and in the untouched
    // reference time.
    EXPECT_TRUE(enable());
    bool on = true;
    EXPECT_NE(Subclient(db).getEnableSnapBackups(on), 0) << "stored off already: nothing written";
    EXPECT_EQ(property(db, "BackupTime:1"), "1700000000");

    // The server type is now written in lower case, and the same request takes effect.
    sql("UPDATE APP_InstanceProp SET attrVal = 'database engine' WHERE attrName = 'Server Type'");
    EXPECT_TRUE(enable());
    Subclient readBack(db);
    // This has to be an assertion that stops the test: the variable began as true, so after a
    // failed read the next check could pass without proving anything.
    ASSERT_EQ(readBack.getEnableSnapBackups(on), 0);
    EXPECT_TRUE(on);
    // Turning the switch on also marks the next backup for conversion to a full one. The reference
    // times go with it, and a reason code of 13 is stored for their removal.
    EXPECT_EQ(property(db, "ConvertBkpToFull"), "1");
    EXPECT_EQ(property(db, "BackupTime:1"), "") << "both reference times removed";
    EXPECT_EQ(property(db, "BackupTime:2"), "");
    EXPECT_EQ(property(db, "ReasonForClearBackupTime"), "13");
}

}  // namespace subclient_option_items_test
