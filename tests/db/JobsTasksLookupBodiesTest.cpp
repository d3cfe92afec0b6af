// Jobs, tasks, time zones, compliance, replication, Oracle and single
// lookups on a real server database: the two writes of this system on the
// job and task tables, and the bodies of the procedures and queries on
// seeded rows, as their callers read them.

#include "Db/Cursor/GetAllRepSetsForDestHost.h"
#include "Db/Cursor/GetAmazonClientsWithoutArray.h"
#include "Db/Cursor/GetBackupSetforFLRConsistencyPointBackup.h"
#include "Db/Cursor/GetConsistencyPointsBackupSetForFLR.h"
#include "Db/Cursor/GetFLRDestinationDrivesOnClient.h"
#include "Db/Cursor/GetFLRSrcClientsForDestClient.h"
#include "Db/Cursor/GetHalvornDbList.h"
#include "Db/Cursor/TMGetTaskNSubtaskname.h"
#include "Db/Proc/GetDocumentationLink.h"
#include "Db/Proc/GetMailboxAppIdsForAddin.h"
#include "Db/Proc/GetOnlineHelpLink.h"
#include "Db/Proc/GetOraPDBs.h"
#include "Db/Proc/GetOraTableSpace.h"
#include "Db/Proc/JMCheckUserJobVisibilityV2.h"
#include "Db/Proc/JMPopulateReferenceCopyInfo.h"
#include "Db/Proc/SchedInsertComplianceJobOptions.h"
#include "Db/Proc/TM_ResetRunTimesForClient.h"
#include "Db/Tbl/JMAdminJobStatsTable.h"
#include "Db/Tbl/JMBkpStats.h"
#include "Db/Tbl/JMJobDataLink.h"
#include "Db/Tbl/SchedTimeZone.h"
#include "Db/Tbl/TM_SubTaskXMLOptions.h"
#include "Db/Tbl/TM_Task.h"
#include "db/wrappers/SprocWrapper.h"
#include "db/wrappers/TableWrapper.h"
#include "platform/db/DBtran.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace jobs_tasks_lookup_bodies_test {

// Every row an object's run gives, each turned into a text by `show`; the
// final status (100 at the end of rows) in `status`.
template <class T>
std::vector<std::string> fetchAll(T& object, std::function<std::string(decltype(*object.getDataPtr())&)> show,
                                  int* status = nullptr) {
    // The rows collected before an error are still returned, so a caller that must tell a full
    // list from a broken one has to look at the status as well as at the rows.
    std::vector<std::string> out;
    // The count is kept by getNextRow from one call to the next, so it is set to zero once, before
    // the loop, and left alone inside it.
    int count = 0, rc;
    while ((rc = getNextRow(&object, &count, 0, 0)) == 0) out.push_back(show(*object.getDataPtr()));
    // The loop ends on the first code that is not 0, whether that is the end of rows or an error.
    // The rc handed on is therefore never 0.
    if (status) *status = rc;
    return out;
}

// The shared start of every test here: four clients of release 16, two users, and short writers
// for the rows most tests need. The writers are static and go straight to the tables, so a test
// can also seed states such as a deleted subclient or a historical property.
class JobsTasksLookupBodies : public ServerDbTest {
protected:
    // Client ids 2 to 5 are fixed because the tests write them as plain numbers, and the names
    // reach the expected texts: client 3 shows up as src1 and client 5 as src2.
    void SetUp() override {
        // The base has to run first, since the seeds below write to the database it sets up.
        ServerDbTest::SetUp();
        seedClient(2, "halvorn").release(16);
        seedClient(3, "src1").release(16);
        seedClient(4, "dest1").release(16);
        seedClient(5, "src2").release(16);
        // The administrator, and a user with no rights.
        sql("INSERT INTO UMUsers (id, login, enabled) VALUES (1, 'admin', 1), (77, 'guest', 1)");
    }
    // The order of the arguments differs from seedSubclient, which wants the application type and
    // the instance before the backup set. The status is a set of bits: in these tests 8 marks a
    // default subclient and 4 a deleted one, and 0 has no bit set.
    static void subclient(int id, int client, int backupSet, int status = 0, int appType = 33, int instance = 1,
                          int policy = 0, const char* name = "default") {
        seedSubclient(client, appType, instance, backupSet, name).id(id).status(status).dataPolicy(policy);
    }
    // The status is again a bit set and may combine several values, as in 8 | 1 in the replication
    // test.
    static void backupSet(int id, const char* name, int status = 0) { seedBackupSet(id, name).status(status); }
    // A property is current while modified is 0. Any other time makes the row historical, and a
    // set may hold a current and a historical row of the same name side by side.
    static void backupSetProp(int set, const char* name, const char* value, long long modified = 0) {
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, ?2, 7, "
            "?3, ?4)",
            {set, name, value, modified});
    }
    // One property of a replication pair, where the pair id is the id of a subclient. Depending on
    // propType the value is in the number or in the text, so callers fill one and pass 0 or null
    // for the other. As above, modified 0 means current.
    static void pairProp(int pair, int type, int intVal, const char* text, long long modified = 0) {
        sql("INSERT INTO APP_ScReplicationPair (pairId, propType, intVal, stringVal, modified) VALUES (?1, ?2, ?3, ?4, "
            "?5)",
            {pair, type, intVal, text, modified});
    }
    // A global setting by name. The tests use it to show how a lookup answers before and after the
    // setting exists.
    static void setting(const char* name, const std::string& value) {
        sql("INSERT INTO QZGlobalParam (name, value) VALUES (?1, ?2)", {name, value});
    }
};

