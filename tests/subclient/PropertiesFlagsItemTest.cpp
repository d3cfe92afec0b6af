// The subclient properties flags item (9055) through the property
// dispatcher: flag word → stored settings → records, per agent family.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/support/ItemEditFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace properties_flags_item_test {

// The shift is done on a 64-bit one because the tests use bits up to 59, beyond the width of an
// int. `n` must stay below 64.
constexpr uint64_t bit(unsigned n) { return uint64_t{1} << n; }

using Settings = std::vector<std::pair<std::string, std::string>>;
using Ids = std::vector<uint32_t>;

class PropertiesFlagsItemTest : public SubclientEditFixture {
protected:
    // The name carries the agent type, "flags81" for type 81, which keeps the subclients of
    // different agents apart.
    uint32_t subclientOf(uint32_t appType) { return subclientRow(appType, "flags" + std::to_string(appType)); }

    // Adds the flags as a full eight-byte item, then the commit item. The commit has to come last,
    // so callers add everything else before calling this.
    static RequestItems& flags(RequestItems& items, uint64_t word) {
        items.add(itemId(Item::SubclientPropertiesFlags), &word, sizeof word);
        return items.u32(itemId(Item::SubclientCommit), 0);
    }

    // Edits `subclient` of `appType` with the flag word, then commits.
    bool write(uint32_t appType, uint32_t subclient, uint64_t word) {
        RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .u32(itemId(Item::SubclientId), subclient);
        // True when the request was accepted as an edit. A test of a refused write relies on
        // getting false here instead of a failed assertion.
        return edited(send(flags(items, word)));
    }

    // The setting records (0x53…) among the audit parameters written since `since`.
    std::vector<uint32_t> recordedSince(long long since) {
        // `since` is a count of all parameter rows, so the inner query skips that many before the
        // outer one filters by id; filtering first would skip the wrong rows. SQLite needs a LIMIT
        // before OFFSET, and -1 means no limit. The decimal bounds are 0x53000000 and 0x53FFFFFF,
        // which leaves out the 0x55 parameters that name the client, agent, backup set and
        // subclient.
        std::vector<uint32_t> ids;
        for (const std::string& id :
             column("SELECT messageId FROM (SELECT rowid AS r, messageId FROM EvGuiAuditParams ORDER BY rowid LIMIT "
                    "-1 OFFSET " +
                    std::to_string(since) + ") WHERE messageId BETWEEN 1392508928 AND 1409286143 ORDER BY r"))
            ids.push_back(static_cast<uint32_t>(std::stoul(id)));
        return ids;
    }
    long long params() { return number("SELECT COUNT(*) FROM EvGuiAuditParams"); }

    // Only the properties listed in `stored` are checked, while `recorded` must match exactly, so
    // an empty list asserts that the request recorded no setting.
    struct Case {
        const char* what;
        uint64_t word;
        Settings stored;  // property → value after the request
        Ids recorded;     // the audit ids of the request, in order
    };
    // The cases run in order on one subclient, and each starts from the settings the previous one
    // left; moving a case changes what the next should record. A refused write ends this run only,
    // and the calling test goes on.
    void run(uint32_t appType, uint32_t subclient, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const long long before = params();
            ASSERT_TRUE(write(appType, subclient, c.word));
            for (const auto& [name, value] : c.stored) EXPECT_EQ(property(subclient, name), value) << name;
            EXPECT_EQ(recordedSince(before), c.recorded);
        }
    }
};

