// What the definitions of the media, storage-array, snapshot and
// archive-group tables state: keys, serials, the key handed to the library,
// order by, stored schemas, foreign keys as declared, names; fresh records
// and their releases; the layout of the records that other libraries fill.

#include "Db/Tbl/ArchGroupControlHost.h"
#include "Db/Tbl/MMConfigs.h"
#include "Db/Tbl/MMDataPath.h"
#include "Db/Tbl/MMHost.h"
#include "Db/Tbl/MMNDMPHostInfo.h"
#include "Db/Tbl/MMPowerMgmtHost.h"
#include "Db/Tbl/SMArray.h"
#include "Db/Tbl/SMArrayCtrlHostMap.h"
#include "Db/Tbl/SMConfigs.h"
#include "Db/Tbl/SMControlHost.h"
#include "Db/Tbl/SMDataSetToSubClientMap.h"
#include "Db/Tbl/SMMasterConfigs.h"
#include "Db/Tbl/SMSnapShotEngine.h"
#include "Db/Tbl/SMSnapToSnap.h"
#include "Db/Tbl/archGroup.h"
#include "Db/Tbl/archGroupCopy.h"
#include "tests/db/GeneratedObjectProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace media_storage_table_facts_test {

using KeyMap = std::map<std::string, std::map<std::string, std::string>>;

// Holds the facts of one table, expected or found. primaryData counts the key columns, while
// keyName and keyOffset describe the serial column: SMSnapShotEngine, with a key but no serial,
// has a where text and a count of 1 beside an empty keyName and an offset of -1.
struct Facts {
    std::string tableName;
    std::string primaryWhere;
    size_t primaryData;
    int serialColNum;
    std::string keyName;  // "" for none; never null
    std::ptrdiff_t keyOffset;
    std::string orderBy;
    std::string structDef;
    // The outer key is the referenced table; the inner map goes from the table's own column to the
    // referenced one: SMConfigs ties its ArrayId to ControlHostId of SMControlHost. Being maps,
    // they compare without regard to the order of declaration.
    KeyMap foreignKeys;
};

template <class T>
Facts factsOf() {
    Probe<T> table(nullptr);
    auto* row = static_cast<KZDBGeneratedRow*>(table.getRowDescription());
    EXPECT_EQ(row->getHeaderType(), 1);
    EXPECT_EQ(table.getLabel(), "Table " + row->getTableName());
    // Checked on its own because the return below turns a null name into an empty text, as a
    // std::string cannot be built from null. Without this check a null would pass for a table that
    // has no serial column.
    EXPECT_NE(table.keyName(), nullptr) << row->getTableName();
    std::vector<KZDBDataTypeBase*> keys = row->getPrimaryData();
    for (KZDBDataTypeBase* key : keys) EXPECT_NE(key, nullptr) << row->getTableName();
    return {row->getTableName(),
            row->getPrimaryWhere(),
            keys.size(),
            row->getSerialColNum(),
            table.keyName() ? table.keyName() : "",
            table.keyOffset(),
            table.orderBy(),
            row->getStructDef(),
            row->getForeignKeyMap()};
}

// Where a plain structure of these fields puts each one, by natural alignment.
std::vector<size_t> naturalOffsets(const DbObjectDesc& desc, size_t* size) {
    std::vector<size_t> offsets;
    // at is the first free byte, widest the strictest alignment met so far. Starting widest at 1
    // leaves a record made of character arrays alone without padding.
    size_t at = 0, widest = 1;
    for (int i = 0; i < desc.columnCount; ++i) {
        const DbColumnDesc& c = desc.columns[i];
        size_t bytes = 0, align = 0;
        // Each branch has to set both bytes and align, as align is a divisor below. The default
        // takes the text letters s and u: with a width the field is an array of that many bytes
        // and can start anywhere, without one it is a pointer.
        switch (c.letter) {
        case 'i': bytes = align = sizeof(int); break;
        case 'b':
        case 'x': bytes = align = sizeof(long long); break;
        case 't': bytes = sizeof(DB_DATETIME), align = alignof(DB_DATETIME); break;
        default:
            if (c.width)
                bytes = c.width, align = 1;
            else
                bytes = align = sizeof(char*);
        }
        // Rounds up to the next multiple of align. After an s513 at 0, at is 513, and an int goes
        // to (513 + 3) / 4 * 4 = 516.
        at = (at + align - 1) / align * align;
        offsets.push_back(at);
        at += bytes;
        // Needed for the size, since a structure is padded at its end to a multiple of its
        // strictest alignment. MMConfigs, with s513, six ints and s1025, ends at 516 + 24 + 1025 =
        // 1565 and takes 1568 bytes.
        widest = std::max(widest, align);
    }
    *size = (at + widest - 1) / widest * widest;
    return offsets;
}

