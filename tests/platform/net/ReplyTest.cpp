#include "platform/net/EvReturnData.h"
#include "platform/net/Frame.h"
#include "platform/net/sendResponse.h"
#include "tests/support/Envelope.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace reply_test {

TEST(EvReturnData, StreamsItemsAndEnds) {
    Envelope env;
    env->setRequestValue(MessageInfo::makeRequestValue(9, 3125));
    Reply reply = env.run([](MessageInfo* info) {
        EvReturnData out;
        ASSERT_EQ(out.begin(55, static_cast<long long>(info->requestValue()), &info->socket, true), 0);
        out.add(100, "abc", 4);
        uint32_t end = 2052;
        out.add(2052, &end, 4);
        out.dumpBigBuffer(9);
        out.add(101, "", 0);
        out.end(0);
    });
    ASSERT_FALSE(reply.malformed);
    ASSERT_EQ(reply.frames.size(), 3u);
    EXPECT_EQ(reply.frames[0].flushCode, 9u);
    EXPECT_EQ(reply.frames[0].messageType, 55u);
    EXPECT_EQ(reply.frames[0].requestValue, MessageInfo::makeRequestValue(9, 3125));
    EXPECT_EQ(reply.item(100).text(), "abc");
    EXPECT_EQ(reply.item(2052).u32(), 2052u);
    EXPECT_EQ(reply.item(101).data, "");
    EXPECT_TRUE(reply.ended());
}

TEST(EvReturnData, WritesNothingUntilFlushedOrEnded) {
    Envelope env;
    Reply reply = env.run([](MessageInfo* info) {
        EvReturnData out;
        out.begin(1, 0, &info->socket, true);
        out.add(1, "x", 1);
    });
    EXPECT_TRUE(reply.empty());
    EvReturnData closed;
    EXPECT_EQ(closed.add(1, "x", 1), -1) << "no reply was begun";
}

TEST(EvReturnData, LocaleIsTheTopSixteenBits) {
    const uint64_t value = MessageInfo::makeRequestValue(9, 3125);
    EXPECT_EQ(EvReturnData::returnLocaleId(static_cast<long long>(value)), 9u);
    EXPECT_EQ(static_cast<uint32_t>(value), 3125u);
    EXPECT_EQ(EvReturnData::returnLocaleId(-1), 0xFFFFu);
}

TEST(SendResponse, SendsStatusAndText) {
    Envelope env;
    Reply reply = env.run([](MessageInfo* info) { sendResponse(7, &info->socket, 0, "it failed", nullptr); });
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_EQ(reply.statusText(), "it failed");
    EXPECT_EQ(reply.frames[0].requestValue, 7u);
    CYulSocket none;
    EXPECT_EQ(sendResponse(7, &none, 1, nullptr, nullptr), -1);
}

TEST(Frame, ReaderRefusesBadFrames) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    CYulSocket writer(fds[0]), reader(fds[1]);
    FrameHeader header;
    std::string payload;

    // Nothing sent: a time-out.
    EXPECT_EQ(readFrame(reader, header, payload, 20), FrameReadStatus::TimedOut);
    // Oversized payload.
    FrameHeader big;
    big.kind = FrameKind::Items;
    ASSERT_TRUE(writeFrame(writer, big, std::string(100, 'x').data(), 100));
    EXPECT_EQ(readFrame(reader, header, payload, 1000, 50), FrameReadStatus::TooLarge);
    // Drain what is left, then garbage instead of a header.
    char drain[100];
    ASSERT_EQ(::read(fds[1], drain, 100), 100);
    std::string garbage(32, 'G');
    ASSERT_TRUE(writer.sendAll(garbage.data(), garbage.size()));
    EXPECT_EQ(readFrame(reader, header, payload, 1000), FrameReadStatus::Malformed);
    // A closed peer.
    writer.close();
    EXPECT_EQ(readFrame(reader, header, payload, 1000), FrameReadStatus::Closed);
    reader.close();
}

}  // namespace reply_test
