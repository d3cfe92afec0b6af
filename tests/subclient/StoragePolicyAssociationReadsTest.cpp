/*
 * Moves subclients to other storage policies in a seeded database and compares the result, the
 * answer, the log and the changed rows with one exact expected text. A test seeds its rows, takes
 * a row snapshot, calls addStoragePoliciesForSubclient through a small helper and joins the answer
 * with the row differences. ReadsDeniedInTurn then repeats a move with one database read refused
 * at a time, so its expected text also fixes the number and order of the reads. In the second and
 * third tests each case starts from the rows the case before it left, so reordering cases changes
 * policy and row ids in the texts.
 */
#include "subclient/EvSubClient.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace storage_policy_association_reads_test {

// Beside "docs" (on policies 1 and 1): policies 4 "Silver Policy" and 5 "Log
// Policy", an Oracle subclient "ora" whose data policy 3 names log policy 5,
// and "docs"'s jobs pending on its old policy.
class StoragePolicyAssociationReadsTest : public SubclientEditFixture {
protected:
    // The base set-up has to run first, because the rows added here join its own: the UPDATE at
    // the end changes policy 3, which is not seeded in this method. It runs anew before each test,
    // which is why the queue row ids in the expected texts start at 1 again in each of them.
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedStoragePolicy(4, "Silver Policy");
        seedStoragePolicy(5, "Log Policy");
        // Both policies start at 1, so a move to policies 3 and 5 changes both columns of the row.
        // The numbers 5, 22 and 31 come back in the expected texts as clientId, appTypeId and
        // backupSet; the agent type 22 sets this subclient apart from "docs", which has 33.
        seedSubclient(5, 22, KZ_DEFAULT_INSTANCE_ID, 31, "ora").dataPolicy(1).logPolicy(1);
        // The id is read back by name instead of being assumed, so the name "ora" has to stay
        // unique among the subclients. The expected texts do spell the id out as 6, so seeding
        // another subclient before this one would change them.
        oracle = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'ora'"));
        // Gives the database agent case its log policy: a move of "ora" to data policy 3 with log
        // policy 0 ends with logArchGrpID=5 because of this row.
        sql("UPDATE archGroup SET logSP = 5 WHERE id = 3");
    }

    // The move of `subclient` to `data` and `log`: its result, the reason it
    // keeps for its caller, the old data policy it gives back and its answer.
    static std::string move(uint32_t subclient, int data, int log) {
        // New objects for each call, so that neither a kept reason nor a looked-up id from an
        // earlier move can show in the next text. This matters because ReadsDeniedInTurn calls the
        // helper once for each refused read.
        EvSubClient sc;
        ApplicationId app(2, subclient);
        // The lookup makes database reads of its own, so it can be refused too: the text then says
        // found 23, where a good lookup says found 0. The move is still attempted after a failed
        // lookup, and the expected texts show it giving result 0 and changing no rows.
        const int found = app.getApplicationId();
        // The value -7 is a marker that is no policy id here. When it is still in the text, the
        // call returned without writing the old data policy, as in the refused moves; a move that
        // went through shows the real one, for example 1.
        int result = 0, oldData = -7;
        Envelope env;
        env->userId = kAdmin;
        // The lambda writes result and oldData through references, so both are read only after run
        // has come back with the reply. The false passed before &oldData is the place where
        // moveResetting, in the last test, passes its reset flag.
        const Reply reply = env.run([&](MessageInfo* info) {
            result = sc.addStoragePoliciesForSubclient(info, 2, &app, data, log, false, &oldData, nullptr, true);
        });
        // Refusals reach the caller in two ways, and the text keeps them apart. A failed lookup of
        // the subclient leaves its reason between the brackets after "kept" and sends no reply,
        // while a policy that cannot be read leaves the brackets empty and puts its message in the
        // reply.
        return "found " + std::to_string(found) + ", result " + std::to_string(result) + ", old data policy " +
               std::to_string(oldData) + ", kept [" + sc.m_responseText.data() + "]\n" + legacyAnswerText(0, reply);
    }

    // Filled by SetUp; a test can rely on it, but code that runs before SetUp would see 0.
    uint32_t oracle = 0;
};

