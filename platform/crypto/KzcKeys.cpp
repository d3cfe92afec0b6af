// Key pairs and the protected copies of private keys.

#include "platform/crypto/Kzc.h"
#include "platform/event/KZLastError.h"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace {

constexpr int kIterations = 60000;

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using KeyInfo = std::unique_ptr<PKCS8_PRIV_KEY_INFO, Deleter<PKCS8_PRIV_KEY_INFO, PKCS8_PRIV_KEY_INFO_free>>;
using Signed = std::unique_ptr<X509_SIG, Deleter<X509_SIG, X509_SIG_free>>;

// The DER bytes that `encode` writes of `object`.
template <class T>
KzcBucket der(const T* object, int (*encode)(const T*, unsigned char**), const char* what) {
    unsigned char* out = nullptr;
    const int length = object ? encode(object, &out) : -1;
    if (length <= 0) throw KzException(std::string("Cannot encode the ") + what);
    KzcBucket bytes(out, static_cast<std::size_t>(length));
    OPENSSL_clear_free(out, static_cast<std::size_t>(length));
    return bytes;
}

int encodeKeyInfo(const PKCS8_PRIV_KEY_INFO* info, unsigned char** out) { return i2d_PKCS8_PRIV_KEY_INFO(info, out); }
int encodeSigned(const X509_SIG* sig, unsigned char** out) { return i2d_X509_SIG(sig, out); }
int encodePublicKey(const EVP_PKEY* key, unsigned char** out) { return i2d_PUBKEY(key, out); }

// The clear key info of a private key, checked to hold an RSA key.
KeyInfo privateKeyInfo(const KzcBucket& privateKey) {
    const unsigned char* in = privateKey.data();
    KeyInfo info(d2i_PKCS8_PRIV_KEY_INFO(nullptr, &in, static_cast<long>(privateKey.size())));
    Key key(info ? EVP_PKCS82PKEY(info.get()) : nullptr);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) throw KzException("The private key is no RSA key");
    return info;
}

// The clear key info of a copy; null when the pass phrase does not open it.
KeyInfo openCopy(const KzcBucket& copy, const std::string& passPhrase) {
    const unsigned char* in = copy.data();
    Signed sig(d2i_X509_SIG(nullptr, &in, static_cast<long>(copy.size())));
    if (!sig) throw KzException("The protected copy is not an encrypted private key");
    KeyInfo info(PKCS8_decrypt(sig.get(), passPhrase.data(), static_cast<int>(passPhrase.size())));
    if (!info) return nullptr;
    Key key(EVP_PKCS82PKEY(info.get()));
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return nullptr;
    return info;
}

}  // namespace

void Kzc::generateRSAPair(int bits, KzcBucket& publicKey, KzcBucket& privateKey, bool) {
    Key key(EVP_RSA_gen(static_cast<unsigned int>(bits)));
    if (!key) throw KzException("Cannot generate an RSA key pair of " + std::to_string(bits) + " bits");
    KeyInfo info(EVP_PKEY2PKCS8(key.get()));
    KzcBucket clear = der<PKCS8_PRIV_KEY_INFO>(info.get(), encodeKeyInfo, "private key");
    publicKey = der<EVP_PKEY>(key.get(), encodePublicKey, "public key");
    privateKey = std::move(clear);
}

KzcBucket Kzc::encryptRSAPriKey(const KzcBucket& privateKey, const std::string& passPhrase) {
    KeyInfo info = privateKeyInfo(privateKey);
    X509_ALGOR* scheme =
        PKCS5_pbe2_set_iv_ex(EVP_aes_256_cbc(), kIterations, nullptr, 0, nullptr, NID_hmacWithSHA256, nullptr);
    if (!scheme) throw KzException("Cannot set up the encryption of the private key");
    Signed sig(PKCS8_set0_pbe(passPhrase.data(), static_cast<int>(passPhrase.size()), info.get(), scheme));
    if (!sig) {
        X509_ALGOR_free(scheme);
        throw KzException("Cannot encrypt the private key");
    }
    return der<X509_SIG>(sig.get(), encodeSigned, "protected copy");
}

KzcBucket Kzc::decryptRSAPriKey(const KzcBucket& copy, const std::string& passPhrase) {
    KeyInfo info = openCopy(copy, passPhrase);
    if (!info) throw KzException("The pass phrase does not open the protected copy");
    return der<PKCS8_PRIV_KEY_INFO>(info.get(), encodeKeyInfo, "private key");
}

bool Kzc::validatePassPhrase(const KzcBucket& copy, const std::string& passPhrase) {
    try {
        return openCopy(copy, passPhrase) != nullptr;
    } catch (const KzException&) {
        return false;
    }
}
