/*
 * Drives firewall configuration pushes in two ways against a test database and compares what they
 * leave behind. FirewallPush sends requests for a client, a group or a topology through the
 * handler's XML entry point, then reads the work queue, audits, events and decoded answer.
 * FirewallDirectPush runs the asynchronous task instead, which contacts a ClientPeer playing the
 * remote service. Queue rows and records pile up within a test, so later steps compare counts,
 * empty the queue or forget the records first. Failures are provoked with SQLite triggers, a
 * dropped table, denied reads and scripted peer replies.
 */
#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/FirewallFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "topology/FirewallPushQueue.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace firewall_push_test {

namespace Info = App::FirewallTopologyInfoFields;

// The flag decides how the id is read: target(true, 5) names client 5, while target(false, 20)
// names client group 20.
EVGui::ClientDetail target(bool isClient, int id) {
    EVGui::ClientDetail d;
    d.setint64(EVGui::ClientDetailFields::isClient, isClient ? 1 : 0);
    d.setint64(EVGui::ClientDetailFields::id, id);
    return d;
}

// The groups come as a pointer so that an absent list differs from an empty one: with nullptr the
// firewallGroups field is not set at all, while an empty vector sets an empty list. Id 0 is a
// legal argument and makes the handler fall back to the client or group named in the request.
App::FirewallTopologyInfo topologyRecord(int id, const std::string& name, bool smart, const std::vector<int>* groups) {
    App::FirewallTopologyInfo topology;
    KzEntities::FWTopologyEntity entity;
    entity.setint64(KzEntities::FWTopologyEntityFields::topologyId, id);
    entity.setstring(KzEntities::FWTopologyEntityFields::topologyName, name);
    topology.setObjectAccessor(Info::topologyEntity, entity);
    topology.setint64(Info::isSmartTopology, smart ? 1 : 0);
    if (groups) {
        std::vector<App::FirewallGroup> list;
        for (int g : *groups) {
            App::FirewallGroup group;
            KzEntities::ClientGroupEntity groupEntity;
            groupEntity.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, g);
            group.setObjectAccessor(App::FirewallGroupFields::clientGroup, groupEntity);
            // Each group is sent with role 1, whatever role the database holds for it: group 23 is
            // stored with role 2 by the tests below, and the expected items name it by id alone.
            group.setint64(App::FirewallGroupFields::fwGroupType, 1);
            list.push_back(group);
        }
        topology.setlistobject(Info::firewallGroups, list);
    }
    return topology;
}

// Helpers for pushes that go through the handler. Each test starts as user 1, whom no push here
// refuses for lack of rights, and changes envelope->userId to push as somebody else.
class FirewallPush : public FirewallFixture {
protected:
    void SetUp() override {
        FirewallFixture::SetUp();
        envelope->userId = 1;
    }

