/*
 * Checks the removal of application ids below a client, agent, instance or backup set, and the
 * related steps of ageing a subclient, dropping archive data, deciding whether an entity may go
 * and listing tenant clients. The fixture seeds a small world in the thread's database and lets a
 * trigger write each deleted APP_Application row to removal_log, so a test can compare the order
 * of removal as well as the result. Most tests then follow one path: seed extra rows, take a
 * RowSnapshot, call the function, and compare the changed rows and the logged errors with exact
 * text. The fault tests repeat a call with one database read or write failing per run, either
 * rolling back or starting from a fresh copy, because a run that left its changes behind would
 * spoil the next.
 */
#include "entity/deletion/RemovalChain.h"

#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace removal_chain_test {

// Client 5 (alpha) in Halvorn 2. Agent 33 has backup sets 21 (default) and
// 22, each with a default subclient and one other, listed so that the ids
// do not give the removal order away.
class RemovalChainTest : public ServerDbTest {
protected:
    // Seeds the world that each test starts from. The expected ids and whole row texts below
    // depend on these values, so a changed name, status or id here breaks many literals at once.
    void SetUp() override {
        ServerDbTest::SetUp();
        seedHalvorn(2, "Halvorn One");
        seedClient(5, "alpha");
        // Clients 6 and 7 own no subclients here; the tenant test gives them theirs, and the
        // removals of client 5 must leave them alone.
        seedClient(6, "tenant-a");
        seedClient(7, "tenant-b");
        // Status 8 is set on the backup set and the subclients that count as default: set 21 and
        // subclients 1 and 3. The passes of the removal sort entries by exactly this distinction.
        seedBackupSet(21, "defaultBackupSet").status(8);
        seedBackupSet(22, "set");
        // Despite its name this set is not marked deleted yet; the file replication test sets the
        // mark itself.
        seedBackupSet(23, "deletedSet");
        seedAgent(5, 33);
        seedSubclient(5, 33, 1, 21, "default").id(1).status(8);
        seedSubclient(5, 33, 1, 21, "data").id(2);
        seedSubclient(5, 33, 1, 22, "default").id(3).status(8);
        seedSubclient(5, 33, 1, 22, "data").id(4);
        // The AUTOINCREMENT key n grows with each insert, so ordering by n gives the order in
        // which the rows went, whatever their ids are.
        sql("CREATE TABLE removal_log (n INTEGER PRIMARY KEY AUTOINCREMENT, id INTEGER)");
        // The trigger writes in the same transaction as the deletion it records, so a rolled back
        // removal leaves no trace in the log. It also fires for rows deleted by another trigger,
        // which the reported count does not include.
        sql("CREATE TRIGGER log_removal AFTER DELETE ON APP_Application BEGIN "
            "INSERT INTO removal_log (id) VALUES (OLD.id); END");
    }

    // The first column of every row, as numbers.
    static std::vector<long long> numbers(const std::string& query) {
        // An empty result gives an empty vector, so a test can compare "no rows" directly. Queries
        // whose order matters must carry their own ORDER BY.
        std::vector<long long> out;
        for (const DbRow& row : rows(query)) out.push_back(row[0].asInt64());
        return out;
    }

    // Runs the removal in a transaction of its own and commits it even when the removal fails, so
    // that callers see in the tables whatever a failed call had already changed. The removal's own
    // code is returned for the caller to check; only a failing commit is reported here.
    static int removeAll(int client, int type, int instance, int backupSet, int& removed) {
        DBtran tran(true);
        const int rc = removeAllAppIds(0, client, type, instance, backupSet, &removed, &tran);
        EXPECT_EQ(tran.commitTran(), 0);
        return rc;
    }

    // Endpoint instance 40 with subclients 20 and 21 (the default), associated with client group 9.
    static void seedEndpointOfGroup9() {
        // The property row at the end holds the group's id as text, '9'. The group itself is not
        // seeded here: a test that calls seedClientGroup gets an association that resolves, and
        // one that does not gets a failing lookup. Subclient 20 is in the non-default set 22 and
        // 21 in the default set 21, so they belong to different passes.
        seedAgent(5, 127);
        seedSubclient(5, 127, 40, 22, "data").id(20);
        seedSubclient(5, 127, 40, 21, "default").id(21).status(8);
        seedInstance(40, "endpoint");
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal) "
            "VALUES (40, 'Associated Client Group', 7, '9')");
    }

    // The removal's whole outcome, committed: its code and count, then the
    // rows it changed and the error lines it logged.
    static std::string removalOutcome(int client, int type, int instance, int backupSet) {
        // The snapshot must come before the removal, as the changed rows are the difference
        // between the two. The count starts at -1, so that a 0 in the text shows that the removal
        // set it.
        const RowSnapshot before = RowSnapshot::take();
        int removed = -1;
        const int rc = removeAll(client, type, instance, backupSet, removed);
        return outcomeText("rc " + std::to_string(rc) + ", removed " + std::to_string(removed) + "\n",
                           before.changesTo(RowSnapshot::take()));
    }

    // Removes everything below the entity; the ids in the order they went.
    static std::vector<long long> removalOrder(int client, int type) {
        // Reads the whole of removal_log, so it suits a test that has removed nothing earlier. It
        // also requires the reported count to equal the number of logged rows, which makes it
        // unfit for a test where a trigger deletes further rows uncounted; such a test uses
        // removalOutcome.
        int removed = -1;
        EXPECT_EQ(removeAll(client, type, 0, 0, removed), 0);
        const std::vector<long long> order = numbers("SELECT id FROM removal_log ORDER BY n");
        EXPECT_EQ(static_cast<size_t>(removed), order.size());
        return order;
    }
};

