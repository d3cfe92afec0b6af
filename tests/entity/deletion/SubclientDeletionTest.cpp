/*
 * Drives subclient deletion against a seeded database and compares what it leaves behind: the
 * reply, the changed rows, the audit and event records and the log lines. Requests enter either as
 * an item list through the onControlSubClient handler or straight into the deletion worker, inside
 * a transaction that the test opens and ends. Row snapshots taken before and after give the
 * changes, so a refusal shows as an empty difference and a success as an exact text. Faults come
 * from SQLite triggers, missing tables and denied reads or writes. Cases in a loop mostly share
 * one database, so the row ids in the expected texts run on from case to case and reordering
 * statements shifts them. Derived fixtures add snapshot subclients with a scripted replication
 * service, and a backup set with five subclients to delete together.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/db/DBtran.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/log/EvDebug.h"
#include "platform/services/ReplicationMgr.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/sqlagent/KZSQLDatabaseLayout.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace subclient_deletion_test {

using Statuses = std::vector<std::pair<uint32_t, std::string>>;

// Expected replies are rendered from the message catalogue, so a reworded message does not break
// the tests that use this helper. The outcome texts further down spell the same messages out in
// full and do have to follow the wording.
std::string text(unsigned long messageId, ArgumentInfo arguments = ArgumentInfo()) {
    return MessageCatalogue::render(messageId, arguments);
}

// Set from itemId() once at program start and shared by the request builders. kHalvornItem is
// needed just by the subclient policy request, which sends it in place of a client id.
const uint32_t kClientItem = itemId(Item::ClientEntry), kAgentItem = itemId(Item::AgentEntry),
               kInstanceItem = itemId(Item::InstanceEntry), kBackupSetItem = itemId(Item::BackupSetEntry),
               kSubclientItem = itemId(Item::SubclientEntry), kHalvornItem = itemId(Item::HalvornEntry),
               kOperationItem = itemId(Item::Operation);

// Builds the item list of a deletion request. The items go out in the order they are appended, and
// that order matters: the handler acts as soon as it meets the operation, using the ids read up to
// then. RequestCases shows the effect of an operation sent first, where client, agent, backup set
// and subclient are all logged as 0.
RequestItems deleteSubclient(unsigned long client, unsigned long type, unsigned long instance, unsigned long backupSet,
                             unsigned long subclient) {
    RequestItems items;
    // The operation closes the list for that reason. Its value 2 is what the handler's log calls
    // OPERATION_DELETE; an unknown value such as 7 is answered with the general failure text.
    items.u32(kClientItem, client)
        .u32(kAgentItem, type)
        .u32(kInstanceItem, instance)
        .u32(kBackupSetItem, backupSet)
        .u32(kSubclientItem, subclient)
        .u32(kOperationItem, 2);
    // Returned by value, so a caller can append more items to its own list; RequestCases adds a
    // second operation in this way and gets two deletions.
    return items;
}

// alpha's File System agent: default instance, default backup set 200 holds
// the default subclient 2000 and subclient 2001.
const unsigned long kSet = 200, kDefaultSubclient = 2000, kSubclient = 2001;

// The audit record of subclient 2001's deletion.
const std::vector<std::string> kDataDeletionAudit = {
    "54000044 user 1 entity 7:2001",
    "  550000CA 0 0 0x550000CA (alpha)",
    "  550000CE 0 0 0x550000CE (Windows File System)",
    "  550000D0 0 0 0x550000D0 (defaultBackupSet)",
    "  550000D3 0 0 0x550000D3 (data)",
};

// Offers two ways into the same deletion. deleteOne(), ran() and deleted() send a request through
// the handler and see what a client would see; worker() calls the deletion directly with a
// transaction of the test's own, which lets a test choose the agent type freely and decide whether
// the work is kept.
class SubclientDeletionTest : public DeletionFixture {
protected:
    // Returns the bare reply, for tests that compare statuses and take their own snapshots.
    // Without arguments it deletes subclient 2001 as the administrator; the second argument is how
    // a test tries a user without rights.
    Reply deleteOne(unsigned long subclient = kSubclient, uint32_t user = kAdmin) {
        return control("onControlSubClient", deleteSubclient(kAlpha, kFileSystem, 1, kSet, subclient), user);
    }
    // This overload hides the two-argument ran() of the base class, so the call has to be
    // qualified with DeletionFixture; an unqualified call would find this one-argument version and
    // not compile. The result holds both the answer and the outcome text.
    static Ran ran(const RequestItems& items) { return DeletionFixture::ran("onControlSubClient", items); }
    // Same default as deleteOne(), but yields the answer together with the whole outcome text, for
    // tests that compare rows, records and log in one go.
    static Ran deleted(unsigned long subclient = kSubclient) {
        return ran(deleteSubclient(kAlpha, kFileSystem, 1, kSet, subclient));
    }

    // The worker as other subsystems call it, in a transaction of theirs.
    bool worker(unsigned long type, unsigned long client, unsigned long backupSet, unsigned long subclient,
                std::string& reason, bool commit = true, unsigned long instance = 1) {
        // The transaction is opened before the worker runs and passed to it by pointer, so
        // everything the worker writes stands or falls with the commit or rollback further down.
        DBtran tran;
        EXPECT_EQ(tran.startTran(), 0);
        // Zeroed so that the reason reads as an empty string when the worker writes nothing into
        // it. Text in it is not a sign of failure: EachReadDeniedInTurn shows a deletion that
        // succeeds and still leaves the general failure text here. Callers have to go by the
        // returned bool.
        char buffer[1024] = {};
        WholeApp whole;
        EntityDeletionHandlers& manager = EntityDeletionHandlers::of(whole.app());
        // The order of the ids differs from this helper's own parameters: the helper takes agent
        // type then client, the manager takes client then agent type. Both are unsigned long, so
        // swapping them compiles without a word and looks for the wrong agent on the wrong client.
        const bool ok =
            manager.deleteSubclient(2, client, type, instance, backupSet, subclient, kAdmin, buffer, &tran, 0);
        // Copied out before the transaction ends, because the buffer is local to this call.
        reason = buffer;
        // Commits when the worker succeeded and the test wants the result kept; a failure, or
        // commit set to false, rolls back. Rolling back after a success shows that the worker
        // leaves the commit to its caller. EXPECT_EQ is a macro written so that the else below
        // still belongs to this if.
        if (ok && commit)
            EXPECT_EQ(tran.commitTran(false), 0);
        else
            tran.rollbackTran();
        // This is the worker's own verdict. A commit that fails is reported by the expectation
        // above and does not turn the result into false.
        return ok;
    }

    // A subclient of an agent of `type` on alpha, in backup set `set` of the default instance.
    void seedAlphaSubclient(unsigned long type, unsigned long set, unsigned long subclient, int status = 0) {
        // OR IGNORE lets a test call this several times for one agent type or backup set, and for
        // ones that the seeded world already has, such as agent 33 with set 200. Only the
        // subclient id has to be new.
        sql("INSERT OR IGNORE INTO APP_JOVName (clientId, appTypeId) VALUES (5, ?1)", {type});
        // The set is named after its id, so 600 becomes set-600; a set that exists already keeps
        // its own name and status.
        sql("INSERT OR IGNORE INTO APP_BackupSetName (id, name, status) VALUES (?1, ?2, 0)",
            {set, "set-" + std::to_string(set)});
        // The subclient is named after its id, for example sc-2002, and that name turns up in the
        // expected audit and event texts. A status of 0 is a live subclient; passing 4 seeds one
        // that is already marked deleted.
        seedSubclient(5, type, 1, set, "sc-" + std::to_string(subclient)).id(subclient).status(status);
    }
};

// The reference run for a plain deletion, checked twice: once as a full outcome text and once by
// counting rows per table. The second check would also catch a change in a table that the text
// does not list as rows, such as the audit and event tables.
TEST_F(SubclientDeletionTest, ChangesOnlyTheSubclientsRowsAndMarks) {
    // Taken before the request goes out, because the same snapshot serves the per-table counts
    // after the run.
    RowSnapshot before = RowSnapshot::take();
    const Ran run = deleted();
    // Status 1 with an empty text is the success reply; the refusals in these tests come back with
    // status 0 and a message.
    EXPECT_EQ(statuses(run.answer.reply), (Statuses{{1, ""}}));
    // A minus and a plus line with the same id are one update, before and after. The subclient row
    // is therefore kept: it gets status 4 and its two archive group ids go from 0 to 1. Its
    // content row is removed outright, and a Deleted Time property, a work item and an ageing
    // request are added. Times are shown as a placeholder so that runs compare equal. The log line
    // about the client display name belongs to a normal run, which then audits the client name
    // instead.
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
+ APP_SubClientProp id=33 componentNameId=2001 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=2001 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=2001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
    // Compares with the snapshot from the top of the test, so it covers the whole deletion
    // including its audit and event.
    RowChanges changes = before.changesTo(RowSnapshot::take());
    // Each pair is rows gone and rows new. An update counts once on both sides, hence 1 and 1 for
    // APP_Application, while the aged content counts 1 and 0. The four audit parameters are
    // client, agent, backup set and subclient.
    EXPECT_EQ(counts(changes), (Counts{{"APP_Application", {1, 1}},
                                       {"APP_EntityContent", {1, 0}},  // aged
                                       {"APP_SubClientProp", {0, 1}},
                                       {"APP_WorkQueue", {0, 1}},
                                       {"EvEvents", {0, 1}},
                                       {"EvGuiAuditParams", {0, 4}},
                                       {"EvGuiAudits", {0, 1}},
                                       {"archFlaAgeingRequest", {0, 1}}}))
        << changes.describe();
    // Rows that went must belong to subclient 2001. The equals sign before and the space after the
    // number keep 12001 or 20010 from matching, while both id=2001 and ownerId=2001 do.
    for (const char* table : {"APP_Application", "APP_EntityContent"})
        for (const std::string& row : changes.removedFrom(table))
            EXPECT_NE(row.find("=2001 "), std::string::npos) << table << ": " << row;
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(changes.addedTo("APP_Application").size(), 1u);
    // rfind with start position 0 can match at the very beginning alone, so a result of 0 means
    // that the row text starts with this id.
    EXPECT_EQ(changes.addedTo("APP_Application")[0].rfind("id=2001 ", 0), 0u) << changes.describe();
    // Status 4 is the deleted mark. The tests on bigger worlds test it as a bit with & 4, since
    // default subclients and sets carry 8 in the same column.
    EXPECT_EQ(number("SELECT subclientStatus FROM APP_Application WHERE id = 2001"), 4);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = 2001 AND attrName = 'Deleted "
                     "Time'"),
              1);
    // Token 4 is the client update that a deletion queues for the subclient's client; the worker
    // fails when it cannot be queued.
    EXPECT_EQ(number("SELECT token FROM APP_WorkQueue WHERE clientId = 5"), 4);
    // Reads the audit back from its tables as lines and compares it with the same list that the
    // ageing test uses, so both deletions have to leave an identical audit.
    EXPECT_EQ(recordedAudits(), kDataDeletionAudit);
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 23000022 0 256 The subclient [data] was deleted.",
                                }));
}

// A subclient of a DDR replication set leaves the set's snap-engine
// association marked not valid.
// The worker called without an instance deletes under the default one, as
// with instance 1; a subclient it cannot resolve is logged without an instance.
TEST_F(SubclientDeletionTest, NoInstanceMeansTheDefaultOne) {
    // Puts the verdict, the reason and the row changes of one worker run into a single text, so
    // that two runs can be compared as strings. The snapshot is taken inside, which keeps each
    // run's changes apart from those of earlier ones.
    const auto run = [this](unsigned long instance, unsigned long subclient) {
        const RowSnapshot before = RowSnapshot::take();
        std::string reason;
        const bool deleted = worker(kFileSystem, kAlpha, kSet, subclient, reason, true, instance);
        return outcomeText(std::string(deleted ? "deleted" : "not deleted") + ": " + reason + "\n",
                           before.changesTo(RowSnapshot::take()));
    };
    // Saved once, before the first run, and put back after each one. Without the restore the
    // second run would start with a subclient already marked deleted, and its text could not match
    // the first.
    const SavedRows world;
    const std::string underDefault = run(1, kSubclient);
    world.restore();
    // The texts have to agree in full, ids of new rows included, so instance 0 may not differ from
    // instance 1 in any logged or stored detail.
    EXPECT_EQ(run(0, kSubclient), underDefault);
    // Guards the comparison above: two runs that both did nothing would be equal as well, so this
    // makes sure that the first one really changed subclient 2001.
    EXPECT_NE(underDefault.find("- APP_Application id=2001 "), std::string::npos) << underDefault;
    world.restore();
    // 2099 is not a subclient of set 200, so the lookup fails and nothing is written. The log line
    // has no instance field here, while the same failure with instance 1 prints instance=1, as
    // EachReadDeniedInTurn shows.
    EXPECT_EQ(run(0, 2099), R"(not deleted: The subclient could not be deleted.
rows: none
records: none
log:
error EvAppMgr::deleteSubclient: Failed to get ApplicationId; halvorn=2 client=5 appType=33 backupSet=200 subClient=2099.
)");
}

// The subclient points to its replication set by a property whose text value is a backup set id.
// Deleting it adds a property with value 0 to backup set 201 and stamps that set's modified time,
// although the subclient itself lives in set 200.
TEST_F(SubclientDeletionTest, ADdrReplicationSetLosesItsSnapEngineAssociation) {
    // This row takes property id 33, which is why the Deleted Time property comes out as 34 below
    // and not as 33, as in the plain deletion.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) VALUES (2001, 'DDRRepSetId', 7, "
        "'201')");
    EXPECT_EQ(deleted().outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=201 name=set-201 refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=201 name=set-201 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=201 attrName=DDR Snap Engine Association Valid attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
+ APP_SubClientProp id=34 componentNameId=2001 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=2001 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=2001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
}

// An Oracle subclient takes its table-space records of its instance with
// it; those of another subclient or another instance stay. The agent that
// keeps them by backup set (37) takes those of its backup set alone.
TEST_F(SubclientDeletionTest, OracleSubclientTakesItsTableSpaceRecords) {
    // Four rows that differ in one respect at a time. Row 1 has the right instance, subclient and
    // type 5, and goes. Row 2 is another subclient's, row 3 another instance's, and row 4 has type
    // 1; these three must stay.
    sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (1, 0, 102, 2061, 5), (2, 0, "
        "102, 2071, 5), (3, 0, 999, 2061, 5), (4, 0, 102, 2061, 1)");
    // OracleObjects shows up with a single minus line, for objId 1, so the three other rows were
    // left as they were. The audit names the instance too, which the File System deletions above
    // do not.
    EXPECT_EQ(ran(deleteSubclient(kAlpha, kOracle, 102, 206, 2061)).outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2061 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2061 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=33 componentNameId=2061 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
- OracleObjects objId=1 parentId=0 instId=102 subClientId=2061 type=5
+ archFlaAgeingRequest id=1 halvornId=2 appId=2061 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=2061 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (instance-1)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
    // This gives agent type 37 its name; the audit text Oracle RAC below comes from it.
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (37, 'Oracle RAC', 'Oracle RAC')");
    seedAgent(kBeta, 37);
    seedInstance(60, "rac");
    // Status 8 marks the default backup set, as it does for the default subclient 8100 in the next
    // line. The test deletes 8101, since a default subclient would be refused.
    seedBackupSet(810, "defaultBackupSet").status(8);
    seedSubclient(kBeta, 37, 60, 810, "default").id(8100).status(8);
    seedSubclient(kBeta, 37, 60, 810, "data").id(8101);
    // Both rows share instance 60 and type 5 and differ in the subclient alone. Row 11 belongs to
    // the deleted 8101 and goes; row 12 belongs to the default subclient 8100 and stays.
    sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (11, 0, 60, 8101, 5), (12, 0, "
        "60, 8100, 5)");
    // Property 34, work item 2 and ageing request 2 follow on from the first deletion in this
    // test, which is still in the database. Moving the two halves apart or swapping them changes
    // these ids.
    EXPECT_EQ(ran(deleteSubclient(kBeta, 37, 60, 810, 8101)).outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=8101 clientId=6 appTypeId=37 instance=60 backupSet=810 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8101 clientId=6 appTypeId=37 instance=60 backupSet=810 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=34 componentNameId=8101 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=2 token=4 clientId=6 secondId=0 details= flags=0 queued=<time>
- OracleObjects objId=11 parentId=0 instId=60 subClientId=8101 type=5
+ archFlaAgeingRequest id=2 halvornId=2 appId=8101 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=8101 text=0x54000044
  messageId=0x550000CA text=0x550000CA (beta)
  messageId=0x550000CE text=0x550000CE (Oracle RAC)
  messageId=0x550000CF text=0x550000CF (rac)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [beta], errorCode :: [100]. Passing client name to audit trail report.
)");
}

// A system-state subclient loses its flag and goes like any other.
TEST_F(SubclientDeletionTest, SystemStateSubclientIsClearedAndDeleted) {
    // The flag has to be set and then stored with update(); both are asserted, because without a
    // stored flag the test would quietly run the plain deletion.
    Subclient systemState(kSubclient);
    ASSERT_EQ(systemState.setSystemState(), 0);
    ASSERT_EQ(systemState.update(), 0);
    const Ran run = deleted();
    EXPECT_EQ(statuses(run.answer.reply), (Statuses{{1, ""}}));
    // Shows how properties are changed: the old SystemState row 33 is closed by a modified time
    // and a new row 34 with value 0 takes its place. A row with modified=0 is the current one.
    // Deleted Time follows as 35, so the flag is cleared before the subclient is marked.
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
- APP_SubClientProp id=33 componentNameId=2001 attrName=SystemState attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=33 componentNameId=2001 attrName=SystemState attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=34 componentNameId=2001 attrName=SystemState attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=35 componentNameId=2001 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=2001 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=2001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
    // Starts as true, so a read that returned 0 without filling it in would fail the check below.
    bool flag = true;
    // A second object is used so that the flag comes from what the deletion stored and not from
    // the state that systemState was given above.
    Subclient after(kSubclient);
    ASSERT_EQ(after.isSystemState(flag), 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(number("SELECT subclientStatus FROM APP_Application WHERE id = 2001"), 4);
}

// A late step fails for real: every row stays as it was, no work item is queued.
TEST_F(SubclientDeletionTest, FailureHalfWayLeavesEverythingAsItWas) {
    // Each case adds the data that leads the deletion to one late step, then a trigger that aborts
    // that step's write. In the first trigger, & binds tighter than = in SQLite, so the condition
    // reads as status and 4, compared with 4: it lets the earlier update of the same row, which
    // sets the archive groups, pass and stops the deleted mark.
    struct Case {
        const char* what;
        std::vector<const char*> setUp;
    } cases[] = {
        {"the deletion mark cannot be written",
         {"CREATE TRIGGER keep BEFORE UPDATE ON APP_Application WHEN NEW.id = 2001 AND NEW.subclientStatus & 4 = 4 "
          "BEGIN SELECT RAISE(ABORT, 'kept'); END"}},
        {"the backup copy jobs cannot be taken off the copy",
         {"INSERT INTO JMBackupCopyJob (jobId, appId) VALUES (40, 2001)",
          "CREATE TRIGGER keep BEFORE UPDATE ON JMBackupCopyJob BEGIN SELECT RAISE(ABORT, 'kept'); END"}},
        {"the deduplication sub-store cannot be released",
         {"INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) VALUES (2001, "
          "'DDBbackupFlag', 7, '1'), (2001, 'DDB Backup Subclient Type', 7, '1')",
          "INSERT INTO IdxSIDBSubStore (SubStoreId, SIDBStoreId, DDBBackupSubclientId) VALUES (1, 1, 2001)",
          "CREATE TRIGGER keep BEFORE UPDATE ON IdxSIDBSubStore BEGIN SELECT RAISE(ABORT, 'kept'); END"}},
        {"the client update cannot be queued",
         {"CREATE TRIGGER keep BEFORE INSERT ON APP_WorkQueue BEGIN SELECT RAISE(ABORT, 'kept'); END"}},
    };
    // The rows seeded by one case stay for the next ones: the backup copy job and the
    // deduplication properties are still there when the queueing case runs. The trigger alone is
    // taken away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* statement : c.setUp) sql(statement);
        // Taken after the set-up statements, so their rows do not count as changes of the
        // deletion.
        RowSnapshot before = RowSnapshot::take();
        // The reply is the same general text for all four steps; which step failed can be told
        // from the case name and not from the answer.
        EXPECT_EQ(statuses(deleteOne()), (Statuses{{0, text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT)}}));
        RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
        // All cases call their trigger keep. Left in place, it would make the next CREATE TRIGGER
        // fail on the name and go on blocking the old step.
        sql("DROP TRIGGER keep");
    }
}

// The ageing request of the archive index is best-effort: one that cannot
// be recorded leaves the deletion stored and answered.
TEST_F(SubclientDeletionTest, AnAgeingRequestThatCannotBeRecordedLeavesTheDeletionStored) {
    // RAISE(ABORT) undoes the failing statement and leaves the transaction open, so the deletion
    // can carry on after it and still commit.
    sql("CREATE TRIGGER keep BEFORE INSERT ON archFlaAgeingRequest BEGIN SELECT RAISE(ABORT, 'kept'); END");
    const Ran run = deleted();
    EXPECT_EQ(statuses(run.answer.reply), (Statuses{{1, ""}}));
    // Differs from the plain deletion in two places: the archFlaAgeingRequest row is missing, and
    // the log has two more error lines, the first with the trigger's own word kept. The reply, the
    // other rows and the records are the same.
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
+ APP_SubClientProp id=33 componentNameId=2001 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=2001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
log:
error ArchiveManagerOQ: kept
error ageSubclientContent: Error submitting FLA content for ageing for Subclient object for [2001].
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
    EXPECT_EQ(number("SELECT subclientStatus FROM APP_Application WHERE id = 2001"), 4);
    // The content is gone although no ageing request was recorded for it, so these two steps do
    // not depend on each other.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_EntityContent WHERE ownerId = 2001"), 0);
    EXPECT_EQ(number("SELECT token FROM APP_WorkQueue WHERE clientId = 5"), 4);
    // The very list used for the plain deletion: the lost ageing request is not mentioned in the
    // audit.
    EXPECT_EQ(recordedAudits(), kDataDeletionAudit);
    EXPECT_EQ(number("SELECT COUNT(*) FROM archFlaAgeingRequest"), 0);
}

// Refusals change nothing.
TEST_F(SubclientDeletionTest, RefusalsChangeNothing) {
    // The cases build on one another and have to run in this order. The policy case first empties
    // JMJobInfo, which ends the running job of the case before, while its JMJobStats row stays
    // behind. The last case runs with LMPolicySubclient already dropped and still gets the job
    // manager's text, so jobs are checked before monitoring policies. A policy table that cannot
    // be read is refused just like an existing association.
    struct Case {
        const char* what;
        std::vector<const char*> setUp;
        unsigned long subclient;
        uint32_t user;
        std::string reply;  // empty: the rights checker's own text
    } cases[] = {
        {"no rights", {}, kSubclient, kAlice, ""},
        {"the default subclient", {}, kDefaultSubclient, kAdmin, text(Msg::GUIMSG_APPMGR_DEL_DEFAULT_SUBCLIENT)},
        {"a job of the subclient runs",
         {"INSERT INTO JMJobInfo (jobId, halvornId) VALUES (50, 2)",
          "INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (50, 2, 2001)"},
         kSubclient,
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT_JOBS)},
        {"a monitoring policy watches it",
         {"DELETE FROM JMJobInfo", "INSERT INTO LMPolicySubclient (policyId, subclientId) VALUES (1, 2001)"},
         kSubclient,
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT_POLICY_ASSOC_FAILED)},
        {"the monitoring policies cannot be read",
         {"DROP TABLE LMPolicySubclient"},
         kSubclient,
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT_POLICY_ASSOC_FAILED)},
        {"the job manager cannot be reached",
         {"ALTER TABLE JMJobInfo RENAME TO JMJobInfoAside"},
         kSubclient,
         kAdmin,
         text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT_JM)},
    };
    // The set-up runs before the request is checked, so its own inserts and dropped tables are not
    // taken for changes made by a refused deletion.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* statement : c.setUp) sql(statement);
        // Runs the deletion as the case's user and checks both the refusal text and that no row
        // changed. An empty reply leaves the wording to the rights checker.
        expectRefusedUnchanged([&] { return deleteOne(c.subclient, c.user); }, c.reply);
    }
}

// A replication pair is a subclient of agent type 84, and its state is the property with propType
// 1. The states are tried one after another on pair 6001, each case changing what the one before
// left.
TEST_F(SubclientDeletionTest, ReplicationPairStates) {
    // Two pairs in one backup set, because the second case needs a job that runs for 6002 while
    // 6001 is being deleted.
    seedAlphaSubclient(84, 600, 6001);
    seedAlphaSubclient(84, 600, 6002);
    // The source and destination paths are stored as properties 10001 and 10002; both have to
    // appear in the text that refuses a pair with running jobs.
    sql("INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal, stringVal) VALUES "
        "(6001, 10001, 1, 0, 0, '/src'), (6001, 10002, 1, 0, 0, '/dst')");
    struct Case {
        const char* what;
        std::vector<const char*> setUp;
        bool deleted;
        std::string reason;
    } cases[] = {
        {"state 3 is refused",
         {"INSERT INTO APP_ScReplicationPair VALUES (6001, 1, 1, 0, 3, '')"},
         false,
         text(Msg::GUIMSG_APPMGR_DEL_FLR_PAIR_ABORT)},
        {"a job in the pair's backup set",
         {"UPDATE APP_ScReplicationPair SET intVal = 6 WHERE propType = 1",
          "INSERT INTO JMJobInfo (jobId, halvornId) VALUES (50, 2)",
          "INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (50, 2, 6002)"},
         false,
         ""},
        {"state 6 (aborted) goes", {"DELETE FROM JMJobInfo"}, true, ""},
    };
    // The expected text of the second case needs these two arguments, source first, so it is
    // filled in after the array is built. The index 1 ties it to the position of that case:
    // inserting one before it would give the text to the wrong case.
    ArgumentInfo paths;
    paths << "/src"
          << "/dst";
    cases[1].reason = text(Msg::GUIMSG_APPMGR_DEL_PAIR_JOBS, paths);
    // The first case inserts state 3, the second updates it to 6 and adds a job, and the third
    // just removes the job. The second is therefore refused for the job and not for the state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* statement : c.setUp) sql(statement);
        RowSnapshot before = RowSnapshot::take();
        std::string reason;
        EXPECT_EQ(worker(84, kAlpha, 600, 6001, reason), c.deleted);
        RowChanges changes = before.changesTo(RowSnapshot::take());
        // The reason is compared for refusals alone, since a successful deletion may leave text in
        // the buffer. A refused case must also show no changed row.
        if (!c.deleted) {
            EXPECT_EQ(reason, c.reason);
            EXPECT_TRUE(changes.empty()) << changes.describe();
            continue;
        }
        // The pair's properties become history and its audit and event are its own.
        EXPECT_EQ(changes.removedFrom("APP_ScReplicationPair").size(), 3u) << changes.describe();
        // No property of a pair is current any more, since a closed row has a modified time other
        // than 0. The three rows of 6001 are the two paths and the state; 6002 has none, so the
        // count needs no filter by pair.
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ScReplicationPair WHERE modified = 0"), 0);
        // The audit has its own operation, 54000043 instead of 54000044, and names the pair by its
        // id, 6001, in a parameter of its own. There is no backup set line.
        EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                        "54000043 user 1 entity 7:6001",
                                        "  550000CA 0 0 0x550000CA (alpha)",
                                        "  550000CE 0 0 0x550000CE ()",
                                        "  550000D2 0 0 0x550000D2 (6001)",
                                    }));
        EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                        "1 23000398 0 256 The replication pair was deleted.",
                                    }));
        // The other pair in the set keeps status 0: a deletion takes the named pair and not its
        // neighbours.
        EXPECT_EQ(number("SELECT subclientStatus FROM APP_Application WHERE id = 6002"), 0);
    }
    // A new pair (no state written yet) goes too.
    std::string reason;
    // Relies on the last case having emptied JMJobInfo; with that job still listed, this pair
    // would have a job of its own.
    EXPECT_TRUE(worker(84, kAlpha, 600, 6002, reason)) << reason;
}

// The replication jobs of a deleted pair are cleaned, and the clean-up's
// success is an error-level line like the deletion's others.
TEST_F(SubclientDeletionTest, ReplicationJobsCleanUpIsLogged) {
    // Three agent types have to run the same clean-up. Adding the type to 6100 gives each round an
    // id of its own, 6184, 6207 and 7190, so the logged line of one round cannot be mistaken for
    // another's.
    for (unsigned long type : {84UL, 107UL, 1090UL}) {
        SCOPED_TRACE(type);
        const unsigned long subclient = 6100 + type;
        seedAlphaSubclient(type, 610, subclient);
        // Starts capturing after the seeding, so just the worker's lines are looked at.
        EvLogCapture capture;
        std::string reason;
        ASSERT_TRUE(worker(type, kAlpha, 610, subclient, reason)) << reason;
        // For agent type 84 this reads CleanCDRJobByPairId(pairId[6184] succeeded). and is
        // compared as a whole line, brackets included.
        const std::string line = "CleanCDRJobByPairId(pairId[" + std::to_string(subclient) + "] succeeded).";
        // Collects the level of each matching line. Comparing with a list holding a single 1
        // checks three things at once: the line is there, it is there once, and it has level 1.
        std::vector<int> levels;
        for (const EvLogLine& logged : capture.lines())
            if (logged.text == line) levels.push_back(logged.level);
        EXPECT_EQ(levels, std::vector<int>{1});
    }
}

// An older SQL Server subclient marks its file subclient deleted, so that its
// content no longer counts in the database's layout; a mark that cannot be
// written refuses the deletion with the agent's text and changes nothing. A
// subclient without a file subclient has nothing to mark.
TEST_F(SubclientDeletionTest, SqlServerFileSubclientIsMarkedDeleted) {
    // Seeds the database 700 with its file subclient 70, which belongs to subclient 7001, and the
    // file groups that the layout check reads at the end.
    seedSqlDatabases();
    // Goes through the handler, as the refusal text is expected in the reply and not just in a
    // buffer.
    const auto deleteFiles = [&](unsigned long subclient) {
        return control("onControlSubClient", deleteSubclient(kAlpha, kOlderSql, 1, 700, subclient));
    };
    sql("CREATE TRIGGER keep BEFORE UPDATE ON sqlFileSubClient BEGIN SELECT RAISE(ABORT, 'kept'); END");
    // The last word, kept, is the trigger's text passed on by the agent. This is not the general
    // failure text, so the error of this step reaches the user in detail.
    expectRefusedUnchanged([&] { return deleteFiles(7001); },
                           "The SQL Server file subclient of subclient 7001 could not be marked deleted: kept");
    sql("DROP TRIGGER keep");
    // The same subclient is deleted again after the refusal. That it works now shows that the
    // failed attempt left no half-written mark.
    const Ran run = ran(deleteSubclient(kAlpha, kOlderSql, 1, 700, 7001));
    EXPECT_EQ(statuses(run.answer.reply), (Statuses{{1, ""}}));
    // Beyond the plain deletion, the sqlFileSubClient row is updated and not removed: deleted goes
    // from 0 to 1 and the other columns stay the same.
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=7001 clientId=5 appTypeId=4 instance=1 backupSet=700 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=files subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7001 clientId=5 appTypeId=4 instance=1 backupSet=700 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=files subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=33 componentNameId=7001 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=7001 requested=<time>
- sqlFileSubClient fileSubClientId=70 databaseId=700 applicationNumber=7001 subClientName=files streams=0 maxStreams=0 logStreams=0 deleted=0
+ sqlFileSubClient fileSubClientId=70 databaseId=700 applicationNumber=7001 subClientName=files streams=0 maxStreams=0 logStreams=0 deleted=1
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=7001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SQL Server)
  messageId=0x550000CF text=0x550000CF (<default>)
  messageId=0x550000D0 text=0x550000D0 (Orders)
  messageId=0x550000D3 text=0x550000D3 (files)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [files] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)");
    EXPECT_EQ(number("SELECT fileSubClientId FROM sqlFileSubClient WHERE deleted = 1"), 70);
    // The content rows are all kept. What takes them out of the layout is the mark on their file
    // subclient, which the checks below read through the layout itself.
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlFileSubClientContent"), 4);
    EXPECT_EQ(number("SELECT subclientStatus & 4 FROM APP_Application WHERE id = 7001"), 4);
    KZSQLDatabase database;
    KZSQLDatabaseLayout layout;
    // This call reports success with 1, unlike the setters and transaction calls in these tests,
    // which return 0.
    ASSERT_EQ(database.getDatabaseLayout(700, layout), 1);
    // Asserted first, because the loop below would pass without checking anything on an empty
    // list.
    ASSERT_EQ(layout.fileGroupList().size(), 2u);
    // Configured is kept per file group and per file, so both levels have to read as not
    // configured once the subclient that covered them is deleted.
    for (const KZSQLDatabaseFileGroup& group : layout.fileGroupList()) {
        EXPECT_FALSE(group.layoutFlags().isConfigured()) << group.fileGroupName();
        for (const KZSQLDatabaseFile& file : group.fileList())
            EXPECT_FALSE(file.layoutFlags().isConfigured()) << file.logicalName();
    }

    // 7002 is seeded as a subclient without a sqlFileSubClient row, so there is nothing to mark.
    // The count below stays at the one mark from 7001.
    seedAlphaSubclient(kOlderSql, 700, 7002);
    EXPECT_EQ(statuses(deleteFiles(7002)), (Statuses{{1, ""}}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM sqlFileSubClient WHERE deleted = 1"), 1);
}

// Runs the clean-up for a subclient that backs up a deduplication database, on a client with a
// media server row and on one without. The sub-store has to be released in both cases; the
// attribute word matters in the first alone.
TEST_F(SubclientDeletionTest, DeduplicationDatabaseSubclient) {
    // These two properties turn the ordinary subclient 2001 into one that takes the deduplication
    // path. They stay for both rounds.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) VALUES (2001, 'DDBbackupFlag', "
        "7, '1'), (2001, 'DDB Backup Subclient Type', 7, '1')");
    // Sub-store 1 is tied to the deleted subclient. Sub-store 2 has the same store but another
    // subclient, 2101, and is there to show that it is left alone.
    sql("INSERT INTO IdxSIDBSubStore (SubStoreId, SIDBStoreId, DDBBackupSubclientId) VALUES (1, 1, 2001), "
        "(2, 1, 2101)");
    struct Case {
        const char* what;
        bool mediaServer;
    } cases[] = {{"a media server", true}, {"a client that is no media server", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared in each round, so the second one really has no media server row left over from
        // the first.
        sql("DELETE FROM MMHost");
        // The attribute starts as 0x108F1, which has the bit 0x800 set among others, so the
        // clean-up has something to clear.
        if (c.mediaServer) sql("INSERT INTO MMHost (ClientId, Attribute) VALUES (5, ?1)", {0x8F1 | 0x10000});
        // Undoes the mark of the round before, and the next line ties sub-store 1 to the subclient
        // again, so that both rounds start from the same state with the same id.
        sql("UPDATE APP_Application SET subclientStatus = 0 WHERE id = 2001");
        sql("UPDATE IdxSIDBSubStore SET DDBBackupSubclientId = 2001 WHERE SubStoreId = 1");
        std::string reason;
        EXPECT_TRUE(worker(kFileSystem, kAlpha, kSet, kSubclient, reason)) << reason;
        if (c.mediaServer) {
            // 0x108F1 has become 0x100F1: the bit 0x800 is cleared and the others are kept, the
            // one above the low 16 bits included. A write that replaced the word or cut it to 16
            // bits would fail here.
            EXPECT_EQ(number("SELECT Attribute FROM MMHost WHERE ClientId = 5"), 0x0F1 | 0x10000);
        }
        // 0 means that the sub-store has no backup subclient any more.
        EXPECT_EQ(number("SELECT DDBBackupSubclientId FROM IdxSIDBSubStore WHERE SubStoreId = 1"), 0);
        EXPECT_EQ(number("SELECT DDBBackupSubclientId FROM IdxSIDBSubStore WHERE SubStoreId = 2"), 2101);
    }
}

// The deduplication clean-up of a subclient that backs up a deduplication
// database on a media server: a media-server row that cannot be read, an
// attribute word or a sub-store association that cannot be written each end
// the deletion, which keeps nothing. Each run compared whole.
TEST_F(SubclientDeletionTest, ADeduplicationCleanUpThatFailsDeletesNothing) {
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) VALUES (2001, 'DDBbackupFlag', "
        "7, '1'), (2001, 'DDB Backup Subclient Type', 7, '1')");
    sql("INSERT INTO IdxSIDBSubStore (SubStoreId, SIDBStoreId, DDBBackupSubclientId) VALUES (1, 1, 2001)");
    // The same attribute word as in the test above. A row with 0x800 set makes the deletion reach
    // the write that the second case refuses.
    sql("INSERT INTO MMHost (ClientId, Attribute) VALUES (5, ?1)", {0x8F1 | 0x10000});
    // A case sets either absent, a table that cannot be read during the deletion, or refusal, a
    // trigger that stops a write; the other one is null. In each case the reply is the general
    // text, and the log alone tells the steps apart.
    const struct {
        const char* what;
        const char* absent;   // a table out of reach
        const char* refusal;  // a trigger
        const char* outcome;
    } cases[] = {
        {"the media-server row cannot be read", "MMHost", nullptr,
         R"(answer: refused [The subclient could not be deleted.]
rows: none
records: none
log:
error EvAppMgr::deleteSubclient: Failed to query MMHost table for Brankel Entry for id [5]
)"},
        {"the attribute word cannot be written", nullptr,
         "CREATE TRIGGER refused BEFORE UPDATE ON MMHost BEGIN SELECT RAISE(ABORT, 'refused'); END",
         R"(answer: refused [The subclient could not be deleted.]
rows: none
records: none
log:
error KZMMDBBrankel::setBrankelAttributeByMask: Media server [5]: refused
error EvAppMgr::deleteSubclient: Failed to set BZ attributes for clientId: [5].
)"},
        {"the sub-store association cannot be cleared", nullptr,
         "CREATE TRIGGER refused BEFORE UPDATE ON IdxSIDBSubStore BEGIN SELECT RAISE(ABORT, 'refused'); END",
         R"(answer: refused [The subclient could not be deleted.]
rows: none
records: none
log:
error IDXSIDBSubStoreDB::updateSIDBSubStoreSubClientAssociation: Subclient [2001]: refused
error EvAppMgr::deleteSubclient: Failed to delete subclient [2001]. Unable to clear SIDB SubStore relationships.
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The trigger is created before the snapshot, while the read fault is set up after it,
        // because the snapshot itself has to read MMHost.
        if (c.refusal) sql(c.refusal);
        const RowSnapshot before = RowSnapshot::take();
        std::string reason;
        bool deleted = false;
        {
            // The optional lets a FailingRead exist for the one case that names a table. The inner
            // block ends it before the second snapshot is taken; if it lasted longer, the
            // comparison would run into the same fault.
            std::optional<FailingRead> outOfReach;
            if (c.absent) outOfReach.emplace(c.absent, FailingRead::kNoTable);
            deleted = worker(kFileSystem, kAlpha, kSet, kSubclient, reason);
        }
        // The answer line is put together here in the form the expected texts use, since worker()
        // gives no reply of the handler. No changed rows means that a write made before the
        // failing one was rolled back too.
        EXPECT_EQ(outcomeText(std::string("answer: ") + (deleted ? "deleted" : "refused") + " [" + reason + "]\n",
                              before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // IF EXISTS is needed because the first case creates no trigger.
        sql("DROP TRIGGER IF EXISTS refused");
    }
}

// The subclient of a virtual server agent is referred to from two other places, its pairs in
// BlrPair and a property of the virtual machine's client. Both have to be released with it.
TEST_F(SubclientDeletionTest, VirtualServerSubclientReleasesItsPairsAndVmClients) {
    seedAlphaSubclient(106, 650, 6501);
    seedAlphaSubclient(106, 650, 6502);
    // Pairs 1, 3 and 4 belong to the deleted 6501 and start with flags 1, 6 and 0; pair 2 belongs
    // to 6502. The deletion adds the bit 2, so 1 becomes 3 and 0 becomes 2, while 6 has that bit
    // already.
    sql("INSERT INTO BlrPair (id, subClientId, flags, modified) VALUES (1, 6501, 1, 0), (2, 6502, 0, 0), "
        "(3, 6501, 6, 0), (4, 6501, 0, 0)");
    // The link sits on client 6, not on alpha, and holds the subclient id as text.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal) VALUES (6, 'VSA Subclient Id', 7, "
        "'6501')");
    std::string reason;
    // The worker reports success, but worker() is told not to commit. The two checks below find
    // the old flags and the current property again, so the worker has not committed on its own.
    ASSERT_TRUE(worker(106, kAlpha, 650, 6501, reason, false)) << reason;  // rolled back: nothing stays
    EXPECT_EQ(number("SELECT flags FROM BlrPair WHERE id = 1"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientProp WHERE attrName = 'VSA Subclient Id' AND modified = 0"), 1);
    // The same deletion once more, this time kept. It can succeed because the rollback left 6501
    // unmarked.
    ASSERT_TRUE(worker(106, kAlpha, 650, 6501, reason)) << reason;
    EXPECT_EQ(number("SELECT flags FROM BlrPair WHERE id = 1"), 3);
    // Belongs to 6502 and must not change with its neighbour's deletion.
    EXPECT_EQ(number("SELECT flags FROM BlrPair WHERE id = 2"), 0);
    EXPECT_EQ(number("SELECT flags FROM BlrPair WHERE id = 4"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM BlrPair WHERE modified <> 0"), 2) << "a pair already marked is not written";
    // The property is closed by a modified time, so no current row is left that names the deleted
    // subclient.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientProp WHERE attrName = 'VSA Subclient Id' AND modified = 0"), 0);
}

// A subclient policy is a backup set under client 2 with agent type 1030, and other backup sets
// can follow it. Deleting one of its subclients has to delete the matching one in each follower as
// well, or leave both as they were.
TEST_F(SubclientDeletionTest, SubclientPolicyUnderClientTwo) {
    seedClient(2, "server").host("server.lan");
    seedAgent(2, 1030);
    seedBackupSet(800, "policy");
    seedBackupSet(801, "follower");
    // Policy and follower both have a docs and a mail subclient. Nothing but the name links 8001
    // with 8101 in these rows, so the deletion of docs has to take the follower's docs and leave
    // both mail subclients.
    seedSubclient(2, 1030, 1, 800, "docs").id(8001);
    seedSubclient(2, 1030, 1, 800, "mail").id(8002);
    seedSubclient(5, 33, 1, 801, "docs").id(8101);
    seedSubclient(5, 33, 1, 801, "mail").id(8102);
    // This property of set 801 makes it a follower of set 800, again with the id stored as text.
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal) VALUES (801, 'Associated "
        "subclient Policy', 7, '800')");
    // The request carries no client item and a zero kHalvornItem; the rows in the outcome still
    // belong to client 2. The same list is used for all three requests of this test.
    RequestItems items;
    items.u32(kHalvornItem, 0)
        .u32(kAgentItem, 1030)
        .u32(kInstanceItem, 1)
        .u32(kBackupSetItem, 800)
        .u32(kSubclientItem, 8001)
        .u32(kOperationItem, 2);

    // A failing update of the following backup sets leaves everything as it was.
    sql("CREATE TRIGGER keep BEFORE UPDATE ON APP_Application WHEN NEW.id = 8101 AND NEW.subclientStatus & 4 = 4 BEGIN "
        "SELECT RAISE(ABORT, 'kept'); "
        "END");
    // Taken with the trigger in place. The trigger fires for the follower's subclient 8101 and not
    // for the policy's own 8001, so the failure comes from updating the follower.
    RowSnapshot before = RowSnapshot::take();
    // The failure text names the policy and not the subclient, so its argument is the name of
    // backup set 800.
    ArgumentInfo policyName;
    policyName << "policy";
    EXPECT_EQ(statuses(control("onControlSubClient", items)),
              (Statuses{{0, text(Msg::GUIMSG_FAIL_UPDATE_ASSOC_FOR_SCP, policyName)}}));
    RowChanges unchanged = before.changesTo(RowSnapshot::take());
    // An empty difference means that the policy's own subclient 8001 is not left marked either,
    // although nothing blocked its update.
    EXPECT_TRUE(unchanged.empty()) << unchanged.describe();
    sql("DROP TRIGGER keep");

    // A user without the right to edit the policy is refused by the policy's
    // name; nothing changes.
    before = RowSnapshot::take();
    // controlAnswer is used here, not control, because the outcome text needs the full answer with
    // its result and not just the reply.
    const LegacyAnswer refused = controlAnswer("onControlSubClient", items, kAlice);
    EXPECT_EQ(outcome(refused, before.changesTo(RowSnapshot::take())), R"(answer: legacy, result 0
status code 0 request 0x4D: User [alice] does not have the [Edit Subclient Policy] permission on [policy] [Subclient Policy].
rows: none
records: none
log:
error EvAppMgr::deleteSubclient: User [alice] doesn't have [Edit Subclient Policy] permission on [policy] [Subclient Policy].
)");

    const Ran run = ran(items);
    EXPECT_EQ(statuses(run.answer.reply), (Statuses{{1, ""}}));
    // The two subclients are not treated alike. 8001 gets the mark, the Deleted Time, new archive
    // group ids and an ageing request; the follower 8101 gets the mark and the Deleted Time, and
    // its group ids stay 0. There is one audit and one event, both for the policy's subclient.
    EXPECT_EQ(run.outcome, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=8001 clientId=2 appTypeId=1030 instance=1 backupSet=800 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8101 clientId=5 appTypeId=33 instance=1 backupSet=801 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=docs subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8001 clientId=2 appTypeId=1030 instance=1 backupSet=800 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docs subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8101 clientId=5 appTypeId=33 instance=1 backupSet=801 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=docs subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=33 componentNameId=8001 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=34 componentNameId=8101 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ archFlaAgeingRequest id=1 halvornId=2 appId=8001 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=8001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (server)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docs)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [docs] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [server], errorCode :: [100]. Passing client name to audit trail report.
)");
    EXPECT_EQ(number("SELECT subclientStatus & 4 FROM APP_Application WHERE id = 8001"), 4);
    EXPECT_EQ(number("SELECT subclientStatus & 4 FROM APP_Application WHERE id = 8101"), 4);  // follows the policy
    // 8002 and 8102 are the mail subclients of policy and follower, so this rules out a deletion
    // that takes the whole set.
    EXPECT_EQ(number("SELECT subclientStatus & 4 FROM APP_Application WHERE id IN (8002, 8102)"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 0);  // a policy queues no client update
}

// Sends unusual item lists through the handler and compares replies, the number of marked
// subclients and the whole outcome. All cases run on one database, so the counts add up: 0, 0, 1,
// 1 and 2.
TEST_F(SubclientDeletionTest, RequestCases) {
    // In the case with two operations, both report success on the same subclient. The outcome
    // shows one mark and one Deleted Time, but two work items, two ageing requests, two audits and
    // two events. The last case therefore starts with work item 3 and ageing request 3.
    struct Case {
        const char* what;
        RequestItems items;
        Statuses replies;
        long long deleted;  // subclients of backup set 200 marked deleted afterwards
        const char* outcome;
    } cases[] = {
        {"SAP for MaxDB is refused before any database work",
         deleteSubclient(kAlpha, 79, 1, kSet, kSubclient),
         {{0, text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT)}},
         0,
         R"(answer: legacy, result 0
status code 0 request 0x4D: The subclient could not be deleted.
rows: none
records: none
log:
error ::onControlSubClient: deletion of subClients not supported for SAP jOV
)"},
        {"the operation before the ids",
         RequestItems().u32(kOperationItem, 2).u32(kSubclientItem, kSubclient),
         {{0, text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT)}},
         0,
         R"(answer: legacy, result 0
status code 0 request 0x4D: The subclient could not be deleted.
rows: none
records: none
log:
error ::onControlSubClient: Operation [OPERATION_DELETE] names no subclient: client [0], apptype [0], backupset [0], subclient [0]
)"},
        {"a second operation runs a second deletion in a new transaction",
         deleteSubclient(kAlpha, kFileSystem, 1, kSet, kSubclient).u32(kOperationItem, 2),
         {{1, ""}, {1, ""}},
         1,
         R"(answer: legacy, result 0
status code 1 request 0x4D: 
status code 1 request 0x4D: 
rows:
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
+ APP_SubClientProp id=33 componentNameId=2001 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=2001 requested=<time>
+ archFlaAgeingRequest id=2 halvornId=2 appId=2001 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=2001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
audit operation=0x54000044 userId=1 entityType=7 entityId=2001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)"},
        {"an invalid operation",
         RequestItems().u32(kOperationItem, 7),
         {{0, text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT)}},
         1,
         R"(answer: legacy, result 0
status code 0 request 0x4D: The subclient could not be deleted.
rows: none
records: none
log:
error ::onControlSubClient: Invalid operation [7]
)"},
        {"instance 0 names the default instance",
         deleteSubclient(kAlpha, kFileSystem, 0, kSet, 2002),
         {{1, ""}},
         2,
         R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2002 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=sc-2002 subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2002 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=sc-2002 subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=34 componentNameId=2002 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=3 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=3 halvornId=2 appId=2002 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=2002 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (sc-2002)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [sc-2002] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)"},
    };
    // 2002 has to exist before the loop, as the last case deletes it. It is seeded live, so it
    // does not raise the count until then.
    seedAlphaSubclient(kFileSystem, kSet, 2002);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ran run = ran(c.items);
        // There is one status for each operation in the list, in order, so the case with two
        // operations expects two.
        EXPECT_EQ(statuses(run.answer.reply), c.replies);
        EXPECT_EQ(run.outcome, c.outcome);
        // Counts marks in set 200 alone. In SQLite the & is worked out before the =, so the
        // condition tests the single bit 4 and would also find a status with other bits set.
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = 200 AND subclientStatus & 4 = 4"),
                  c.deleted);
    }
}

// Snapshot subclients of alpha (agent types 47 and 50) in backup set 640:
// 6401 maps volumes 3, 4 and 5; 6402, live, maps 3; 6403, deleted, maps 4.
// A scripted replication manager answers the removals.
class SnapshotSubclientDeletionTest : public SubclientDeletionTest {
protected:
    // Seeds the three subclients under one agent type and publishes the scripted service. The ids
    // are the same for each type, so a test that calls this twice has to delete the old rows
    // first.
    void seedSnapshotSubclients(unsigned long type) {
        seedAlphaSubclient(type, 640, 6401);
        seedAlphaSubclient(type, 640, 6402);
        // Status 4 makes 6403 a deleted subclient. It maps volume 4 as well, but must not protect
        // it: volume 4 counts as free once 6401 goes.
        seedAlphaSubclient(type, 640, 6403, 4);
        // A volume map is text with one line per volume: number, tab, mount path, newline. Volume
        // 3 appears for 6401 and the live 6402, volume 4 for 6401 and the deleted 6403, and volume
        // 5 for 6401 alone.
        for (const auto& [subclient, volumes] :
             {std::pair<int, const char*>{6401, "3\t/a\n4\t/b\n5\t/c\n"}, {6402, "3\t/a\n"}, {6403, "4\t/b\n"}})
            sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (?1, "
                "'QR Volumes', 1, ?2, 0)",
                {subclient, volumes});
        // Makes the scripted peer reachable under the replication manager's host name by way of a
        // settings file in the test's own directory.
        replication.publish(ReplicationMgr::kServiceHost, tempDir().file("platform.ini"));
    }
    void TearDown() override {
        // The settings file is set through a static call and so outlives the fixture. It is reset
        // here, before the base class cleans up, or later tests would still look for a service
        // that is gone.
        KZPlatformInfo::setSettingsFile("");
        SubclientDeletionTest::TearDown();
    }

    // The service's answer to a removal: its result and text.
    static PeerReply removal(int32_t result, const std::string& text = "") {
        // The answer's message type is the request's plus one. The body is the result as four
        // bytes, high byte first, then the text and a closing zero byte. The cast lets negative
        // results through: -3 goes out as FF FF FF FD.
        return ClientPeer::single(static_cast<uint32_t>(ReplicationMgr::kRemoveVolSnapParam + 1),
                                  ClientPeer::be32(static_cast<uint32_t>(result)) + text + '\0');
    }
    // The volumes whose parameters the service was asked to remove, in order.
    std::vector<int> removedVolumes() const {
        // Goes through all messages the peer has received since the test began, so a caller that
        // wants one round has to cut off the earlier ones. Shorter payloads and other message
        // types are skipped.
        std::vector<int> volumes;
        for (const PeerMessage& message : replication.received())
            if (message.messageType == ReplicationMgr::kRemoveVolSnapParam && message.payload.size() >= 4)
                volumes.push_back(static_cast<unsigned char>(message.payload[2]) << 8 |
                                  static_cast<unsigned char>(message.payload[3]));
        return volumes;
    }
    // Returns the current rows of the map as a list, not as one string, so a missing row, an
    // emptied map and two current rows can all be told apart.
    static std::vector<std::string> volumeMap(int subclient) {
        return column(
            "SELECT attrVal FROM APP_SubClientProp WHERE attrName = 'QR Volumes' AND modified = 0 "
            "AND componentNameId = " +
            std::to_string(subclient));
    }

    // A new fixture is made for each test, so the list of received messages starts out empty;
    // within a test it grows over all rounds and cases.
    ClientPeer replication;
};

// The parameters of the volumes no live subclient shares go, a volume
// without parameters (-3) included; the map is stored empty.
TEST_F(SnapshotSubclientDeletionTest, RemovesTheParametersOfVolumesNoLiveSubclientMaps) {
    // Both snapshot agent types have to behave alike, so the whole check runs once for each.
    for (unsigned long type : {47UL, 50UL}) {
        SCOPED_TRACE(type);
        // Clears the subclients and properties of the round before, closed rows included, because
        // seedSnapshotSubclients() inserts the same ids again.
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId IN (6401, 6402, 6403)");
        sql("DELETE FROM APP_Application WHERE id IN (6401, 6402, 6403)");
        seedSnapshotSubclients(type);
        // Two answers in order, for the two volumes to be removed. Volume 4 is removed, and for
        // volume 5 the service says that there is nothing to remove; the deletion has to take the
        // second for success too.
        replication.onEach(ReplicationMgr::kRemoveVolSnapParam,
                           {{removal(0)}, {removal(ReplicationMgr::kNothingToRemove, "no parameters")}});
        // The number of messages so far is 0 in the first round and 2 in the second.
        const size_t before = replication.received().size();
        std::string reason;
        ASSERT_TRUE(worker(type, kAlpha, 640, 6401, reason)) << reason;
        std::vector<int> removed = removedVolumes();
        // Drops the removals of earlier rounds. The offset counts all received messages while the
        // list holds removals alone, so this works as long as the peer has been sent nothing but
        // removals.
        removed.erase(removed.begin(), removed.begin() + static_cast<long>(before));
        EXPECT_EQ(removed, (std::vector<int>{4, 5})) << "volume 3 is still mapped by 6402";
        // One current row with an empty value: the map is replaced and not just closed, in which
        // case the list would have no element.
        EXPECT_EQ(volumeMap(6401), std::vector<std::string>{""});
        // The live subclient's map is not touched, volume 3 included.
        EXPECT_EQ(volumeMap(6402), std::vector<std::string>{"3\t/a\n"});
        EXPECT_EQ(number("SELECT subclientStatus & 4 FROM APP_Application WHERE id = 6401"), 4);
    }
}

// A removal the service refuses, or no replication manager at all, ends
// the deletion with the general text before anything is marked.
TEST_F(SnapshotSubclientDeletionTest, AFailedRemovalStopsTheDeletion) {
    // Seeded once for both cases. That is possible because a stopped deletion leaves its rows as
    // they were, so the second case finds the first one's world.
    seedSnapshotSubclients(47);
    struct Case {
        const char* what;
        bool reachable;
        std::string logged;
    } cases[] = {
        {"the service refuses", true, "[volume 4 is in use]"},
        {"no replication manager", false, "[The replication manager was not reached: "},
    };
    // Result 7 is neither success nor the nothing-to-remove answer, so the deletion has to treat
    // it as a refusal and log the service's text.
    replication.on(ReplicationMgr::kRemoveVolSnapParam, {removal(7, "volume 4 is in use")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Points the settings to a file that was not published, so no service is found. It is not
        // set back within the loop, which is why the unreachable case has to come last.
        if (!c.reachable) KZPlatformInfo::setSettingsFile(tempDir().file("none.ini"));
        RowSnapshot before = RowSnapshot::take();
        EvLogCapture capture;
        std::string reason;
        EXPECT_FALSE(worker(47, kAlpha, 640, 6401, reason));
        EXPECT_EQ(reason, text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT));
        // The user gets the general text, so the actual cause can be found in the log alone. The
        // second fragment ends after the colon, because the rest depends on how the connection
        // failed.
        EXPECT_TRUE(capture.contains(c.logged));
        RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
    // Covers both cases together. Volume 5 was not asked for after the refusal of volume 4, and
    // the second case did not get through to the peer at all.
    EXPECT_EQ(removedVolumes(), std::vector<int>{4}) << "the walk ends at the first refusal";
}

// The deletion of 6401 with each read denied in turn, each run on the world
// as it was, its error lines kept: a read of the volume maps, its own or a
// live overlapping subclient's, that fails ends it with nothing changed
// and the service told nothing more.
TEST_F(SnapshotSubclientDeletionTest, EachReadDeniedInTurn) {
    // Agent type 47 alone is used here; the two types are compared in the removal test above.
    seedSnapshotSubclients(47);
    // Answers removals with success, so in each run the failures come from the denied read and not
    // from the service.
    replication.on(ReplicationMgr::kRemoveVolSnapParam, {removal(0)});
    // Gives each run the world as it stands now. Without that, the first complete run would mark
    // 6401 deleted and the later ones would not reach the same reads.
    WorldCopies world;
    // Wraps one worker run as a text. The reason is always part of it, also after a success, where
    // it can hold leftover text.
    const AnswerText deletion = [&] {
        std::string reason;
        const bool deleted = worker(47, kAlpha, 640, 6401, reason);
        return std::string("answer: ") + (deleted ? "deleted" : "kept") + ", reason [" + reason + "]\n";
    };
    // Run 0 denies nothing. It gives the text the others are compared with, and the number of
    // reads that the loop has to cover.
    const DeniedRun whole = world.run(0, deletion, outcomeText);
    std::map<int, std::string> outcomes{{0, whole.outcome}};
    // Denies the first read, then the second, and so on up to the last. Only the lines that differ
    // from the complete run are kept. A read added to or removed from the deletion shifts all
    // later numbers in the expected table.
    for (int nth = 1; nth <= whole.reads; ++nth)
        outcomes[nth] = linesChanged(whole.outcome, world.run(nth, deletion, outcomeText).outcome);
    // Reads with the same effect share an entry, and an empty text means that the denial changes
    // nothing. Checks fail closed: a denied job check is answered as running jobs, a denied policy
    // check as an association. Reads 36 to 38 come after the mark was written in 33 to 35, and a
    // failure there still undoes everything. Reads 1, 39 and 43 cost a name, an audit line or a
    // log code, but not the deletion.
    EXPECT_EQ(
        outcomes,
        byRead(
            {{{0}, R"(answer: deleted, reason [The subclient could not be deleted.]
rows:
- APP_Application id=6401 clientId=5 appTypeId=47 instance=1 backupSet=640 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=sc-6401 subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6401 clientId=5 appTypeId=47 instance=1 backupSet=640 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=sc-6401 subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=33 componentNameId=6401 attrName=QR Volumes attrType=1 attrVal=3\t/a\n4\t/b\n5\t/c\n created=0 modified=0 hjpId=0
+ APP_SubClientProp id=33 componentNameId=6401 attrName=QR Volumes attrType=1 attrVal=3\t/a\n4\t/b\n5\t/c\n created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=36 componentNameId=6401 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=37 componentNameId=6401 attrName=QR Volumes attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=6401 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=6401 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (sc-6401)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [sc-6401] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)"},
             {{1}, R"(-   messageId=0x550000D3 text=0x550000D3 (sc-6401)
- (1 more)
+   messageId=0x550000D3 text=0x550000D3 ()
+ event severity=1 messageId=0x23000022 detail2=256 text=The subclient [] was deleted.
)"},
             {{2}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error EvAppMgr::deleteSubclient: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
             {{3, 4, 23, 24, 40, 41, 42, 44, 45, 46, 47, 48, 49}, R"()"},
             {{5, 6}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error EvAppMgr::deleteSubclient: Failed to get ApplicationId; halvorn=2 client=5 appType=47 instance=1 backupSet=640 subClient=6401.
)"},
             {{7, 8}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error EvAppMgr::deleteSubclient: isDefault check Failed: halvorn=2 client=5 appType=47 instance=1 backupSet=640 subClient=6401.
)"},
             {{9}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient cannot be deleted while its jobs are running.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error JobManager: access to APP_Application.id is prohibited
)"},
             {{10}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient cannot be deleted: it is associated with a monitoring policy.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error EvAppMgr::isSubClntAssociatedWithMonitoringPolicy: The monitoring policies of subclient [6401] could not be read
+ error EvAppMgr::deleteSubclient: Failed to delete Subclient.SubClient associated with monitoring policy.
)"},
             {{11}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error EvAppMgr::deleteSubclient: Unable to retrieve the QR volume map, errorcode [-1]
)"},
             {{12, 13, 20, 21, 22, 36, 37, 38}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error EvAppMgr::deleteSubclient: Unable to retrieve the QR volume map, errorcode [23]
)"},
             {{14}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error EvAppMgr::deleteSubclient: Unable to retrieve the list of overlapping subclients, errorcode [524292]
)"},
             {{15, 16, 17, 18}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error EvAppMgr::deleteSubclient: Unable to retrieve the list of overlapping subclients, errorcode [23]
)"},
             {{19}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error EvAppMgr::deleteSubclient: Unable to delete status for subclient [6402]. [23]
)"},
             {{25, 26}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The content of the subclient could not be aged.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ageSubclientContent: Failed to get ApplicationId; halvorn=2 client=5 appType=47 instance=1 backupSet=640 subClient=6401.
+ error EvAppMgr::deleteSubclient: Failed to age subclient [6401]: [1]
)"},
             {{27}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The content of the subclient could not be aged.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ageSubclientContent: isDefault check Failed: halvorn=2 client=5 appType=47 instance=1 backupSet=640 subClient=6401.
+ error EvAppMgr::deleteSubclient: Failed to age subclient [6401]: [1]
)"},
             {{28, 29}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The content of the subclient could not be aged.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ageSubclientContent: Subclient configuration lookup failed.
+ error EvAppMgr::deleteSubclient: Failed to age subclient [6401]: [1]
)"},
             {{30, 31, 32}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The content of the subclient could not be aged.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ageSubclientContent: Failed to get subclient content: halvorn=2 client=5 appType=47 instance=1 backupSet=640 subClient=6401.
+ error EvAppMgr::deleteSubclient: Failed to age subclient [6401]: [1]
)"},
             {{33}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error KZSimOQ::markDeleteSubclient: Subclient [6401] not marked deleted: access to APP_Application.id is prohibited
+ error EvAppMgr::deleteSubclient: Failed to mark the subclient deleted: halvorn=2 client=5 appType=47 instance=1 backupSet=640 subClient=6401.
)"},
             {{34}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error KZSimOQ::markDeleteSubclient: Subclient [6401] not marked deleted: access to APP_SubClientProp.id is prohibited
+ error EvAppMgr::deleteSubclient: Failed to mark the subclient deleted: halvorn=2 client=5 appType=47 instance=1 backupSet=640 subClient=6401.
)"},
             {{35}, R"(- answer: deleted, reason [The subclient could not be deleted.]
- (15 more)
+ answer: kept, reason [The subclient could not be deleted.]
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error KZSimOQ::markDeleteSubclient: Subclient [6401] not marked deleted: access to APP_SubClientProp.attrType is prohibited
+ error EvAppMgr::deleteSubclient: Failed to mark the subclient deleted: halvorn=2 client=5 appType=47 instance=1 backupSet=640 subClient=6401.
)"},
             {{39}, R"(-   messageId=0x550000CA text=0x550000CA (alpha)
- log:
- (1 more)
)"},
             {{43},
              R"(- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [-1]. Passing client name to audit trail report.
)"}}));
}

// Tests the deletion of all subclients of a backup set but the default one, which runs as one
// transaction of its own: either all five go or none does.
class NonDefaultSubclientsTest : public DeletionFixture {
protected:
    static constexpr unsigned long kFiveSet = 700;

    void SetUp() override {
        // The base class sets up the database, so it has to run before the inserts below.
        DeletionFixture::SetUp();
        seedBackupSet(700, "five");
        // Subclient 7000 gets status 8 and is the default one; 7001 to 7005 get 0 and are the five
        // to be deleted. The ids are fixed because the tests below aim their faults at 7003, the
        // third of the five.
        for (int s = 0; s < 6; ++s)
            sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus) VALUES (?1, 5, 33, 1, 700, ?2, ?3)",
                {7000 + s, "sc-" + std::to_string(s), s == 0 ? 8 : 0});
    }

    // Unlike worker(), this passes no transaction: the manager starts and ends its own. The tests
    // below can therefore check that it also rolls back by itself.
    bool deleteAll(unsigned long backupSet, std::string& reason) {
        // Zeroed for the same reason as in worker(), so that the reason is a proper string when
        // nothing is written.
        char buffer[1024] = {};
        WholeApp whole;
        EntityDeletionHandlers& manager = EntityDeletionHandlers::of(whole.app());
        const bool ok = manager.deleteAllNonDefaultSubclients(2, kAlpha, kFileSystem, kAdmin, buffer, 0, 1, backupSet);
        reason = buffer;
        return ok;
    }
};

TEST_F(NonDefaultSubclientsTest, DeletesAllOrNothing) {
    // The third of the five fails late: nothing is deleted, the text is the general one.
    sql("CREATE TRIGGER keep BEFORE UPDATE ON APP_Application WHEN NEW.id = 7003 AND NEW.subclientStatus & 4 = 4 BEGIN "
        "SELECT RAISE(ABORT, 'kept'); "
        "END");
    // Taken with the trigger in place and used for the failing attempt alone; the successful one
    // is checked with direct queries.
    RowSnapshot before = RowSnapshot::take();
    std::string reason;
    EvLogCapture capture;
    EXPECT_FALSE(deleteAll(kFiveSet, reason));
    EXPECT_EQ(reason, text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT));
    RowChanges unchanged = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(unchanged.empty()) << unchanged.describe();
    // The log has to show that the transaction was rolled back by the deletion, and the check
    // below that it was not found still open afterwards.
    EXPECT_TRUE(capture.contains("Transaction rolled Back"));
    EXPECT_FALSE(capture.contains("left open")) << "the failure rolls back itself";
    sql("DROP TRIGGER keep");

    // The same call succeeds once the trigger is gone, so the failed attempt has left neither a
    // mark nor an open transaction in the way.
    EXPECT_TRUE(deleteAll(kFiveSet, reason)) << reason;
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = 700 AND subclientStatus & 4 = 4"), 5);
    EXPECT_EQ(number("SELECT subclientStatus FROM APP_Application WHERE id = 7000"), 8);  // the default stays
    // All five subclients are alpha's, as is set 200; this makes sure that the deletion goes by
    // the backup set and not by client and agent.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE backupSet <> 700 AND subclientStatus & 4 = 4"), 0);
    // One work item for each deleted subclient, although all belong to one client. It also shows
    // that the failed attempt left none behind, or there would be more.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 5);

    // Nothing left to delete: an empty transaction commits.
    EXPECT_TRUE(deleteAll(kFiveSet, reason));
}

// A list of the subclients that cannot be read, at its start or part way,
// deletes nothing and answers the general text; the transaction ends with
// the read's own line only.
TEST_F(NonDefaultSubclientsTest, AListThatCannotBeReadDeletesNothing) {
    // The first value makes the table unreadable from the start; 7003 lets the list begin and
    // breaks it at that row, after earlier subclients were already read. The two must have the
    // same type for the loop's list, hence the LL.
    for (const long long fromRowid : {FailingRead::kNoTable, 7003LL}) {
        SCOPED_TRACE(fromRowid);
        const RowSnapshot before = RowSnapshot::take();
        std::string reason;
        EvLogCapture capture;
        {
            // Ends with its block, so that the snapshot below can read APP_Application again.
            const FailingRead broken("APP_Application", fromRowid);
            EXPECT_FALSE(deleteAll(kFiveSet, reason));
        }
        EXPECT_EQ(reason, text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT));
        // The read error has to show in the log, as the reply gives nothing but the general text.
        EXPECT_TRUE(capture.contains("DB ErrorCode["));
        // This is where the case differs from DeletesAllOrNothing: there a subclient's deletion
        // had failed and the rollback was logged. Here the list is read to its end before the
        // first deletion starts, so there is no such line.
        EXPECT_FALSE(capture.contains("Transaction rolled Back")) << "no deletion was rolled back";
        EXPECT_FALSE(capture.contains("left open")) << "the failure rolls back itself";
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
}

// A transaction that cannot start or commit deletes nothing and answers the
// general text.
TEST_F(NonDefaultSubclientsTest, ALockedOrRefusedCommitDeletesNothing) {
    // Tries both ends of the transaction: with the lock held it cannot start its work, and with
    // the commit refused all five deletions have been done and must be lost again.
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "held lock" : "refused commit");
        RowSnapshot before = RowSnapshot::take();
        std::string reason;
        // Starts as true, so the check after the branches fails unless the call really returned
        // false.
        bool deleted = true;
        if (locked) {
            // The lock is held by an object in this block. It has to be released before the second
            // snapshot, and the first one was taken before it was held.
            const HeldDatabaseLock lock(dbPath());
            deleted = deleteAll(kFiveSet, reason);
        } else {
            // Here the deletions themselves all succeed, so a result taken before the commit would
            // wrongly be true.
            const FailingCommit refused;
            deleted = deleteAll(kFiveSet, reason);
        }
        EXPECT_FALSE(deleted);
        EXPECT_EQ(reason, text(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT));
        RowChanges unchanged = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(unchanged.empty()) << unchanged.describe();
    }
}

// Each read of the deletion failing in turn, each run on the world as it
// was: a read the deletion needs that fails answers a failure and keeps
// nothing; the run whole is under 0.
TEST_F(SubclientDeletionTest, EachReadFailingInTurn) {
    // The request goes through the handler here, so the reads of the handler itself are denied
    // too. The texts have no log part, unlike those of the snapshot test, so a read whose failure
    // shows in the log alone counts as no difference and is listed with an empty text. Denying
    // read 1 even leaves the request without a reply. Reads 29, 30, 32 and 35 cost the audit a
    // line or a name, while the deletion itself is kept.
    struct Case {
        const char* what;
        const char* handler;
        RequestItems request;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"a subclient", "onControlSubClient", deleteSubclient(kAlpha, kFileSystem, 1, kSet, kSubclient),
         byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
+ APP_SubClientProp id=33 componentNameId=2001 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=2001 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=2001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
)"},
                 {{1}, R"(- status code 1 request 0x4D: 
- (14 more)
+ no reply
+ rows: none
+ records: none
)"},
                 {{2, 3, 4, 5, 6, 7, 10, 11, 18, 19, 31, 33, 34, 36, 37, 38, 39, 40}, R"()"},
                 {{8}, R"(-   messageId=0x550000D3 text=0x550000D3 (data)
- (1 more)
+   messageId=0x550000D3 text=0x550000D3 ()
+ event severity=1 messageId=0x23000022 detail2=256 text=The subclient [] was deleted.
)"},
                 {{9}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records: none
)"},
                 {{12, 13, 14, 15, 26, 27, 28}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The subclient could not be deleted.
+ rows: none
+ records: none
)"},
                 {{16}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The subclient cannot be deleted while its jobs are running.
+ rows: none
+ records: none
)"},
                 {{17}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The subclient cannot be deleted: it is associated with a monitoring policy.
+ rows: none
+ records: none
)"},
                 {{20, 21, 22, 23, 24, 25}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The content of the subclient could not be aged.
+ rows: none
+ records: none
)"},
                 {{29}, R"(-   messageId=0x550000CA text=0x550000CA (alpha)
)"},
                 {{30}, R"(-   messageId=0x550000CE text=0x550000CE (Windows File System)
+   messageId=0x550000CE text=0x550000CE ()
)"},
                 {{32}, R"(-   messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
+   messageId=0x550000D0 text=0x550000D0 ()
)"},
                 {{35}, R"(-   messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
)"}})},
    };
    // The helper runs the request once as a whole and then once for each read. The lambda takes
    // the case by reference, which works because all the runs happen within this call.
    for (const Case& c : cases)
        EXPECT_EQ(deletionReadsDeniedInTurn([&] { return controlAnswer(c.handler, c.request); }), c.expected) << c.what;
}

// Each write of the subclient deletion refused in turn, each run on the world as it
// was, its error lines kept: a write that fails answers a failure, keeps
// nothing and writes no audit or event of the deletion.
TEST_F(SubclientDeletionTest, EachWriteRefusedInTurn) {
    // The counterpart for writes: the request runs whole once, then with its first write refused,
    // its second, and so on. The deletion has seven of them.
    const auto outcomes = deletionWritesRefusedInTurn(
        [&] { return controlAnswer("onControlSubClient", deleteSubclient(kAlpha, kFileSystem, 1, kSet, kSubclient)); },
        outcomeText);
    // The steps can be read off the numbers: 1 to 3 age the content and set the archive groups, 4
    // is the ageing request, 5 and 6 mark the subclient, 7 queues the client update. A refused
    // ageing request alone would not stop the deletion; run 4 ends because the log shows the mark
    // refused as well. In run 7 the display name line stays, so the audit was already being
    // prepared, yet none of its records is kept.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
+ APP_SubClientProp id=33 componentNameId=2001 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=2001 requested=<time>
records:
audit operation=0x54000044 userId=1 entityType=7 entityId=2001 text=0x54000044
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (data)
event severity=1 messageId=0x23000022 detail2=256 text=The subclient [data] was deleted.
log:
error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
)"},
                                {{1}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The content of the subclient could not be aged.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ageSubclientContent: Failed to age subclient content.
+ error ageSubclientContent: Failed to set data archive group for ApplicationId error [19]
+ error EvAppMgr::deleteSubclient: Failed to age subclient [2001]: [1]
)"},
                                {{2}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The content of the subclient could not be aged.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ageSubclientContent: Failed to set data archive group for ApplicationId error [19]
+ error EvAppMgr::deleteSubclient: Failed to age subclient [2001]: [1]
)"},
                                {{3}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The content of the subclient could not be aged.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ageSubclientContent: Failed to set index archive group for ApplicationId error [19]
+ error EvAppMgr::deleteSubclient: Failed to age subclient [2001]: [1]
)"},
                                {{4}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The subclient could not be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error ArchiveManagerOQ: write refused
+ error ageSubclientContent: Error submitting FLA content for ageing for Subclient object for [2001].
+ error KZSimOQ::markDeleteSubclient: Subclient [2001] not marked deleted: write refused
+ error EvAppMgr::deleteSubclient: Failed to mark the subclient deleted: halvorn=2 client=5 appType=33 instance=1 backupSet=200 subClient=2001.
)"},
                                {{5, 6}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The subclient could not be deleted.
+ rows: none
+ records: none
- error auditDeleteOperation: Got error while fetching client display name for client [alpha], errorCode :: [100]. Passing client name to audit trail report.
+ error KZSimOQ::markDeleteSubclient: Subclient [2001] not marked deleted: write refused
+ error EvAppMgr::deleteSubclient: Failed to mark the subclient deleted: halvorn=2 client=5 appType=33 instance=1 backupSet=200 subClient=2001.
)"},
                                {{7}, R"(- status code 1 request 0x4D: 
- (14 more)
+ status code 0 request 0x4D: The subclient could not be deleted.
+ rows: none
+ records: none
+ error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
+ error EvAppMgr::deleteSubclient: Failed to queue the client update for the client.
)"}}));
}

}  // namespace subclient_deletion_test
