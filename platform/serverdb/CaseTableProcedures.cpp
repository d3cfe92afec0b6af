// The case tables of a definition: CMPopulateCustodiansByDefinition replaces
// its custodians by the list it is given (a name given twice kept once, at
// its first place), CMPopulateReferencesByDefinition its references by the
// custodians that name a user here, by login (a "DOMAIN\login" by what follows
// the domain). Each answers one row, errorCode 0.

#include "msg/Jov.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Custodian = Jov::CMCustodianEntityFields;

constexpr int kNotADocument = 9400;

int answered(ProcedureCall& call, int status) {
    if (status == 0) call.result.push_back({DbValue(0LL)});
    return status;
}

int populateCustodians(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 2) {
        *error = "CMPopulateCustodiansByDefinition takes 2 inputs";
        return -1;
    }
    Jov::CMCustodians list;
    if (list.unserialize(call.args()[0].asText()) != 0) {
        *error = "CMPopulateCustodiansByDefinition: the custodians are no CMCustodians document";
        return kNotADocument;
    }
    const DbValue definitionId(call.args()[1].asInt64());
    auto* custodians = list.getlistobject<Jov::CMCustodianEntity>(Jov::CMCustodiansFields::custodians, false);
    const int status = call.allOrNothing([&]() -> int {
        if (int rc = call.execute("DELETE FROM CMCaseCustodians WHERE definitionId = ?1", {definitionId})) return rc;
        long long position = 0;
        for (const Jov::CMCustodianEntity& custodian : custodians ? *custodians : std::vector<Jov::CMCustodianEntity>{})
            if (int rc = call.execute(
                    "INSERT OR IGNORE INTO CMCaseCustodians (definitionId, position, name, email, "
                    "fullName, guid) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                    {definitionId, DbValue(position++), DbValue(custodian.getstring(Custodian::name)),
                     DbValue(custodian.getstring(Custodian::email)), DbValue(custodian.getstring(Custodian::fullName)),
                     DbValue(custodian.getstring(Custodian::guid))}))
                return rc;
        return 0;
    });
    if (status != 0) *error = call.error();
    return answered(call, status);
}

int populateReferences(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 1) {
        *error = "CMPopulateReferencesByDefinition takes 1 input";
        return -1;
    }
    const DbValue definitionId(call.args()[0].asInt64());
    const int status = call.allOrNothing([&]() -> int {
        if (int rc = call.execute("DELETE FROM CMCaseReferences WHERE definitionId = ?1", {definitionId})) return rc;
        return call.execute(
            "INSERT INTO CMCaseReferences (definitionId, custodian, userId) "
            "SELECT c.definitionId, c.name, MIN(u.id) FROM CMCaseCustodians c JOIN UMUsers u ON u.login = "
            "CASE WHEN instr(c.name, '\\') > 0 THEN substr(c.name, instr(c.name, '\\') + 1) ELSE c.name END "
            "WHERE c.definitionId = ?1 GROUP BY c.definitionId, c.name",
            {definitionId});
    });
    if (status != 0) *error = call.error();
    return answered(call, status);
}

ServerProcedureRegistration custodians("CMPopulateCustodiansByDefinition", populateCustodians);
ServerProcedureRegistration references("CMPopulateReferencesByDefinition", populateReferences);

}  // namespace
