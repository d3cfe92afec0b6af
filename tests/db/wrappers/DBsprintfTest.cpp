/*
 * Checks a printf-like formatter for SQL text that doubles the quotes in text values. The first
 * test runs a table of formats and arguments through formatted(), which sizes its buffer from
 * DBsizeof, and expects either the exact text or a failure. The second passes a buffer that is too
 * small and then too few arguments, and looks at the error messages and the byte behind the given
 * capacity.
 */
#include "db/wrappers/DBsprintf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace d_bsprintf_test {

struct Case {
    const char* name;
    const char* format;
    std::vector<SqlArg> args;
    const char* expected;  // null: the formatting fails
};

// The buffer is filled with 'Z' so that the result is right only if DBsprintf ends the text
// itself. The returned string is read up to that end, also after a failure.
std::string formatted(const Case& c, int* length) {
    size_t capacity = 2 * (DBsizeof(c.format, c.args.data(), c.args.size()) + 25);
    std::vector<char> buffer(capacity, 'Z');
    *length = DBsprintf(buffer.data(), capacity, c.format, c.args.data(), c.args.size());
    return buffer.data();
}

TEST(DBsprintf, FormatsIntoTheRoomTheWrapperComputes) {
    // These strings are named variables because the cases keep bare pointers to them through
    // c_str(), so they must outlive the table.
    std::string longQuotes(20000, '\'');
    std::string longMixed;
    for (int i = 0; i < 5000; ++i) longMixed += "a'%s%%b";
    std::string doubledMixed;
    // Only the quote is doubled. The percent signs inside a value are plain text and must come out
    // as they went in.
    for (int i = 0; i < 5000; ++i) doubledMixed += "a''%s%%b";
    const std::string expectQuotes = "x='" + std::string(40000, '\'') + "'";
    const std::string expectMixed = "v='" + doubledMixed + "'";
    // The expected text also shows which percent signs are format: "%%" becomes "%", and "%F" and
    // "%'" in a LIKE pattern are left alone. The smallest integers are written as a subtraction
    // because their positive digits do not fit the type.
    const std::vector<Case> cases = {
        {"plain number", "id=%d", {SqlArg(42)}, "id=42"},
        {"empty format", "", {}, ""},
        {"quote doubled", "name = '%s'", {SqlArg("O'Brien")}, "name = 'O''Brien'"},
        {"injection stays a value", "name = '%s'", {SqlArg("x' OR '1'='1")}, "name = 'x'' OR ''1''=''1'"},
        {"percent in value kept", "name LIKE '%s'", {SqlArg("50%_a%sb%d")}, "name LIKE '50%_a%sb%d'"},
        {"LIKE pattern in format kept", "name LIKE '%FLR%' AND id=%d", {SqlArg(7)}, "name LIKE '%FLR%' AND id=7"},
        {"escaped percent", "v='%%s'", {}, "v='%s'"},
        {"64-bit and negative",
         "a=%lld AND b=%d",
         {SqlArg(-9223372036854775807LL - 1), SqlArg(-2147483647 - 1)},
         "a=-9223372036854775808 AND b=-2147483648"},
        {"large double", "r=%f", {SqlArg(1e30)}, "r=1000000000000000019884624838656.000000"},
        {"Unicode literal", "n=N'%ls'", {SqlArg("it's")}, "n=N'it''s'"},
        {"only quotes", "x='%s'", {SqlArg(longQuotes.c_str())}, expectQuotes.c_str()},
        {"long mixed text", "v='%s'", {SqlArg(longMixed.c_str())}, expectMixed.c_str()},
        {"number for a text", "name = '%s'", {SqlArg(3)}, nullptr},
        {"64-bit for %d", "id=%d", {SqlArg(5LL)}, nullptr},
        {"too few arguments", "a=%d AND b=%d", {SqlArg(1)}, nullptr},
        {"too many arguments", "a=%d", {SqlArg(1), SqlArg(2)}, nullptr},
        {"null text", "a='%s'", {SqlArg(static_cast<const char*>(nullptr))}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int length = 0;
        std::string text = formatted(c, &length);
        if (!c.expected) {
            // A failure gives -1 and an empty text, so no half-built statement is left in the
            // buffer.
            EXPECT_EQ(length, -1);
            EXPECT_EQ(text, "");
            continue;
        }
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(length, static_cast<int>(text.size()));
        // DBsizeof must be an upper bound that allows for the doubling: 20000 quotes become 40000,
        // and with "x=" and the two outer quotes the text has 40004 characters.
        EXPECT_LE(text.size(), DBsizeof(c.format, c.args.data(), c.args.size()));
    }
}

TEST(DBsprintf, NeverWritesPastTheCapacity) {
    SqlArg value("abcdefghij");
    std::string error;
    char buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), 'Z');
    // The text would need 12 characters, ten letters and two quotes, but the call may use 6 bytes
    // of the 8. The byte at index 6 is the first one it must not touch.
    EXPECT_EQ(DBsprintf(buffer, 6, "'%s'", &value, 1, &error), -1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(buffer[6], 'Z');
    EXPECT_NE(error.find("does not fit"), std::string::npos);
    // The count of 0 hides the value from the call. The text would not fit in 8 bytes either, yet
    // the error reported is the missing argument.
    EXPECT_EQ(DBsprintf(buffer, sizeof buffer, "'%s'", &value, 0, &error), -1);
    EXPECT_NE(error.find("too few"), std::string::npos);
}

}  // namespace d_bsprintf_test
