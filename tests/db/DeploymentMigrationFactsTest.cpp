// The migration objects: the three tables' keys, order, stored schemas and
// foreign keys, the procedures' names, tags and text forms (texts whole,
// quotes doubled in the recorded form only), fixed widths, absent heap texts,
// and the tables a new database holds.

#include "Db/Proc/HJMGetRemoteHJClientsForRestore.h"
#include "Db/Proc/HJMReadQuestionFileXML.h"
#include "Db/Proc/HJMSetLibrariesAccessible.h"
#include "Db/Proc/HJM_IsClientLevelConfigure.h"
#include "Db/Tbl/GRC_HalvornProp.h"
#include "Db/Tbl/HJMDisabledEntities.h"
#include "Db/Tbl/HJMMergeEntityMapXML.h"
#include "platform/db/DBtran.h"
#include "tests/db/BoundForms.h"
#include "tests/db/SeededDb.h"
#include "tests/db/TableFacts.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace deployment_migration_facts_test {

// Checks three migration tables and four procedures, first as definitions and then against a new
// database. The definition tests compare labels, keys, tags, schemas and call texts with literals;
// Described adds the revision to what Probe gives, while primaryDataNames and procedureFactsOf
// turn what an object states into plain strings. The fixture tests insert through rowInsert or raw
// SQL and read back through the table classes. The last one watches objects join and leave a
// transaction and then runs a procedure.
template <class T>
struct Described : Probe<T> {
    using Probe<T>::Probe;
    // this-> is needed because the base depends on the template argument, and the bare name would
    // not be looked up there. A null revision gives an empty text, since a std::string must not be
    // built from a null pointer.
    std::string revision() const { return this->m_revision ? this->m_revision : ""; }
};

// The key column names of a row description's primary data, in its order.
std::vector<std::string> primaryDataNames(KZDBRowBase* base) {
    // The cast is not checked at run time: base has to point to a KZDBGeneratedRow and must not be
    // null.
    auto* row = static_cast<KZDBGeneratedRow*>(base);
    std::vector<std::string> names;
    // The key list holds column pointers and the names stand in the column map, so a key's name is
    // found by comparing addresses. With the keys in the outer loop the result follows key order,
    // whatever the order of the map.
    for (KZDBDataTypeBase* key : row->getPrimaryData())
        for (const auto& [name, column] : row->columnMap())
            if (column == key) names.push_back(name);
    return names;
}

TEST(DeploymentMigrationFacts, TablesStateKeysOrderSchemasAndForeignKeys) {
    struct Case {
        const char* name;
        std::function<TableFacts()> facts;
        TableFacts want;
    } cases[] = {
        // The two times are x in the definition and b in the stored schema.
        {"GRC_HalvornProp",
         factsOf<GRC_HalvornProp>,
         {"halvornId = ?AND propId = ?", 2, -1, "", -1, "halvornId, propId", "i|i|i|i|b|s|b|b|", {}}},
        {"HJMDisabledEntities",
         factsOf<HJMDisabledEntities>,
         {"clientId = ?AND entityType = ?AND value = ?",
          3,
          -1,
          "",
          -1,
          "clientId, entityType, value",
          "i|i|i|",
          {{"App_client", {{"clientId", "id"}}}}}},
        {"HJMMergeEntityMapXML",
         factsOf<HJMMergeEntityMapXML>,
         {"importTimeStamp = ?AND halvornId = ?AND oldEntityId = ?AND entityType = ?",
          4,
          -1,
          "",
          -1,
          "importTimeStamp, halvornId, oldEntityId, entityType",
          "i|i|i|i|i|s65|",
          {}}},
    };
    for (const Case& c : cases) expectFacts(c.name, c.facts(), c.want);
    // Read straight from the definition: the last two marks are x, where the facts above expect b
    // for the same columns. A change to either form has to fail here.
    EXPECT_STREQ(GRC_HalvornProp_desc.schema, "i|i|i|i|b|s|x|x|");

    Described<GRC_HalvornProp> properties(nullptr);
    Described<HJMDisabledEntities> disabled(nullptr);
    Described<HJMMergeEntityMapXML> merged(nullptr);
    // Serves for both sides, what the object states and what is expected, so that got and want can
    // be compared field by field.
    struct Named {
        std::string label, revision;
        std::vector<std::string> keys;
    };
    const std::vector<std::pair<Named, Named>> named = {
        {{properties.getLabel(), properties.revision(), primaryDataNames(properties.getRowDescription())},
         {"Table GRC_HalvornProp", "1.1.200.1", {"halvornId", "propId"}}},
        {{disabled.getLabel(), disabled.revision(), primaryDataNames(disabled.getRowDescription())},
         {"Table HJMDisabledEntities", "1.2.88.1", {"clientId", "entityType", "value"}}},
        {{merged.getLabel(), merged.revision(), primaryDataNames(merged.getRowDescription())},
         {"Table HJMMergeEntityMapXML", "1.2.66.1", {"importTimeStamp", "halvornId", "oldEntityId", "entityType"}}},
    };
    for (const auto& [got, want] : named) {
        EXPECT_EQ(got.label, want.label);
        EXPECT_EQ(got.revision, want.revision) << want.label;
        EXPECT_EQ(got.keys, want.keys) << want.label;
    }
}

