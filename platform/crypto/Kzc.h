#pragma once
// The crypto library's digests, ciphers, key wrap, key pairs and protected
// copies, over OpenSSL.
//
// KzcKeyWrap wraps data under an AES key: data of 16 bytes or more whose
// length is a multiple of 8 by the AES key wrap of RFC 3394 (initial value
// A6A6A6A6A6A6A6A6), any other non-empty data by its padded form of RFC
// 5649 (A65959A6 and the length), so an unwrapper tells them apart by the
// initial value; empty data wraps to nothing. bin2hex writes lower-case digits.

//
// Key pairs are RSA: the public key in its DER SubjectPublicKeyInfo form, the
// private key in its clear DER PKCS#8 form, which only memory holds. A
// protected copy is the private key's encrypted PKCS#8 form (PBES2: AES-256-CBC
// under a key derived from the pass phrase by PBKDF2 with HMAC-SHA-256).
// The transit form of netEncrypt is salt (16), nonce (12), AES-256-GCM cipher
// text and tag (16), under a key derived from the password the same way;
// scrambleToHex gives it as lower-case hexadecimal text. Failures throw
// KzException with a text that names the step, never a secret.

#include "platform/crypto/KzcBucket.h"

#include <string>

namespace Kzc {
// The 32-byte SHA-256 digest of `bytes`.
std::string sha256(const std::string& bytes);
// Two lower-case hexadecimal digits per byte.
std::string bin2hex(const std::string& bytes);
// The bytes of hexadecimal text (either case); false, `bytes` untouched, for
// an odd length or a character that is no digit.
bool hex2bin(const std::string& text, std::string& bytes);

// The data ciphers a client may be set to; this library runs none of them.
enum CIPHER : int {
    CIPHER_NONE = 0,
    CIPHER_OLD_BLOWFISH = 1,
    CIPHER_BLOWFISH = 2,
    CIPHER_AES = 3,
    CIPHER_SERPENT = 4,
    CIPHER_TWOFISH = 5,
    CIPHER_3DES = 6,
    CIPHER_DES = 7,
    CIPHER_GOST = 8,
};

// A new RSA pair of `bits` bits; the last argument is not used.
void generateRSAPair(int bits, KzcBucket& publicKey, KzcBucket& privateKey, bool unused);
// The protected copy of a clear private key under `passPhrase`.
KzcBucket encryptRSAPriKey(const KzcBucket& privateKey, const std::string& passPhrase);
// The clear private key of a protected copy.
KzcBucket decryptRSAPriKey(const KzcBucket& copy, const std::string& passPhrase);
// Whether `passPhrase` opens the copy to a private key.
bool validatePassPhrase(const KzcBucket& copy, const std::string& passPhrase);

// `bytes` protected with `password` for the network, and back.
KzcBucket netEncrypt(const KzcBucket& bytes, const std::string& password);
KzcBucket netDecrypt(const KzcBucket& protectedBytes, const std::string& password);
// The scrambled form of `bytes` as hexadecimal text, and back.
std::string scrambleToHex(const KzcBucket& bytes);
KzcBucket unscrambleFromHex(const std::string& text);
}  // namespace Kzc

// An AES key of 16, 24 or 32 bytes.
class KzcAES {
public:
    explicit KzcAES(std::string key) : m_key(std::move(key)) {}
    ~KzcAES();
    KzcAES(const KzcAES&) = delete;
    KzcAES& operator=(const KzcAES&) = delete;
    const std::string& key() const { return m_key; }

private:
    std::string m_key;
};

class KzcKeyWrap {
public:
    explicit KzcKeyWrap(const KzcAES& aes) : m_aes(aes) {}
    // 0 with the wrapped bytes in `wrapped`, -1 for a key of another size or
    // a failure of the cipher.
    int wrap(const std::string& data, std::string& wrapped) const;

private:
    const KzcAES& m_aes;
};
