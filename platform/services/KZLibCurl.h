#pragma once
// An HTTP client of the web-service kind: a content type and further header
// lines, then one request at a time, its answer's body kept for
// GetHttpResponse. Requests go over plain HTTP (platform/net/HttpExchange.h);
// a site "HOST:PORT" with an entry in the section [WebSites] of the local
// settings file is reached at the endpoint it names,
//
//   [WebSites]
//   mail1.example:1430 = 127.0.0.1:40123
//
// else at its host (numeric, or a name of [HostNames]) and port. A request
// is taken when the site answers with a status of the 2xx range.

#include <cstddef>
#include <string>
#include <vector>

class KZLibCurl {
public:
    static constexpr const char* kSitesSection = "WebSites";
    enum RequestKind { kPost = 1, kPut = 2, kDelete = 3 };
    using WriteCallback = size_t (*)(char* data, size_t size, size_t count, void* context);

    // `contentType` is the header line "Content-Type: ..."; false for any
    // other line. The two flags and the callback are the client library's
    // options and change nothing here.
    bool KZLibCurlInit(const std::string& contentType, bool verifyPeer, bool followRedirects, WriteCallback callback);
    // Drops the header lines appended so far; 0.
    int KZLibCurlFreeHttpHeaderList();
    // One header line "Name: value" of `kind` (0, a request header); false
    // for a line that is not one.
    bool KZLibCurlAppendHeader(int kind, const std::string& header);
    // Sends `body` (`length` bytes) to `url` as request `kind`; true when the
    // site took it. `binary` and `context` are the client library's options.
    bool KZLibCurlSendHttpReq(int kind, const std::string& url, const char* body, size_t length, bool binary,
                              void* context);
    // The body of the last answer with its length, null when none came.
    const char* GetHttpResponse(size_t* length, bool binary);
    // What went wrong with the last request, for the log.
    const std::string& lastError() const { return m_error; }

private:
    bool m_ready = false;
    std::string m_contentType;
    std::vector<std::string> m_headers;
    bool m_answered = false;
    std::string m_response;
    std::string m_error;
};