// The order of the members is the order in which procedureFactsOf and the expected entries fill
// them. They are strings throughout, so a swapped pair would still compile and show up just as a
// failed comparison.
struct ProcedureFacts {
    std::string label, tableName, tag, structDef, columnList;
};

template <class P>
ProcedureFacts procedureFactsOf() {
    Probe<P> object(nullptr);
    KZDBRowBase* row = object.getRowDescription();
    // The texts are copied into strings here, because object ends with this function.
    return {object.getLabel(), row->getTableName(), object.getTag(), row->getStructDef(), object.columnList()};
}

// The structure text and the column list have to agree: i|s4001| has two marks, and errorCode,
// errStr gives the two names in the same order.
TEST(DeploymentMigrationFacts, ProceduresStateTagsAndResultColumns) {
    struct Case {
        std::function<ProcedureFacts()> facts;
        ProcedureFacts want;
    } cases[] = {
        {procedureFactsOf<HJMReadQuestionFileXML>,
         {"Procedure HJMReadQuestionFileXML", "HJMReadQuestionFileXML", "00d:0000000000000000", "s|",
          "o_mediatypesxml"}},
        {procedureFactsOf<HJMSetLibrariesAccessible>,
         {"Procedure HJMSetLibrariesAccessible", "HJMSetLibrariesAccessible", "00010013004000060000", "i|s4001|",
          "errorCode, errStr"}},
        {procedureFactsOf<HJM_IsClientLevelConfigure>,
         {"Procedure HJM_IsClientLevelConfigure", "HJM_IsClientLevelConfigure", "00010001000400020000", "i|",
          "isClientLevelConfig"}},
        {procedureFactsOf<HJMGetRemoteHJClientsForRestore>,
         {"Procedure HJMGetRemoteHJClientsForRestore", "HJMGetRemoteHJClientsForRestore", "00010005006400020000", "s|",
          "o_GetRemoteClientsForRestoreResp"}},
    };
    for (const Case& c : cases) {
        ProcedureFacts got = c.facts();
        EXPECT_EQ(got.label, c.want.label);
        EXPECT_EQ(got.tableName, c.want.tableName) << c.want.label;
        EXPECT_EQ(got.tag, c.want.tag) << c.want.label;
        EXPECT_EQ(got.structDef, c.want.structDef) << c.want.label;
        EXPECT_EQ(got.columnList, c.want.columnList) << c.want.label;
    }
}

