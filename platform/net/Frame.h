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
// The same for a payload of `length` bytes that follows FrameHeader::kSize
// bytes of room at `frame`: the head is written there, the whole sent without a copy.
bool writeFrameInPlace(const CYulSocket& socket, FrameHeader header, unsigned char* frame, uint32_t length);

// How long a reader waits, in milliseconds (scaled by the network time-out
// setting; negative: no limit): for the first byte of a frame, for each
// further byte counted from the last one that arrived, and for the whole
// frame counted from its first byte.
struct FrameDeadlines {
    int firstByteMs;
    int progressMs;
    int frameMs;
};

// TimedOut: nothing arrived in time; Stalled: a frame began but did not
// arrive whole in time. The payload buffer grows with the bytes that arrive,
// and a header announcing more than `maxPayload` is refused before any of it
// is read.
enum class FrameReadStatus { Ok, Closed, TimedOut, Malformed, TooLarge, Stalled };
FrameReadStatus readFrame(const CYulSocket& socket, FrameHeader& header, std::string& payload,
                          const FrameDeadlines& deadlines, uint32_t maxPayload = kMaxFramePayload);
// Waits `timeoutMs` for the frame to begin, then as long again for the rest.
FrameReadStatus readFrame(const CYulSocket& socket, FrameHeader& header, std::string& payload, int timeoutMs,
                          uint32_t maxPayload = kMaxFramePayload);
