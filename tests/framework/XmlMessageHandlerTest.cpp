#include "framework/XmlMessageHandler.h"

#include "Db/Tbl/EvCancelledOps.h"
#include "msg/KZGui.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/XMLDecoder.h"
#include "tests/support/Envelope.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xml_message_handler_test {

const uint64_t kRequest = MessageInfo::makeRequestValue(7, 4242);

// The lengths of the items with `id`, in order, and whether each message of
// the reply is one Items frame with flush code 9 closed by item 2052.
std::vector<size_t> itemLengths(const Reply& reply, uint32_t id) {
    std::vector<size_t> lengths;
    for (const ReplyItem& item : reply.items())
        if (item.id == id) lengths.push_back(item.data.size());
    return lengths;
}

void expectMessageFrames(const Reply& reply, size_t messages) {
    ASSERT_FALSE(reply.malformed);
    ASSERT_EQ(reply.frames.size(), messages + 1);
    for (size_t i = 0; i < messages; ++i) {
        const ReplyFrame& frame = reply.frames[i];
        EXPECT_EQ(frame.kind, 3);
        EXPECT_EQ(frame.messageType, 9001u);
        EXPECT_EQ(frame.requestValue, kRequest);
        EXPECT_EQ(frame.flushCode, 9u);
        ASSERT_FALSE(frame.items.empty());
        EXPECT_EQ(frame.items.back().id, 2052u);
        EXPECT_EQ(frame.items.back().data.size(), 4u);
    }
    EXPECT_TRUE(reply.ended());
    EXPECT_EQ(reply.frames.back().flushCode, 0u);
}

Reply streamText(const std::string& xml) {
    Envelope env;
    return env.run([&](MessageInfo* info) {
        XmlMessageHandler channel(info, static_cast<long long>(kRequest));
        EXPECT_EQ(channel.send(xml), 0);
        channel.end(true);
    });
}

TEST(XmlMessageHandler, TextChunkSizes) {
    struct Case {
        size_t length;
        std::vector<size_t> chunks;
    } cases[] = {
        {0, {}}, {1, {1}}, {4103, {4103}}, {4104, {4103, 1}}, {8206, {4103, 4103}}, {10000, {4103, 4103, 1794}},
    };
    for (const Case& c : cases) {
        std::string xml(c.length, 'x');
        for (size_t i = 0; i < xml.size(); ++i) xml[i] = static_cast<char>('a' + i % 26);
        Reply reply = streamText(xml);
        expectMessageFrames(reply, 1);
        EXPECT_EQ(itemLengths(reply, 9002), c.chunks) << c.length;
        std::string joined;
        for (const ReplyItem& item : reply.items())
            if (item.id == 9002) joined += item.data;
        EXPECT_EQ(joined, xml) << c.length;
        // The end item starts like the last chunk; four zeros when nothing was sent.
        const std::string& endData = reply.item(2052).data;
        if (c.chunks.empty()) {
            EXPECT_EQ(endData, std::string(4, '\0'));
        } else {
            const std::string last = xml.substr((c.chunks.size() - 1) * 4103, 4);
            EXPECT_EQ(endData.substr(0, last.size()), last) << c.length;
        }
    }
}

TEST(XmlMessageHandler, ChunkWithNulIsCutThereAndTheNextStartsAFullChunkOn) {
    std::string xml(5000, 'y');
    xml[10] = '\0';
    Reply reply = streamText(xml);
    expectMessageFrames(reply, 1);
    EXPECT_EQ(itemLengths(reply, 9002), (std::vector<size_t>{10, 897}));
    EXPECT_EQ(reply.items()[1].data, xml.substr(4103));
}

TEST(XmlMessageHandler, BinaryPieceSizes) {
    struct Case {
        size_t length;
        std::vector<size_t> pieces;
    } cases[] = {{0, {}}, {4104, {4104}}, {4105, {4104, 1}}, {12000, {4104, 4104, 3792}}};
    for (const Case& c : cases) {
        std::string bytes(c.length, '\0');
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
        Envelope env;
        Reply reply = env.run([&](MessageInfo* info) {
            XmlMessageHandler channel(info, static_cast<long long>(kRequest));
            BinaryBuffer buffer(bytes.data(), bytes.size());
            EXPECT_EQ(channel.sendBinary(&buffer), 0);
            channel.end(true);
        });
        expectMessageFrames(reply, 1);
        EXPECT_EQ(itemLengths(reply, 17000), c.pieces) << c.length;
        std::string joined;
        for (const ReplyItem& item : reply.items())
            if (item.id == 17000) joined += item.data;
        EXPECT_EQ(joined, bytes);
    }
}

