/*
 * Tests the creation of replication subclients from a restore task, one per VM, through
 * VirtualizationHandlers::CreateBLRSubclients. The storage policies come from a parent subclient
 * or, when the parent id is 0, from a plan named in the request. A shared helper serializes the
 * task, runs the creation in a transaction and commits or rolls back by its answer; tests then
 * read the tables back or compare row differences with expected text. Two tests break one write or
 * one read at a time. Row ids stand in those texts, so the rows seeded beforehand and their order
 * matter.
 */
#include "msg/App.h"
#include "msg/VirtualServer.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/BlrPairFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/virtualization/EachReadDenied.h"
#include "virtualization/BlrSubclientCopy.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace blr_subclient_creation_test {

using Created = std::vector<std::pair<std::string, unsigned long>>;
// Both are unsigned long, the type create() takes for its parent argument. kParent is the id of
// the subclient row that SetUp gives the policies 12 and 13, and it shows up in the expected texts
// as componentNameId=1. Passing 0 in its place selects plan mode. kHalvorn is passed unchanged as
// the first argument of the creation in both modes.
constexpr unsigned long kHalvorn = 2, kParent = 1;

// Adds to BlrPairFixture the rows these creations depend on and the helpers that run one creation.
// The helpers are static and keep nothing between calls, so what one creation leaves for the next
// within a test is in the database. gtest builds a new fixture object for each test and calls
// SetUp on it again.
class BlrSubclientCreationTest : public BlrPairFixture {
protected:
    void SetUp() override {
        // gtest calls just the most derived SetUp, so the base one has to be called by hand. It
        // comes first because the statements below change tables, and a subclient row, that must
        // be there by then. An UPDATE that matches no row reports no error: without row 1 the
        // mistake would show up much later, when a parent-mode test looks for the policies 12 and
        // 13.
        BlrPairFixture::SetUp();
        VirtualServer::RegisterSubsystem();
        // Two different numbers, so a creation that swapped the data and the log policy would be
        // noticed. New rows in parent mode must carry the same pair, dataArchGrpID=12 and
        // logArchGrpID=13, whereas plan mode puts the plan's one policy into both columns.
        sql("UPDATE APP_Application SET dataArchGrpID = 12, logArchGrpID = 13 WHERE id = 1");
        // Three plans, one for each branch that needs an existing plan: 70 has a usable storage
        // policy, 71 gets no property row in the next statement, and 72 gets policy 1, which is
        // answered as having none. Plan 79, which a test also asks for, must stay absent here; a
        // row for it would change its answer, 'The plan could not be read.'
        sql("INSERT INTO App_Plan (id, name) VALUES (70, 'gold'), (71, 'no storage'), (72, 'policy one')");
        // componentNameId holds the plan id here, and the policy id is written as a string in
        // attrVal: 17 belongs to plan 70 and 1 to plan 72. Policy 17 differs from the parent's 12
        // and 13, so a new subclient row shows by itself which of the two sources its policy came
        // from.
        sql("INSERT INTO App_PlanProp (componentNameId, attrName, attrVal) VALUES (70, 'Storage Policy Id', '17'), "
            "(72, 'Storage Policy Id', '1')");
        vmwareInstance();
    }

