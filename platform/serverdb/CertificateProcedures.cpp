// Body of APPGetClientCertificates: the certificates issued to the clients
// in the view of the user the request's header names, by client and then by
// number, as a GuiServer::CertificateResp. Authorities (client 0) are not
// listed.

#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <string_view>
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
    GuiServer::CertificateResp response;
    auto& list =
        *response.getObjectAccessor<GuiServer::Certificate>(true, GuiServer::CertificateRespFields::certificate)
             ->getlistobject<GuiServer::ClientCertificate>(GuiServer::CertificateFields::certificates, true);
    if (int rc = call.eachRow("SELECT c.id, c.caId, c.clientId, cl.name, c.validFrom, c.validTo, c.status FROM "
                              "APP_Certificate c JOIN APP_Client cl ON cl.id = c.clientId WHERE c.clientId <> 0" +
                                  rights.restriction("c.clientId", &params) + " ORDER BY c.clientId, c.id",
                              params, [&](const DbResult& row) {
                                  const std::string_view name = rowText(row, 3);
                                  GuiServer::ClientCertificate& entry = list.emplace_back();
                                  entry.reserveFields(7, name.size() + 1);
                                  entry.setint64(Listed::certificateId, row.int64At(0));
                                  entry.setint64(Listed::caId, row.int64At(1));
                                  entry.setint64(Listed::clientId, row.int64At(2));
                                  entry.setstring(Listed::clientName, name);
                                  entry.setint64(Listed::validFrom, row.int64At(4));
                                  entry.setint64(Listed::validTo, row.int64At(5));
                                  entry.setint64(Listed::status, row.int64At(6));
                              })) {
        *error = call.error();
        return rc;
    }
    return call.answerXml(response, kProcedure, error);
});

}  // namespace
