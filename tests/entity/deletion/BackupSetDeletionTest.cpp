/*
 * Sends backup set deletion requests to the onControlBackupSet handler and checks the answer, the
 * rows removed, the audit, the event and, for replication sets, the messages sent to the job
 * manager. deleteBackupSet builds the request, and the fixture's deleteSet sends it for client
 * alpha. Successful deletions are checked against a sibling whose rows must stay; refused ones
 * must leave the database as it was. Several tests run a table of cases on one database, so the
 * order of those cases and their clean-up matter. The last two tests let the deletion's reads and
 * then its writes fail one by one and compare each outcome with the undisturbed run.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/EntityDeletion.h"
#include "platform/entity/services/JMAppMgr.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace backup_set_deletion_test {

using Statuses = std::vector<std::pair<uint32_t, std::string>>;

// Renders without arguments, for refusals whose text has none. Refusals that name a backup set or
// quote a database error are written out in the tests instead.
std::string text(unsigned long messageId) { return MessageCatalogue::render(messageId, ArgumentInfo()); }

// Names the backup set by its full path: client, agent, instance and set. The tests pass 0 as
// instance for a set of the default instance, although its subclients are stored with instance 1.
// In the expected outcomes, the audit of a request with instance 0 is filed under the agent
// (entity 4:33), and that of a request with instance 60 under the instance (entity 5:60).
RequestItems deleteBackupSet(unsigned long client, unsigned long type, unsigned long instance,
                             unsigned long backupSet) {
    RequestItems items;
    items.u32(itemId(Item::ClientEntry), client)
        .u32(itemId(Item::AgentEntry), type)
        .u32(itemId(Item::InstanceEntry), instance)
        .u32(itemId(Item::BackupSetEntry), backupSet)
        .u32(itemId(Item::Operation), 2);
    return items;
}

// alpha's File System agent, default instance: backup set 201 holds
// subclients 2010 (its default) and 2011; backup set 200 is its sibling.
const unsigned long kSet = 201;

class BackupSetDeletionTest : public DeletionFixture {
protected:
    // The defaults cover the common case, set 201 deleted by the administrator. The client is
    // alpha and the instance 0 in all calls, so a set of another client or a named instance needs
    // deleteBackupSet directly.
    Reply deleteSet(unsigned long set = kSet, uint32_t user = kAdmin, unsigned long type = kFileSystem) {
        return control("onControlBackupSet", deleteBackupSet(kAlpha, type, 0, set), user);
    }

    // A replication set 600 of alpha with pairs 6001 and 6002 in the given states.
    void seedReplicationSet(int first, int second) {
        seedAgent(5, 84);
        seedBackupSet(600, "replication");
        // States are matched to pairs by position: first goes to pair 6001, second to pair 6002.
        int state[] = {first, second};
        for (int p = 0; p < 2; ++p) {
            // A pair is a subclient of the set, and its state row uses the subclient's id as
            // pairId. Both rows need the same id, or the deletion could not get from the set to
            // the state of its pairs.
            seedSubclient(5, 84, 1, 600, "pair-" + std::to_string(p)).id(6001 + p);
            sql("INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal, stringVal) VALUES "
                "(?1, 1, 1, 0, ?2, '')",
                {6001 + p, state[p]});
        }
        // One consistency point of the set, there to show that it goes with the set and stays
        // after a refusal.
        sql("INSERT INTO APP_ConsistencyPoint (repSetId) VALUES (600)");
    }
};

TEST_F(BackupSetDeletionTest, RemovesOnlyTheBackupSetsRows) {
    // Job 70 backed up subclient 2011 of the set being deleted, job 71 subclient 2001 of the
    // sibling set 200. Only the first may lose its statistics.
    sql("INSERT INTO JMBkpStats (jobId, halvornId, appId) VALUES (70, 2, 2011), (71, 2, 2001)");
    RowSnapshot before = RowSnapshot::take();
    // ran returns the reply together with the printed outcome, so one deletion serves all the
    // checks below; a second one would find the set already gone.
    const Ran run = ran("onControlBackupSet", deleteBackupSet(kAlpha, kFileSystem, 0, kSet));
    EXPECT_EQ(statuses(run.answer.reply), (Statuses{{1, ""}}));
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- JMBkpStats jobId=70 halvornId=2 appId=2011 appType=0 numAttempts=0 dataArchGrpId=0 copyID=0 bkpLevel=0 indexOverride=0 status=0 duration=0 numStreams=0 servStartDate=0 servEndDate=0 opType=0 fullCycleNum=0 initFrom=0 failureReason= bkpOptions=0 scanFileFailures=0 scanFolderFailures=0 backupFileFailures=0 backupFolderFailures=0 oraSubLevel=0 username= totalWriteTime=0 priority=0 totalCompBytes=0 totalUncompBytes=0 totalNumOfFiles=0 bkpattributes=0 logArchGrpId=0 totalNumOfFolders=0 failureErrorCode=0 lastIncrJobTime=0 scanType=0 scanTypeChangeReason= numStreamsRequested=0 dataStatus=0 agedTime=0 mediaDeletedTime=0 modifiedTime=0 version=0 jovVersion=0 cIndexTime=0 cycleSequence=0 filesToXfer=0 cloudId=0 diffArchGrpId=0 totalBackupSize=0 percentageChange=0 targetClientId=0 totalUncompBytesToXfer=0 displayStatus=0 dataBackedUp=0 logsBackedUp=0 openChain=0 secondaryBkpLevel=0 jobIdPrepared=0 jobIdActedOn=0 fromTime=0 toTime=0 subTaskId=0 nwTransBytes=0 totSkippedObjects=0 bkpAttributesEx=0 jobReferenceTime=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
audit operation=0x54000046 userId=1 entityType=4 entityId=33 text=0x54000046
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (set-201)
event severity=1 messageId=0x23000020 detail2=256 text=The backup set [set-201] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
    RowChanges changes = before.changesTo(RowSnapshot::take());
    // These four tables hold one row for each of the subclients 2010 and 2011, hence the 2.
    // JMBkpStats is left out because just one of its rows goes; it is counted further down.
    for (const char* table : {"APP_Application", "APP_EntityContent", "APP_SubClientProp", "archFile"}) {
        EXPECT_EQ(changes.removedFrom(table).size(), 2u) << table << "\n" << changes.describe();
        // A rough check of ownership by text: 201 occurs in 2010, 2011 and backupSet=201, but not
        // in the sibling's ids such as 2001.
        for (const std::string& row : changes.removedFrom(table))
            EXPECT_NE(row.find("201"), std::string::npos) << table << ": " << row;
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM JMBkpStats"), 1);  // the sibling set's statistics stay
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = 200"), 2);
    // The same audit as in the outcome above, read back in the short form of the recorder. Entity
    // 4:33 is entity type 4 with the File System agent's type 33 as id.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000046 user 1 entity 4:33",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Windows File System)",
                                    "  550000D0 0 0 0x550000D0 (set-201)",
                                }));
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 23000020 0 256 The backup set [set-201] was deleted.",
                                }));
}

// Statistics that cannot be removed do not stop the deletion: the backup
// set goes, its statistics stay, and the event names it as after a removal.
TEST_F(BackupSetDeletionTest, StatisticsThatCannotBeRemovedStay) {
    sql("INSERT INTO JMBkpStats (jobId, halvornId, appId) VALUES (70, 2, 2011)");
    // RAISE(ABORT) undoes the failing statement but leaves the transaction open in SQLite, which
    // is what lets the deletion carry on after this failure.
    sql("CREATE TRIGGER kept BEFORE DELETE ON JMBkpStats BEGIN SELECT RAISE(ABORT, 'kept'); END");
    const Ran run = ran("onControlBackupSet", deleteBackupSet(kAlpha, kFileSystem, 0, kSet));
    // The statistics row of job 70 is missing from the removed rows, which shows that it stayed.
    // The failure is visible in the log alone: answer, audit and event are those of an ordinary
    // deletion.
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
audit operation=0x54000046 userId=1 entityType=4 entityId=33 text=0x54000046
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (set-201)
event severity=1 messageId=0x23000020 detail2=256 text=The backup set [set-201] was deleted.
log:
error ::onControlBackupSet: Failed to remove appids from jmbkpstats for backupset 201 Clientid 5 continuing with deletion
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
}

// The cases share one database and build on each other. Each set-up undoes what would disturb it:
// the second case drops the trigger of the first, and the fourth puts back the name row that the
// second deleted. They cannot be reordered or run singly without changing their set-ups.
TEST_F(BackupSetDeletionTest, FailuresAndRefusalsChangeNothing) {
    struct Case {
        const char* what;
        // Statements run before the request. Nothing is undone after a case, so whatever must not
        // reach the next one has to be reversed in that one's list.
        std::vector<const char*> setUp;
        uint32_t user;
        std::string reply;  // empty: the rights checker's own text
    } cases[] = {
        {"a subclient row cannot be removed late in the chain",
         {"CREATE TRIGGER keep BEFORE DELETE ON APP_Application WHEN OLD.id = 2011 BEGIN SELECT RAISE(ABORT, "
          "'kept'); END"},
         kAdmin,
         text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)},
        {"the indexing data cannot be deleted",
         {"DROP TRIGGER keep", "DELETE FROM APP_BackupSetName WHERE id = 201"},
         kAdmin,
         text(Msg::GUIMSG_ARCHMGR_FAILEDDELETEINDEXINGAF)},
        {"no rights", {}, kAlice, ""},
        {"a job of the backup set runs",
         {"INSERT INTO APP_BackupSetName (id, name, status) VALUES (201, 'set-201', 0)",
          "INSERT INTO JMJobInfo (jobId, halvornId) VALUES (50, 2)",
          "INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (50, 2, 2011)"},
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_BACKUPSET_JOBS)},
        {"the job manager cannot be reached",
         {"ALTER TABLE JMJobInfo RENAME TO JMJobInfoAside"},
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_BACKUPSET_JM)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* statement : c.setUp) sql(statement);
        // Besides the reply this checks that no row changed. That matters in the first case, where
        // the trigger stops subclient 2011 alone: whatever was removed before it has to come back.
        expectRefusedUnchanged([&] { return deleteSet(kSet, c.user); }, c.reply);
    }
}

// The older SQL Server agent's records of a database go with its backup set,
// those of its sibling stay; records that cannot be read or removed refuse
// A backup set named with its instance: a job of one of its subclients
// refuses the deletion, which changes nothing.
TEST_F(BackupSetDeletionTest, AJobOfABackupSetNamedWithItsInstanceRefuses) {
    // A job counts against the set through its subclient: JMJobInfo holds job 50 and JMJobStats
    // ties it to subclient 2031.
    sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (50, 2)");
    sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (50, 2, 2031)");
    // The instance is given as ownInstance(0) and not as the 0 that deleteSet sends, so the search
    // for running jobs is also tried with an instance named in the request.
    expectRefusedUnchanged(
        [&] { return control("onControlBackupSet", deleteBackupSet(kAlpha, kFileSystem, ownInstance(0), 203)); },
        text(Msg::GUIMSG_APPMGR_DEL_BACKUPSET_JOBS));
}

// the deletion with the agent's text and change nothing.
TEST_F(BackupSetDeletionTest, SqlServerDatabaseRecordsGoWithTheBackupSet) {
    seedSqlDatabases();
    // Kept as a function because the same request is sent four times: three times to be refused
    // and once, with all obstacles gone, to succeed.
    const auto deleteOrders = [&] { return deleteSet(700, kAdmin, kOlderSql); };
    const struct {
        const char* what;
        const char* setUp;
        // Takes the obstacle away again, so that the next case meets only its own and the final
        // deletion meets none.
        const char* tearDown;
        // Written out because the text ends with the database's own message: the missing table in
        // the first case, and the word kept from the trigger's RAISE in the other two.
        std::string reply;
    } refusals[] = {
        {"the records cannot be read", "ALTER TABLE sqlDatabaseBackupSet RENAME TO keptSwitches",
         "ALTER TABLE keptSwitches RENAME TO sqlDatabaseBackupSet",
         "The SQL Server databases of backup set 700 could not be read: no such table: sqlDatabaseBackupSet"},
        {"a backup record cannot be removed",
         "CREATE TRIGGER keep BEFORE DELETE ON sqldbbackupinfo BEGIN SELECT RAISE(ABORT, 'kept'); END",
         "DROP TRIGGER keep", "The SQL Server records of backup set 700 could not be deleted: kept"},
        {"the database cannot be removed",
         "CREATE TRIGGER keep BEFORE DELETE ON sqlDatabase BEGIN SELECT RAISE(ABORT, 'kept'); END", "DROP TRIGGER keep",
         "The SQL Server records of backup set 700 could not be deleted: kept"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        sql(c.setUp);
        // Runs before the tear-down, while the obstacle is still there. In the last case backup
        // records may already have been removed when the database row refuses, and they have to be
        // back afterwards.
        expectRefusedUnchanged(deleteOrders, c.reply);
        sql(c.tearDown);
    }
    // The same deletion now goes through, which also shows that the three refusals left nothing
    // behind that would block it.
    EXPECT_EQ(statuses(deleteOrders()), (Statuses{{1, ""}}));
    // table: the rows of database 700 and of 701 left
    const std::map<std::string, std::pair<long long, long long>> left = {
        {"sqlDatabase", {0, 1}},
        {"sqlFileGroup", {0, 2}},
        {"sqlFile", {0, 2}},
        {"sqlFileSubClient", {0, 1}},
        {"sqlFileSubClientContent WHERE fileSubClientId = ?1 - 630", {0, 2}},
        {"sqlDatabaseBackupSet WHERE backupSetId = ?1", {0, 1}},
        {"sqldbbackupinfo WHERE dbId = ?1", {0, 2}},
        {"sqlfileBackupinfo WHERE sqlDBbackupinfoId IN (SELECT id FROM sqldbbackupinfo WHERE dbId = ?1)", {0, 2}},
        {"APP_Application WHERE backupSet = ?1", {0, 2}}};
    for (const auto& [table, rows] : left) {
        // A key without a condition gets the one on databaseId: sqlDatabase becomes SELECT
        // COUNT(*) FROM sqlDatabase WHERE databaseId = ?1. A key that has a WHERE is used as it
        // stands and must contain ?1 itself.
        const std::string count = "SELECT COUNT(*) FROM " + table +
                                  (table.find(" WHERE ") == std::string::npos ? " WHERE databaseId = ?1" : "");
        EXPECT_EQ(number(count, {700}), rows.first) << table;
        // The sibling's rows have to be there in their full number. Without this check a deletion
        // that emptied the tables would pass as well.
        EXPECT_EQ(number(count, {701}), rows.second) << table;
    }
}

// The job manager hears of each pair of a deleted set, after the commit.
TEST_F(BackupSetDeletionTest, ReplicationSets) {
    // Plays the job manager, so that the test can see which messages the deletion sends. It has to
    // be published before the first request, because the handler looks for the job manager while
    // it deletes.
    ClientPeer jobManager;
    jobManager.publish(JMAppMgr::kServiceHost, tempDir().file("platform.ini"));
    // Answers a completion message with the next message type and a 32-bit zero.
    jobManager.on(JMAppMgr::kCompleteReplicationJob,
                  {ClientPeer::single(JMAppMgr::kCompleteReplicationJob + 1, ClientPeer::be32(0))});
    struct Case {
        const char* what;
        // States of pairs 6001 and 6002. The last two cases use the same states, 0 and 6, so it is
        // the running job and not state 6 that makes the second case fail.
        int first, second;
        std::vector<const char*> setUp;
        Statuses replies;
        // The payloads expected at the job manager, one message per pair with the pair's id. Empty
        // for a refusal: nothing may be reported as completed while the set still exists.
        std::vector<std::string> completedPairs;
    } cases[] = {
        {"a pair in state 3 refuses the whole set", 0, 3, {}, {{0, text(Msg::GUIMSG_APPMGR_DEL_FLR_SET_ABORT)}}, {}},
        {"a running job",
         0,
         6,
         {"INSERT INTO JMJobInfo (jobId, halvornId) VALUES (50, 2)",
          "INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (50, 2, 6002)"},
         {{0, text(Msg::GUIMSG_APPMGR_DEL_REPSET_JOBS)}},
         {}},
        {"pairs new and aborted go", 0, 6, {}, {{1, ""}}, {ClientPeer::be32(6001), ClientPeer::be32(6002)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded anew for each case under the same ids, which works because the end of the loop
        // clears the rows away.
        seedReplicationSet(c.first, c.second);
        for (const char* statement : c.setUp) sql(statement);
        // Taken after the case's own statements, so that the seeded job and pairs are part of the
        // state a refusal has to preserve.
        RowSnapshot before = RowSnapshot::take();
        EXPECT_EQ(statuses(deleteSet(600, kAdmin, 84)), c.replies);
        std::vector<std::string> completed;  // the refusals come first: what the peer heard is this case's
        for (const PeerMessage& message : jobManager.received())
            if (message.messageType == JMAppMgr::kCompleteReplicationJob) completed.push_back(message.payload);
        EXPECT_EQ(completed, c.completedPairs);
        RowChanges changes = before.changesTo(RowSnapshot::take());
        // The first status decides which checks apply: after code 0 no row may have changed;
        // otherwise the subclients and the consistency point must be gone and the records written.
        if (c.replies[0].first == 0) {
            EXPECT_TRUE(changes.empty()) << changes.describe();
        } else {
            EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = 600"), 0);
            EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ConsistencyPoint"), 0);
            // A replication set is audited under another operation than an ordinary backup set,
            // 54000045 instead of 54000046, and without a line for the set. The agent's name is
            // empty because no type name is seeded for 84. The set's name appears in the event
            // alone.
            EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                            "54000045 user 1 entity 4:84",
                                            "  550000CA 0 0 0x550000CA (alpha)",
                                            "  550000CE 0 0 0x550000CE ()",
                                        }));
            // Exactly one event is expected although this is the third request of the test, so the
            // two refusals before it must not have written any.
            EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                            "1 23000397 0 256 The replication set [replication] was deleted.",
                                        }));
        }
        // Entries may carry a condition, since they are simply appended to DELETE FROM. After a
        // refusal the whole set is still there, and the next seeding would meet rows with its own
        // ids; the job rows would make a later case fail as running.
        for (const char* table : {"APP_JOVName WHERE appTypeId = 84", "APP_BackupSetName WHERE id = 600",
                                  "APP_Application WHERE backupSet = 600", "APP_ScReplicationPair",
                                  "APP_ConsistencyPoint", "JMJobInfo", "JMJobStats WHERE jobId = 50"})
            sql(std::string("DELETE FROM ") + table);
    }
    // The settings file is not tied to this test's objects, so it is reset here to keep later
    // tests from using the one that belongs to this test.
    KZPlatformInfo::setSettingsFile("");
}

// A backup set of the Oracle agent whose records are kept by backup set
// (37) takes the data-file and table-space records of its subclients with
// it; those of the instance's other backup set and of another instance stay.
TEST_F(BackupSetDeletionTest, OracleBackupSetTakesItsRecords) {
    // Gives type 37 a name, which the audit then reports for the agent.
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (37, 'Oracle RAC', 'Oracle RAC')");
    seedAgent(kBeta, 37);
    seedInstance(60, "rac");
    seedBackupSet(810, "defaultBackupSet").status(8);
    seedBackupSet(811, "nightly");
    seedSubclient(kBeta, 37, 60, 810, "default").id(8100).status(8);
    seedSubclient(kBeta, 37, 60, 811, "default").id(8110).status(8);
    seedSubclient(kBeta, 37, 60, 811, "data").id(8111);
    // A record goes if both its instance and its subclient match. Records 1 and 2 are of instance
    // 60 and of subclients 8111 and 8110 in set 811, and go whatever their type, 5 or 1. Record 3
    // belongs to subclient 8100 of the other set. Record 4 names subclient 8111 but instance 99,
    // and stays for that reason.
    sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (1, 0, 60, 8111, 5), (2, 0, "
        "60, 8110, 1), (3, 0, 60, 8100, 5), (4, 0, 99, 8111, 5)");
    // The request names instance 60, so the audit is filed under the instance and has one line
    // more than that of a File System set: the instance name, rac.
    EXPECT_EQ(ran("onControlBackupSet", deleteBackupSet(kBeta, 37, 60, 811)).outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=8110 clientId=6 appTypeId=37 instance=60 backupSet=811 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8111 clientId=6 appTypeId=37 instance=60 backupSet=811 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- OracleObjects objId=1 parentId=0 instId=60 subClientId=8111 type=5
- OracleObjects objId=2 parentId=0 instId=60 subClientId=8110 type=1
records:
audit operation=0x54000046 userId=1 entityType=5 entityId=60 text=0x54000046
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (rac)
  messageId=0x550000D0 text=0x550000D0 (nightly)
event severity=1 messageId=0x23000020 detail2=256 text=The backup set [nightly] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [beta], errorCode :: [100]. Passing client name to audit trail report.
)");
}

// Each read of the deletion failing in turn, each run on the world as it
// was: a read the deletion needs that fails answers a failure and keeps
// nothing; the run whole is under 0.
TEST_F(BackupSetDeletionTest, EachReadFailingInTurn) {
    // Handler and request are part of the case, so a further kind of deletion can be added as
    // another entry with its own table of outcomes.
    struct Case {
        const char* what;
        const char* handler;
        RequestItems request;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"a backup set", "onControlBackupSet", deleteBackupSet(kAlpha, kFileSystem, 0, kSet),
         byRead(
             {{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
audit operation=0x54000046 userId=1 entityType=4 entityId=33 text=0x54000046
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (set-201)
event severity=1 messageId=0x23000020 detail2=256 text=The backup set [set-201] was deleted.
)"},
              {{1}, R"(- status code 1 request 0x4D: 
- (15 more)
+ no reply
+ rows: none
+ records: none
)"},
              {{2}, R"(-   messageId=0x550000CA text=0x550000CA (alpha)
)"},
              {{3, 4, 5, 6}, R"(-   messageId=0x550000D0 text=0x550000D0 (set-201)
- (1 more)
+   messageId=0x550000D0 text=0x550000D0 ()
+ event severity=1 messageId=0x23000020 detail2=256 text=The backup set [] was deleted.
)"},
              {{7}, R"(- status code 1 request 0x4D: 
- (15 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records: none
)"},
              {{8}, R"(- status code 1 request 0x4D: 
- (15 more)
+ status code 0 request 0x4D: The backup set cannot be deleted while its jobs are running.
+ rows: none
+ records: none
)"},
              {{9, 10}, R"(- status code 1 request 0x4D: 
- (15 more)
+ status code 0 request 0x4D: The backup set could not be deleted.
+ rows: none
+ records: none
)"},
              {{11, 12, 13, 14, 15, 20, 21, 24, 25, 28, 29, 32, 33, 34,
                35, 36, 37, 40, 41, 42, 43, 46, 47, 50, 51, 52, 55, 57},
               R"()"},
              {{16}, R"(- status code 1 request 0x4D: 
- (15 more)
+ status code 0 request 0x4D: The indexing data of the backup set could not be deleted.
+ rows: none
+ records: none
)"},
              {{17, 18, 19, 22, 23, 26, 27, 30, 31, 38, 39, 44, 45, 48, 49, 53, 54}, R"(- status code 1 request 0x4D: 
- (15 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
)"},
              {{56}, R"(-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
)"},
              {{58}, R"(-   messageId=0x550000D0 text=0x550000D0 (set-201)
)"}})},
    };
    // The function passed in is run once per denied read, so it has to send the whole request each
    // time. The comparison covers the map as a whole: a read too many or too few fails it as well
    // as a changed text.
    for (const Case& c : cases)
        EXPECT_EQ(deletionReadsDeniedInTurn([&] { return controlAnswer(c.handler, c.request); }), c.expected) << c.what;
}

// Each write of the backup set deletion refused in turn, each run on the world as it
// was, its error lines kept: a write that fails answers a failure, keeps
// nothing and writes no audit or event of the deletion.
TEST_F(BackupSetDeletionTest, EachWriteRefusedInTurn) {
    // outcomeText is passed so that the log lines are part of the compared text; they show at
    // which step the deletion gave up, which the answer alone does not.
    const auto outcomes = deletionWritesRefusedInTurn(
        [&] { return controlAnswer("onControlBackupSet", deleteBackupSet(kAlpha, kFileSystem, 0, kSet)); },
        outcomeText);
    // Eight writes can be refused, as many as there are rows to remove: two subclients with one
    // row in each of four tables. Writes 1 to 4 belong to the first subclient and 5 to 8 to the
    // second, which is the number in Error(1) and Error(2). Writes 1 and 5 fail in the archive
    // step and log different lines. The answer is the same for all eight, and even after write 8,
    // with seven rows already removed, no row is lost.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
audit operation=0x54000046 userId=1 entityType=4 entityId=33 text=0x54000046
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (set-201)
event severity=1 messageId=0x23000020 detail2=256 text=The backup set [set-201] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)"},
                                {{1, 5}, R"(- status code 1 request 0x4D: 
- (15 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ArchiveManagerOQ: write refused
+ error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [19]
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error ::onControlBackupSet: Failed to removeAllAppIds for backupset [201] for clientId: [5].
)"},
                                {{2, 3, 4}, R"(- status code 1 request 0x4D: 
- (15 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error removeAllAppIds: Error(1) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error ::onControlBackupSet: Failed to removeAllAppIds for backupset [201] for clientId: [5].
)"},
                                {{6, 7, 8}, R"(- status code 1 request 0x4D: 
- (15 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error removeAllAppIds: Error(2) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error ::onControlBackupSet: Failed to removeAllAppIds for backupset [201] for clientId: [5].
)"}}));
}

}  // namespace backup_set_deletion_test
