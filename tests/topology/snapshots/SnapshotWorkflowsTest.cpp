// The older console's snapshot workflows: the list and the set request.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/stores/SnapshotVolWorkFlow.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"
#include "tests/topology/snapshots/SnapshotVolumeWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace snapshot_workflows_test {

using Lines = std::vector<std::string>;
using Answer = std::pair<long long, std::string>;

// The body of the list request as six 32-bit values, 24 bytes in this order. `get` fills it by
// position, so adding or reordering a field silently shifts the client and the detail level to
// other places.
struct MsgGetWorkflows {
    uint32_t requestValue[2];
    // `detail` picks the answer: 0 lists the names, 1 lists the workflows with their properties,
    // and 2 sent with nothing further is refused as a missing or invalid item.
    uint32_t unused, clientId, unusedToo, detail;
};

// Fixture on top of the snapshot volume world, whose workflows are 70 wfA and 71 wfB of unit 50
// and 72 wfForeign of unit 60. `workflow` starts a set request, `host` and `volume` append
// properties to it, and `set` sends it; `get` asks for the list and `workflowItems` cuts one
// workflow out of it. Most tests write through `set` and then read back through `get`, so a
// failure may lie in either handler.
class SnapshotWorkflows : public SnapshotVolumeWorld {
protected:
    // The base must run first, because it provides the row of workflow 70 that the lookup below
    // reads. A failed ASSERT here is fatal, so GoogleTest skips the test body instead of running
    // it on a half-filled workflow.
    void SetUp() override {
        SnapshotVolumeWorld::SetUp();
        // Workflow 70 in full: two operation entries (the first of type 1) and two volumes.
        SnapshotVolWorkFlow workflow(70);
        // The lookup has to come before the setters: on a workflow that was neither read nor
        // created they answer kEntityNotFound and hold nothing.
        ASSERT_EQ(workflow.lookup(), 0);
        // The value needs more than 32 bits: 0x100000007 is 4294967303. The row keeps it whole,
        // while the list's flags item carries the low 32 bits, which is why the tests expect
        // "15013 7".
        workflow.setFlags(0x100000007ULL);
        workflow.setMountHostId(5);
        workflow.setMountHostName("filer");
        workflow.setMountCommand("mount.sh -o \"ro\"");
        workflow.setUnmountHostId(5);
        workflow.setUnmountHostName("filer");
        workflow.setUnmountCommand("umount.sh");
        // Parallel lists, one position per operation. The first entry is type 1 with 10 and 11 and
        // is listed as "15012 1 10 11"; the second is type 2 with 20 and 0, listed as "15012 2 20
        // 0". The second list stays empty and appears in no item.
        workflow.setWorkFlowOperation({1, 2}, {}, {10, 20}, {11, 0});
        // Also parallel: volume 12 goes with 3 and "D:", volume 13 with 4 and a name holding a
        // tab. The tab checks that a control character survives storing and listing.
        workflow.setSnapshotVolumeInfo({12, 13}, {3, 4}, {"D:", "E:\tx"});
        // The setters change the object in memory; this call writes the row, so the tests below
        // would see an empty workflow 70 without it.
        ASSERT_EQ(workflow.update(), 0);
    }
    // Asks as user 1 for the workflows of client 5, which is why workflow 72 of client 6 never
    // shows up in the lists. The session is a parameter so that a test can pass a closed one.
    static LegacyAnswer get(uint32_t detail, uint32_t session = kOpenSession) {
        Envelope envelope;
        envelope.console(1, session);
        envelope.record(MsgGetWorkflows{{}, 0, 5, 0, detail});
        return callLegacy("onMsgGetWorkflows", envelope);
    }
    // Sends the items exactly as given and does not add the end item. Callers wrap the request in
    // `end` first, except where a missing end item is the point of the test.
    static LegacyAnswer set(const RequestItems& items, uint32_t user = 1, uint32_t session = kOpenSession) {
        return callConsoleItems("onMsgSetWorkflow", items, user, session);
    }
    // Items 8515, the unit and the workflow, and 4001 when `operation` is not 0.
    static RequestItems workflow(uint32_t operation, uint32_t id, const std::string& name, uint32_t unit = kUnit,
                                 const std::string& unitName = "unitA") {
        // Operation 1 adds, 2 deletes and 3 updates. An add passes id 0, because the new id comes
        // back in the answer. Passing operation 0 leaves the operation item out, which lets a test
        // place a property where no operation has been given yet.
        RequestItems items = request(0, Item::AssocSnapshotSubclient, unit, unitName);
        // The name goes in before the operation, and callers append properties after it. That
        // order matters to the handler: a property without a preceding operation is refused, and
        // so is a second workflow name that follows the operation.
        items.numbered(itemId(Item::WorkflowName), id, name);
        if (operation) items.u32(itemId(Item::Operation), operation);
        return items;
    }
    // `item` chooses between the mount and the unmount host. Client 0 with an empty name stands
    // for no host and is listed as a bare 0.
    static RequestItems& host(RequestItems& items, ItemId item, uint32_t clientId, const std::string& name) {
        return items.numbered(itemId(item), clientId, name);
    }
    // Builds the volume payload by hand: two 32-bit numbers in the machine's byte order, then the
    // name without a terminator. volume(items, 14, 1, "F:") gives 4 + 4 + 2 = 10 bytes, so the
    // name's length follows from the payload size.
    static RequestItems& volume(RequestItems& items, uint32_t first, uint32_t second, const std::string& name) {
        // The string is created with eight bytes because memcpy writes into existing storage and
        // does not grow it; the name is appended after both numbers are in place.
        std::string payload(8, '\0');
        std::memcpy(payload.data(), &first, 4);
        std::memcpy(payload.data() + 4, &second, 4);
        payload += name;
        return items.add(itemId(Item::WorkflowVolume), payload.data(), static_cast<uint32_t>(payload.size()));
    }
    // Returns the lines of one workflow from the full list, from its name item through its end
    // item "2052 0". The result is empty when the workflow is not listed, and a caller's `.at(2)`
    // then throws and fails the test.
    static Lines workflowItems(uint32_t workflowId) {
        Lines lines = described(get(1).reply);
        Lines of;
        bool in = false;
        for (const std::string& line : lines) {
            // A name item opens a workflow, so the flag is decided anew there and kept for the
            // lines that follow. The space after the id keeps a shorter id from matching a longer
            // one: "15011 7 " is no prefix of "15011 70 wfA". rfind with position 0 tests the
            // start of the line alone.
            if (line.rfind("15011 ", 0) == 0) in = line.rfind("15011 " + std::to_string(workflowId) + " ", 0) == 0;
            if (in) of.push_back(line);
        }
        return of;
    }
};

