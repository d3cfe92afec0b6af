#include "platform/net/HttpExchange.h"

#include "platform/net/CYulSocket.h"
#include "platform/net/ClientDirectory.h"
#include "platform/net/KZHostByName.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <cerrno>
#include <cstdlib>

namespace {

constexpr int kConnectMs = 10000, kAnswerMs = 60000;
constexpr char kHttp[] = "http://", kHttps[] = "https://";

bool startsWith(const std::string& text, const char* prefix) {
    return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

// Everything the peer sends until it closes, within the answer's time.
bool readToEnd(int fd, std::string& data, std::string& error) {
    char buffer[16384];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, scaledTimeoutMs(kAnswerMs));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) {
            error = "the site did not answer in time";
            return false;
        }
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = "the connection failed while reading the answer";
            return false;
        }
        if (got == 0) return true;
        data.append(buffer, static_cast<size_t>(got));
        if (data.size() > kMaxHttpAnswerBytes) {
            error = "the answer is too long";
            return false;
        }
    }
}

// The value of header `name` in `head`, empty when it is not there.
std::string headerValue(const std::string& head, const char* name) {
    const size_t length = std::char_traits<char>::length(name);
    for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
        const size_t line = at + 2;
        if (strncasecmp(head.c_str() + line, name, length) == 0 && head.size() > line + length &&
            head[line + length] == ':') {
            const size_t end = head.find("\r\n", line);
            std::string value =
                head.substr(line + length + 1, end == std::string::npos ? end : end - line - length - 1);
            value.erase(0, value.find_first_not_of(' '));
            return value;
        }
    }
    return {};
}

}  // namespace

bool parseHttpAnswer(const std::string& data, HttpAnswer& answer, std::string& error) {
    const size_t headEnd = data.find("\r\n\r\n");
    if (!startsWith(data, "HTTP/1.") || headEnd == std::string::npos || data.size() < 12) {
        error = "the site's answer is not HTTP";
        return false;
    }
    const std::string head = data.substr(0, headEnd + 2);
    answer.status = std::atoi(data.c_str() + 9);
    if (!headerValue(head, "Transfer-Encoding").empty()) {
        error = "the site's answer uses a transfer encoding";
        return false;
    }
    answer.body = data.substr(headEnd + 4);
    const std::string length = headerValue(head, "Content-Length");
    if (!length.empty()) {
        const unsigned long announced = std::strtoul(length.c_str(), nullptr, 10);
        if (announced > answer.body.size()) {
            error = "the site's answer is cut short";
            return false;
        }
        answer.body.resize(announced);
    }
    return true;
}

bool parseHttpSite(const std::string& url, HttpSite& site, std::string& error) {
    if (!parseWebSite(url, site, error)) return false;
    if (site.tls) {
        error = "https sites are not supported: " + url;
        return false;
    }
    return true;
}

bool parseWebSite(const std::string& url, HttpSite& site, std::string& error) {
    site.tls = startsWith(url, kHttps);
    if (!site.tls && !startsWith(url, kHttp)) {
        error = "not an http site: " + url;
        return false;
    }
    const std::string rest = url.substr(std::char_traits<char>::length(site.tls ? kHttps : kHttp));
    const size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    site.path = slash == std::string::npos ? "/" : rest.substr(slash);
    const size_t colon = authority.rfind(':');
    site.host = authority.substr(0, colon);
    site.port = site.tls ? 443 : 80;
    if (colon != std::string::npos) {
        char* end = nullptr;
        const unsigned long port = std::strtoul(authority.c_str() + colon + 1, &end, 10);
        if (*end != '\0' || port == 0 || port > 65535) {
            error = "the site's port is not a number: " + url;
            return false;
        }
        site.port = static_cast<uint16_t>(port);
    }
    if (site.host.empty() || site.path.find_first_of(" \r\n") != std::string::npos ||
        site.host.find_first_of(" \r\n@") != std::string::npos) {
        error = "not an http site: " + url;
        return false;
    }
    return true;
}

int connectToSite(const HttpSite& site, std::string& error) {
    ClientEndpoint endpoint;
    endpoint.port = site.port;
    if (KZ_gethostbyname(site.host, AF_INET, endpoint.address) != 0) {
        error = "the site's host [" + site.host + "] has no address";
        return -1;
    }
    return connectWithin(endpoint, scaledTimeoutMs(kConnectMs), error);
}

std::string httpRequestText(const HttpSite& site, const std::string& method, const std::string& body,
                            const std::string& contentType, const std::vector<std::string>& headers) {
    std::string request = method + " " + site.path + " HTTP/1.1\r\nHost: " + site.host + ":" +
                          std::to_string(site.port) + "\r\nConnection: close\r\n";
    if (!body.empty()) request += "Content-Type: " + contentType + "\r\n";
    for (const std::string& header : headers) request += header + "\r\n";
    return request + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

bool httpExchange(const HttpSite& site, const std::string& method, const std::string& body,
                  const std::string& contentType, HttpAnswer& answer, std::string& error,
                  const std::vector<std::string>& headers) {
    if (site.tls) {
        error = "https sites are not supported: " + site.host;
        return false;
    }
    const int fd = connectToSite(site, error);
    if (fd < 0) return false;
    CYulSocket socket(fd);
    const std::string request = httpRequestText(site, method, body, contentType, headers);
    std::string data;
    const bool answered = socket.sendAll(request.data(), request.size()) && readToEnd(fd, data, error) &&
                          parseHttpAnswer(data, answer, error);
    if (!answered && error.empty()) error = "the request could not be sent";
    socket.close();
    return answered;
}
