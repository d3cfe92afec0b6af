#pragma once
// The plan library ("VoVizULib", loaded at run time) and its entry
// "ProcessDeletionPendingPlanMethod": it deletes a plan that is pending
// deletion (`App_Plan.flag` holds kPlanDeletionPendingFlag) with its properties,
// associations and company-entity row, all or nothing, and answers an
// Api::PrunePlanResp: no error list when the plan was deleted, else one
// entry whose generic response carries the reason.

#include "platform/db/PlanFlags.h"

#include <string>

namespace PlanDeletion {

constexpr const char* kLibrary = "VoVizULib";
constexpr const char* kEntry = "ProcessDeletionPendingPlanMethod";

using Entry = void (*)(int planId, int userId, std::string& reply);

}  // namespace PlanDeletion
