/*
 * Turns a rule tree into one SQL select over app_client by walking it depth first.
 * buildScgRuleQuery calls itself for each child of a group and hands a leaf to one of two
 * comparison builders, chosen by whether the property's function takes the comparison as
 * arguments. A value placed without quotes must first pass the decimal number check, and one
 * placed in quotes has its apostrophes doubled. A QueryGenException at any depth abandons the
 * whole query, since nothing here catches it.
 */
#include "platform/msg/SmartGroupRuleQuery.h"

#include "msg/App.h"

#include <cctype>
#include <vector>

namespace {

// The last parenthesis is left open; buildScgRuleQuery closes it after the whole tree at depth 0.
constexpr char kQueryHead[] = "select id from app_client where (id != 1) and ( ";
constexpr char kEscape[] = " ESCAPE('\\') ";

bool isNumericCode(int64_t code) { return code >= 100 && code <= 109; }

// Returns the text unchanged, because it goes into the SQL without quotes; an empty value throws
// too.
std::string checkedNumber(const std::string& text) {
    if (!isPlainDecimalNumber(text)) throw QueryGenException();
    return text;
}

}  // namespace

QueryGenException::~QueryGenException() = default;

const char* QueryGenException::what() const noexcept { return "Generation of Rule Query Failed"; }

std::string encodeQuoteInXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out;
}

// At least one digit is required: "-5", ".5" and "5." pass, while "", "+", "." and "1e3" fail.
bool isPlainDecimalNumber(const std::string& text) {
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            digit = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// A dot is refused as well, so a schema-qualified name such as "dbo.f" does not pass.
bool isPlainIdentifier(const std::string& text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::string getOpString(App::SCGOperation operation) {
    if (operation == 0) return " AND ";
    if (operation == 1) return " OR ";
    return " ";
}

// Gives the right-hand side that follows the function call. Filter 106 with value "5" and
// secondValue "10" gives " BETWEEN 5 and 10 ".
std::string getComparisonOpForSQL(App::SCGRule& rule) {
    const int64_t code = rule.getint64(App::SCGRuleFields::filter);
    const std::string raw = rule.getstring(App::SCGRuleFields::value);
    if (isNumericCode(code)) {
        const std::string v = checkedNumber(raw);
        switch (code) {
        case 100:
        case 108: return " = " + v + " ";
        case 101:
        case 109: return " != " + v + " ";
        case 102: return " > " + v + " ";
        case 103: return " < " + v + " ";
        case 104: return " >= " + v + " ";
        case 105: return " <= " + v + " ";
        case 106:
        case 107: {
            const std::string w = checkedNumber(rule.getstring(App::SCGRuleFields::secondValue));
            return std::string(code == 106 ? " BETWEEN " : " NOT BETWEEN ") + v + " and " + w + " ";
        }
        }
    }
    // Filter 12 with the value O'Neil gives " = N'O''Neil' "; codes 1 and 2 ignore the value.
    const std::string v = encodeQuoteInXml(raw);
    switch (code) {
    case 1: return " = 1  ";
    case 2: return " = 0  ";
    case 10: return " LIKE N'%" + v + "%' " + kEscape;
    case 11: return " NOT LIKE N'%" + v + "%' " + kEscape;
    case 12: return " = N'" + v + "' ";
    case 13: return " != N'" + v + "' ";
    case 14: return " LIKE N'" + v + "%' " + kEscape;
    case 15: return " LIKE N'%" + v + "' " + kEscape;
    default: return "";
    }
}

// Gives the function's remaining arguments, an operator name and the value, both as literals:
// filter 10 with O'Neil gives " 'LIKE', N'O''Neil' ". Numeric codes quote the value here too, so
// the function receives it as text.
std::string getComparisonOpForMultiValueSQL(App::SCGRule& rule) {
    const std::string v = encodeQuoteInXml(rule.getstring(App::SCGRuleFields::value));
    static const struct {
        int64_t code;
        const char* op;
        bool unicode;
    } kTexts[] = {{1, "'true'", false}, {2, "'false'", false}, {10, "'LIKE'", true},   {11, "'N_LIKE'", true},
                  {12, "'='", true},    {13, "'!='", true},    {14, "'S_WITH'", true}, {15, "'E_WITH'", true},
                  {100, "'='", false},  {108, "'='", false},   {101, "'!='", false},   {109, "'!='", false},
                  {102, "'>'", false},  {103, "'<'", false},   {104, "'>='", false},   {105, "'<='", false}};
    const int64_t code = rule.getint64(App::SCGRuleFields::filter);
    for (const auto& entry : kTexts)
        if (entry.code == code) return std::string(" ") + entry.op + (entry.unicode ? ", N'" : ", '") + v + "' ";
    return "";
}

std::string buildScgRuleQuery(App::SCGRuleGroup& node, int depth, const ScgPropertyLookup& lookup) {
    std::string result = depth == 0 ? kQueryHead : "";
    auto* children = node.getlistobject<App::SCGGroupRuleWraper>(App::SCGRuleGroupFields::rules, true);
    // A node without children counts as a leaf and needs a nonzero propId, so an empty group that
    // has none throws.
    if (children->empty()) {
        const int64_t propertyId = node.getint64(App::SCGRuleGroupFields::propId);
        if (propertyId == 0) throw QueryGenException();
        ScgPropertyFunction function;
        // The name is checked before use because it goes into the SQL as code, where doubling
        // apostrophes would not help.
        if (!lookup(propertyId, function) || !isPlainIdentifier(function.functionName)) throw QueryGenException();
        auto* rule = node.getObjectAccessor<App::SCGRule>(true, App::SCGRuleGroupFields::rule);
        if (function.multiValue)
            result += " (" + function.functionName + "(id, " + getComparisonOpForMultiValueSQL(*rule) + ") = 1) ";
        else
            result += " (" + function.functionName + "(id) " + getComparisonOpForSQL(*rule) + ") ";
    } else {
        const std::string joiner =
            getOpString(static_cast<App::SCGOperation>(node.getint64(App::SCGRuleGroupFields::op)));
        // The parentheses keep each group's joiner apart from its parent's: op 1 over leaves A and
        // B gives "( A OR B) ", which an outer AND cannot split.
        result += "( ";
        bool first = true;
        for (App::SCGGroupRuleWraper& slot : *children) {
            auto* child = slot.getObjectAccessor<App::SCGRuleGroup>(true, App::SCGGroupRuleWraperFields::rule);
            if (!first) result += joiner;
            first = false;
            result += buildScgRuleQuery(*child, depth + 1, lookup);
        }
        result += ") ";
    }
    if (depth == 0) result += " )";
    return result;
}
