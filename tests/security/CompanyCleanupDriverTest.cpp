/*
 * Runs CleanupUMDSProviders against a test database that holds the marked company Acme beside an
 * unmarked neighbour, and compares the result, the all-done flag, the changed rows and the records
 * of a call with expected text. Requests that the cleanup sends go to a peer with canned replies,
 * so a test provokes a failure by replacing a reply, refusing a write or denying a read. Progress
 * lives in the flags of Acme's provider row: 0x02 the mark, 0x40 the first phase done, 0x80 the
 * clients retired, 0x20 the entities processed. Result 0 covers both a finished and an unfinished
 * company, so the all-done flag must be read beside it; 100 means that no marked company was
 * found.
 */
#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/JobManager.h"
#include "msg/TMMsg.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupExports.inc"
#include "tests/security/CompanyCleanupPlanFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace company_cleanup_driver_test {

// The marked company Acme (5) beside Other (6), which is never touched;
// the plans of the plan fixture, and whatever a test adds.
class CompanyCleanupDriver : public CompanyCleanupPlanFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the replies below are added on top of what it
        // prepares. EachReadOfACleanupFailingIsAnsweredWhole calls TearDown and SetUp by hand for
        // every run, so a default that a cleanup needs belongs in this method and not in a test
        // body, or those runs would go without it.
        CompanyCleanupPlanFixture::SetUp();
        // Error code 0 stands for a request that was taken. A test that wants a refusal replies
        // again under the same tag before its call, as TheDirectDeletion does with code 9, and the
        // newer reply is then the one that the cleanup gets.
        peer.reply(startJob(), genericReply(0, ""));
        peer.reply(taskOperation(), genericReply(0, ""));
        // This reply has its own message type, so it is built by jobReply and not by genericReply.
        // It matters only to a company with a company group, since without one the cleanup asks
        // for no jobs to be stopped.
        peer.reply(stopJobs(), jobReply(0));
    }
    // The tag id of a default-built request is the key under which the peer files a canned reply
    // and lists the requests it received. Using the same helper for peer.reply and peer.requests
    // keeps the two on one key; a wrong tag would make an emptiness check pass for the wrong
    // reason.
    static uint32_t startJob() { return JobManager::RetireClientsJobReq().getTagID(); }
    static uint32_t taskOperation() { return TMMsg::TaskOperationReq().getTagID(); }
    static uint32_t stopJobs() { return JobManager::PerformMultiCellJobOpReq().getTagID(); }
    static std::string genericReply(long code, const std::string& text) {
        // The code and text are packed into the general response message. The tests use 0 with no
        // text for success and a non-zero code with a text, such as 4 and "busy", for a request
        // that is refused.
        return encodeGenericResponse(App::GenericResp(), code, text);
    }
    static std::string jobReply(long code) {
        JobManager::PerformMultiCellJobOpResp reply;
        // The error code sits in a nested Record147 under the response field, not at the top of
        // the message, so the accessor for that record has to be fetched before the code can be
        // set. Code 0 lets the first phase go on, and code 3 is what FailuresHoldTheCompanyBack
        // uses to stop it.
        reply.getObjectAccessor<JobManager::Record147>(true, JobManager::PerformMultiCellJobOpRespFields::response)
            ->setint64(JobManager::Record147Fields::errorCode, code);
        return reply.getSerializedXMLString(true);
    }
    // Acme's own client group 201, stored as its company group.
    static void ownGroup() {
        // The name already carries the suffix that the cleanup gives to what it marks. So the
        // first call of AMarkedCompanyOverSeveralCalls shows no change to APP_ClientGroup, while
        // the ownership row of the group, added next without a name, does change.
        sql("INSERT INTO APP_ClientGroup (id, name) VALUES (201, 'acme: scheduled for deletion')");
        // Entity type 28 is a client group in App_CompanyEntities. The other types used by these
        // tests are 3 for a client, 6 for a backup set, 35 for a schedule policy and 158 for a
        // plan.
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 28, 201)");
        // Ownership alone does not make 201 the company group: this property names it, with the
        // company id in componentNameId and the group id in attrValInt. Its presence is what leads
        // the first phase to ask for running jobs to be stopped.
        sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrValInt) VALUES (5, 'Associated Smart Client "
            "Group', 201)");
    }
    // Acme's client 101.
    static void client() {
        // The name and the display name differ on purpose of the expected text: the cleanup adds
        // its suffix to name, giving "web1: scheduled for deletion", whereas the audit lists the
        // client by its display name, "web one".
        sql("INSERT INTO APP_Client (id, name, displayName) VALUES (101, 'web1', 'web one')");
        // This ownership row is what brings the client into Acme's cleanup; with it present, the
        // first phase starts a retire job and the company cannot be finished in the same call on
        // the staged path.
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 3, 101)");
    }
    // Meaningful only while Acme's row exists. Where a call may have deleted the row, ask acmeLeft
    // first, as ProviderRowWrites does when it substitutes -1 for a deleted provider.
    static long long flags() { return number("SELECT flags FROM UMDSProviders WHERE id = 5"); }
    // Counts rows rather than reading a column, so a deleted provider gives a plain 0 and the
    // answer is a clear no.
    static bool acmeLeft() { return number("SELECT COUNT(*) FROM UMDSProviders WHERE id = 5") == 1; }
    static long long otherRows() {
        // Adds three counts that give 1 each while the neighbour is intact, so the expected value
        // is 3. The provider counts only while it is still enabled with flags 0, which means that
        // a stray mark on company 6 lowers the sum as a deletion would. A test that gives company
        // 6 one more entity, as ProcessedOnlyDeletes does with group 203, would get 4 and must not
        // compare with 3.
        return number(
            "SELECT (SELECT COUNT(*) FROM UMDSProviders WHERE id = 6 AND enabled = 1 AND flags = 0) + (SELECT "
            "COUNT(*) FROM App_Plan WHERE id = 82) + (SELECT COUNT(*) FROM App_CompanyEntities WHERE companyId = 6)");
    }
    static int cleanup(bool& allDone) {
        // The flag is raised before each call, so a false afterwards was set by that call and not
        // left by an earlier one. The reverse does not hold: a call that fails at its very first
        // read returns -1 and leaves the flag true, so the result has to be checked as well.
        allDone = true;
        return CleanupUMDSProviders(&allDone);
    }
    // One call's whole outcome: its result and whether all was done, the rows
    // it changed and its records.
    static std::string cleanupOutcome(bool& allDone, int& result) {
        // Old records are dropped and the rows are captured before the call, in that order, so the
        // text holds this call's effects alone. Whatever a test inserts beforehand is part of the
        // starting state and does not show.
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        result = cleanup(allDone);
        // The difference compares only the start and the end of the call. A changed row appears
        // twice, with "-" for its old content and "+" for its new one; a row that was renamed and
        // then deleted within the call appears once, with its old content. This is why plans that
        // go in a single call are listed without the suffix they may have had in between.
        return outcomeWithoutLogText(
            "result " + std::to_string(result) + (allDone ? ", all done\n" : ", not all done\n"),
            before.changesTo(RowSnapshot::take()));
    }
    // The stored retire job of the first pass.
    static long long storedJob() {
        // The property keeps the job id as text in attrVal, hence the cast before it is compared
        // or bound as a number. In AMarkedCompanyOverSeveralCalls the stored value is 1, the jobId
        // of the JMJobInfo row that the same call added.
        return number(
            "SELECT CAST(attrVal AS INTEGER) FROM App_CompanyProp WHERE componentNameId = 5 AND attrName = "
            "'CompanyRetireClientsJobId' AND modified = 0");
    }
    static void retire(long long job) {
        // While the job has a row in JMJobInfo it counts as running and the cleanup waits.
        // Removing the row is therefore the first part of pretending that the job has ended.
        sql("DELETE FROM JMJobInfo WHERE jobId = ?1", {job});
        // The finished job reappears in the statistics table under the same job id, with status 1
        // and the halvornId 2 that its JMJobInfo row had. Together with the removed row this gives
        // the cleanup an ended job to find, not a job that vanished.
        sql("INSERT INTO JMAdminJobStatsTable (jobId, halvornId, status) VALUES (?1, 2, 1)", {job});
        // The third part marks client 101 itself as deleted by a property. The id is fixed, so
        // this helper fits only a test that also called client().
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (101, 'Deleted', '1', "
            "0)");
    }
};

