#pragma once
// A libcurl easy handle set up the way every transfer of the server runs:
// no proxy from the environment, no signals, the protocols asked for only,
// TLS 1.2 or later with OpenSSL's default trusted certificates (SSL_CERT_FILE
// and SSL_CERT_DIR when set), the certificate's chain and host checked. Host
// names never reach DNS: routeTo hands libcurl the address of each name.

#include <curl/curl.h>

#include <cstdint>
#include <string>
#include <vector>

class CurlHandle {
public:
    // `protocols`: libcurl's list ("http,https", "smtp,smtps").
    explicit CurlHandle(const char* protocols);
    ~CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    CURL* get() const { return m_easy; }
    // The host and port of the URL are reached at `address`:`port` (a numeric
    // address or a name of [HostNames]; the URL's own when `address` is
    // empty). False with `error` set when a name has no address.
    bool routeTo(const std::string& host, uint16_t port, const std::string& address, uint16_t addressPort,
                 std::string& error);
    // Without it the chain is checked; the host always is.
    void skipChainCheck();
    // The whole transfer ends after `ms` (already scaled), the connection
    // after 10 s (scaled) at most.
    void limitTime(long ms);
    // Keeps `lines` for the transfer, as an option of list type.
    void setList(CURLoption option, const std::vector<std::string>& lines);
    // Runs the transfer: CURLE_OK, or the failure with its reason in `error`.
    CURLcode perform(std::string& error);
    // Whether the TLS peer sent its closing alert: what tells the end of a
    // stream from a connection cut (libcurl takes either as the end).
    bool closeNotified() const { return m_closeNotified; }

private:
    CURL* m_easy;
    std::vector<curl_slist*> m_lists;
    char m_reason[CURL_ERROR_SIZE] = {};
    bool m_closeNotified = false;
};

// A URL's host part: an IPv6 address in brackets.
std::string urlHost(const std::string& host);