// Covers both detail levels. Names give two lines per workflow, the name and the end. The full
// form puts the volumes straight after the type 1 operation and before the type 2 one, although
// they are stored apart from the operations.
TEST_F(SnapshotWorkflows, ListedByNameOrInFullTheVolumesAfterTheirOperation) {
    // Status 4 takes workflow 71 out of the list, although its row is still there. That leaves
    // workflow 70 as the single entry for client 5.
    sql("UPDATE APP_ZIPWorkFlowName SET status = 4 WHERE id = 71");
    EXPECT_EQ(described(get(0).reply), (Lines{"15011 70 wfA", "2052 0"}));  // 72 is client 6's
    EXPECT_EQ(workflowItems(70), (Lines{"15011 70 wfA", "15001 50 unitA", "15013 7", "15014 5 filer",
                                        "15015 mount.sh -o \"ro\"", "15016 5 filer", "15017 umount.sh", "15012 1 10 11",
                                        "15018 12 3 D:", "15018 13 4 E:\tx", "15012 2 20 0", "2052 0"}));
    // A completed list closes with an end marker, which a refusal lacks, as the next test shows.
    EXPECT_TRUE(get(1).reply.ended());
}

// Two kinds of failure look different to the caller: a bad detail gets a status with result 0 and
// a text, while a closed session gets an empty reply without any status.
TEST_F(SnapshotWorkflows, AGetNamingNoWorkflowOrOfAClosedSessionIsNotListed) {
    EXPECT_EQ(statusOf(get(2)), (Answer{0, text(Msg::RequestItemMissingOrInvalid)}));
    EXPECT_FALSE(get(2).reply.ended());
    EXPECT_TRUE(get(1, kClosedSession).reply.empty());
}

// An add answers with the id of the new workflow, here 73 after the existing 70 to 72, whereas an
// update or a delete answers 1. The user is 10 instead of the default 1, so the add also passes
// through the rights check of a user with group and role rights.
TEST_F(SnapshotWorkflows, AnAddAnswersTheNewIdAndStoresWhatTheItemsSaid) {
    RequestItems items = workflow(1, 0, "wfNew");
    // The three numbers are the type and the values for lists three and four, so {1, 7, 8} is read
    // back as "15012 1 7 8".
    numbers(items, Item::WorkflowOperation, {1, 7, 8});
    numbers(items, Item::WorkflowOperation, {3, 9});  // eight bytes: list four gets 0
    numbers(items, Item::WorkflowFlags, {5});
    host(items, Item::WorkflowMountHost, 5, "filer");
    items.text(itemId(Item::WorkflowMountCommand), "mount");
    // Host 0 and an empty command are sent explicitly and read back as "15016 0" and a bare
    // "15017", the same lines a workflow shows when these items were never sent.
    host(items, Item::WorkflowUnmountHost, 0, "");
    items.text(itemId(Item::WorkflowUnmountCommand), "");
    // The volume is sent after both operations but listed after the type 1 operation, so the place
    // in the list comes from the operation's type or position and not from the order of sending.
    volume(items, 14, 1, "F:");
    EXPECT_EQ(statusOf(set(end(items), 10)), (Answer{73, ""}));
    EXPECT_EQ(workflowItems(73), (Lines{"15011 73 wfNew", "15001 50 unitA", "15013 5", "15014 5 filer", "15015 mount",
                                        "15016 0", "15017", "15012 1 7 8", "15018 14 1 F:", "15012 3 9 0", "2052 0"}));
    EXPECT_EQ(audits(), (Lines{"54000089 [0x550000CA (filer)] [0x550000CE (Snapshot Volume)] [Snapshot volume unit "
                               "[unitA]] [Snapshot workflow [wfNew]]"}));
    // The text reads as alert id, condition, comment message and its arguments: alert 3021,
    // condition 7, message 5300009D, then the workflow and the unit.
    EXPECT_EQ(alerts(), (Lines{"3021/7 5300009D:wfNew:unitA"}));
}

