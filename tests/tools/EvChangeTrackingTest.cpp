#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tools/ToolsHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ev_change_tracking_test {

class ChangeTracking : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(5, "five");
        seedClient(6, "six");
        // Client 5: an older and a newer current value, one value no longer
        // current; client 6 one value.
        property(5, "OS", "old", 0);
        property(5, "OS", "new", 0);
        property(5, "Gone", "x", 100);
        property(6, "OS", "six", 0);
        staleCache();
    }
    static void property(int client, const char* name, const char* value, long long modified) {
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (?1, ?2, ?3, ?4)",
            {client, name, value, modified});
    }
    // What the cache held before the refresh: a stale value, a property gone.
    static void staleCache() {
        sql("DELETE FROM CT_ClientProperties");
        sql("INSERT INTO CT_ClientProperties (clientId, attrName, attrVal) VALUES (5, 'OS', 'old'), (5, 'Gone', "
            "'x'), (6, 'OS', 'six')");
    }
    static std::string cache() {
        std::string error;
        int status = 0;
        DbConnection* connection = DbDatabase::threadConnection(&error);
        if (!connection) return error;
        std::unique_ptr<DbResult> rows = connection->query(
            "SELECT group_concat(clientId || attrName || '=' || COALESCE(attrVal, 'NULL'), ';') FROM (SELECT * FROM "
            "CT_ClientProperties ORDER BY clientId, attrName)",
            {}, &status);
        return rows && rows->next() == 0 ? rows->valueAt(0).asText() : connection->errorText();
    }
};

constexpr const char* kRefreshed = "5OS=new;6OS=six";
constexpr const char* kBefore = "5Gone=x;5OS=old;6OS=six";

TEST_F(ChangeTracking, RefreshesTheCacheOnItsOwnTransaction) {
    for (int startUp : {0, 1, 7}) {
        staleCache();
        EvLogCapture log;
        EXPECT_EQ(ToolsHandlers::of(WholeApp().app()).ChangeTrackingHandler(startUp, nullptr), 0) << startUp;
        EXPECT_EQ(cache(), kRefreshed) << startUp;
        EXPECT_EQ(log.contains("Called with serviceStartUp[" + std::to_string(startUp) + "]"), startUp != 0);
        EXPECT_EQ(log.contains("Called with serviceStartUp["), startUp != 0) << startUp;
        EXPECT_TRUE(log.contains("ChangeTrackingHandler started.")) << startUp;
        EXPECT_TRUE(log.contains("ChangeTrackingHandler completed.")) << startUp;
        // A second refresh keeps the newest of two current values.
        EXPECT_EQ(ToolsHandlers::of(WholeApp().app()).ChangeTrackingHandler(0, nullptr), 0) << startUp;
        EXPECT_EQ(cache(), kRefreshed) << startUp;
    }
}

TEST_F(ChangeTracking, TheHostsTransactionIsTheHostsToEnd) {
    for (bool commit : {false, true}) {
        DBtran tran(true);
        ASSERT_TRUE(tran.isStarted());
        EXPECT_EQ(ToolsHandlers::of(WholeApp().app()).ChangeTrackingHandler(0, &tran), 0) << commit;
        EXPECT_TRUE(tran.isStarted()) << commit;
        EXPECT_EQ(commit ? tran.commitTran() : tran.rollbackTran(), 0) << commit;
        EXPECT_EQ(cache(), commit ? kRefreshed : kBefore) << commit;
    }
}

TEST_F(ChangeTracking, AFailedRefreshKeepsNothingAndIsReturned) {
    sql("CREATE TRIGGER refused BEFORE INSERT ON CT_ClientProperties BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (int startUp : {0, 1}) {
        EvLogCapture log;
        EXPECT_NE(ToolsHandlers::of(WholeApp().app()).ChangeTrackingHandler(startUp, nullptr), 0) << startUp;
        EXPECT_TRUE(
            log.contains("executing CTClientPropertiesLoadingProc[serviceStartUp=" + std::to_string(startUp) + "]."))
            << startUp;
        EXPECT_FALSE(log.contains("ChangeTrackingHandler completed.")) << startUp;
        EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
        EXPECT_EQ(cache(), kBefore) << startUp;
    }
}

// A refresh on its own transaction that cannot start or commit is returned
// with both lines, and the cache keeps what it held.
TEST_F(ChangeTracking, ATransactionThatCannotStartOrCommitIsReturned) {
    struct Case {
        WriteFault fault;
        const char* ownLine;
        const char* handlerLine;
    } cases[] = {
        {WriteFault::heldLock(), "cannot start a transaction: ", "ensureTran failed with error ["},
        {WriteFault::refusedCommit(),
         "commit failed: ", "Failed to commit the CT_ClientProperties Cache Table refresh: error ["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.name);
        EvLogCapture log;
        EXPECT_NE(underFault(c.fault, dbPath(),
                             [] { return ToolsHandlers::of(WholeApp().app()).ChangeTrackingHandler(0, nullptr); }),
                  0);
        EXPECT_TRUE(log.contains(c.ownLine));
        EXPECT_TRUE(log.contains(c.handlerLine));
        EXPECT_FALSE(log.contains("ChangeTrackingHandler completed."));
        EXPECT_EQ(cache(), kBefore);
    }
}

}  // namespace ev_change_tracking_test
