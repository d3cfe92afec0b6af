// The HTTP client library: a GET of a site and the text it answered. Each
// entry fetches the URL by its scheme; "https" sites go over TLS with the
// system's trusted certificates, the certificate checked against the host.
// No redirect is followed; an answer of status 400 or above, or of more than
// kMaxAnswerBytes, is a failure.

#include "platform/net/CYulSocket.h"
#include "platform/net/HttpExchange.h"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

constexpr size_t kMaxAnswerBytes = 1u << 20;
constexpr int kAnswerMs = 60000;
constexpr int kFailed = -1;

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
using TlsSession = std::unique_ptr<SSL, decltype(&SSL_free)>;

bool numericAddress(const std::string& host) {
    unsigned char address[16];
    return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

// Every socket wait of a TLS exchange ends after the answer's time.
void limitWaits(int fd) {
    const int ms = scaledTimeoutMs(kAnswerMs);
    const timeval wait{ms / 1000, (ms % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
}

bool exchangeOverTls(SSL* tls, const std::string& request, std::string& data) {
    if (SSL_connect(tls) != 1 || SSL_get_verify_result(tls) != X509_V_OK) return false;
    if (SSL_write(tls, request.data(), static_cast<int>(request.size())) != static_cast<int>(request.size()))
        return false;
    char buffer[16384];
    for (;;) {
        const int got = SSL_read(tls, buffer, sizeof buffer);
        if (got <= 0) return SSL_get_error(tls, got) == SSL_ERROR_ZERO_RETURN || !data.empty();
        data.append(buffer, static_cast<size_t>(got));
        if (data.size() > kMaxAnswerBytes) return false;
    }
}

bool getOverTls(const HttpSite& site, HttpAnswer& answer, std::string& error) {
    TlsContext context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    if (!context || SSL_CTX_set_default_verify_paths(context.get()) != 1 ||
        SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1)
        return false;
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    // The certificate is checked against the host, a name or an address; only
    // a name goes in the handshake (SNI holds no address).
    TlsSession tls(SSL_new(context.get()), SSL_free);
    if (!tls || (!numericAddress(site.host) && SSL_set_tlsext_host_name(tls.get(), site.host.c_str()) != 1) ||
        SSL_set1_host(tls.get(), site.host.c_str()) != 1)
        return false;
    const int fd = connectToSite(site, error);
    if (fd < 0) return false;
    CYulSocket socket(fd);
    limitWaits(fd);
    SSL_set_fd(tls.get(), fd);
    std::string data;
    const bool answered =
        exchangeOverTls(tls.get(), httpRequestText(site, "GET", {}, {}), data) && parseHttpAnswer(data, answer, error);
    SSL_shutdown(tls.get());
    socket.close();
    return answered;
}

int get(const std::string& url, std::string& response) {
    HttpSite site;
    HttpAnswer answer;
    std::string error;
    if (!parseWebSite(url, site, error)) return kFailed;
    const bool answered = site.tls ? getOverTls(site, answer, error) : httpExchange(site, "GET", {}, {}, answer, error);
    if (!answered || answer.status >= 400 || answer.body.size() > kMaxAnswerBytes) return kFailed;
    response = answer.body;
    return 0;
}

}  // namespace

extern "C" int HttpGet(const std::string& url, std::string& response) { return get(url, response); }

extern "C" int HttpsGet(const std::string& url, std::string& response) { return get(url, response); }