// A record holding a heap text in the field frees it when destroyed (the
// sanitizer build reports a leak or a second free).
template <class Record>
void holdAndRelease(char* Record::*field) {
    // The record lives until the closing brace, and its destructor is what is tested, so nothing
    // is deleted here. The pointer to member lets the compiler deduce the record type; a text
    // field with a width is an array, not a char*, and would not compile.
    Record record;
    record.*field = new char[5]{"text"};
}

// Key and serial are independent: SMArray has both in one column, SMSnapShotEngine a key alone,
// SMDataSetToSubClientMap neither. A change to a definition has to be carried into its row by
// hand, above all into the schema, whose letters stand in column order.
TEST(MediaStorageTableFacts, KeysSerialsOrderAndForeignKeysAsDeclared) {
    struct Case {
        std::function<Facts()> facts;
        Facts want;
    } cases[] = {
        {factsOf<SMArray>,
         {"SMArray",
          "Id = ?",
          1,
          0,
          "Id",
          0,
          "Id",
          "i|i|u4097|i|i|i|i|i|i|b|b|u4097|u8193|u1021|u1021|u1021|u1021|u1021|t|t|t|u4097|s|i|s65|i|i|i|i|u1021|",
          {{"APP_Client", {{"ClientId", "id"}}}}}},
        {factsOf<SMArrayCtrlHostMap>,
         {"SMArrayCtrlHostMap",
          "Id = ?",
          1,
          0,
          "Id",
          0,
          "Id",
          "i|i|i|i|t|t|i|i|i|i|u1021|",
          {{"SMArray", {{"ArrayId", "Id"}}}, {"SMControlHost", {{"ControlHostId", "ControlHostId"}}}}}},
        {factsOf<SMControlHost>,
         {"SMControlHost",
          "ControlHostId = ?",
          1,
          0,
          "ControlHostId",
          0,
          "ControlHostId",
          "i|i|u513|u4097|u4097|u4097|i|u4097|u8193|i|i|u4097|u4097|u4097|i|i|i|s65|i|i|u1021|i|i|i|i|i|i|b|u4097|s|"
          "i|i|b|u4097|t|t|i|",
          {{"APP_Client", {{"ClientId", "id"}}}}}},
        // A key without a serial column.
        {factsOf<SMSnapShotEngine>,
         {"SMSnapShotEngine",
          "SnapShotEngineId = ?",
          1,
          -1,
          "",
          -1,
          "SnapShotEngineId",
          "i|u513|u513|u513|u513|b|b|i|i|i|u4097|i|i|u1021|i|i|i|i|i|i|i|i|i|i|i|i|u1021|u1021|u1021|",
          {}}},
        {factsOf<SMMasterConfigs>,
         {"SMMasterConfigs",
          "Id = ?",
          1,
          -1,
          "",
          -1,
          "Id",
          "i|u1025|i|i|i|i|i|i|i|i|i|i|b|u|b|b|i|s65|i|i|i|i|u1021|u1025|i|i|",
          {{"SMVendor", {{"VendorId", "Id"}}}, {"SMSnapShotEngine", {{"EngineId", "SnapShotEngineId"}}}}}},
        {factsOf<SMConfigs>,
         {"SMConfigs",
          "ConfigId = ?",
          1,
          0,
          "ConfigId",
          0,
          "ConfigId",
          "i|i|i|i|i|i|i|i|i|b|u|b|b|i|s65|i|i|i|i|u1021|",
          {{"SMMasterConfigs", {{"MasterConfigId", "Id"}}}, {"SMControlHost", {{"ArrayId", "ControlHostId"}}}}}},
        {factsOf<SMSnapToSnap>,
         {"SMSnapToSnap",
          "SnapToSnapId = ?",
          1,
          0,
          "SnapToSnapId",
          0,
          "SnapToSnapId",
          "i|i|u4097|i|u4097|i|i|s65|i|i|u1021|",
          {}}},
        // No key, no serial, no order.
        {factsOf<SMDataSetToSubClientMap>,
         {"SMDataSetToSubClientMap",
          "",
          0,
          -1,
          "",
          -1,
          "",
          "i|i|i|i|i|i|i|b|",
          {{"SMDataSet", {{"DataSetId", "DataSetId"}}}}}},
        // Class names differ from the database's in the first letter.
        {factsOf<ArchGroup>,
         {"ArchGroup", "id = ?", 1, 0, "id", 0, "id", "i|i|u577|u|i|i|i|i|i|i|i|i|i|i|s2049|i|s256|i|s2049|i|", {}}},
        {factsOf<ArchGroupCopy>,
         {"ArchGroupCopy",
          "id = ?",
          1,
          0,
          "id",
          0,
          "id",
          "i|i|i|u257|i|i|i|i|b|i|i|b|i|i|i|i|i|i|i|i|i|i|i|i|i|i|i|i|u|i|i|i|i|i|i|i|b|i|i|i|s2049|i|b|",
          {{"archGroup", {{"archGroupId", "id"}}},
           {"APP_CustomCalendar", {{"calendarId", "id"}}},
           {"archTask", {{"sealStoreTaskId", "id"}}}}}},
        {factsOf<ArchGroupControlHost>,
         {"ArchGroupControlHost",
          "",
          0,
          -1,
          "",
          -1,
          "",
          "i|i|i|i|i|u1021|i|",
          {{"ArchGroup", {{"ArchGroupId", "id"}}}, {"SMControlHost", {{"ControlHostId", "ControlHostId"}}}}}},
        {factsOf<MMHost>,
         {"MMHost",
          "ClientId = ?",
          1,
          -1,
          "",
          -1,
          "ClientId",
          "i|i|i|i|i|b|i|s1025|s2049|s1025|i|i|i|u|i|i|i|i|",
          {{"APP_Client", {{"ClientId", "id"}}}}}},
        // The serial is the sixth column, 20 bytes into the record.
        {factsOf<MMDataPath>,
         {"MMDataPath",
          "DataPathId = ?",
          1,
          5,
          "DataPathId",
          20,
          "DataPathId",
          "i|i|i|i|i|i|i|i|i|i|i|i|",
          {{"archGroupCopy", {{"CopyId", "id"}}},
           {"MMDrivePool", {{"DrivePoolId", "DrivePoolId"}}},
           {"APP_Client", {{"HostClientId", "id"}}},
           {"MMSpareGroup", {{"SpareGroupId", "SpareGroupId"}}}}}},
        // A text key.
        {factsOf<MMConfigs>, {"MMConfigs", "name = ?", 1, -1, "", -1, "name", "s513|i|i|i|i|i|i|s1025|", {}}},
        {factsOf<MMNDMPHostInfo>,
         {"MMNDMPHostInfo",
          "NDMPHostId = ?",
          1,
          0,
          "NDMPHostId",
          0,
          "NDMPHostId",
          "i|s1025|s2049|i|s33|i|i|i|s33|i|i|",
          {{"APP_Client", {{"ClientId", "id"}}}}}},
        {factsOf<MMPowerMgmtHost>,
         {"MMPowerMgmtHost",
          "HostId = ?",
          1,
          -1,
          "",
          -1,
          "HostId",
          "i|i|b|i|i|i|i|b|i|i|s|i|b|",
          {{"MMHost", {{"HostId", "ClientId"}}}}}},
    };
    for (const Case& c : cases) {
        Facts got = c.facts();
        const Facts& want = c.want;
        EXPECT_EQ(got.tableName, want.tableName);
        EXPECT_EQ(got.primaryWhere, want.primaryWhere) << want.tableName;
        EXPECT_EQ(got.primaryData, want.primaryData) << want.tableName;
        EXPECT_EQ(got.serialColNum, want.serialColNum) << want.tableName;
        EXPECT_EQ(got.keyName, want.keyName) << want.tableName;
        // Bytes from the start of the record: in MMDataPath five int columns of 4 bytes come
        // before the serial one, so column 5 sits at 20.
        EXPECT_EQ(got.keyOffset, want.keyOffset) << want.tableName;
        EXPECT_EQ(got.orderBy, want.orderBy) << want.tableName;
        EXPECT_EQ(got.structDef, want.structDef) << want.tableName;
        // Names are compared exactly as declared, and their spelling is not uniform: ArchGroupCopy
        // refers to archGroup, ArchGroupControlHost to ArchGroup.
        EXPECT_EQ(got.foreignKeys, want.foreignKeys) << want.tableName;
    }

    // The database names that the statements use.
    EXPECT_EQ(ArchGroup(nullptr).getTableName(), "archGroup");
    // The loop above sees the row description's name, ArchGroupCopy; the table object itself gives
    // the one with the lower-case first letter.
    EXPECT_EQ(ArchGroupCopy(nullptr).getTableName(), "archGroupCopy");
    EXPECT_STREQ(ArchGroup_desc.headerPath, "Db/Tbl/archGroup");
    EXPECT_STREQ(ArchGroupCopy_desc.headerPath, "Db/Tbl/archGroupCopy");
    SMMasterConfigs_t2 masterConfigs;
    SMSnapShotEngine_t2 engines;
    EXPECT_STREQ(masterConfigs.getColumnName_t2(18), "OrderNum");
    EXPECT_STREQ(engines.getColumnName_t2(13), "ReserveFieldStr");
    // Counted from 0, so 28 is the last of 29 columns.
    EXPECT_EQ(engines.getColumnName(28), "VPDPages");
}

