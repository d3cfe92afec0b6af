#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/SubclientActivity.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/ItemEditFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace general_setting_items_test {

class GeneralSettingItemsTest : public SubclientEditFixture {
protected:
    static std::string text(const std::string& value) { return value + '\0'; }
    bool sendOne(ItemId item, const std::string& value) { return edited(sendItem(item, value)); }
};

// Each item on the file-system subclient, then the commit: the stored value
// read back and the message the change is recorded under.
TEST_F(GeneralSettingItemsTest, ItemsOfAFileSystemSubclientAreStoredAndRecorded) {
    const StoredItem cases[] = {
        {"extended retention, set unread",
         Item::ExtendedStoragePolicyRetention,
         word(1),
         "ExtendedStoragePolicyRetention",
         "1",
         {}},
        {"days of synthetic full versions",
         Item::SynthFullVersionDays,
         word(12),
         "NumberOfDaysOfSynthFullVersions",
         "12",
         {}},
        {"reference copy content", Item::ReferenceCopyContent, text("<c/>"), "ReferenceCopyContent", "<c/>", {}},
        {"daily versions", Item::RetainDailyVersions, word(7), "RetainDailyVersionPeriod", "7", {}},
        {"weekly versions", Item::RetainWeeklyVersions, word(4), "RetainWeeklyVersionPeriod", "4", {}},
        {"monthly versions", Item::RetainMonthlyVersions, word(12), "RetainMonthlyVersionPeriod", "12", {}},
        {"items kept on the source", Item::RetainItemsOnSource, word(1), "RetainItemsOnSourceIndefinitely", "1", {}},
        {"the policy's own retention", Item::PolicyHasRetention, word(1), "SubClientPolicyHasRetention", "1", {}},
        {"archive retention mode", Item::ArchiveRetentionMode, word(1), "ArchiveRetentionMode", "1", {}},
        {"redundancy of the data backed up",
         Item::RedundancyForBackedUpData,
         word(1),
         "EnableRedundancyForDataBackedup",
         "1",
         {}},
        {"older file versions", Item::OlderFileVersionMode, word(2), "OlderFileVersionMode", "2", {}},
        {"disk clean-up file types",
         Item::DiskCleanupFileTypes,
         text("<types/>"),
         "DiskCleanupFileTypesXML",
         "<types/>",
         {}},
        {"reference copy association",
         Item::ReferenceCopyAssociation,
         text("<a/>"),
         "ReferenceCopyAssociation",
         "<a/>",
         {}},
        {"VSS option 1",
         Item::VssOptions,
         word(1),
         "UseVSSOptions",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  530002EE",
         }},
        {"VSS option 3 records nothing", Item::VssOptions, word(3), "UseVSSOptions", "3", {}},
        {"ACL collection on",
         Item::AclCollection,
         word(1),
         "ACLCollectionEnabled",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000539",
         }},
        {"storage-policy days retention of a file-system agent",
         Item::SpBasedDaysRetention,
         word(1),
         "UseSPBasedDaysRetention",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000584",
         }},
        {"excluded from the SLA",
         Item::ExcludeFromSla,
         word(1),
         "ExcludeFromSLA",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  530005B6",
         }},
        {"RPO minutes",
         Item::RpoMinutes,
         word(30),
         "RPOMinutes",
         "30",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000637",
         }},
        {"folder threads, unrecorded", Item::FolderThreadCount, word(4), "FolderLevelThreadCount", "4", {}},
        {"pre-log command",
         Item::SubclientPreLogCommand,
         word(0) + text("pre.sh"),
         "PreCommand:8",
         "pre.sh",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000606 [] [pre.sh]",
         }},
        {"post-log backup on failure", Item::PostgreSqlPrePostLogOption, word(1), "PrePostOption", "16", {}},
    };
    expectStoredAndRecorded(cases);
}

TEST_F(GeneralSettingItemsTest, AnEmptyLogCommandDeletesTheStoredOneAndTheSameOneChangesNothing) {
    EXPECT_TRUE(sendOne(Item::SubclientPostLogCommand, word(0) + text("post.sh")));
    forgetRecords();
    EXPECT_TRUE(sendOne(Item::SubclientPostLogCommand, word(0) + text("post.sh")));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "the same command records nothing";
    EXPECT_TRUE(sendOne(Item::SubclientPostLogCommand, word(0) + text("")));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "a deletion records nothing";
}