// This test creates nothing itself: the tables must be there once the fixture is set up. The
// seventeen names include tables that have no wrapper in this test, such as TM_RunTime, because
// procedure bodies read or write them.
TEST_F(JobsTasksLookupBodies, InitCreatesTheTablesAndTheOnesTheBodiesRead) {
    // A name must be found exactly once as a table, so a missing table or a view in its place
    // fails, and the message names it. Columns are not looked at here.
    for (const char* table : {"JMJobInfo", "JMBkpStats", "JMAdminJobInfoTable", "JMAdminJobStatsTable", "JMJobDataLink",
                              "TM_Task", "TM_SubTask", "TM_SubTaskXMLOptions", "SchedTimeZone", "JMJobStats",
                              "JMReferenceCopy", "SchedComplianceJobOptions", "TM_AssocEntity", "TM_RunTime",
                              "APP_OraBrowsePDB", "APP_OraBrowseTableSpace", "APP_OraSubclientContent"})
        EXPECT_EQ(
            rows("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", {table})[0][0].asInt64(), 1)
            << table;
    // Only the two task tables number their rows themselves.
    EXPECT_EQ(
        rows(
            "SELECT count(*) FROM sqlite_master WHERE sql LIKE '%AUTOINCREMENT%' AND name IN ('TM_Task', 'TM_SubTask', "
            "'TM_SubTaskXMLOptions', 'JMJobInfo', 'JMBkpStats', 'SchedTimeZone', 'JMJobDataLink')")[0][0]
            .asInt64(),
        2);
}

// The backup-set deletion counts the statistics of the set's subclients and
// deletes them on its transaction; other sets keep theirs.
TEST_F(JobsTasksLookupBodies, StatisticsOfADeletedBackupSetAreDeleted) {
    // Sets 7 and 8 are both on client 3, so the client alone can't separate them. Jobs 1 and 2
    // belong to set 7 through subclients 10 and 11, job 3 to set 8 through subclient 12.
    subclient(10, 3, 7);
    subclient(11, 3, 7);
    subclient(12, 3, 8);
    sql("INSERT INTO JMBkpStats (jobId, halvornId, appId, appType) VALUES (1, 2, 10, 33), (2, 2, 11, 33), (3, 2, 12, "
        "33)");
    // Follows the order of the real caller: count, then delete if there is something, then commit,
    // all on one transaction, so that the count and the deletion see the same rows.
    auto deleteStats = [](int set, long* counted) {
        DBtran tran;
        EXPECT_EQ(tran.startTran(), 0);
        JMBkpStats stats(&tran);
        // The condition stays on the object and serves both the count and the deletion below. Set
        // once, it guarantees that exactly the counted rows are removed.
        stats.setWhere("appId IN (SELECT id FROM APP_Application WHERE backupSet = %d AND clientId = %d)", set, 3);
        // The row count is the return value of getRowsInTable, so a failure has to come back by
        // this separate variable.
        int error = 0;
        *counted = stats.getRowsInTable(&error);
        EXPECT_EQ(error, 0) << stats.getErrorStr(error);
        // With a count of 0 the deletion isn't called at all, so the test makes no statement about
        // what rowDelete answers when no row fits.
        if (*counted > 0) {
            EXPECT_EQ(stats.rowDelete(), 0) << stats.getErrorStr(-1);
        }
        // The checks after the call read through rows(), outside this object, so the transaction
        // has to be finished before they run.
        EXPECT_EQ(tran.commitTran(), 0);
    };
    // Starts at -1 because 0 is one of the expected answers; a count that was never written would
    // otherwise pass the second check.
    long counted = -1;
    deleteStats(7, &counted);
    EXPECT_EQ(counted, 2);
    // One text checks both halves: jobs 1 and 2 are gone and job 3 is still there.
    EXPECT_EQ(rows("SELECT group_concat(jobId) FROM JMBkpStats")[0][0].asText(), "3");
    deleteStats(9, &counted);  // a set without statistics deletes nothing
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(rows("SELECT count(*) FROM JMBkpStats")[0][0].asInt64(), 1);

    // A null transaction is enough for a plain read. The row left over is read back through the
    // generated object, which shows that the record's fields take the right columns.
    JMBkpStats read(nullptr);
    read.setWhere("jobId = %d", 3);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_EQ(read.getDataPtr()->appId, 12);
    EXPECT_EQ(read.getDataPtr()->appType, 33);
}

