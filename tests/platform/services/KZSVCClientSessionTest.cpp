#include "platform/services/KZSVCClientSession.h"

#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kzsvc_client_session_test {

std::string text(const std::string& value) { return value + std::string(1, '\0'); }

TEST(KZSVCClientSession, TheVolumeListIsTakenWholeOrNotAtAll) {
    const std::string twoVolumes = ClientPeer::be32(2) + text("V1") + ClientPeer::be32(2) + text("\\\\?\\C:\\mnt\\") +
                                   text("\\\\?\\C:\\other\\") + text("V2") + ClientPeer::be32(0);
    struct Case {
        const char* what;
        std::string body;
        bool read;
        std::vector<std::string> mountPaths;
    } cases[] = {
        {"two volumes", ClientPeer::be32(0) + twoVolumes, true, {"\\\\?\\C:\\mnt\\", "\\\\?\\C:\\other\\"}},
        {"a list cut short", ClientPeer::be32(0) + twoVolumes.substr(0, 20), false, {}},
        {"a count beyond the bytes", ClientPeer::be32(0) + ClientPeer::be32(0x7FFFFFFF), false, {}},
        {"a refusal", ClientPeer::be32(5), false, {}},
    };
    TempDir dir;
    ClientPeer peer;
    peer.publish("client.lan", dir.file("platform.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        peer.on(KZSVCClientSession::kFixedVolumes, {ClientPeer::single(KZSVCClientSession::kFixedVolumes + 1, c.body)});
        KZSVCClientSession session("client.lan", 11);
        std::vector<KZSVCClientVolumeInfo> volumes;
        EXPECT_EQ(session.getVolumeListLocalFixedOnly(volumes), c.read) << session.lastError();
        std::vector<std::string> mountPaths;
        for (const KZSVCClientVolumeInfo& volume : volumes)
            for (const KZSVCClientMountPointInfo& mount : volume.getMountPoints())
                mountPaths.push_back(mount.mountPath);
        EXPECT_EQ(mountPaths, c.mountPaths);
        EXPECT_EQ(session.lastError().empty(), c.read);
    }
    KZPlatformInfo::setSettingsFile("");
}

TEST(KZSVCClientSession, TheNamedFormCarriesTheClientsName) {
    TempDir dir;
    ClientPeer peer;
    peer.publish("client.lan", dir.file("platform.ini"));
    peer.on(KZSVCClientSession::kFixedVolumesByName, {ClientPeer::single(KZSVCClientSession::kFixedVolumesByName + 1,
                                                                         ClientPeer::be32(0) + ClientPeer::be32(0))});
    std::vector<KZSVCClientVolumeInfo> volumes;
    EXPECT_TRUE(KZSVCClientSession("client.lan", 11).getVolumeListLocalFixedOnly(volumes, "alpha", 0));
    const std::vector<PeerMessage> received = peer.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].payload, ClientPeer::be32(11) + text("alpha") + ClientPeer::be32(0));
    KZPlatformInfo::setSettingsFile("");
}

}  // namespace kzsvc_client_session_test
