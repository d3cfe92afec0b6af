/*
 * Exercises the server database on real SQLite files: creating one from a folder of schema and
 * procedure scripts, opening it again, and running bodies written in SQL or as C++ lambdas. The
 * shared fixture writes a small definitions folder and points KZ_SERVERDB_DIR at it; a test then
 * creates a database in a second temporary folder. Later queries reach that file through the
 * thread's connection, so creation has to come first. The environment variable and the current
 * database path belong to the process and not to a test, which is why they are reset afterwards.
 */
#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/db/SqlDialect.h"
#include "platform/serverdb/ServerDatabase.h"
#include "platform/serverdb/ServerDbTexts.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/ServerDb.h"
#include "tests/support/TempDir.h"

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace server_database_test {

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read by the very next call. An existing file is overwritten.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A database made from a definitions folder of the test's own.
class OwnDefinitions : public ::testing::Test {
protected:
    void SetUp() override {
        // The file that needs the table is written first but sorts second. Applied in name order,
        // a_thing.sql creates Thing before b_rows.sql fills it; in the order of writing, the
        // INSERT would find no table and creation would fail.
        writeFile(m_defs.path() / "schema" / "b_rows.sql", "INSERT INTO Thing (id, name) VALUES (1, 'first');\n");
        writeFile(m_defs.path() / "schema" / "a_thing.sql",
                  "CREATE TABLE Thing (id INTEGER PRIMARY KEY, name TEXT);\n");
        // The SELECT stands between two statements that give no rows. The answer therefore has to
        // be the rows of the last statement that has some, not those of the last statement, which
        // is an UPDATE.
        writeFile(m_defs.path() / "procedures" / "ThingAdd.sql",
                  "INSERT INTO Thing (id, name) VALUES (?1, ?2);\n"
                  "SELECT id, name FROM Thing WHERE id = ?1;\n"
                  "UPDATE Thing SET name = name WHERE id = ?1;\n");
        setenv("KZ_SERVERDB_DIR", m_defs.path().c_str(), 1);
    }
    // Runs before m_defs and m_data are destroyed, so neither the variable nor the current path
    // goes on naming a folder of a finished test.
    void TearDown() override {
        unsetenv("KZ_SERVERDB_DIR");
        DbDatabase::setPath("");
    }
    // Runs a body on this thread's connection and copies columns 0 and 1 of its rows. Bodies used
    // with it must therefore select two columns, which is why some add a constant such as 'n'. A
    // result of -1 means no connection or a status of -1 from the call itself; on failure `rows`
    // keeps what it held before.
    int run(const std::string& name, const std::vector<DbValue>& args, std::vector<DbRow>* rows, std::string* error) {
        DbConnection* connection = DbDatabase::threadConnection(error);
        if (!connection) return -1;
        std::unique_ptr<DbResult> result;
        int status = ServerProcedures::run(*connection, name, args, &result, error);
        if (status != 0) return status;
        rows->clear();
        while (result->next() == 0) rows->push_back({result->valueAt(0), result->valueAt(1)});
        return 0;
    }
    TempDir m_defs;
    TempDir m_data;
};

TEST_F(OwnDefinitions, CreateAppliesGeneratedAndSchemaFilesInNameOrder) {
    std::string path = m_data.file("sub/dir/halvorn.db"), error;
    ASSERT_EQ(ServerDatabase::create(path, &error), 0) << error;
    EXPECT_EQ(ServerDatabase::currentPath(), path);
    // The leading :: is needed: the variable being declared is already in scope in its own
    // initializer and would hide the helper function of the same name.
    std::vector<DbRow> rows = ::rows("SELECT name FROM Thing");
    ASSERT_EQ(rows.size(), 1u);
    // Neither script of the fixture makes APP_Client, so the query succeeds only if the generated
    // part of the schema was applied as well. The count itself doesn't matter.
    ASSERT_EQ(dbQuery(nullptr, "SELECT COUNT(*) FROM APP_Client", {}, &rows, &error), 0) << error;
    ASSERT_EQ(dbQuery(nullptr, "PRAGMA journal_mode", {}, &rows, &error), 0);
    EXPECT_EQ(rows[0][0].asText(), "wal");
    // Clears the current path so that the count below depends on init setting it again.
    DbDatabase::setPath("");
    ASSERT_EQ(ServerDatabase::init(path, &error), 0) << error;  // opens; schema not applied twice
    ASSERT_EQ(dbQuery(nullptr, "SELECT COUNT(*) FROM Thing", {}, &rows, &error), 0);
    EXPECT_EQ(rows[0][0].asInt64(), 1);
}

TEST_F(OwnDefinitions, FaultySchemaFileFailsCreationWithItsName) {
    // c_bad.sql sorts after the two good files, so the failure comes when earlier files have
    // already been applied. Creation must still fail as a whole and name the file at fault.
    writeFile(m_defs.path() / "schema" / "c_bad.sql", "CREATE TABLE (;\n");
    std::string error;
    EXPECT_NE(ServerDatabase::create(m_data.file("bad.db"), &error), 0);
    EXPECT_NE(error.find("c_bad.sql"), std::string::npos) << error;
    // Unlike init, open doesn't create a database that is not there.
    EXPECT_NE(ServerDatabase::open(m_data.file("missing.db"), &error), 0);
}

TEST_F(OwnDefinitions, FileBodiesBindArgumentsAndAnswerTheirLastRows) {
    std::string error;
    ASSERT_EQ(ServerDatabase::create(m_data.file("h.db"), &error), 0) << error;
    std::vector<DbRow> rows;
    // Pasted into the SQL text, this would end the string literal and drop the table. Bound as ?2
    // it stays a plain value and comes back unchanged.
    const char* hostile = "x'); DROP TABLE Thing; --";
    // The lower-case name finds ThingAdd.sql: procedure names match without regard to case.
    ASSERT_EQ(run("thingadd", {2, hostile}, &rows, &error), 0) << error;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1].asText(), hostile);
    // Id 2 was stored by the call before, so the body's INSERT breaks the primary key and SQLite's
    // own message reaches the caller.
    EXPECT_NE(run("ThingAdd", {2, "again"}, &rows, &error), 0);  // the body's own error
    EXPECT_NE(error.find("UNIQUE"), std::string::npos) << error;
    // An unknown name is answered with -1, and the message repeats the name as the caller spelled
    // it.
    EXPECT_EQ(run("NoSuchProc", {}, &rows, &error), -1);
    EXPECT_EQ(error, "procedure NoSuchProc is not defined in this database");
}

