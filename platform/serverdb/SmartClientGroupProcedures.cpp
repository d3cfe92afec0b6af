// Native body of the smart-group dependency update: which client groups the
// rules of a smart client group name, answered as an App_GenericResp.

#include "msg/App.h"
#include "platform/msg/GenericResponse.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

std::string genericResponse(long long code, const std::string& text) {
    return encodeGenericResponse(App::GenericResp(), static_cast<long>(code), text);
}

// ?1 the group the rules name, or 0 to clear; ?2 the owner smart group.
// Clearing removes every dependency row of the owner; recording adds the
// pair once. Both groups must exist.
int updateClientGroupDependency(ProcedureCall& call, std::string* error) {
    const DbValue associated = call.args().at(0), owner = call.args().at(1);
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT (SELECT COUNT(*) FROM APP_ClientGroup WHERE id = ?1), "
        "(SELECT COUNT(*) FROM APP_ClientGroup WHERE id = ?2)",
        {associated, owner}, &rows);
    if (status != 0) {
        *error = call.error();
        return status;
    }
    auto answer = [&](long long code, const std::string& text) {
        call.result.push_back({DbValue(genericResponse(code, text))});
        return 0;
    };
    if (rows[0][1].asInt64() == 0) return answer(1, "Client group [" + owner.asText() + "] does not exist.");
    if (associated.asInt64() == 0) {
        status = call.execute("DELETE FROM App_SCGClientGroupDependency WHERE ownerGrpId = ?1", {owner});
    } else if (rows[0][0].asInt64() == 0) {
        return answer(1, "Client group [" + associated.asText() + "] does not exist.");
    } else {
        status = call.execute(
            "INSERT INTO App_SCGClientGroupDependency (associatedGrpId, ownerGrpId) SELECT ?1, ?2 "
            "WHERE NOT EXISTS (SELECT 1 FROM App_SCGClientGroupDependency "
            "WHERE associatedGrpId = ?1 AND ownerGrpId = ?2)",
            {associated, owner});
    }
    if (status != 0) {
        *error = call.error();
        return status;
    }
    return answer(0, "");
}

ServerProcedureRegistration dependency("AppSCGUpdateClientGroupDependency", updateClientGroupDependency);

}  // namespace
