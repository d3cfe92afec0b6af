#pragma once
// An HTTP client of the web-service kind: a content type and further header
// lines, then one request at a time, its answer's body kept for
// GetHttpResponse or handed to the write callback. Requests go over HTTP or
// HTTPS (platform/net/HttpExchange.h); a site "HOST:PORT" with an entry in
// the section [WebSites] of the local settings file is reached at the
// endpoint it names (the request and the certificate check still name the
// site),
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
    // other line. `verifyPeer` false takes a certificate whose chain is not
    // trusted (its host is still checked); `followRedirects` follows up to
    // five redirects, else a redirect fails the request; a `callback` gets
    // the answer's body in pieces, with the request's context, instead of
    // GetHttpResponse, and stops the request by taking less than it was given.
    bool KZLibCurlInit(const std::string& contentType, bool verifyPeer, bool followRedirects, WriteCallback callback);
    // Drops the header lines appended so far; 0.
    int KZLibCurlFreeHttpHeaderList();
    // One header line "Name: value" of `kind` (0, a request header); false
    // for a line that is not one.
    bool KZLibCurlAppendHeader(int kind, const std::string& header);
    // Sends `body` (`length` bytes) to `url` as request `kind`; true when the
    // site took it. `context` goes to the write callback; `binary` changes
    // nothing (the body is kept as it came).
    bool KZLibCurlSendHttpReq(int kind, const std::string& url, const char* body, size_t length, bool binary,
                              void* context);
    // The body of the last answer with its length, null when none came.
    const char* GetHttpResponse(size_t* length, bool binary);
    // The status the site answered to the last request, 0 when none came.
    long long GetHttpErrorCode() const { return m_status; }
    // What went wrong with the last request, for the log.
    const std::string& lastError() const { return m_error; }

private:
    bool m_ready = false;
    bool m_verifyPeer = true;
    bool m_followRedirects = false;
    WriteCallback m_callback = nullptr;
    std::string m_contentType;
    std::vector<std::string> m_headers;
    bool m_answered = false;
    long long m_status = 0;
    std::string m_response;
    std::string m_error;
};
