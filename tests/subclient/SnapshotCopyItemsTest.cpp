#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/event/EvEvent.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace snapshot_copy_items_test {

class SnapshotCopyItemsTest : public SubclientEditFixture {};

// Each item: the stored value and what it records; the same value again
// records nothing, except where the original says it does.
TEST_F(SnapshotCopyItemsTest, EachItemStoresItsSettingAndRecordsAChange) {
    seedClient(8, "proxy8");
    const std::string on = EvEvent().evPrintf(0x53000319), halvorn = EvEvent().evPrintf(0x5300031B),
                      off = EvEvent().evPrintf(0x5300031A);
    const StoredItem cases[] = {
        {"copy from the source",
         Item::SnapCopyUseSource,
         word(1),
         "SnapCopyToTapeUseSource",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  5300022A [0]",
         }},
        {"the same again", Item::SnapCopyUseSource, word(1), "SnapCopyToTapeUseSource", "1", {}},
        {"the proxy to use",
         Item::SnapCopyProxy,
         word(8),
         "SnapCopyToTapeProxyToUse",
         "8",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  5300022C [] [proxy8]",
         }},
        {"global filters on",
         Item::GlobalFilters,
         word(1),
         "UseGlobalFilters",
         "1",
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
          "  53000299 [" + off + "] [" + on + "]"}},
        {"as the Halvorn says: the filter flag stays",
         Item::GlobalFilters,
         word(2),
         "UseGlobalFilters",
         "1",
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
          "  53000299 [" + on + "] [" + halvorn + "]"}},
        {"off again clears the Halvorn's mark first",
         Item::GlobalFilters,
         word(0),
         "UseOQSettingForGlobalFilters",
         "0",
         {"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
          "  53000299 [" + halvorn + "] [" + off + "]"}},
        {"snapshot engine",
         Item::SnapEngine,
         word(3),
         "SnapEngine",
         "3",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  5300022D [0]",
         }},
        {"system state on full backups only",
         Item::SystemStateOnFullOnly,
         word(1),
         "BackupSystemStateOnFullOnly",
         "1",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000431 [0]",
         }},
        {"synthetic full versions",
         Item::SynthFullVersions,
         word(4),
         "NumberOfSynthFullVersions",
         "4",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000434 [0] [4]",
         }},
        {"the same number is written and not recorded",
         Item::SynthFullVersions,
         word(4),
         "NumberOfSynthFullVersions",
         "4",
         {}},
        {"days carried forward share its id",
         Item::CarryForwardSynthFullDays,
         word(9),
         "NumberOfDaysCarryForwardSynthFullRegularItem",
         "9",
         {
             "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31 subclient 5",
             "  53000434 [0] [9]",
         }},
    };
    expectStoredAndRecorded(cases);
}

TEST_F(SnapshotCopyItemsTest, LeavingTheReplicationEngineInvalidatesItsAssociation) {
    seedBackupSet(70, "replication");
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'SnapEngine', 7, '15', 0), (?1, 'DDRRepSetId', 7, '70', 0)",
        {docs});
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(70, 'DDR Snap Engine Association Valid', 7, '1', 0)");
    EXPECT_TRUE(edited(sendItem(Item::SnapEngine, word(3))));
    EXPECT_EQ(number("SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = 70 AND modified = 0 AND "
                     "attrName = 'DDR Snap Engine Association Valid'"),
              0);
}

// Written by the normal ending on the configuration the walk loaded.
TEST_F(SnapshotCopyItemsTest, TheProxiesOfTheCopyToTapeAreWrittenAfterTheWalk) {
    RequestItems items = docsItems();
    const std::string first = word(0) + "proxyA" + '\0', second = word(0) + "proxyB" + '\0';
    items.add(itemId(Item::SnapCopyProxyName), first.data(), static_cast<uint32_t>(first.size()))
        .add(itemId(Item::SnapCopyProxyName), second.data(), static_cast<uint32_t>(second.size()));
    EXPECT_TRUE(edited(send(items)));
    EXPECT_EQ(property(docs, "SnapCopyToTapeProxyList"), "proxyA\nproxyB");
}

// A proxy list that cannot be written fails the edit after the walk: the
// change before it is rolled back and no alert names it.
TEST_F(SnapshotCopyItemsTest, AProxyListThatCannotBeWrittenRaisesNoAlert) {
    seedClient(8, "proxy8");
    sql("CREATE TRIGGER refuse_proxies BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName = "
        "'SnapCopyToTapeProxyList' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    RequestItems items = docsItems();
    const std::string proxy = word(8), name = word(0) + "proxyA" + '\0';
    items.add(itemId(Item::SnapCopyProxy), proxy.data(), static_cast<uint32_t>(proxy.size()))
        .add(itemId(Item::SnapCopyProxyName), name.data(), static_cast<uint32_t>(name.size()));
    EXPECT_FALSE(edited(send(items)));
    EXPECT_EQ(property(docs, "SnapCopyToTapeProxyToUse"), "");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

TEST_F(SnapshotCopyItemsTest, ANewSubclientRecordsTheSystemStateSwitchEvenUnchanged) {
    RequestItems items = addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "fresh");
    items.u32(itemId(Item::SystemStateOnFullOnly), 0).u32(itemId(Item::SubclientCommit), 0);
    EXPECT_TRUE(edited(send(items)));
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{
                  "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 33 instance 1 backup set 31",
                  "  53000430 [0]",
              }));
}

}  // namespace snapshot_copy_items_test