TEST_F(OwnDefinitions, AFileBodyReplacedForAWhileServesAgainAfterwards) {
    std::string error;
    ASSERT_EQ(ServerDatabase::create(m_data.file("h.db"), &error), 0) << error;
    std::vector<DbRow> rows;
    {
        // The replacement lasts until the closing brace destroys `refusing`. Its status, 7, must
        // reach the caller unchanged.
        const ReplacedProcedure refusing("ThingAdd", [](ProcedureCall&, std::string* text) {
            *text = "refused";
            return 7;
        });
        EXPECT_EQ(run("ThingAdd", {2, "second"}, &rows, &error), 7);
    }
    // Id 2 is still free because the replacement inserted nothing, so the same call now succeeds
    // through the file's body.
    ASSERT_EQ(run("ThingAdd", {2, "second"}, &rows, &error), 0) << error;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1].asText(), "second");
    const std::vector<std::string> natives = ServerProcedures::nativeNames();
    // No native body may remain under this name, or it could go on standing in for the file.
    EXPECT_EQ(std::count(natives.begin(), natives.end(), "thingadd"), 0);
}

TEST_F(OwnDefinitions, NativeBodiesRunInTheCallersTransactionAndCallOtherBodies) {
    std::string error;
    ASSERT_EQ(ServerDatabase::create(m_data.file("n.db"), &error), 0) << error;
    ServerProcedures::registerNative("TestThingCount", [](ProcedureCall& call, std::string*) {
        std::vector<DbRow> rows;
        int status = call.query("SELECT COUNT(*), 'n' FROM Thing", {}, &rows);
        // The called body's rows go straight into call.result, so the count taken earlier is put
        // in front of them afterwards. The answer is the count row followed by (7, 'seven').
        if (status == 0) status = call.call("ThingAdd", {7, "seven"}, &call.result);
        if (status == 0) call.result.insert(call.result.begin(), rows.begin(), rows.end());
        return status;
    });
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    // This row is not committed yet. The body counts it only if it runs in the caller's
    // transaction: row 1 from the schema and row 5 make 2.
    ASSERT_EQ(dbExecute(&tran, "INSERT INTO Thing VALUES (5, 'five')", {}, &error), 0);
    std::vector<DbRow> rows;
    ASSERT_EQ(run("testthingcount", {}, &rows, &error), 0) << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].asInt64(), 2);
    EXPECT_EQ(rows[1][1].asText(), "seven");  // a body called from a body
    // Rolling back removes row 5 and also row 7, which the inner body added, leaving the one row
    // of the schema. Had a body committed on its own, the count below would be higher.
    ASSERT_EQ(tran.rollbackTran(), 0);
    ASSERT_EQ(dbQuery(nullptr, "SELECT COUNT(*) FROM Thing", {}, &rows, &error), 0);
    EXPECT_EQ(rows[0][0].asInt64(), 1);
}

