#pragma once
// A request envelope's connection for the fuzz targets: a socket pair whose
// far end a thread drains, so that handlers can write replies of any size.

#include <sys/socket.h>
#include <unistd.h>
#include <thread>

class FuzzSession {
public:
    FuzzSession() {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_fds) != 0) m_fds[0] = m_fds[1] = -1;
        m_drain = std::thread([fd = m_fds[1]] {
            char buffer[65536];
            while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {}
        });
    }
    ~FuzzSession() {
        ::shutdown(m_fds[0], SHUT_RDWR);
        m_drain.join();
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    FuzzSession(const FuzzSession&) = delete;
    FuzzSession& operator=(const FuzzSession&) = delete;

    // The handler's end.
    int fd() const { return m_fds[0]; }

private:
    int m_fds[2];
    std::thread m_drain;
};
