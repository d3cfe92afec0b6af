/*
 * Checks creating, updating and deleting firewall topologies through their XML handlers. Each test
 * stores or sends a topology, then compares the answer, the changed rows, the queued pushes, the
 * audits or the events with what is expected. A change that fails must leave rows, queue and
 * audits untouched, which is tried with denied reads, refused writes, a failing commit, a held
 * database lock and a message layer that cannot encode. record() and withHeader() build the
 * requests that create(), update() and remove() send. takeQueued() empties the queue as it reads,
 * so each check covers the changes since the last one.
 */
#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/FirewallFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"
#include "topology/FirewallTopologyModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace firewall_topology_changes_test {

namespace Info = App::FirewallTopologyInfoFields;

// One entry of a topology's group list. Positive ids are client groups; negative ones are special
// and turn into clients when pushed, in this data -3 into clients 2 and 4 and -1 into client 2. In
// a topology of type 1 the entry with role 2 is the proxy group.
struct Group {
    int id;
    int role;
};

// The description follows from the name, so renaming Edge to Edge 2 changes it to "about Edge 2"
// as well. Creates pass id 0 and learn the real id from the answer. The wildcard switch is written
// even when it is 0, so the requested document in an audit shows it, while a stored one may lack
// it.
App::FirewallTopologyInfo record(int id, const std::string& name, int type, bool smart,
                                 const std::vector<Group>& groups, int wildcard = 0) {
    App::FirewallTopologyInfo topology;
    KzEntities::FWTopologyEntity entity;
    entity.setint64(KzEntities::FWTopologyEntityFields::topologyId, id);
    entity.setstring(KzEntities::FWTopologyEntityFields::topologyName, name);
    topology.setObjectAccessor(Info::topologyEntity, entity);
    topology.setstring(Info::description, "about " + name);
    topology.setint64(Info::topologyType, type);
    topology.setint64(Info::isSmartTopology, smart ? 1 : 0);
    topology.setint64(Info::useWildCardProxy, wildcard);
    std::vector<App::FirewallGroup> list;
    for (const Group& g : groups) {
        App::FirewallGroup group;
        KzEntities::ClientGroupEntity groupEntity;
        groupEntity.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, g.id);
        group.setObjectAccessor(App::FirewallGroupFields::clientGroup, groupEntity);
        group.setint64(App::FirewallGroupFields::fwGroupType, g.role);
        list.push_back(group);
    }
    // The list is set even when it is empty, and the groups keep the order given, which shows in
    // the audited text.
    topology.setlistobject(Info::firewallGroups, list);
    return topology;
}

// A template, because the create, update and delete requests are separate types that take the
// header through the same call. The user in the header is not the one whose rights count: the
// tests that act as user 14 change only the envelope, leave the header at 1 and are refused.
template <class Request>
void withHeader(Request& request, int user) {
    KzEntities::ProcessingInstructionInfo header;
    KzEntities::UserEntity entity;
    entity.setint64(KzEntities::UserEntityFields::id, user);
    header.setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user, entity);
    request.setObjectAccessor(header, 0, 0);
}

// Wraps the three handlers so that a test can pass a topology and get back an error code and text.
// Each test starts as user 1, and switching envelope->userId changes the rights of the calls that
// follow.
class FirewallTopologyChanges : public FirewallFixture {
protected:
    void SetUp() override {
        FirewallFixture::SetUp();
        envelope->userId = 1;
    }

    // The create's generic code and text, and the new id.
    std::pair<GenericFailure, int> create(const App::FirewallTopologyInfo& topology, int push = -1,
                                          bool header = true) {
        App::CreateFirewallTopologyReq request;
        // Leaving the header out exists for one check, that a create without it is refused.
        if (header) withHeader(request, 1);
        request.setObjectAccessor(App::CreateFirewallTopologyReqFields::topology, topology);
        // A negative value leaves the field unset, and the handler then pushes. Other values are
        // sent as given, and 0 stores the topology without a push.
        if (push >= 0) request.setint64(App::CreateFirewallTopologyReqFields::pushToClients, push);
        XmlAnswer answer = callXml("onMsgCreateFirewallTopology", request, envelope);
        // A refusal comes back inside a normal answer, so the result is 0 for refused creates too.
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<App::CreateFirewallTopologyResp>();
        auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::CreateFirewallTopologyRespFields::response);
        auto* entity = response.getObjectAccessor<KzEntities::FWTopologyEntity>(
            false, App::CreateFirewallTopologyRespFields::topology);
        // Code -1 marks an answer without a response element. The tests expect 0 or 1, so it
        // cannot match by chance.
        GenericFailure failure{generic ? generic->getint64(App::GenericRespFields::errorCode) : -1,
                               generic ? generic->getstring(App::GenericRespFields::errorMessage) : ""};
        // A refused create carries no topology element and gives id 0 here, so a test that goes on
        // to use the id has to check it first.
        return {failure,
                entity ? static_cast<int>(entity->getint64(KzEntities::FWTopologyEntityFields::topologyId)) : 0};
    }
    // The topology to change is named by the id inside the document, so record(7, ...) updates
    // topology 7. The code and text stand at the top of this answer, which is why no response
    // element has to be unpacked as in create().
    GenericFailure update(const App::FirewallTopologyInfo& topology, int push = -1) {
        App::UpdateFirewallTopologyReq request;
        withHeader(request, 1);
        request.setObjectAccessor(App::UpdateFirewallTopologyReqFields::topology, topology);
        if (push >= 0) request.setint64(App::UpdateFirewallTopologyReqFields::pushToClients, push);
        return callXml("onMsgUpdateFirewallTopology", request, envelope).failure();
    }
    // Sends the id and the name only. There is no group list and no push flag to pass, so what is
    // pushed afterwards comes from the stored topology.
    GenericFailure remove(int id, const std::string& name) {
        App::DeleteFirewallTopologyReq request;
        withHeader(request, 1);
        KzEntities::FWTopologyEntity entity;
        entity.setint64(KzEntities::FWTopologyEntityFields::topologyId, id);
        entity.setstring(KzEntities::FWTopologyEntityFields::topologyName, name);
        request.setObjectAccessor(App::DeleteFirewallTopologyReqFields::topology, entity);
        return callXml("onMsgDeleteFirewallTopology", request, envelope).failure();
    }
    // The queued items as "client/group", sorted; the queue is emptied.
    static std::vector<std::string> takeQueued() {
        // The flags are left out, and the sort by text hides the order of queueing. Group 20 shows
        // as "0/20" and client 2 as "2/0".
        std::vector<std::string> items =
            column("SELECT clientId || '/' || secondId FROM APP_WorkQueue WHERE token = 5");
        std::sort(items.begin(), items.end());
        // Emptying the queue changes the database as well, so a test that compares rows has to
        // finish the comparison before it calls this.
        sql("DELETE FROM APP_WorkQueue");
        return items;
    }
    // Passed with each handler call, so a new user id takes effect from the next call on.
    Envelope envelope;
};