// Quotes are doubled in the recorded text even if they look doubled already: ''L1'' in the
// question becomes ''''L1''''. The bound values, listed last in an entry, keep the text exactly as
// passed.
TEST(DeploymentMigrationFacts, TextsReachTheBodyWholeAndTheRecordedFormDoublesQuotes) {
    const std::string question = "<Question text='Keep library ''L1''?'/>";
    const std::string doubled = "<Question text=''Keep library ''''L1''''?''/>";
    // The number before the bound values grows with the recorded texts. Two empty texts give 9;
    // guid'1 is recorded as guid''1, 7 characters, which makes 9 + 7 plus the length of doubled.
    // In the same way 34 becomes 46 with the 12 characters of <c n=''a''/>.
    expectBoundFormsInEitherMode({
        {"question file",
         boundFormOf<HJMReadQuestionFileXML>("guid'1", question.c_str()),
         "'guid''1','" + doubled + "'",
         9 + 7 + doubled.size(),
         {"guid'1", question}},
        {"empty texts", boundFormOf<HJMReadQuestionFileXML>("", ""), "'',''", 9, {"", ""}},
        {"all media servers", boundFormOf<HJMSetLibrariesAccessible>(0, 0), "0,0", 29, {"0", "0"}},
        {"negative client", boundFormOf<HJM_IsClientLevelConfigure>(-7), "-7", 14, {"-7"}},
        {"remote clients fetched",
         boundFormOf<HJMGetRemoteHJClientsForRestore>(3, 0, "<c n='a'/>"),
         "3,0,'<c n=''a''/>'",
         34 + std::string("<c n=''a''/>").size(),
         {"3", "0", "<c n='a'/>"}},
        {"remote clients not fetched",
         boundFormOf<HJMGetRemoteHJClientsForRestore>(3, 1, ""),
         "3,1,''",
         34,
         {"3", "1", ""}},
    });
}

// Heap texts start as null and fixed texts as empty, so code that reads a bare s column must be
// ready for a null pointer.
TEST(DeploymentMigrationFacts, RecordsStartEmptyAndFixedTextsHaveTheirWidth) {
    HJMReadQuestionFileXML questions(nullptr);
    EXPECT_EQ(questions.getDataPtr()->o_mediatypesxml, nullptr);
    HJMGetRemoteHJClientsForRestore remote(nullptr);
    EXPECT_EQ(remote.getDataPtr()->o_GetRemoteClientsForRestoreResp, nullptr);
    GRC_HalvornProp properties(nullptr);
    EXPECT_EQ(properties.getDataPtr()->stringVal, nullptr);
    HJMSetLibrariesAccessible libraries(nullptr);
    EXPECT_STREQ(libraries.getDataPtr()->errStr, "");
    // Room for 4000 characters and the terminator, matching s4001 in the result columns.
    EXPECT_EQ(sizeof libraries.getDataPtr()->errStr, 4001u);
    // sizeof does not evaluate its operand, so the member can be named without an object.
    EXPECT_EQ(sizeof HJMMergeEntityMapXML_t::entityGUID, 65u);
}

class DeploymentMigrationTables : public SeededDb {};

