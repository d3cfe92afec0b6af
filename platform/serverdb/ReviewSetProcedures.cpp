// Native body of Qr8GetContainerList: the review sets (Qr8Container) that a
// user may see, as a Qr8ContentIndexing::GetContainersResp document. The
// administrator (user 1) sees every review set, other users their own.

#include "msg/Qr8ContentIndexing.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr long long kAdministrator = 1;

int getContainerList(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 3) {
        *error = "Qr8GetContainerList takes a user id, a locale id and a request document";
        return -1;
    }
    Qr8ContentIndexing::GetContainersReq request;
    if (request.unserialize(args[2].asText()) != 0) {
        *error = "Qr8GetContainerList: the request document cannot be read";
        return -1;
    }
    const long long userId = args[0].asInt64();
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT containerId, description, containerName FROM Qr8Container "
        "WHERE ?1 = ?2 OR userId = ?1 ORDER BY containerId",
        {userId, kAdministrator}, &rows);
    if (status != 0) {
        *error = call.error();
        return status;
    }
    namespace Fields = Qr8ContentIndexing::ContainerFields;
    std::vector<Qr8ContentIndexing::Container> containers;
    for (const DbRow& row : rows) {
        Qr8ContentIndexing::Container container;
        container.setint64(Fields::containerId, row[0].asInt64());
        container.setstring(Fields::description, row[1].asText());
        container.setstring(Fields::containerName, row[2].asText());
        containers.push_back(container);
    }
    Qr8ContentIndexing::GetContainersResp response;
    response.setlistobject(Qr8ContentIndexing::GetContainersRespFields::containers, containers);
    std::string xml;
    status = response.serialize(xml, true);
    if (status != 0) {
        *error = "Qr8GetContainerList: the answer cannot be written";
        return status;
    }
    call.result.push_back({DbValue(xml)});
    return 0;
}

ServerProcedureRegistration registration("Qr8GetContainerList", getContainerList);

}  // namespace
