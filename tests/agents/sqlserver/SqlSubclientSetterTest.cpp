// The older SQL Server agent's subclient setter through the property
// request: the selection marks as tables of cases, a file subclient created
// and read back through its page, and the refusals that change nothing.

#include "agents/sqlserver/SqlSubclientSetter.h"
#include "catalogue/SqlFailure.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Subclient.h"
#include "catalogue/messages/Virtualization.h"
#include "platform/log/EvDebug.h"
#include "platform/sqlagent/KZSQLDatabaseLayout.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WantedItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sql_subclient_setter_test {

using namespace sql_subclient_setter;
using Flags = KZSQLDatabaseLayoutFlags;

// Groups 5 and 6 with files 1, 2, 3, their words as given.
KZSQLDatabaseLayout layoutOf(uint64_t group5, const std::vector<uint64_t>& files5, uint64_t group6 = 0) {
    KZSQLDatabaseLayout layout;
    KZSQLDatabaseLayoutInternal setter(layout);
    KZSQLDatabaseFileGroup& five = setter.setFileGroupList().emplace_back(0, 5, "FIVE");
    five.layoutFlags().flagOn(group5);
    for (uint64_t f = 1; f <= 3; ++f) five.fileList().emplace_back(0, f, "l", "p").layoutFlags().flagOn(files5[f - 1]);
    setter.setFileGroupList().emplace_back(0, 6, "SIX").layoutFlags().flagOn(group6);
    setter.update();
    return layout;
}

// The words of group 5, its files, then group 6.
std::vector<uint64_t> words(const KZSQLDatabaseLayout& layout) {
    std::vector<uint64_t> out;
    for (const KZSQLDatabaseFileGroup& group : layout.fileGroupList()) {
        out.push_back(group.layoutFlags().layoutFlags());
        for (const KZSQLDatabaseFile& file : group.fileList()) out.push_back(file.layoutFlags().layoutFlags());
    }
    return out;
}

