// Native body of the endpoint drive's index-server discovery: the clients
// that keep an index cache (IdxAccessPath rows), of the cache type its
// request names in #1 when it names one, each once in id order, as an
// App::KestrumDriveIndexServerDiscoverResp (each entry the client's id,
// name and host name). No such client answers no document; a text that is
// no App::KestrumDriveIndexServerDiscoverReq fails (9400).

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Request = App::KestrumDriveIndexServerDiscoverReqFields;
namespace Entity = KzEntities::ClientEntityFields;

constexpr int kNotARequest = 9400;

int indexServers(ProcedureCall& call, std::string* error) {
    App::KestrumDriveIndexServerDiscoverReq request;
    if (call.args().empty() || request.unserialize(call.args().at(0).asText()) != 0) {
        *error = "AppSyncKestrumGetIndexServers: the input is not an App_KestrumDriveIndexServerDiscoverReq";
        return kNotARequest;
    }
    std::string sql =
        "SELECT c.id, c.name, c.net_hostname FROM APP_Client c WHERE c.id IN (SELECT p.clientId FROM IdxAccessPath p";
    std::vector<DbValue> params;
    if (request.isSet(Request::cacheType)) {
        sql += " WHERE p.cacheType = ?1";
        params.emplace_back(request.getint64(Request::cacheType));
    }
    std::vector<DbRow> rows;
    if (int status = call.query(sql + ") ORDER BY c.id", params, &rows)) {
        *error = call.error();
        return status;
    }
    std::string document;
    if (!rows.empty()) {
        std::vector<KzEntities::ClientEntity> servers;
        servers.reserve(rows.size());
        for (const DbRow& row : rows) {
            KzEntities::ClientEntity& server = servers.emplace_back();
            server.setint64(Entity::clientId, row[0].asInt64());
            server.setstring(Entity::clientName, row[1].asText());
            server.setstring(Entity::hostName, row[2].asText());
        }
        App::KestrumDriveIndexServerDiscoverResp response;
        response.setlistobject(App::KestrumDriveIndexServerDiscoverRespFields::indexServers, servers);
        if (response.serialize(document, true) != 0) {
            *error = "AppSyncKestrumGetIndexServers: the answer cannot be written";
            return -1;
        }
    }
    call.result.push_back({DbValue(document)});
    return 0;
}

ServerProcedureRegistration kestrumIndexServers("AppSyncKestrumGetIndexServers", indexServers);

}  // namespace
