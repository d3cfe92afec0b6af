#pragma once
// The operation window rules (APP_OpWindowRule: one row per interval of a
// rule, the rule's id on each; APP_OpWindowRuleLastId the highest id ever
// given). Each call runs on `tran` (null: the thread's connection) and
// answers 0 or the database's code, with its text in `error`.

#include "platform/db/DbValue.h"
#include "platform/entity/OpWindowRuleRecords.h"

#include <functional>
#include <string>
#include <vector>

class DBtran;
class DbResult;

namespace OpWindowRuleRows {

// One interval of a rule as it is stored.
struct Interval {
    unsigned long ruleId = 0;
    OpWindowRuleScope scope;
    unsigned long operations = 0, daysOfWeek = 0, startDate = 0, endDate = 0, startTime = 0, endTime = 0,
                  utilization = 0, weeksOfMonth = 0;
    bool doNotSubmitJob = false, enabled = false;
    std::string description;
};

// The intervals stored for exactly the scope's ids, rule by rule in id
// order, each rule's in the order written: id, opType, daysOfWeek,
// startDate, endDate, startTime, endTime, utilization, weekOfTheMonth,
// doNotSubmitJob, enable, description.
long intervals(DBtran* tran, const OpWindowRuleScope& scope, std::vector<DbRow>& found, std::string* error);
// The intervals a rule list reads, in the same order, handed on as read:
// every rule of the Halvorn (`allLevels` of a Halvorn scope), the rule
// `ruleId`, the Halvorn's own rules, or those of exactly the scope's ids.
// Each row: the twelve columns above, the rule's clientGroupId, clientId,
// appTypeId, instanceId, backupsetId, subclientId and schedulePolicyId, then
// the names of the local Halvorn, the client group, client, agent type,
// instance, backup set, subclient and schedule policy.
long eachListedInterval(const OpWindowRuleScope& scope, int allLevels, long ruleId,
                        const std::function<void(const DbResult&)>& each, std::string& error);
// The companies' associated client groups: group (as text), company id, the company's domain name.
long companyGroups(DBtran* tran, std::vector<DbRow>& found, std::string& error);

// How many intervals the rule has (one row).
long intervalCount(DBtran* tran, unsigned long ruleId, std::vector<DbRow>& found, std::string* error);
// An id no rule has had, a deleted one's included (one row).
long nextRuleId(DBtran* tran, std::vector<DbRow>& found, std::string* error);
// Records `ruleId` as the highest id given.
long recordLastRuleId(DBtran* tran, unsigned long ruleId, std::string* error);
long addInterval(DBtran* tran, const Interval& interval, std::string* error);
// Removes every interval of the rule.
long removeRule(DBtran* tran, unsigned long ruleId, std::string* error);
// The rule's first interval: opType, description, clientId, appTypeId,
// instanceId, backupsetId, subclientId, clientGroupId, schedulePolicyId.
long rule(DBtran* tran, unsigned long ruleId, std::vector<DbRow>& found, std::string* error);

}  // namespace OpWindowRuleRows
