#include "catalogue/messages/Topology.h"
#include "platform/net/netEncodeDecode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace net_encode_decode_test {

std::string be32(uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

uint32_t host32(const std::string& bytes, size_t at) {
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

int decode(unsigned long type, std::string& bytes) {
    return netEncodeDecode(1, type, bytes.data(), bytes.size(), false);
}

TEST(NetEncodeDecode, HeaderAndSingleRepliesDecodeInPlace) {
    std::string header = be32(15520) + be32(70000);
    ASSERT_EQ(decode(NetXdr::kHeader, header), 1);
    EXPECT_EQ(host32(header, 0), 15520u);
    EXPECT_EQ(host32(header, 4), 70000u);

    std::string guid = be32(5) + be32(Msg::GUIMSG_FLR_FAIL_CONNECT_CLIENT_SRC) + "guid";
    ASSERT_EQ(decode(NetXdr::kVolumeGuidReply, guid), 1);
    EXPECT_EQ(host32(guid, 0), 5u);
    EXPECT_EQ(host32(guid, 4), 0x23000444u);
    EXPECT_EQ(guid.substr(8), "guid");

    std::string text = "status";
    ASSERT_EQ(decode(NetXdr::kSFDiscoverReply, text), 1);
    EXPECT_EQ(text, "status");
}

TEST(NetEncodeDecode, ChunksConvertTheirPrefixAndItemHeadersOnly) {
    std::string data = "\x01\x02\x03\x04";
    std::string chunk =
        std::string(8, '\0') + be32(15522) + be32(2) + be32(15427) + be32(4) + data + be32(9002) + be32(0);
    const std::string wire = chunk;
    ASSERT_EQ(decode(NetXdr::kChunk, chunk), 1);
    EXPECT_EQ(host32(chunk, 8), 15522u);
    EXPECT_EQ(host32(chunk, 12), 2u);
    EXPECT_EQ(host32(chunk, 16), 15427u);
    EXPECT_EQ(host32(chunk, 20), 4u);
    EXPECT_EQ(chunk.substr(24, 4), data);
    EXPECT_EQ(host32(chunk, 28), 9002u);
    ASSERT_EQ(netEncodeDecode(0, NetXdr::kChunk, chunk.data(), chunk.size(), false), 1);
    EXPECT_EQ(chunk, wire);
}

TEST(NetEncodeDecode, ShortBuffersAndUnknownTypesFail) {
    struct Case {
        unsigned long type;
        std::string bytes;
    } cases[] = {
        {NetXdr::kHeader, std::string(7, '\0')},
        {NetXdr::kVolumeGuidReply, std::string(7, '\0')},
        {NetXdr::kChunk, std::string(15, '\0')},
        {NetXdr::kLastChunk, std::string(8, '\0') + be32(1) + be32(1) + be32(9002)},              // item header cut
        {NetXdr::kDataMessage, std::string(8, '\0') + be32(1) + be32(1) + be32(9002) + be32(5)},  // data missing
        {4711, "anything"},
    };
    for (Case& c : cases) EXPECT_EQ(decode(c.type, c.bytes), 0) << c.type;
    EXPECT_EQ(netEncodeDecode(1, NetXdr::kHeader, nullptr, 8, false), 0);
}

}  // namespace net_encode_decode_test
