#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbDeferred.h"
#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "tests/support/ServerDb.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace transaction_test {

class Transactions : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        exec("CREATE TABLE T (k INTEGER PRIMARY KEY, v TEXT)");
    }
    void exec(const std::string& sql, const std::vector<DbValue>& params = {}, DBtran* tran = nullptr) {
        std::string error;
        ASSERT_EQ(dbExecute(tran, sql, params, &error), 0) << error;
    }
    static std::vector<DbRow> stored() { return rows("SELECT k, v FROM T ORDER BY k"); }
    // The read stamp of this thread's connection.
    static DbReadStamp stamp() {
        std::string error;
        DbConnection* connection = DbDatabase::threadConnection(&error);
        DbReadStamp read;
        EXPECT_NE(connection, nullptr) << error;
        if (connection) {
            EXPECT_EQ(connection->readStamp(&read), 0) << connection->errorText();
        }
        return read;
    }
};

TEST_F(Transactions, CommitKeepsAndRollbackUndoes) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    exec("INSERT INTO T (k, v) VALUES (?1, ?2)", {1, "one"}, &tran);
    ASSERT_EQ(tran.commitTran(), 0);
    ASSERT_EQ(tran.startTran(), 0);
    exec("INSERT INTO T (k, v) VALUES (?1, ?2)", {2, "two"}, &tran);
    ASSERT_EQ(tran.rollbackTran(), 0);
    auto all = stored();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0][0].asInt64(), 1);
    EXPECT_EQ(all[0][1].asText(), "one");
    EXPECT_NE(tran.commitTran(), 0);  // not started
}

TEST_F(Transactions, SameThreadTransactionsNestAsSavepoints) {
    DBtran outer;
    ASSERT_EQ(outer.startTran(), 0);
    exec("INSERT INTO T VALUES (1, 'outer')", {}, &outer);
    {
        DBtran inner;
        ASSERT_EQ(inner.startTran(), 0);
        EXPECT_TRUE(inner.isNested());
        exec("INSERT INTO T VALUES (2, 'inner')", {}, &inner);
        EXPECT_NE(outer.commitTran(), 0);  // only the innermost may end
        ASSERT_EQ(inner.rollbackTran(), 0);
    }
    {
        DBtran kept;
        ASSERT_EQ(kept.startTran(), 0);
        exec("INSERT INTO T VALUES (3, 'kept')", {}, &kept);
        ASSERT_EQ(kept.commitTran(), 0);
    }
    ASSERT_EQ(outer.commitTran(), 0);
    auto all = stored();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1][1].asText(), "kept");
}

TEST_F(Transactions, DeferredRowsOutliveARollback) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    exec("INSERT INTO T VALUES (1, 'work')", {}, &tran);
    std::string error;
    ASSERT_EQ(dbExecuteDeferred("INSERT INTO T VALUES (?1, ?2)", {9, "event"}, &error), 0) << error;
    {
        DBtran nested;
        ASSERT_EQ(nested.startTran(), 0);
        ASSERT_EQ(dbExecuteDeferred("INSERT INTO T VALUES (?1, ?2)", {8, "alert"}, &error), 0);
        ASSERT_EQ(nested.commitTran(), 0);
    }
    EXPECT_EQ(count("T"), 1);  // not yet written: the outermost transaction is open
    ASSERT_EQ(tran.rollbackTran(), 0);
    auto all = stored();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0][1].asText(), "alert");
    EXPECT_EQ(all[1][1].asText(), "event");
    ASSERT_EQ(dbExecuteDeferred("INSERT INTO T VALUES (?1, ?2)", {10, "now"}, &error), 0);
    EXPECT_EQ(count("T"), 3);
}

TEST_F(Transactions, WriterOnAnotherThreadWaitsForTheFirst) {
    DBtran first;
    ASSERT_EQ(first.startTran(), 0);
    exec("INSERT INTO T VALUES (1, 'first')", {}, &first);
    std::atomic<bool> started{false}, done{false};
    long status = -1;
    std::thread second([&] {
        DBtran tran;
        started = true;
        status = tran.startTran();
        if (status == 0) {
            std::string error;
            status = dbExecute(&tran, "INSERT INTO T VALUES (2, 'second')", {}, &error);
            if (status == 0) status = tran.commitTran();
        }
        done = true;
    });
    while (!started) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(done);
    ASSERT_EQ(first.commitTran(), 0);
    second.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count("T"), 2);
}