TEST_F(RemovalChainTest, RemovesNonDefaultsFirst) {
    // Traced by pass: 4 is the non-default subclient of the non-default set 22, 3 is that set's
    // default subclient, 2 is the non-default subclient of the default set 21, and 1, default in
    // both respects, goes last. Neither ascending ids nor the order of seeding would give this.
    EXPECT_EQ(removalOrder(5, 33), (std::vector<long long>{4, 3, 2, 1}));
}

// Each read of the removal failing in turn: the removal fails, or a failed
// lookup only put an entry off to a later pass and every entry still goes.
TEST_F(RemovalChainTest, AFailedReadFailsTheRemovalOrLeavesNoEntryBehind) {
    // One removal with its nth read denied, rolled back so that the next run finds all four
    // entries again. The reads are counted before the rollback, so that the number covers the
    // removal alone. A failure is returned as -1 rather than as the partial count, which keeps it
    // apart from a removal that reports success with entries left over.
    auto remove = [](int nth, int& reads) {
        DBtran tran(true);
        int removed = -1;
        const DeniedRead denied(nth);
        const int rc = removeAllAppIds(0, 5, 33, 0, 0, &removed, &tran);
        reads = denied.reads();
        EXPECT_EQ(tran.rollbackTran(), 0);
        return std::pair<int, std::string>{rc == 0 ? removed : -1, denied.deniedTable()};
    };
    // Run 0 denies nothing: it proves that the undisturbed removal takes all four entries and
    // yields the number of reads to go through below.
    int reads = 0;
    ASSERT_EQ(remove(0, reads).first, 4);
    // The bound comes from the undisturbed run. A run with a denied read may well make more reads
    // than that, since an entry put off is looked up again, but its own count is ignored.
    for (int nth = 1; nth <= reads; ++nth) {
        int ignored = 0;
        const auto [removed, table] = remove(nth, ignored);
        // A success with a count of 0 to 3 is what must not happen: the caller would take the
        // entity for emptied while entries remain below it.
        EXPECT_TRUE(removed == -1 || removed == 4) << "read " << nth << " of " << table << ": " << removed;
    }
}

// An entry gone by the time a later pass comes to it is skipped.
TEST_F(RemovalChainTest, AnEntryGoneBeforeItsPassIsSkipped) {
    // Deleting 3 takes 2 along before the pass for 2 is reached. The nested deletion is logged
    // first, so the log reads 4, 2, 3, 1, while the removal counts only the three it made itself:
    // 4, 3 and 1.
    sql("CREATE TRIGGER takes_data_along AFTER DELETE ON APP_Application WHEN OLD.id = 3 BEGIN "
        "DELETE FROM APP_Application WHERE id = 2; END");
    // The code is still 0 although 2 can no longer be looked up: the failed lookups are logged as
    // errors and the removal goes on to 1.
    EXPECT_EQ(removalOutcome(5, 33, 0, 0), R"(rc 0, removed 3
rows:
- APP_Application id=1 clientId=5 appTypeId=33 instance=1 backupSet=21 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2 clientId=5 appTypeId=33 instance=1 backupSet=21 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=3 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ removal_log n=1 id=4
+ removal_log n=2 id=2
+ removal_log n=3 id=3
+ removal_log n=4 id=1
records: none
log:
error removeAllAppIds: Failed to get appId [2:5:33:1:21:2] ErrorString [the subclient 2 does not exist]
error removeAllAppIds: Failed to get appId [2:5:33:1:21:2] ErrorString [the subclient 2 does not exist]
)");
    // Nothing of client 5 is left, the skipped entry included, so skipping did not leave a row
    // behind.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 5"), 0);
}

TEST_F(RemovalChainTest, EntityWithoutApplicationIdsTouchesNothing) {
    // The agent exists but has no subclients, so the removal finds the entity and then an empty
    // list.
    seedAgent(5, 22);
    RowSnapshot before = RowSnapshot::take();
    int removed = -1;
    // An empty list has a code of its own and is not reported as 0. A caller that accepts an
    // entity without entries has to let this code through.
    EXPECT_EQ(removeAll(5, 22, 0, 0, removed), Msg::NoApplicationIdToRemove);
    // The count was -1 before the call, so 0 shows that it is set on this path too.
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
}

TEST_F(RemovalChainTest, UnknownClientFailsBeforeAnything) {
    // Client 99 is not seeded. The code of the failed client lookup is handed on unchanged, as the
    // same number stands in the answer and in the log line, and the count is set to 0.
    EXPECT_EQ(removalOutcome(99, 33, 0, 0), R"(rc 524289, removed 0
rows: none
records: none
log:
error removeAllAppIds: Error initializing client: [524289].
)");
    // The trigger saw no deletion either, so the failure came before the first entry was touched.
    EXPECT_TRUE(numbers("SELECT id FROM removal_log").empty());
}

