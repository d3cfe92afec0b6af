/*
 * Converts text to values and back and checks the results against fixed expectations and the C
 * library. Reads go through fromString and fromHexString into a variable that already holds
 * something, because text without a match shows only as an unchanged variable. Writes go through
 * toString and toHexString into a string whose old content is replaced. The last test gives each
 * text to sscanf too, so the C library of the machine decides what out-of-range numbers must
 * become.
 */
#include "framework/BasicConversion.h"

#include <gtest/gtest.h>

#include <climits>

// The table is not numeric parsing: "0abc" is false, " 0" is true because the blank is not
// skipped, and "false" counts only in lower case.
TEST(BasicConversionTest, BoolFromText) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {{"", false},  {"0", false}, {"0abc", false}, {"false", false}, {"FALSE", true},
                 {"no", true}, {" 0", true}, {"1", true},     {"true", true},   {"x", true}};
    for (const auto& c : cases) {
        // Starting from the opposite value makes a conversion that writes nothing fail.
        bool value = !c.expected;
        BasicConversion::fromString(value, c.text);
        EXPECT_EQ(value, c.expected) << "«" << c.text << "»";
    }
}

TEST(BasicConversionTest, CharFromTextTakesTheFirstCharacter) {
    char c = 'q';
    BasicConversion::fromString(c, "xyz");
    EXPECT_EQ(c, 'x');
    // Empty text overwrites the character with a null, while the numbers below keep their old
    // value.
    BasicConversion::fromString(c, "");
    EXPECT_EQ(c, '\0');
    unsigned char u = 1;
    // The first hex escape stops at the t, which is no hex digit, so the first byte is 0xE9,
    // beyond the range of a signed char.
    BasicConversion::fromString(u, "\xE9t\xE9");
    EXPECT_EQ(u, 0xE9);
}

TEST(BasicConversionTest, NumbersFromText) {
    int i = 7;
    BasicConversion::fromString(i, "abc");
    EXPECT_EQ(i, 7) << "no match keeps the value";
    BasicConversion::fromString(i, " 42xyz");
    EXPECT_EQ(i, 42);
    BasicConversion::fromString(i, "-17");
    EXPECT_EQ(i, -17);
    // No match again, so the -17 of the previous read stays.
    BasicConversion::fromString(i, "");
    EXPECT_EQ(i, -17);

    short s = 0;
    BasicConversion::fromString(s, "-32768");
    EXPECT_EQ(s, SHRT_MIN);
    unsigned long long ull = 0;
    BasicConversion::fromString(ull, "18446744073709551615");
    EXPECT_EQ(ull, ULLONG_MAX);
    long long ll = 0;
    // This minimum has no positive counterpart in long long, so it cannot be read as a positive
    // long long and then negated.
    BasicConversion::fromString(ll, "-9223372036854775808");
    EXPECT_EQ(ll, LLONG_MIN);
    double d = 0;
    BasicConversion::fromString(d, "2.5e3");
    EXPECT_DOUBLE_EQ(d, 2500.0);
    float f = 0;
    BasicConversion::fromString(f, " -0.25 rest");
    EXPECT_FLOAT_EQ(f, -0.25f);
}

TEST(BasicConversionTest, HexFromText) {
    for (const char* text : {"ff", "0xff", "0XFF", "  ff  "}) {
        unsigned int value = 0;
        BasicConversion::fromHexString(value, text);
        EXPECT_EQ(value, 255u) << text;
    }
    unsigned short us = 9;
    BasicConversion::fromHexString(us, "zz");
    EXPECT_EQ(us, 9);
    long long ll = 0;
    // Sixteen f digits set all 64 bits, which the signed type shows as -1.
    BasicConversion::fromHexString(ll, "ffffffffffffffff");
    EXPECT_EQ(ll, -1);
    unsigned long ul = 0;
    BasicConversion::fromHexString(ul, "DEADbeef");
    EXPECT_EQ(ul, 0xDEADBEEFul);
}

