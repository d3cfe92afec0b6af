#include "platform/crypto/Kzc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

std::string Kzc::sha256(const std::string& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

std::string Kzc::bin2hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

bool Kzc::hex2bin(const std::string& text, std::string& bytes) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (text.size() % 2 != 0) return false;
    std::string out(text.size() / 2, '\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = digit(text[2 * i]), low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            OPENSSL_cleanse(out.data(), out.size());
            return false;
        }
        out[i] = static_cast<char>(high << 4 | low);
    }
    bytes.swap(out);
    OPENSSL_cleanse(out.data(), out.size());
    return true;
}

KzcAES::~KzcAES() { OPENSSL_cleanse(m_key.data(), m_key.size()); }

int KzcKeyWrap::wrap(const std::string& data, std::string& wrapped) const {
    wrapped.clear();
    if (data.empty()) return 0;
    const bool plain = data.size() >= 16 && data.size() % 8 == 0;
    const EVP_CIPHER* cipher = nullptr;
    switch (m_aes.key().size()) {
    case 16: cipher = plain ? EVP_aes_128_wrap() : EVP_aes_128_wrap_pad(); break;
    case 24: cipher = plain ? EVP_aes_192_wrap() : EVP_aes_192_wrap_pad(); break;
    case 32: cipher = plain ? EVP_aes_256_wrap() : EVP_aes_256_wrap_pad(); break;
    default: return -1;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context) return -1;
    EVP_CIPHER_CTX_set_flags(context.get(), EVP_CIPHER_CTX_FLAG_WRAP_ALLOW);
    if (EVP_EncryptInit_ex(context.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(m_aes.key().data()),
                           nullptr) != 1)
        return -1;
    std::string out(data.size() + 16, '\0');
    int written = 0, last = 0;
    if (EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                          reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1)
        return -1;
    out.resize(static_cast<size_t>(written + last));
    wrapped = std::move(out);
    return 0;
}
