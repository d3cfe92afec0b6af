// The older console's snapshot workflows: the list and the set request.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/stores/SnapshotVolWorkFlow.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/snapshots/SnapshotVolumeWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace snapshot_workflows_test {

using Lines = std::vector<std::string>;
using Answer = std::pair<long long, std::string>;

struct MsgGetWorkflows {
    uint32_t requestValue[2];
    uint32_t unused, clientId, unusedToo, detail;
};

class SnapshotWorkflows : public SnapshotVolumeWorld {
protected:
    void SetUp() override {
        SnapshotVolumeWorld::SetUp();
        // Workflow 70 in full: two operation entries (the first of type 1) and two volumes.
        SnapshotVolWorkFlow workflow(70);
        ASSERT_EQ(workflow.lookup(), 0);
        workflow.setFlags(0x100000007ULL);
        workflow.setMountHostId(5);
        workflow.setMountHostName("filer");
        workflow.setMountCommand("mount.sh -o \"ro\"");
        workflow.setUnmountHostId(5);
        workflow.setUnmountHostName("filer");
        workflow.setUnmountCommand("umount.sh");
        workflow.setWorkFlowOperation({1, 2}, {}, {10, 20}, {11, 0});
        workflow.setSnapshotVolumeInfo({12, 13}, {3, 4}, {"D:", "E:\tx"});
        ASSERT_EQ(workflow.update(), 0);
    }
    static LegacyAnswer get(uint32_t detail, uint32_t session = kOpenSession) {
        Envelope envelope;
        envelope.console(1, session);
        envelope.record(MsgGetWorkflows{{}, 0, 5, 0, detail});
        return callLegacy("onMsgGetWorkflows", envelope);
    }
    static LegacyAnswer set(const RequestItems& items, uint32_t user = 1, uint32_t session = kOpenSession) {
        return callConsoleItems("onMsgSetWorkflow", items, user, session);
    }
    // Items 8515, the unit and the workflow, and 4001 when `operation` is not 0.
    static RequestItems workflow(uint32_t operation, uint32_t id, const std::string& name, uint32_t unit = kUnit,
                                 const std::string& unitName = "unitA") {
        RequestItems items = request(0, Item::AssocSnapshotSubclient, unit, unitName);
        items.numbered(itemId(Item::WorkflowName), id, name);
        if (operation) items.u32(itemId(Item::Operation), operation);
        return items;
    }
    static RequestItems& host(RequestItems& items, ItemId item, uint32_t clientId, const std::string& name) {
        return items.numbered(itemId(item), clientId, name);
    }
    static RequestItems& volume(RequestItems& items, uint32_t first, uint32_t second, const std::string& name) {
        std::string payload(8, '\0');
        std::memcpy(payload.data(), &first, 4);
        std::memcpy(payload.data() + 4, &second, 4);
        payload += name;
        return items.add(itemId(Item::WorkflowVolume), payload.data(), static_cast<uint32_t>(payload.size()));
    }
    static Lines workflowItems(uint32_t workflowId) {
        Lines lines = described(get(1).reply);
        Lines of;
        bool in = false;
        for (const std::string& line : lines) {
            if (line.rfind("15011 ", 0) == 0) in = line.rfind("15011 " + std::to_string(workflowId) + " ", 0) == 0;
            if (in) of.push_back(line);
        }
        return of;
    }
};

TEST_F(SnapshotWorkflows, ListedByNameOrInFullTheVolumesAfterTheirOperation) {
    sql("UPDATE APP_ZIPWorkFlowName SET status = 4 WHERE id = 71");
    EXPECT_EQ(described(get(0).reply), (Lines{"15011 70 wfA", "2052 0"}));  // 72 is client 6's
    EXPECT_EQ(workflowItems(70), (Lines{"15011 70 wfA", "15001 50 unitA", "15013 7", "15014 5 filer",
                                        "15015 mount.sh -o \"ro\"", "15016 5 filer", "15017 umount.sh", "15012 1 10 11",
                                        "15018 12 3 D:", "15018 13 4 E:\tx", "15012 2 20 0", "2052 0"}));
    EXPECT_TRUE(get(1).reply.ended());
}

TEST_F(SnapshotWorkflows, AGetNamingNoWorkflowOrOfAClosedSessionIsNotListed) {
    EXPECT_EQ(statusOf(get(2)), (Answer{0, text(Msg::RequestItemMissingOrInvalid)}));
    EXPECT_FALSE(get(2).reply.ended());
    EXPECT_TRUE(get(1, kClosedSession).reply.empty());
}

TEST_F(SnapshotWorkflows, AnAddAnswersTheNewIdAndStoresWhatTheItemsSaid) {
    RequestItems items = workflow(1, 0, "wfNew");
    numbers(items, Item::WorkflowOperation, {1, 7, 8});
    numbers(items, Item::WorkflowOperation, {3, 9});  // eight bytes: list four gets 0
    numbers(items, Item::WorkflowFlags, {5});
    host(items, Item::WorkflowMountHost, 5, "filer");
    items.text(itemId(Item::WorkflowMountCommand), "mount");
    host(items, Item::WorkflowUnmountHost, 0, "");
    items.text(itemId(Item::WorkflowUnmountCommand), "");
    volume(items, 14, 1, "F:");
    EXPECT_EQ(statusOf(set(end(items), 10)), (Answer{73, ""}));
    EXPECT_EQ(workflowItems(73), (Lines{"15011 73 wfNew", "15001 50 unitA", "15013 5", "15014 5 filer", "15015 mount",
                                        "15016 0", "15017", "15012 1 7 8", "15018 14 1 F:", "15012 3 9 0", "2052 0"}));
    EXPECT_EQ(audits(), (Lines{"54000089 [0x550000CA (filer)] [0x550000CE (Snapshot Volume)] [Snapshot volume unit "
                               "[unitA]] [Snapshot workflow [wfNew]]"}));
    EXPECT_EQ(alerts(), (Lines{"3021/7 5300009D:wfNew:unitA"}));
}