TEST_F(GeneralSettingItemsTest, DriveSettingsAndAgentSetsSkipOtherSubclients) {
    EXPECT_TRUE(sendOne(Item::TrashCanRetentionDays, word(9))) << "not a drive subclient: logged, next item";
    EXPECT_EQ(property(docs, "TrashCanRetentionInDays"), "");
    EXPECT_TRUE(sendOne(Item::PreserveAccessTime, word(1))) << "file system is not an agent of 9658";
    EXPECT_EQ(property(docs, "TrindlePrserveAccessTime"), "");
    EXPECT_TRUE(sendOne(Item::VssDestination, text("E:\\")));
    EXPECT_EQ(property(docs, "VSSDestination"), "") << "no DDB backup flag";
}

// On a drive subclient each drive setting that differs is stored and recorded
// with the old and the new value; the same value again records nothing.
TEST_F(GeneralSettingItemsTest, DriveSettingsOfADriveSubclientAreStoredWhereTheyDiffer) {
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'Kestrum Drive Subclient', 7, '1', 0)",
        {docs});
    struct Case {
        ItemId item;
        const char* property;
        const char* comment;
    };
    const Case cases[] = {
        {Item::TrashCanRetentionDays, "TrashCanRetentionInDays", "530005CE 0 9"},
        {Item::DriveVersions, "NumberOfVersionsInDrive", "530002B6 0 9"},
        {Item::DriveVersionGracePeriod, "GracePeriodForVersionsForDrive", "530005CF 0 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const size_t before = recordedAlertComments().size();
        EXPECT_TRUE(sendOne(c.item, word(9)));
        EXPECT_EQ(property(docs, c.property), "9");
        std::vector<std::string> comments = recordedAlertComments();
        ASSERT_EQ(comments.size(), before + 1);
        EXPECT_EQ(comments.back(), c.comment);
        EXPECT_TRUE(sendOne(c.item, word(9)));
        EXPECT_EQ(recordedAlertComments().size(), before + 1) << "the same value records nothing";
    }
}

TEST_F(GeneralSettingItemsTest, TheBackupSetDescriptionIsWrittenToTheBackupSet) {
    EXPECT_TRUE(sendOne(Item::BackupSetUserDescription, text("weekly set")));
    std::string stored;
    BackupSet(kWeekly).getUserDescritpion(stored, nullptr);
    EXPECT_EQ(stored, "weekly set");
}

class ArchiveWindowItemTest : public ItemEditFixture {};

// 9613: each bound of the window that changed is written and recorded, a
// stored bound below zero printed as its message.
TEST_F(ArchiveWindowItemTest, EachChangedBoundIsWrittenAndRecorded) {
    const uint32_t mailbox = subclientOf(54, "classic");
    store(mailbox, "DoNotArchiveBeforeTime", "-1");
    store(mailbox, "DoNotArchiveAfterTime", "500");
    auto pair = [](uint32_t before, uint32_t after) {
        std::string value(8, '\0');
        std::memcpy(value.data(), &before, 4);
        std::memcpy(value.data() + 4, &after, 4);
        return value;
    };
    Applied applied = apply(Item::ArchiveTimeWindow, pair(100, 500), 54, mailbox);
    EXPECT_EQ(applied.end, ItemEnd::Next);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"5300052B", textOf(0x5300052D), "100"}));
    EXPECT_EQ(property(mailbox, "DoNotArchiveBeforeTime"), "100");
    applied = apply(Item::ArchiveTimeWindow, pair(100, 900), 54, mailbox);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"5300052C", "500", "900"}));
    EXPECT_EQ(property(mailbox, "DoNotArchiveAfterTime"), "900");
    EXPECT_TRUE(apply(Item::ArchiveTimeWindow, pair(100, 900), 54, mailbox).alert.empty()) << "unchanged";
    const uint32_t other = subclientOf(1, "files");
    EXPECT_TRUE(apply(Item::ArchiveTimeWindow, pair(1, 2), 1, other).alert.empty()) << "not type 54";
    EXPECT_EQ(property(other, "DoNotArchiveBeforeTime"), "");
}

}  // namespace general_setting_items_test