TEST(SqlSelectionMarks, AdditionsOfANewSubclient) {
    struct Case {
        const char* name;
        uint64_t group5;
        Selection selection;
        std::vector<uint64_t> after;
    } cases[] = {
        {"whole group", 0, {{5, kWholeGroup}}, {0x20, 0, 0, 0, 0}},
        {"two files", 0, {{5, 2}, {5, 3}}, {0, 0, 0x20, 0x20, 0}},
        {"the first entry decides", 0, {{5, 2}, {5, kWholeGroup}}, {0, 0, 0x20, 0, 0}},
        {"a group not in the layout", 0, {{9, kWholeGroup}}, {0, 0, 0, 0, 0}},
        {"a configured group", 0x04, {{5, kWholeGroup}}, {0x04, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        KZSQLDatabaseLayout layout = layoutOf(c.group5, {0, 0, 0});
        markAdditions(layout, c.selection);
        EXPECT_EQ(words(layout), c.after) << c.name;
    }
}

TEST(SqlSelectionMarks, ChangesOfAnExistingSubclient) {
    const uint64_t alone = Flags::kConfigured | Flags::kFileConfigured;
    const uint64_t whole = Flags::kConfigured | Flags::kFileGroupConfigured;
    struct Case {
        const char* name;
        uint64_t group5;
        std::vector<uint64_t> files5;
        Selection selection;
        std::vector<uint64_t> after;
        bool marked;
    } cases[] = {
        {"files held alone become the whole group",
         0,
         {alone, alone, 0},
         {{5, kWholeGroup}},
         {0x20, alone | 0x40, alone | 0x40, 0, 0},
         true},
        {"a whole group left out goes whole", whole, {0x08, 0x08, 0x08}, {}, {whole | 0x40, 0x08, 0x08, 0x08, 0}, true},
        {"a whole group narrowed to a file",
         whole,
         {0x08, 0x08, 0x08},
         {{5, 2}},
         {whole | 0x40, 0x08, 0x28, 0x08, 0},
         true},
        {"a file kept, one dropped, one added",
         0,
         {alone, alone, 0},
         {{5, 1}, {5, 3}},
         {0, alone, alone | 0x40, 0x20, 0},
         true},
        {"a configured group asked whole again counts", 0x04, {0, 0, 0}, {{5, kWholeGroup}}, {0x04, 0, 0, 0, 0}, true},
        {"nothing held, nothing asked", 0, {0, 0, 0}, {}, {0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        KZSQLDatabaseLayout layout = layoutOf(c.group5, c.files5);
        EXPECT_EQ(markChanges(layout, c.selection), c.marked) << c.name;
        EXPECT_EQ(words(layout), c.after) << c.name;
    }
}

TEST(SqlSelectionMarks, PrePostOptionsTakeTheirOwnBits) {
    const std::pair<uint64_t, int> cases[] = {
        {0, 0}, {0x2000, 1}, {0x4000, 2}, {0x20000000000ULL, 4}, {0x40000000000ULL, 8}, {0x60000006000ULL, 15},
    };
    for (const auto& [word, option] : cases) EXPECT_EQ(prePostOptionOf(word), option) << word;
}

class SqlSubclientSetterTest : public SqlServerFixture {
protected:
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedOlderAgent();
        publish({});
    }
    static RequestItems setter(uint32_t operation, const std::string& name, uint32_t subclient = 0) {
        return setterOf(kClient, kOlderDatabase, operation, name, subclient);
    }
    static RequestItems setterOf(uint32_t client, uint32_t database, uint32_t operation, const std::string& name,
                                 uint32_t subclient = 0) {
        const uint32_t ids[6] = {2, client, kOlder, kOlderInstance, database, subclient};
        RequestItems items;
        items.u32(itemId(Item::SqlSubclientProperties), 0)
            .add(itemId(Item::SqlSubclientIdentity), ids, sizeof ids)
            .u32(itemId(Item::Operation), operation);
        if (!name.empty()) items.text(itemId(Item::SubclientName), name);
        return items;
    }
    static RequestItems& select(RequestItems& items, uint32_t group, uint32_t file) {
        const uint32_t entry[2] = {group, file};
        return items.add(itemId(Item::SqlFileSelection), entry, sizeof entry);
    }
    static RequestItems& command(RequestItems& items, ItemId id, const std::string& text) {
        std::string value(4, '\0');
        value += text;
        return items.add(itemId(id), value.data(), static_cast<uint32_t>(value.size()));
    }
    // The subclients of the older agent's database, three before a creation.
    static long long databaseSubclients() {
        return number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = ?1", {kOlderDatabase});
    }
};

// A new group LOGS (3: file 31) is taken whole; file 21, which subclient
// 603 holds, is not taken again.
TEST_F(SqlSubclientSetterTest, CreatesAFileSubclientFromItsSelection) {
    sql("INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName) VALUES (86, 3, 'LOGS')");
    sql("INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName) VALUES "
        "(86, 3, 31, 'log1', 'L:\\log1.ldf')");
    RequestItems items = setter(1, "logs");
    select(items, 3, kWholeGroup);
    select(items, 2, 21).u32(itemId(Item::DataBackupStreams), 3);
    command(items, Item::SetPreBackupCommand, "before.cmd");
    command(items, Item::PreSnapCommand, "");
    const uint64_t word = 0x2000 | 0x1000000;
    items.add(itemId(Item::SubclientPropertiesFlags), &word, sizeof word).u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send(items);
    // The reply stream of the creation, then the property request's success.
    ASSERT_FALSE(answer.reply.frames.empty());
    ASSERT_EQ(answer.reply.frames.front().messageType, 1011u);
    const long long created =
        number("SELECT id FROM APP_Application WHERE backupSet = ?1 AND subclientName = 'logs'", {kOlderDatabase});
    EXPECT_EQ(answer.reply.item(2011).data, wantRecord(kOlderInstance, "SQLOLD"));
    EXPECT_EQ(answer.reply.item(2012).data, wantRecord(kOlderDatabase, "Sales"));
    EXPECT_EQ(answer.reply.item(2013).data, wantRecord(static_cast<uint32_t>(created), "logs"));
    EXPECT_EQ(number("SELECT streams + 10 * maxStreams FROM sqlFileSubClient WHERE applicationNumber = ?1", {created}),
              33);
    const std::string held =
        "SELECT COUNT(*) FROM sqlFileSubClientContent c JOIN sqlFileSubClient s "
        "ON s.fileSubClientId = c.fileSubClientId WHERE s.applicationNumber = ?1";
    EXPECT_EQ(number(held, {created}), 1) << "LOGS whole, not file 21";
    EXPECT_EQ(number(held + " AND c.fileGroupId = 3 AND c.fileId = 0", {created}), 1);
    std::string pre;
    ApplicationId id(2, static_cast<unsigned long>(created));
    ASSERT_EQ(id.getPreCommand(KZ_PRECOMMAND_BACKUP, pre), 0);
    EXPECT_EQ(pre, "before.cmd");
    int option = 0;
    ASSERT_EQ(Subclient(static_cast<unsigned long>(created)).getPrePostOption(option), 0);
    EXPECT_EQ(option, 1);

    // The new subclient's page lists the file it holds.
    Reply page = BrowseFixture::request("onMsgGetSubClients",
                                        {0, 0, kClient, kOlder, kOlderInstance, kOlderDatabase, 0, 0, 0, 0}, kAdmin,
                                        kOpenSession, kProperties);
    bool listed = false;
    for (const ReplyItem& item : page.items())
        listed = listed || (item.id == 6013 && item.data == wantRecord(31, "L:\\log1.ldf"));
    EXPECT_TRUE(listed);
}

// The pre/post account is stored in its stored form and never logged.
TEST_F(SqlSubclientSetterTest, ThePrePostAccountStaysSealed) {
    EvLogCapture log;
    RequestItems items = setter(1, "logs");
    select(items, 2, 21);
    sealedItem(items, Item::PrePostUser, std::string("\1\0\0\0", 4) + "CORP\\runner");
    sealedItem(items, Item::PrePostUserPassword, "pw-secret").u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send(items);
    ASSERT_FALSE(answer.reply.frames.empty());
    const long long created =
        number("SELECT id FROM APP_Application WHERE backupSet = ?1 AND subclientName = 'logs'", {kOlderDatabase});
    Subclient subclient(static_cast<unsigned long>(created));
    std::string user, stored;
    bool use = false;
    ASSERT_EQ(subclient.getPrePostUserName(user), 0);
    ASSERT_EQ(subclient.getPrePostUserPassword(stored), 0);
    ASSERT_EQ(subclient.getUsePrePostUser(use), 0);
    EXPECT_EQ(user, "CORP\\runner");
    EXPECT_TRUE(use);
    EXPECT_EQ(clearOf(stored), "pw-secret");
    EXPECT_FALSE(log.contains("pw-secret"));
}

// Each refusal answers status 0 and creates nothing.
TEST_F(SqlSubclientSetterTest, RefusalsCreateNothing) {
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        std::string text;
    };
    RequestItems withoutIdentity;
    withoutIdentity.u32(itemId(Item::SqlSubclientProperties), 0)
        .u32(itemId(Item::Operation), 1)
        .text(itemId(Item::SubclientName), "logs")
        .u32(itemId(Item::End), 0);
    const Case cases[] = {
        {"the name default", setter(1, "DeFault").u32(itemId(Item::End), 0), kAdmin,
         textOf(Msg::DefaultSubclientExists)},
        {"no identity", withoutIdentity, kAdmin,
         textOf(Msg::SqlServerSubclientPropertiesNotSet, {"the request names no subclient identity to check"})},
        {"no operation", setter(0, "logs").u32(itemId(Item::End), 0), kAdmin,
         textOf(Msg::SqlServerSubclientPropertiesNotSet, {"Received invalid operation type"})},
        {"an unknown database", setterOf(kClient, 999, 1, "logs").u32(itemId(Item::End), 0), kAdmin,
         textOf(Msg::SqlServerSubclientPropertiesNotSet, {"The SQL Server database 999 is not known"})},
        {"a client that cannot be read", setterOf(77, kOlderDatabase, 1, "logs").u32(itemId(Item::End), 0), kAdmin,
         textOf(Msg::SqlServerSubclientPropertiesNotSet, {"The client of the request cannot be read."})},
        {"a stored password that cannot be compared",
         [this] {
             RequestItems items = setter(3, "data", 603);
             sealedItem(items, Item::PrePostUserPassword, "pw-secret");
             return items.u32(itemId(Item::End), 0);
         }(),
         kAdmin, textOf(Msg::SqlServerSubclientPropertiesNotSet, {"The stored pre/post password cannot be compared."})},
    };
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(603, 'PrePostUserPassword', 1, 'not a stored form', 0, 0)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LegacyAnswer answer = sendAs(c.items, c.user);
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        EXPECT_EQ(databaseSubclients(), 3);
    }
}

TEST_F(SqlSubclientSetterTest, ARefusedUserIsAnsweredAndAlerted) {
    const LegacyAnswer answer = sendAs(setter(1, "logs").u32(itemId(Item::End), 0), 99);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_FALSE(answer.reply.statusText().empty());
    EXPECT_EQ(databaseSubclients(), 3);
    EXPECT_EQ(
        recordedAlerts(),
        (std::vector<std::string>{
            "alert 3020 condition 12 user 99 halvorn 2 client 5 agent 4 instance 96 comment [User [99] is not known]",
        }));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// A failure after the subclient was made takes it back with all it wrote.
TEST_F(SqlSubclientSetterTest, ALateFailureLeavesNothing) {
    sql("CREATE TRIGGER refuse_option BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName = 'PrePostOption' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    RequestItems items = setter(1, "logs");
    select(items, 2, 21);
    command(items, Item::SetPreBackupCommand, "before.cmd");
    const uint64_t word = 0x2000;
    items.add(itemId(Item::SubclientPropertiesFlags), &word, sizeof word).u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(databaseSubclients(), 3);
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlFileSubClient"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlFileSubClientContent"), 3);
}

// Subclient 603 takes DATA whole instead of its files, with a new name and
// streams; the selection change is alerted once the change committed.
TEST_F(SqlSubclientSetterTest, ChangesAFileSubclient) {
    RequestItems items = setter(3, "data2", 603);
    select(items, 2, kWholeGroup).u32(itemId(Item::DataBackupStreams), 5);
    command(items, Item::PreSnapCommand, "").u32(itemId(Item::End), 0);
    const LegacyAnswer answer = send(items);
    ASSERT_FALSE(answer.reply.frames.empty());
    ASSERT_EQ(answer.reply.frames.front().messageType, 1011u) << answer.reply.statusText();
    EXPECT_EQ(answer.reply.item(2013).data, wantRecord(603, "data2"));
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlFileSubClient WHERE fileSubClientId = 2 AND subClientName = 'data2' "
                     "AND streams = 5 AND maxStreams = 5"),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlFileSubClientContent WHERE fileSubClientId = 2"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlFileSubClientContent WHERE fileSubClientId = 2 AND fileGroupId = 2 "
                     "AND fileId = 0"),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE id = 603 AND subclientName = 'data2'"), 1);
    // The selection's alert, then the snap command's with the comments so far.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3020 condition 7 user 1 halvorn 2 client 5 agent 4 instance 96",
                                    "  5300005B",
                                    "alert 3020 condition 7 user 1 halvorn 2 client 5 agent 4 instance 96",
                                    "  5300005B",
                                    "  53000111",
                                }));
    std::string snap = "unread";
    EXPECT_EQ(ApplicationId(2, 603).getPreCommand(KZ_PRECOMMAND_SNAP, snap), 0) << "stored empty";
    EXPECT_EQ(snap, "");
}

