// The bodies behind the FLR checks, the SQL Server device queries, the
// filter-name and application-type queries, the subclient index settings,
// the client owners and the company's external applications, on seeded rows.

#include "Db/Cursor/CheckFLRJobsRunning.h"
#include "Db/Cursor/CheckFLRJobsRunningForDestClient.h"
#include "Db/Cursor/CheckForDuplicateFilterName.h"
#include "Db/Cursor/distinctAppType.h"
#include "Db/Cursor/sqlAnalysisGetDbDevices.h"
#include "Db/Cursor/sqlGetDbDevices.h"
#include "Db/Cursor/sqlGetInstances.h"
#include "Db/Proc/DeleteThirdPartyAppsForCompany.h"
#include "Db/Proc/Qr8UpdateWBAClientOwners.h"
#include "Db/Proc/SetSubclientPruneProperty.h"
#include "Db/Proc/SqlGetAFilesForFFGRestore_V1.h"
#include "Db/Proc/VQ_EnableSubclientIndex.h"
#include "tests/Db/SqlSeed.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The tests share one calling convention: build the query object on a null connection, hand it the
// arguments with setValues, then call getNextRow. A return of 0 means a row was filled in, 100 is
// the ordinary end of the rows, and another code is a failure whose text getErrorStr(-1) gives.
class ReportAndAgentBodies : public ServerDbTest {
protected:
    // A subclient of the client with its replication pair's current state (none when null).
    void flrSubclient(int id, int client, const char* name, int status, const DbValue& state, int backupSet = 0) {
        // The application type is fixed at 84. The backup set matters only to the destination
        // test, which ties a property to it; the others leave it 0.
        exec("INSERT INTO APP_Application (id, clientId, appTypeId, backupSet, subclientName, subclientStatus) "
             "VALUES (?1, ?2, 84, ?3, ?4, ?5)",
             {DbValue(id), DbValue(client), DbValue(backupSet), DbValue(name), DbValue(status)});
        // DbValue(0) is a pair in state 0, while a default DbValue() is null and leaves the
        // subclient without a pair row.
        if (!state.isNull())
            exec("INSERT INTO APP_ScReplicationPair (pairId, propType, intVal, modified) VALUES (?1, 1, ?2, 0), "
                 "(?1, 1, 1, 1700000000)",  // an ended row in a live state never counts
                 {DbValue(id), state});
    }
    // Fetches every row; the code that ended the fetch.
    template <class Q, class F>
    int fetchAll(Q& query, F onRow) {
        // The callback gets a reference to the query object's own row, so it must copy what it
        // wants to keep. The loop ends on errors too, which is why callers compare the returned
        // code with 100.
        int count = 0, rc;
        while ((rc = getNextRow(&query, &count, -1, 0)) == 0) onRow(*query.getDataPtr());
        return rc;
    }
    template <class Q>
    int firstFetch(Q& query) {
        int count = 0;
        return getNextRow(&query, &count, -1, 0);
    }
};

}  // namespace

// Subclients 10 to 13 fail by the pair (states 0, 6 and 9, and no pair), 14 and 15 by their status
// and 16 by its name. Since flrSubclient also adds an ended row in state 1, a query that
// overlooked `modified` would report 10, 11 and 12 as live.
TEST_F(ReportAndAgentBodies, FlrChecksFindOnlyLivePairsOfSubclientsInUse) {
    flrSubclient(10, 5, "FLR_a", 0, DbValue(0));
    flrSubclient(11, 5, "b_flr", 0, DbValue(6));
    flrSubclient(12, 5, "FLR_c", 0, DbValue(9));
    flrSubclient(13, 5, "FLR_d", 0, DbValue());
    flrSubclient(14, 5, "FLR_e", 2, DbValue(1));  // status bit 2
    flrSubclient(15, 5, "FLR_f", 4, DbValue(1));  // status bit 4
    flrSubclient(16, 5, "other", 0, DbValue(1));  // not an FLR subclient
    CheckFLRJobsRunning none(nullptr);
    none.setValues(5);
    EXPECT_EQ(firstFetch(none), 100);

    // The name holds "flr" in lower case and in the middle, so the match is neither tied to the
    // start nor to capitals. State 1 with status 0 makes this the one row found.
    flrSubclient(17, 5, "myflrpair", 0, DbValue(1));
    CheckFLRJobsRunning live(nullptr);
    live.setValues(5);
    std::vector<std::pair<int, int>> pairs;
    EXPECT_EQ(fetchAll(live, [&](const CheckFLRJobsRunning_t& r) { pairs.emplace_back(r.pairId, r.state); }), 100);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{17, 1}}));
    CheckFLRJobsRunning otherClient(nullptr);
    otherClient.setValues(6);
    EXPECT_EQ(firstFetch(otherClient), 100);
}