    // What one creation reports, kept after its transaction has ended. The creation's return value
    // goes into done and decides between commit and rollback; the other two are filled through
    // references. A false done does not imply an empty created: when a write fails after the first
    // VM is finished, that VM's pair is still listed although its row has been rolled back.
    struct Outcome {
        bool done = false;
        // Pairs of VM guid and new subclient id, in the order of the VMs in the task. With the VMs
        // 42 and 43 and the rows seeded here, the result is 42 with id 3, then 43 with id 4.
        Created created;
        // Empty after a success, but also empty after several refusals, such as a task with a VM
        // that lacks its options, a plan without a storage property or a refused write. An empty
        // text therefore says nothing about success; a test has to look at done as well.
        std::string text;
    };
    // CreateBLRSubclients in a transaction that is committed when it succeeds, else rolled back.
    static Outcome create(unsigned long parent, const std::vector<BlrTaskVm>& vms,
                          App::SubClientInfo request = App::SubClientInfo()) {
        // The creation takes the task as serialized text, not as an object, so the VM list is
        // first turned into a task message and then into XML. The same XML layout reappears, cut
        // down to one VM, in the restore property of each new subclient in the expected texts.
        std::string task;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so compile
        // just in functions that return void; this one returns an Outcome. After a failure here
        // the creation still runs with whatever text there is, and the test is marked as failed.
        EXPECT_EQ(restoreTask(vms).serialize(task, true), 0);
        // Declared ahead of the transaction and the application so that it can be returned after
        // both have done their work. It is handed to the creation member by member: created and
        // text go in by reference and keep what was put in them even if the rows are rolled back.
        Outcome out;
        // Opened before the creation and passed to it as the last argument. The decision to commit
        // or roll back stays with this helper, as it would with a real caller: the creation just
        // answers whether it succeeded.
        DBtran tran(true);
        WholeApp whole;
        // The manager is a reference obtained from the application inside whole, so whole must
        // stay in scope for as long as the manager is used. Merging the two lines into one
        // expression would destroy the temporary WholeApp before the call below.
        VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
        // The parent decides the mode. With a non-zero parent the policies are taken from that
        // subclient's row and the request may stay empty; with 0 the request has to name the
        // backup set and the plan. The other arguments are the same in both modes.
        out.done = manager.CreateBLRSubclients(kHalvorn, parent, kAdmin, task, request, out.created, out.text, tran);
        // The transaction ends here on both paths, before the tests look at the tables. This is
        // what lets a test demand that no BLR row is left after a failure at the second VM: the
        // first VM's subclient was written in the same transaction and goes with it.
        out.done ? tran.commitTran() : tran.rollbackTran();
        return out;
    }
    // A plan-mode request for backup set 41 of instance 31 and `plan` (0: none).
    static App::SubClientInfo planRequest(long plan) {
        // Starts as an empty request. The subclient entity is always filled and the plan entity
        // depends on the argument, so a test chooses between an incomplete request and a complete
        // one by the plan number alone.
        App::SubClientInfo request;
        // The accessor yields a pointer to the entity of the request, so the calls below change
        // the request itself and nothing has to be copied back before it is returned. The pointer
        // is borrowed: nothing here deletes it.
        auto* entity =
            request.getObjectAccessor<KzEntities::SubClientEntity>(true, App::SubClientInfoFields::subClientEntity);
        namespace E = KzEntities::SubClientEntityFields;
        // In plan mode no parent row says where the new subclient belongs, so these four ids do.
        // They come back in the new APP_Application row as instance=31, clientId=5, backupSet=41
        // and appTypeId=106. Those are the values of the parent-mode rows too, so apart from their
        // policies the expected APP_Application rows of the two modes are alike.
        entity->setint64(E::instanceId, kVCenter);
        entity->setint64(E::clientId, 5);
        entity->setint64(E::backupSetId, 41);
        // The agent type under which the virtual-server subclients of these tests are stored. The
        // refusal test seeds subclient 90 under type 33 instead, and the creation turns that one
        // down as not being a virtual-server subclient.
        entity->setint64(E::appTypeId, 106);
        // With 0 no plan id is set, which is a different case from naming a plan that does not
        // exist. 0 leads to the answer that the request's information is incomplete, while 79 gets
        // as far as looking the plan up and leads to 'The plan could not be read.'
        if (plan)
            request.getObjectAccessor<KzEntities::PlanEntity>(true, App::SubClientInfoFields::planEntity)
                ->setint64(KzEntities::PlanEntityFields::planId, plan);
        return request;
    }
    // Counts by name prefix, since a refused creation has no ids to look for. New subclients are
    // named BLR_name(guid), while the seeded subclients are called default and files, so 0 means
    // that no creation left a row. The pattern stops before the underscore, which LIKE would take
    // as a wildcard for one character.
    static long long replicationSubclients() {
        return number("SELECT count(*) FROM APP_Application WHERE subclientName LIKE 'BLR%'");
    }
};