// A body that reads an argument it was not given fails the call, and leaves no
// transaction open behind it.
TEST_F(OwnDefinitions, NativeBodyThatThrowsFailsTheCall) {
    std::string error;
    ASSERT_EQ(ServerDatabase::create(m_data.file("t.db"), &error), 0) << error;
    ServerProcedures::registerNative("TestThingThird", [](ProcedureCall& call, std::string*) {
        // allOrNothing undoes the INSERT when the lambda leaves by an exception as well. The call
        // passes one argument, so at(2) throws after the row has been written.
        return call.allOrNothing([&] {
            int status = call.execute("INSERT INTO Thing VALUES (9, 'nine')", {});
            return status ? status : static_cast<int>(call.args().at(2).asInt64());
        });
    });
    std::vector<DbRow> rows;
    // The exception doesn't reach the caller; it turns into status -1 and a message that names the
    // procedure.
    EXPECT_EQ(run("TestThingThird", {1}, &rows, &error), -1);
    EXPECT_EQ(error, "procedure TestThingThird was called with arguments it cannot take");
    ASSERT_EQ(dbQuery(nullptr, "SELECT COUNT(*) FROM Thing", {}, &rows, &error), 0) << error;
    // Just the schema's row is left, so row 9 was rolled back.
    EXPECT_EQ(rows[0][0].asInt64(), 1);
    DBtran tran;
    EXPECT_EQ(tran.startTran(), 0);  // no transaction was left open
    EXPECT_EQ(tran.rollbackTran(), 0);
}

// Whether another connection to `path` finds the write lock taken.
bool writeLockTaken(const std::string& path) {
    sqlite3* other = nullptr;
    sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    // BEGIN IMMEDIATE asks for the write lock at once, where a plain BEGIN would wait for the
    // first write. No busy timeout is set on this new connection, so a held lock is reported
    // without waiting.
    const int rc = sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // The probe must give back a lock it obtained, or it would itself block the writer being
    // tested.
    if (rc == SQLITE_OK) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return rc == SQLITE_BUSY;
}

