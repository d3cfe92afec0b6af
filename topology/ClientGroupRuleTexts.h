#pragma once
// The readable text of one smart-group rule's comparison.

#include <string>

namespace App {
class SCGRule;
}

std::string generateRuleStringForRule(App::SCGRule* rule);
