#include "platform/net/Frame.h"

#include "platform/net/CYulSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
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

bool writeFrameInPlace(const CYulSocket& socket, FrameHeader header, unsigned char* frame, uint32_t length) {
    header.payloadLength = length;
    encodeFrameHeader(header, frame);
    return socket.sendAll(frame, FrameHeader::kSize + length);
}

namespace {

using Clock = std::chrono::steady_clock;

// Reads what arrives within the frame's deadlines into `out` (appending up to
// `length` bytes); `started` is when the frame's first byte came.
class FrameInput {
public:
    FrameInput(const CYulSocket& socket, const FrameDeadlines& deadlines)
        : m_fd(socket.getFd()),
          m_progressMs(scaledTimeoutMs(deadlines.progressMs)),
          m_frameMs(scaledTimeoutMs(deadlines.frameMs)) {}

    // Waits for the first byte: Ok, TimedOut or Closed.
    FrameReadStatus begin(int firstByteMs) {
        const int wait = scaledTimeoutMs(firstByteMs);
        const FrameReadStatus ready = waitReadable(wait);
        if (ready != FrameReadStatus::Ok) return ready;
        // Tell a closed connection from one with data.
        char probe;
        const ssize_t peeked = ::recv(m_fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
        if (peeked == 0 || (peeked < 0 && errno != ENOTSOCK && errno != EAGAIN)) return FrameReadStatus::Closed;
        m_started = Clock::now();
        return FrameReadStatus::Ok;
    }

    // Ok when `length` bytes were read; Stalled, or Closed at the end of the stream.
    FrameReadStatus read(void* out, size_t length) {
        char* p = static_cast<char*>(out);
        while (length > 0) {
            const int wait = waitForProgress();
            if (wait == 0) return FrameReadStatus::Stalled;
            const FrameReadStatus ready = waitReadable(wait);
            if (ready == FrameReadStatus::TimedOut) return FrameReadStatus::Stalled;
            if (ready != FrameReadStatus::Ok) return ready;
            const ssize_t n = ::read(m_fd, p, length);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) return FrameReadStatus::Closed;
            p += n;
            length -= static_cast<size_t>(n);
        }
        return FrameReadStatus::Ok;
    }

private:
    // The progress deadline, cut short by the whole-frame deadline (0 once
    // that has passed).
    int waitForProgress() const {
        if (m_frameMs < 0) return m_progressMs;
        const long long left =
            m_frameMs - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_started).count();
        if (left <= 0) return 0;
        return m_progressMs < 0 ? static_cast<int>(left) : static_cast<int>(std::min<long long>(left, m_progressMs));
    }

    FrameReadStatus waitReadable(int waitMs) const {
        pollfd pfd{m_fd, POLLIN, 0};
        int ready;
        do ready = ::poll(&pfd, 1, waitMs);
        while (ready < 0 && errno == EINTR);
        if (ready == 0) return FrameReadStatus::TimedOut;
        return ready < 0 ? FrameReadStatus::Closed : FrameReadStatus::Ok;
    }

    int m_fd;
    int m_progressMs;
    int m_frameMs;
    Clock::time_point m_started;
};

constexpr size_t kPayloadChunk = 64 * 1024;

}  // namespace

FrameReadStatus readFrame(const CYulSocket& socket, FrameHeader& header, std::string& payload,
                          const FrameDeadlines& deadlines, uint32_t maxPayload) {
    FrameInput input(socket, deadlines);
    FrameReadStatus status = input.begin(deadlines.firstByteMs);
    if (status != FrameReadStatus::Ok) return status;
    unsigned char raw[FrameHeader::kSize];
    if ((status = input.read(raw, sizeof raw)) != FrameReadStatus::Ok) return status;
    if (!decodeFrameHeader(raw, header)) return FrameReadStatus::Malformed;
    if (header.payloadLength > maxPayload) return FrameReadStatus::TooLarge;
    payload.clear();
    while (payload.size() < header.payloadLength) {
        const size_t at = payload.size();
        payload.resize(at + std::min<size_t>(kPayloadChunk, header.payloadLength - at));
        if ((status = input.read(payload.data() + at, payload.size() - at)) != FrameReadStatus::Ok) return status;
    }
    return FrameReadStatus::Ok;
}

FrameReadStatus readFrame(const CYulSocket& socket, FrameHeader& header, std::string& payload, int timeoutMs,
                          uint32_t maxPayload) {
    const int frameMs = timeoutMs < 0 ? -1 : static_cast<int>(std::min<long long>(2LL * timeoutMs, INT_MAX));
    return readFrame(socket, header, payload, FrameDeadlines{timeoutMs, timeoutMs, frameMs}, maxPayload);
}
