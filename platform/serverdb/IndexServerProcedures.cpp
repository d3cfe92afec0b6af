// Native bodies of the index-server lists (documents), of a server's roles
// and of a search cloud's members, which hand out clients and so read the
// caller's rights (schema/index_servers.sql holds the model).

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace Node = App::CloudNodeInfoFields;
namespace Client = KzEntities::ClientEntityFields;
namespace NameValue = App::NameValueMapFields;

// The JVM maximum of a client's row: its property 1027 as stored.
constexpr char kJvmMaximum[] =
    "ifnull((SELECT CASE WHEN j.dataType = 1 THEN j.stringVal ELSE CAST(j.longVal AS TEXT) END FROM "
    "APP_ComponentProp j WHERE j.componentType = 3 AND j.componentId = c.id AND j.propertyTypeId = 1027 AND "
    "j.modified = 0 ORDER BY j.id LIMIT 1), '')";

// `client`, a new entry, from `row`'s columns 0-3, with room for just them.
void fillClient(KzEntities::ClientEntity& client, const DbResult& row) {
    const std::string_view name = rowText(row, 1), host = rowText(row, 2), display = rowText(row, 3);
    client.reserveFields(4, name.size() + host.size() + display.size() + 3);
    client.setint64(Client::clientId, row.int64At(0));
    client.setstring(Client::clientName, name);
    client.setstring(Client::hostName, host);
    client.setstring(Client::displayName, display);
}

// The server of `row`, made in its place at the end of `servers`: its client
// and its service's values as properties, each with room for its fields.
void addServer(std::vector<App::CloudNodeInfo>& servers, const DbResult& row) {
    App::CloudNodeInfo& server = servers.emplace_back();
    server.reserveFields(2, 0);
    fillClient(*server.getObjectAccessor<KzEntities::ClientEntity>(true, Node::client), row);
    auto& properties = *server.getlistobject<App::NameValueMap>(Node::properties, true);
    const std::pair<std::string_view, std::string_view> values[] = {
        {"ISENABLED", row.int64At(4) == 1 ? "true" : "false"},
        {"JVMMAXMEMORY", rowText(row, 5)},
        {"PORTNO", rowText(row, 6)},
        {"URL", rowText(row, 7)},
        {"WEBSERVER", rowText(row, 8)}};
    properties.reserve(std::size(values));
    for (const auto& [name, value] : values) {
        App::NameValueMap& property = properties.emplace_back();
        property.reserveFields(2, name.size() + value.size() + 2);
        property.setstring(NameValue::name, name);
        property.setstring(NameValue::value, value);
    }
}

int failed(ProcedureCall& call, int status, std::string* error) {
    *error = call.error();
    return status;
}

// ?1 the clouds' engine type, ?2 a role the servers carry, ?3 the type of
// the clouds' pseudo clients (each 0: any). The index servers that are nodes
// of such clouds, each once by id, with their service's values.
ServerProcedureRegistration indexServerList("AppGetIndexServerList", [](ProcedureCall& call, std::string* error) {
    const std::string sql =
        std::string("SELECT DISTINCT c.id, c.name, c.net_hostname, c.displayName, s.isEnabled, ") + kJvmMaximum +
        ", s.portNo, s.url, s.isWebserver FROM IdxPseudoClient p JOIN APP_ComponentProp n ON n.componentType = 2 "
        "AND n.componentId = p.cloudId AND n.propertyTypeId = 1008 AND n.modified = 0 JOIN IdxServer s ON "
        "s.clientId = n.longVal JOIN APP_Client c ON c.id = s.clientId WHERE (?3 = 0 OR p.cloudType = ?3) AND (?1 = "
        "0 OR EXISTS (SELECT 1 FROM APP_ComponentProp e WHERE e.componentType = 2 AND e.componentId = p.cloudId AND "
        "e.propertyTypeId = 1004 AND e.modified = 0 AND e.longVal = ?1)) AND (?2 = 0 OR EXISTS (SELECT 1 FROM "
        "IdxServerRole r WHERE r.clientId = s.clientId AND r.roleId = ?2)) ORDER BY c.id";
    App::IndexServerListResp response;
    auto& servers = *response.getlistobject<App::CloudNodeInfo>(App::IndexServerListRespFields::servers, true);
    if (int status = call.eachRow(sql, call.args(), [&](const DbResult& row) { addServer(servers, row); }))
        return failed(call, status, error);
    call.answerDocument(std::move(response), "AppGetIndexServerList");
    return 0;
});

