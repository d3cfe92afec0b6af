#pragma once
// The first frame of a connection of appmgr-host serve, which must present
// the host's token, read without blocking as its bytes arrive (exactly the
// frame: what follows it is left for the connection's requests).

#include "platform/net/Frame.h"

#include <string>

class ServeHello {
public:
    enum class State { Reading, Presented, Refused, Closed };
    // Reads what has arrived on `fd` (a non-blocking socket).
    State read(int fd, const std::string& token);
    // Why a Refused hello was refused.
    const std::string& reason() const { return m_reason; }
    const FrameHeader& frame() const { return m_frame; }

    static constexpr uint32_t kMaxPayload = 256;

private:
    State refuse(const std::string& reason);

    unsigned char m_header[FrameHeader::kSize];
    size_t m_have = 0;  // header and payload bytes read
    FrameHeader m_frame;
    std::string m_payload;
    std::string m_reason;
};
