#include "catalogue/messages/Virtualization.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/AccessNodeState.h"
#include "virtualization/RemoteLibraryExchange.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace remote_library_exchange_test {

constexpr uint32_t kAttach = CKzNetwork::kAttachLibraryType, kAttached = CKzNetwork::kAttachLibraryReplyType,
                   kXml = CKzNetwork::kXmlMessageType;
const RemoteLibraryTexts kTexts{"exchange", "send to [%s] failed: %s", "receive from [%s] failed: %s"};

// gamma (8, release 15) is an access node whose machine is a scripted peer.
class RemoteLibraryExchangeTest : public VirtualServerFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        node.publish("gamma.lan", tempDir().file("nodes.ini"));
        AccessNode::setManualDiscoverError("");
    }
    void attachAnswer(uint32_t status, const std::string& text = "") {
        node.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(status) + text)});
    }
    static std::string serialized(const FkMessageBase& message) {
        std::string xml;
        EXPECT_EQ(message.serialize(xml, true), 0);
        return xml;
    }
    static App::GetVSMemberServersRequest request() {
        App::GetVSMemberServersRequest ask;
        ask.setint64(App::GetVSMemberServersRequestFields::expandClientGroups, 1);
        return ask;
    }

    ClientPeer node;
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
};

// Attach to the manual-discovery library under the server's name, one
// request, the reply decoded as the message it names.
TEST_F(RemoteLibraryExchangeTest, OneExchangeAttachesSendsAndDecodesTheReply) {
    attachAnswer(0);
    App::MemberServers servers;
    servers.setlistobject(App::MemberServersFields::servers, std::vector<App::MemberServer>(2));
    node.on(kXml, {ClientPeer::single(kXml, serialized(servers))});
    CKzNetwork network;
    ASSERT_TRUE(manager.AttemptSessionAttach_VirtualServer(network, 8, 120));
    std::unique_ptr<FkMessageBase> reply = exchangeWithRemoteLibrary(network, kTexts, request());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->getTagID(), servers.getTagID());
    EXPECT_EQ(serialized(*reply), serialized(servers));

    const std::vector<PeerMessage> sent = node.received();
    ASSERT_EQ(sent.size(), 2u);
    const std::string local = KZPlatformInfo().getLocalMachineName();
    EXPECT_EQ(sent[0].messageType, kAttach);
    EXPECT_EQ(sent[0].payload, local + std::string(1, '\0') + "sLNVMMANUALDISC" + std::string(1, '\0') +
                                   "sLPVMMANUALDISC" + std::string(5, '\0'));
    EXPECT_EQ(sent[1].messageType, kXml);
    EXPECT_EQ(sent[1].payload, serialized(request()));
    EXPECT_EQ(network.GetPeerName(), "gamma.lan*gamma*0*0");
}

// A refused attach leaves the localized attach text for the failure reply;
// client 0 is not tried and leaves the last text.
TEST_F(RemoteLibraryExchangeTest, ARefusedAttachLeavesTheAttachFailureText) {
    attachAnswer(5, "no such library");
    CKzNetwork network;
    EvLogCapture log;
    EXPECT_FALSE(manager.AttemptSessionAttach_VirtualServer(network, 8, 120));
    EXPECT_TRUE(log.contains("Failed to attach to host [gamma.lan*gamma*0*0]. Error ["));
    EXPECT_TRUE(log.contains("no such library"));
    EvEvent event;
    event << "gamma.lan*gamma*0*0";
    const std::string expected = event.evPrintf(Msg::AccessNodeNotAttached);
    EXPECT_EQ(AccessNode::manualDiscoverError(), expected);
    EXPECT_NE(expected.find("gamma.lan"), std::string::npos);

    AccessNode::setManualDiscoverError("earlier");
    EXPECT_FALSE(manager.AttemptSessionAttach_VirtualServer(network, 0, 120));
    EXPECT_EQ(AccessNode::manualDiscoverError(), "earlier");
    EXPECT_EQ(node.received().size(), 1u);
}