    // The handler reports a failed push inside its answer and not by its result code, so the
    // result must be 0 even for a refusal. The code and text returned are those of the answer's
    // error element.
    GenericFailure push(const EVGui::PushFirewallReq& request) {
        XmlAnswer answer = callXml("onMsgPushFirewallConfiguration", request, envelope);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::PushFirewallResp>();
        auto* error = response.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::PushFirewallRespFields::error);
        // An answer without an error element becomes code -1, so it cannot pass for success, which
        // is code 0.
        if (!error) return {-1, "no error info"};
        return {error->getint64(EVGui::ErrorInfoFields::errorCode),
                error->getstring(EVGui::ErrorInfoFields::errorString)};
    }
    // Leaves the topology field unset, so the request can only mean a client or a group. Topology
    // pushes build their request by hand and hand it to push().
    GenericFailure pushTo(bool isClient, int id) {
        EVGui::PushFirewallReq request;
        request.setObjectAccessor(EVGui::PushFirewallReqFields::entity, target(isClient, id));
        return push(request);
    }

    // The queued items as "client/group/flags", in the order queued.
    static std::vector<std::string> queued() {
        // An item fills one of the two ids and leaves the other 0: client 5 gives "5/0/2" and
        // group 20 gives "0/20/6". Sorting by id yields the order of queueing, which several tests
        // compare exactly.
        return column(
            "SELECT clientId || '/' || secondId || '/' || flags FROM APP_WorkQueue WHERE token = 5 ORDER BY id");
    }
    // For tests that check which items were queued but not in which order. The argument is a copy,
    // and the sort is by text, so "0/23/6" comes before "2/0/2".
    static std::vector<std::string> sorted(std::vector<std::string> items) {
        std::sort(items.begin(), items.end());
        return items;
    }
    // Keeps only the parameters of audits with the push operation, sorted by text. The list covers
    // every such audit still in the tables, not just the latest push.
    static std::vector<std::string> auditTexts() {
        return column(
            "SELECT p.text FROM EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = p.auditKey "
            "WHERE a.operation = 0x5400021F ORDER BY p.text");
    }
    // Items whose client is `client` fail to queue.
    static void failQueueFor(int client) {
        // The trigger aborts the insert inside SQLite, so the code under test meets a real
        // statement error. Requiring secondId 0 limits it to client items. The client id is part
        // of the trigger's name, which lets the triggers for clients 3 and 4 exist side by side.
        sql("CREATE TRIGGER IF NOT EXISTS queue_fails_" + std::to_string(client) +
            " BEFORE INSERT ON APP_WorkQueue WHEN NEW.clientId = " + std::to_string(client) +
            " AND NEW.secondId = 0 BEGIN SELECT RAISE(ABORT, 'queue refused'); END");
    }

    // The acting user travels here and not in the push request, so setting userId between two
    // calls is enough to change whose rights apply.
    Envelope envelope;
};

TEST_F(FirewallPush, ClientPushQueuesOneItemAndAudits) {
    EXPECT_EQ(pushTo(true, 5), (GenericFailure{0, "The network configuration push was requested for client [db01]."}));
    EXPECT_EQ(queued(), (std::vector<std::string>{"5/0/2"}));
    EXPECT_EQ(auditTexts(), (std::vector<std::string>{"Client [db01]"}));
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string>{"1 230005C3 0 0 The network configuration of client [db01] was pushed."}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    struct Case {
        const char* what;
        uint32_t user;
        int client;
        bool allowed;
    };
    const Case cases[] = {
        {"alice manages client 5", 10, 5, true},
        {"but not client 3", 10, 3, false},
        {"client 2 asks the central-server right", 10, 2, false},
        {"which the administrator holds", 1, 2, true},
    };
    for (const Case& c : cases) {
        envelope->userId = c.user;
        // The queue grows from case to case, so each case is measured against the count just
        // before it. The first push left 1 item, the first case makes it 2, the two refusals leave
        // it at 2 and the last case makes it 3.
        const size_t before = queued().size();
        GenericFailure answer = pushTo(true, c.client);
        EXPECT_EQ(answer.first, c.allowed ? 0 : 1) << c.what << " " << answer.second;
        EXPECT_EQ(queued().size(), before + (c.allowed ? 1 : 0)) << c.what;
    }
    // Five pushes leave three audits, because the two refused ones record nothing. The last entry
    // is user 1 pushing client 2, whose name is halvorn.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"5400021F user 1 entity 0:0", "  550005E2 0 0 Client [db01]",
                                        "5400021F user 10 entity 0:0", "  550005E2 0 0 Client [db01]",
                                        "5400021F user 1 entity 0:0", "  550005E2 0 0 Client [halvorn]"}));
}

