// Body of APPGetClientCertificates: the certificates issued to the clients
// in the view of the user the request's header names, by client and then by
// number, as a GuiServer::CertificateResp. Authorities (client 0) are not
// listed.

#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Listed = GuiServer::ClientCertificateFields;

constexpr const char* kProcedure = "APPGetClientCertificates";

long long callerOf(GuiServer::CertificateReq& request) {
    auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
        false, GuiServer::CertificateReqFields::header);
    auto* user = header ? header->getObjectAccessor<KzEntities::UserEntity>(
                              false, KzEntities::ProcessingInstructionInfoFields::user)
                        : nullptr;
    return user ? user->getint64(KzEntities::UserEntityFields::id) : 0;
}

ServerProcedureRegistration clientCertificates(kProcedure, [](ProcedureCall& call, std::string* error) {
    GuiServer::CertificateReq request;
    if (request.unserialize(call.args().at(0).asText()) != 0) {
        *error = std::string(kProcedure) + ": the request cannot be read";
        return 1;
    }
    ListRights rights(callerOf(request), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<DbValue> params;
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT c.id, c.caId, c.clientId, cl.name, c.validFrom, c.validTo, c.status FROM "
                            "APP_Certificate c JOIN APP_Client cl ON cl.id = c.clientId WHERE c.clientId <> 0" +
                                rights.restriction("c.clientId", &params) + " ORDER BY c.clientId, c.id",
                            params, &rows)) {
        *error = call.error();
        return rc;
    }
    std::vector<GuiServer::ClientCertificate> list;
    for (const DbRow& row : rows) {
        GuiServer::ClientCertificate entry;
        entry.setint64(Listed::certificateId, row[0].asInt64());
        entry.setint64(Listed::caId, row[1].asInt64());
        entry.setint64(Listed::clientId, row[2].asInt64());
        entry.setstring(Listed::clientName, row[3].asText());
        entry.setint64(Listed::validFrom, row[4].asInt64());
        entry.setint64(Listed::validTo, row[5].asInt64());
        entry.setint64(Listed::status, row[6].asInt64());
        list.push_back(entry);
    }
    GuiServer::Certificate certificates;
    certificates.setlistobject(GuiServer::CertificateFields::certificates, list);
    GuiServer::CertificateResp response;
    response.setObjectAccessor(GuiServer::CertificateRespFields::certificate, certificates);
    return call.answerXml(response, kProcedure, error);
});

}  // namespace