// The credential update reads every subtask's options, rewrites the ones
// that changed through the table wrapper, then names the subtask and task.
TEST_F(JobsTasksLookupBodies, JobOptionsAreRewrittenAndTheSubtaskNamed) {
    // Task 2 is marked deleted and its subtask 6 has NULL options, so this one pair covers both
    // the skipped rewrite and the empty names further down.
    sql("INSERT INTO TM_Task (taskId, taskName, deleted) VALUES (1, 'nightly', 0), (2, 'gone: scheduled for deletion', "
        "1)");
    sql("INSERT INTO TM_SubTask (subTaskId, subTaskName, taskId) VALUES (5, 'full', 1), (6, 'incr', 2)");
    sql("INSERT INTO TM_SubTaskXMLOptions (subTaskId, xmlValue) VALUES (5, '<JobOption user=\"old\"/>'), (6, NULL)");
    // One transaction spans the reading and all updates, so the new options become final together
    // or not at all.
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    // The ids are collected first and the updates done later, so no row is changed while the
    // cursor over the same table is open.
    std::vector<int> subtasks;
    {
        TableWrapper<TM_SubTaskXMLOptions, TM_SubTaskXMLOptions_t> all("credentials", &tran);
        // An empty condition means all rows, but it is still set explicitly before the cursor
        // opens.
        all.setWhere("");
        ASSERT_EQ(all.openCursor(), 0);
        while (all.fetchCursor(true) == 0) subtasks.push_back(all.getDataPtr()->subTaskId);
        all.closeCursor();
    }
    // The ids come in key order though the query names no order: the object sorts by its primary
    // key unless told otherwise.
    EXPECT_EQ(subtasks, (std::vector<int>{5, 6}));
    // The apostrophe would end the SQL literal in the update early if it went in raw. The stored
    // text is compared with this value at the end, so the update has to keep it whole.
    const std::string rewritten = "<JobOption user=\"O'Neil\"/>";
    for (int id : subtasks) {
        // Each subtask gets its own wrapper with its own condition, and rowUpdate then works on
        // the rows of that condition.
        TableWrapper<TM_SubTaskXMLOptions, TM_SubTaskXMLOptions_t> one("credentials", &tran);
        one.setWhere("subTaskId = %d", id);
        ASSERT_EQ(one.openCursor(), 0);
        ASSERT_EQ(one.fetchCursor(true), 0);
        // Whether there is a text is noted before the cursor closes, so the record's pointer isn't
        // used afterwards.
        bool has = one.getDataPtr()->xmlValue != nullptr;
        one.closeCursor();
        // Subtask 6 has no options and is passed over, so its NULL stays NULL and isn't turned
        // into a text.
        if (has) {
            // The first argument is only the assignment part of the update. Its row comes from the
            // setWhere above, which is why subtask 6 is unaffected when subtask 5 is written.
            EXPECT_EQ(one.rowUpdate("xmlValue='%s'", rewritten.c_str()), 0) << one.getErrorString();
        }
    }
    ASSERT_EQ(tran.commitTran(), 0);
    // ifnull turns a missing text into the word NULL, so a NULL can be told from an empty text
    // when both are compared as strings.
    auto stored = rows("SELECT subTaskId, ifnull(xmlValue, 'NULL') FROM TM_SubTaskXMLOptions ORDER BY subTaskId");
    EXPECT_EQ(stored[0][1].asText(), rewritten);
    EXPECT_EQ(stored[1][1].asText(), "NULL");

    // Always exactly one row: the names, or two empty names for a subtask
    // that does not exist or whose task is deleted.
    struct Case {
        int subTask;
        std::string want;
    } cases[] = {{5, "nightly/full"}, {6, "/"}, {99, "/"}};
    // Subtask 5 leads to task 1 and gives both names. Subtask 6 exists but its task 2 is deleted,
    // and 99 has no row at all; both give a bare slash, which is two empty names joined.
    for (const Case& c : cases) {
        TMGetTaskNSubtaskname names(nullptr);
        names.setValues(c.subTask);
        int status = 0;
        auto got = fetchAll(
            names, [](TMGetTaskNSubtaskname_t& r) { return std::string(r.taskName) + "/" + r.subtaskName; }, &status);
        EXPECT_EQ(got, std::vector<std::string>{c.want}) << c.subTask;
        // The end of rows must follow that one row directly, so the batch neither fails later nor
        // leaves a second row behind.
        EXPECT_EQ(status, 100);
    }
}

TEST_F(JobsTasksLookupBodies, TableReadsCutTextsAndCountMatches) {
    // Both texts are longer than the fields they are read into: 600 characters against 511 and 257
    // bytes, and 1100 against 1021. The tables hold them whole, the cut happens on reading.
    const std::string longName(600, 'u'), zone(1100, 'z');
    sql("INSERT INTO JMAdminJobStatsTable (jobId, halvornId, status, username, failureReason) VALUES (9, 2, 1, ?1, ?1)",
        {longName});
    JMAdminJobStatsTable stats(nullptr);
    stats.setWhere("jobId = %d AND halvornId = %d", 9, 2);
    ASSERT_EQ(getOneRow(&stats, false, -1, 0), 0);
    // The field has 511 bytes and the last is the terminator, so 510 characters remain of 600.
    EXPECT_EQ(std::string(stats.getDataPtr()->username), std::string(510, 'u'));
    EXPECT_EQ(std::string(stats.getDataPtr()->failureReason), std::string(256, 'u'));
    // A plain number from the same row, still right although two texts of the record were cut.
    EXPECT_EQ(stats.getDataPtr()->status, 1);

    sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, TimeZoneStdName, DSTFlag, Bias) VALUES (4, ?1, 'EST', 1, "
        "300), "
        "(5, 'India', 'IST', 0, -330)",
        {zone});
    // Zone 4 has the overlong name and a positive bias, zone 5 a short name and a negative one, so
    // cutting and sign are both covered by two rows.
    struct Case {
        int id;
        size_t nameLength;
        int handedOn;  // Bias / -60, truncated toward zero
    } cases[] = {{4, 1020, -5}, {5, 5, 5}};
    // Bias 300 / -60 is -5. Bias -330 / -60 is 5.5 and becomes 5, so the half hour of the second
    // zone is lost in what is handed on; rounding to the nearest would give 6.
    for (const Case& c : cases) {
        TableWrapper<SchedTimeZone, SchedTimeZone_t> zones("timezone", nullptr);
        zones.setWhere("TimeZoneID = %d", c.id);
        ASSERT_EQ(zones.openCursor(), 0);
        ASSERT_EQ(zones.fetchCursor(true), 0);
        EXPECT_EQ(std::string(zones.getDataPtr()->TimeZoneName).size(), c.nameLength);
        EXPECT_EQ(zones.getDataPtr()->Bias / -60, c.handedOn);
        zones.closeCursor();
    }

    // More than one row: the first is read and getOneRow answers 1004.
    sql("INSERT INTO TM_Task (taskId, taskName, defaultTask) VALUES (1, 'a', 0), (2, 'b', 0), (3, 'c', 1)");
    // One object serves three reads: every setWhere replaces the condition before it, and
    // getOneRow starts a new read each time.
    TM_Task tasks(nullptr);
    // Tasks 1 and 2 fit and task 3 doesn't. Task 1 comes first by the default key order, which
    // makes the check of the first row below dependable.
    tasks.setWhere("defaultTask <> %d", 1);
    EXPECT_EQ(getOneRow(&tasks, false, -1, 0), 1004);
    EXPECT_EQ(tasks.getDataPtr()->taskId, 1);
    tasks.setWhere("taskId = %d", 3);
    EXPECT_EQ(getOneRow(&tasks, false, -1, 0), 0);
    tasks.setWhere("taskId = %d", 4);
    // No row gives 100, the same code that ends a list. A caller of getOneRow thus has to tell 0,
    // 100 and 1004 apart.
    EXPECT_EQ(getOneRow(&tasks, false, -1, 0), 100);

    // The parent subclient of a virtual machine's subclient: its caller
    // replaces the order, so the link of the highest child job decides.
    sql("INSERT INTO JMJobDataLink (halvornId, parentJobId, childJobId, parentAppid, childAppid, linkType) VALUES "
        "(2, 1, 10, 501, 600, 7), (2, 2, 12, 502, 600, 8), (2, 3, 14, 503, 600, 9), (2, 4, 11, 504, 601, 7)");
    // For child 600 the links of types 7 and 8 are child jobs 10 and 12; job 14 is higher but has
    // type 9 and is left out. The highest left is 12, so the parent is 502.
    auto parentOf = [](int child) {
        JMJobDataLink links(nullptr);
        links.setWhere("childAppid = %d AND linkType IN (7, 8)", child);
        // Without this the key order would apply, parent job 1 would come first and the answer for
        // 600 would be 501.
        links.setOrderBy("childJobId desc");
        // Two links fit child 600. Without the limit getOneRow would answer 1004, and the line
        // below would take that for no link and return 0.
        links.setTop(1);
        // Any code but 0 becomes parent 0, so a child without a link and a failed read look the
        // same to the caller.
        return getOneRow(&links, false, -1, 0) == 0 ? links.getDataPtr()->parentAppid : 0;
    };
    EXPECT_EQ(parentOf(600), 502);
    EXPECT_EQ(parentOf(601), 504);
    EXPECT_EQ(parentOf(602), 0);
}