// Client 6 becomes a cluster through its 'Virtual Client' property, and the map table gives it the
// nodes 3 and 4. Only the nodes are queued and audited; no item for client 6 itself is expected.
TEST_F(FirewallPush, ClusterClientQueuesItsNodes) {
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (6, 'Virtual Client', "
        "'1', 0)");
    sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (6, 3), (6, 4)");
    EXPECT_EQ(pushTo(true, 6).first, 0);
    EXPECT_EQ(queued(), (std::vector<std::string>{"3/0/2", "4/0/2"}));
    EXPECT_EQ(auditTexts(), (std::vector<std::string>{"Client [web01]", "Client [web02]"}));

    // A node that cannot be queued fails the answer; the others still go.
    failQueueFor(3);
    // Makes the events and audits checked below those of the second push alone. The queue is not
    // emptied: its 2 items and the new one for node 4 make the 3 expected, while node 3 adds none.
    forgetRecords();
    GenericFailure answer = pushTo(true, 6);
    EXPECT_EQ(answer, (GenericFailure{1, "The network configuration could not be pushed to client [web01]."}));
    EXPECT_EQ(queued().size(), 3u);
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "4 230005C4 0 0 The network configuration could not be pushed to client [web01].",
                                    "1 230005C3 0 0 The network configuration of client [web02] was pushed."}));
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"5400021F user 1 entity 0:0", "  550005E2 0 0 Client [web02]"}));

    // A node lookup that fails answers 1 and queues nothing more.
    sql("DROP TABLE APP_VMToPMMap");
    // With the map table gone, each later push of client 6 fails at the node lookup, before any
    // item is written, so the queue stays at 3.
    EXPECT_EQ(pushTo(true, 6).first, 1);
    EXPECT_EQ(queued().size(), 3u);
    // Its answer, its event and nothing else, whole.
    EVGui::PushFirewallReq request;
    request.setObjectAccessor(EVGui::PushFirewallReqFields::entity, target(true, 6));
    // Taken right before the call, so the comparison holds nothing from the earlier pushes. In the
    // expected text the apostrophe of the client's name is escaped in the XML answer but plain in
    // the event and the log.
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer failed = callXml("onMsgPushFirewallConfiguration", request, envelope);
    EXPECT_EQ(outcomeText(xmlAnswerText(failed.result, failed.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_PushFirewallResp>
  <error errorCode="1" errorString="The network configuration could not be pushed to client [o&apos;brien]." />
</EVGui_PushFirewallResp>
rows: none
records:
event severity=4 messageId=0x230005C4 text=The network configuration could not be pushed to client [o'brien].
log:
error EvAppMgr::onMsgPushFirewallConfiguration: Pushing Firewall Configuration to all physicals nodes in the cluster o'brien.
error EvEvent: Critical event [0x230005C4] [The network configuration could not be pushed to client [o'brien].]
)");
}

// Group 20 has clients 3 and 4 as members. The queue is compared unsorted because the order is
// part of the check: the group's own item goes in first, then one for each member. The audit names
// the group only.
TEST_F(FirewallPush, GroupPushQueuesTheGroupAndItsPushList) {
    EXPECT_EQ(pushTo(false, 20),
              (GenericFailure{0, "The network configuration push was requested for client group [Web servers]."}));
    EXPECT_EQ(queued(), (std::vector<std::string>{"0/20/6", "3/0/2", "4/0/2"}));
    EXPECT_EQ(auditTexts(), (std::vector<std::string>{"Client group [Web servers]"}));

    // A member that cannot be queued does not change the answer.
    failQueueFor(4);
    // The refused member is skipped: this push adds the group item and the one for client 3,
    // taking the queue from 3 to 5, and still answers 0. A cluster push differs, since one refused
    // node makes it answer 1.
    EXPECT_EQ(pushTo(false, 20).first, 0);
    EXPECT_EQ(queued().size(), 5u);

    // A group item that cannot be queued queues no member and audits nothing.
    sql("CREATE TRIGGER group_fails BEFORE INSERT ON APP_WorkQueue WHEN NEW.secondId = 21 "
        "BEGIN SELECT RAISE(ABORT, 'queue refused'); END");
    forgetRecords();
    EXPECT_EQ(pushTo(false, 21),
              (GenericFailure{1, "The network configuration push could not be queued for client group [Windows]."}));
    // The group's item is tried first and its failure ends the push, so neither member items nor
    // an audit follow and the count stays at 5.
    EXPECT_EQ(queued().size(), 5u);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{"4 230005C6 0 0 The network configuration push could not be "
                                                          "queued for client group [Windows]."}));

    // The trigger above matches group 21 only, so this failure for group 23 comes from the rights
    // of user 10.
    envelope->userId = 10;
    EXPECT_EQ(pushTo(false, 23).first, 1);
}

// Topology 7 holds the groups 20 and 23 and the special id -3, which stands for clients 2 and 4 in
// this data. Real groups are queued as group items, while the negative id is replaced by one item
// for each of its clients.
TEST_F(FirewallPush, TopologyPushQueuesItsGroupsAndSpecialClients) {
    addTopology(7, "Edge", 0, 1, {{20, 1}, {-3, 1}, {23, 2}});
    const std::vector<int> groups{20, -3, 23};
    EVGui::PushFirewallReq request;
    // The request names client 5 as well as a topology. While the topology id is not 0 the client
    // is ignored, so "5/0/2" turns up only in the id 0 step further down.
    request.setObjectAccessor(EVGui::PushFirewallReqFields::entity, target(true, 5));
    request.setObjectAccessor(EVGui::PushFirewallReqFields::topology, topologyRecord(7, "Edge", true, &groups));
    EXPECT_EQ(push(request), (GenericFailure{0, "The network configuration push of topology [Edge] has started."}));
    EXPECT_EQ(sorted(queued()), (std::vector<std::string>{"0/20/6", "0/23/6", "2/0/2", "4/0/2"}));
    EXPECT_EQ(auditTexts(),
              (std::vector<std::string>{"Client [halvorn] of topology [Edge]", "Client [web02] of topology [Edge]",
                                        "Client group [Empty] of topology [Edge]",
                                        "Client group [Web servers] of topology [Edge]"}));

    // One refused right queues nothing at all.
    sql("DELETE FROM APP_WorkQueue");
    envelope->userId = 14;  // erin administers client group 9 only
    EXPECT_EQ(push(request),
              (GenericFailure{1, "You do not have the rights to push the network configuration of topology [Edge]."}));
    EXPECT_TRUE(queued().empty());

    // A record without group list answers success with no text.
    envelope->userId = 1;
    request.setObjectAccessor(EVGui::PushFirewallReqFields::topology, topologyRecord(7, "Edge", true, nullptr));
    // Topology 7 still has its groups in the database, yet nothing is queued: the push goes by the
    // list in the request and does not fall back to the stored one.
    EXPECT_EQ(push(request), (GenericFailure{0, ""}));
    EXPECT_TRUE(queued().empty());

    // Topology id 0 is a push to the target of field 1.
    request.setObjectAccessor(EVGui::PushFirewallReqFields::topology, topologyRecord(0, "None", true, &groups));
    EXPECT_EQ(push(request).first, 0);
    EXPECT_EQ(queued(), (std::vector<std::string>{"5/0/2"}));

    // A group that cannot be queued fails the answer.
    sql("DELETE FROM APP_WorkQueue");
    // Group 20 is queued before group 23 is refused, and its item stays, so a topology push that
    // fails is not undone. The record below is sent as not smart, and no client items for -3 are
    // expected.
    sql("CREATE TRIGGER group_fails BEFORE INSERT ON APP_WorkQueue WHEN NEW.secondId = 23 "
        "BEGIN SELECT RAISE(ABORT, 'queue refused'); END");
    request.setObjectAccessor(EVGui::PushFirewallReqFields::topology, topologyRecord(7, "Edge", false, &groups));
    EXPECT_EQ(push(request),
              (GenericFailure{1, "The network configuration could not be pushed to every member of topology [Edge]."}));
    EXPECT_EQ(queued(), (std::vector<std::string>{"0/20/6"}));
}

// A topology push's whole outcome: what it queues, audits and raises, and
// what it answers, for a push that goes through, one refused and one whose
// group cannot be queued.
TEST_F(FirewallPush, TopologyPushOutcomesWhole) {
    addTopology(7, "Edge", 0, 1, {{20, 1}, {-3, 1}, {23, 2}});
    const std::vector<int> groups{20, -3, 23};
    // The outcome is the full text of answer, rows, records and log, so one row or event too many
    // fails a case just as a missing one does. A null trigger means that nothing is made to fail.
    struct Case {
        const char* what;
        uint32_t user;
        bool smart;
        const char* trigger;
        std::string outcome;
    };
    // The order of the cases matters, because they share one database: the first takes the queue
    // ids 1 to 4, the refused one takes none, and so the row of the last must have id 5.
    const Case cases[] = {
        {"every member queued", 1, true, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_PushFirewallResp>
  <error errorCode="0" errorString="The network configuration push of topology [Edge] has started." />
</EVGui_PushFirewallResp>
rows:
+ APP_WorkQueue id=1 token=5 clientId=0 secondId=20 details= flags=6 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=0 secondId=23 details= flags=6 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=2 secondId=0 details= flags=2 queued=<time>
+ APP_WorkQueue id=4 token=5 clientId=4 secondId=0 details= flags=2 queued=<time>
records:
audit operation=0x5400021F userId=1 text=Network configuration pushed
  messageId=0x550005E5 text=Client [halvorn] of topology [Edge]
  messageId=0x550005E5 text=Client [web02] of topology [Edge]
  messageId=0x550005E4 text=Client group [Web servers] of topology [Edge]
  messageId=0x550005E4 text=Client group [Empty] of topology [Edge]
event severity=1 messageId=0x230005C5 text=The network configuration of client group [Web servers] was pushed.
event severity=1 messageId=0x230005C5 text=The network configuration of client group [Empty] was pushed.
event severity=1 messageId=0x230005C3 text=The network configuration of client [halvorn] was pushed.
event severity=1 messageId=0x230005C3 text=The network configuration of client [web02] was pushed.
event severity=1 messageId=0x230005C3 text=The network configuration of client [halvorn] was pushed.
event severity=1 messageId=0x230005C3 text=The network configuration of client [web02] was pushed.
event severity=1 messageId=0x23000C46 text=The network configuration of topology [Edge] was pushed.
log:
error EvAppMgr::onMsgPushFirewallConfiguration: Firewall Configuration successfully pushed for topology [Edge]
)"},
        {"a group the user may not manage", 14, true, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_PushFirewallResp>
  <error errorCode="1" errorString="You do not have the rights to push the network configuration of topology [Edge]." />
</EVGui_PushFirewallResp>
rows: none
records: none
log:
error EvAppMgr::onMsgPushFirewallConfiguration: Failed to push firewall on topology for user [14], with error [User [erin] does not have the right to [Administrative Management] on [Halvorn [2]]] for Rarazize
error EvAppMgr::onMsgPushFirewallConfiguration: Failed to push firewall on topology for user[14], with error [User [erin] does not have the right to [Agent Management] on [Client [4]]] for client [web02]
error EvAppMgr::onMsgPushFirewallConfiguration: Failed to push firewall on topology for user[14], with error [User [erin] does not have the right to [Client Group Management] on [Client group [20]]] for client group [Web servers]
error EvAppMgr::onMsgPushFirewallConfiguration: Failed to push firewall on topology for user[14], with error [User [erin] does not have the right to [Client Group Management] on [Client group [23]]] for client group [Empty]
error EvAppMgr::onMsgPushFirewallConfiguration: Failed to push firewall configuration on topology with error : [You do not have the rights to push the network configuration of topology [Edge].]
)"},
        {"a group that cannot be queued", 1, false,
         "CREATE TRIGGER group_fails BEFORE INSERT ON APP_WorkQueue WHEN NEW.secondId = 23 "
         "BEGIN SELECT RAISE(ABORT, 'queue refused'); END",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_PushFirewallResp>
  <error errorCode="1" errorString="The network configuration could not be pushed to every member of topology [Edge]." />
</EVGui_PushFirewallResp>
rows:
+ APP_WorkQueue id=5 token=5 clientId=0 secondId=20 details= flags=6 queued=<time>
records:
audit operation=0x5400021F userId=1 text=Network configuration pushed
  messageId=0x550005E4 text=Client group [Web servers] of topology [Edge]
event severity=1 messageId=0x230005C5 text=The network configuration of client group [Web servers] was pushed.
event severity=4 messageId=0x230005C6 text=The network configuration push could not be queued for client group [Empty].
event severity=4 messageId=0x23000C44 text=The network configuration could not be pushed to every member of topology [Edge].
log:
error CWorkQueueRequest: Work item [5] for client [0] not queued: queue refused
error EvAppMgr::addWQForPushNWConfig: Failed to insert WORK_TOKEN_NETWORK WorkQueue request for client group [Empty].
error EvEvent: Critical event [0x230005C6] [The network configuration push could not be queued for client group [Empty].]
error EvAppMgr::addWQForPushNWConfig: List of client groups on which network workqueue token submission failed : Empty.
error EvEvent: Critical event [0x23000C44] [The network configuration could not be pushed to every member of topology [Edge].]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.trigger) sql(c.trigger);
        envelope->userId = c.user;
        EVGui::PushFirewallReq request;
        request.setObjectAccessor(EVGui::PushFirewallReqFields::entity, target(true, 5));
        request.setObjectAccessor(EVGui::PushFirewallReqFields::topology, topologyRecord(7, "Edge", c.smart, &groups));
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgPushFirewallConfiguration", request, envelope);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // The name is written out here, so a trigger in the table has to be called group_fails.
        // Dropping it keeps the refusal from reaching later cases.
        if (c.trigger) sql("DROP TRIGGER group_fails");
    }
}

TEST_F(FirewallPush, QueueingListsKeepsEveryFailure) {
    failQueueFor(3);
    failQueueFor(4);
    std::vector<int> clients{3, 4, 5}, groups{20, 21}, failedClients, failedGroups;
    // The lists are changed in place: clients that cannot be queued move to failedClients, so {3,
    // 4, 5} becomes {5} and {3, 4}. A failure does not end the loop, since client 5 comes after
    // both. Groups are queued ahead of the clients, although they are the second argument.
    addWQForPushNWConfig(clients, groups, true, failedClients, failedGroups);
    EXPECT_EQ(clients, std::vector<int>{5});
    EXPECT_EQ(failedClients, (std::vector<int>{3, 4}));
    EXPECT_EQ(groups, (std::vector<int>{20, 21}));
    EXPECT_TRUE(failedGroups.empty());
    EXPECT_EQ(queued(), (std::vector<std::string>{"0/20/6", "0/21/6", "5/0/2"}));
}

// Runs the push task itself, which contacts the service at once instead of adding queue items. The
// peer records what it receives and answers with the statuses a test has scripted.
class FirewallDirectPush : public FirewallFixture {
protected:
    void SetUp() override {
        FirewallFixture::SetUp();
        peer = std::make_unique<ClientPeer>();
        // Announces the peer as the service's host in a settings file, so the code under test
        // finds it by its own lookup. A test that switches to another settings file cuts this
        // link.
        peer->publish(KzFwCtrlClnt::kServiceHost, tempDir().file("platform.ini"));
    }
    static PeerReply status(uint32_t value, const std::string& reason = "") {
        // A reply has the request's message type plus 1 and carries the status, the reason and a
        // closing NUL. The NUL is added as a one-character string because appending the literal
        // "\0" would add nothing. Status 0 means success; the tests use 7 for a refusal.
        return ClientPeer::single(KzFwCtrlClnt::kPushConfiguration + 1,
                                  ClientPeer::be32(value) + reason + std::string(1, '\0'));
    }
    static void runTask(bool isClient, int id) {
        EVGui::PushFirewallReq request;
        request.setObjectAccessor(EVGui::PushFirewallReqFields::entity, target(isClient, id));
        std::string text;
        ASSERT_EQ(request.serialize(text, false), 0);
        // The task is handed a heap string that nothing here deletes. It returns 0 whether or not
        // the push worked, so the tests judge it by the recorded events and by what the peer
        // received.
        EXPECT_EQ(TopologyHandlers::pushFireWallAsync(new std::string(text)), 0);
    }
    std::unique_ptr<ClientPeer> peer;
};

TEST_F(FirewallDirectPush, ClientsAndGroupMembersArePushedOneByOne) {
    // The replies are used up in the order in which the pushes arrive: client 5, then member 3,
    // then member 4, who gets the refusal. Swapping the two tasks below would give it to client 5.
    peer->onEach(KzFwCtrlClnt::kPushConfiguration, {{status(0)}, {status(0)}, {status(7, "disk full")}});
    runTask(true, 5);
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string>{"1 230005C3 0 0 The network configuration of client [db01] was pushed."}));
    forgetRecords();
    runTask(false, 20);  // member 3 pushed, member 4 refused
    // One event sums up the group push and names only the member that failed; member 3 gets no
    // event of its own.
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{"4 2300065F 0 0 The network configuration could not be "
                                                          "pushed to these clients: [web02]."}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    const auto received = peer->received();
    // One client and two members make 3, so the refused push was not tried again. The assertion
    // must stop the test here, as the next line reads the first element.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].messageType, KzFwCtrlClnt::kPushConfiguration);

    WholeApp whole;

    TopologyHandlers& manager = TopologyHandlers::of(whole.app());
    EvMessageContainer message;
    // Called directly, the push reports its failure through the return value and the message
    // container.
    EXPECT_FALSE(manager.pushFirewallConfig(6, &message));
    EXPECT_EQ(message.GetMessageID(), Msg::FirewallControlPushFailed);

    // A null request is accepted and gives 0 as well.
    EXPECT_EQ(TopologyHandlers::pushFireWallAsync(nullptr), 0);
}

