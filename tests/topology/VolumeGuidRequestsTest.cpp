#include "catalogue/messages/Topology.h"
#include "framework/RequestPairState.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/ReplicationFixture.h"
#include "tests/support/WholeApp.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace volume_guid_requests_test {

// Waits of 120 s become 1.2 s.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

std::string guidRecord(uint32_t error, uint32_t eventId, const std::string& guid) {
    return ClientPeer::le32(0) + ClientPeer::le32(error) + ClientPeer::le32(eventId) + ClientPeer::le32(0) + guid +
           std::string(1, '\0');
}

std::vector<PeerItem> guidItems(size_t count) {
    std::vector<PeerItem> items;
    for (size_t i = 0; i < count; ++i)
        items.push_back(
            {15427, guidRecord(static_cast<uint32_t>(i), i == 1 ? Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC : 0,
                               "\\\\?\\Volume{" + std::to_string(i) + "}\\")});
    return items;
}

// The item ids and texts of a received 15521 request (request value, reply
// code, count, then items as the builder wrote them).
std::vector<std::pair<uint32_t, std::string>> requestItems(const std::string& payload) {
    std::vector<std::pair<uint32_t, std::string>> items;
    for (size_t at = 16; at + 8 <= payload.size();) {
        uint32_t id, length;
        std::memcpy(&id, payload.data() + at, 4);
        std::memcpy(&length, payload.data() + at + 4, 4);
        items.emplace_back(id, payload.substr(at + 8, length));
        at += 8 + length;
    }
    return items;
}

uint64_t requestValueOf(const std::string& payload) {
    uint64_t value = 0;
    std::memcpy(&value, payload.data(), 8);
    return value;
}

// A decoded 15522 chunk, as the host hands it to the handlers.
void fillChunk(MessageInfo& info, uint64_t requestValue, const std::vector<PeerItem>& items) {
    std::string body(16, '\0');
    const uint32_t inner = 15522, count = static_cast<uint32_t>(items.size());
    std::memcpy(&body[0], &requestValue, 8);
    std::memcpy(&body[8], &inner, 4);
    std::memcpy(&body[12], &count, 4);
    for (const PeerItem& item : items)
        body += ClientPeer::le32(item.id) + ClientPeer::le32(item.data.size()) + item.data;
    std::memcpy(info.body, body.data(), body.size());
    info.bodyLength = static_cast<uint32_t>(body.size());
}

class VolumeGuidRequests : public ReplicationFixture {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        ReplicationFixture::SetUp();
        peer.publish("source.lan", tempDir().file("platform.ini"));
        srcGUIDs.clear(), srcGUIDErrs.clear(), srcGUIDEvents.clear();
        destGUIDs.clear(), destGUIDErrs.clear(), destGUIDEvents.clear();
        globalFlagDestOrSrc = false;
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ReplicationFixture::TearDown();
    }
    // Releases below 11 are reached through a socket to their event manager.
    void throughSocket() { sql("UPDATE APP_Client SET releaseId = 10 WHERE id = 11"); }

    ClientPeer peer;
};

TEST_F(VolumeGuidRequests, TheSessionPathReadsTheChunksBeforeItWaits) {
    peer.on(15521, {ClientPeer::chunk(9, 15522, guidItems(2)), ClientPeer::chunk(9, 15522, guidItems(1)),
                    ClientPeer::chunk(8, 15522, {})});
    std::vector<std::string> paths = {"C:\\data", std::string(5000, 'p'), "c:\\lower"};
    EvLogCapture log;
    ASSERT_TRUE(TopologyHandlers::of(WholeApp().app()).getVolumeGUIDsFromClient(false, kSource, paths));
    EXPECT_EQ(srcGUIDs, (std::vector<std::string>{"\\\\?\\Volume{0}\\", "\\\\?\\Volume{1}\\", "\\\\?\\Volume{0}\\"}));
    EXPECT_EQ(srcGUIDErrs, (std::vector<unsigned int>{0, 1, 0}));
    EXPECT_EQ(srcGUIDEvents, (std::vector<unsigned long>{0, Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC, 0}));
    EXPECT_TRUE(destGUIDs.empty());
    // One item 15363 per path in order, the long one cut to 4095 with its log.
    const std::vector<PeerMessage> received = peer.received();
    ASSERT_EQ(received.size(), 1u);
    const auto items = requestItems(received[0].payload);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], (std::pair<uint32_t, std::string>{15363, "C:\\data"}));
    EXPECT_EQ(items[1].second, std::string(4095, 'p'));
    EXPECT_EQ(items[2].second, "c:\\lower");
    EXPECT_TRUE(log.contains("Client[11], truncating Path["));
    EXPECT_EQ(guidResponse, nullptr);
}

// A chunk wakes the request: an answer whose final chunk never comes is
// still an answer, and the request it answers carries the value 0.
TEST_F(VolumeGuidRequests, EachChunkWakesTheRequest) {
    peer.on(15521, {ClientPeer::chunk(9, 15522, guidItems(2)), ClientPeer::hangUp()});
    std::vector<std::string> paths = {"C:\\data", "D:\\logs"};
    EvLogCapture log;
    ASSERT_TRUE(TopologyHandlers::of(WholeApp().app()).getVolumeGUIDsFromClient(false, kSource, paths));
    EXPECT_EQ(srcGUIDs, (std::vector<std::string>{"\\\\?\\Volume{0}\\", "\\\\?\\Volume{1}\\"}));
    EXPECT_TRUE(log.contains("received response"));
    const std::vector<PeerMessage> received = peer.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(requestValueOf(received[0].payload), 0u);
}

