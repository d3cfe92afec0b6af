// What the generated objects pass to the database layer and rely on: the
// text conversions, quote doubling in values clauses, batches and where
// clauses, the option constructor, order replacement, isolation and
// administrator access.

#include "Db/Cursor/CGUpdateProp.h"
#include "Db/Cursor/simCheckIFSPAssociatedToNAS.h"
#include "Db/Proc/MHJ_SaveRedirectsForRouterOQ.h"
#include "Db/Proc/RptHJReadinessCheck.h"
#include "Db/Tbl/QZGlobalParam.h"
#include "Db/TblCommon/simAllOmbrelRel.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "tests/support/ServerDb.h"

#include <functional>
#include <string>
#include <vector>

namespace database_layer_test {

// Tests the database layer through a few of the classes built on it. The plain tests look at text
// forms: how CallDBsprintfWrapper and setValues build a values clause. The tests on this fixture
// insert rows and read them back to see where clauses, order, row limits and access settings at
// work. addRelease inserts a release under a given number, and releaseIds collects the ids in the
// order in which the object returns them.
class DatabaseLayer : public ServerDbTest {
protected:
    // Returns void because a failed ASSERT leaves by a plain return; that ends this helper, not
    // the calling test.
    void addRelease(int id, const char* name) {
        SimAllOmbrelRel release(0, nullptr);
        release.getDataPtr()->id = id;
        kzstrcpy(release.getDataPtr()->release, name, sizeof release.getDataPtr()->release);
        ASSERT_EQ(release.rowInsert(false), 0) << release.getErrorStr(-1);
    }

    // Reads until a status other than 0. The next call on the same object starts a new pass, so a
    // test can change the order or the limit in between.
    std::vector<int> releaseIds(SimAllOmbrelRel& releases) {
        std::vector<int> ids;
        while (getNextRow(&releases, nullptr, 0, 0) == 0) ids.push_back(releases.getDataPtr()->id);
        return ids;
    }
};

TEST(DatabaseLayerText, ConversionsAndQuoteDoubling) {
    // One object serves the whole array, so each call must replace the clause left by the one
    // before.
    QZGlobalParam object(nullptr);
    struct Case {
        std::string format;
        // A lambda per case, as the arguments differ in number and type. The smallest int is
        // written -2147483647 - 1 because 2147483648 does not fit an int.
        std::function<bool(DBtable&)> run;
        // In LIKE '%FLR%' the percent signs stay as text, where the standard printf would read %F
        // as a conversion; the 3 still goes to %d.
        std::string text;
    } cases[] = {
        {"%d", [](DBtable& t) { return t.CallDBsprintfWrapper("%d,%d", -2147483647 - 1, 7); }, "-2147483648,7"},
        {"%lld", [](DBtable& t) { return t.CallDBsprintfWrapper("%lld", 1LL << 40); }, "1099511627776"},
        {"%s", [](DBtable& t) { return t.CallDBsprintfWrapper("'%s'", "it's 'x'"); }, "'it''s ''x'''"},
        {"%ls", [](DBtable& t) { return t.CallDBsprintfWrapper("N'%ls'", "o'k"); }, "N'o''k'"},
        // A ready-made list goes in as given, its quotes kept.
        {"%P", [](DBtable& t) { return t.CallDBsprintfWrapper("IN (%P)", "'a','b'"); }, "IN ('a','b')"},
        {"other %", [](DBtable& t) { return t.CallDBsprintfWrapper("LIKE '%FLR%' AND %d", 3); }, "LIKE '%FLR%' AND 3"},
    };
    for (Case& c : cases) {
        EXPECT_TRUE(c.run(object)) << c.format;
        EXPECT_EQ(object.getValuesClause(), c.text) << c.format;
    }
}

TEST(DatabaseLayerText, ValuesClausesAndBatchesDoubleTheQuotesOfTheirTexts) {
    MHJ_SaveRedirectsForRouterOQ redirects(nullptr);
    redirects.setValues("<r a='1'/>", "g'uid", 1, 0, "o'neil", "");
    EXPECT_EQ(redirects.getValuesClause(), "'<r a=''1''/>',N'g''uid',1,0,N'o''neil',''");
    CGUpdateProp property(nullptr);
    // This text already holds a doubled quote and is doubled again regardless: it''s becomes
    // it''''s. The check uses find because the clause is longer than the part sought.
    property.setValues(5, 3200, 1, "<App_Associations><entity name='it''s'/></App_Associations>");
    EXPECT_NE(property.getValuesClause().find("set @assocEntityXmlW = N'<App_Associations><entity name=''it''''s''/>"),
              std::string::npos);
    SimCheckIFSPAssociatedToNAS nas(nullptr);
    nas.setValues(-7);
    EXPECT_NE(nas.getValuesClause().find("SET @i_fsUninstallClientId = -7 \n"), std::string::npos);
}

TEST_F(DatabaseLayer, WhereTextsAreBoundAndTheirTextFormDoublesQuotes) {
    QZGlobalParam insert(nullptr);
    kzstrcpy(insert.getDataPtr()->name, "O'Brien's", sizeof insert.getDataPtr()->name);
    ASSERT_EQ(insert.rowInsert(false), 0) << insert.getErrorStr(-1);
    EXPECT_GT(insert.getDataPtr()->id, 0);

    QZGlobalParam read(nullptr);
    read.setWhere("name = '%s'", "O'Brien's");
    EXPECT_EQ(read.getWhereClause(), "name = 'O''Brien''s'");
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_STREQ(read.getDataPtr()->name, "O'Brien's");
    // Pasted into the statement, this text would close the quote, and OR 1=1 would match the
    // stored row. Bound as a value it is just a name that no row has, hence 100.
    read.setWhere("name = '%s'", "x' OR 1=1 --");
    EXPECT_EQ(getOneRow(&read, false, -1, 0), 100);
}

TEST_F(DatabaseLayer, ReleasesTakeTheirOptionAndAReplacedOrder) {
    // Inserted as 3, 1, 2, so that neither order checked below can come from the order of
    // insertion.
    addRelease(3, "R3");
    addRelease(1, "R1");
    addRelease(2, "R2");
    SimAllOmbrelRel releases(0, nullptr);
    EXPECT_EQ(releases.getTran(), nullptr);
    EXPECT_EQ(releaseIds(releases), (std::vector<int>{1, 2, 3}));
    releases.setOrderBy("id DESC");
    EXPECT_EQ(releaseIds(releases), (std::vector<int>{3, 2, 1}));
    // The limit applies after sorting: with id DESC still in force the two rows are 3 and 2.
    releases.setTop(2);
    EXPECT_EQ(releaseIds(releases), (std::vector<int>{3, 2}));

    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    SimAllOmbrelRel registered(0, &tran);
    EXPECT_EQ(registered.getTran(), &tran);
    EXPECT_EQ(tran.commitTran(), 0);
}

TEST_F(DatabaseLayer, IsolationAndAdministratorAccessLeaveReadsAsTheyAre) {
    addRelease(1, "R1");
    SimAllOmbrelRel releases(0, nullptr);
    releases.setIsolationType(4);
    EXPECT_EQ(releases.SetAdminAccess(), 1);
    releases.setWhere("id = %d", 1);
    ASSERT_EQ(getOneRow(&releases, false, -1, 0), 0);
    EXPECT_STREQ(releases.getDataPtr()->release, "R1");
    RptHJReadinessCheck check(nullptr);
    check.setIsolationType(1);
    check.setValues(0, 2, 1, "");
    EXPECT_EQ(getOneRow(&check, false, -1, 0), 0) << check.getErrorStr(-1);
}

}  // namespace database_layer_test