// An item the request does not know is passed over: what follows it is
// stored as without it.
TEST_F(SnapshotWorkflows, AnItemOfAnotherRequestIsPassedOver) {
    RequestItems items = workflow(1, 0, "wfOther");
    numbers(items, Item::WorkflowFlags, {5});
    items.u32(9999, 7);  // no item of this request
    items.text(itemId(Item::WorkflowMountCommand), "mount");
    EXPECT_EQ(statusOf(set(end(items), 10)), (Answer{73, ""}));
    EXPECT_EQ(workflowItems(73), (Lines{"15011 73 wfOther", "15001 50 unitA", "15013 5", "15014 0", "15015 mount",
                                        "15016 0", "15017", "2052 0"}));
}

TEST_F(SnapshotWorkflows, AnUpdateRenamesOrRecordsAnUpdate) {
    struct Case {
        const char* name;
        std::string workflowName;
        Lines audits, alerts;
    };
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
        forgetRecords();
        RequestItems items = workflow(3, 70, c.workflowName);
        numbers(items, Item::WorkflowFlags, {9});
        EXPECT_EQ(statusOf(set(end(items))), (Answer{1, ""}));
        EXPECT_EQ(workflows(), (Lines{"70:wfZ:50", "71:wfB:50", "72:wfForeign:60"}));
        EXPECT_EQ(workflowItems(70).at(2), "15013 9");
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(alerts(), c.alerts);
    }
}

TEST_F(SnapshotWorkflows, ADeleteIsRefusedWhileABackupOfTheUnitRuns) {
    sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (90, 2)");
    sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (90, 2, 41)");
    RequestItems refused = workflow(2, 70, "wfA");
    EXPECT_EQ(statusOf(set(end(refused))), (Answer{0, text(Msg::SnapshotWorkflowBackupRunning, {"wfA"})}));
    EXPECT_EQ(workflows(), (Lines{"70:wfA:50", "71:wfB:50", "72:wfForeign:60"}));
    EXPECT_TRUE(audits().empty());
    sql("DELETE FROM JMJobInfo");
    {
        // A delete whose commit fails keeps the workflow and records nothing.
        const FailingCommit failing;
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
    EXPECT_EQ(alerts(), (Lines{"3021/7 530000A0:wfA"}));
}

TEST_F(SnapshotWorkflows, RequestsOutOfOrderOutOfRightsOrOfAnotherUnitAreRefusedOnce) {
    auto ended = [](RequestItems items) { return end(items); };
    RequestItems flagsFirst = workflow(0, 70, "wfA");
    numbers(flagsFirst, Item::WorkflowFlags, {1});
    RequestItems otherHost = workflow(3, 70, "wfA");
    host(otherHost, Item::WorkflowUnmountHost, 6, "other");
    RequestItems failedSetter = workflow(2, 70, "wfA");
    numbers(failedSetter, Item::WorkflowFlags, {1});
    RequestItems tooLong = workflow(3, 70, "wfA");
    const std::string command(2048, 'c');
    tooLong.text(itemId(Item::WorkflowMountCommand), command);
    RequestItems anotherAfterOperation = workflow(2, 70, "wfA");
    anotherAfterOperation.numbered(itemId(Item::WorkflowName), 72, "wfForeign");
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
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
        if (c.answer.second.empty())
            EXPECT_FALSE(answer.second.empty());
        else
            EXPECT_EQ(answer.second, c.answer.second);
        EXPECT_EQ(workflows(), (Lines{"70:wfA:50", "71:wfB:50", "72:wfForeign:60"}));
        EXPECT_EQ(workflowItems(70).at(2), "15013 7");
        EXPECT_TRUE(audits().empty());
    }
    EXPECT_TRUE(set(ended(workflow(1, 0, "wfX")), 1, kClosedSession).reply.empty());
}

TEST_F(SnapshotWorkflows, PropertiesThatDoNotFitTheirColumnAreRefusedWhole) {
    SnapshotVolWorkFlow workflow(71);
    ASSERT_EQ(workflow.lookup(), 0);
    workflow.setMountCommand(std::string(1500, 'm'));
    workflow.setUnmountCommand(std::string(600, 'u'));
    EXPECT_EQ(workflow.update(), kEntityBadValue);
    EXPECT_EQ(number("SELECT length(property) FROM APP_ZIPWorkFlowName WHERE id = 71"), 0);
    // Nothing is held before the workflow is read or created.
    EXPECT_EQ(SnapshotVolWorkFlow(71).setMountCommand("x"), kEntityNotFound);
}

}  // namespace snapshot_workflows_test
