// The transit form of a secret sent to a client machine.

#include "platform/base/AesGcm.h"
#include "platform/crypto/Kzc.h"
#include "platform/event/KZLastError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int kIterations = 60000;
constexpr std::size_t kSaltSize = 16;

// The AES-256 key of `password` and `salt`; wiped by the caller.
void deriveKey(const std::string& password, const unsigned char* salt, unsigned char* key) {
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(kSaltSize),
                          kIterations, EVP_sha256(), static_cast<int>(kGcmKeySize), key) != 1)
        throw KzException("Cannot derive the transit key");
}

}  // namespace

KzcBucket Kzc::netEncrypt(const KzcBucket& bytes, const std::string& password) {
    std::string out(kSaltSize + kGcmOverhead + bytes.size(), '\0');
    auto* salt = reinterpret_cast<unsigned char*>(out.data());
    unsigned char key[kGcmKeySize];
    bool done = RAND_bytes(salt, static_cast<int>(kSaltSize)) == 1;
    if (done) deriveKey(password, salt, key);
    done = done && gcmSeal(key, bytes.data(), bytes.size(), salt + kSaltSize);
    OPENSSL_cleanse(key, sizeof key);
    if (!done) throw KzException("Cannot encrypt for transit");
    return KzcBucket(std::move(out));
}

KzcBucket Kzc::netDecrypt(const KzcBucket& protectedBytes, const std::string& password) {
    if (protectedBytes.size() < kSaltSize + kGcmOverhead) throw KzException("The transit form is too short");
    const unsigned char* salt = protectedBytes.data();
    std::string clear(protectedBytes.size() - kSaltSize - kGcmOverhead, '\0');
    unsigned char key[kGcmKeySize];
    deriveKey(password, salt, key);
    const bool done = gcmOpen(key, salt + kSaltSize, protectedBytes.size() - kSaltSize,
                              reinterpret_cast<unsigned char*>(clear.data()));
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