// Outside a transaction, a body that reads and then writes holds the write
// lock from before its first read, so that no other writer changes what it
// read; a body that only reads (into its own temporary table too) leaves it.
TEST_F(OwnDefinitions, BodiesThatWriteTakeTheWriteLockBeforeTheyRead) {
    // The probe runs inside the first read and its answer is kept in a temporary table. Asked in
    // the final SELECT it would prove nothing, since the UPDATE before it takes the lock anyway.
    // The DELETE is needed because the table lives as long as the connection and ThingLook uses
    // the same one.
    writeFile(m_defs.path() / "procedures" / "ThingRename.sql",
              "CREATE TEMP TABLE IF NOT EXISTS seen (taken INTEGER);\n"
              "DELETE FROM temp.seen;\n"
              "INSERT INTO temp.seen SELECT write_lock_taken() FROM Thing WHERE id = ?1;\n"
              "UPDATE Thing SET name = ?2 WHERE id = ?1;\n"
              "SELECT taken, 'renamed' FROM temp.seen;\n");
    // The same read without the UPDATE. Temporary tables are kept in a database of their own, so
    // writing to one needs no write lock on the main file.
    writeFile(m_defs.path() / "procedures" / "ThingLook.sql",
              "CREATE TEMP TABLE IF NOT EXISTS seen (taken INTEGER);\n"
              "DELETE FROM temp.seen;\n"
              "INSERT INTO temp.seen SELECT write_lock_taken() FROM Thing WHERE id = ?1;\n"
              "SELECT taken, 'looked' FROM temp.seen;\n");
    // The native counterpart of ThingRename: the SELECT with the probe comes first, and the lock
    // must already be held by then because allOrNothing began the transaction.
    ServerProcedures::registerNative("TestThingRename", [](ProcedureCall& call, std::string*) {
        return call.allOrNothing([&] {
            int status =
                call.query("SELECT write_lock_taken(), 'renamed' FROM Thing WHERE id = ?1", call.args(), &call.result);
            return status ? status : call.execute("UPDATE Thing SET name = ?2 WHERE id = ?1", call.args());
        });
    });
    std::string error;
    // Static because the lambda given to SQLite below has to convert to a plain function pointer
    // and so can't capture a local variable.
    static std::string path;
    path = m_data.file("lock.db");
    ASSERT_EQ(ServerDatabase::create(path, &error), 0) << error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    ASSERT_TRUE(connection) << error;
    // SQLite functions belong to one connection. This has to be the thread's connection, the one
    // that run() hands to the bodies.
    sqlite3_create_function(
        connection->handle(), "write_lock_taken", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_int(context, writeLockTaken(path)); },
        nullptr, nullptr);
    const struct {
        const char* body;
        bool taken;
    } cases[] = {{"ThingRename", true}, {"TestThingRename", true}, {"ThingLook", false}};
    for (const auto& c : cases) {
        std::vector<DbRow> rows;
        ASSERT_EQ(run(c.body, {1, "renamed"}, &rows, &error), 0) << c.body << ": " << error;
        ASSERT_EQ(rows.size(), 1u) << c.body;
        EXPECT_EQ(rows[0][0].asInt64(), c.taken ? 1 : 0) << c.body;
    }
    std::vector<DbRow> rows;
    ASSERT_EQ(dbQuery(nullptr, "SELECT name FROM Thing WHERE id = 1", {}, &rows, &error), 0) << error;
    EXPECT_EQ(rows[0][0].asText(), "renamed");
    // A lock still held here would mean that a body had left its transaction open.
    EXPECT_FALSE(writeLockTaken(path)) << "each body ended its transaction";
}

