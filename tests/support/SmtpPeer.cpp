#include "tests/support/SmtpPeer.h"

#include "tests/support/LoopbackListener.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

std::string pemOf(const std::function<int(BIO*)>& write) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || write(bio.get()) != 1) throw std::runtime_error("the SMTP peer cannot write its certificate");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(length));
}

// A self-signed certificate for 127.0.0.1 and its key, as PEM.
void makeCertificate(std::string& certificate, std::string& key) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!pkey || !cert) throw std::runtime_error("the SMTP peer cannot make its key");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), pkey.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("smtp peer"), -1, -1,
                               0);
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    for (auto [id, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        X509_add_ext(cert.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }
    if (X509_sign(cert.get(), pkey.get(), EVP_sha256()) == 0) throw std::runtime_error("the SMTP peer cannot sign");
    certificate = pemOf([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); });
    key = pemOf(
        [&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, pkey.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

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
        makeCertificate(m_certificate, m_key);
        m_caFile = folder + "/smtp-peer.pem";
        std::ofstream(m_caFile) << m_certificate;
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
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(nullptr, SSL_CTX_free);
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(nullptr, SSL_free);
    if (m_script.tls) {
        context.reset(SSL_CTX_new(TLS_server_method()));
        std::unique_ptr<BIO, decltype(&BIO_free)> certBio(BIO_new_mem_buf(m_certificate.data(), -1), BIO_free);
        std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(BIO_new_mem_buf(m_key.data(), -1), BIO_free);
        std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr),
                                                         X509_free);
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
            PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
        SSL_CTX_use_certificate(context.get(), cert.get());
        SSL_CTX_use_PrivateKey(context.get(), key.get());
        ssl.reset(SSL_new(context.get()));
        SSL_set_fd(ssl.get(), fd);
        if (SSL_accept(ssl.get()) != 1) return;
    }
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
