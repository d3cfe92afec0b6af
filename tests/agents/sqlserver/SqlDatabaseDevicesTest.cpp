// The devices question of the current SQL Server agent over the server
// database's backup catalogue, and the databases the live subclients of an
// instance protect.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "framework/FrameTransaction.h"
#include "msg/SQLjOV.h"
#include "platform/base/AppIdItem.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/Seeds.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sql_database_devices_test {

// Exercises two manager methods directly, without a message around them.
// GetSQLDatabasesDevicesInfo answers from backup rows seeded in SetUp, and
// getSQLDatabaseListFromContent collects the database names stored as properties of an instance's
// subclients. After checks of the plain results, the last test repeats both with one database read
// denied at a time and compares the answer, the rows and the log as one text.
class SqlDatabaseDevicesTest : public SqlServerFixture {
protected:
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedPages();
        // Sales (name 1) and hr (2) of instance 95; a backup of another instance.
        sql("INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'Sales'), (2, 1, 'hr')");
        // A backup reaches its database name in two steps: sqlNameId finds the row here by id, and
        // sqlid finds the name in sqlNames2. Backup 302 has 20, which leads to 2, which is hr.
        sql("INSERT INTO sqlNames (id, type, sqlid) VALUES (10, 1, 1), (20, 1, 2)");
        // The finish times 1000, 1100 and 2000 lie around the browse times 500, 1500 and 5000 of
        // the cases. Backup 304 equals 301 except for its instance 96, so it would turn up if the
        // instance were not compared.
        sql("INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, dbId, type, backupFinishTime, backupKind) "
            "VALUES (301, 95, 10, 5, 'D', 1000, 1), (302, 95, 20, 6, 'D', 1100, 2), (303, 95, 10, 5, 'L', 2000, 1), "
            "(304, 96, 10, 5, 'D', 1000, 1)");
    }

    // Copy precedence and option stay 0 in each question; the tests vary only the instance, the
    // browse time and the names.
    static SQLjOV::GetSQLDatabasesDevicesReq question(uint32_t instance, int64_t browseTime,
                                                      const std::vector<std::string>& names) {
        SQLjOV::GetSQLDatabasesDevicesReq request;
        request.setint64(SQLjOV::GetSQLDatabasesDevicesReqFields::browseTime, browseTime);
        request.setint64(SQLjOV::GetSQLDatabasesDevicesReqFields::instance, instance);
        request.setint64(SQLjOV::GetSQLDatabasesDevicesReqFields::copyPrecedence, 0);
        request.setint64(SQLjOV::GetSQLDatabasesDevicesReqFields::option, 0);
        std::vector<SQLjOV::SQLDb> databases;
        for (const std::string& name : names) {
            SQLjOV::SQLDb database;
            database.setstring(SQLjOV::SQLDbFields::name, name);
            databases.push_back(database);
        }
        request.getObjectAccessor<SQLjOV::Record116>(true, SQLjOV::GetSQLDatabasesDevicesReqFields::databases)
            ->setlistobject(SQLjOV::Record116Fields::list, databases);
        return request;
    }
    // Reduces a response to pairs of backup set and kind in their order. A response without a list
    // gives an empty vector, so failed cases can be compared in the same way as answered ones.
    static std::vector<std::pair<int64_t, int64_t>> backups(SQLjOV::GetSQLDatabasesDevicesRsp& response) {
        std::vector<std::pair<int64_t, int64_t>> out;
        if (auto* list = response.getlistobject<SQLjOV::SQLBackupSetItem>(
                SQLjOV::GetSQLDatabasesDevicesRspFields::backupSets, false))
            for (const SQLjOV::SQLBackupSetItem& item : *list)
                out.emplace_back(item.getint64(SQLjOV::SQLBackupSetItemFields::backupSet),
                                 item.getint64(SQLjOV::SQLBackupSetItemFields::kind));
        return out;
    }
};

