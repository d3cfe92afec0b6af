/*
 * Runs real sessions against a scripted peer: a test lists the replies, converse sends request
 * kAsk, and ReadResponseFromKzsession works through what comes back. The reader leaves its results
 * in global variables and signals FXEvent objects, so the fixture resets both around each test. In
 * these cases it returns 1 when the time runs out and 0 when a message ended the reading, even one
 * it rejected. The last two tests do without the reader and cover sending a tagged request and the
 * errors of sessions that cannot connect.
 */
#include "framework/ClientReplyReader.h"

#include "catalogue/messages/Topology.h"
#include "framework/RequestPairState.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/kzsDatabuf.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace client_reply_reader_test {

// Every network wait of this program runs at a tenth of its time-out.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.1", 1);

constexpr uint32_t kAsk = 15000;

// Builds four little-endian 32-bit words, of which the second is the error and the third the event
// id, then the null-terminated text. "guid-0" takes 16 + 6 + 1 = 23 bytes.
std::string guidRecord(uint32_t error, uint32_t eventId, const std::string& guid) {
    return ClientPeer::le32(0) + ClientPeer::le32(error) + ClientPeer::le32(eventId) + ClientPeer::le32(0) + guid +
           std::string(1, '\0');
}

class ClientReplies : public ::testing::Test {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        // Connect finds the peer by this name, so it has to be published before converse runs.
        peer.publish("client1", dir.file("platform.ini"));
        srcGUIDs.clear(), srcGUIDErrs.clear(), srcGUIDEvents.clear();
        destGUIDs.clear(), destGUIDErrs.clear(), destGUIDEvents.clear();
        // New events carry no signal over from an earlier test.
        guidResponse = std::make_unique<FXEvent>(2);
        guidLogFileLocResponse = std::make_unique<FXEvent>(2);
        clientResponse = std::make_unique<FXEvent>(2);
        clientResponseObjSrv = std::make_unique<FXEvent>(2);
        osInfoFromClient.clear(), spInfoFromClient.clear(), kbInfoFromClient.clear();
        sfConnectionStatusResp.clear(), sfSyncDbConnectionStatusResp.clear(), sfDiscoverResponse.clear();
        milvaneSiteResponseXml.clear();
        globalFlagDestOrSrc = false;
    }
    void TearDown() override {
        guidResponse.reset(), guidLogFileLocResponse.reset(), clientResponse.reset(), clientResponseObjSrv.reset();
        // The settings path is shared by the whole process and would otherwise still point into
        // this test's directory.
        KZPlatformInfo::setSettingsFile("");
    }

    // Asks the peer with request kAsk and reads the replies; returns the reader's result.
    // A reading that ends on a reply waits no longer than the reply takes: the default
    // leaves room for a loaded machine, the cases of a time-out name a short one.
    int converse(std::vector<PeerReply> replies, int timeoutSeconds = 30) {
        // The script must be in place before the request goes out.
        peer.on(kAsk, std::move(replies));
        CKzNetwork session;
        CYulError connected = session.Connect("client1", 5);
        EXPECT_FALSE(connected.IsError()) << connected.AsString();
        EvReturnData sender;
        // The session and the callback are both set before sending; without a session
        // SendThroughKzsession returns 0.
        sender.setKZSession(&session);
        sender.InitKZSessionCallback(KZSessionCallbackImpl);
        // The length 4 includes the terminator of "ask", and the peer receives it as part of the
        // payload.
        EXPECT_EQ(sender.SendThroughKzsession(kAsk, "ask", 4), 1);
        int result = ReadResponseFromKzsession(session, timeoutSeconds);
        // The reader closes the session whatever the outcome, so each call needs a new one.
        EXPECT_FALSE(session.isConnected());
        return result;
    }

    // Declared before the peer and therefore destroyed after it.
    TempDir dir;
    ClientPeer peer;
};

TEST_F(ClientReplies, ChunksGoToTheirHandlerUntilTheLastChunk) {
    std::vector<PeerReply> replies;
    // Each chunk holds one record the handler takes and one item 9002 it passes over; i = 1 gives
    // error 1, event 101 and "guid-1".
    for (int i = 0; i < 3; ++i)
        replies.push_back(ClientPeer::chunk(
            9, 15522, {{15427, guidRecord(i, 100 + i, "guid-" + std::to_string(i))}, {9002, "ignored"}}));
    // Kind 8 closes the series and its own items are not read, so the chunk after it is never
    // reached.
    replies.push_back(ClientPeer::chunk(8, 15522, {{15427, guidRecord(9, 9, "not read")}}));
    replies.push_back(ClientPeer::chunk(9, 15522, {{15427, guidRecord(0, 0, "after the end")}}));
    EXPECT_EQ(converse(replies), 0);
    // The three lists run in parallel: the same index in each belongs to one record.
    EXPECT_EQ(srcGUIDs, (std::vector<std::string>{"guid-0", "guid-1", "guid-2"}));
    EXPECT_EQ(srcGUIDErrs, (std::vector<unsigned int>{0, 1, 2}));
    EXPECT_EQ(srcGUIDEvents, (std::vector<unsigned long>{100, 101, 102}));
    EXPECT_TRUE(destGUIDs.empty());
    ASSERT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(peer.received()[0].payload, std::string("ask", 4));
}