// The successful path in parent mode, followed from the answer through the new rows to the parent.
// It covers three things: the answer lists both VMs in order, each new subclient has its row and
// its properties, and the parent no longer has the replication flag or a stored restore task.
TEST_F(BlrSubclientCreationTest, ParentModeMakesOneSubclientPerVmAndReleasesTheParent) {
    // The object is bound to subclient 1 by its id, and its setters return 0 on success. ASSERT
    // stops the test at a failed setter, because the checks further down compare with exactly
    // these values and would otherwise report misleading differences.
    VirtualServerSubclientConfiguration parent(kParent);
    // This value is expected to reach the new subclients. The plan-mode texts have no ESXServer
    // row for the new subclients, so its presence there in parent mode comes from the parent and
    // not from the task.
    ASSERT_EQ(parent.setESXServer("esx-a.lan"), 0);
    // The flag and the task set here are the two properties that a successful creation takes away
    // from the parent. They have to be set beforehand: without them the last checks of the test
    // would hold even if the creation never touched the parent.
    ASSERT_EQ(parent.setVMBlockLevelReplication(true), 0);
    ASSERT_EQ(parent.setVMBlockLevelReplicationRestoreXML("<task/>"), 0);

    // The request is left at its default, an empty one, because the parent supplies the place and
    // the policies. Two VMs are the least that can show the order of the answer and that the work
    // is repeated per VM with the right guid and name.
    const Outcome out = create(kParent, {{"42", "web01"}, {"43", "db01"}});
    // Stops here on a failure: after a rollback there are no rows to inspect, and the loop below
    // would add failures that say nothing new.
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.text, "");
    // Checked with ASSERT because the next two lines index the vector, and reading element 1 of a
    // shorter vector is undefined behaviour.
    ASSERT_EQ(out.created.size(), 2u);
    // The answer keeps the order of the task, and the pairing matters to a caller: the guid is its
    // means of telling which new subclient id belongs to which VM.
    EXPECT_EQ(out.created[0].first, "42");
    EXPECT_EQ(out.created[1].first, "43");
    // The ids are used as returned and not written out as 3 and 4, so this test does not depend on
    // how many subclients were seeded. The two tests that compare whole texts do depend on it.
    for (const auto& [guid, id] : out.created) {
        // The subclient's name is the prefix BLR_, the VM's display name and the guid in brackets:
        // VM 42 named web01 gives BLR_web01(42), and VM 43 named db01 gives BLR_db01(43). The guid
        // keeps the names of two VMs with the same display name apart.
        const std::string name = guid == "42" ? "BLR_web01(42)" : "BLR_db01(43)";
        // The row is looked up by everything it must contain, and its id is then compared with the
        // id in the answer. A wrong name, backup set or policy therefore shows up as a missing row
        // and not as a wrong column. The cast brings the unsigned id to the type number() returns,
        // so that both sides of the comparison are signed.
        EXPECT_EQ(number("SELECT id FROM APP_Application WHERE subclientName = ?1 AND backupSet = 41 AND "
                         "dataArchGrpID = 12 AND logArchGrpID = 13",
                         {name}),
                  static_cast<long long>(id))
            << name;
        // The properties are read back through a configuration object made from the new id, so the
        // check goes through the same class that set the parent's values and not through raw SQL
        // on the property table.
        VirtualServerSubclientConfiguration made(id);
        // The starting values are all ones that the expectations below reject: the flag must
        // become true and the strings must become non-empty. A getter that left its output
        // untouched would therefore fail the test.
        bool flag = false;
        std::string server, content, restore, description;
        // The lookup has to find the subclient before its properties mean anything, hence ASSERT:
        // on a failure the checks that follow would merely report empty strings.
        ASSERT_EQ(made.lookup(), 0);
        made.isVMBlockLevelReplicationSet(flag);
        made.getESXServer(server);
        made.getVMDynamicContent(content);
        made.getVMBlockLevelReplicationRestoreXML(restore);
        made.getUserDescription(description);
        EXPECT_TRUE(flag) << name;
        // Taken over from the parent's own property. Each new subclient gets its own ESXServer row
        // with the same value, so a later change of the parent does not reach it through this
        // property.
        EXPECT_EQ(server, "esx-a.lan") << "copied from the parent";
        // The content is XML with one child for the VM, for example vmGuid="42" with
        // displayName="web01". The check looks for the guid alone, which leaves the surrounding
        // markup free here; the tests on whole row texts pin it exactly.
        EXPECT_NE(content.find(guid), std::string::npos) << content;
        // What is stored is not the parent's <task/> but the task passed to the creation, reduced
        // to one VM and linked to the new subclient: for VM 42 it holds subclientId="3" and
        // subclientName="BLR_web01(42)". The name and id exist once the row is made, so the
        // restore task can be completed after that step and not before.
        EXPECT_NE(restore.find(name), std::string::npos) << "the restore task names the new subclient";
        // A fixed text that does not depend on the VM. A failure to store it is judged in
        // different ways: a denied read at this step leaves the creation successful without the
        // description, as the test of denied reads shows.
        EXPECT_EQ(description, "System created BLR backup subclient");
    }
    // A new object for the same subclient, made after the creation has committed, so the values
    // read below do not come from the object that set them at the start.
    VirtualServerSubclientConfiguration after(kParent);
    // Both outputs start with the opposite of what is expected, true and "x". If a getter returned
    // without writing its output, the checks would fail instead of passing by accident.
    bool flag = true;
    std::string task = "x";
    after.isVMBlockLevelReplicationSet(flag);
    after.getVMBlockLevelReplicationRestoreXML(task);
    EXPECT_FALSE(flag);
    // The restore task is cleared by storing an empty value, not by removing the property: the
    // full row text in the test of denied reads shows a new row for the parent with nothing after
    // attrVal=.
    EXPECT_EQ(task, "");
}

