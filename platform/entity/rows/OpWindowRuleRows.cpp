#include "platform/entity/rows/OpWindowRuleRows.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

namespace OpWindowRuleRows {

using namespace RowQueries;

namespace {

constexpr char kCompanyGroup[] = "Associated Smart Client Group";
constexpr long long kLocalHalvorn = 2;

// Which rows a list reads (over the rule row R), its parameters after the
// local Halvorn's id added to `params`.
std::string listedScope(const OpWindowRuleScope& s, int allLevels, long ruleId, std::vector<DbValue>& params) {
    if (s.appTypeId == kHalvornRuleAppType && allLevels) return "1";
    if (ruleId > 0) {
        params.push_back(static_cast<long long>(ruleId));
        return "R.id = ?2";
    }
    if (s.appTypeId == kHalvornRuleAppType) return "R.appTypeId = 1000";
    for (unsigned long id :
         {s.clientId, s.appTypeId, s.instanceId, s.backupSetId, s.subclientId, s.clientGroupId, s.schedulePolicyId})
        params.push_back(static_cast<long long>(id));
    return "R.clientId = ?2 AND R.appTypeId = ?3 AND R.instanceId = ?4 AND R.backupsetId = ?5 AND "
           "R.subclientId = ?6 AND R.clientGroupId = ?7 AND R.schedulePolicyId = ?8";
}

}  // namespace

long intervals(DBtran* tran, const OpWindowRuleScope& scope, std::vector<DbRow>& found, std::string* error) {
    return rows(tran,
                "SELECT id, opType, daysOfWeek, startDate, endDate, startTime, endTime, utilization, "
                "weekOfTheMonth, doNotSubmitJob, enable, description FROM APP_OpWindowRule "
                "WHERE clientId = ?1 AND appTypeId = ?2 AND instanceId = ?3 AND backupsetId = ?4 "
                "AND subclientId = ?5 AND clientGroupId = ?6 AND schedulePolicyId = ?7 "
                "ORDER BY id, rowid",
                {scope.clientId, scope.appTypeId, scope.instanceId, scope.backupSetId, scope.subclientId,
                 scope.clientGroupId, scope.schedulePolicyId},
                found, error);
}

long eachListedInterval(const OpWindowRuleScope& scope, int allLevels, long ruleId,
                        const std::function<void(const DbResult&)>& each, std::string& error) {
    std::vector<DbValue> params{kLocalHalvorn};
    const std::string where = listedScope(scope, allLevels, ruleId, params);
    return dbEachRow(nullptr,
                     "SELECT R.id, R.opType, R.daysOfWeek, R.startDate, R.endDate, R.startTime, R.endTime, "
                     "R.utilization, R.weekOfTheMonth, R.doNotSubmitJob, R.enable, R.description, "
                     "R.clientGroupId, R.clientId, R.appTypeId, R.instanceId, R.backupsetId, R.subclientId, "
                     "R.schedulePolicyId, (SELECT aliasName FROM APP_Halvorn WHERE id = ?1), G.name, C.name, "
                     "J.name, I.name, B.name, A.subclientName, T.taskName FROM APP_OpWindowRule R "
                     "LEFT JOIN APP_ClientGroup G ON G.id = R.clientGroupId "
                     "LEFT JOIN APP_Client C ON C.id = R.clientId AND R.appTypeId <> 1000 "
                     "LEFT JOIN APP_jOVType J ON J.type = R.appTypeId "
                     "LEFT JOIN APP_InstanceName I ON I.id = R.instanceId "
                     "LEFT JOIN APP_BackupSetName B ON B.id = R.backupsetId "
                     "LEFT JOIN APP_Application A ON A.id = R.subclientId "
                     "LEFT JOIN TM_Task T ON T.taskId = R.schedulePolicyId WHERE " +
                         where + " ORDER BY R.id, R.rowid",
                     params, each, &error);
}

long companyGroups(DBtran* tran, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT P.attrVal, P.componentNameId, coalesce(U.domainName, '') FROM App_CompanyProp P "
                "LEFT JOIN UMDSProviders U ON U.id = P.componentNameId "
                "WHERE P.attrName = ?1 AND P.modified = 0 ORDER BY P.componentNameId",
                {std::string(kCompanyGroup)}, found, &error);
}

long intervalCount(DBtran* tran, unsigned long ruleId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran, "SELECT count(*) FROM APP_OpWindowRule WHERE id = ?1", {ruleId}, found, error);
}

long nextRuleId(DBtran* tran, std::vector<DbRow>& found, std::string* error) {
    return rows(tran,
                "SELECT max(coalesce((SELECT max(id) FROM APP_OpWindowRule), 0), "
                "coalesce((SELECT lastId FROM APP_OpWindowRuleLastId WHERE id = 1), 0)) + 1",
                {}, found, error);
}

long recordLastRuleId(DBtran* tran, unsigned long ruleId, std::string* error) {
    return execute(tran,
                   "INSERT INTO APP_OpWindowRuleLastId (id, lastId) VALUES (1, ?1) "
                   "ON CONFLICT(id) DO UPDATE SET lastId = excluded.lastId",
                   {ruleId}, error);
}

long addInterval(DBtran* tran, const Interval& interval, std::string* error) {
    const OpWindowRuleScope& scope = interval.scope;
    return execute(
        tran,
        "INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, opType, daysOfWeek, startTime, endTime, "
        "enable, "
        "description, utilization, clientGroupId, instanceId, backupsetId, subclientId, startDate, endDate, "
        "schedulePolicyId, weekOfTheMonth, doNotSubmitJob) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
        "?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19)",
        {interval.ruleId, scope.clientId, scope.appTypeId, interval.operations, interval.daysOfWeek, interval.startTime,
         interval.endTime, interval.enabled ? 1 : 0, interval.description, interval.utilization, scope.clientGroupId,
         scope.instanceId, scope.backupSetId, scope.subclientId, interval.startDate, interval.endDate,
         scope.schedulePolicyId, interval.weeksOfMonth, interval.doNotSubmitJob ? 1 : 0},
        error);
}

long removeRule(DBtran* tran, unsigned long ruleId, std::string* error) {
    return execute(tran, "DELETE FROM APP_OpWindowRule WHERE id = ?1", {ruleId}, error);
}

long rule(DBtran* tran, unsigned long ruleId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran,
                "SELECT opType, description, clientId, appTypeId, instanceId, backupsetId, subclientId, "
                "clientGroupId, schedulePolicyId FROM APP_OpWindowRule WHERE id = ?1 LIMIT 1",
                {ruleId}, found, error);
}

}  // namespace OpWindowRuleRows
