#include "catalogue/items/AgentPages.h"
#include "catalogue/items/OtherFileSystems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/EntityConstants.h"
#include "tests/support/ItemEditFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace archiving_items_test {

class ArchivingItemsTest : public ItemEditFixture {};

// A threshold lands on the object of the agent's family under that family's
// setting; a new subclient of an archiving agent records no default value.
TEST_F(ArchivingItemsTest, ThresholdsFollowTheAgentFamily) {
    struct Case {
        const char* what;
        uint32_t type;
        ItemId item;
        uint32_t value;
        Setup setup;
        const char* property;  // where the value lands; "" for nowhere
        std::vector<std::string> alert;
    };
    const Setup newArchivingSubclient = [](SubclientEdit& e) {
        e.sc.m_gotSubclientId = false;
        e.sc.m_archivingEnabled = true;
    };
    const Case cases[] = {
        {"file system", 33, Item::LowDiskSpaceWatermark, 60, {}, "LowPercentFreeDiskSpace", {"530002C2", "0", "60"}},
        {"Notes archiver", 90, Item::LowDiskSpaceWatermark, 60, {}, "LowDiskSpaceWatermark", {"530002C2", "0", "60"}},
        {"mailbox archiver", 45, Item::LowSizeWatermark, 7, {}, "LowSizeWatermark", {"530002C4", "0", "7"}},
        {"an agent without the setting", 22, Item::LowSizeWatermark, 7, {}, "", {}},
        {"the file system while archiving",
         33,
         Item::LowDiskSpaceWatermark,
         60,
         [](SubclientEdit& e) { e.archivingFlag = true; },
         "",
         {}},
        {"a new subclient's default",
         33,
         Item::LowDiskSpaceWatermark,
         50,
         newArchivingSubclient,
         "LowPercentFreeDiskSpace",
         {}},
        {"a new subclient's other value",
         33,
         Item::LowDiskSpaceWatermark,
         51,
         newArchivingSubclient,
         "LowPercentFreeDiskSpace",
         {"530002C2", "0", "51"}},
        {"SharePoint archiver's minimum size",
         89,
         Item::MinFileSize,
         2048,
         {},
         "MinFileSize",
         {"530002C8", "0", "2048"}},
        {"the mailbox archiver's minimum size",
         45,
         Item::MinFileSize,
         2048,
         {},
         "MinMsgSize",
         {"530002C8", "0", "2048"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t subclient = subclientOf(c.type, "s" + std::to_string(n++));
        const Applied applied = apply(c.item, word(c.value), c.type, subclient, c.setup);
        EXPECT_EQ(applied.end, ItemEnd::Next);
        if (*c.property) {
            EXPECT_EQ(property(subclient, c.property), std::to_string(c.value));
        } else {
            EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = ?1", {subclient}), 0);
        }
        EXPECT_EQ(applied.alert, c.alert);
    }
}

TEST_F(ArchivingItemsTest, StubRetentionEncryptionAndHotspotRecordTheirOwnForms) {
    const std::string retention = [] {
        EvEvent texts;
        texts << static_cast<uint64_t>(KZ_DEF_STUB_RETENTION);
        return texts.evPrintf(0x5300030E);
    }();
    const uint32_t migrator = subclientOf(66, "migrated");
    store(migrator, "StubRetentionTime", std::to_string(KZ_DEF_STUB_RETENTION));
    Applied applied = apply(Item::StubRetentionTime, word(KZ_DEF_STUB_RETENTION), 66, migrator);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530002C9", retention, retention}))
        << "the Unix data migrator's default is written and recorded again";

    const uint32_t sharePoint = subclientOf(89, "portal");
    applied = apply(Item::StubRetentionTime, word(30), 89, sharePoint);
    EXPECT_EQ(applied.alert.size(), 3u) << "recorded";
    EXPECT_EQ(property(sharePoint, "StubRetentionTime"), "") << "a client at release 13 or later keeps its own";

    applied = apply(Item::SubclientEncryption, word(7), 33, docs);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530002FD", textOf(Msg::None), textOf(0)}));
    EXPECT_EQ(property(docs, "EncryptionFlag"), "7");

    const uint32_t san = subclientOf(24, "volumes");
    applied = apply(Item::UseHotspot, word(1), 24, san);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530002CE", "0"}));
    EXPECT_EQ(property(san, "UseHotspot"), "1");
    EXPECT_TRUE(apply(Item::UseHotspot, word(1), 33, docs).alert.empty()) << "only the SAN volume agents";
}

// The encryption choice and the hot-spot flag do not end the edit when their
// write is refused, and record no change.
TEST_F(ArchivingItemsTest, ARefusedEncryptionOrHotspotWriteIsNotRecorded) {
    const uint32_t san = subclientOf(24, "volumes");
    const struct {
        ItemId item;
        uint32_t type;
        uint32_t subclient;
        const char* property;
    } cases[] = {
        {Item::SubclientEncryption, 33, docs, "EncryptionFlag"},
        {Item::UseHotspot, 24, san, "UseHotspot"},
    };
    sql("CREATE TRIGGER refuse_write BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName IN ('EncryptionFlag', "
        "'UseHotspot') BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        const Applied applied = apply(c.item, word(1), c.type, c.subclient);
        EXPECT_EQ(applied.end, ItemEnd::Next);
        EXPECT_TRUE(applied.alert.empty());
        EXPECT_EQ(applied.auditParams, 0u);
        EXPECT_EQ(property(c.subclient, c.property), "");
    }
}

TEST_F(ArchivingItemsTest, TheArchiveConfigurationIsStoredOnlyWhenSomethingChanged) {
    struct Case {
        const char* what;
        uint32_t location;
        Setup setup;
        std::vector<std::string> alert;
        long long rows;  // APP_ArchConfig rows after the item
        // the stored throttle after the item, then set back to none
        std::optional<long long> throttleThenUnset = std::nullopt;
    };
    const Case cases[] = {
        {"all as stored (none: all 0)", 0, {}, {}, 0},
        {"the location", 4, {}, {"530002F8", "Client", "OFF"}, 1, 0},
        {"the second value", 4, [](SubclientEdit& e) { e.archConfigValue = 9; }, {"530002FC", "0", "9"}, 1},
        {"without item 4165 the second value goes back to 0", 4, {}, {"530002FC", "9", "0"}, 1},
        {"a throttle of 0 where none was set, stored unrecorded",
         4,
         [](SubclientEdit& e) { e.networkThrottle = 0; },
         {},
         1,
         0},
        {"a throttle where none was set",
         4,
         [](SubclientEdit& e) { e.networkThrottle = 100; },
         {"55000341", "Throttle network bandwidth 100"},
         1},
        {"a throttle changed", 4, [](SubclientEdit& e) { e.networkThrottle = 50; }, {"530002FB", "100", "50"}, 1},
        {"no throttle keeps the stored one", 4, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Applied applied = apply(Item::CompressionLocation, word(c.location), 33, docs, c.setup);
        EXPECT_EQ(applied.end, ItemEnd::Next);
        EXPECT_EQ(applied.alert, c.alert);
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ArchConfig"), c.rows);
        if (c.throttleThenUnset) {
            EXPECT_EQ(number("SELECT networkThrottle FROM APP_ArchConfig"), *c.throttleThenUnset);
            sql("UPDATE APP_ArchConfig SET networkThrottle = -1");
        }
    }
    EXPECT_EQ(number("SELECT networkThrottle FROM APP_ArchConfig"), 50);
}

TEST_F(ArchivingItemsTest, TrueUpAndPruningItems) {
    Applied applied = apply(Item::TrueUpEnabled, word(5), 33, docs);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"53000603"})) << "5 is on";
    EXPECT_EQ(property(docs, "TrueUpOptionEnabledForFS"), "1");
    store(docs, "RunTrueUpJobAfterDaysForFS", "30");
    EXPECT_TRUE(apply(Item::TrueUpAfterDays, word(30), 33, docs).alert.empty()) << "written again, not recorded";
    const uint32_t netware = subclientOf(12, "netware");
    apply(Item::StubPruningOptions, word(3), 12, netware);
    EXPECT_EQ(property(netware, "StubPruningOptions"), "");
    apply(Item::Office365, word(0), 33, docs);
    EXPECT_EQ(property(docs, "SPOffice365"), "") << "0 never clears nor sets the mark";
}