// Threads at once, each on a connection of its own: each writes its rows in
// its own transaction and reads them back while the others write. Their
// connections, given back when they end, serve later threads, which see
// every row.
TEST_F(Transactions, ThreadsAtOnceEachWorkOnAConnectionOfTheirOwn) {
    constexpr int kThreads = 6, kRows = 200;
    std::vector<DbConnection*> used(kThreads, nullptr);
    std::vector<long long> readBack(kThreads, -1);
    std::atomic<int> holding{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            std::string error;
            used[t] = DbDatabase::threadConnection(&error);
            ++holding;
            while (holding < kThreads) std::this_thread::yield();
            DBtran tran;
            if (tran.startTran() != 0) return;
            for (int k = t * kRows; k < (t + 1) * kRows; ++k)
                if (dbExecute(&tran, "INSERT INTO T VALUES (?1, ?2)", {k, "row " + std::to_string(k)}, &error) != 0)
                    return;
            if (tran.commitTran() != 0) return;
            long long mine = 0;
            if (dbEachRow(
                    nullptr, "SELECT k, v FROM T WHERE k >= ?1 AND k < ?2 ORDER BY k", {t * kRows, (t + 1) * kRows},
                    [&](const DbResult& row) {
                        mine += row.textAt(1) == "row " + std::to_string(row.int64At(0)) ? 1 : 0;
                    },
                    &error) == 0)
                readBack[t] = mine;
        });
    for (std::thread& thread : threads) thread.join();
    const std::set<DbConnection*> distinct(used.begin(), used.end());
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads));
    EXPECT_EQ(distinct.count(nullptr), 0u);
    for (long long rows : readBack) EXPECT_EQ(rows, kRows);
    DbConnection* later = nullptr;
    std::thread([&] {
        std::string error;
        later = DbDatabase::threadConnection(&error);
    }).join();
    EXPECT_EQ(distinct.count(later), 1u);
    EXPECT_EQ(count("T"), kThreads * kRows);
}

TEST_F(Transactions, FailingCommitReportsTheDatabaseText) {
    exec("CREATE TABLE P (id INTEGER PRIMARY KEY)");
    exec("CREATE TABLE C (pid INTEGER REFERENCES P(id) DEFERRABLE INITIALLY DEFERRED)");
    TranWrapper wrapper(nullptr, "test");
    std::string error;
    ASSERT_EQ(wrapper.ensureTran(&error), 0);
    EXPECT_TRUE(wrapper.ownsTran());
    exec("INSERT INTO C VALUES (42)", {}, wrapper);
    EXPECT_NE(wrapper.commitIfOwnTran(&error), 0);
    EXPECT_NE(error.find("FOREIGN KEY"), std::string::npos) << error;
    EXPECT_EQ(count("C"), 0);
    exec("INSERT INTO P VALUES (1)");    // the connection is usable again
    TranWrapper again(nullptr, "test");  // and its transactions too
    ASSERT_EQ(again.ensureTran(&error), 0) << error;
    exec("INSERT INTO C VALUES (1)", {}, again);
    EXPECT_EQ(again.commitIfOwnTran(&error), 0) << error;
    EXPECT_EQ(count("C"), 1);
}

TEST_F(Transactions, WrapperBorrowsAGivenTransaction) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    {
        TranWrapper wrapper(&tran, "test");
        std::string error;
        EXPECT_EQ(wrapper.ensureTran(&error), 0);
        EXPECT_FALSE(wrapper.ownsTran());
        EXPECT_EQ(static_cast<DBtran*>(wrapper), &tran);
        exec("INSERT INTO T VALUES (1, 'x')", {}, wrapper);
        EXPECT_EQ(wrapper.commitIfOwnTran(&error), 0);
        EXPECT_EQ(wrapper.rollbackIfOwnTran(&error), 0);
    }
    EXPECT_TRUE(tran.isStarted());
    ASSERT_EQ(tran.rollbackTran(), 0);
    EXPECT_EQ(count("T"), 0);
    {
        TranWrapper own(nullptr, "test");
        std::string error;
        ASSERT_EQ(own.ensureTran(&error), 0);
        exec("INSERT INTO T VALUES (1, 'x')", {}, own);
    }  // left open: rolled back
    EXPECT_EQ(count("T"), 0);
}

TEST_F(Transactions, UnstartedTransactionAutocommitsAndErrorsCarryText) {
    DBtran tran;
    exec("INSERT INTO T VALUES (1, 'auto')", {}, &tran);
    EXPECT_EQ(count("T"), 1);
    std::string error;
    EXPECT_NE(dbExecute(&tran, "INSERT INTO T VALUES (1, 'again')", {}, &error), 0);
    EXPECT_NE(error.find("UNIQUE"), std::string::npos) << error;
    std::vector<DbRow> out;
    EXPECT_NE(dbQuery(nullptr, "SELECT nope FROM T", {}, &out, &error), 0);
    EXPECT_NE(error.find("nope"), std::string::npos);
    EXPECT_NE(dbExecute(nullptr, "INSERT INTO T VALUES (?1, ?2)", {5}, &error), 0);  // too few parameters
}

