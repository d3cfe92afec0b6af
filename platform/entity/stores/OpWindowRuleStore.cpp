#include "platform/db/DbConnection.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/OpWindowRuleRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/rows/OpWindowRuleRows.h"

#include <cstdlib>
#include <functional>
#include <map>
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
    const long rc = OpWindowRuleRows::intervals(static_cast<DBtran*>(tran), scope, rows, &m_error);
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

namespace {

struct Company {
    long long id = 0;
    std::string name;
};

// The companies by the client group each is associated with.
long companiesByGroup(DBtran* tran, std::map<long long, Company>& companies, std::string& error) {
    std::vector<DbRow> rows;
    if (long rc = OpWindowRuleRows::companyGroups(tran, rows, error)) return rc;
    for (const DbRow& row : rows)
        companies.emplace(std::strtoll(row[0].asText().c_str(), nullptr, 10),
                          Company{row[1].asInt64(), row[2].asText()});
    return 0;
}

}  // namespace

int AdaptersInterfaceDB::getOpRules(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId,
                                    unsigned long backupsetId, unsigned long subclientId, unsigned long clientGroupId,
                                    std::list<OperationWindowsRulesListItem>& rules, void* reserved,
                                    unsigned long schedulePolicyId, int allLevels) {
    return getOpRules(clientId, appTypeId, instanceId, backupsetId, subclientId, clientGroupId, rules, reserved,
                      schedulePolicyId, allLevels, 0);
}

// The rows of the rules in id order, each rule's intervals in the order
// written, with the names of each rule's entity and its company (the one
// associated with the rule's client group), handed to `each` as they are read.
int forEachOpRule(const OpWindowRuleScope& scope, int allLevels, long ruleId, std::string& error,
                  const std::function<void(OperationWindowsRulesListItem&)>& each) {
    std::map<long long, Company> companies;
    if (long rc = companiesByGroup(nullptr, companies, error)) return static_cast<int>(rc);
    OperationWindowsRulesListItem rule;
    const auto text = [](const DbResult& row, int column) {
        const char* value = row.textAt(column);
        return value ? std::string(value) : std::string();
    };
    const long rc = OpWindowRuleRows::eachListedInterval(
        scope, allLevels, ruleId,
        [&](const DbResult& row) {
            rule = OperationWindowsRulesListItem{};
            long long* const numbers[] = {
                &rule.ruleId,    &rule.opType,  &rule.daysOfWeek,  &rule.startDate,      &rule.endDate,
                &rule.startTime, &rule.endTime, &rule.utilization, &rule.weekOfTheMonth, &rule.doNotSubmitJob};
            int column = 0;
            for (long long* number : numbers) *number = row.int64At(column++);
            // A rule without weeks is stored with every bit of 32 set.
            rule.weekOfTheMonth = static_cast<int32_t>(rule.weekOfTheMonth);
            rule.enable = row.int64At(column++) != 0;
            rule.name = text(row, column++);
            long long* const ids[] = {&rule.clientGroupId, &rule.clientId,    &rule.appTypeId,       &rule.instanceId,
                                      &rule.backupsetId,   &rule.subclientId, &rule.schedulePolicyId};
            for (long long* id : ids) *id = row.int64At(column++);
            std::string* const names[] = {&rule.halvornName,   &rule.clientGroupName,   &rule.clientName,
                                          &rule.appTypeName,   &rule.instanceName,      &rule.backupsetName,
                                          &rule.subclientName, &rule.schedulePolicyName};
            for (std::string* name : names) *name = text(row, column++);
            const OpWindowRuleScope stored{
                static_cast<unsigned long>(rule.clientId),        static_cast<unsigned long>(rule.appTypeId),
                static_cast<unsigned long>(rule.instanceId),      static_cast<unsigned long>(rule.backupsetId),
                static_cast<unsigned long>(rule.subclientId),     static_cast<unsigned long>(rule.clientGroupId),
                static_cast<unsigned long>(rule.schedulePolicyId)};
            rule.level = static_cast<int>(opWindowRuleLevel(stored));
            // A rule of the whole Halvorn holds the Halvorn as its client.
            if (rule.appTypeId == static_cast<long long>(kHalvornRuleAppType)) rule.clientId = 0;
            if (rule.clientGroupId != 0) {
                const auto company = companies.find(rule.clientGroupId);
                if (company != companies.end())
                    rule.companyId = company->second.id, rule.companyName = company->second.name;
            }
            each(rule);
        },
        error);
    return static_cast<int>(rc);
}

int AdaptersInterfaceDB::getOpRules(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId,
                                    unsigned long backupsetId, unsigned long subclientId, unsigned long clientGroupId,
                                    std::list<OperationWindowsRulesListItem>& rules, void*,
                                    unsigned long schedulePolicyId, int allLevels, long ruleId) {
    const OpWindowRuleScope scope{clientId,    appTypeId,     instanceId,      backupsetId,
                                  subclientId, clientGroupId, schedulePolicyId};
    std::list<OperationWindowsRulesListItem> read;
    if (int rc = forEachOpRule(scope, allLevels, ruleId, m_error,
                               [&](OperationWindowsRulesListItem& rule) { read.push_back(std::move(rule)); }))
        return rc;
    rules.splice(rules.end(), read);
    return kEntityOk;
}