TEST(XmlMessageHandler, MessagesAreSerializedOrRefused) {
    KZGui::GenericResp message;
    message.setint64(3, 1, 1);
    message.setstring("three", 2, 2);
    std::string expected;
    ASSERT_EQ(message.serialize(expected, false), 0);

    Envelope env;
    Reply reply = env.run([&](MessageInfo* info) {
        XmlMessageHandler channel(info, static_cast<long long>(kRequest));
        EXPECT_EQ(channel.send(message), 0);
        FkMessageTestHooks::failSerialize(true);
        EXPECT_NE(channel.send(message), 0);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(channel.sendXMLBinary("<notAMessage/>"), 1);
        KZGui::RegisterSubsystem();
        EXPECT_EQ(channel.sendXMLBinary(expected), 0);
        channel.end(true);
    });
    expectMessageFrames(reply, 2);
    EXPECT_EQ(reply.frames[0].items[0].data, expected);
    std::string binary;
    for (const ReplyItem& item : reply.frames[1].items)
        if (item.id == 17000) binary += item.data;
    KZGui::GenericResp decoded;
    ASSERT_EQ(decoded.UnserializeBinary(BinaryBuffer(binary.data(), binary.size())), 0);
    EXPECT_EQ(decoded, message);
}

TEST(XmlMessageHandler, EndWithoutFinishFlushesLikeAMessage) {
    Envelope env;
    Reply reply = env.run([&](MessageInfo* info) {
        XmlMessageHandler channel(info, static_cast<long long>(kRequest));
        channel.send("<a/>");
        channel.end(false);
    });
    EXPECT_FALSE(reply.ended());
    ASSERT_FALSE(reply.frames.empty());
    for (const ReplyFrame& frame : reply.frames) EXPECT_EQ(frame.flushCode, 9u);
}

TEST(XmlMessageHandler, DefaultChannelSendsNothing) {
    XmlMessageHandler channel;
    EXPECT_EQ(channel.send("<a/>"), 0);
    channel.end(true);
}

class XmlMessageHandlerCancel : public ServerDbTest {
protected:
    void cancel(int sequence, int opType) {
        EvCancelledOps row(nullptr);
        row.getDataPtr()->serverSeqNum = sequence;
        row.getDataPtr()->opType = opType;
        row.getDataPtr()->userId = 1;
        ASSERT_EQ(row.rowInsert(false), 0) << row.getErrorStr(-1);
    }
};

TEST_F(XmlMessageHandlerCancel, OnlyACancelRowOfTheRequestCounts) {
    Envelope env;
    env.run([&](MessageInfo* info) {
        XmlMessageHandler channel(info, static_cast<long long>(kRequest));
        EXPECT_FALSE(channel.isHandlerClosed());
        cancel(4242, 1);
        cancel(4243, 0);
        EXPECT_FALSE(channel.isHandlerClosed());
        cancel(4242, 0);
        EXPECT_TRUE(channel.isHandlerClosed());
        channel.end(true);
    });
}

TEST_F(XmlMessageHandlerCancel, StreamingStopsAtTheCancelBetweenMessages) {
    Envelope env;
    Reply reply = env.run([&](MessageInfo* info) {
        XmlMessageHandler channel(info, static_cast<long long>(kRequest));
        for (int i = 0; i < 10 && !channel.isHandlerClosed(); ++i) {
            channel.send("<m" + std::to_string(i) + "/>");
            if (i == 2) cancel(4242, 0);
        }
        channel.end(true);
    });
    expectMessageFrames(reply, 3);
}

TEST_F(XmlMessageHandlerCancel, SequenceNumbersAboveTwoToThe31Match) {
    const uint64_t request = MessageInfo::makeRequestValue(3, 0xFFFFFFF0u);
    cancel(static_cast<int32_t>(0xFFFFFFF0u), 0);
    XmlMessageHandler channel(static_cast<const CYulSocket*>(nullptr), static_cast<long long>(request));
    EXPECT_TRUE(channel.isHandlerClosed());
}

}  // namespace xml_message_handler_test
