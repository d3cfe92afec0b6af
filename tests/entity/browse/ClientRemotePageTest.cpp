// The client's remote page and its network interfaces.

#include "tests/support/AgentPageFixture.h"
#include "tests/support/Seeds.h"

#include <algorithm>
#include <cstring>

namespace client_remote_page_test {

using Ids = std::vector<uint32_t>;

class ClientRemotePage : public AgentPageFixture {
protected:
    void SetUp() override {
        AgentPageFixture::SetUp();
        // The client's own installation (type 1001) on alpha's system.
        sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (1001, 1, 600), "
            "(1001, 4, 600)");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, HighestSP, IsActive, AdditionalPatches, "
            "Baseline) VALUES (5, 600, 2, 1, '', 6), (9, 600, 3, 1, 'node-patch', 0)");
        seedClient(2, "server").host("127.0.0.1").release(16);
        seedClient(30, "filer").host("filer.lan").release(16);
        seedClient(31, "local").host("localhost").release(16);
        seedAgent(30, 88);
    }

    Reply remote(uint32_t client) { return request("onMsgGetClientRemoteProperties", {0, client}); }
    Reply interfaces(uint32_t client) { return request("onMsgGetClientInterfaces", {2, client}); }

    // The items from the cache flag on.
    static std::vector<ReplyItem> remoteItems(const Reply& reply) {
        const auto& all = reply.items();
        auto from = std::find_if(all.begin(), all.end(), [](const ReplyItem& i) { return i.id == 10235; });
        return std::vector<ReplyItem>(from, all.end());
    }
    static Ids idsOf(const std::vector<ReplyItem>& items) {
        Ids out;
        for (const ReplyItem& item : items) out.push_back(item.id);
        return out;
    }
};

TEST_F(ClientRemotePage, SoftwareItemsOfAClient) {
    Reply reply = remote(5);
    EXPECT_EQ(lastResult, 1);
    EXPECT_TRUE(reply.ended());
    const auto items = remoteItems(reply);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().u32(), 0u) << "not a software cache";
    EXPECT_EQ(items[1].id, 8510u);
    EXPECT_EQ(items[1].data, record(1, "11 SP2,")) << "an empty patch text keeps its comma";
    EXPECT_EQ(items[2].id, 8578u);
    EXPECT_EQ(items[2].data, record(6, ""));
    EXPECT_EQ(items.back().id, 2051u);
    EXPECT_EQ(items.back().data, record(1, ""));
    std::vector<ReplyItem> baselines;
    for (const ReplyItem& item : items)
        if (item.id == 9245) baselines.push_back(item);
    ASSERT_FALSE(baselines.empty());
    for (const ReplyItem& row : baselines) EXPECT_GE(row.data.size(), 1033u);

    sql("UPDATE simInstalledPackages SET Baseline = 0x10, BaselineDeltaSP = '26', BaselineDeltaUpdate = NULL "
        "WHERE simPackageID = 500");
    sql("UPDATE simInstalledPackages SET BaselineDeltaSP = '25', BaselineDeltaUpdate = '7' WHERE simPackageID = 600");
    for (const ReplyItem& row : remoteItems(remote(5))) {
        if (row.id != 9245) continue;
        int32_t type = 0;
        std::memcpy(&type, row.data.data(), 4);
        if (type == 33) {
            EXPECT_EQ(row.data.size(), 1033u) << "bit 0x10 and no update delta: an empty delta";
        }
    }

    clientProperty(5, "Virtual Client", "1");
    clientProperty(5, "Active Physical Node", "9");
    const auto virtualItems = remoteItems(remote(5));
    EXPECT_EQ(virtualItems[1].data, record(1, "11 SP2,node-patch")) << "release 16: the node's patches";
    // The update status and the baselines are the node's too (the node has none).
    const auto baselineCount = [](const std::vector<ReplyItem>& items) {
        return std::count_if(items.begin(), items.end(), [](const ReplyItem& item) { return item.id == 9245; });
    };
    EXPECT_EQ(virtualItems[2].data, record(0, "")) << "the node's update status";
    EXPECT_EQ(baselineCount(virtualItems), baselineCount(remoteItems(remote(9))));
    EXPECT_EQ(baselineCount(remoteItems(remote(9))), 0);
    sql("UPDATE APP_Client SET releaseId = 11 WHERE id = 5");
    // Release 11 (no release name): never read as virtual, its own patches.
    EXPECT_EQ(remoteItems(remote(5))[1].data, record(1, "SP2,")) << "release 11: never virtual";
}

TEST_F(ClientRemotePage, CacheRacAndMissingVersion) {
    EXPECT_EQ(remoteItems(remote(2)).front().u32(), 1u) << "client 2 is always a cache";
    sql("INSERT INTO PatchUpdateAgentInfo (clientId, isEnabled, isDeleted) VALUES (9, 1, 0)");
    EXPECT_EQ(remoteItems(remote(9)).front().u32(), 1u) << "an enabled update agent";

    clientProperty(7, "RAC Client", "1");
    const auto rac = remoteItems(remote(7));
    EXPECT_EQ(idsOf(rac), (Ids{10235, 2051})) << "a RAC client's short page";
    EXPECT_EQ(lastResult, 1);

    const auto noVersion = remoteItems(remote(6));
    ASSERT_GE(noVersion.size(), 2u);
    EXPECT_EQ(noVersion[1].id, 8510u);
    EXPECT_EQ(noVersion[1].data, record(0, ""));
}

TEST_F(ClientRemotePage, NetworkInterfaces) {
    Reply filer = interfaces(30);
    EXPECT_EQ(ids(filer), Ids{2370}) << "a filer known under type 88 only";
    EXPECT_EQ(filer.item(2370).data, record(1, "filer.lan"));
    Reply local = interfaces(31);
    ASSERT_FALSE(local.items().empty());
    EXPECT_EQ(local.items()[0].data, record(1, "127.0.0.1"));
    EXPECT_EQ(interfaces(2).item(2370).data, record(1, "127.0.0.1"));
    EXPECT_TRUE(interfaces(999).items().empty()) << "no host name: no address";
    EXPECT_TRUE(interfaces(999).ended());
}

}  // namespace client_remote_page_test