// Parent mode with its first, a middle or its last write refused, or the
// database held by another. A refused write of a subclient fails the
// creation and the caller rolls it back: no row is left. The last write,
// clearing the parent's stored task, is only logged: the creation stands.
TEST_F(BlrSubclientCreationTest, ARefusedWriteLeavesNoRow) {
    // The order of these three setters decides the ids of the property rows. The flag ends up in
    // row 2 and the stored task in row 3, and new properties start at row 4; the expected texts
    // below name these ids. Reordering the setters or adding one means changing the texts.
    VirtualServerSubclientConfiguration parent(kParent);
    ASSERT_EQ(parent.setESXServer("esx-a.lan"), 0);
    ASSERT_EQ(parent.setVMBlockLevelReplication(true), 0);
    ASSERT_EQ(parent.setVMBlockLevelReplicationRestoreXML("<task/>"), 0);
    // One list for the counting run and for the runs with a fault. The position of a fault is
    // derived from the number of writes counted with this list, so a run with other VMs would be
    // hit at another place than intended.
    const std::vector<BlrTaskVm> vms = {{"42", "web01"}, {"43", "db01"}};
    // Lives outside the block below because the counter that supplies it is gone once that block
    // ends.
    int writes = 0;
    // Taken after the parent has its three properties and before any creation, so a restore leads
    // back to exactly the state in which each creation is meant to start.
    const SavedRows saved;
    {
        // Used here as a counter. Its position, 1000000, lies far beyond the number of writes a
        // creation makes, so no write is refused and the object just counts them. The block ends
        // its life before the real faults are set up, so the two do not overlap.
        const FailingWrite counting("", 1000000);
        // This run must take the full path, or the count would be too small and the supposed last
        // write would not be the last. It also commits its two subclients, which is why the rows
        // are restored right after the block.
        ASSERT_TRUE(create(kParent, vms).done);
        writes = counting.writes();
    }
    // Undoes the committed subclients of the counting run. Without it the parent would already be
    // released and new rows would no longer get the ids 3 and 4 that the texts expect.
    saved.restore();
    // With three or more writes the first, a middle and the last write are three different ones.
    // With fewer, two of the faults would strike the same write and their expected texts could not
    // both hold.
    ASSERT_GT(writes, 2);
    // The positions follow from the count, so they move along when the creation gains or loses a
    // write. The order of the returned faults matters: the texts below are matched to them by
    // index.
    const std::vector<WriteFault> faults = writeFaults(writes);
    // One text per fault, in the order first write, middle write, last write, database held by
    // another. The middle one says '1 created' with no rows, because the first VM had been
    // reported before the rollback took its row away. In the third, the parent's old task row is
    // closed with a modified time and the new flag row 20 is there, but the empty task row 21 is
    // missing. The delimiter o is needed because the texts contain a bracket followed by a quote,
    // as in BLR_web01(42)", which would end a plain raw string.
    const char* expected[] = {R"o(done 0, 0 created, text []
rows: none
records: none
)o",
                              R"o(done 0, 1 created, text []
rows: none
records: none
)o",
                              R"o(done 1, 2 created, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=2 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<task/> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=4 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=4 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=19 componentNameId=4 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=20 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<task/> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)o",
                              R"o(done 0, 0 created, text []
rows: none
records: none
)o"};
    // ASSERT, because the loop uses the same index for both lists; an extra fault without a text
    // would read beyond the end of the array. std::size gives the number of texts at compile time,
    // so adding one needs no second change here.
    ASSERT_EQ(faults.size(), std::size(expected));
    for (size_t i = 0; i < faults.size(); ++i) {
        // Adds the fault's name to a failure reported inside this pass. The comparison below sits
        // on one line for all faults, so without the trace a failure would not say which of them
        // it belongs to.
        SCOPED_TRACE(faults[i].name);
        // Needed before every pass and not just the first: the fault on the last write still ends
        // in a commit, so its two subclients and the released parent would otherwise be the
        // starting point of the next fault.
        saved.restore();
        // The creation is passed as a lambda so that the fault can be put in place around it and
        // the rows compared before and after. Because create() ends its own transaction, the
        // changes seen here are what remains after the commit or rollback, unlike in the test of
        // denied reads, which looks before rolling back.
        const auto [out, changes] = changesUnderFault(faults[i], dbPath(), [&] { return create(kParent, vms); });
        // Puts the answer and the rows into one string, so that one comparison covers both.
        // std::to_string turns the bool into 0 or 1, which gives the 'done 0' and 'done 1' of the
        // texts. EXPECT lets the remaining faults run after a mismatch.
        EXPECT_EQ(outcomeText("done " + std::to_string(out.done) + ", " + std::to_string(out.created.size()) +
                                  " created, text [" + out.text + "]\n",
                              changes),
                  expected[i]);
    }
}