// Over several calls: the retire job running, then finished; each call's
// state and audit rows; the other company untouched.
TEST_F(CompanyCleanupDriver, AMarkedCompanyOverSeveralCalls) {
    // Group, client, schedule policy and folder are all arranged before the first call, so that
    // each later stage has something to delete. The generated property ids follow this order: the
    // group property gets id 1, the folder property id 2, and the cleanup's own job property id 3,
    // as the expected rows show. Changing the order changes those texts.
    ownGroup();
    client();
    sql("INSERT INTO TM_Task (taskId, taskName) VALUES (70, 'nightly')");
    // Type 35 makes task 70 a schedule policy of Acme. Its deletion is a request to the peer,
    // whose reply is canned, so the TM_Task row itself never shows up among the changed rows; only
    // the ownership row and the audit naming [nightly] do.
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 35, 70)");
    sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Associated Folder', "
        "'77', 0)");
    const uint32_t folderRequest = App::PerformSmartFolderReq().getTagID();
    // The reply for the folder request is set here and not in SetUp because this is the test that
    // gives Acme an associated folder. The tag is kept in a variable since the last checks count
    // the requests sent under it.
    peer.reply(folderRequest, "");
    bool allDone = true;
    int result = -1;
    // The first call deletes the user, marks what is to go and starts the retire job, but deletes
    // no plan. Plan 80 is missing from the list because its name already had the suffix, so
    // marking it changed nothing; plan 81 gains it. The job id 1 is stored as a property and the
    // same id appears in the new JMJobInfo row. Times that differ from run to run are printed as
    // <time>, which keeps the text comparable.
    EXPECT_EQ(cleanupOutcome(allDone, result), R"(result 0, not all done
rows:
- APP_Client id=101 name=web1 simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=web one
+ APP_Client id=101 name=web1: scheduled for deletion simOperatingSystemId=0 net_hostname= client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=web one
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=28 entityId=201 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=3 entityId=101 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=35 entityId=70 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=28 entityId=201 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=3 entityId=101 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=35 entityId=70 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
+ App_CompanyProp id=3 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=7 attrVal=1 created=<time> modified=0 attrValInt=0
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
+ App_Plan id=81 name=silver: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
+ JMJobInfo jobId=1 initFrom=0 opType=0 userId=1 clientPriority=0 opPriority=0 appPriority=0 combPriority=0 currentPhase=0 jobStartTime=<time> attemptStartTime=0 serverEndTime=0 jobElapsedTime=0 elapsedTime=0 lastStartOrRun=0 phaseParams=NULL restartString=NULL startAttempts=0 runAttempts=0 state=0 pendingCause=0 restartable=0 appArgs=NULL numOfFailures=0 failureReason= preemptable=0 taskLinkID=0 percentcomplete=0 displayState=0 halvornId=2 resourcesAllocated=0 currentContext=0 libraryList=NULL driveList=NULL opUsername=NULL phaseOnSuccess=0 interruptedPhase=0 errorType=0 currentPhaseName=NULL timeToComplete=0 lastUpdateFromClient=0 lastStateChangeTime=0 jobCategory=0 recoveredFromServiceRestart=0 noOfGUIMonitors=0 isScheduledAlert=0 jobBasedAlertId=0 alertName= shortBrankel=NULL seqNumber=0 activeFile=NULL guiAlertColorLevel=0 jobDescription=NULL xmlJobInfo=NULL subOpType=0 foreignToken= preparedJobId=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=66 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002B1 userId=1 text=Clients of a deleted company retired
  messageId=0x5500072B text=Clients [web one] of company [Acme] retired
)");
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(allDone);
    // The mark 2 plus the first-phase bit 64 gives the 66 seen in the expected provider row. The
    // clients-retired bit 0x80 is absent because the job has only been started.
    EXPECT_EQ(flags(), 0x02 | 0x40);
    const long long job = storedJob();
    // An assertion that ends the test, unlike the expectations around it: retire(job) below would
    // otherwise write statistics for a job 0, and the later failures would hide the cause.
    ASSERT_NE(job, 0);
    EXPECT_EQ(peer.requests(stopJobs()).size(), 1u);

    // Still running: the first phase is not run again.
    EXPECT_EQ(cleanupOutcome(allDone, result), R"(result 0, not all done
rows: none
records: none
)");
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(allDone);
    // The peer's list covers the whole test and is not cleared between calls. A count that stays
    // at 1 after the second call therefore shows that neither the stop nor the start request was
    // sent again.
    EXPECT_EQ(peer.requests(stopJobs()).size(), 1u);
    EXPECT_EQ(peer.requests(startJob()).size(), 1u);
    // All three plans are still there while the job runs: the stages that delete plans wait for
    // the clients, although the plans themselves do not depend on the job.
    EXPECT_EQ(plans(), (std::vector<std::string>{"80", "81", "82"}));

    // Must come between the two calls. Without it the third call would find the job still running
    // and change nothing, as the second one did.
    retire(job);
    // With the job ended, the remaining stages and the final deletion all happen in one call. The
    // order of the records shows the order of the stages: plans, schedule policies, client groups,
    // and the company last. The summary audits give names without the suffix, as in [acme], while
    // the audit of the single group prints the stored name with it. The APP_Client row is not
    // listed, so client 101 stays in its table and only its ownership row goes.
    EXPECT_EQ(cleanupOutcome(allDone, result), R"(result 0, all done
rows:
- APP_ClientGroup id=201 name=acme: scheduled for deletion description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=28 entityId=201 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=3 entityId=101 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=35 entityId=70 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_CompanyProp id=1 componentNameId=5 attrName=Associated Smart Client Group attrType=0 attrVal=NULL created=0 modified=0 attrValInt=201
- App_CompanyProp id=2 componentNameId=5 attrName=Associated Folder attrType=0 attrVal=77 created=0 modified=0 attrValInt=0
- App_CompanyProp id=3 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=7 attrVal=1 created=<time> modified=0 attrValInt=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=66 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records:
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold, silver] of company [Acme] deleted
audit operation=0x540002B2 userId=1 text=Schedule policies of a deleted company deleted
  messageId=0x5500072C text=Schedule policies [nightly] of company [Acme] deleted
