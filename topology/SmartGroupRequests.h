#pragma once
// Shared pieces of the smart-group requests.

#include <list>

namespace App {
class SCGRuleGroup;
}

// Appends the ids of the client groups that the rule tree below `node`
// names (properties of kind CLIENT_GROUP and CLIENT_GROUPLIST), depth first.
void getAssociatedGroupsList(int userId, int localeId, App::SCGRuleGroup* node, std::list<int>& groups);