// Return value, error text and backup sets are compared for each case, as the failures differ
// mainly in their text: no row, a table that cannot be read, an answer that does not decode and an
// answer without sets.
TEST_F(SqlDatabaseDevicesTest, BackupsOfTheNamedDatabasesUpToTheBrowseTime) {
    struct Case {
        const char* name;
        int64_t browseTime;
        std::vector<std::string> databases;
        bool answered;
        std::vector<std::pair<int64_t, int64_t>> backups;
        std::string error;
        bool unreadable = false;  // the catalogue's table renamed away
        // The procedure's answer in place of its own.
        std::optional<std::string> answer = std::nullopt;
    };
    // A well-formed response with nothing in it. It decodes, and so gets past the error for broken
    // XML to the one for missing backup sets.
    std::string noBackupSets;
    ASSERT_EQ(SQLjOV::GetSQLDatabasesDevicesRsp().serialize(noBackupSets, false), 0);
    // At browse time 1500 the backups finished at 1000 and 1100 count and the one at 2000 does
    // not; at 5000 Sales has 301 and 303. "HR" and "sales" are written in another case than the
    // stored names and still have to match.
    const Case cases[] = {
        {"both databases, the log backup after the browse time", 1500, {"Sales", "HR"}, true, {{301, 1}, {302, 2}}, ""},
        {"one database, every backup", 5000, {"sales"}, true, {{301, 1}, {303, 1}}, ""},
        {"no backup yet: no row",
         500,
         {"Sales", "hr"},
         false,
         {},
         "Failed to fetch response as response xml is empty."},
        {"no such database", 5000, {"Missing"}, false, {}, "Failed to fetch response as response xml is empty."},
        {"the catalogue cannot be read", 5000, {"Sales"}, false, {}, "Failed to open browse procedure", true},
        {"an answer that does not decode",
         5000,
         {"Sales"},
         false,
         {},
         "Failed to fetch unserialize response xml",
         false,
         "<GetSQLDatabasesDevicesRsp"},
        {"an answer without backup sets", 5000, {"Sales"}, false, {}, "Empty devices receieved.", false, noBackupSets},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SQLjOV::GetSQLDatabasesDevicesReq request = question(kPageInstance, c.browseTime, c.databases);
        SQLjOV::GetSQLDatabasesDevicesRsp response;
        std::string error;
        WholeApp whole;
        AgentsSqlserverHandlers& manager = AgentsSqlserverHandlers::of(whole.app());
        // With the table renamed the procedure cannot read it. The name is put back straight after
        // the call and before the checks, so the next case finds the table again.
        if (c.unreadable) sql("ALTER TABLE sqldbbackupinfo RENAME TO keptCatalogue");
        // Declared outside the if so that the replacement still stands when the manager is called,
        // and empty for the cases that use the real procedure.
        std::optional<ReplacedProcedure> answering;
        if (c.answer)
            answering.emplace("SqlGetDatabasesDevices", [&c](ProcedureCall& call, std::string*) {
                // One row with one column, which holds the response XML as text.
                call.result.push_back({DbValue(*c.answer)});
                return 0;
            });
        EXPECT_EQ(manager.GetSQLDatabasesDevicesInfo(request, response, error), c.answered);
        if (c.unreadable) sql("ALTER TABLE keptCatalogue RENAME TO sqldbbackupinfo");
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(backups(response), c.backups);
    }
}