audit operation=0x540000B3 userId=1 text=Client group deleted
  messageId=0x550000DE value1=28 value2=201 text=Client group [acme: scheduled for deletion]
audit operation=0x540002AE userId=1 text=Client groups of a deleted company deleted
  messageId=0x55000728 text=Client groups [acme] of company [Acme] deleted
audit operation=0x540002AC userId=1 entityType=61 entityId=5 text=Company deleted
  messageId=0x55000726 text=Company [Acme] deleted
event severity=1 messageId=0x230004C1 text=Client Group [acme: scheduled for deletion] has been deleted.
)");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(allDone);
    EXPECT_FALSE(acmeLeft());
    EXPECT_EQ(plans(), (std::vector<std::string>{"82"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientGroup WHERE id = 201"), 0);
    EXPECT_EQ(audits(Msg::CompanyDeletedOperation).size(), 1u);
    // The audit count above says that one audit of this operation was written; this query adds
    // that it is tied to the company itself, by entity type 61 and id 5, and can be found by them
    // after the provider row is gone.
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits WHERE operation = ?1 AND entityType = 61 AND entityId = 5",
                     {static_cast<long long>(Msg::CompanyDeletedOperation)}),
              1);
    EXPECT_EQ(audits(Msg::DeletedCompanyPlansOperation).size(), 1u);
    EXPECT_EQ(audits(Msg::DeletedCompanySchedulePoliciesOperation).size(), 1u);
    EXPECT_EQ(audits(Msg::DeletedCompanyClientGroupsOperation).size(), 1u);
    EXPECT_EQ(otherRows(), 3);
    EXPECT_EQ(peer.requests(folderRequest).size(), 1u) << "the company's folder, once all else went";

    // A further call finds no marked company and answers 100 with the flag still true and nothing
    // written. So a caller that goes on calling after the last deletion does no harm to the rows
    // or the audit trail.
    EXPECT_EQ(cleanupOutcome(allDone, result), R"(result 100, all done
rows: none
records: none
)");
    EXPECT_EQ(result, 100);
    EXPECT_TRUE(allDone);
}

// Nothing left but plans: deleted in the first call, without a company
// group (no running jobs stopped), with no registry value. The final
// deletion logs under its own tag, its request too.
TEST_F(CompanyCleanupDriver, NothingLeftIsDeletedInTheFirstCall) {
    // The capture has to exist before the call, since the lines read from it below are those
    // written while it is in place.
    EvLogCapture log;
    bool allDone = true;
    EXPECT_EQ(cleanup(allDone), 0);
    EXPECT_TRUE(allDone);
    EXPECT_FALSE(acmeLeft());
    // Acme has no group property in this test, so the list must be empty. With ownGroup the same
    // first phase sends one such request, as AMarkedCompanyOverSeveralCalls shows.
    EXPECT_TRUE(peer.requests(stopJobs()).empty());
    EXPECT_EQ(audits(Msg::CompanyDeletedOperation).size(), 1u);
    EXPECT_EQ(otherRows(), 3);
    std::vector<std::string> deletion;
    // Only lines under the tag DeleteCompany are kept, each written as its level, a space and its
    // text. Lines of the earlier stages go under other tags and would otherwise make the
    // comparison depend on them.
    for (const EvLogLine& line : log.lines())
        if (line.tag == "DeleteCompany") deletion.push_back(std::to_string(line.level) + " " + line.text);
    // The first line, with group id 0, is the normal case of a company without a company group and
    // does not stop the deletion: the success line still follows. The request names the provider
    // by id 5 and by Acme, its host name, and carries operation type 2. The text is compared
    // whole, so attribute order and quoting count too.
    EXPECT_EQ(deletion, (std::vector<std::string>{
                            "1 Failed to get company CG entry for id [0] of Company [Acme]",
                            "8 Delete company request <EVGui_UMDSProviderOpsReq operationType=\"2\"><provider "
                            "flags=\"2\" serviceType=\"5\"><shortName providerId=\"5\" providerName=\"Acme\" "
                            "/></provider></EVGui_UMDSProviderOpsReq>",
                            "1 Successfully deleted company id [5] name [Acme]"}));
}

