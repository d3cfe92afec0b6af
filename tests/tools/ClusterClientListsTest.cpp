#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cluster_client_lists_test {

namespace Client = KzEntities::ClientEntityFields;

// Clients 3, 4, 5; ZooKeeper (package 1701) active on 4 and 3, inactive on 5.
// Client groups 20 and 21 are HAC clusters (20 holding 5 and 3, 21 none), 22 is not.
class ClusterClientListsTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        App::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedClient(3, "zk3").host("zk3.lab");
        seedClient(4, "zk4").host("zk4.lab");
        seedClient(5, "node5").host("node5.lab");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (4, 1701, 1), "
            "(3, 1701, 1), (5, 1701, 0), (5, 2, 1)");
        seedClientGroup(20, "hac-a").flag(268435456);
        seedClientGroup(21, "hac-b").flag(268435457);
        seedClientGroup(22, "plain").flag(1);
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 5), (20, 3), (22, 4)");
    }

    static XmlAnswer ask(const char* handler) {
        Envelope envelope;
        envelope.console(1);
        return callXmlText(handler, "", envelope);
    }
    static std::vector<std::string> namesOf(std::vector<KzEntities::ClientEntity>* clients) {
        std::vector<std::string> names;
        if (clients)
            for (const auto& client : *clients) names.push_back(client.getstring(Client::clientName));
        return names;
    }
};

TEST_F(ClusterClientListsTest, ZookeeperNodesAreTheClientsWithTheServiceInstalled) {
    const XmlAnswer answer = ask("onGetAvailableZookeeperListReq");
    EXPECT_EQ(answer.result, 0);
    auto info = answer.decode<App::CloudInfo>();
    std::vector<std::string> names;
    if (auto* nodes = info.getlistobject<App::CloudNodeInfo>(App::CloudInfoFields::nodes, false))
        for (auto& node : *nodes)
            names.push_back(node.getObjectAccessor<KzEntities::ClientEntity>(false, App::CloudNodeInfoFields::client)
                                ->getstring(Client::clientName));
    EXPECT_EQ(names, (std::vector<std::string>{"zk3", "zk4"}));
}

TEST_F(ClusterClientListsTest, HacClustersListTheirGroupsWithTheirClients) {
    const XmlAnswer answer = ask("onGetHACClusterClientListReq");
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<App::HACClusterListResp>();
    std::vector<std::pair<std::string, std::vector<std::string>>> clusters;
    if (auto* list = response.getlistobject<App::HACCluster>(App::HACClusterListRespFields::clusters, false))
        for (auto& cluster : *list)
            clusters.emplace_back(
                cluster.getObjectAccessor<KzEntities::ClientGroupEntity>(false, App::HACClusterFields::clientGroup)
                    ->getstring(KzEntities::ClientGroupEntityFields::clientGroupName),
                namesOf(cluster.getlistobject<KzEntities::ClientEntity>(App::HACClusterFields::clients, false)));
    using Clusters = decltype(clusters);
    EXPECT_EQ(clusters, (Clusters{{"hac-a", {"zk3", "node5"}}, {"hac-b", {}}}));
}

TEST_F(ClusterClientListsTest, AnUnreadableDocumentIsAnsweredAsTheEmptyResponse) {
    const struct {
        const char* handler;
        const char* table;
        const char* root;
    } cases[] = {
        {"onGetAvailableZookeeperListReq", "simInstalledPackages", "App_CloudInfo"},
        {"onGetHACClusterClientListReq", "APP_ClientGroupAssoc", "App_HACClusterListResp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        sql(std::string("DROP TABLE ") + c.table);
        const XmlAnswer answer = ask(c.handler);
        EXPECT_EQ(answer.result, 0);
        EXPECT_NE(answer.xml.find(c.root), std::string::npos) << answer.xml;
        EXPECT_EQ(answer.xml.find("clientName"), std::string::npos) << answer.xml;
    }
}

TEST_F(ClusterClientListsTest, AnAnswerThatCannotBeEncodedIsEmpty) {
    const struct {
        const char* handler;
        long result;
        const char* line;
    } cases[] = {
        {"onGetAvailableZookeeperListReq", -1, "] return from serialize."},
        {"onGetHACClusterClientListReq", 0, "Response XML = []"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        FkMessageTestHooks::failSerialize(true);
        EvLogCapture capture;
        const XmlAnswer answer = ask(c.handler);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.xml, "");
        EXPECT_TRUE(capture.contains(c.line));
    }
}

}  // namespace cluster_client_lists_test
