/*
 * Seeds an agent of one kind on client beta, sends the agent deletion request to the
 * onControlAppType handler, then checks the answer and the rows left behind. The first tests look
 * at a single kind's own steps: addAgent prepares and marks the agent, remove sends the request,
 * and small queries read the result. Where a refusal is tested, a trigger or a client property
 * provokes it, a row snapshot shows that nothing was kept, and the same deletion then succeeds
 * once the obstacle is gone. The last two tests compare whole printed outcomes, first for five
 * kinds in turn, then for the workflow agent with its reads denied one at a time.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/EntityDeletion.h"
#include "platform/event/MessageCatalogue.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace agent_kinds_deletion_test {

using Replies = std::vector<std::pair<uint32_t, std::string>>;

// Takes an expected refusal text from the message catalogue, rendered without arguments. Tests
// that compare with it follow a rewording of the catalogue, while the whole outcomes further down
// spell their texts out and have to be edited by hand.
std::string text(unsigned long messageId) { return MessageCatalogue::render(messageId, ArgumentInfo()); }

// Agents with steps of their own, each added to beta (6) with one default
// subclient 8000 in default backup set 800 (of instance 60 unless said),
// marked for deletion.
class AgentKindsDeletionTest : public DeletionFixture {
protected:
    // The ASSERT lines below leave this helper only, not the test that called it. After a failed
    // mark the test runs on, and its deletion is then refused because the agent is not marked, so
    // look at the first failure reported.
    void addAgent(unsigned long type, unsigned long instance = 60) {
        seedAgent(6, type);
        // Instance 60 is seeded even when the caller passes another instance for the subclient.
        // With KZ_DEFAULT_INSTANCE_ID the subclient lands in instance 1, as the expected rows of
        // the workflow agent show.
        seedInstance(60, "own");
        seedBackupSet(800, "defaultBackupSet").status(8);
        seedSubclient(6, type, instance, 800, "default").id(8000).status(8);
        // The mark is a row of its own, the property Deleted with value 1, written by update.
        // Without it the handler answers that the agent must be marked for deletion first and none
        // of the steps under test would run.
        KZApplicationType agent(kBeta, type);
        ASSERT_EQ(agent.setDeleted(), 0);
        ASSERT_EQ(agent.update(), 0);
    }

    // The workflow agent with a workflow on its subclient and a snapshot volume unit.
    void addWorkflowAgent() {
        addAgent(72, KZ_DEFAULT_INSTANCE_ID);
        // Workflow 1 points at subclient 8000, which addAgent has just seeded, so it goes with the
        // agent. Workflow 2 points at 2000, which is not one of this agent's subclients, and is
        // there to show that foreign workflows stay.
        sql("INSERT INTO APP_ZIPWorkFlowName (id, name, ZIPVolUnit) VALUES (1, 'nightly', 8000), (2, 'other', 2000)");
        // A second backup set with a subclient that is not a default one: status 0 against the 8
        // of subclient 8000. The deletion has to find both, and the expected rows list 8000 in set
        // 800 as well as 8010 in set 801.
        seedBackupSet(801, "SnapshotVolBackupSet");
        seedSubclient(6, 72, KZ_DEFAULT_INSTANCE_ID, 801, "unit-1").id(8010);
    }
    // Names a client and an agent but no instance or backup set, so the request is about the whole
    // agent. Returns the request unsent, for the tests that hand it to ran or controlAnswer and
    // want the full outcome back.
    static RequestItems removal(unsigned long type) {
        RequestItems items;
        items.u32(itemId(Item::ClientEntry), kBeta).u32(itemId(Item::AgentEntry), type).u32(itemId(Item::Operation), 2);
        return items;
    }

    // Sends the same request as removal, but reduces the reply to its pairs of status code and
    // text. Enough for tests that read the database themselves afterwards.
    Replies remove(unsigned long type) {
        RequestItems items;
        items.u32(itemId(Item::ClientEntry), kBeta).u32(itemId(Item::AgentEntry), type).u32(itemId(Item::Operation), 2);
        return statuses(control("onControlAppType", items));
    }

    // The reply to a deletion that went through: one status with code 1 and no text. A refusal
    // also has one status, but with code 0 and a text that gives the reason.
    const Replies done{{1, ""}};
};

// Record 1 belongs to instance 60, where the agent's subclient lives, and record 2 to instance 99.
// The file records carry no instance and are reached through their parent: file record 1 hangs on
// backup record 1 and has to go with it, file record 2 stays.
TEST_F(AgentKindsDeletionTest, SqlServerAgentTakesItsBackupRecords) {
    addAgent(4);
    sql("INSERT INTO sqldbbackupinfo (id, instanceId, type) VALUES (1, 60, 'D'), (2, 99, 'D')");
    sql("INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId) VALUES (1, 1), (2, 2)");
    EXPECT_EQ(remove(4), done);
    // group_concat lists the ids that are left, so this checks which record stayed. A plain count
    // of 1 would also pass if the wrong one had been removed.
    EXPECT_EQ(number("SELECT group_concat(id) FROM sqldbbackupinfo"), 2);
    EXPECT_EQ(number("SELECT group_concat(id) FROM sqlfileBackupinfo"), 2);
}

TEST_F(AgentKindsDeletionTest, DataClassificationVolumesGoWithTheAgentOnly) {
    addAgent(85);
    sql("INSERT INTO DCVolumeMountPaths (clientId, appTypeId, position, mountPath) VALUES (6, 85, 1, '/data')");
    // Blocks the delete of the agent's own row. The volume rows have to survive that failure too:
    // if their removal were committed apart from the agent's, the snapshot comparison below would
    // show the missing mount path.
    sql("CREATE TRIGGER keep_agent BEFORE DELETE ON APP_JOVName BEGIN SELECT RAISE(ABORT, 'kept'); END");
    // Taken after the seeding, so that the rows of the set-up do not count as changes made by the
    // deletion.
    RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(remove(85), (Replies{{0, text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)}}));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    sql("DROP TRIGGER keep_agent");
    EXPECT_EQ(remove(85), done);
    EXPECT_EQ(number("SELECT COUNT(*) FROM DCVolumeMountPaths"), 0);
}

// Two client properties with different roles: while DAG Associated Client is set the agent cannot
// be deleted, whereas DAG Client does not stand in the way and is cleared by the deletion itself.
// Both are set at first, so the refusal also has to leave the second one alone.
TEST_F(AgentKindsDeletionTest, DagClient) {
    addAgent(53);
    ClientProperties beta(kBeta);
    ASSERT_EQ(beta.setProperty(ApplProperty("DAG Associated Client", ApplProperty::kText, "1", 0)), 0);
    ASSERT_EQ(beta.setProperty(ApplProperty("DAG Client", ApplProperty::kText, "1", 0)), 0);
    RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(remove(53), (Replies{{0, text(Msg::GUIMSG_APPMGR_DAG_ASSOCIATED_DEL_CLIENT_MARK)}}));
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    // Lifts the one reason for the refusal. DAG Client is still set at this point, which is what
    // makes the check after the deletion meaningful.
    ASSERT_EQ(ClientProperties(kBeta).removeProperty(std::string("DAG Associated Client")), 0);
    EXPECT_EQ(remove(53), done);
    bool dag = true;
    EXPECT_NE(ClientProperties(kBeta).isDAGClient(dag), 0);  // the flag is gone
}

// The subclient is in instance 60 here, not in the default instance that addWorkflowAgent uses.
// The workflow is still found, because it is tied to the subclient by id 8000.
TEST_F(AgentKindsDeletionTest, WorkflowAgent) {
    addAgent(72);
    sql("INSERT INTO APP_ZIPWorkFlowName (id, name, ZIPVolUnit) VALUES (1, 'nightly', 8000), (2, 'other', 2000)");
    sql("CREATE TRIGGER keep_workflow BEFORE DELETE ON APP_ZIPWorkFlowName BEGIN SELECT RAISE(ABORT, 'kept'); END");
    RowSnapshot before = RowSnapshot::take();
    Replies replies = remove(72);
    // Has to be an ASSERT: the lines below index replies[0], which is out of bounds if the reply
    // is empty.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].first, 0u);
    // Looks only for the name of the workflow that could not be removed; the wording around it is
    // left open.
    EXPECT_NE(replies[0].second.find("nightly"), std::string::npos) << replies[0].second;
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    sql("DROP TRIGGER keep_workflow");
    EXPECT_EQ(remove(72), done);
    EXPECT_EQ(number("SELECT group_concat(id) FROM APP_ZIPWorkFlowName"), 2);
}

// Backup set 850 is no part of the agent: it is tied to the agent's set 800 as its child in
// APP_VMBackupSet. Deleting the agent must mark that child as deleted while the set itself can
// still be read.
TEST_F(AgentKindsDeletionTest, VirtualServerMarksTheVmBackupSetsOfItsHypervisor) {
    addAgent(106);
    seedBackupSet(850, "vm-set");
    sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (9, 800, 850)");
    EXPECT_EQ(remove(106), done);
    bool deleted = false;
    // The return value tells whether the mark could be read, and the mark comes back through the
    // argument. It starts as false so that a call that leaves it untouched fails the next check.
    EXPECT_EQ(BackupSet(850).isDeleted(deleted), 0);
    EXPECT_TRUE(deleted);
}

TEST_F(AgentKindsDeletionTest, FileReplicationAgentDetachesItsConsistencyPointBackupSet) {
    addAgent(84, KZ_DEFAULT_INSTANCE_ID);
    seedBackupSet(801, "replica");
    seedSubclient(6, 84, 1, 801, "pair").id(8010);
    // The pair is keyed by the id of its subclient, 8010. That is how the deletion gets from the
    // agent's subclients to their replication pairs.
    sql("INSERT INTO APP_ScReplicationPair (pairId, propType, intVal) VALUES (8010, 1, 2)");
    // Two points of the same set, so that removing just the first one found would be noticed.
    sql("INSERT INTO APP_ConsistencyPoint (repSetId) VALUES (801), (801)");
    // Alpha's File System backup set 200 backs up the consistency points of set 801.
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal) "
        "VALUES (200, 'FS FileReplication RepSet', 7, '801')");
    EXPECT_EQ(remove(84), done);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ConsistencyPoint"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ScReplicationPair"), 0);
    // A row with modified = 0 is the current one; a replaced or cleared property keeps its row and
    // gets a time there. The query therefore accepts both ways of detaching set 200: the old row
    // retired, or a current row whose value is 0.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_BackupSetProp WHERE attrName = 'FS FileReplication RepSet' AND "
                     "modified = 0 AND attrVal <> '0'"),
              0);
}

// Each kind's own steps, each on the world as it was: the answer, every
// row the deletion changed and its records, whole.
TEST_F(AgentKindsDeletionTest, EachKindAnsweredWhole) {
    // One kind of agent per case. The set-ups are functions because they call fixture members, and
    // they run inside the loop, after the rows have been restored, not when the table is built.
    struct Case {
        const char* what;
        unsigned long type;
        std::function<void()> setUp;
        // In the rows part a minus is a row that is gone and a plus a row that is new, so a
        // changed row shows as a pair. The Deleted property is such a pair: it is not removed but
        // gets a modified time. Times set during the run are printed as a fixed word so that the
        // texts can be compared.
        const char* outcome;
    } cases[] = {
        {"the workflow agent: its workflows and snapshot volume units", 72, [&] { addWorkflowAgent(); },
         R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=8000 clientId=6 appTypeId=72 instance=1 backupSet=800 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8010 clientId=6 appTypeId=72 instance=1 backupSet=801 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unit-1 subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_JOVName id=5 clientId=6 appTypeId=72 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_ZIPWorkFlowName id=1 name=nightly ZIPVolUnit=8000 property= volProperty= flag=0 status=0 refTime=0 modified=0
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=72 text=0x54000047
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE (RD)
event severity=1 messageId=0x2300001F detail2=256 text=Agent [RD] deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [beta], errorCode :: [100]. Passing client name to audit trail report.
)"},
        {"the single-pass Exchange agent: the client's flag cleared", 137,
         [&] {
             addAgent(137);
             ASSERT_EQ(ClientProperties(kBeta).setProperty(
                           ApplProperty("Exchange Trindle Client", ApplProperty::kText, "1", 0)),
                       0);
         },
         R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=8000 clientId=6 appTypeId=137 instance=60 backupSet=800 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_ClientProp id=1 componentNameId=6 attrName=Exchange Trindle Client attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=6 attrName=Exchange Trindle Client attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_JOVName id=5 clientId=6 appTypeId=137 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=137 text=0x54000047
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE (Trindle)
event severity=1 messageId=0x2300001F detail2=256 text=Agent [Trindle] deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [beta], errorCode :: [100]. Passing client name to audit trail report.
)"},
        {"a DAG agent of a client in no group: the client's flag cleared", 53,
         [&] {
             addAgent(53);
             // Without DAG Associated Client, unlike in the DagClient test, so the deletion goes
             // through at the first try and the outcome shows the flag's row being retired.
             ASSERT_EQ(ClientProperties(kBeta).setProperty(ApplProperty("DAG Client", ApplProperty::kText, "1", 0)), 0);
         },
         R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=8000 clientId=6 appTypeId=53 instance=60 backupSet=800 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_ClientProp id=1 componentNameId=6 attrName=DAG Client attrType=1 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=6 attrName=DAG Client attrType=1 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_JOVName id=5 clientId=6 appTypeId=53 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=53 text=0x54000047
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE (Exchange DB)
event severity=1 messageId=0x2300001F detail2=256 text=Agent [Exchange DB] deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [beta], errorCode :: [100]. Passing client name to audit trail report.
)"},
        {"the SQL Server agent: its backup records", 4,
         [&] {
             addAgent(4);
             // The same records as in the SQL Server test above. Here the printed rows also prove
             // that records 1 are the only ones to go, since any other removed row would appear in
             // the text.
             sql("INSERT INTO sqldbbackupinfo (id, instanceId, type) VALUES (1, 60, 'D'), (2, 99, 'D')");
             sql("INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId) VALUES (1, 1), (2, 2)");
         },
         R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=8000 clientId=6 appTypeId=4 instance=60 backupSet=800 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_JOVName id=5 clientId=6 appTypeId=4 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- sqldbbackupinfo id=1 instanceId=60 sqlNameId=0 dbId=0 type=D jobId=0 backupFinishTime=0 backupKind=1 appId=0
- sqlfileBackupinfo id=1 sqlDBbackupinfoId=1 sqlNameFgId=0 sqlNamePhyId=0 sqlNameLogId=0 type=0 pageSize=0
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=4 text=0x54000047
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE (SQL)
event severity=1 messageId=0x2300001F detail2=256 text=Agent [SQL] deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [beta], errorCode :: [100]. Passing client name to audit trail report.
)"},
        {"the data-classification agent: its volumes", 85,
         [&] {
             addAgent(85);
             sql("INSERT INTO DCVolumeMountPaths (clientId, appTypeId, position, mountPath) VALUES (6, 85, 1, "
                 "'/data')");
         },
         R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=8000 clientId=6 appTypeId=85 instance=60 backupSet=800 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_JOVName id=5 clientId=6 appTypeId=85 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- DCVolumeMountPaths clientId=6 appTypeId=85 position=1 number1=0 number2=0 number3=0 number4=0 number5=0 number6=0 number7=0 mountPath=/data
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=85 text=0x54000047
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE (DC)
event severity=1 messageId=0x2300001F detail2=256 text=Agent [DC] deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [beta], errorCode :: [100]. Passing client name to audit trail report.
)"},
    };
    // The audit and the event take the agent's name from the name column, not from displayName:
    // type 72 is reported as RD. Without these rows the expected names could not appear.
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (72, 'RD', 'Recovery Director'), (137, 'Trindle', "
        "'Exchange Single Pass'), (53, 'Exchange DB', 'Exchange Database'), (4, 'SQL', 'SQL Server'), (85, 'DC', "
        "'Data Classification')");
    // Saved after the type names and before any agent is seeded, so that a restore keeps the names
    // and drops the agents of earlier cases.
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before the set-up. The expected texts contain generated ids, such as 5 for
        // the agent and 6 for its Deleted property in all five cases, and these hold only if each
        // case starts from the same rows.
        world.restore();
        c.setUp();
        EXPECT_EQ(ran("onControlAppType", removal(c.type)).outcome, c.outcome);
    }
}

// The workflow agent's deletion with each of its reads denied in turn, each
// run on the world as it was: a read it needs that fails answers a failure
// and keeps nothing.
TEST_F(AgentKindsDeletionTest, WorkflowAgentWithEachReadDenied) {
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (72, 'RD', 'Recovery Director')");
    addWorkflowAgent();
    // The key is the number of the read that was denied, counted from 1 in the order the deletion
    // makes them; key 0 is the run with nothing denied. Adding, dropping or moving a read in the
    // deletion shifts the numbers after it, and the table below has to follow.
    const std::map<int, std::string> outcomes =
        deletionReadsDeniedInTurn([&] { return controlAnswer("onControlAppType", removal(72)); });
    // Entry 0 is the whole outcome and the others are differences from it. In "(12 more)" the 12
    // are the rest of that text after the status line: the rows heading with 6 rows and the
    // records heading with 4 lines. An empty difference means that the denial does not show in the
    // answer, rows or records. Reads 2, 3 and 56 cost just a name in the audit or event. A denied
    // check counts against the deletion: after reads 5 to 7 the agent is taken as unmarked, after
    // read 8 as having running jobs.
    EXPECT_EQ(
        outcomes,
        byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=8000 clientId=6 appTypeId=72 instance=1 backupSet=800 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8010 clientId=6 appTypeId=72 instance=1 backupSet=801 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unit-1 subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_JOVName id=5 clientId=6 appTypeId=72 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_ZIPWorkFlowName id=1 name=nightly ZIPVolUnit=8000 property= volProperty= flag=0 status=0 refTime=0 modified=0
records:
audit operation=0x54000047 userId=1 entityType=4 entityId=72 text=0x54000047
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE (RD)
event severity=1 messageId=0x2300001F detail2=256 text=Agent [RD] deleted.
)"},
                {{1, 14}, R"(- status code 1 request 0x4D: 
- (12 more)
+ no reply
+ rows: none
+ records: none
)"},
                {{2}, R"(-   messageId=0x550000CA text=0x550000CA (beta)
)"},
                {{3}, R"(- event severity=1 messageId=0x2300001F detail2=256 text=Agent [RD] deleted.
+ event severity=1 messageId=0x2300001F detail2=256 text=Agent [] deleted.
)"},
                {{4}, R"(- status code 1 request 0x4D: 
- (12 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records: none
)"},
                {{5, 6, 7}, R"(- status code 1 request 0x4D: 
- (12 more)
+ status code 0 request 0x4D: The agent must be marked for deletion before it can be deleted.
+ rows: none
+ records: none
)"},
                {{8}, R"(- status code 1 request 0x4D: 
- (12 more)
+ status code 0 request 0x4D: The agent cannot be deleted while jobs of the client are running.
+ rows: none
+ records: none
)"},
                {{9, 10, 11, 13}, R"(- status code 1 request 0x4D: 
- (12 more)
+ status code 0 request 0x4D: The agent could not be deleted.
+ rows: none
+ records: none
)"},
                {{12, 15, 16, 20, 21, 24, 25, 28, 29, 30, 31, 32, 33, 36, 37, 38, 39, 40, 43, 44, 45, 54, 55, 57, 58},
                 R"()"},
                {{17, 18, 19, 22, 23, 26, 27, 34, 35, 41, 42, 46, 47, 48, 49, 50, 51, 52, 53},
                 R"(- status code 1 request 0x4D: 
- (12 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
)"},
                {{56}, R"(-   messageId=0x550000CE text=0x550000CE (RD)
+   messageId=0x550000CE text=0x550000CE ()
)"}}));
}

}  // namespace agent_kinds_deletion_test
