#include "platform/base/AesGcm.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

bool fits(size_t length) { return length <= INT_MAX - kGcmOverhead; }

}  // namespace

void GcmSealer::ContextRelease::operator()(evp_cipher_ctx_st* context) const { EVP_CIPHER_CTX_free(context); }

GcmSealer::GcmSealer(const unsigned char* key, size_t noncesDrawn)
    : m_context(EVP_CIPHER_CTX_new()),
      m_nonces(std::max<size_t>(noncesDrawn, 1) * kGcmNonceSize),
      m_nextNonce(m_nonces.size()) {
    m_keyed = m_context && EVP_EncryptInit_ex(m_context.get(), EVP_aes_256_gcm(), nullptr, key, nullptr) == 1;
}

bool GcmSealer::seal(const unsigned char* plain, size_t length, unsigned char* sealed, GcmAssociated associated) {
    if (!m_keyed || !fits(length) || !fits(associated.size)) return false;
    if (m_nextNonce == m_nonces.size()) {
        if (RAND_bytes(m_nonces.data(), static_cast<int>(m_nonces.size())) != 1) return false;
        m_nextNonce = 0;
    }
    unsigned char* nonce = sealed;
    std::copy_n(m_nonces.data() + m_nextNonce, kGcmNonceSize, nonce);
    m_nextNonce += kGcmNonceSize;
    EVP_CIPHER_CTX* context = m_context.get();
    unsigned char* cipherText = nonce + kGcmNonceSize;
    int written = 0, last = 0;
    // A new nonce restarts the context under the key it holds.
    return EVP_EncryptInit_ex(context, nullptr, nullptr, nullptr, nonce) == 1 &&
           (associated.size == 0 ||
            EVP_EncryptUpdate(context, nullptr, &written, associated.data, static_cast<int>(associated.size)) == 1) &&
           EVP_EncryptUpdate(context, cipherText, &written, plain, static_cast<int>(length)) == 1 &&
           EVP_EncryptFinal_ex(context, cipherText + written, &last) == 1 &&
           EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kGcmTagSize, cipherText + length) == 1;
}

bool gcmSeal(const unsigned char* key, const unsigned char* plain, size_t length, unsigned char* sealed,
             GcmAssociated associated) {
    return GcmSealer(key).seal(plain, length, sealed, associated);
}

bool gcmOpen(const unsigned char* key, const unsigned char* sealed, size_t length, unsigned char* plain,
             GcmAssociated associated) {
    if (length < kGcmOverhead || !fits(length) || !fits(associated.size)) return false;
    const size_t textLength = length - kGcmOverhead;
    const unsigned char* nonce = sealed;
    const unsigned char* cipherText = nonce + kGcmNonceSize;
    unsigned char tag[kGcmTagSize];
    std::copy(cipherText + textLength, cipherText + textLength + kGcmTagSize, tag);
    CipherContext context = newContext();
    int written = 0, last = 0;
    return context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
           (associated.size == 0 || EVP_DecryptUpdate(context.get(), nullptr, &written, associated.data,
                                                      static_cast<int>(associated.size)) == 1) &&
           EVP_DecryptUpdate(context.get(), plain, &written, cipherText, static_cast<int>(textLength)) == 1 &&
           EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagSize, tag) == 1 &&
           EVP_DecryptFinal_ex(context.get(), plain + written, &last) == 1;
}
