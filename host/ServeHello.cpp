#include "host/ServeHello.h"

#include "host/Serve.h"

#include <sys/socket.h>
#include <algorithm>
#include <cerrno>

namespace {

// Compares in time that does not depend on where the texts differ.
bool sameToken(const std::string& given, const std::string& token) {
    unsigned char diff = given.size() == token.size() ? 0 : 1;
    for (size_t i = 0; i < given.size(); ++i) diff |= given[i] ^ token[i % token.size()];
    return diff == 0;
}

}  // namespace

ServeHello::State ServeHello::refuse(const std::string& reason) {
    m_reason = reason;
    return State::Refused;
}

ServeHello::State ServeHello::read(int fd, const std::string& token) {
    for (;;) {
        const bool inHeader = m_have < FrameHeader::kSize;
        const size_t wanted = inHeader ? FrameHeader::kSize - m_have : m_frame.payloadLength - m_payload.size();
        if (wanted == 0) break;
        char buffer[FrameHeader::kSize + kMaxPayload];
        const ssize_t n = ::recv(fd, buffer, wanted, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return State::Reading;
        if (n <= 0) return State::Closed;
        if (inHeader) {
            std::copy(buffer, buffer + n, m_header + m_have);
            m_have += static_cast<size_t>(n);
            if (m_have < FrameHeader::kSize) continue;
            if (!decodeFrameHeader(m_header, m_frame) || m_frame.kind != FrameKind::Request ||
                m_frame.flushCode != kServeHello)
                return refuse("the connection must first present the host's token");
            if (m_frame.payloadLength > kMaxPayload) return refuse("a first frame larger than a token");
        } else {
            m_payload.append(buffer, static_cast<size_t>(n));
        }
    }
    return sameToken(m_payload, token) ? State::Presented
                                       : refuse("the connection must first present the host's token");
}
