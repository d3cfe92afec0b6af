// The client connectivity check through the handler table: one status reply
// in every case, its sentence telling the outcome, against a scripted client
// peer on loopback.

#include "platform/entity/services/NetworkCheckReasons.h"
#include "tests/reports/ReadinessFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace client_connectivity_test {

struct MsgCheckClientConnectivity {
    uint32_t requestValue[2];
    uint32_t clientId;
};

class ClientConnectivityTest : public ReadinessFixture {
protected:
    Reply check(unsigned long clientId, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope.console(user);
        envelope.record(MsgCheckClientConnectivity{{0, 0}, static_cast<uint32_t>(clientId)});
        return callLegacy("onMsgCheckClientConnectivity", envelope).reply;
    }
};

TEST_F(ClientConnectivityTest, OneStatusReplyTellsTheOutcome) {
    ClientPeer peer;
    peer.publish("delta.lan", tempDir().file("platform.ini"));
    struct Case {
        const char* what;
        unsigned long client;
        uint32_t user;
        const char* text;
    };
    const Case cases[] = {
        {"a client the server reaches", kDelta, kAdmin,
         "The central server and the client reach each other over the network."},
        {"a client without an entry in the directory", kEcho, kAdmin,
         "The central server and the client do not reach each other: the host name is unknown to this server."},
        {"a client the caller does not see", kEcho, kVera, "OPERATION FAILED: User does not have permission."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = check(c.client, c.user);
        ASSERT_EQ(reply.frames.size(), 1u);
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), 0u);
        EXPECT_EQ(reply.statusText(), c.text);
    }
    EXPECT_TRUE(peer.received().empty());
}

TEST_F(ClientConnectivityTest, AMissingHostNameIsAnsweredAndProbesNothing) {
    ClientPeer peer;
    peer.publish("delta.lan", tempDir().file("platform.ini"));
    sql("UPDATE APP_Client SET net_hostname = '' WHERE id = 6");
    Reply reply = check(kEcho);
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_EQ(reply.statusText(), "The client has no host name, so its connectivity cannot be checked.");

    sql("UPDATE APP_Client SET net_hostname = '' WHERE id = 2");
    reply = check(kDelta);
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.statusText(), "The central server has no host name, so the connectivity cannot be checked.");
}

TEST_F(ClientConnectivityTest, EveryResultCodeHasItsReason) {
    const std::pair<int, std::string> cases[] = {
        {100, "the host refused the connection"},
        {131, "the proxy refused the connection"},
        {122, "the network check failed with code 122"},
        {7, "the network check failed with code 7"},
    };
    for (const auto& [code, reason] : cases) EXPECT_EQ(networkCheckReason(code, 0), reason) << code;
}

}  // namespace client_connectivity_test