// The deletion request names the company by its host name, which its column
// holds at up to 8,000 bytes, wider than a provider's name.
TEST_F(CompanyCleanupDriver, ACompanyOfALongHostNameIsDeleted) {
    // Only hostName is widened; the id and the marks stay as they were. The 8,000 bytes are bound
    // as a parameter, so the value reaches the column unchanged, and a deletion that cut or
    // refused the name on its way into the request would leave the provider in place.
    sql("UPDATE UMDSProviders SET hostName = ?1 WHERE id = 5", {std::string(8000, 'a')});
    bool allDone = true;
    EXPECT_EQ(cleanup(allDone), 0);
    EXPECT_TRUE(allDone);
    EXPECT_FALSE(acmeLeft());
    EXPECT_EQ(audits(Msg::CompanyDeletedOperation).size(), 1u);
}

// A company whose entities were processed is only deleted; a company group
// that cannot be deleted holds it back.
TEST_F(CompanyCleanupDriver, ProcessedOnlyDeletes) {
    // The client is there to prove a negative: it would cause a retire job if the entity stages
    // ran, so the empty list of start requests at the end shows that they did not.
    client();
    // The flags become 34, the mark plus the processed bit 0x20, without 0x40 or 0x80. The
    // processed bit alone is enough to send the call straight to the final deletion.
    sql("UPDATE UMDSProviders SET flags = 2 | 32 WHERE id = 5");
    // Acme's property points at group 203, but the ownership row added below gives that group to
    // company 6. The final deletion cannot remove it as Acme's own, and that is what holds the
    // company back in the first call.
    sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrValInt) VALUES (5, 'Associated Smart Client "
        "Group', 203)");
    sql("INSERT INTO APP_ClientGroup (id, name) VALUES (203, 'other')");
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (6, 28, 203)");
    bool allDone = true;
    EXPECT_EQ(cleanup(allDone), 0);
    EXPECT_FALSE(allDone);
    EXPECT_TRUE(acmeLeft());

    // Removing the property takes the obstacle away: without a named company group there is
    // nothing to delete before the provider. The flags need no reset, since the held-back call
    // left the company marked and processed.
    sql("DELETE FROM App_CompanyProp WHERE componentNameId = 5");
    EXPECT_EQ(cleanup(allDone), 0);
    EXPECT_TRUE(allDone);
    EXPECT_FALSE(acmeLeft());
    EXPECT_TRUE(peer.requests(startJob()).empty());
    // Plans 80 and 81 belong to Acme and still survive it. The processed bit says that the entity
    // stages are over, so whatever is left at that point is not looked at again.
    EXPECT_EQ(plans(), (std::vector<std::string>{"80", "81", "82"}));
}

// Stored progress skips the first phase: the first phase done (0x40), or the
// clients retired (0x80, alone); no running jobs stopped, the company's user
// kept, and the company goes.
TEST_F(CompanyCleanupDriver, StoredProgressSkipsTheFirstPhase) {
    // The two values are 66 and 130. The second has the clients-retired bit without the
    // first-phase bit, which checks that the later bit implies the earlier phase and does not need
    // both.
    for (const long long stored : {0x02 | 0x40, 0x02 | 0x80}) {
        SCOPED_TRACE(stored);
        // The group is needed for the check on stop requests to mean something: a company without
        // one sends none in any case, while here only the skipped first phase explains the empty
        // list.
        ownGroup();
        sql("UPDATE UMDSProviders SET flags = ?1 WHERE id = 5", {stored});
        bool allDone = true;
        EXPECT_EQ(cleanup(allDone), 0);
        EXPECT_TRUE(allDone);
        EXPECT_FALSE(acmeLeft());
        EXPECT_TRUE(peer.requests(stopJobs()).empty());
        EXPECT_TRUE(audits(Msg::DeletedCompanyUsersOperation).empty());
        // Deleting users belongs to the first phase, so with that phase skipped user 10 must
        // outlive the company. In the calls that do run it, the same user is gone.
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMUsers WHERE id = 10"), 1);
        // From here the round is undone by hand for the next value. ownGroup inserts its rows
        // again, so leftovers of group 201, its ownership and its property have to go first. The
        // plans are not brought back: the second round runs without plans 80 and 81, which its
        // checks do not need.
        sql("DELETE FROM App_CompanyEntities WHERE companyId = 5");
        sql("DELETE FROM App_CompanyProp");
        sql("DELETE FROM APP_ClientGroup");
        // The cleanup has deleted the provider, so it is inserted anew with the mark and enabled
        // 0; the next round then overwrites the flags with its own value.
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, serviceType, enabled, flags) VALUES (5, 'acme', "
            "'Acme', 5, 0, 2)");
    }
}

// A failure of a counted stage (the backup sets and subclients, the storage
// and plans, the client groups and schedule policies) holds the company
// before its end; a failed stop of running jobs at once.
TEST_F(CompanyCleanupDriver, FailuresHoldTheCompanyBack) {
    // The cases share one database and run in this order, and the later texts rely on it. The
    // first case deletes the user and marks the plans, so the second lists no user and shows plan
    // names that already have the suffix; the second deletes the plans, so the third finds none.
    // Moving, adding or removing a case means working out the texts after it again.
    const struct {
        const char* what;
        std::function<void()> arrange;
        long long flags;
        const char* outcome;
    } cases[] = {
        {"running jobs not stopped",
         [this] {
             // The group is what makes the cleanup send the stop request at all, so it has to
             // exist before reply 3 can have an effect. By then the user is deleted and audited
             // and the plans are marked, but the first-phase bit is not stored: the flags stay
             // 0x02 and the first phase is due again.
             ownGroup();
             peer.reply(stopJobs(), jobReply(3));
         },
         0x02,
         R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=28 entityId=201 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=28 entityId=201 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
+ App_Plan id=81 name=silver: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
)"},
        {"a schedule policy not deleted",
         [this] {
             // Task 70 has no TM_Task row here; the ownership row is enough for the request to be
             // sent, and code 4 refuses it. The plans still go and are audited. The flags end at
             // 194, which is 2 + 64 + 128: both progress bits are stored, but not the processed
             // bit, which needs all counted stages to succeed.
             sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 35, 70)");
             peer.reply(taskOperation(), genericReply(4, "busy"));
         },
         0x02 | 0x40 | 0x80,
         R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=35 entityId=70 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=35 entityId=70 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records:
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold, silver] of company [Acme] deleted
)"},
        {"a backup set not deleted",
         [] { sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 6, 9999)"); },
         0x02 | 0x40 | 0x80,
         R"(result 0, not all done
rows:
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records: none
)"},
        {"a plan not deleted",
         [] { sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 158, 79)"); },
         0x02 | 0x40 | 0x80,
         R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=79 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=79 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records: none
)"},
    };
    // Replies set by one case stay in force for the following ones. They have no effect there,
    // because the rows that cause those requests, the group and the schedule policy, are removed
    // at the end of each round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        bool allDone = true;
        int result = -1;
        EXPECT_EQ(cleanupOutcome(allDone, result), c.outcome);
        // Being held back is not an error to the caller: the result is 0 in all of these cases,
        // and only the cleared flag tells that another call is needed.
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(allDone);
        EXPECT_TRUE(acmeLeft());
        EXPECT_EQ(flags(), c.flags);
        EXPECT_TRUE(audits(Msg::CompanyDeletedOperation).empty());
        // AND binds before OR in SQL, so this removes Acme's backup sets, groups and schedule
        // policies, and separately whatever row has entity id 79. Plan rows 80 and 81 are kept on
        // purpose of the next case, which expects them in the state the first one left.
        sql("DELETE FROM App_CompanyEntities WHERE companyId = 5 AND entityType IN (6, 28, 35) OR entityId = 79");
        sql("DELETE FROM App_CompanyProp");
        sql("DELETE FROM APP_ClientGroup");
        // Back to the bare mark, so that the next case starts from the first phase and not from
        // the progress bits that this one stored.
        sql("UPDATE UMDSProviders SET flags = 2 WHERE id = 5");
    }
}

