// The HTTP client library: a GET of a site and the text it answered, through
// libcurl (platform/net/HttpExchange.h). Each entry fetches the URL by its
// scheme; "https" sites go over TLS with the system's trusted certificates,
// the certificate checked against the host. No redirect is followed: an
// answer of a status other than 2xx, or of more than kMaxAnswerBytes, is a
// failure, as is one cut short.

#include "platform/net/HttpExchange.h"

#include <string>

namespace {

constexpr size_t kMaxAnswerBytes = 1u << 20;
constexpr int kFailed = -1;

int get(const std::string& url, std::string& response) {
    HttpSite site;
    HttpRequest request;
    HttpAnswer answer;
    std::string error;
    request.maxAnswerBytes = kMaxAnswerBytes;
    if (!parseWebSite(url, site, error) || !httpExchange(site, request, answer, error) || answer.status < 200 ||
        answer.status > 299)
        return kFailed;
    response = std::move(answer.body);
    return 0;
}

}  // namespace

extern "C" int HttpGet(const std::string& url, std::string& response) { return get(url, response); }

extern "C" int HttpsGet(const std::string& url, std::string& response) { return get(url, response); }
