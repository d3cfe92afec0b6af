#include "platform/net/CKzNetwork.h"
#include "platform/net/CYulIPAddr.h"

#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace session_port_attach_test {

constexpr uint32_t kAttach = CKzNetwork::kAttachPortType, kAttached = CKzNetwork::kAttachPortReplyType;

PeerReply attached(uint32_t status, uint32_t version, uint32_t servicePack, const std::string& text = "") {
    return ClientPeer::single(
        kAttached, ClientPeer::be32(status) + ClientPeer::be32(version) + ClientPeer::be32(servicePack) + text);
}

// cs2 is reached directly through `direct` and through the firewall
// through `firewall`; the settings also name the server's own address and
// the addresses of cs2's names.
class SessionPortAttachTest : public ::testing::Test {
protected:
    void settings(const std::string& entry) {
        const std::string file = dir.file("platform.ini");
        std::ofstream out(file);
        out << "[Base]\nsIPAddress = 10.0.0.1\n[HostNames]\ncs2.lan = 10.0.0.7, 10.0.0.8\nbroken.lan = 10.0.0.9, x\n"
            << "[ClientMachines]\ncs2.lan = " << entry << "\n";
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }
    void SetUp() override {
        settings("127.0.0.1:" + std::to_string(direct.port()) + ", 127.0.0.1:" + std::to_string(firewall.port()));
    }
    void TearDown() override { KZPlatformInfo::setSettingsFile(""); }

    TempDir dir;
    ClientPeer direct, firewall;
};

TEST_F(SessionPortAttachTest, TheAttachNamesTheRequesterAndPortsAndKeepsTheVersions) {
    direct.on(kAttach, {attached(0, 0x1002, 20)});
    CKzNetwork session;
    bool cancel = false;
    const CYulError done = session.Attach_RemotePort("cs2.lan*cs2*8400", CSessionPort(8400, 8400), "cs1", 120, cancel);
    ASSERT_FALSE(done.IsError()) << done.AsString();
    unsigned int version = 0;
    int level = 0;
    EXPECT_FALSE(session.GetProtocolVersion(version).IsError());
    EXPECT_FALSE(session.GetRemoteServicePackVersion(level).IsError());
    EXPECT_EQ(version, 0x1002u);
    EXPECT_EQ(level, 20);
    const std::vector<PeerMessage> sent = direct.receivedAtLeast(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, std::string("cs1\0", 4) + ClientPeer::be32(8400) + ClientPeer::be32(8400));
    bool noData = false;
    session.Disconnect(120, noData);
    EXPECT_TRUE(session.GetProtocolVersion(version).IsError());
}

TEST_F(SessionPortAttachTest, WithoutBypassTheSessionTakesTheFirewallRoute) {
    firewall.on(kAttach, {attached(0, 0x1003, 30)});
    CKzNetwork session;
    session.setBypassFirewall(false);
    bool cancel = false;
    ASSERT_FALSE(session.Attach_RemotePort("cs2.lan*cs2*8400", CSessionPort(8400, 8400), "cs1", 120, cancel).IsError());
    EXPECT_TRUE(direct.received().empty());
    EXPECT_EQ(firewall.received().size(), 1u);
}

TEST_F(SessionPortAttachTest, ARefusalOrAMissingRouteFailsWithItsText) {
    direct.on(kAttach, {attached(5, 0, 0, "no session port")});
    bool cancel = false;
    CKzNetwork session;
    const CYulError refused =
        session.Attach_RemotePort("cs2.lan*cs2*8400", CSessionPort(8400, 8400), "cs1", 120, cancel);
    ASSERT_TRUE(refused.IsError());
    unsigned long number = 0;
    std::string text;
    session.GetLastErrorGenericText(number, text, 0);
    EXPECT_EQ(number, 5u);
    EXPECT_NE(text.find("no session port"), std::string::npos) << text;
    EXPECT_FALSE(session.isConnected());

    settings("127.0.0.1:" + std::to_string(direct.port()));
    CKzNetwork viaFirewall;
    viaFirewall.setBypassFirewall(false);
    EXPECT_TRUE(
        viaFirewall.Attach_RemotePort("cs2.lan*cs2*8400", CSessionPort(8400, 8400), "cs1", 120, cancel).IsError());
    viaFirewall.GetLastErrorGenericText(number, text, 0);
    EXPECT_NE(text.find("no firewall route"), std::string::npos) << text;
}

TEST_F(SessionPortAttachTest, NamesResolveToEveryListedAddressAndTheServerToItsSetting) {
    struct Case {
        const char* host;
        std::vector<std::string> addresses;
    };
    for (const Case& c : std::vector<Case>{{"cs2.lan", {"10.0.0.7", "10.0.0.8"}},
                                           {"192.168.1.4", {"192.168.1.4"}},
                                           {"broken.lan", {}},
                                           {"unknown.lan", {}}}) {
        std::vector<CYulIPAddr> list;
        const CYulError resolved = CYulIPAddr::GetAllByName(c.host, list, 2);
        EXPECT_EQ(resolved.IsError(), c.addresses.empty()) << c.host;
        std::vector<std::string> texts;
        for (const CYulIPAddr& address : list) {
            std::string text;
            EXPECT_FALSE(address.GetAddressString(text).IsError());
            texts.push_back(text);
        }
        EXPECT_EQ(texts, c.addresses) << c.host;
    }
    CYulIPAddr own;
    ASSERT_FALSE(CYulIPAddr::GetLocalHost(own, 2).IsError());
    std::string text;
    EXPECT_FALSE(own.GetAddressString(text).IsError());
    EXPECT_EQ(text, "10.0.0.1");
    EXPECT_TRUE(CYulIPAddr().GetAddressString(text).IsError());
    KZPlatformInfo::setSettingsFile(dir.file("none.ini"));
    EXPECT_TRUE(CYulIPAddr::GetLocalHost(own, 2).IsError());
}

}  // namespace session_port_attach_test
