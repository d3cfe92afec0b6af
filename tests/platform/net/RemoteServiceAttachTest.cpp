#include "platform/net/CKzNetwork.h"

#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace remote_service_attach_test {

constexpr uint32_t kAttach = CKzNetwork::kAttachServiceType, kAttached = CKzNetwork::kAttachServiceReplyType;

class RemoteServiceAttachTest : public ::testing::Test {
protected:
    void SetUp() override { peer.publish("client1", dir.file("platform.ini")); }
    void TearDown() override { KZPlatformInfo::setSettingsFile(""); }

    TempDir dir;
    ClientPeer peer;
};

// The attach names the requester and the service; an XML text is sent as it
// came, its declaration left out.
TEST_F(RemoteServiceAttachTest, AttachesToTheNamedServiceAndSendsTextAsItCame) {
    peer.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(0))});
    CKzNetwork session;
    CYulError attached = session.Attach_RemoteService("client1", "blr_gui_msgs_client", "server1", 120, 0);
    ASSERT_FALSE(attached.IsError()) << attached.AsString();
    bool timedOut = false;
    EXPECT_FALSE(
        session.SendXMLMessage(std::string("<?xml version='1.0'?>\n<App_X a=\"1\" unknown=\"kept\"/>"), 0, 5, timedOut)
            .IsError());
    EXPECT_TRUE(session.SendXMLMessage(std::string("  <?xml version='1.0'?>"), 0, 5, timedOut).IsError());
    const std::vector<PeerMessage> sent = peer.receivedAtLeast(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].messageType, kAttach);
    EXPECT_EQ(sent[0].payload, std::string("server1\0blr_gui_msgs_client\0", 28));
    EXPECT_EQ(sent[1].messageType, CKzNetwork::kXmlMessageType);
    EXPECT_EQ(sent[1].payload, "\n<App_X a=\"1\" unknown=\"kept\"/>");
}

TEST_F(RemoteServiceAttachTest, ARefusalOrNoEntryFailsTheAttach) {
    peer.on(kAttach, {ClientPeer::single(kAttached, ClientPeer::be32(2) + "no such service")});
    CKzNetwork session;
    const CYulError refused = session.Attach_RemoteService("client1", "blr_gui_msgs_client", "server1", 120, 0);
    ASSERT_TRUE(refused.IsError());
    EXPECT_NE(refused.AsString().find("no such service"), std::string::npos) << refused.AsString();
    EXPECT_FALSE(session.isConnected());
    EXPECT_TRUE(session.Attach_RemoteService("nowhere", "blr_gui_msgs_client", "server1", 120, 0).IsError());
}

}  // namespace remote_service_attach_test
