#include "platform/net/Frame.h"

#include "platform/net/CYulSocket.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <vector>

namespace {

void put(unsigned char* out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint64_t get(const unsigned char* in, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

}  // namespace

void encodeFrameHeader(const FrameHeader& h, unsigned char out[FrameHeader::kSize]) {
    put(out + 0, h.magic, 4);
    put(out + 4, static_cast<uint16_t>(h.kind), 2);
    put(out + 6, h.version, 2);
    put(out + 8, h.messageType, 4);
    put(out + 12, h.requestValue, 8);
    put(out + 20, h.flushCode, 4);
    put(out + 24, h.itemCount, 4);
    put(out + 28, h.payloadLength, 4);
}

bool decodeFrameHeader(const unsigned char in[FrameHeader::kSize], FrameHeader& h) {
    h.magic = static_cast<uint32_t>(get(in + 0, 4));
    uint16_t kind = static_cast<uint16_t>(get(in + 4, 2));
    h.version = static_cast<uint16_t>(get(in + 6, 2));
    h.messageType = static_cast<uint32_t>(get(in + 8, 4));
    h.requestValue = get(in + 12, 8);
    h.flushCode = static_cast<uint32_t>(get(in + 20, 4));
    h.itemCount = static_cast<uint32_t>(get(in + 24, 4));
    h.payloadLength = static_cast<uint32_t>(get(in + 28, 4));
    if (h.magic != FrameHeader::kMagic || kind < 1 || kind > 4) return false;
    h.kind = static_cast<FrameKind>(kind);
    return true;
}

bool writeFrame(const CYulSocket& socket, FrameHeader header, const void* payload, uint32_t length) {
    header.payloadLength = length;
    std::vector<unsigned char> frame(FrameHeader::kSize + length);
    encodeFrameHeader(header, frame.data());
    if (length) std::copy_n(static_cast<const unsigned char*>(payload), length, frame.data() + FrameHeader::kSize);
    return socket.sendAll(frame.data(), frame.size());
}

FrameReadStatus readFrame(const CYulSocket& socket, FrameHeader& header, std::string& payload, int timeoutMs,
                          uint32_t maxPayload) {
    unsigned char raw[FrameHeader::kSize];
    // Tell a closed connection from a silent one before the header is read.
    pollfd pfd{socket.getFd(), POLLIN, 0};
    int ready;
    do ready = ::poll(&pfd, 1, scaledTimeoutMs(timeoutMs));
    while (ready < 0 && errno == EINTR);
    if (ready == 0) return FrameReadStatus::TimedOut;
    if (ready < 0) return FrameReadStatus::Closed;
    char probe;
    ssize_t peeked = ::recv(socket.getFd(), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked == 0) return FrameReadStatus::Closed;
    if (peeked < 0 && errno != ENOTSOCK && errno != EAGAIN) return FrameReadStatus::Closed;
    if (!socket.recvAll(raw, sizeof raw, timeoutMs)) return FrameReadStatus::TimedOut;
    if (!decodeFrameHeader(raw, header)) return FrameReadStatus::Malformed;
    if (header.payloadLength > maxPayload) return FrameReadStatus::TooLarge;
    payload.resize(header.payloadLength);
    if (header.payloadLength && !socket.recvAll(payload.data(), payload.size(), timeoutMs))
        return FrameReadStatus::TimedOut;
    return FrameReadStatus::Ok;
}
