#include "framework/FrameTransaction.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/BlrPairInfo.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace blr_pair_lifecycle_test {

using Ops = std::vector<std::pair<uint32_t, uint32_t>>;

class BlrPairLifecycleTest : public BlrPairFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    void SetUp() override {
        BlrPairFixture::SetUp();
        // Two replication subclients of instance 31 beside its default one.
        seedSubclient(5, 106, 31, 41, "replica-a").id(3);
        seedSubclient(5, 106, 31, 41, "replica-b").id(4);
        seedClient(3, "head3").host("head3.lan");
        sql("UPDATE APP_Client SET net_hostname = 'head7.lan' WHERE id = 7");
    }

    static std::unique_ptr<BlrPairInfo> info(int32_t head, int32_t tail, const char* guid, int64_t status = 1,
                                             int32_t subclient = 3) {
        auto pair = std::make_unique<BlrPairInfo>();
        pair->m_pair.subclientId = subclient;
        pair->m_pair.headClientId = head;
        pair->m_pair.tailClientId = tail;
        pair->m_pair.destinationClientId = 6;
        pair->m_pair.sourceGuid = BlrUUID(guid);
        pair->m_pair.sourceName = guid;
        pair->m_props.recoveryType = 4;
        pair->m_vmStatus.setint64(EVGui::VMBlockReplConfigStatusFields::status, status);
        return pair;
    }
    static std::vector<std::string> grants() {
        return column(
            "SELECT clientId || '<' || fromClientId FROM APP_ClientAccessControl ORDER BY clientId, fromClientId");
    }
    static std::string vmText(const BlrPairInfo& pair) {
        return pair.m_vmStatus.getstring(EVGui::VMBlockReplConfigStatusFields::errorText);
    }
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
};

constexpr const char* kVm1 = "10000000-0000-0000-0000-000000000001";
constexpr const char* kVm2 = "10000000-0000-0000-0000-000000000002";

TEST_F(BlrPairLifecycleTest, PopulatingWritesPairsAndOpensTheWayBetweenTheirClients) {
    const struct {
        const char* name;
        int32_t head, tail, subclient, endpoint;
        int64_t status;
        std::vector<std::string> grants;
    } cases[] = {
        {"head, tail, destination and source", 8, 9, 3, 1, 1, {"8<6", "8<9", "9<5", "9<8"}},
        {"head = tail", 8, 8, 3, 1, 1, {"8<5", "8<6"}},
        {"no source client", 8, 9, 999, 1, 1, {"8<6", "8<9", "9<8"}},
        {"endpoint not a VM", 8, 9, 3, 2, 1, {}},
        {"already failed", 8, 9, 3, 1, 2, {}},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM APP_ClientAccessControl");
        BlrPairList pairs;
        pairs.push_back(info(c.head, c.tail, kVm1, c.status, c.subclient));
        pairs[0]->m_pair.sourceEndpointType = c.endpoint;
        EXPECT_EQ(manager.PopulateBlrPairs(pairs), 0) << c.name;
        EXPECT_EQ(grants(), c.grants) << c.name;
        EXPECT_EQ(pairs[0]->m_pair.pairId > 0, c.status != 2) << c.name;
    }
    BlrPairList none;
    EXPECT_EQ(manager.PopulateBlrPairs(none), 0);

    BlrPairList written;
    written.push_back(info(8, 9, kVm2));
    ASSERT_EQ(manager.PopulateBlrPairs(written), 0);
    BlrDB::PairProps props;
    ASSERT_FALSE(BlrDB().getPairProps(written[0]->m_pair.pairId, props).IsError());
    EXPECT_EQ(props.recoveryType, 4);
}

