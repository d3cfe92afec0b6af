#include "platform/services/KZLibCurl.h"

#include "platform/net/HttpExchange.h"

namespace {

constexpr char kContentTypeHeader[] = "Content-Type:";

// "Name: value" on one line.
bool isHeaderLine(const std::string& line) {
    const size_t colon = line.find(':');
    return colon != std::string::npos && colon > 0 && line.find_first_of("\r\n") == std::string::npos &&
           line.find(' ') > colon;
}

const char* methodOf(int kind) {
    switch (kind) {
    case KZLibCurl::kPost: return "POST";
    case KZLibCurl::kPut: return "PUT";
    case KZLibCurl::kDelete: return "DELETE";
    default: return nullptr;
    }
}

}  // namespace

bool KZLibCurl::KZLibCurlInit(const std::string& contentType, bool verifyPeer, bool followRedirects,
                              WriteCallback callback) {
    if (!isHeaderLine(contentType) || contentType.compare(0, sizeof kContentTypeHeader - 1, kContentTypeHeader) != 0)
        return false;
    m_contentType = contentType.substr(contentType.find_first_not_of(' ', sizeof kContentTypeHeader - 1));
    m_verifyPeer = verifyPeer;
    m_followRedirects = followRedirects;
    m_callback = callback;
    m_ready = true;
    return true;
}

int KZLibCurl::KZLibCurlFreeHttpHeaderList() {
    m_headers.clear();
    return 0;
}

bool KZLibCurl::KZLibCurlAppendHeader(int kind, const std::string& header) {
    if (kind != 0 || !isHeaderLine(header)) return false;
    m_headers.push_back(header);
    return true;
}

bool KZLibCurl::KZLibCurlSendHttpReq(int kind, const std::string& url, const char* body, size_t length, bool,
                                     void* context) {
    m_answered = false;
    m_status = 0;
    m_response.clear();
    m_error.clear();
    const char* method = methodOf(kind);
    HttpSite site;
    if (!m_ready || !method) {
        m_error = m_ready ? "unknown request kind " + std::to_string(kind) : "the client is not initialized";
        return false;
    }
    if (!parseWebSite(url, site, m_error)) return false;
    HttpRequest request;
    request.method = method;
    request.body.assign(body ? body : "", body ? length : 0);
    request.contentType = m_contentType;
    request.headers = m_headers;
    request.verifyPeer = m_verifyPeer;
    request.followRedirects = m_followRedirects;
    request.siteMap = kSitesSection;
    if (m_callback)
        request.sink = [this, context](const char* data, size_t size) {
            return m_callback(const_cast<char*>(data), 1, size, context) == size;
        };
    HttpAnswer answer;
    if (!httpExchange(site, request, answer, m_error)) return false;
    m_status = answer.status;
    m_answered = !m_callback;
    m_response = std::move(answer.body);
    if (answer.status < 200 || answer.status > 299) {
        m_error = "the site answered status " + std::to_string(answer.status);
        return false;
    }
    return true;
}

const char* KZLibCurl::GetHttpResponse(size_t* length, bool) {
    if (length) *length = m_answered ? m_response.size() : 0;
    return m_answered ? m_response.c_str() : nullptr;
}
