#include "platform/net/SmtpSession.h"

#include "platform/net/CYulSocket.h"
#include "platform/net/ClientDirectory.h"
#include "platform/net/KZHostByName.h"

#include <arpa/inet.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kConnectMs = 30000;
constexpr int kReplyMs = 60000;
constexpr size_t kLongestReplyLine = 4096;

SmtpOutcome failed(SmtpFailure failure, std::string text) { return {failure, std::move(text)}; }

bool sendable(const std::string& text, bool address) {
    for (char c : text)
        if (c == '\r' || c == '\n' || c == '\0' || (address && (c == '<' || c == '>'))) return false;
    return true;
}

bool numericAddress(const std::string& name) {
    unsigned char buffer[16];
    return inet_pton(AF_INET, name.c_str(), buffer) == 1 || inet_pton(AF_INET6, name.c_str(), buffer) == 1;
}

std::string base64(const std::string& bytes) {
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(static_cast<size_t>(length));
    return encoded;
}

void wipe(std::string& secret) {
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

// The body as the DATA step sends it: lines ended by CRLF, a leading dot doubled.
std::string dataBody(const std::string& body) {
    std::string out;
    bool lineStart = true;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') continue;
        if (lineStart && c == '.') out += '.';
        if (c == '\n' || c == '\r') {
            out += "\r\n";
            lineStart = true;
            continue;
        }
        out += c;
        lineStart = false;
    }
    if (!lineStart) out += "\r\n";
    return out;
}

// OpenSSL writes with write(2): a server that closed early must not raise
// SIGPIPE in the host. The signal is held for the thread while the session
// runs and one it raised is taken before the mask is restored.
class SigpipeHeld {
public:
    SigpipeHeld() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~SigpipeHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
};

