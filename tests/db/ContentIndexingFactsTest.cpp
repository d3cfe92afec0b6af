// The content-indexing objects: the fifteen compliance procedures (names,
// tags, no result columns but one, the values list with its plain or Unicode
// literal and its reserve, texts whole to the body), the search-server core
// table with its serial key and date-time field, and the analytics lookups.

#include "Db/Proc/Qr8GetAnalyticsBZ.h"
#include "Db/Proc/Qr8GetAnalyticsRoles.h"
#include "Db/Proc/Qr8GetComplianceUserList.h"
#include "Db/Proc/Qr8GetContainerList.h"
#include "Db/Proc/Qr8GetLegalHoldList.h"
#include "Db/Proc/Qr8GetRecordCenterList.h"
#include "Db/Proc/Qr8GetRecordConnectorList.h"
#include "Db/Proc/Qr8GetTagList.h"
#include "Db/Proc/Qr8PerformContainerDelete.h"
#include "Db/Proc/Qr8PerformContainerOperation.h"
#include "Db/Proc/Qr8PerformLegalHoldDelete.h"
#include "Db/Proc/Qr8PerformLegalHoldOperation.h"
#include "Db/Proc/Qr8PerformRecordCenterOperation.h"
#include "Db/Proc/Qr8PerformRecordConnectorCreate.h"
#include "Db/Proc/Qr8PerformRecordConnectorOperation.h"
#include "Db/Proc/Qr8PerformTagDelete.h"
#include "Db/Proc/Qr8PerformTagOperation.h"
#include "Db/Tbl/Qr8SearchServerCoreInfo.h"
#include "tests/db/BoundForms.h"
#include "tests/db/SeededDb.h"
#include "tests/db/TableFacts.h"

#include <functional>
#include <string>
#include <vector>