// The message layer's failures log each change's own lines.
TEST_F(FirewallTopologyChanges, MessageLayerFailuresLogTheirLines) {
    // Each handler can fail while the message is set up or while it is decoded. The line ends are
    // spelled out for each because they differ even in the full stop: the delete's decoding line
    // has one and the other two do not.
    const struct {
        const char* handler;
        bool failInitialize;
        const char* lineEnd;
    } cases[] = {
        {"onMsgCreateFirewallTopology", true, "] returned from FkMessageBase::Initialize."},
        {"onMsgCreateFirewallTopology", false, "] returned from unserialize"},
        {"onMsgUpdateFirewallTopology", true, "] returned from FkMessageBase::Initialize."},
        {"onMsgUpdateFirewallTopology", false, "] returned from unserialize"},
        {"onMsgDeleteFirewallTopology", true, "] returned from FkMessageBase::Initialize."},
        {"onMsgDeleteFirewallTopology", false, "] returned from unserialize."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + c.lineEnd);
        // Only the start and the end of the line are compared, so the error code between the
        // brackets may be anything.
        EXPECT_TRUE(
            callWithMessageLayerFailure(c.handler, envelope, c.failInitialize).logged("Errorcode [", c.lineEnd));
    }
}

TEST_F(FirewallTopologyChanges, CreateStoresAuditsAndPushesAfterTheCommit) {
    // Sent as type 1 and smart, with two real groups and the special id -3, so storing and pushing
    // can be told apart for both kinds.
    auto [answer, id] = create(record(0, "Edge", 1, true, {{20, 1}, {-3, 1}, {21, 2}}));
    EXPECT_EQ(answer, (GenericFailure{0, ""}));
    // The queries below are bound to this id, so the test stops if the create gave none.
    ASSERT_GT(id, 0);
    // The smart switch is kept in the flag column, true as 1.
    EXPECT_EQ(number("SELECT flag FROM APP_FirewallTopology WHERE topologyId = ?1", {id}), 1);
    // The special id is stored as it was sent. It is turned into clients only when items are
    // queued, as the next check shows.
    EXPECT_EQ(column("SELECT groupId || ':' || fwGroupType FROM APP_FirewallTopologyAssoc WHERE topologyId = ?1 "
                     "ORDER BY groupId",
                     {id}),
              (std::vector<std::string>{"-3:1", "20:1", "21:2"}));
    // Groups 20 and 21 give one group item each, and -3 gives the items for clients 2 and 4.
    EXPECT_EQ(takeQueued(), (std::vector<std::string>{"0/20", "0/21", "2/0", "4/0"}));
    // The bar divides the state before from the state after. A create has nothing before it, and
    // what follows is the request itself, so the topology id in it is still 0 and not the new one.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "540001DF user 1 entity 0:0", "  55000558 0 0 Firewall topology [Edge]",
                  "  0 0 0 [|<?xml version='1.0' "
                  "encoding='UTF-8'?><App_CreateFirewallTopologyReq><processinginstructioninfo><user id=\"1\" "
                  "/></processinginstructioninfo><topology description=\"about Edge\" topologyType=\"1\" "
                  "useWildCardProxy=\"0\" isSmartTopology=\"1\"><topologyEntity topologyId=\"0\" topologyName=\"Edge\" "
                  "/><firewallGroups fwGroupType=\"1\"><clientGroup clientGroupId=\"20\" "
                  "/></firewallGroups><firewallGroups fwGroupType=\"1\"><clientGroup clientGroupId=\"-3\" "
                  "/></firewallGroups><firewallGroups fwGroupType=\"2\"><clientGroup clientGroupId=\"21\" "
                  "/></firewallGroups></topology></App_CreateFirewallTopologyReq>] 0x00000000"}));

    struct Case {
        const char* what;
        App::FirewallTopologyInfo topology;
        GenericFailure answer;
    };
    // Both are refused by comparison with Edge. The name "edge" differs only in case, so case does
    // not count, and the second lists the same three groups with the same roles in another order,
    // so the order does not count either.
    const Case cases[] = {
        {"the name exists",
         record(0, "edge", 0, false, {{23, 1}}),
         {1, "A firewall topology of this name exists already."}},
        {"the group set exists",
         record(0, "Other", 0, true, {{21, 2}, {20, 1}, {-3, 1}}),
         {1, "A firewall topology with the same client groups exists already."}},
    };
    for (const Case& c : cases) EXPECT_EQ(create(c.topology).first, c.answer) << c.what;
    // Only the first create is stored; the two refused ones left no row.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_FirewallTopology"), 1);
    EXPECT_TRUE(takeQueued().empty());

    // Push flag 0 stores without pushing; no header is refused.
    EXPECT_EQ(create(record(0, "Quiet", 0, false, {{23, 1}}), 0).first.first, 0);
    EXPECT_TRUE(takeQueued().empty());
    EXPECT_EQ(create(record(0, "Anonymous", 0, false, {{22, 1}}), -1, false).first.first, 1);
    // A user who may not administer a group creates nothing.
    envelope->userId = 14;
    EXPECT_EQ(create(record(0, "Erin's", 0, false, {{20, 1}})).first.first, 1);
    // Edge and Quiet make 2. Neither the create without a header nor the one by user 14 was
    // stored.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_FirewallTopology"), 2);
}

