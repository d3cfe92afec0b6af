/*
 * Runs the RDS inventory, cloud inventory, preview and Oracle cloud browse handlers against
 * scripted access nodes, and checks what they answer and which nodes they asked. A typical test
 * stores the node lists with members() or oracleCloud(), scripts the peers, sends a request
 * through ask() and compares the answer with the expected text. The peers keep a growing record of
 * what they received, so a test either compares with a count taken before the call or checks the
 * total at its end. Stored rows also last for the whole test, so the order of cases in a table can
 * matter. The later tests deny database reads or break the message layer and pin down the whole
 * outcome, in places with its log lines.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "msg/FkSession.h"
#include "msg/KZGui.h"
#include "platform/base/FXString.h"
#include "platform/crypto/Kzc.h"
#include "platform/entity/services/DbRemoteExecUtil.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/EachReadDenied.h"
#include "tests/virtualization/FrameFailures.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace cloud_database_browse_test {

// kXml marks the requests that asked() counts. The two attach types tell how a browse reached the
// node: cloud type 23 gives kAttachProgram (150994989 in the expected text), cloud type 5 gives
// kAttachLibrary (150994985).
constexpr uint32_t kAttachLibrary = CKzNetwork::kAttachLibraryType, kXml = CKzNetwork::kXmlMessageType,
                   kAttachProgram = CKzNetwork::kAttachType;
// The ids must agree with the literal ones in SetUp. Instance 59 is not seeded there, so the RDS
// failure test can use it to get the database error.
constexpr unsigned long kRdsInstance = 51, kOldRdsInstance = 52, kOracleInstance = 53, kNoRowInstance = 59;
// The same number is used as the app type of instances 51 and 52 and as the second argument of
// seedAgent. A request that names it makes the handler look for the agent on the nodes and warn
// when none has it.
constexpr unsigned long kDatabaseAgent = 81;
// Compared as a whole text. The test that denies reads spells it out again inside its expected
// XML, so a change of wording has to be made in both places.
constexpr const char* kFailedToFetch =
    "Failed to Fetch Details. Please retry after verifying credentials and network connectivity.";

// alpha (5) holds the cloud database instances 51 (RDS) and 53 (Oracle
// cloud), beta (6, release 14) instance 52. The access nodes: delta (9) and
// eps (12), release 16, are scripted peers; gamma (8, release 15) is one too;
// beta has no machine.
class CloudDatabaseBrowseTest : public VirtualServerFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    // Client 12 is seeded with the host name "eps.lan", the key under which nodeMachines registers
    // the eps peer; the two strings have to agree or requests for client 12 would not reach that
    // peer.
    void SetUp() override {
        VirtualServerFixture::SetUp();
        KZGui::RegisterSubsystem();
        seedClient(12, "eps").host("eps.lan").release(16);
        seedInstance(51, "rds");
        seedInstance(52, "old-rds");
        seedInstance(53, "oci");
        // These rows tie the instances to their clients: 51 and 53 belong to client 5, 52 to
        // client 6. That is why a request for instance 52 is refused for its release even when its
        // access node is new enough.
        seedSubclient(5, 81, 51, 41, "default");
        seedSubclient(6, 81, 52, 41, "default");
        seedSubclient(5, 130, 53, 41, "default");
        nodeMachines({{"delta.lan", &delta}, {"eps.lan", &eps}, {"gamma.lan", &gamma}});
    }

    // Counts XML requests only, so an attach without a request after it adds nothing. The count
    // covers the whole test so far; inside a loop, take it before the call and compare the
    // difference.
    static size_t asked(const ClientPeer& node) {
        size_t count = 0;
        for (const PeerMessage& message : node.received()) count += message.messageType == kXml;
        return count;
    }
    // Stores the nodes of an instance as the XML text of a member server list. A second call for
    // the same instance replaces the first list, which the loops over cases rely on. A failing
    // ASSERT here leaves only this helper, not the test that called it.
    static void members(unsigned long instanceId, const std::vector<long>& ids) {
        InstanceTypeVirtualServer instance(instanceId);
        ASSERT_EQ(instance.setVsMemberServers(FXString::ToWString(wire(memberList(ids)))), 0);
        ASSERT_EQ(instance.update(), 0);
    }
    // Clients by id, client groups by negative id.
    static App::MemberServers memberList(const std::vector<long>& ids) {
        // The order of ids is kept, and it is the order in which the browses try the nodes.
        std::vector<App::MemberServer> list;
        for (long id : ids) {
            KzEntities::GenericEntity entity;
            // The sign picks the field: 9 becomes clientId 9, -60 becomes clientGroupId 60. A 0
            // would set neither and leave an entry that names nothing.
            if (id > 0) entity.setint64(KzEntities::GenericEntityFields::clientId, id);
            if (id < 0) entity.setint64(KzEntities::GenericEntityFields::clientGroupId, -id);
            list.emplace_back().setObjectAccessor(App::MemberServerFields::entity, entity);
        }
        // No ids still give a message, with an empty list. A request carrying it differs from one
        // with no member server record at all, and the two get different failure texts.
        App::MemberServers servers;
        servers.setlistobject(App::MemberServersFields::servers, list);
        return servers;
    }
    // Stores the two settings the Oracle cloud browse reads for instance 53: its proxy servers as
    // XML text and its cloud application type as a number. A repeated call overwrites both. The
    // test of unreadable settings updates the rows by these attribute names, so a renamed property
    // must be changed there too.
    static void oracleCloud(int cloudAppType, const std::vector<long>& proxies) {
        std::vector<KzEntities::ClientEntity> list;
        for (long id : proxies) list.emplace_back().setint64(KzEntities::ClientEntityFields::clientId, id);
        App::GeneralCloudProperties cloud;
        cloud.setlistobject(App::GeneralCloudPropertiesFields::proxyServers, list);
        Instance instance(kOracleInstance);
        ASSERT_EQ(instance.setProperty(ApplProperty("Proxy Servers", ApplProperty::kText, wire(cloud), 0)), 0);
        ASSERT_EQ(instance.setProperty(
                      ApplProperty("Cloud Apps Instance Type", ApplProperty::kNumber, std::to_string(cloudAppType), 0)),
                  0);
    }
    // The error code 0 is set explicitly so that the response element appears in the answer. The
    // handler can then put its warning fields into that same element, and the expected texts show
    // errorCode="0".
    static App::BrowseRDSInventoryResp rdsAnswer() {
        App::BrowseRDSInventoryResp answer;
        App::GenericResp generic;
        generic.setint64(App::GenericRespFields::errorCode, 0);
        answer.setObjectAccessor(App::BrowseRDSInventoryRespFields::response, generic);
        return answer;
    }
    // Without databaseAppType the field stays unset, not zero, and the handler has no agent to
    // look for, so no package warning can be due.
    static App::BrowseRDSInventoryReq rds(unsigned long instanceId, unsigned long databaseAppType = 0) {
        App::BrowseRDSInventoryReq request;
        // With true as the first argument the nested record is created when absent, so the result
        // can be written through at once. With false, as in cloudFailure, the result may be null
        // and has to be checked.
        request.getObjectAccessor(true, App::BrowseRDSInventoryReqFields::instance)
            ->setint64(KzEntities::InstanceEntityFields::instanceId, static_cast<int64_t>(instanceId));
        if (databaseAppType)
            request.setint64(App::BrowseRDSInventoryReqFields::databaseAppType, static_cast<int64_t>(databaseAppType));
        return request;
    }
    // Sends a request to the handler of the given name as the given user. The envelope is new for
    // each call, so nothing of one caller carries over to the next; kAlice serves for the missing
    // browse right.
    static XmlAnswer ask(const std::string& handler, const FkMessageBase& request, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        return callXml(handler, request, env);
    }
    // Reads code and text from a cloud inventory answer. Those failures arrive inside
    // App_CloudInventoryResp, while the RDS and Oracle browses answer KZGui_GenericResp, which the
    // answer's own failure() reads. An answer without a response record gives {0, ""}, the same
    // pair the case tables use for success, so check the result as well.
    static GenericFailure cloudFailure(const XmlAnswer& answer) {
        auto response = answer.decode<App::CloudInventoryResp>();
        const auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::CloudInventoryRespFields::response);
        if (!generic) return {0, ""};
        return {generic->getint64(App::GenericRespFields::errorCode),
                generic->getstring(App::GenericRespFields::errorMessage)};
    }

    // GoogleTest builds a new fixture object for each test, so the peers start a test with an
    // empty record. SetUp hands out their addresses, so they must stay members and not be replaced
    // during a test.
    ClientPeer delta, eps, gamma;
};

// The RDS inventory: the instance's nodes in turn; the package warning when
// no node of the client has the database agent the request names.
TEST_F(CloudDatabaseBrowseTest, RdsInventoryComesFromTheFirstAnsweringNode) {
    // Node 6 has no machine and cannot answer, node 9 answers first, and node 12 is never needed.
    // eps is scripted to answer all the same, so its count of zero at the end shows that the
    // search stopped at delta.
    members(kRdsInstance, {6, 9, 12});
    answersEveryRequest(delta, rdsAnswer());
    answersEveryRequest(eps, rdsAnswer());
    struct Case {
        const char* name;
        bool nodeHasAgent;
        unsigned long databaseAppType;
        bool warned;
    };
    const Case cases[] = {{"no agent named", false, 0, false},
                          {"no node has the agent", false, kDatabaseAgent, true},
                          {"a node has the agent", true, kDatabaseAgent, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The agent goes on client 12, which is not the node that answers, so the warning depends
        // on the whole list of nodes and not on delta alone. The seed stays for the rest of the
        // test, so this case has to come last.
        if (c.nodeHasAgent) seedAgent(12, 81);
        XmlAnswer answer = ask("onMsgGetRDSInventoryReq", rds(kRdsInstance, c.databaseAppType));
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<App::BrowseRDSInventoryResp>();
        const auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::BrowseRDSInventoryRespFields::response);
        ASSERT_NE(generic, nullptr);
        // The scripted answer sets no warning fields, so 0 and an empty text mean the handler
        // added nothing. In the second case it writes code 101 into the node's own answer, which
        // still counts as a success with result 0.
        EXPECT_EQ(generic->getint64(App::GenericRespFields::warningCode), c.warned ? 101 : 0);
        EXPECT_EQ(generic->getstring(App::GenericRespFields::warningMessage),
                  c.warned ? "No access node has required database packages, backups might fail" : "");
    }
    EXPECT_EQ(asked(eps), 0u);
}

// A request that names only its client asks the access nodes of the
// client's instances; an answer of another kind is passed on as it came,
// without the package warning.
TEST_F(CloudDatabaseBrowseTest, AnRdsRequestOfAClientAndAnAnswerOfAnotherKind) {
    // Only instance 51 of client 5 gets a node here, so a request that names just the client
    // reaches delta by way of that instance.
    members(kRdsInstance, {9});
    App::BrowseRDSInventoryReq byClient;
    byClient.getObjectAccessor(true, App::BrowseRDSInventoryReqFields::instance)
        ->setint64(KzEntities::InstanceEntityFields::clientId, 5);
    // A message that is valid XML but no RDS inventory. The handler logs error 32515 when it tries
    // to read it and still returns it unchanged, so the warning that was due has nowhere to go.
    App::MemberServers otherKind;
    otherKind.setlistobject(App::MemberServersFields::servers, std::vector<App::MemberServer>(1));
    // A null answer in the table stands for the ordinary RDS inventory, chosen in the loop below.
    const struct {
        const char* name;
        App::BrowseRDSInventoryReq request;
        const FkMessageBase* answer;
        const char* outcome;
    } cases[] = {
        {"the client's nodes", byClient, nullptr, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_BrowseRDSInventoryResp>
  <response errorCode="0" />
</App_BrowseRDSInventoryResp>
rows: none
records: none
asked 1
)o"},
        {"another kind, with the warning due", rds(kRdsInstance, kDatabaseAgent), &otherKind, R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_MemberServers>
  <servers />
</App_MemberServers>
rows: none
records: none
log:
error onMsgGetRDSInventoryReq: DbRemoteExecUtil::GetAccessNodes module failed for client ID [5], app Type [81]
error onMsgGetRDSInventoryReq: Error, BrowseRDSInventoryResp::unserialize returned error code [32515], xml string [<?xml version='1.0' encoding='UTF-8'?><App_MemberServers><servers /></App_MemberServers>].
asked 1
)o"},
    };
    // Kept as a named object so that both arms of the conditional below are const lvalues and the
    // result is a reference to the base class. With a temporary in its place the conditional would
    // copy into a base object and lose the message's own type.
    const App::BrowseRDSInventoryResp inventory = rdsAnswer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answersEveryRequest(delta, c.answer ? *c.answer : inventory);
        // Delta's record carries over from the first case, so only the difference shows that this
        // request was sent once.
        const size_t before = asked(delta);
        // Taken before the call and compared with a second snapshot after it; "rows: none" in the
        // outcome states that the browse left the stored rows as they were.
        const RowSnapshot rows = RowSnapshot::take();
        const XmlAnswer answer = ask("onMsgGetRDSInventoryReq", c.request);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), rows.changesTo(RowSnapshot::take())) +
                      "asked " + std::to_string(asked(delta) - before) + "\n",
                  c.outcome);
    }
}

// RDS requests that fail without delta being asked: a client that is too old, a node that cannot
// be reached, an instance without a row and a user without the right. Each answers code 1.
TEST_F(CloudDatabaseBrowseTest, RdsFailuresAnswerCodeOne) {
    answersEveryRequest(delta, rdsAnswer());
    struct Case {
        const char* name;
        std::vector<long> members;
        unsigned long instanceId;
        uint32_t user;
        std::string text;  // empty: the refusal's own text
    };
    // In the first case the node, 9, is new enough; the refusal comes from client 6, owner of
    // instance 52, which has release 14. In the second the client passes, but node 6 has no
    // machine, so the list runs out.
    const Case cases[] = {
        {"client below release 16",
         {9},
         kOldRdsInstance,
         kAdmin,
         "Amazon RDS is not supported for clients below version 11"},
        {"no node answers", {6}, kRdsInstance, kAdmin, "Failed to discover DB instances"},
        {"no application row", {9}, kNoRowInstance, kAdmin, EvEvent().evPrintf(Msg::GUIMSG_ARCHMGR_DB_ERROR)},
        {"no browse right", {9}, kRdsInstance, kAlice, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both instances get the same list, so whichever one the case names has a node stored. The
        // release refusal of instance 52 can therefore not be put down to an empty list.
        members(kRdsInstance, c.members);
        members(kOldRdsInstance, c.members);
        const GenericFailure failure = ask("onMsgGetRDSInventoryReq", rds(c.instanceId), c.user).failure();
        EXPECT_EQ(failure.first, 1);
        // For the user without the browse right only the code is checked, as the table leaves that
        // text empty.
        if (!c.text.empty()) {
            EXPECT_EQ(failure.second, c.text);
        }
    }
    // Three of the four cases list node 9, and delta is scripted to answer. The zero shows that
    // those refusals come before any node is asked, not after a failed try.
    EXPECT_EQ(asked(delta), 0u);
}

// Cloud type 23 starts the cloud coordinator on the node instead of the
// library entry; other types attach to the library.
TEST_F(CloudDatabaseBrowseTest, CloudType23StartsTheCoordinator) {
    // An empty inventory is enough here, since the test looks at how the node is attached; the
    // answer only has to come back unchanged.
    App::CloudInventoryResp inventory;
    answersEveryRequest(delta, inventory);
    std::string attaches;  // each attach the node received, whole
    for (int cloudType : {23, 5}) {
        SCOPED_TRACE(cloudType);
        App::GetCloudInventoryReq request;
        request.setint64(App::GetCloudInventoryReqFields::cloudType, cloudType);
        request.setObjectAccessor(App::GetCloudInventoryReqFields::memberServers, memberList({9}));
        // The number of messages so far is also the index of the next one, which is the attach of
        // this request because it comes before the XML. at() throws if nothing arrived, where an
        // index operator would read past the end.
        const size_t before = delta.received().size();
        XmlAnswer answer = ask("onMsgGetCloudInventoryReq", request);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, reply(inventory));
        const PeerMessage attach = delta.received().at(before);
        // Escaping makes the zero bytes in the payload visible, so the full comparison after the
        // loop covers them too.
        attaches += std::to_string(attach.messageType) + ": " + escapedBytes(attach.payload) + "\n";
        if (cloudType == 23) {
            EXPECT_EQ(attach.messageType, kAttachProgram);
            EXPECT_NE(attach.payload.find("KzCloudCoordinator"), std::string::npos);
            // The node gets the bare program name. The check on the plain name would also pass
            // with ".exe" behind it, so this one is needed to rule that out.
            EXPECT_EQ(attach.payload.find("KzCloudCoordinator.exe"), std::string::npos);
            EXPECT_NE(attach.payload.find("-rt BROWSE"), std::string::npos);
        } else {
            EXPECT_EQ(attach.messageType, kAttachLibrary);
            // The zero byte between library and entry name is added as a character. Written inside
            // the literal it would end the string there, and the search would match on the library
            // name alone.
            EXPECT_NE(attach.payload.find(std::string("sLNCLOUDINFO") + '\0' + "sLPCLOUDINVENTORYBROWSE"),
                      std::string::npos);
        }
    }
    // Both attaches in the order of the loop, type 23 first and type 5 second. This fixes the
    // whole payload, where the searches above look only for parts of it.
    EXPECT_EQ(
        attaches,
        R"(150994989: vm\x00<FkSession_kzsExecuteRemoteCommandType option="0" executable="KzCloudCoordinator" arguments="-rt BROWSE" session="1" />
150994985: vm\x00sLNCLOUDINFO\x00sLPCLOUDINVENTORYBROWSE\x00\x00\x00\x00\x00
)");
}

// The browse and the preview pass over nodes below release 16 and failing
// nodes; the last node's failure is the answer when none answers.
TEST_F(CloudDatabaseBrowseTest, CloudInventoryNodesAreTriedInTurn) {
    App::CloudInventoryResp inventory;
    answersEveryRequest(delta, inventory);
    answersEveryRequest(eps, inventory);
    // gamma would answer if it were asked, so its zero count at the end shows that it is left out
    // for its release and not because it failed.
    answersEveryRequest(gamma, inventory);
    struct Case {
        const char* name;
        std::vector<long> members;
        bool preview;
        GenericFailure failure;  // code 0: the inventory
    };
    // With {8, 9, 12} node 8 is skipped for its release and 9 answers, so 12 stays unasked. With
    // {8, 5} the last failure is that of node 5, which has no machine, so the fetch text wins over
    // the release text. The last case sends a member server record with an empty list and gets the
    // fetch text, not the one about missing access nodes.
    const Case cases[] = {
        {"first below release 16, second answers", {8, 9, 12}, false, {0, ""}},
        {"all below release 16", {8, 6}, false, {1, "Amazon preview is not supported for clients below version 11"}},
        {"a node without a machine last", {8, 5}, false, {1, kFailedToFetch}},
        {"a preview of a client group", {-3}, true, {0, ""}},
        {"a preview without nodes", {}, true, {1, kFailedToFetch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XmlAnswer answer;
        // Both kinds of request go to the same handler name and are answered in the same form,
        // which is why one table can hold them.
        if (c.preview) {
            App::PreviewCloudInventoryReq request;
            request.setObjectAccessor(App::PreviewCloudInventoryReqFields::memberServers, memberList(c.members));
            answer = ask("onMsgGetCloudInventoryReq", request);
        } else {
            App::GetCloudInventoryReq request;
            request.setObjectAccessor(App::GetCloudInventoryReqFields::memberServers, memberList(c.members));
            answer = ask("onMsgGetCloudInventoryReq", request);
        }
        // The failure code in the table doubles as the expected result: 0 for an inventory passed
        // on, 1 for a failure.
        EXPECT_EQ(answer.result, c.failure.first);
        if (c.failure.first == 0)
            EXPECT_EQ(answer.xml, reply(inventory));
        else
            EXPECT_EQ(cloudFailure(answer), c.failure);
    }
    EXPECT_EQ(asked(gamma), 0u);
    EXPECT_EQ(asked(eps), 0u);
}

// The node rules: the preview's instance first; a request naming nothing,
// or a type id that is no cloud inventory request, answers code 1.
TEST_F(CloudDatabaseBrowseTest, CloudInventoryRequestsNamingNothingFail) {
    answersEveryRequest(delta, App::CloudInventoryResp());
    members(kRdsInstance, {9});
    // Names two sources of nodes at once: instance 51 leads to delta, the member servers to eps.
    // Only one of the two counts may rise, and it is delta's, so the instance takes precedence.
    App::PreviewCloudInventoryReq byInstance;
    byInstance.getObjectAccessor(true, App::PreviewCloudInventoryReqFields::subclient)
        ->setint64(KzEntities::SubClientEntityFields::instanceId, kRdsInstance);
    byInstance.setObjectAccessor(App::PreviewCloudInventoryReqFields::memberServers, memberList({12}));
    EXPECT_EQ(ask("onMsgGetCloudInventoryReq", byInstance).result, 0);
    EXPECT_EQ(asked(delta), 1u);
    EXPECT_EQ(asked(eps), 0u);

    // This request has no fields at all, so there is nothing to look up nodes by, and the answer
    // is the text about missing access nodes.
    const XmlAnswer nothing = ask("onMsgGetCloudInventoryReq", App::GetCloudInventoryReq());
    EXPECT_EQ(cloudFailure(nothing), (GenericFailure{1, EvEvent().evPrintf(Msg::NoCloudInventoryAccessNodes)}));

    // The handler is called directly here because ask() offers no way to pass a message type of
    // one's own. The string is used both ways: it holds the request going in and the answer coming
    // out, and is then wrapped in an XmlAnswer to be decoded.
    Envelope env;
    caller(env);
    std::string xml = wire(App::GetCloudInventoryReq());
    // Has to exist before the call so that the line is caught. The log prints the type in decimal:
    // 0x0d0f8722 is 219121442.
    EvLogCapture log;
    // The temporary WholeApp lives until the end of the full expression, which covers the handler
    // call.
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).onMsgGetCloudInventoryReq(&env.info(), xml, 0x0d0f8722), 1);
    EXPECT_TRUE(log.contains("Unknown messageType [219121442]"));
    EXPECT_EQ(cloudFailure(XmlAnswer{1, xml}).first, 1);
}

// The preview's other node rules: by the client when it names no instance
// (the nodes of the client's instances), by the request's member servers when
// it names neither; each answer whole and the node asked.
TEST_F(CloudDatabaseBrowseTest, ThePreviewFindsItsNodesByClientOrByMembers) {
    App::CloudInventoryResp inventory;
    inventory.getObjectAccessor(true, App::CloudInventoryRespFields::response)
        ->setint64(App::GenericRespFields::errorCode, 0);
    answersEveryRequest(delta, inventory);
    answersEveryRequest(eps, inventory);
    // Client 5 now leads to node 9 through instance 51, while the cases name node 12 as member
    // server. Which of the two peers is asked thus tells which rule was applied.
    members(kRdsInstance, {9});
    constexpr const char* kAnswered = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="0" />
</App_CloudInventoryResp>
rows: none
records: none
)";
    struct Case {
        const char* name;
        bool browse;  // the browse, else the preview
        int64_t clientId;
        std::vector<long> memberServers;  // none: no member-server record
        size_t deltaAsked, epsAsked;
        const char* expected;
    };
    // The third and the fifth case send the same two fields, client 5 and member server 12, and
    // differ only in the kind of request: the preview goes by the client and asks delta, the
    // browse goes by the member servers and asks eps.
    const Case cases[] = {
        {"by the client", false, 5, {}, 1, 0, kAnswered},
        {"by the member servers", false, 0, {12}, 0, 1, kAnswered},
        {"by the client, its members aside", false, 5, {12}, 1, 0, kAnswered},
        // The browse takes the member servers first.
        {"a browse by the client", true, 5, {}, 1, 0, kAnswered},
        {"a browse by the member servers, the client aside", true, 5, {12}, 0, 1, kAnswered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t deltaBefore = asked(delta), epsBefore = asked(eps);
        App::PreviewCloudInventoryReq preview;
        App::GetCloudInventoryReq browse;
        // Both requests are built and only one is used. The cast gives the two arms of the
        // conditional a common type; the request classes are different types and would not combine
        // by themselves. The result is a reference, so the fields set below land in the chosen
        // request.
        FkMessageBase& request = c.browse ? static_cast<FkMessageBase&>(browse) : preview;
        // The field descriptors belong to one message type each, so they have to be picked by the
        // same condition as the request.
        const FkField& client =
            c.browse ? App::GetCloudInventoryReqFields::client : App::PreviewCloudInventoryReqFields::client;
        const FkField& servers = c.browse ? App::GetCloudInventoryReqFields::memberServers
                                          : App::PreviewCloudInventoryReqFields::memberServers;
        if (c.clientId != 0)
            request.getObjectAccessor(true, client)->setint64(KzEntities::ClientEntityFields::clientId, c.clientId);
        // An empty list leaves the record out altogether. Setting it with no servers would be a
        // different request, as the case of a preview without nodes shows.
        if (!c.memberServers.empty()) request.setObjectAccessor(servers, memberList(c.memberServers));
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = ask("onMsgGetCloudInventoryReq", request);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected);
        // Checked for both peers in each case, so a handler that asked the right node and then the
        // other one as well would fail here.
        EXPECT_EQ(asked(delta) - deltaBefore, c.deltaAsked);
        EXPECT_EQ(asked(eps) - epsBefore, c.epsAsked);
    }
}

// The Oracle cloud browse asks the instance's proxy servers in turn, and
// only for cloud application type 19.
TEST_F(CloudDatabaseBrowseTest, OracleCloudBrowseAsksTheProxyServers) {
    App::CloudInventoryResp inventory;
    answersEveryRequest(delta, inventory);
    struct Case {
        const char* name;
        int cloudAppType;
        std::vector<long> proxies;
        unsigned long clientId;
        GenericFailure failure;
    };
    // In the first case proxy 6 has no machine and 9 answers. In the last one the request names
    // client 6, of release 14, and is refused although the stored proxy 9 could answer: the
    // release that counts there is that of the named client.
    const Case cases[] = {
        {"type 19, the second answers", 19, {6, 9}, 0, {0, ""}},
        {"another type", 7, {6, 9}, 0, {1, "Failed to discover DB instances"}},
        {"no proxies", 19, {}, 0, {1, "Failed to discover DB instances"}},
        {"client below release 16",
         19,
         {9},
         6,
         {1, "Oracle Cloud browse is not supported for clients below version 11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the settings of the case before, so each case starts from its own type and
        // proxies.
        oracleCloud(c.cloudAppType, c.proxies);
        EVGui::GetBrowseInventoryReq request;
        auto* appId = request.getObjectAccessor(true, EVGui::GetBrowseInventoryReqFields::appId);
        appId->setint64(EVGui::AppIdFields::instanceId, kOracleInstance);
        if (c.clientId) appId->setint64(EVGui::AppIdFields::clientId, static_cast<int64_t>(c.clientId));
        // A new capture for each case, so a line logged by an earlier case cannot satisfy the
        // check below.
        EvLogCapture log;
        XmlAnswer answer = ask("onMsgBrowseCloudInventoryReq", request);
        EXPECT_EQ(answer.result, c.failure.first);
        if (c.failure.first == 0)
            EXPECT_EQ(answer.xml, reply(inventory));
        else
            EXPECT_EQ(answer.failure(), c.failure);
        // A wrong type and an empty proxy list give the same answer text. The log line is what
        // tells them apart, and it must appear for type 7 and be absent otherwise.
        EXPECT_EQ(log.contains("Invalid Cloud App type [7]"), c.cloudAppType == 7);
    }
    // Out of four cases only the first gets as far as a node, so the total over the test is one.
    EXPECT_EQ(asked(delta), 1u);
}

// Stored cloud settings of the Oracle instance that do not read: the answer
// is the failure, no proxy asked, the line names what could not be read.
TEST_F(CloudDatabaseBrowseTest, OracleCloudSettingsThatDoNotReadAnswerTheFailure) {
    answersEveryRequest(delta, App::CloudInventoryResp());
    struct Case {
        const char* name;
        const char* change;
        const char* outcome;
    };
    // The two settings fail at different points and with different texts: the type that is no
    // number gives error 524291 and the general failure, the proxy list that is no XML gives error
    // 32514 and the text about unserialization. The updates select by attribute name alone.
    const Case cases[] = {
        {"a cloud application type that is no number",
         "UPDATE APP_InstanceProp SET attrVal = 'x' WHERE attrName = 'Cloud Apps Instance Type'",
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="OPERATION FAILED: Please check logs for more details." />
rows: none
records: none
log:
error onMsgBrowseCloudInventoryReq: Error [524291] returned from getInstanceType for instance [53].
)"},
        {"proxy servers that do not decode",
         "UPDATE APP_InstanceProp SET attrVal = '<broken' WHERE attrName LIKE 'Proxy Servers'",
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error onMsgBrowseCloudInventoryReq: Error [32514] returned from unserialize for proxy servers[<broken].
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores two readable settings before one of them is broken, so the second case fails on
        // the proxies and not on the type left over from the first. The order matters: after sql()
        // this call would undo the change.
        oracleCloud(19, {9});
        sql(c.change);
        EVGui::GetBrowseInventoryReq request;
        request.getObjectAccessor(true, EVGui::GetBrowseInventoryReqFields::appId)
            ->setint64(EVGui::AppIdFields::instanceId, kOracleInstance);
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = ask("onMsgBrowseCloudInventoryReq", request);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    EXPECT_EQ(asked(delta), 0u);
}

// A node that refuses the attach or fails in place of its answer is passed
// over for the next; when it is the only one, each browse answers its
// failure text.
TEST_F(CloudDatabaseBrowseTest, ANodeThatRefusesOrFailsIsPassedOver) {
    App::CloudInventoryResp inventory;
    answersEveryRequest(eps, inventory);
    // Sends the three browses over the same nodes. The lists are kept in different places: the RDS
    // browse reads the stored member servers, the Oracle browse the stored proxies, and the cloud
    // inventory takes them from the request. The answers come back in the order RDS, cloud,
    // Oracle, on which the indexes below depend.
    const auto browses = [&](const std::vector<long>& nodes) {
        members(kRdsInstance, nodes);
        oracleCloud(19, nodes);
        App::GetCloudInventoryReq cloud;
        cloud.setObjectAccessor(App::GetCloudInventoryReqFields::memberServers, memberList(nodes));
        EVGui::GetBrowseInventoryReq oracle;
        oracle.getObjectAccessor(true, EVGui::GetBrowseInventoryReqFields::appId)
            ->setint64(EVGui::AppIdFields::instanceId, kOracleInstance);
        const XmlAnswer answers[] = {ask("onMsgGetRDSInventoryReq", rds(kRdsInstance)),
                                     ask("onMsgGetCloudInventoryReq", cloud),
                                     ask("onMsgBrowseCloudInventoryReq", oracle)};
        return std::vector<XmlAnswer>(std::begin(answers), std::end(answers));
    };
    for (const NodeTrouble& trouble : nodeTroubles()) {
        SCOPED_TRACE(trouble.name);
        // Gives delta a new kind of trouble for each round; eps keeps the answer it was given at
        // the start.
        troubles(delta, trouble, inventory);
        const size_t before = asked(eps), deltaBefore = asked(delta);
        for (const XmlAnswer& answer : browses({9, 12})) {
            EXPECT_EQ(answer.result, 0);
            // Holds for the RDS browse too, although the scripted answer is a cloud inventory: an
            // answer of another kind is passed on as it came.
            EXPECT_EQ(answer.xml, reply(inventory));
        }
        // One request for each of the three browses, since each of them moved on from delta to
        // eps.
        EXPECT_EQ(asked(eps), before + 3);

        // With delta as the only node there is nothing to move on to, so each browse has to answer
        // its own failure.
        const std::vector<XmlAnswer> alone = browses({9});
        EXPECT_EQ(alone[0].failure(), (GenericFailure{1, "Failed to discover DB instances"}));
        EXPECT_EQ(cloudFailure(alone[1]), (GenericFailure{1, kFailedToFetch}));
        EXPECT_EQ(alone[2].failure(), (GenericFailure{1, "Failed to discover DB instances"}));
        // A refused attach sends no request; a failing node got each browse's.
        EXPECT_EQ(asked(delta) - deltaBefore, trouble.refuses ? 0u : 6u);
    }
}

// Each browse with each of its reads denied in turn: the RDS inventory of an
// instance whose node holds the database agent, the cloud inventory passing
// over a node below release 16, the preview by instance, by client and by a
// client group of member servers, and the Oracle cloud browse, each answered
// by delta.
TEST_F(CloudDatabaseBrowseTest, EachDeniedReadAnswersItsOutcomeWhole) {
    App::CloudInventoryResp inventory;
    // Delta gives this RDS answer to the other browses as well. A successful cloud inventory,
    // preview or Oracle browse therefore shows App_BrowseRDSInventoryResp in its expected text.
    answersEveryRequest(delta, rdsAnswer());
    members(kRdsInstance, {9});
    // With the agent on node 9 the undisturbed RDS browse has no warning. Where the expected
    // outcome does carry code 101, the denied read is what hid the agent.
    seedAgent(9, 81);
    oracleCloud(19, {9});
    App::GetCloudInventoryReq cloud;
    // Node 8 stands first and is passed over for its release, so the reads that decide this are
    // among those denied.
    cloud.setObjectAccessor(App::GetCloudInventoryReqFields::memberServers, memberList({8, 9}));
    App::PreviewCloudInventoryReq preview;
    preview.getObjectAccessor(true, App::PreviewCloudInventoryReqFields::subclient)
        ->setint64(KzEntities::SubClientEntityFields::instanceId, kRdsInstance);
    App::PreviewCloudInventoryReq byClient;
    byClient.getObjectAccessor(true, App::PreviewCloudInventoryReqFields::client)
        ->setint64(KzEntities::ClientEntityFields::clientId, 5);
    // Group 60 contains only client 9, so the preview by group ends at the same node as the other
    // requests.
    seedClientGroup(60, "nodes");
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (60, 9)");
    App::PreviewCloudInventoryReq byGroup;
    byGroup.setObjectAccessor(App::PreviewCloudInventoryReqFields::memberServers, memberList({-60}));
    EVGui::GetBrowseInventoryReq oracle;
    oracle.getObjectAccessor(true, EVGui::GetBrowseInventoryReqFields::appId)
        ->setint64(EVGui::AppIdFields::instanceId, kOracleInstance);
    struct Case {
        const char* name;
        const char* handler;
        // A reference, so no request is copied. The temporary from rds() in the table is bound
        // during brace initialisation and lives as long as the array; a constructor added to Case
        // would end that.
        const FkMessageBase& request;
        std::vector<const char*> outcomes;  // each once
        // Holds indexes into outcomes, so a text that several reads share is written once. In the
        // RDS case ten entries draw on five texts, and entry 4 means the inventory with the
        // package warning. A handler that reads more, fewer or in another order needs this list
        // changed with it.
        std::vector<int> each;              // the nth read's outcome
    };
    const Case cases[] = {
        {"RDS inventory",
         "onMsgGetRDSInventoryReq",
         rds(kRdsInstance, kDatabaseAgent),
         {R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The archive manager&apos;s database query failed." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_BrowseRDSInventoryResp>
  <response errorCode="0" />
</App_BrowseRDSInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Amazon RDS is not supported for clients below version 11" />
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to discover DB instances" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_BrowseRDSInventoryResp>
  <response errorCode="0" warningCode="101" warningMessage="No access node has required database packages, backups might fail" />
</App_BrowseRDSInventoryResp>
rows: none
records: none
)"},
         {0, 1, 2, 3, 4, 1, 4, 3, 1, 1}},
        {"cloud inventory",
         "onMsgGetCloudInventoryReq",
         cloud,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_BrowseRDSInventoryResp>
  <response errorCode="0" />
</App_BrowseRDSInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Amazon preview is not supported for clients below version 11" />
</App_CloudInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Failed to Fetch Details. Please retry after verifying credentials and network connectivity." />
</App_CloudInventoryResp>
rows: none
records: none
)"},
         {0, 1, 2, 0}},
        {"preview by instance",
         "onMsgGetCloudInventoryReq",
         preview,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_BrowseRDSInventoryResp>
  <response errorCode="0" />
</App_BrowseRDSInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="No access nodes are set for the cloud inventory request." />
</App_CloudInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Amazon preview is not supported for clients below version 11" />
</App_CloudInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Failed to Fetch Details. Please retry after verifying credentials and network connectivity." />
</App_CloudInventoryResp>
rows: none
records: none
)"},
         {0, 1, 2, 3, 0}},
        {"preview by client",
         "onMsgGetCloudInventoryReq",
         byClient,
         {R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="No access nodes are set for the cloud inventory request." />
</App_CloudInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_BrowseRDSInventoryResp>
  <response errorCode="0" />
</App_BrowseRDSInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Amazon preview is not supported for clients below version 11" />
</App_CloudInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Failed to Fetch Details. Please retry after verifying credentials and network connectivity." />
</App_CloudInventoryResp>
rows: none
records: none
)"},
         {0, 1, 2, 3, 1}},
        {"preview by a client group of member servers",
         "onMsgGetCloudInventoryReq",
         byGroup,
         {R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="No access nodes are set for the cloud inventory request." />
</App_CloudInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Amazon preview is not supported for clients below version 11" />
</App_CloudInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Failed to Fetch Details. Please retry after verifying credentials and network connectivity." />
</App_CloudInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_BrowseRDSInventoryResp>
  <response errorCode="0" />
</App_BrowseRDSInventoryResp>
rows: none
records: none
)"},
         {0, 1, 2, 3}},
        {"Oracle cloud browse",
         "onMsgBrowseCloudInventoryReq",
         oracle,
         {R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The archive manager&apos;s database query failed." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_BrowseRDSInventoryResp>
  <response errorCode="0" />
</App_BrowseRDSInventoryResp>
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Oracle Cloud browse is not supported for clients below version 11" />
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="OPERATION FAILED: Please check logs for more details." />
rows: none
records: none
)",
          R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to discover DB instances" />
rows: none
records: none
)"},
         {0, 1, 2, 3, 3, 3, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda sends the whole request again for each denied read, so a request must give
        // the same answer however often it is sent. The expected texts here have no log part; the
        // next test checks the log lines for denied reads of the preview's nodes.
        each_read_denied::expectOutcomes(each_read_denied::eachReadDenied([&] {
                                             const XmlAnswer answer = ask(c.handler, c.request);
                                             return xmlAnswerText(answer.result, answer.xml);
                                         }),
                                         c.outcomes, c.each);
    }
}

// A preview whose access nodes of the instance or of the client cannot be
// read fails with no node asked, its error line naming the instance or the
// client.
TEST_F(CloudDatabaseBrowseTest, APreviewWhoseNodesCannotBeReadNamesWhatItAskedFor) {
    answersEveryRequest(delta, rdsAnswer());
    members(kRdsInstance, {9});
    App::PreviewCloudInventoryReq byInstance;
    byInstance.getObjectAccessor(true, App::PreviewCloudInventoryReqFields::subclient)
        ->setint64(KzEntities::SubClientEntityFields::instanceId, kRdsInstance);
    App::PreviewCloudInventoryReq byClient;
    byClient.getObjectAccessor(true, App::PreviewCloudInventoryReqFields::client)
        ->setint64(KzEntities::ClientEntityFields::clientId, 5);
    // As with instance 51 above, the group leads to client 9. All three previews could reach
    // delta, so the zero count in the loop is the effect of the denied read.
    seedClientGroup(60, "nodes");
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (60, 9)");
    App::PreviewCloudInventoryReq byGroup;
    byGroup.setObjectAccessor(App::PreviewCloudInventoryReqFields::memberServers, memberList({-60}));
    struct Case {
        const char* name;
        const FkMessageBase& request;
        // Depends on the order in which the handler reads: the nodes of an instance come with the
        // third read, those of a client or a group with the first. A read added before them moves
        // the number.
        int read;  // the read of the nodes
        const char* expected;
    };
    // The answer is the same in all three cases; only the log line differs. It names instance 51,
    // client 5, or neither when the nodes come from member servers.
    const Case cases[] = {
        {"by instance", byInstance, 3, R"(APP_InstanceProp: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="No access nodes are set for the cloud inventory request." />
</App_CloudInventoryResp>
rows: none
records: none
log:
error getCloudInventoryPreview: Access Nodes for preview is not set in the request for instance [51]
)"},
        {"by client", byClient, 1, R"(APP_InstanceProp: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="No access nodes are set for the cloud inventory request." />
</App_CloudInventoryResp>
rows: none
records: none
log:
error getCloudInventoryPreview: Access Nodes for preview is not set in the request for client [5]
)"},
        {"by a client group of member servers", byGroup, 1, R"(APP_ClientGroupAssoc: answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="No access nodes are set for the cloud inventory request." />
</App_CloudInventoryResp>
rows: none
records: none
log:
error getCloudInventoryPreview: Access Nodes for preview is not set in the request.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t deltaBefore = asked(delta);
        const DeniedRun run = runWithReadDenied(
            c.read,
            [&] {
                const XmlAnswer answer = ask("onMsgGetCloudInventoryReq", c.request);
                return xmlAnswerText(answer.result, answer.xml);
            },
            outcomeText);
        // The name of the denied table leads the text. If the reads shift and the number hits
        // another table, the failure shows that at once and is not mistaken for a changed answer.
        EXPECT_EQ(run.table + ": " + run.outcome, c.expected);
        EXPECT_EQ(asked(delta) - deltaBefore, 0u);
    }
}

// Alpha with three hundred instances beside its RDS instance: member servers
// (clients, client groups, repeats, a broken text), Oracle cloud proxies,
// instances without a name row, and nodes with and without the database
// agent. The nodes come in the order the instances and their lists give
// them, each once; the lists' digests are those the reads answered when each
// instance's properties were read on their own.
TEST_F(CloudDatabaseBrowseTest, AccessNodesOfManyInstancesKeepTheirOrder) {
    seedClientGroup(60, "nodes-a");
    seedClientGroup(61, "nodes-b");
    // The members of group 60 are inserted as 31, 7, 9, out of numeric order, so a result sorted
    // by client can be told from one that keeps the rows' order.
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (60, 31), (60, 7), (60, 9), (61, 12), "
        "(61, 44)");
    // Three hundred instances, 100 to 399, all under client 5. What each one gets follows from its
    // number alone, so the data is the same on each run and the digests below can be fixed.
    for (long id = 100; id < 400; ++id) {
        // Odd instances get app type 106, even ones 130. The row is written for each id, also for
        // those that get no name row below.
        sql("INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) VALUES "
            "(5, ?1, ?2, 41, 'default')",
            {id % 2 ? 106 : 130, id});
        // Multiples of 17, such as 102, keep their application row but have no name row.
        if (id % 17 != 0) seedInstance(id, "instance" + std::to_string(id));
        if (id % 3 == 0) {
            // Both formulas stay below 98, so clients repeat across instances. For 180 they give
            // 84 and 15; as 180 is also a multiple of 30 and of 45, both groups follow and the
            // list is {84, 15, -60, -61}.
            std::vector<long> ids = {id % 97 + 1, (id * 7) % 89 + 1};
            if (id % 30 == 0) ids.push_back(-60);
            if (id % 45 == 0) ids.push_back(-61);
            // Only 153 and 303 are multiples of 3 that leave 3 when divided by 50, so these two
            // instances hold a text that does not decode.
            const std::string text = id % 50 == 3 ? std::string("<broken") : wire(memberList(ids));
            // Written directly as a row because the helper members() takes ids and could not store
            // the broken text. The last value, 0, marks the row as current; the closed rows below
            // have 5 there.
            sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, 'VS Member Servers', 1, ?2, 1, 0)",
                {id, text});
        }
        if (id % 5 == 0) {
            std::vector<KzEntities::ClientEntity> list;
            // Gives proxies from 1 to 41 and from 50 to 62. Instance 100 gets 19 and 59. A
            // multiple of 15, such as 105, has both member servers and proxies.
            for (long proxy : {id % 41 + 1, id % 13 + 50})
                list.emplace_back().setint64(KzEntities::ClientEntityFields::clientId, proxy);
            App::GeneralCloudProperties cloud;
            cloud.setlistobject(App::GeneralCloudPropertiesFields::proxyServers, list);
            sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, 'Proxy Servers', 1, ?2, 1, 0)",
                {id, wire(cloud)});
        }
        // An older value, closed: never read.
        if (id % 7 == 0)
            sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                "VALUES (?1, 'VS Member Servers', 1, ?2, 1, 5)",
                {id, wire(memberList({77}))});
    }
    // Clients 4, 8 and so on up to 96 get the agent. Client 9, which answers the browse, is not
    // among them; the agent is on nodes listed by other instances, such as 84 of instance 180.
    for (long client = 4; client < 100; client += 4) seedAgent(client, 81);
    members(kRdsInstance, {9});
    answersEveryRequest(delta, rdsAnswer());

    // Writes the nodes in the order they are returned, as in "9,12,", so a change of order or a
    // repeated node changes the digest. The lambda returns a value, so it has to use EXPECT; an
    // ASSERT would need a void return.
    const auto nodesText = [](unsigned long appType) {
        std::list<unsigned long long> nodes;
        EXPECT_EQ(DbRemoteExecUtil::GetAccessNodes(nodes, 5, appType), 0);
        std::string text;
        for (unsigned long long node : nodes) text += std::to_string(node) + ",";
        return text;
    };
    struct Case {
        unsigned long appType;
        const char* digest;
    } cases[] = {{106, "b12bf8b73cb31ca93ade8cb7dec87e676cac85545536a0bb69dc29f98fb16574"},
                 {81, "01960c1adea4f3b6658251e36afd62b01573365ba841502894348479edd736ec"}};
    for (const Case& c : cases) {
        const std::string text = nodesText(c.appType);
        // A digest says nothing about what differs, so a failure also prints the app type and the
        // whole list. Keep that output when changing the test, as it is the only way to compare
        // the lists.
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(text)), c.digest) << c.appType << ": " << text;
    }
    // The agents are deleted for the second pass and not seeded again, so the pass with them has
    // to run first.
    for (bool agents : {true, false}) {
        if (!agents) sql("DELETE FROM APP_JOVName WHERE appTypeId = 81");
        const XmlAnswer answer = ask("onMsgGetRDSInventoryReq", rds(kRdsInstance, kDatabaseAgent));
        EXPECT_EQ(answer.result, 0);
        // The two digests differ because the answer depends on whether a node has the agent, while
        // the result is 0 either way. On a mismatch the answer itself is printed.
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)),
                  agents ? "c61abbaf908de02992d19d44e6388ec6342021aae1184dc904e4dbcfe0f15ce3"
                         : "8c9bbfce07d5d175b4586f34efeeabc58ab5d061b916fe56b467694fdadac32c")
            << answer.xml;
    }
}

// Each browse when the message layer cannot start and when its request does
// not decode: its failure answered, no node asked, the frame's line logged.
TEST_F(CloudDatabaseBrowseTest, EachBrowsesFrameFailuresAnswerWhole) {
    using Handler = std::function<long(VirtualizationHandlers&, MessageInfo*, std::string&)>;
    using frame_failures::Fault;
    const Handler rdsBrowse = [](VirtualizationHandlers& m, MessageInfo* info, std::string& xml) {
        return m.onMsgGetRDSInventoryReq(info, xml);
    };
    // Calls the browse itself and not the handler that chooses between browse and preview by
    // message type. Its return value is reduced to 1 or 0, which is what the expected "result 1"
    // refers to; the preview below is treated alike.
    const Handler inventory = [](VirtualizationHandlers& m, MessageInfo* info, std::string& xml) {
        return m.getCloudInventoryBrowse(info, xml) ? 1L : 0L;
    };
    const Handler preview = [](VirtualizationHandlers& m, MessageInfo* info, std::string& xml) {
        return m.getCloudInventoryPreview(info, xml) ? 1L : 0L;
    };
    const Handler oracle = [](VirtualizationHandlers& m, MessageInfo* info, std::string& xml) {
        return m.onMsgBrowseCloudInventoryReq(info, xml);
    };
    App::GetCloudInventoryReq browse;
    browse.getObjectAccessor(true, App::GetCloudInventoryReqFields::subclient)
        ->setint64(KzEntities::SubClientEntityFields::instanceId, kRdsInstance);
    // The requests with member servers serve the encoding fault. The failure answer cannot be
    // written then either, so the expected text has no XML, only the result 1 and two log lines:
    // the missing nodes and error 32517.
    App::GetCloudInventoryReq browseOfMembers;
    browseOfMembers.setObjectAccessor(App::GetCloudInventoryReqFields::memberServers, memberList({9}));
    App::PreviewCloudInventoryReq shown;
    shown.getObjectAccessor(true, App::PreviewCloudInventoryReqFields::subclient)
        ->setint64(KzEntities::SubClientEntityFields::instanceId, kRdsInstance);
    App::PreviewCloudInventoryReq shownOfMembers;
    shownOfMembers.setObjectAccessor(App::PreviewCloudInventoryReqFields::memberServers, memberList({9}));
    EVGui::GetBrowseInventoryReq oracleBrowse;
    oracleBrowse.getObjectAccessor(true, EVGui::GetBrowseInventoryReqFields::appId)
        ->setint64(EVGui::AppIdFields::instanceId, kOracleInstance);
    struct Case {
        const char* name;
        Handler handler;
        // Kept as text and not as a message, because the decoding cases need something no message
        // would produce: an opening tag that is cut off.
        std::string request;  // as it comes
        Fault fault;
        const char* outcome;
    };
    // Each fault has its own error number in the log: 32513 when the message layer does not start,
    // 32514 when the request does not decode, 32517 when the answer cannot be written. RDS and
    // Oracle failures come as KZGui_GenericResp, the other two inside App_CloudInventoryResp.
    const Case cases[] = {
        {"the RDS inventory, no message layer", rdsBrowse, wire(rds(kRdsInstance)), Fault::Initialize,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error onMsgGetRDSInventoryReq: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the RDS inventory, a request that does not decode", rdsBrowse, "<App_BrowseRDSInventoryReq", Fault::Decode,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error onMsgGetRDSInventoryReq: Error [32514] returned from unserialize.
)"},
        {"the cloud inventory, no message layer", inventory, wire(browse), Fault::Initialize, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
</App_CloudInventoryResp>
rows: none
records: none
log:
error getCloudInventoryBrowse: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the cloud inventory, a request that does not decode", inventory, "<App_GetCloudInventoryReq", Fault::Decode,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="XML Message unserialization failed." />
</App_CloudInventoryResp>
rows: none
records: none
log:
error getCloudInventoryBrowse: Error [32514] returned from unserialize.
)"},
        // The member servers cannot be read as a text: no node is asked.
        {"the cloud inventory of member servers, no encoding", inventory, wire(browseOfMembers), Fault::Encode,
         R"(answer: xml, result 1
rows: none
records: none
log:
error getCloudInventoryBrowse: Access Nodes is not set in the request.
error getCloudInventoryBrowse: Error [32517] returned from respErr::serialize.
)"},
        {"the preview, no message layer", preview, wire(shown), Fault::Initialize, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
</App_CloudInventoryResp>
rows: none
records: none
log:
error getCloudInventoryPreview: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the preview, a request that does not decode", preview, "<App_PreviewCloudInventoryReq", Fault::Decode,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudInventoryResp>
  <response errorCode="1" errorMessage="XML Message unserialization failed." />
</App_CloudInventoryResp>
rows: none
records: none
log:
error getCloudInventoryPreview: Error [32514] returned from unserialize.
)"},
        {"the preview of member servers, no encoding", preview, wire(shownOfMembers), Fault::Encode,
         R"(answer: xml, result 1
rows: none
records: none
log:
error getCloudInventoryPreview: Access Nodes for preview is not set in the request.
error getCloudInventoryPreview: Error [32517] returned from respErr::serialize.
)"},
        {"the Oracle cloud browse, no message layer", oracle, wire(oracleBrowse), Fault::Initialize,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error onMsgBrowseCloudInventoryReq: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"the Oracle cloud browse, a request that does not decode", oracle, "<EVGui_GetBrowseInventoryReq",
         Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error onMsgBrowseCloudInventoryReq: Error [32514] returned from unserialize.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the lambda so that it outlives the call; the handler receives a pointer
        // to its info.
        Envelope env;
        caller(env);
        EXPECT_EQ(frame_failures::outcomeUnder(c.fault, c.request,
                                               [&](std::string& xml) {
                                                   return c.handler(VirtualizationHandlers::of(WholeApp().app()),
                                                                    &env.info(), xml);
                                               }),
                  c.outcome);
    }
    // Stricter than a zero from asked(): the record has to be empty, so not even an attach may
    // have reached a node. No peer is scripted in this test.
    for (const ClientPeer* node : {&delta, &eps, &gamma}) EXPECT_TRUE(node->received().empty());
}

}  // namespace cloud_database_browse_test
