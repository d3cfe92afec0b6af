// Native bodies of three console lookups, each answering one document: the
// media servers usable for analytics in the caller's view, the clients with
// ZooKeeper installed, and the HAC clusters with their clients.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Client = KzEntities::ClientEntityFields;

// Ours: the install package of the ZooKeeper service (simInstalledPackages).
constexpr long long kZookeeperPackage = 1701;
// Ours: APP_ClientGroup.flag bit of a client group that is a HAC cluster.
constexpr long long kHacClusterGroup = 0x10000000;

constexpr char kClientColumns[] = "c.id, c.name, c.net_hostname, c.displayName";

KzEntities::ClientEntity clientOf(const DbRow& row, size_t first = 0) {
    KzEntities::ClientEntity client;
    client.setint64(Client::clientId, row[first].asInt64());
    client.setstring(Client::clientName, row[first + 1].asText());
    client.setstring(Client::hostName, row[first + 2].asText());
    client.setstring(Client::displayName, row[first + 3].asText());
    return client;
}

int failed(ProcedureCall& call, int status, std::string* error) {
    *error = call.error();
    return status;
}

// ?1 the role bits the media servers must all carry (MMHost.RolesBitMask),
// ?2 their media-server type (MmHostType), ?3 the caller, ?4 a client group
// they must belong to (each 0: any). The enabled media servers in the
// caller's view, by client id.
ServerProcedureRegistration analyticsMediaServers("AppGetAnalyticsBZList", [](ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    ListRights rights(args.at(2).asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<DbValue> params{args.at(0), args.at(1), args.at(3)};
    std::string sql = std::string("SELECT ") + kClientColumns +
                      " FROM MMHost h JOIN APP_Client c ON c.id = h.ClientId WHERE h.MmHostEnabled = 1 AND "
                      "(h.RolesBitMask & ?1) = ?1 AND (?2 = 0 OR h.MmHostType = ?2) AND (?3 = 0 OR EXISTS (SELECT 1 "
                      "FROM APP_ClientGroupAssoc g WHERE g.clientGroupId = ?3 AND g.clientId = c.id))";
    sql += rights.restriction("c.id", &params) + " ORDER BY c.id";
    std::vector<DbRow> rows;
    if (int status = call.query(sql, params, &rows)) return failed(call, status, error);
    TMMsg::BrankelListResp response;
    auto* servers = response.getlistobject<KzEntities::ClientEntity>(TMMsg::BrankelListRespFields::mediaServers, true);
    for (const DbRow& row : rows) servers->push_back(clientOf(row));
    return call.answerXml(response, "AppGetAnalyticsBZList", error);
});

// The clients with an active install of the ZooKeeper package, by id, as
// the nodes of one App::CloudInfo.
ServerProcedureRegistration zookeeperClients("AppGetInstalledZookeeperClients", [](ProcedureCall& call,
                                                                                   std::string* error) {
    std::vector<DbRow> rows;
    if (int status = call.query(std::string("SELECT DISTINCT ") + kClientColumns +
                                    " FROM simInstalledPackages p JOIN APP_Client c ON c.id = p.ClientId WHERE "
                                    "p.simPackageID = ?1 AND p.IsActive = 1 ORDER BY c.id",
                                {kZookeeperPackage}, &rows))
        return failed(call, status, error);
    App::CloudInfo response;
    auto* nodes = response.getlistobject<App::CloudNodeInfo>(App::CloudInfoFields::nodes, true);
    App::CloudNodeInfo node;
    for (const DbRow& row : rows) {
        node.setObjectAccessor(App::CloudNodeInfoFields::client, clientOf(row));
        nodes->push_back(node);
    }
    return call.answerXml(response, "AppGetInstalledZookeeperClients", error);
});

// The client groups marked as HAC clusters, by id, each with its member
// clients by id, read in one statement.
ServerProcedureRegistration hacClusters("AppSmartClientGroupForHACCluster", [](ProcedureCall& call,
                                                                               std::string* error) {
    std::vector<DbRow> rows;
    if (int status = call.query(std::string("SELECT g.id, g.name, ") + kClientColumns +
                                    " FROM APP_ClientGroup g LEFT JOIN APP_ClientGroupAssoc a ON a.clientGroupId = "
                                    "g.id LEFT JOIN APP_Client c ON c.id = a.clientId WHERE (g.flag & ?1) <> 0 ORDER "
                                    "BY g.id, c.id",
                                {kHacClusterGroup}, &rows))
        return failed(call, status, error);
    App::HACClusterListResp response;
    auto* clusters = response.getlistobject<App::HACCluster>(App::HACClusterListRespFields::clusters, true);
    long long current = -1;
    for (const DbRow& row : rows) {
        if (row[0].asInt64() != current) {
            current = row[0].asInt64();
            KzEntities::ClientGroupEntity group;
            group.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, current);
            group.setstring(KzEntities::ClientGroupEntityFields::clientGroupName, row[1].asText());
            clusters->emplace_back().setObjectAccessor(App::HACClusterFields::clientGroup, group);
        }
        if (!row[2].isNull())
            clusters->back()
                .getlistobject<KzEntities::ClientEntity>(App::HACClusterFields::clients, true)
                ->push_back(clientOf(row, 2));
    }
    return call.answerXml(response, "AppSmartClientGroupForHACCluster", error);
});

}  // namespace