// The unmount host and command are stored as their items give them.
TEST_F(SnapshotWorkflows, AnAddStoresItsUnmountHostAndCommand) {
    // With no flags, mount host or mount command sent, the list still shows their items, as 0, 0
    // and empty. Operations and volumes have no such default line and are simply absent.
    RequestItems items = workflow(1, 0, "wfUnmount");
    host(items, Item::WorkflowUnmountHost, 5, "filer");
    items.text(itemId(Item::WorkflowUnmountCommand), "umount -f");
    EXPECT_EQ(statusOf(set(end(items), 10)), (Answer{73, ""}));
    EXPECT_EQ(workflowItems(73), (Lines{"15011 73 wfUnmount", "15001 50 unitA", "15013 0", "15014 0", "15015",
                                        "15016 5 filer", "15017 umount -f", "2052 0"}));
}

// An item the request does not know is passed over: what follows it is
// stored as without it.
TEST_F(SnapshotWorkflows, AnItemOfAnotherRequestIsPassedOver) {
    // One known item stands before the unknown one and one after it. Both must be stored, so the
    // test fails if the handler stops at the unknown item or drops what it had already taken.
    RequestItems items = workflow(1, 0, "wfOther");
    numbers(items, Item::WorkflowFlags, {5});
    items.u32(9999, 7);  // no item of this request
    items.text(itemId(Item::WorkflowMountCommand), "mount");
    EXPECT_EQ(statusOf(set(end(items), 10)), (Answer{73, ""}));
    EXPECT_EQ(workflowItems(73), (Lines{"15011 73 wfOther", "15001 50 unitA", "15013 5", "15014 0", "15015 mount",
                                        "15016 0", "15017", "2052 0"}));
}