TEST(BasicConversionTest, ToTextMatchesTheCLibrary) {
    std::string out = "old";
    BasicConversion::toString(true, out);
    EXPECT_EQ(out, "1");
    BasicConversion::toString(false, out);
    EXPECT_EQ(out, "0");
    BasicConversion::toString('a', out);
    EXPECT_EQ(out, "a");
    // A null character gives an empty string, not a string of one null byte.
    BasicConversion::toString('\0', out);
    EXPECT_EQ(out, "");
    // The cast selects the conversion for short; the bare literal would be an int.
    BasicConversion::toString(static_cast<short>(-32768), out);
    EXPECT_EQ(out, "-32768");
    BasicConversion::toString(INT_MIN, out);
    EXPECT_EQ(out, "-2147483648");
    BasicConversion::toString(UINT_MAX, out);
    EXPECT_EQ(out, "4294967295");
    BasicConversion::toString(LLONG_MIN, out);
    EXPECT_EQ(out, "-9223372036854775808");
    BasicConversion::toString(ULLONG_MAX, out);
    EXPECT_EQ(out, "18446744073709551615");

    BasicConversion::toHexString(static_cast<unsigned short>(255), out);
    EXPECT_EQ(out, "0xff");
    BasicConversion::toHexString(0xDEADBEEFu, out);
    EXPECT_EQ(out, "0xdeadbeef");
    BasicConversion::toHexString(-1LL, out);
    EXPECT_EQ(out, "0xffffffffffffffff");
    BasicConversion::toHexString(0ull, out);
    EXPECT_EQ(out, "0x0");
}

TEST(BasicConversionTest, FixedPointTextMatchesPrintf) {
    // Easy to get wrong here are the sign of -0.0 and rounding at the sixth decimal: 1e-7 becomes
    // 0.000000.
    const double values[] = {0.0,
                             -0.0,
                             1.5,
                             -2.25,
                             3.14159265358979,
                             1e-7,
                             123456789.987654321,
                             1e24,
                             -1e25,
                             1e300,
                             -1.7976931348623157e308,
                             0.0000005,
                             2.5e-6};
    for (double value : values) {
        // The longest text is that of -1.7976931348623157e308: a sign, 309 digits, a point and 6
        // decimals, 317 characters plus the terminator.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%f", value);
        std::string out;
        BasicConversion::toString(value, out);
        EXPECT_EQ(out, expected) << value;
    }
    std::string out;
    BasicConversion::toString(0.1f, out);
    EXPECT_EQ(out, "0.100000");
}

namespace basic_conversion_test {

// Reads `text` with BasicConversion and with sscanf and the type's format,
// both starting from the same sentinel.
template <class T>
void expectSameAsScanner(const char* format, const std::string& text) {
    T ours = static_cast<T>(123);
    T scanned = static_cast<T>(123);
    BasicConversion::fromString(ours, text);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The format arrives as a variable, so the compiler cannot check it: it must name exactly the
    // type T, or sscanf writes the wrong number of bytes.
    std::sscanf(text.c_str(), format, &scanned);
#pragma GCC diagnostic pop
    EXPECT_EQ(ours, scanned) << format << " «" << text << "»";
}

TEST(BasicConversionTest, DecimalIntegersReadAsTheScannerReadsThem) {
    // Many entries lie one past the limit of some width: 32768 fits an int but not a short.
    const char* texts[] = {
        "",
        " ",
        "42",
        " 42xyz",
        "-17",
        "+5",
        "- 5",
        "--1",
        "+-1",
        "abc",
        "\t\n 7",
        "00012",
        "1e5",
        "0x10",
        "-0",
        "-1",
        "32767",
        "32768",
        "-32769",
        "65536",
        "2147483648",
        "-2147483649",
        "4294967296",
        "-4294967297",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        "99999999999999999999999",
        "-99999999999999999999999",
        "12 34",
        ("\xA0"
         "5"),  // a no-break space byte before a digit
    };
    for (const char* text : texts) {
        expectSameAsScanner<short>("%hd", text);
        expectSameAsScanner<unsigned short>("%hu", text);
        expectSameAsScanner<int>("%d", text);
        expectSameAsScanner<unsigned int>("%u", text);
        expectSameAsScanner<long>("%ld", text);
        expectSameAsScanner<unsigned long>("%lu", text);
        expectSameAsScanner<long long>("%lld", text);
        expectSameAsScanner<unsigned long long>("%llu", text);
    }
}

}  // namespace basic_conversion_test
