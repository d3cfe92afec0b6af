#include "TestDb/Cursor/TST_Described.h"
#include "TestDb/Cursor/TST_Lists.h"
#include "TestDb/Cursor/tst_Batch.h"
#include "TestDb/GeneratedSchema.h"
#include "TestDb/Proc/TST_Mixed.h"
#include "TestDb/Proc/TST_NoBody.h"
#include "TestDb/Proc/TST_NoResult.h"
#include "TestDb/Proc/TST_NoSetValues.h"
#include "TestDb/Tbl/TST_KeyOnly.h"
#include "TestDb/Tbl/TST_Offset.h"
#include "TestDb/Tbl/TST_Pair.h"
#include "TestDb/TblCommon/tST_Shared.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <type_traits>

namespace generated_objects_test {
template <class T, class = void>
struct HasDataPtr : std::false_type {};
template <class T>
struct HasDataPtr<T, std::void_t<decltype(std::declval<T&>().getDataPtr())>> : std::true_type {};
template <class T, class = void>
struct HasSetValues : std::false_type {};
template <class T>
struct HasSetValues<T, std::void_t<decltype(&T::setValues)>> : std::true_type {};

static_assert(!HasDataPtr<TST_NoResult>::value && HasDataPtr<TST_Mixed>::value);
static_assert(!HasSetValues<TST_NoSetValues>::value && HasSetValues<TST_NoResult>::value);
static_assert(std::is_standard_layout_v<TST_Pair_t> && std::is_standard_layout_v<TST_Offset_t>);
static_assert(std::is_constructible_v<TST_Shared, int, DBtran*> && !std::is_constructible_v<TST_Shared, DBtran*>);

class GeneratedObjects : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        std::string error;
        DbConnection* connection = DbDatabase::threadConnection(&error);
        ASSERT_NE(connection, nullptr) << error;
        ASSERT_EQ(connection->execScript(kTestSchema), 0) << connection->errorText();
    }
};

TEST_F(GeneratedObjects, CompositeKeyFormsItsConditionAndData) {
    TST_Pair pair(nullptr);
    auto* row = static_cast<TST_Pair_t2*>(pair.getRowDescription());
    EXPECT_EQ(row->getPrimaryWhere(), "clientId = ?AND platformType = ?");
    ASSERT_EQ(row->getPrimaryData().size(), 2u);
    EXPECT_EQ(row->getPrimaryData()[0], row->columnMap().at("clientId"));
    EXPECT_EQ(row->getPrimaryData()[1], row->columnMap().at("platformType"));
    EXPECT_EQ(row->getSerialColNum(), -1);
    EXPECT_EQ(row->getStructDef(), "i|i|s33|b|f|t|s|");
    auto keys = row->getForeignKeyMap();
    EXPECT_EQ(keys["TST_Parent"], (std::map<std::string, std::string>{{"platformType", "type"}}));
    EXPECT_EQ(keys["tst_other"].size(), 2u);
}

TEST_F(GeneratedObjects, RecordCopyBoundsTextsAndDuplicatesHeapTexts) {
    TST_Pair_t source;
    std::memset(source.label, 'x', sizeof source.label);  // not terminated
    source.note = new char[6];
    std::strcpy(source.note, "hello");
    source.stamp = 1LL << 40;
    TST_Pair_t copy;
    copy = source;
    EXPECT_EQ(std::strlen(copy.label), 32u);
    ASSERT_NE(copy.note, source.note);
    EXPECT_STREQ(copy.note, "hello");
    EXPECT_EQ(copy.stamp, 1LL << 40);
    const TST_Pair_t& same = copy;
    copy = same;
    EXPECT_STREQ(copy.note, "hello");
    TST_Pair_t constructed(copy);
    EXPECT_STREQ(constructed.note, "hello");
    EXPECT_NE(constructed.note, copy.note);

    TST_Pair table(nullptr);
    table.setValues(&copy);
    table.getDataPtr()->clientId = 3;
    table.getDataPtr()->seen.setNull();
    ASSERT_EQ(table.rowInsert(false), 0) << table.getErrorStr(-1);
    TST_Pair read(nullptr);
    read.setWhere("clientId = %d", 3);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_STREQ(read.getDataPtr()->note, "hello");
    EXPECT_TRUE(read.getDataPtr()->seen.isNull);
    EXPECT_EQ(read.getDataPtr()->stamp, 1LL << 40);
}