// Requests that must be turned down before or during the work, all in parent mode. Each has to
// answer false, give its exact text and leave no replication subclient. The first three are
// refused with a message about the parent; the last two fail over the VMs and give no text.
TEST_F(BlrSubclientCreationTest, RefusalsCreateNothing) {
    // The rows up to the loop build a second subclient under another agent type, so that a parent
    // exists that is complete except for being of the wrong kind. The type row comes first,
    // followed by the agent on client 5 that refers to it.
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'File System', 'File System')");
    seedAgent(5, 33);
    // OR IGNORE leaves an existing row with id 1 as it is and raises no conflict, so the statement
    // works whether or not the instance name has been seeded already. The subclient below refers
    // to this instance as its third argument.
    sql("INSERT OR IGNORE INTO APP_InstanceName (id, name) VALUES (1, 'DefaultInstanceName')");
    // Subclient 90 gets a policy of its own, 12, which is a valid one for the parent in other
    // tests. Its refusal can therefore come from the agent type alone and not from a missing
    // policy. Its name, files, is what the expected message puts in square brackets.
    seedSubclient(5, 33, 1, 41, "files").id(90).dataPolicy(12);
    // Name and expectation stand next to the input, so a new refusal is one more line in the
    // table. The name goes into the failure messages, since the checks are shared by all cases.
    struct Case {
        const char* name;
        // Kept as a string because it is bound as a parameter of the UPDATE in the loop. Both "0"
        // and "1" lead to the same answer that there is no data storage policy: the ids 0 and 1
        // count as none, and "12" is a real one.
        const char* storage;  // the parent's data storage policy
        unsigned long parent;
        // The entries choose the failure. In 'no VM' the first entry has no guid and the second an
        // empty name, so neither is usable and there is nothing to create. In the last case the
        // third value, false, leaves the middle of three VMs without options, which fails the
        // creation as a whole instead of skipping that VM.
        std::vector<BlrTaskVm> vms;
        // Compared in full, including the subclient's name in brackets: default for subclient 1
        // and files for subclient 90. An empty string is an expectation too: these refusals must
        // not invent a message.
        std::string text;
    } cases[] = {
        {"no storage policy", "0", kParent, {{"42", "web01"}}, "The subclient [default] has no data storage policy."},
        {"storage policy 1", "1", kParent, {{"42", "web01"}}, "The subclient [default] has no data storage policy."},
        {"another agent", "12", 90, {{"42", "web01"}}, "The subclient [files] is not a virtual-server subclient."},
        {"no VM", "12", kParent, {{nullptr, "web01"}, {"43", ""}}, ""},
        {"second VM without options", "12", kParent, {{"42", "a"}, {"43", "b", false}, {"44", "c"}}, ""},
    };
    // The cases share one database and run one after the other. That works because a refusal
    // leaves nothing behind; if one did leave a row, the count at the end of the loop would fail
    // for the later cases as well, and the first reported name is the one to look at.
    for (const Case& c : cases) {
        // Set on every pass, so a case does not inherit the policy of the one before it. The
        // statement changes subclient 1 even in the case that uses parent 90; there it has no
        // bearing, since that parent has its own policy.
        sql("UPDATE APP_Application SET dataArchGrpID = ?1 WHERE id = 1", {c.storage});
        // The request stays empty, as in the other parent-mode calls. create() rolls back by
        // itself on a false answer, so no cleaning up is needed between cases.
        const Outcome out = create(c.parent, c.vms);
        // EXPECT keeps the loop going, so one run shows the result of every case. The case name is
        // added by hand to each check because there is no trace in this loop.
        EXPECT_FALSE(out.done) << c.name;
        EXPECT_EQ(out.text, c.text) << c.name;
        // The last case gives this check its weight: its first VM is complete and comes before the
        // one without options. Whatever was written for it has to be gone with the rollback, so
        // the count must be 0 and not 1.
        EXPECT_EQ(replicationSubclients(), 0) << c.name;
    }
}