TEST_F(FirewallTopologyChanges, UpdatePushesOnlyWhatChanged) {
    addTopology(7, "Edge", 1, 1, {{20, 1}, {21, 2}});
    // Gives proxy group 21 an options row with the switch off, which makes the stored topology
    // read useWildCardProxy 0. Without such a row the attribute would be absent from the stored
    // document, and the before-texts below would not match.
    addGroupOptions(21, 0, 0, 0);
    struct Case {
        const char* what;
        App::FirewallTopologyInfo topology;
        int push;
        std::vector<std::string> queued;
        std::vector<std::string> audit;  // the stored topology before and after
    };
    // The update's audit record: the stored topology before, the one asked for after.
    const auto updated = [](const std::string& before, const std::string& after) {
        // The audit names the topology as it is called after the update: the first case starts
        // from Edge and is already recorded as Edge 2.
        return std::vector<std::string>{"540001E0 user 1 entity 0:0", "  55000558 0 0 Firewall topology [Edge 2]",
                                        "  0 0 0 [" + before + "|" + after + "] 0x00000000"};
    };
    // A topology document: the attributes after the description, the name and the groups.
    const auto document = [](const std::string& description, const std::string& attributes, const std::string& name,
                             const std::string& groups) {
        // Audits are compared as exact text, so the attributes have to stand in the order in which
        // the message layer writes them. The topology id is written in as 7, the only topology
        // these documents describe.
        return "<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description=\"" + description + "\" " +
               attributes + "><topologyEntity topologyId=\"7\" topologyName=\"" + name + "\" />" + groups +
               "</App_FirewallTopologyInfo>";
    };
    // The first id gets role 1 and the second role 2, so groups(20, 21) has 21 as its proxy group.
    // It takes any two ids, negative ones included.
    const auto groups = [](int first, int second) {
        return "<firewallGroups fwGroupType=\"1\"><clientGroup clientGroupId=\"" + std::to_string(first) +
               "\" /></firewallGroups><firewallGroups fwGroupType=\"2\"><clientGroup clientGroupId=\"" +
               std::to_string(second) + "\" /></firewallGroups>";
    };
    // Only a document read back from the database has these two attributes, the requested one does
    // not. The two halves of an audit therefore differ even where the topology stayed the same.
    const std::string stored = "isTopologyForOQFailover=\"0\" flags=\"1\"";
    // The wildcard switch is kept in the proxy group's firewall options: the stored topology reads 0
    // before the wildcard case and 1 after it.
    const auto storedEdge2 = [&](int wildcard) {
        return document(
            "about Edge 2",
            "topologyType=\"1\" useWildCardProxy=\"" + std::to_string(wildcard) + "\" isSmartTopology=\"1\" " + stored,
            "Edge 2", groups(20, 21));
    };
    // The cases form a chain, each starting from what the one before it stored, so they cannot be
    // reordered. The second turns the switch on, and so the third finds it as 1 in its
    // before-text. The third gives role 2 to the special id -1, and so the stored text in the
    // fourth has no useWildCardProxy at all.
    const Case cases[] = {
        {"only the name",
         record(7, "Edge 2", 1, true, {{20, 1}, {21, 2}}),
         -1,
         {},
         updated(document("about Edge", "topologyType=\"1\" useWildCardProxy=\"0\" isSmartTopology=\"1\" " + stored,
                          "Edge", groups(20, 21)),
                 document("about Edge 2", "topologyType=\"1\" useWildCardProxy=\"0\" isSmartTopology=\"1\"", "Edge 2",
                          groups(20, 21)))},
        {"the wildcard flag: the proxy group only",
         record(7, "Edge 2", 1, true, {{20, 1}, {21, 2}}, 1),
         -1,
         {"0/21"},
         updated(storedEdge2(0),
                 document("about Edge 2", "topologyType=\"1\" useWildCardProxy=\"1\" isSmartTopology=\"1\"", "Edge 2",
                          groups(20, 21)))},
        {"a group of a role: the old and the new groups, the special clients",
         record(7, "Edge 2", 1, true, {{23, 1}, {-1, 2}}),
         -1,
         {"0/20", "0/21", "0/23", "2/0"},
         updated(storedEdge2(1),
                 document("about Edge 2", "topologyType=\"1\" useWildCardProxy=\"0\" isSmartTopology=\"1\"", "Edge 2",
                          groups(23, -1)))},
        {"push flag 0",
         record(7, "Edge 2", 0, true, {{23, 1}, {-1, 2}}),
         0,
         {},
         updated(
             document("about Edge 2", "topologyType=\"1\" isSmartTopology=\"1\" " + stored, "Edge 2", groups(23, -1)),
             document("about Edge 2", "topologyType=\"0\" useWildCardProxy=\"0\" isSmartTopology=\"1\"", "Edge 2",
                      groups(23, -1)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves only this update's audit to compare, since the chain would otherwise collect one
        // for each case.
        forgetRecords();
        EXPECT_EQ(update(c.topology, c.push), (GenericFailure{0, ""}));
        // In the third case 20 and 21 are the groups that leave, 23 is the one that joins and
        // "2/0" is the client behind -1. Groups that leave need a push as well, because their
        // configuration changes too.
        EXPECT_EQ(takeQueued(), c.queued);
        EXPECT_EQ(recordedAudits(), c.audit);
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
    // The last case sent type 0 with push flag 0, so the type was stored even though nothing was
    // queued.
    EXPECT_EQ(number("SELECT topologyType FROM APP_FirewallTopology WHERE topologyId = 7"), 0);

    addTopology(8, "Lab", 0, 0, {{22, 1}});
    forgetRecords();
    // Conflicts are judged against topology 7 as the chain left it: it is now called Edge 2 and
    // holds 23 and -1. The name clashes although its case differs. Topology 8 keeps its own groups
    // here and its own name in the next call, and neither is held against it.
    EXPECT_EQ(update(record(8, "edge 2", 0, false, {{22, 1}})),
              (GenericFailure{1, "This name belongs to another firewall topology."}));
    EXPECT_EQ(update(record(8, "Lab", 0, false, {{23, 1}, {-1, 2}})),
              (GenericFailure{1, "Another firewall topology has the same client groups."}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// The extended-property flag of a topology whose type and groups stay: a
// changed flag pushes the stored groups, the same flag or properties that
// do not decode push nothing. Each run whole.
TEST_F(FirewallTopologyChanges, AChangedExtendedFlagPushesTheStoredGroups) {
    // The properties are a document stored as text inside another one, which is why they appear
    // escaped within the audit texts below and plain in the rows.
    const char* flagOff = "<App_TopologyExtendedProperties extendedFlag=\"0\" />";
    const char* flagOn = "<App_TopologyExtendedProperties extendedFlag=\"1\" />";
    const struct {
        const char* what;
        const char* stored;
        const char* wanted;
        std::string outcome;
    } cases[] = {
        {"the flag turned on", flagOff, flagOn, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=1 extendedProperties=<App_TopologyExtendedProperties extendedFlag="0" /> flag=1
+ APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=<time> extendedProperties=<App_TopologyExtendedProperties extendedFlag="1" /> flag=0
+ APP_WorkQueue id=1 token=5 clientId=0 secondId=20 details= flags=6 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=0 secondId=21 details= flags=6 queued=<time>
records:
audit operation=0x540001E0 userId=1 text=Firewall topology updated
  messageId=0x55000558 text=Firewall topology [Edge]
  text1=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" extendedProperties="&lt;App_TopologyExtendedProperties extendedFlag=&quot;0&quot; /&gt;" isSmartTopology="1" isTopologyForOQFailover="0" flags="1"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text2=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" useWildCardProxy="0" extendedProperties="&lt;App_TopologyExtendedProperties extendedFlag=&quot;1&quot; /&gt;" isSmartTopology="0"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text=0x00000000
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 20] was pushed.
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 21] was pushed.
log:
error EvAppMgr::onMsgUpdateFirewallTopology: Topology Id [7] successfully updated
)"},
        {"the same flag", flagOn, flagOn, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=1 extendedProperties=<App_TopologyExtendedProperties extendedFlag="1" /> flag=1
+ APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=<time> extendedProperties=<App_TopologyExtendedProperties extendedFlag="1" /> flag=0
records:
audit operation=0x540001E0 userId=1 text=Firewall topology updated
  messageId=0x55000558 text=Firewall topology [Edge]
  text1=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" extendedProperties="&lt;App_TopologyExtendedProperties extendedFlag=&quot;1&quot; /&gt;" isSmartTopology="1" isTopologyForOQFailover="0" flags="1"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text2=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" useWildCardProxy="0" extendedProperties="&lt;App_TopologyExtendedProperties extendedFlag=&quot;1&quot; /&gt;" isSmartTopology="0"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text=0x00000000
log:
error EvAppMgr::onMsgUpdateFirewallTopology: Topology Id [7] successfully updated
)"},
        {"stored properties that do not decode", "<broken", flagOn, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=1 extendedProperties=<broken flag=1
+ APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=<time> extendedProperties=<App_TopologyExtendedProperties extendedFlag="1" /> flag=0
records:
audit operation=0x540001E0 userId=1 text=Firewall topology updated
  messageId=0x55000558 text=Firewall topology [Edge]
  text1=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" extendedProperties="&lt;broken" isSmartTopology="1" isTopologyForOQFailover="0" flags="1"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text2=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" useWildCardProxy="0" extendedProperties="&lt;App_TopologyExtendedProperties extendedFlag=&quot;1&quot; /&gt;" isSmartTopology="0"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text=0x00000000
log:
error EvAppMgr::onMsgUpdateFirewallTopology: Topology Id [7] successfully updated
)"},
    };
    for (const auto& c : cases) {
        // Saved before the topology is added and put back at the end of each round. Row 7 is then
        // gone again when the next round adds it with other properties.
        const SavedRows saved;
        addTopology(7, "Edge", 1, 1, {{20, 1}, {21, 2}}, c.stored);
        // Name, type and groups equal the stored ones, so only the extended flag can cause a push.
        // The smart switch does change, from the stored 1 to 0, and the case with the same flag
        // queues nothing, so that change alone does not push.
        App::FirewallTopologyInfo wanted = record(7, "Edge", 1, false, {{20, 1}, {21, 2}});
        wanted.setstring(Info::extendedProperties, c.wanted);
        App::UpdateFirewallTopologyReq request;
        withHeader(request, 1);
        request.setObjectAccessor(App::UpdateFirewallTopologyReqFields::topology, wanted);
        // Taken after the topology was added, so that the rows listed are the update's own.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgUpdateFirewallTopology", request, envelope);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome)
            << c.what;
        saved.restore();
    }
}

TEST_F(FirewallTopologyChanges, DeleteAuditsAndAlwaysPushes) {
    // The request holds no groups, so those to push must be read before their rows are deleted: 20
    // gives a group item and -1 the item for client 2.
    addTopology(7, "Edge", 0, 1, {{20, 1}, {-1, 1}});
    EXPECT_EQ(remove(7, "Edge"), (GenericFailure{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_FirewallTopology"), 0);
    EXPECT_EQ(takeQueued(), (std::vector<std::string>{"0/20", "2/0"}));
    // The mirror image of a create's audit: the stored topology stands before the bar and nothing
    // after it.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "540001E1 user 1 entity 0:0", "  55000558 0 0 Firewall topology [Edge]",
                  "  0 0 0 [<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description=\"about Edge\" "
                  "topologyType=\"0\" isSmartTopology=\"1\" isTopologyForOQFailover=\"0\" flags=\"1\"><topologyEntity "
                  "topologyId=\"7\" topologyName=\"Edge\" /><firewallGroups fwGroupType=\"1\"><clientGroup "
                  "clientGroupId=\"20\" /></firewallGroups><firewallGroups fwGroupType=\"1\"><clientGroup "
                  "clientGroupId=\"-1\" /></firewallGroups></App_FirewallTopologyInfo>|] 0x00000000"}));
    // An unknown id answers success and deletes, audits and pushes nothing.
    forgetRecords();
    // The comparison also covers the tables that hold audits, events and queue items, so an empty
    // result rules out all of them at once.
    const RowChanges gone = changesBy([&] { EXPECT_EQ(remove(99, "Gone"), (GenericFailure{0, ""})); });
    EXPECT_TRUE(gone.empty()) << gone.describe();
    EXPECT_TRUE(takeQueued().empty());
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    addTopology(8, "Lab", 0, 0, {{20, 1}});
    envelope->userId = 14;
    // User 14 may not administer group 20, so topology 8 stays. It is the only one left, since
    // topology 7 was deleted above.
    EXPECT_EQ(remove(8, "Lab").first, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_FirewallTopology"), 1);
}

// A create, an update and a deletion, whole, with each of their reads denied
// in turn.
TEST_F(FirewallTopologyChanges, EachReadDeniedInTurn) {
    addTopology(7, "Edge", 1, 1, {{20, 1}, {21, 2}});
    addGroupOptions(21, 0, 0, 0);
    // The closure holds its own copy of the request, because it is run again for each denied read
    // and has to send the same request every time.
    const auto sent = [this](const char* handler, const auto& request) {
        return [this, handler, request] {
            const XmlAnswer answer = callXml(handler, request, envelope);
            return xmlAnswerText(answer.result, answer.xml);
        };
    };
    App::CreateFirewallTopologyReq created;
    withHeader(created, 1);
    created.setObjectAccessor(App::CreateFirewallTopologyReqFields::topology,
                              record(0, "Lab", 0, true, {{23, 1}, {-3, 1}}));
    App::UpdateFirewallTopologyReq updated;
    withHeader(updated, 1);
    // Chosen to change every kind of row an update can touch: the smart switch goes off, 23 takes
    // over role 2 from 21, and the wildcard switch goes on. An update that stopped halfway would
    // then leave a visible trace.
    updated.setObjectAccessor(App::UpdateFirewallTopologyReqFields::topology,
                              record(7, "Edge", 1, false, {{20, 1}, {23, 2}}, 1));
    App::DeleteFirewallTopologyReq removed;
    withHeader(removed, 1);
    KzEntities::FWTopologyEntity entity;
    entity.setint64(KzEntities::FWTopologyEntityFields::topologyId, 7);
    entity.setstring(KzEntities::FWTopologyEntityFields::topologyName, "Edge");
    removed.setObjectAccessor(App::DeleteFirewallTopologyReqFields::topology, entity);
    // An entry gives the first and the last denied read that share an outcome, and 0 to 0 is the
    // run with none denied. Denying read 1 ends in a rights refusal, and reads 2 and 3 in the
    // database error. With 4 to 6 the create still succeeds but queues nothing for the clients
    // behind -3. New ids are the same in each entry, topology 8 and queue item 1, so the runs have
    // to start from the same rows.
    each_read_denied::expectEachReadDenied("a create", sent("onMsgCreateFirewallTopology", created),
                                           {{0, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_CreateFirewallTopologyResp>
  <topology topologyId="8" />
  <response errorCode="0" />
</App_CreateFirewallTopologyResp>
rows:
+ APP_FirewallTopology topologyId=8 topologyName=Lab description=about Lab topologyType=0 created=<time> modified=<time> extendedProperties=NULL flag=1
+ APP_FirewallTopologyAssoc topologyId=8 groupId=-3 fwGroupType=1
+ APP_FirewallTopologyAssoc topologyId=8 groupId=23 fwGroupType=1
+ APP_WorkQueue id=1 token=5 clientId=0 secondId=23 details= flags=6 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=2 secondId=0 details= flags=2 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=4 secondId=0 details= flags=2 queued=<time>
records:
audit operation=0x540001DF userId=1 text=Firewall topology created
  messageId=0x55000558 text=Firewall topology [Lab]
  text2=<?xml version='1.0' encoding='UTF-8'?><App_CreateFirewallTopologyReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><topology description="about Lab" topologyType="0" useWildCardProxy="0" isSmartTopology="1"><topologyEntity topologyId="0" topologyName="Lab" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="23" /></firewallGroups><firewallGroups fwGroupType="1"><clientGroup clientGroupId="-3" /></firewallGroups></topology></App_CreateFirewallTopologyReq> text=0x00000000
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 23] was pushed.
event severity=1 messageId=0x230005C3 text=The network configuration of client [ClientId: 2] was pushed.
event severity=1 messageId=0x230005C3 text=The network configuration of client [ClientId: 4] was pushed.
)"},
                                            {1, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_CreateFirewallTopologyResp>
  <response errorCode="1" errorMessage="User [admin] may not administer every client group of this topology." />
</App_CreateFirewallTopologyResp>
rows: none
records: none
)"},
                                            {2, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_CreateFirewallTopologyResp>
  <response errorCode="1" errorMessage="DB error: please refer to logs for more details." />
</App_CreateFirewallTopologyResp>
rows: none
records: none
)"},
                                            {4, 6, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_CreateFirewallTopologyResp>
  <topology topologyId="8" />
  <response errorCode="0" />
</App_CreateFirewallTopologyResp>
rows:
+ APP_FirewallTopology topologyId=8 topologyName=Lab description=about Lab topologyType=0 created=<time> modified=<time> extendedProperties=NULL flag=1
+ APP_FirewallTopologyAssoc topologyId=8 groupId=-3 fwGroupType=1
+ APP_FirewallTopologyAssoc topologyId=8 groupId=23 fwGroupType=1
+ APP_WorkQueue id=1 token=5 clientId=0 secondId=23 details= flags=6 queued=<time>
records:
audit operation=0x540001DF userId=1 text=Firewall topology created
  messageId=0x55000558 text=Firewall topology [Lab]
  text2=<?xml version='1.0' encoding='UTF-8'?><App_CreateFirewallTopologyReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><topology description="about Lab" topologyType="0" useWildCardProxy="0" isSmartTopology="1"><topologyEntity topologyId="0" topologyName="Lab" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="23" /></firewallGroups><firewallGroups fwGroupType="1"><clientGroup clientGroupId="-3" /></firewallGroups></topology></App_CreateFirewallTopologyReq> text=0x00000000
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 23] was pushed.
)"}});
    // The complete update. The new options row belongs to 23, the new proxy group, and has id 2
    // because the row added for group 21 holds id 1. That older row is not changed. Old and new
    // groups are queued together: 20, 21 and 23.
    const std::string kUpdate1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=1 extendedProperties=NULL flag=1
+ APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=<time> extendedProperties=NULL flag=0
- APP_FirewallTopologyAssoc topologyId=7 groupId=21 fwGroupType=2
+ APP_FirewallTopologyAssoc topologyId=7 groupId=23 fwGroupType=2
+ APP_WorkQueue id=1 token=5 clientId=0 secondId=20 details= flags=6 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=0 secondId=21 details= flags=6 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=0 secondId=23 details= flags=6 queued=<time>
+ App_FirewallOptions id=2 clientId=0 clientGroupId=23 isDMZ=0 tunnelconnectionPort=0 keepAliveSeconds=0 tunnelInitSeconds=0 foreceSSL=0 lockDown=0 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties=<App_FirewallExtendedProperties useWildCardProxy="1" /> flag=0
records:
audit operation=0x540001E0 userId=1 text=Firewall topology updated
  messageId=0x55000558 text=Firewall topology [Edge]
  text1=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" useWildCardProxy="0" isSmartTopology="1" isTopologyForOQFailover="0" flags="1"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text2=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" useWildCardProxy="1" isSmartTopology="0"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="23" /></firewallGroups></App_FirewallTopologyInfo> text=0x00000000
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 20] was pushed.
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 21] was pushed.
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 23] was pushed.
)";
    // Shared by the reads that the update cannot do without: it answers the database error and
    // leaves no row, audit or event.
    const std::string kUpdate2 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)";
    // Reads 1 and 2 fetch the stored topology, and denying either stops the update. Read 3 only
    // costs the audit's before-text its useWildCardProxy attribute, read 4 ends in a rights
    // refusal, 5 to 7 change nothing that shows, and 8 to 11 stop the update with the database
    // error. A read added to the handler shifts these numbers.
    each_read_denied::expectEachReadDenied("an update", sent("onMsgUpdateFirewallTopology", updated),
                                           {{0, 0, kUpdate1},
                                            {1, 2, kUpdate2},
                                            {3, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=1 extendedProperties=NULL flag=1
+ APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=<time> extendedProperties=NULL flag=0
- APP_FirewallTopologyAssoc topologyId=7 groupId=21 fwGroupType=2
+ APP_FirewallTopologyAssoc topologyId=7 groupId=23 fwGroupType=2
+ APP_WorkQueue id=1 token=5 clientId=0 secondId=20 details= flags=6 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=0 secondId=21 details= flags=6 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=0 secondId=23 details= flags=6 queued=<time>
+ App_FirewallOptions id=2 clientId=0 clientGroupId=23 isDMZ=0 tunnelconnectionPort=0 keepAliveSeconds=0 tunnelInitSeconds=0 foreceSSL=0 lockDown=0 bindOpenPortsOnly=0 isRoamingClient=0 extendedProperties=<App_FirewallExtendedProperties useWildCardProxy="1" /> flag=0
records:
audit operation=0x540001E0 userId=1 text=Firewall topology updated
  messageId=0x55000558 text=Firewall topology [Edge]
  text1=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" isSmartTopology="1" isTopologyForOQFailover="0" flags="1"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text2=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" useWildCardProxy="1" isSmartTopology="0"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="23" /></firewallGroups></App_FirewallTopologyInfo> text=0x00000000
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 20] was pushed.
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 21] was pushed.
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 23] was pushed.
)"},
                                            {4, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [admin] may not administer every client group of this topology." />
rows: none
records: none
)"},
                                            {5, 7, kUpdate1},
                                            {8, 11, kUpdate2}});
    // The topology and its group rows go, while the options row of proxy group 21 stays. The audit
    // has a before-text only, so there is no text2.
    const std::string kDeletion1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=1 extendedProperties=NULL flag=1