// No row: not visible; the last row fetched decides.
TEST_F(JobsTasksLookupBodies, JobVisibilityByTheRightsModel) {
    // The one subclient that job 40 belongs to. Job 41 has application id 0, and job 39 is never
    // seeded.
    subclient(10, 3, 7);
    sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (40, 2, 10), (41, 2, 0)");
    // Each row becomes user:visible, for example 77:0, so a single comparison checks the values,
    // the number of rows and their order.
    auto visibility = [](int job, const char* users) {
        JMCheckUserJobVisibilityV2 check(nullptr);
        check.setValues(2, job, users);
        int status = 0;
        auto got = fetchAll(
            check,
            [](JMCheckUserJobVisibilityV2_t& r) {
                return std::to_string(r.userId) + ":" + std::to_string(r.isJobVisible);
            },
            &status);
        // A job without rows must still end normally; an empty list alone could also come from an
        // error.
        EXPECT_EQ(status, 100) << check.getErrorStr(-1);
        return got;
    };
    // The body gives one row for each listed user, in the order of the XML. The order counts
    // because the last row decides: with 77 before 1 the job ends up visible, with 1 before 77 it
    // doesn't. An unknown job gives no row, even for the administrator.
    struct Case {
        int job;
        const char* users;
        std::vector<std::string> want;
    } cases[] = {
        {39, "<Users><User Id=\"1\" /></Users>", {}},
        {40, "<Users><User Id=\"1\" /></Users>", {"1:1"}},
        {40, "<Users><User Id=\"77\" /></Users>", {"77:0"}},
        {40, "<Users><User Id=\"77\" /><User Id=\"1\" /></Users>", {"77:0", "1:1"}},
        {41, "<Users><User Id=\"1\" /><User Id=\"77\" /></Users>", {"1:1", "77:0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(visibility(c.job, c.users), c.want) << c.job << " " << c.users;
}

TEST_F(JobsTasksLookupBodies, ReferenceCopiesRunTimesAndComplianceRecords) {
    subclient(10, 3, 7);
    // Subclient 10 is listed twice on purpose: the second call has to succeed without adding a
    // second record. Subclient 99 doesn't exist.
    struct Case {
        int subclient;
        int errorCode;
    } cases[] = {{10, 0}, {10, 0}, {99, 1}};
    for (const Case& c : cases) {
        JMPopulateReferenceCopyInfo populate(nullptr);
        populate.setValues(c.subclient, 5, 0);
        // Two levels of result: the run itself succeeds for all three cases, and the refusal of
        // subclient 99 is told only by the errorCode inside the row. A caller has to check both.
        ASSERT_EQ(getOneRow(&populate, false, -1, 0), 0) << populate.getErrorStr(-1);
        EXPECT_EQ(populate.getDataPtr()->errorCode, c.errorCode) << c.subclient;
    }
    // The count is the first column. It is 1 after two successful calls for subclient 10.
    EXPECT_EQ(rows("SELECT count(*), max(userId) FROM JMReferenceCopy WHERE appId = 10")[0][0].asInt64(), 1);

    // Two chains of the same shape. Subtask 5 leads through task 1 to client 3 and backup set 7,
    // subtask 6 through task 2 to client 4. Both start with a run time of 1000, so any reset
    // shows.
    sql("INSERT INTO TM_Task (taskId, taskName) VALUES (1, 'a'), (2, 'b')");
    sql("INSERT INTO TM_SubTask (subTaskId, taskId) VALUES (5, 1), (6, 2)");
    sql("INSERT INTO TM_AssocEntity (taskId, clientId, backupSetId) VALUES (1, 3, 7), (2, 4, 0)");
    sql("INSERT INTO TM_RunTime (subTaskId, nextRunTime) VALUES (5, 1000), (6, 1000)");
    {
        // This body changes rows, so it runs on a transaction and is committed before the run
        // times are read.
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0);
        TM_ResetRunTimesForClient reset(&tran);
        // The 10 is the seeded subclient on client 3 in set 7, which is what task 1 is associated
        // with. Only the run time of subtask 5 goes to 0; subtask 6 on client 4 keeps its 1000.
        reset.setValues(0, 10);
        EXPECT_EQ(getOneRow(&reset, false, -1, 0), 0) << reset.getErrorStr(-1);
        EXPECT_EQ(reset.getDataPtr()->errorCode, 0);
        EXPECT_EQ(tran.commitTran(), 0);
    }
    // The inner query sorts before the values are joined, because group_concat by itself promises
    // no order.
    EXPECT_EQ(
        rows("SELECT group_concat(nextRunTime) FROM (SELECT nextRunTime FROM TM_RunTime ORDER BY subTaskId)")[0][0]
            .asText(),
        "0,1000");

    // An apostrophe inside XML inside a SQL text: it has to come out of the table as one
    // character, neither doubled nor cut off.
    const std::string options =
        "<Qr8ContentIndexing_ComplianceOptions><header><user name=\"O'Hara\" /></header>"
        "</Qr8ContentIndexing_ComplianceOptions>";
    // The same input is inserted twice and gets id 1, then 2. Each call makes a new record; an
    // equal text is not recognised as already stored.
    for (int expected : {1, 2}) {
        SchedInsertComplianceJobOptions insert(nullptr);
        insert.setValues(5, options.c_str());
        ASSERT_EQ(getOneRow(&insert, false, -1, 0), 0) << insert.getErrorStr(-1);
        EXPECT_EQ(insert.getDataPtr()->o_ComplianceId, expected);
        EXPECT_EQ(insert.getDataPtr()->o_ErrorCode, 0);
    }
    // Read from the second record, so the text is also right when an equal one exists already.
    EXPECT_EQ(rows("SELECT options FROM SchedComplianceJobOptions WHERE id = 2")[0][0].asText(), options);
}

// Leading zeros or blanks match only where ids compare as numbers; a value
// that is no number, or two default subclients, fail the run.
TEST_F(JobsTasksLookupBodies, ReplicationLookups) {
    // The sets differ in one point each: 20 is the normal case, 21 has a padded host id, 22 has an
    // extra status bit, 23 has no default subclient. Set 30 holds the consistency points of
    // another set, and 31 supplies the defaults of client 5.
    backupSet(20, "rs-plain");
    backupSet(21, "rs-padded");
    backupSet(22, "rs-default", 8 | 1);
    backupSet(23, "rs-no-default");
    backupSet(30, "cp-set");
    backupSet(31, "fs-default", 8 | 2);
    // Subclient 100 is the default of set 20, so the set's client is taken from it. Subclients 101
    // to 103 share the set and differ in status, which decides whether their drives are listed.
    subclient(100, 3, 20, 8);
    subclient(101, 3, 20, 0);
    subclient(102, 3, 20, 4);  // deleted
    subclient(103, 3, 20, 2);  // left out of the drives
    subclient(110, 5, 21, 8);
    subclient(120, 3, 22, 8);
    subclient(130, 3, 23, 0);
    // The last argument is the storage policy. Each subclient that has one gets its own number, 77
    // to 80, so a policy in a result shows which subclient it came from.
    subclient(140, 3, 30, 0, 33, 1, 77);
    subclient(150, 5, 31, 8, 33, 1, 78);
    // This one and the next each differ from subclient 150 in one thing besides the policy: here
    // the application type, then the status of 9 instead of 8. Neither may be taken as the
    // default.
    subclient(151, 5, 31, 8, 1000, 1, 79);
    subclient(152, 5, 31, 9, 33, 1, 80);
    backupSetProp(20, "FLR Destination HostId", "4");
    // A blank and two zeros before the 4. Where the body turns the value into a number, this set
    // belongs to client 4; where it compares texts, it doesn't.
    backupSetProp(21, "FLR Destination HostId", " 004");
    backupSetProp(22, "FLR Destination HostId", "4");
    backupSetProp(23, "FLR Destination HostId", "4");
    backupSetProp(23, "FLR Destination HostId", "5", 1700000000);  // historical
    // The link from the consistency-point set back to its replication set: set 30 names set 20 as
    // a text.
    backupSetProp(30, "FS FileReplication RepSet", "20");
    // Type 10002 holds the destination path, and pairs 100 and 101 show the flags beside it: type
    // 19 comes out as isMP, type 27 as isChildOfMP, and type 10013 as the path for the child.
    pairProp(100, 10002, 0, "D:\\dest");
    pairProp(100, 19, 1, nullptr);
    pairProp(101, 10002, 0, "E:\\");
    pairProp(101, 27, 1, nullptr);
    pairProp(101, 10013, 0, "E:\\child");
    pairProp(102, 10002, 0, "F:\\deleted");
    pairProp(103, 10002, 0, "G:\\flagged");
    pairProp(110, 10002, 0, "H:\\padded");
    pairProp(130, 10002, 0, "I:\\old", 1700000000);  // no current path

    auto text = [](const char* t) { return std::string(t); };
    struct Case {
        const char* name;
        // Every query has its own class and record, so each case wraps its query in a function
        // that gives plain texts. This lets one loop check them all.
        std::function<std::vector<std::string>(int*)> run;
        std::vector<std::string> want;
    } cases[] = {
        {"repsets towards 4",
         [&](int* status) {
             // Set 21 is found in spite of its padding, as ids are compared as numbers here. Set
             // 22 is missing because of its status. Set 23 has no default subclient and still
             // comes, with client 0 and an empty client name, so callers can't rely on a client
             // being there.
             GetAllRepSetsForDestHost q(nullptr);
             q.setValues(4);
             return fetchAll(
                 q,
                 [&](GetAllRepSetsForDestHost_t& r) {
                     return std::to_string(r.repsetId) + " " + std::to_string(r.clientId) + " " + text(r.repsetName) +
                            " " + text(r.clientName);
                 },
                 status);
         },
         {"20 3 rs-plain src1", "21 5 rs-padded src2", "23 0 rs-no-default "}},
        {"drives on 4",
         [&](int* status) {
             // Here the host id is compared as text, so pair 110 of the padded set is missing.
             // Pairs 102 and 103 drop out by their status and pair 130 because its path is
             // historical.
             GetFLRDestinationDrivesOnClient q(nullptr);
             q.setValues(4);
             return fetchAll(
                 q,
                 [&](GetFLRDestinationDrivesOnClient_t& r) {
                     return std::to_string(r.pairId) + " " + std::to_string(r.isMP) + " " + text(r.destPath) + " " +
                            std::to_string(r.isChildOfMP) + " " + text(r.destPathForChild);
                 },
                 status);
         },
         {"100 1 D:\\dest 0 ", "101 0 E:\\ 1 E:\\child"}},
        {"sources of 4",
         [&](int* status) {
             // Client 3 has several sets that point to client 4 but is listed once. Client 5 has
             // only the padded set, which doesn't match as text.
             GetFLRSrcClientsForDestClient q(nullptr);
             q.setValues(4);
             return fetchAll(
                 q, [](GetFLRSrcClientsForDestClient_t& r) { return std::to_string(r.clientId); }, status);
         },
         {"3"}},
        {"consistency points of 20 on 3",
         [&](int* status) {
             // Only the consistency-point half is filled: set 30, its subclient 140 and policy 77.
             // The default subclient is 0, since set 31 with the defaults is on client 5.
             GetConsistencyPointsBackupSetForFLR q(nullptr);
             q.setValues(3, 20);
             return fetchAll(
                 q,
                 [](GetConsistencyPointsBackupSetForFLR_t& r) {
                     return std::to_string(r.consistencyPointsBackupsetId) + " " +
                            std::to_string(r.consistencyPointsSubclientId) + " " +
                            std::to_string(r.consistencyPointsSP) + " " + std::to_string(r.defaultSubclientId);
                 },
                 status);
         },
         {"30 140 77 0"}},
        {"defaults on 5",
         [&](int* status) {
             // The same query from the other side: client 5 has no subclient in set 30, so the
             // first column is 0 and the default half is filled from subclient 150. One row may
             // thus carry either half, and callers test for 0.
             GetConsistencyPointsBackupSetForFLR q(nullptr);
             q.setValues(5, 20);
             return fetchAll(
                 q,
                 [](GetConsistencyPointsBackupSetForFLR_t& r) {
                     return std::to_string(r.consistencyPointsBackupsetId) + " " + std::to_string(r.defaultAppTypeId) +
                            " " + std::to_string(r.defaultBackupSetId) + " " + std::to_string(r.defaultSubclientId) +
                            " " + std::to_string(r.defaultSP) + " " + std::to_string(r.defaultScStat);
                 },
                 status);
         },
         {"0 33 31 150 78 8"}},
        {"consistency-point set of 20",
         [&](int* status) {
             // Goes from the replication set to the set whose property names it, 20 to 30, and
             // needs no client.
             GetBackupSetforFLRConsistencyPointBackup q(nullptr);
             q.setValues(20);
             return fetchAll(
                 q,
                 [&](GetBackupSetforFLRConsistencyPointBackup_t& r) {
                     return std::to_string(r.backupSetId) + " " + text(r.backupSetName) + " " +
                            std::to_string(r.subclientId) + " " + std::to_string(r.SP);
                 },
                 status);
         },
         {"30 cp-set 140 77"}},
        {"consistency-point set of 21",
         [&](int* status) {
             // No property names set 21, so there is no row at all and the status is still 100.
             // This differs from the query above, which fills the missing half with zeros.
             GetBackupSetforFLRConsistencyPointBackup q(nullptr);
             q.setValues(21);
             return fetchAll(
                 q, [](GetBackupSetforFLRConsistencyPointBackup_t&) { return std::string(); }, status);
         },
         {}},
    };
    for (const Case& c : cases) {
        int status = 0;
        EXPECT_EQ(c.run(&status), c.want) << c.name;
        EXPECT_EQ(status, 100) << c.name;
    }

    // Each failure is one more row on top of the good seeds. The expected texts are the messages
    // of the server the bodies were written for, so code that looks for those messages keeps
    // working.
    struct Failure {
        const char* name;
        std::string seed;
        std::string text;
    } failures[] = {
        {"two default subclients",
         "INSERT INTO APP_Application (id, clientId, backupSet, subclientStatus) VALUES (104, 3, 20, 8)",
         "Subquery returned more than 1 value"},
        {"a value that is no number",
         "INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal) VALUES (24, 'FLR Destination "
         "HostId', 7, 'x4')",
         "Conversion failed when converting the varchar value 'x4' to data type int."},
    };
    for (const Failure& f : failures) {
        // Each failing row has to disappear again, or the second case would still fail for the
        // reason of the first.
        sql("SAVEPOINT failure");
        // The second default makes the lookup of set 20's client ambiguous. The value x4 belongs
        // to set 24, which has no backup-set row, and it still breaks the run: one bad value
        // spoils the list for every host.
        sql(f.seed);
        GetAllRepSetsForDestHost q(nullptr);
        q.setValues(4);
        int count = 0;
        EXPECT_NE(getNextRow(&q, &count, 0, 0), 0) << f.name;
        // The text is checked too, because the code alone could be the 100 of an empty list.
        EXPECT_NE(q.getErrorStr(-1).find(f.text), std::string::npos) << f.name << ": " << q.getErrorStr(-1);
        // ROLLBACK TO undoes the rows but leaves the savepoint open; the RELEASE after it is what
        // ends it.
        sql("ROLLBACK TO failure");
        sql("RELEASE failure");
    }
}

// Rows of one item arrive together; an item no subclient holds comes once
// with an empty subclient name.
TEST_F(JobsTasksLookupBodies, OracleContainersAndTableSpaces) {
    // Both subclients belong to instance 70 in backup set 9, the numbers that the two lookups
    // below are given.
    subclient(60, 3, 9, 0, 22, 70, 0, "pdbs");
    subclient(61, 3, 9, 0, 22, 70, 0, "users");
    // Two browses of the same instance: at time 100 it held OLD, at 200 it held PDB1 and PDB2.
    // Container 1 changed its name between them, so the name shows which browse was used.
    sql("INSERT INTO APP_OraBrowsePDB (instanceId, browseTime, pdbId, pdbName) VALUES (70, 100, 1, 'OLD'), (70, 200, "
        "1, 'PDB1'), "
        "(70, 200, 2, 'PDB2')");
    sql("INSERT INTO APP_OraBrowseTableSpace (instanceId, browseTime, pdbName, tableSpaceName, secondName) VALUES "
        "(70, 200, 'PDB1', 'SYSTEM', 's'), (70, 200, 'PDB1', 'USERS', 'u'), (70, 200, 'PDB2', 'DATA', 'd')");
    sql("INSERT INTO APP_OraSubclientContent (subclientId, pdbName, tableSpaceName) VALUES (60, 'PDB1', ''), (61, "
        "'PDB1', 'USERS')");
    // The operation selects what is listed: with 20 the containers themselves, with 5 the table
    // spaces of the named one.
    auto pdbs = [](int time, int op, const char* name) {
        GetOraPDBs q(nullptr);
        q.setValues(70, time, 0, op, name);
        return fetchAll(q, [](GetOraPDBs_t& r) { return std::string(r.name) + ":" + r.sc_name; });
    };
    // The newest browse not later than the given time counts, so 300 takes the one at 200. PDB2 is
    // in no subclient's content and comes with an empty name.
    EXPECT_EQ(pdbs(300, 20, ""), (std::vector<std::string>{"PDB1:pdbs", "PDB2:"}));
    EXPECT_EQ(pdbs(150, 20, ""), (std::vector<std::string>{"OLD:"}));  // a restore browse at an earlier time
    // USERS comes twice, once for the subclient that holds the whole of PDB1 and once for the one
    // that holds this table space. A caller that wants distinct names has to merge neighbouring
    // rows.
    EXPECT_EQ(pdbs(300, 5, "PDB1"), (std::vector<std::string>{"SYSTEM:pdbs", "USERS:pdbs", "USERS:users"}));
    // Time 50 is before the first browse, so there is nothing to list.
    EXPECT_TRUE(pdbs(50, 20, "").empty());

    GetOraTableSpace spaces(nullptr);
    // Instance 70, backup set 9 and time 300, so again the browse at 200. Unlike the lookup above,
    // one call covers the table spaces of all containers.
    spaces.setValues(70, 9, 300, 0);
    EXPECT_EQ(
        fetchAll(spaces,
                 [](GetOraTableSpace_t& r) {
                     return std::string(r.pdbName) + "/" + r.o_name + "/" + r.b_name + ":" + r.sc_name;
                 }),
        (std::vector<std::string>{"PDB1/SYSTEM/s:pdbs", "PDB1/USERS/u:pdbs", "PDB1/USERS/u:users", "PDB2/DATA/d:"}));
}

TEST_F(JobsTasksLookupBodies, DocumentationLinksAndAmazonClients) {
    {
        // Without the setting a row still comes, with a null text in it. Callers therefore have to
        // check the pointer, not only the code.
        GetDocumentationLink link(nullptr);
        link.setValues(0);
        ASSERT_EQ(getOneRow(&link, false, -1, 0), 0) << link.getErrorStr(-1);
        EXPECT_EQ(link.getDataPtr()->doclink, nullptr);
    }
    setting("Documentation Address", "https://docs.example/halvorn");
    GetDocumentationLink link(nullptr);
    link.setValues(0);
    ASSERT_EQ(getOneRow(&link, false, -1, 0), 0);
    EXPECT_STREQ(link.getDataPtr()->doclink, "https://docs.example/halvorn");
    // Takes no input and reads the same setting as the documentation link, so one address serves
    // both.
    GetOnlineHelpLink help(nullptr);
    ASSERT_EQ(getOneRow(&help, false, -1, 0), 0);
    EXPECT_STREQ(help.getDataPtr()->o_IISServer, "https://docs.example/halvorn");

    // Three subclients of one application type on clients 3, 4 and 5, each with its own instance,
    // so that the instance properties below can tell them apart.
    subclient(80, 3, 9, 0, 106, 90);
    subclient(81, 4, 9, 0, 106, 91);
    subclient(82, 5, 9, 0, 106, 92);
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(90, 'Virtual Server Instance Type', 7, '301', 0), (91, 'Virtual Server Instance Type', 7, '301', 0), "
        "(92, 'Virtual Server Instance Type', 7, '1', 0)");
    // The property of client 3 is historical and counts as absent, while that of client 4 is
    // current.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(3, 'Snap Control Host ID', 7, '12', 1700000000), (4, 'Snap Control Host ID', 7, '13', 0)");
    // Each missing client fails one condition: client 4 has a current host id, and client 5's
    // instance is of type 1 instead of 301. Client 3 remains with instance 90.
    GetAmazonClientsWithoutArray amazon(nullptr);
    amazon.setValues();
    EXPECT_EQ(fetchAll(amazon,
                       [](GetAmazonClientsWithoutArray_t& r) {
                           return std::to_string(r.clientid) + " " + r.clientName + " " + std::to_string(r.instanceId);
                       }),
              std::vector<std::string>{"3 src1 90"});
}

TEST_F(JobsTasksLookupBodies, MailboxAddInContext) {
    // Two subclients hold the same address, and the second has the deleted bit. Only the status
    // separates them.
    subclient(90, 3, 9, 0, 137, 1, 0, "mailboxes");
    subclient(91, 4, 9, 4, 137, 1, 0, "deleted");
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
        "(4, 90, 0, 0, 'ann@example.com'), (4, 91, 0, 0, 'ann@example.com')");
    SprocWrapper<GetMailboxAppIdsForAddin, GetMailboxAppIdsForAddin_t> context("addin", nullptr);
    // The arguments go to the cursor inside the wrapper and must be set before the XML is fetched.
    // The last one is the user, here the administrator.
    context.getCursor()->setValues("<EVGui_GetMailboxAddInContextReq mailboxAddress=\"ann@example.com\"/>", 1);
    std::string xml;
    ASSERT_EQ(context.getXMLFromCursor(xml, nullptr, true, true), 0) << context.getErrorString();
    // The attributes are compared as one piece of text, so their order matters as well as their
    // values.
    EXPECT_NE(xml.find("<mailbox appId=\"90\" clientId=\"3\" clientName=\"src1\" subclientName=\"mailboxes\""),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("appId=\"91\""), std::string::npos) << xml;

    // The same request by the guest. It succeeds but holds no mailbox, so a lack of rights looks
    // like an empty answer and not like an error.
    SprocWrapper<GetMailboxAppIdsForAddin, GetMailboxAppIdsForAddin_t> unknown("addin", nullptr);
    unknown.getCursor()->setValues("<EVGui_GetMailboxAddInContextReq mailboxAddress=\"ann@example.com\"/>", 77);
    // Emptied first, so that the mailbox of the answer above can't be found in this one.
    xml.clear();
    ASSERT_EQ(unknown.getXMLFromCursor(xml, nullptr, true, false), 0);
    EXPECT_EQ(xml.find("<mailbox"), std::string::npos) << xml;
}