TEST_F(GeneratedObjects, SerialFurtherInTheRecordComesBack) {
    TST_Offset table(nullptr);
    auto* row = static_cast<TST_Offset_t2*>(table.getRowDescription());
    EXPECT_EQ(row->getSerialColNum(), 5);
    EXPECT_EQ(row->getPrimaryWhere(), "");
    EXPECT_TRUE(row->getPrimaryData().empty());
    EXPECT_EQ(offsetof(TST_Offset_t, DataPathId), 20u);
    ASSERT_EQ(table.rowInsert(false), 0);
    EXPECT_EQ(table.getDataPtr()->DataPathId, 1);
    table.getDataPtr()->DataPathId = 10;
    ASSERT_EQ(table.rowInsert(false), 0);
    EXPECT_EQ(table.getDataPtr()->DataPathId, 10);  // an explicit value is kept
}

TEST_F(GeneratedObjects, SharedTableTakesItsOption) {
    TST_Shared shared(7, nullptr);
    EXPECT_STREQ(TST_Shared_desc.headerPath, "TestDb/TblCommon/tST_Shared");
    EXPECT_EQ(shared.getTableName(), "tST_Shared");
    EXPECT_EQ(shared.getLabel(), "Table TST_Shared");
}

TEST_F(GeneratedObjects, ProcedureBindsInputsAndFormatsItsValuesClause) {
    ServerProcedures::registerNative("TST_Mixed", [](ProcedureCall& call, std::string*) {
        call.result.push_back(
            {call.args()[0], call.args()[1].asText() + "|" + call.args()[2].asText() + "|" + call.args()[3].asText()});
        return 0;
    });
    TST_Mixed proc(nullptr);
    EXPECT_STREQ(proc.getTag(), "00010017000200190000");
    proc.setValues(4, "it's", "'); DROP TABLE x; --", 1LL << 40);
    EXPECT_EQ(proc.getValuesClause(), "4,'it''s',N'''); DROP TABLE x; --',1099511627776");
    EXPECT_EQ(proc.getBoundFlag(), 1);
    ASSERT_EQ(getOneRow(&proc, false, -1, 0), 0) << proc.getErrorStr(-1);
    EXPECT_EQ(proc.getDataPtr()->o_id, 4);
    EXPECT_STREQ(proc.getDataPtr()->o_name, "it's|'); DROP TABLE x; --|1099511627776");

    DBtable::b_newDBBase = 0;
    TST_Mixed old(nullptr);
    old.setValues(1, "a", "b", 2);
    EXPECT_EQ(old.getBoundFlag(), 0);
    EXPECT_EQ(old.getValuesClause(), "1,'a',N'b',2");
    ASSERT_EQ(getOneRow(&old, false, -1, 0), 0);
    EXPECT_STREQ(old.getDataPtr()->o_name, "a|b|2");
    DBtable::b_newDBBase = 1;
}

TEST_F(GeneratedObjects, ProcedureWithoutBodyOrResultColumns) {
    TST_NoBody unbodied(nullptr);
    unbodied.setValues(1);
    int status = getOneRow(&unbodied, false, -1, 0);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(unbodied.getErrorStr(status), "procedure TST_NoBody is not defined in this database");

    TST_NoResult proc(nullptr);
    proc.setValues();
    EXPECT_EQ(proc.getBoundFlag(), 1);
    EXPECT_EQ(TST_NoResult_desc.schema, std::string());
    EXPECT_STREQ(proc.getTag(), "v1.24.2.24.8.1");

    ServerProcedures::registerNative("TST_NoResult", [](ProcedureCall& call, std::string*) {
        return call.execute("CREATE TABLE IF NOT EXISTS ran (x)", {});
    });
    EXPECT_EQ(getOneRow(&proc, false, -1, 0), 100);
    EXPECT_EQ(getOneRow(&proc, false, -1, 0), 100);  // runs again with the same result
}