// A group whose members all take the push is announced once; with each
// read of the push denied in turn: the group's name read as blank, its
// members' read ending the task without event or push.
TEST_F(FirewallDirectPush, AGroupPushWithEachReadDenied) {
    peer->on(KzFwCtrlClnt::kPushConfiguration, {status(0)});
    // The index is the number of the denied read, and entry 0 belongs to the run in which none is
    // denied.
    const std::vector<std::string> expected = {
        R"(pushes 2
rows: none
records:
event severity=1 messageId=0x230005C5 text=The network configuration of client group [Web servers] was pushed.
)",
        R"(pushes 2
rows: none
records:
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ ] was pushed.
)",
        R"(pushes 0
rows: none
records: none
)"};
    const SavedRows saved;
    const AnswerText push = [&] {
        // The peer's list grows over all runs, so the pushes of one run are a difference of two
        // sizes.
        const size_t sent = peer->received().size();
        runTask(false, 20);
        return "pushes " + std::to_string(peer->received().size() - sent) + "\n";
    };
    const DeniedRun whole = runWithReadDenied(0, push);
    // Two reads need three entries. The loop below indexes the table up to whole.reads, so a push
    // that came to read more often would run past its end if the test went on.
    ASSERT_EQ(whole.reads + 1, static_cast<int>(expected.size()));
    EXPECT_EQ(whole.outcome, expected[0]);
    for (int nth = 1; nth <= whole.reads; ++nth) {
        // Each denied run has to start from the same rows as the first one.
        saved.restore();
        EXPECT_EQ(runWithReadDenied(nth, push).outcome, expected[nth]) << "read " << nth << " denied";
    }
}

TEST_F(FirewallDirectPush, WithoutTheServiceThePushFailsClearly) {
    // Replaces the settings that SetUp published by a file whose section is empty. The peer still
    // exists, so the failure comes from finding no service in the settings and not from a refused
    // reply.
    const std::string empty = tempDir().file("empty.ini");
    std::ofstream(empty) << "[ClientMachines]\n";
    KZPlatformInfo::setSettingsFile(empty);
    WholeApp whole;
    TopologyHandlers& manager = TopologyHandlers::of(whole.app());
    EvMessageContainer message;
    EXPECT_FALSE(manager.pushFirewallConfig(5, &message));
    runTask(true, 5);
    EXPECT_EQ(
        recordedEvents(),
        (std::vector<std::string>{"4 230005C4 0 0 The network configuration could not be pushed to client [db01]."}));
    // Text that is not well-formed XML cannot be decoded into a request, and the task returns 0
    // here too.
    EXPECT_EQ(TopologyHandlers::pushFireWallAsync(new std::string("<broken")), 0);
}

}  // namespace firewall_push_test
