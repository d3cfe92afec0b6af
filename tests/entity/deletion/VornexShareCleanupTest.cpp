#include "entity/deletion/VornexShareCleanup.h"

#include "msg/App.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <map>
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

// Subclient 40's shares cleaned up in a transaction committed when the
// clean-up answers true, with each read denied and then each write refused
// in turn, each run on the world as it was, its error lines kept: shares
// that cannot be listed fail the clean-up; a share that cannot be marked is
// logged, is not announced, and the next one goes on.
TEST_F(VornexShareCleanupTest, EachReadDeniedAndEachWriteRefusedInTurn) {
    const AnswerText cleanUp = [] {
        DBtran tran(true);
        const bool done = DeleteVornexShareForSubclient(40, 0, &tran);
        EXPECT_EQ(done ? tran.commitTran() : tran.rollbackTran(), 0);
        return std::string("answer: ") + (done ? "true" : "false") + "\n";
    };
    WorldCopies world;
    const auto denied = readsDeniedInTurnOn(world, cleanUp, outcomeText);
    const auto refused = writesRefusedInTurnOn(world, cleanUp, outcomeText);
    EXPECT_EQ(
        denied,
        byRead(
            {{{0}, R"(answer: true
rows:
- APP_VORNEXExportProps id=1 shareName=one serverShareId=0 subclientId=40 vornexServerId=7 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=5 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=0 acl=0 jobId=0 fsmType=0 fsmSubtype=0
+ APP_VORNEXExportProps id=1 shareName=one serverShareId=0 subclientId=40 vornexServerId=7 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=261 acl=0 jobId=0 fsmType=0 fsmSubtype=0
+ APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=256 acl=0 jobId=0 fsmType=0 fsmSubtype=0
+ APP_WorkQueue id=1 token=52 clientId=7 secondId=0 details=<App_VORNEXWorkQueueParam shareId="1" operation="2" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=52 clientId=8 secondId=0 details=<App_VORNEXWorkQueueParam shareId="2" operation="2" /> flags=0 queued=<time>
records: none
)"},
             {{1}, R"(- answer: true
- (7 more)
+ answer: false
+ rows: none
+ log:
+ error VornexShareCleanup: Error: Failed to get VORNEX Share for Subclient. ErrorCode [-1], ErrorStr [access to APP_VORNEXExportProps.id is prohibited]
)"},
             {{2},
              R"(- - APP_VORNEXExportProps id=1 shareName=one serverShareId=0 subclientId=40 vornexServerId=7 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=5 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- + APP_VORNEXExportProps id=1 shareName=one serverShareId=0 subclientId=40 vornexServerId=7 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=261 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- + APP_WorkQueue id=1 token=52 clientId=7 secondId=0 details=<App_VORNEXWorkQueueParam shareId="1" operation="2" /> flags=0 queued=<time>
- (1 more)
+ + APP_WorkQueue id=1 token=52 clientId=8 secondId=0 details=<App_VORNEXWorkQueueParam shareId="2" operation="2" /> flags=0 queued=<time>
+ log:
+ error VornexShareCleanup: Error: Failed to mark deleted the share [1]. ErrorStr [access to APP_VORNEXExportProps.status is prohibited]
+ error VornexShareCleanup: Deletion of VORNEX Network Share Id [1] failed
)"},
             {{3},
              R"(- - APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=0 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- + APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=256 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- + APP_WorkQueue id=2 token=52 clientId=8 secondId=0 details=<App_VORNEXWorkQueueParam shareId="2" operation="2" /> flags=0 queued=<time>
+ log:
+ error VornexShareCleanup: Error: Failed to mark deleted the share [2]. ErrorStr [access to APP_VORNEXExportProps.status is prohibited]
+ error VornexShareCleanup: Deletion of VORNEX Network Share Id [2] failed
)"}}));
    EXPECT_EQ(
        refused,
        byRead(
            {{{0}, R"(answer: true
rows:
- APP_VORNEXExportProps id=1 shareName=one serverShareId=0 subclientId=40 vornexServerId=7 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=5 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=0 acl=0 jobId=0 fsmType=0 fsmSubtype=0
+ APP_VORNEXExportProps id=1 shareName=one serverShareId=0 subclientId=40 vornexServerId=7 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=261 acl=0 jobId=0 fsmType=0 fsmSubtype=0
+ APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=256 acl=0 jobId=0 fsmType=0 fsmSubtype=0
+ APP_WorkQueue id=1 token=52 clientId=7 secondId=0 details=<App_VORNEXWorkQueueParam shareId="1" operation="2" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=52 clientId=8 secondId=0 details=<App_VORNEXWorkQueueParam shareId="2" operation="2" /> flags=0 queued=<time>
records: none
)"},
             {{1}, R"(- rows:
- (6 more)
+ rows: none
+ log:
+ error VornexShareCleanup: Error: Failed to mark deleted the share [1]. ErrorStr [write refused]
+ error VornexShareCleanup: Deletion of VORNEX Network Share Id [1] failed
+ error VornexShareCleanup: Error: Failed to mark deleted the share [2]. ErrorStr [write refused]
+ error VornexShareCleanup: Deletion of VORNEX Network Share Id [2] failed
)"},
             {{2},
              R"(- - APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=0 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- + APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=256 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- (2 more)
+ log:
+ error CWorkQueueRequest: Work item [52] for client [7] not queued: write refused
+ error VornexShareCleanup: Failed to insert WORK_TOKEN_VORNEX_EXPORT WorkQueue request for Client Id [7].
+ error VornexShareCleanup: Deletion of VORNEX Network Share Id [1] failed
+ error VornexShareCleanup: Error: Failed to mark deleted the share [2]. ErrorStr [write refused]
+ error VornexShareCleanup: Deletion of VORNEX Network Share Id [2] failed
)"},
             {{3},
              R"(- - APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=0 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- + APP_VORNEXExportProps id=2 shareName=two serverShareId=0 subclientId=40 vornexServerId=8 objectGUID= backupsetId=0 foreverShare=0 copyPrecedence=0 toTime=0 nfsClients= showDeleted=0 isReadOnly=0 customParam=NULL indexingBZ=0 status=256 acl=0 jobId=0 fsmType=0 fsmSubtype=0
- + APP_WorkQueue id=2 token=52 clientId=8 secondId=0 details=<App_VORNEXWorkQueueParam shareId="2" operation="2" /> flags=0 queued=<time>
+ log:
+ error VornexShareCleanup: Error: Failed to mark deleted the share [2]. ErrorStr [write refused]
+ error VornexShareCleanup: Deletion of VORNEX Network Share Id [2] failed
)"},
             {{4},
              R"(- + APP_WorkQueue id=2 token=52 clientId=8 secondId=0 details=<App_VORNEXWorkQueueParam shareId="2" operation="2" /> flags=0 queued=<time>
+ log:
+ error CWorkQueueRequest: Work item [52] for client [8] not queued: write refused
+ error VornexShareCleanup: Failed to insert WORK_TOKEN_VORNEX_EXPORT WorkQueue request for Client Id [8].
+ error VornexShareCleanup: Deletion of VORNEX Network Share Id [2] failed
)"}}));
}

}  // namespace vornex_share_cleanup_test
