#include "platform/password/KZPassword.h"

#include "platform/base/AesGcm.h"
#include "platform/base/Base64.h"
#include "platform/log/EvDebug.h"
#include "platform/password/PrivateKeyFile.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kTag = "KZPassword";

void wipe(std::string& text) {
    OPENSSL_cleanse(text.data(), text.size());
    text.clear();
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

    std::vector<unsigned char> sealed(length + kGcmOverhead);
    const unsigned char label = static_cast<unsigned char>(form);
    const bool ok = gcmSeal(m_key, reinterpret_cast<const unsigned char*>(plain), length, sealed.data(), {&label, 1});
    if (!ok) return 0;
    const std::string stored =
        static_cast<char>(form) +
        base64Encode(std::string_view(reinterpret_cast<const char*>(sealed.data()), sealed.size()),
                     Base64Padding::Unpadded);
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

    std::string decoded;
    if (!base64Decode(stored + 1, decoded, Base64Padding::Unpadded) || decoded.size() <= kGcmOverhead || !loadKey())
        return 0;
    const unsigned char label = static_cast<unsigned char>(stored[0]);
    std::string plain(decoded.size() - kGcmOverhead, '\0');
    const bool ok = gcmOpen(m_key, reinterpret_cast<const unsigned char*>(decoded.data()), decoded.size(),
                            reinterpret_cast<unsigned char*>(plain.data()), {&label, 1});
    const bool hasNul = plain.find('\0') != std::string::npos;
    const int result = ok && !hasNul ? copyOut(plain, out, capacity) : 0;
    wipe(plain);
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
