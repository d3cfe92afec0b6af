#include "entity/deletion/VornexShareCleanup.h"

#include "msg/App.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornex_share_cleanup_test {

class VornexShareCleanupTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        // Subclient 40 has shares 1 (server 7, other status bits set) and 2
        // (server 8); subclient 41 has share 3.
        sql("INSERT INTO APP_VORNEXExportProps (id, shareName, subclientId, vornexServerId, status) VALUES "
            "(1, 'one', 40, 7, 5), (2, 'two', 40, 8, 0), (3, 'three', 41, 7, 0)");
    }

    // The share id of a queued work item's record.
    static int64_t shareIdOf(const std::string& details) {
        App::VORNEXWorkQueueParam param;
        EXPECT_EQ(param.unserialize(details), 0) << details;
        EXPECT_EQ(param.getint64(App::VORNEXWorkQueueParamFields::operation), 2);
        return param.getint64(App::VORNEXWorkQueueParamFields::shareId);
    }
};

TEST_F(VornexShareCleanupTest, MarksEachShareAndTellsItsServer) {
    RowSnapshot before = RowSnapshot::take();
    DBtran tran(true);
    ASSERT_TRUE(DeleteVornexShareForSubclient(40, 0, &tran));
    ASSERT_EQ(tran.commitTran(), 0);
    RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_EQ(changes.tables(), (std::vector<std::string>{"APP_VORNEXExportProps", "APP_WorkQueue"}))
        << changes.describe();
    EXPECT_EQ(column("SELECT status FROM APP_VORNEXExportProps ORDER BY id"),
              (std::vector<std::string>{"261", "256", "0"}));
    std::vector<DbRow> items = rows("SELECT token, clientId, secondId, details, flags FROM APP_WorkQueue ORDER BY id");
    ASSERT_EQ(items.size(), 2u);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i][0].asInt64(), 52);
        EXPECT_EQ(items[i][1].asInt64(), i == 0 ? 7 : 8);
        EXPECT_EQ(items[i][2].asInt64(), 0);
        EXPECT_EQ(shareIdOf(items[i][3].asText()), static_cast<int64_t>(i + 1));
        EXPECT_EQ(items[i][4].asInt64(), 0);
    }
}

TEST_F(VornexShareCleanupTest, RolledBackDeletionQueuesNothing) {
    RowSnapshot before = RowSnapshot::take();
    {
        DBtran tran(true);
        ASSERT_TRUE(DeleteVornexShareForSubclient(40, 0, &tran));
        ASSERT_EQ(tran.rollbackTran(), 0);
    }
    RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

TEST_F(VornexShareCleanupTest, SubclientWithoutSharesIsDone) {
    RowSnapshot before = RowSnapshot::take();
    EXPECT_TRUE(DeleteVornexShareForSubclient(99, 0, nullptr));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
}

TEST_F(VornexShareCleanupTest, ShareWhoseItemCannotBeQueuedKeepsItsMarkAndTheNextGoesOn) {
    // A work item for server 7 fails for real: the insert is aborted.
    sql("CREATE TRIGGER refuse_server_7 BEFORE INSERT ON APP_WorkQueue WHEN NEW.clientId = 7 "
        "BEGIN SELECT RAISE(ABORT, 'server 7 is unreachable'); END");
    EXPECT_FALSE(DeleteVornexShare(1, 7, 0, nullptr));
    EXPECT_TRUE(DeleteVornexShareForSubclient(40, 0, nullptr));
    EXPECT_EQ(column("SELECT status FROM APP_VORNEXExportProps ORDER BY id"),
              (std::vector<std::string>{"261", "256", "0"}));
    EXPECT_EQ(column("SELECT clientId FROM APP_WorkQueue"), (std::vector<std::string>{"8"}));
}

TEST_F(VornexShareCleanupTest, UnknownShareIsNotAnnounced) {
    EXPECT_FALSE(MarkVornexShareAsDeleted(77, 0, nullptr));
    EXPECT_FALSE(DeleteVornexShare(77, 7, 0, nullptr));
    EXPECT_TRUE(column("SELECT id FROM APP_WorkQueue").empty());
}

}  // namespace vornex_share_cleanup_test
