#pragma once
// One HTTP(S) request and its answer, through libcurl: an easy handle per
// request, one time limit for the whole request, a cap on the answer's size,
// TLS 1.2 or later with the certificate and the host checked. A site is
// "http[s]://HOST[:PORT][/PATH]"; the host is a numeric address ("[::1]" for
// IPv6) or a name of the local settings' [HostNames] (KZ_gethostbyname), no
// DNS: each name reaches libcurl already resolved. The trusted certificates
// are OpenSSL's defaults (SSL_CERT_FILE, SSL_CERT_DIR when set).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct HttpSite {
    std::string host;  // an IPv6 address without its brackets
    uint16_t port = 80;
    std::string path = "/";  // with its query, never a fragment
    bool tls = false;        // an "https" site (port 443 unless named)
};

// False with `error` set when `url` is not an http site (https included).
bool parseHttpSite(const std::string& url, HttpSite& site, std::string& error);
// The same for an http or an https site.
bool parseWebSite(const std::string& url, HttpSite& site, std::string& error);

constexpr size_t kMaxHttpAnswerBytes = 16u << 20;

struct HttpRequest {
    std::string method = "GET";
    std::string body;                  // sent when not empty, or whenever the method is POST
    std::string contentType;           // sent with a body
    std::vector<std::string> headers;  // further lines "Name: value"
    bool verifyPeer = true;            // the certificate chain checked (the host always is)
    bool followRedirects = false;      // else an answer of 3xx is returned as it came
    size_t maxAnswerBytes = kMaxHttpAnswerBytes;
    int timeoutMs = 60000;  // the whole request with its redirects, scaled
    // A section of the local settings whose entries "HOST:PORT = ADDRESS:PORT"
    // say where a site is reached instead (the request still names the site,
    // and TLS checks the site's host); each redirect is looked up again.
    const char* siteMap = nullptr;
    // When set, the body's pieces go here as they arrive instead of into the
    // answer; false stops the request as failed.
    std::function<bool(const char* data, size_t size)> sink;
};

struct HttpAnswer {
    int status = 0;
    std::string body;
};

// Sends the request and reads the answer whole. False with `error` set when
// no complete answer came (a status of any value is an answer).
bool httpExchange(const HttpSite& site, const HttpRequest& request, HttpAnswer& answer, std::string& error);
bool httpExchange(const HttpSite& site, const std::string& method, const std::string& body,
                  const std::string& contentType, HttpAnswer& answer, std::string& error);
