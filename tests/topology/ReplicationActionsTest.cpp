#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/ReplicationSets.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "platform/crypto/Kzc.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/services/KZFLRClientApi.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplicationFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/topology/EachReadDenied.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace replication_actions_test {

const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

constexpr unsigned long kSet = 20, kOtherSet = 40;

// One group: a set, a pair (0: the whole set) and an action.
struct Group {
    uint32_t set, pair, action;
};

PeerReply answered(uint32_t status) {
    return ClientPeer::single(KZFLRClientApi::kReplicationAction + 1, ClientPeer::be32(status));
}

class ReplicationActions : public ReplicationFixture {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        ReplicationFixture::SetUp();
        replicationSet(kSet, kWindowsDestination, "winset");
        replicationSet(kOtherSet, kWindowsDestination, "otherset");
        // Pairs of the set in the states new (0), stopped (6), 8 and running (2);
        // a hidden one and a deleted one.
        const int states[] = {0, 6, 8, 2, 2, 2};
        for (int i = 0; i < 6; ++i) {
            pair(201 + i, kSet, "C:\\p" + std::to_string(i), "D:\\p" + std::to_string(i));
            FileReplicationSubClient(201 + i).setPairState(states[i]);
        }
        FileReplicationSubClient hidden(205);
        hidden.lookup();
        hidden.setHidden();
        hidden.update();
        sql("UPDATE APP_Application SET subclientStatus = subclientStatus | 4 WHERE id = 206");
        pair(401, kOtherSet, "E:\\x", "F:\\x");
        publishPeer(peer);
        peer.on(KZFLRClientApi::kReplicationAction, {answered(0)});
    }

    static Reply send(const std::vector<Group>& groups, uint32_t user = kAdmin) {
        RequestItems items;
        items.u32(itemId(Item::SubclientAppType), 84);
        for (const Group& group : groups) {
            items.u32(itemId(Item::BackupSetRename), group.set);
            if (group.pair) items.u32(itemId(Item::SubclientId), group.pair);
            items.u32(itemId(Item::ReplicationAction), group.action).add(itemId(Item::End), "", 0);
        }
        return callLegacyItems("OnMsgReplicationSetAction", items, user, kOpenSession).reply;
    }
    // The request states of the set's pairs 201 to 206, -1 where none is stored.
    static std::vector<long long> requestStates() {
        std::vector<long long> states;
        for (long long id = 201; id <= 206; ++id)
            states.push_back(
                number("SELECT coalesce((SELECT intVal FROM APP_ScReplicationPair WHERE pairId = ?1 AND "
                       "propType = 3 AND modified = 0), -1)",
                       {id}));
        return states;
    }
    // The actions the client was asked for since `from`: "set/pair action".
    std::vector<std::string> calls(size_t from = 0) const {
        std::vector<std::string> out;
        const std::vector<PeerMessage> received = peer.received();
        for (size_t i = from; i < received.size(); ++i) {
            const std::string& p = received[i].payload;
            if (received[i].messageType != KZFLRClientApi::kReplicationAction || p.size() < 16) continue;
            auto at = [&](size_t offset) {
                uint32_t v = 0;
                for (size_t b = 0; b < 4; ++b) v = (v << 8) | static_cast<unsigned char>(p[offset + b]);
                return std::to_string(v);
            };
            out.push_back(at(4) + "/" + at(8) + " " + at(12));
        }
        return out;
    }

    ClientPeer peer;
};

