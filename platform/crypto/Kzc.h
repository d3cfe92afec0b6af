#pragma once
// The crypto library's digests, ciphers and key wrap, over OpenSSL.
//
// KzcKeyWrap wraps data under an AES key: data of 16 bytes or more whose
// length is a multiple of 8 by the AES key wrap of RFC 3394 (initial value
// A6A6A6A6A6A6A6A6), any other non-empty data by its padded form of RFC
// 5649 (A65959A6 and the length), so an unwrapper tells them apart by the
// initial value; empty data wraps to nothing. bin2hex writes lower-case digits.

#include <string>

namespace Kzc {
// The 32-byte SHA-256 digest of `bytes`.
std::string sha256(const std::string& bytes);
// Two lower-case hexadecimal digits per byte.
std::string bin2hex(const std::string& bytes);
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