// A wanted 0 means a row was found, 100 that none was. Only the first case meets all conditions;
// "042" and " 42" equal 42 as numbers but not as text, and the rest change the status or the
// state.
TEST_F(ReportAndAgentBodies, FlrDestinationMatchesOnlyThePlainDecimalClientId) {
    struct Case {
        const char* hostId;
        int status;
        int state;
        int want;
    } cases[] = {
        {"42", 0, 1, 0}, {"042", 0, 1, 100}, {" 42", 0, 1, 100}, {"42", 2, 1, 100},
        {"42", 4, 1, 100}, {"42", 0, 6, 100}, {"42", 0, 9, 100}, {"42", 0, 0, 100},
    };
    int id = 100;
    for (const Case& c : cases) {
        // The first case leaves a matching subclient behind. Without emptying the tables, it would
        // make each later case find a row.
        for (const char* table : {"APP_Application", "APP_ScReplicationPair", "APP_BackupSetProp"})
            exec(std::string("DELETE FROM ") + table);
        // Component 7 is the backup set given to the subclient below. The second row holds the
        // right host but is ended, so a query that ignored `modified` would find "042" through it.
        exec("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) "
             "VALUES (7, 'FLR Destination HostId', 7, ?1, 0), (7, 'FLR Destination HostId', 7, '42', 1700000000)",
             {DbValue(c.hostId)});
        flrSubclient(++id, 9, "FLR", c.status, DbValue(c.state), 7);
        CheckFLRJobsRunningForDestClient dest(nullptr);
        dest.setValues(42);
        EXPECT_EQ(firstFetch(dest), c.want) << "'" << c.hostId << "' status " << c.status << " state " << c.state;
    }
}

namespace {

// Two backups of instance 3 (a full one and a log one) and one of instance
// 4; file groups PRIMARY and FG2; database "sales".
void seedSqlBackups() {
    // Names are stored in two steps: the backup tables hold ids of sqlNames, whose sqlid leads to
    // the text in sqlNames2. For example 14 leads to 4, the path of sales.mdf, and 12 leads to 2,
    // PRIMARY. In both tables type 1 is a database, 2 a file group, 3 a physical path and 4 a
    // logical name.
    exec("INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'sales'), (2, 2, 'PRIMARY'), (3, 2, 'FG2'), "
         "(4, 3, 'C:\\data\\sales.mdf'), (5, 4, 'sales_data'), (6, 3, 'C:\\data\\sales.ldf'), (7, 4, 'sales_log'), "
         "(8, 3, 'D:\\fg2.ndf'), (9, 4, 'fg2_data')");
    exec("INSERT INTO sqlNames (id, type, sqlid) VALUES (11, 1, 1), (12, 2, 2), (13, 2, 3), (14, 3, 4), (15, 4, 5), "
         "(16, 3, 6), (17, 4, 7), (18, 3, 8), (19, 4, 9)");
    // Backup 20 is the full one at 1000 and 21 the log one at 2000, both of instance 3; 22 belongs
    // to instance 4. The log file rows below carry file group id 0, so no group name can select
    // them and the query has to add them by itself.
    exec("INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, dbId, type, backupFinishTime) VALUES "
         "(20, 3, 11, 5, 'D', 1000), (21, 3, 11, 5, 'L', 2000), (22, 4, 11, 6, 'D', 1500)");
    // data file in PRIMARY, log file (type 2), data file in FG2; a file of type 100 in the log backup
    exec("INSERT INTO sqlfileBackupinfo (sqlDBbackupinfoId, sqlNameFgId, sqlNamePhyId, sqlNameLogId, type, pageSize) "
         "VALUES (20, 12, 14, 15, 0, 8192), (20, 0, 16, 17, 2, 512), (20, 13, 18, 19, 0, 8192), "
         "(21, 0, 16, 17, 2, 512), (22, 12, 14, 15, 0, 4096)");
}

using Device = std::tuple<std::string, std::string, long long, int, std::string>;

}  // namespace