// Each read of a move refused in turn: a read the move cannot do without
// refuses it and keeps nothing; the clean-ups of the old policy that follow
// the move are logged and the move stands.
TEST_F(StoragePolicyAssociationReadsTest, EachReadOfAMoveRefusedInTurn) {
    // One move with two expected texts: the first for the move left alone, the second for the same
    // move repeated with its reads refused one after another.
    struct Case {
        const char* what;
        // A selector and not a subclient id: 0 stands for "docs" and any other value for "ora".
        // The loop turns it into the real id.
        uint32_t subclient;
        // A log policy of 0 names none. For "ora" the move then takes the one its data policy
        // names, so data 3 and log 0 end as 3 and 5. That costs one more archGroup read than the
        // "docs" case, 16 reads in all against 15.
        int data, log;
        // Rows that changed appear as a "-" line with the old values and a "+" line with the new
        // ones; a row that is only added has just the "+" line. Times of the run are written as
        // <time>, so the text does not depend on the clock.
        const char* moved;
        // Each numbered entry gives the position of the refused read and its table, then an
        // outcome number. An outcome is written out in full where it first appears and only by
        // number afterwards: "9 archGroup: outcome #1" means that refusing the ninth read gave the
        // same text as refusing the first. A read added to or dropped from the move shifts the
        // numbers of the entries after it.
        const char* runs;
    };
    // For "docs", refusing reads 3 to 6 stops the move with no changed rows, refusing read 8 only
    // adds a log line, and refusing another read ends as outcome #1, the plain move. For "ora" the
    // stopping reads are 3 to 7. The policy check logged as 2 comes first and still shows
    // LogSP[0]; read 6 then fetches the log policy, and the check logged as 1 follows with
    // LogSP[5]. A refused read 6 has its own message, which names the data policy whose log policy
    // was wanted.
    const Case cases[] = {
        {"a file system to other data and log policies", 0, 4, 5, R"(found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)",
         R"(1 APP_Application: outcome #1
found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
2 APP_InstanceName: outcome #1
3 APP_Application: outcome #2
found 23, result 0, old data policy -7, kept [access to APP_Application.id is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
4 APP_InstanceName: outcome #3
found 23, result 0, old data policy -7, kept [access to APP_InstanceName.name is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
5 archGroup: outcome #4
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[5], DataSP[4], LogSP[5]
6 archGroup: outcome #5
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[5], DataSP[4], LogSP[5]
7 SMDataSetToSubClientMap: outcome #1
8 JMJobStats: outcome #6
found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
9 archGroup: outcome #1
10 archGroup: outcome #1
11 APP_Application: outcome #1
12 APP_SubClientProp: outcome #1
13 APP_AdvanceSettings: outcome #1
14 archGroup: outcome #1
15 archGroup: outcome #1
)"},
        {"a database agent to the log policy its data policy names", 1, 3, 0,
         R"(found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)",
         R"(1 APP_Application: outcome #1
found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
2 APP_InstanceName: outcome #1
3 APP_Application: outcome #2
found 23, result 0, old data policy -7, kept [access to APP_Application.id is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
4 APP_InstanceName: outcome #3
found 23, result 0, old data policy -7, kept [access to APP_InstanceName.name is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
5 archGroup: outcome #4
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[0]
6 archGroup: outcome #5
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The log storage policy that goes with the storage policy [Gold Policy] could not be read.
rows: none
records: none
log:
error EvSubClient::addStoragePoliciesForSubclient: Error: Failed to get log storage policy for the subclient[6], old data storage policy[1], new data storage policy[3], old log storage policy[1]  
7 archGroup: outcome #6
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[5]
8 SMDataSetToSubClientMap: outcome #1
9 JMJobStats: outcome #7
found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=ora subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
10 archGroup: outcome #1
11 archGroup: outcome #1
12 APP_Application: outcome #1
13 APP_SubClientProp: outcome #1
14 APP_AdvanceSettings: outcome #1
15 archGroup: outcome #1
16 archGroup: outcome #1
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t subclient = c.subclient == 0 ? docs : oracle;
        // Has to be made before the plain move below. That move puts "docs" on policy 4, yet the
        // expected runs all start from policy 1, the state at this point. The second case also
        // adds its queue row as id 1, so it relies on the first case's rows being gone by then.
        ReadsDeniedInTurn runs;
        const RowSnapshot before = RowSnapshot::take();
        const std::string answer = move(subclient, c.data, c.log);
        // The second snapshot is taken here, after the move has returned, and compared with the
        // one taken before it. The answer and the row changes are checked as one string, so an
        // unexpected change in a row fails the case even when the answer is right.
        EXPECT_EQ(wholeOutcome(answer, before.changesTo(RowSnapshot::take())), c.moved);
        // The lambda repeats exactly the arguments of the plain move, so outcome #1 can be
        // compared by eye with the text of the move that had no read refused.
        EXPECT_EQ(runs.outcomes([&] { return move(subclient, c.data, c.log); }), c.runs);
    }
}

// An endpoint subclient marked foreign takes its pending materialize jobs to
// its new data policy (not those taken off, nor its catalog jobs, nor another
// subclient's); one not marked, or marked off, leaves them; a refused update
// of the jobs is logged and the move stands.
TEST_F(StoragePolicyAssociationReadsTest, AForeignEndpointSubclientTakesItsPendingJobsAlong) {
    // Starts on policies 1 and 1 like "ora", but with agent type 127. The first case can then show
    // both policies changing, from 1 and 1 to 4 and 5.
    seedSubclient(5, 127, KZ_DEFAULT_INSTANCE_ID, 31, "laptop").dataPolicy(1).logPolicy(1);
    // The id is used both for the rows seeded below and for the moves. In the expected texts it is
    // 7, one after the id of "ora", since SetUp seeds that one first.
    const uint32_t laptop =
        static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'laptop'"));
    // Four jobs on policy 1, of which only job 80 may follow the move. Each of the others differs
    // from it in one column: 81 is disabled, 82 has kind 2, and 83 belongs to "docs". If a changed
    // condition let one of them through, an extra pair of AMPendingSnapJob lines would appear in
    // the text.
    sql("INSERT INTO AMPendingSnapJob (jobId, appId, archGroupId, kind, disabled) VALUES (80, ?1, 1, 1, 0), "
        "(81, ?1, 1, 1, 1), (82, ?1, 1, 2, 0), (83, ?2, 1, 1, 0)",
        {laptop, docs});
    // Sets the mark of the laptop to a given value; a null pointer leaves it with no mark at all,
    // which is a different state from a mark of "0".
    auto mark = [&](const char* value) {
        // Deletes before inserting, so at most one mark exists however often this is called. The
        // delete goes by attribute name alone and takes the mark from every subclient, which does
        // no harm here because only the laptop is given one.
        sql("DELETE FROM APP_SubClientProp WHERE attrName = 'EDCForeignSubClient'");
        if (value)
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, 'EDCForeignSubClient', 7, ?2, 1, 0)",
                {laptop, value});
    };
    // One move of the laptop and the text expected of it. The log policy is not part of the case:
    // the loop passes 5 each time.
    struct Case {
        const char* what;
        // Changes the database before the move. Its effect stays for the cases after it, so the
        // last case is still marked foreign although its own function only creates a trigger.
        std::function<void()> world;
        // Has to differ from the policy the previous case left, or the move would have no change
        // of data policy to show.
        int data;
        const char* outcome;
    };
    // The data policy goes from 1 to 4, 3, 4 and 3 again, and each text names the previous one as
    // the old data policy. Job 80 stays on policy 1 through the first two moves. The third takes
    // it straight from 1 to 4 although the subclient itself comes from 3, so a job follows by its
    // subclient and not by matching the old policy. In the last case the job stays on 4 while the
    // subclient goes on to 3.
    const Case cases[] = {
        {"not marked", [&] { mark(nullptr); }, 4, R"(found 0, result 1, old data policy 1, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"marked off", [&] { mark("0"); }, 3, R"(found 0, result 1, old data policy 4, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"marked foreign", [&] { mark("1"); }, 4, R"(found 0, result 1, old data policy 3, kept []
answer: legacy, result 0
no reply
rows:
- AMPendingSnapJob jobId=80 appId=7 archGroupId=1 kind=1 disabled=0 disabledBy=0
+ AMPendingSnapJob jobId=80 appId=7 archGroupId=4 kind=1 disabled=0 disabledBy=0
- APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"marked foreign, the jobs' update refused",
         [&] {
             // RAISE(ABORT) makes any update of a job row fail with the text 'kept', which the
             // expected log repeats. Reads of the table still work, so the case tests a refused
             // write and not a refused read.
             sql("CREATE TRIGGER keep_jobs BEFORE UPDATE ON AMPendingSnapJob BEGIN SELECT RAISE(ABORT, 'kept'); END");
         },
         3, R"(found 0, result 1, old data policy 4, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error StoragePolicyMoves: Writing storage-policy rows failed: kept
error EvSubClient::addStoragePoliciesForSubclient: Error [19] returned from AMMaterializeSnapshotProp::pickForeignJobs.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.world) c.world();
        forgetRecords();
        // Taken after the case has prepared its rows, so that the mark it inserts or deletes is
        // not reported as a change made by the move.
        const RowSnapshot before = RowSnapshot::take();
        // After the first case the subclient is already on log policy 5, so from then on only
        // dataArchGrpID differs between the old and the new row.
        const std::string answer = move(laptop, c.data, 5);
        const std::string actual = wholeOutcome(answer, before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(actual, c.outcome);
    }
    // Marked foreign, each read of a move back to policy 1 refused in turn.
    sql("DROP TRIGGER keep_jobs");
    // The trigger has to be gone by now, or the job update would fail in each run and hide what a
    // refused read does. The laptop stands on policies 3 and 5, is still marked foreign, and has
    // job 80 on policy 4.
    ReadsDeniedInTurn runs;
    // Log policy 1 and not 5 this time, so both policy columns change and job 80 goes from 4 back
    // to 1. Each run that succeeds adds its queue row as id 5, which shows that the runs do not
    // build on one another.
    const std::string each = runs.outcomes([&] { return move(laptop, 1, 1); });
    // Reads 3 to 6 stop the move, as they do for "docs" in the first test. Refusing read 13 or 14
    // lets the subclient move but leaves job 80 where it was, with nothing logged: a mark that
    // cannot be read counts as no mark. Refusing read 8, 9 or 10 logs an error, and the job still
    // moves.
    EXPECT_EQ(each, R"(1 APP_Application: outcome #1
found 0, result 1, old data policy 3, kept []
answer: legacy, result 0
no reply
rows:
- AMPendingSnapJob jobId=80 appId=7 archGroupId=4 kind=1 disabled=0 disabledBy=0
+ AMPendingSnapJob jobId=80 appId=7 archGroupId=1 kind=1 disabled=0 disabledBy=0
- APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
2 APP_InstanceName: outcome #1
3 APP_Application: outcome #2
found 23, result 0, old data policy -7, kept [access to APP_Application.id is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
4 APP_InstanceName: outcome #3
found 23, result 0, old data policy -7, kept [access to APP_InstanceName.name is prohibited]
answer: legacy, result 0
no reply
rows: none
records: none
5 archGroup: outcome #4
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[1], LogSP[1]
6 archGroup: outcome #5
found 0, result 0, old data policy -7, kept []
answer: legacy, result 0
status code 0: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[1], LogSP[1]
7 SMDataSetToSubClientMap: outcome #1
8 archGroupSnapProp: outcome #6
found 0, result 1, old data policy 3, kept []
answer: legacy, result 0
no reply
rows:
- AMPendingSnapJob jobId=80 appId=7 archGroupId=4 kind=1 disabled=0 disabledBy=0
+ AMPendingSnapJob jobId=80 appId=7 archGroupId=1 kind=1 disabled=0 disabledBy=0
- APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
9 archGroupSnapProp: outcome #6
10 JMJobStats: outcome #7
found 0, result 1, old data policy 3, kept []
answer: legacy, result 0
no reply
rows:
- AMPendingSnapJob jobId=80 appId=7 archGroupId=4 kind=1 disabled=0 disabledBy=0
+ AMPendingSnapJob jobId=80 appId=7 archGroupId=1 kind=1 disabled=0 disabledBy=0
- APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to <read> is prohibited
11 archGroup: outcome #1
12 archGroup: outcome #1
13 APP_Application: outcome #8
found 0, result 1, old data policy 3, kept []
answer: legacy, result 0
no reply
rows:
- APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=5 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=127 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=laptop subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
14 APP_SubClientProp: outcome #8
15 APP_AdvanceSettings: outcome #1
16 archGroup: outcome #1
17 archGroup: outcome #1
)");
}

// With the console's pop-up setting on, a move asked to reset the backup
// times removes the full and incremental reference times, and a subclient of
// snap backups converts its next job to a full one; a turbo subclient, a
// move not asked to reset and the setting off keep them.
TEST_F(StoragePolicyAssociationReadsTest, APopUpSettingResetsTheBackupTimesOfAMove) {
    // Differs from the move helper of the fixture in that the caller chooses the reset flag, the
    // log policy is always 0, and neither the lookup result nor the old data policy goes into the
    // text. Two refusals that differ only in the lookup's reason therefore share one outcome here,
    // as reads 3 and 4 do in the last expected text.
    auto moveResetting = [&](uint32_t subclient, int data, bool reset) {
        EvSubClient sc;
        ApplicationId app(2, subclient);
        // The returned code is dropped, but the call is still needed because it looks the
        // subclient up before the move. When it is refused, the move gives result 0 and changes no
        // rows.
        app.getApplicationId();
        int oldData = 0;
        Envelope env;
        env->userId = kAdmin;
        int result = 0;
        const Reply reply = env.run([&](MessageInfo* info) {
            // With log policy 0 this file system subclient keeps its own log policy: logArchGrpID
            // stays 1 even on data policy 3, which names 5. The Oracle subclient of the first test
            // takes over the 5 in the same situation.
            result = sc.addStoragePoliciesForSubclient(info, 2, &app, data, 0, reset, &oldData, nullptr, false);
        });
        return "result " + std::to_string(result) + "\n" + legacyAnswerText(0, reply);
    };
    // Adds a property of "docs" with modified 0, which marks it as current. A reset does not
    // delete such a row but writes the time into modified, so the row stays in the table and a
    // later reset passes it over. Calling this again with the same name adds a second row.
    auto property = [&](const char* name, const char* value) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, ?2, 7, ?3, 1, 0)",
            {docs, name, value});
    };
    // One move of "docs" and its expected text. As in the test before, the database changes of a
    // case remain for the cases after it.
    struct Case {
        const char* what;
        // May be empty, which means that the case runs on the rows left by the one before it.
        std::function<void()> world;
        int data;
        bool reset;
        const char* outcome;
    };
    // The data policy goes from 1 to 4, 3, 4 and 3. The first two cases each lack one condition,
    // the setting or the request, and leave the two backup times as they are. The third has both:
    // it closes property rows 2 and 3 and adds rows 4, 5 and 6, which hold the reason for clearing
    // and the order to make the next job a full one, with its reason.
    const Case cases[] = {
        {"the setting off",
         [&] {
             // The three properties get ids 1, 2 and 3 in this order, and the third case's text
             // depends on that. The first one makes this a subclient of snap backups, without
             // which no conversion to a full job would be expected.
             property("EnableSnapBackups", "1");
             property("BackupTime:1", "1690000000");
             property("BackupTime:2", "1690500000");
         },
         4, true, R"(result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"the setting on, no reset asked",
         [&] {
             // Until this row is inserted the setting is off simply because it does not exist. No
             // later step removes it, so it is on for the remaining cases and for the refused
             // reads at the end.
             sql("INSERT INTO APP_AdvanceSettings (keyName, relativePath, type, value, enabled, deleted, entityType, "
                 "entityId) VALUES ('bEnablePopUpMessageDuringStoragePolicyChange', 'OstrandDB.Console', 'BOOLEAN', "
                 "'true', 1, 0, 3, 2)");
         },
         3, false, R"(result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"the setting on, a reset asked", {}, 4, true, R"(result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=2 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=5 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=5 attrName=BackupTime:2 attrType=7 attrVal=1690500000 created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=5 attrName=ReasonForClearBackupTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=5 attrName=ConvertNextJobToFull attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=5 attrName=ConvertNextJobToFullReason attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"the setting on, a turbo subclient", [&] { property("SubClientTurbo", "1"); }, 3, true, R"(result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test for emptiness is needed: the third case has no function, and calling an empty
        // std::function throws std::bad_function_call.
        if (c.world) c.world();
        forgetRecords();
        // Comes after the preparation of the case, so the properties and the setting it inserts
        // stay out of the text and only rows written by the move are listed.
        const RowSnapshot before = RowSnapshot::take();
        const std::string answer = moveResetting(docs, c.data, c.reset);
        const std::string actual = wholeOutcome(answer, before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(actual, c.outcome);
    }
    // With the setting on and a reset asked, each read of a move of a subclient
    // that is no turbo one refused in turn.
    sql("DELETE FROM APP_SubClientProp WHERE attrName = 'SubClientTurbo'");
    // Puts back a current full backup time, because the third case closed the earlier one. It
    // becomes row 8, after the turbo property took id 7. No new BackupTime:2 is added, so the
    // incremental step finds no current row to close, and the texts show row 8 as the only time
    // that changes.
    property("BackupTime:1", "1690000000");
    // Made after the rows above are in place, so that each refused run starts with row 8 current
    // and "docs" on data policy 3.
    ReadsDeniedInTurn runs;
    const std::string each = runs.outcomes([&] { return moveResetting(docs, 4, true); });
    // Reads 3 to 5 stop the move; it stands whichever other read is refused. Refusing read 11, the
    // setting, counts as the setting being off: the time is kept and nothing is logged. Refusing
    // read 12 keeps the time as well but logs an error. From read 13 on row 8 is closed in each
    // run, and the log names the step that failed: full, incremental or the conversion. No run
    // adds the reason and conversion rows, since the third case left them in place.
    EXPECT_EQ(each, R"(1 APP_Application: outcome #1
result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
2 APP_InstanceName: outcome #1
3 APP_Application: outcome #2
result 0
answer: legacy, result 0
no reply
rows: none
records: none
4 APP_InstanceName: outcome #2
5 archGroup: outcome #3
result 0
answer: legacy, result 0
status code 0: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[5], DataSP[4], LogSP[0]
6 SMDataSetToSubClientMap: outcome #1
7 archGroupSnapProp: outcome #4
result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to <read> is prohibited
8 archGroupSnapProp: outcome #4
9 APP_Application: outcome #1
10 APP_SubClientProp: outcome #1
11 APP_AdvanceSettings: outcome #5
result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
12 APP_SubClientProp: outcome #6
result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::addStoragePoliciesForSubclient: Failed to remove full backup reference time for ApplicationId, error [-1]
13 APP_SubClientProp: outcome #7
result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::addStoragePoliciesForSubclient: Failed to remove full backup reference time for ApplicationId, error [23]
14 APP_SubClientProp: outcome #8
result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::addStoragePoliciesForSubclient: Failed to remove incr backup reference time for ApplicationId, error [23]
15 APP_SubClientProp: outcome #8
16 APP_SubClientProp: outcome #9
result 1
answer: legacy, result 0
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=5 attrName=BackupTime:1 attrType=7 attrVal=1690000000 created=1 modified=<time> hjpId=0
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvSubClient::addStoragePoliciesForSubclient: Failed to set convert next job to full for ApplicationId, error [23]
17 APP_SubClientProp: outcome #9
18 archGroup: outcome #1
19 archGroup: outcome #1
)");
}

}  // namespace storage_policy_association_reads_test
