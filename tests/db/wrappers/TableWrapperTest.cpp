/*
 * Exercises the table wrapper over rows of a server database: selecting with a printf-like where
 * clause, fetching, updating columns, keeping error texts and tracing. The usual order is
 * setWhere, openCursor, fetchCursor until it stops answering 0, then closeCursor or a fresh
 * setWhere; a fetched row appears in the struct that getDataPtr returned. Status 100 means no more
 * rows, while a fetch or update with another nonzero status has failed and writes a log line. Two
 * small table classes at hand supply special table names and a failing constructor.
 */
#include "db/wrappers/SprocWrapper.h"
#include "db/wrappers/TableWrapper.h"

#include "Db/Tbl/App_Sites.h"
#include "Db/Tbl/SchedTimeZone.h"
#include "Db/Tbl/TM_SubTaskXMLOptions.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace table_wrapper_test {

constexpr char kTag[] = "TableWrapperTest";

// The copy comes from new[] and belongs to whoever receives it. addSite and addOptions put it into
// a pointer field of the row and do not delete it themselves.
char* ownedText(const char* text) {
    char* copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    return copy;
}

// The name is a fixed array in the row, so it is copied with its size as the limit; the url is a
// pointer and needs an allocated copy. The id is read after rowInsert because the insert supplies
// it. A failed insert is reported but does not stop the test.
int addSite(const char* name, const char* url) {
    App_Sites site(nullptr);
    kzstrcpy(site.getDataPtr()->name, name, sizeof site.getDataPtr()->name);
    site.getDataPtr()->url = ownedText(url);
    EXPECT_EQ(site.rowInsert(), 0) << site.getErrorStr(-1);
    return site.getDataPtr()->id;
}

void addOptions(int subTaskId, const char* xml) {
    TM_SubTaskXMLOptions options(nullptr);
    options.getDataPtr()->subTaskId = subTaskId;
    options.getDataPtr()->xmlValue = ownedText(xml);
    EXPECT_EQ(options.rowInsert(), 0) << options.getErrorStr(-1);
}

// A table object named as the wrapper's trace rule needs.
template <const char* Name>
struct NamedTable : DBtable {
    // The name is a template argument, so it must be a constexpr array at namespace scope.
    // getDataPtr answers null because these tables are only used for where clauses and updates and
    // no row is fetched into them.
    explicit NamedTable(DBtran* tran) : DBtable(Name, 0, tran) {}
    int* getDataPtr() { return nullptr; }
};
// This exact name is kept out of the where trace. The two names below differ from it by case and
// by one added letter, and both are traced, so the comparison is exact and case-sensitive.
constexpr char kGlobalParam[] = "QZGlobalParam";
constexpr char kGlobalParamOtherCase[] = "qzGlobalParam";
constexpr char kGlobalParamPrefix[] = "QZGlobalParams";

// Adds the comparison result as 0 or 1 per line. The failure lines of the wrapper carry no level,
// so a count of 0 means that no failure was logged.
int unlevelledLines(const EvLogCapture& log) {
    int n = 0;
    for (const EvLogLine& line : log.lines()) n += line.level == EvDebug::kUnlevelled;
    return n;
}

class TableWrapperTest : public ServerDbTest {};

TEST_F(TableWrapperTest, SelectsFetchesAndEndsTheRows) {
    int first = addSite("first", "https://one");
    addSite("second", "https://two");
    // Capturing starts after the inserts, so that the counts below cover only what the wrapper
    // writes.
    EvLogCapture log;
    TableWrapper<App_Sites, App_Sites_t> sites(kTag, nullptr);
    // Taken once before the first fetch; later fetches fill the same struct, so the pointer is
    // read again after them.
    App_Sites_t* row = sites.getDataPtr();
    sites.setWhere("id=%d", first);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, 10);
    EXPECT_EQ(log.lines()[0].tag, kTag);
    EXPECT_EQ(log.lines()[0].text, "TABLE -> App_Sites {id=" + std::to_string(first) + "}");

    ASSERT_EQ(sites.openCursor(nullptr), 0);
    ASSERT_EQ(sites.fetchCursor(true, nullptr), 0);
    EXPECT_STREQ(row->name, "first");
    EXPECT_STREQ(row->url, "https://one");
    std::string errorText = "untouched";
    // The end of the rows replaces the caller's error string although it is not a failure.
    EXPECT_EQ(sites.fetchCursor(true, &errorText), 100);
    EXPECT_EQ(errorText, "no more rows");
    EXPECT_EQ(sites.getErrorString(), "no more rows");
    EXPECT_EQ(sites.closeCursor(nullptr), 0);
    EXPECT_EQ(log.lines().size(), 1u) << "the end of the rows writes no line";

    // The same wrapper runs a second selection; an empty format selects every row.
    sites.setWhere("");
    EXPECT_EQ(log.lines().back().text, "TABLE -> App_Sites {}");
    ASSERT_EQ(sites.openCursor(), 0);
    int rows = 0;
    while (sites.fetchCursor(true) == 0) ++rows;
    EXPECT_EQ(rows, 2);
}