TEST_F(ReplicationActions, SetLevelActionsPassOverIdleAndHiddenPairsAndCallTheSet) {
    struct Case {
        const char* what;
        uint32_t action;
        std::vector<long long> states;
        std::vector<std::string> calls;
    } cases[] = {
        {"pause skips new and stopped pairs", 1, {-1, -1, 3, 3, -1, -1}, {"20/0 2"}},
        {"resume skips state 8 too", 2, {-1, -1, 3, 5, -1, -1}, {"20/0 3"}},
        {"start reaches every visible pair", 0, {1, 1, 1, 1, -1, -1}, {"20/0 1"}},
        {"stop", 3, {6, 6, 6, 6, -1, -1}, {"20/0 4"}},
        {"a code above 7 records and calls nothing", 9, {6, 6, 6, 6, -1, -1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t seen = peer.received().size();
        EXPECT_EQ(statusRecord(send({{kSet, 0, c.action}})), "1 ");
        EXPECT_EQ(requestStates(), c.states);
        EXPECT_EQ(calls(seen), c.calls);
    }
}

// A set of three hundred pairs more in every state, some hidden, deleted,
// uninstalled or pseudo: each set action in turn stores the request states
// and answers the statuses it did when each pair was looked up on its own
// (their digest).
TEST_F(ReplicationActions, SetActionsOnASeededSetStoreAsBefore) {
    constexpr unsigned long kLargeSet = 60;
    replicationSet(kLargeSet, kWindowsDestination, "largeset");
    for (unsigned long id = 1000; id < 1300; ++id) {
        pair(id, kLargeSet, "C:\\s" + std::to_string(id), "D:\\s" + std::to_string(id));
        FileReplicationSubClient listed(id);
        listed.setPairState(static_cast<int>(id % 9));
        if (id % 23 == 0) {
            listed.lookup();
            listed.setHidden();
            listed.update();
        }
    }
    sql("UPDATE APP_Application SET subclientStatus = subclientStatus | 4 WHERE id BETWEEN 1000 AND 1299 AND "
        "id % 29 = 0");
    std::string outcome;
    for (uint32_t action : {1u, 2u, 0u, 3u, 4u, 5u, 7u}) {
        outcome += "\n" + std::to_string(action) + ": " + statusRecord(send({{kLargeSet, 0, action}}));
        for (const std::string& value :
             column("SELECT pairId || '/' || propType || '=' || ifnull(intVal, '') || ',' || "
                    "ifnull(stringVal, '') FROM APP_ScReplicationPair WHERE pairId BETWEEN 1000 AND 1299 AND "
                    "modified = 0 AND propType NOT IN (10001, 10002) ORDER BY pairId, propType"))
            outcome += " " + value;
    }
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(outcome)), "f629eacecc21b9457fc2ea8dec313d06b607cb14421df7f0dbd69e229dd2a41b")
        << outcome.substr(0, 3000);
}

TEST_F(ReplicationActions, PairLevelActionsStoreEvenOnStoppedOrDeletedPairs) {
    EXPECT_EQ(statusRecord(send({{kSet, 202, 1}, {kSet, 206, 2}, {kSet, 203, 4}, {kSet, 201, 7}})), "1 ");
    EXPECT_EQ(requestStates(), (std::vector<long long>{1, 3, -1, -1, -1, 5}));
    int state = 0;
    FileReplicationSubClient(203).getPairState(state);
    EXPECT_EQ(state, 6);
    EXPECT_EQ(number("SELECT intVal FROM APP_ScReplicationPair WHERE pairId = 201 AND propType = 7 AND modified = 0"),
              -1);
    EXPECT_EQ(number("SELECT intVal FROM APP_ScReplicationPair WHERE pairId = 201 AND propType = 6 AND modified = 0"),
              1);
    // The forced stop makes no call.
    EXPECT_EQ(calls(), (std::vector<std::string>{"20/202 2", "20/206 3", "20/201 1"}));
}

