// The network test: a TCP probe of the target's endpoint in the client
// directory, reporting what it saw.

#include "platform/net/CKZNetCheckAPI.h"

#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/TempDir.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace network_connectivity_check_test {

// A loopback port that nothing listens on.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class NetworkConnectivityCheckTest : public ::testing::Test {
protected:
    void TearDown() override { KZPlatformInfo::setSettingsFile(""); }
    int probe(const std::string& target) {
        return CKZNetCheckAPI().RunNetworkConnectivityCheck("cs.lan", 1, target, 0, 4, nullptr, nullptr);
    }

    TempDir dir;
};

TEST_F(NetworkConnectivityCheckTest, TheResultSaysWhatTheProbeSaw) {
    ClientPeer peer;
    const std::string settings = dir.file("platform.ini");
    std::ofstream(settings) << "[ClientMachines]\nup.lan = 127.0.0.1:" << peer.port()
                            << "\nclosed.lan = 127.0.0.1:" << closedPort() << "\nodd.lan = somewhere\n";
    KZPlatformInfo::setSettingsFile(settings);
    const std::pair<std::string, int> cases[] = {
        {"up.lan", CKZNetCheckAPI::kReached},          {"up.lan*up*8400*8402", CKZNetCheckAPI::kReached},
        {"closed.lan", CKZNetCheckAPI::kRefused},      {"odd.lan", CKZNetCheckAPI::kEndpointInvalid},
        {"unknown.lan", CKZNetCheckAPI::kNameUnknown}, {"", CKZNetCheckAPI::kNameUnknown},
    };
    for (const auto& [target, result] : cases) EXPECT_EQ(probe(target), result) << target;
}

}  // namespace network_connectivity_check_test
