#include "platform/net/CKzNetwork.h"

#include "platform/net/kzsDatabuf.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>

namespace kz_network_timeout_test {

constexpr uint32_t kAsk = 15000;

// Asks the peer, which answers after `delayMs`, and receives with
// `timeoutSeconds`; true when the answer arrived.
bool answerArrives(int timeoutSeconds, int delayMs) {
    TempDir dir;
    ClientPeer peer;
    peer.publish("client1", dir.file("platform.ini"));
    PeerReply late = ClientPeer::raw(7, "late answer");
    late.delayMs = delayMs;
    peer.on(kAsk, {late});

    CKzNetwork session;
    CYulError connected = session.Connect("client1", timeoutSeconds);
    EXPECT_FALSE(connected.IsError()) << connected.AsString();
    char ask[] = "ask";
    kzsDatabuf_v2 request;
    request.setExternalBuffer(ask, sizeof ask);
    bool timedOut = false;
    EXPECT_FALSE(session.SendXDRMessage(kAsk, &request, 0, timeoutSeconds, timedOut).IsError());

    kzsReceiveRecord record{};
    kzsDatabuf_v2 reply;
    reply.setExternalBuffer(&record, sizeof record);
    unsigned long type = 0;
    bool noData = false;
    CYulError received = session.ReceiveXDRMessage(&type, &reply, nullptr, 0, timeoutSeconds, noData);
    KZPlatformInfo::setSettingsFile("");
    if (received.IsError()) return false;
    return std::string(reinterpret_cast<char*>(record.message), record.length) == "late answer";
}

// Seconds whose milliseconds do not fit an int (4294968 s would wrap to
// 704 ms), and negative time-outs, which wait without limit.
TEST(CKzNetworkTimeout, LongAndUnlimitedTimeOutsWaitForALateAnswer) {
    for (int timeoutSeconds : {4294968, INT_MAX, -1})
        EXPECT_TRUE(answerArrives(timeoutSeconds, 1000)) << timeoutSeconds;
}

TEST(CKzNetworkTimeout, ShortTimeOutGivesUpWithNoData) {
    TempDir dir;
    ClientPeer peer;
    peer.publish("client1", dir.file("platform.ini"));
    CKzNetwork session;
    ASSERT_FALSE(session.Connect("client1", 5).IsError());
    kzsReceiveRecord record{};
    kzsDatabuf_v2 reply;
    reply.setExternalBuffer(&record, sizeof record);
    unsigned long type = 0;
    bool noData = false;
    EXPECT_TRUE(session.ReceiveXDRMessage(&type, &reply, nullptr, 0, 1, noData).IsError());
    EXPECT_TRUE(noData);
    KZPlatformInfo::setSettingsFile("");
}

}  // namespace kz_network_timeout_test
