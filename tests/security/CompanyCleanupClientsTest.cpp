/*
 * Drives the removal of a deleted company's clients against a test database and a scripted peer,
 * and compares results, sent requests, changed rows, audit records and log lines with text written
 * out here. The tests cover three steps: starting a retire job in a first or a Brankel pass,
 * deleting Brankel clients one by one, and deleting the jobs of their applications. The fixture
 * seeds the entities and a job manager reply that succeeds; a test then alters rows, replies or
 * reads before its call. State passes between calls through the database, above all the job id in
 * App_CompanyProp, and the peer's request list grows within a test.
 */
#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/JobManager.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "security/CompanyCleanup.h"
#include "tests/security/CompanyCleanupFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace company_cleanup_clients_test {

// Acme owns client 101 and media server 102 (a client and a Brankel client
// at once); client 103 is the other company's.
class CompanyCleanupClients : public CompanyCleanupFixture {
protected:
    void SetUp() override {
        // GoogleTest runs just this override, so the base fixture is set up only because of this
        // call.
        CompanyCleanupFixture::SetUp();
        // The display name of 101 ends in ": scheduled for deletion" on purpose: the audit text
        // expected below is "Clients [web one]", so the suffix has to be cut off before the name
        // is reported.
        sql("INSERT INTO APP_Client (id, name, displayName) VALUES (101, 'web1', 'web one: scheduled for deletion'), "
            "(102, 'media1', 'media one'), (103, 'db1', 'db one')");
        // Entity type 3 marks a client and 11 a Brankel client. Client 102 has a row of both
        // types, which is why the first pass skips it and the Brankel pass takes it. The row of
        // company 6 must never appear in what is done for company 5.
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 3, 101), (5, 3, 102), "
            "(5, 11, 102), (6, 3, 103)");
        // Code 0 lets the job manager accept each start request. A test that needs a refusal sets
        // another reply for the same tag.
        peer.reply(startJob(), genericReply(0, ""));
    }
    // The tag comes from the message class itself, so the peer's replies and recorded requests are
    // looked up under the same id the sent message carries.
    static uint32_t startJob() { return JobManager::RetireClientsJobReq().getTagID(); }
    static uint32_t deleteBrankel() { return App::DeleteBrankelClientReq().getTagID(); }
    static std::string genericReply(long code, const std::string& text) {
        return encodeGenericResponse(App::GenericResp(), code, text);
    }
    // Plants the row a former call would have left behind. The id is stored as text, so one above
    // 32 bits survives whole. attrType and created are not given and show as 0 in the expected
    // rows, whereas a row written by the code under test shows attrType=7 and a time.
    static void storeJob(long long job, bool brankelPass = false) {
        sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, modified) VALUES (5, ?1, ?2, 0)",
            {brankelPass ? "CompanyRetireBZClientsJobId" : "CompanyRetireClientsJobId", std::to_string(job)});
    }
    // Returns just the current ids of the first pass. A replaced row stays in the table with a
    // nonzero modified time and is filtered out here, and a job of the Brankel pass has another
    // attrName and is not seen.
    static std::vector<std::string> storedJobs() {
        return column(
            "SELECT attrVal FROM App_CompanyProp WHERE componentNameId = 5 AND attrName = "
            "'CompanyRetireClientsJobId' AND modified = 0");
    }
    // The client ids of each retire job the job manager was asked to start.
    std::vector<std::vector<long long>> startedJobs() const {
        std::vector<std::vector<long long>> jobs;
        for (const ServiceRequest& sent : peer.requests(startJob())) {
            JobManager::RetireClientsJobReq request;
            // A request that does not parse fails the test with its text, but the loop goes on.
            EXPECT_EQ(request.unserialize(sent.text), 0) << sent.text;
            std::vector<long long> ids;
            // A null accessor leaves the id list empty and the list is still added, so the result
            // has one entry per request, in the order the peer recorded them.
            if (auto* clients =
                    request.getObjectAccessor<App::Associations>(false, JobManager::RetireClientsJobReqFields::clients))
                for (const auto& entity :
                     *clients->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, true))
                    ids.push_back(entity.getint64(KzEntities::GenericEntityFields::clientId));
            jobs.push_back(ids);
        }
        return jobs;
    }
};

