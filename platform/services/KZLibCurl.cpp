#include "platform/services/KZLibCurl.h"

#include "platform/net/ClientDirectory.h"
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

// The endpoint of the site's entry in [WebSites], when it has one.
bool routeToMappedEndpoint(HttpSite& site, std::string& error) {
    ClientEndpoint endpoint;
    if (ClientDirectory::lookupIn(KZLibCurl::kSitesSection, site.host + ":" + std::to_string(site.port), endpoint,
                                  error)) {
        site.host = endpoint.address;
        site.port = endpoint.port;
        return true;
    }
    return error.empty();
}

}  // namespace

bool KZLibCurl::KZLibCurlInit(const std::string& contentType, bool, bool, WriteCallback) {
    if (!isHeaderLine(contentType) || contentType.compare(0, sizeof kContentTypeHeader - 1, kContentTypeHeader) != 0)
        return false;
    m_contentType = contentType.substr(contentType.find_first_not_of(' ', sizeof kContentTypeHeader - 1));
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

bool KZLibCurl::KZLibCurlSendHttpReq(int kind, const std::string& url, const char* body, size_t length, bool, void*) {
    m_answered = false;
    m_response.clear();
    m_error.clear();
    const char* method = methodOf(kind);
    HttpSite site;
    if (!m_ready || !method) {
        m_error = m_ready ? "unknown request kind " + std::to_string(kind) : "the client is not initialized";
        return false;
    }
    if (!parseHttpSite(url, site, m_error) || !routeToMappedEndpoint(site, m_error)) return false;
    HttpAnswer answer;
    if (!httpExchange(site, method, std::string(body ? body : "", body ? length : 0), m_contentType, answer, m_error,
                      m_headers))
        return false;
    m_answered = true;
    m_response = answer.body;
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