TEST_F(GeneratedObjects, QueryFormatsItsBatchAndReadsRows) {
    ServerProcedures::registerNative("tst_Batch", [](ProcedureCall& call, std::string*) {
        call.result = {{call.args()[0]}, {DbValue(static_cast<long long>(call.args()[1].asText().size()))}};
        return 0;
    });
    Tst_Batch query(nullptr);
    query.setValues(7, "a'b");
    EXPECT_EQ(query.getValuesClause(),
              "SET NOCOUNT ON\nSELECT id FROM T WHERE a = 7 AND b LIKE '%FLR%' AND c = 'a''b'\nSET NOCOUNT OFF");
    EXPECT_EQ(query.getBoundFlag(), 0);
    EXPECT_EQ(query.getTextReserve(), 208u + 2 * 4);  // the stated reserve and the doubled text
    EXPECT_EQ(query.getLabel(), "Cursor Tst_Batch");
    std::vector<int> ids;
    int count = 0;
    while (getNextRow(&query, &count, -1, 0) == 0) ids.push_back(query.getDataPtr()->id);
    EXPECT_EQ(ids, (std::vector<int>{7, 3}));
    query.setValues(8, "");
    ASSERT_EQ(query.openCursor(), 0);
    std::string text;
    EXPECT_EQ(query.fetchColumnBlobW(text), 0);
    EXPECT_EQ(text, "8");
    EXPECT_EQ(query.fetchColumnBlobW(text), 0);
    EXPECT_EQ(text, "0");
    // Past the last row, then without a cursor: failures that leave the text.
    EXPECT_EQ(query.fetchColumnBlobW(text), 100);
    query.closeCursor();
    EXPECT_NE(query.fetchColumnBlobW(text), 0);
    EXPECT_EQ(text, "0");
}

TEST_F(GeneratedObjects, ProcedureWithoutSetValuesStillRuns) {
    ServerProcedures::registerNative("TST_NoSetValues", [](ProcedureCall& call, std::string*) {
        call.result = {{DbValue(42)}};
        return 0;
    });
    TST_NoSetValues proc(nullptr);
    ASSERT_EQ(getOneRow(&proc, false, -1, 0), 0);
    EXPECT_EQ(proc.getDataPtr()->retVal, 42);
}

TEST_F(GeneratedObjects, CallerBoundInputsReachTheBody) {
    ServerProcedures::registerNative("TST_Mixed", [](ProcedureCall& call, std::string*) {
        call.result.push_back({call.args()[3], call.args()[2]});
        return 0;
    });
    TST_Mixed proc(nullptr);
    proc.setKZDBValues(new KZDBInt(1), new KZDB_string("a"), new KZDB_string("b"), new KZDBInt64(1LL << 33));
    EXPECT_EQ(proc.getBoundFlag(), 1);
    ASSERT_EQ(getOneRow(&proc, false, -1, 0), 0);
    EXPECT_EQ(proc.getDataPtr()->o_id, 0);  // read as 32 bits: 2^33 leaves 0
    EXPECT_STREQ(proc.getDataPtr()->o_name, "b");
}

TEST_F(GeneratedObjects, KeyWithoutAddressIsNotWrittenBack) {
    TST_KeyOnly table(nullptr);
    auto* row = static_cast<TST_KeyOnly_t2*>(table.getRowDescription());
    EXPECT_EQ(row->getSerialColNum(), -1);
    EXPECT_EQ(row->getPrimaryWhere(), "type = ?");
    EXPECT_EQ(TST_KeyOnly_desc.keyOffset, -1);
    table.getDataPtr()->type = 4;
    kzstrcpy(table.getDataPtr()->name, "four", sizeof table.getDataPtr()->name);
    ASSERT_EQ(table.rowInsert(false), 0) << table.getErrorStr(-1);
    TST_KeyOnly read(nullptr);
    read.setWhere("type = %d", 4);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_STREQ(read.getDataPtr()->name, "four");
}

