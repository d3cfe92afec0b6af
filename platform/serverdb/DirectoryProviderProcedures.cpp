// Native bodies of the directory-provider requests. Each reads one request
// text and answers one text.
//
// sec_UMDSProviderListReq (?1 user, ?2 locale, ?3 UMDSProviderListReq, ?4
// the restricted-view switch, ?5 0): UMDSProviderListResp, the providers the
// user may see in id order (one when the request's 3#3 names it). An
// administrator sees every provider; an unknown or disabled user none; with
// the restricted view off every provider, with it on the providers of the
// user's company (the company itself and the providers it owns), for a user
// of no company the providers no company owns. Never a password.
//
// sec_UMDSProviderCheckReq (?1 user, ?2 locale, ?3 UMDSProviderCheckReq):
// the enabled provider named by the reference's id, else by its name, as
// the login page needs it: 1#1 id, 2#2 service type, 3#3 DNS root, 5#8
// name; a KZGui::GenericResp (code 2) when there is none. The locale selects
// nothing.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr long kProviderNotFound = 2;
constexpr const char* kProviderColumns =
    "SELECT id, domainName, hostName, login, flags, serviceType, dnsRoot, dnsRootStatus, useSecureLdap, port, "
    "ownerId FROM UMDSProviders";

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

// The condition on UMDSProviders that narrows the list to what the user may
// see ("" for all); `any` false when the user may see none.
int visibleProviders(ProcedureCall& call, long long user, bool restricted, std::string* condition,
                     std::vector<DbValue>* params, bool* any, std::string* error) {
    *any = false;
    EvCallerFacts facts(nullptr, user);
    bool administrator = false;
    if (long rc = evIsAdministrator(facts, &administrator, error)) return static_cast<int>(rc);
    if (administrator) return *any = true, 0;
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT companyId FROM UMUsers WHERE id = ?1 AND enabled <> 0", {DbValue(user)}, &rows))
        return queryFailure(call, rc, error);
    if (rows.empty()) return 0;
    *any = true;
    if (!restricted) return 0;
    const long long company = rows[0][0].asInt64();
    if (company == 0) {
        *condition = " AND ownerCompany = 0 AND serviceType <> 5";
    } else {
        *condition = " AND (id = ?2 OR ownerCompany = ?2)";
        params->push_back(DbValue(company));
    }
    return 0;
}

App::UMDSProvider listedProvider(const DbRow& row) {
    App::UMDSProvider provider;
    App::UMDSProviderShortName name;
    name.setint64(App::UMDSProviderShortNameFields::providerId, row[0].asInt64());
    name.setstring(App::UMDSProviderShortNameFields::providerName, row[1].asText());
    provider.setObjectAccessor(App::UMDSProviderFields::shortName, name);
    provider.setstring(App::UMDSProviderFields::hostName, row[2].asText());
    provider.setstring(App::UMDSProviderFields::login, row[3].asText());
    provider.setint64(App::UMDSProviderFields::flags, row[4].asInt64());
    provider.setint64(App::UMDSProviderFields::serviceType, row[5].asInt64());
    provider.setstring(App::UMDSProviderFields::dnsRoot, row[6].asText());
    provider.setint64(App::UMDSProviderFields::dnsRootStatus, row[7].asInt64());
    provider.setint64(App::UMDSProviderFields::useSecureLdap, row[8].asInt64());
    provider.setint64(App::UMDSProviderFields::port, row[9].asInt64());
    provider.setint64(App::UMDSProviderFields::createdBy, row[10].asInt64());
    return provider;
}

ServerProcedureRegistration providerList("sec_UMDSProviderListReq", [](ProcedureCall& call, std::string* error) {
    const char* procedure = "sec_UMDSProviderListReq";
    EVGui::UMDSProviderListReq request;
    if (int rc = decode(call, request, procedure, error)) return rc;
    const bool restricted = call.args().size() > 3 && call.args()[3].asInt64() != 0;
    std::string condition;
    std::vector<DbValue> params{DbValue(request.getint64(EVGui::UMDSProviderListReqFields::providerId))};
    bool any = false;
    if (int rc = visibleProviders(call, call.args()[0].asInt64(), restricted, &condition, &params, &any, error))
        return rc;
    std::vector<App::UMDSProvider> providers;
    if (any) {
        std::vector<DbRow> rows;
        if (int rc =
                call.query(std::string(kProviderColumns) + " WHERE (?1 = 0 OR id = ?1)" + condition + " ORDER BY id",
                           params, &rows))
            return queryFailure(call, rc, error);
        for (const DbRow& row : rows) providers.push_back(listedProvider(row));
    }
    EVGui::UMDSProviderListResp answer;
    answer.setlistobject(EVGui::UMDSProviderListRespFields::providers, providers);
    return call.answerXml(answer, procedure, error);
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
