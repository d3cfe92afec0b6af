/*
 * Sends onMsgDb2DPFNodesReq requests to the application and checks the node list or the error that
 * comes back, with a scripted loopback peer in place of the discovery tool. The fixture builds the
 * request and the peer's binary node list; a test scripts the peer, publishes it under the
 * clients' host names, makes the call, then reads the answer and, in the table test, the start
 * message the peer received. The peer must be scripted and published before the call. The event
 * "Cancel Discovery" is reached by name from the tests, so the fixture resets it after each one.
 */
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/thread/FXEvent.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace db2_partition_nodes_test {

// The handlers' receive limit of 900 s is 4.5 s here.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.005", 1);

// Record type of the node list. One case replies with kNodes + 1 and a body that would read as an
// empty list, so the type alone makes that reply fail.
constexpr uint32_t kNodes = 0x3b000021;

// The discovery tool on alpha (Windows) or beta (Unix); client 12 "gamma.lan"
// serves a node.
class Db2PartitionNodesTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kBeta = 6, kBob = 11;

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        // The client is seeded as "gamma.lan" but expected as "gamma" in the entries, so the cut
        // to the short name is tested too.
        seedClient(12, "gamma.lan").host("gamma.lan");
    }
    void TearDown() override {
        // A signal still set here would be found by the next test that runs a discovery, since the
        // event is looked up by name.
        FXEvent::Named("Cancel Discovery").Reset();
        DatabaseInstanceFixture::TearDown();
    }

    static PeerReply nodeList(const std::vector<std::pair<int32_t, int32_t>>& nodes) {
        // The count comes first, then node number and client id for each node, as big-endian
        // 32-bit words: {{0, 12}, {1, -1}} becomes 2, 0, 12, 1, 0xffffffff, which is 20 bytes. No
        // nodes gives the count 0 alone.
        std::string body = ClientPeer::be32(static_cast<uint32_t>(nodes.size()));
        for (const auto& node : nodes)
            body += ClientPeer::be32(static_cast<uint32_t>(node.first)) +
                    ClientPeer::be32(static_cast<uint32_t>(node.second));
        return ClientPeer::single(kNodes, body);
    }
    static App::Db2DPFNodesReq request(uint32_t client, const std::string& instance, const std::string& path) {
        App::Db2DPFNodesReq req;
        req.setstring(App::Db2DPFNodesReqFields::instanceName, instance);
        req.setstring(App::Db2DPFNodesReqFields::instancePath, path);
        // The true argument creates the nested client record when it is absent, so the result can
        // be used without a null check.
        req.getObjectAccessor<KzEntities::ClientEntity>(true, App::Db2DPFNodesReqFields::client)
            ->setint64(KzEntities::ClientEntityFields::clientId, client);
        return req;
    }
};

