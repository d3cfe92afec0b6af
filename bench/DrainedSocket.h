#pragma once
// A socket pair whose far end a thread reads and drops until the near end
// is shut, for the benchmarks that stream to a socket.

#include "platform/net/CYulSocket.h"

#include <sys/socket.h>
#include <unistd.h>
#include <thread>

class DrainedSocket {
public:
    DrainedSocket() {
        socketpair(AF_UNIX, SOCK_STREAM, 0, m_fds);
        m_socket.attach(m_fds[0]);
        m_drain = std::thread([fd = m_fds[1]] {
            char buffer[1 << 16];
            while (::read(fd, buffer, sizeof buffer) > 0) {}
        });
    }
    ~DrainedSocket() {
        ::shutdown(m_fds[0], SHUT_WR);
        m_drain.join();
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    const CYulSocket& socket() const { return m_socket; }

private:
    int m_fds[2] = {-1, -1};
    CYulSocket m_socket;
    std::thread m_drain;
};