// The two cases build on each other and must keep their order: the first renames wfA to wfZ, and
// the second sends wfZ again, which is by then the workflow's own name. Run alone, the second
// would be a rename too.
TEST_F(SnapshotWorkflows, AnUpdateRenamesOrRecordsAnUpdate) {
    struct Case {
        const char* name;
        std::string workflowName;
        Lines audits, alerts;
    };
    // The audit operation and the alert message both depend on whether the name changed. A rename
    // uses 5400008A and 5300009E with the old and the new name; a plain update uses 5400008B and
    // 5300009F with the workflow and its unit.
    const Case cases[] = {
        {"a new name",
         "wfZ",
         {"5400008A [0x550000CA (filer)] [0x550000CE (Snapshot Volume)] [Snapshot volume unit [unitA]] [Snapshot "
          "workflow [wfA] renamed to [wfZ]]"},
         {"3021/7 5300009E:wfA:wfZ"}},
        {"its own name",
         "wfZ",
         {"5400008B [0x550000CA (filer)] [0x550000CE (Snapshot Volume)] [Snapshot volume unit [unitA]] [Snapshot "
          "workflow [wfZ]]"},
         {"3021/7 5300009F:wfZ:unitA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the audits and alerts of the previous case, since the comparisons below expect
        // the records of one request alone.
        forgetRecords();
        RequestItems items = workflow(3, 70, c.workflowName);
        numbers(items, Item::WorkflowFlags, {9});
        EXPECT_EQ(statusOf(set(end(items))), (Answer{1, ""}));
        EXPECT_EQ(workflows(), (Lines{"70:wfZ:50", "71:wfB:50", "72:wfForeign:60"}));
        // The lines of a workflow start with name, unit and flags, so index 2 is the flags line.
        // It shows that the property was stored together with the name, in both cases.
        EXPECT_EQ(workflowItems(70).at(2), "15013 9");
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(alerts(), c.alerts);
    }
}

// Three deletes of the same workflow: one refused by a running backup, one whose commit fails, and
// one that succeeds. The first two must leave the row and the audits as they were, or the last
// would have nothing to delete or would see extra records.
TEST_F(SnapshotWorkflows, ADeleteIsRefusedWhileABackupOfTheUnitRuns) {
    // The job is entered in two tables under the same jobId and halvornId, and the second row ties
    // it to application 41. Together they make the unit count as being backed up.
    sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (90, 2)");
    sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (90, 2, 41)");
    RequestItems refused = workflow(2, 70, "wfA");
    EXPECT_EQ(statusOf(set(end(refused))), (Answer{0, text(Msg::SnapshotWorkflowBackupRunning, {"wfA"})}));
    EXPECT_EQ(workflows(), (Lines{"70:wfA:50", "71:wfB:50", "72:wfForeign:60"}));
    EXPECT_TRUE(audits().empty());
    // Removing the JMJobInfo row alone lifts the refusal; the JMJobStats row stays, so a job
    // counts as running by its entry in JMJobInfo.
    sql("DELETE FROM JMJobInfo");
    {
        // A delete whose commit fails keeps the workflow and records nothing.
        const FailingCommit failing;
        // This block's failing commit lasts until the closing brace. The successful delete below
        // needs to be outside it. The answer here is the general "operation failed" text, not the
        // one about a running backup.
        RequestItems uncommitted = workflow(2, 70, "wfA");
        EXPECT_EQ(statusOf(set(end(uncommitted))), (Answer{0, text(Msg::SnapshotWorkflowOperationFailed, {"wfA"})}));
    }
    EXPECT_EQ(workflows(), (Lines{"70:wfA:50", "71:wfB:50", "72:wfForeign:60"}));
    EXPECT_TRUE(audits().empty());
    EXPECT_TRUE(alerts().empty());
    RequestItems items = workflow(2, 70, "wfA");
    EXPECT_EQ(statusOf(set(end(items))), (Answer{1, ""}));
    EXPECT_EQ(workflows(), (Lines{"71:wfB:50", "72:wfForeign:60"}));
    EXPECT_EQ(audits(), (Lines{"5400008C [0x550000CA (filer)] [0x550000CE (Snapshot Volume)] [Snapshot volume unit "
                               "[unitA]] [Snapshot workflow [wfA]]"}));
    // The alert for a delete carries the workflow name alone, while its audit still names the
    // unit.
    EXPECT_EQ(alerts(), (Lines{"3021/7 530000A0:wfA"}));
}

// Each request breaks one rule. The loop then checks that the answer is a refusal and that rows,
// flags and audits are untouched, so a handler that stores first and validates later would be
// caught.
TEST_F(SnapshotWorkflows, RequestsOutOfOrderOutOfRightsOrOfAnotherUnitAreRefusedOnce) {
    // Takes the request by value, so a temporary from `workflow` can be closed as easily as a
    // named one, and the named requests stay without an end item.
    auto ended = [](RequestItems items) { return end(items); };
    RequestItems flagsFirst = workflow(0, 70, "wfA");
    numbers(flagsFirst, Item::WorkflowFlags, {1});
    // User 10 may add workflows to this unit, as the add tests show, so what gets this request
    // refused is the unmount host 6.
    RequestItems otherHost = workflow(3, 70, "wfA");
    host(otherHost, Item::WorkflowUnmountHost, 6, "other");
    // Operation 2 is a delete, which accepts no properties; the flags item after it makes the
    // whole request invalid instead of being ignored.
    RequestItems failedSetter = workflow(2, 70, "wfA");
    numbers(failedSetter, Item::WorkflowFlags, {1});
    RequestItems tooLong = workflow(3, 70, "wfA");
    // A command of 2048 characters is already too long for its item. It is refused as an invalid
    // item while the request is read, before the entity could answer with a bad value.
    const std::string command(2048, 'c');
    tooLong.text(itemId(Item::WorkflowMountCommand), command);
    // The operation has been given for workflow 70 when workflow 72 is named. Refusing this
    // prevents the request from checking one workflow and deleting another.
    RequestItems anotherAfterOperation = workflow(2, 70, "wfA");
    anotherAfterOperation.numbered(itemId(Item::WorkflowName), 72, "wfForeign");
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        // The expected result number and text. An empty text means that a refusal text is required
        // but its wording is not compared.
        Answer answer;
    };
    const Case cases[] = {
        {"a property before the operation", ended(flagsFirst), 1, {0, text(Msg::RequestItemMissingOrInvalid)}},
        {"a property of a delete", ended(failedSetter), 1, {0, text(Msg::RequestItemMissingOrInvalid)}},
        {"a command over its size", ended(tooLong), 1, {0, text(Msg::RequestItemMissingOrInvalid)}},
        {"an unmount host the user may not manage", ended(otherHost), 10, {0, ""}},
        {"a workflow of another unit",
         ended(workflow(3, 72, "wfForeign")),
         1,
         {0, text(Msg::SnapshotWorkflowOfOtherUnit, {"wfForeign"})}},
        {"a unit of another client",
         ended(workflow(1, 0, "wfX", kForeignUnit, "foreign")),
         1,
         {0, text(Msg::SnapshotVolumeUnitOfOtherClient, {"foreign"})}},
        {"a user without the right", ended(workflow(1, 0, "wfX")), 16, {0, ""}},
        {"a delete without its end item", workflow(2, 70, "wfA"), 1, {0, text(Msg::RequestItemMissingOrInvalid)}},
        {"another workflow named after the operation",
         ended(anotherAfterOperation),
         1,
         {0, text(Msg::RequestItemMissingOrInvalid)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        const Answer answer = statusOf(set(c.items, c.user));
        EXPECT_EQ(answer.first, c.answer.first);
        // The two rights refusals leave the expected text empty. For them it is enough that some
        // text came back; the other cases compare the exact message.
        if (c.answer.second.empty())
            EXPECT_FALSE(answer.second.empty());
        else
            EXPECT_EQ(answer.second, c.answer.second);
        EXPECT_EQ(workflows(), (Lines{"70:wfA:50", "71:wfB:50", "72:wfForeign:60"}));
        // The flags still read 7, so the update requests, which aim at workflow 70, left its
        // settings alone as well as its name.
        EXPECT_EQ(workflowItems(70).at(2), "15013 7");
        EXPECT_TRUE(audits().empty());
    }
    // A well-formed add on a closed session gets no status at all, unlike the refusals above,
    // which answer result 0 with a text.
    EXPECT_TRUE(set(ended(workflow(1, 0, "wfX")), 1, kClosedSession).reply.empty());
}

// Works on the entity directly, without the request handler, to reach the limit of the column
// itself. The handler's own size check on a command is covered in the test above.
TEST_F(SnapshotWorkflows, PropertiesThatDoNotFitTheirColumnAreRefusedWhole) {
    SnapshotVolWorkFlow workflow(71);
    ASSERT_EQ(workflow.lookup(), 0);
    // Both commands are stored in the one `property` column, with the hosts and operations. Here
    // they come to 1500 + 600 = 2100 characters before any length prefixes, so it is the combined
    // text that does not fit.
    workflow.setMountCommand(std::string(1500, 'm'));
    workflow.setUnmountCommand(std::string(600, 'u'));
    EXPECT_EQ(workflow.update(), kEntityBadValue);
    // A length of 0 shows that the refused update stored nothing, neither a shortened text nor the
    // first command alone.
    EXPECT_EQ(number("SELECT length(property) FROM APP_ZIPWorkFlowName WHERE id = 71"), 0);
    // Nothing is held before the workflow is read or created.
    EXPECT_EQ(SnapshotVolWorkFlow(71).setMountCommand("x"), kEntityNotFound);
}

// An add, an update, a delete and the full list, with each of their reads
// denied in turn.
// An add and an update with each of their writes refused in turn: the
// workflow's settings are written by its last write, so a refused first
// write keeps nothing and a refused last one keeps the new workflow bare.
TEST_F(SnapshotWorkflows, EachWriteRefusedInTurn) {
    // These requests serve as templates without an end item. They are sent several times, so `run`
    // copies them before closing each one.
    RequestItems add = workflow(1, 0, "wfNew");
    numbers(add, Item::WorkflowOperation, {1, 7, 8});
    host(add, Item::WorkflowMountHost, 5, "filer");
    volume(add, 14, 1, "F:");
    RequestItems update = workflow(3, 70, "wfZ");
    numbers(update, Item::WorkflowOperation, {1, 7, 8});
    volume(update, 14, 1, "F:");
    // The answer is the same whichever write of the add is refused. The two expected texts differ
    // in the rows left behind and in the logged error.
    const std::string kAddFailed = R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot workflow [wfNew] failed.
)";
    const struct {
        const char* what;
        RequestItems items;
        // One text per write, in the order the writes happen. The add has two, creating the row
        // and then filling it, and the update has one, so a change in the number of writes makes
        // the comparison fail.
        std::vector<std::string> outcomes;  // by the write refused, from the first
    } cases[] = {
        {"an add",
         add,
         {kAddFailed + R"(rows: none
records: none
log:
error onMsgSetWorkflow: Failed to create ApplicationId; error [19]
)",
          kAddFailed + R"(rows:
+ APP_ZIPWorkFlowName id=73 name=wfNew ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
records: none
log:
error onMsgSetWorkflow: Unable to update workflow, error [19]
)"}},
        {"an update", update, {R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot workflow [wfZ] failed.
rows: none
records: none
log:
error onMsgSetWorkflow: Unable to update workflow, error [19]
)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies the request because `end` appends to what it is given; closing the shared one
        // would add another end item on every run. The answer is turned into text so that it can
        // be joined with the changed rows and the records.
        const auto run = [&] {
            RequestItems sent = c.items;
            const LegacyAnswer answer = set(end(sent));
            return legacyAnswerText(answer.result, answer.reply);
        };
        // Saved before the counting run, since that run really carries out the add or the update.
        const SavedRows saved;
        int writes = 0;
        {
            // Refusing the millionth write means refusing none in practice, so this run succeeds
            // and just counts how many writes the request makes.
            const FailingWrite counting("", 1000000);
            run();
            writes = counting.writes();
        }
        std::vector<std::string> got;
        for (int nth = 1; nth <= writes; ++nth) {
            // Undoes the previous run, the counting run included. Without it the add would find
            // its earlier row and get another id, and the update would find the workflow already
            // renamed. The snapshot that follows must come after this, so that it shows the
            // starting rows.
            saved.restore();
            const RowSnapshot before = RowSnapshot::take();
            std::string answer;
            {
                // The fault lasts for the inner block alone. It has to be gone before the rows are
                // restored, or a write of the restoring itself could be the one refused.
                const FailingWrite failing("", nth);
                answer = run();
            }
            got.push_back(outcomeText(answer, before.changesTo(RowSnapshot::take())));
        }
        // Leaves the original rows for the next case, which saves its own starting point from
        // them.
        saved.restore();
        // Compares the whole list at once, so a missing or an additional outcome fails just as a
        // differing text does.
        EXPECT_EQ(got, c.outcomes);
    }
}

// Runs four requests with their reads denied one by one and compares the full outcome. The
// expected texts show three degrees: a read without effect, a read whose failure blanks a name in
// the audit, and a read that makes the request fail. Adding, removing or reordering a read in a
// handler shifts the numbers in the tables below.
TEST_F(SnapshotWorkflows, EachReadDeniedInTurn) {
    // A successful delete. The stored properties are length-prefixed values run together:
    // "1:55:filer16:mount.sh" begins 1:5, 5:filer, then 16 characters of mount command. In
    // volProperty, 1:2 is the count, followed by 2:12 and 2:13, and so on. The tab in the last
    // volume name is printed as two characters but counted as one, hence the length 4.
    const std::string kOutcome1 = R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=4294967303 status=0 refTime=0 modified=0
records:
audit operation=0x5400008C userId=1 text=Delete a snapshot workflow
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitA]
  messageId=0x55000114 text=Snapshot workflow [wfA]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot workflow [wfA] deleted.
  eventMessageId=0x4A00003F commentMessageId=0x530000A0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A0 argumentType=11 sequence=1 text=wfA
)";
    // Nothing comes back when the first read fails, the same as for a closed session. All four
    // requests share this outcome.
    const std::string kOutcome2 = R"(answer: legacy, result 0
no reply
rows: none
records: none
)";
    // A rights check that cannot be completed refuses the request and raises an alert of condition
    // 12 for the user, although no row was changed.
    const std::string kOutcome3 = R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)";
    const std::string kOutcome4 = R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot workflow [wfA] failed.
