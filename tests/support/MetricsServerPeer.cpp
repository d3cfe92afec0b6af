#include "tests/support/MetricsServerPeer.h"

#include "tests/support/LoopbackListener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <cstdlib>

namespace {

constexpr int kReadMs = 10000;

// Reads until `done` holds on what arrived, the peer closes or 10 s pass.
template <class Done>
bool readUntil(int fd, std::string& data, Done done) {
    char buffer[4096];
    while (!done(data)) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, kReadMs) <= 0) return false;
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        data.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

size_t contentLength(const std::string& head) {
    for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2))
        if (strncasecmp(head.c_str() + at + 2, "Content-Length:", 15) == 0)
            return std::strtoul(head.c_str() + at + 17, nullptr, 10);
    return 0;
}

}  // namespace

MetricsServerPeer::MetricsServerPeer() {
    m_port = listenOnLoopback(m_listener, m_stop, "MetricsServerPeer");
    m_thread = std::thread([this] { serve(); });
}

MetricsServerPeer::~MetricsServerPeer() {
    signalStop(m_stop);
    m_thread.join();
    closeLoopback(m_listener, m_stop);
}

std::string MetricsServerPeer::site(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void MetricsServerPeer::on(const std::string& path, MetricsServerReply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script[path] = std::move(reply);
}

std::vector<MetricsServerRequest> MetricsServerPeer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void MetricsServerPeer::serve() {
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
    std::string data;
    if (!readUntil(fd, data, [](const std::string& d) { return d.find("\r\n\r\n") != std::string::npos; })) return;
    const size_t headEnd = data.find("\r\n\r\n") + 4;
    const size_t length = contentLength(data.substr(0, headEnd));
    if (!readUntil(fd, data, [&](const std::string& d) { return d.size() >= headEnd + length; })) return;
    MetricsServerRequest request;
    const size_t space = data.find(' '), second = data.find(' ', space + 1);
    request.method = data.substr(0, space);
    request.path = data.substr(space + 1, second - space - 1);
    request.body = data.substr(headEnd, length);
    MetricsServerReply reply{404, {}};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(request);
        if (auto found = m_script.find(request.path); found != m_script.end()) reply = found->second;
    }
    const std::string text = "HTTP/1.1 " + std::to_string(reply.status) +
                             " Scripted\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n\r\n" + reply.body;
    (void)!send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}