- APP_FirewallTopologyAssoc topologyId=7 groupId=20 fwGroupType=1
- APP_FirewallTopologyAssoc topologyId=7 groupId=21 fwGroupType=2
+ APP_WorkQueue id=1 token=5 clientId=0 secondId=20 details= flags=6 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=0 secondId=21 details= flags=6 queued=<time>
records:
audit operation=0x540001E1 userId=1 text=Firewall topology deleted
  messageId=0x55000558 text=Firewall topology [Edge]
  text1=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" useWildCardProxy="0" isSmartTopology="1" isTopologyForOQFailover="0" flags="1"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text=0x00000000
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 20] was pushed.
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 21] was pushed.
)";
    // The reads fall out as for the update: 1 and 2 stop the deletion, 3 only shortens the
    // before-text, 4 ends in a rights refusal and 5 to 7 make no difference.
    each_read_denied::expectEachReadDenied("a deletion", sent("onMsgDeleteFirewallTopology", removed),
                                           {{0, 0, kDeletion1},
                                            {1, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)"},
                                            {3, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_FirewallTopology topologyId=7 topologyName=Edge description=about Edge topologyType=1 created=1 modified=1 extendedProperties=NULL flag=1
- APP_FirewallTopologyAssoc topologyId=7 groupId=20 fwGroupType=1
- APP_FirewallTopologyAssoc topologyId=7 groupId=21 fwGroupType=2
+ APP_WorkQueue id=1 token=5 clientId=0 secondId=20 details= flags=6 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=0 secondId=21 details= flags=6 queued=<time>
records:
audit operation=0x540001E1 userId=1 text=Firewall topology deleted
  messageId=0x55000558 text=Firewall topology [Edge]
  text1=<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description="about Edge" topologyType="1" isSmartTopology="1" isTopologyForOQFailover="0" flags="1"><topologyEntity topologyId="7" topologyName="Edge" /><firewallGroups fwGroupType="1"><clientGroup clientGroupId="20" /></firewallGroups><firewallGroups fwGroupType="2"><clientGroup clientGroupId="21" /></firewallGroups></App_FirewallTopologyInfo> text=0x00000000
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 20] was pushed.
event severity=1 messageId=0x230005C5 text=The network configuration of client group [ClientGroupId: 21] was pushed.
)"},
                                            {4, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [admin] may not administer every client group of this topology." />
rows: none
records: none
)"},
                                            {5, 7, kDeletion1}});
}

