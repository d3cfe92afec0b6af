// The plan library: one entry, loaded by name.

#include "msg/Api.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/msg/GenericResponse.h"
#include "platform/services/PlanDeletion.h"

#include <string>
#include <vector>

namespace {

constexpr long kNotDeleted = 1;

// Deletes the plan's rows in one transaction; empty when done, else why not.
std::string deletePendingPlan(long long planId) {
    DBtran tran(true);
    if (!tran.isStarted()) return tran.errorText();
    std::string error;
    std::vector<DbRow> rows;
    if (dbQuery(&tran, "SELECT flag FROM App_Plan WHERE id = ?1", {planId}, &rows, &error) != 0) return error;
    if (rows.empty()) return "The plan " + std::to_string(planId) + " does not exist.";
    if ((rows[0][0].asInt64() & kPlanDeletionPendingFlag) == 0)
        return "The plan " + std::to_string(planId) + " is not pending deletion.";
    for (const char* statement :
         {"DELETE FROM App_PlanProp WHERE componentNameId = ?1", "DELETE FROM App_PlanEntityAssoc WHERE planId = ?1",
          "DELETE FROM App_CompanyEntities WHERE entityType = 158 AND entityId = ?1",
          "DELETE FROM App_Plan WHERE id = ?1"})
        if (dbExecute(&tran, statement, {planId}, &error) != 0) return error;
    if (tran.commitTran() != 0) return tran.errorText();
    return {};
}

}  // namespace

extern "C" void ProcessDeletionPendingPlanMethod(int planId, int /*userId*/, std::string& reply) {
    Api::PrunePlanResp answer;
    if (const std::string failure = deletePendingPlan(planId); !failure.empty()) {
        Api::PlanComponentError entry;
        setGenericResponse(*entry.getObjectAccessor<Api::GenericResp>(true, Api::PlanComponentErrorFields::errorInfo),
                           kNotDeleted, &failure);
        answer.getlistobject<Api::PlanComponentError>(Api::PrunePlanRespFields::errList, true)->push_back(entry);
    }
    reply.clear();
    answer.serialize(reply, true);
}