// A word states all the flags at once, so a bit left out switches its setting off: the mining case
// drops bits 3 and 22 and thereby records 0x530002EF and 0x530002F3. The rule word is the
// exception. Bits 9 and 11 give 0x2 + 0x4 = 6; sending bit 11 alone keeps 6, because 0x2 is not
// cleared; sending 0 removes 0x4 and leaves 2. The pre/post options change from 9 to 0 without a
// record either way.
TEST_F(PropertiesFlagsItemTest, FileSystemBitsAndTheirRuleWord) {
    const uint64_t plain = bit(19) | bit(40) | bit(51);
    run(kFileSystem, docs,
        {
            {"three plain bits on",
             plain,
             {{"UseMultipleStreamsWithinDrive", "1"},
              {"AppleDoubleSupportEnabled", "1"},
              {"FollowSymbolicLinkEnabled", "1"}},
             {0x530002D4, 0x530002DA, 0x53000347}},
            {"the same word again records nothing", plain, {{"UseMultipleStreamsWithinDrive", "1"}}, {}},
            {"the pre/post options are written whole", plain | bit(13) | bit(42), {{"PrePostOption", "9"}}, {}},
            {"all off again",
             0,
             {{"UseMultipleStreamsWithinDrive", "0"},
              {"AppleDoubleSupportEnabled", "0"},
              {"FollowSymbolicLinkEnabled", "0"},
              {"PrePostOption", "0"}},
             {0x530002D5, 0x530002DB, 0x53000348}},
            {"rule bits 0x2 and 0x4", bit(9) | bit(11), {{"DMRuleFlag", "6"}}, {0x5300038D, 0x53000393}},
            {"0x2 stays once stored", bit(11), {{"DMRuleFlag", "6"}}, {}},
            {"only 0x4 clears", 0, {{"DMRuleFlag", "2"}}, {0x53000394}},
            {"VSS and Teskal on", bit(3) | bit(22), {{"UseVSSEnabled", "1"}}, {0x530002EE, 0x530002F2}},
            {"mining on, with the subclient's name",
             bit(56),
             {{"MineSnapShotFromDB", "1"}, {"UseVSSEnabled", "0"}},
             {0x530002EF, 0x530002F3, 0x53000385}},
        });
}

// Unlike most flags in the previous test, a missing bit 7 is no request to switch off, so the
// second word of 0 must still find "1".
TEST_F(PropertiesFlagsItemTest, SystemStateIsSwitchedOnButNeverOff) {
    run(kFileSystem, docs,
        {
            {"bit 7 switches it on without a record", bit(7), {{"WinSystemState", "1"}}, {}},
            {"a word without bit 7 leaves it on", 0, {{"WinSystemState", "1"}}, {}},
        });
}

TEST_F(PropertiesFlagsItemTest, AnExistingSubclientRecordsEachChangeOfVssForSystemState) {
    run(kFileSystem, docs,
        {
            {"bit 28 switches it on", bit(28), {{"UseVSSForSystemState", "1"}}, {0x530002F0}},
            {"the same word again records nothing", bit(28), {{"UseVSSForSystemState", "1"}}, {}},
            {"a word without bit 28 switches it off", 0, {{"UseVSSForSystemState", "0"}}, {0x530002F1}},
        });
}

// The request creates the subclient, so there is no earlier value to compare with and the
// platform's default takes that place. Bit 28 is stored as "1" for both types, but only type 11,
// where the default is off, records 0x530002F0.
TEST_F(PropertiesFlagsItemTest, ANewSubclientRecordsVssForSystemStateOnlyAgainstItsPlatformDefault) {
    constexpr uint32_t kWindows2000 = 11;
    seedAgent(5, 11);
    struct Case {
        const char* what;
        uint32_t appType;
        bool recorded;
    };
    const Case cases[] = {
        {"on by default for type 33", kFileSystem, false},
        {"off by default for type 11 on this system", kWindows2000, true},
    };
    // The order matters: the count below covers the whole audit table, so type 33, which expects
    // none, must run before type 11 adds its record.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "new33" and "new11" differ so that the lookup by name finds the subclient this pass
        // created.
        const std::string name = "new" + std::to_string(c.appType);
        // No subclient item: the storage-policy item creates the subclient.
        RequestItems items = addBackupSet(c.appType, KZ_DEFAULT_INSTANCE_ID, ("set" + name).c_str(), name.c_str());
        items.u32(itemId(Item::SubclientDataPolicy), 1).u32(itemId(Item::Db2ArchiveGroup), 0);
        ASSERT_TRUE(edited(send(flags(items, bit(28)))));
        const auto created =
            static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = ?1", {name}));
        EXPECT_EQ(property(created, "UseVSSForSystemState"), "1");
        EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId = ?1", {0x530002F0}),
                  c.recorded ? 1 : 0);
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId = ?1", {0x530002F0}), 1);
}

