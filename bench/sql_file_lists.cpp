// The file lists of the older SQL Server agent (onMsgSQLFiles, every
// database of a server) over 50 and 200 backed-up databases of three file
// groups of ten files each, into a socket that another thread drains;
// against the same file rows read raw in one query. Reports the time and
// the statements per listed file, which must not grow with the databases.

#include "bench/LegacyBench.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Thirty files per database, so the two registered sizes list 1,500 and 6,000 files.
constexpr int kGroups = 3, kFilesPerGroup = 10;

using legacy_bench::execute;

// Instance 96 "SQLOLD" of alpha with `databases` databases, each with one
// full backup recording all its files.
const std::string& database(int databases) {
    // The number of databases sets both the size of the seeded world and the loop below, so each
    // benchmark size works on its own data.
    return legacy_bench::seededDatabase("appmgr-sql-file-lists", databases, [databases] {
        execute("BEGIN");
        // Client 5, type 4 and instance 96 are what the request's entity names.
        execute(
            "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) "
            "VALUES (601, 5, 4, 96, 0, 'default')");
        execute("INSERT INTO sqlInstance (instanceId, serverName) VALUES (96, 'SQLOLD')");
        int name = 0;
        // Adds a name under one id in both name tables and returns that id. Each call makes a new
        // entry even for a text seen before: "FG1" gets one per database. A database takes 64
        // names: its own, three groups, and a physical and a logical name for each of 30 files.
        const auto named = [&name](const std::string& text) {
            ++name;
            execute("INSERT INTO sqlNames2 (id, type, name) VALUES (?1, 0, ?2)", {name, text});
            execute("INSERT INTO sqlNames (id, type, sqlid) VALUES (?1, 0, ?1)", {name});
            return name;
        };
        int record = 0;
        for (int db = 1; db <= databases; ++db) {
            const std::string dbName = "Db" + std::to_string(db);
            execute("INSERT INTO sqlDatabase (databaseId, instanceId, databaseName) VALUES (?1, 96, ?2)", {db, dbName});
            // The database number also serves as the id of its backup, of the job and of the
            // archive file below, which ties the three together one to one.
            execute(
                "INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, type, jobId, backupFinishTime) "
                "VALUES (?1, 96, ?2, 'D', ?1, 1000)",
                {db, named(dbName)});
            execute("INSERT INTO archFile (id, halvornId, jobId, fileType) VALUES (?1, 2, ?1, 1)", {db});
            for (int group = 1; group <= kGroups; ++group) {
                const std::string groupName = "FG" + std::to_string(group);
                execute("INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName) VALUES (?1, ?2, ?3)",
                        {db, group, groupName});
                const int groupNameId = named(groupName);
                for (int file = 1; file <= kFilesPerGroup; ++file) {
                    // Group 2, file 7 becomes 207. Ids stay distinct within a database as long as
                    // a group has fewer than 100 files.
                    const int fileId = group * 100 + file;
                    // The database name makes this unique over the whole world. The raw query
                    // joins on the logical name, so a repeated one would multiply its rows.
                    const std::string logical = dbName + "_" + std::to_string(fileId);
                    execute(
                        "INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName) "
                        "VALUES (?1, ?2, ?3, ?4, ?5)",
                        {db, group, fileId, logical, "D:\\" + logical + ".ndf"});
                    // Counts on across groups and databases, since it is the key that links a
                    // file's backup row to its local row.
                    ++record;
                    // A braced list is evaluated from left to right, so the physical name takes
                    // its id before the logical one. In the first database the name is 1, FG1 is
                    // 2, and the first file gets 3 and 4.
                    execute(
                        "INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId, sqlNameFgId, sqlNamePhyId, "
                        "sqlNameLogId) VALUES (?1, ?2, ?3, ?4, ?5)",
                        {record, db, groupNameId, named("D:\\" + logical + ".ndf"), named(logical)});
                    execute(
                        "INSERT INTO sqlfileBackupLocalInfo (sqlfileBackupinfoId, localFgId, localFileId, "
                        "size, maxSize) VALUES (?1, ?2, ?3, 1024, 4096)",
                        {record, group, fileId});
                }
            }
        }
        execute("COMMIT");
    });
}

void fileLists(benchmark::State& state) {
    const int databases = static_cast<int>(state.range(0));
    database(databases);
    // Called after the seeding and before the first reading of the counter in the loop.
    legacy_bench::countStatements();
    long long counted = 0;
    for (auto _ : state) {
        legacy_bench::ItemRequest request;
        const uint32_t entity[6] = {2, 5, 4, 96, 0, 0};
        request.add(Item::AppIdentity, entity, sizeof entity);
        request.add(Item::BrowseTime, 0u);
        request.add(Item::End, 0u);
        // Read after the request is built, so that the difference covers the handler's run alone.
        const long long before = legacy_bench::statements;
        legacy_bench::run("onMsgSQLFiles", *request.info());
        // Assigned, not added up: the figure reported is that of the last iteration, for one whole
        // list, and is therefore set against the files of one list.
        counted = legacy_bench::statements - before;
    }
    const int files = databases * kGroups * kFilesPerGroup;
    legacy_bench::statementsPerEntry(state, counted, files);
    legacy_bench::timePerEntry(state, "per_file", files);
}

// The same file rows read raw in one query.
void rawFileLists(benchmark::State& state) {
    const int databases = static_cast<int>(state.range(0));
    database(databases);
    // Goes from each file through its logical name to the name's two entries, the backup row and
    // the local row with the sizes. Each step matches one row, so a file comes out once. Prepared
    // outside the loop, which leaves compilation out of the time.
    legacy_bench::Prepared files(
        "SELECT d.databaseId, d.databaseName, s.fileId, s.physicalName, s.logicalName, x.size, x.maxSize "
        "FROM sqlDatabase d JOIN sqlFile s ON s.databaseId = d.databaseId "
        "JOIN sqlNames2 l ON l.name = s.logicalName JOIN sqlNames n ON n.sqlid = l.id "
        "JOIN sqlfileBackupinfo f ON f.sqlNameLogId = n.id "
        "JOIN sqlfileBackupLocalInfo x ON x.sqlfileBackupinfoId = f.id WHERE d.instanceId = 96 "
        "ORDER BY d.databaseName, s.fileGroupId, s.fileId");
    // A failed read aborts the program, so an error can't pass for a fast run.
    for (auto _ : state)
        if (!files.run()) std::abort();
    legacy_bench::timePerEntry(state, "per_file", databases * kGroups * kFilesPerGroup);
}

}  // namespace

// The argument reaches the benchmark as state.range(0), the number of databases. Both benchmarks
// need the same sizes for their times per file to be compared.
BENCHMARK(rawFileLists)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(fileLists)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
