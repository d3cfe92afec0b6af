#include "tests/support/MetricsServerPeer.h"

#include "tests/support/LoopbackListener.h"
#include "tests/support/PeerCertificate.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <strings.h>
#include <cstdlib>

namespace {

constexpr int kReadMs = 10000;

// The connection, plain or inside TLS; each read waits at most 10 s.
class PeerConnection {
public:
    PeerConnection(int fd, SSL* tls) : m_fd(fd), m_tls(tls) {}
    // Reads until `done` holds on what arrived, the peer closes or a read times out.
    template <class Done>
    bool readUntil(std::string& data, Done done) {
        char buffer[4096];
        while (!done(data)) {
            const long got = m_tls ? SSL_read(m_tls, buffer, sizeof buffer) : recv(m_fd, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            data.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }
    bool send(const std::string& text) {
        if (m_tls) return SSL_write(m_tls, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
        return ::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // Waits until the client closes its side (or a read times out).
    void awaitClose() {
        std::string rest;
        readUntil(rest, [](const std::string&) { return false; });
    }

private:
    int m_fd;
    SSL* m_tls;
};

size_t contentLength(const std::string& head) {
    for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2))
        if (strncasecmp(head.c_str() + at + 2, "Content-Length:", 15) == 0)
            return std::strtoul(head.c_str() + at + 17, nullptr, 10);
    return 0;
}

}  // namespace

MetricsServerPeer::MetricsServerPeer(const PeerCertificate* tls) : m_tls(tls) {
    m_port = listenOnLoopback(m_listener, m_stop, "MetricsServerPeer");
    m_thread = std::thread([this] { serve(); });
}

MetricsServerPeer::~MetricsServerPeer() {
    signalStop(m_stop);
    m_thread.join();
    closeLoopback(m_listener, m_stop);
}

std::string MetricsServerPeer::site(const std::string& path) const {
    return (m_tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(m_port) + path;
}

void MetricsServerPeer::on(const std::string& path, MetricsServerReply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script[path] = std::move(reply);
}

std::vector<MetricsServerRequest> MetricsServerPeer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void MetricsServerPeer::forget() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

void MetricsServerPeer::serve() {
    // A client that gives up mid-handshake leaves TLS writing to a closed
    // socket: the write fails, the test program lives on.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
        pollfd ready[2] = {{m_listener, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (poll(ready, 2, -1) < 0 || (ready[1].revents & POLLIN)) return;
        const int fd = accept(m_listener, nullptr, nullptr);
        if (fd < 0) continue;
        answer(fd);
        close(fd);
    }
}

void MetricsServerPeer::answer(int fd) {
    const timeval wait{kReadMs / 1000, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    PeerTlsSession tls(nullptr, SSL_free);
    if (m_tls && !(tls = m_tls->accept(fd))) return;
    PeerConnection connection(fd, tls.get());
    std::string data;
    if (!connection.readUntil(data, [](const std::string& d) { return d.find("\r\n\r\n") != std::string::npos; }))
        return;
    const size_t headEnd = data.find("\r\n\r\n") + 4;
    const size_t length = contentLength(data.substr(0, headEnd));
    if (!connection.readUntil(data, [&](const std::string& d) { return d.size() >= headEnd + length; })) return;
    MetricsServerRequest request;
    const size_t space = data.find(' '), second = data.find(' ', space + 1);
    request.method = data.substr(0, space);
    request.path = data.substr(space + 1, second - space - 1);
    request.body = data.substr(headEnd, length);
    request.head = data.substr(0, headEnd);
    if (const char* name = tls ? SSL_get_servername(tls.get(), TLSEXT_NAMETYPE_host_name) : nullptr)
        request.serverName = name;
    MetricsServerReply reply{404, {}};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(request);
        if (auto found = m_script.find(request.path); found != m_script.end()) reply = found->second;
    }
    const std::string text = !reply.raw.empty()
                                 ? reply.raw
                                 : "HTTP/1.1 " + std::to_string(reply.status) +
                                       " Scripted\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + reply.body;
    if (reply.dripMs == 0)
        connection.send(text);
    else
        for (size_t at = 0; at < text.size(); ++at)
            if (!connection.send(text.substr(at, 1)) || !pause(reply.dripMs)) break;
    using Ending = MetricsServerReply::Ending;
    if (reply.ending == Ending::KeepOpen) connection.awaitClose();
    if (tls && reply.ending != Ending::Cut) SSL_shutdown(tls.get());
}

bool MetricsServerPeer::pause(int ms) const {
    pollfd stop{m_stop[0], POLLIN, 0};
    return poll(&stop, 1, ms) == 0;
}
