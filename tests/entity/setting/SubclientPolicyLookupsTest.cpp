// The subclient policies: each policy's items with its associated backup
// sets, the rights filter, the tree view of a client's instance (instance 0,
// on-demand sets) and the policies of an application type as XML.

#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/log/EvDebug.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

namespace subclient_policy_lookups_test {

using Ids = std::vector<uint32_t>;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// Policies 81 "gold" and 82 "silver" of the server's client (2); alpha's
// file-system backup sets 91 (follows gold) and 92 (on demand, follows gold)
// in the default instance.
class SubclientPolicyLookups : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedClient(2, "server").host("server.lan");
        seedInstance(1, "<default>");
        seedBackupSet(81, "gold");
        seedBackupSet(82, "silver").status(2);
        seedBackupSet(91, "fs-gold");
        seedBackupSet(92, "on-demand").status(64);
        seedSubclient(2, 1030, 1, 81, "default").id(801).status(8);
        seedSubclient(2, 1030, 1, 82, "default").id(802).status(8);
        seedSubclient(5, 33, 1, 91, "default").id(901).status(8);
        seedSubclient(5, 33, 1, 92, "default").id(902).status(8);
        // Attached as the backup-set requests attach them.
        for (unsigned long set : {91ul, 92ul}) ASSERT_EQ(BackupSet(set).setSubclientPolicyId(81), 0);
        BackupSet gold(81);
        ASSERT_EQ(gold.setProperty(ApplProperty("UserDescription", ApplProperty::kText, "the gold one", 0)), 0);
        sql("UPDATE APP_BackupSetName SET modified = 1700000000 WHERE id = 81");
    }
};

TEST_F(SubclientPolicyLookups, PoliciesWithTheirAssociatedBackupSets) {
    const Reply reply = request("onMsgGetSubclientPolicies", {2});
    const Ids policy = {15101, 15102, 2407, 8499};
    EXPECT_EQ(ids(reply), (Ids{15101, 15102, 2407, 8499, 3808, 3808, 15978, 2052,  // gold
                               15101, 15102, 2407, 8499, 15978, 2052}));           // silver: no backup sets
    EXPECT_EQ(reply.items()[0].data, u32(81) + "gold");
    EXPECT_EQ(reply.items()[2].data, "the gold one");
    const std::string associated = reply.items()[4].data;
    ASSERT_EQ(associated.size(), 32u);
    int32_t words[8];
    std::memcpy(words, associated.data(), 32);
    EXPECT_EQ(std::vector<int32_t>(words, words + 8), (std::vector<int32_t>{0, 0, 5, 33, 1, 91, 0, 0}));
    EXPECT_EQ(reply.items()[6].data, u32(1700000000));
    EXPECT_EQ(reply.items()[7].data, u32(81));
    EXPECT_EQ(reply.items()[11].data, u32(2));  // silver's status flags

    // A user who may see no policy gets an empty reply; a closed session none.
    const Reply hidden = request("onMsgGetSubclientPolicies", {2}, kAlice);
    EXPECT_TRUE(hidden.items().empty());
    EXPECT_TRUE(hidden.ended());
    EXPECT_TRUE(request("onMsgGetSubclientPolicies", {2}, kAdmin, kClosedSession).empty());
}

TEST_F(SubclientPolicyLookups, TreeViewLeavesOutOnDemandSets) {
    const Reply reply = request("onMsgGetTreeViewForScp", {81, 2, 5, 33, 0});
    EXPECT_EQ(ids(reply), (Ids{2012, 2422, 2052}));
    EXPECT_EQ(reply.items()[0].data, u32(91) + "fs-gold");
    const uint64_t one = 1;
    EXPECT_EQ(reply.items()[1].data, std::string(reinterpret_cast<const char*>(&one), 8));
    EXPECT_EQ(reply.items()[2].data, u32(91));
}