rows: none
records: none
)";
    // A successful add by user 10. In the stored property, 1:5 and 5:filer are the mount host,
    // followed by an empty command 0: and the unset unmount host 1:0. The status line ends in a
    // space before an empty text, so trimming trailing spaces in this file breaks the comparison.
    const std::string kOutcome5 = R"(answer: legacy, result 0
status code 73 request 0x29: 
rows:
+ APP_ZIPWorkFlowName id=73 name=wfNew ZIPVolUnit=50 property=1:55:filer0:1:00:0:1:11:11:01:11:71:11:8 volProperty=1:12:141:11:11:12:F: flag=5 status=0 refTime=0 modified=0
records:
audit operation=0x54000089 userId=10 text=Add a snapshot workflow
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitA]
  messageId=0x55000114 text=Snapshot workflow [wfNew]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot workflow [wfNew] of unit [unitA] added.
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=11 sequence=1 text=wfNew
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=11 sequence=1 text=unitA
)";
    const std::string kOutcome6 = R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot workflow [wfNew] failed.
rows: none
records: none
)";
    // A successful update, shown as the old row removed and the new one added. The name and the
    // flags differ, and the flags are replaced in full: 4294967303 becomes 9, with no high bits
    // left over. The stored properties that were not sent stay as they were.
    const std::string kOutcome7 = R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=4294967303 status=0 refTime=0 modified=0
