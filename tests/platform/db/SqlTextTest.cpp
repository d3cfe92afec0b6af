#include "platform/db/DbSql.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlFormat.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

namespace sql_text_test {
template <class... A>
std::string format(const char* fmt, const A&... args) {
    SqlArgs<A...> packed(args...);
    std::string out, error;
    if (!formatSql(fmt, packed.values, packed.size, &out, &error)) return "ERROR: " + error;
    return out;
}

TEST(SqlFormat, ConversionsAndQuoteDoubling) {
    EXPECT_EQ(format("id = %d", 5), "id = 5");
    EXPECT_EQ(format("ControlHostId = %lu ", 7ul), "ControlHostId = 7 ");
    EXPECT_EQ(format("a = %lld AND b = %u", 1LL << 40, 3u), "a = 1099511627776 AND b = 3");
    EXPECT_EQ(format("name = '%s'", "O'Brien"), "name = 'O''Brien'");
    EXPECT_EQ(format("name = N'%ls'", "a''b"), "name = N'a''''b'");
    EXPECT_EQ(format("x LIKE '%FLR%' AND y = %d", 1), "x LIKE '%FLR%' AND y = 1");
    EXPECT_EQ(format("100%% of %d", 2), "100% of 2");
    EXPECT_EQ(format("hostId in (%P)", "N'a',N'b'"), "hostId in (N'a',N'b')");
    EXPECT_EQ(format("hostId in (%P)", ""), "hostId in ('')");
    EXPECT_EQ(format("flag = (flag & ~%d)", 4), "flag = (flag & ~4)");
    EXPECT_EQ(format("v = '%s'", "'); DROP TABLE APP_Client; --"), "v = '''); DROP TABLE APP_Client; --'");
    EXPECT_EQ(doubledLength("a'b''"), 8u);
}

TEST(SqlFormat, IntegersAtTheirLimits) {
    const struct {
        std::string formatted, expected;
    } cases[] = {
        {format("%d", INT32_MIN), "-2147483648"},
        {format("%d", INT32_MAX), "2147483647"},
        {format("%u", UINT32_MAX), "4294967295"},
        {format("%u", -1), "18446744073709551615"},  // a signed value keeps its 64 bits
        {format("%lld", INT64_MIN), "-9223372036854775808"},
        {format("%llu", UINT64_MAX), "18446744073709551615"},
        {format("%lu", 0ul), "0"},
        {format("%x", 255), "ff"},
        {format("%x", -1), "ffffffffffffffff"},
        {format("%llx", UINT64_MAX), "ffffffffffffffff"},
        {format("'%d'", -7), "'-7'"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.formatted, c.expected);
}

TEST(SqlFormat, MismatchedArgumentsAreErrors) {
    EXPECT_NE(format("id = %d", 1LL << 40).find("ERROR"), std::string::npos);
    EXPECT_NE(format("id = %d", "text").find("ERROR"), std::string::npos);
    EXPECT_NE(format("name = '%s'", 4).find("ERROR"), std::string::npos);
    EXPECT_NE(format("id = %d AND x = %d", 1).find("ERROR"), std::string::npos);
    EXPECT_NE(format("id = %d", 1, 2).find("ERROR"), std::string::npos);
    EXPECT_NE(format("name = '%s'", static_cast<const char*>(nullptr)).find("ERROR"), std::string::npos);
}

TEST(SqlDialect, RewritesServerIdioms) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"name = N'abc'", "name = 'abc'"},
        {"id IN (SELECT id FROM T WITH (NOLOCK) WHERE a = 1)", "id IN (SELECT id FROM T  WHERE a = 1)"},
        {"id IN (SELECT id FROM T WITH(NOLOCK))", "id IN (SELECT id FROM T )"},
        {"id = (SELECT TOP 1 id FROM T ORDER BY id DESC)", "id = (SELECT  id FROM T ORDER BY id DESC LIMIT 1)"},
        {"SELECT TOP (5) a FROM T", "SELECT  a FROM T LIMIT 5"},
        {"x = dbo.GetUnixTime(1)", "x = GetUnixTime(1)"},
        {"name = 'a' + b", "name = 'a' || b"},
        {"name = b+N'a' + c", "name = b||'a' || c"},
        {"name = ?1 + 'a'", "name = ?1 || 'a'"},
        {"a + ?1 = b + 2", "a + ?1 = b + 2"},
        {"a + 1 = b", "a + 1 = b"},
        {"name = 'N''x WITH (NOLOCK) TOP 1'", "name = 'N''x WITH (NOLOCK) TOP 1'"},
        {"ISNULL(a, 0) = 0 AND b ISNULL", "ifnull(a, 0) = 0 AND b ISNULL"},
    };
    for (const Case& c : cases) EXPECT_EQ(SqlDialect::rewrite(c.in), c.out) << c.in;
}