TEST_F(SubclientPolicyLookups, PoliciesOfAType) {
    const auto policies = [&](int64_t type) {
        KZGui::GetBackupSetListReq request;
        request.setint64(KZGui::GetBackupSetListReqFields::appTypeId, type);
        Envelope env;
        env->userId = kAdmin;
        XmlAnswer answer = callXml("onMsgGetPoliciesList", request, env);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<KZGui::GetBackupSetListResp>();
        std::vector<std::string> names;
        if (auto* list = response.getlistobject<KzEntities::BackupSetEntity>(
                KZGui::GetBackupSetListRespFields::backupSets, false))
            for (const auto& entity : *list)
                names.push_back(entity.getstring(KzEntities::BackupSetEntityFields::backupsetName));
        return names;
    };
    EXPECT_EQ(policies(1030), (std::vector<std::string>{"gold", "silver"}));
    EXPECT_EQ(policies(33), std::vector<std::string>{});

    Envelope env;
    env->userId = kAdmin;
    EvLogCapture log;
    XmlAnswer broken = callXmlText("onMsgGetPoliciesList", "<not a message", env);
    EXPECT_NE(broken.result, 0);
    EXPECT_TRUE(log.contains("Error: failed to unserialize xml message GetPoliciesListReq [error code = " +
                             std::to_string(broken.result) + "] "));
    auto response = broken.decode<KZGui::GetBackupSetListResp>();
    const FkMessageBase* error = response.getObjectAccessor(false, KZGui::GetBackupSetListRespFields::error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getint64(KZGui::Record45Fields::errorCode), broken.result);
}

// Three hundred backup sets of alpha's default instance beside the fixture's:
// names that need care (quotes, markup, one wider than its field, the
// indexing set), on-demand and hidden sets, ordinary, system-state and
// deleted subclients, sets that follow either policy or none, and a role
// user who sees two sets in three. The tree view's items for each policy and
// user are those it answered when it filled the user's view one row at a
// time and read each set's values on their own (their digests).
TEST_F(SubclientPolicyLookups, ASeededTreeViewKeepsItsItems) {
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId, backupsetId) "
        "VALUES (11, 1, 2, 5, 33, 1, 91)");
    for (uint32_t set = 1000; set < 1300; ++set) {
        std::string name = "set" + std::to_string(set);
        if (set % 10 == 1) name += " 'quoted' & <b>";
        if (set == 1007) name = "Indexing BackupSet";
        if (set == 1123) name += std::string(300, 'x');
        const int status = set % 5 == 0 ? 64 : set % 11 == 0 ? 128 : 0;
        seedBackupSet(set, name).status(status);
        seedSubclient(5, 33, 1, set, "default").status(8);
        if (set % 3 == 0) {
            const int subclientStatus = set % 13 == 0 ? 4 : 0;
            seedSubclient(5, 33, 1, set, "ordinary").status(subclientStatus);
            if (set % 9 == 0)
                sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                    "SELECT id, 'System State Subclient', 1, '1', 1, 0 FROM APP_Application WHERE backupSet = ?1 "
                    "AND subclientName = 'ordinary'",
                    {set});
        }
        if (set % 4 != 3) {
            ASSERT_EQ(BackupSet(set).setSubclientPolicyId(set % 4 == 0 ? 81 : 82), 0);
        }
        if (set % 3 != 1)
            sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId, appTypeId, instanceId, "
                "backupsetId) VALUES (11, 1, 2, 5, 33, 1, ?1)",
                {set});
    }
    // Another client's and another instance's sets are never offered.
    seedSubclient(6, 33, 1, 1001, "default").status(8);
    seedSubclient(5, 33, 13, 1002, "default").status(8);

    const auto digest = [](const Reply& reply) {
        std::string all;
        for (const ReplyItem& item : reply.items())
            all += std::to_string(item.id) + ":" + std::to_string(item.data.size()) + ":" + item.data;
        return Kzc::bin2hex(Kzc::sha256(all + (reply.ended() ? "end" : "")));
    };
    struct Case {
        uint32_t policy, user;
        const char* digest;
    } cases[] = {{81, kAdmin, "b74933045c8da77f47563c12b335bc10d731bcf256e4ff66a997712773775661"},
                 {82, kAdmin, "c6e62cdc86753e5cdd3482a1ffb1c1c4d1f47f6fffb53002a7c233ebb7382523"},
                 {0, kAdmin, "20513fb63b0afc38bef06bc38d641dd69cfb0f496e4090763ded5e7957958b73"},
                 {81, 11, "df190519b2d0614683c87bba461c70c25e828ad9fb06798323e78dd076df53c7"},
                 {0, 11, "884675c1a601366be1240289cc92476b25716de7ec7bf1cc10f5871dcc9483f6"},
                 {81, kAlice, "b74933045c8da77f47563c12b335bc10d731bcf256e4ff66a997712773775661"}};
    for (const Case& c : cases) {
        const Reply reply = request("onMsgGetTreeViewForScp", {c.policy, 2, 5, 33, 0}, c.user);
        EXPECT_EQ(digest(reply), c.digest)
            << "policy " << c.policy << " user " << c.user << ": " << reply.items().size() << " items";
    }
}

}  // namespace subclient_policy_lookups_test
