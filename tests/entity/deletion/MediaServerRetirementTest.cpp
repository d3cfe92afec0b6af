/*
 * Exercises what has to happen before a media server can be deleted: finding the jobs that block
 * it, switching pruning off and on for its stores, and suspending jobs by waiting or by request.
 * Each test seeds rows, calls EntityDeletionHandlers on a WholeApp built for that one expression,
 * then compares the answer with the tables. Since the application is a temporary, what one call
 * leaves for the next is found in the database, in the settings file or in the sets and vectors
 * the test passes by reference.
 */
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace media_server_retirement_test {

// The initialiser runs during static initialisation, before a test body starts, so the scale is
// already in the environment when the handlers run. The final 1 makes setenv overwrite an
// inherited value; the constant just holds setenv's return code.
const int kFastPolls = setenv("KZ_NET_TIMEOUT_SCALE", "0.05", 1);

// Media server 5 ("bz-5") keeps corrupted sub-stores 71 and 72; media server
// 6 keeps 73. Job 301 reconstructs 73; job 300, when a test adds it, 72.
class MediaServerRetirementTest : public ServerDbTest {
protected:
    // Job 302 also works on a sub-store of host 5 but has opType 4 instead of 80, so a query that
    // ignores the type would report it. Job 300 has its sub-store row from the start, yet must not
    // count until its JMAdminJobInfoTable row exists.
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO IdxSIDBCorruptedSubStore (SubStoreId, HostClientId) VALUES (71, 5), (72, 5), (73, 6)");
        sql("INSERT INTO JMAdminJobInfoTable (jobId, opType) VALUES (301, 80), (302, 4)");
        sql("INSERT INTO IdxDDBReconJobSubStore (jobId, SubStoreId) VALUES (300, 72), (301, 73), (302, 71)");
    }

    // State 1 is still running for waitForJobsToSuspend, while 2 and 5 pass as stopped. The row
    // names no media server; the link to a host is made in MMMoveJobHost or through the
    // sub-stores.
    static void runningJob(long long jobId, int state = 1) {
        sql("INSERT INTO JMJobInfo (jobId, state) VALUES (?1, ?2)", {jobId, state});
    }
};

TEST_F(MediaServerRetirementTest, CommaLists) {
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).getCommaSeparatedListFromSet({}), "");
    // A std::set iterates in ascending order, so {3, 1} becomes 1,3 whatever order the caller
    // wrote. Messages that quote job lists can rely on that order.
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).getCommaSeparatedListFromSet({3, 1}), "1,3");
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).getCommaSeparatedListFromSet({42}), "42");
}

TEST_F(MediaServerRetirementTest, ReconstructionJobsOfTheHostsSubStores) {
    sql("INSERT INTO JMAdminJobInfoTable (jobId, opType) VALUES (300, 80)");
    // The stale 9 shows that the method replaces the vector's contents instead of appending to
    // them.
    std::vector<int> jobs{9};
    EXPECT_TRUE(EntityDeletionHandlers::of(WholeApp().app()).getDDReconJobListProcessingByAnBZ(5, jobs));
    EXPECT_EQ(jobs, std::vector<int>{300});
    // Host 7 keeps no sub-stores: that is a success with an empty list, and the 300 left by the
    // previous call has to go.
    EXPECT_TRUE(EntityDeletionHandlers::of(WholeApp().app()).getDDReconJobListProcessingByAnBZ(7, jobs));
    EXPECT_TRUE(jobs.empty());
}