TEST_F(PropertiesFlagsItemTest, AgentFamilies) {
    struct Family {
        const char* what;
        uint32_t appType;
        std::vector<Case> cases;
    };
    // The ids are listed in the order they are written, not in numeric order: the Notes archiver
    // gives 0x530003A5 before 0x530002E2. In the second Oracle case bit 4 is kept, so only online
    // full is recorded as switched off.
    const std::vector<Family> families = {
        {"Oracle",
         22,
         {{"log destinations and online full",
           bit(4) | bit(8),
           {{"IgnoreLogDest", "1"}, {"OnlineFull", "1"}},
           {0x530002F4, 0x530002F6}},
          {"online full off", bit(4), {{"OnlineFull", "0"}}, {0x530002F7}}}},
        {"SQL Server",
         81,
         {{"compression and no auto-discovery",
           bit(53) | bit(59),
           {{"UseMSSQLCompression", "1"}, {"DisableAutoDiscovery", "1"}},
           {0x53000354, 0x530003C4}}}},
        {"replication", 47, {{"no incremental", bit(5), {{"NotAllowIncremental", "1"}}, {0x530002DC}}}},
        {"Notes archiver",
         90,
         {{"space watermark and rule 0x4000",
           bit(0) | bit(36),
           {{"UseSpaceWatermark", "1"}, {"DMRuleFlag", "16384"}},
           {0x530003A5, 0x530002E2}},
          {"the same word records nothing", bit(0) | bit(36), {{"DMRuleFlag", "16384"}}, {}}}},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.what);
        run(family.appType, subclientOf(family.appType), family.cases);
    }
}

// A refused write records no change: a step whose result is passed over goes
// on, any other fails the request.
TEST_F(PropertiesFlagsItemTest, ARefusedWriteIsNeverRecorded) {
    // The trigger aborts the insert of these three properties and lets all others through. It
    // fires on INSERT only; an update of a row already stored would not be refused.
    sql("CREATE TRIGGER refuse_flags BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName IN "
        "('DisableAutoDiscovery', 'AppleDoubleSupportEnabled', 'UseSharePointAlternateAccessMethod') BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    // For type 81 both bits are sent, yet only the compression id 0x53000354 is expected:
    // 0x530003C4, which a stored auto-discovery change would record, must be missing although the
    // request succeeds.
    const struct {
        const char* what;
        uint32_t appType;
        uint64_t word;
        bool edited;
        Ids recorded;
    } cases[] = {
        {"auto-discovery passed over", 81, bit(53) | bit(59), true, {0x53000354}},
        {"AppleDouble fails the request", 33, bit(40), false, {}},
        {"the alternate access method fails the request", 78, bit(37), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t subclient = subclientOf(c.appType);
        // Counted after the subclient is created, so that only rows written by the request are
        // compared.
        const long long before = params();
        EXPECT_EQ(write(c.appType, subclient, c.word), c.edited);
        EXPECT_EQ(recordedSince(before), c.recorded);
    }
}

// The archivers mark their backup set at the pre-scan, which the
// dispatcher's time check then refuses: the item is applied alone.
class MailboxFlagsTest : public ItemEditFixture {};

TEST_F(MailboxFlagsTest, AMailboxArchiverRecordsItsClassRuleAsTexts) {
    constexpr uint32_t kMailbox = 56;
    const uint32_t mailbox = subclientOf(kMailbox, "mailbox");
    // Applies the item directly, without a request or commit, so the outcome is read from the
    // returned alert texts and not from the audit table.
    const Applied applied = apply(Item::SubclientPropertiesFlags, word64(bit(46) | bit(1)), kMailbox, mailbox);
    EXPECT_EQ(applied.end, ItemEnd::Next);
    EXPECT_EQ(property(mailbox, "DMRuleFlag"), std::to_string(0x20000));
    // Stops the test before front() is called on an empty list. The ids here are hexadecimal texts
    // without a 0x prefix. The class rule must come first; the other three may stand anywhere
    // after it.
    ASSERT_FALSE(applied.alert.empty());
    EXPECT_EQ(applied.alert.front(), "5300039C") << "the class rule's change, with its old and new state";
    // The watermarks and the stub's body are not stored yet: each counts as a change.
    for (const char* id : {"530002E3", "530002E4", "530002E9"})
        EXPECT_NE(std::find(applied.alert.begin(), applied.alert.end(), id), applied.alert.end()) << id;
}

}  // namespace properties_flags_item_test
