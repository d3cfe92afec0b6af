#pragma once
// The rules of smart client groups in the server database: the property
// catalogue (App_SCGPropertyCatalogue), the query of a rule tree built by
// the one rule walker, and the evaluation of a group's stored rule into its
// members. A group's members are the clients its rule selects that its
// rule's owner may see.

#include "platform/serverdb/ServerProcedures.h"

#include <string>

namespace App {
class SCGRuleGroup;
}

// The query of `rule`; false with `error` when it cannot be built.
bool smartGroupQuery(ProcedureCall& call, App::SCGRuleGroup& rule, std::string& query, std::string& error);

// Evaluates the stored rule of `groupId` into its members (a group without
// a stored rule keeps its members). 0, or a status with call.error().
int evaluateSmartGroup(ProcedureCall& call, long long groupId, std::string* error);
// The clients `rule` selects that `owner` may see, ascending.
int smartGroupSelection(ProcedureCall& call, App::SCGRuleGroup& rule, long long owner, std::vector<long long>& clients,
                        std::string* error);