TEST_F(SqlSubclientSetterTest, TheDefaultNameAndRunningJobs) {
    sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (70, 2)");
    sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (70, 2, 603)");
    struct Case {
        const char* name;
        RequestItems items;
        std::string text;  // empty: the 1011 reply
    };
    const Case cases[] = {
        {"another subclient named default", setter(3, "Default", 602).u32(itemId(Item::End), 0),
         textOf(Msg::DefaultSubclientExists)},
        {"the default subclient named DEFAULT", setter(3, "DEFAULT", 601).u32(itemId(Item::End), 0), ""},
        {"a policy change under a running job",
         setter(3, "renamed", 603).u32(itemId(Item::SubclientDataPolicy), 9).u32(itemId(Item::End), 0),
         textOf(Msg::SubclientStoragePolicyJobRunning, {"data", "70"})},
        {"the index policy still compared against 0",
         setter(3, "renamed", 603).u32(itemId(Item::Db2ArchiveGroup), 4).u32(itemId(Item::End), 0),
         textOf(Msg::SubclientStoragePolicyJobRunning, {"data", "70"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LegacyAnswer answer = send(c.items);
        if (c.text.empty()) {
            ASSERT_FALSE(answer.reply.frames.empty());
            EXPECT_EQ(answer.reply.frames.front().messageType, 1011u) << answer.reply.statusText();
        } else {
            EXPECT_EQ(answer.reply.statusText(), c.text);
        }
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE subclientName = 'renamed'"), 0);
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = 603"), 0);
}

// A new data storage policy clears the reference times and sets allow flag
// 9, and flag 0 too on a client below release 4.2.
TEST_F(SqlSubclientSetterTest, ADataPolicyChangeSetsTheAllowFlags) {
    for (const auto& [release, flags] : {std::pair<int, long long>{5, 0x201}, {16, 0x200}}) {
        SCOPED_TRACE(release);
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {release});
        sql("UPDATE sqlDatabase SET allowFlags = 0");
        sql("UPDATE APP_Application SET dataArchGrpID = 0 WHERE id = 602");
        property(602, "BackupTime:1", "1700000100");
        const LegacyAnswer answer =
            send(setter(3, "", 602).u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::End), 0));
        ASSERT_FALSE(answer.reply.frames.empty());
        EXPECT_EQ(answer.reply.frames.front().messageType, 1011u) << answer.reply.statusText();
        EXPECT_EQ(number("SELECT allowFlags FROM sqlDatabase WHERE databaseId = 86"), flags);
        EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = 602"), 3);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = 602 AND "
                         "attrName = 'BackupTime:1' AND modified = 0"),
                  0);
        EXPECT_EQ(number("SELECT fullCycles FROM MMAgingRuleByApp WHERE appId = 602"), 0);
    }
}

