// Discovered client groups: the VMs that scripted access nodes report become
// the group's lists and members; the host checks of vanished VMs, the
// synchronisation request and its rights.

#include "catalogue/messages/Common.h"
#include "framework/DirectEntries.h"
#include "msg/KZGui.h"
#include "msg/VirtualServer.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/thread/KzThread.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "topology/DiscoveredClientGroups.h"
#include "topology/IdListTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace discovered_client_groups_test {

// This runs during static initialisation, before any test body, so code that reads the variable
// later gets the shortened scale. The last argument makes it replace a value already in the
// environment; the int only holds setenv's result.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

// The SQL in the helpers below writes 50 as a literal, so this constant and those statements have
// to change together.
constexpr int kGroup = 50;
constexpr unsigned long kSecondHypervisor = 33;

// The fixture's alpha (5) is the first virtualization client: instance 31,
// reached through its member server delta (9). hyperb (11) is the second:
// instance 33 through nodeb (12). VMs 101 to 103 were backed up by alpha's
// backup set 41; group 50 is a discovered group over both hypervisors.
class DiscoveredClientGroups : public VirtualServerFixture {
protected:
    // The base fixture goes first because the seeds here build on its rows. The closing rules()
    // call gives each test a readable rule set for group 50; tests that need another one store it
    // over this.
    void SetUp() override {
        (void)kFastTimeouts;
        VirtualServerFixture::SetUp();
        KZGui::RegisterSubsystem();
        VirtualServer::RegisterSubsystem();
        seedClient(11, "hyperb").host("hyperb.lan").release(16);
        seedClient(12, "nodeb").host("nodeb.lan").release(16);
        seedClient(101, "vm1").release(16).guid("g-101");
        seedClient(102, "vm2").release(16).guid("g-102");
        seedClient(103, "vm3").release(16).guid("g-103");
        seedAgent(11, 106);
        seedInstance(33, "esx-b");
        seedBackupSet(43, "defaultBackupSet").status(8);
        seedSubclient(11, 106, 33, 43, "default");
        sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (101, 41, 0), "
            "(102, 41, 0), (103, 41, 0)");
        // The flag is what sets group 50 apart from group 51. The refresh test expects a change
        // event for 50 alone, so 51 also checks that a plain group is left out.
        seedClientGroup(50, "discovered").flag(67108864);
        seedClientGroup(51, "plain");
        // These two assignments decide which peer gets which request: delta serves instance 31 and
        // nodeb serves 33, and nodesAnswer() binds its peers to the host names of those two
        // clients.
        memberServers({9});
        memberServers({12}, kSecondHypervisor);
        rules({5, 11});
    }

    // The discovery rules of group 50: a content rule over `clients`, and a
    // content of their own for each of the `associated` clients (0: an
    // association without a client; a negative number: the client without
    // a content).
    static void rules(const std::vector<long long>& clients, const std::vector<long long>& associated = {}) {
        App::DiscoveryRules rules;
        std::vector<KzEntities::ClientEntity> list;
        for (long long id : clients) list.emplace_back().setint64(KzEntities::ClientEntityFields::clientId, id);
        auto* record = rules.getObjectAccessor<App::Record889>(true, App::DiscoveryRulesFields::virtualizationClients);
        // The accessor above has already created the record, so an empty client list gives a rule
        // with no clients in it rather than a rule set without the record.
        if (!clients.empty()) record->setlistobject(App::Record889Fields::clients, list);
        rules.getObjectAccessor<VirtualServer::VMSubClientEntity>(true, App::DiscoveryRulesFields::content)
            ->setstring(VirtualServer::VMSubClientEntityFields::displayName, "web*");
        std::vector<App::ClientVMAssociation> pairs;
        // For {0, 5, -11} this builds three associations: one with content but no client, one with
        // client 5 and content, and one with client 11 and no content of its own.
        for (long long id : associated) {
            App::ClientVMAssociation& pair = pairs.emplace_back();
            if (id != 0)
                pair.getObjectAccessor<KzEntities::ClientEntity>(true, App::ClientVMAssociationFields::client)
                    ->setint64(KzEntities::ClientEntityFields::clientId, id < 0 ? -id : id);
            if (id >= 0)
                pair.getObjectAccessor<VirtualServer::VMSubClientEntity>(true, App::ClientVMAssociationFields::content)
                    ->setstring(VirtualServer::VMSubClientEntityFields::displayName, "db*");
        }
        if (!pairs.empty()) rules.setlistobject(App::DiscoveryRulesFields::associations, pairs);
        store(3313, wire(rules));
    }
    // A stored value is replaced by marking the current row as modified and inserting a new one
    // with modified = 0. Since stored() reads rows with modified = 0, repeated calls within a test
    // leave the last text as the current one.
    static void store(int property, const std::string& text) {
        sql("UPDATE APP_ComponentProp SET modified = 1 WHERE componentType = 8 AND componentId = 50 AND "
            "propertyTypeId = ?1 AND modified = 0",
            {property});
        sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, stringVal, "
            "modified) VALUES (8, 50, ?1, 7, ?2, 0)",
            {property, text});
    }
    static std::string stored(int property) {
        const std::vector<std::string> values = column(
            "SELECT ifnull(stringVal, '') FROM APP_ComponentProp WHERE componentType = 8 AND componentId = "
            "50 AND modified = 0 AND propertyTypeId = " +
            std::to_string(property));
        return values.empty() ? "<none>" : values[0];
    }
    // A stored id list in numeric order (the pools append in the order their workers end).
    static std::string sortedIds(const std::string& text) {
        // The marker has to pass through unparsed, since std::stoi throws on text that is no
        // number. An empty list needs no such exit: the loop reads nothing and the result is "".
        if (text == "<none>") return text;
        std::vector<int> ids;
        std::stringstream in(text);
        for (std::string id; std::getline(in, id, ',');) ids.push_back(std::stoi(id));
        std::sort(ids.begin(), ids.end());
        std::string sorted;
        // With "33,31" as input the vector is now 31, 33 and the joined text "31,33". The join
        // helper is the production one, which JoinAndMerge checks on its own.
        GetCommaSeparatedStringFromVector(ids, sorted);
        return sorted;
    }
    // The ordering makes the result comparable with a fixed vector, whatever order the rows were
    // inserted in.
    static std::vector<std::string> members() {
        return column("SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = 50 ORDER BY clientId");
    }

    // Builds a node's answer to the discovery request. Only the client id is filled in, which is
    // enough for the refresh to fill the lists.
    static VirtualServer::VMCollectList found(const std::vector<long long>& vms) {
        VirtualServer::VMCollectList list;
        std::vector<VirtualServer::VMCollect> entries;
        for (long long vm : vms) entries.emplace_back().setint64(VirtualServer::VMCollectFields::vmClientId, vm);
        list.setlistobject(VirtualServer::VMCollectListFields::vms, entries);
        return list;
    }
    // An answer that carries a code instead of VMs. In the cases below 100 counts as a successful
    // discovery that found nothing, while 5 makes the instance count as failed.
    static KZGui::GenericResp code(long long value) {
        KZGui::GenericResp answer;
        answer.setint64(KZGui::GenericRespFields::errorCode, value);
        return answer;
    }
    // Host entries: a GUID and the host it is on ("" when it vanished).
    static EVGui::VirtualGuestHostList hosts(const std::vector<std::pair<std::string, std::string>>& entries) {
        EVGui::VirtualGuestHostList list;
        std::vector<EVGui::VirtualGuestHost> hostList;
        for (const auto& [guid, host] : entries) {
            EVGui::VirtualGuestHost& entry = hostList.emplace_back();
            entry.setstring(EVGui::VirtualGuestHostFields::vmGuid, guid);
            entry.setstring(EVGui::VirtualGuestHostFields::hostName, host);
            entry.setstring(EVGui::VirtualGuestHostFields::vmName, "vm of " + guid);
        }
        list.setlistobject(EVGui::VirtualGuestHostListFields::hosts, hostList);
        return list;
    }

    // The access nodes answer their XML requests in turn: the discovery, then the host check.
    void nodesAnswer(const std::vector<std::string>& first, const std::vector<std::string>& second) {
        // Fresh peers on each call start with no received messages, so xmlRequests() counts the
        // requests of the current case alone.
        nodeA = std::make_unique<ClientPeer>();
        nodeB = std::make_unique<ClientPeer>();
        for (auto [node, answers] : {std::pair{nodeA.get(), &first}, std::pair{nodeB.get(), &second}}) {
            // The attach reply is registered apart from the XML answers, so an attach message does
            // not use up one of the turns below.
            node->on(CKzNetwork::kAttachLibraryType,
                     {ClientPeer::single(CKzNetwork::kAttachLibraryReplyType, ClientPeer::be32(0))});
            std::vector<std::vector<PeerReply>> turns;
            // Each answer becomes a turn of its own with a single reply. Two strings therefore
            // serve two successive requests, and an empty list sets up no XML answer at all.
            for (const std::string& answer : *answers)
                turns.push_back({ClientPeer::single(CKzNetwork::kXmlMessageType, answer)});
            node->onEach(CKzNetwork::kXmlMessageType, turns);
        }
        // The host names must match those of the member servers from the seeds, or a request would
        // not reach its peer. The map gets raw pointers; the fixture's unique_ptr members keep
        // ownership.
        nodeMachines({{"delta.lan", nodeA.get()}, {"nodeb.lan", nodeB.get()}});
    }
    // Adds each comparison as 0 or 1, so attach messages and other types are left out of the
    // count.
    static size_t xmlRequests(const ClientPeer& node) {
        size_t count = 0;
        for (const PeerMessage& message : node.received()) count += message.messageType == CKzNetwork::kXmlMessageType;
        return count;
    }

    std::unique_ptr<ClientPeer> nodeA, nodeB;
};

