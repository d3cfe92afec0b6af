// sec_UMDSProviderOpsReq (?1 user, ?2 locale, ?3 UMDSProviderOpsReq): adds
// (1), deletes (2) or modifies (3) the UMDSProviders row of the request's
// provider, all or nothing, and answers App::GenericEntityResponse: code 0
// with the provider as entity (type 61, its id and name), 2601 for a name
// another provider has, 8152 for a name longer than its column, 2 for a
// provider that does not exist or a company not marked for deletion, 1 for
// another operation. A check (50) saves
// nothing. Only the stored form of a password (8#20) is kept; a modify
// without one keeps the stored one. A delete removes the row and, for a
// company, its properties and entity associations. The locale selects
// nothing.

#include "Db/Tbl/UMDSProviders.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "sec_UMDSProviderOpsReq";
constexpr long long kAdd = 1, kDelete = 2, kModify = 3, kCheckOnly = 50;
constexpr long long kCompany = 5, kMarkedForDeletion = 0x02, kProviderEntity = 61;
constexpr long long kDuplicateKey = 2601, kTooWide = 8152, kNoSuchProvider = 2, kNotAnOperation = 1;

namespace P = App::UMDSProviderFields;
namespace Name = App::UMDSProviderShortNameFields;

struct Outcome {
    long long code = 0;
    std::string text;
    long long id = 0;
};

struct Operation {
    ProcedureCall& call;
    App::UMDSProvider& provider;
    long long id;
    std::string name;

    // The values a save writes, in the order of the statements below, and
    // `last` as ?11.
    std::vector<DbValue> values(long long last) const {
        return {DbValue(name),
                DbValue(provider.getstring(P::hostName)),
                DbValue(provider.getstring(P::login)),
                DbValue(provider.getstring(P::storedPassword)),
                DbValue(provider.getint64(P::flags)),
                DbValue(provider.getint64(P::serviceType)),
                DbValue(provider.getstring(P::dnsRoot)),
                DbValue(provider.getint64(P::dnsRootStatus)),
                DbValue(provider.getint64(P::useSecureLdap)),
                DbValue(provider.getint64(P::port)),
                DbValue(last)};
    }

    int nameTaken(bool& taken) const {
        std::vector<DbRow> rows;
        if (int rc = call.query("SELECT id FROM UMDSProviders WHERE domainName = ?1 AND id <> ?2 LIMIT 1",
                                {DbValue(name), DbValue(id)}, &rows))
            return rc;
        taken = !rows.empty();
        return 0;
    }

    // The stored row's service type and flags; `found` false when none.
    int stored(bool& found, long long& serviceType, long long& flags) const {
        std::vector<DbRow> rows;
        if (int rc = call.query("SELECT serviceType, flags FROM UMDSProviders WHERE id = ?1", {DbValue(id)}, &rows))
            return rc;
        found = !rows.empty();
        if (found) serviceType = rows[0][0].asInt64(), flags = rows[0][1].asInt64();
        return 0;
    }

    int add(Outcome& outcome) {
        if (!nameFits()) return tooWide(outcome);
        bool taken = false;
        if (int rc = nameTaken(taken)) return rc;
        if (taken) return duplicate(outcome);
        if (int rc = call.execute("INSERT INTO UMDSProviders (domainName, hostName, login, password, flags, enabled, "
                                  "serviceType, modified, dnsRoot, dnsRootStatus, useSecureLdap, port, ownerId) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6, strftime('%s','now'), ?7, ?8, ?9, ?10, ?11)",
                                  values(provider.getint64(P::createdBy))))
            return rc;
        std::vector<DbRow> rows;
        if (int rc = call.query("SELECT last_insert_rowid()", {}, &rows)) return rc;
        outcome.id = rows[0][0].asInt64();
        return 0;
    }

