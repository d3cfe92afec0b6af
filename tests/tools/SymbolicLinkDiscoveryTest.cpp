#include "framework/ClientReplyReader.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvReturnData.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tools/SymbolicLinkDiscovery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace symbolic_link_discovery_test {

// Receives of 900 s become 9 s.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

constexpr uint32_t kDiscover = 300, kLinks = 9002;
constexpr size_t kBlock = 10240;
const std::string kAnswer =
    "<EVGui_DiscoverSymbolicLinkResp><links path=\"/data\" target=\"/mnt/data\" />"
    "</EVGui_DiscoverSymbolicLinkResp>";
const char* kUnreachable = "The agent program [SymbolicLinkDiscovery] could not be reached on client [";

// A request for `clientId` of exactly `length` characters (at least 80).
std::string request(const std::string& clientId, size_t length = 0) {
    const std::string head = "<EVGui_DiscoverSymbolicLinkReq pattern=\"";
    const std::string tail = "\"><client clientId=\"" + clientId + "\" /></EVGui_DiscoverSymbolicLinkReq>";
    const size_t fill = length > head.size() + tail.size() ? length - head.size() - tail.size() : 1;
    return head + std::string(fill, 'p') + tail;
}

// Clients 11 (alpha, release 16: through its session) and 12 (beta, release
// 10: a direct connection to its event manager) on one scripted machine; 14
// (delta) and 15 (epsilon, release 10) have no machine in the directory.
class SymbolicLinkDiscovery : public ServerDbTest {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        ServerDbTest::SetUp();
        seedClient(11, "alpha").host("alpha.lan").release(16);
        seedClient(12, "beta").host("beta.lan").release(10);
        seedClient(14, "delta").host("delta.lan").release(16);
        seedClient(15, "epsilon").host("epsilon.lan").release(10);
        seedUser(1, "Administrator", "admin");
        const std::string settings = tempDir().file("platform.ini");
        std::ofstream(settings) << "[ClientMachines]\nalpha.lan = 127.0.0.1:" << machine.port()
                                << "\nbeta.lan = 127.0.0.1:" << machine.port() << "\n";
        KZPlatformInfo::setSettingsFile(settings);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    static XmlAnswer ask(const std::string& text) {
        Envelope env;
        env.console(1);
        return callXmlText("onMsgDiscoverSymbolicLink", text, env);
    }

    ClientPeer machine;
};

// The request goes as it came in a block of 10,240 bytes (its NUL and zeros
// after it); the client's XML comes back as it is, on either path.
TEST_F(SymbolicLinkDiscovery, TheClientsAnswerComesBackOnBothPaths) {
    for (const char* clientId : {"11", "12"}) {
        SCOPED_TRACE(clientId);
        machine.on(kDiscover, {ClientPeer::single(kLinks, kAnswer + std::string(1, '\0'))});
        const size_t before = machine.received().size();
        EvLogCapture log;
        const XmlAnswer answer = ask(request(clientId, 200));
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, kAnswer);
        const std::vector<PeerMessage> sent = machine.received();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().messageType, kDiscover);
        EXPECT_EQ(sent.back().payload, request(clientId, 200) + std::string(kBlock - 200, '\0'));
        EXPECT_TRUE(log.contains("XML Request: [" + request(clientId, 200) + "]"));
        EXPECT_TRUE(log.contains("recvd request for client[" + std::string(clientId) + "]"));
        EXPECT_FALSE(log.contains("sending xml error to gui"));
    }
}

// A text of 10,239 characters fills the block with its NUL; one of 10,240 is
// refused before anything is sent.
TEST_F(SymbolicLinkDiscovery, TheBlockHoldsAtMost10239Characters) {
    machine.on(kDiscover, {ClientPeer::single(kLinks, kAnswer)});
    const XmlAnswer fits = ask(request("11", kBlock - 1));
    EXPECT_EQ(fits.xml, kAnswer);
    ASSERT_EQ(machine.received().size(), 1u);
    EXPECT_EQ(machine.received()[0].payload, request("11", kBlock - 1) + std::string(1, '\0'));

    EvLogCapture log;
    const XmlAnswer refused = ask(request("11", kBlock));
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.failure(), (GenericFailure{1, "XML Message unserialization failed."}));
    EXPECT_TRUE(log.contains("Buffer size not enough."));
    EXPECT_TRUE(log.contains("sending xml error to gui"));
    EXPECT_EQ(machine.received().size(), 1u);
}

