#include "tests/support/SmtpPeer.h"

#include "tests/support/LoopbackListener.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <memory>

namespace {

std::string decodeBase64(const std::string& text) {
    std::string out(text.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return {};
    size_t padding = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++padding;
    out.resize(static_cast<size_t>(length) - padding);
    return out;
}

// The connection, plain or inside TLS.
class PeerChannel {
public:
    PeerChannel(int fd, SSL* ssl) : m_fd(fd), m_ssl(ssl) {}
    bool write(const std::string& text) {
        if (m_ssl) return SSL_write(m_ssl, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
        return ::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    bool line(std::string& text) {
        text.clear();
        char c = 0;
        for (;;) {
            const long got = m_ssl ? SSL_read(m_ssl, &c, 1) : ::recv(m_fd, &c, 1, 0);
            if (got != 1) return false;
            if (c == '\n') return true;
            if (c != '\r') text += c;
        }
    }

private:
    int m_fd;
    SSL* m_ssl;
};

}  // namespace

SmtpPeer::SmtpPeer(SmtpScript script, const std::string& folder) : m_script(script) {
    if (m_script.tls) {
        m_certificate = std::make_unique<PeerCertificate>();
        m_caFile = m_certificate->writeTo(folder + "/smtp-peer.pem");
    }
    m_port = listenOnLoopback(m_listener, m_stop, "the SMTP peer");
    m_thread = std::thread([this] { serve(); });
}

SmtpPeer::~SmtpPeer() {
    signalStop(m_stop);
    if (m_thread.joinable()) m_thread.join();
    closeLoopback(m_listener, m_stop);
}

bool SmtpPeer::finished() {
    if (m_thread.joinable()) m_thread.join();
    return m_connected;
}

void SmtpPeer::serve() {
    for (int served = 0; served < m_script.sessions; ++served) {
        pollfd waits[2] = {{m_listener, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (::poll(waits, 2, -1) <= 0 || (waits[1].revents & POLLIN)) return;
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd < 0) return;
        m_connected = true;
        m_messages.emplace_back();
        session(fd);
        ::close(fd);
    }
}

void SmtpPeer::session(int fd) {
    timeval wait{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    PeerTlsSession ssl(nullptr, SSL_free);
    if (m_script.tls && !(ssl = m_certificate->accept(fd))) return;
    PeerChannel channel(fd, ssl.get());
    channel.write("220 peer ESMTP\r\n");
    std::string line;
    std::string& message = m_messages.back();
    while (!m_script.closeAfterGreeting && channel.line(line)) {
        const std::string verb = line.substr(0, 4);
        if (verb == "AUTH") {
            const size_t space = line.rfind(' ');
            m_commands.push_back("AUTH PLAIN " + decodeBase64(line.substr(space + 1)));
        } else {
            m_commands.push_back(line);
        }
        if (verb == "EHLO") {
            channel.write("250-peer\r\n250 AUTH PLAIN\r\n");
        } else if (verb == "AUTH") {
            channel.write(m_script.refuseLogin ? "535 5.7.8 refused\r\n" : "235 2.7.0 accepted\r\n");
        } else if (verb == "DATA") {
            channel.write("354 go on\r\n");
            while (channel.line(line) && line != ".") message += line + "\n";
            channel.write("250 2.0.0 queued\r\n");
        } else if (verb == "QUIT") {
            channel.write("221 bye\r\n");
            break;
        } else {
            channel.write("250 ok\r\n");
        }
    }
}