// The tool named for the client's system gets the arguments; each node it
// reports is an entry with its client's short name, "UNKNOWN" for -1; every
// failure is code 1 with its text and no entries.
TEST_F(Db2PartitionNodesTest, NodesAsTheToolReportsThem) {
    struct Case {
        const char* what;
        uint32_t client, user;
        std::string instance;
        std::vector<PeerReply> answers;  // to the start of the tool
        bool cancel;
        std::string program;  // the start the tool receives; empty: none
        std::vector<std::string> entries;
        // Code 0 stands for an answer without any generic response, not for a generic response
        // that carries 0.
        long code;
        std::string text;
    } cases[] = {
        {"a Windows client with two nodes",
         kClient,
         kAdmin,
         "db2inst1",
         {ClientPeer::single(CKzNetwork::kAttachReplyType, ClientPeer::be32(0)), nodeList({{0, 12}, {1, -1}})},
         false,
         "Db2InstBrowse.exe",
         {"0:12:gamma", "1:4294967295:UNKNOWN"},
         0,
         ""},
        {"a Unix client without nodes",
         kBeta,
         kAdmin,
         "db2inst1",
         {ClientPeer::single(CKzNetwork::kAttachReplyType, ClientPeer::be32(0)), nodeList({})},
         false,
         "Db2InstBrowse",
         {},
         0,
         ""},
        {"cancelled before the receive",
         kClient,
         kAdmin,
         "db2inst1",
         {ClientPeer::single(CKzNetwork::kAttachReplyType, ClientPeer::be32(0)), nodeList({{0, 12}})},
         true,
         "Db2InstBrowse.exe",
         {},
         0,
         ""},
        {"the tool does not start",
         kClient,
         kAdmin,
         "db2inst1",
         {ClientPeer::single(CKzNetwork::kAttachReplyType, ClientPeer::be32(5) + "no such program")},
         false,
         "Db2InstBrowse.exe",
         {},
         1,
         "Failed to connect to remote client"},
        {"the session breaks",
         kClient,
         kAdmin,
         "db2inst1",
         {ClientPeer::single(CKzNetwork::kAttachReplyType, ClientPeer::be32(0)), ClientPeer::hangUp()},
         false,
         "Db2InstBrowse.exe",
         {},
         1,
         "Could not receive discover response from the DB2 client."},
        {"an answer of another record",
         kClient,
         kAdmin,
         "db2inst1",
         {ClientPeer::single(CKzNetwork::kAttachReplyType, ClientPeer::be32(0)),
          ClientPeer::single(kNodes + 1, ClientPeer::be32(0))},
         false,
         "Db2InstBrowse.exe",
         {},
         1,
         "Could not receive discover response from the DB2 client."},
        {"the tool does not answer",
         kClient,
         kAdmin,
         "db2inst1",
         {ClientPeer::single(CKzNetwork::kAttachReplyType, ClientPeer::be32(0))},
         false,
         "Db2InstBrowse.exe",
         {},
         1,
         "Could not receive discover response from the DB2 client."},
        {"an instance name of two words",
         kClient,
         kAdmin,
         "db2inst1 -x",
         {},
         false,
         "",
         {},
         1,
         "The instance name or path"},
        {"no right on the client", kClient, kBob, "db2inst1", {}, false, "", {}, 1, "Agent Management"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientPeer tool;
        // One start message draws the whole list: first the attach status, then the node list.
        // With the attach status alone the handler waits until its receive limit runs out, 900 s *
        // 0.005 = 4.5 s.
        tool.on(static_cast<uint32_t>(CKzNetwork::kAttachType), c.answers);
        // Both hosts lead to the same peer, so the choice between the Windows and the Unix tool
        // shows in the program name of the start message.
        publish({{"alpha.lan", &tool}, {"beta.lan", &tool}});
        // The signal is set before the handler runs; the expected answer then has no entries and
        // no error, although the peer has a node list ready.
        if (c.cancel) FXEvent::Named("Cancel Discovery").Set();
        Envelope env;
        env->userId = c.user;
        const XmlAnswer answer = callXml("onMsgDb2DPFNodesReq", request(c.client, c.instance, "/home/db2inst1"), env);
        App::Db2DPFNodesResp response = answer.decode<App::Db2DPFNodesResp>();
        std::vector<std::string> entries;
        // With false the accessor gives null for an absent list; entries then stays empty, as the
        // failure cases expect.
        if (auto* nodes = response.getlistobject<App::DB2PartitionClients>(App::Db2DPFNodesRespFields::nodes, false))
            for (App::DB2PartitionClients& node : *nodes) {
                auto* client =
                    node.getObjectAccessor<KzEntities::ClientEntity>(false, App::DB2PartitionClientsFields::client);
                ASSERT_NE(client, nullptr);
                // An entry reads number:client id:name. The -1 of node 1 travelled as an unsigned
                // 32-bit word and is widened to 64 bits, hence 4294967295.
                entries.push_back(std::to_string(node.getint64(App::DB2PartitionClientsFields::nodeNumber)) + ":" +
                                  std::to_string(client->getint64(KzEntities::ClientEntityFields::clientId)) + ":" +
                                  client->getstring(KzEntities::ClientEntityFields::clientName));
            }
        EXPECT_EQ(entries, c.entries) << answer.xml;
        auto* generic = response.getObjectAccessor<App::GenericResp>(false, App::Db2DPFNodesRespFields::response);
        EXPECT_EQ(generic != nullptr, c.code != 0) << answer.xml;
        if (generic) {
            EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), c.code);
            // The text is searched as a part of the message, so a row may give just a fragment
            // such as "Agent Management".
            EXPECT_NE(generic->getstring(App::GenericRespFields::errorMessage).find(c.text), std::string::npos)
                << answer.xml;
        }
        const std::vector<PeerMessage> received = tool.received();
        // A request refused for its instance name or for a missing right must not reach the peer
        // at all.
        if (c.program.empty()) {
            EXPECT_TRUE(received.empty());
            continue;
        }
        ASSERT_FALSE(received.empty());
        // The closing quote belongs to the search: without it "Db2InstBrowse" would also match
        // "Db2InstBrowse.exe" and the Unix case would prove nothing.
        EXPECT_NE(received[0].payload.find("executable=\"" + c.program + "\""), std::string::npos)
            << received[0].payload;
        EXPECT_NE(received[0].payload.find("arguments=\"-path /home/db2inst1 -discover -inst db2inst1\""),
                  std::string::npos);
    }
}

// A cancel given while the tool reports is spent with that discovery: the
// answer has the nodes, and the next discovery is not cancelled.
TEST_F(Db2PartitionNodesTest, ACancelGivenDuringTheReceiveIsSpentWithIt) {
    PeerReply late = nodeList({{0, 12}});
    // The delay holds the handler in its receive for about half a second, which leaves room for
    // the cancel at about 150 ms.
    late.delayMs = 500;
    ClientPeer tool;
    tool.on(static_cast<uint32_t>(CKzNetwork::kAttachType),
            {ClientPeer::single(CKzNetwork::kAttachReplyType, ClientPeer::be32(0)), late});
    publish({{"alpha.lan", &tool}});
    auto nodes = [&] {
        Envelope env;
        env->userId = kAdmin;
        App::Db2DPFNodesResp response =
            callXml("onMsgDb2DPFNodesReq", request(kClient, "db2inst1", "/home/db2inst1"), env)
                .decode<App::Db2DPFNodesResp>();
        const auto* list = response.getlistobject<App::DB2PartitionClients>(App::Db2DPFNodesRespFields::nodes, false);
        return list ? list->size() : 0u;
    };
    // The start message shows that the tool was reached; the further 150 ms put the signal inside
    // the 500 ms wait for the node list.
    std::thread canceller([&] {
        while (tool.received().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        FXEvent::Named("Cancel Discovery").Set();
    });
    EXPECT_EQ(nodes(), 1u) << "the receive was under way";
    // Joining here makes sure the signal was given before the second discovery starts, and a
    // std::thread destroyed while still joinable would end the process.
    canceller.join();
    EXPECT_EQ(nodes(), 1u) << "the cancel went with the first discovery";
}

}  // namespace db2_partition_nodes_test
