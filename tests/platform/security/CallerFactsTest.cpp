// What the rights model reads about a caller is read once for a run of
// checks and read afresh after anything that may change a decision: a write
// on this connection to a table it reads, a commit of another, a rollback, a
// schema change.

#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace caller_facts_test {

class CallerFacts : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        std::string error;
        db = DbDatabase::threadConnection(&error)->handle();
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT,
            [](unsigned, void* count, void*, void* sql) {
                // Statements the layer runs, not the ones SQLite runs inside them.
                if (std::strncmp(static_cast<const char*>(sql), "--", 2) != 0) ++*static_cast<int*>(count);
                return 0;
            },
            &statements);
    }
    void TearDown() override {
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        RightsFixture::TearDown();
    }
    // Alice's view of clients 1..count, as the console's lists ask for it.
    int seenByAlice(int count) {
        EvVisibilityCheck visibility(0);
        int seen = 0;
        for (int client = 1; client <= count; ++client) seen += visibility.canSeeClient(10, client) ? 1 : 0;
        return seen;
    }

    sqlite3* db = nullptr;
    int statements = 0;
};

TEST_F(CallerFacts, AListOfClientsReadsTheCallerOnceAndEachClientWithOneStatement) {
    EXPECT_EQ(seenByAlice(1), 1);  // client 1 is in Alice's view: her role covers the whole Halvorn
    statements = 0;
    EXPECT_EQ(seenByAlice(200), 200);
    EXPECT_EQ(statements, 200);  // the stamp that proves the facts still hold

    EvVisibilityCheck visibility(0);
    statements = 0;
    for (int client = 1; client <= 200; ++client) visibility.canSeeClient(13, client);
    EXPECT_LE(statements, 200 + 5);
}

TEST_F(CallerFacts, DecisionsFollowWritesCommitsRollbacksAndSchemaChanges) {
    EvSecurityCheck security(0);
    ASSERT_EQ(security.canManageClient(13, 2, 8), 0);

    // A write on this connection.
    sql("INSERT INTO UMUserandGroupEntityAssociation (capabilities, entityType, objectId, ownerUserId) "
        "VALUES (4, 2009, 8, 13)");
    EXPECT_EQ(security.canManageClient(13, 2, 8), 1);

    // A commit of another connection.
    std::thread other([] {
        std::string error;
        EXPECT_EQ(dbExecute(nullptr, "DELETE FROM UMUserandGroupEntityAssociation WHERE objectId = 8", {}, &error), 0)
            << error;
    });
    other.join();
    EXPECT_EQ(security.canManageClient(13, 2, 8), 0);

    // A grant that a rolled-back transaction wrote, whole or to a savepoint.
    for (bool nested : {false, true}) {
        DBtran outer, inner;
        ASSERT_EQ(outer.startTran(), 0);
        DBtran& writer = nested ? inner : outer;
        if (nested) {
            ASSERT_EQ(inner.startTran(), 0);
        }
        sql("INSERT INTO UMUserandGroupEntityAssociation (capabilities, entityType, objectId, ownerUserId) "
            "VALUES (4, 2009, 8, 13)");
        EXPECT_EQ(security.canManageClient(13, 2, 8), 1) << nested;
        ASSERT_EQ(writer.rollbackTran(), 0);
        EXPECT_EQ(security.canManageClient(13, 2, 8), 0) << nested;
        if (nested) {
            ASSERT_EQ(outer.rollbackTran(), 0);
        }
    }

    // A dropped table denies, with the reason.
    ASSERT_EQ(security.canManageClient(10, 2, 5), 1);
    sql("DROP TABLE UMRoleAssociations");
    EvLogCapture capture;
    EXPECT_EQ(security.canManageClient(10, 2, 5), 0);
    EXPECT_TRUE(capture.contains("failed while reading the role associations"));
    EXPECT_EQ(seenByAlice(5), 0);
}

