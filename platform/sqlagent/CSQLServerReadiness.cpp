// The readiness check of a client's SQL Server agent: the request goes to
// the agent of the client it names, as XML, and the agent's answer is the
// check's output.

#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <string>

bool CSQLServerDll::RunSQLAppReadiness(const std::string& request, std::string& output) {
    Api::SQLAppReadinessReq readiness;
    const KzEntities::ClientEntity* client =
        readiness.unserialize(request) == 0
            ? readiness.getObjectAccessor<KzEntities::ClientEntity>(false, Api::SQLAppReadinessReqFields::client)
            : nullptr;
    const unsigned long clientId =
        client ? static_cast<unsigned long>(client->getint64(KzEntities::ClientEntityFields::clientId)) : 0;
    std::string answer;
    if (!clientId) {
        m_error = "The readiness request names no client";
    } else if (exchangeXml(clientId, kAppReadiness, request,
                           "The SQL Server agent of client [" + std::to_string(clientId) + "]",
                           "failed the readiness check", answer)) {
        output = answer;
        return true;
    }
    output = encodeGenericResponse(Api::GenericResp(), 1, m_error);
    return false;
}
