#include "platform/password/KZPassword.h"

#include "platform/log/EvDebug.h"
#include "platform/password/PrivateKeyFile.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kTag = "KZPassword";
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

// Base64 without padding (RFC 4648 alphabet).
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(const std::vector<unsigned char>& bytes) {
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    unsigned bits = 0;
    int count = 0;
    for (unsigned char byte : bytes) {
        bits = (bits << 8) | byte;
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += kAlphabet[(bits >> count) & 0x3F];
        }
    }
    if (count > 0) text += kAlphabet[(bits << (6 - count)) & 0x3F];
    return text;
}

bool fromBase64(const char* text, std::vector<unsigned char>& bytes) {
    unsigned bits = 0;
    int count = 0;
    for (const char* p = text; *p; ++p) {
        const char* at = std::strchr(kAlphabet, *p);
        if (!at) return false;
        bits = (bits << 6) | static_cast<unsigned>(at - kAlphabet);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<unsigned char>((bits >> count) & 0xFF));
        }
    }
    // Left-over bits must be the zero padding of the last character.
    return count < 6 && (bits & ((1u << count) - 1)) == 0;
}

void wipe(std::string& text) {
    OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

void wipe(std::vector<unsigned char>& bytes) {
    OPENSSL_cleanse(bytes.data(), bytes.size());
    bytes.clear();
}

bool isForm(char c) { return c == KZPassword::kStandard || c == KZPassword::kStrong || c == KZPassword::kV5; }

// A null `out` asks for the size: `*capacity` gets the bytes the text needs.
int copyOut(const std::string& text, char* out, unsigned long* capacity) {
    if (!out && capacity) {
        *capacity = text.size() + 1;
        return 1;
    }
    if (!out || !capacity || text.size() + 1 > *capacity) return 0;
    std::memcpy(out, text.c_str(), text.size() + 1);
    *capacity = text.size();
    return 1;
}

struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

std::string KZPassword::defaultKeyDirectory() {
    const char* env = std::getenv("KZ_KEY_DIR");
    return env && *env ? env : "var/keys";
}

KZPassword::KZPassword() : KZPassword(defaultKeyDirectory()) {}

KZPassword::KZPassword(std::string keyDirectory)
    : m_keyDirectory(std::move(keyDirectory)), m_keyFile(m_keyDirectory + "/password.key") {}

KZPassword::~KZPassword() {
    OPENSSL_cleanse(m_key, sizeof m_key);
    wipe(m_held);
}

bool KZPassword::isStoredForm(const char* text) { return text && isForm(text[0]); }

int KZPassword::createEncryptKey() { return loadKey() ? 1 : 0; }

bool KZPassword::loadKey() {
    if (!m_haveKey)
        m_haveKey = loadPrivateKeyFile(
            m_keyDirectory, m_keyFile, m_key, sizeof m_key,
            [](unsigned char* key, std::size_t size) { return RAND_bytes(key, static_cast<int>(size)) == 1; }, kTag);
    return m_haveKey;
}

int KZPassword::encryptAs(Form form, const char* plain, char* out, unsigned long* capacity) {
    if (!plain) return 0;
    const std::size_t length = std::strlen(plain);
    if (length == 0) return copyOut(std::string(1, kV5), out, capacity);
    if (length > kMaxPassword || (form != kStandard && length > kMaxShortFormPassword)) return 0;
    if (!loadKey()) return 0;

    std::vector<unsigned char> sealed(kNonceSize + length + kTagSize);
    unsigned char* nonce = sealed.data();
    unsigned char* cipherText = nonce + kNonceSize;
    unsigned char* tag = cipherText + length;
    const unsigned char label = static_cast<unsigned char>(form);
    CipherContext cipher;
    int written = 0;
    int finalWritten = 0;
    const bool ok = cipher.ctx && RAND_bytes(nonce, kNonceSize) == 1 &&
                    EVP_EncryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, m_key, nonce) == 1 &&
                    EVP_EncryptUpdate(cipher.ctx, nullptr, &written, &label, 1) == 1 &&
                    EVP_EncryptUpdate(cipher.ctx, cipherText, &written, reinterpret_cast<const unsigned char*>(plain),
                                      static_cast<int>(length)) == 1 &&
                    EVP_EncryptFinal_ex(cipher.ctx, cipherText + written, &finalWritten) == 1 &&
                    EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    if (!ok) return 0;
    const std::string stored = static_cast<char>(form) + toBase64(sealed);
    if (form != kStandard && stored.size() > kMaxShortForm) return 0;
    return copyOut(stored, out, capacity);
}

