#include "platform/net/CYulSocket.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

int scaledTimeoutMs(int timeoutMs) {
    static const double scale = [] {
        const char* text = std::getenv("KZ_NET_TIMEOUT_SCALE");
        double value = text ? std::atof(text) : 1.0;
        return value > 0 ? value : 1.0;
    }();
    if (timeoutMs < 0) return timeoutMs;
    double scaled = timeoutMs * scale;
    return scaled < 1 ? 1 : static_cast<int>(scaled);
}

void CYulSocket::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool CYulSocket::sendAll(const void* data, size_t length) const {
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        ssize_t n = ::send(m_fd, p, length, MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK) n = ::write(m_fd, p, length);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

bool CYulSocket::recvAll(void* data, size_t length, int timeoutMs) const {
    using Clock = std::chrono::steady_clock;
    const int budget = scaledTimeoutMs(timeoutMs);
    const auto deadline = Clock::now() + std::chrono::milliseconds(budget < 0 ? 0 : budget);
    char* p = static_cast<char*>(data);
    while (length > 0) {
        int wait = -1;
        if (budget >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            wait = static_cast<int>(left);
        }
        pollfd pfd{m_fd, POLLIN, 0};
        int ready = ::poll(&pfd, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        ssize_t n = ::read(m_fd, p, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}