// Each write of an action is logged before it is made; the sub-state of the
// optimized position reset (7) is logged, that of the plain one (5) is not.
TEST_F(ReplicationActions, StateWritesAreLoggedInTheirOrder) {
    const std::string start = "setRequestState(FLR_STATE_START_PENDING for Pair [201]";
    const std::string usn = "setLastUSNreceived to -1 for Pair [201]";
    const std::string plain = "setIsOptimizedState to false for Pair [201]";
    const std::string optimized = "setIsOptimizedState to true for Pair [201]";
    const struct {
        unsigned long action;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {start, plain}},
        {3, {"setRequestState(FLR_STATE_STOPPED for Pair [201]"}},
        {4, {"Forcefully setPairState(FLR_STATE_STOPPED for Pair [201]"}},
        {5, {start, usn, plain}},
        {6, {start, optimized}},
        {7, {start, usn, "setPairSubState to 1 for Pair [201]", optimized}},
        {8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        EvLogCapture log;
        char errorText[1024] = {};
        WholeApp whole;
        TopologyHandlers& manager = TopologyHandlers::of(whole.app());
        EXPECT_TRUE(manager.saveStateChangeInDb(201, c.action, errorText, 0));
        std::vector<std::string> lines;
        for (const EvLogLine& line : log.lines())
            if (line.tag == "EvAppMgr::saveStateChangeInDb") lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(ReplicationActions, AnOutOfBandPairInALaterGroupStopsTheCallsButKeepsEarlierStates) {
    FileReplicationSubClient(201).setOutOfBandSyncState(1);
    const Reply reply = send({{kSet, 206, 1}, {kSet, 0, 0}});
    EXPECT_EQ(statusRecord(reply),
              "10 This replication pair is configured for out-of-band Sync. Cannot start Replication. Please enable "
              "incremental sync and try again.");
    EXPECT_EQ(requestStates(), (std::vector<long long>{-1, -1, -1, -1, -1, 3}));
    EXPECT_TRUE(calls().empty());
}

TEST_F(ReplicationActions, StartErrorsAreReportedAndOnlyTheUnreachedServiceStopsTheCalls) {
    struct Case {
        const char* what;
        uint32_t firstAnswer;
        std::vector<std::string> calls;
        const char* status;
    } cases[] = {
        {"a refusal lets the next start go",
         Msg::GUIMSG_FLR_CONFIG_FAILED,
         {"20/201 1", "20/202 1"},
         "4 Failed to configure Replication Set."},
        {"the unreached service stops",
         Msg::GUIMSG_FLR_FAIL_NOTIFY_CLIENT,
         {"20/201 1"},
         "4 Changes have been saved to the Rarazize Database, but the Replication Service could not be reached for "
         "notification of changes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        peer.onEach(KZFLRClientApi::kReplicationAction, {{answered(c.firstAnswer)}, {answered(0)}});
        const size_t seen = peer.received().size();
        EXPECT_EQ(statusRecord(send({{kSet, 201, 0}, {kSet, 202, 0}})), c.status);
        EXPECT_EQ(calls(seen), c.calls);
    }
}

TEST_F(ReplicationActions, MalformedOrForeignGroupsAreRefusedBeforeAnyWrite) {
    struct Case {
        const char* what;
        RequestItems items;
        uint32_t user;
    } cases[] = {
        {"a group without an action",
         RequestItems().u32(itemId(Item::BackupSetRename), kSet).add(itemId(Item::End), "", 0), kAdmin},
        {"a group with two pairs",
         RequestItems()
             .u32(itemId(Item::BackupSetRename), kSet)
             .u32(itemId(Item::SubclientId), 201)
             .u32(itemId(Item::SubclientId), 202)
             .u32(itemId(Item::ReplicationAction), 3)
             .add(itemId(Item::End), "", 0),
         kAdmin},
        {"a pair of another set",
         RequestItems()
             .u32(itemId(Item::SubclientAppType), 84)
             .u32(itemId(Item::BackupSetRename), kSet)
             .u32(itemId(Item::SubclientId), 401)
             .u32(itemId(Item::ReplicationAction), 3)
             .add(itemId(Item::End), "", 0),
         kAdmin},
        {"a caller without rights",
         RequestItems()
             .u32(itemId(Item::SubclientAppType), 84)
             .u32(itemId(Item::BackupSetRename), kSet)
             .u32(itemId(Item::ReplicationAction), 3)
             .add(itemId(Item::End), "", 0),
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = callLegacyItems("OnMsgReplicationPairAction", c.items, c.user, kOpenSession).reply;
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), 0u);
        EXPECT_EQ(requestStates(), (std::vector<long long>(6, -1)));
    }
    EXPECT_TRUE(calls().empty());
}

// A set or a pair between the steps of an out-of-band sync refuses the
// action that names it: nothing is stored and the client is not called.
TEST_F(ReplicationActions, ASetOrPairBetweenOutOfBandStepsRefusesTheAction) {
    const struct {
        const char* what;
        std::function<void()> world;
        Group group;
        std::string outcome;
    } cases[] = {
        {"the set, for a set action",
         [] { FileReplicationBackupSet(kSet).setOutOfBandSyncState(1); },
         {kSet, 0, 1},
         R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \n\x00\x00\x00This replication pair is configured for out-of-band Sync. Cannot start Replication. Please enable incremental sync and try again.
end type 1024 request 0x4D
rows: none
records: none
log:
error EvAppMgr::OnMsgReplicationPairAction: Cannot start operation. \n
)"},
        {"the set, for a pair action", [] {}, {kSet, 204, 1}, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \n\x00\x00\x00This replication pair is configured for out-of-band Sync. Cannot start Replication. Please enable incremental sync and try again.
end type 1024 request 0x4D
rows: none
records: none
log:
error EvAppMgr::OnMsgReplicationPairAction: Cannot start operation. \n
)"},
        {"the pair, for its own action",
         [] {
             FileReplicationBackupSet(kSet).setOutOfBandSyncState(0);
             FileReplicationSubClient(204).setOutOfBandSyncState(1);
         },
         {kSet, 204, 1},
         R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \n\x00\x00\x00This replication pair is configured for out-of-band Sync. Cannot start Replication. Please enable incremental sync and try again.
end type 1024 request 0x4D
rows: none
records: none
log:
error EvAppMgr::OnMsgReplicationPairAction: Cannot start operation. \n
)"},
        {"another state of the pair lets the action go",
         [] { FileReplicationSubClient(204).setOutOfBandSyncState(2); },
         {kSet, 204, 1},
         R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
end type 1024 request 0x4D
rows:
+ APP_ScReplicationPair pairId=204 propType=3 created=<time> modified=0 intVal=3 stringVal=NULL
records: none
call 20/204 2
)"},
    };
    for (const auto& c : cases) {
        c.world();
        const size_t seen = peer.received().size();
        RequestItems items;
        items.u32(itemId(Item::SubclientAppType), 84).u32(itemId(Item::BackupSetRename), c.group.set);
        if (c.group.pair) items.u32(itemId(Item::SubclientId), c.group.pair);
        items.u32(itemId(Item::ReplicationAction), c.group.action).add(itemId(Item::End), "", 0);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = callLegacyItems("OnMsgReplicationSetAction", items, kAdmin, kOpenSession);
        std::string outcome =
            outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
        for (const std::string& call : calls(seen)) outcome += "call " + call + "\n";
        EXPECT_EQ(outcome, c.outcome) << c.what;
    }
}

// A set action and a pair action with each of their reads denied in turn.
TEST_F(ReplicationActions, EachReadDeniedInTurn) {
    const std::string kOutcome1 = R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
end type 1024 request 0x4D
rows:
+ APP_ScReplicationPair pairId=203 propType=3 created=<time> modified=0 intVal=6 stringVal=NULL
records: none
)";
    const std::string kOutcome2 = R"(answer: legacy, result 0
no reply
rows: none
records: none
)";
    const std::string kOutcome3 = R"(answer: legacy, result 0
status code 0 request 0x4D: Failed to configure Replication Set.
rows: none
records: none
)";
    const std::string kOutcome4 = R"(answer: legacy, result 0
