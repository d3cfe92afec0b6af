#pragma once
// One HTTP/1.1 request and its answer on a connection of its own, for the
// web sites the server reports to. A site is "http://HOST[:PORT][/PATH]"; the
// host is a numeric address or a name of the local settings' [HostNames]
// (KZ_gethostbyname), no DNS. httpExchange refuses "https" sites: it makes
// no TLS connection; the parts below serve a client that does.

#include <cstdint>
#include <string>
#include <vector>

struct HttpSite {
    std::string host;
    uint16_t port = 80;
    std::string path = "/";
    bool tls = false;  // an "https" site (port 443 unless named)
};

// False with `error` set when `url` is not an http site (https included).
bool parseHttpSite(const std::string& url, HttpSite& site, std::string& error);
// The same for an http or an https site.
bool parseWebSite(const std::string& url, HttpSite& site, std::string& error);

struct HttpAnswer {
    int status = 0;
    std::string body;
};

// Sends `method` with `body` (none when empty) and reads the answer whole
// (at most kMaxHttpAnswerBytes). False with `error` set when no answer came.
constexpr size_t kMaxHttpAnswerBytes = 16u << 20;
// A connected socket to the site's host and port, or -1 with `error` set.
int connectToSite(const HttpSite& site, std::string& error);
// The request as it goes on the wire, the connection closed after the answer;
// `headers` are further lines ("Name: value") sent after the fixed ones.
std::string httpRequestText(const HttpSite& site, const std::string& method, const std::string& body,
                            const std::string& contentType, const std::vector<std::string>& headers = {});
// An answer read whole: its status and body. False with `error` set when it is not HTTP or cut short.
bool parseHttpAnswer(const std::string& data, HttpAnswer& answer, std::string& error);
bool httpExchange(const HttpSite& site, const std::string& method, const std::string& body,
                  const std::string& contentType, HttpAnswer& answer, std::string& error,
                  const std::vector<std::string>& headers = {});
