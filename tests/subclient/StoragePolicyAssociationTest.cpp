/*
 * Calls EvSubClient::addStoragePoliciesForSubclient directly on seeded subclients and checks which
 * changes of data and log policy are carried out, refused or found needless. The tests go through
 * move(), which loads the subclient, runs the call inside an envelope and hands back the result,
 * the reply, the response text and the old data policy; the stored rows are then read with SQL. A
 * refusal can show up in the reply or in the response text, so both are kept apart. Moves within a
 * test build on one another, so their order is part of what is expected.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityBrowse.h"
#include "catalogue/messages/Subclient.h"
#include "platform/event/EvEvent.h"
#include "subclient/EvSubClient.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace storage_policy_association_test {

// Formats the message without arguments, so it suits texts that have nothing filled in. Refusals
// that name a subclient or a policy are searched for the bracketed name instead.
std::string textOf(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

class StoragePolicyAssociationTest : public SubclientEditFixture {
protected:
    // The base fixture runs first because the two policies are added to the rows it sets up.
    // Together with policies 1 and 3, used below without being seeded here, that gives 1, 3, 4 and
    // 5; no test here seeds 9, which lets it stand for an unknown policy.
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedStoragePolicy(4, "Silver Policy");
        seedStoragePolicy(5, "Log Policy");
    }

    // A subclient of `appType` beside "docs", on policies 1 and 1.
    static uint32_t addSubclient(uint32_t appType, const char* name) {
        // The new row goes into backup set 31, the one that holds "docs", so a property put on
        // that backup set counts for it too.
        seedSubclient(5, appType, KZ_DEFAULT_INSTANCE_ID, 31, name).dataPolicy(1).logPolicy(1);
        // The id is looked up by name alone, without client or backup set, so a test must pick a
        // name that no other subclient has.
        return static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = ?1", {name}));
    }

    // What one call left behind, copied out so that it outlives the EvSubClient and the envelope
    // that move() creates.
    struct Move {
        int result;
        Reply reply;
        std::string responseText;
        // -7 is no policy id, so a value still at -7 after the call shows that the old data policy
        // was not written, which a 0 or a 1 could not show.
        int oldData = -7;
    };
    // Uses a new EvSubClient for each call, so a response text found afterwards comes from this
    // move and not from an earlier one in the same test. The data and log arguments are policy
    // ids; a 0 asks for no change of that policy.
    static Move move(uint32_t subclient, int data, int log, bool checkRunningBackups = true) {
        Move out{};
        EvSubClient sc;
        ApplicationId app(2, subclient);
        // The application id has to load with 0 before the call gets it; a failure here explains
        // whatever the move reports next.
        EXPECT_EQ(app.getApplicationId(), 0);
        Envelope env;
        env->userId = kAdmin;
        // The lambda writes into `out` by reference while run() collects what the call answers, so
        // the result and the reply belong to the same call.
        out.reply = env.run([&](MessageInfo* info) {
            out.result = sc.addStoragePoliciesForSubclient(info, 2, &app, data, log, false, &out.oldData, nullptr,
                                                           checkRunningBackups);
        });
        // Read after the run: a refusal that is left for the caller is found here while the reply
        // stays empty.
        out.responseText = sc.m_responseText.data();
        return out;
    }
    // Gives "data/log" as stored, so "3/1" is data policy 3 with log policy 1. Reading the table
    // rather than the object shows what was really written.
    static std::string policies(uint32_t subclient) {
        return std::to_string(number("SELECT dataArchGrpID FROM APP_Application WHERE id = ?1", {subclient})) + "/" +
               std::to_string(number("SELECT logArchGrpID FROM APP_Application WHERE id = ?1", {subclient}));
    }
    // Counts the work queue rows with token 5, one of which is expected per changed subclient,
    // even when both of its policies move.
    static long long firewallPushes() { return number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 5"); }
};

// Covers the pairs of arguments for a file system subclient that starts at 1/1. Asking for the
// stored policies and asking for 0 and 0 both give kPoliciesUnchanged, with no row written. In a
// mixed pair the 0 keeps its side: 0 and 5 give "1/5", 3 and 0 give "3/1". The old data policy is
// reported only when the data policy changes, so the log-only case leaves -7.
TEST_F(StoragePolicyAssociationTest, ChangesWhatDiffersAndTellsNothingToChangeApart) {
    struct Case {
        const char* what;
        int data, log;
        int result;
        std::string stored;
        long long pushes;
        int oldData;          // -7: left untouched
        const char* outcome;  // the answer, the rows the move changed and its records
    };
    // The queue ids in the expected rows run 1, 2, 3 across the cases, because deleting the rows
    // does not restart the numbering. A case that queues a push and is put in front of others
    // therefore shifts the ids in their texts.
    const Case cases[] = {
        {"both as stored", 1, 1, EvSubClient::kPoliciesUnchanged, "1/1", 0, -7, R"(kept []
answer: legacy, result -1
no reply
rows: none
records: none
)"},
        {"both 0", 0, 0, EvSubClient::kPoliciesUnchanged, "1/1", 0, -7, R"(kept []
answer: legacy, result -1
no reply
rows: none
records: none
)"},
        {"the log policy only", 0, 5, EvSubClient::kPoliciesChanged, "1/5", 1, -7, R"(kept []
answer: legacy, result 1
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=5 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"the data policy only", 3, 0, EvSubClient::kPoliciesChanged, "3/1", 1, 1, R"(kept []
answer: legacy, result 1
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"both", 4, 5, EvSubClient::kPoliciesChanged, "4/5", 1, 1, R"(kept []
answer: legacy, result 1
no reply
rows:
- APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=5 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=4 logArchGrpID=5 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to 1/1 with an empty queue, so that a case does not see the move or the push of the
        // one before.
        sql("UPDATE APP_Application SET dataArchGrpID = 1, logArchGrpID = 1 WHERE id = ?1", {docs});
        sql("DELETE FROM APP_WorkQueue");
        // Taken after the reset and before the move, so the difference holds the rows the move
        // touched and not the reset itself.
        const RowSnapshot before = RowSnapshot::take();
        Move m = move(docs, c.data, c.log);
        // The response text is put in front as "kept [...]"; in these cases it is empty, so a
        // stray message would show up as a difference.
        EXPECT_EQ(outcomeText("kept [" + m.responseText + "]\n" + legacyAnswerText(m.result, m.reply),
                              before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(m.result, c.result);
        EXPECT_EQ(policies(docs), c.stored);
        EXPECT_EQ(firewallPushes(), c.pushes);
        EXPECT_EQ(m.oldData, c.oldData);
        EXPECT_TRUE(m.reply.empty());
    }
}

// App type 22 follows the log policy named by its new data policy when the call asks for log
// policy 0, while "docs", of type 33, keeps its own.
TEST_F(StoragePolicyAssociationTest, ADatabaseAgentTakesTheLogPolicyItsDataPolicyNames) {
    const uint32_t oracle = addSubclient(22, "ora");
    // Policy 3 now names policy 5 for logs; policy 4 is left without one for the second move.
    sql("UPDATE archGroup SET logSP = 5 WHERE id = 3");
    EXPECT_EQ(move(oracle, 3, 0).result, EvSubClient::kPoliciesChanged);
    EXPECT_EQ(policies(oracle), "3/5");
    // The log policy expected next is the 5 taken over in the first move, not something policy 4
    // brought along, so these two moves cannot change places.
    EXPECT_EQ(move(oracle, 4, 0).result, EvSubClient::kPoliciesChanged) << "policy 4 names no log policy";
    EXPECT_EQ(policies(oracle), "4/5");
    EXPECT_EQ(move(docs, 3, 0).result, EvSubClient::kPoliciesChanged);
    EXPECT_EQ(policies(docs), "3/1") << "a file system keeps its log policy";
}

// A policy whose auxiliary copies fell behind its alert size still takes the
// subclient, with a major event that names it.
TEST_F(StoragePolicyAssociationTest, APolicyFarBehindOnItsCopiesTakesTheSubclientWithAWarning) {
    // Counts over the whole test rather than per move, so the 2 expected later relies on the first
    // move having added none.
    auto warnings = [] {
        return number("SELECT COUNT(*) FROM EvEvents WHERE messageId = ?1", {Msg::StoragePolicyDataPendingCopy});
    };
    sql("UPDATE archGroup SET AuxCopyAlertGB = 100 WHERE id IN (3, 4)");
    // Sets the two sides of the limit of 100: 99 pending on policy 3 raises nothing, 100 on policy
    // 4 already does. Reaching the limit is enough.
    sql("INSERT INTO archGroupPendingCopy (archGroupId, pendingGB) VALUES (3, 99), (4, 100)");
    EXPECT_EQ(move(docs, 3, 0).result, EvSubClient::kPoliciesChanged);
    EXPECT_EQ(warnings(), 0) << "below its alert size";
    // The subclient stands at 3/1 here, so both policies change to 4 and the same policy is
    // reported twice, once in each role.
    EXPECT_EQ(move(docs, 4, 4).result, EvSubClient::kPoliciesChanged);
    EXPECT_EQ(policies(docs), "4/4");
    EXPECT_EQ(warnings(), 2) << "once for the data policy, once for the log policy";
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvEvents WHERE messageId = ?1 AND text LIKE '%Silver Policy%'",
                     {Msg::StoragePolicyDataPendingCopy}),
              2);
}

// The policy of an endpoint drive: its NFS servers hear of the new policy.
TEST_F(StoragePolicyAssociationTest, AnEndpointDrivePolicyQueuesItsNfsConfigurationChange) {
    addPolicyClient();
    seedBackupSet(40, "laptops").modified(1);
    seedSubclient(2, 1030, KZ_DEFAULT_INSTANCE_ID, 40, "drive").dataPolicy(1).logPolicy(1);
    const uint32_t drive =
        static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'drive'"));
    // Matches the queued details by operation type and by the name of policy 4, so a row that
    // carries another policy's name is not counted.
    auto queued = [] {
        return number(
            "SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 60 AND clientId = 2 AND details LIKE "
            "'%operationType=\"3\"%Silver Policy%'");
    };
    EXPECT_EQ(move(drive, 3, 0).result, EvSubClient::kPoliciesChanged);
    EXPECT_EQ(queued(), 0) << "no drive subclient";
    // The row is written with modified 0, the value a property in force carries. It is the one
    // thing set up between the two moves, so it is what makes the second one queue a change.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'Kestrum Drive Subclient', 7, '1', 0)",
        {drive});
    EXPECT_EQ(move(drive, 4, 0).result, EvSubClient::kPoliciesChanged);
    EXPECT_EQ(queued(), 1);
    // The queued row carries the subclient id in secondId and the client in clientId, which ties
    // the change to this drive.
    EXPECT_EQ(number("SELECT secondId FROM APP_WorkQueue WHERE token = 60"), drive);
}

// Four reasons meet here: an unknown policy, aging data sets, a running backup and the switch that
// leaves the backup check out. The reply or the response text is checked according to which of
// them carries the reason.
TEST_F(StoragePolicyAssociationTest, RefusalsLeaveThePoliciesAsTheyWere) {
    const uint32_t sqlServer = addSubclient(5, "exchange");
    const uint32_t windows = addSubclient(33, "windows");
    // A job is a row in each of two tables with the same job id; the second one ties it to the
    // subclient.
    auto runningJob = [&](uint32_t subclient, int job) {
        sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (?1, 2)", {job});
        sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (?1, 2, ?2)", {job, subclient});
    };
    runningJob(sqlServer, 60);
    runningJob(windows, 61);
    // Ties "docs" to policy 3 in steps: copy 30 belongs to policy 3, relation 8 points to copy 30,
    // and the map row joins relation 8 to the subclient with flag 256.
    sql("INSERT INTO archGroupCopy (id, archGroupId) VALUES (30, 3)");
    sql("INSERT INTO SMCopyToRelationMap (SMRelationId, ArchGroupCopyId) VALUES (8, 30)");
    sql("INSERT INTO SMDataSetToSubClientMap (AppId, SMRelationId, Flags) VALUES (?1, 8, 256)", {docs});

    // An unknown policy and aging data sets answer the console; running
    // backups leave their reason for the caller.
    Move unknown = move(windows, 9, 0);
    EXPECT_EQ(unknown.result, EvSubClient::kPoliciesRefused);
    // Has to hold before the text is read, hence an assertion that ends the test instead of an
    // expectation.
    ASSERT_TRUE(unknown.reply.hasStatus());
    EXPECT_EQ(unknown.reply.statusText(), textOf(Msg::StoragePolicyMissing));

    // The target is policy 3, where the data sets are, while "docs" is still on policy 1. The text
    // names the subclient and the default policy, so those names are looked for and not the full
    // wording.
    Move aging = move(docs, 3, 0);
    EXPECT_EQ(aging.result, EvSubClient::kPoliciesRefused);
    ASSERT_TRUE(aging.reply.hasStatus());
    EXPECT_NE(aging.reply.statusText().find("[docs]"), std::string::npos) << aging.reply.statusText();
    EXPECT_NE(aging.reply.statusText().find("[Default Policy]"), std::string::npos) << aging.reply.statusText();
    EXPECT_EQ(move(docs, 4, 0).result, EvSubClient::kPoliciesChanged) << "the aging data sets are on policy 3";

    // This refusal leaves the reply empty, so a caller that looked at the reply alone would miss
    // the reason.
    Move running = move(sqlServer, 3, 0);
    EXPECT_EQ(running.result, EvSubClient::kPoliciesRefused);
    EXPECT_EQ(running.responseText, textOf(Msg::StoragePolicyBackupsRunning));
    EXPECT_TRUE(running.reply.empty());
    EXPECT_EQ(move(sqlServer, 3, 0, false).result, EvSubClient::kPoliciesChanged) << "the check not asked for";
    EXPECT_EQ(move(windows, 3, 0).result, EvSubClient::kPoliciesChanged) << "a file system moves while it runs";
    EXPECT_EQ(policies(windows), "3/1");
    // The moves that went through are "docs" to 4, the type 5 subclient to 3 and "windows" to 3.
    // The three refusals queued nothing.
    EXPECT_EQ(firewallPushes(), 3);
}

// Follows the clean-up of the old data policy in three steps: nothing is released from policy 1,
// leftovers on policy 3 are dealt with, and a release that fails refuses the move.
TEST_F(StoragePolicyAssociationTest, TheOldPolicyGivesBackWhatTheSubclientLeftOnIt) {
    // The default policy (1) is no old policy to clean up.
    sql("INSERT INTO MMResourceToJob (appId, archGroupId, resourceId) VALUES (?1, 1, 3)", {docs});
    ASSERT_EQ(move(docs, 3, 0).result, EvSubClient::kPoliciesChanged);
    EXPECT_EQ(number("SELECT count(*) FROM MMResourceToJob WHERE archGroupId = 1"), 1);
    sql("DELETE FROM MMResourceToJob");

    sql("UPDATE APP_Application SET dataArchGrpID = 3 WHERE id = ?1", {docs});
    // Both kinds are enabled on policy 3, and one pending job of each follows. Kind 2 is the
    // catalog job that gets disabled; kind 1 is the backup copy, which stays and is reported.
    sql("INSERT INTO archGroupSnapProp (archGroupId, kind, enabled) VALUES (3, 1, 1), (3, 2, 1)");
    sql("INSERT INTO AMPendingSnapJob (jobId, appId, archGroupId, kind) VALUES (70, ?1, 3, 1), (71, ?1, 3, 2)", {docs});
    // One resource on the old policy 3 and one on the new policy 4, to show that the release is
    // limited to the old policy.
    sql("INSERT INTO MMResourceToJob (appId, archGroupId, resourceId) VALUES (?1, 3, 1), (?1, 4, 2)", {docs});
    Move m = move(docs, 4, 0);
    EXPECT_EQ(m.result, EvSubClient::kPoliciesChanged);
    // A status in the reply does not mean a refusal here: the result is still kPoliciesChanged and
    // the status tells of the job that remains.
    ASSERT_TRUE(m.reply.hasStatus()) << "the pending backup copy is reported";
    EXPECT_EQ(m.reply.status(), 0x230007D8u);
    EXPECT_EQ(number("SELECT disabled FROM AMPendingSnapJob WHERE jobId = 71"), 1) << "catalog jobs taken off";
    EXPECT_EQ(number("SELECT disabled FROM AMPendingSnapJob WHERE jobId = 70"), 0);
    // A single row is left, so the joined list is just "4"; the row of policy 3 is gone.
    EXPECT_EQ(number("SELECT group_concat(archGroupId) FROM MMResourceToJob"), 4);

    // SQLite fires this trigger per deleted row. The resource left on policy 4 is what the next
    // move, away from 4, tries to release, so without that row the trigger would not fire.
    sql("CREATE TRIGGER keep_resources BEFORE DELETE ON MMResourceToJob BEGIN SELECT RAISE(ABORT, 'kept'); END");
    Move failed = move(docs, 3, 0);
    EXPECT_EQ(failed.result, EvSubClient::kPoliciesRefused) << "an internal failure is no \"nothing to change\"";
    EXPECT_EQ(failed.responseText, textOf(Msg::OldPolicyMediaNotReleased));
    // The subclient is still on the policies of the last successful move, so the failed release
    // did not leave it half moved.
    EXPECT_EQ(policies(docs), "4/1");
}

// An old policy whose deferred catalog is off keeps the subclient's catalog jobs.
TEST_F(StoragePolicyAssociationTest, CatalogJobsStayWhenTheOldPolicyDefersNoCatalog) {
    sql("UPDATE APP_Application SET dataArchGrpID = 3 WHERE id = ?1", {docs});
    // The kind 2 row exists but is switched off, so the pending catalog job 71 must still have
    // disabled 0 after the move.
    sql("INSERT INTO archGroupSnapProp (archGroupId, kind, enabled) VALUES (3, 2, 0)");
    sql("INSERT INTO AMPendingSnapJob (jobId, appId, archGroupId, kind) VALUES (71, ?1, 3, 2)", {docs});
    EXPECT_EQ(move(docs, 4, 0).result, EvSubClient::kPoliciesChanged);
    EXPECT_EQ(number("SELECT disabled FROM AMPendingSnapJob WHERE jobId = 71"), 0);
}

// For app type 13 the data paths of the target policy matter. Policy 4 is refused at first, policy
// 3 is accepted, and policy 4 is accepted once the backup set has its turbo mark.
TEST_F(StoragePolicyAssociationTest, ANasSubclientNeedsDataPathsTheFilerCanUseUnlessItsBackupSetIsTurbo) {
    const uint32_t nas = addSubclient(13, "filer");
    seedClient(9, "media");
    // Policy 4 gets copy 40, and the data path of that copy is hosted by client 9, whose name the
    // refusal has to give.
    sql("INSERT INTO archGroupCopy (id, archGroupId) VALUES (40, 4)");
    sql("INSERT INTO MMDataPath (CopyId, HostClientId) VALUES (40, 9)");
    Move refused = move(nas, 4, 0);
    EXPECT_EQ(refused.result, EvSubClient::kPoliciesRefused);
    EXPECT_NE(refused.responseText.find("[media]"), std::string::npos) << refused.responseText;
    EXPECT_EQ(move(nas, 3, 0).result, EvSubClient::kPoliciesChanged) << "policy 3 has no such path";

    // Backup set 31 is the one addSubclient() uses. Nothing else changes before the move to policy
    // 4 is tried again, so the mark alone accounts for the different result.
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) "
        "VALUES (31, 'NasTurboBackupset', 1, '1', 1, 0)");
    EXPECT_EQ(move(nas, 4, 0).result, EvSubClient::kPoliciesChanged);
    EXPECT_EQ(policies(nas), "4/1");
}

}  // namespace storage_policy_association_test
