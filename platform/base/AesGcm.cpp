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

bool gcmSeal(const unsigned char* key, const unsigned char* plain, size_t length, unsigned char* sealed,
             GcmAssociated associated) {
    CipherContext context = newContext();
    unsigned char* nonce = sealed;
    unsigned char* cipherText = nonce + kGcmNonceSize;
    int written = 0, last = 0;
    return context && fits(length) && fits(associated.size) && RAND_bytes(nonce, kGcmNonceSize) == 1 &&
           EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
           (associated.size == 0 || EVP_EncryptUpdate(context.get(), nullptr, &written, associated.data,
                                                      static_cast<int>(associated.size)) == 1) &&
           EVP_EncryptUpdate(context.get(), cipherText, &written, plain, static_cast<int>(length)) == 1 &&
           EVP_EncryptFinal_ex(context.get(), cipherText + written, &last) == 1 &&
           EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagSize, cipherText + length) == 1;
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