TEST_F(ClientReplies, ChunkedTextsReachTheObjectServerAndClientInfoHandlers) {
    EXPECT_EQ(
        converse({ClientPeer::chunk(9, 16038, {{9002, "<a>"}, {9002, "</a>"}}),
                  ClientPeer::chunk(9, 15928, {{15929, std::string("Linux\0", 6)}, {15930, "SP2"}, {15926, "KB1"}}),
                  ClientPeer::chunk(8, 15928, {{15929, "not read"}})}),
        0);
    // The two 9002 items of one chunk are joined in order with nothing between them.
    EXPECT_EQ(milvaneSiteResponseXml, "<a></a>");
    // The item had 6 bytes with its null; a stored terminator would make this comparison fail.
    EXPECT_EQ(osInfoFromClient, "Linux");
    EXPECT_EQ(spInfoFromClient, "SP2");
    EXPECT_EQ(kbInfoFromClient, "KB1");
    // A wait of 0 only polls, so the signal must already be set when the reader returns.
    EXPECT_EQ(clientResponse->WaitForSet(0), FXEvent::kSignalled);
    EXPECT_EQ(clientResponseObjSrv->WaitForSet(0), FXEvent::kSignalled);
}

TEST_F(ClientReplies, SingleRepliesEndTheReading) {
    struct Case {
        uint32_t type;
        std::string* slot;
    } cases[] = {
        {16215, &sfConnectionStatusResp}, {16217, &sfSyncDbConnectionStatusResp}, {16219, &sfDiscoverResponse}};
    for (const Case& c : cases) {
        // The 14 bytes are "status ok", a null and "tail": the text has to stop at the null. A
        // reader that went on would leave "second" in the slot.
        EXPECT_EQ(converse({ClientPeer::single(c.type, std::string("status ok\0tail", 14)),
                            ClientPeer::single(c.type, "second")}),
                  0);
        EXPECT_EQ(*c.slot, "status ok") << c.type;
    }
    EXPECT_EQ(converse({ClientPeer::volumeGuid(5, Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC, "\\\\?\\Volume{1}")}), 0);
    EXPECT_STREQ(guidForLogFileLoc, "\\\\?\\Volume{1}");
    EXPECT_EQ(errGettingGuidForLogFileLoc, 5u);
    // The literal also pins the value of the message constant sent above.
    EXPECT_EQ(eventIdGettingGuidForLogFileLoc, 0x23000444u);
    EXPECT_EQ(guidLogFileLocResponse->WaitForSet(0), FXEvent::kSignalled);
}

TEST_F(ClientReplies, DataMessagesAndUnknownTypesAreReadOver) {
    // Neither kind 7 nor the unknown type 4711 ends the reading; if one did, the answer behind
    // them would not be stored.
    EXPECT_EQ(converse({ClientPeer::chunk(7, 16038, {{9002, "data only"}}), ClientPeer::single(4711, "unknown"),
                        ClientPeer::single(16215, "answer")}),
              0);
    EXPECT_TRUE(milvaneSiteResponseXml.empty());
    EXPECT_EQ(sfConnectionStatusResp, "answer");
}

TEST_F(ClientReplies, BodiesAreCutToTheEnvelopeAndCheckedAgainstWhatArrived) {
    // 70000 bytes are sent and the first 65536 kept.
    EXPECT_EQ(converse({ClientPeer::single(16215, std::string(70000, 'a'))}), 0);
    EXPECT_EQ(sfConnectionStatusResp.size(), 65536u);

    // A header that announces more body than arrived, or a header cut short:
    // skipped, and a single reply still ends the reading.
    std::string overstated = ClientPeer::be32(16217) + ClientPeer::be32(5000) + "short";
    // The 8-byte header holds the type and the body length, both big-endian; it announces 5000
    // bytes and 5 follow.
    EXPECT_EQ(converse({ClientPeer::raw(16217, overstated), ClientPeer::single(16217, "unread")}), 0);
    EXPECT_TRUE(sfSyncDbConnectionStatusResp.empty());
    // Three bytes cannot even fill the 8-byte header.
    EXPECT_EQ(converse({ClientPeer::raw(16217, "abc"), ClientPeer::single(16217, "unread")}), 0);
    EXPECT_TRUE(sfSyncDbConnectionStatusResp.empty());

    // A chunk whose items run past its body is skipped; reading goes on.
    std::string broken = ClientPeer::chunk(9, 16038, {{9002, "x"}}).message;
    // The body starts after the 8-byte header and holds the count big-endian in its bytes 12 to
    // 15, so byte 15 is the low one.
    broken[8 + 15] = 3;  // item count 3, one present
    EXPECT_EQ(converse({ClientPeer::raw(9, broken), ClientPeer::single(16215, "after")}), 0);
    EXPECT_TRUE(milvaneSiteResponseXml.empty());
    EXPECT_EQ(sfConnectionStatusResp, "after");
}

