#include "catalogue/items/Browse.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/entity/classes/ContentRecords.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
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
    EXPECT_TRUE(edited(send(items))) << "no backup set named: the walk goes on";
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
    LegacyAnswer answer = send(items);
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(property(first, "Mailbox Store"), database(true));
    EXPECT_EQ(property(second, "Mailbox Store"), database(true));
    EXPECT_EQ(property(gone, "Mailbox Store"), database(false)) << "a deleted subclient is left alone";
    EXPECT_EQ(property(first, "Backup Level"), "2");
}

}  // namespace subclient_identity_items_test