TEST_F(GeneratedObjects, StatedLogLineAndClassNameAreInTheDescription) {
    EXPECT_STREQ(TST_Offset_desc.headerPath, "TestDb/Tbl/TST_Offset");
    EXPECT_EQ(TST_Offset_desc.logLine, 524);
    EXPECT_STREQ(TST_Shared_desc.headerPath, "TestDb/TblCommon/tST_Shared");
    EXPECT_STREQ(TST_Shared_desc.className, "TST_Shared");
    EXPECT_GT(TST_Shared_desc.logLine, 0);
}

// The row description is named after the class, the statement after the
// database object; a table without a key hands the library the empty name.
TEST_F(GeneratedObjects, RowDescriptionNamesAndKeyNames) {
    TST_Shared shared(0, nullptr);
    auto* row = static_cast<TST_Shared_t2*>(shared.getRowDescription());
    EXPECT_EQ(row->getTableName(), "TST_Shared");
    EXPECT_EQ(shared.getTableName(), "tST_Shared");
    EXPECT_STREQ(TST_Shared_desc.keyName, "");
    EXPECT_STREQ(TST_Pair_desc.keyName, "");
    EXPECT_STREQ(TST_Offset_desc.keyName, "DataPathId");
    EXPECT_STREQ(TST_KeyOnly_desc.keyName, "type");
    EXPECT_EQ(TST_Mixed_desc.keyName, nullptr);
    EXPECT_EQ(Tst_Batch_desc.keyName, nullptr);
    Tst_Batch batch(nullptr);
    EXPECT_EQ(static_cast<KZDBGeneratedRow*>(batch.getRowDescription())->getTableName(), "Tst_Batch");
}

TEST_F(GeneratedObjects, QueryTextPlacesAndDescribedBatches) {
    TST_Lists lists(nullptr);
    lists.setValues("it's", "N'a',N'b'");
    EXPECT_EQ(lists.getValuesClause(), "SET NOCOUNT ON\nexec x N'it''s', N'a',N'b'\nSET NOCOUNT OFF");
    TST_Described described(nullptr);
    described.setValues(1, 2);
    EXPECT_EQ(described.getValuesClause(), "");
    EXPECT_EQ(described.getTextReserve(), 2u * (235 + 12 + 12));  // known by its length only, still reserved
    EXPECT_EQ(getOneRow(&described, false, -1, 0), -1);           // no body yet
}

TEST_F(GeneratedObjects, HostileTextsReachBodiesAsTheirText) {
    ServerProcedures::registerNative("TST_Mixed", [](ProcedureCall& call, std::string*) {
        call.result.push_back({call.args()[0], call.args()[1]});
        return call.execute("INSERT INTO TST_Pair (clientId, label) VALUES (?1, ?2)", {call.args()[0], call.args()[2]});
    });
    ServerProcedures::registerNative("tst_Batch", [](ProcedureCall& call, std::string*) {
        return call.query("SELECT label FROM TST_Pair WHERE clientId = ?1 AND label = ?2", call.args(), &call.result);
    });
    const char* texts[] = {"O'Brien", "'); DROP TABLE TST_Pair; --", "100% %d %s", "''", "\\'", "N'x'"};
    int id = 0;
    for (const char* text : texts) {
        ++id;
        TST_Mixed proc(nullptr);
        proc.setValues(id, text, text, 0);
        EXPECT_EQ(proc.getValuesClause(),
                  std::to_string(id) + ",'" + doubleQuotes(text) + "',N'" + doubleQuotes(text) + "',0");
        ASSERT_EQ(getOneRow(&proc, false, -1, 0), 0) << proc.getErrorStr(-1);
        EXPECT_STREQ(proc.getDataPtr()->o_name, text);

        Tst_Batch query(nullptr);
        query.setValues(id, text);
        EXPECT_NE(query.getValuesClause().find("c = '" + doubleQuotes(text) + "'"), std::string::npos);
        ASSERT_EQ(query.openCursor(), 0);
        std::string label;
        ASSERT_EQ(query.fetchColumnBlobW(label), 0) << text;
        EXPECT_EQ(label, text);
        query.closeCursor();
    }
}

}  // namespace generated_objects_test
