#pragma once
// The one frame format of every connection: a fixed 32-byte little-endian
// header followed by the payload.
//
//   Request  a request to the host: messageType names it, the payload is the body
//   Status   a one-shot status reply: payload = 4-byte status, then the text
//   Items    a piece of a tagged reply: payload = itemCount tagged items
//   End      the end of a tagged reply (flushCode is the end code)

#include <cstdint>
#include <string>

class CYulSocket;

enum class FrameKind : uint16_t { Request = 1, Status = 2, Items = 3, End = 4 };

struct FrameHeader {
    static constexpr uint32_t kMagic = 0x4B5A4652;  // "KZFR"
    static constexpr size_t kSize = 32;

    uint32_t magic = kMagic;
    FrameKind kind = FrameKind::Request;
    uint16_t version = 1;
    uint32_t messageType = 0;
    uint64_t requestValue = 0;
    uint32_t flushCode = 0;
    uint32_t itemCount = 0;
    uint32_t payloadLength = 0;
};

// Largest payload a reader accepts unless told otherwise.
constexpr uint32_t kMaxFramePayload = 16u << 20;

void encodeFrameHeader(const FrameHeader& header, unsigned char out[FrameHeader::kSize]);
// False when the bytes are not a frame header (wrong magic or kind).
bool decodeFrameHeader(const unsigned char in[FrameHeader::kSize], FrameHeader& header);

bool writeFrame(const CYulSocket& socket, FrameHeader header, const void* payload, uint32_t length);

enum class FrameReadStatus { Ok, Closed, TimedOut, Malformed, TooLarge };
FrameReadStatus readFrame(const CYulSocket& socket, FrameHeader& header, std::string& payload, int timeoutMs,
                          uint32_t maxPayload = kMaxFramePayload);
