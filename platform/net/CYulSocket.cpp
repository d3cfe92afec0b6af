#include "platform/net/CYulSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>

namespace {

// The factor set by setNetTimeoutScale; 0 while none is.
std::atomic<double> g_setScale{0.0};

double settingScale() {
    static const double scale = [] {
        const char* text = std::getenv("KZ_NET_TIMEOUT_SCALE");
        double value = text ? std::atof(text) : 1.0;
        return value > 0 ? value : 1.0;
    }();
    return scale;
}

}  // namespace

double setNetTimeoutScale(double scale) { return g_setScale.exchange(scale > 0 ? scale : 0.0); }

int scaledTimeoutMs(int timeoutMs) {
    if (timeoutMs < 0) return timeoutMs;
    const double set = g_setScale.load();
    double scaled = timeoutMs * (set > 0 ? set : settingScale());
    if (scaled >= INT_MAX) return INT_MAX;
    return scaled < 1 ? 1 : static_cast<int>(scaled);
}

void CYulSocket::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

namespace {

using Clock = std::chrono::steady_clock;

// Waits until `fd` is ready for `events` or the deadline passes (no deadline
// when `budget` is negative).
bool waitReady(int fd, short events, int budget, Clock::time_point deadline) {
    for (;;) {
        int wait = -1;
        if (budget >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            wait = static_cast<int>(left);
        }
        pollfd pfd{fd, events, 0};
        int ready = ::poll(&pfd, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

Clock::time_point deadlineAfter(int budget) {
    return Clock::now() + std::chrono::milliseconds(budget < 0 ? 0 : budget);
}

}  // namespace

bool CYulSocket::sendAll(const void* data, size_t length, int timeoutMs) const {
    const int budget = scaledTimeoutMs(timeoutMs);
    auto deadline = deadlineAfter(budget);
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        if (!waitReady(m_fd, POLLOUT, budget, deadline)) return false;
        ssize_t n = ::send(m_fd, p, length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == ENOTSOCK) n = ::write(m_fd, p, length);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return false;
        }
        p += n;
        length -= static_cast<size_t>(n);
        deadline = deadlineAfter(budget);  // a slow reader is no stalled one
    }
    return true;
}

bool CYulSocket::recvAll(void* data, size_t length, int timeoutMs) const {
    const int budget = scaledTimeoutMs(timeoutMs);
    const auto deadline = deadlineAfter(budget);
    char* p = static_cast<char*>(data);
    while (length > 0) {
        if (!waitReady(m_fd, POLLIN, budget, deadline)) return false;
        ssize_t n = ::read(m_fd, p, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}
