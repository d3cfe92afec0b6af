#pragma once
// The VM content rules of a virtual-server subclient (and its VM filters):
// a content's top-level entries are rules or rule groups of rules. A content
// flattens into an ordered set of rules, for telling whether it changed, and
// renders as one line of text for the audit trail.

#include "msg/VirtualServer.h"

#include <cstdint>
#include <set>
#include <string>

// One flattened rule.
struct VSAContentNode {
    int32_t level = 0;  // 1 a top-level rule, 2 a member of a rule group
    bool allOf = false;
    bool isEqual = false;
    int32_t ruleType = 0;
    std::string value;

    bool operator<(const VSAContentNode& other) const;
    bool operator==(const VSAContentNode& other) const;
};

// -1, 0 or 1: by rule type, value, level, all-of flag, then sense.
int compareVSAContentNode(const VSAContentNode& a, const VSAContentNode& b);

// Inserts the rules of `content` into `nodes`, each distinct rule once; a
// group member keeps its own all-of flag.
void getExpandedSetofContent(VirtualServer::VMSubClientEntity content, std::set<VSAContentNode>& nodes);

// The text of a rule type; empty for a type without one.
std::string getTypeString(int ruleType);
// The operator and value of a rule, " STARTS WITH web" say.
std::string getOperatorString(int isEqual, const std::string& value);
// Replaces `text` with the line form of `content`, every entry in list
// order. Always 0.
int getStringFormatOfContent(VirtualServer::VMSubClientEntity content, std::string& text);