TEST(DiscoveredGroupIdLists, JoinAndMerge) {
    struct Case {
        std::string first, out, merged;
    };
    // The first list goes in front of the existing text, and duplicates stay: "4,4" before "4"
    // gives "4,4,4". An empty item is skipped, but an item that is no number ends the reading, so
    // "5,x,6" before "7" loses the 6 and gives "5,7".
    const Case cases[] = {
        {"", "", ""},          {"103", "101,102", "103,101,102"}, {"5,,6", "7", "5,6,7"}, {"5,x,6", "7", "5,7"},
        {"4,4", "4", "4,4,4"},
    };
    for (const Case& c : cases) {
        std::string out = c.out;
        GetCommaSeparatedStringFromString(c.first, out);
        EXPECT_EQ(out, c.merged) << c.first << " + " << c.out;
    }
    std::vector<int> ids = {12, 7, 33};
    // The old text shows that the vector helpers overwrite their target, where the string helper
    // above merges into it. For the same reason the empty vector further down must turn "12,7,33"
    // into "".
    std::string joined = "old";
    GetCommaSeparatedStringFromVector(ids, joined);
    EXPECT_EQ(joined, "12,7,33");
    ids.clear();
    GetCommaSeparatedStringFromVectorInt(ids, joined);
    EXPECT_EQ(joined, "");
}