// The counted steps add up in the line that holds the company back: a
// failed backup-set request (1), two plans not deleted (2), a failed
// schedule-policy request (1); the stages after a failed one still run.
TEST_F(CompanyCleanupDriver, TheHeldBackLineSumsTheCounts) {
    // None of these entities can be deleted: the backup set 9999 and the plans 78 and 79 have no
    // rows of their own, and the request for schedule policy 70 is refused by the reply set next.
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 6, 9999), (5, 158, 78), (5, "
        "158, 79), (5, 35, 70)");
    peer.reply(taskOperation(), genericReply(4, "busy"));
    EvLogCapture log;
    bool allDone = true;
    EXPECT_EQ(cleanup(allDone), 0);
    EXPECT_FALSE(allDone);
    EXPECT_TRUE(acmeLeft());
    // The number is the sum over the stages: 1 + 2 + 1 = 4. Each of the two plans counts by
    // itself, while the backup set and the schedule policy add one for their failed request, so
    // the total is not simply a number of stages or of entity types.
    EXPECT_TRUE(
        log.contains("Not deleting company [5] in this iteration as deletion of few associated entities "
                     "failed. Failed entity type count [4]."));
    // Plans 80 and 81 are gone although their neighbours 78 and 79 failed in the same stage, so
    // one bad plan does not stop the others. The single schedule-policy request checked next shows
    // that a stage after the failures was reached.
    EXPECT_EQ(plans(), (std::vector<std::string>{"82"}));
    EXPECT_EQ(peer.requests(taskOperation()).size(), 1u);
    EXPECT_TRUE(audits(Msg::CompanyDeletedOperation).empty());
}

// The direct deletion: no storage or data stages; the provider goes once
// the clients' retirement was taken, else it stays marked and the call is
// not done.
TEST_F(CompanyCleanupDriver, TheDirectDeletion) {
    // The value 0 for bAllowCompanyDelete is what selects the direct path; the other tests that
    // take it use the same text. The two folder keys are given along with it, pointing at the
    // library folder of the fixture.
    settings("[Base]\ndBASEHOME = " + libraryFolder() + "\ndLIBDIR = " + libraryFolder() +
             "\n[EventManager]\nbAllowCompanyDelete = 0\n");
    // The client is needed to reach the point under test: without one there would be no retirement
    // for the peer to refuse.
    client();
    peer.reply(startJob(), genericReply(9, "busy"));
    bool allDone = true;
    EXPECT_EQ(cleanup(allDone), 0);
    EXPECT_FALSE(allDone);
    EXPECT_TRUE(acmeLeft());
    // The direct path stores no progress bits, so a refused retirement leaves the flags at the
    // bare mark, and the next call begins again from there.
    EXPECT_EQ(flags(), 0x02);

    // Now the retirement is taken, and the company goes in the same call. Nothing here pretends
    // that the job has ended, as retire does for the staged path: on the direct path it is enough
    // that the request was accepted.
    peer.reply(startJob(), genericReply(0, ""));
    EXPECT_EQ(cleanup(allDone), 0);
    EXPECT_TRUE(allDone);
    EXPECT_FALSE(acmeLeft());
    EXPECT_EQ(plans(), (std::vector<std::string>{"82"}));
    EXPECT_EQ(audits(Msg::CompanyDeletedOperation).size(), 1u);
    EXPECT_EQ(otherRows(), 3);
}

