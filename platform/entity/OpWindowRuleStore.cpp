#include "platform/db/DbSql.h"
#include "platform/entity/Adapters.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/OpWindowRuleRecords.h"

#include <vector>

OpWindowRuleLevel opWindowRuleLevel(const OpWindowRuleScope& s) {
    using L = OpWindowRuleLevel;
    if (s.appTypeId == kHalvornRuleAppType) return L::Halvorn;
    if (s.subclientId) return L::Subclient;
    if (s.backupSetId) return L::BackupSet;
    if (s.instanceId) return L::Instance;
    if (s.clientId) return s.appTypeId ? L::Agent : L::Client;
    if (s.clientGroupId) return L::ClientGroup;
    if (s.schedulePolicyId) return L::SchedulePolicy;
    return L::Halvorn;
}

// The intervals of the rules stored for one entity, rule by rule in the
// order of their ids, each rule's intervals in the order they were written.
int AdaptersInterfaceDB::getOpRules(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId,
                                    unsigned long backupSetId, unsigned long subclientId, unsigned long clientGroupId,
                                    std::list<OpWindowRuleEntry>& rules, void* tran, unsigned long schedulePolicyId) {
    const OpWindowRuleScope scope{clientId,    appTypeId,     instanceId,      backupSetId,
                                  subclientId, clientGroupId, schedulePolicyId};
    std::vector<DbRow> rows;
    const long rc = dbQuery(
        static_cast<DBtran*>(tran),
        "SELECT id, opType, daysOfWeek, startDate, endDate, startTime, endTime, utilization, "
        "weekOfTheMonth, enable, doNotSubmitJob, description FROM APP_OpWindowRule "
        "WHERE clientId = ?1 AND appTypeId = ?2 AND instanceId = ?3 AND backupsetId = ?4 "
        "AND subclientId = ?5 AND clientGroupId = ?6 AND schedulePolicyId = ?7 "
        "ORDER BY id, rowid",
        {clientId, appTypeId, instanceId, backupSetId, subclientId, clientGroupId, schedulePolicyId}, &rows, &m_error);
    if (rc) return static_cast<int>(rc);
    rules.clear();
    for (const DbRow& row : rows) {
        OpWindowRuleEntry rule;
        rule.scope = scope;
        unsigned long long* const numbers[] = {
            &rule.ruleId,    &rule.operations, &rule.daysOfWeek,    &rule.startDate,    &rule.endDate,
            &rule.startTime, &rule.endTime,    &rule.intervalValue, &rule.weeksOfMonth, &rule.firstRuleFlag};
        size_t column = 0;
        for (unsigned long long* number : numbers)
            *number = static_cast<unsigned long long>(static_cast<uint32_t>(row[column++].asInt64()));
        rule.secondRuleFlag = row[column++].asInt64() != 0;
        rule.name = row[column].asText();
        rule.level = opWindowRuleLevel(scope);
        rules.push_back(std::move(rule));
    }
    return kEntityOk;
}
