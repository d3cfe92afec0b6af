// The transit form of a secret sent to a client machine.

#include "platform/crypto/Kzc.h"
#include "platform/event/KZLastError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int kIterations = 60000;
constexpr std::size_t kSaltSize = 16, kNonceSize = 12, kTagSize = 16, kKeySize = 32;

struct Context {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~Context() { EVP_CIPHER_CTX_free(ctx); }
};

// The AES-256 key of `password` and `salt`; wiped by the caller.
void deriveKey(const std::string& password, const unsigned char* salt, unsigned char* key) {
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(kSaltSize),
                          kIterations, EVP_sha256(), static_cast<int>(kKeySize), key) != 1)
        throw KzException("Cannot derive the transit key");
}

}  // namespace

KzcBucket Kzc::netEncrypt(const KzcBucket& bytes, const std::string& password) {
    std::string out(kSaltSize + kNonceSize + bytes.size() + kTagSize, '\0');
    auto* salt = reinterpret_cast<unsigned char*>(out.data());
    unsigned char* nonce = salt + kSaltSize;
    unsigned char* cipherText = nonce + kNonceSize;
    unsigned char* tag = cipherText + bytes.size();
    unsigned char key[kKeySize];
    Context cipher;
    int written = 0, last = 0;
    bool done = cipher.ctx && RAND_bytes(salt, static_cast<int>(kSaltSize + kNonceSize)) == 1;
    if (done) deriveKey(password, salt, key);
    done = done && EVP_EncryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
           EVP_EncryptUpdate(cipher.ctx, cipherText, &written, bytes.data(), static_cast<int>(bytes.size())) == 1 &&
           EVP_EncryptFinal_ex(cipher.ctx, cipherText + written, &last) == 1 &&
           EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) == 1;
    OPENSSL_cleanse(key, sizeof key);
    if (!done) throw KzException("Cannot encrypt for transit");
    return KzcBucket(std::move(out));
}

KzcBucket Kzc::netDecrypt(const KzcBucket& protectedBytes, const std::string& password) {
    if (protectedBytes.size() < kSaltSize + kNonceSize + kTagSize) throw KzException("The transit form is too short");
    const unsigned char* salt = protectedBytes.data();
    const unsigned char* nonce = salt + kSaltSize;
    const unsigned char* cipherText = nonce + kNonceSize;
    const std::size_t length = protectedBytes.size() - kSaltSize - kNonceSize - kTagSize;
    std::string clear(length, '\0');
    unsigned char key[kKeySize];
    deriveKey(password, salt, key);
    Context cipher;
    std::string tag(reinterpret_cast<const char*>(cipherText + length), kTagSize);
    int written = 0, last = 0;
    const bool done =
        cipher.ctx && EVP_DecryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
        EVP_DecryptUpdate(cipher.ctx, reinterpret_cast<unsigned char*>(clear.data()), &written, cipherText,
                          static_cast<int>(length)) == 1 &&
        EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(cipher.ctx, reinterpret_cast<unsigned char*>(clear.data()) + written, &last) == 1;
    OPENSSL_cleanse(key, sizeof key);
    KzcBucket result(std::move(clear));
    if (!done) throw KzException("The password does not open the transit form");
    return result;
}

std::string Kzc::scrambleToHex(const KzcBucket& bytes) { return bin2hex(bytes.bytes()); }

KzcBucket Kzc::unscrambleFromHex(const std::string& text) {
    std::string bytes;
    if (!hex2bin(text, bytes)) throw KzException("The scrambled text is not hexadecimal");
    return KzcBucket(std::move(bytes));
}