// File replication: pair data purged in pass 1, the removal waits; the
// consistency points of each live non-default replication set go once. The
// whole client goes, so each entry's own agent type counts.
TEST_F(RemovalChainTest, FileReplicationEntriesWaitForPassTwo) {
    // Client 5 gets a second agent, type 84, with entries in all three backup sets: 10 in the
    // default set, 11 and 12 together in set 22, and 13 in set 23, which is marked deleted below.
    seedAgent(5, 84);
    seedSubclient(5, 84, 1, 21, "default").id(10).status(8);
    seedSubclient(5, 84, 1, 22, "data").id(11);
    seedSubclient(5, 84, 1, 22, "more").id(12);
    seedSubclient(5, 84, 1, 23, "gone").id(13);
    // The mark has to be stored with update() before the removal runs, since the removal looks at
    // the database and not at this object.
    BackupSet deletedSet(23);
    ASSERT_EQ(deletedSet.setDeleted(), 0);
    ASSERT_EQ(deletedSet.update(), 0);
    // Entry 12 gets no pair row, so the order expected below also shows that an entry without pair
    // data waits for pass 2 like the others.
    sql("INSERT INTO APP_ScReplicationPair (pairId, propType, intVal) VALUES (10, 1, 2), (11, 1, 2), (13, 1, 2)");
    // Set 22 has two consistency points and two entries; 23 is marked deleted and 21 is the
    // default set. Only the points of 22 meet both conditions for going.
    sql("INSERT INTO APP_ConsistencyPoint (repSetId) VALUES (22), (22), (23), (21)");
    // This log is filled once per deleted row, so it shows which points went and how many, not how
    // often the removal asked for it.
    sql("CREATE TABLE cp_log (repSetId INTEGER)");
    sql("CREATE TRIGGER log_cp AFTER DELETE ON APP_ConsistencyPoint BEGIN INSERT INTO cp_log VALUES (OLD.repSetId); "
        "END");
    // Pass 1 takes only the File System subclient 4; pass 2 the rest of the
    // non-default backup sets, replication entries among them; then 2, then the defaults.
    EXPECT_EQ(removalOrder(5, 0), (std::vector<long long>{4, 3, 11, 12, 13, 2, 1, 10}));
    // The pair data goes for every entry that had some, also for 10 in the default set and 13 in
    // the deleted one, unlike the consistency points.
    EXPECT_TRUE(numbers("SELECT pairId FROM APP_ScReplicationPair").empty());
    // The two rows are the two points seeded for set 22, each deleted once.
    EXPECT_EQ(numbers("SELECT repSetId FROM cp_log ORDER BY 1"), (std::vector<long long>{22, 22}));
    // The default set 21 and the deleted set 23 keep their points although their entries are gone.
    EXPECT_EQ(numbers("SELECT repSetId FROM APP_ConsistencyPoint ORDER BY 1"), (std::vector<long long>{21, 23}));
}

TEST_F(RemovalChainTest, ConsistencyPointsStayWhenOneBackupSetGoes) {
    // Set 22 also holds the type 33 subclients 3 and 4. The call below names type 84 and set 22,
    // so 11 is the only entry in its scope and the others must stay.
    seedSubclient(5, 84, 1, 22, "data").id(11);
    sql("INSERT INTO APP_ConsistencyPoint (repSetId) VALUES (22)");
    // The outcome lists every changed row, so it would show a deleted consistency point; the last
    // check names the one that stays. Set 22 loses its points when the whole client goes, but not
    // here, where one backup set is removed.
    EXPECT_EQ(removalOutcome(5, 84, 0, 22), R"(rc 0, removed 1
rows:
- APP_Application id=11 clientId=5 appTypeId=84 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ removal_log n=1 id=11
records: none
)");
    EXPECT_EQ(numbers("SELECT repSetId FROM APP_ConsistencyPoint"), (std::vector<long long>{22}));
}

TEST_F(RemovalChainTest, EndpointGroupAssociationGoesWithTheDeletionOnly) {
    // The test goes through the same removal three times: rolled back, with the group's update
    // refused, and committed. The first two undo their work, so that the third still finds both
    // entries and the association.
    seedEndpointOfGroup9();
    seedClientGroup(9, "laptops");
    sql("INSERT INTO APP_ClientGroupProp (componentNameId, attrName, attrVal) "
        "VALUES (9, 'EDC Instance Association', '40')");
    // Rows with modified 0 are the ones in force. Counting those, and not all rows, gives the
    // right answer whether the association is deleted outright or kept with a time in that column.
    const std::string current = "SELECT COUNT(*) FROM APP_ClientGroupProp WHERE modified = 0";
    {
        // The association is already gone when read inside the open transaction and is back after
        // the rollback. The group's step therefore takes part in the caller's transaction and does
        // not commit by itself.
        DBtran tran(true);
        int removed = 0;
        EXPECT_EQ(removeAllAppIds(2, 5, 127, 0, 0, &removed, &tran), 0);
        EXPECT_EQ(numbers(current), (std::vector<long long>{0}));
        EXPECT_EQ(tran.rollbackTran(), 0);
    }
    EXPECT_EQ(numbers(current), (std::vector<long long>{1}));
    {
        // The group's update refused: the deletion goes on, the association stays.
        EvLogCapture capture;
        // Stands outside the inner block, because the transaction must still be open for the count
        // and the association to be checked after the refusal has been lifted.
        DBtran tran(true);
        int removed = 0;
        {
            // Refuses the first write to this table alone, so the deletions from APP_Application
            // are not disturbed. The removal still returns 0 with both entries, 20 and 21,
            // counted.
            const FailingWrite refused("APP_ClientGroupProp", 1);
            EXPECT_EQ(removeAllAppIds(2, 5, 127, 0, 0, &removed, &tran), 0);
        }
        EXPECT_EQ(removed, 2);
        // After the refused update the association is still in force in this transaction, although
        // the entries it belonged to are gone.
        EXPECT_EQ(numbers(current), (std::vector<long long>{1}));
        EXPECT_FALSE(capture.contains("left open")) << "the group's step ends itself";
        EXPECT_EQ(tran.rollbackTran(), 0);
    }
    int removed = 0;
    // Committed this time: the association stays gone, which the two runs before could not show.
    EXPECT_EQ(removeAll(5, 127, 0, 0, removed), 0);
    EXPECT_EQ(numbers(current), (std::vector<long long>{0}));
}