TEST_F(ReportAndAgentBodies, DbDevicesListTheFilesOfTheBackupsFoundByGroupAndName) {
    seedSqlBackups();
    const Device data{"C:\\data\\sales.mdf", "sales_data", 8192, 5, "sales"};
    const Device log{"C:\\data\\sales.ldf", "sales_log", 512, 5, "sales"};
    const Device fg2{"D:\\fg2.ndf", "fg2_data", 8192, 5, "sales"};
    // Groups and files are comma-separated SQL literals, backups are bare ids. The name filter
    // counts only inside a matching group: with no group, 'fg2_data' still gives all three files.
    // In PRIMARY the name 'absent' matches nothing and is dropped, giving the data file and the
    // log. N'PRI''MARY' is the single name PRI'MARY, which matches no group, so all files come
    // back.
    struct Case {
        const char* name;
        const char* groups;
        const char* files;
        const char* backups;
        std::set<Device> want;
    } cases[] = {
        {"no group named", "''", "N'fg2_data'", "20", {data, log, fg2}},
        {"absent groups only", "N'NOPE', N'NONE'", "''", "20", {data, log, fg2}},
        {"matching group, no logical name: plus the log files of the one full backup", "N'PRIMARY'", "N'absent'", "20",
         {data, log}},
        {"matching group and name", "N'FG2'", "N'fg2_data'", "20", {fg2, log}},
        {"two backups: the log files of the log backup", "N'PRIMARY'", "''", "20,21", {data, log}},
        {"another instance's record contributes nothing", "''", "''", "22", {}},
        {"quotes inside a literal", "N'PRI''MARY'", "''", "20", {data, log, fg2}},
    };
    for (const Case& c : cases) {
        SqlGetDbDevices devices(nullptr);
        devices.setValues(3, 0, c.groups, c.files, c.backups);
        // A set makes the comparison independent of the row order, and a file that is reported by
        // both backups counts once.
        std::set<Device> got;
        EXPECT_EQ(fetchAll(devices,
                           [&](const SqlGetDbDevices_t& r) {
                               got.emplace(r.physicalName, r.logicalName, r.pageSize, r.dbId, r.dbName);
                           }),
                  100)
            << c.name << ": " << devices.getErrorStr(-1);
        EXPECT_EQ(got, c.want) << c.name;
    }
}

// The three texts are lists that become part of the statement, so their form is checked strictly.
// "20, 21" is refused for its blank, though the test above accepts a blank between two name
// literals. Literals without a comma between them, an open quote and a bare word are refused as
// well.
TEST_F(ReportAndAgentBodies, DbDevicesRefuseAnEmptyRecordListAndAnythingThatIsNotAList) {
    seedSqlBackups();
    struct Case {
        const char* groups;
        const char* files;
        const char* backups;
    } cases[] = {
        {"''", "''", ""},
        {"''", "''", "20, 21"},
        {"''", "''", "20) OR (1=1"},
        {"N'a'); DROP TABLE sqlNames; --", "''", "20"},
        {"''", "N'a' N'b'", "20"},
        {"''", "N'unterminated", "20"},
        {"PRIMARY", "''", "20"},
    };
    for (const Case& c : cases) {
        SqlGetDbDevices devices(nullptr);
        devices.setValues(3, 0, c.groups, c.files, c.backups);
        // Both codes are excluded because 100 would read as "no files found", which a caller could
        // not tell from a refused argument.
        int rc = firstFetch(devices);
        EXPECT_NE(rc, 0) << c.groups << " / " << c.files << " / " << c.backups;
        EXPECT_NE(rc, 100) << c.groups << " / " << c.files << " / " << c.backups;
    }
    // seedSqlBackups put nine rows in sqlNames; the same nine show that no text from the lists ran
    // as a statement.
    EXPECT_EQ(rows("SELECT count(*) FROM sqlNames")[0][0].asInt64(), 9);
}