namespace content_indexing_facts_test {

// What one compliance procedure states, and what a call with user -2,
// locale -1 and a text records and binds.
struct ComplianceCall {
    std::string label, tableName, headerPath, tag, structDef, columnList;
    std::string clause;
    unsigned long reserve;
    std::vector<std::string> bound;
    bool bareRow;  // no key, serial, foreign key, and a column object per result column
};

template <class P>
std::function<ComplianceCall(const std::string&)> complianceCallOf(const DbObjectDesc& desc) {
    return [&desc](const std::string& text) {
        Probe<P> object(nullptr);
        object.setValues(-2, -1, text.c_str());
        std::vector<std::string> bound;
        for (const DbValue& value : object.bodyArgs()) bound.push_back(value.asText());
        ComplianceCall call{object.getLabel(),
                            "",
                            desc.headerPath,
                            object.getTag(),
                            "",
                            object.columnList(),
                            object.getValuesClause(),
                            object.getTextReserve(),
                            bound,
                            false};
        // The older layer makes no row description.
        if (auto* row = static_cast<KZDBGeneratedRow*>(object.getRowDescription())) {
            call.tableName = row->getTableName();
            call.structDef = row->getStructDef();
            call.bareRow = row->getPrimaryWhere().empty() && row->getPrimaryData().empty() &&
                           row->getSerialColNum() == -1 && row->getForeignKeyMap().empty() &&
                           row->getData().size() == static_cast<size_t>(desc.columnCount);
        }
        return call;
    };
}

struct Compliance {
    const char* name;
    std::function<ComplianceCall(const std::string&)> call;
    const char* tag;
    bool unicode;  // the text is an N'' literal
    const char* columns;
};

const std::vector<Compliance>& complianceProcedures() {
    static const std::vector<Compliance> all = {
        {"Qr8GetContainerList", complianceCallOf<Qr8GetContainerList>(Qr8GetContainerList_desc), "00010008027400020000",
         false, ""},
        {"Qr8GetTagList", complianceCallOf<Qr8GetTagList>(Qr8GetTagList_desc), "00010019027400030000", false, ""},
        {"Qr8PerformTagOperation", complianceCallOf<Qr8PerformTagOperation>(Qr8PerformTagOperation_desc),
         "00010019006000050000", false, ""},
        {"Qr8PerformTagDelete", complianceCallOf<Qr8PerformTagDelete>(Qr8PerformTagDelete_desc), "00010020006000040000",
         false, ""},
        {"Qr8GetLegalHoldList", complianceCallOf<Qr8GetLegalHoldList>(Qr8GetLegalHoldList_desc), "00010021004400020000",
         false, ""},
        {"Qr8PerformLegalHoldOperation",
         complianceCallOf<Qr8PerformLegalHoldOperation>(Qr8PerformLegalHoldOperation_desc), "00010027006000020000",
         false, ""},
        {"Qr8PerformLegalHoldDelete", complianceCallOf<Qr8PerformLegalHoldDelete>(Qr8PerformLegalHoldDelete_desc),
         "00010020001200040000", false, ""},
        {"Qr8PerformRecordCenterOperation",
         complianceCallOf<Qr8PerformRecordCenterOperation>(Qr8PerformRecordCenterOperation_desc),
         "00010007006000020000", false, ""},
        {"Qr8GetRecordCenterList", complianceCallOf<Qr8GetRecordCenterList>(Qr8GetRecordCenterList_desc),
         "00010008028600020000", true, ""},
        {"Qr8PerformRecordConnectorCreate",
         complianceCallOf<Qr8PerformRecordConnectorCreate>(Qr8PerformRecordConnectorCreate_desc),
         "00010011006000020000", false, ""},
        {"Qr8GetRecordConnectorList", complianceCallOf<Qr8GetRecordConnectorList>(Qr8GetRecordConnectorList_desc),
         "00010011004600020000", true, ""},
        {"Qr8PerformRecordConnectorOperation",
         complianceCallOf<Qr8PerformRecordConnectorOperation>(Qr8PerformRecordConnectorOperation_desc),
         "00010007006000030000", false, ""},
        {"Qr8GetComplianceUserList", complianceCallOf<Qr8GetComplianceUserList>(Qr8GetComplianceUserList_desc),
         "00010004004800020000", false, "o_xmlText"},
        {"Qr8PerformContainerOperation",
         complianceCallOf<Qr8PerformContainerOperation>(Qr8PerformContainerOperation_desc), "00010014000200090000",
         false, ""},
        {"Qr8PerformContainerDelete", complianceCallOf<Qr8PerformContainerDelete>(Qr8PerformContainerDelete_desc),
         "00010009006000040000", false, ""},
    };
    return all;
}

TEST(ContentIndexingFacts, ComplianceProceduresStateNamesTagsAndAtMostOneTextColumn) {
    const std::string text(100, 'x');
    for (const Compliance& p : complianceProcedures()) {
        ComplianceCall got = p.call(text);
        const std::string name = p.name;
        EXPECT_EQ(got.label, "Procedure " + name);
        EXPECT_EQ(got.tableName, name);
        EXPECT_EQ(got.headerPath, "Db/Proc/" + name);
        EXPECT_EQ(got.tag, p.tag) << name;
        EXPECT_EQ(got.columnList, p.columns) << name;
        EXPECT_EQ(got.structDef, *p.columns ? "s|" : "") << name;
        EXPECT_TRUE(got.bareRow) << name;
        // 34 for the plain literal, 35 for the Unicode one, plus the text.
        EXPECT_EQ(got.reserve, p.unicode ? 135u : 134u) << name;
        EXPECT_EQ(got.clause, std::string("-2,-1,") + (p.unicode ? "N'" : "'") + text + "'") << name;
        EXPECT_EQ(got.bound, (std::vector<std::string>{"-2", "-1", text})) << name;
    }
    Qr8GetComplianceUserList users(nullptr);
    EXPECT_STREQ(users.getRowDescription()->getColumnName_t2(0), "o_xmlText");
    Qr8GetComplianceUserList_t unread;
    EXPECT_EQ(unread.o_xmlText, nullptr);
}

TEST(ContentIndexingFacts, ComplianceTextsReachTheBodyWholeInEitherMode) {
    struct Case {
        const char* name;
        std::string text, literal;  // the recorded literal, quotes doubled
    } cases[] = {
        {"an apostrophe", "<Tag name='Bob''s'/>", "<Tag name=''Bob''''s''/>"},
        {"an empty text", "", ""},
        {"a quote at the end", "a'", "a''"},
    };
    for (int mode : {1, 0}) {
        DBtable::b_newDBBase = mode;
        for (const Compliance& p : complianceProcedures()) {
            for (const Case& c : cases) {
                ComplianceCall got = p.call(c.text);
                const std::string where = std::string(p.name) + ", " + c.name + ", mode " + std::to_string(mode);
                EXPECT_EQ(got.clause, std::string("-2,-1,") + (p.unicode ? "N'" : "'") + c.literal + "'") << where;
                EXPECT_EQ(got.reserve, (p.unicode ? 35u : 34u) + c.literal.size()) << where;
                ASSERT_EQ(got.bound.size(), 3u) << where;
                EXPECT_EQ(got.bound[2], c.text) << where;
            }
        }
    }
    DBtable::b_newDBBase = 1;
}

TEST(ContentIndexingFacts, SearchCoresAndAnalyticsLookupsStateKeysAndColumns) {
    expectFacts(
        "Qr8SearchServerCoreInfo", factsOf<Qr8SearchServerCoreInfo>(),
        {"CoreId = ?", 1, 0, "CoreId", 0, "CoreId", "i|s513|i|i|i|t|i|i|i|s2001|i|b|b|b|s|b|b|b|b|i|i|i|s|i|b|", {}});
    Qr8SearchServerCoreInfo cores(nullptr);
    EXPECT_EQ(cores.getLabel(), "Table Qr8SearchServerCoreInfo");
    auto* coreRow = static_cast<KZDBGeneratedRow*>(cores.getRowDescription());
    EXPECT_EQ(coreRow->getData().size(), 25u);
    EXPECT_EQ(coreRow->getPrimaryData().front(), coreRow->columnMap().at("CoreId"));
    EXPECT_EQ(coreRow->columnMap().at("CreateTime")->getDataType(), 5);  // a date-time column object

    struct Case {
        const char* name;
        KZDBRowBase* row;
        std::string label, structDef;
        size_t columns;
    };
    Qr8GetAnalyticsRoles roles(nullptr);
    Qr8GetAnalyticsBZ nodes(nullptr);
    const Case cases[] = {
        {"Qr8GetAnalyticsRoles", roles.getRowDescription(), roles.getLabel(), "i|s256|i|i|", 4},
        {"Qr8GetAnalyticsBZ", nodes.getRowDescription(), nodes.getLabel(),
         "i|s256|s256|i|i|s33|s33|s33|s256|s1025|s1025|i|i|i|", 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.label, std::string("Procedure ") + c.name);
        EXPECT_EQ(c.row->getTableName(), c.name);
        EXPECT_EQ(c.row->getStructDef(), c.structDef) << c.name;
        EXPECT_EQ(c.row->getData().size(), c.columns) << c.name;
        EXPECT_EQ(c.row->getPrimaryWhere(), "") << c.name;
        EXPECT_TRUE(c.row->getPrimaryData().empty()) << c.name;
        EXPECT_EQ(c.row->getSerialColNum(), -1) << c.name;
        EXPECT_TRUE(static_cast<KZDBGeneratedRow*>(c.row)->getForeignKeyMap().empty()) << c.name;
    }
    EXPECT_STREQ(roles.getTag(), "00d:0000000000000000");
    EXPECT_STREQ(nodes.getTag(), "00d:0000000000000000");
    // Widths with the terminator: a 255-character URL, 32-character settings.
    EXPECT_EQ(sizeof Qr8GetAnalyticsBZ_t::o_caURL, 256u);
    EXPECT_EQ(sizeof Qr8GetAnalyticsBZ_t::o_isCAEnabled, 33u);
    EXPECT_EQ(sizeof Qr8GetAnalyticsBZ_t::o_jvmMax, 33u);
    EXPECT_EQ(sizeof Qr8GetAnalyticsBZ_t::o_caPortNo, 33u);
    EXPECT_EQ(sizeof Qr8GetAnalyticsBZ_t::o_clientDisplayName, 1025u);
}

TEST(ContentIndexingFacts, AnalyticsLookupsBindTheirNumbersInOrder) {
    expectBoundFormsInEitherMode({
        {"content-analyzer nodes", boundFormOf<Qr8GetAnalyticsBZ>(7, 2, 1, 0), "7,2,1,0", 59, {"7", "2", "1", "0"}},
        {"analytics media servers", boundFormOf<Qr8GetAnalyticsBZ>(7, 1, 1, 0), "7,1,1,0", 59, {"7", "1", "1", "0"}},
        {"most negative client",
         boundFormOf<Qr8GetAnalyticsBZ>(-2147483647 - 1, 1, 1, 0),
         "-2147483648,1,1,0",
         59,
         {"-2147483648", "1", "1", "0"}},
        {"roles", boundFormOf<Qr8GetAnalyticsRoles>(12), "12", 14, {"12"}},
    });
}

class ContentIndexingTables : public SeededDb {};

TEST_F(ContentIndexingTables, CoresReadBackWithTheirDateWidthsAndHeapTexts) {
    sql("INSERT INTO Qr8SearchServerCoreInfo (CoreName, ClientId, CloudId, CreateTime, CoreRoles, Description, "
        "NodeProps, FreeSpace) VALUES (?1, 9, 3, '2026-12-17 05:10:00', 8, 'first', '<p/>', 5000000000), "
        "('second', 9, 4, NULL, 16, NULL, 'n', 1)",
        {std::string(600, 'c')});
    Qr8SearchServerCoreInfo cores(nullptr);
    cores.setWhere("ClientId = %d", 9);
    std::vector<std::string> seen;
    const int status = eachRow(cores, [&](const Qr8SearchServerCoreInfo_t& r) {
        const std::string name = r.CoreName;
        seen.push_back(std::to_string(r.CoreId) + " " + name.substr(0, 6) + " " + std::to_string(name.size()) + " " +
                       std::to_string(r.CreateTime.isNull) + " " + std::to_string(r.CreateTime.timestamp.year) + " " +
                       (r.Description ? r.Description : "(none)") + " " + r.NodeProps + " " +
                       std::to_string(r.FreeSpace));
    });
    EXPECT_EQ(status, 100);
    // A 512-character name fills the field with its terminator; serial ids count from 1.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"1 cccccc 512 0 2026 first <p/> 5000000000", "2 second 6 1 0 (none) n 1"}));
    // The last row's heap texts stay with the record until it goes.
    EXPECT_STREQ(cores.getDataPtr()->NodeProps, "n");
    EXPECT_EQ(cores.getDataPtr()->Description, nullptr);
}

}  // namespace content_indexing_facts_test