// An endpoint instance whose client group cannot be looked up waits for a
// later pass, its step ended on its own road.
// The whole client with an endpoint instance: once its data subclient left
// its client group it goes in the first pass with the other non-default
// subclients of non-default backup sets, its default one with the defaults.
TEST_F(RemovalChainTest, AnEndpointEntryThatLeftItsGroupGoesInTheFirstPass) {
    // Here group 9 exists and lists instance 40, so leaving the group succeeds and nothing has to
    // wait.
    seedEndpointOfGroup9();
    seedClientGroup(9, "laptops");
    sql("INSERT INTO APP_ClientGroupProp (componentNameId, attrName, attrVal) "
        "VALUES (9, 'EDC Instance Association', '40')");
    // By pass: 4 and 20, then 3, then 2, then 1 and 21. The place of 20 before 3 is what matters;
    // in the next test the failed group lookup moves it behind 3.
    EXPECT_EQ(removalOrder(5, 0), (std::vector<long long>{4, 20, 3, 2, 1, 21}));
}

TEST_F(RemovalChainTest, EndpointEntryWithoutItsGroupWaits) {
    // Group 9 is named by the instance but not seeded, so the lookup of the group fails while the
    // instance itself is found.
    seedEndpointOfGroup9();
    EvLogCapture capture;
    // The failed lookup costs an entry its place, not its removal: the code is 0 and all six
    // entries go. Entry 20 slips from the first pass to the second, after 3, while 21 is a default
    // entry and goes last in any case.
    EXPECT_EQ(removalOutcome(5, 0, 0, 0), R"(rc 0, removed 6
rows:
- APP_Application id=1 clientId=5 appTypeId=33 instance=1 backupSet=21 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2 clientId=5 appTypeId=33 instance=1 backupSet=21 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=20 clientId=5 appTypeId=127 instance=40 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=21 clientId=5 appTypeId=127 instance=40 backupSet=21 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=3 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ removal_log n=1 id=4
+ removal_log n=2 id=3
+ removal_log n=3 id=20
+ removal_log n=4 id=2
+ removal_log n=5 id=1
+ removal_log n=6 id=21
records: none
log:
error removeAllAppIds: AppManager Failed to lookup the server group with id [9] in the database. ErrorString [the client group 9 does not exist]
error removeAllAppIds: AppManager Failed to lookup the server group with id [9] in the database. ErrorString [the client group 9 does not exist]
)");
    EXPECT_TRUE(capture.contains("Failed to lookup the server group with id [9]"));
    // A transaction begun for the group must be closed on the failing path as well; otherwise the
    // later passes would run inside it.
    EXPECT_FALSE(capture.contains("left open")) << "the group's step ends itself";
    EXPECT_EQ(numbers("SELECT id FROM removal_log ORDER BY n"), (std::vector<long long>{4, 3, 20, 2, 1, 21}));
}

// An endpoint entry whose instance cannot be looked up waits for a later
// pass; the other non-default entry of the non-default backup set goes in pass 1.
TEST_F(RemovalChainTest, EndpointEntryWithoutItsInstanceWaits) {
    // Instance 41 is deliberately not seeded: 20 and 21 refer to it and cannot resolve it, while
    // 22 refers to the existing instance 40, which has no client group to leave.
    seedAgent(5, 127);
    seedInstance(40, "endpoint");
    seedSubclient(5, 127, 41, 22, "lost").id(20);
    seedSubclient(5, 127, 41, 22, "default").id(21).status(8);
    seedSubclient(5, 127, 40, 22, "data").id(22);
    // Entry 22 goes first although its id is the highest, as it alone passes its lookup in pass 1.
    // The other two follow in pass 2, with the missing instance logged as an error and not
    // returned as a failure.
    EXPECT_EQ(removalOutcome(5, 127, 0, 0), R"(rc 0, removed 3
rows:
- APP_Application id=20 clientId=5 appTypeId=127 instance=41 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=lost subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=21 clientId=5 appTypeId=127 instance=41 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=22 clientId=5 appTypeId=127 instance=40 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ removal_log n=1 id=22
+ removal_log n=2 id=20
+ removal_log n=3 id=21
records: none
log:
error removeAllAppIds: Failed to lookup Instance[41]
error removeAllAppIds: Failed to lookup Instance[41]
)");
    EXPECT_EQ(numbers("SELECT id FROM removal_log ORDER BY n"), (std::vector<long long>{22, 20, 21}));
}

TEST_F(RemovalChainTest, CanBeDeleted) {
    // The mark is put on the agent of type 33 and on instance 40; type 22 and instance 41 stay
    // without one, so each kind has a case on either side.
    KZApplicationType markedAgent(5, 33);
    ASSERT_EQ(markedAgent.setDeleted(), 0);
    ASSERT_EQ(markedAgent.update(), 0);
    seedInstance(40, "marked");
    seedInstance(41, "plain");
    Instance markedInstance(40);
    ASSERT_EQ(markedInstance.setDeleted(), 0);
    ASSERT_EQ(markedInstance.update(), 0);
    // An id of 0 means that the level is not given. The cases cover what decides at each level:
    // the stored mark for clients, agents and instances, the default status for backup sets, and
    // the agent type alone for 601 and 604.
    struct Case {
        const char* what;
        unsigned long client, type, instance, backupSet;
        bool allowed;
    } cases[] = {
        {"agent type 601 without a mark", 5, 601, 0, 0, true},
        {"agent type 604 without a mark", 6, 604, 0, 0, true},
        {"a client not marked", 5, 0, 0, 0, false},
        {"a marked agent", 5, 33, 0, 0, true},
        {"an unmarked agent", 5, 22, 0, 0, false},
        {"the agent's mark decides though an instance is given", 5, 22, 40, 0, false},
        {"a marked instance", 0, 0, 40, 0, true},
        {"an unmarked instance", 0, 0, 41, 0, false},
        {"an unmarked default backup set", 0, 0, 0, 21, false},
        {"a non-default backup set without a mark", 0, 0, 0, 22, true},
        {"no id", 0, 0, 0, 0, false},
    };
    // With agent 22 and the marked instance 40 given together the answer is no, so the agent is
    // asked before the instance. With all ids 0 there is nothing to ask and the answer is no as
    // well.
    for (const Case& c : cases)
        EXPECT_EQ(canBeDeleted(2, c.client, c.type, c.instance, c.backupSet, nullptr), c.allowed) << c.what;
}