// The checks run in a fixed order: storage pool, mount-path moves (kind 1), partition moves (kind
// 2), reconstructions. The first hit decides the answer, so a "before" case seeds blockers for two
// checks and expects only the earlier one to be reported.
TEST_F(MediaServerRetirementTest, DeletabilityInTheOrderOfTheChecks) {
    struct Case {
        const char* name;
        std::string setup;
        int code;
        std::string text;
    };
    // The order of the last two cases matters: the loop does not clear MMGlusterHost, so the pool
    // row stays once inserted, and the final case drops the table altogether. A new case belongs
    // above them. In the partition case, 411 is inserted before 410 but reported after it, and its
    // state 3 counts as running where state 5 does not.
    const Case cases[] = {
        {"nothing running", "", 0, ""},
        {"another host's moves only",
         "INSERT INTO MMMoveJobHost (jobId, kind, ClientId) VALUES (400, 1, 6), (401, 2, 6); INSERT INTO JMJobInfo "
         "(jobId, state) VALUES (400, 1), (401, 1)",
         0, ""},
        {"a finished move",
         "INSERT INTO MMMoveJobHost VALUES (402, 1, 5); INSERT INTO JMJobInfo (jobId, state) VALUES (402, 5)", 0, ""},
        {"reconstruction of a kept sub-store", "INSERT INTO JMAdminJobInfoTable (jobId, opType) VALUES (300, 80)",
         Msg::DeduplicationReconstructionJobsRunning,
         "Deduplication database reconstruction jobs [300] are running on the media server [bz-5]."},
        {"partition moves before reconstructions",
         "INSERT INTO MMMoveJobHost VALUES (411, 2, 5), (410, 2, 5); INSERT INTO JMJobInfo (jobId, state) VALUES "
         "(410, 1), (411, 3); INSERT INTO JMAdminJobInfoTable (jobId, opType) VALUES (300, 80)",
         Msg::PartitionMoveJobsRunning, "Partition move jobs [410,411] are running on the media server [bz-5]."},
        {"mount-path moves before partition moves",
         "INSERT INTO MMMoveJobHost VALUES (420, 1, 5), (421, 2, 5); INSERT INTO JMJobInfo (jobId, state) VALUES "
         "(420, 1), (421, 1)",
         Msg::MountPathMoveJobsRunning, "Mount path move jobs [420] are running on the media server [bz-5]."},
        {"a storage pool before any job",
         "INSERT INTO MMGlusterHost VALUES (5); INSERT INTO MMMoveJobHost VALUES (430, 1, 5); INSERT INTO JMJobInfo "
         "(jobId, state) VALUES (430, 1)",
         Msg::MediaServerInBrastowPool, "The media server is still part of a Brastow storage pool."},
        {"a check that cannot run", "DROP TABLE MMGlusterHost", 259,
         "The media server's deletion checks could not be run."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM JMJobInfo");
        sql("DELETE FROM MMMoveJobHost");
        // Just job 300 is removed here; 301 and 302 from SetUp must stay as the rows that do not
        // block host 5.
        sql("DELETE FROM JMAdminJobInfoTable WHERE jobId = 300");
        size_t from = 0;
        // Runs the setup one statement at a time, cutting at "; ". For the finished move the first
        // cut is at 44, so the next statement starts at 46; the last piece ends at the text's
        // size, which puts from past it and ends the loop. An empty setup never enters. A "; "
        // inside a quoted value would be cut too.
        for (size_t end; from < c.setup.size(); from = end + 2) {
            end = c.setup.find("; ", from);
            if (end == std::string::npos) end = c.setup.size();
            sql(c.setup.substr(from, end - from));
        }
        EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).canDeleteBZ(5, "bz-5"), std::make_tuple(c.code, c.text));
    }
}

TEST_F(MediaServerRetirementTest, PruningOffThenOnAgain) {
    // 536870913 is 536870912 + 1, that is bit 29 and bit 0. Bit 29 is the one switched off and on
    // here, so stores 1 and 3 start with it and store 2 does not; bit 0 must survive.
    sql("INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName, Flags) VALUES (1, 'store-1', 536870913), "
        "(2, 'store-2', 1), (3, 'store-3', 536870912)");
    std::set<int> disabled;
    // Starts as true so that the call has to reset it.
    bool anyDisabled = true;
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app())
                  .disablePruningOnStoresForBZDeletion({2}, disabled, 5, 1, anyDisabled),
              0);
    EXPECT_FALSE(anyDisabled);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 0) << "nothing changed, nothing audited";
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).enablePruningOnStoresForBZDeletion({}, 1), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 0);

    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app())
                  .disablePruningOnStoresForBZDeletion({1, 2, 3}, disabled, 5, 1, anyDisabled),
              1);
    EXPECT_TRUE(anyDisabled);
    EXPECT_EQ(disabled, (std::set<int>{1, 3}));
    // Stores 1, 2 and 3 now hold 1, 1 and 0, hence 2.
    EXPECT_EQ(number("SELECT SUM(Flags) FROM IdxSIDBStore"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits WHERE operation = 0x54000292 AND entityType = 11 AND "
                     "entityId = 5"),
              1);

    // Passing the set that was filled while disabling keeps store 2 out: its pruning was off
    // beforehand and must stay off. This call adds the second audit row.
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).enablePruningOnStoresForBZDeletion(disabled, 1), 1);
    EXPECT_EQ(number("SELECT Flags FROM IdxSIDBStore WHERE SIDBStoreId = 1"), 536870913);
    EXPECT_EQ(number("SELECT Flags FROM IdxSIDBStore WHERE SIDBStoreId = 2"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits WHERE operation = 0x54000292"), 2);
}

TEST_F(MediaServerRetirementTest, PruningOffStopsAtAMissingStoreAndAuditsWhatChanged) {
    sql("INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName, Flags) VALUES (1, 'store-1', 536870912)");
    std::set<int> disabled;
    bool anyDisabled = false;
    // The set yields 1 before 9, so store 1 is already changed when the missing store ends the
    // run.
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app())
                  .disablePruningOnStoresForBZDeletion({1, 9}, disabled, 5, 1, anyDisabled),
              0);
    EXPECT_EQ(disabled, std::set<int>{1}) << "the caller turns these back on";
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits WHERE operation = 0x54000292"), 1);
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).enablePruningOnStoresForBZDeletion({1, 9}, 1), 0);
}