// The instance lookup answers the client's instances; a virtual-server one carries its block.
TEST_F(DiscoveredClientGroups, TheInstanceLookupAnswersTheClientsInstances) {
    App::GetInstancePropertiesRequest request;
    KzEntities::GenericEntity client;
    client.setint64(KzEntities::GenericEntityFields::clientId, 11);
    request.getObjectAccessor<App::Associations>(true, App::GetInstancePropertiesRequestFields::associations)
        ->setlistobject(App::AssociationsFields::entities, std::vector<KzEntities::GenericEntity>{client});
    // The string is both input and output: the call reads the request from it and leaves the
    // answer in its place.
    std::string xml = wire(request);
    ASSERT_EQ(LibConfigInstanceProp(0, nullptr).getInstanceProperties(xml), 0);
    App::GetInstancePropertiesResponse answer;
    ASSERT_EQ(answer.unserialize(xml), 0) << xml;
    auto* instances =
        answer.getlistobject<App::InstanceProperties>(App::GetInstancePropertiesResponseFields::instances, true);
    // hyperb has just the one seeded instance, and the assertion must stop the test here because
    // the lines below index element 0.
    ASSERT_EQ(instances->size(), 1u);
    auto* entity =
        (*instances)[0].getObjectAccessor<KzEntities::InstanceEntity>(true, App::InstancePropertiesFields::instance);
    EXPECT_EQ(entity->getint64(KzEntities::InstanceEntityFields::instanceId), 33);
    EXPECT_EQ(entity->getstring(KzEntities::InstanceEntityFields::instanceName), "esx-b");
    EXPECT_EQ(entity->getstring(KzEntities::InstanceEntityFields::clientName), "hyperb");
    EXPECT_TRUE((*instances)[0].isSet(App::InstancePropertiesFields::virtualServer));
}

