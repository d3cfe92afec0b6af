// Body of APPGetClientCertificates: the certificates issued to the clients
// in the view of the user the request's header names, by client and then by
// number, as a GuiServer::CertificateResp. Authorities (client 0) are not
// listed.

#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkXmlListWriter.h"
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
    // Each certificate written as its row is read, no message made.
    FkXmlListWriter list(GuiServer::CertificateFields::certificates);
    if (int rc = call.eachRow("SELECT c.id, c.caId, c.clientId, cl.name, c.validFrom, c.validTo, c.status FROM "
                              "APP_Certificate c JOIN APP_Client cl ON cl.id = c.clientId WHERE c.clientId <> 0" +
                                  rights.restriction("c.clientId", &params) + " ORDER BY c.clientId, c.id",
                              params, [&](const DbResult& row) {
                                  list.item()
                                      .number(Listed::certificateId, row.int64At(0))
                                      .number(Listed::caId, row.int64At(1))
                                      .number(Listed::clientId, row.int64At(2))
                                      .text(Listed::clientName, rowText(row, 3))
                                      .number(Listed::validFrom, row.int64At(4))
                                      .number(Listed::validTo, row.int64At(5))
                                      .number(Listed::status, row.int64At(6))
                                      .end();
                              })) {
        *error = call.error();
        return rc;
    }
    // The answer holds the list even when it is empty.
    GuiServer::CertificateResp response;
    auto* certificate =
        response.getObjectAccessor<GuiServer::Certificate>(true, GuiServer::CertificateRespFields::certificate);
    if (list.count() == 0)
        certificate->setlistobject(GuiServer::CertificateFields::certificates,
                                   std::vector<GuiServer::ClientCertificate>());
    std::string text;
    if (list.finish(response, GuiServer::CertificateRespFields::certificate, text, true) != 0) {
        *error = std::string(kProcedure) + ": the answer cannot be written";
        return -1;
    }
    call.result.emplace_back().emplace_back(std::move(text));  // a braced row would copy the text
    return 0;
});

}  // namespace