// ?1 an index server: the analytics roles it carries by id, handed on as
// they are read.
ServerProcedureRegistration analyticsRoles("Qr8GetAnalyticsRoles", [](ProcedureCall& call, std::string* error) {
    if (int status = call.stream("SELECT roleId, roleTypeName, clientId, memoryMB FROM IdxServerRole WHERE clientId "
                                 "= ?1 ORDER BY roleId",
                                 {call.args().at(0)}, nullptr))
        return failed(call, status, error);
    return 0;
});

// ?1 a pseudo-client type: the pseudo clients of that type by id.
ServerProcedureRegistration indexServerGroup("AppGetIndexServerGroup", [](ProcedureCall& call, std::string* error) {
    App::IndexServerGroupResp response;
    auto& groups = *response.getlistobject<KzEntities::ClientEntity>(App::IndexServerGroupRespFields::groups, true);
    if (int status = call.eachRow("SELECT c.id, c.name, c.net_hostname, c.displayName FROM IdxPseudoClient p JOIN "
                                  "APP_Client c ON c.id = p.clientId WHERE p.cloudType = ?1 ORDER BY c.id",
                                  call.args(), [&](const DbResult& row) { fillClient(groups.emplace_back(), row); }))
        return failed(call, status, error);
    call.answerDocument(std::move(response), "AppGetIndexServerGroup");
    return 0;
});

// ?1 the caller, ?2 an index-server cloud's pseudo client, ?3 its type. Its
// nodes in the order the cloud gained them (o_clientType 2), then the pools it
// uses by id (o_clientType 1), only the clients in the caller's view.
ServerProcedureRegistration analyticsCloudDetails("AppGetAnalyticsCloudDetails", [](ProcedureCall& call,
                                                                                    std::string* error) {
    ListRights rights(call.args().at(0).asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<DbValue> params{call.args().at(1), call.args().at(2)};
    std::string sql = std::string("SELECT c.id, c.name, c.net_hostname, ifnull(s.isEnabled, 0), ") + kJvmMaximum +
                      ", ifnull(s.portNo, ''), ifnull(s.url, ''), ifnull(s.isWebserver, ''), 0, '', 2, "
                      "c.displayName, ifnull(s.indexDir, '') FROM IdxPseudoClient p JOIN APP_ComponentProp n ON "
                      "n.componentType = 2 AND n.componentId = p.cloudId AND n.propertyTypeId = 1008 AND "
                      "n.modified = 0 JOIN APP_Client c ON c.id = n.longVal LEFT JOIN IdxServer s ON s.clientId = "
                      "c.id WHERE p.clientId = ?1 AND p.cloudType = ?2";
    sql += rights.restriction("c.id", &params) + " ORDER BY n.id";
    std::vector<DbRow> nodes, pools;
    if (int status = call.query(sql, params, &nodes)) return failed(call, status, error);
    params.resize(2);
    sql =
        "SELECT 0, '', '', 0, '', '', '', '', c.id, c.name, 1, c.displayName, '' FROM IdxPseudoClient p JOIN "
        "IdxPseudoClientMember m ON m.pseudoClientId = p.clientId AND m.memberType = 9 JOIN APP_Client c ON c.id "
        "= m.memberId WHERE p.clientId = ?1 AND p.cloudType = ?2";
    sql += rights.restriction("c.id", &params) + " ORDER BY c.id";
    if (int status = call.query(sql, params, &pools)) return failed(call, status, error);
    call.result = std::move(nodes);
    call.result.insert(call.result.end(), pools.begin(), pools.end());
    return 0;
});

}  // namespace
