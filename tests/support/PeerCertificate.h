#pragma once
// A certificate that a loopback peer makes for itself at test time: self-signed,
// valid for an hour, for one subject name ("IP:127.0.0.1", "DNS:node.example"),
// with its key. A client trusts it through a file of its PEM (SSL_CERT_FILE).

#include <openssl/ssl.h>

#include <memory>
#include <string>

using PeerTlsSession = std::unique_ptr<SSL, decltype(&SSL_free)>;

class PeerCertificate {
public:
    explicit PeerCertificate(const std::string& subjectAltName = "IP:127.0.0.1");

    // The certificate as PEM.
    const std::string& pem() const { return m_pem; }
    // Writes the PEM to `file`; the file.
    std::string writeTo(const std::string& file) const;
    // A server session on `fd` that presents the certificate, its handshake
    // done; null when the handshake failed.
    PeerTlsSession accept(int fd) const;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
    std::unique_ptr<X509, decltype(&X509_free)> m_certificate;
    std::string m_pem;
};