// The identity servers that the company's users own go with the company on
// either path: the staged one from its first phase, which deletes the users
// before the identity servers, or after a first phase done before; those of
// the other company's users stay.
TEST_F(CompanyCleanupDriver, TheIdentityServersOfItsUsersGo) {
    // The flag direct chooses the path by way of the settings, and flags is Acme's stored progress
    // before the call. The three texts differ in the users: only the case that runs the first
    // phase lists user 10 and the users audit, while the other two delete the identity server but
    // leave its owner in UMUsers.
    const struct {
        const char* what;
        bool direct;
        long long flags;
        const char* outcome;
    } cases[] = {
        {"staged, from its first phase", false, 0x02, R"(result 0, all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- App_ThirdPartyApp id=1 appType=0 appKey=k1 appName=NULL appToken=NULL appSecret=NULL appDescription=NULL ownerId=10 isEnabled=0 created=0 modified=0 props=NULL flags=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold, silver] of company [Acme] deleted
audit operation=0x540002AC userId=1 entityType=61 entityId=5 text=Company deleted
  messageId=0x55000726 text=Company [Acme] deleted
)"},
        {"staged, its first phase done", false, 0x02 | 0x40, R"(result 0, all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- App_ThirdPartyApp id=1 appType=0 appKey=k1 appName=NULL appToken=NULL appSecret=NULL appDescription=NULL ownerId=10 isEnabled=0 created=0 modified=0 props=NULL flags=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=66 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records:
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold, silver] of company [Acme] deleted
audit operation=0x540002AC userId=1 entityType=61 entityId=5 text=Company deleted
  messageId=0x55000726 text=Company [Acme] deleted
)"},
        {"direct", true, 0x02, R"(result 0, all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- App_ThirdPartyApp id=1 appType=0 appKey=k1 appName=NULL appToken=NULL appSecret=NULL appDescription=NULL ownerId=10 isEnabled=0 created=0 modified=0 props=NULL flags=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records:
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold, silver] of company [Acme] deleted
audit operation=0x540002AC userId=1 entityType=61 entityId=5 text=Company deleted
  messageId=0x55000726 text=Company [Acme] deleted
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the flags, the identity servers and the call change anything, so that
        // restore brings back the fixture's own rows. Every case can then expect the same plans,
        // user and provider, in contrast to FailuresHoldTheCompanyBack, whose cases build on each
        // other.
        SavedRows saved;
        if (c.direct)
            settings("[Base]\ndBASEHOME = " + libraryFolder() + "\ndLIBDIR = " + libraryFolder() +
                     "\n[EventManager]\nbAllowCompanyDelete = 0\n");
        sql("UPDATE UMDSProviders SET flags = ?1 WHERE id = 5", {c.flags});
        // Server 1 belongs to user 10 of Acme and server 2 to user 12. Just server 1 appears in
        // the expected rows; that server 2 stays is proved by its absence from them, since the
        // text lists all changed rows.
        sql("INSERT INTO App_ThirdPartyApp (id, appKey, ownerId) VALUES (1, 'k1', 10), (2, 'k2', 12)");
        bool allDone = true;
        int result = -1;
        // In the first case the user goes before the identity servers, and yet the server with
        // ownerId 10 is found and removed. The staged path must therefore still know the owners
        // after their rows are gone; looking them up only at the later stage would leave the
        // server behind.
        EXPECT_EQ(cleanupOutcome(allDone, result), c.outcome);
        saved.restore();
        // The settings are not rows, so restore does not cover them. This puts the fixture's plain
        // settings back, or a case added after the direct one would run on the direct path too.
        baseHome(libraryFolder());
    }
}

// A provider row that cannot be deleted (the dispatcher answers -1) leaves
// the company marked and unaudited, and the call not done, on either path.
TEST_F(CompanyCleanupDriver, AProviderThatCannotBeDeletedIsNotDone) {
    // The staged round comes first and nothing is restored in between. It deletes the plans and
    // the user, so the direct round starts with a company that is still marked but has only its
    // provider row left to fail on.
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "staged");
        if (direct)
            settings("[Base]\ndBASEHOME = " + libraryFolder() + "\ndLIBDIR = " + libraryFolder() +
                     "\n[EventManager]\nbAllowCompanyDelete = 0\n");
        bool allDone = true;
        {
            // The inner braces end the refusal right after the call. The checks that follow, and
            // above all the next round and the final call, must work on a database that accepts
            // writes again.
            FailingWrite refused("UMDSProviders", 1);
            EXPECT_EQ(cleanup(allDone), 0);
        }
        EXPECT_FALSE(allDone);
        EXPECT_TRUE(acmeLeft());
        EXPECT_TRUE(audits(Msg::CompanyDeletedOperation).empty());
    }
    // The next call deletes it.
    bool allDone = true;
    // The settings of the last round still apply, so this call takes the direct path. A refused
    // deletion leaves nothing that has to be repaired first: the same call, repeated, finishes the
    // company and writes the audit that was held back until now.
    EXPECT_EQ(cleanup(allDone), 0);
    EXPECT_TRUE(allDone);
    EXPECT_FALSE(acmeLeft());
    EXPECT_EQ(audits(Msg::CompanyDeletedOperation).size(), 1u);
}

// Writes of Acme's provider row refused by the database (a trigger that
// raises on the writes it names), then a call that stores them. A progress
// bit that is not stored lets the call go on, but the call is not done; the
// provider goes only over its stored processed flag; a refused deletion
// keeps the flags stored before it, and the next call deletes only.
struct ProviderRowCase {
    // Shown by SCOPED_TRACE when a check fails, since the test itself is named only by its index.
    const char* what;
    // Pasted between "BEFORE" and "BEGIN" of a trigger, so it has to read as SQL on its own. The
    // table is written as main.UMDSProviders because the trigger is a temporary one and lives in
    // another schema than the table.
    const char* refused;              // the event and its condition
    long long flags;                  // Acme's flags before the call
    long long flagsAfter;             // -1: the provider was deleted
    // Listed in the order in which changedTables returns them, since the vectors are compared as
    // they stand. UMDSProviders belongs here only if a write of the row got through or the row was
    // deleted.
    std::vector<std::string> tables;  // changed by the call, the records aside
    // One inner vector for each expected audit, in the order of writing; lines flattens them for
    // the comparison.
    std::vector<std::vector<std::string>> audits;
    // Empty where the provider already went in the first call, because then the next call finds no
    // marked company and writes nothing.
    std::vector<std::vector<std::string>> nextAudits;  // of the next call, which deletes the company
};

// The first line is the operation in hex, the user and the entity as type:id, with 0:0 when the
// audit names no entity. The second, indented by two spaces, is the message id, its two values and
// its text. The long outcome texts print the same audit as operation=0x540002B0 and leave zero
// fields out, so the two forms cannot be swapped.
const std::vector<std::string> kUsersAudit = {"540002B0 user 1 entity 0:0",
                                              "  5500072A 0 0 Users and user groups of company [Acme] deleted"};
const std::vector<std::string> kPlansAudit = {"540002AD user 1 entity 0:0",
                                              "  55000727 0 0 Plans [gold, silver] of company [Acme] deleted"};
// Unlike the two above, this audit is tied to an entity: type 61 with id 5, the company itself.
const std::vector<std::string> kCompanyAudit = {"540002AC user 1 entity 61:5", "  55000726 0 0 Company [Acme] deleted"};