TEST(MediaStorageTableFacts, FreshRecordsAreClearAndReleaseTheirTexts) {
    // The records are made without a table, so the values read below are the work of their
    // constructors alone. A text without a width starts as a null pointer, one with a width as an
    // empty string, a number as 0.
    SMConfigs_t configs;
    SMMasterConfigs_t masterConfigs;
    SMSnapShotEngine_t engine;
    SMDataSetToSubClientMap_t dataSet;
    EXPECT_EQ(configs.ValueStr, nullptr);
    EXPECT_EQ(masterConfigs.DefaultStr, nullptr);
    EXPECT_EQ(masterConfigs.Created, 0);
    EXPECT_STREQ(engine.SnapEngineExePath, "");
    EXPECT_EQ(engine.Capabilities, 0);
    EXPECT_EQ(dataSet.AgedBy, 0);
    SMArray_t array;
    // A fresh date is cleared but not marked null: isNull is false while the year is 0. A false
    // isNull alone therefore does not show that a date was stored.
    EXPECT_FALSE(array.DeleteTime.isNull);
    EXPECT_EQ(array.CreationTime.timestamp.year, 0);
    EXPECT_EQ(array.Properties, nullptr);

    // Each destructor frees its heap text once; one never set is not freed.
    holdAndRelease(&ArchGroup_t::description);
    holdAndRelease(&ArchGroupCopy_t::description);
    holdAndRelease(&MMHost_t::Descript);
    holdAndRelease(&MMPowerMgmtHost_t::FailureReason);
    holdAndRelease(&SMConfigs_t::ValueStr);
    holdAndRelease(&SMMasterConfigs_t::DefaultStr);
    holdAndRelease(&SMControlHost_t::Properties);
}