TEST_F(Transactions, SecondStatementInOneTextIsRefusedNotDropped) {
    std::string error;
    EXPECT_NE(dbExecute(nullptr, "INSERT INTO T VALUES (1, 'a'); INSERT INTO T VALUES (2, 'b')", {}, &error), 0);
    EXPECT_NE(error.find("more than one statement"), std::string::npos) << error;
    EXPECT_EQ(count("T"), 0);
    std::vector<DbRow> out;
    EXPECT_NE(dbQuery(nullptr, "SELECT 1; DELETE FROM T", {}, &out, &error), 0);
}

TEST_F(Transactions, TextsWithCommentsAfterTheStatementRunAgainAndAgain) {
    {
        DbConnection connection(dbPath(), false);
        ASSERT_TRUE(connection.ok()) << connection.errorText();
        for (int k = 1; k <= 3; ++k) {
            // A closing semicolon, white space and comments are no second statement.
            ASSERT_EQ(connection.execute("INSERT INTO T VALUES (?1, 'c'); -- the last one\n ;; /* done */ ", {k}), 0)
                << connection.errorText();
            ASSERT_EQ(connection.execute("UPDATE T SET v = 'd' WHERE k = ?1;\n", {k}), 0) << connection.errorText();
        }
        EXPECT_TRUE(connection.idle());
    }  // closing the connection finalizes each statement once
    EXPECT_EQ(count("T"), 3);
}

TEST_F(Transactions, CachedStatementsComeBackWhicheverWayTheirReadsEnd) {
    exec("INSERT INTO T VALUES (1, 'a'), (2, 'b'), (3, 'c')");
    const std::string sql = "SELECT v FROM T WHERE k >= ?1 ORDER BY k";
    const struct {
        const char* what;
        bool firstEndsFirst;
        int otherTexts;  // read while both are open: past the cache's size it starts afresh
    } cases[] = {
        {"the first read ends first", true, 0},
        {"the second read ends first", false, 0},
        {"the cache starts afresh meanwhile", true, 300},
        {"the cache starts afresh, the second ends first", false, 300},
    };
    for (const auto& c : cases) {
        DbConnection connection(dbPath(), false);
        ASSERT_TRUE(connection.ok()) << connection.errorText();
        int status = 0;
        std::unique_ptr<DbResult> first = connection.query(sql, {2}, &status);
        std::unique_ptr<DbResult> second = connection.query(sql, {1}, &status);
        ASSERT_TRUE(first && second) << c.what << ": " << connection.errorText();
        ASSERT_EQ(first->next(), 0) << c.what;
        ASSERT_EQ(second->next(), 0) << c.what;
        for (int i = 0; i < c.otherTexts; ++i)
            ASSERT_EQ(connection.execute("SELECT " + std::to_string(i), {}), 0) << connection.errorText();
        EXPECT_STREQ(first->textAt(0), "b") << c.what;
        EXPECT_STREQ(second->textAt(0), "a") << c.what;
        (c.firstEndsFirst ? first : second).reset();
        (c.firstEndsFirst ? second : first).reset();
        EXPECT_TRUE(connection.idle()) << c.what;
        for (int from : {3, 1}) {
            std::unique_ptr<DbResult> again = connection.query(sql, {from}, &status);
            ASSERT_TRUE(again) << c.what << ": " << connection.errorText();
            ASSERT_EQ(again->next(), 0) << c.what;
            EXPECT_EQ(again->textAt(0), std::string(from == 3 ? "c" : "a")) << c.what;
        }
        EXPECT_TRUE(connection.idle()) << c.what;
    }
}

TEST_F(Transactions, TheReadStampMovesWithChangesButNotWithACommitThatWroteNothing) {
    const DbReadStamp first = stamp();
    DBtran idle;
    ASSERT_EQ(idle.startTran(), 0);
    ASSERT_EQ(idle.commitTran(), 0);
    EXPECT_TRUE(stamp() == first);

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"another connection's commit",
         [this] {
             DbConnection other(dbPath(), false);
             ASSERT_EQ(other.execute("INSERT INTO T VALUES (1, 'other')", {}), 0) << other.errorText();
         }},
        {"a committed write", [this] { exec("INSERT INTO T VALUES (2, 'own')"); }},
        {"a rollback",
         [this] {
             DBtran tran;
             ASSERT_EQ(tran.startTran(), 0);
             exec("INSERT INTO T VALUES (3, 'undone')", {}, &tran);
             ASSERT_EQ(tran.rollbackTran(), 0);
         }},
    };
    for (const auto& c : changes) {
        const DbReadStamp before = stamp();
        c.change();
        EXPECT_FALSE(stamp() == before) << c.what;
    }

    // A schema change shows inside the transaction that makes it.
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    const DbReadStamp before = stamp();
    exec("CREATE TABLE U (x)", {}, &tran);
    EXPECT_FALSE(stamp() == before);
    ASSERT_EQ(tran.rollbackTran(), 0);
}

