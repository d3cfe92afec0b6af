#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"
#include "tests/support/ItemEditFixture.h"
#include "tests/support/SealedConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace agent_archiving_items_test {

class AgentArchivingItemsTest : public ItemEditFixture {
protected:
    void SetUp() override {
        ItemEditFixture::SetUp();
        vm = subclientOf(106, "vms");
    }
    uint32_t vm = 0;
};

TEST_F(AgentArchivingItemsTest, VirtualServerSettingsOnTheirOwnConfiguration) {
    store(vm, "BackupViewLevel", "1");
    store(vm, "BackupTime:1", "1700000000");
    store(vm, "BackupTime:2", "1700000100");
    Applied applied = apply(Item::VsaBackupViewLevel, word(3), 106, vm);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"53000142", textOf(0x53000143), textOf(0x53000145)}));
    EXPECT_EQ(property(vm, "BackupTime:1"), "") << "the next backup is a full";
    EXPECT_EQ(property(vm, "BackupTime:2"), "");
    EXPECT_EQ(apply(Item::VsaBackupViewLevel, word(7), 106, vm).alert,
              (std::vector<std::string>{"53000142", textOf(0x53000145), "[7]"}));
    EXPECT_TRUE(apply(Item::VsaBackupViewLevel, word(7), 106, vm).alert.empty()) << "unchanged";
    EXPECT_TRUE(apply(Item::VsaBackupViewLevel, word(2), 33, docs).alert.empty()) << "not a virtual server";
    EXPECT_EQ(property(docs, "BackupViewLevel"), "");

    applied = apply(Item::VsaSnapFlags, word(0x11), 106, vm);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530003F7", "0", "5300044F", "0"}));
    // A bit whose flag cannot be read stops the bits after it.
    store(vm, "TruncateSQLLogsSet", "maybe");
    applied = apply(Item::VsaSnapFlags, word(0x7F), 106, vm);
    EXPECT_EQ(applied.end, ItemEnd::Next);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530003FB", "0"}));
    EXPECT_EQ(property(vm, "QuiesceVelquistSet"), "");

    const std::string empty = "<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMArchivingRules />";
    EXPECT_TRUE(apply(Item::VmArchivingRules, empty + '\0', 106, vm).alert.empty()) << "the first empty rule set";
    EXPECT_EQ(property(vm, "VMArchivingRules"), empty);
    EXPECT_EQ(apply(Item::VmArchivingRules, std::string("<rules/>") + '\0', 106, vm).alert,
              (std::vector<std::string>{"53000407", "[" + empty + "]", "[<rules/>]"}));
}

TEST_F(AgentArchivingItemsTest, MiningAndArchivingRules) {
    const uint32_t mining = subclientOf(54, "mailboxes");
    Applied applied = apply(Item::MiningClient, word(6), 54, mining);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"53000381", "", "beta", "mailboxes"}));
    EXPECT_TRUE(apply(Item::MiningClient, word(6), 54, mining).alert.empty()) << "unchanged";

    store(mining, "BackupOptions", "0");
    const uint32_t notes = subclientOf(90, "notes");
    store(notes, "BackupOptions", "0");
    store(notes, "BackupTime:1", "1700000000");
    std::string options = word(2) + word(0);
    applied = apply(Item::NotesDmOptions, options, 90, notes);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"5300029A", textOf(0x5300031F), textOf(0x53000321)}));
    EXPECT_EQ(property(notes, "BackupTime:1"), "") << "the reference times go";
    applied = apply(Item::NotesDmOptions, word(1) + word(1700000000), 90, notes);
    EXPECT_EQ(property(notes, "ReasonForClearBackupTime"), "0");
    EXPECT_EQ(applied.alert.back(), "0") << "the cut-off's change with the integer 0";

    store(docs, "ArchivedExpirationDays", "-1");
    EvEvent thirty;
    thirty << 30;
    EXPECT_EQ(apply(Item::ArchivedExpirationDays, word(30), 33, docs).alert,
              (std::vector<std::string>{"53000537", textOf(Msg::KeptIndefinitely), thirty.evPrintf(Msg::KeptDays)}));
    EXPECT_TRUE(apply(Item::MaxFileSize, word(10), 45, subclientOf(45, "mail")).alert.empty());
}

// A mining text that differs is stored and recorded with the old text, the
// new one and the subclient's name; the same text again records nothing.
TEST_F(AgentArchivingItemsTest, MiningTextsAreRecordedWithTheSubclientsName) {
    const struct {
        ItemId item;
        const char* property;
        const char* comment;
    } cases[] = {
        {Item::SqlInstanceName, "SqlInstanceName", "530003B3"},
        {Item::MiningUserName, "MiningUserName", "530003B1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ(apply(c.item, std::string("first") + '\0', 33, docs).alert,
                  (std::vector<std::string>{c.comment, "", "first", "docs"}));
        EXPECT_EQ(property(docs, c.property), "first");
        EXPECT_EQ(apply(c.item, std::string("second") + '\0', 33, docs).alert,
                  (std::vector<std::string>{c.comment, "first", "second", "docs"}));
        EXPECT_TRUE(apply(c.item, std::string("second") + '\0', 33, docs).alert.empty()) << "the same";
    }
}

