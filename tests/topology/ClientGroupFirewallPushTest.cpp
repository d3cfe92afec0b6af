// The firewall push after client groups changed: each group's clients in
// turn, a failure of one client or group not stopping the others.

#include "platform/db/DBtran.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/FirewallFixture.h"
#include "topology/ClientGroupFirewallPush.h"
#include "topology/TopologyHandlers.h"

#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace client_group_firewall_push_test {

class ClientGroupFirewallPush : public FirewallFixture {
protected:
    void SetUp() override {
        FirewallFixture::SetUp();
        peer = std::make_unique<ClientPeer>();
        peer->publish(KzFwCtrlClnt::kServiceHost, tempDir().file("platform.ini"));
    }
    static PeerReply status(uint32_t value) {
        return ClientPeer::single(KzFwCtrlClnt::kPushConfiguration + 1, ClientPeer::be32(value) + std::string(1, '\0'));
    }
    // The clients the service was asked to push, in order.
    std::vector<long long> pushed() const {
        std::vector<long long> clients;
        for (const PeerMessage& message : peer->received()) {
            long long id = 0;
            for (size_t k = 0; k < 8 && k < message.payload.size(); ++k)
                id = id << 8 | static_cast<unsigned char>(message.payload[k]);
            clients.push_back(id);
        }
        return clients;
    }
    std::unique_ptr<ClientPeer> peer;
};

TEST_F(ClientGroupFirewallPush, EveryGroupsClientsArePushedInTurn) {
    peer->onEach(KzFwCtrlClnt::kPushConfiguration, {{status(7)}, {status(0)}});
    struct Case {
        const char* name;
        std::list<unsigned long> groups;
        int result;
        std::vector<long long> pushed;
    };
    const Case cases[] = {
        {"an empty list does nothing", {}, 1, {}},
        {"a group without clients, then one with two (the first refused)", {23, 20}, 0, {3, 4}},
        {"a group named twice is pushed twice", {21, 21}, 0, {3, 4, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::list<unsigned long> groups = c.groups;
        DBtran tran(false);
        ASSERT_EQ(tran.startTran(), 0);
        EXPECT_EQ(pushFireWallForCGChangeWrapper(&groups, &tran), c.result);
        EXPECT_EQ(tran.commitTran(), 0);
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(pushed(), c.pushed);
    }
    EXPECT_EQ(TopologyHandlers::pushFireWallForClientGroupChange(nullptr), 0);
}

}  // namespace client_group_firewall_push_test
