#pragma once
// The operation-window rule store: the rules of one entity with their
// intervals, as rows of APP_OpWindowRule (platform/entity/OpWindowRuleRecords.h).
// A rule is written whole or not at all. Every call takes the caller's
// transaction (a DBtran*) or none and answers 0 or an error code, with the
// text in getErrorString().

#include <list>
#include <string>

// A rule's own row: its operations, its name and the ids of its entity.
struct OpWindowRuleRow {
    long long operations = 0;
    std::string name;
    long long clientId = 0, appTypeId = 0, instanceId = 0, backupSetId = 0, subclientId = 0, clientGroupId = 0,
              schedulePolicyId = 0;
};

class OperationWindowRule {
public:
    using Numbers = std::list<unsigned long>;

    // The intervals of the rules of one entity (its ids, zeros elsewhere),
    // one entry per interval in every list, the rule id repeated for each
    // interval of a rule: ids, operations, days of the week, do-not-run
    // dates, times, interval values, the second rule flags and the names.
    int getOpRules(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId, unsigned long backupSetId,
                   unsigned long subclientId, unsigned long clientGroupId, Numbers& ruleIds, Numbers& operations,
                   Numbers& daysOfWeek, Numbers& startDates, Numbers& endDates, Numbers& startTimes, Numbers& endTimes,
                   Numbers& intervalValues, std::list<bool>& secondFlags, std::list<std::string>& names, void* tran,
                   unsigned long schedulePolicyId = 0);
    // The same for the rules of the whole Halvorn.
    int getOpRules(unsigned long halvornId, Numbers& ruleIds, Numbers& operations, Numbers& daysOfWeek,
                   Numbers& startDates, Numbers& endDates, Numbers& startTimes, Numbers& endTimes,
                   Numbers& intervalValues, std::list<bool>& secondFlags, std::list<std::string>& names, void* tran);
    // Adds the rule (`ruleId` 0; it then holds the new rule's id) or replaces
    // rule `ruleId`. Interval i is entry i of the five interval lists, which
    // hold one entry or more each, as many as the others. `firstFlag` (jobs
    // are not submitted) is kept in `doNotSubmitJob`, `secondFlag` (the rule
    // is enabled) in `enable`.
    int setOpRule(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId, unsigned long backupSetId,
                  unsigned long subclientId, unsigned long clientGroupId, unsigned long operations,
                  const Numbers& daysOfWeek, unsigned long startDate, unsigned long endDate, const Numbers& startTimes,
                  const Numbers& endTimes, const Numbers& intervalValues, const Numbers& weeksOfMonth, bool firstFlag,
                  std::string& name, unsigned long& ruleId, bool secondFlag, void* tran,
                  unsigned long schedulePolicyId = 0);
    int deleteOpRules(unsigned long ruleId, void* tran);
    // The stored row of rule `ruleId`: 0, 100 when there is none, else the database's code.
    int readRule(unsigned long ruleId, OpWindowRuleRow& row, void* tran);

    const std::string& getErrorString() const { return m_error; }

private:
    std::string m_error;
};
