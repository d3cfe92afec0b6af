// Native body of the endpoint drive's index-server discovery: the clients
// that keep an index cache (IdxAccessPath rows), of the cache type its
// request names in #1 when it names one, each once in id order, as an
// App::KestrumDriveIndexServerDiscoverResp (each entry the client's id,
// name and host name). No such client answers no document; a text that is
// no App::KestrumDriveIndexServerDiscoverReq fails (9400).

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

namespace Request = App::KestrumDriveIndexServerDiscoverReqFields;
namespace Entity = KzEntities::ClientEntityFields;

constexpr const char* kProcedure = "AppSyncKestrumGetIndexServers";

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
    // Each server written as its row is read, no message made.
    FkXmlListWriter servers(App::KestrumDriveIndexServerDiscoverRespFields::indexServers);
    if (int status = call.eachRow(sql + ") ORDER BY c.id", params, [&](const DbResult& row) {
            servers.item()
                .number(Entity::clientId, row.int64At(0))
                .text(Entity::clientName, rowText(row, 1))
                .text(Entity::hostName, rowText(row, 2))
                .end();
        })) {
        *error = call.error();
        return status;
    }
    if (servers.count() == 0) {
        call.result.push_back({DbValue(std::string())});
        return 0;
    }
    return call.answerXml(servers, App::KestrumDriveIndexServerDiscoverResp(), kProcedure, error);
}

ServerProcedureRegistration kestrumIndexServers(kProcedure, indexServers);

}  // namespace