// Other libraries fill these records directly: one field per column, in
// column order, at the letters' widths, with natural alignment.
TEST(MediaStorageTableFacts, RecordsFilledElsewhereArePlainColumnOrderedStructures) {
    struct Case {
        const DbObjectDesc& desc;
        size_t size;
    } cases[] = {
        {SMControlHost_desc, sizeof(SMControlHost_t)}, {MMHost_desc, sizeof(MMHost_t)},
        {MMConfigs_desc, sizeof(MMConfigs_t)},         {ArchGroup_desc, sizeof(ArchGroup_t)},
        {ArchGroupCopy_desc, sizeof(ArchGroupCopy_t)},
    };
    // Standard layout keeps the fields in memory in declared order, and offsetof below relies on
    // it. A virtual function, or fields of mixed access, in one of these records would stop the
    // build here.
    static_assert(std::is_standard_layout_v<SMControlHost_t> && std::is_standard_layout_v<MMHost_t> &&
                  std::is_standard_layout_v<MMConfigs_t> && std::is_standard_layout_v<ArchGroup_t> &&
                  std::is_standard_layout_v<ArchGroupCopy_t>);
    // The same field name does not mean the same width: Flags is 8 bytes in SMControlHost_t but 4
    // in SMArray_t and SMArrayCtrlHostMap_t.
    static_assert(sizeof(SMControlHost_t::Flags) == 8 && sizeof(SMControlHost_t::GroupingId) == 8 &&
                  sizeof(SMControlHost_t::SMHostFlags) == 4 && sizeof(SMArray_t::Flags) == 4 &&
                  sizeof(SMArrayCtrlHostMap_t::Flags) == 4);
    // The number in the schema is the field's size in bytes, for the letter u as well: u8193 is an
    // array of 8193 bytes, u577 one of 577.
    static_assert(sizeof(SMControlHost_t::SMHostPassword) == 8193 && sizeof(MMConfigs_t::name) == 513 &&
                  sizeof(ArchGroup_t::name) == 577 && sizeof(ArchGroupCopy_t::endTime) == 8);
    // Offsets calculated from letters and widths are set against those in the description, and the
    // calculated size against sizeof, which can reveal a field that the description lacks.
    for (const Case& c : cases) {
        size_t size = 0;
        std::vector<size_t> want = naturalOffsets(c.desc, &size);
        for (int i = 0; i < c.desc.columnCount; ++i)
            EXPECT_EQ(c.desc.columns[i].offset, want[i]) << c.desc.className << "." << c.desc.columns[i].name;
        EXPECT_EQ(c.size, size) << c.desc.className;
    }
    // The loop compares the description with a calculation; these two checks compare it with the
    // compiler's own offsets. Both fields are the last of their record, so a wrong width in an
    // earlier column moves them, unless padding absorbs it.
    EXPECT_EQ(offsetof(SMControlHost_t, CredentialId), SMControlHost_desc.columns[36].offset);
    EXPECT_EQ(offsetof(ArchGroupCopy_t, endTime), ArchGroupCopy_desc.columns[42].offset);
}

}  // namespace media_storage_table_facts_test