// The first two cases lose only a progress bit. The trigger of the first refuses any write that
// brings bit 64 into a row without it, and the company still goes, so the later writes add their
// own bit and do not carry the missing one along. Both cases expect -1, a deleted provider,
// together with a call that is not done. The second starts at 0x42, which skips the first phase,
// so it has no users audit and no UMUsers among its tables.
const std::vector<ProviderRowCase>& providerRowCases() {
    // The processed bit is the one that counts: refused, as in the third and fourth cases, it
    // leaves the provider with the flags it had. In the last case all bits are stored before the
    // deletion fails, so 2 + 32 + 64 + 128 gives 0xE2. These three expect only the company audit
    // from the next call, since plans and users are gone by then. The static vector is built once,
    // at the first use, and lives on, so the references handed out stay valid.
    static const std::vector<ProviderRowCase> cases = {
        {"the first-phase bit refused",
         "UPDATE ON main.UMDSProviders WHEN (NEW.flags & 64) <> 0 AND (OLD.flags & 64) = 0",
         0x02,
         -1,
         {"App_CompanyEntities", "App_Plan", "App_PlanEntityAssoc", "App_PlanProp", "UMDSProviders", "UMUsers"},
         {kUsersAudit, kPlansAudit, kCompanyAudit},
         {}},
        {"the clients-retired bit refused",
         "UPDATE ON main.UMDSProviders WHEN (NEW.flags & 128) <> 0 AND (OLD.flags & 128) = 0",
         0x02 | 0x40,
         -1,
         {"App_CompanyEntities", "App_Plan", "App_PlanEntityAssoc", "App_PlanProp", "UMDSProviders"},
         {kPlansAudit, kCompanyAudit},
         {}},
        {"the processed flag refused",
         "UPDATE ON main.UMDSProviders WHEN (NEW.flags & 32) <> 0",
         0x02 | 0x80,
         0x02 | 0x80,
         {"App_CompanyEntities", "App_Plan", "App_PlanEntityAssoc", "App_PlanProp"},
         {kPlansAudit},
         {kCompanyAudit}},
        {"every update of the row refused",
         "UPDATE ON main.UMDSProviders",
         0x02,
         0x02,
         {"App_CompanyEntities", "App_Plan", "App_PlanEntityAssoc", "App_PlanProp", "UMUsers"},
         {kUsersAudit, kPlansAudit},
         {kCompanyAudit}},
        {"the deletion refused",
         "DELETE ON main.UMDSProviders",
         0x02,
         0x02 | 0x20 | 0x40 | 0x80,
         {"App_CompanyEntities", "App_Plan", "App_PlanEntityAssoc", "App_PlanProp", "UMDSProviders", "UMUsers"},
         {kUsersAudit, kPlansAudit},
         {kCompanyAudit}},
    };
    return cases;
}

// Joins the groups into the flat list that recordedAudits returns, keeping their order. No groups
// give an empty list, which is then compared with a call that wrote no audits.
std::vector<std::string> lines(const std::vector<std::vector<std::string>>& records) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& record : records) all.insert(all.end(), record.begin(), record.end());
    return all;
}

// The tables whose rows `change` changed, the records (Ev*) aside.
template <class Change>
std::vector<std::string> changedTables(Change&& change) {
    std::vector<std::string> tables;
    // rfind with start position 0 can match only at the beginning, so this is a prefix test:
    // EvGuiAudits is left out, App_Plan is kept. The audits are compared separately, and in more
    // detail, by the test.
    for (const std::string& table : changesBy(change).tables())
        if (table.rfind("Ev", 0) != 0) tables.push_back(table);
    return tables;
}

// The parameter is an index into providerRowCases, not the case itself. The suite takes over the
// set-up and helpers of CompanyCleanupDriver, and each case runs on a database of its own.
class ProviderRowWrites : public CompanyCleanupDriver, public ::testing::WithParamInterface<size_t> {};

