#include "platform/net/CurlHandle.h"

#include "platform/net/CYulSocket.h"
#include "platform/net/KZHostByName.h"

#include <openssl/ssl.h>

#include <sys/socket.h>

#include <algorithm>

namespace {

constexpr int kConnectMs = 10000;

void initializeOnce() {
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialized;
}

// Notes the peer's closing alert in the flag of the context.
void watchAlerts(const SSL* tls, int where, int alert) {
    if ((where & SSL_CB_READ_ALERT) == SSL_CB_READ_ALERT && (alert & 0xFF) == SSL_AD_CLOSE_NOTIFY)
        *static_cast<bool*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls))) = true;
}

// The trusted certificates of OpenSSL's defaults in place of libcurl's
// compiled-in bundle, and a watch for the peer's closing alert.
CURLcode setUpTls(CURL*, void* context, void* closeNotified) {
    auto* tls = static_cast<SSL_CTX*>(context);
    SSL_CTX_set_app_data(tls, closeNotified);
    SSL_CTX_set_info_callback(tls, watchAlerts);
    return SSL_CTX_set_default_verify_paths(tls) == 1 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

}  // namespace

std::string urlHost(const std::string& host) { return host.find(':') == std::string::npos ? host : "[" + host + "]"; }

CurlHandle::CurlHandle(const char* protocols) : m_easy((initializeOnce(), curl_easy_init())) {
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_reason);
    curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(m_easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(m_easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(m_easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(m_easy, CURLOPT_SSL_CTX_FUNCTION, setUpTls);
    curl_easy_setopt(m_easy, CURLOPT_SSL_CTX_DATA, &m_closeNotified);
}

CurlHandle::~CurlHandle() {
    curl_easy_cleanup(m_easy);
    for (curl_slist* list : m_lists) curl_slist_free_all(list);
}

bool CurlHandle::routeTo(const std::string& host, uint16_t port, const std::string& address, uint16_t addressPort,
                         std::string& error) {
    const std::string& target = address.empty() ? host : address;
    std::string numeric;
    if (KZ_gethostbyname(target, AF_UNSPEC, numeric) != 0) {
        error = "the site's host [" + target + "] has no address";
        return false;
    }
    const std::string site = urlHost(host) + ":" + std::to_string(port);
    if (!address.empty())
        setList(CURLOPT_CONNECT_TO, {site + ":" + urlHost(numeric) + ":" + std::to_string(addressPort)});
    else if (numeric != host)
        setList(CURLOPT_RESOLVE, {host + ":" + std::to_string(port) + ":" + urlHost(numeric)});
    return true;
}

void CurlHandle::skipChainCheck() { curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 0L); }

void CurlHandle::limitTime(long ms) {
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(ms, static_cast<long>(scaledTimeoutMs(kConnectMs))));
}

void CurlHandle::setList(CURLoption option, const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines)
        if (curl_slist* longer = curl_slist_append(list, line.c_str())) list = longer;
    m_lists.push_back(list);
    curl_easy_setopt(m_easy, option, list);
}

CURLcode CurlHandle::perform(std::string& error) {
    m_reason[0] = '\0';
    const CURLcode code = m_easy ? curl_easy_perform(m_easy) : CURLE_FAILED_INIT;
    if (code != CURLE_OK) error = m_reason[0] ? m_reason : curl_easy_strerror(code);
    return code;
}