// Inside one transaction, as a write request runs: its writes to other
// tables keep the caller's facts (the next check runs the stamp alone), and
// its write to any table the facts come from reads them afresh.
TEST_F(CallerFacts, ARequestsOwnWriteToARightsTableReadsTheFactsAfresh) {
    const struct {
        const char* what;
        uint32_t user, client;
        const char* write;
        int after;
    } cases[] = {
        {"an entity grant", 13, 8,
         "INSERT INTO UMUserandGroupEntityAssociation (capabilities, entityType, objectId, ownerUserId) "
         "VALUES (4, 2009, 8, 13)",
         1},
        {"a membership of an all-capability group", 13, 8,
         "INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (13, 6)", 1},
        {"a role association", 13, 8, "INSERT INTO UMRoleAssociations (userId, roleId, halvornId) VALUES (13, 2, 2)",
         1},
        {"a role switched off", 12, 8, "UPDATE UMRoles SET disabled = 1 WHERE id = 2", 0},
        {"a group without all capabilities", 15, 8, "UPDATE UMGroups SET allCapabilities = 0 WHERE id = 6", 0},
        {"a user disabled", 10, 5, "UPDATE UMUsers SET enabled = 0 WHERE id = 10", 0},
    };
    EvSecurityCheck security(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0);
        EXPECT_EQ(security.canManageClient(c.user, 2, c.client), 1 - c.after);
        seedClient(900, "written by the request");
        statements = 0;
        EXPECT_EQ(security.canManageClient(c.user, 2, c.client), 1 - c.after);
        EXPECT_EQ(statements, 1);  // the stamp
        sql(c.write);
        EXPECT_EQ(security.canManageClient(c.user, 2, c.client), c.after);
        ASSERT_EQ(tran.rollbackTran(), 0);
    }
}

TEST_F(CallerFacts, ACheckInsideATransactionReadsInItWithoutASavepoint) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    EvSecurityCheck security(0);
    EXPECT_EQ(security.canManageClient(10, 2, 5), 1);
    EXPECT_EQ(connection->openTransactions().size(), 1u);
    EXPECT_EQ(sqlite3_get_autocommit(db), 0);
    ASSERT_EQ(tran.commitTran(), 0);

    // Outside any transaction a check takes no write lock, so another writer does not hold it up.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(security.canManageClient(10, 2, 6), 0);
    EXPECT_EQ(security.getResponseString(),
              "User [alice] does not have the right to [Agent Management] on [Client [6]]");
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
}

// A body that writes its temporary table between the checks of a list keeps
// the caller's rights: one read of them, then one insert per client seen.
TEST_F(CallerFacts, ABodyWritingItsTemporaryRowsReadsTheRightsOnce) {
    constexpr int kClients = 200;
    for (int client = 1; client <= kClients; ++client)
        sql("INSERT INTO APP_Client (id, name) VALUES (" + std::to_string(client) + ", 'c" + std::to_string(client) +
            "')");
    sql("CREATE TEMP TABLE \"#SEEN\" (clientId INTEGER, appTypeId INTEGER, instanceId INTEGER, "
        "backupSetId INTEGER, subclientId INTEGER)");
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    ASSERT_TRUE(connection) << error;
    for (const auto& [user, seen] : {std::pair<int, int>{10, kClients}, {13, 1}}) {
        sql("DELETE FROM temp.\"#SEEN\"");
        statements = 0;
        std::unique_ptr<DbResult> result;
        ASSERT_EQ(
            ServerProcedures::run(*connection, "sec_getJovObjectsForUser", {user, 3, 0, 0, "#SEEN"}, &result, &error),
            0)
            << error;
        EXPECT_LE(statements, seen + 10) << "user " << user;
        std::vector<DbRow> rows = ::rows("SELECT COUNT(*) FROM temp.\"#SEEN\"");
        EXPECT_EQ(rows[0][0].asInt64(), seen) << "user " << user;
    }
}

}  // namespace caller_facts_test