// The live subclients' databases in lower case, a database of two
// subclients twice; the do-not-back-up subclient, a deleted one and a
// server type other than the database engine give none.
TEST_F(SqlDatabaseDevicesTest, DatabasesTheSubclientsProtect) {
    // Three more subclients in the same backup set: one that has to count, one excluded by its
    // name and one that will be deleted. Each gets a database of its own below, so a wrongly
    // included one shows by name.
    seedSubclient(5, 81, 95, 85, "more").id(504);
    seedSubclient(5, 81, 95, 85, "Do Not Backup").id(505);
    seedSubclient(5, 81, 95, 85, "gone").id(506);
    MsSqlBackpack more(504), skipped(505), gone(506);
    // Stored in capitals and already protected by another subclient, so it checks the lower-casing
    // and that repeats are kept.
    ASSERT_EQ(more.setProperty(MSSQLDBProperty("SALES", 5, 0)), 0);
    ASSERT_EQ(skipped.setProperty(MSSQLDBProperty("skipped", 8, 0)), 0);
    ASSERT_EQ(gone.setProperty(MSSQLDBProperty("gone", 9, 0)), 0);
    // The subclient's database is stored while it is still live; then the deleted mark is set and
    // update() follows it.
    ASSERT_EQ(gone.setDeleted(), 0);
    ASSERT_EQ(gone.update(), 0);
    AppIdItem entity;
    entity.halvornId = 2;
    entity.clientId = kClient;
    entity.instanceId = kPageInstance;
    MsSqlInstance instance(kPageInstance);
    std::list<std::string> databases;
    WholeApp whole;
    AgentsSqlserverHandlers& manager = AgentsSqlserverHandlers::of(whole.app());
    // The caller makes the transaction and passes it in; the method works on it and has to leave
    // it ended.
    FrameTransaction tran("getSQLDatabaseListFromContent");
    EXPECT_TRUE(manager.getSQLDatabaseListFromContent(entity, &instance, databases, tran));
    EXPECT_FALSE(tran.isStarted()) << "the read ends its transaction";
    // The order is part of the check: the databases of the earlier subclients come first, then the
    // second sales from subclient 504.
    EXPECT_EQ(databases, (std::list<std::string>{"sales", "hr", "sales"}));

    // "database engine" differs from the accepted "DataBase Engine" in capitals only and still
    // gives nothing, so the type is compared with regard to case.
    for (const char* type : {"Aws DataBase Engine", "database engine"}) {
        SCOPED_TRACE(type);
        Instance(kPageInstance).setProperty(ApplProperty("Server Type", ApplProperty::kText, type, 0));
        // A new object for each type, made after the property is written, so that it cannot hold
        // the type read before.
        MsSqlInstance other(kPageInstance);
        std::list<std::string> none;
        EXPECT_FALSE(manager.getSQLDatabaseListFromContent(entity, &other, none, tran));
        EXPECT_TRUE(none.empty());
    }
}

