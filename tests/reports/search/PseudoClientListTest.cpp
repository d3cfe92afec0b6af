// The cloud or pool a pseudo client stands for, by cloud type.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/reports/search/IndexServerFixture.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <string>
#include <vector>

namespace pseudo_client_list_test {

namespace Req = App::GetPseudoClientListReqFields;
namespace Resp = App::GetPseudoClientListRespFields;
namespace Cloud = App::CloudInfoFields;
namespace Client = KzEntities::ClientEntityFields;
namespace Node = App::CloudNodeInfoFields;
namespace NameValue = App::NameValueMapFields;

std::string propertiesOf(std::vector<App::NameValueMap>* properties) {
    std::string text;
    if (properties)
        for (App::NameValueMap& p : *properties)
            text += " " + p.getstring(NameValue::name) + "=" + p.getstring(NameValue::value);
    return text;
}

// What the answer holds, one line per part: "nodes: ID[/STATUS] PROPERTIES",
// "role ID NAME PROPERTIES", "pool ID NAME DISPLAY", "group ID NAME FLAG",
// "solr", "analyzer".
std::vector<std::string> described(App::GetPseudoClientListResp& response) {
    std::vector<std::string> lines;
    auto* cloud = response.getObjectAccessor<App::CloudInfo>(false, Resp::cloud);
    if (!cloud) return lines;
    lines.push_back("type " + std::to_string(cloud->getint64(Cloud::cloudType)));
    if (auto* nodes = cloud->getlistobject<App::CloudNodeInfo>(Cloud::nodes, false)) {
        for (App::CloudNodeInfo& node : *nodes) {
            auto* client = node.getObjectAccessor<KzEntities::ClientEntity>(false, Node::client);
            std::string line = "node " + std::to_string(client->getint64(Client::clientId)) + " " +
                               client->getstring(Client::displayName);
            if (node.isSet(Node::nodeStatus)) line += " status " + std::to_string(node.getint64(Node::nodeStatus));
            lines.push_back(line + ":" + propertiesOf(node.getlistobject<App::NameValueMap>(Node::properties, false)));
        }
    }
    if (auto* solr = cloud->getObjectAccessor<App::SolrCloudInfo>(false, Cloud::solrCloud)) {
        lines.push_back("solr");
        if (auto* roles = solr->getlistobject<App::RoleBasedInfo>(App::SolrCloudInfoFields::roles, false))
            for (App::RoleBasedInfo& role : *roles)
                lines.push_back(
                    "role " + std::to_string(role.getint64(App::RoleBasedInfoFields::roleId)) + " " +
                    role.getstring(App::RoleBasedInfoFields::roleName) + ":" +
                    propertiesOf(role.getlistobject<App::NameValueMap>(App::RoleBasedInfoFields::properties, false)));
    }
    if (cloud->isSet(Cloud::contentAnalyzer)) lines.push_back("analyzer");
    if (auto* pools = response.getlistobject<KzEntities::ClientEntity>(Resp::pools, false))
        for (KzEntities::ClientEntity& pool : *pools)
            lines.push_back("pool " + std::to_string(pool.getint64(Client::clientId)) + " " +
                            pool.getstring(Client::clientName) + " " + pool.getstring(Client::displayName));
    if (auto* groups = response.getlistobject<KzEntities::ClientGroupEntity>(Resp::clientGroups, false)) {
        namespace Group = KzEntities::ClientGroupEntityFields;
        for (KzEntities::ClientGroupEntity& group : *groups) {
            auto* flags = group.getObjectAccessor<KzEntities::EntityFlags>(false, Group::flags);
            lines.push_back("group " + std::to_string(group.getint64(Group::clientGroupId)) + " " +
                            group.getstring(Group::clientGroupName) + " " +
                            std::to_string(flags->getint64(KzEntities::EntityFlagsFields::flag)));
        }
    }
    return lines;
}

const std::string kSeven =
    "node 7 Node node7: ISENABLED=true JVMMAXMEMORY=4096 PORTNO=20000 URL=http://node7:20000 "
    "WEBSERVER=1";
const std::string kEight =
    "node 8 Node node8: ISENABLED=false JVMMAXMEMORY= PORTNO=20001 URL=http://node8:20001 "
    "WEBSERVER=0";
const std::string kRoles[] = {"role 1 Search: ISENABLED=1 ISCLOUDMODE=1",
                              "role 3 Analytics: ISENABLED=1 ISCLOUDMODE=0"};

class PseudoClientList : public IndexServerFixture {
protected:
    // The answer for `user`; a client id of 0 leaves field 2#2 out.
    App::GetPseudoClientListResp list(long long cloudType, long long clientId, uint32_t user = 1) {
        App::GetPseudoClientListReq request;
        request.setint64(Req::cloudType, cloudType);
        if (clientId != 0) {
            KzEntities::ClientEntity client;
            client.setint64(Client::clientId, clientId);
            request.setObjectAccessor(Req::client, client);
        }
        Envelope envelope;
        envelope.console(user);
        XmlAnswer answer = callXml("getPseudoClientList", request, envelope);
        EXPECT_EQ(answer.result, 0);
        return answer.decode<App::GetPseudoClientListResp>();
    }
    std::vector<std::string> lines(long long cloudType, long long clientId, uint32_t user = 1) {
        auto response = list(cloudType, clientId, user);
        return described(response);
    }
};

TEST_F(PseudoClientList, EachKindOfCloud) {
    struct Case {
        long long type, client;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {3, 30, {"type 3"}},
        {1,
         30,
         {"type 1", kSeven + " INDEXLOCATION=/idx/7", kEight + " INDEXLOCATION=/idx/8", "solr", kRoles[0], kRoles[1],
          "pool 31 pool1 Pool one"}},
        {4, 33, {"type 4", kSeven, kEight, "solr", kRoles[0], kRoles[1]}},
        {9,
         31,
         {"type 9",
          "node 22 Node n22: ISENABLED=false JVMMAXMEMORY= PORTNO=20002 URL=http://n22:20002 "
          "INDEXLOCATION=NA",
          "solr", "group 5 groupA 0", "group 6 groupB 1"}},
        {2,
         32,
         {"type 2",
          "node 9 Node node9 status 3: ISENABLED=1 JVMMAXMEMORY= PORTNO=22000 URL=http://node9:22000 "
          "INDEXLOCATION=/idx/9",
          "analyzer"}},
        // A type the cloud's pseudo client is not of lists nothing of it.
        {5, 30, {"type 5", "solr", kRoles[0], kRoles[1]}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.type, c.client), c.lines) << c.type;
}

TEST_F(PseudoClientList, ContentAnalyzerCloudWithoutServersAnswersAnEmptyNodeList) {
    sql("DELETE FROM IdxServer WHERE clientId = 9");
    auto response = list(2, 32);
    EXPECT_EQ(described(response), (std::vector<std::string>{"type 2", "analyzer"}));
    EXPECT_TRUE(response.getObjectAccessor<App::CloudInfo>(false, Resp::cloud)->isSet(Cloud::nodes));
}

// Without field 2#2 the roles are every index server's.
TEST_F(PseudoClientList, RequestWithoutClientAsksTheRolesOfClientZero) {
    sql("INSERT INTO IdxServerRole (clientId, roleId, roleTypeName, isEnabled, isCloudSupport) VALUES (22, 5, "
        "'Pool role', '0', '1')");
    EXPECT_EQ(lines(1, 0), (std::vector<std::string>{"type 1", "solr", kRoles[0], kRoles[1],
                                                     "role 5 Pool role: ISENABLED=0 ISCLOUDMODE=1"}));
    EXPECT_EQ(lines(1, 30).size(), 7u);  // the cloud's servers carry roles 1 and 3 only
}

// The cloud's clients are those in the caller's view.
TEST_F(PseudoClientList, ClientsOutOfTheCallersViewAreLeftOut) {
    EXPECT_EQ(lines(1, 30, 16), (std::vector<std::string>{"type 1", "solr", kRoles[0], kRoles[1]}));
}

TEST_F(PseudoClientList, DatabaseFailureOfAnIndexServerCloudOrPoolAnswersNoCloud) {
    sql("DROP TABLE IdxServer");
    for (long long type : {1, 4, 9}) {
        auto response = list(type, type == 9 ? 31 : 30);
        EXPECT_FALSE(response.isSet(Resp::cloud)) << type;
        EXPECT_FALSE(response.isSet(Resp::pools)) << type;
        EXPECT_FALSE(response.isSet(Resp::clientGroups)) << type;
    }
    // A content-analyzer cloud answers the nodes read so far: none.
    EXPECT_EQ(lines(2, 32), (std::vector<std::string>{"type 2", "analyzer"}));
}

}  // namespace pseudo_client_list_test