// Plan mode takes its storage policy from the plan and uses no parent. The table runs through the
// ways in which the plan can be unusable and ends with the one that works; what that one wrote is
// checked after the loop.
TEST_F(BlrSubclientCreationTest, PlanModeTakesThePlansStoragePolicy) {
    struct Case {
        const char* name;
        // 0 means that the request names no plan at all. 71 and 72 exist without a usable policy,
        // 79 does not exist, and 70 has policy 17. The three kinds of failure lead to different
        // answers, and the plan without a storage property gives an empty text.
        long plan;
        bool done;
        std::string text;
    } cases[] = {
        {"no plan entity", 0, false, "The subclient, plan or storage policy information of the request is incomplete."},
        {"plan without storage", 71, false, ""},
        {"storage policy 1", 72, false, "The plan has no storage policy."},
        {"unknown plan", 79, false, "The plan could not be read."},
        {"plan with storage", 70, true, ""},
    };
    // The order has a use: the working plan comes last, so the refused cases run before any
    // subclient exists. The final count of exactly one row then also shows that none of them left
    // a BLR_web01(42) behind.
    for (const Case& c : cases) {
        // Parent 0 is what switches to plan mode. The same VM is used in every case, so the plan
        // number is the sole difference between a refusal and the success.
        const Outcome out = create(0, {{"42", "web01"}}, planRequest(c.plan));
        EXPECT_EQ(out.done, c.done) << c.name;
        // Checked also for the case that succeeds, where the text must be empty. For the refusals
        // it tells the causes apart, since done is false for all four of them.
        EXPECT_EQ(out.text, c.text) << c.name;
    }
    // Both columns must hold 17: a plan supplies one policy, which serves for data and for logs,
    // whereas in parent mode the two columns keep their separate values 12 and 13. The two string
    // pieces are joined by the compiler into one statement, so the space at the end of the first
    // is needed.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE subclientName = 'BLR_web01(42)' AND backupSet = 41 "
                     "AND dataArchGrpID = 17 AND logArchGrpID = 17"),
              1);
    // Looks at subclient 1 although it was not part of any request here. It lies in the same
    // backup set, 41, that the request names, so this shows that plan mode does not pick it up as
    // a parent by itself.
    bool parentFlag = false;
    VirtualServerSubclientConfiguration(kParent).isVMBlockLevelReplicationSet(parentFlag);
    EXPECT_FALSE(parentFlag) << "no parent is changed";
}

// Each read of a creation denied in turn, in a transaction rolled back after
// each run: the whole outcome of each (done, the text, the subclients made,
// the rows changed). Parent mode for two VMs, and plan mode.
TEST_F(BlrSubclientCreationTest, EachDeniedReadAnswersItsOutcomeWhole) {
    // Prepared for both modes, although just the first case uses the parent. In plan mode the
    // properties stay in place and the expected texts show no change to a row with
    // componentNameId=1, which proves that the parent is left alone. The rows also take up the
    // first property ids, which is why new ones start at 4 in both modes.
    VirtualServerSubclientConfiguration parent(kParent);
    ASSERT_EQ(parent.setESXServer("esx-a.lan"), 0);
    ASSERT_EQ(parent.setVMBlockLevelReplication(true), 0);
    ASSERT_EQ(parent.setVMBlockLevelReplicationRestoreXML("<task/>"), 0);
    // Runs one creation with the nth read denied and returns everything observable about it as one
    // string. It captures nothing, so a run depends on its arguments and the database. The request
    // is taken by value: each run works on a copy of its own, and nothing done to it carries over
    // to the next. It does not use create(), because that ends the transaction before the rows
    // could be compared.
    const auto outcomeWith = [](int nth, unsigned long from, App::SubClientInfo request, int* reads) {
        std::string task;
        // Serialized before any read is denied, so building the input cannot be the step that
        // fails. EXPECT is used because the lambda returns a string and ASSERT would need a void
        // function. Both modes get the same two VMs.
        EXPECT_EQ(restoreTask({{"42", "web01"}, {"43", "db01"}}).serialize(task, true), 0);
        // The application and its manager are ready before the denial starts. Reads made while
        // setting them up are thus neither counted nor denied, and read 1 is the first read of the
        // creation itself.
        WholeApp whole;
        VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
        // Unlike in create(), the transaction is never committed, not even after a success. It
        // serves to make the rows visible to the second snapshot and then to throw them away.
        DBtran tran(true);
        // Taken inside the transaction and before the denial begins. It has to be complete, as the
        // changes are computed against it: a read missing here would make old rows look newly
        // added.
        const RowSnapshot before = RowSnapshot::take();
        Created created;
        std::string text;
        // Declared outside the block because the answer is put together after the denial has
        // ended.
        bool done = false;
        {
            // The block limits the denial to the creation. The object must be gone before the
            // second snapshot is taken, or the snapshot's own reads could be the ones denied. With
            // nth 0 no read is hit, since the reads are numbered from 1, and the object just
            // counts.
            const DeniedRead denied(nth);
            // Called directly with the open transaction. A false answer leaves the rows written so
            // far in place, because rolling back is the caller's part; that is why the texts of
            // failed runs show half-made subclients.
            done = manager.CreateBLRSubclients(kHalvorn, from, kAdmin, task, request, created, text, tran);
            // Has to be read while the counter still exists, so inside the block. The runs that
            // deny a read pass a null pointer, as their count is of no use: a creation that stops
            // early makes fewer reads than a full one.
            if (reads) *reads = denied.reads();
        }
        // First line of the text: the answer as 0 or 1 and the message in brackets, so that an
        // empty message is visible as [].
        std::string answer = "answer: done " + std::to_string(done) + ", text [" + text + "]\n";
        // One line per finished VM, for example 'created 42 3'. A VM whose subclient was begun but
        // not completed has rows in the text and no such line, so the two parts together show how
        // far the creation came.
        for (const auto& [guid, id] : created) answer += "  created " + guid + " " + std::to_string(id) + "\n";
        // The difference of two snapshots lists a vanished row with a minus and a new one with a
        // plus; a changed row appears as both. Setting a property that exists closes the old row
        // with a modified time and adds a new row, so the parent's flag gives a minus and a plus
        // for row 2 and a further plus for its successor. Times are shown as <time>, which keeps
        // the texts equal from run to run.
        const std::string outcome = outcomeWithoutLogText(answer, before.changesTo(RowSnapshot::take()));
        // Comes after the second snapshot, which needs the uncommitted rows, and before the return
        // on every path. It brings back the starting rows, so the next run again gets the
        // subclient ids 3 and 4 and can be compared with the same texts.
        tran.rollbackTran();
        return outcome;
    };
    // Describes one mode: its input, the distinct results that its denied reads can have, and
    // which read leads to which result. Many reads end alike, so the long texts are stored once
    // and referred to by number.
    struct Case {
        const char* name;
        unsigned long parent;
        // Empty for parent mode and filled by planRequest(70) for plan mode, where parent is 0. It
        // is copied into each run, so the table stays unchanged through all of them.
        App::SubClientInfo request;
        // In both tables the texts follow the steps of a creation. The row is inserted with both
        // policies 0 and gets its real ones in a later step; then come the server in parent mode,
        // the flag, the content, the restore task, the recovery options, the two switches and the
        // description. A failed run stops at one of these steps, so its text shows the rows
        // written before it. The parent's rows change just in the texts with 'done 1', because the
        // parent is released after the last VM.
        std::vector<const char*> outcomes;  // each once
        // Entry n-1 belongs to read n and is an index into outcomes. Example from parent mode:
        // read 22 has entry 21, which is 4, and text 4 shows subclient 3 with its ESXServer
        // property and nothing further. A read added to the creation needs a new entry at its
        // place, and all later entries move by one.
        std::vector<int> each;              // the nth read's outcome
    };
    // Parent mode has 47 reads and 21 texts. Reads 1, 2, 8 and 29 can be denied without any effect
    // and give text 0, the complete creation. Read 28 gives text 10: still done, but the first VM
    // has no UserDescription, so the second VM's properties start at id 11 instead of 12. Plan
    // mode has 40 reads and 20 texts; its read 1 gives the message about the plan, and reads 5 and
    // 23 have no effect. The delimiter x is used where a text contains a bracket followed by a
    // quote.
    const Case cases[] = {
        {"parent mode",
         kParent,
         App::SubClientInfo(),
         {R"x(answer: done 1, text []
  created 42 3
  created 43 4
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=2 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<task/> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=4 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=4 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=19 componentNameId=4 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=20 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=21 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<task/> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"(answer: done 0, text []
rows: none
records: none
)",
          R"(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
)",
          R"(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
)",
          R"(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
records: none
)",
          R"(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)",
          R"(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