// Each state of a stored retire job, as the next call finds it.
TEST_F(CompanyCleanupClients, TheFirstPassFollowsItsStoredJob) {
    // One row per state of the stored id, run in this order. The order matters: the ids of
    // App_CompanyProp go on counting after the table is emptied, so the expected texts name id=1
    // in the first case, id=4 and 5 in the fourth, 6 and 7 in the fifth, 8 and 9 in the last. A
    // case added or moved shifts the ids in those after it. New job ids behave otherwise: 43
    // follows a finished 42, 45 follows a running 44, and with both job tables empty the number is
    // 1, whatever id was stored.
    const struct {
        const char* what;
        // Kept at 64 bits for the last case: 4294967340 is 4294967296 + 44, so a comparison cut to
        // 32 bits would take the running job 44 for the stored one and wrongly wait for it.
        long long stored;  // 0: none
        // Id of a row in JMJobInfo, null for no row. It is separate from the stored id because the
        // last case needs the two to differ.
        const char* running;
        // The finished row takes the stored id. Status 1 ends the wait and clears pending; status
        // 3 makes the call replace the stored job with a new one.
        const char* finished;  // status of a finished row, null: none
        bool pending;
        // Start requests sent during this case alone, not since the test began.
        size_t requests;
        // The full effect of the call. A changed row shows twice, as "-" with its old values and
        // "+" with its new ones: replacing job 42 gives id=4 with modified=0, then id=4 with
        // modified=<time>, and a further "+" row for job 43.
        const char* outcome;
    } cases[] = {
        {"no job yet", 0, nullptr, nullptr, true, 1, R"(result 1
sent as user 1:
<JobManager_RetireClientsJobReq jobId="1">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <clients>
    <entities entityType="3" clientId="101" />
  </clients>
</JobManager_RetireClientsJobReq>
rows:
+ App_CompanyProp id=1 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=7 attrVal=1 created=<time> modified=0 attrValInt=0
+ JMJobInfo jobId=1 initFrom=0 opType=0 userId=1 clientPriority=0 opPriority=0 appPriority=0 combPriority=0 currentPhase=0 jobStartTime=<time> attemptStartTime=0 serverEndTime=0 jobElapsedTime=0 elapsedTime=0 lastStartOrRun=0 phaseParams=NULL restartString=NULL startAttempts=0 runAttempts=0 state=0 pendingCause=0 restartable=0 appArgs=NULL numOfFailures=0 failureReason= preemptable=0 taskLinkID=0 percentcomplete=0 displayState=0 halvornId=2 resourcesAllocated=0 currentContext=0 libraryList=NULL driveList=NULL opUsername=NULL phaseOnSuccess=0 interruptedPhase=0 errorType=0 currentPhaseName=NULL timeToComplete=0 lastUpdateFromClient=0 lastStateChangeTime=0 jobCategory=0 recoveredFromServiceRestart=0 noOfGUIMonitors=0 isScheduledAlert=0 jobBasedAlertId=0 alertName= shortBrankel=NULL seqNumber=0 activeFile=NULL guiAlertColorLevel=0 jobDescription=NULL xmlJobInfo=NULL subOpType=0 foreignToken= preparedJobId=0
records:
audit operation=0x540002B1 userId=1 text=Clients of a deleted company retired
  messageId=0x5500072B text=Clients [web one] of company [Acme] retired
log:
error RetireClient::handleRetireClientRequest: Retire job [1] started for 1 clients
error DeleteCompanyClients: Retire clients job started for company [Acme] job id [1]
error RetireCompanyClients: Retire client job triggered for company [5] jobid [1]. Remaining company entities to be deleted in next iteration
)"},
        {"still running", 40, "40", nullptr, true, 0, R"(result 1
rows: none
records: none
log:
error RetireCompanyClients: Retire client of type [0] for company [5] already started in previous iteration, company retire client job id [40]
error RetireCompanyClients: Retire client job [40] is in running state for company [5]. Remaining company entities to be deleted in next iteration
error RetireCompanyClients: Retire client job triggered for company [5] jobid [40]. Remaining company entities to be deleted in next iteration
)"},
        {"completed", 41, nullptr, "1", false, 0, R"(result 0
rows: none
records: none
log:
error RetireCompanyClients: Retire client of type [0] for company [5] already started in previous iteration, company retire client job id [41]
error RetireCompanyClients: Retire client job [41] for company [5] completed successfully. Tring to delete remaining company entities in this iteration
)"},
        {"completed with another status", 42, nullptr, "3", true, 1, R"(result 1
sent as user 1:
<JobManager_RetireClientsJobReq jobId="43">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <clients>
    <entities entityType="3" clientId="101" />
  </clients>
</JobManager_RetireClientsJobReq>
rows:
- App_CompanyProp id=4 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=0 attrVal=42 created=0 modified=0 attrValInt=0
+ App_CompanyProp id=4 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=0 attrVal=42 created=0 modified=<time> attrValInt=0
+ App_CompanyProp id=5 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=7 attrVal=43 created=<time> modified=0 attrValInt=0
+ JMJobInfo jobId=43 initFrom=0 opType=0 userId=1 clientPriority=0 opPriority=0 appPriority=0 combPriority=0 currentPhase=0 jobStartTime=<time> attemptStartTime=0 serverEndTime=0 jobElapsedTime=0 elapsedTime=0 lastStartOrRun=0 phaseParams=NULL restartString=NULL startAttempts=0 runAttempts=0 state=0 pendingCause=0 restartable=0 appArgs=NULL numOfFailures=0 failureReason= preemptable=0 taskLinkID=0 percentcomplete=0 displayState=0 halvornId=2 resourcesAllocated=0 currentContext=0 libraryList=NULL driveList=NULL opUsername=NULL phaseOnSuccess=0 interruptedPhase=0 errorType=0 currentPhaseName=NULL timeToComplete=0 lastUpdateFromClient=0 lastStateChangeTime=0 jobCategory=0 recoveredFromServiceRestart=0 noOfGUIMonitors=0 isScheduledAlert=0 jobBasedAlertId=0 alertName= shortBrankel=NULL seqNumber=0 activeFile=NULL guiAlertColorLevel=0 jobDescription=NULL xmlJobInfo=NULL subOpType=0 foreignToken= preparedJobId=0
records:
audit operation=0x540002B1 userId=1 text=Clients of a deleted company retired
  messageId=0x5500072B text=Clients [web one] of company [Acme] retired
log:
error RetireCompanyClients: Retire client of type [0] for company [5] already started in previous iteration, company retire client job id [42]
error RetireCompanyClients: Retire client job [42] for company [5] is completed with status [3]. Creating retire client request once again.
error RetireClient::handleRetireClientRequest: Retire job [43] started for 1 clients
error DeleteCompanyClients: Retire clients job started for company [Acme] job id [43]
error RetireCompanyClients: Retire client job triggered for company [5] jobid [43]. Remaining company entities to be deleted in next iteration
)"},
        {"in neither table", 43, nullptr, nullptr, true, 1, R"(result 1
sent as user 1:
<JobManager_RetireClientsJobReq jobId="1">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <clients>
    <entities entityType="3" clientId="101" />
  </clients>
</JobManager_RetireClientsJobReq>
rows:
- App_CompanyProp id=6 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=0 attrVal=43 created=0 modified=0 attrValInt=0
+ App_CompanyProp id=6 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=0 attrVal=43 created=0 modified=<time> attrValInt=0
+ App_CompanyProp id=7 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=7 attrVal=1 created=<time> modified=0 attrValInt=0
+ JMJobInfo jobId=1 initFrom=0 opType=0 userId=1 clientPriority=0 opPriority=0 appPriority=0 combPriority=0 currentPhase=0 jobStartTime=<time> attemptStartTime=0 serverEndTime=0 jobElapsedTime=0 elapsedTime=0 lastStartOrRun=0 phaseParams=NULL restartString=NULL startAttempts=0 runAttempts=0 state=0 pendingCause=0 restartable=0 appArgs=NULL numOfFailures=0 failureReason= preemptable=0 taskLinkID=0 percentcomplete=0 displayState=0 halvornId=2 resourcesAllocated=0 currentContext=0 libraryList=NULL driveList=NULL opUsername=NULL phaseOnSuccess=0 interruptedPhase=0 errorType=0 currentPhaseName=NULL timeToComplete=0 lastUpdateFromClient=0 lastStateChangeTime=0 jobCategory=0 recoveredFromServiceRestart=0 noOfGUIMonitors=0 isScheduledAlert=0 jobBasedAlertId=0 alertName= shortBrankel=NULL seqNumber=0 activeFile=NULL guiAlertColorLevel=0 jobDescription=NULL xmlJobInfo=NULL subOpType=0 foreignToken= preparedJobId=0
records:
audit operation=0x540002B1 userId=1 text=Clients of a deleted company retired
  messageId=0x5500072B text=Clients [web one] of company [Acme] retired
log:
error RetireCompanyClients: Retire client of type [0] for company [5] already started in previous iteration, company retire client job id [43]
error RetireClient::handleRetireClientRequest: Retire job [1] started for 1 clients
error DeleteCompanyClients: Retire clients job started for company [Acme] job id [1]
error RetireCompanyClients: Retire client job triggered for company [5] jobid [1]. Remaining company entities to be deleted in next iteration
)"},
        {"only its low 32 bits run", 4294967340LL, "44", nullptr, true, 1, R"(result 1
sent as user 1:
<JobManager_RetireClientsJobReq jobId="45">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <clients>
    <entities entityType="3" clientId="101" />
  </clients>
</JobManager_RetireClientsJobReq>
rows:
- App_CompanyProp id=8 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=0 attrVal=4294967340 created=0 modified=0 attrValInt=0
+ App_CompanyProp id=8 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=0 attrVal=4294967340 created=0 modified=<time> attrValInt=0
+ App_CompanyProp id=9 componentNameId=5 attrName=CompanyRetireClientsJobId attrType=7 attrVal=45 created=<time> modified=0 attrValInt=0
+ JMJobInfo jobId=45 initFrom=0 opType=0 userId=1 clientPriority=0 opPriority=0 appPriority=0 combPriority=0 currentPhase=0 jobStartTime=<time> attemptStartTime=0 serverEndTime=0 jobElapsedTime=0 elapsedTime=0 lastStartOrRun=0 phaseParams=NULL restartString=NULL startAttempts=0 runAttempts=0 state=0 pendingCause=0 restartable=0 appArgs=NULL numOfFailures=0 failureReason= preemptable=0 taskLinkID=0 percentcomplete=0 displayState=0 halvornId=2 resourcesAllocated=0 currentContext=0 libraryList=NULL driveList=NULL opUsername=NULL phaseOnSuccess=0 interruptedPhase=0 errorType=0 currentPhaseName=NULL timeToComplete=0 lastUpdateFromClient=0 lastStateChangeTime=0 jobCategory=0 recoveredFromServiceRestart=0 noOfGUIMonitors=0 isScheduledAlert=0 jobBasedAlertId=0 alertName= shortBrankel=NULL seqNumber=0 activeFile=NULL guiAlertColorLevel=0 jobDescription=NULL xmlJobInfo=NULL subOpType=0 foreignToken= preparedJobId=0
records:
audit operation=0x540002B1 userId=1 text=Clients of a deleted company retired
  messageId=0x5500072B text=Clients [web one] of company [Acme] retired
log:
error RetireCompanyClients: Retire client of type [0] for company [5] already started in previous iteration, company retire client job id [4294967340]
error RetireClient::handleRetireClientRequest: Retire job [45] started for 1 clients
error DeleteCompanyClients: Retire clients job started for company [Acme] job id [45]
error RetireCompanyClients: Retire client job triggered for company [5] jobid [45]. Remaining company entities to be deleted in next iteration
)"},
    };
    for (const auto& c : cases) {
        // All three tables are emptied because a leftover would change the next case. The fourth
        // case starts job 43, for example, and the fifth stores 43 as an id found in neither
        // table; with the old JMJobInfo row still there it would count as running.
        sql("DELETE FROM App_CompanyProp");
        sql("DELETE FROM JMJobInfo");
        sql("DELETE FROM JMAdminJobStatsTable");
        // The peer keeps the requests of earlier cases, so the count is taken as a difference.
        const size_t before = peer.requests(startJob()).size();
        if (c.stored) storeJob(c.stored);
        // The row carries halvornId 2, the same value that the rows of newly started jobs show in
        // the expected text.
        if (c.running) sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (?1, 2)", {std::stoll(c.running)});
        if (c.finished)
            sql("INSERT INTO JMAdminJobStatsTable (jobId, halvornId, status) VALUES (?1, 2, ?2)",
                {c.stored, std::stoll(c.finished)});
        // Starts as true so that the completed case, which expects false, passes only if the call
        // itself clears it.
        bool pending = true;
        // The lambda turns pending into the "result" line, so the expected text begins with result
        // 1 while work remains and result 0 when the pass is done.
        EXPECT_EQ(stageOutcome([&] {
                      RetireCompanyClients(kAcme, 1, "Acme", 201, pending, false);
                      return pending ? 1 : 0;
                  }),
                  c.outcome)
            << c.what;
        EXPECT_EQ(pending, c.pending) << c.what;
        EXPECT_EQ(peer.requests(startJob()).size() - before, c.requests) << c.what;
        const std::vector<std::string> stored = storedJobs();
        // One current row whenever a job was stored or started, even if both happened, since the
        // replaced row no longer has modified = 0. The check is fatal because the lines below read
        // stored[0], which must exist.
        ASSERT_EQ(stored.size(), c.stored || c.requests ? 1u : 0u) << c.what;
        // A new request means a new id: stored 43 becomes 1 in the fifth case. Without a request
        // the old id must stay, so that the next call still finds its job.
        if (c.requests) {
            EXPECT_NE(stored[0], std::to_string(c.stored)) << c.what;
        } else if (c.stored) {
            EXPECT_EQ(stored[0], std::to_string(c.stored)) << c.what;
        }
    }
    // The first pass leaves the media server out; every start names the user and is audited.
    for (const auto& job : startedJobs()) EXPECT_EQ(job, (std::vector<long long>{101})) << job.size();
    for (const ServiceRequest& sent : peer.requests(startJob())) EXPECT_EQ(sent.userId, 1);
    // The local variable hides the fixture's method of the same name, even within its own
    // initializer, so the call needs this->.
    const std::vector<std::string> audits = this->audits(Msg::DeletedCompanyClientsOperation);
    // Four of the six cases start a job: no job yet, another status, in neither table, and only
    // the low 32 bits running. The running and the completed case write no audit.
    EXPECT_EQ(audits.size(), 4u);
    for (const std::string& text : audits) EXPECT_NE(text.find("web one"), std::string::npos) << text;
}

