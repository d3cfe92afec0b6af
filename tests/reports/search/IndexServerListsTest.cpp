// The index-server lists: servers by cluster, role and cloud type, the
// groups of a type, one server's roles, the analytics media servers and a
// pool's nodes.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/reports/search/IndexServerFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <string>
#include <vector>

namespace index_server_lists_test {

namespace Client = KzEntities::ClientEntityFields;
namespace Node = App::CloudNodeInfoFields;
namespace NameValue = App::NameValueMapFields;

// "id name: NAME=VALUE ..." of node records.
std::vector<std::string> described(std::vector<App::CloudNodeInfo>* nodes) {
    std::vector<std::string> lines;
    if (!nodes) return lines;
    for (App::CloudNodeInfo& node : *nodes) {
        auto* client = node.getObjectAccessor<KzEntities::ClientEntity>(false, Node::client);
        std::string line = std::to_string(client->getint64(Client::clientId)) + " " +
                           client->getstring(Client::clientName) + "/" + client->getstring(Client::hostName) + "/" +
                           client->getstring(Client::displayName) + ":";
        if (auto* properties = node.getlistobject<App::NameValueMap>(Node::properties, false))
            for (App::NameValueMap& p : *properties)
                line += " " + p.getstring(NameValue::name) + "=" + p.getstring(NameValue::value);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> entities(std::vector<KzEntities::ClientEntity>* clients) {
    std::vector<std::string> names;
    if (clients)
        for (KzEntities::ClientEntity& c : *clients)
            names.push_back(std::to_string(c.getint64(Client::clientId)) + " " + c.getstring(Client::clientName));
    return names;
}

KzEntities::ClientEntity client(long long id) {
    KzEntities::ClientEntity entity;
    entity.setint64(Client::clientId, id);
    return entity;
}

class IndexServerLists : public IndexServerFixture {
protected:
    XmlAnswer call(const char* handler, const FkMessageBase& request) {
        Envelope envelope;
        envelope.console(1);
        XmlAnswer answer = callXml(handler, request, envelope);
        EXPECT_EQ(answer.result, 0);
        return answer;
    }

    std::vector<std::string> servers(long long cluster, long long role, long long cloud) {
        App::IndexServerListReq request;
        request.setint64(App::IndexServerListReqFields::clusterType, cluster);
        request.setint64(App::IndexServerListReqFields::roleType, role);
        request.setint64(App::IndexServerListReqFields::cloudType, cloud);
        auto response = call("getIndexServerList", request).decode<App::IndexServerListResp>();
        return described(response.getlistobject<App::CloudNodeInfo>(App::IndexServerListRespFields::servers, false));
    }

    std::vector<long long> roles(long long clientId) {
        App::GetAnalyticsServersRolesReq request;
        request.setObjectAccessor(App::GetAnalyticsServersRolesReqFields::client, client(clientId));
        auto response = call("getIndexServerRoles", request).decode<App::GetAnalyticsServersRolesResp>();
        auto* list = response.getlistint64(App::GetAnalyticsServersRolesRespFields::roles, false);
        return list ? std::vector<long long>(list->begin(), list->end()) : std::vector<long long>{};
    }

    App::GetPoolNodeListResp poolNodes(long long poolId) {
        App::GetPoolNodeListReq request;
        KzEntities::IndexServerPoolEntity pool;
        pool.setint64(KzEntities::IndexServerPoolEntityFields::poolClientId, poolId);
        request.setObjectAccessor(App::GetPoolNodeListReqFields::pool, pool);
        return call("getIndexServerPoolNodes", request).decode<App::GetPoolNodeListResp>();
    }
};

TEST_F(IndexServerLists, ServersOfAClusterRoleAndCloudType) {
    const std::string seven = "7 node7/node7/Node node7:";
    const std::string eight = "8 node8/node8/Node node8:";
    struct Case {
        long long cluster, role, cloud;
        std::vector<std::string> ids;
    } cases[] = {
        {0, 0, 0, {"7", "8", "9"}},
        {0, 0, 1, {"7", "8"}},
        {1, 0, 4, {"7", "8"}},  // the clouds' engine type
        {5, 0, 1, {}},
        {0, 3, 0, {"7"}},
        {0, 0, 9, {}},  // a pool has no engine cloud
    };
    for (const Case& c : cases) {
        std::vector<std::string> ids;
        for (const std::string& line : servers(c.cluster, c.role, c.cloud))
            ids.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(ids, c.ids) << c.cluster << " " << c.role << " " << c.cloud;
    }
    EXPECT_EQ(servers(0, 1, 1),
              (std::vector<std::string>{
                  seven + " ISENABLED=true JVMMAXMEMORY=4096 PORTNO=20000 URL=http://node7:20000 WEBSERVER=1",
                  eight + " ISENABLED=false JVMMAXMEMORY= PORTNO=20001 URL=http://node8:20001 WEBSERVER=0"}));
}

TEST_F(IndexServerLists, GroupsOfAType) {
    for (const auto& [type, names] : std::vector<std::pair<long long, std::vector<std::string>>>{
             {9, {"31 pool1"}}, {1, {"30 searchCloud"}}, {2, {"32 caCloud"}}, {7, {}}}) {
        App::IndexServerGroupReq request;
        request.setint64(App::IndexServerGroupReqFields::groupType, type);
        auto response = call("getIndexServerGroup", request).decode<App::IndexServerGroupResp>();
        EXPECT_EQ(
            entities(response.getlistobject<KzEntities::ClientEntity>(App::IndexServerGroupRespFields::groups, false)),
            names)
            << type;
    }
}

TEST_F(IndexServerLists, RolesOfAServerAndThoseReadBeforeAFailure) {
    EXPECT_EQ(roles(7), (std::vector<long long>{1, 3}));
    EXPECT_EQ(roles(8), (std::vector<long long>{1}));
    EXPECT_TRUE(roles(99).empty());
    // A third role whose name the database cannot read: the fetch fails after two rows.
    sql("INSERT INTO IdxServerRole (clientId, roleId, roleTypeName) VALUES (7, 4, 'x')");
    sql("ALTER TABLE IdxServerRole RENAME TO IdxServerRoleRows");
    sql("CREATE VIEW IdxServerRole AS SELECT clientId, roleId, CASE WHEN roleId > 3 THEN json(roleTypeName) ELSE "
        "roleTypeName END AS roleTypeName, memoryMB, isEnabled, isCloudSupport FROM IdxServerRoleRows");
    EXPECT_EQ(roles(7), (std::vector<long long>{1, 3}));
}

TEST_F(IndexServerLists, AnalyticsMediaServersOfAContentAnalyzerCloud) {
    App::GetAnalyticsBZListReq request;
    request.setObjectAccessor(App::GetAnalyticsBZListReqFields::client, client(32));
    auto response = call("getAnalyticsBZList", request).decode<App::GetAnalyticsBZListResp>();
    EXPECT_EQ(entities(response.getlistobject<KzEntities::ClientEntity>(App::GetAnalyticsBZListRespFields::mediaServers,
                                                                        false)),
              (std::vector<std::string>{"9 node9"}));
}

TEST_F(IndexServerLists, PoolNodesOnlyOfNodeRowsWithTheirServiceProperties) {
    auto response = poolNodes(31);
    EXPECT_EQ(described(response.getlistobject<App::CloudNodeInfo>(App::GetPoolNodeListRespFields::nodes, false)),
              (std::vector<std::string>{
                  "22 n22/n22/Node n22: ISENABLED=false JVMMAXMEMORY= PORTNO=20002 URL=http://n22:20002 WEBSERVER=0"}));
    // A pool whose members are all client groups answers an empty list.
    sql("DELETE FROM IdxPseudoClientMember WHERE memberType = 1");
    response = poolNodes(31);
    EXPECT_TRUE(response.isSet(App::GetPoolNodeListRespFields::nodes));
    EXPECT_TRUE(
        described(response.getlistobject<App::CloudNodeInfo>(App::GetPoolNodeListRespFields::nodes, false)).empty());
}

TEST_F(IndexServerLists, PoolNodesThatCannotBeReadAnswerWithoutTheList) {
    sql("DROP TABLE IdxServer");
    EXPECT_FALSE(poolNodes(31).isSet(App::GetPoolNodeListRespFields::nodes));
}

TEST_F(IndexServerLists, RequestsThatDoNotDecodeAnswerTheEmptyResponse) {
    struct Case {
        const char* handler;
        std::string empty;
    };
    const auto emptyOf = [](const FkMessageBase& response) {
        std::string xml;
        response.serialize(xml);
        return xml;
    };
    const Case cases[] = {
        {"getIndexServerList", emptyOf(App::IndexServerListResp())},
        {"getIndexServerGroup", emptyOf(App::IndexServerGroupResp())},
        {"getIndexServerRoles", emptyOf(App::GetAnalyticsServersRolesResp())},
        {"getAnalyticsBZList", emptyOf(App::GetAnalyticsBZListResp())},
        {"getIndexServerPoolNodes", emptyOf(App::GetPoolNodeListResp())},
        {"getPseudoClientList", emptyOf(App::GetPseudoClientListResp())},
    };
    for (const Case& c : cases) {
        Envelope envelope;
        envelope.console(1);
        const MessageLayerFailure failure = callWithMessageLayerFailure(c.handler, envelope, false);
        EXPECT_EQ(failure.answer.result, 0) << c.handler;
        EXPECT_EQ(failure.answer.xml, c.empty) << c.handler;
        EXPECT_TRUE(failure.logged("ErrorCode [", "] returned from unserialize.")) << c.handler;
    }
}

}  // namespace index_server_lists_test