// The devices of both databases, and the databases the live subclients
// protect, each with its reads denied in turn: the answer, its error text
// and the list, each time.
TEST_F(SqlDatabaseDevicesTest, EachReadDeniedInTurn) {
    // Only one subclient is added here. Each further one would lengthen the sweep below and change
    // its read numbers.
    seedSubclient(5, 81, 95, 85, "more").id(504);
    ASSERT_EQ(MsSqlBackpack(504).setProperty(MSSQLDBProperty("SALES", 5, 0)), 0);
    WholeApp whole;
    AgentsSqlserverHandlers& manager = AgentsSqlserverHandlers::of(whole.app());
    {
        SCOPED_TRACE("the devices");
        DeniedReadsSweep sweep;
        // The callback runs once undisturbed and then once for each read with that read denied, so
        // it builds its request, response and error anew each time. In the expected log,
        // 18446744073709551615 is -1 shown as an unsigned 64-bit number.
        EXPECT_EQ(sweep.everyRead([&] {
            SQLjOV::GetSQLDatabasesDevicesReq request = question(kPageInstance, 1500, {"Sales", "HR"});
            SQLjOV::GetSQLDatabasesDevicesRsp response;
            std::string error;
            const bool answered = manager.GetSQLDatabasesDevicesInfo(request, response, error);
            std::string text = std::string(answered ? "answered" : "not answered") + " [" + error + "]";
            // The backup sets go into the text too, so an answer that is refused but partly filled
            // would be seen.
            for (const auto& [backupSet, kind] : backups(response))
                text += " " + std::to_string(backupSet) + ":" + std::to_string(kind);
            return text + "\n";
        }),
                  R"(whole, 1 reads:
answered [] 301:1 302:2
rows: none
records: none
read 1 sqldbbackupinfo:
not answered [Failed to open browse procedure]
rows: none
records: none
log:
error EvAppMgr::GetSQLDatabasesDevicesInfo: EvAppMgrSQL61(2628): -Error-: Failed to open browse procedure with error code [18446744073709551615].
)");
    }
    SCOPED_TRACE("the protected databases");
    AppIdItem entity;
    entity.halvornId = 2;
    entity.clientId = kClient;
    entity.instanceId = kPageInstance;
    // A sweep of its own, so that the reads of the second method are counted from 1.
    DeniedReadsSweep sweep;
    // The 34 reads are 6 for the instance and its backup sets and 7 for each of the subclients 501
    // to 504, so a change in how a subclient is loaded moves the later numbers. From read 16 on, a
    // failure returns false but leaves "sales hr" in the list: the method does not clear what it
    // has gathered, and only the return value tells a whole list from a partial one.
    EXPECT_EQ(sweep.everyRead([&] {
        // Made inside the callback so that each run starts from an unread instance and its reads
        // belong to the sweep.
        MsSqlInstance instance(kPageInstance);
        std::list<std::string> databases;
        FrameTransaction tran("getSQLDatabaseListFromContent");
        std::string text =
            manager.getSQLDatabaseListFromContent(entity, &instance, databases, tran) ? "listed" : "not listed";
        // Names are added whether or not the call succeeded, which is how the partial lists become
        // visible.
        for (const std::string& name : databases) text += " " + name;
        return text + "\n";
    }),
              R"(whole, 34 reads:
listed sales hr sales
rows: none
records: none
read 1 APP_InstanceName:
not listed
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: EvAppMgrSQL61(2690): -Warn--: Failed to get server type, Client [5], Instance [95], ErrorCode [-1].
read 2 APP_Application: as read 1 APP_InstanceName
read 3 APP_InstanceProp: as read 1 APP_InstanceName
read 4 APP_Application:
not listed
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Error [-1] listing the backup sets of instance [95].
read 5 APP_BackupSetName: as read 4 APP_Application
read 6 APP_Application:
not listed
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Error [-1] listing the subclients of backup set [85].
read 7 APP_Application: as the whole run
read 8 APP_InstanceName: as the whole run
read 9 APP_Application:
not listed
rows: none
records: none
read 10 APP_InstanceName: as read 9 APP_Application
read 11 APP_Application: as read 9 APP_Application
read 12 APP_Application:
not listed
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Failed to get properties, Client [5], instance [95], subclient [501], Error [access to APP_Application.id is prohibited]
read 13 APP_SubClientProp:
not listed
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Failed to get properties, Client [5], instance [95], subclient [501], Error [access to APP_SubClientProp.id is prohibited]
read 14 APP_Application: as the whole run
read 15 APP_InstanceName: as the whole run
read 16 APP_Application:
not listed sales hr
rows: none
records: none
read 17 APP_InstanceName: as read 16 APP_Application
read 18 APP_Application: as read 16 APP_Application
read 19 APP_Application:
not listed sales hr
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Failed to get properties, Client [5], instance [95], subclient [502], Error [access to APP_Application.id is prohibited]
read 20 APP_SubClientProp:
not listed sales hr
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Failed to get properties, Client [5], instance [95], subclient [502], Error [access to APP_SubClientProp.id is prohibited]
read 21 APP_Application: as the whole run
read 22 APP_InstanceName: as the whole run
read 23 APP_Application: as read 16 APP_Application
read 24 APP_InstanceName: as read 16 APP_Application
read 25 APP_Application: as read 16 APP_Application
read 26 APP_Application:
not listed sales hr
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Failed to get properties, Client [5], instance [95], subclient [503], Error [access to APP_Application.id is prohibited]
read 27 APP_SubClientProp:
not listed sales hr
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Failed to get properties, Client [5], instance [95], subclient [503], Error [access to APP_SubClientProp.id is prohibited]
read 28 APP_Application: as the whole run
read 29 APP_InstanceName: as the whole run
read 30 APP_Application: as read 16 APP_Application
read 31 APP_InstanceName: as read 16 APP_Application
read 32 APP_Application: as read 16 APP_Application
read 33 APP_Application:
not listed sales hr
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Failed to get properties, Client [5], instance [95], subclient [504], Error [access to APP_Application.id is prohibited]
read 34 APP_SubClientProp:
not listed sales hr
rows: none
records: none
log:
error EvAppMgr::getSQLDatabaseListFromContent: Failed to get properties, Client [5], instance [95], subclient [504], Error [access to APP_SubClientProp.id is prohibited]
)");
}

}  // namespace sql_database_devices_test