// Takes the three tables in turn. The first gets its row through rowInsert, the other two through
// raw SQL, so their reads do not lean on the classes' own writing.
TEST_F(DeploymentMigrationTables, ANewDatabaseHoldsTheTablesAndKeepsTheirRows) {
    for (const char* table : {"GRC_HalvornProp", "HJMDisabledEntities", "HJMMergeEntityMapXML"})
        EXPECT_EQ(number("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", {table}), 1) << table;

    GRC_HalvornProp property(nullptr);
    // A reference to the record inside property, so the assignments below are what rowInsert
    // writes.
    GRC_HalvornProp_t& row = *property.getDataPtr();
    row.halvornId = 4;
    row.propId = 2;
    row.dataType = 1;
    // Beyond the 32-bit range, so a value narrowed on the way in or out would show.
    row.longlongVal = 5000000000LL;
    // Five characters and the terminator make 6. The text comes from new[] because the record
    // takes it over.
    row.stringVal = std::strcpy(new char[6], "flags");
    row.modified = 1700000000;
    ASSERT_EQ(property.rowInsert(false), 0) << property.getErrorStr(-1);
    GRC_HalvornProp read(nullptr);
    read.setWhere("halvornId = %d AND propId = %d", 4, 2);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0) << read.getErrorStr(-1);
    EXPECT_STREQ(read.getDataPtr()->stringVal, "flags");
    EXPECT_EQ(read.getDataPtr()->longlongVal, 5000000000LL);
    EXPECT_EQ(read.getDataPtr()->modified, 1700000000);

    // A migration records each thing it disabled; the re-enabling handler
    // reads the client's rows in key order and deletes them.
    sql("INSERT INTO HJMDisabledEntities (clientId, entityType, value) VALUES (5, 2, 9), (5, 1, 4), (6, 1, 4)");
    HJMDisabledEntities disabled(nullptr);
    disabled.setWhere("clientId = %d", 5);
    // The rows of client 5 went in as (2, 9) and then (1, 4), against key order. Getting (1, 4)
    // first shows that the order by clientId, entityType, value is applied.
    std::vector<std::pair<int, int>> found;
    eachRow(disabled, [&](const HJMDisabledEntities_t& r) { found.push_back({r.entityType, r.value}); });
    EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{1, 4}, {2, 9}}));
    HJMDisabledEntities removal(nullptr);
    removal.setWhere("clientId = %d", 5);
    EXPECT_EQ(removal.rowDelete(), 0);
    // The row of client 6 is left. It has the same type and value as a deleted one, so the delete
    // must have gone by the client.
    EXPECT_EQ(number("SELECT count(*) FROM HJMDisabledEntities"), 1);

    // Raw SQL stores the full 100 characters, as no record limits them here; the cut to 64 comes
    // on reading, into a field 65 wide. The later comparison as a std::string also shows that the
    // terminator is in place.
    sql("INSERT INTO HJMMergeEntityMapXML (importTimeStamp, halvornId, oldEntityId, newEntityId, entityType, "
        "entityGUID) VALUES (1700000000, 3, 11, 21, 0, ?1)",
        {std::string(100, 'g')});
    HJMMergeEntityMapXML merged(nullptr);
    merged.setWhere("halvornId = %d", 3);
    ASSERT_EQ(getOneRow(&merged, false, -1, 0), 0) << merged.getErrorStr(-1);
    EXPECT_EQ(std::string(merged.getDataPtr()->entityGUID), std::string(64, 'g'));
    EXPECT_EQ(merged.getDataPtr()->newEntityId, 21);
}

// An object given a transaction joins its list when built and leaves it when destroyed; one given
// null stays outside.
TEST_F(DeploymentMigrationTables, AGivenTransactionRegistersEveryKindAndTheBodiesComeWithTheirHandlers) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    // Serves as the base for the checks below, so they do not depend on the list being empty at
    // the start.
    const size_t before = tran.objectCount();
    {
        HJMDisabledEntities table(&tran);
        HJMSetLibrariesAccessible procedure(&tran);
        HJM_IsClientLevelConfigure alone(nullptr);
        // Two of the three objects: the table and the procedure joined, alone did not.
        EXPECT_EQ(tran.objectCount(), before + 2);
    }
    // The block has destroyed the objects, so the count must be back where it was before the
    // commit; an entry left over would point to a dead object.
    EXPECT_EQ(tran.objectCount(), before);
    EXPECT_EQ(tran.commitTran(false), 0);

    HJMSetLibrariesAccessible libraries(nullptr);
    libraries.setValues(0, 0);
    // Kept in a variable because getErrorStr takes the status for its message. 0 means that the
    // procedure ran and delivered a row, whose errorCode is checked next.
    const int status = getOneRow(&libraries, false, -1, 0);
    EXPECT_EQ(status, 0) << libraries.getErrorStr(status);
    EXPECT_EQ(libraries.getDataPtr()->errorCode, 0);
}

}  // namespace deployment_migration_facts_test