// A started job is a running job the job manager took; one it refuses is
// forgotten and the pass stays pending with nothing stored.
TEST_F(CompanyCleanupClients, ARefusedJobIsNotKept) {
    // Replaces the reply from SetUp: the request is delivered and answered, but the answer's code
    // 9 refuses the job.
    peer.reply(startJob(), genericReply(9, "busy"));
    // Starts as false, so the check after the call proves that a refusal sets it.
    bool pending = false;
    forgetRecords();
    // Taken right before the call, so the seeds stay out of the difference. The log names job [1],
    // yet no JMJobInfo row remains: a number was chosen for the refused job, but nothing of it is
    // left in the tables.
    const RowSnapshot before = RowSnapshot::take();
    RetireCompanyClients(kAcme, 1, "Acme", 201, pending, false);
    EXPECT_TRUE(pending);
    // The job manager's code is logged; nothing is kept.
    EXPECT_EQ(outcomeText("", before.changesTo(RowSnapshot::take())), R"(rows: none
records: none
log:
error RetireClient::handleRetireClientRequest: The job manager did not start the retire job [1]: busy
error DeleteCompanyClients: Failure in retire clients of company, error code [9] error [] for company [Acme]
)");
    // With no id stored, the next call meets the same state as a first call and asks for a job
    // again instead of waiting for one that never ran.
    EXPECT_TRUE(storedJobs().empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM JMJobInfo"), 0);
    EXPECT_TRUE(audits(Msg::DeletedCompanyClientsOperation).empty());

    // Now the job manager accepts, and the same call works with no cleaning up in between.
    peer.reply(startJob(), genericReply(0, ""));
    RetireCompanyClients(kAcme, 1, "Acme", 201, pending, false);
    EXPECT_TRUE(pending);
    const std::vector<std::string> stored = storedJobs();
    ASSERT_EQ(stored.size(), 1u);
    // Ties the two records together: the id kept for the company must be the id of a row in
    // JMJobInfo, or the next pass would look for a job that does not exist.
    EXPECT_EQ(number("SELECT COUNT(*) FROM JMJobInfo WHERE halvornId = 2 AND jobId = ?1", {std::stoll(stored[0])}), 1);
}

// Nothing left to retire: no request and nothing pending; the Brankel pass
// takes the media server too; a retired client is not listed again.
TEST_F(CompanyCleanupClients, NothingToRetireAndTheBrankelPass) {
    // A current 'Deleted' property marks client 101 as retired. The first pass leaves out 102 as a
    // media server, so its list is now empty.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (101, 'Deleted', '1', 0)");
    bool pending = true;
    RetireCompanyClients(kAcme, 1, "Acme", 201, pending, false);
    EXPECT_FALSE(pending);
    EXPECT_TRUE(peer.requests(startJob()).empty());
    // The last argument selects the Brankel pass. It sends 102 alone, since 101 is still marked as
    // retired, and keeps its job under CompanyRetireBZClientsJobId, so the two passes do not
    // mistake each other's job for their own.
    EXPECT_EQ(stageOutcome([&] {
                  RetireCompanyClients(kAcme, 1, "Acme", 201, pending, true);
                  return pending ? 1 : 0;
              }),
              R"(result 1
sent as user 1:
<JobManager_RetireClientsJobReq jobId="1">
  <header>
    <user id="1" />
    <locale locale="0" />
  </header>
  <clients>
    <entities entityType="3" clientId="102" />
  </clients>
</JobManager_RetireClientsJobReq>
rows:
+ App_CompanyProp id=1 componentNameId=5 attrName=CompanyRetireBZClientsJobId attrType=7 attrVal=1 created=<time> modified=0 attrValInt=0
+ JMJobInfo jobId=1 initFrom=0 opType=0 userId=1 clientPriority=0 opPriority=0 appPriority=0 combPriority=0 currentPhase=0 jobStartTime=<time> attemptStartTime=0 serverEndTime=0 jobElapsedTime=0 elapsedTime=0 lastStartOrRun=0 phaseParams=NULL restartString=NULL startAttempts=0 runAttempts=0 state=0 pendingCause=0 restartable=0 appArgs=NULL numOfFailures=0 failureReason= preemptable=0 taskLinkID=0 percentcomplete=0 displayState=0 halvornId=2 resourcesAllocated=0 currentContext=0 libraryList=NULL driveList=NULL opUsername=NULL phaseOnSuccess=0 interruptedPhase=0 errorType=0 currentPhaseName=NULL timeToComplete=0 lastUpdateFromClient=0 lastStateChangeTime=0 jobCategory=0 recoveredFromServiceRestart=0 noOfGUIMonitors=0 isScheduledAlert=0 jobBasedAlertId=0 alertName= shortBrankel=NULL seqNumber=0 activeFile=NULL guiAlertColorLevel=0 jobDescription=NULL xmlJobInfo=NULL subOpType=0 foreignToken= preparedJobId=0
records:
audit operation=0x540002B1 userId=1 text=Clients of a deleted company retired
  messageId=0x5500072B text=Clients [media one] of company [Acme] retired
log:
error RetireClient::handleRetireClientRequest: Retire job [1] started for 1 clients
error DeleteCompanyClients: Retire clients job started for company [Acme] job id [1]
error RetireCompanyClients: Retire client job triggered for company [5] jobid [1]. Remaining company entities to be deleted in next iteration
)");
    EXPECT_TRUE(pending);
    EXPECT_EQ(startedJobs(), (std::vector<std::vector<long long>>{{102}}));
    // The first pass found nothing to retire and must not have stored an id of its own.
    EXPECT_EQ(column("SELECT attrName FROM App_CompanyProp"),
              (std::vector<std::string>{"CompanyRetireBZClientsJobId"}));

    // Both are set to values that show what the call writes: job stays -1 when no job was started,
    // and nothing turns from 0 to 1 when the list was read and found empty.
    long long job = -1;
    int nothing = 0;
    // With 102 marked as well, neither of the company's clients is left to retire.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (102, 'Deleted', '1', 0)");
    // The return value 0 does not tell why no job was started; only the last output does. It is 1
    // here, and 0 in the next test, where the list could not be read.
    EXPECT_EQ(DeleteCompanyClients(kAcme, "Acme", 1, false, 0, false, &job, &nothing), 0);
    EXPECT_EQ(job, -1);
    EXPECT_EQ(nothing, 1);
}

// A client list that cannot be read is no proof that nothing is left: the
// pass stays pending and nothing is sent, on either list.
TEST_F(CompanyCleanupClients, AListThatCannotBeReadKeepsThePassPending) {
    // Without the table the query for the company's clients fails, which is different from a query
    // that returns no rows.
    sql("DROP TABLE App_CompanyEntities");
    // Starts as false, so the call has to set it. A pass that took the failed read for an empty
    // list would leave it false, and the clients would count as dealt with.
    bool pending = false;
    RetireCompanyClients(kAcme, 1, "Acme", 201, pending, false);
    EXPECT_TRUE(pending);
    long long job = -1;
    int nothing = 0;
    EXPECT_EQ(DeleteCompanyClients(kAcme, "Acme", 1, false, 0, false, &job, &nothing), 0);
    EXPECT_EQ(job, -1);
    // Still 0, although the call returned 0 and started no job: a caller that looked only at those
    // two could not tell this from an empty list.
    EXPECT_EQ(nothing, 0);
    EXPECT_TRUE(peer.requests(startJob()).empty());
    // No job id may be stored either, or the next call would wait for a job that was never
    // started.
    EXPECT_TRUE(column("SELECT attrName FROM App_CompanyProp").empty());
}

// Each Brankel client alone: a deleted one loses its entity row and is
// audited, a failed one keeps it and counts.
TEST_F(CompanyCleanupClients, BrankelClientsDeletedOneByOne) {
    // 104 gets a row of type 11 only, so the company now has two Brankel clients, one to be
    // deleted and one to be refused.
    sql("INSERT INTO APP_Client (id, name, displayName) VALUES (104, 'media2', 'media two')");
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 11, 104)");
    // The answer depends on the client named in the request. 104 gets code 5 with the text "in
    // use"; 102 gets code -1 with no text, which the expected result still treats as deleted, so a
    // check for code 0 alone would break this test.
    peer.answer(deleteBrankel(), [](const ServiceRequest& sent) {
        App::DeleteBrankelClientReq request;
        request.unserialize(sent.text);
        const long long client =
            request.getObjectAccessor<KzEntities::ClientEntity>(false, App::DeleteBrankelClientReqFields::client)
                ->getint64(KzEntities::ClientEntityFields::clientId);
        return ServiceAnswer{0, genericReply(client == 104 ? 5 : -1, client == 104 ? "in use" : "")};
    });
    int failures = -1;
    // The lambda both stores the count and returns it, so the same number makes the "result 1"
    // line. Only the type 11 row of 102 goes; its type 3 row stays for the retire pass. The last
    // log line ends in a space after "[104].", which has to be kept when this text is edited.
    EXPECT_EQ(stageOutcome([&] { return failures = DeleteCompanyBrankels(kAcme, 1, "Acme"); }), R"(result 1
sent as user 1:
<App_DeleteBrankelClientReq>
  <header>
    <user id="1" />
  </header>
  <client clientId="102" />
</App_DeleteBrankelClientReq>
sent as user 1:
<App_DeleteBrankelClientReq>
  <header>
    <user id="1" />
  </header>
  <client clientId="104" />
</App_DeleteBrankelClientReq>
rows:
- App_CompanyEntities entityType=11 entityId=102 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
records:
audit operation=0x540002AF userId=1 text=Brankel clients of a deleted company deleted
  messageId=0x55000729 text=Brankel clients [media one] of company [Acme] deleted
log:
error DeleteCompanyBrankels: Deleted brankel id [102] of company [5]
error DeleteCompanyBrankels: Error [in use] error code [5] in processing delete brankel request for Id [104]. 
)");
    EXPECT_EQ(failures, 1);
    // 104 keeps its row, so a later call finds it and tries again.
    EXPECT_EQ(column("SELECT entityId FROM App_CompanyEntities WHERE companyId = 5 AND entityType = 11"),
              (std::vector<std::string>{"104"}));
    EXPECT_EQ(audits(Msg::DeletedCompanyBrankelsOperation).size(), 1u);
    EXPECT_EQ(peer.requests(deleteBrankel()).size(), 2u);

    // From here the request itself fails, instead of being answered with a refusal. Only 104 is
    // still listed, so the count is 1, and the number of audits stays at the one written for 102.
    peer.fail(deleteBrankel(), 3, "media manager down");
    EXPECT_EQ(DeleteCompanyBrankels(kAcme, 1, "Acme"), 1);
    EXPECT_EQ(audits(Msg::DeletedCompanyBrankelsOperation).size(), 1u);
    // With no Brankel client listed the count is 0 even though the peer is still set to fail:
    // nothing is sent, so nothing can fail.
    sql("DELETE FROM App_CompanyEntities WHERE entityType = 11");
    EXPECT_EQ(DeleteCompanyBrankels(kAcme, 1, "Acme"), 0);
}