+ APP_ZIPWorkFlowName id=70 name=wfZ ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=9 status=0 refTime=0 modified=0
records:
audit operation=0x5400008A userId=1 text=Rename a snapshot workflow
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitA]
  messageId=0x55000115 text=Snapshot workflow [wfA] renamed to [wfZ]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot workflow [wfA] renamed to [wfZ].
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=11 sequence=1 text=wfA
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=11 sequence=1 text=wfZ
)";
    const std::string kOutcome8 = R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot workflow [wfZ] failed.
rows: none
records: none
)";
    // The name in brackets is empty because the failing read is the one that would have supplied
    // it. The following reads of the same workflow fail with its name filled in.
    const std::string kOutcome9 = R"(answer: legacy, result 0
status code 0: The snapshot workflow [] could not be read.
rows: none
records: none
)";
    // Unlike the add in the write test, this one also sets flags, and it is sent by user 10.
    RequestItems add = workflow(1, 0, "wfNew");
    numbers(add, Item::WorkflowOperation, {1, 7, 8});
    numbers(add, Item::WorkflowFlags, {5});
    host(add, Item::WorkflowMountHost, 5, "filer");
    volume(add, 14, 1, "F:");
    RequestItems update = workflow(3, 70, "wfZ");
    numbers(update, Item::WorkflowFlags, {9});
    RequestItems removal = workflow(2, 70, "wfA");
    const struct {
        const char* what;
        std::function<LegacyAnswer()> run;
        // Each entry gives the first and last read it covers and the shared outcome, so {6, 7, x}
        // stands for reads 6 and 7. The entry for 0 holds the ordinary outcome. The ranges follow
        // one another without gaps.
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"an add",
         [&] {
             // The rights of user 10 are read in three steps, login, groups and roles, and the
             // check happens twice: at reads 2 to 4 and again at 13 to 15. The second comes after
             // the row is created, so a failure there leaves a bare workflow 73 and raises no
             // alert. The requests without a host item show a single check.
             RequestItems items = add;
             return set(end(items), 10);
         },
         {{0, 0, kOutcome5},
          {1, 1, kOutcome2},
          {2, 2, R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [10] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 whomId=10 comment=The rights of user [10] could not be checked: access to UMUsers.login is prohibited
)"},
          {3, 3, R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [10] could not be checked: access to UMGroups.allCapabilities is prohibited
rows: none
records:
alert condition=12 whomId=10 comment=The rights of user [10] could not be checked: access to UMGroups.allCapabilities is prohibited
)"},
          {4, 4, R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [10] could not be checked: access to UMRoles.capabilitiesBitMask is prohibited
rows: none
records:
alert condition=12 whomId=10 comment=The rights of user [10] could not be checked: access to UMRoles.capabilitiesBitMask is prohibited
)"},
          {5, 5, kOutcome6},
          {6, 7, kOutcome5},
          {8, 9, kOutcome6},
          {10, 10, R"(answer: legacy, result 0
status code 73 request 0x29: 
rows:
+ APP_ZIPWorkFlowName id=73 name=wfNew ZIPVolUnit=50 property=1:55:filer0:1:00:0:1:11:11:01:11:71:11:8 volProperty=1:12:141:11:11:12:F: flag=5 status=0 refTime=0 modified=0
records:
audit operation=0x54000089 userId=10 text=Add a snapshot workflow
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit []
  messageId=0x55000114 text=Snapshot workflow [wfNew]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot workflow [wfNew] of unit [] added.
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=11 sequence=1 text=wfNew
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=11 sequence=1
)"},
          {11, 11, kOutcome6},
          {12, 12, R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot workflow [wfNew] failed.
rows:
+ APP_ZIPWorkFlowName id=73 name=wfNew ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
records: none
)"},
          {13, 13, R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [10] could not be checked: access to UMUsers.login is prohibited
rows:
+ APP_ZIPWorkFlowName id=73 name=wfNew ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
records: none
)"},
          {14, 14, R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [10] could not be checked: access to UMGroups.allCapabilities is prohibited
rows:
+ APP_ZIPWorkFlowName id=73 name=wfNew ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
records: none
)"},
          {15, 15, R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [10] could not be checked: access to UMRoles.capabilitiesBitMask is prohibited
rows:
+ APP_ZIPWorkFlowName id=73 name=wfNew ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
records: none
)"},
          {16, 16, R"(answer: legacy, result 0
status code 73 request 0x29: 
rows:
+ APP_ZIPWorkFlowName id=73 name=wfNew ZIPVolUnit=50 property=1:55:filer0:1:00:0:1:11:11:01:11:71:11:8 volProperty=1:12:141:11:11:12:F: flag=5 status=0 refTime=0 modified=0
records:
audit operation=0x54000089 userId=10 text=Add a snapshot workflow
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitA]
  messageId=0x55000114 text=Snapshot workflow [wfNew]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot workflow [wfNew] of unit [unitA] added.
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=11 sequence=1 text=wfNew
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=11 sequence=1 text=unitA
)"},
          {17, 17, R"(answer: legacy, result 0
status code 73 request 0x29: 
rows:
+ APP_ZIPWorkFlowName id=73 name=wfNew ZIPVolUnit=50 property=1:55:filer0:1:00:0:1:11:11:01:11:71:11:8 volProperty=1:12:141:11:11:12:F: flag=5 status=0 refTime=0 modified=0
records:
audit operation=0x54000089 userId=10 text=Add a snapshot workflow
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x55000116 text=Snapshot volume unit [unitA]
  messageId=0x55000114 text=Snapshot workflow [wfNew]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot workflow [wfNew] of unit [unitA] added.
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=11 sequence=1 text=wfNew
  eventMessageId=0x4A00003F commentMessageId=0x5300009D argumentType=11 sequence=1 text=unitA
)"}}},
        {"an update",
         [&] {
             // Sent as user 1, whose rights take a single read, number 2. Reads 8, 10 and 11
             // supply the unit, client and application names for the audit; when they fail, the
             // rename still goes through with an empty name in the record.
             RequestItems items = update;
             return set(end(items));
         },
         {{0, 0, kOutcome7},
          {1, 1, kOutcome2},
          {2, 2, kOutcome3},
          {3, 3, kOutcome8},
          {4, 5, kOutcome7},
          {6, 7, kOutcome8},
          {8, 8, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=4294967303 status=0 refTime=0 modified=0
+ APP_ZIPWorkFlowName id=70 name=wfZ ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=9 status=0 refTime=0 modified=0
records:
audit operation=0x5400008A userId=1 text=Rename a snapshot workflow
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit []
  messageId=0x55000115 text=Snapshot workflow [wfA] renamed to [wfZ]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot workflow [wfA] renamed to [wfZ].
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=11 sequence=1 text=wfA
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=11 sequence=1 text=wfZ
)"},
          {9, 9, kOutcome8},
          {10, 10, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=4294967303 status=0 refTime=0 modified=0
+ APP_ZIPWorkFlowName id=70 name=wfZ ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=9 status=0 refTime=0 modified=0
records:
audit operation=0x5400008A userId=1 text=Rename a snapshot workflow
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitA]
  messageId=0x55000115 text=Snapshot workflow [wfA] renamed to [wfZ]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot workflow [wfA] renamed to [wfZ].
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=11 sequence=1 text=wfA
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=11 sequence=1 text=wfZ
)"},
          {11, 11, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=4294967303 status=0 refTime=0 modified=0
+ APP_ZIPWorkFlowName id=70 name=wfZ ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=9 status=0 refTime=0 modified=0
records:
audit operation=0x5400008A userId=1 text=Rename a snapshot workflow
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x55000116 text=Snapshot volume unit [unitA]
  messageId=0x55000115 text=Snapshot workflow [wfA] renamed to [wfZ]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot workflow [wfA] renamed to [wfZ].
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=11 sequence=1 text=wfA
  eventMessageId=0x4A00003F commentMessageId=0x5300009E argumentType=11 sequence=1 text=wfZ
)"}}},
        {"a delete",
         [&] {
             // Reads 9 to 12 stop the delete with nothing changed, while 13 to 15 have no visible
             // effect. The later name reads, 16 and 17, cost the audit a name but do not bring the
             // workflow back.
             RequestItems items = removal;
             return set(end(items));
         },
         {{0, 0, kOutcome1},
          {1, 1, kOutcome2},
          {2, 2, kOutcome3},
          {3, 3, kOutcome4},
          {4, 5, kOutcome1},
          {6, 7, kOutcome4},
          {8, 8, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=4294967303 status=0 refTime=0 modified=0
records:
audit operation=0x5400008C userId=1 text=Delete a snapshot workflow
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit []
  messageId=0x55000114 text=Snapshot workflow [wfA]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot workflow [wfA] deleted.
  eventMessageId=0x4A00003F commentMessageId=0x530000A0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A0 argumentType=11 sequence=1 text=wfA
)"},
          {9, 12, kOutcome4},
          {13, 15, kOutcome1},
          {16, 16, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=4294967303 status=0 refTime=0 modified=0
records:
audit operation=0x5400008C userId=1 text=Delete a snapshot workflow
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitA]
  messageId=0x55000114 text=Snapshot workflow [wfA]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot workflow [wfA] deleted.
  eventMessageId=0x4A00003F commentMessageId=0x530000A0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A0 argumentType=11 sequence=1 text=wfA
)"},
          {17, 17, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property=1:55:filer16:mount.sh -o "ro"1:55:filer9:umount.sh1:21:11:21:01:22:102:201:22:111:0 volProperty=1:22:122:131:21:31:41:22:D:4:E:\tx flag=4294967303 status=0 refTime=0 modified=0
records:
audit operation=0x5400008C userId=1 text=Delete a snapshot workflow
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x55000116 text=Snapshot volume unit [unitA]
  messageId=0x55000114 text=Snapshot workflow [wfA]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot workflow [wfA] deleted.
  eventMessageId=0x4A00003F commentMessageId=0x530000A0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000A0 argumentType=11 sequence=1 text=wfA
)"}}},
        {"the full list",
         [] { return get(1); },
         {{0, 0, R"(answer: legacy, result 0
items type 1138
  15011 WorkflowName: F\x00\x00\x00wfA
  15001 AssocSnapshotSubclient: 2\x00\x00\x00unitA
  15013 WorkflowFlags: \x07\x00\x00\x00 (7)
  15014 WorkflowMountHost: \x05\x00\x00\x00filer
  15015 WorkflowMountCommand: mount.sh -o "ro"
  15016 WorkflowUnmountHost: \x05\x00\x00\x00filer
  15017 WorkflowUnmountCommand: umount.sh
  15012 WorkflowOperation: \x01\x00\x00\x00\n\x00\x00\x00\x0B\x00\x00\x00
  15018 WorkflowVolume: \x0C\x00\x00\x00\x03\x00\x00\x00D:
  15018 WorkflowVolume: \r\x00\x00\x00\x04\x00\x00\x00E:\tx
  15012 WorkflowOperation: \x02\x00\x00\x00\x14\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x00\x00\x00\x00 (0)
  15011 WorkflowName: G\x00\x00\x00wfB
  15001 AssocSnapshotSubclient: 2\x00\x00\x00unitA
  15013 WorkflowFlags: \x00\x00\x00\x00 (0)
  15014 WorkflowMountHost: \x00\x00\x00\x00 (0)
  15015 WorkflowMountCommand: 
  15016 WorkflowUnmountHost: \x00\x00\x00\x00 (0)
  15017 WorkflowUnmountCommand: 
  2052 End: \x00\x00\x00\x00 (0)
end type 1138
rows: none
records: none
)"},
          {1, 1, kOutcome2},
          {2, 2, R"(answer: legacy, result 0
status code 0: The snapshot workflows of the client could not be listed.
rows: none
records: none
)"},
          {3, 3, kOutcome9},
          {4, 5, R"(answer: legacy, result 0
status code 0: The snapshot workflow [wfA] could not be read.
rows: none
records: none
)"},
          {6, 6, kOutcome9},
          {7, 8, R"(answer: legacy, result 0
status code 0: The snapshot workflow [wfB] could not be read.
rows: none
records: none
)"}}},
    };
    // For the full list, each workflow takes three reads, 3 to 5 for wfA and 6 to 8 for wfB. A
    // failure at the second workflow discards the first one too: the reply is a bare status and
    // not a partial list. In the expected items, ids print as characters where they can, so "F" is
    // 70 and "G" is 71.
    for (const auto& c : cases) {
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                // Passed as a function because the request has to be repeated for each denied
                // read. The answer is rendered as in the write test, with the changed rows and
                // records compared alongside it.
                const LegacyAnswer answer = c.run();
                return legacyAnswerText(answer.result, answer.reply);
            },
            c.outcomes);
    }
}

}  // namespace snapshot_workflows_test
