// Whether file-replication pairs of a client are active, as the source or as
// the destination host; a failed query counts as active.

#include "entity/browse/EntityBrowseHandlers.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace replication_pairs_active_test {

// Client 5 (alpha) with FLR subclient 40 of backup set 30, and client 6
// (beta) named as the destination host of backup set 31, whose subclient 41
// of client 7 has no FLR in its name: client 7 is no source.
class ReplicationPairsActive : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(5, "alpha");
        seedClient(6, "beta");
        seedClient(7, "gamma");
        seedBackupSet(30, "source-set");
        seedBackupSet(31, "dest-set");
        seedSubclient(5, 84, 1, 30, "FLR-source").id(40);
        seedSubclient(7, 84, 1, 31, "replica").id(41);
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) "
            "VALUES (31, 'FLR Destination HostId', 7, '6', 0)");
    }

    static void pairState(int pair, int state) {
        sql("DELETE FROM APP_ScReplicationPair WHERE pairId = ?1", {pair});
        sql("INSERT INTO APP_ScReplicationPair (pairId, propType, intVal, modified) VALUES (?1, 1, ?2, 0)",
            {pair, state});
    }

    // The answer for `client` with the run's whole outcome.
    static std::string active(unsigned long client) {
        const RowSnapshot before = RowSnapshot::take();
        WholeApp whole;
        const bool running = EntityBrowseHandlers::of(whole.app()).checkFLRJobsRunning(client);
        return outcomeText(std::string("active: ") + (running ? "yes" : "no") + "\n",
                           before.changesTo(RowSnapshot::take()));
    }
};

// The pairs' states that count, on each side: 0, 6, 9 or none are at rest;
// a deleted or uninstalled subclient's pair does not count.
TEST_F(ReplicationPairsActive, ActivePairsOnEitherSide) {
    const std::string yes = "active: yes\nrows: none\nrecords: none\n", no = "active: no\nrows: none\nrecords: none\n";
    const struct {
        const char* what;
        int sourceState, destState;  // -1: no pair row
        int sourceStatus;            // subclient 40's status
        std::string alpha, beta;
    } cases[] = {
        {"no pairs", -1, -1, 0, no, no},
        {"a source pair running", 2, -1, 0, yes, no},
        {"source pairs at rest", 0, -1, 0, no, no},
        {"state 6 is at rest", 6, -1, 0, no, no},
        {"state 9 is at rest", 9, -1, 0, no, no},
        {"a deleted source subclient", 2, -1, 4, no, no},
        {"an uninstalled source subclient", 2, -1, 2, no, no},
        {"a destination pair running", -1, 3, 0, no, yes},
        {"a destination pair at rest", -1, 6, 0, no, no},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_ScReplicationPair");
        if (c.sourceState >= 0) pairState(40, c.sourceState);
        if (c.destState >= 0) pairState(41, c.destState);
        sql("UPDATE APP_Application SET subclientStatus = ?1 WHERE id = 40", {c.sourceStatus});
        EXPECT_EQ(active(5), c.alpha);
        EXPECT_EQ(active(6), c.beta);
        EXPECT_EQ(active(7), no) << "gamma is neither a source nor the destination host";
    }
}

// Each read of the check failing in turn: a query that fails counts as
// active pairs, logged naming its side.
TEST_F(ReplicationPairsActive, AFailedQueryCountsAsActive) {
    const AnswerText check = [] {
        WholeApp whole;
        return std::string("active: ") + (EntityBrowseHandlers::of(whole.app()).checkFLRJobsRunning(6) ? "yes" : "no") +
               "\n";
    };
    const DeniedRun whole = runWithReadDenied(0, check, outcomeText);
    std::map<int, std::string> outcomes;
    for (int nth = 0; nth <= whole.reads; ++nth) outcomes[nth] = runWithReadDenied(nth, check, outcomeText).outcome;
    EXPECT_EQ(outcomes, byRead({{{0}, R"(active: no
rows: none
records: none
)"},
                                {{1}, R"(active: yes
rows: none
records: none
log:
error EvAppMgr::checkFLRJobsRunning: Unable to check if FLR jobs are running for src client, errorcode [23]
)"},
                                {{2}, R"(active: yes
rows: none
records: none
log:
error EvAppMgr::checkFLRJobsRunning: Unable to check if FLR jobs are running, errorcode [23]
)"}}));
}

}  // namespace replication_pairs_active_test