// The deployment databases: files of the configured folder that open, hold
// MMHost and whose client 2 is of a release above 13.
TEST_F(JobsTasksLookupBodies, DeploymentDatabaseList) {
    std::string folder = (tempDir().path() / "halvorns").string();
    std::filesystem::create_directories(folder);
    // Writes a small deployment database with the two tables the list reads, and MMHost on
    // request. The alias is built from the file name, so a listed row shows which file it came
    // from.
    auto database = [&](const std::string& file, int release, bool withHost) {
        // Opening a path that doesn't exist creates the file, so no separate step is needed.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder + "/" + file).c_str(), &db), SQLITE_OK);
        // The number 5000000123 is larger than 32 bits can hold, on purpose; the expected row
        // below shows what becomes of it.
        std::string sql =
            "CREATE TABLE APP_Halvorn (id INTEGER, number INTEGER, aliasName TEXT);"
            "CREATE TABLE APP_Client (id INTEGER, releaseId INTEGER);"
            "INSERT INTO APP_Halvorn VALUES (2, 5000000123, '" +
            file +
            "-alias');"
            "INSERT INTO APP_Client VALUES (2, " +
            std::to_string(release) + ");";
        if (withHost) sql += "CREATE TABLE MMHost (ClientId INTEGER);";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before the list runs, so the query finds a finished file that no one else has
        // open.
        sqlite3_close(db);
    };
    // Of five files one is listed. Release 13 is not above 13, the third file lacks MMHost, the
    // fourth is good inside but has a blank in its name, and the last is no database. None of the
    // rejected ones makes the whole run fail.
    database("current.db", 16, true);
    database("too_old.db", 13, true);
    database("no_host.db", 16, false);
    database("bad name.db", 16, true);
    std::ofstream(folder + "/garbage.db") << "not a database";

    auto list = [](const char* server, int* status) {
        GetHalvornDbList q(nullptr);
        q.setValues(server);
        auto got = fetchAll(
            q, [](GetHalvornDbList_t& r) { return std::to_string(r.oqNumber) + " " + r.oqName + " " + r.oqDbName; },
            status);
        return got;
    };
    int status = 0;
    // Both checks are needed: the empty list alone could mean that no file fits, and the status
    // shows that the run failed instead.
    EXPECT_TRUE(list("", &status).empty());
    EXPECT_NE(status, 100);  // no folder configured
    setting("Halvorn Database Folder", folder);
    // The number field is an int, so 5000000123 keeps its low 32 bits: 5000000123 - 4294967296 =
    // 705032827. The last part of the row is the file name without its ending.
    EXPECT_EQ(list("", &status),
              std::vector<std::string>{std::to_string(static_cast<int>(5000000123LL)) + " current.db-alias current"});
    EXPECT_EQ(status, 100);
    // The folder is configured by now, so this failure comes from the server name alone.
    EXPECT_TRUE(list("HJM_Export_LinkedServer", &status).empty());
    EXPECT_NE(status, 100);
}

}  // namespace jobs_tasks_lookup_bodies_test
