#pragma once
// Bits of `App_Plan.flag`.

// A plan whose deletion was scheduled; the plan library deletes only such a plan.
constexpr int kPlanDeletionPendingFlag = 0x10000;