TEST(SqlFormat, BoundFormRepeatsItsTextAndBindsTheValues) {
    const SqlArg numberThenText[] = {SqlArg(7), SqlArg("it's")};
    const SqlArg textThenWide[] = {SqlArg("it's"), SqlArg(7LL)};
    const SqlArg textOnly[] = {SqlArg("it's")};
    const SqlArg twoTexts[] = {SqlArg("a"), SqlArg("b")};
    const SqlArg twoNumbers[] = {SqlArg(1), SqlArg(2)};
    struct Case {
        const char* format;
        const SqlArg* args;
        size_t count;
        const char* sql;
        size_t params;
    } cases[] = {
        {"id = %d AND name = '%s'", numberThenText, 2, "id = ?1 AND name = ?2", 2},
        {"name = N'%s' OR x = %lld", textThenWide, 2, "name = ?1 OR x = ?2", 2},
        {"label = '%d' AND a LIKE '%%%s%%'", numberThenText, 2, "label = '7' AND a LIKE '%it''s%'", 0},
        {"hostId in (%s)", textOnly, 1, "hostId in (it''s)", 0},
        {"x IN ('%s')", textOnly, 1, "x IN (?1)", 1},
        {"name = '%s' + '%s'", twoTexts, 2, "name = ?1 || ?2", 2},
        {"name = c+N'%s'+ '%s'+d", twoTexts, 2, "name = c||?1|| ?2||d", 2},
        {"name = '%s' + 'x' + c", textOnly, 1, "name = ?1 || 'x' + c", 1},
        {"n = %d + %d", twoNumbers, 2, "n = ?1 + ?2", 2},
    };
    for (const Case& c : cases) {
        std::string text, error;
        SqlBound bound;
        ASSERT_TRUE(formatSql(c.format, c.args, c.count, &text, &error, &bound)) << error;
        EXPECT_EQ(bound.sql, c.sql) << c.format;
        EXPECT_EQ(bound.params.size(), c.params) << c.format;
    }
    std::string text, error;
    SqlBound bound;
    bound.firstIndex = 4;
    ASSERT_TRUE(formatSql("a = %d, b = '%s'", numberThenText, 2, &text, &error, &bound));
    EXPECT_EQ(text, "a = 7, b = 'it''s'");
    EXPECT_EQ(bound.sql, "a = ?4, b = ?5");
    EXPECT_EQ(bound.params[1].asText(), "it's");
}

class SqlDialectOnTheDatabase : public ServerDbTest {};

// What an expression yields once formatted with bound values and rewritten.
TEST_F(SqlDialectOnTheDatabase, TextLiteralsConcatenateAndNumbersAdd) {
    const SqlArg texts[] = {SqlArg("ab"), SqlArg("12")};
    const SqlArg numbers[] = {SqlArg(1), SqlArg(2)};
    struct Case {
        const char* format;
        const SqlArg* args;
        size_t count;
        const char* value;
    } cases[] = {
        {"'%s' + '%s'", texts, 2, "ab12"},   {"N'%s' + 'x' + '%s'", texts, 2, "abx12"},
        {"'%s' + 'x'", texts + 1, 1, "12x"}, {"'<' + '%s'", texts + 1, 1, "<12"},
        {"%d + %d", numbers, 2, "3"},        {"%d + 10", numbers + 1, 1, "12"},
    };
    for (const Case& c : cases) {
        std::string text, error;
        SqlBound bound;
        ASSERT_TRUE(formatSql(c.format, c.args, c.count, &text, &error, &bound)) << error;
        std::vector<DbRow> rows;
        ASSERT_EQ(dbQuery(nullptr, "SELECT " + SqlDialect::rewrite(bound.sql), bound.params, &rows, &error), 0)
            << error;
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0].asText(), c.value) << c.format;
    }
}

}  // namespace sql_text_test