// A backup counts only if its archive file has a usable copy: 30 to 33 lead through
// sqlAnalysisArchiveInfo to files 40 to 43, and these to rows of archFileCopy. Of the backups that
// pass, the one with the latest finish date gives its partitions.
TEST_F(ReportAndAgentBodies, AnalysisDevicesReportTheGreatestMatchingBackupWithinInclusiveBounds) {
    exec("INSERT INTO archGroupCopy (id, archGroupId, copy, type) VALUES (1, 1, 1, 1), (2, 1, 2, 5)");
    exec("INSERT INTO sqlAnalysisDbBackupInfo (id, instanceId, appId, backup_finish_Date, databaseName) VALUES "
         "(30, 8, 50, 100, 'cubes'), (31, 8, 50, 200, 'cubes'), (32, 8, 50, 300, 'cubes'), (33, 8, 50, 150, 'other')");
    // archive file per backup: 40 valid, 41 valid, 42 only on a transitive copy, 43 aged
    exec("INSERT INTO archFile (id, halvornId, appId, archGroupId, fileType, cTime) VALUES "
         "(40, 2, 50, 1, 1, 100), (41, 2, 50, 1, 1, 200), (42, 2, 50, 1, 1, 300), (43, 2, 50, 1, 1, 150)");
    // File 42 has a valid copy, but on copy 2, whose type 5 marks it as transitive. File 43 is on
    // copy 1 with flag 256, which marks it as aged.
    exec("INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid, flags) VALUES "
         "(40, 2, 1, 1, 0), (41, 2, 1, 1, 0), (42, 2, 2, 1, 0), (43, 2, 1, 1, 256)");
    exec("INSERT INTO sqlAnalysisArchiveInfo (aFileId, halvornId, sqlAnalysisDbBackupFileId) VALUES "
         "(40, 2, 30), (41, 2, 31), (42, 2, 32), (43, 2, 33)");
    exec("INSERT INTO sqlAnalysisFileBackupInfo (sqlAnalysisDbBackupInfoId, cube_name, measure_group, partition, "
         "original_location, size) VALUES (30, 'c', 'm', 'p30', 'l', 1), (31, 'c', 'm', 'p31', 'l', 2), "
         "(32, 'c', 'm', 'p32', 'l', 3), (33, 'c', 'm', 'p33', 'l', 4)");
    // The upper bound comes before the lower one, as in setValues. For 300 to 0 the backups 30, 31
    // and 32 are in range, 32 drops out and 31 wins. For 199 to 0 the later 33 at 150 drops out as
    // aged and 30 at 100 wins. Precedence 0 names no particular copy, and precedence 2 finds
    // nothing because file 40 lies on copy 1 only.
    struct Case {
        int to, from, precedence;
        const char* databases;
        std::vector<std::string> want;
    } cases[] = {
        {300, 0, 0, "N'cubes'", {"p31"}},             // 32 only on a transitive copy
        {200, 200, 0, "N'cubes'", {"p31"}},           // both bounds included
        {199, 0, 0, "N'cubes', N'other'", {"p30"}},   // 33 aged; one record only
        {100, 100, 1, "N'cubes'", {"p30"}},           // copy 1 of its own policy
        {100, 100, 2, "N'cubes'", {}},
        {300, 0, 0, "N'absent'", {}},
    };
    for (const Case& c : cases) {
        SqlAnalysisGetDbDevices analysis(nullptr);
        analysis.setValues(8, c.to, c.from, c.precedence, c.databases);
        // A vector rather than a set, so that a second record or a repeated row would show.
        std::vector<std::string> got;
        EXPECT_EQ(fetchAll(analysis, [&](const SqlAnalysisGetDbDevices_t& r) { got.push_back(r.partition); }), 100)
            << analysis.getErrorStr(-1);
        EXPECT_EQ(got, c.want) << c.to << " " << c.from << " " << c.precedence << " " << c.databases;
    }
}