// A stored topology whose record or groups cannot be read is not deleted:
// the rights its groups need are not known.
TEST_F(FirewallTopologyChanges, DeleteOfATopologyNotReadChangesNothing) {
    // User 14 may not administer group 20. A delete that went on without the groups would have
    // nothing to refuse this user by, so the expected answer is the database error and not the
    // rights message.
    addTopology(8, "Lab", 0, 0, {{20, 1}});
    envelope->userId = 14;
    for (const int failing : {1, 2}) {
        SCOPED_TRACE("read " + std::to_string(failing) + " fails");
        const RowSnapshot before = RowSnapshot::take();
        GenericFailure answer;
        {
            // The inner block ends the denial before the second snapshot, which has to read the
            // database itself.
            const DeniedRead denied(failing);
            answer = remove(8, "Lab");
        }
        // The text is formatted from the message catalogue and not written out, so the check
        // follows the catalogue's wording.
        EXPECT_EQ(answer, (GenericFailure{1, EvEvent().evPrintf(Msg::GUIMSG_DBERROR)}));
        const RowChanges changed = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changed.empty()) << changed.describe();
    }
}

// An update of a stored topology whose record or groups cannot be read is
// refused: what it changes, the audit's before-text and the push are not known.
TEST_F(FirewallTopologyChanges, UpdateOfATopologyNotReadChangesNothing) {
    addTopology(7, "Edge 2", 1, 1, {{20, 1}, {21, 2}});
    for (const int failing : {1, 2}) {
        SCOPED_TRACE("read " + std::to_string(failing) + " fails");
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        GenericFailure answer;
        {
            const DeniedRead denied(failing);
            // Asks for another type and other groups, so an update that went ahead in spite of the
            // failed read would change rows and queue pushes.
            answer = update(record(7, "Edge 2", 0, true, {{23, 1}, {-1, 2}}));
        }
        EXPECT_EQ(answer, (GenericFailure{1, EvEvent().evPrintf(Msg::GUIMSG_DBERROR)}));
        const RowChanges changed = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changed.empty()) << changed.describe();
        EXPECT_TRUE(takeQueued().empty());
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

// A delete whose procedure fails, at its first statement (the group rows)
// or its second (the topology), answers the database failure after its
// line: nothing is removed, audited or pushed.
TEST_F(FirewallTopologyChanges, DeleteWhoseProcedureFailsChangesNothing) {
    addTopology(7, "Edge", 0, 1, {{20, 1}, {21, 2}});
    forgetRecords();
    // The order is that of the procedure's statements. When the second one fails, the group rows
    // have already been deleted, so unchanged rows in that round show that the first statement was
    // rolled back.
    for (const char* table : {"APP_FirewallTopologyAssoc", "APP_FirewallTopology"}) {
        SCOPED_TRACE(table);
        EvLogCapture log;
        GenericFailure answer;
        // The fault lives inside the lambda and has ended by the time the rows are compared. The
        // answer is captured by reference so that it can be checked outside.
        const RowChanges changes = changesBy([&] {
            const FailingWrite failing(table, 1);
            answer = remove(7, "Edge");
        });
        EXPECT_EQ(answer, (GenericFailure{1, EvEvent().evPrintf(Msg::GUIMSG_DBERROR)}));
        EXPECT_TRUE(changes.empty()) << changes.describe();
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
        EXPECT_TRUE(log.contains("Failed to delete firewall topology. Error ["));
    }
}

// The wildcard-proxy switch of a topology of type 1 is kept in the firewall
// options of its proxy group, where the stored topology reads it: each of
// the group's rows other than flag 4 keeps the rest of its document, and a
// group without options gets a row that carries the switch.
TEST_F(FirewallTopologyChanges, WildcardSwitchIsStoredInTheProxyGroupOptions) {
    addTopology(7, "Edge", 1, 1, {{20, 1}, {21, 2}});
    // The row the updates have to change. The port 8403, the 60 seconds and the isVpnRouter
    // attribute are there to be found unchanged afterwards, since the switch is only one attribute
    // of a larger document.
    sql("INSERT INTO App_FirewallOptions (id, clientGroupId, tunnelconnectionPort, keepAliveSeconds, "
        "extendedProperties, flag) VALUES (1, 21, 8403, 60, "
        "'<App_FirewallExtendedProperties useWildCardProxy=\"0\" isVpnRouter=\"1\" />', 0)");
    // This row and the next must stay as they are: one belongs to the proxy group but has flag 4,
    // the other belongs to group 20, which is not the proxy group.
    addGroupOptions(21, 1, 1, 0, 4);
    addGroupOptions(20, 1, 1, 0);
    // The one options row that changes, with everything but the switch held constant, so any other
    // column an update touched would show as a difference.
    const auto options = [](int wildcard) {
        return std::vector<std::string>{
            "id=1 clientId=0 clientGroupId=21 isDMZ=0 tunnelconnectionPort=8403 keepAliveSeconds=60 "
            "tunnelInitSeconds=0 foreceSSL=0 lockDown=0 bindOpenPortsOnly=0 isRoamingClient=0 "
            "extendedProperties=<App_FirewallExtendedProperties useWildCardProxy=\"" +
            std::to_string(wildcard) + "\" isVpnRouter=\"1\" /> flag=0"};
    };
    // What topology 7 should look like when it is read back and encoded. The same text serves as
    // the before half of the next audit.
    const auto storedDocument = [](const std::string& name, int wildcard) {
        return "<?xml version='1.0' encoding='UTF-8'?><App_FirewallTopologyInfo description=\"about " + name +
               "\" topologyType=\"1\" useWildCardProxy=\"" + std::to_string(wildcard) +
               "\" isSmartTopology=\"1\" isTopologyForOQFailover=\"0\" flags=\"1\"><topologyEntity topologyId=\"7\" "
               "topologyName=\"" +
               name +
               "\" /><firewallGroups fwGroupType=\"1\"><clientGroup clientGroupId=\"20\" /></firewallGroups>"
               "<firewallGroups fwGroupType=\"2\"><clientGroup clientGroupId=\"21\" /></firewallGroups>"
               "</App_FirewallTopologyInfo>";
    };

    // On, then off again: each update's before is what the one before it stored.
    const struct {
        const char* name;
        int wildcard;
    } steps[] = {{"Edge 2", 1}, {"Edge 3", 0}};
    // Carried from step to step: it starts as the topology set up above and is replaced at the end
    // of each step by the text read back.
    std::string before = storedDocument("Edge", 0);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        forgetRecords();
        GenericFailure answer;
        const RowChanges changes = changesBy([&] {
            answer = update(record(7, step.name, 1, true, {{20, 1}, {21, 2}}, step.wildcard));
        });
        EXPECT_EQ(answer, (GenericFailure{0, ""}));
        // A changed row counts as one removed and one added. In the first step, with the switch
        // going to 1, options(0) is removed and options(1) added; the second step is the reverse.
        EXPECT_EQ(changes.removedFrom("App_FirewallOptions"), options(1 - step.wildcard)) << changes.describe();
        EXPECT_EQ(changes.addedTo("App_FirewallOptions"), options(step.wildcard)) << changes.describe();
        // The group's flag-4 row and the other group's row are left alone; the records are the audit's.
        EXPECT_EQ(changes.tables(),
                  (std::vector<std::string>{"APP_FirewallTopology", "APP_WorkQueue", "App_FirewallOptions", "EvEvents",
                                            "EvGuiAuditParams", "EvGuiAudits"}));
        // The name and the description change as well, but only the switch leads to a push, and
        // only for proxy group 21. Group 20 is not queued.
        EXPECT_EQ(takeQueued(), (std::vector<std::string>{"0/21"}));
        const std::vector<std::string> audits = recordedAudits();
        // The third entry is read next, so a shorter list has to stop the test. The entries are
        // the operation, its parameter and the pair of texts, of which the part before the bar is
        // compared.
        ASSERT_EQ(audits.size(), 3u);
        EXPECT_EQ(audits[2].substr(0, audits[2].find('|')), "  0 0 0 [" + before);
        // Reads the topology through the model, so the switch has gone into the options row and
        // come back out of it.
        const App::FirewallTopologyInfo stored = getFirewalltopoInfo(7);
        std::string storedText;
        stored.serialize(storedText, false);
        EXPECT_EQ(storedText, storedDocument(step.name, step.wildcard));
        before = storedText;
    }

    // A create keeps the switch too; a proxy group without options gets a row carrying it.
    const auto [created, id] = create(record(0, "Lab", 1, false, {{22, 1}, {23, 2}}, 1));
    EXPECT_EQ(created, (GenericFailure{0, ""}));
    EXPECT_EQ(column("SELECT clientId || ' ' || isDMZ || ' ' || tunnelconnectionPort || ' ' || keepAliveSeconds || "
                     "' ' || flag || ' ' || extendedProperties FROM App_FirewallOptions WHERE clientGroupId = 23"),
              (std::vector<std::string>{"0 0 0 0 0 <App_FirewallExtendedProperties useWildCardProxy=\"1\" />"}));
    // The switch is also found again through the new row, so it does not depend on a row that
    // existed before.
    EXPECT_EQ(getFirewalltopoInfo(id).getint64(Info::useWildCardProxy), 1);
    // Off for a group without options, another type, or a special proxy group writes no options.
    const RowSnapshot quiet = RowSnapshot::take();
    // Each create uses groups that no other topology has, because a repeated set would be refused
    // and would then write no options for the wrong reason. The first sends the switch as 0, the
    // second sends 1 with type 0, and the third has -1 as its proxy group.
    EXPECT_EQ(create(record(0, "Off", 1, false, {{24, 2}}, 0)).first, (GenericFailure{0, ""}));
    EXPECT_EQ(create(record(0, "Plain", 0, false, {{25, 2}}, 1)).first, (GenericFailure{0, ""}));
    EXPECT_EQ(create(record(0, "Special", 1, false, {{26, 1}, {-1, 2}}, 1)).first, (GenericFailure{0, ""}));
    const RowChanges quietChanges = quiet.changesTo(RowSnapshot::take());
    EXPECT_TRUE(quietChanges.addedTo("App_FirewallOptions").empty()) << quietChanges.describe();
    EXPECT_TRUE(quietChanges.removedFrom("App_FirewallOptions").empty()) << quietChanges.describe();
}

