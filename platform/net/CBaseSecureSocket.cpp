#include "platform/net/CBaseSecureSocket.h"

#include "platform/log/EvDebug.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

}  // namespace

CBaseSecureSocket::CBaseSecureSocket() = default;

bool CBaseSecureSocket::keyReady() const {
    std::call_once(m_keyMade, [this] {
        m_keyReady = RAND_bytes(m_key.data(), static_cast<int>(m_key.size())) == 1;
        if (!m_keyReady) EvDebug::Error("CBaseSecureSocket", "%s", "Could not make the connection key");
    });
    return m_keyReady;
}

CBaseSecureSocket::~CBaseSecureSocket() { OPENSSL_cleanse(m_key.data(), m_key.size()); }

unsigned CBaseSecureSocket::EncryptData(unsigned length, const void* plain, unsigned* sealedLength, void* sealed,
                                        unsigned*) {
    if (!sealedLength || (!plain && length) || length > 0x7FFFFFFFu - kOverhead || !keyReady()) return 0;
    const unsigned needed = length + kOverhead;
    if (!sealed) {
        *sealedLength = needed;
        return 1;
    }
    if (*sealedLength < needed) return 0;

    auto* out = static_cast<unsigned char*>(sealed);
    CipherContext context = newContext();
    int written = 0, last = 0;
    if (!context || RAND_bytes(out, kNonceSize) != 1 ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), out) != 1 ||
        EVP_EncryptUpdate(context.get(), out + kNonceSize, &written, static_cast<const unsigned char*>(plain),
                          static_cast<int>(length)) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + kNonceSize + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out + kNonceSize + length) != 1)
        return 0;
    *sealedLength = needed;
    return 1;
}

bool CBaseSecureSocket::DecryptData(const void* sealed, unsigned length, std::vector<unsigned char>& plain) const {
    if (!sealed || length < kOverhead || !keyReady()) return false;
    const auto* in = static_cast<const unsigned char*>(sealed);
    const unsigned textLength = length - kOverhead;
    std::vector<unsigned char> text(textLength + 1);
    unsigned char tag[kTagSize];
    std::copy(in + kNonceSize + textLength, in + length, tag);
    CipherContext context = newContext();
    int written = 0, last = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), in) != 1 ||
        EVP_DecryptUpdate(context.get(), text.data(), &written, in + kNonceSize, static_cast<int>(textLength)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1 ||
        EVP_DecryptFinal_ex(context.get(), text.data() + written, &last) != 1)
        return false;
    text.resize(textLength);
    plain = std::move(text);
    return true;
}
