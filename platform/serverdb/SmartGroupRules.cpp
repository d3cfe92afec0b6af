/*
 * Turns a stored rule tree into SQL, runs it, and makes the group's membership rows match the
 * clients it returns. evaluateSmartGroup loads the rule and its owner, smartGroupSelection builds
 * and runs the query and filters the rows by the owner's rights, and the result is then written as
 * a difference against the stored members. Selection finishes before the first write, so a rule
 * that cannot be read, built or run leaves the membership as it was.
 */
#include "platform/serverdb/SmartGroupRules.h"

#include "msg/App.h"
#include "platform/db/SqlDialect.h"
#include "platform/msg/SmartGroupRuleQuery.h"
#include "platform/serverdb/ListRights.h"

#include <vector>

namespace {

// Ids 4 and 9 give "[4,9]", and no ids give "[]", so a whole list binds as one SQL parameter for
// json_each.
std::string jsonArray(const std::vector<long long>& ids) {
    std::string text = "[";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    return text + "]";
}

}  // namespace

bool smartGroupQuery(ProcedureCall& call, App::SCGRuleGroup& rule, std::string& query, std::string& error) {
    try {
        query = buildScgRuleQuery(rule, 0, [&](int64_t propertyId, ScgPropertyFunction& function) {
            std::vector<DbRow> rows;
            // A failed lookup and an unknown property id both report false to the rule walker.
            if (call.query("SELECT functionName, isMultiValue FROM App_SCGPropertyCatalogue WHERE id = ?1",
                           {static_cast<long long>(propertyId)}, &rows) != 0 ||
                rows.empty())
                return false;
            function.functionName = rows[0][0].asText();
            function.multiValue = rows[0][1].asInt64() != 0;
            return true;
        });
        return true;
    } catch (const QueryGenException& failure) {
        error = failure.what();
        return false;
    }
}

int smartGroupSelection(ProcedureCall& call, App::SCGRuleGroup& rule, long long owner, std::vector<long long>& clients,
                        std::string* error) {
    std::string query;
    if (!smartGroupQuery(call, rule, query, *error)) return -1;
    ListRights rights(owner, true);
    if (long status = rights.read(error)) return static_cast<int>(status);
    std::vector<DbRow> rows;
    // The sort is appended as text, so the built query must end where an ORDER BY can follow and
    // must expose an id column.
    if (int status = call.query(SqlDialect::rewrite(query) + " ORDER BY id", {}, &rows)) {
        *error = call.error();
        return status;
    }
    clients.clear();
    for (const DbRow& row : rows)
        if (rights.passes(row[0].asInt64())) clients.push_back(row[0].asInt64());
    return 0;
}

int evaluateSmartGroup(ProcedureCall& call, long long groupId, std::string* error) {
    std::vector<DbRow> rows;
    // Of several stored rules, the one with the highest id counts.
    if (int status = call.query("SELECT ruleXml, ownerId FROM App_SCGRule WHERE scgId = ?1 ORDER BY id DESC LIMIT 1",
                                {groupId}, &rows)) {
        *error = call.error();
        return status;
    }
    if (rows.empty()) return 0;
    App::SCGRuleGroup rule;
    if (rule.unserialize(rows[0][0].asText()) != 0) {
        *error = "the stored rule of client group " + std::to_string(groupId) + " cannot be read";
        return -1;
    }
    std::vector<long long> clients;
    if (int status = smartGroupSelection(call, rule, rows[0][1].asInt64(), clients, error)) return status;
    const std::string members = jsonArray(clients);
    // With members 1 and 2 stored and 2 and 3 selected, the delete removes 1, the insert adds 3,
    // and the row of 2 is untouched. An empty selection removes every member.
    int status = call.allOrNothing([&] {
        if (int rc = call.execute("DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 AND clientId NOT IN "
                                  "(SELECT value FROM json_each(?2))",
                                  {groupId, members}))
            return rc;
        return call.execute(
            "INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT ?1, value FROM json_each(?2) "
            "WHERE value NOT IN (SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1)",
            {groupId, members});
    });
    if (status != 0) *error = call.error();
    return status;
}
