#pragma once
// A scripted metrics web server on loopback: it answers each HTTP request by
// the reply scripted for its path (404 otherwise) and keeps what it was sent.
// The HTTP is written here with its own code, apart from the library's. Given
// a certificate, it speaks HTTPS and presents it.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PeerCertificate;

struct MetricsServerReply {
    // How the connection ends after the answer: closed (over TLS with its
    // closing alert), kept open until the client closes it, or cut (over TLS
    // without the alert).
    enum class Ending { Close, KeepOpen, Cut };

    MetricsServerReply(int status = 200, std::string body = {}) : status(status), body(std::move(body)) {}
    // `raw` sent as it stands, then the connection ended so.
    static MetricsServerReply sent(std::string raw, Ending ending = Ending::Close) {
        MetricsServerReply reply;
        reply.raw = std::move(raw);
        reply.ending = ending;
        return reply;
    }

    int status;
    std::string body;
    // When set, sent as it stands in place of the answer of the two above.
    std::string raw;
    Ending ending = Ending::Close;
    // When not 0, the answer goes a byte at a time, this many milliseconds
    // apart, until the client stops reading.
    int dripMs = 0;
};

struct MetricsServerRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string head;        // the request line and the header lines as sent
    std::string serverName;  // the name the client gave in the TLS handshake (SNI)
};

class MetricsServerPeer {
public:
    // `tls` (kept by the caller while the peer lives): serve HTTPS with it.
    explicit MetricsServerPeer(const PeerCertificate* tls = nullptr);
    ~MetricsServerPeer();
    MetricsServerPeer(const MetricsServerPeer&) = delete;
    MetricsServerPeer& operator=(const MetricsServerPeer&) = delete;

    uint16_t port() const { return m_port; }
    // "http://127.0.0.1:PORT" (https with a certificate) followed by `path`.
    std::string site(const std::string& path) const;
    void on(const std::string& path, MetricsServerReply reply);
    std::vector<MetricsServerRequest> received() const;
    // Drops what it was sent so far (a long-lived peer keeps no history).
    void forget();

private:
    void serve();
    void answer(int fd);
    // False when the peer is told to stop within `ms`.
    bool pause(int ms) const;

    const PeerCertificate* m_tls;
    int m_listener = -1;
    uint16_t m_port = 0;
    int m_stop[2] = {-1, -1};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, MetricsServerReply> m_script;
    std::vector<MetricsServerRequest> m_received;
};