// A Brankel client without applications has no jobs to delete; the stage
// counts nothing then.
TEST_F(CompanyCleanupClients, BrankelJobsWithoutApplications) {
    // Acme does list the Brankel client 102, but SetUp gives it no subclient. The other company
    // has no row of type 11, so its list is empty from the start.
    EXPECT_EQ(DeleteCompanyBZClientJobs(kAcme), 0);
    EXPECT_EQ(DeleteCompanyBZClientJobs(kOther), 0);
}

// Each application's jobs go in a transaction of its own: one whose deletion
// is refused half way keeps all its rows and counts one failure, the others
// go; a commit refused keeps every application's rows.
TEST_F(CompanyCleanupClients, EachApplicationsJobsGoAllOrNothing) {
    // Two subclients on client 102, with ids 601 and 602, are the applications. The appId of an
    // archive file refers to these ids, which is how a file is found to belong to the media
    // server.
    seedAgent(102, 33);
    seedInstance(1, "defaultInstanceName");
    seedBackupSet(41, "defaultBackupSet");
    seedSubclient(102, 33, 1, 41, "default").id(601);
    seedSubclient(102, 33, 1, 41, "second").id(602);
    // A case refuses the deletion in one of two ways: a trigger stops a single statement, a write
    // fault stops the commit. The one not used is null or nullopt.
    struct Case {
        const char* name;
        std::optional<WriteFault> fault;
        const char* refusal;  // a trigger
        int failures;
        const char* kept;  // the applications whose archive files stay
    } cases[] = {
        {"the first application's files refused", std::nullopt,
         "CREATE TRIGGER refused BEFORE DELETE ON archFile WHEN OLD.appId = 601 BEGIN SELECT RAISE(ABORT, 'kept'); "
         "END",
         1, "601"},
        {"every commit refused", WriteFault::refusedCommit(), nullptr, 2, "601,602"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both applications start each case with one file and one copy row, whatever the case
        // before has deleted.
        sql("DELETE FROM archFile");
        sql("DELETE FROM archFileCopy");
        sql("INSERT INTO archFile (id, appId) VALUES (1, 601), (2, 602)");
        sql("INSERT INTO archFileCopy (archFileId, archCopyId, isValid) VALUES (1, 7, 1), (2, 7, 1)");
        // SQLite's RAISE(ABORT) undoes only the statement that fired the trigger and leaves the
        // transaction open. Rows deleted earlier in it come back only if the code under test rolls
        // back.
        if (c.refusal) sql(c.refusal);
        const auto deletion = [] { return DeleteCompanyBZClientJobs(kAcme); };
        // Created after the seeding, so it holds only what the deletion logs.
        EvLogCapture log;
        const int failures = c.fault ? underFault(*c.fault, dbPath(), deletion) : deletion();
        // Dropped before the next case, whose clean-up would otherwise be aborted on the file of
        // 601. IF EXISTS covers the case that made no trigger.
        sql("DROP TRIGGER IF EXISTS refused");
        EXPECT_EQ(failures, c.failures);
        // A transaction left open by the failed application would draw in the statements of the
        // next one, and their fates would no longer be separate.
        EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
        EXPECT_EQ(column("SELECT group_concat(appId) FROM (SELECT appId FROM archFile ORDER BY appId)").at(0), c.kept);
        // An application that fails keeps its single copy row, so the rows left equal the
        // failures: 1 when only 601 is refused, 2 when both commits are. This holds only while
        // each application is seeded with exactly one copy.
        EXPECT_EQ(number("SELECT COUNT(*) FROM archFileCopy"), c.failures);
    }
}

// The jobs of media server 102's two applications with each read denied in
// turn: the list or the client's applications unread count one failure and
// delete nothing; an application's own reads count it and keep its rows, the
// other's still go (reads 3, 4, 9 and 10 change nothing of the outcome).
TEST_F(CompanyCleanupClients, EachReadOfTheBrankelJobsDenied) {
    seedAgent(102, 33);
    seedInstance(1, "defaultInstanceName");
    seedBackupSet(41, "defaultBackupSet");
    seedSubclient(102, 33, 1, 41, "default").id(601);
    seedSubclient(102, 33, 1, 41, "second").id(602);
    sql("INSERT INTO archFile (id, appId) VALUES (1, 601), (2, 602)");
    sql("INSERT INTO archFileCopy (archFileId, archCopyId, isValid) VALUES (1, 7, 1), (2, 7, 1)");
    // Made after the seeding, since each run has to start from these rows: the expected text of
    // later reads again shows both applications' rows being deleted, although run 0 has already
    // deleted them once.
    WorldCopies world;
    const auto deletion = [] { return "result " + std::to_string(DeleteCompanyBZClientJobs(kAcme)) + "\n"; };
    const std::string both = R"(result 0
rows:
- archFile id=1 halvornId=0 appId=601 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2 halvornId=0 appId=602 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFileCopy archFileId=1 halvornId=0 archCopyId=7 isValid=1 flags=0
- archFileCopy archFileId=2 halvornId=0 archCopyId=7 isValid=1 flags=0
records: none
)";
    // Run 0 denies nothing. It gives the normal outcome and counts the reads that the later runs
    // deny one at a time.
    const DeniedRun whole = world.run(0, deletion);
    EXPECT_EQ(whole.outcome, both);
    // Reads 1 and 2 fetch the client list and the applications. Six reads for each application
    // follow, 3 to 8 for 601 and 9 to 14 for 602, in the same pattern: the first two can fail
    // without effect, the other four make that application fail. So read 5 keeps the rows of 601
    // and read 11, six later, those of 602.
    const std::map<int, std::string> expected = byRead({
        {{1, 2}, "result 1\nrows: none\nrecords: none\n"},
        {{3, 4, 9, 10}, both},
        {{5, 6, 7, 8}, R"(result 1
rows:
- archFile id=2 halvornId=0 appId=602 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFileCopy archFileId=2 halvornId=0 archCopyId=7 isValid=1 flags=0
records: none
)"},
        {{11, 12, 13, 14}, R"(result 1
rows:
- archFile id=1 halvornId=0 appId=601 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFileCopy archFileId=1 halvornId=0 archCopyId=7 isValid=1 flags=0
records: none
)"},
    });
    // The table has to cover each read, 2 + 4 + 4 + 4 = 14. A read added to or removed from the
    // deletion stops the test here, before shifted numbers are compared with the wrong text.
    ASSERT_EQ(whole.reads, static_cast<int>(expected.size()));
    for (const auto& [nth, text] : expected) EXPECT_EQ(world.run(nth, deletion).outcome, text) << nth;
}

}  // namespace company_cleanup_clients_test