TEST_F(ClientReplies, SilenceWrongTypesAndOversizedMessagesEndInTime) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    // With time-outs at a tenth, 2 seconds become about 200 ms, well inside the bound below.
    EXPECT_EQ(converse({}, 2), 1);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));

    PeerReply wrongType = ClientPeer::single(16215, "wrong session type");
    wrongType.sessionType = 0x09000700;
    EXPECT_EQ(converse({wrongType}), 0);
    EXPECT_TRUE(sfConnectionStatusResp.empty());

    PeerReply oversized = ClientPeer::single(16215, "");
    // Only the announced size is too large, by one byte. The result 0 shows that the message ended
    // the reading, not the time-out.
    oversized.announcedPayload = CKzNetwork::kMaxMessageSize + 1;
    start = Clock::now();
    EXPECT_EQ(converse({oversized}), 0);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));  // far below the reader's 30

    PeerReply late = ClientPeer::single(16215, "late");
    // The scaled time-out of 200 ms is over before this reply leaves, so its text must not be
    // stored.
    late.delayMs = 600;
    EXPECT_EQ(converse({late}, 2), 1);
    EXPECT_TRUE(sfConnectionStatusResp.empty());
}

TEST_F(ClientReplies, TaggedRequestsGoThroughTheSessionAsOneMessage) {
    CKzNetwork session;
    ASSERT_FALSE(session.Connect("client1", 5).IsError());
    EvReturnData request;
    request.setKZSession(&session);
    request.InitKZSessionCallback(KZSessionCallbackImpl);
    // The calls go begin, add, end, and the peer sees the whole as a single message.
    ASSERT_EQ(request.begin(15521, 0, nullptr, false), 0);
    request.add(100, "path", 5);
    EXPECT_EQ(request.end(0), 0);
    // No reply is read here that would prove the request has arrived, hence receivedAtLeast and
    // not received.
    const std::vector<PeerMessage> received = peer.receivedAtLeast(1);
    ASSERT_EQ(received.size(), 1u);
    const PeerMessage& sent = received[0];
    EXPECT_EQ(sent.messageType, 15521u);
    // A 16-byte head, 8 bytes in front of the item, and "path" with its terminator make 29 bytes,
    // so the text starts at 24.
    ASSERT_EQ(sent.payload.size(), 16u + 8 + 5);
    uint32_t code, count;
    std::memcpy(&code, sent.payload.data() + 8, 4);
    std::memcpy(&count, sent.payload.data() + 12, 4);
    EXPECT_EQ(code, 15521u);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(sent.payload.substr(24), std::string("path", 5));
}

TEST(ClientSessions, RefusalsAreClearErrors) {
    kzsDatabuf data;
    data.data = "x";
    data.length = 1;
    CYulError error = KZSessionCallbackImpl(nullptr, 1, 0, &data);
    EXPECT_TRUE(error.IsError());
    // Only the low 16 bits are compared with 774; the mask drops whatever the upper ones hold.
    EXPECT_EQ(error.GetErrorCode() & 0xFFFFu, 774u);
    EXPECT_EQ(error.GetErrorText(), "No KzNetwork object to send data");

    EvReturnData noSession;
    EXPECT_EQ(noSession.SendThroughKzsession(1, "x", 1), 0);

    TempDir dir;
    const std::string settings = dir.file("platform.ini");
    // "unknown" is not listed at all, "bad" lacks a port, "name" has a host name in place of a
    // numeric address, and "closed" names a port where no listener is expected.
    std::ofstream(settings) << "[ClientMachines]\nbad = 127.0.0.1\nname = localhost:80\nclosed = 127.0.0.1:1\n";
    KZPlatformInfo::setSettingsFile(settings);
    for (const char* host : {"unknown", "bad", "name", "closed"}) {
        CKzNetwork session;
        CYulError refused = session.Connect(host, 1);
        EXPECT_TRUE(refused.IsError()) << host;
        EXPECT_FALSE(refused.GetErrorText().empty()) << host;
        EXPECT_FALSE(session.isConnected());
        unsigned long type = 0;
        kzsReceiveRecord record{};
        kzsDatabuf_v2 buffer;
        // The buffer writes into the record on the stack, which is declared first and so outlives
        // it.
        buffer.setExternalBuffer(&record, sizeof record);
        bool noData = false;
        EXPECT_TRUE(session.ReceiveXDRMessage(&type, &buffer, nullptr, 0, 1, noData).IsError());
        // A session that never connected reports an error and does not pass it off as missing
        // data.
        EXPECT_FALSE(noData);
    }
    KZPlatformInfo::setSettingsFile("");
}

}  // namespace client_reply_reader_test
