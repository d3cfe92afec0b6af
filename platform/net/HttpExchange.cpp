#include "platform/net/HttpExchange.h"

#include "platform/net/CYulSocket.h"
#include "platform/net/ClientDirectory.h"
#include "platform/net/CurlHandle.h"

#include <strings.h>
#include <chrono>
#include <cstdlib>

namespace {

constexpr char kHttp[] = "http://", kHttps[] = "https://";
constexpr int kMaxRedirects = 5;

bool startsWith(const std::string& text, const char* prefix) {
    return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Where the answer's body goes while one request runs.
struct Receiver {
    CURL* easy;
    const HttpRequest& request;
    std::string& body;
    size_t received = 0;
    bool tooLong = false;

    static size_t take(char* data, size_t size, size_t count, void* context) {
        auto& self = *static_cast<Receiver*>(context);
        const size_t bytes = size * count;
        long status = 0;
        curl_easy_getinfo(self.easy, CURLINFO_RESPONSE_CODE, &status);
        if (self.request.followRedirects && isRedirect(status)) return bytes;
        self.received += bytes;
        if (self.received > self.request.maxAnswerBytes) {
            self.tooLong = true;
            return 0;
        }
        if (self.request.sink) return self.request.sink(data, bytes) ? bytes : 0;
        self.body.append(data, bytes);
        return bytes;
    }
};

// The site as a URL again.
std::string siteUrl(const HttpSite& site) {
    return (site.tls ? kHttps : kHttp) + urlHost(site.host) + ":" + std::to_string(site.port) + site.path;
}

// Whether the answer had neither a length nor chunks: the connection's end
// was its end.
bool endsWithTheConnection(CURL* easy) {
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_header* encoding = nullptr;
    return length < 0 && curl_easy_header(easy, "Transfer-Encoding", 0, CURLH_HEADER, -1, &encoding) != CURLHE_OK;
}

// The method and body of the request that follows a redirect of `status`,
// as browsers and libcurl do: 303, and 301 or 302 after a POST, turn into a GET.
void redirectMethod(long status, std::string& method, std::string& body) {
    if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
        method = "GET";
        body.clear();
    }
}

// One request to `site`, no redirect followed: CURLE_OK with the status,
// and where it points to when it is a redirect.
CURLcode exchangeOnce(const HttpSite& site, const HttpRequest& request, const std::string& method,
                      const std::string& body, long timeLeftMs, HttpAnswer& answer, std::string& location,
                      std::string& error) {
    CurlHandle handle("http,https");
    CURL* easy = handle.get();
    ClientEndpoint mapped;
    if (request.siteMap &&
        !ClientDirectory::lookupIn(request.siteMap, site.host + ":" + std::to_string(site.port), mapped, error) &&
        !error.empty())
        return CURLE_COULDNT_RESOLVE_HOST;
    if (!handle.routeTo(site.host, site.port, mapped.address, mapped.port, error)) return CURLE_COULDNT_RESOLVE_HOST;
    if (!request.verifyPeer) handle.skipChainCheck();
    handle.limitTime(timeLeftMs);
    const std::string url = siteUrl(site);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    std::vector<std::string> headers = request.headers;
    headers.emplace_back("Expect:");  // the body goes at once, no 100 Continue awaited
    const bool sendsBody = !body.empty() || method == "POST";
    if (sendsBody) {
        if (!request.contentType.empty()) headers.push_back("Content-Type: " + request.contentType);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    }
    if (method != (sendsBody ? "POST" : "GET")) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    handle.setList(CURLOPT_HTTPHEADER, headers);
    answer.body.clear();
    Receiver receiver{easy, request, answer.body};
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receiver::take);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &receiver);
    const CURLcode code = handle.perform(error);
    if (code == CURLE_OPERATION_TIMEDOUT) error = "the site did not answer in time";
    if (receiver.tooLong) error = "the answer is too long";
    if (code != CURLE_OK) return code;
    if (site.tls && endsWithTheConnection(easy) && !handle.closeNotified()) {
        error = "the site's answer over TLS was cut short";
        return CURLE_PARTIAL_FILE;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    const char* next = nullptr;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &next);
    location = next ? next : "";
    return CURLE_OK;
}

}  // namespace

bool parseHttpSite(const std::string& url, HttpSite& site, std::string& error) {
    if (!parseWebSite(url, site, error)) return false;
    if (site.tls) {
        error = "not an http site: " + url;
        return false;
    }
    return true;
}

bool parseWebSite(const std::string& url, HttpSite& site, std::string& error) {
    error = "not an http site: " + url;
    site.tls = startsWith(url, kHttps);
    if (!site.tls && !startsWith(url, kHttp)) return false;
    const std::string rest =
        url.substr(0, url.find('#')).substr(std::char_traits<char>::length(site.tls ? kHttps : kHttp));
    const size_t slash = rest.find_first_of("/?");
    const std::string authority = rest.substr(0, slash);
    site.path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (site.path[0] == '?') site.path.insert(0, "/");
    size_t portAt = authority.rfind(':');
    if (!authority.empty() && authority[0] == '[') {
        const size_t closing = authority.find(']');
        if (closing == std::string::npos) return false;
        site.host = authority.substr(1, closing - 1);
        portAt = closing + 1 < authority.size() ? closing + 1 : std::string::npos;
        if (portAt != std::string::npos && authority[portAt] != ':') return false;
    } else {
        site.host = authority.substr(0, portAt);
    }
    site.port = site.tls ? 443 : 80;
    if (portAt != std::string::npos) {
        char* end = nullptr;
        const unsigned long port = std::strtoul(authority.c_str() + portAt + 1, &end, 10);
        if (*end != '\0' || port == 0 || port > 65535) {
            error = "the site's port is not a number: " + url;
            return false;
        }
        site.port = static_cast<uint16_t>(port);
    }
    if (site.host.empty() || site.path.find_first_of(" \r\n") != std::string::npos ||
        site.host.find_first_of(" \r\n@[]/") != std::string::npos)
        return false;
    error.clear();
    return true;
}

bool httpExchange(const HttpSite& site, const HttpRequest& request, HttpAnswer& answer, std::string& error) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(scaledTimeoutMs(request.timeoutMs));
    HttpSite current = site;
    std::string method = request.method, body = request.body, location;
    for (int hop = 0;; ++hop) {
        const long left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            error = "the site did not answer in time";
            return false;
        }
        if (exchangeOnce(current, request, method, body, left, answer, location, error) != CURLE_OK) return false;
        if (!request.followRedirects || !isRedirect(answer.status) || location.empty()) return true;
        if (hop == kMaxRedirects) {
            error = "the site redirected more than " + std::to_string(kMaxRedirects) + " times";
            return false;
        }
        if (!parseWebSite(location, current, error)) return false;
        redirectMethod(answer.status, method, body);
    }
}

bool httpExchange(const HttpSite& site, const std::string& method, const std::string& body,
                  const std::string& contentType, HttpAnswer& answer, std::string& error) {
    HttpRequest request;
    request.method = method;
    request.body = body;
    request.contentType = contentType;
    return httpExchange(site, request, answer, error);
}