TEST_F(TableWrapperTest, TextValuesStayValues) {
    addSite("O'Brien", "u1");
    addSite("50%_a%sb", "u2");
    addSite("other", "u3");
    TableWrapper<App_Sites, App_Sites_t> sites(kTag, nullptr);
    struct Lookup {
        const char* format;
        const char* value;
        int rows;
    };
    // A quote inside a value stays part of the value, so the second lookup finds nothing instead
    // of every row. The %s within "50%_a%sb" is not expanded a second time. With LIKE the percent
    // sign keeps its meaning as a wildcard, and "50%" finds the one name that starts with 50.
    for (const Lookup& l : {Lookup{"name = '%s'", "O'Brien", 1}, Lookup{"name = '%s'", "x' OR '1'='1", 0},
                            Lookup{"name = '%s'", "50%_a%sb", 1}, Lookup{"name LIKE '%s'", "50%", 1}}) {
        SCOPED_TRACE(l.value);
        sites.setWhere(l.format, l.value);
        ASSERT_EQ(sites.openCursor(), 0) << sites.getErrorString();
        int rows = 0;
        while (sites.fetchCursor(true) == 0) ++rows;
        EXPECT_EQ(rows, l.rows);
    }
    sites.setWhere("name = '%s'", "50%_a%sb");
    EXPECT_EQ(sites.getCursor()->getWhereClause(), "name = '50%_a%sb'");
}

TEST_F(TableWrapperTest, FetchFailureIsLoggedClosesAndReadsNothing) {
    int first = addSite("kept", "u");
    addSite("second", "u");
    EvLogCapture log;
    TableWrapper<App_Sites, App_Sites_t> sites(kTag, nullptr);
    // Evaluating the condition on the second row overflows.
    const char* clause = "abs(-9223372036854775807 + %d - id) >= 0";
    // For the row whose id equals first the sum is -9223372036854775807, and abs() can still give
    // its positive value. For the next id the sum is -9223372036854775808, which has no positive
    // 64-bit counterpart, so the database fails on the second fetch and not at open.
    sites.setWhere(clause, first);
    ASSERT_EQ(sites.openCursor(), 0) << sites.getErrorString();
    ASSERT_EQ(sites.fetchCursor(true), 0);
    EXPECT_STREQ(sites.getDataPtr()->name, "kept");
    std::string errorText;
    int status = sites.fetchCursor(true, &errorText);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 100);
    EXPECT_NE(errorText.find("overflow"), std::string::npos) << errorText;
    EXPECT_TRUE(log.contains("Fetch Cursor on [App_Sites] Table failed. QueryParams [abs(-9223372036854775807 + " +
                             std::to_string(first) + " - id) >= 0]. Error [" + errorText + "]"));
    EXPECT_STREQ(sites.getDataPtr()->name, "kept") << "nothing of the failed row is read";
    EXPECT_EQ(sites.closeCursor(), 0);

    // A success afterwards keeps the earlier text.
    sites.setWhere("id=%d", first);
    ASSERT_EQ(sites.openCursor(), 0);
    ASSERT_EQ(sites.fetchCursor(true), 0);
    // Neither setWhere nor a successful open and fetch clears the kept text, so a caller must look
    // at the status and not at the text to detect a failure.
    EXPECT_EQ(sites.getErrorString(), errorText);
}

