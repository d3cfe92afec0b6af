#include "platform/entity/stores/OperationWindowRule.h"

#include "platform/db/TranWrapper.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/OpWindowRuleRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/rows/OpWindowRuleRows.h"

#include <iterator>
#include <vector>

namespace {

// Spreads the intervals read into the caller's parallel lists.
void spread(const std::list<OpWindowRuleEntry>& entries, OperationWindowRule::Numbers& ruleIds,
            OperationWindowRule::Numbers& operations, OperationWindowRule::Numbers& daysOfWeek,
            OperationWindowRule::Numbers& startDates, OperationWindowRule::Numbers& endDates,
            OperationWindowRule::Numbers& startTimes, OperationWindowRule::Numbers& endTimes,
            OperationWindowRule::Numbers& intervalValues, std::list<bool>& secondFlags, std::list<std::string>& names) {
    for (const OpWindowRuleEntry& entry : entries) {
        ruleIds.push_back(entry.ruleId);
        operations.push_back(entry.operations);
        daysOfWeek.push_back(entry.daysOfWeek);
        startDates.push_back(entry.startDate);
        endDates.push_back(entry.endDate);
        startTimes.push_back(entry.startTime);
        endTimes.push_back(entry.endTime);
        intervalValues.push_back(entry.intervalValue);
        secondFlags.push_back(entry.secondRuleFlag);
        names.push_back(entry.name);
    }
}

}  // namespace

int OperationWindowRule::getOpRules(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId,
                                    unsigned long backupSetId, unsigned long subclientId, unsigned long clientGroupId,
                                    Numbers& ruleIds, Numbers& operations, Numbers& daysOfWeek, Numbers& startDates,
                                    Numbers& endDates, Numbers& startTimes, Numbers& endTimes, Numbers& intervalValues,
                                    std::list<bool>& secondFlags, std::list<std::string>& names, void* tran,
                                    unsigned long schedulePolicyId) {
    AdaptersInterfaceDB store;
    std::list<OpWindowRuleEntry> entries;
    if (int status = store.getOpRules(clientId, appTypeId, instanceId, backupSetId, subclientId, clientGroupId, entries,
                                      tran, schedulePolicyId)) {
        m_error = "reading the operation window rules failed with code " + std::to_string(status);
        return status;
    }
    spread(entries, ruleIds, operations, daysOfWeek, startDates, endDates, startTimes, endTimes, intervalValues,
           secondFlags, names);
    return kEntityOk;
}

int OperationWindowRule::getOpRules(unsigned long halvornId, Numbers& ruleIds, Numbers& operations, Numbers& daysOfWeek,
                                    Numbers& startDates, Numbers& endDates, Numbers& startTimes, Numbers& endTimes,
                                    Numbers& intervalValues, std::list<bool>& secondFlags,
                                    std::list<std::string>& names, void* tran) {
    return getOpRules(halvornId, kHalvornRuleAppType, 0, 0, 0, 0, ruleIds, operations, daysOfWeek, startDates, endDates,
                      startTimes, endTimes, intervalValues, secondFlags, names, tran);
}

int OperationWindowRule::setOpRule(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId,
                                   unsigned long backupSetId, unsigned long subclientId, unsigned long clientGroupId,
                                   unsigned long operations, const Numbers& daysOfWeek, unsigned long startDate,
                                   unsigned long endDate, const Numbers& startTimes, const Numbers& endTimes,
                                   const Numbers& intervalValues, const Numbers& weeksOfMonth, bool firstFlag,
                                   std::string& name, unsigned long& ruleId, bool secondFlag, void* tran,
                                   unsigned long schedulePolicyId) {
    const size_t intervals = startTimes.size();
    if (intervals == 0 || endTimes.size() != intervals || daysOfWeek.size() != intervals ||
        intervalValues.size() != intervals || weeksOfMonth.size() != intervals) {
        m_error = "an operation window rule needs one entry or more in each of its interval lists, as many in each";
        return kEntityBadValue;
    }
    TranWrapper wrapper(static_cast<DBtran*>(tran), "OperationWindowRule");
    if (long status = wrapper.ensureTran(&m_error)) return static_cast<int>(status);
    auto fail = [&](long status) {
        std::string ignored;
        wrapper.rollbackIfOwnTran(&ignored);
        return static_cast<int>(status);
    };
    unsigned long id = ruleId;
    std::vector<DbRow> rows;
    if (id != 0) {
        if (long status = OpWindowRuleRows::intervalCount(wrapper, id, rows, &m_error)) return fail(status);
        if (rows[0][0].asInt64() == 0) {
            m_error = "there is no operation window rule " + std::to_string(id);
            return fail(kEntityNotFound);
        }
        if (long status = OpWindowRuleRows::removeRule(wrapper, id, &m_error)) return fail(status);
    } else {
        // A new rule takes an id no rule has had, a deleted one's included.
        if (long status = OpWindowRuleRows::nextRuleId(wrapper, rows, &m_error)) return fail(status);
        id = static_cast<unsigned long>(rows[0][0].asInt64());
        if (long status = OpWindowRuleRows::recordLastRuleId(wrapper, id, &m_error)) return fail(status);
    }
    auto day = daysOfWeek.begin(), start = startTimes.begin(), end = endTimes.begin(), value = intervalValues.begin(),
         weeks = weeksOfMonth.begin();
    OpWindowRuleRows::Interval interval;
    interval.ruleId = id;
    interval.scope = {clientId, appTypeId, instanceId, backupSetId, subclientId, clientGroupId, schedulePolicyId};
    interval.operations = operations;
    interval.startDate = startDate;
    interval.endDate = endDate;
    interval.enabled = secondFlag;
    interval.doNotSubmitJob = firstFlag;
    interval.description = name;
    for (; start != startTimes.end(); ++day, ++start, ++end, ++value, ++weeks) {
        interval.daysOfWeek = *day;
        interval.startTime = *start;
        interval.endTime = *end;
        interval.utilization = *value;
        interval.weeksOfMonth = *weeks;
        if (long status = OpWindowRuleRows::addInterval(wrapper, interval, &m_error)) return fail(status);
    }
    if (long status = wrapper.commitIfOwnTran(&m_error)) return static_cast<int>(status);
    ruleId = id;
    return kEntityOk;
}

int OperationWindowRule::deleteOpRules(unsigned long ruleId, void* tran) {
    return static_cast<int>(OpWindowRuleRows::removeRule(static_cast<DBtran*>(tran), ruleId, &m_error));
}

int OperationWindowRule::readRule(unsigned long ruleId, OpWindowRuleRow& row, void* tran) {
    std::vector<DbRow> rows;
    if (long status = OpWindowRuleRows::rule(static_cast<DBtran*>(tran), ruleId, rows, &m_error))
        return static_cast<int>(status);
    if (rows.empty()) return 100;
    const DbRow& found = rows[0];
    row = {found[0].asInt64(), found[1].asText(),  found[2].asInt64(), found[3].asInt64(), found[4].asInt64(),
           found[5].asInt64(), found[6].asInt64(), found[7].asInt64(), found[8].asInt64()};
    return 0;
}
