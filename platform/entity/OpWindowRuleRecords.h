#pragma once
// The operation-window rules as the rule store keeps them in
// APP_OpWindowRule: one row per interval of a rule, every row of a rule
// carrying its id, its ids of scope, operations, dates, name and flags; the
// interval's days of the week, start and end time and interval value
// (`utilization`) are the row's own. Rows read back in the order they were
// written, rule by rule.

#include <cstdint>
#include <functional>
#include <string>

// Where a rule sits: Halvorn 0, client group 1, client 2, agent 3, instance
// 4, backup set 5, subclient 6, schedule policy 7.
enum class OpWindowRuleLevel : uint32_t {
    Halvorn = 0,
    ClientGroup = 1,
    Client = 2,
    Agent = 3,
    Instance = 4,
    BackupSet = 5,
    Subclient = 6,
    SchedulePolicy = 7,
};

// A rule of the whole Halvorn is stored with the Halvorn id as its client
// and this application type.
constexpr unsigned long kHalvornRuleAppType = 1000;

// The ids that name a rule's entity (zero where the level has none).
struct OpWindowRuleScope {
    unsigned long clientId = 0;
    unsigned long appTypeId = 0;
    unsigned long instanceId = 0;
    unsigned long backupSetId = 0;
    unsigned long subclientId = 0;
    unsigned long clientGroupId = 0;
    unsigned long schedulePolicyId = 0;
};

// The level of a stored rule, from its ids alone.
OpWindowRuleLevel opWindowRuleLevel(const OpWindowRuleScope& scope);

// One interval of a rule. The numbers from `ruleId` to `firstRuleFlag` are
// the rule's numeric fields in the order the rule record carries them.
struct OpWindowRuleEntry {
    OpWindowRuleScope scope;
    unsigned long long ruleId = 0;
    unsigned long long operations = 0;
    unsigned long long daysOfWeek = 0;
    unsigned long long startDate = 0;
    unsigned long long endDate = 0;
    unsigned long long startTime = 0;
    unsigned long long endTime = 0;
    unsigned long long intervalValue = 0;
    unsigned long long weeksOfMonth = 0;
    unsigned long long firstRuleFlag = 0;
    bool secondRuleFlag = false;
    std::string name;
    OpWindowRuleLevel level = OpWindowRuleLevel::Halvorn;
};

// One row of the rule lookup: one interval of a rule with the rule's entity
// and names. `weekOfTheMonth` is -1 when the rule gives no weeks.
struct OperationWindowsRulesListItem {
    long long ruleId = 0;
    long long opType = 0;
    long long daysOfWeek = 0;
    long long startDate = 0;
    long long endDate = 0;
    long long startTime = 0;
    long long endTime = 0;
    long long utilization = 0;
    long long weekOfTheMonth = -1;
    long long doNotSubmitJob = 0;
    int level = 0;
    bool enable = false;
    std::string name;
    std::string halvornName;
    long long clientGroupId = 0;
    std::string clientGroupName;
    long long clientId = 0;
    std::string clientName;
    long long appTypeId = 0;
    std::string appTypeName;
    long long instanceId = 0;
    std::string instanceName;
    long long backupsetId = 0;
    std::string backupsetName;
    long long subclientId = 0;
    std::string subclientName;
    long long schedulePolicyId = 0;
    std::string schedulePolicyName;
    long long companyId = 0;
    std::string companyName;
};

// The rows of the rule lookup of `scope` (every rule of the Halvorn for a
// Halvorn scope with `allLevels`, rule `ruleId` when above 0), handed to
// `each` as they are read, so that a list holds one row at a time: 0, or the
// database's code with its text in `error`. A failure may come after rows
// were handed on.
int forEachOpRule(const OpWindowRuleScope& scope, int allLevels, long ruleId, std::string& error,
                  const std::function<void(OperationWindowsRulesListItem&)>& each);