TEST_F(SymbolicLinkDiscovery, AnswersAreCutAtTheBlockOrAtANul) {
    const std::string beyond(kBlock + 500, 'x');
    const struct {
        const char* what;
        std::string body;
        std::string expected;
    } cases[] = {
        {"longer than the block", beyond, beyond.substr(0, kBlock)},
        {"a NUL inside", std::string("<links/>\0<more/>", 16), "<links/>"},
    };
    for (const auto& c : cases)
        for (const char* clientId : {"11", "12"}) {
            SCOPED_TRACE(std::string(c.what) + " from " + clientId);
            machine.on(kDiscover, {ClientPeer::single(kLinks, c.body)});
            EXPECT_EQ(ask(request(clientId, 100)).xml, c.expected);
        }
    // The direct path takes any message as the answer.
    machine.on(kDiscover, {ClientPeer::single(15520, kAnswer)});
    EXPECT_EQ(ask(request("12", 100)).xml, kAnswer);
}

TEST_F(SymbolicLinkDiscovery, FailuresAnswerAGenericResponse) {
    const struct {
        const char* what;
        std::string text;
        PeerReply reply;
        GenericFailure failure;
        const char* line;
    } cases[] = {
        {"a session that cannot be attached",
         request("14"),
         ClientPeer::hangUp(),
         {1, std::string(kUnreachable) + "delta.lan]."},
         "AttemptSessionAttach failed to set up connection with [delta.lan]."},
        {"a connection that cannot be opened",
         request("15"),
         ClientPeer::hangUp(),
         {1, std::string(kUnreachable) + "epsilon.lan]."},
         "Failed to set up connection with EVMGRC on client [epsilon.lan]."},
        {"a session answer of another type",
         request("11"),
         ClientPeer::single(7, kAnswer),
         {1, ""},
         "Received unknown responseType: [7]"},
        {"a session answer whose header names another type",
         request("11"),
         ClientPeer::raw(kLinks, ClientPeer::be32(15520) + ClientPeer::be32(8) + std::string(8, 'x')),
         {1, ""},
         "h->type[15520] != responseType[9002]"},
        {"a session closed without an answer",
         request("11"),
         ClientPeer::hangUp(),
         {1, ""},
         "receiveMessage failed with Error"},
        {"a connection closed without an answer",
         request("12"),
         ClientPeer::hangUp(),
         {1, std::string(kUnreachable) + "beta.lan]."},
         "Failed to receive symbolic links from evmgrc."},
        {"a request that does not decode",
         "<EVGui_DiscoverSymbolicLinkReq",
         ClientPeer::hangUp(),
         {1, "XML Message unserialization failed."},
         "returned from unserialize."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        machine.on(kDiscover, {c.reply});
        EvLogCapture log;
        const XmlAnswer answer = ask(c.text);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.failure(), c.failure);
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_TRUE(log.contains("sending xml error to gui"));
    }
}

// The reader leaves the text and the code as they were unless a 9002 answer
// came, and disconnects the session whatever happened.
TEST_F(SymbolicLinkDiscovery, TheSessionReaderAlwaysDisconnects) {
    const struct {
        const char* what;
        PeerReply reply;
        int code;
        std::string xml;
    } cases[] = {
        {"an answer", ClientPeer::single(kLinks, kAnswer), 0, kAnswer},
        {"another response type", ClientPeer::single(8, kAnswer), 5, "before"},
        {"another session message type",
         [] {
             PeerReply reply = ClientPeer::single(kLinks, kAnswer);
             reply.sessionType = 0x09000001;
             return reply;
         }(),
         5, "before"},
        {"no answer", ClientPeer::hangUp(), 5, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        machine.on(kDiscover, {c.reply});
        CKzNetwork session;
        ASSERT_FALSE(session.Connect("alpha.lan", 5).IsError());
        EvReturnData sender;
        sender.InitKZSessionCallback(KZSessionCallbackImpl);
        sender.setKZSession(&session);
        ASSERT_EQ(sender.SendThroughKzsession(kDiscover, "ask", 4), 1);
        std::string xml = "before";
        int code = 5;
        ReadResponseFromKzsessionForDiscoverLinks(session, xml, code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(xml, c.xml);
        EXPECT_FALSE(session.isConnected());
    }
}

}  // namespace symbolic_link_discovery_test
