#include "tests/support/SmtpPeer.h"

#include "platform/base/Base64.h"
#include "tests/support/LoopbackListener.h"

#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

std::string decoded(const std::string& text) {
    std::string out;
    base64Decode(text, out);
    return out;
}

// The connection, plain or inside TLS; what it reads in clear goes to `clear`.
class PeerChannel {
public:
    PeerChannel(int fd, SSL* ssl, std::string& clear) : m_fd(fd), m_ssl(ssl), m_clear(clear) {}
    void secure(SSL* ssl) { m_ssl = ssl; }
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
            if (!m_ssl) m_clear += c;
            if (c == '\n') return true;
            if (c != '\r') text += c;
        }
    }

private:
    int m_fd;
    SSL* m_ssl;
    std::string& m_clear;
};

}  // namespace

SmtpPeer::SmtpPeer(SmtpScript script, const std::string& folder) : m_script(script) {
    if (m_script.tls || m_script.offerStartTls) {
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
    // A client that leaves early makes TLS write to a closed socket: the write
    // fails, the test program lives on.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (int served = 0; served < m_script.sessions; ++served) {
        // A session that never comes ends the wait: a fault that sends no mail
        // fails its test instead of holding the program.
        constexpr int kSessionWaitMs = 10000;
        pollfd waits[2] = {{m_listener, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (::poll(waits, 2, kSessionWaitMs) <= 0 || (waits[1].revents & POLLIN)) return;
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd < 0) return;
        m_connected = true;
        m_messages.emplace_back();
        session(fd);
        ::close(fd);
    }
}

template <class Channel>
std::string SmtpPeer::login(Channel& channel, const std::string& line) {
    const bool plain = line.rfind("AUTH PLAIN", 0) == 0;
    std::string given = line.size() > 11 ? line.substr(11) : "";
    if (plain) {
        if (given.empty() && !(channel.write("334 \r\n") && channel.line(given))) return {};
        return "AUTH PLAIN " + decoded(given);
    }
    std::string password;
    if (given.empty() && !(channel.write("334 VXNlcm5hbWU6\r\n") && channel.line(given))) return {};
    if (!(channel.write("334 UGFzc3dvcmQ6\r\n") && channel.line(password))) return {};
    return "AUTH LOGIN " + decoded(given) + " " + decoded(password);
}

void SmtpPeer::session(int fd) {
    timeval wait{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    PeerTlsSession ssl(nullptr, SSL_free);
    if (m_script.tls && !(ssl = m_certificate->accept(fd))) return;
    PeerChannel channel(fd, ssl.get(), m_clearBytes);
    channel.write("220 peer ESMTP\r\n");
    std::string line;
    std::string& message = m_messages.back();
    while (!m_script.closeAfterGreeting && channel.line(line)) {
        const std::string verb = line.substr(0, 4);
        if (verb == "AUTH") {
            const std::string given = login(channel, line);
            if (given.empty()) return;
            m_commands.push_back(given);
        } else {
            m_commands.push_back(line);
        }
        const bool refused =
            verb == "RCPT" && std::any_of(m_script.refusedRecipients.begin(), m_script.refusedRecipients.end(),
                                          [&](const std::string& to) { return line == "RCPT TO:<" + to + ">"; });
        if (verb == "EHLO") {
            const bool offersTls = m_script.offerStartTls && !ssl;
            channel.write(std::string("250-peer\r\n") + (offersTls ? "250-STARTTLS\r\n" : "") +
                          (m_script.mechanisms.empty() ? "" : "250-AUTH " + m_script.mechanisms + "\r\n") +
                          "250 8BITMIME\r\n");
        } else if (verb == "STAR" && m_script.offerStartTls && !ssl) {
            channel.write("220 2.0.0 ready\r\n");
            if (!(ssl = m_certificate->accept(fd))) return;
            channel.secure(ssl.get());
        } else if (verb == "AUTH") {
            channel.write(m_script.refuseLogin ? "535 5.7.8 refused\r\n" : "235 2.7.0 accepted\r\n");
        } else if (refused) {
            channel.write(std::to_string(m_script.refusalCode) + " no such mailbox\r\n");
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