TEST_P(ProviderRowWrites, LeaveTheCallNotDoneAndTheNextCallDeletes) {
    const ProviderRowCase& c = providerRowCases()[GetParam()];
    SCOPED_TRACE(c.what);
    // The starting flags are written before the trigger exists, since some of the triggers would
    // refuse this very update, and outside changedTables, so that the write is not taken for one
    // made by the call.
    sql("UPDATE UMDSProviders SET flags = ?1 WHERE id = 5", {c.flags});
    forgetRecords();
    bool allDone = true;
    int result = -1;
    const std::vector<std::string> tables = changedTables([&] {
        // A temporary trigger belongs to the connection that creates it, so it refuses the
        // cleanup's writes only because those use the same connection as sql. RAISE with ABORT
        // fails the single statement and undoes its changes, without ending the work that went
        // before it.
        sql(std::string("CREATE TEMP TRIGGER refused BEFORE ") + c.refused +
            " BEGIN SELECT RAISE(ABORT, 'write refused'); END");
        result = cleanup(allDone);
        // Dropped inside the same step, straight after the call. Left in place, it would refuse
        // the write again in the second call, which has to succeed.
        sql("DROP TRIGGER temp.refused");
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(allDone);
    // flags() is asked only while the row exists; a deleted provider is compared as -1, the value
    // that the table uses for it. One line thus covers both kinds of case.
    EXPECT_EQ(acmeLeft() ? flags() : -1, c.flagsAfter);
    EXPECT_EQ(tables, c.tables);
    EXPECT_EQ(recordedAudits(), lines(c.audits));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(otherRows(), 3);

    forgetRecords();
    // Where the provider went in the first call, there is no marked company any more and the
    // answer is 100; otherwise this call deletes it and answers 0. In both cases the flag is true,
    // so the "not done" of the first call is settled by one more call.
    EXPECT_EQ(cleanup(allDone), c.flagsAfter < 0 ? 100 : 0);
    EXPECT_TRUE(allDone);
    EXPECT_FALSE(acmeLeft());
    EXPECT_EQ(recordedAudits(), lines(c.nextAudits));
}

// The range excludes its end, so five cases give the indexes 0 to 4. The size is taken from the
// table, and a case added there is run without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, ProviderRowWrites, ::testing::Range<size_t>(0, providerRowCases().size()));

TEST_F(CompanyCleanupDriver, NoMarkedCompany) {
    // Acme keeps its flags of 2 and is only enabled again, and that is enough for it to be passed
    // over. The cleanup therefore takes a company only if the mark and enabled 0 come together.
    sql("UPDATE UMDSProviders SET enabled = 1 WHERE id = 5");
    bool allDone = true;
    EXPECT_EQ(cleanup(allDone), 100);
    EXPECT_TRUE(allDone);
    // Called directly because the helper always passes a flag. With nothing to clean up, a null
    // pointer is accepted and the result is the same 100.
    EXPECT_EQ(CleanupUMDSProviders(nullptr), 100);
}

// A company with nothing left but its plans, deleted in one call, with each
// read of the call failing in turn on a fresh world: the outcomes of the
// runs, each named once with the reads that give it.
TEST_F(CompanyCleanupDriver, EachReadOfACleanupFailingIsAnsweredWhole) {
    // The number of reads is measured and not written down, so the loop covers all the reads that
    // an undisturbed call makes. For now the read numbers in the expected lists run from 1 to 36
    // without a gap.
    int reads = 0;
    {
        bool allDone = true;
        // The reads are numbered from 1, so 0 denies none and the object merely counts. The count
        // is taken before the block ends, while the object still exists. This call deletes the
        // company, which is why even the first run of the loop needs a new database.
        const DeniedRead counted(0);
        cleanup(allDone);
        reads = counted.reads();
    }
    std::vector<std::pair<std::string, std::vector<int>>> outcomes;
    for (int n = 1; n <= reads; ++n) {
        // The world afresh: the fixture's database copied again.
        TearDown();
        // SQLite may keep a write-ahead log and a shared-memory file beside the database. All
        // three are removed after TearDown and before SetUp copies the database again; a log left
        // over from the earlier run could otherwise be taken for part of the new copy.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dbPath() + suffix);
        SetUp();
        forgetRecords();
        // Taken before the denial starts, as the second snapshot is taken after it ends. A
        // snapshot reads the database itself, so under the guard its reads would be counted and
        // could be the one that fails. For this reason cleanupOutcome, which takes its snapshots
        // around the call, cannot serve here.
        const RowSnapshot before = RowSnapshot::take();
        bool allDone = true;
        int result = -1;
        {
            // The block limits the denial to the one call: read n fails, and the reads of the
            // checks afterwards work again.
            const DeniedRead denied(n);
            result = cleanup(allDone);
        }
        const std::string outcome =
            outcomeWithoutLogText("result " + std::to_string(result) + (allDone ? ", all done\n" : ", not all done\n"),
                                  before.changesTo(RowSnapshot::take()));
        // A linear search by the whole text. Outcomes are thus kept in the order of their first
        // appearance, and as n only grows, the numbers in each list ascend. The expected table has
        // to follow both orders, being compared as a vector.
        auto same = std::find_if(outcomes.begin(), outcomes.end(), [&](const auto& o) { return o.first == outcome; });
        if (same == outcomes.end())
            outcomes.push_back({outcome, {n}});
        else
            same->second.push_back(n);
    }
    // Read 1 failing gives -1 with nothing changed. Twelve reads do not matter to the outcome: the
    // company goes as usual. Without read 4 the users stay, and without read 6 the call stops at
    // flags 66 with the plans only marked. Reads 15 to 17 cost plan 80 and reads 18 to 20 plan 81,
    // each leaving that plan further taken apart than the one before, while the other plan is
    // deleted and is the only one named in the audit.
    const std::vector<std::pair<std::string, std::vector<int>>> expected = {
        {R"(result -1, all done
rows: none
records: none
)",
         {1}},
        {R"(result 0, all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold, silver] of company [Acme] deleted
audit operation=0x540002AC userId=1 entityType=61 entityId=5 text=Company deleted
  messageId=0x55000726 text=Company [Acme] deleted
)",
         {2, 3, 5, 10, 11, 22, 24, 28, 30, 32, 33, 35}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
records:
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold, silver] of company [Acme] deleted
)",
         {4}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
+ App_Plan id=81 name=silver: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=66 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
)",
         {6}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold, silver] of company [Acme] deleted
)",
         {7, 8, 12, 21, 23, 25, 26, 27, 29, 31}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
+ App_Plan id=81 name=silver: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
)",
         {9, 13, 14}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [silver] of company [Acme] deleted
)",
         {15}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [silver] of company [Acme] deleted
)",
         {16}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
+ App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=65536 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [silver] of company [Acme] deleted
)",
         {17}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
+ App_Plan id=81 name=silver: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold] of company [Acme] deleted
)",
         {18}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
+ App_Plan id=81 name=silver: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold] of company [Acme] deleted
)",
         {19}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
+ App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName=: scheduled for deletion entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
+ App_Plan id=81 name=silver: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=65536 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=194 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold] of company [Acme] deleted
)",
         {20}},
        {R"(result 0, not all done
rows:
- App_CompanyEntities entityType=158 entityId=80 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=158 entityId=81 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_Plan id=80 name=gold: scheduled for deletion GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_Plan id=81 name=silver GUID= type=0 subType=0 pclass=0 ownerId=0 created=0 modified=0 origHJId=0 flag=0 description=NULL
- App_PlanEntityAssoc id=1 planId=80 entityType=3 entityId=7 deferred=0
- App_PlanEntityAssoc id=2 planId=81 entityType=28 entityId=9 deferred=0
- App_PlanProp id=1 componentNameId=80 attrName=Storage Policy Id attrVal=4 modified=0
- UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=2 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
+ UMDSProviders id=5 domainName=acme hostName=Acme description= login= password= trustedHostUser= trustedHostPW= flags=226 enabled=0 serviceType=5 modified=0 dnsRoot= dnsRootStatus=0 useSecureLdap=0 origHJId=0 GUID= port=0 resourceId=0 checkTime=0 ownerId=0 ownerCompany=0
- UMUsers id=10 name= description=NULL login=ann password= email= datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=0 userGuid= origUserGuid= origHJId=0 salt= companyId=5
records:
audit operation=0x540002B0 userId=1 text=Users and user groups of a deleted company deleted
  messageId=0x5500072A text=Users and user groups of company [Acme] deleted
audit operation=0x540002AD userId=1 text=Plans of a deleted company deleted
  messageId=0x55000727 text=Plans [gold, silver] of company [Acme] deleted
)",
         {34, 36}},
    };
    // In the last outcome the flags reach 226, so just the final deletion is still due; the other
    // unfinished ones end at 66 or 194 and repeat their entity stages in the next call. No outcome
    // has the company deleted together with a call that is not done, nor the reverse with result
    // 0. The lists name reads by position, so a read added to, removed from or moved within the
    // cleanup shifts the numbers after it, even when the behaviour is the same.
    EXPECT_EQ(outcomes, expected);
}

}  // namespace company_cleanup_driver_test