TEST_F(OwnDefinitions, UnreadableSchemaFailsCreationAndLeavesNothing) {
    const std::filesystem::path defs = m_defs.path();
    // A schema folder without files is refused just like a missing one, so a wrong path can't give
    // a database without the expected tables.
    std::filesystem::create_directories(defs / "empty" / "schema");
    for (const char* folder : {"folder-file", "no-bodies", "folder-body"})
        writeFile(defs / folder / "schema" / "a_thing.sql", "CREATE TABLE Thing (id INTEGER);\n");
    // A folder whose name ends in .sql looks like a script by name. It must be reported and not
    // skipped, as a skipped script would leave the schema incomplete.
    std::filesystem::create_directories(defs / "folder-file" / "schema" / "x.sql");
    std::filesystem::create_directories(defs / "folder-file" / "procedures");
    std::filesystem::create_directories(defs / "folder-body" / "procedures" / "ThingAdd.sql");
    const struct {
        const char* folder;
        std::string error;
    } cases[] = {
        {"missing", "cannot read the schema in " + (defs / "missing" / "schema").string()},
        {"empty", "cannot read the schema in " + (defs / "empty" / "schema").string()},
        {"folder-file",
         "cannot read the schema in " + (defs / "folder-file" / "schema").string() + ": x.sql is not a file"},
        {"no-bodies", "cannot read the procedures in " + (defs / "no-bodies" / "procedures").string()},
        {"folder-body", "cannot read the procedures in " + (defs / "folder-body" / "procedures").string() +
                            ": ThingAdd.sql is not a file"},
    };
    for (const auto& c : cases) {
        setenv("KZ_SERVERDB_DIR", (defs / c.folder).c_str(), 1);
        std::string path = m_data.file(std::string(c.folder) + ".db"), error;
        EXPECT_NE(ServerDatabase::init(path, &error), 0) << c.folder;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.folder;
        // Counts the entries of the data folder: besides the database itself, no working file of
        // the failed creation may remain.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_data.path()), {}), 0) << c.folder;
    }
}

// What a killed creation left beside the target goes; another creation's files stay.
TEST_F(OwnDefinitions, CreationRemovesTheFilesOfCreationsWhoseProcessIsGone) {
    // Gives a process id that belonged to a real process and is now free. The child leaves through
    // _exit so that it doesn't run the exit handlers it shares with the test program.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // An ended child keeps its process id until it is waited for, so without this the id would
    // still count as in use.
    waitpid(child, nullptr, 0);
    // Working files are named after the target, ".init." and a process id. The parent's id stands
    // for a creation still running; the last name belongs to another database and doesn't end in a
    // number.
    const std::string path = m_data.file("h.db"), gone = path + ".init." + std::to_string(child),
                      alive = path + ".init." + std::to_string(getppid()), other = m_data.file("other.db.init.1x");
    for (const std::string& file : {gone, gone + "-journal", alive, other}) writeFile(file, "half a database");
    std::string error;
    ASSERT_EQ(ServerDatabase::init(path, &error), 0) << error;
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_FALSE(std::filesystem::exists(gone + "-journal"));
    EXPECT_TRUE(std::filesystem::exists(alive));
    EXPECT_TRUE(std::filesystem::exists(other));
}

