/*
 * Builds a P-256 key and a certificate signed with it in the constructor, which also keeps the PEM
 * text that writeTo later stores. Key and certificate live as long as the object, and accept loads
 * them into a fresh server context for each connection. A failed signing or PEM step throws, while
 * a failed handshake yields a null session.
 */
#include "tests/support/PeerCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <stdexcept>
#include <utility>

PeerCertificate::PeerCertificate(const std::string& subjectAltName)
    : m_key(EVP_EC_gen("P-256"), EVP_PKEY_free), m_certificate(X509_new(), X509_free) {
    X509* cert = m_certificate.get();
    if (!m_key || !cert) throw std::runtime_error("the peer cannot make its key");
    // The field counts from zero, so 2 means X.509 v3, the version that may carry the extensions
    // added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, m_key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback peer"), -1,
                               -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    for (auto [id, value] :
         {std::pair{NID_subject_alt_name, subjectAltName.c_str()}, {NID_basic_constraints, "CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        if (!extension) throw std::runtime_error("the peer cannot name its certificate");
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers the names, dates, key and extensions set
    // above.
    if (X509_sign(cert, m_key.get(), EVP_sha256()) == 0) throw std::runtime_error("the peer cannot sign");
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1)
        throw std::runtime_error("the peer cannot write its certificate");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    // data points into the BIO's own buffer, so the text is copied before bio is released.
    m_pem.assign(data, static_cast<size_t>(length));
}

std::string PeerCertificate::writeTo(const std::string& file) const {
    std::ofstream(file) << m_pem;
    return file;
}

PeerTlsSession PeerCertificate::accept(int fd) const {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    PeerTlsSession session(nullptr, SSL_free);
    if (!context || SSL_CTX_use_certificate(context.get(), m_certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), m_key.get()) != 1)
        return session;
    // SSL_new takes its own reference to the context, so the session stays usable after context
    // goes out of scope.
    session.reset(SSL_new(context.get()));
    if (!session || SSL_set_fd(session.get(), fd) != 1 || SSL_accept(session.get()) != 1) session.reset();
    return session;
}
