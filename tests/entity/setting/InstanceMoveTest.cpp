/*
 * Sends requests that move an instance's rows from one client to another and compares the database
 * before and after. A small description of the move is turned into items, the handler's replies
 * are reduced to status and text, and row snapshots show what was changed. One test follows a
 * successful move through subclients, task associations and the work queue; the others expect no
 * changed row after a refusal, an unaccepted item or a closed session.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstanceMove.h"
#include "tests/support/DeletionFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace instance_move_test {

using Statuses = std::vector<std::pair<uint32_t, std::string>>;

const uint32_t kInstanceItem = itemId(Item::InstanceEntry), kAgentItem = itemId(Item::AgentEntry),
               kDestinationItem = itemId(Item::MoveDestinationClient), kLineItem = itemId(Item::MoveInstanceLine);
const std::string kFailed = "Operation Failed";

struct Move {
    std::string instance;
    uint32_t appType;
    std::string destination;
    std::vector<std::string> lines;
};

// An empty text or a zero type leaves its item out, so one structure can describe both a full
// request and one that lacks a part.
RequestItems moveItems(const Move& move) {
    RequestItems items;
    if (!move.instance.empty()) items.numbered(kInstanceItem, 0, move.instance);
    if (move.appType) items.u32(kAgentItem, move.appType);
    if (!move.destination.empty()) items.numbered(kDestinationItem, 0, move.destination);
    for (const std::string& line : move.lines) items.numbered(kLineItem, 0, line);
    return items;
}

class InstanceMoveTest : public DeletionFixture {
protected:
    // Rows of beta's Oracle instance (agent 3) by client: {on alpha, on beta}.
    static std::pair<long long, long long> instanceRows() {
        const std::string where = " WHERE appTypeId = 22 AND instance = 104";
        return {number("SELECT COUNT(*) FROM APP_Application" + where + " AND clientId = 5"),
                number("SELECT COUNT(*) FROM APP_Application" + where + " AND clientId = 6")};
    }
};

TEST_F(InstanceMoveTest, MovesOnlyTheInstancesRows) {
    // Task 930 is tied to the moved instance and must follow it; task 931 is tied to another
    // instance of the same agent and must stay on beta.
    sql("INSERT INTO TM_AssocEntity (taskId, clientId, appTypeId, instanceId) VALUES (930, 6, 22, 104), "
        "(931, 6, 22, 1)");
    ASSERT_EQ(instanceRows(), std::make_pair(0LL, 4LL));
    RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(statuses(control("onMsgMoveInstance", moveItems({"instance-3", 22, "alpha", {"beta", "b", "c"}}))),
              (Statuses{{1, ""}}));
    RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_EQ(instanceRows(), std::make_pair(4LL, 0LL));
    EXPECT_EQ(number("SELECT COUNT(*) FROM TM_AssocEntity WHERE instanceId = 104 AND clientId = 5"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TM_AssocEntity WHERE taskId = 931 AND clientId = 6"), 1);
    for (unsigned long client : {kAlpha, kBeta})
        EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue WHERE token = 4 AND clientId = ?1", {client}), 1);
    // The pairs are rows removed and rows added, so a changed row counts on both sides: four
    // subclients give {4, 4}, and two new queue entries, one per client, give {0, 2}.
    EXPECT_EQ(counts(changes),
              (Counts{{"APP_Application", {4, 4}}, {"TM_AssocEntity", {1, 1}}, {"APP_WorkQueue", {0, 2}}}))
        << changes.describe();
}

TEST_F(InstanceMoveTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        Move move;
        std::string text;
        uint32_t user = kAdmin;
    };
    const Case cases[] = {
        {"no agent type", {"instance-3", 0, "alpha", {}}, kFailed},
        {"no instance name", {"", 22, "alpha", {}}, kFailed},
        {"no destination", {"instance-3", 22, "", {}}, kFailed},
        {"unknown destination", {"instance-3", 22, "gamma", {}}, kFailed},
        {"unknown instance", {"instance-9", 22, "alpha", {}}, kFailed},
        {"destination lacks the agent (marked deleted)", {"instance-2", 33, "alpha", {}}, kFailed},
        {"destination has the name", {"<default>", 22, "alpha", {"beta"}}, kFailed},
        {"on several clients, no source named", {"<default>", 22, "alpha", {}}, kFailed},
        {"already on the destination", {"instance-3", 22, "beta", {}}, kFailed},
        {"no right on the clients", {"instance-3", 22, "alpha", {}}, "", kAlice},
    };
    // One snapshot around all cases: a refusal that changed anything shows in it.
    RowSnapshot before = RowSnapshot::take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Statuses replies = statuses(control("onMsgMoveInstance", moveItems(c.move), c.user));
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].first, 0u);
        // An empty expected text stands for some text, whatever it says; the rights refusal uses
        // it.
        if (c.text.empty())
            EXPECT_FALSE(replies[0].second.empty());
        else
            EXPECT_EQ(replies[0].second, c.text);
    }
    RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

TEST_F(InstanceMoveTest, AnUnacceptedItemIsAnsweredOnceAndMovesNothing) {
    expectRefusedUnchanged(
        [&] {
            RequestItems request;
            // The foreign item comes ahead of a request that is otherwise complete, so the refusal
            // is due to this item and not to a missing one.
            request.u32(itemId(Item::SubclientEntry), 7);
            request.numbered(kInstanceItem, 0, "instance-3").u32(kAgentItem, 22).numbered(kDestinationItem, 0, "alpha");
            return control("onMsgMoveInstance", request);
        },
        "Invalid Parameter. Consult voVizU log.");
}

TEST_F(InstanceMoveTest, AClosedSessionIsNotAnswered) {
    // Two things are checked: no reply is sent, and the otherwise valid move leaves the rows as
    // they were.
    RowSnapshot before = RowSnapshot::take();
    EXPECT_TRUE(
        statuses(control("onMsgMoveInstance", moveItems({"instance-3", 22, "alpha", {}}), kAdmin, kClosedSession))
            .empty());
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
}

}  // namespace instance_move_test
