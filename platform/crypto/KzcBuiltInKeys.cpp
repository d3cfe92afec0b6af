#include "platform/crypto/KzcBuiltInKeys.h"

#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/password/PrivateKeyFile.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kTag = "KzcBuiltInKeys";
constexpr char kDigits[] = "0123456789abcdef";

bool isKeyText(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Random lower-case hexadecimal digits.
bool randomDigits(unsigned char* text, std::size_t size) {
    if (RAND_bytes(text, static_cast<int>(size)) != 1) return false;
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<unsigned char>(kDigits[text[i] & 0x0F]);
    return true;
}

void wipe(std::string& text) {
    OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

}  // namespace

KzcBuiltInKeys::KzcBuiltInKeys() : KzcBuiltInKeys(KZPassword::defaultKeyDirectory()) {}

KzcBuiltInKeys::KzcBuiltInKeys(std::string keyDirectory)
    : m_keyDirectory(std::move(keyDirectory)), m_keyFile(m_keyDirectory + "/client-encryption.key") {}

KzcBuiltInKeys::~KzcBuiltInKeys() {
    wipe(m_bpf);
    wipe(m_sf);
}

bool KzcBuiltInKeys::load() {
    if (!m_bpf.empty()) return true;
    std::vector<unsigned char> both(2 * kKeyLength);
    const bool read = loadPrivateKeyFile(m_keyDirectory, m_keyFile, both.data(), both.size(), randomDigits, kTag);
    std::string bpf(both.begin(), both.begin() + kKeyLength), sf(both.begin() + kKeyLength, both.end());
    OPENSSL_cleanse(both.data(), both.size());
    if (read && (!isKeyText(bpf) || !isKeyText(sf)))
        EvDebug::Error(kTag, "Key file %s does not hold two keys of %d lower-case hexadecimal characters",
                       m_keyFile.c_str(), static_cast<int>(kKeyLength));
    else if (read) {
        m_bpf.swap(bpf);
        m_sf.swap(sf);
    }
    wipe(bpf);
    wipe(sf);
    return !m_bpf.empty();
}
