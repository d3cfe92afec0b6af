/*
 * Converts single values and subquery results under stricter rules than SQLite's, reporting
 * failure by returning false with the message in the error argument and leaving the output unset.
 */
#include "platform/serverdb/ServerConversions.h"

#include <cctype>
#include <climits>

bool serverToInt(const DbValue& value, DbValue* out, std::string* error) {
    // Only text is parsed; a real loses its fraction toward zero, so -2.9 becomes -2.
    if (value.kind() != DbValue::Text) {
        *out = value.kind() == DbValue::Real ? DbValue(static_cast<long long>(value.asReal())) : value;
        return true;
    }
    const std::string text = value.asText();
    size_t i = 0, end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long number = 0;
    bool digits = false, fits = true;
    // The limit here is one above INT_MAX so that -2147483648 is accepted; the check below refuses
    // the same digits without a minus.
    for (; i < end && std::isdigit(static_cast<unsigned char>(text[i])); ++i, digits = true)
        if ((number = number * 10 + (text[i] - '0')) > static_cast<long long>(INT_MAX) + 1) fits = false;
    // Tells blank text, which converts to 0, from a lone sign, which fails.
    const bool blank = !digits && i == end && text.find_first_not_of(" \t\r\n") == std::string::npos;
    if (i != end || (!digits && !blank) || !fits || (!negative && number > INT_MAX)) {
        *error = "Conversion failed when converting the varchar value '" + text + "' to data type int.";
        return false;
    }
    *out = DbValue(negative ? -number : number);
    return true;
}

bool serverSingleValue(const std::vector<DbRow>& rows, DbValue* out, std::string* error) {
    // Counts rows, not distinct values, so two equal rows fail too.
    if (rows.size() > 1) {
        *error =
            "Subquery returned more than 1 value. This is not permitted when the subquery follows =, !=, <, <= , "
            ">, >= or when the subquery is used as an expression.";
        return false;
    }
    *out = rows.empty() || rows[0].empty() ? DbValue() : rows[0][0];
    return true;
}