// Opening reads the stamp from the file's header only while the file holds
// its own state: a stamp changed in a WAL that no checkpoint has moved into
// the file yet is the one that counts.
TEST_F(OwnDefinitions, OpeningReadsTheStampWhereTheDatabaseKeepsIt) {
    struct Case {
        const char* name;
        const char* change;  // run on a connection of the case's own, then closed or kept open
        bool keptOpen;
        const char* refusal;  // nullptr: the database opens
    } cases[] = {
        {"as created", nullptr, false, nullptr},
        {"another version in the file", "PRAGMA user_version = 12345", false, "has schema version 12345"},
        {"another version waiting in the WAL", "PRAGMA user_version = 12345", true, "has schema version 12345"},
        {"another application waiting in the WAL", "PRAGMA application_id = 7", true, "has no schema version"},
        {"rows waiting in the WAL", "INSERT INTO Thing (id, name) VALUES (2, 'second')", true, nullptr},
        {"an empty WAL beside it", "PRAGMA wal_checkpoint(TRUNCATE)", true, nullptr},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A numbered file for each case, stamp1.db, stamp2.db and so on, keeps one case's stamp or
        // WAL from reaching the next.
        const std::string path = m_data.file("stamp" + std::to_string(++made) + ".db");
        std::string error;
        ASSERT_EQ(ServerDatabase::create(path, &error), 0) << error;
        DbDatabase::setPath("");
        sqlite3* other = nullptr;
        if (c.change) {
            ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, c.change, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
            // SQLite moves the WAL into the file when the last connection closes. Closing here
            // thus puts the change in the file itself, while a connection kept open leaves it
            // waiting in the WAL.
            if (!c.keptOpen) {
                sqlite3_close(other);
                other = nullptr;
            }
        }
        error.clear();
        const int opened = ServerDatabase::open(path, &error);
        if (c.refusal) {
            EXPECT_NE(opened, 0);
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        } else {
            EXPECT_EQ(opened, 0) << error;
        }
        // `other` is null when the case changed nothing or has closed its connection already;
        // SQLite accepts a null handle here and does nothing.
        sqlite3_close(other);
    }
}

// The build stamps the version that the same schema read from a folder gets.
TEST(CompiledInSchema, StampsTheVersionItsFilesHave) {
    // Taken before KZ_SERVERDB_DIR is set, so it is the version of the schema built into the
    // program.
    const int32_t compiledIn = ServerDatabase::schemaVersion();
    TempDir copy;
    for (const ServerDbText& file : embeddedSchemaFiles())
        writeFile(copy.path() / "schema" / std::string(file.name), std::string(file.text));
    // The folder may be empty but has to exist, since definitions without a procedures folder are
    // refused.
    std::filesystem::create_directories(copy.path() / "procedures");
    setenv("KZ_SERVERDB_DIR", copy.path().c_str(), 1);
    EXPECT_EQ(ServerDatabase::schemaVersion(), compiledIn);
    // One more table must change the version; otherwise a database with the older schema would
    // pass as current.
    writeFile(copy.path() / "schema" / "zz_more.sql", "CREATE TABLE More (id INTEGER);\n");
    setenv("KZ_SERVERDB_DIR", (copy.path() / ".").c_str(), 1);  // another folder's cache entry
    EXPECT_NE(ServerDatabase::schemaVersion(), compiledIn);
    unsetenv("KZ_SERVERDB_DIR");
    EXPECT_EQ(ServerDatabase::schemaVersion(), compiledIn);
}

TEST(ServerDatabasePaths, DefaultComesFromTheEnvironment) {
    // The variable may be set where the tests are run, so it is removed before the default is
    // checked.
    unsetenv("KZ_DB_PATH");
    EXPECT_EQ(ServerDatabase::defaultPath(), "var/halvorn.db");
    setenv("KZ_DB_PATH", "/tmp/x.db", 1);
    EXPECT_EQ(ServerDatabase::defaultPath(), "/tmp/x.db");
    unsetenv("KZ_DB_PATH");
}

class ServerFunctions : public ServerDbTest {};

TEST_F(ServerFunctions, ServerFunctionsAreAvailable) {
    std::vector<DbRow> rows;
    std::string error;
    std::string sql =
        SqlDialect::rewrite("SELECT ISNULL(NULL, 3), LEN('ab  '), length(GETDATE()), length(GETUTCDATE())");
    ASSERT_EQ(dbQuery(nullptr, sql, {}, &rows, &error), 0) << error;
    EXPECT_EQ(rows[0][0].asInt64(), 3);
    // LEN doesn't count trailing blanks, so 'ab  ' gives 2 where SQLite's length() would give 4.
    EXPECT_EQ(rows[0][1].asInt64(), 2);
    EXPECT_EQ(rows[0][2].asInt64(), 19);
}

}  // namespace server_database_test