TEST_F(ReportAndAgentBodies, InstancesAndFileRestoreRecords) {
    exec("INSERT INTO APP_InstanceName (id, name, status) VALUES (1, 'MSSQLSERVER', 0), (2, 'NOVERSION', 0), "
         "(3, 'EXCLUDED', 16), (4, 'OTHER', 0)");
    exec("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
         "(1, 'MSSQL Version', 1, '15.0', 0), (3, 'MSSQL Version', 1, '14.0', 0), (4, 'MSSQL Version', 1, '13.0', 0)");
    // Instance 1 is used by two subclients of client 5 but must be listed once. Instance 2 has no
    // version and 3 has status 16, so both are left out. Client 7 uses instance 1 under type 33,
    // not 81, and gets nothing.
    exec("INSERT INTO APP_Application (clientId, appTypeId, instance) VALUES (5, 81, 1), (5, 81, 1), (5, 81, 2), "
         "(5, 81, 3), (6, 81, 4), (7, 33, 1)");
    auto instances = [&](int client) {
        SqlGetInstances query(nullptr);
        query.setValues(client);
        std::vector<std::tuple<int, int, std::string, std::string>> got;
        fetchAll(query, [&](const SqlGetInstances_t& r) {
            got.emplace_back(r.clientId, r.instanceId, r.instanceName, r.instanceVersion);
        });
        // Sorted here, so the test does not depend on the order of the query's rows.
        std::sort(got.begin(), got.end());
        return got;
    };
    using Row = std::tuple<int, int, std::string, std::string>;
    EXPECT_EQ(instances(5), (std::vector<Row>{{5, 1, "MSSQLSERVER", "15.0"}}));
    // Client 0 stands for all clients.
    EXPECT_EQ(instances(0), (std::vector<Row>{{5, 1, "MSSQLSERVER", "15.0"}, {6, 4, "OTHER", "13.0"}}));
    EXPECT_TRUE(instances(7).empty());

    seedSqlBackups();
    auto records = [&](const char* file, int browseTime) {
        SqlGetAFilesForFFGRestore_V1 restore(nullptr);
        restore.setValues(3, "sales", 0, browseTime, 0, 0, 0, file);
        std::vector<int> got;
        fetchAll(restore, [&](const SqlGetAFilesForFFGRestore_V1_t& r) { got.push_back(r.o_backupsetId); });
        return got;
    };
    // The ids returned are those of the backup records. sales_log is in 20 and 21; a browse time
    // of 1500 keeps 20, finished at 1000, and drops 21, finished at 2000, while 0 sets no limit.
    // These rows are not sorted, so their order is checked too.
    EXPECT_EQ(records("sales_log", 0), (std::vector<int>{20, 21}));
    EXPECT_EQ(records("sales_log", 1500), (std::vector<int>{20}));
    EXPECT_EQ(records("fg2_data", 0), (std::vector<int>{20}));
    EXPECT_TRUE(records("absent", 0).empty());
}

