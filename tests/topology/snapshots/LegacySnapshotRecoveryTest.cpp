// The older console's recovery by the snapshot tool on the client the
// request names.
//
// World: users 1 (admin) and 7 (no rights); browser session 7; client 5
// 'db1', a machine the client directory reaches as db1.

#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/topology/snapshots/SnapshotToolAnswers.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace legacy_snapshot_recovery_test {

constexpr uint32_t kHalvorn = 4106, kPair = 9075, kClient = 11602, kPolicy = 11642, kEnd = 2052;

class LegacySnapshotRecovery : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        seedSession(7, 1);
        seedClient(5, "db1");
        client.publish("db1", tempDir().file("platform.ini"));
        client.on(CKzNetwork::kRemoteExecuteType,
                  {ClientPeer::single(CKzNetwork::kRemoteExecuteReplyType, ClientPeer::be32(0))});
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    // Item 11602 of client 5 under `name`.
    static std::string clientItem(const std::string& name) {
        std::string client(4, '\0');
        const uint32_t id = 5;
        std::memcpy(client.data(), &id, 4);
        return client + name + std::string(1, '\0');
    }
    static RequestItems items(bool withHalvorn = true, const std::string& name = "db1", bool ended = true) {
        const uint32_t first[2] = {1, 2}, second[2] = {3, 4};
        const std::string client = clientItem(name);
        RequestItems request;
        if (withHalvorn) request.u32(kHalvorn, 2);
        request.add(kPair, first, sizeof first).add(kPair, second, sizeof second);
        request.add(kClient, client.data(), static_cast<uint32_t>(client.size())).u32(kPolicy, 7);
        if (ended) request.u32(kEnd, 0);
        return request;
    }
    ClientPeer client;
};

TEST_F(LegacySnapshotRecovery, TwoPairsRecoveredWithThePolicy) {
    const LegacyAnswer answer = callConsoleItems("onMsgRecoverSnapshot", items(), 1, 7);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(snapshotResult(answer), std::make_pair(1u, std::string("The operation completed successfully.")));
    EXPECT_EQ(lastToolArguments(client),
              "-o recover -s \"1\x15"
              "2\x15\x15"
              "3\x15"
              "4\x15\x15\" -r 7");
}

TEST_F(LegacySnapshotRecovery, AShortPairKeepsTheBytesItHas) {
    // Six bytes: the destination's two low bytes arrive, the rest are 0.
    const char pair[6] = {9, 0, 0, 0, 2, 1};
    RequestItems request;
    request.u32(kHalvorn, 2).add(kPair, pair, sizeof pair);
    const std::string named = clientItem("db1");
    request.add(kClient, named.data(), static_cast<uint32_t>(named.size())).u32(kPolicy, 7).u32(kEnd, 0);
    EXPECT_EQ(callConsoleItems("onMsgRecoverSnapshot", request, 1, 7).result, 1);
    EXPECT_EQ(lastToolArguments(client),
              "-o recover -s \"9\x15"
              "258\x15\x15\" -r 7");
}

TEST_F(LegacySnapshotRecovery, NoEnvelopeRunsNothing) {
    WholeApp whole;
    TopologySnapshotsHandlers& manager = TopologySnapshotsHandlers::of(whole.app());
    EXPECT_EQ(manager.onMsgRecoverSnapshot(nullptr), 0);
    EXPECT_TRUE(client.received().empty());
}

TEST_F(LegacySnapshotRecovery, Refusals) {
    struct Case {
        const char* what;
        RequestItems request;
        uint32_t user;
    } cases[] = {
        {"no Halvorn item", items(false), 1},
        {"items that end before the end item", items(true, "db1", false), 1},
        {"a name that is not the client's", items(true, "elsewhere"), 1},
        {"no right on the client", items(), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = callConsoleItems("onMsgRecoverSnapshot", c.request, c.user, 7);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(snapshotResult(answer).first, 0u);
        EXPECT_NE(snapshotResult(answer).second, "");
    }
    EXPECT_TRUE(client.received().empty());
}

}  // namespace legacy_snapshot_recovery_test
