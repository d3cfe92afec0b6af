// Native body of APPGetDAGProxyClients: the clients that may serve a DAG
// pseudo client as its proxy. ?1 the request (App::GetDAGProxyClientsReq),
// its header naming the caller and its dagClient the DAG by id. The proxies
// are the live clients in the caller's view with a live subclient of the
// Exchange database agent (53), DAG pseudo clients and the DAG itself left
// out, by name. One row back, one text:
//   <App_GetDAGProxyClientsResp dagClientId>
//     <proxyClient clientId clientName hostName current/>...
// current is 1 for the proxy the DAG's "DAG Proxy Client" names. A text that
// is no request fails (9400), as does a read that fails.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "APPGetDAGProxyClients";
constexpr int kNotARequest = 9400;
constexpr long long kExchangeDatabaseAgent = 53;

// A current client property that marks the client (stored as "1").
std::string notMarked(const char* property) {
    return std::string(
               " AND NOT EXISTS (SELECT 1 FROM APP_ClientProp p WHERE p.componentNameId = c.id AND "
               "p.attrName = '") +
           property + "' AND p.modified = 0 AND p.attrVal = '1')";
}

// The client the DAG names as its proxy; 0 when none.
int currentProxy(ProcedureCall& call, long long dag, long long* proxy, std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = "
                            "'DAG Proxy Client' AND modified = 0",
                            {dag}, &rows)) {
        *error = call.error();
        return rc;
    }
    *proxy = rows.empty() ? 0 : std::atoll(rows.front()[0].asText().c_str());
    return 0;
}

ServerProcedureRegistration dagProxyClients(kProcedure, [](ProcedureCall& call, std::string* error) {
    App::GetDAGProxyClientsReq request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) {
        *error = std::string(kProcedure) + ": the request cannot be read";
        return kNotARequest;
    }
    FkMessageBase* header = request.getObjectAccessor(false, 0, 0);
    const FkMessageBase* caller =
        header ? header->getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::user) : nullptr;
    const auto* dagClient =
        request.getObjectAccessor<KzEntities::ClientEntity>(false, App::GetDAGProxyClientsReqFields::dagClient);
    const long long dag = dagClient ? dagClient->getint64(KzEntities::ClientEntityFields::clientId) : 0;

    ListRights rights(caller ? caller->getint64(KzEntities::UserEntityFields::id) : 0, true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    long long proxy = 0;
    if (int rc = currentProxy(call, dag, &proxy, error)) return rc;
    std::vector<DbValue> params{DbValue(dag), DbValue(kExchangeDatabaseAgent)};
    const std::string sql =
        "SELECT c.id, c.name, c.net_hostname FROM APP_Client c WHERE c.id > 0 AND c.id <> ?1 AND EXISTS (SELECT 1 "
        "FROM APP_Application a WHERE a.clientId = c.id AND a.appTypeId = ?2 AND (a.subclientStatus & 4) = 0)" +
        notMarked("DAG Client") + notMarked("Deleted") + rights.restriction("c.id", &params) +
        " ORDER BY c.name COLLATE NOCASE, c.id";
    std::vector<DbRow> rows;
    if (int rc = call.query(sql, params, &rows)) {
        *error = call.error();
        return rc;
    }
    pugi::xml_document document;
    pugi::xml_node answer = document.append_child("App_GetDAGProxyClientsResp");
    answer.append_attribute("dagClientId") = dag;
    for (const DbRow& row : rows) {
        pugi::xml_node client = answer.append_child("proxyClient");
        client.append_attribute("clientId") = row[0].asInt64();
        client.append_attribute("clientName") = row[1].asText().c_str();
        client.append_attribute("hostName") = row[2].asText().c_str();
        client.append_attribute("current") = row[0].asInt64() == proxy ? 1 : 0;
    }
    call.result.push_back({DbValue(savedXml(document, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
});

}  // namespace