int KZPassword::encrypt(const char* plain, char* out, unsigned long* capacity) {
    return encryptAs(kStandard, plain, out, capacity);
}

int KZPassword::encryptStrong(const char* plain, char* out, unsigned long* capacity) {
    return encryptAs(kStrong, plain, out, capacity);
}

int KZPassword::encryptV5(const char* plain, char* out, unsigned long* capacity) {
    return encryptAs(kV5, plain, out, capacity);
}

int KZPassword::decrypt(const char* stored, char* out, unsigned long* capacity) {
    if (!isStoredForm(stored)) return 0;
    if (stored[1] == '\0') return stored[0] == kV5 ? copyOut("", out, capacity) : 0;

    std::vector<unsigned char> sealed;
    if (!fromBase64(stored + 1, sealed) || sealed.size() <= kNonceSize + kTagSize) return 0;
    if (!loadKey()) return 0;
    const std::size_t length = sealed.size() - kNonceSize - kTagSize;
    const unsigned char* nonce = sealed.data();
    const unsigned char* cipherText = nonce + kNonceSize;
    unsigned char* tag = sealed.data() + kNonceSize + length;
    const unsigned char label = static_cast<unsigned char>(stored[0]);

    std::string plain(length, '\0');
    CipherContext cipher;
    int written = 0;
    int finalWritten = 0;
    const bool ok = cipher.ctx && EVP_DecryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, m_key, nonce) == 1 &&
                    EVP_DecryptUpdate(cipher.ctx, nullptr, &written, &label, 1) == 1 &&
                    EVP_DecryptUpdate(cipher.ctx, reinterpret_cast<unsigned char*>(plain.data()), &written, cipherText,
                                      static_cast<int>(length)) == 1 &&
                    EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
                    EVP_DecryptFinal_ex(cipher.ctx, nullptr, &finalWritten) == 1;
    const bool hasNul = plain.find('\0') != std::string::npos;
    const int result = ok && !hasNul ? copyOut(plain, out, capacity) : 0;
    wipe(plain);
    wipe(sealed);
    return result;
}

int KZPassword::putEncPwd(const char* stored) {
    wipe(m_held);
    m_holding = false;
    if (!isStoredForm(stored)) return 0;
    std::vector<char> plain(std::strlen(stored) + 1);
    unsigned long capacity = plain.size();
    if (decrypt(stored, plain.data(), &capacity)) {
        m_held.assign(plain.data(), capacity);
        m_holding = true;
    }
    OPENSSL_cleanse(plain.data(), plain.size());
    return m_holding ? 1 : 0;
}

int KZPassword::getEncPwd(char* out, unsigned long* capacity, unsigned long form) {
    if (!m_holding) return 0;
    const unsigned long digit = form < 10 ? form + '0' : form;
    if (digit > 0xFF || !isForm(static_cast<char>(digit))) return 0;
    return encryptAs(static_cast<Form>(digit), m_held.c_str(), out, capacity);
}

std::string sealPassword(const std::string& plain) {
    if (plain.empty()) return std::string();
    std::vector<char> buffer(plain.size() * 2 + 256, '\0');
    unsigned long capacity = buffer.size();
    std::string sealed;
    if (KZPassword().encrypt(plain.c_str(), buffer.data(), &capacity) != 0) sealed.assign(buffer.data(), capacity);
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return sealed;
}

std::string openPassword(const std::string& stored) {
    std::string plain;
    openPassword(stored, plain);
    return plain;
}

bool openPassword(const std::string& stored, std::string& plain) {
    plain.clear();
    if (stored.empty()) return true;
    std::vector<char> buffer(stored.size() + 16, '\0');
    unsigned long capacity = buffer.size();
    const bool opened = KZPassword().decrypt(stored.c_str(), buffer.data(), &capacity) != 0;
    if (opened) plain.assign(buffer.data(), capacity);
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return opened;
}