status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 appTypeId=84 whomId=1 comments=Permission denied: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x5300011A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011A argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)";
    const std::string kOutcome5 = R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x00\x00\x00\x00Failed to configure Replication Set.
end type 1024 request 0x4D
rows: none
records: none
)";
    const std::string kOutcome6 = R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x01\x00\x00\x00 (1)
end type 1024 request 0x4D
rows:
+ APP_ScReplicationPair pairId=203 propType=3 created=<time> modified=0 intVal=3 stringVal=NULL
+ APP_ScReplicationPair pairId=204 propType=3 created=<time> modified=0 intVal=3 stringVal=NULL
records: none
)";
    const struct {
        const char* what;
        std::vector<Group> groups;
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"a set's pause",
         {{kSet, 0, 1}},
         {{0, 0, kOutcome6},
          {1, 1, kOutcome2},
          {2, 5, kOutcome3},
          {6, 6, kOutcome4},
          {7, 10, kOutcome6},
          {11, 15, kOutcome5},
          {16, 16, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x00\x00\x00\x00Failed to configure Replication Set.
end type 1024 request 0x4D
rows:
+ APP_ScReplicationPair pairId=204 propType=3 created=<time> modified=0 intVal=3 stringVal=NULL
records: none
)"},
          {17, 17, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x00\x00\x00\x00Failed to configure Replication Set.
end type 1024 request 0x4D
rows:
+ APP_ScReplicationPair pairId=203 propType=3 created=<time> modified=0 intVal=3 stringVal=NULL
records: none
)"},
          {18, 18, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x04\x00\x00\x00Changes have been saved to the Rarazize Database, but the Replication Service could not be reached for notification of changes.
end type 1024 request 0x4D
rows:
+ APP_ScReplicationPair pairId=203 propType=3 created=<time> modified=0 intVal=3 stringVal=NULL
+ APP_ScReplicationPair pairId=204 propType=3 created=<time> modified=0 intVal=3 stringVal=NULL
records: none
)"}}},
        {"a pair's stop",
         {{kSet, 203, 3}},
         {{0, 0, kOutcome1},
          {1, 1, kOutcome2},
          {2, 7, kOutcome3},
          {8, 8, kOutcome4},
          {9, 13, kOutcome1},
          {14, 14, kOutcome5},
          {15, 15, R"(answer: legacy, result 0
items type 1024 request 0x4D
  2051 Status: \x04\x00\x00\x00Changes have been saved to the Rarazize Database, but the Replication Service could not be reached for notification of changes.
end type 1024 request 0x4D
rows:
+ APP_ScReplicationPair pairId=203 propType=3 created=<time> modified=0 intVal=6 stringVal=NULL
records: none
)"}}},
    };
    for (const auto& c : cases) {
        each_read_denied::expectEachReadDenied(
            c.what, [&] { return legacyAnswerText(0, send(c.groups)); }, c.outcomes);
    }
}

}  // namespace replication_actions_test
