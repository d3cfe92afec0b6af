// The core application tables and procedures: record copies, fresh
// records, and reads and writes on a real server database.

#include "Db/Proc/APPGetActivityControlXML.h"
#include "Db/Proc/APPSCGV2GenerateQuery.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_ComponentProp.h"
#include "Db/Tbl/APP_Firewall.h"
#include "Db/Tbl/APP_HalvornInfo.h"
#include "Db/Tbl/APP_HalvornProp.h"
#include "Db/Tbl/APP_InstanceProp.h"
#include "Db/Tbl/APP_NetworkThrottleOptions.h"
#include "Db/Tbl/APP_OracleRacInstance.h"
#include "Db/Tbl/APP_Platform.h"
#include "Db/Tbl/APP_VMHost.h"
#include "Db/Tbl/APP_jOVType.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <string>
#include <vector>

namespace core_tables_test {

// Checks record ownership in memory first, then real inserts, reads and deletes. The tests of the
// first suite copy and inspect records without a database; those on the CoreTables fixture fill a
// table object's record through getDataPtr or setValues, call rowInsert, and read back with
// setWhere and getOneRow or getNextRow. A status of 0 means success or a row, and 100 means that
// no row matched or none is left. heapText supplies the texts: a record takes over the pointer put
// into it, so the text has to come from new[].
char* heapText(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Adds nothing to its base but a suite name. The record tests use plain TEST under another name,
// because GoogleTest does not let TEST and TEST_F share a suite.
class CoreTables : public ServerDbTest {};

TEST(CoreTableRecords, NetworkThrottleOptionsCopyDuplicatesAndClearsItsText) {
    APP_NetworkThrottleOptions_t source;
    source.id = 4;
    source.clientGroupId = 9;
    source.NetworkThrottleOptions = heapText("<EVGui_ThrottleScheduleOptionList/>");
    APP_NetworkThrottleOptions_t target;
    // The target starts with a text of its own, so the assignment has to replace one and not just
    // fill a null pointer.
    target.NetworkThrottleOptions = heapText("old");
    target = source;
    EXPECT_EQ(target.id, 4);
    EXPECT_EQ(target.clientGroupId, 9);
    // Equal text at different addresses proves a duplicate; with one shared pointer, both records
    // would lay claim to the same memory.
    ASSERT_NE(target.NetworkThrottleOptions, source.NetworkThrottleOptions);
    EXPECT_STREQ(target.NetworkThrottleOptions, source.NetworkThrottleOptions);
    // Assigns the record to itself through a reference. A copy that dropped the target's text
    // before reading the source would lose it here.
    const APP_NetworkThrottleOptions_t& same = target;
    target = same;
    EXPECT_STREQ(target.NetworkThrottleOptions, "<EVGui_ThrottleScheduleOptionList/>");

    APP_NetworkThrottleOptions_t empty;
    target = empty;  // a null text stays null, not empty
    EXPECT_EQ(target.NetworkThrottleOptions, nullptr);
}

// setValues copies the caller's record, cut to the field widths, and a second call replaces the
// first copy, a null text included.
TEST(CoreTableRecords, HalvornInfoCopyTruncatesFixedTextsAndOwnsItsConfig) {
    APP_HalvornInfo_t source;
    std::memset(source.sqlAccessInfo, 'a', sizeof source.sqlAccessInfo);  // no terminator
    std::memset(source.HJHostName, 'h', sizeof source.HJHostName);
    kzstrcpy(source.ProxyHostName, "proxy.example", sizeof source.ProxyHostName);
    source.halvornId = 7;
    source.ProxyPortNumber = 8403;
    source.FWConfig = heapText("<fw/>");
    APP_HalvornInfo info(nullptr);
    info.setValues(&source);
    // Taken once and read again after the second setValues, so the record has to stay at the same
    // address.
    APP_HalvornInfo_t* row = info.getDataPtr();
    // The field is 256 wide, so 255 characters and a terminator remain; the host name, 511 wide,
    // keeps 510.
    EXPECT_EQ(std::strlen(row->sqlAccessInfo), 255u);
    EXPECT_EQ(std::strlen(row->HJHostName), 510u);
    EXPECT_STREQ(row->ProxyHostName, "proxy.example");
    EXPECT_EQ(row->ProxyPortNumber, 8403);
    ASSERT_NE(row->FWConfig, source.FWConfig);
    delete[] source.FWConfig;
    // Set to null after the delete, or the next setValues would read freed memory.
    source.FWConfig = nullptr;
    EXPECT_STREQ(row->FWConfig, "<fw/>");  // its own copy
    info.setValues(&source);
    EXPECT_EQ(row->FWConfig, nullptr);
    EXPECT_EQ(row->halvornId, 7);
}

// Reads the records straight after construction: numbers are 0, fixed texts empty, heap texts
// null. Tests that fill in just a few fields before rowInsert depend on such defaults.
TEST(CoreTableRecords, FreshRecordsStartEmpty) {
    APP_OracleRacInstance_t rac;
    EXPECT_EQ(rac.instaceId, 0);
    EXPECT_STREQ(rac.parellelInstance, "");
    APP_HalvornProp_t prop;
    EXPECT_EQ(prop.LastEventUpdateTime.timestamp.year, 0);  // cleared
    EXPECT_EQ(prop.WebEndpoints, nullptr);
    APP_VMHost_t host;
    EXPECT_EQ(host.removalTimeStamp.timestamp.year, 0);
    EXPECT_EQ(host.vxml, nullptr);
    APPSCGV2GenerateQuery_t query;
    EXPECT_EQ(query.o_exitCode, 0);
    EXPECT_STREQ(query.o_exitMessage, "");
    EXPECT_EQ(query.o_ruleQuery, nullptr);
    APPGetActivityControlXML_t xml;
    EXPECT_EQ(xml.xmlStr, nullptr);
}

// The caller chooses the key of this table. rowInsert must neither number the row nor change type,
// even when type is 0.
TEST_F(CoreTables, AgentTypeKeepsTheTypeItIsGiven) {
    APP_jOVType types(nullptr);
    APP_jOVType_t* row = types.getDataPtr();
    row->type = 106;
    kzstrcpy(row->name, "Virtual Server", sizeof row->name);
    row->AppGroup1 = 3;
    ASSERT_EQ(types.rowInsert(false), 0) << types.getErrorStr(-1);
    EXPECT_EQ(row->type, 106);  // no serial field is written back
    row->type = 0;
    row->AppGroup1 = 0;
    // 300 characters go into a field of 256, so kzstrcpy keeps 255, the length that the read below
    // finds.
    kzstrcpy(row->name, std::string(300, 'n').c_str(), sizeof row->name);
    ASSERT_EQ(types.rowInsert(false), 0) << types.getErrorStr(-1);

    APP_jOVType listed(nullptr);
    // Selects the first row alone: its AppGroup1 is 3, while the second row's was set to 0. The
    // second getNextRow therefore gives 100.
    listed.setWhere("AppGroup1 <> 0");
    int count = 0;
    ASSERT_EQ(getNextRow(&listed, &count, -1, 0), 0);
    EXPECT_EQ(listed.getDataPtr()->type, 106);
    EXPECT_STREQ(listed.getDataPtr()->name, "Virtual Server");
    EXPECT_EQ(getNextRow(&listed, &count, -1, 0), 100);
    APP_jOVType unnamed(nullptr);
    unnamed.setWhere("type = %d", 0);
    ASSERT_EQ(getOneRow(&unnamed, false, -1, 0), 0);
    EXPECT_EQ(std::strlen(unnamed.getDataPtr()->name), 255u);
    APP_jOVType twice(nullptr);
    twice.getDataPtr()->type = 106;
    EXPECT_NE(twice.rowInsert(false), 0);  // the key is unique
}

TEST_F(CoreTables, PlatformRowsAreKeyedByClientAndType) {
    for (int type : {1, 4}) {
        APP_Platform platform(nullptr);
        platform.getDataPtr()->clientId = 2;
        platform.getDataPtr()->platformType = type;
        kzstrcpy(platform.getDataPtr()->install_dir, "/opt/halvorn", sizeof platform.getDataPtr()->install_dir);
        ASSERT_EQ(platform.rowInsert(false), 0) << platform.getErrorStr(-1);
    }
    // Types 1 and 4 of client 2 could stand side by side, but the pair 2, 4 is now taken, so this
    // insert has to fail.
    APP_Platform again(nullptr);
    again.getDataPtr()->clientId = 2;
    again.getDataPtr()->platformType = 4;
    EXPECT_NE(again.rowInsert(false), 0);
    APP_Platform base(nullptr);
    base.setWhere("clientId = %d and platformType = %d", 2, 4);
    ASSERT_EQ(getOneRow(&base, false, -1, 0), 0);
    EXPECT_STREQ(base.getDataPtr()->install_dir, "/opt/halvorn");
}

TEST_F(CoreTables, SubclientRowsTakeTheirNumberAndKeepTheirDefaults) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    std::vector<int> ids;
    // Statuses with bit 8, bit 4, both and neither set. The delete below asks for both bits clear,
    // so of the four rows just the one with 0 goes.
    for (int status : {8, 4, 12, 0}) {
        APP_Application app(&tran);
        APP_Application_t* row = app.getDataPtr();
        row->clientId = 5;
        row->appTypeId = 33;
        row->instance = 1;
        row->backupSet = 7;
        row->subclientStatus = status;
        // 256 characters and the terminator fill the 257 wide field exactly, so nothing is cut.
        kzstrcpy(row->subclientName, std::string(256, 's').c_str(), sizeof row->subclientName);
        ASSERT_EQ(app.rowInsert(true), 0) << app.getErrorStr(-1);
        // rowInsert has written the new number into the record, so the id is known without a
        // query.
        ids.push_back(row->id);
    }
    EXPECT_GT(ids[0], 0);
    EXPECT_EQ(ids[1], ids[0] + 1);
    const char* nonDefault =
        "appTypeId = %d and clientId = %d and instance = %d and backupSet =%d and "
        "subclientstatus&8 = 0 and subclientstatus&4 = 0";
    // The arguments must follow the order of the text, appTypeId before clientId: 33, 5, 1, 7.
    APP_Application remove(&tran);
    remove.setWhere(nonDefault, 33, 5, 1, 7);
    EXPECT_EQ(remove.rowDelete(), 0);
    APP_Application none(&tran);
    none.setWhere(nonDefault, 33, 5, 1, 7);
    EXPECT_EQ(none.rowDelete(), 100);  // only default or deleted subclients remain
    // The object below is given no transaction, so the rows are committed before it reads them.
    ASSERT_EQ(tran.commitTran(false), 0);

    APP_Application rest(nullptr);
    rest.setWhere("backupSet = %d", 7);
    int count = 0;
    while (getNextRow(&rest, &count, -1, 0) == 0) EXPECT_EQ(std::strlen(rest.getDataPtr()->subclientName), 256u);
    // Four inserted less one deleted. The loop ends at any status but 0, so this count also
    // catches a read that broke off early.
    EXPECT_EQ(count, 3);
}

TEST_F(CoreTables, HeapValuesOfAnyLengthRoundTrip) {
    std::string value(20000, 'v');
    APP_InstanceProp prop(nullptr);
    prop.getDataPtr()->componentNameId = 3;
    kzstrcpy(prop.getDataPtr()->attrName, std::string(2048, 'a').c_str(), sizeof prop.getDataPtr()->attrName);
    // The record owns this text from here on, so the test does not delete it.
    prop.getDataPtr()->attrVal = heapText(value);
    ASSERT_EQ(prop.rowInsert(false), 0) << prop.getErrorStr(-1);
    APP_InstanceProp withoutValue(nullptr);
    withoutValue.getDataPtr()->componentNameId = 4;
    ASSERT_EQ(withoutValue.rowInsert(false), 0);

    APP_InstanceProp read(nullptr);
    read.setWhere("componentNameId = %d AND modified = 0", 3);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_EQ(std::strlen(read.getDataPtr()->attrName), 2048u);
    ASSERT_NE(read.getDataPtr()->attrVal, nullptr);
    EXPECT_EQ(std::string(read.getDataPtr()->attrVal), value);
    // Replaces the earlier condition; with both in force no row could match, as componentNameId
    // cannot be 3 and 4 at once.
    read.setWhere("componentNameId = %d", 4);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_EQ(read.getDataPtr()->attrVal, nullptr);  // the earlier text is freed, a null column reads null

    APP_ComponentProp component(nullptr);
    component.getDataPtr()->componentType = 8;
    // 2 to the power 40 is 1099511627776, too large for 32 bits, so a column or copy narrowed to
    // int would show.
    component.getDataPtr()->longlongVal = 1LL << 40;
    component.getDataPtr()->stringVal = heapText("O'Brien");
    ASSERT_EQ(component.rowInsert(false), 0);
    APP_ComponentProp back(nullptr);
    back.setWhere("componentType = %d", 8);
    ASSERT_EQ(getOneRow(&back, false, -1, 0), 0);
    EXPECT_EQ(back.getDataPtr()->longlongVal, 1LL << 40);
    EXPECT_STREQ(back.getDataPtr()->stringVal, "O'Brien");
}

TEST_F(CoreTables, ThrottleOptionsInsertWritesTheCopiedRecord) {
    std::string options;
    {
        // The inner block ends the life of both the caller's record and the table object, so the
        // read below has to get its text from the database.
        APP_NetworkThrottleOptions_t local;
        local.clientGroupId = 12;
        local.NetworkThrottleOptions = heapText("<EVGui_ThrottleScheduleOptionList a=\"1\"/>");
        APP_NetworkThrottleOptions table(nullptr);
        table.setValues(&local);
        local.clientGroupId = 99;  // the caller's record no longer matters
        ASSERT_EQ(table.rowInsert(false), 0) << table.getErrorStr(-1);
        EXPECT_GT(table.getDataPtr()->id, 0);
    }
    APP_NetworkThrottleOptions read(nullptr);
    // Finds the row by 12, the value at the time of setValues, and not by the later 99.
    read.setWhere("clientGroupId = %d", 12);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_STREQ(read.getDataPtr()->NetworkThrottleOptions, "<EVGui_ThrottleScheduleOptionList a=\"1\"/>");
}

TEST_F(CoreTables, GroupLevelFirewallSelectionLeavesFlaggedRowsAlone) {
    for (int flag : {0, 4}) {
        APP_Firewall row(nullptr);
        row.getDataPtr()->clientGroupId = 6;
        row.getDataPtr()->forClientId = 2;
        row.getDataPtr()->flag = flag;
        ASSERT_EQ(row.rowInsert(false), 0);
    }
    APP_Firewall group(nullptr);
    // Of the rows with flags 0 and 4 this takes the first and leaves the second, so one row is
    // counted below.
    group.setWhere("clientGroupId = %d AND flag <> %d", 6, 4);
    EXPECT_EQ(group.rowDelete(), 0);
    APP_Firewall left(nullptr);
    int error = -1;
    EXPECT_EQ(left.getRowsInTable(&error, false), 1);
    // Needs no where clause, as a single row is left to find.
    APP_Firewall flagged(nullptr);
    ASSERT_EQ(getOneRow(&flagged, false, -1, 0), 0);
    EXPECT_EQ(flagged.getDataPtr()->flag, 4);
}

}  // namespace core_tables_test