// A switch that cannot be stored (the options write fails, the group's
// document does not decode and would be lost, or it cannot be encoded again)
// fails the change: nothing of it stays, nothing is audited or pushed. A
// message layer that cannot encode leaves no answer either.
TEST_F(FirewallTopologyChanges, WildcardSwitchThatCannotBeStoredChangesNothing) {
    addTopology(7, "Edge", 1, 1, {{20, 1}, {21, 2}});
    addGroupOptions(21, 0, 0, 0);
    App::UpdateFirewallTopologyReq request;
    withHeader(request, 1);
    request.setObjectAccessor(App::UpdateFirewallTopologyReqFields::topology,
                              record(7, "Edge 2", 1, true, {{20, 1}, {21, 2}}, 1));
    // Encoded before any fault is set. The encoding fault hits the message layer that the test
    // itself uses, so a request built later could not be sent in that case.
    std::string requestText;
    ASSERT_EQ(request.serialize(requestText, false), 0);
    // Compared as a whole text, because one case expects no text at all and an error code alone
    // could not express that.
    const std::string failed =
        "<?xml version='1.0' encoding='UTF-8'?><KZGui_GenericResp errorCode=\"1\" errorMessage=\"" +
        EvEvent().evPrintf(Msg::GUIMSG_DBERROR) + "\" />";
    // The faults need different handling: Write lasts for one block, Document damages the stored
    // row beforehand, and Encoding flips a switch in the message layer.
    enum class Fault { Write, Document, Encoding };
    const struct {
        const char* what;
        Fault fault;
        const char* logged;
        std::string answer;
    } cases[] = {
        {"the options write fails", Fault::Write, "Failed to update firewall topology. Error [", failed},
        {"the document does not decode", Fault::Document, "carry extended properties that do not decode.", failed},
        {"the document cannot be encoded", Fault::Encoding, "cannot be encoded.", ""},
    };
    // quote() gives the value as an SQL literal with its quotes, so it can be put into the UPDATE
    // below as it is. The set-up added one options row, and the check on the size guards the use
    // of fixture[0].
    const std::vector<std::string> fixture = column("SELECT quote(extendedProperties) FROM App_FirewallOptions");
    ASSERT_EQ(fixture.size(), 1u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs for each case, so the text damaged for the document case is put back before the
        // encoding case. It stands outside changesBy and is not counted as a change.
        sql("UPDATE App_FirewallOptions SET extendedProperties = " +
            (c.fault == Fault::Document ? std::string("'not a document'") : fixture[0]));
        forgetRecords();
        EvLogCapture log;
        XmlAnswer answer;
        const RowChanges changes = changesBy([&] {
            if (c.fault == Fault::Write) {
                const FailingWrite failing("App_FirewallOptions", 1);
                answer = callXmlText("onMsgUpdateFirewallTopology", requestText, envelope);
            } else {
                // Unlike FailingWrite, which ends with its block, this switch stays on until it is
                // turned off. Left on, it would break the encoding in whatever runs next. For the
                // document case it is set to false and changes nothing.
                FkMessageTestHooks::failSerialize(c.fault == Fault::Encoding);
                answer = callXmlText("onMsgUpdateFirewallTopology", requestText, envelope);
                FkMessageTestHooks::failSerialize(false);
            }
        });
        // The result is 0 in the encoding case too, where the answer is empty, so the result alone
        // does not tell a caller that the change failed.
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, c.answer);
        EXPECT_TRUE(changes.empty()) << changes.describe();
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_TRUE(takeQueued().empty());
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
    }
}