struct SslContextFree {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SslFree {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};

// The connection to the server, plain or inside TLS.
class SmtpChannel {
public:
    explicit SmtpChannel(int fd) : m_fd(fd) {
        const int waitMs = scaledTimeoutMs(kReplyMs);
        timeval wait{waitMs / 1000, (waitMs % 1000) * 1000};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~SmtpChannel() {
        m_ssl.reset();
        ::close(m_fd);
    }
    SmtpChannel(const SmtpChannel&) = delete;
    SmtpChannel& operator=(const SmtpChannel&) = delete;

    // Empty when the server is trusted and the handshake done, else why not.
    std::string startTls(const std::string& server) {
        m_context.reset(SSL_CTX_new(TLS_client_method()));
        if (!m_context) return "the TLS context cannot be made";
        SSL_CTX_set_min_proto_version(m_context.get(), TLS1_2_VERSION);
        SSL_CTX_set_default_verify_paths(m_context.get());
        SSL_CTX_set_verify(m_context.get(), SSL_VERIFY_PEER, nullptr);
        m_ssl.reset(SSL_new(m_context.get()));
        if (!m_ssl || SSL_set_fd(m_ssl.get(), m_fd) != 1) return "the TLS session cannot be made";
        X509_VERIFY_PARAM* check = SSL_get0_param(m_ssl.get());
        if (numericAddress(server)) {
            X509_VERIFY_PARAM_set1_ip_asc(check, server.c_str());
        } else {
            SSL_set_tlsext_host_name(m_ssl.get(), server.c_str());
            X509_VERIFY_PARAM_set1_host(check, server.c_str(), 0);
        }
        if (SSL_connect(m_ssl.get()) != 1 || SSL_get_verify_result(m_ssl.get()) != X509_V_OK) {
            const long verdict = SSL_get_verify_result(m_ssl.get());
            m_ssl.reset();
            return std::string("the TLS handshake failed: ") +
                   (verdict != X509_V_OK ? X509_verify_cert_error_string(verdict) : "no secure connection");
        }
        return {};
    }

    bool send(const std::string& text) {
        if (!m_ssl) return CYulSocket(m_fd).sendAll(text.data(), text.size());
        size_t written = 0;
        return text.empty() ||
               (SSL_write_ex(m_ssl.get(), text.data(), text.size(), &written) == 1 && written == text.size());
    }

    // The reply's code (0 when none came) and its last line.
    int reply(std::string& line) {
        for (;;) {
            line.clear();
            char c = 0;
            while (line.size() < kLongestReplyLine && readByte(c) && c != '\n')
                if (c != '\r') line += c;
            if (c != '\n' || line.size() < 3) return 0;
            const bool last = line.size() == 3 || line[3] == ' ';
            if (last) {
                const std::string code = line.substr(0, 3);
                return code.find_first_not_of("0123456789") == std::string::npos ? std::stoi(code) : 0;
            }
        }
    }

private:
    bool readByte(char& c) {
        if (!m_ssl) return CYulSocket(m_fd).recvAll(&c, 1, kReplyMs);
        size_t read = 0;
        return SSL_read_ex(m_ssl.get(), &c, 1, &read) == 1 && read == 1;
    }

    int m_fd;
    std::unique_ptr<SSL_CTX, SslContextFree> m_context;
    std::unique_ptr<SSL, SslFree> m_ssl;
};

// Sends `command` (none when empty) and wants a reply of one of the two codes.
bool step(SmtpChannel& channel, const std::string& command, int wanted, int alsoWanted, std::string& line) {
    if (!command.empty() && !channel.send(command)) {
        line = "the connection closed";
        return false;
    }
    const int code = channel.reply(line);
    if (code == 0 && line.empty()) line = "the connection closed";
    return code == wanted || code == alsoWanted;
}

SmtpOutcome dialogue(SmtpChannel& channel, const SmtpMail& mail) {
    std::string line;
    if (!step(channel, "", 220, 220, line)) return failed(SmtpFailure::Refused, "greeting: " + line);
    if (!step(channel, "EHLO appmgr\r\n", 250, 250, line)) return failed(SmtpFailure::Refused, "EHLO: " + line);
    if (!mail.password.empty()) {
        std::string credentials = std::string(1, '\0') + mail.user + std::string(1, '\0') + mail.password;
        std::string command = "AUTH PLAIN " + base64(credentials) + "\r\n";
        wipe(credentials);
        const bool accepted = step(channel, command, 235, 235, line);
        wipe(command);
        if (!accepted) return failed(SmtpFailure::LoginRefused, "AUTH: " + line);
    }
    if (!step(channel, "MAIL FROM:<" + mail.from + ">\r\n", 250, 250, line))
        return failed(SmtpFailure::Refused, "MAIL FROM: " + line);
    for (const std::string& to : mail.to)
        if (!step(channel, "RCPT TO:<" + to + ">\r\n", 250, 251, line))
            return failed(SmtpFailure::Refused, "RCPT TO: " + line);
    if (!step(channel, "DATA\r\n", 354, 354, line)) return failed(SmtpFailure::Refused, "DATA: " + line);
    std::string message = "From: <" + mail.from + ">\r\nTo: ";
    for (size_t i = 0; i < mail.to.size(); ++i) message += (i ? ", <" : "<") + mail.to[i] + ">";
    message += "\r\nSubject: " + mail.subject +
               "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + dataBody(mail.body) +
               ".\r\n";
    if (!step(channel, message, 250, 250, line)) return failed(SmtpFailure::Refused, "message: " + line);
    step(channel, "QUIT\r\n", 221, 221, line);
    return {};
}

}  // namespace

SmtpOutcome sendSmtpMail(const SmtpMail& mail) {
    if (!sendable(mail.from, true) || !sendable(mail.subject, false) || !sendable(mail.user, false))
        return failed(SmtpFailure::InvalidAddress, "the sender, the subject or the user holds a line break");
    for (const std::string& to : mail.to)
        if (!sendable(to, true)) return failed(SmtpFailure::InvalidAddress, "a recipient holds a line break");
    ClientEndpoint endpoint;
    endpoint.port = mail.port;
    if (KZ_gethostbyname(mail.server, AF_INET, endpoint.address) != 0)
        return failed(SmtpFailure::Unreachable, "the SMTP server [" + mail.server + "] does not resolve");
    std::string error;
    const int fd = connectWithin(endpoint, scaledTimeoutMs(kConnectMs), error);
    if (fd < 0) return failed(SmtpFailure::Unreachable, "cannot connect to [" + mail.server + "]: " + error);
    const SigpipeHeld quiet;
    SmtpChannel channel(fd);
    if (mail.tls) {
        const std::string why = channel.startTls(mail.server);
        if (!why.empty()) return failed(SmtpFailure::Tls, why);
    }
    return dialogue(channel, mail);
}