records: none
)",
          R"x(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 1, text []
  created 42 3
  created 43 4
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=2 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<task/> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=4 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=4 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=19 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=20 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<task/> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=4 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 1, text []
  created 42 3
  created 43 4
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=12 logArchGrpID=13 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=2 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<task/> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=4 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=18 componentNameId=4 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=19 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=1 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=20 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=1 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<task/> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=ESXServer attrType=1 attrVal=esx-a.lan created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x"},
         {0, 0, 1, 1,  1, 1,  1,  0,  1,  1,  1,  1,  1,  1,  2,  2,  3,  3,  3,  3,  3,  4,  5, 6,
          7, 8, 9, 10, 0, 11, 11, 11, 11, 11, 11, 12, 12, 13, 13, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"plan mode",
         0,
         planRequest(70),
         {R"(answer: done 0, text [The plan could not be read.]
rows: none
records: none
)",
          R"(answer: done 0, text []
rows: none
records: none
)",
          R"x(answer: done 1, text []
  created 42 3
  created 43 4
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=17 componentNameId=4 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
)",
          R"(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
)",
          R"(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)",
          R"(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
records: none
)",
          R"x(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 1, text []
  created 42 3
  created 43 4
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 0, text []
  created 42 3
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x",
          R"x(answer: done 1, text []
  created 42 3
  created 43 4
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_web01(42) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=4 clientId=5 appTypeId=106 instance=31 backupSet=41 appNumber=0 dataArchGrpID=17 logArchGrpID=17 refTime=0 modified=<time> subclientName=BLR_db01(43) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=10 componentNameId=3 attrName=UserDescription attrType=1 attrVal=System created BLR backup subclient created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=4 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=4 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="43" type="9" displayName="db01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=4 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="4" subclientName="BLR_db01(43)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="43" name="db01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="43" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=4 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=4 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=16 componentNameId=4 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=3 attrName=VMBlockLevelReplicationSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=3 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity allOrAnyChildren="0"><children allOrAnyChildren="1" vmGuid="42" type="9" displayName="web01" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=3 attrName=Virtual Server Block Level Replication Restore XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" subclientId="3" subclientName="BLR_web01(42)" /><subTasks /><subTasks><options><restoreOptions><virtualServerRstOption><diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="42" name="web01"><recoveryOptions recoveryType="4" /></advancedRestoreOptions></diskLevelVMRestoreOption><vCenterInstance instanceId="0" /></virtualServerRstOption><fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="42" /></options></subTasks></TMMsg_TaskInfo> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=3 attrName=Block Level Replication Recovery Options XML attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><BlockReplication_BLRRecoveryOptions recoveryType="4" /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=3 attrName=UseBackupSetDiskFilters attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=3 attrName=QuiesceVelquistSet attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)x"},
         {0, 1,  1, 1,  2,  1,  1,  1,  1,  1,  1,  3,  3,  4,  4,  4,  5,  6,  7,  8,
          9, 10, 2, 11, 11, 11, 11, 11, 11, 12, 12, 13, 13, 13, 14, 15, 16, 17, 18, 19}},
    };
    // Both modes go through the same steps: count the reads, deny them one by one, compare. The
    // cases are independent of each other, as every run rolls back and leaves the parent with the
    // three properties set at the top.
    for (const Case& c : cases) {
        // Names the mode in a failure, since both modes are compared by the same call.
        SCOPED_TRACE(c.name);
        // Filled by the counting run that follows. Should that run end early, the loop below would
        // cover fewer reads than the tables describe, and the comparison would have too few
        // results.
        int reads = 0;
        // A run without a denial, made for its count alone; the returned text is dropped. The
        // undisturbed result is still covered, because some denied reads have no effect and are
        // expected to give exactly that text.
        outcomeWith(0, c.parent, c.request, &reads);
        // Collects all results before anything is compared, so the position of a text in this
        // vector is the number of its read less one, the same indexing as in the field each.
        std::vector<std::string> found;
        // Counts from 1, as 0 means no denial, and includes the last read. For parent mode this
        // makes 47 runs and for plan mode 40, each a whole creation on the same starting rows.
        for (int n = 1; n <= reads; ++n) found.push_back(outcomeWith(n, c.parent, c.request, nullptr));
        // Brings the three lists together: the result of read n is held against the text that
        // entry n-1 of each points to. The number of runs comes from the code under test and the
        // number of entries from the table, so a creation with one read more or less no longer
        // matches its table.
        each_read_denied::expectOutcomes(found, c.outcomes, c.each);
    }
}