TEST_F(ReportAndAgentBodies, DuplicateFilterNamesAndApplicationTypesInUse) {
    // The stored name fills 1024 characters. The longer case adds "tail", 1028 in all, and finds
    // filter 2 only because the argument is cut before it is compared.
    const std::string longName(1024, 'f');
    exec("INSERT INTO APP_JobCtrlFilter (id, name, flag, userId) VALUES (1, 'nightly', 1, 5), (2, ?1, 1, 5)",
         {DbValue(longName)});
    // A duplicate needs the same flag, the same user and the same name without regard to case. An
    // empty name matches nothing.
    struct Case {
        std::string name;
        int flag, user;
        std::vector<int> want;
    } cases[] = {
        {"nightly", 1, 5, {1}},
        {"NIGHTLY", 1, 5, {1}},
        {"nightly", 2, 5, {}},
        {"nightly", 1, 6, {}},
        {longName + "tail", 1, 5, {2}},  // cut to 1024 characters
        {"", 1, 5, {}},
    };
    for (const Case& c : cases) {
        CheckForDuplicateFilterName filter(nullptr);
        filter.setValues(c.name.c_str(), c.flag, c.user);
        std::vector<int> got;
        EXPECT_EQ(fetchAll(filter, [&](const CheckForDuplicateFilterName_t& r) { got.push_back(r.id); }), 100);
        EXPECT_EQ(got, c.want) << c.name.substr(0, 20) << " " << c.flag << " " << c.user;
    }

    exec("INSERT INTO APP_jOVType (type, name, AppGroup1) VALUES (33, 'File System', 2), (81, ?1, 7), (1030, 'big', 1)",
         {DbValue(std::string(130, 'S'))});
    // Type 33 is used by two clients and is listed once. The only subclient of type 81 has status
    // 2, so it appears only when deleted ones are included, its 130 letters cut to 128. Type 1030
    // is in use and yet listed in neither case.
    exec("INSERT INTO APP_Application (clientId, appTypeId, subclientStatus) VALUES (1, 33, 0), (2, 33, 0), "
         "(1, 81, 2), (1, 1030, 0)");
    // The lambda captures nothing, so it cannot call the fixture's fetchAll and keeps its own
    // loop.
    auto types = [](int includeDeleted) {
        DistinctAppType query(nullptr);
        query.setValues(includeDeleted);
        std::vector<std::tuple<int, std::string, int>> got;
        int count = 0;
        while (getNextRow(&query, &count, -1, 0) == 0)
            got.emplace_back(query.getDataPtr()->appType, query.getDataPtr()->appTypeName, query.getDataPtr()->appGroup);
        return got;
    };
    using Type = std::tuple<int, std::string, int>;
    EXPECT_EQ(types(0), (std::vector<Type>{{33, "File System", 2}}));
    EXPECT_EQ(types(1), (std::vector<Type>{{33, "File System", 2}, {81, std::string(128, 'S'), 7}}));
}

TEST_F(ReportAndAgentBodies, SubclientIndexAndPruneSettingsSetTheSubclientsProperties) {
    // Only 60 fits both selections below: 61 has status 4, 62 another application type and 63
    // another client.
    exec("INSERT INTO APP_Application (id, clientId, appTypeId, subclientStatus) VALUES (60, 5, 13, 0), "
         "(61, 5, 13, 4), (62, 5, 33, 0), (63, 6, 13, 0)");
    // Reads the current row only. "(none)" tells a missing property from one whose value is empty.
    auto property = [](int subclient, const char* name) {
        auto found = rows("SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
                          "modified = 0",
                          {DbValue(subclient), DbValue(name)});
        return found.empty() ? std::string("(none)") : found[0][0].asText();
    };
    VQ_EnableSubclientIndex enable(nullptr);
    enable.setValues("cId=5", "agentType=13", 2);
    // This body returns no row, so 100 on the first fetch is its success.
    EXPECT_EQ(firstFetch(enable), 100) << enable.getErrorStr(-1);
    EXPECT_EQ(property(60, "Subclient Index Version"), "2");
    EXPECT_EQ(property(61, "Subclient Index Version"), "(none)");  // deleted
    EXPECT_EQ(property(62, "Subclient Index Version"), "(none)");
    EXPECT_EQ(property(63, "Subclient Index Version"), "(none)");
    // A trailing letter, an unknown key and a word in place of the number: each must fail as a
    // whole rather than be read as far as it makes sense.
    for (const char* bad : {"cId=5x", "client=5", "cId=five"}) {
        VQ_EnableSubclientIndex refused(nullptr);
        refused.setValues(bad, "agentType=13", 2);
        int rc = firstFetch(refused);
        EXPECT_TRUE(rc != 0 && rc != 100) << bad;
    }

    for (int pass = 0; pass < 2; ++pass) {  // the same value again adds no row
        SetSubclientPruneProperty prune(nullptr);
        prune.setValues("", 1, 60);
        int rc = firstFetch(prune);
        EXPECT_TRUE(rc == 0 || rc == 100) << prune.getErrorStr(-1);
    }
    EXPECT_EQ(property(60, "Index Pruning Type"), "1");
    // One row for the index version and one for the pruning type; a second pass that inserted
    // again would make it three.
    EXPECT_EQ(rows("SELECT count(*) FROM APP_SubClientProp WHERE componentNameId = 60")[0][0].asInt64(), 2);
}