TEST_F(VolumeGuidRequests, TheSocketPathWaitsForTheHostToHandTheAnswerOver) {
    throughSocket();
    globalFlagDestOrSrc = true;
    std::vector<std::string> paths = {"E:\\copy", "E:\\other"};
    std::thread host([&] {
        const std::vector<PeerMessage> received = peer.receivedAtLeast(1);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(requestValueOf(received[0].payload), 0u);
        EXPECT_EQ(requestItems(received[0].payload).at(0).first, 15364u);
        MessageInfo answer;
        fillChunk(answer, 0, guidItems(2));
        TopologyHandlers::of(WholeApp().app()).onMsgRetVolumeGUIDsFromClient(&answer);
    });
    const bool answered = TopologyHandlers::of(WholeApp().app()).getVolumeGUIDsFromClient(true, kSource, paths);
    host.join();
    ASSERT_TRUE(answered);
    EXPECT_EQ(destGUIDs, (std::vector<std::string>{"\\\\?\\Volume{0}\\", "\\\\?\\Volume{1}\\"}));
    EXPECT_EQ(destGUIDEvents, (std::vector<unsigned long>{0, Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC}));
    EXPECT_TRUE(srcGUIDs.empty());
}

TEST_F(VolumeGuidRequests, NoAnswerTimesOutAndALateOneIsDropped) {
    struct Case {
        const char* what;
        bool socket;
    } cases[] = {{"session", false}, {"socket", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The session closes without an answer; the socket gets none.
        peer.on(15521, {ClientPeer::hangUp()});
        if (c.socket) throughSocket();
        std::vector<std::string> paths = {"C:\\data"};
        EvLogCapture log;
        EXPECT_FALSE(TopologyHandlers::of(WholeApp().app()).getVolumeGUIDsFromClient(false, kSource, paths));
        EXPECT_TRUE(log.contains("exceeded timeout waiting for response"));
        MessageInfo late;
        fillChunk(late, 0, guidItems(1));
        TopologyHandlers::of(WholeApp().app()).onMsgRetVolumeGUIDsFromClient(&late);
        EXPECT_TRUE(srcGUIDs.empty());
    }
}

TEST_F(VolumeGuidRequests, FailuresToReachTheClientEndAtOnce) {
    sql("UPDATE APP_Client SET net_hostname = 'nowhere.lan' WHERE id = 11");
    for (bool socket : {false, true}) {
        SCOPED_TRACE(socket);
        if (socket) throughSocket();
        std::vector<std::string> paths = {"C:\\data"};
        EvLogCapture log;
        EXPECT_FALSE(TopologyHandlers::of(WholeApp().app()).getVolumeGUIDsFromClient(false, kSource, paths));
        EXPECT_TRUE(log.contains(socket ? "Failed to setup connection to [nowhere.lan]"
                                        : "AttemptSessionAttach to [nowhere.lan] failed"));
        char path[] = "C:\\data";
        EXPECT_FALSE(TopologyHandlers::of(WholeApp().app()).getVolumeGUIDFromClient(kSource, path));
        EXPECT_EQ(guidLogFileLocResponse, nullptr);
    }
}

TEST_F(VolumeGuidRequests, TheSingleFormSendsOneBlockAndKeepsTheAnswer) {
    peer.on(15519, {ClientPeer::volumeGuid(0, 0, "\\\\?\\Volume{9}\\")});
    char path[] = "F:\\logs";
    ASSERT_TRUE(TopologyHandlers::of(WholeApp().app()).getVolumeGUIDFromClient(kSource, path));
    EXPECT_STREQ(guidForLogFileLoc, "\\\\?\\Volume{9}\\");
    const std::vector<PeerMessage> received = peer.received();
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].payload.size(), 2052u);
    EXPECT_EQ(received[0].payload.substr(0, 4), std::string(4, '\0'));
    EXPECT_STREQ(received[0].payload.c_str() + 4, "F:\\logs");
}

// The single form to a client reached through its event manager's socket:
// one block sent, the connection closed, and the answer waited for until
// the host hands it over.
TEST_F(VolumeGuidRequests, TheSingleFormThroughTheSocketWaitsForTheHostToHandTheAnswerOver) {
    throughSocket();
    std::thread host([&] {
        const std::vector<PeerMessage> received = peer.receivedAtLeast(1);
        ASSERT_EQ(received.size(), 1u);
        ASSERT_EQ(received[0].payload.size(), 2052u);
        EXPECT_STREQ(received[0].payload.c_str() + 4, "G:\\logs");
        MessageInfo answer;
        const std::string body = ClientPeer::le32(0) + ClientPeer::le32(Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC) +
                                 "\\\\?\\Volume{7}\\" + std::string(1, '\0');
        std::memcpy(answer.body, body.data(), body.size());
        answer.bodyLength = static_cast<uint32_t>(body.size());
        TopologyHandlers::of(WholeApp().app()).onMsgRetVolumeGuidFromClient(&answer);
    });
    char path[] = "G:\\logs";
    const bool answered = TopologyHandlers::of(WholeApp().app()).getVolumeGUIDFromClient(kSource, path);
    host.join();
    ASSERT_TRUE(answered);
    EXPECT_STREQ(guidForLogFileLoc, "\\\\?\\Volume{7}\\");
    EXPECT_EQ(errGettingGuidForLogFileLoc, 0u);
    EXPECT_EQ(eventIdGettingGuidForLogFileLoc, Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC);
    EXPECT_EQ(guidLogFileLocResponse, nullptr);
}

}  // namespace volume_guid_requests_test