TEST_F(AgentArchivingItemsTest, MiningPasswordIsRecordedByPlaceholders) {
    CBaseSecureSocket console;
    auto sealed = [&](const std::string& clear) { return sealedOn(console, clear); };
    const Setup secure = [&](SubclientEdit& e) {
        e.request->secureSocket = &console;
        e.sc.m_subclientConf = e.sc.returnSubclientConfByApptype(e.sc.m_appType, e.sc.m_backupSetId);
    };
    Applied applied = apply(Item::MiningUserPassword, sealed("s3cret"), 33, docs, secure);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530003B2", "xxxx", "yyyyyyy", "docs"}));
    const std::string stored = property(docs, "MiningUserPassword");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("s3cret"), std::string::npos) << "kept in its stored form";
    EXPECT_TRUE(apply(Item::MiningUserPassword, sealed("s3cret"), 33, docs, secure).alert.empty()) << "the same";
    EXPECT_EQ(apply(Item::MiningUserPassword, "not sealed", 33, docs, secure).end, ItemEnd::Fail);
    EXPECT_EQ(apply(Item::MiningUserPassword, sealed("other"), 33, docs,
                    [&](SubclientEdit& e) { e.request->secureSocket = &console; })
                  .end,
              ItemEnd::Next)
        << "without a kept configuration the item is skipped";
}

TEST_F(AgentArchivingItemsTest, ArchivingFlagsWordStepsByFamily) {
    const uint32_t mailbox = subclientOf(54, "classic");
    // Bits 8 and 13: rule bits 0x1 and 0x8 over 0.
    Applied applied = apply(Item::ReferenceCopyFlags, word64((1ull << 8) | (1ull << 13)), 54, mailbox);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"53000469", "0", "53000529", "0"}));
    EXPECT_EQ(property(mailbox, "DMExtRuleFlag"), "9");
    // Reference copy with bit 27 clear takes bit value 2 out of the flag word.
    store(mailbox, "ReferenceCopyFlag", "7");
    store(mailbox, "ReferenceCopySubclient", "1");
    applied = apply(Item::ReferenceCopyFlags, word64((1ull << 5) | (1ull << 8) | (1ull << 13)), 54, mailbox);
    EXPECT_EQ(property(mailbox, "ReferenceCopyFlag"), "5");
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530005C9", "classic"}));
    // Without bit 5 the reference copy goes off and its flag word is not looked at.
    EXPECT_EQ(apply(Item::ReferenceCopyFlags, word64((1ull << 8) | (1ull << 13) | (1ull << 27)), 54, mailbox).alert,
              (std::vector<std::string>{"53000463", "classic"}));
    EXPECT_EQ(property(mailbox, "ReferenceCopyFlag"), "5");

    const uint32_t notes = subclientOf(90, "notes");
    store(notes, "DMExtRuleFlag", "64");
    applied = apply(Item::ReferenceCopyFlags, word64((1ull << 28) | (1ull << 29)), 90, notes);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"530005EA", "0"}));
    EXPECT_EQ(property(notes, "DMExtRuleFlag"), "192");

    const uint32_t sharePoint = subclientOf(78, "farm");
    applied = apply(Item::ReferenceCopyFlags, word64(1ull << 20), 78, sharePoint);
    EXPECT_EQ(applied.end, ItemEnd::Fail) << "no RBS client";
    sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1", {sharePoint});  // as the rollback leaves it
    const uint32_t rbs = subclientOf(33, "rbs");
    sql("UPDATE APP_Application SET clientId = 6 WHERE id = ?1", {rbs});
    store(sharePoint, "SharePoint RBS Client Id", "6");
    applied = apply(Item::ReferenceCopyFlags, word64(1ull << 20), 78, sharePoint);
    EXPECT_EQ(applied.end, ItemEnd::Next);
    EXPECT_EQ(applied.alert, (std::vector<std::string>{"55000430"}));
    // The RBS client's subclients get the archiving defaults, each of them.
    const std::pair<const char*, const char*> defaults[] = {
        {"MinFileSize", "1024"},        {"DMRuleFlag", "2"},
        {"NumDaysOld", "90"},           {"NumDaysOldModified", "90"},
        {"PercentFreeDiskSpace", "80"}, {"LowPercentFreeDiskSpace", "50"},
    };
    for (const auto& [name, value] : defaults) EXPECT_EQ(property(rbs, name), value) << name;
}

}  // namespace agent_archiving_items_test