TEST_F(TableWrapperTest, FetchFailureBeforeAnyWhereShowsEmptyQueryParams) {
    EvLogCapture log;
    TableWrapper<App_Sites, App_Sites_t> sites(kTag, nullptr);
    EXPECT_NE(sites.fetchCursor(true), 0) << "no cursor was opened";
    EXPECT_TRUE(log.contains("Fetch Cursor on [App_Sites] Table failed. QueryParams []. Error ["));
}

TEST_F(TableWrapperTest, GlobalParamWhereIsNotTraced) {
    EvLogCapture log;
    TableWrapper<NamedTable<kGlobalParam>, int> params(kTag, nullptr);
    // The clause is still applied to the table; only the line that would show the value is left
    // out.
    params.setWhere("name = '%s'", "secret");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(params.getCursor()->getWhereClause(), "name = 'secret'");
    // The status is ignored because only the trace matters here. The line lists the column and
    // leaves out the value.
    params.rowUpdate("value = '%s'", "x");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].level, 9);
    EXPECT_EQ(log.lines()[0].text, "rowUpdate : Table QZGlobalParam {value}");
    log.clear();
    // The value holds a comma and an equals sign. The column list still comes out as value and
    // modified, so it is taken from the format and not from the filled-in text.
    params.rowUpdate("value = '%s', modified = %d", "a, b=c", 5);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text, "rowUpdate : Table QZGlobalParam {value, modified}");

    log.clear();
    TableWrapper<NamedTable<kGlobalParamOtherCase>, int> otherCase(kTag, nullptr);
    otherCase.setWhere("a=%d", 1);
    TableWrapper<NamedTable<kGlobalParamPrefix>, int> prefix(kTag, nullptr);
    prefix.setWhere("a=%d", 2);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "TABLE -> qzGlobalParam {a=1}");
    EXPECT_EQ(log.lines()[1].text, "TABLE -> QZGlobalParams {a=2}");
}

TEST_F(TableWrapperTest, RowUpdateRewritesTheSelectedRow) {
    addOptions(1, "<opt a='1'/>");
    addOptions(2, "<opt a='2'/>");
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    EvLogCapture log;
    TableWrapper<TM_SubTaskXMLOptions, TM_SubTaskXMLOptions_t> options(kTag, &tran);
    options.setWhere("subTaskId = %d", 2);
    ASSERT_EQ(options.openCursor(), 0);
    ASSERT_EQ(options.fetchCursor(true), 0);
    EXPECT_STREQ(options.getDataPtr()->xmlValue, "<opt a='2'/>");
    ASSERT_EQ(options.closeCursor(), 0);

    // Contains a percent sign, a %s and both kinds of quotes, and must arrive in the row
    // unchanged.
    const char* xml = "<opt a='50%' b=\"%s\"/>";
    log.clear();
    EXPECT_EQ(options.rowUpdate("xmlValue='%s'", xml), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, 9);
    // The options carry stored credentials: the line names the column only.
    EXPECT_EQ(log.lines()[0].text, "rowUpdate : Table TM_SubTaskXMLOptions {xmlValue}");
    // The commit comes before the second wrapper reads, because that wrapper runs outside this
    // transaction.
    ASSERT_EQ(tran.commitTran(false), 0);

    TableWrapper<TM_SubTaskXMLOptions, TM_SubTaskXMLOptions_t> check(kTag, nullptr);
    check.setWhere("");
    ASSERT_EQ(check.openCursor(), 0);
    ASSERT_EQ(check.fetchCursor(true), 0);
    // The row that was not selected must keep its text; an update that ignored the where clause
    // would have changed both.
    EXPECT_STREQ(check.getDataPtr()->xmlValue, "<opt a='1'/>");
    ASSERT_EQ(check.fetchCursor(true), 0);
    EXPECT_STREQ(check.getDataPtr()->xmlValue, xml);
}