TEST_F(ReportAndAgentBodies, ClientOwnersAndTheCompanysExternalApplications) {
    exec("INSERT INTO APP_Client (id, name) VALUES (9, 'laptop')");
    // Two results are checked apart: the fetch must give a row, and that row carries the body's
    // own error code.
    auto owners = [&](long long client, const char* text) {
        Qr8UpdateWBAClientOwners update(nullptr);
        update.setValues(client, text, 1, 0, 1);
        int count = 0;
        EXPECT_EQ(getNextRow(&update, &count, -1, 0), 0) << update.getErrorStr(-1);
        return std::make_pair(update.getDataPtr()->o_errorCode, std::string(update.getDataPtr()->o_errorStr));
    };
    EXPECT_EQ(owners(9, "alice,bob").first, 0);
    // The second call replaces the owners, so the current row holds "alice" alone. Any code below
    // 1 is accepted here.
    EXPECT_LT(owners(9, "alice").first, 1);
    EXPECT_EQ(rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 9 AND attrName = 'Owners' AND "
                   "modified = 0")[0][0].asText(),
              "alice");
    // The low 32 bits of this id are 9, so an id cut to 32 bits would change the laptop's owners
    // instead of failing.
    EXPECT_EQ(owners(4294967305LL, "x").first, 1);  // 9 + 2^32 names no client

    exec("INSERT INTO UMUsers (id, login, companyId) VALUES (21, 'a', 3), (22, 'b', 4)");
    // The company is reached through the owner: k1 and k2 belong to user 21 of company 3 and go.
    // k3 belongs to a user of company 4 and k4 to owner 0, so both stay.
    exec("INSERT INTO App_ThirdPartyApp (appKey, ownerId) VALUES ('k1', 21), ('k2', 21), ('k3', 22), ('k4', 0)");
    DeleteThirdPartyAppsForCompany cleanUp(nullptr);
    cleanUp.setValues(3, 1, 0, 1);
    int count = 0;
    ASSERT_EQ(getNextRow(&cleanUp, &count, -1, 0), 0) << cleanUp.getErrorStr(-1);
    EXPECT_EQ(cleanUp.getDataPtr()->errorCode, 0);
    auto left = rows("SELECT appKey FROM App_ThirdPartyApp ORDER BY appKey");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0][0].asText(), "k3");
    DeleteThirdPartyAppsForCompany noCompany(nullptr);
    noCompany.setValues(0, 1, 0, 1);
    // An invalid company is reported inside the row: the fetch still returns 0. The count at the
    // end shows that nothing more was deleted, not even k4 with its owner 0.
    ASSERT_EQ(getNextRow(&noCompany, &count, -1, 0), 0);
    EXPECT_EQ(noCompany.getDataPtr()->errorCode, 1);
    EXPECT_STREQ(noCompany.getDataPtr()->errorString, "Invalid company id [0]");
    EXPECT_EQ(rows("SELECT count(*) FROM App_ThirdPartyApp")[0][0].asInt64(), 2);
}
