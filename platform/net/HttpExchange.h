#pragma once
// One HTTP/1.1 request and its answer on a connection of its own, for the
// web sites the server reports to. A site is "http://HOST[:PORT][/PATH]"; the
// host is a numeric address or a name of the local settings' [HostNames]
// (KZ_gethostbyname), no DNS. "https" sites are refused: this server makes
// no TLS connection to a web site.

#include <cstdint>
#include <string>

struct HttpSite {
    std::string host;
    uint16_t port = 80;
    std::string path = "/";
};

// False with `error` set when `url` is not an http site (https included).
bool parseHttpSite(const std::string& url, HttpSite& site, std::string& error);

struct HttpAnswer {
    int status = 0;
    std::string body;
};

// Sends `method` with `body` (none when empty) and reads the answer whole
// (at most kMaxHttpAnswerBytes). False with `error` set when no answer came.
constexpr size_t kMaxHttpAnswerBytes = 16u << 20;
bool httpExchange(const HttpSite& site, const std::string& method, const std::string& body,
                  const std::string& contentType, HttpAnswer& answer, std::string& error);