// Changes of one item each, every run read whole: the activity words, the
// index policy, the streams of a database subclient, the encryption flag,
// a policy that may not be associated and a subclient the ids do not name.
TEST_F(SqlSubclientSetterTest, ChangesReadWhole) {
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
    };
    const uint32_t wrongIds[6] = {2, kClient, kOlder, kOlderInstance, kOlderDatabase, 999};
    RequestItems wrongSubclient;
    wrongSubclient.u32(itemId(Item::SqlSubclientProperties), 0)
        .add(itemId(Item::SqlSubclientIdentity), wrongIds, sizeof wrongIds)
        .u32(itemId(Item::Operation), 3)
        .u32(itemId(Item::End), 0);
    RequestItems shortIdentity;
    shortIdentity.u32(itemId(Item::SqlSubclientProperties), 0)
        .add(itemId(Item::SqlSubclientIdentity), wrongIds, sizeof wrongIds - 4)
        .u32(itemId(Item::Operation), 3)
        .u32(itemId(Item::End), 0);
    sql("INSERT INTO archGroup (id, name, AuxCopyAlertGB) VALUES (3, 'Three', 10) ON CONFLICT (id) DO UPDATE SET "
        "AuxCopyAlertGB = 10");
    sql("INSERT INTO archGroupPendingCopy (archGroupId, pendingGB) VALUES (3, 25)");
    const Case cases[] = {
        {"7460 without bit 0 disables backups",
         setter(3, "", 603).u32(itemId(Item::ActivityFlags), 2).u32(itemId(Item::End), 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=4 instanceId=96 backupSetId=86 subClientId=603 activityType=4 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ArchConfig appId=603 compressionLocation=0 value=0 networkThrottle=-1
+ APP_SubClientProp id=3 componentNameId=603 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=603 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
        {"7461 non-zero enables them",
         setter(3, "", 603).u32(itemId(Item::ActivityEnable), 4).u32(itemId(Item::End), 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=4 instanceId=96 backupSetId=86 subClientId=603 activityType=4 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=4 instanceId=96 backupSetId=86 subClientId=603 activityType=4 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records: none
)"},
        {"7461 zero after 7460 keeps its wish",
         setter(3, "", 603)
             .u32(itemId(Item::ActivityFlags), 0)
             .u32(itemId(Item::ActivityEnable), 0)
             .u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=4 instanceId=96 backupSetId=86 subClientId=603 activityType=4 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=4 instanceId=96 backupSetId=86 subClientId=603 activityType=4 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records: none
)"},
        {"an index policy", setter(3, "", 603).u32(itemId(Item::Db2ArchiveGroup), 3).u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=603 clientId=5 appTypeId=4 instance=96 backupSet=86 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=603 clientId=5 appTypeId=4 instance=96 backupSet=86 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Storage policies changed for the subclients []
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=1
event severity=3 messageId=0x500000CA text=The storage policy [Gold Policy] has a significant amount of data pending copy.
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Storage policies changed for the subclients []]
error EvEvent: Major event [0x500000CA] [The storage policy [Gold Policy] has a significant amount of data pending copy.]
)"},
        {"the index policy already held",
         setter(3, "", 603).u32(itemId(Item::Db2ArchiveGroup), 3).u32(itemId(Item::End), 0), R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"streams of the database subclient",
         setter(3, "", 601)
             .u32(itemId(Item::DataBackupStreams), 6)
             .u32(itemId(Item::SqlLogBackupStreams), 3)
             .u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: Y\x02\x00\x00default
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_ArchConfig appId=601 compressionLocation=0 value=0 networkThrottle=-1
+ APP_SubClientProp id=5 componentNameId=601 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=601 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- sqlDatabase databaseId=86 instanceId=96 databaseName=Sales applicationNumber=0 streams=2 maxStreams=4 logStreams=1 systemFlags=0 allowFlags=0
+ sqlDatabase databaseId=86 instanceId=96 databaseName=Sales applicationNumber=0 streams=6 maxStreams=4 logStreams=3 systemFlags=0 allowFlags=0
records: none
)"},
        {"the encryption flag", setter(3, "", 603).u32(itemId(Item::SubclientEncryption), 2).u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=7 componentNameId=603 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records: none
)"},
        {"a data policy with much data pending copy: announced once committed",
         setter(3, "", 603).u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=603 clientId=5 appTypeId=4 instance=96 backupSet=86 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=603 clientId=5 appTypeId=4 instance=96 backupSet=86 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=8 componentNameId=603 attrName=ReasonForClearBackupTime attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ MMAgingRuleByApp appId=603 halvornId=2 fullCycles=0
- sqlDatabase databaseId=86 instanceId=96 databaseName=Sales applicationNumber=0 streams=6 maxStreams=4 logStreams=3 systemFlags=0 allowFlags=0
+ sqlDatabase databaseId=86 instanceId=96 databaseName=Sales applicationNumber=0 streams=6 maxStreams=4 logStreams=3 systemFlags=0 allowFlags=512
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Storage policies changed for the subclients []
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=1
event severity=3 messageId=0x500000CA text=The storage policy [Gold Policy] has a significant amount of data pending copy.
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Storage policies changed for the subclients []]
error EvEvent: Major event [0x500000CA] [The storage policy [Gold Policy] has a significant amount of data pending copy.]
)"},
        {"a data policy that is not known",
         setter(3, "", 603).u32(itemId(Item::SubclientDataPolicy), 77).u32(itemId(Item::End), 0),
         R"(answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
)"},
        {"a subclient the ids do not name", wrongSubclient, R"(answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The subclient of the request cannot be read.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=4 instance=96 backupSet=86 subClient=999.
)"},
        {"items too short or not sealed are passed over, the walk going on",
         setter(3, "", 603)
             .u32(itemId(Item::SqlFileSelection), 21)
             .text(itemId(Item::PrePostUser), "not sealed")
             .text(itemId(Item::PrePostUserPassword), "not sealed")
             .u32(itemId(Item::SubclientPropertiesFlags), 0x3000000)
             .u32(9999, 7)
             .u32(itemId(Item::SubclientEncryption), 3)
             .u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=7 componentNameId=603 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=603 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=603 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Refused the file selection item of [4] bytes
error EvAppMgr::onMsgSetSQLSubClientProperties: failed to decrypt user name
error EvAppMgr::onMsgSetSQLSubClientProperties: failed to decrypt password
error EvAppMgr::onMsgSetSQLSubClientProperties: Refused the option word of [4] bytes
error EvAppMgr::onMsgSetSQLSubClientProperties: Has received an unprocessed element type [9999-]
)"},
        {"the fail-over bits of the option word",
         setter(3, "", 603).u64(itemId(Item::SubclientPropertiesFlags), 0x3000000).u32(itemId(Item::End), 0),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=603 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=603 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=603 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=603 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=603 attrName=PrePostOption attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=603 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=603 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
records: none
)"},
        {"an identity item too short", shortIdentity, R"(answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: the request names no subclient identity to check
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Refused the identity item of [20] bytes
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(c.items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// An encryption flag whose row cannot be written fails the change with its
// text, read whole.
TEST_F(SqlSubclientSetterTest, AnEncryptionFlagNotWrittenFailsTheChange) {
    sql("CREATE TRIGGER refuse_encryption BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName = 'EncryptionFlag' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer =
        send(setter(3, "", 603).u32(itemId(Item::SubclientEncryption), 2).u32(itemId(Item::End), 0));
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The encryption flag could not be set.
rows: none
records: none
)");
}

// The activity wish is logged as not changed only when its row could not
// be written; the change goes on either way.
TEST_F(SqlSubclientSetterTest, AnActivityRowNotWrittenIsLogged) {
    const std::string notChanged = textOf(SqlFailure::ActivityNotChanged);
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "written");
        if (refused)
            sql("CREATE TRIGGER refuse_activity BEFORE INSERT ON APP_ActivityControl BEGIN SELECT RAISE(ABORT, "
                "'refused'); END");
        EvLogCapture log;
        const LegacyAnswer answer =
            send(setter(3, "", 603).u32(itemId(Item::ActivityFlags), 1).u32(itemId(Item::End), 0));
        ASSERT_FALSE(answer.reply.frames.empty());
        EXPECT_EQ(answer.reply.frames.front().messageType, 1011u) << answer.reply.statusText();
        EXPECT_EQ(log.contains(notChanged), refused);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ActivityControl WHERE subClientId = 603 AND enabled = 1"), 1);
    }
}

// A creation with its selection, streams, commands and pre/post account,
// and a change of subclient 603's selection, name, policies and streams,
// each with its reads denied in turn: the failure answered and nothing
// kept, or the read passed over where the setter goes on without it.
TEST_F(SqlSubclientSetterTest, EachReadDeniedInTurn) {
    sql("INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName) VALUES (86, 3, 'LOGS')");
    sql("INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName) VALUES "
        "(86, 3, 31, 'log1', 'L:\\log1.ldf')");
    RequestItems create = setter(1, "logs");
    select(create, 3, kWholeGroup);
    select(create, 2, 21).u32(itemId(Item::DataBackupStreams), 3);
    command(create, Item::SetPreBackupCommand, "before.cmd");
    command(create, Item::PreSnapCommand, "");
    sealedItem(create, Item::PrePostUser, std::string("\1\0\0\0", 4) + "CORP\\runner");
    sealedItem(create, Item::PrePostUserPassword, "pw-secret");
    const uint64_t word = 0x2000 | 0x1000000;
    create.add(itemId(Item::SubclientPropertiesFlags), &word, sizeof word).u32(itemId(Item::End), 0);

    RequestItems change = setter(3, "data2", 603);
    select(change, 2, kWholeGroup).u32(itemId(Item::DataBackupStreams), 5);
    change.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 1);
    command(change, Item::PreSnapCommand, "").u32(itemId(Item::End), 0);
    struct Case {
        const char* name;
        const RequestItems& items;
        const char* outcome;
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    const Case cases[] = {
        {"a creation", create, R"(whole, 38 reads:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: \\\x02\x00\x00logs
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_Application id=604 clientId=5 appTypeId=4 instance=96 backupSet=86 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=logs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=604 compressionLocation=0 value=0 networkThrottle=-1
+ APP_SubClientProp id=10 componentNameId=604 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=604 attrName=SQLFileGroupID attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=604 attrName=PreCommand:2 attrType=1 attrVal=before.cmd created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=604 attrName=PrePostUserName attrType=1 attrVal=CORP\\runner created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=604 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=604 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=604 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=604 attrName=PrePostOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ sqlFileSubClient fileSubClientId=3 databaseId=86 applicationNumber=604 subClientName=logs streams=3 maxStreams=3 logStreams=0 deleted=0
+ sqlFileSubClientContent fileSubClientId=3 fileGroupId=3 fileId=0
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [524289] returned from getPrePostUserName.
error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [524289] returned from isUsePrePostUser.
error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [524289] returned from getPrePostUserPassword.
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSQLSubClientProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [4] user [1] []
error EvAppMgr::onMsgSetSQLSubClientProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The client of the request cannot be read.
rows: none
records: none
read 4 sqlDatabase:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlDatabase.databaseName is prohibited
rows: none
records: none
read 5 sqlFileGroup:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlFileGroup.fileGroupId is prohibited
rows: none
records: none
read 6 sqlFile:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlFile.fileGroupId is prohibited
rows: none
records: none
read 7 sqlFileSubClientContent:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlFileSubClientContent.fileGroupId is prohibited
rows: none
records: none
read 8 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to APP_Application.clientId is prohibited
rows: none
records: none
read 9 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: reading the client failed
rows: none
records: none
read 10 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to APP_JOVName.id is prohibited
rows: none
records: none
read 11 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: reading the instance failed
rows: none
records: none
read 12 APP_BackupSetName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: reading the backup set failed
rows: none
records: none
read 13 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to APP_Application.id is prohibited
rows: none
records: none
read 14 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: reading the maximum number of subclients failed
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
read 15 APP_Application: as read 13 APP_Application
read 16 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to APP_InstanceName.name is prohibited
rows: none
records: none
read 17 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: entity error 23
rows: none
records: none
read 18 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: entity error -1
rows: none
records: none
read 19 APP_Application: as the whole run
read 20 APP_InstanceName: as the whole run
read 21 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The new subclient cannot be read.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=4 instance=96 backupSet=86 subClient=0.
read 22 APP_InstanceName: as read 21 APP_Application
read 23 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: Add PreBackup Command Failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Add PreBackup Command Failed.
read 24 APP_SubClientProp: as read 23 APP_Application
read 25 APP_SubClientProp: as read 23 APP_Application
read 26 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=10 componentNameId=604 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=604 attrName=PrePostUserName attrType=1 attrVal=CORP\\runner created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=604 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=604 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=604 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=604 attrName=PrePostOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=604 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=604 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=604 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=604 attrName=PrePostOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=9 componentNameId=604 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Unable to set [5513] [] = [CORP\\runner]
read 27 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=10 componentNameId=604 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=604 attrName=UsePrePostUser attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=7 componentNameId=604 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=604 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=604 attrName=PrePostOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=6 componentNameId=604 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=604 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=604 attrName=PrePostOption attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=9 componentNameId=604 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [23] returned from setUsePrePostUser.
read 28 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The fail-over to the data paths could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [524289] returned from getPrePostUserName.
error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [524289] returned from isUsePrePostUser.
read 29 APP_SubClientProp: as read 28 APP_SubClientProp
read 30 APP_SubClientProp: as read 28 APP_SubClientProp
read 31 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=10 componentNameId=604 attrName=PrePostUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [23] returned from setPrePostUserPassword
read 32 APP_InstanceName: the whole run but
  - answer: legacy, result 0
  - items type 1011 request 0x29
  -   2011 InstanceEntry: `\x00\x00\x00SQLOLD
  -   2012 BackupSetEntry: V\x00\x00\x00Sales
  -   2013 SubclientEntry: \\\x02\x00\x00logs
  -   2052 End: \x00\x00\x00\x00 (0)
  - end type 1011 request 0x29
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + no reply
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [23] returned from getInstanceName.
read 33 APP_Application: the whole run but
  - answer: legacy, result 0
  - items type 1011 request 0x29
  -   2011 InstanceEntry: `\x00\x00\x00SQLOLD
  -   2012 BackupSetEntry: V\x00\x00\x00Sales
  -   2013 SubclientEntry: \\\x02\x00\x00logs
  -   2052 End: \x00\x00\x00\x00 (0)
  - end type 1011 request 0x29
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + no reply
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [18446744073709551615] returned from getInstanceName.
read 34 APP_InstanceProp: as read 33 APP_Application
read 35 APP_BackupSetName: the whole run but
  - answer: legacy, result 0
  - items type 1011 request 0x29
  -   2011 InstanceEntry: `\x00\x00\x00SQLOLD
  -   2012 BackupSetEntry: V\x00\x00\x00Sales
  -   2013 SubclientEntry: \\\x02\x00\x00logs
  -   2052 End: \x00\x00\x00\x00 (0)
  - end type 1011 request 0x29
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + no reply
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [23] returned from getBackupSetName.
read 36 APP_BackupSetName: the whole run but
  - answer: legacy, result 0
  - items type 1011 request 0x29
  -   2011 InstanceEntry: `\x00\x00\x00SQLOLD
  -   2012 BackupSetEntry: V\x00\x00\x00Sales
  -   2013 SubclientEntry: \\\x02\x00\x00logs
  -   2052 End: \x00\x00\x00\x00 (0)
  - end type 1011 request 0x29
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + no reply
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [18446744073709551615] returned from getBackupSetName.
read 37 APP_Application: as read 36 APP_BackupSetName
read 38 APP_BackupSetProp: as read 36 APP_BackupSetName
)"},
        {"a change", change, R"(whole, 41 reads:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data2
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=603 clientId=5 appTypeId=4 instance=96 backupSet=86 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=603 clientId=5 appTypeId=4 instance=96 backupSet=86 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=data2 subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=603 compressionLocation=0 value=0 networkThrottle=-1
+ APP_SubClientProp id=3 componentNameId=603 attrName=PreCommand:4 attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=603 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=603 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=603 attrName=ReasonForClearBackupTime attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ MMAgingRuleByApp appId=603 halvornId=2 fullCycles=0
- sqlDatabase databaseId=86 instanceId=96 databaseName=Sales applicationNumber=0 streams=2 maxStreams=4 logStreams=1 systemFlags=0 allowFlags=0
+ sqlDatabase databaseId=86 instanceId=96 databaseName=Sales applicationNumber=0 streams=2 maxStreams=4 logStreams=1 systemFlags=0 allowFlags=512
- sqlFileSubClient fileSubClientId=2 databaseId=86 applicationNumber=603 subClientName=data streams=1 maxStreams=2 logStreams=0 deleted=0
+ sqlFileSubClient fileSubClientId=2 databaseId=86 applicationNumber=603 subClientName=data2 streams=5 maxStreams=5 logStreams=0 deleted=0
- sqlFileSubClientContent fileSubClientId=2 fileGroupId=2 fileId=21
- sqlFileSubClientContent fileSubClientId=2 fileGroupId=2 fileId=22
+ sqlFileSubClientContent fileSubClientId=2 fileGroupId=2 fileId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Content
  eventMessageId=0x4A00003F commentMessageId=0x5300005B argumentType=14 sequence=1
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Content\n0x53000111
  eventMessageId=0x4A00003F commentMessageId=0x5300005B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000111 argumentType=14 sequence=2
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Content\n0x53000111\nStorage policies changed for the subclients []
  eventMessageId=0x4A00003F commentMessageId=0x5300005B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000111 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=3
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Content\n0x53000111\nStorage policies changed for the subclients []\nStorage policies changed for the subclients []
  eventMessageId=0x4A00003F commentMessageId=0x5300005B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000111 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=4
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Content]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Content; 0x53000111]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Content; 0x53000111; Storage policies changed for the subclients []]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Content; 0x53000111; Storage policies changed for the subclients []; Storage policies changed for the subclients []]
read 1 UMBrowserSessions:
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetSQLSubClientProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [4] user [1] []
error EvAppMgr::onMsgSetSQLSubClientProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The client of the request cannot be read.
rows: none
records: none
read 4 APP_Application: as the whole run
read 5 APP_InstanceName: as the whole run
read 6 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The subclient of the request cannot be read.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=4 instance=96 backupSet=86 subClient=603.
read 7 APP_InstanceName: as read 6 APP_Application
read 8 JMJobInfo:
answer: legacy, result 1
status code 0 request 0x29: The storage policy of subclient [data] cannot be changed while job [0] runs.
rows: none
records: none
log:
error KZManageDBForJM::areJobsRunningForAppId: Reading the running jobs failed: access to JMJobInfo.jobId is prohibited
error EvAppMgr::onMsgSetSQLSubClientProperties: The storage policy of subclient [data] cannot be changed while job [0] runs.
read 9 sqlInstance:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlInstance.serverName is prohibited
rows: none
records: none
read 10 APP_InstanceName: as the whole run
read 11 APP_Application: as the whole run
read 12 APP_InstanceProp: as the whole run
read 13 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The client [alpha] is not known: the client 0 does not exist
rows: none
records: none
read 14 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The client [alpha] is not known: access to APP_Client.id is prohibited
rows: none
records: none
read 15 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The subclient of the request cannot be read.
rows: none
records: none
read 16 APP_SubClientProp: as read 15 APP_Application
read 17 sqlDatabase:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlDatabase.databaseName is prohibited
rows: none
records: none
read 18 sqlFileSubClient:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlFileSubClient.databaseId is prohibited
rows: none
records: none
read 19 sqlFileSubClient: as read 18 sqlFileSubClient
read 20 sqlDatabase: as read 17 sqlDatabase
read 21 sqlFileGroup:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlFileGroup.fileGroupId is prohibited
rows: none
records: none
read 22 sqlFile:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlFile.fileGroupId is prohibited
rows: none
records: none
read 23 sqlFileSubClientContent:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: access to sqlFileSubClientContent.fileGroupId is prohibited
rows: none
records: none
read 24 sqlFileSubClient: as read 18 sqlFileSubClient
read 25 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: Add PreSnap Command Failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Add PreSnap Command Failed.
read 26 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The fail-over to the data paths could not be set.
rows: none
records: none
read 27 APP_SubClientProp: as read 26 APP_SubClientProp
read 28 APP_SubClientProp: the whole run but
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to remove full backup reference time for ApplicationId; errorcode [23]
read 29 APP_SubClientProp: as read 28 APP_SubClientProp
read 30 APP_SubClientProp: the whole run but
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to remove incr backup reference time for ApplicationId; errorcode [23]
read 31 APP_SubClientProp: as read 30 APP_SubClientProp
read 32 APP_Client: as the whole run
read 33 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
read 34 archGroup: as read 33 archGroup
read 35 APP_InstanceName: the whole run but
  - answer: legacy, result 0
  - items type 1011 request 0x29
  -   2011 InstanceEntry: `\x00\x00\x00SQLOLD
  -   2012 BackupSetEntry: V\x00\x00\x00Sales
  -   2013 SubclientEntry: [\x02\x00\x00data2
  -   2052 End: \x00\x00\x00\x00 (0)
  - end type 1011 request 0x29
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + no reply
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [23] returned from getInstanceName.
read 36 APP_Application: as read 35 APP_InstanceName
read 37 APP_InstanceProp: as read 35 APP_InstanceName
read 38 APP_BackupSetName: the whole run but
  - answer: legacy, result 0
  - items type 1011 request 0x29
  -   2011 InstanceEntry: `\x00\x00\x00SQLOLD
  -   2012 BackupSetEntry: V\x00\x00\x00Sales
  -   2013 SubclientEntry: [\x02\x00\x00data2
  -   2052 End: \x00\x00\x00\x00 (0)
  - end type 1011 request 0x29
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + no reply
  + error EvAppMgr::onMsgSetSQLSubClientProperties: Errorcode [18446744073709551615] returned from getBackupSetName.
read 39 APP_BackupSetName: as read 38 APP_BackupSetName
read 40 APP_Application: as read 38 APP_BackupSetName
read 41 APP_BackupSetProp: as read 38 APP_BackupSetName
)",
         R"(whole, 15 writes:
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: `\x00\x00\x00SQLOLD
  2012 BackupSetEntry: V\x00\x00\x00Sales
  2013 SubclientEntry: [\x02\x00\x00data2
  2052 End: \x00\x00\x00\x00 (0)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_Application id=603 clientId=5 appTypeId=4 instance=96 backupSet=86 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=603 clientId=5 appTypeId=4 instance=96 backupSet=86 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=data2 subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=603 compressionLocation=0 value=0 networkThrottle=-1
+ APP_SubClientProp id=3 componentNameId=603 attrName=PreCommand:4 attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=603 attrName=FailOverToSPdataPaths:0 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=603 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=603 attrName=ReasonForClearBackupTime attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ MMAgingRuleByApp appId=603 halvornId=2 fullCycles=0
- sqlDatabase databaseId=86 instanceId=96 databaseName=Sales applicationNumber=0 streams=2 maxStreams=4 logStreams=1 systemFlags=0 allowFlags=0
+ sqlDatabase databaseId=86 instanceId=96 databaseName=Sales applicationNumber=0 streams=2 maxStreams=4 logStreams=1 systemFlags=0 allowFlags=512
- sqlFileSubClient fileSubClientId=2 databaseId=86 applicationNumber=603 subClientName=data streams=1 maxStreams=2 logStreams=0 deleted=0
+ sqlFileSubClient fileSubClientId=2 databaseId=86 applicationNumber=603 subClientName=data2 streams=5 maxStreams=5 logStreams=0 deleted=0
- sqlFileSubClientContent fileSubClientId=2 fileGroupId=2 fileId=21
- sqlFileSubClientContent fileSubClientId=2 fileGroupId=2 fileId=22
+ sqlFileSubClientContent fileSubClientId=2 fileGroupId=2 fileId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Content
  eventMessageId=0x4A00003F commentMessageId=0x5300005B argumentType=14 sequence=1
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Content\n0x53000111
  eventMessageId=0x4A00003F commentMessageId=0x5300005B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000111 argumentType=14 sequence=2
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Content\n0x53000111\nStorage policies changed for the subclients []
  eventMessageId=0x4A00003F commentMessageId=0x5300005B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000111 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=3
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=4 instanceId=96 whomId=1 comments=Content\n0x53000111\nStorage policies changed for the subclients []\nStorage policies changed for the subclients []
  eventMessageId=0x4A00003F commentMessageId=0x5300005B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000111 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=4
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Content]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Content; 0x53000111]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Content; 0x53000111; Storage policies changed for the subclients []]
error EvAlertEx: Alert [3020] condition [7] client [5] agent [4] user [1] [Content; 0x53000111; Storage policies changed for the subclients []; Storage policies changed for the subclients []]
writes 1 3 4 5 6 13:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: write refused
rows: none
records: none
writes 2:
answer: legacy, result 1
status code 0 request 0x29: Set Sub Client Name Failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Set Sub Client Name Failed.
writes 7:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The archive configuration could not be written.
rows: none
records: none
log:
error ArchiveManagerOQ: write refused
writes 8:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: Add PreSnap Command Failed.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Add PreSnap Command Failed.
writes 9 10:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: The fail-over to the data paths could not be set.
rows: none
records: none
writes 11:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to remove full backup reference time for ApplicationId; errorcode [19]
error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to remove incr backup reference time for ApplicationId; errorcode [19]
error MultiAgingRules::setFullCyclesByApp: write refused
error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to set number of full cycles to 0 for ApplicationId
writes 12:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: write refused
rows: none
records: none
log:
error MultiAgingRules::setFullCyclesByApp: write refused
error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to set number of full cycles to 0 for ApplicationId
writes 14:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: Failed to set data archive group for ApplicationId error.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to set data archive group for ApplicationId errorcode [19]
writes 15:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server subclient properties could not be set: Failed to set index archive group for ApplicationId error.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQLSubClientProperties: Failed to set index archive group for ApplicationId errorcode [19]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeniedReadsSweep sweep;
        const auto run = [&] {
            const LegacyAnswer answer = send(c.items);
            return legacyAnswerText(answer.result, answer.reply);
        };
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        if (c.writes) {
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace sql_subclient_setter_test