// Tables watched as a cache of rights rows would watch its tables.
const DbWatchedTables kWatched{"W", "WN"};

// Inside a transaction the stamp moves with the connection's writes to the
// watched tables (rows of a table without rowid, which the update hook does
// not report, move it whatever their table); its writes to other tables
// leave it.
TEST_F(Transactions, TheReadStampMovesWithOwnWritesToTheWatchedTablesOnly) {
    exec("CREATE TABLE W (k INTEGER PRIMARY KEY, v TEXT)");
    exec("CREATE TABLE WN (k INTEGER PRIMARY KEY, v TEXT) WITHOUT ROWID");
    exec("CREATE TABLE Feeds (k INTEGER PRIMARY KEY)");
    exec("CREATE TRIGGER FeedsW AFTER INSERT ON Feeds BEGIN INSERT INTO W (v) VALUES ('fed'); END");
    const struct {
        const char* what;
        const char* sql;
        bool moves;
    } writes[] = {
        {"an insert into another table", "INSERT INTO T VALUES (10, 'x')", false},
        {"an update of another table", "UPDATE T SET v = 'y' WHERE k = 10", false},
        {"a row of another table replaced", "INSERT OR REPLACE INTO T VALUES (10, 'z')", false},
        {"a delete from another table", "DELETE FROM T WHERE k = 10", false},
        {"an insert into a watched table", "INSERT INTO W VALUES (1, 'a')", true},
        {"an update of a watched table", "UPDATE W SET v = 'b'", true},
        {"a row of a watched table replaced", "INSERT OR REPLACE INTO W VALUES (1, 'c')", true},
        {"a watched table emptied whole", "DELETE FROM W", true},
        {"a watched table without rowid", "INSERT INTO WN VALUES (1, 'a')", true},
        {"a trigger's insert into a watched table", "INSERT INTO Feeds VALUES (1)", true},
    };
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    for (const auto& write : writes) {
        const DbReadStamp before = stamp();
        exec(write.sql, {}, &tran);
        EXPECT_EQ(!(stamp() == before), write.moves) << write.what;
    }
    ASSERT_EQ(tran.rollbackTran(), 0);
}

// A read or a transaction left open keeps its snapshot of the write-ahead
// log; an idle connection holds none.
TEST_F(Transactions, AnOpenReadOrTransactionHoldsASnapshot) {
    exec("INSERT INTO T VALUES (1, 'a'), (2, 'b')");
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    ASSERT_NE(connection, nullptr) << error;
    EXPECT_FALSE(DbDatabase::threadHoldsSnapshot()) << "idle";
    {
        int status = 0;
        std::unique_ptr<DbResult> read = connection->query("SELECT k FROM T ORDER BY k", {}, &status);
        ASSERT_TRUE(read) << status;
        ASSERT_EQ(read->next(), 0);
        EXPECT_TRUE(DbDatabase::threadHoldsSnapshot()) << "a read stepped and not finished";
    }
    EXPECT_FALSE(DbDatabase::threadHoldsSnapshot()) << "the read given back";
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    EXPECT_TRUE(DbDatabase::threadHoldsSnapshot()) << "a transaction";
    ASSERT_EQ(tran.commitTran(), 0);
    EXPECT_FALSE(DbDatabase::threadHoldsSnapshot()) << "the transaction ended";
}

// The checkpoint empties the write-ahead log; while another connection reads
// an older snapshot it fails with the database's text after its wait and
// leaves the log as it is.
TEST_F(Transactions, TheCheckpointEmptiesTheLogOnceNoReaderHoldsIt) {
    const std::string wal = dbPath() + "-wal";
    exec("INSERT INTO T VALUES (1, 'a')");
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(dbPath().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM T", nullptr, nullptr, nullptr), SQLITE_OK);
    exec("INSERT INTO T VALUES (2, 'b')");
    const auto walBytes = [&] { return std::filesystem::exists(wal) ? std::filesystem::file_size(wal) : 0; };
    const auto before = walBytes();
    ASSERT_GT(before, 0u);
    std::string error;
    EXPECT_NE(DbDatabase::checkpoint(20, &error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(walBytes(), before);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(DbDatabase::checkpoint(1000, &error), 0) << error;
    EXPECT_EQ(walBytes(), 0u);
    EXPECT_EQ(count("T"), 2);
}

TEST(TransactionsWithoutDatabase, FailWithAClearText) {
    DBtran tran;
    EXPECT_NE(tran.startTran(), 0);
    EXPECT_EQ(tran.errorText(), "no server database is open");
}

}  // namespace transaction_test