// One run of the refresh per case: what the nodes answer, the lists stored
// before, the lists and members after, and whether the host check ran.
TEST_F(DiscoveredClientGroups, TheRefreshStoresWhatTheNodesFound) {
    // The two stored lists are the state before the run; clients, successful, deleted and members
    // are the state after it. The associated list comes last with a default, so the cases that
    // have no associations can omit it.
    struct Case {
        const char* name;
        std::vector<long long> virtualizationClients;
        std::vector<std::string> nodeA, nodeB;
        std::string storedClients, storedDeleted;
        std::string clients, successful, deleted;
        std::vector<std::string> members;
        size_t hostChecks;
        std::vector<long long> associated{};
    };
    const std::string none = wire(code(100));
    // In the vanished case 102 and 103 are stored but not found. 102 still has host esx1 and
    // leaves the lists; 103 has no host and is kept, giving clients "101,103" and deleted "103".
    // In the carried-forward case the earlier deleted 103 comes first, then the found 101, then
    // 103 again, hence "103,101,103", while the members still hold 103 once.
    const Case cases[] = {
        {"equal lists skip the host check",
         {5, 11},
         {wire(found({101, 102}))},
         {none},
         "101,102",
         "",
         "101,102",
         "31,33",
         "<none>",
         {"101", "102"},
         0},
        {"a vanished VM is kept as deleted",
         {5, 11},
         {wire(found({101})), wire(hosts({{"g-102", "esx1"}, {"g-103", ""}}))},
         {none},
         "101,102,103",
         "",
         "101,103",
         "31,33",
         "103",
         {"101", "103"},
         1},
        {"deleted ids are carried forward and appended again",
         {5},
         {wire(found({101})), wire(hosts({{"g-103", ""}}))},
         {},
         "103,101",
         "103",
         "103,101,103",
         "31",
         "103,103",
         {"101", "103"},
         1},
        {"one unreachable instance blocks the lists",
         {5, 11},
         {wire(found({101}))},
         {wire(code(5))},
         "102",
         "",
         "102",
         "<none>",
         "<none>",
         {"102"},
         0},
        {"no virtualization client finds nothing", {}, {}, {}, "", "", "", "", "<none>", {}, 0},
        {"associated clients are asked for their own content, one without a client is not",
         {},
         {wire(found({103}))},
         {none},
         "",
         "",
         "103",
         "31,33",
         "<none>",
         {"103"},
         0,
         {0, 5, -11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Properties and events outlive a run of the loop, so each case clears them. The events
        // matter as well, because the check at the end expects exactly one row.
        sql("DELETE FROM APP_ComponentProp WHERE propertyTypeId IN (3314, 3315, 3323)");
        sql("DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = 50");
        sql("DELETE FROM APP_EntityChangeEvent");
        rules(c.virtualizationClients, c.associated);
        // An empty text in the case means that no row is stored at all, not a row with an empty
        // value.
        if (!c.storedClients.empty()) store(3314, c.storedClients);
        if (!c.storedDeleted.empty()) store(3323, c.storedDeleted);
        nodesAnswer(c.nodeA, c.nodeB);
        EXPECT_EQ(refreshDiscoveredClientGroups(), 0);
        // The client list is compared in its stored order, since the carried-forward case depends
        // on it; only the list of successful instances is sorted first.
        EXPECT_EQ(stored(3314), c.clients);
        EXPECT_EQ(sortedIds(stored(3315)), c.successful);
        EXPECT_EQ(stored(3323), c.deleted);
        // The memberships were deleted before the run, so the blocked case, which ends with 102 as
        // a member, shows that members are rebuilt from the stored list even when discovery fails.
        EXPECT_EQ(members(), c.members);
        // Node A gets one discovery request if the group has any client to ask, plus the host
        // check when stored VMs were not found. The vanished case therefore expects 1 + 1 = 2.
        EXPECT_EQ(xmlRequests(*nodeA),
                  (c.virtualizationClients.empty() && c.associated.empty() ? 0u : 1u) + c.hostChecks);
        // One change event for the group is expected in each case, including those where the lists
        // stay as they were.
        EXPECT_EQ(column("SELECT entityType || ':' || entityId || ':' || operation FROM APP_EntityChangeEvent"),
                  std::vector<std::string>{"28:50:3"});
    }
}

// A group whose rules are not stored or do not decode: its worker stops
// before any node is asked, and nothing changes.
TEST_F(DiscoveredClientGroups, TheRefreshOfAGroupWithoutReadableRulesChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string logged;
    };
    // Each setup acts on the rules left by the step before: the first removes them, and the second
    // then stores a text that is cut off inside its first tag.
    const Case cases[] = {
        {"no rules stored", [] { sql("DELETE FROM APP_ComponentProp WHERE propertyTypeId = 3313"); },
         "error processDiscoveredClientGroup: Not able to fetch client group [50] discovered rules from "
         "APP_ComponentProp table, errorCode[524289] , errorString[component 50 of type 8 has no property 3313]\n"},
        {"rules that do not decode", [] { store(3313, "<App_DiscoveryRules"); },
         "error processDiscoveredClientGroup: Not able to unserialize client Group [50] discover "
         "rules[<App_DiscoveryRules]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        // The nodes are ready to report VM 101, so a worker that went on without rules would show
        // up both in the rows and in the request count.
        nodesAnswer({wire(found({101}))}, {wire(code(100))});
        // Taken after the setup so that the test's own writes do not appear among the changes.
        const RowSnapshot before = RowSnapshot::take();
        const int rc = refreshDiscoveredClientGroups();
        // The refresh still returns 0, because a group's failure is reported in the log and not
        // through the return code. Joining code, rows, records and log into one text checks them
        // in a single comparison.
        EXPECT_EQ(outcomeText("refresh " + std::to_string(rc) + "\n", before.changesTo(RowSnapshot::take())),
                  "refresh 0\nrows: none\nrecords: none\nlog:\n" + c.logged);
        EXPECT_EQ(xmlRequests(*nodeA) + xmlRequests(*nodeB), 0u);
    }
}

// Synchronisation through the client-group request: the manager of the group
// marks it and starts the worker; another user is refused and nothing starts.
TEST_F(DiscoveredClientGroups, SynchronisingAGroupNeedsTheRightToManageIt) {
    // One answer per node is enough: no client list is stored beforehand, so no VM can be missing
    // and no host check follows.
    nodesAnswer({wire(found({102, 103}))}, {wire(code(100))});
    App::PerformClientGroupReq request;
    request.setint64(App::PerformClientGroupReqFields::operationType, 9);
    request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
        ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
        ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, kGroup);
    struct Case {
        uint32_t user;
        long long code;
        std::string clients, syncStatus;
    };
    for (const Case& c :
         {Case{kAlice, Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, "<none>", ""}, Case{kAdmin, 0, "102,103", "0"}}) {
        SCOPED_TRACE(c.user);
        Envelope env;
        caller(env, c.user);
        XmlAnswer answer = callXml("manageClientGroup", request, env);
        // The request only starts the worker, so the lists and the status may be read only after
        // its thread has ended.
        KzThread::waitForStartedThreads();
        App::GenericResp response;
        ASSERT_EQ(response.unserialize(answer.xml), 0) << answer.xml;
        EXPECT_EQ(response.getint64(App::GenericRespFields::errorCode), c.code);
        EXPECT_EQ(stored(3314), c.clients);
        // An aggregate returns one row even when nothing matches, so a group that was never marked
        // gives a vector with one empty string, not an empty vector.
        EXPECT_EQ(column("SELECT group_concat(longVal) FROM APP_ComponentProp WHERE propertyTypeId = 3318 AND "
                         "modified = 0"),
                  std::vector<std::string>{c.syncStatus});
    }
    EXPECT_EQ(members(), (std::vector<std::string>{"102", "103"}));
}

// The preview each virtualization client is asked: its instance's ids and
// names, the rule's content and the fixed numbers; a client without a
// virtualization instance gets no request.
TEST_F(DiscoveredClientGroups, TheDiscoveryRequestOfAClient) {
    VirtualServer::VMSubClientEntity content;
    content.setstring(VirtualServer::VMSubClientEntityFields::displayName, "web*");
    struct Case {
        int clientId;
        int status, instanceId;
        std::string request;
    };
    // Client 11 has instance 33 and gets status 0 with a full request. Client 12 is a member
    // server without an instance of its own, so it gets status 1, instance 0 and no text.
    const Case cases[] = {
        {11, 0, 33, R"(<?xml version='1.0' encoding='UTF-8'?>
<EVGui_PreviewInventoryReq auditFlag="1" previewKind="2" discoverFlag="1">
  <appId clientId="11" appType="106" instanceId="33" clientName="hyperb" appName="Virtual Server" instanceName="esx-b" />
  <content displayName="web*" />
</EVGui_PreviewInventoryReq>
)"},
        {12, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientId);
        RequestVMXMLString item;
        // Starts at a value that neither case expects, so a call that left the status unset would
        // fail the check.
        int status = -1;
        getDiscoveryRequest(content, c.clientId, &item, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(item.instanceId, c.instanceId);
        EXPECT_EQ(item.requestXml ? xmlLines(*item.requestXml) : "", c.request);
        // The request text is handed over by pointer and is the caller's to delete. A null pointer
        // reads as "" in the check above, and deleting it does nothing.
        delete item.requestXml;
    }
}

}  // namespace discovered_client_groups_test