TEST_F(MediaServerRetirementTest, WaitingForJobsToSuspend) {
    runningJob(500);
    runningJob(501, 5);
    runningJob(502, 2);
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).waitForJobsToSuspend("", 0), 0);
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).waitForJobsToSuspend("501,502", 0), 0);
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).waitForJobsToSuspend("500,501", 0), 2002);
    // 261 stands for a refused list as well as for a failed read; the three rows counted next show
    // that the text after the semicolon was not executed.
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).waitForJobsToSuspend("500;DROP TABLE JMJobInfo", 1), 261);
    EXPECT_EQ(number("SELECT COUNT(*) FROM JMJobInfo"), 3);
    sql("ALTER TABLE JMJobInfo RENAME TO JMJobInfoAway");
    EXPECT_EQ(EntityDeletionHandlers::of(WholeApp().app()).waitForJobsToSuspend("500", 0), 261);
}

// A job list that is no comma list of job ids is refused before any read:
// an empty entry, one with a character other than a digit, one too long for
// a job id.
TEST_F(MediaServerRetirementTest, AJobListThatIsNoCommaListIsRefused) {
    // With job 500 running, a list read in part, such as the first entry of 500,x1, would reach a
    // running job instead of giving 261.
    runningJob(500);
    for (const char* list : {",501", "500,,501", "500,x1", "5a", "-5", "500, 501", "1234567890123456789"}) {
        SCOPED_TRACE(list);
        // Taken anew for each list, so the comparison holds just that call's log line.
        const RowSnapshot before = RowSnapshot::take();
        const int result = EntityDeletionHandlers::of(WholeApp().app()).waitForJobsToSuspend(list, 0);
        EXPECT_EQ(outcomeText("result " + std::to_string(result) + "\n", before.changesTo(RowSnapshot::take())),
                  "result 261\nrows: none\nrecords: none\nlog:\nerror waitForJobsToSuspend: Invalid job list [" +
                      std::string(list) + "]\n");
    }
    const RowSnapshot before = RowSnapshot::take();
    // Eighteen digits always fit a signed 64-bit integer, whose maximum has nineteen. The job has
    // no row, so it counts as not running: the result is 0 and the logged list is empty.
    const int result = EntityDeletionHandlers::of(WholeApp().app()).waitForJobsToSuspend("123456789012345678", 0);
    EXPECT_EQ(outcomeText("result " + std::to_string(result) + "\n", before.changesTo(RowSnapshot::take())),
              R"(result 0
rows: none
records: none
log:
error waitForJobsToSuspend: Waiting to suspend the running jobs [].
)") << "eighteen digits are a job id";
}

TEST_F(MediaServerRetirementTest, ForcedSuspensionSubmitsTheStopTwice) {
    const std::string previous = KZPlatformInfo::settingsFile();
    // An empty set succeeds even without a server host name, because there is nothing to submit.
    EXPECT_TRUE(EntityDeletionHandlers::of(WholeApp().app()).forceSuspendJobs({}, "retiring"));
    EXPECT_FALSE(EntityDeletionHandlers::of(WholeApp().app()).forceSuspendJobs({7}, "retiring"))
        << "no server host name: no job control";
    const std::string file = tempDir().file("platform.ini");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it becomes the settings file.
    std::ofstream(file) << "[Base]\nsHostName = server\n";
    KZPlatformInfo::setSettingsFile(file);
    EXPECT_TRUE(EntityDeletionHandlers::of(WholeApp().app()).forceSuspendJobs({9, 7}, "retiring"));
    // The settings file is a static setting and would carry over into later tests, so it is put
    // back before the results are read.
    KZPlatformInfo::setSettingsFile(previous);
    EXPECT_EQ(number("SELECT COUNT(DISTINCT requestId) FROM JMJobControlRequest"), 2);
    // Two jobs in each of two requests make four rows.
    EXPECT_EQ(number("SELECT COUNT(*) FROM JMJobControlRequest WHERE operation = 1 AND reason = 'retiring' AND "
                     "jobId IN (7, 9)"),
              4);
}

}  // namespace media_server_retirement_test