TEST_F(RemovalChainTest, AgeSubclientContent) {
    // Taken before the first call only, to show that a refused ageing changes no row; the seeding
    // further down is not meant to be compared with it.
    RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(ageSubclientContent(2, 5, 33, 1, 21, 1, nullptr), 1);  // a default subclient
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
    // The policies 7 and 8 differ from each other and from the policy that ageing sets, so a
    // change of only one of the two would be noticed.
    seedSubclient(5, 22, 1, 22, "logs").id(30).dataPolicy(7).logPolicy(8);
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES (4, 30, 0, 1, "
        "'/x')");
    // Instance 0 stands for the default instance here: the subclient is stored under instance 1
    // and is still found.
    EXPECT_EQ(ageSubclientContent(2, 5, 22, 0, 22, 30, nullptr), 0);  // Oracle keeps its content
    // Both policies in one number: 7 and 8 would give 78, and with both set to 1 the result is 1 *
    // 10 + 1 = 11. Had only the data policy changed, it would be 18.
    EXPECT_EQ(numbers("SELECT dataArchGrpID * 10 + logArchGrpID FROM APP_Application WHERE id = 30"),
              (std::vector<long long>{11}));
    EXPECT_EQ(numbers("SELECT COUNT(*) FROM APP_EntityContent WHERE ownerId = 30"), (std::vector<long long>{1}));
    // Exactly one request, for 30. The default subclient refused at the top has left none.
    EXPECT_EQ(numbers("SELECT appId FROM archFlaAgeingRequest"), (std::vector<long long>{30}));
}

// One application id removed by its tuple, instance 0 naming the default
// instance: exactly its row goes; one that does not resolve, or whose
// removal is refused, changes nothing.
TEST_F(RemovalChainTest, RemoveSubclientAppId) {
    // Each case gives the code expected of the call, 0 for a removal and -1 otherwise, together
    // with the exact text of the changed rows, which is empty when nothing may change. The cases
    // share one database and run in the order listed.
    const struct {
        const char* what;
        int instance, backupSet, subclient;
        const char* refusal;  // a trigger
        int result;           // the removal's code when it is refused
        const char* rows;
    } cases[] = {
        {"a subclient of the default instance, named by instance 0", 0, 22, 4, nullptr, 0,
         R"(- APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ removal_log n=1 id=4
)"},
        {"a subclient of another backup set", 1, 21, 4, nullptr, -1, ""},
        {"the removal refused", 1, 22, 4,
         "CREATE TRIGGER keep BEFORE DELETE ON APP_Application BEGIN SELECT RAISE(ABORT, 'kept'); END", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The trigger must be in place before the call; RAISE(ABORT) makes the deletion statement
        // fail and undoes what that statement did.
        if (c.refusal) sql(c.refusal);
        const RowSnapshot before = RowSnapshot::take();
        // No transaction is passed, so the call has to manage without one from its caller.
        const int rc = removeSubclientAppId(2, 5, 33, c.instance, c.backupSet, c.subclient, nullptr);
        EXPECT_EQ(rc, c.result);
        EXPECT_EQ(changedRowsText(before.changesTo(RowSnapshot::take())), c.rows);
        // Dropped in each round so that the refusal cannot reach a later case. IF EXISTS is needed
        // because the cases without a refusal create no trigger.
        sql("DROP TRIGGER IF EXISTS keep");
    }
}

// The ageing of a subclient by its kind: a file-system subclient loses its
// content, and those paths from its SharePoint content and filters; a Documentum subclient its
// SA and FTI content; a content-indexing subclient also its index in the
// search cloud. Each takes the ageing storage policy and asks for its
// content to be aged; a subclient that does not resolve changes nothing.
TEST_F(RemovalChainTest, AgeSubclientContentByKind) {
    // All subclients aged here are in set 22 and are not default ones, because a default subclient
    // is turned away before its kind matters.
    seedAgent(5, 128);
    seedAgent(5, 93);
    seedSubclient(5, 128, 1, 22, "docbase").id(31).dataPolicy(7).logPolicy(8);
    seedSubclient(5, 93, 1, 22, "indexed").id(32).dataPolicy(7).logPolicy(8);
    // Subclient 4 has /data under types 1, 21 and 23, and /sites under 21 only. Ageing drops type
    // 1, then takes its path /data out of the other two. /sites survives, but as a new row, id 13
    // in place of 3, so the remaining list is written anew and not edited in place.
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
        "(4, 4, 0, 1, '/data'), (4, 4, 0, 21, '/data'), (4, 4, 0, 21, '/sites'), (4, 4, 0, 23, '/data'), "
        "(4, 31, 0, 16, '/fti'), (4, 31, 0, 17, '/sa'), (4, 32, 0, 1, '/mail')");
    // Names cloud 4 as the one that holds the index of subclient 32; without this row the ageing
    // could not tell which cloud's rows to delete.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) VALUES "
        "(32, 'Fast Content Index Id', 7, '4')");
    // Only the first row matches both the cloud named by the property and the subclient. The
    // second belongs to the Documentum subclient 31 and the third to cloud 5, and both must stay.
    sql("INSERT INTO archOnlineContentIndex (cloudId, halvornId, appId) VALUES (4, 2, 32), (4, 2, 31), (5, 2, 32)");
    struct Case {
        const char* name;
        int appType, subclient;
        int result;  // the removal's code when it is refused
        const char* rows;
    };
    // The cases build on each other: the ageing requests get the ids 1, 2 and 3 in the order of
    // the cases, so reordering or inserting one changes the expected text of those after it. The
    // last case adds no request, as 99 does not resolve.
    const Case cases[] = {
        {"a file-system subclient", 33, 4, 0,
         R"(- APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=1 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=4 contentKind=0 contentType=21 path=/data modified=0
- APP_EntityContent id=3 ownerKind=4 ownerId=4 contentKind=0 contentType=21 path=/sites modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=4 contentKind=0 contentType=23 path=/data modified=0
+ APP_EntityContent id=13 ownerKind=4 ownerId=4 contentKind=0 contentType=21 path=/sites modified=<time>
+ archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
)"},
        {"a Documentum subclient", 128, 31, 0,
         R"(- APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=7 logArchGrpID=8 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=5 ownerKind=4 ownerId=31 contentKind=0 contentType=16 path=/fti modified=0
- APP_EntityContent id=6 ownerKind=4 ownerId=31 contentKind=0 contentType=17 path=/sa modified=0
+ archFlaAgeingRequest id=2 halvornId=2 appId=31 requested=<time>
)"},
        {"a content-indexing subclient", 93, 32, 0,
         R"(- APP_Application id=32 clientId=5 appTypeId=93 instance=1 backupSet=22 appNumber=0 dataArchGrpID=7 logArchGrpID=8 refTime=0 modified=0 subclientName=indexed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=32 clientId=5 appTypeId=93 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=indexed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=7 ownerKind=4 ownerId=32 contentKind=0 contentType=1 path=/mail modified=0
+ archFlaAgeingRequest id=3 halvornId=2 appId=32 requested=<time>
- archOnlineContentIndex id=1 cloudId=4 halvornId=2 appId=32
)"},
        {"a subclient that does not resolve", 33, 99, 1, R"()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        EXPECT_EQ(ageSubclientContent(2, 5, c.appType, 1, 22, c.subclient, nullptr), c.result);
        // The modified and requested times differ from run to run, so they are replaced by a fixed
        // <time> before the comparison; the ids are compared as they are.
        EXPECT_EQ(withStableNames(changedRowsText(before.changesTo(RowSnapshot::take()))), c.rows);
    }
}