// A transaction that cannot start or commit answers the database failure:
// nothing is stored, audited or pushed.
TEST_F(FirewallTopologyChanges, TransactionFailuresChangeNothing) {
    addTopology(7, "Edge", 0, 1, {{20, 1}, {21, 2}});
    const GenericFailure failed{1, EvEvent().evPrintf(Msg::GUIMSG_DBERROR)};
    // Three changes that have nothing in these rows to conflict with, kept as functions so that
    // each can run under either fault. Group 22 is free for the create, and topology 7 exists for
    // the other two.
    const struct {
        const char* what;
        std::function<GenericFailure()> change;
    } changes[] = {
        {"create",
         [&] {
             return create(record(0, "Lab", 0, false, {{22, 1}})).first;
         }},
        {"update",
         [&] {
             return update(record(7, "Edge 2", 1, false, {{23, 1}}));
         }},
        {"delete", [&] { return remove(7, "Edge"); }},
    };
    // The code in the brackets may be any whole number, negative ones included.
    const std::regex notStarted(R"(Failed to start transaction \[-?\d+\])");
    for (const auto& c : changes) {
        // Three changes and two faults make six runs with no reset between them. Each has to leave
        // the rows as it found them, and a change that got through would also upset the runs after
        // it.
        for (const bool commitFails : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (commitFails ? ": the commit fails" : ": the start fails"));
            EvLogCapture log;
            const RowSnapshot before = RowSnapshot::take();
            GenericFailure answer;
            if (commitFails) {
                // Here the statements themselves run and only the commit is refused, so unchanged
                // rows mean that the work was rolled back.
                const FailingCommit failing;
                answer = c.change();
            } else {
                // While another holder has the database locked, the transaction cannot start. The
                // lock goes at the end of the block, before the second snapshot is taken.
                const HeldDatabaseLock lock(dbPath());
                answer = c.change();
            }
            EXPECT_EQ(answer, failed);
            const RowChanges changed = before.changesTo(RowSnapshot::take());
            EXPECT_TRUE(changed.empty()) << changed.describe();
            const std::vector<EvLogLine> lines = log.lines();
            // rfind with position 0 tests how the line starts, which leaves the error detail after
            // the bracket open. The line for a failed start has to match as a whole.
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const EvLogLine& line) {
                return commitFails ? line.text.rfind("Failed to commit firewall topology. Error [", 0) == 0
                                   : std::regex_match(line.text, notStarted);
            }));
        }
    }
}

}  // namespace firewall_topology_changes_test
