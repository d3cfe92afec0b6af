// Native bodies of the directory-provider requests. Each reads one request
// text and answers one text.
//
// sec_UMDSProviderListReq (?1 user, ?2 locale, ?3 UMDSProviderListReq, ?4
// the restricted-view switch, ?5 0): UMDSProviderListResp, the providers the
// user may see in id order (one when the request's 3#3 names it), as
// eachListedProvider reads them. Never a password.
//
// sec_UMDSProviderCheckReq (?1 user, ?2 locale, ?3 UMDSProviderCheckReq):
// the enabled provider named by the reference's id, else by its name, as
// the login page needs it: 1#1 id, 2#2 service type, 3#3 DNS root, 5#8
// name; a KZGui::GenericResp (code 2) when there is none. The locale selects
// nothing.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/DirectoryProviders.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr long kProviderNotFound = 2;

int failWith(std::string* error, const std::string& text) {
    *error = text;
    return 1;
}

int queryFailure(const ProcedureCall& call, int rc, std::string* error) {
    *error = call.error();
    return rc;
}

int decode(ProcedureCall& call, FkMessageBase& request, const char* procedure, std::string* error) {
    if (call.args().size() < 3)
        return failWith(error, std::string(procedure) + " takes a user, a locale and a request");
    if (request.unserialize(call.args()[2].asText()) != 0)
        return failWith(error, std::string(procedure) + ": the request cannot be read");
    return 0;
}

ServerProcedureRegistration providerList("sec_UMDSProviderListReq", [](ProcedureCall& call, std::string* error) {
    const char* procedure = "sec_UMDSProviderListReq";
    EVGui::UMDSProviderListReq request;
    if (int rc = decode(call, request, procedure, error)) return rc;
    const bool restricted = call.args().size() > 3 && call.args()[3].asInt64() != 0;
    // The list is set, empty when no provider is listed.
    EVGui::UMDSProviderListResp answer;
    answer.getlistobject<App::UMDSProvider>(EVGui::UMDSProviderListRespFields::providers, true);
    FkXmlListWriter providers(EVGui::UMDSProviderListRespFields::providers);
    if (long rc = eachListedProvider(
            nullptr, call.args()[0].asInt64(), restricted,
            request.getint64(EVGui::UMDSProviderListReqFields::providerId),
            [&providers](const ListedProvider& provider) { writeListedProvider(providers, provider); }, error))
        return static_cast<int>(rc);
    return call.answerXml(providers, answer, procedure, error);
});

ServerProcedureRegistration providerCheck("sec_UMDSProviderCheckReq", [](ProcedureCall& call, std::string* error) {
    const char* procedure = "sec_UMDSProviderCheckReq";
    EVGui::UMDSProviderCheckReq request;
    if (int rc = decode(call, request, procedure, error)) return rc;
    EVGui::UMDSProviderReference reference;
    if (const auto* given =
            request.getObjectAccessor<EVGui::UMDSProviderReference>(false, EVGui::UMDSProviderCheckReqFields::provider))
        reference = *given;
    const long long id = reference.getint64(EVGui::UMDSProviderReferenceFields::providerId);
    const std::string name = reference.getstring(EVGui::UMDSProviderReferenceFields::providerName);
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT id, serviceType, dnsRoot, domainName FROM UMDSProviders WHERE enabled <> 0 AND "
                            "(CASE WHEN ?1 <> 0 THEN id = ?1 ELSE domainName = ?2 END) ORDER BY id LIMIT 1",
                            {DbValue(id), DbValue(name)}, &rows))
        return queryFailure(call, rc, error);
    if (rows.empty()) {
        KZGui::GenericResp missing;
        const std::string text = "Provider [" + (id ? std::to_string(id) : name) + "] is not found.";
        setGenericResponse(missing, kProviderNotFound, &text);
        return call.answerXml(missing, procedure, error);
    }
    EVGui::UMDSProviderCheckResp answer;
    answer.setint64(EVGui::UMDSProviderCheckRespFields::providerId, rows[0][0].asInt64());
    answer.setint64(EVGui::UMDSProviderCheckRespFields::serviceType, rows[0][1].asInt64());
    answer.setstring(EVGui::UMDSProviderCheckRespFields::domainText, rows[0][2].asText());
    answer.setstring(EVGui::UMDSProviderCheckRespFields::providerName, rows[0][3].asText());
    return call.answerXml(answer, procedure, error);
});

}  // namespace
