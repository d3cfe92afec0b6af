#pragma once
// A connection on a file descriptor. The socket does not own the descriptor:
// whoever accepted or connected it closes it (close()).

#include <cstddef>

class CYulSocket {
public:
    CYulSocket() = default;
    explicit CYulSocket(int fd) : m_fd(fd) {}

    int getFd() const { return m_fd; }
    void attach(int fd) { m_fd = fd; }
    bool isValid() const { return m_fd >= 0; }
    void close();

    // Writes every byte; false on a broken connection or when the peer takes
    // no data for `timeoutMs` (scaled like recvAll).
    static constexpr int kSendTimeoutMs = 30000;
    bool sendAll(const void* data, size_t length, int timeoutMs = kSendTimeoutMs) const;
    // Reads exactly `length` bytes within `timeoutMs` (scaled by the network
    // time-out setting; negative waits forever); false on time-out, end of
    // stream or error.
    bool recvAll(void* data, size_t length, int timeoutMs) const;

private:
    int m_fd = -1;
};

// Time-outs of every network wait are multiplied by a factor so that tests
// can run them fast: the one last given to setNetTimeoutScale, else the
// setting KZ_NET_TIMEOUT_SCALE (read once, default 1).
int scaledTimeoutMs(int timeoutMs);
// Sets the factor of the waits scaled from now on (0 or less: back to the
// setting) and gives the one set before (0 when none was).
double setNetTimeoutScale(double scale);