// What the access node answers that is no reply message: each fails the
// exchange with its own line.
TEST_F(RemoteLibraryExchangeTest, AReplyThatIsNoMessageFailsTheExchange) {
    struct Case {
        const char* name;
        PeerReply reply;
        const char* line;
    };
    const Case cases[] = {
        {"another kind", ClientPeer::single(kXml + 1, "<App_MemberServers />"),
         "receive from [gamma.lan*gamma*0*0] failed"},
        {"unknown root", ClientPeer::single(kXml, "<Nobody_Knows />"), "names no known message"},
        {"closed", ClientPeer::hangUp(), "closed the session"},
    };
    attachAnswer(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node.on(kXml, {c.reply});
        CKzNetwork network;
        ASSERT_TRUE(manager.AttemptSessionAttach_VirtualServer(network, 8, 120));
        EvLogCapture log;
        EXPECT_FALSE(exchangeWithRemoteLibrary(network, kTexts, request()));
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST_F(RemoteLibraryExchangeTest, ASilentNodeTimesOutWithTheTimeoutLine) {
    attachAnswer(0);
    node.on(kXml, {});
    CKzNetwork network;
    ASSERT_TRUE(manager.AttemptSessionAttach_VirtualServer(network, 8, 120));
    EvLogCapture log;
    EXPECT_FALSE(exchangeWithRemoteLibrary(network, kTexts, request(), 1));
    EXPECT_TRUE(log.contains("Timeout waiting for message from host [gamma.lan*gamma*0*0]"));
}

// A request larger than a session message holds is not sent: the exchange
// fails with the caller's line, or without a line when the caller names none.
TEST_F(RemoteLibraryExchangeTest, ARequestThatCannotBeSentFailsTheExchange) {
    attachAnswer(0);
    EVGui::GetBrowseInventoryReq large;
    large.setstring(EVGui::GetBrowseInventoryReqFields::browseText, std::string(16 << 20, 'x'));
    struct Case {
        const char* name;
        RemoteLibraryTexts texts;
        const char* outcome;
    };
    const Case cases[] = {
        {"the caller's line", kTexts, R"o(failed
rows: none
records: none
log:
error exchange: send to [gamma.lan*gamma*0*0] failed: 0x80070057 no data, or more than a session message holds [SendXDRMessage at CKzNetwork:110]
)o"},
        {"no line", RemoteLibraryTexts{"exchange", nullptr, nullptr}, R"o(failed
rows: none
records: none
)o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKzNetwork network;
        ASSERT_TRUE(manager.AttemptSessionAttach_VirtualServer(network, 8, 120));
        const RowSnapshot before = RowSnapshot::take();
        const bool exchanged = exchangeWithRemoteLibrary(network, c.texts, large) != nullptr;
        EXPECT_EQ(outcomeText(exchanged ? "exchanged\n" : "failed\n", before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// The session relay's selectors: the release a caller asks of the client,
// and a session to the client's communications service.
TEST_F(RemoteLibraryExchangeTest, SessionRelaySelectorsFollowReleaseAndDirectory) {
    struct Case {
        unsigned long client, minimum;
        bool selected;
    };
    const Case cases[] = {{8, 11, true}, {6, 14, true}, {6, 16, false}, {5, 16, true}, {0, 11, false}, {77, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        EXPECT_EQ(ShouldTalkToKZD(c.client, c.minimum), c.selected);
    }
    CKzNetwork network;
    EXPECT_EQ(AttemptSessionAttach(network, 8), 1);
    EXPECT_TRUE(network.isConnected());
    EvLogCapture log;
    EXPECT_EQ(AttemptSessionAttach(network, 7), 0);
    EXPECT_TRUE(log.contains("No network host name for client [7]"));
    EXPECT_EQ(AttemptSessionAttach(network, 6), 0);
    EXPECT_TRUE(log.contains("Cannot reach client [6] at [beta.lan*beta*0*0]"));
}

}  // namespace remote_library_exchange_test
