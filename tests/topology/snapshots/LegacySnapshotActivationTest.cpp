// The older console's activation of a snapshot volume by the snapshot tool
// on a scripted client machine.
//
// World: users 1 (admin) and 7 (no rights); browser session 7; client 5
// 'db1' on db1.lan, client 6 whose name holds a quote.

#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/topology/snapshots/SnapshotToolAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace legacy_snapshot_activation_test {

struct ActivationWords {
    uint32_t requestValue[2];
    uint32_t unused, clientId, volumeId, activate;
};

class LegacySnapshotActivation : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        seedSession(7, 1);
        seedClient(5, "db1").host("db1.lan");
        seedClient(6, "we\"b").host("web.lan");
        client.publish("db1.lan", tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    void toolEnds(uint32_t code) {
        client.on(CKzNetwork::kRemoteExecuteType,
                  {ClientPeer::single(CKzNetwork::kRemoteExecuteReplyType, ClientPeer::be32(code))});
    }
    static LegacyAnswer activate(uint32_t client, uint32_t volume, uint32_t on, uint32_t user = 1) {
        Envelope envelope;
        envelope.console(user, 7);
        envelope.record(ActivationWords{{}, 0, client, volume, on});
        return callLegacy("onMsgMakeSnapshotActive", envelope);
    }

    ClientPeer client;
};

TEST_F(LegacySnapshotActivation, TheToolRunsWithTheArgumentText) {
    struct Case {
        uint32_t exitCode, on;
        long result;
        uint32_t status;
        std::string text;
        const char* mode;
    } cases[] = {
        {0, 0, 1, 1, "The operation on snapshot volume [12] completed.", "deactivate"},
        {0, 1, 1, 1, "The operation on snapshot volume [12] completed.", "activate"},
        {3, 1, 0, 0, "The snapshot tool ended with exit code [3].", "activate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode + std::to_string(c.exitCode));
        toolEnds(c.exitCode);
        const LegacyAnswer answer = activate(5, 12, c.on);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(snapshotResult(answer), std::make_pair(c.status, c.text));
        const std::string expected = std::string("-o ") + c.mode +
                                     " -s -1\x15"
                                     "12\x15\x15 -cn \"db1\"";
        EXPECT_EQ(lastToolArguments(client), expected);
    }
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string>{"1 230002B9 0 0 The operation on snapshot volume [12] completed.",
                                        "1 230002B9 0 0 The operation on snapshot volume [12] completed.",
                                        "3 23000194 0 0 The snapshot tool ended with exit code [3]."}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

TEST_F(LegacySnapshotActivation, Refusals) {
    toolEnds(0);
    struct Case {
        const char* what;
        uint32_t client, user;
    } cases[] = {
        {"no right on the client", 5, 7}, {"a client name holding a quote", 6, 1}, {"a machine not reached", 9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = activate(c.client, 12, 1, c.user);
        EXPECT_EQ(answer.result, 0);
        const auto [status, text] = snapshotResult(answer);
        EXPECT_EQ(status, 0u);
        EXPECT_NE(text, "");
    }
    EXPECT_TRUE(client.received().empty());
}

}  // namespace legacy_snapshot_activation_test
