// Bodies of the client lists of update agents: the clients that could
// become update agents, and the clients of one agent.

#include "msg/EVGui.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// A client in the lists: one not marked deleted.
const char kLiveClient[] =
    "c.id > 0 AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d WHERE d.componentNameId = c.id AND "
    "d.attrName = 'Deleted' AND d.modified = 0 AND d.attrVal = '1')";

// Every client not marked deleted that the user may see, with its local
// path for update packages and, when it already hosts an agent, that
// agent's share; handed on as it is read.

// ?1 the user when hiding is on for the user (0: no restriction).
ServerProcedureRegistration uaConfigClients("GetClientListForUAConfig", [](ProcedureCall& call, std::string* error) {
    ListRights rights(call.args().at(0).asInt64(), call.args().at(0).asInt64() != 0);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<DbValue> params;
    const std::string sql =
        "SELECT c.id, c.name, COALESCE((SELECT p.attrVal FROM APP_ClientProp p WHERE p.componentNameId = c.id AND "
        "p.attrName = 'Patch Local Location' AND p.modified = 0 ORDER BY p.id DESC LIMIT 1), ''), "
        "COALESCE((SELECT u.SWSharePath FROM PatchUpdateAgentInfo u WHERE u.clientId = c.id AND u.isDeleted <> 1 "
        "ORDER BY u.id LIMIT 1), '') FROM APP_Client c WHERE " +
        std::string(kLiveClient) + rights.restriction("c.id", &params) + " ORDER BY c.name COLLATE NOCASE, c.id";
    return call.stream(sql, params, nullptr);
});

// Appends the clients of a query's rows (id, name) to `field` of `response`.
int appendClients(ProcedureCall& call, const std::string& sql, const std::vector<DbValue>& params,
                  EVGui::GetClientListForUARsp& response, const FkField& field) {
    std::vector<DbRow> rows;
    if (int status = call.query(sql, params, &rows)) return status;
    std::vector<EVGui::utf8IdName> clients;
    EVGui::utf8IdName client;
    for (const DbRow& row : rows) {
        client.setint64(EVGui::utf8IdNameFields::id, row[0].asInt64());
        client.setstring(EVGui::utf8IdNameFields::name, row[1].asText());
        clients.push_back(client);
    }
    response.setlistobject(field, clients);
    return 0;
}

// ?1 the user when hiding is on for the user (0: no restriction), ?2 the
// update agent's client: one row holding an EVGui_GetClientListForUARsp
// document of the live clients whose "UPDATE CACHE AGENT ID" names the
// client's agent (associatedClients) and of the other live clients but the
// agent's own, which could take it (qualifiedClients), each by name; only
// clients the user sees.
ServerProcedureRegistration agentClients("GetAssociatedAndQualifiedClientsForUA", [](ProcedureCall& call,
                                                                                     std::string* error) {
    const std::vector<DbValue>& a = call.args();
    if (a.size() != 2) {
        *error = "GetAssociatedAndQualifiedClientsForUA takes a user and a client";
        return -1;
    }
    ListRights rights(a[0].asInt64(), a[0].asInt64() != 0);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<DbRow> agent;
    if (int status = call.query("SELECT id FROM PatchUpdateAgentInfo WHERE clientId = ?1 AND isDeleted <> 1 "
                                "ORDER BY id LIMIT 1",
                                {a[1]}, &agent))
        return status;
    const DbValue agentId = agent.empty() ? DbValue(0LL) : agent[0][0];
    const std::string associated =
        "EXISTS (SELECT 1 FROM APP_ClientProp p WHERE p.componentNameId = c.id AND p.attrName = 'UPDATE CACHE AGENT "
        "ID' AND p.modified = 0 AND p.attrVal = CAST(?1 AS TEXT))";
    const std::string order = " ORDER BY c.name COLLATE NOCASE, c.id";
    EVGui::GetClientListForUARsp response;
    std::vector<DbValue> params = {agentId};
    std::string sql = "SELECT c.id, c.name FROM APP_Client c WHERE ?1 <> 0 AND " + std::string(kLiveClient) + " AND " +
                      associated + rights.restriction("c.id", &params) + order;
    if (int status = appendClients(call, sql, params, response, EVGui::GetClientListForUARspFields::associatedClients))
        return status;
    params = {agentId, a[1]};
    sql = "SELECT c.id, c.name FROM APP_Client c WHERE " + std::string(kLiveClient) +
          " AND c.id <> ?2 AND NOT (?1 <> 0 AND " + associated + ")" + rights.restriction("c.id", &params) + order;
    if (int status = appendClients(call, sql, params, response, EVGui::GetClientListForUARspFields::qualifiedClients))
        return status;
    std::string xml;
    if (int code = response.serialize(xml, true)) {
        *error =
            "GetAssociatedAndQualifiedClientsForUA: the client list cannot be written (" + std::to_string(code) + ")";
        return -1;
    }
    call.result.push_back({DbValue(xml)});
    return 0;
});

}  // namespace