TEST_F(TableWrapperTest, RowUpdateStatusesAndFailureLine) {
    addOptions(1, "<opt/>");
    EvLogCapture log;
    TableWrapper<TM_SubTaskXMLOptions, TM_SubTaskXMLOptions_t> options(kTag, nullptr);
    // Before any where clause; an unknown column fails.
    int status = options.rowUpdate("noSuchColumn=%d", 1);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 100);
    std::string error = options.getErrorString();
    EXPECT_NE(error.find("noSuchColumn"), std::string::npos) << error;
    EXPECT_TRUE(
        log.contains("Update [TM_SubTaskXMLOptions] table failed. QueryParams [] Update columns [noSuchColumn]. "
                     "Error [" +
                     error + "]"));

    // No row selected: 100, its text kept, no failure line.
    options.setWhere("subTaskId = %d", 99);
    log.clear();
    // An update that hits no row answers 100 like the end of a fetch, not 0.
    EXPECT_EQ(options.rowUpdate("xmlValue='%s'", "<x/>"), 100);
    EXPECT_EQ(options.getErrorString(), "no more rows");
    EXPECT_EQ(unlevelledLines(log), 0);

    // A failed update leaves an open cursor open.
    options.setWhere("");
    ASSERT_EQ(options.openCursor(), 0);
    EXPECT_NE(options.rowUpdate("noSuchColumn=%d", 2), 0);
    // Fetching works without another openCursor, which shows that the failed update did not close
    // the cursor.
    ASSERT_EQ(options.fetchCursor(true), 0);
    EXPECT_STREQ(options.getDataPtr()->xmlValue, "<opt/>");
}

TEST_F(TableWrapperTest, ArgumentThatDoesNotFitFailsAtOpen) {
    TableWrapper<App_Sites, App_Sites_t> sites(kTag, nullptr);
    // setWhere returns nothing to check, so the argument that does not fit is reported by the next
    // openCursor.
    sites.setWhere("id=%d", "not a number");
    std::string errorText;
    EXPECT_NE(sites.openCursor(&errorText), 0);
    EXPECT_NE(errorText.find("does not fit"), std::string::npos) << errorText;
}

TEST_F(TableWrapperTest, TimeZoneByItsNumberAsText) {
    {
        SchedTimeZone zone(nullptr);
        zone.getDataPtr()->TimeZoneID = 35;
        kzstrcpy(zone.getDataPtr()->TimeZoneName, "(UTC+01:00) Berlin", sizeof zone.getDataPtr()->TimeZoneName);
        zone.getDataPtr()->Bias = -60;
        ASSERT_EQ(zone.rowInsert(), 0) << zone.getErrorStr(-1);
    }
    TableWrapper<SchedTimeZone, SchedTimeZone_t> zones(kTag, nullptr);
    // The number is compared as quoted text, and the database converts it to match the integer
    // column.
    zones.setWhere("TimeZoneID = '%s'", "35");
    ASSERT_EQ(zones.openCursor(nullptr), 0);
    ASSERT_EQ(zones.fetchCursor(true, nullptr), 0);
    EXPECT_STREQ(zones.getDataPtr()->TimeZoneName, "(UTC+01:00) Berlin");
    EXPECT_EQ(zones.getDataPtr()->Bias, -60);
}

TEST_F(TableWrapperTest, KindLabelsChooseTheTraceLine) {
    EvLogCapture log;
    CursorWrapper<App_Sites, App_Sites_t> cursor(kTag, nullptr, CURSOR);
    cursor.setWhere("id=%d", 4);
    char ownLabel[] = "Table";
    CursorWrapper<App_Sites, App_Sites_t> unlabelled(kTag, nullptr, ownLabel);
    unlabelled.setWhere("id=%d", 5);
    // The wrapper with its own label text still stores the clause but writes no trace line. The
    // line that is written has two spaces after the arrow, unlike the table line.
    ASSERT_EQ(log.lines().size(), 1u) << "only the header's label constants are known";
    EXPECT_EQ(log.lines()[0].text, "CURSOR ->  App_Sites {id=4}");
    EXPECT_EQ(unlabelled.getCursor()->getWhereClause(), "id=5");
}

// The base is complete when the constructor throws, so the language destroys it; the wrapper must
// let the exception through and not turn it into a status.
struct ThrowingTable : DBtable {
    explicit ThrowingTable(DBtran*) : DBtable("ThrowingTable", 0, nullptr) { throw std::runtime_error("no object"); }
    int* getDataPtr() { return nullptr; }
};

TEST_F(TableWrapperTest, ConstructorFailurePassesToTheCaller) {
    using Table = TableWrapper<ThrowingTable, int>;
    using Procedure = SprocWrapper<ThrowingTable, int>;
    EXPECT_THROW(Table("tag", nullptr), std::runtime_error);
    EXPECT_THROW(Procedure("tag", nullptr), std::runtime_error);
}

}  // namespace table_wrapper_test