// Looks at the table of read and write pairs that copies properties from one subclient to another:
// its size, the names at two positions and the answer of an entry that cannot run. No subclient is
// created here, and one entry is run directly instead of the whole table.
TEST_F(BlrSubclientCreationTest, TheCopyTableStopsAtTheFirstFailingEntry) {
    // Each element stands for one property, known by name, with a Run that takes a source and a
    // target, a transaction and an error text. The vector starts empty and is filled by reference,
    // so its size afterwards is the number of entries added by the call.
    std::vector<VsaSCReadWriteFxPair> pairs;
    PopulateVsaSCReadWritePairVec(pairs, 1);
    // ASSERT, because front() and the index 20 below are undefined on a vector that is too short.
    // The exact count makes any added or removed property show up here, so that the change to what
    // is copied is a conscious one.
    ASSERT_EQ(pairs.size(), 27u);
    // Together with the next check this pins the order and not just the count: an entry inserted
    // between the two would move ChangeTrackingEnabled away from its place even if another were
    // removed at the end.
    EXPECT_EQ(pairs.front().GetPropName(), "BackupViewLevel");
    // Index 20 is the 21st of the 27 entries, so six more follow it.
    EXPECT_EQ(pairs[20].GetPropName(), "ChangeTrackingEnabled");
    std::string error;
    // Needed because Run takes a transaction as its third argument. It is created without the
    // argument true that the creations in this file use, and nothing is committed or rolled back
    // by this test.
    DBtran tran;
    // Source and target are both null, so the entry has nothing to read from or write to. It has
    // to answer false and explain itself in error instead of using the pointers.
    EXPECT_FALSE(pairs.front().Run(nullptr, nullptr, tran, error));
    // The text is the part of the answer that a caller can log, and it is compared in full. Since
    // error starts empty, this also shows that the failing entry has set it.
    EXPECT_EQ(error, "Read/Write pair methods not set correctly");
}

}  // namespace blr_subclient_creation_test
