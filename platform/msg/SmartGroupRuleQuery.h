#pragma once
// The query of a smart client group's rule tree (App::SCGRuleGroup): the ids
// of the clients that satisfy it. A leaf compares one property, evaluated by
// a database function of the client id; a group joins its children. Texts
// inside literals have their apostrophes doubled, numbers of the numeric
// comparisons must be plain decimal numbers, and function names plain
// identifiers; anything else raises QueryGenException.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace App {
class SCGRuleGroup;
class SCGRule;
class SCGProperty;
enum SCGOperation : int {};
}  // namespace App

class QueryGenException : public std::exception {
public:
    ~QueryGenException() override;
    const char* what() const noexcept override;
};

// How one property is evaluated: its function's name, and whether the
// function takes the comparison as further arguments (then it answers 1 on
// a match).
struct ScgPropertyFunction {
    std::string functionName;
    bool multiValue = false;
};
// The evaluation of a property id; false when it cannot be read.
using ScgPropertyLookup = std::function<bool(int64_t propertyId, ScgPropertyFunction& function)>;

// The query for the tree below `node`; `depth` 0 adds the head and the end.
std::string buildScgRuleQuery(App::SCGRuleGroup& node, int depth, const ScgPropertyLookup& lookup);

// " AND " for 0, " OR " for 1, " " for anything else.
std::string getOpString(App::SCGOperation operation);
std::string getComparisonOpForSQL(App::SCGRule& rule);
std::string getComparisonOpForMultiValueSQL(App::SCGRule& rule);
// `text` with every apostrophe doubled.
std::string encodeQuoteInXml(const std::string& text);
// An optional sign, digits and at most one decimal point.
bool isPlainDecimalNumber(const std::string& text);
bool isPlainIdentifier(const std::string& text);