TEST_F(BlrPairLifecycleTest, RefusedPairsAndPropertiesFailTheirLine) {
    sql("CREATE TRIGGER refuse_props BEFORE INSERT ON BlrPairProp WHEN NEW.name = 'RecoveryType' AND NEW.pairId > 0 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    BlrPairList pairs;
    pairs.push_back(info(8, 9, kVm1));
    pairs.push_back(info(8, 9, kVm2));
    pairs[1]->m_pair.pairId = 500;  // not in the store: refused
    EXPECT_EQ(manager.PopulateBlrPairs(pairs), -1);
    EXPECT_EQ(pairs[0]->vmStatus(), BlrPairInfo::kFailed);
    EXPECT_EQ(vmText(*pairs[0]), "Failed to populate BlrPairProperties table");
    EXPECT_GT(pairs[0]->m_pair.pairId, 0) << "the pair itself is stored";
    EXPECT_EQ(grants(), (std::vector<std::string>{"8<6", "8<9", "9<5", "9<8"})) << "the grants still run";
    EXPECT_EQ(pairs[1]->vmStatus(), BlrPairInfo::kFailed);
    EXPECT_EQ(vmText(*pairs[1]), "Failed to populate BlrPair table");
}

TEST_F(BlrPairLifecycleTest, PairsStartAndStopByHeadClientIdEachOnItsOwnConnection) {
    ClientPeer shared;
    shared.on(BlrCtrl::kPairOperation, {HeadProxies::status(BlrCtrl::kPairOperation, 0)});
    {
        std::ofstream out(tempDir().file("heads.ini"));
        out << "[ClientMachines]\nhead7.lan = 127.0.0.1:" << shared.port()
            << "\nhead3.lan = 127.0.0.1:" << shared.port() << "\n";
    }
    KZPlatformInfo::setSettingsFile(tempDir().file("heads.ini"));
    BlrPairList pairs;
    pairs.push_back(info(7, 9, kVm1));
    pairs.push_back(info(3, 9, kVm2));
    pairs.push_back(info(3, 9, kVm2, 2));  // failed: left alone
    pairs.push_back(info(77, 9, kVm2));    // its head cannot be looked up
    pairs[0]->m_pair.pairId = 11;
    pairs[1]->m_pair.pairId = 12;
    pairs[2]->m_pair.pairId = 13;
    pairs[3]->m_pair.pairId = 14;
    EXPECT_EQ(manager.StartBLRPairs(pairs), 1);
    EXPECT_EQ(manager.StopBLRPairs(pairs), 1);
    Ops ops;
    for (const PeerMessage& message : shared.received())
        ops.emplace_back(HeadProxies::be32At(message.payload, 0), HeadProxies::be32At(message.payload, 4));
    EXPECT_EQ(ops, (Ops{{12, 6}, {11, 6}, {12, 5}, {11, 5}})) << "head 3 before head 7";
}

TEST_F(BlrPairLifecycleTest, DanglingSubclientsAreDeletedInTransactionsOfTheirOwn) {
    const int32_t onA = storedPair(8, 0, "a", 3), onB = storedPair(8, 0, "b", 4);
    const std::vector<std::pair<std::string, unsigned long long>> vms{{kVm1, 3}, {kVm2, 4}};
    const auto marked = [&](int32_t pair) { return (readPair(pair).flags & BlrDB::PAIR_FLAG_DELETE) != 0; };

    BlrPairList kept;
    kept.push_back(info(8, 9, "10000000-0000-0000-0000-00000000000A"));
    kept.push_back(info(8, 9, "10000000-0000-0000-0000-00000000000B", 2));
    const std::vector<std::pair<std::string, unsigned long long>> caseBlind{
        {"10000000-0000-0000-0000-00000000000a", 3}, {"10000000-0000-0000-0000-00000000000b", 4}};
    FrameTransaction tran("DeleteDanglingBlrSubclients");
    EXPECT_EQ(manager.DeleteDanglingBlrSubclients(kept, caseBlind, kAdmin, 0, tran), 1);
    EXPECT_FALSE(tran.isStarted()) << "each deletion ends its transaction";
    EXPECT_FALSE(marked(onA)) << "a GUID that differs in letter case keeps its subclient";
    EXPECT_TRUE(marked(onB)) << "a failed pair's subclient is deleted";

    EXPECT_EQ(manager.DeleteDanglingBlrSubclients({}, vms, kAdmin, 0, tran), 1);
    EXPECT_TRUE(marked(onA)) << "with no pairs every subclient of the list goes";
}

// A subclient whose deletion fails keeps its rows and its pair; the deletion
// ends its transaction itself and the next subclient is still deleted.
TEST_F(BlrPairLifecycleTest, ADanglingSubclientThatCannotBeDeletedStays) {
    const int32_t onA = storedPair(8, 0, "a", 3), onB = storedPair(8, 0, "b", 4);
    sql("CREATE TRIGGER refused BEFORE UPDATE ON APP_Application WHEN NEW.id = 3 BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    const std::string before = column("SELECT subclientStatus FROM APP_Application WHERE id = 3").at(0);
    const EvLogCapture log;
    FrameTransaction tran("DeleteDanglingBlrSubclients");
    EXPECT_EQ(manager.DeleteDanglingBlrSubclients({}, {{kVm1, 3}, {kVm2, 4}}, kAdmin, 0, tran), 1);
    EXPECT_FALSE(tran.isStarted());
    EXPECT_FALSE(log.contains("own transaction left open"));
    EXPECT_EQ(column("SELECT subclientStatus FROM APP_Application WHERE id = 3"), std::vector<std::string>{before});
    EXPECT_EQ(readPair(onA).flags & BlrDB::PAIR_FLAG_DELETE, 0);
    EXPECT_NE(readPair(onB).flags & BlrDB::PAIR_FLAG_DELETE, 0);

    // A deletion whose commit is refused leaves the subclient and its pair as well.
    sql("DROP TRIGGER refused");
    {
        const FailingCommit failing;
        EXPECT_EQ(manager.DeleteDanglingBlrSubclients({}, {{kVm1, 3}}, kAdmin, 0, tran), 1);
    }
    EXPECT_FALSE(tran.isStarted());
    EXPECT_TRUE(log.contains("could not be committed"));
    EXPECT_EQ(column("SELECT subclientStatus FROM APP_Application WHERE id = 3"), std::vector<std::string>{before});
    EXPECT_EQ(readPair(onA).flags & BlrDB::PAIR_FLAG_DELETE, 0);
}

}  // namespace blr_pair_lifecycle_test