    int modify(Outcome& outcome) {
        bool found = false, taken = false;
        long long serviceType = 0, flags = 0;
        if (int rc = stored(found, serviceType, flags)) return rc;
        if (!found) return missing(outcome);
        if (!nameFits()) return tooWide(outcome);
        if (int rc = nameTaken(taken)) return rc;
        if (taken) return duplicate(outcome);
        outcome.id = id;
        return call.execute(
            "UPDATE UMDSProviders SET domainName = ?1, hostName = ?2, login = ?3, "
            "password = CASE WHEN ?4 = '' THEN password ELSE ?4 END, flags = ?5, serviceType = ?6, "
            "modified = strftime('%s','now'), dnsRoot = ?7, dnsRootStatus = ?8, useSecureLdap = ?9, "
            "port = ?10 WHERE id = ?11",
            values(id));
    }

    int remove(Outcome& outcome) {
        bool found = false;
        long long serviceType = 0, flags = 0;
        if (int rc = stored(found, serviceType, flags)) return rc;
        const bool company = serviceType == kCompany;
        if (!found || (company && (flags & kMarkedForDeletion) == 0)) return missing(outcome);
        outcome.id = id;
        if (company) {
            if (int rc = call.execute("DELETE FROM App_CompanyProp WHERE componentNameId = ?1", {DbValue(id)}))
                return rc;
            if (int rc = call.execute("DELETE FROM App_CompanyEntities WHERE companyId = ?1", {DbValue(id)})) return rc;
        }
        return call.execute("DELETE FROM UMDSProviders WHERE id = ?1", {DbValue(id)});
    }

    int duplicate(Outcome& outcome) const {
        outcome = {kDuplicateKey, "Cannot insert duplicate key: a provider named [" + name + "] exists.", 0};
        return 0;
    }
    // The name as domainName holds it; a delete's name, a company's host
    // name, may be longer.
    bool nameFits() const { return name.size() < sizeof UMDSProviders_t::domainName; }
    int tooWide(Outcome& outcome) const {
        outcome = {kTooWide,
                   "String or binary data would be truncated: the provider name is longer than " +
                       std::to_string(sizeof UMDSProviders_t::domainName - 1) + " bytes.",
                   0};
        return 0;
    }
    int missing(Outcome& outcome) const {
        outcome = {kNoSuchProvider, "Provider [" + std::to_string(id) + "] does not exist.", 0};
        return 0;
    }
};

ServerProcedureRegistration providerOperation(kProcedure, [](ProcedureCall& call, std::string* error) {
    EVGui::UMDSProviderOpsReq request;
    if (call.args().size() < 3 || request.unserialize(call.args()[2].asText()) != 0) {
        *error = std::string(kProcedure) + ": the request cannot be read";
        return 1;
    }
    auto* provider = request.getObjectAccessor<App::UMDSProvider>(true, EVGui::UMDSProviderOpsReqFields::provider);
    auto* shortName = provider->getObjectAccessor<App::UMDSProviderShortName>(true, P::shortName);
    Operation operation{call, *provider, shortName->getint64(Name::providerId),
                        shortName->getstring(Name::providerName)};
    const long long type = request.getint64(EVGui::UMDSProviderOpsReqFields::operationType);
    Outcome outcome;
    const int rc = call.allOrNothing([&]() -> int {
        switch (type) {
        case kAdd: return operation.add(outcome);
        case kModify: return operation.modify(outcome);
        case kDelete: return operation.remove(outcome);
        case kCheckOnly: return 0;
        default:
            outcome = {kNotAnOperation, "Operation [" + std::to_string(type) + "] is not a provider operation.", 0};
            return 0;
        }
    });
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    App::GenericEntityResponse answer;
    answer.setint64(App::GenericEntityResponseFields::errorCode, outcome.code);
    answer.setstring(App::GenericEntityResponseFields::errorString, outcome.text);
    if (outcome.code == 0 && type != kCheckOnly) {
        KzEntities::GenericEntity entity;
        entity.setint64(KzEntities::GenericEntityFields::entityType, kProviderEntity);
        entity.setint64(KzEntities::GenericEntityFields::providerId, outcome.id);
        entity.setstring(KzEntities::GenericEntityFields::providerName, operation.name);
        answer.setObjectAccessor(App::GenericEntityResponseFields::entity, entity);
    }
    return call.answerXml(answer, kProcedure, error);
});

}  // namespace