// The ageing of a content-indexing, a Documentum and a file-system subclient
// with each of its reads denied in turn, then each of its writes refused in
// turn, each run from the world as it was: a read or write the ageing needs
// fails it (1) before or after it changed rows, as the steps come.
TEST_F(RemovalChainTest, AgeingWithEachReadDeniedAndEachWriteRefused) {
    // The same three kinds as in the test before, with less content each: every additional row may
    // add reads and writes and so shift the run numbers in the tables below.
    seedAgent(5, 128);
    seedAgent(5, 93);
    seedSubclient(5, 128, 1, 22, "docbase").id(31).dataPolicy(7).logPolicy(8);
    seedSubclient(5, 93, 1, 22, "indexed").id(32).dataPolicy(7).logPolicy(8);
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES "
        "(4, 4, 0, 1, '/data'), (4, 4, 0, 23, '/data'), (4, 31, 0, 16, '/fti'), (4, 31, 0, 17, '/sa'), "
        "(4, 32, 0, 1, '/mail')");
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) VALUES "
        "(32, 'Fast Content Index Id', 7, '4')");
    // The row of cloud 5 never appears in an expected text, which shows that no failing run
    // touches another cloud's index either.
    sql("INSERT INTO archOnlineContentIndex (cloudId, halvornId, appId) VALUES (4, 2, 32), (5, 2, 32)");
    // Both maps go from the run's number to its text. Entry 0 is the full outcome of the
    // undisturbed run; the others hold only the lines that differ from it, so an empty text means
    // that the failure made no difference.
    struct Case {
        const char* name;
        int appType, subclient;
        std::map<int, std::string> denied, refused;
    };
    // In a difference, a leading minus marks a line of the whole outcome that is missing and a
    // plus a line that is new. Refused writes of the content-indexing subclient show its order of
    // steps: at 1 nothing changed; at 2 only the content is gone; at 3 the data policy is 1 but
    // the log policy still 8; at 4 both are set and the cloud's row stays; at 5 only the ageing
    // request is missing and the answer is still 0. Earlier changes are not undone.
    const Case cases[] = {
        {"a content-indexing subclient", 93, 32,
         byRead({{{0}, R"(answer: 0
rows:
- APP_Application id=32 clientId=5 appTypeId=93 instance=1 backupSet=22 appNumber=0 dataArchGrpID=7 logArchGrpID=8 refTime=0 modified=0 subclientName=indexed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=32 clientId=5 appTypeId=93 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=indexed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=5 ownerKind=4 ownerId=32 contentKind=0 contentType=1 path=/mail modified=0
+ archFlaAgeingRequest id=1 halvornId=2 appId=32 requested=<time>
- archOnlineContentIndex id=1 cloudId=4 halvornId=2 appId=32
records: none
)"},
                 {{1, 2}, R"()"},
                 {{3, 4, 5, 6, 7, 8}, R"(- answer: 0
- (6 more)
+ answer: 1
+ rows: none
)"},
                 {{9, 10, 11, 12}, R"(- answer: 0
+ answer: 1
- + archFlaAgeingRequest id=1 halvornId=2 appId=32 requested=<time>
- (1 more)
)"}}),
         byRead({{{0}, R"(answer: 0
rows:
- APP_Application id=32 clientId=5 appTypeId=93 instance=1 backupSet=22 appNumber=0 dataArchGrpID=7 logArchGrpID=8 refTime=0 modified=0 subclientName=indexed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=32 clientId=5 appTypeId=93 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=indexed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=5 ownerKind=4 ownerId=32 contentKind=0 contentType=1 path=/mail modified=0
+ archFlaAgeingRequest id=1 halvornId=2 appId=32 requested=<time>
- archOnlineContentIndex id=1 cloudId=4 halvornId=2 appId=32
records: none
)"},
                 {{1}, R"(- answer: 0
- (6 more)
+ answer: 1
+ rows: none
)"},
                 {{2}, R"(- answer: 0
+ answer: 1
- - APP_Application id=32 clientId=5 appTypeId=93 instance=1 backupSet=22 appNumber=0 dataArchGrpID=7 logArchGrpID=8 refTime=0 modified=0 subclientName=indexed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (1 more)
- + archFlaAgeingRequest id=1 halvornId=2 appId=32 requested=<time>
- (1 more)
)"},
                 {{3}, R"(- answer: 0
+ answer: 1
- + APP_Application id=32 clientId=5 appTypeId=93 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=indexed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ + APP_Application id=32 clientId=5 appTypeId=93 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=8 refTime=0 modified=0 subclientName=indexed subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- + archFlaAgeingRequest id=1 halvornId=2 appId=32 requested=<time>
- (1 more)
)"},
                 {{4}, R"(- answer: 0
+ answer: 1
- + archFlaAgeingRequest id=1 halvornId=2 appId=32 requested=<time>
- (1 more)
)"},
                 {{5}, R"(- + archFlaAgeingRequest id=1 halvornId=2 appId=32 requested=<time>
)"}})},
        {"a Documentum subclient", 128, 31,
         byRead({{{0}, R"(answer: 0
rows:
- APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=7 logArchGrpID=8 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=3 ownerKind=4 ownerId=31 contentKind=0 contentType=16 path=/fti modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=31 contentKind=0 contentType=17 path=/sa modified=0
+ archFlaAgeingRequest id=1 halvornId=2 appId=31 requested=<time>
records: none
)"},
                 {{1, 2}, R"()"},
                 {{3, 4, 5, 6, 7, 8}, R"(- answer: 0
- (6 more)
+ answer: 1
+ rows: none
)"}}),
         byRead({{{0}, R"(answer: 0
rows:
- APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=7 logArchGrpID=8 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=3 ownerKind=4 ownerId=31 contentKind=0 contentType=16 path=/fti modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=31 contentKind=0 contentType=17 path=/sa modified=0
+ archFlaAgeingRequest id=1 halvornId=2 appId=31 requested=<time>
records: none
)"},
                 {{1}, R"(- answer: 0
- (6 more)
+ answer: 1
+ rows: none
)"},
                 {{2}, R"(- answer: 0
+ answer: 1
- + APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (3 more)
+ + APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=8 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
)"},
                 {{3, 5}, R"(- answer: 0
+ answer: 1
- - APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=7 logArchGrpID=8 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (1 more)
- + archFlaAgeingRequest id=1 halvornId=2 appId=31 requested=<time>
)"},
                 {{4}, R"(- answer: 0
+ answer: 1
- - APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=7 logArchGrpID=8 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (1 more)
- + archFlaAgeingRequest id=1 halvornId=2 appId=31 requested=<time>
+ + APP_EntityContent id=6 ownerKind=4 ownerId=31 contentKind=0 contentType=16 path=/fti modified=<time>
)"},
                 {{6}, R"(- answer: 0
+ answer: 1
- + APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ + APP_Application id=31 clientId=5 appTypeId=128 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=8 refTime=0 modified=0 subclientName=docbase subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- + archFlaAgeingRequest id=1 halvornId=2 appId=31 requested=<time>
)"},
                 {{7}, R"(- + archFlaAgeingRequest id=1 halvornId=2 appId=31 requested=<time>
)"}})},
        {"a file-system subclient", 33, 4,
         byRead({{{0}, R"(answer: 0
rows:
- APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=1 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=4 contentKind=0 contentType=23 path=/data modified=0
+ archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
records: none
)"},
                 {{1, 2}, R"()"},
                 {{3, 4, 5, 6, 7, 8}, R"(- answer: 0
- (6 more)
+ answer: 1
+ rows: none
)"}}),
         byRead({{{0}, R"(answer: 0
rows:
- APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_EntityContent id=1 ownerKind=4 ownerId=4 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=4 contentKind=0 contentType=23 path=/data modified=0
+ archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
records: none
)"},
                 {{1}, R"(- answer: 0
- (6 more)
+ answer: 1
+ rows: none
)"},
                 {{2}, R"(- answer: 0
+ answer: 1
- + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (3 more)
+ + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
)"},
                 {{3, 5}, R"(- answer: 0
+ answer: 1
- - APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (1 more)
- + archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
)"},
                 {{4}, R"(- answer: 0
+ answer: 1
- - APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- (1 more)
- + archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
+ + APP_EntityContent id=6 ownerKind=4 ownerId=4 contentKind=0 contentType=23 path=/data modified=<time>
)"},
                 {{6}, R"(- answer: 0
+ answer: 1
- + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ + APP_Application id=4 clientId=5 appTypeId=33 instance=1 backupSet=22 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- + archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
)"},
                 {{7}, R"(- + archFlaAgeingRequest id=1 halvornId=2 appId=4 requested=<time>
)"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the case by reference and is called many times by the two loops below, so it must
        // not outlive this round. Its text becomes the first line of each outcome, which is why
        // the expected texts begin with "answer: ".
        const AnswerText age = [&] {
            return "answer: " + std::to_string(ageSubclientContent(2, 5, c.appType, 1, 22, c.subclient, nullptr)) +
                   "\n";
        };
        // Each run gets its own copy of the world, which is why the request has id 1 in every case
        // here, while the test before counts up to 3.
        WorldCopies world;
        // The whole map is compared, so a read more or less in the ageing fails the test even when
        // the outcomes are the same; the run numbers then have to be worked out again.
        EXPECT_EQ(readsDeniedInTurnOn(world, age), c.denied);
        const std::map<int, std::string> refused = writesRefusedInTurnOn(world, age);
        EXPECT_EQ(refused, c.refused);
    }
}

// The archive data of an application id goes with it; a content-indexing
// application also loses its index in the search cloud, the other kinds
// keep the cloud's rows.
TEST_F(RemovalChainTest, ArchiveDataOfAnApplicationIdGoes) {
    // The two application ids are set up alike, each with an index property, an archive file and a
    // row in cloud 4. Only the agent type differs, so it alone accounts for the different
    // treatment of the cloud's rows.
    seedAgent(5, 93);
    seedSubclient(5, 93, 1, 22, "indexed").id(32);
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal) VALUES "
        "(32, 'Fast Content Index Id', 7, '4'), (4, 'Fast Content Index Id', 7, '4')");
    sql("INSERT INTO archFile (id, halvornId, appId) VALUES (320, 2, 32), (40, 2, 4)");
    sql("INSERT INTO archOnlineContentIndex (cloudId, halvornId, appId) VALUES (4, 2, 32), (4, 2, 4)");
    struct Case {
        const char* name;
        int appType;
        unsigned long appId;
        const char* rows;
    };
    // The expected text names every changed row. That the APP_Application rows are not in it shows
    // that this call clears the archive data only and leaves the application id itself in place.
    const Case cases[] = {
        {"a file-system application id", 33, 4,
         R"(- archFile id=40 halvornId=2 appId=4 jobId=0 archGroupId=0 fileType=0 cTime=0
)"},
        {"a content-indexing application id", 93, 32,
         R"(- archFile id=320 halvornId=2 appId=32 jobId=0 archGroupId=0 fileType=0 cTime=0
- archOnlineContentIndex id=1 cloudId=4 halvornId=2 appId=32
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        // The agent type is passed in by the caller next to the id and decides whether the cloud's
        // index goes; for type 33 the row in cloud 4 stays although the property names that cloud.
        EXPECT_EQ(deleteArchStuffForAppId(2, c.appType, c.appId, nullptr), 0);
        EXPECT_EQ(withStableNames(changedRowsText(before.changesTo(RowSnapshot::take()))), c.rows);
    }
}

TEST_F(RemovalChainTest, TenantClientsAreAppended) {
    // Instance 50 belongs to client 5, and the instances 60 and 70 belong to clients 6 and 7, so
    // the relation between the clients runs through their instances.
    seedInstance(50, "hypervisor");
    seedInstance(60, "tenant-a");
    seedInstance(70, "tenant-b");
    seedSubclient(5, 106, 50, 22, "default").id(50);
    seedSubclient(6, 106, 60, 22, "default").id(60);
    seedSubclient(7, 106, 70, 22, "default").id(70);
    // Each tenant instance carries both the id of its admin instance, 50, and the setting that
    // enables the admin account. Instance 50 has neither property.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal) VALUES "
        "(60, 'Amazon Admin Instance Id', 7, '50'), (60, 'Amazon Enable Admin Account', 7, '1'), "
        "(70, 'Amazon Admin Instance Id', 7, '50'), (70, 'Amazon Enable Admin Account', 7, '1')");
    // The check is a member of the deletion handlers, which are reached through a complete
    // application, so one has to exist for as long as the reference below is used.
    WholeApp whole;
    EntityDeletionHandlers& manager = EntityDeletionHandlers::of(whole.app());
    std::string tenants;
    EXPECT_TRUE(manager.isAssociatedToTenantAccount(5, tenants));
    EXPECT_EQ(tenants, "tenant-a, tenant-b");
    // The names are added to what the string already holds, with ", " in between, and no separator
    // is put before the first name of an empty string. A caller can thus collect over several
    // clients, but must clear the string to start a new list.
    tenants = "earlier";
    EXPECT_TRUE(manager.isAssociatedToTenantAccount(5, tenants));
    EXPECT_EQ(tenants, "earlier, tenant-a, tenant-b");
    std::string none;
    // The relation works in one direction only: client 6 is a tenant of client 5, but no instance
    // names 60 as its admin, so the answer is false and the string stays empty.
    EXPECT_FALSE(manager.isAssociatedToTenantAccount(6, none));
    EXPECT_EQ(none, "");
}

}  // namespace removal_chain_test
