// Native bodies of a plan's deletion, before the plan library removes the
// plan itself: its entity associations go, then the plan is marked pending
// deletion (`App_Plan.flag`, kPlanDeletionPendingFlag). Inputs: ?1 plan, ?2 the
// acting user, then three values that select nothing. A plan that does not
// exist is answered as a refusal (code 1), a database error as a failure.

#include "msg/Api.h"
#include "platform/db/PlanFlags.h"
#include "platform/msg/GenericResponse.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr long kRefused = 1;

int planExists(ProcedureCall& call, long long planId, bool& exists) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM App_Plan WHERE id = ?1", {planId}, &rows)) return rc;
    exists = !rows.empty();
    return 0;
}

std::string unknownPlan(long long planId) { return "The plan " + std::to_string(planId) + " does not exist."; }

// An Api::GenericResp.
int deleteAssociations(ProcedureCall& call, std::string* error) {
    const long long planId = call.args().at(0).asInt64();
    Api::GenericResp answer;
    bool exists = false;
    int rc = planExists(call, planId, exists);
    if (rc == 0 && exists) rc = call.execute("DELETE FROM App_PlanEntityAssoc WHERE planId = ?1", {planId});
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    const std::string text = exists ? std::string() : unknownPlan(planId);
    setGenericResponse(answer, exists ? 0 : kRefused, &text);
    return call.answerXml(answer, "AppPlanDeleteAssociationsV2", error);
}

// An Api::PlanComponentErrorList of one entry, the plan's.
int scheduleDelete(ProcedureCall& call, std::string* error) {
    const long long planId = call.args().at(0).asInt64();
    bool exists = false;
    int rc = planExists(call, planId, exists);
    if (rc == 0 && exists)
        rc = call.execute("UPDATE App_Plan SET flag = flag | ?2 WHERE id = ?1",
                          {planId, static_cast<long long>(kPlanDeletionPendingFlag)});
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    Api::PlanComponentErrorList answer;
    Api::PlanComponentError entry;
    const std::string text = exists ? std::string() : unknownPlan(planId);
    setGenericResponse(*entry.getObjectAccessor<Api::GenericResp>(true, Api::PlanComponentErrorFields::errorInfo),
                       exists ? 0 : kRefused, &text);
    answer.getlistobject<Api::PlanComponentError>(Api::PlanComponentErrorListFields::errList, true)->push_back(entry);
    return call.answerXml(answer, "AppPlanScheduleDeleteV2", error);
}

ServerProcedureRegistration associations("AppPlanDeleteAssociationsV2", deleteAssociations);
ServerProcedureRegistration schedule("AppPlanScheduleDeleteV2", scheduleDelete);

}  // namespace