// The scan options apply in their order; the classification change is kept
// for after the walk.
TEST_F(ArchivingItemsTest, FileSystemOptionsByTheirBits) {
    bool classificationMarked = false;
    Applied applied = apply(Item::ScanOptions, word(0x3), 33, docs, {},
                            [&](SubclientEdit& e) { classificationMarked = e.dcScanChanged && e.dcScanEnabled; });
    EXPECT_TRUE(classificationMarked);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530001CF", "0", "530001D1", "0"}));
    EXPECT_EQ(property(docs, "UseChangeJournal"), "1");
    EXPECT_EQ(property(docs, "UseDCforBackup"), "1");
    applied = apply(Item::ScanOptions, word(0x1), 33, docs);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530001D0", "0"})) << "only the journal goes off";

    store(docs, "UnixMtimeFlag", "1");
    applied = apply(Item::UnixTimeFlags, word64(0x2), 33, docs);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530003E5", "0", "530003EF", "0"}));

    store(docs, "FlrDataVerificationBeforeSync", "1");
    EXPECT_EQ(apply(Item::DataVerificationBeforeSync, word(0), 33, docs).alert,
              (std::vector<std::string>{"530003E8", "0"}))
        << "the same id for off";

    struct DdbCase {
        uint32_t value;
        const char* stored;
        std::vector<std::string> alert;
        const char* after;
    };
    const DdbCase ddb[] = {
        {1, "", {"53000401", "docs"}, "1"},
        {2, "1", {"53000402", "docs"}, "0"},
        {1, "unreadable", {"53000401", "docs"}, "1"},
    };
    for (const DdbCase& c : ddb) {
        SCOPED_TRACE(c.value);
        sql("DELETE FROM APP_SubClientProp WHERE attrName = 'DDBbackupFlag'");
        if (*c.stored) store(docs, "DDBbackupFlag", c.stored);
        store(docs, "Uninstalled", "1");
        EXPECT_EQ(apply(Item::DdbBackupFlag, word(c.value), 33, docs).alert, c.alert);
        EXPECT_EQ(property(docs, "DDBbackupFlag"), c.after);
        EXPECT_EQ(property(docs, "Uninstalled"), "0") << "marked installed again";
        sql("DELETE FROM APP_SubClientProp WHERE attrName = 'Uninstalled'");
    }

    const uint32_t windows = subclientOf(11, "win");
    EXPECT_TRUE(apply(Item::FPolicyPrimaryClient, word(6), 11, windows).alert.empty()) << "only type 33";
    EXPECT_EQ(apply(Item::FPolicyPrimaryClient, word(6), 33, docs).alert,
              (std::vector<std::string>{"53000417", "beta"}));
    apply(Item::SrmDataCollectionOptions, word(1), 33, docs);
    EXPECT_EQ(property(docs, "SRMDataCollectionOptions"), "") << "NAS only";
}

}  // namespace archiving_items_test
