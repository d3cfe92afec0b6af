/*
 * Sends single subclient settings through an edit of "docs", a subclient bound to a policy, and
 * compares the whole printed outcome: answer, changed rows, audit, alerts and log. The fixture's
 * set-up stores the policy id first, so each test starts from a bound subclient. The first test
 * checks many settings against one shared text in which nothing changed. The second spells out its
 * two outcomes, because a path of the policy does leave a row, a content message and an alert.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/SubclientActivity.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace policy_bound_items_test {

// A subclient bound to a subclient policy takes these settings from the
// policy: its own items for them change nothing and record nothing.
class PolicyBoundItemsTest : public ItemOutcomeFixture {
protected:
    void SetUp() override {
        ItemOutcomeFixture::SetUp();
        // Comes after the base set-up, since it writes to the subclient that the later dumps show
        // as subclientId=5. Without this property the items below would be edits of an unbound
        // subclient, and the expected texts would not apply.
        store(docs, "SubclientPolicyId", "201");
    }
};

// The edit's answer and its audit of "docs", with no change in it.
constexpr const char* kNothingChanged = R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)";

// The answer is still result 0 and the audit operation is still written, with its four naming
// parameters (0x550000CA to 0x550000D3). What proves that nothing changed is "rows: none" and the
// absence of any 0x53 message after them. Numbers are dumped as little-endian bytes, with
// printable ones shown as characters: \x00\xF1Se is 0x6553F100, or 1700000000.
TEST_F(PolicyBoundItemsTest, SettingsOfThePolicyChangeNothing) {
    // Adds one item to an otherwise complete request for "docs", so a difference in the outcome
    // can come only from that item.
    auto on = [&](ItemId item, const std::string& value) { return with(docsItems(), item, value); };
    // Each request is built inside a lambda, when the case is run and not when the table is
    // filled. The lambdas hold `on` by reference, so they must be called before this test returns.
    // The two command items carry a leading word before their text; the others are a single word.
    const Case cases[] = {
        {"OCS flag", {}, [&] { return on(Item::OcsOption, word(1)); }, kNothingChanged},
        {"snapshot-failure action", {}, [&] { return on(Item::SnapFailureAction, word(2)); }, kNothingChanged},
        {"snapshot backups", {}, [&] { return on(Item::SnapBackupsEnabled, word(1)); }, kNothingChanged},
        {"post-snapshot command",
         {},
         [&] { return on(Item::PostSnapCommand, word(0) + text("post.sh")); },
         kNothingChanged},
        {"pre-log command",
         {},
         [&] { return on(Item::SubclientPreLogCommand, word(0) + text("prelog.sh")); },
         kNothingChanged},
        {"post-log option", {}, [&] { return on(Item::PostgreSqlPrePostLogOption, word(1)); }, kNothingChanged},
        {"search engine index", {}, [&] { return on(Item::ContentIndexCloud, word(7)); }, kNothingChanged},
        {"compression location", {}, [&] { return on(Item::CompressionLocation, word(1)); }, kNothingChanged},
        {"schedule policy", {}, [&] { return on(Item::SchedulePolicy, word(9)); }, kNothingChanged},
        {"streams", {}, [&] { return on(Item::MaxStreams, word(3)); }, kNothingChanged},
    };
    expectOutcomes(cases);
}

// Content of a policy-bound subclient: its own paths are the policy's and
// are not stored, a policy path is, and the content counts as sent.
TEST_F(PolicyBoundItemsTest, ContentOfAPolicyBoundSubclient) {
    // The item's value is a kind word followed by the path. Kind 1 is sent for the subclient's own
    // path and kind 18 for a path of the policy; the latter is stored as contentKind=0
    // contentType=1, so the kind in the row is not the one sent.
    auto content = [&](uint32_t kind, const std::string& path) {
        return with(docsItems(), Item::SubclientContent, word(kind) + text(path));
    };
    // The expected texts are raw strings, so their two backslashes are literal: the dump escapes
    // the single backslash of the path that was sent. The second case reports its change from []
    // because no content was stored before it, and the same sentence must appear in the audit, the
    // alert and the log.
    const Case cases[] = {
        {"its own path", {}, [&] { return content(1, "C:\\data"); }, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"a path of the policy", {}, [&] { return content(18, "C:\\policy"); }, R"(answer: legacy, result 0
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
+ APP_EntityContent id=1 ownerKind=4 ownerId=5 contentKind=0 contentType=1 path=C:\\policy modified=<time>
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
  messageId=0x53000308 text=The content changed from [] to [C:\\policy].
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 instanceId=1 backupsetId=31 subclientId=5 whomId=1 comments=The content changed from [] to [C:\\policy].
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=C:\\policy
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [The content changed from [] to [C:\\policy].]
)"},
    };
    expectOutcomes(cases);
}

}  // namespace policy_bound_items_test
