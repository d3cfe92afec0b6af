#include "virtualization/ProtectedTexts.h"

#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <utility>
#include <vector>

std::string plainTextOf(const FkProtectedText& text) {
    constexpr int kPlain = 1;
    if (text.encryptionType == kPlain || text.value.empty()) return text.value;
    std::vector<char> buffer(text.value.size() + 16, '\0');
    unsigned long capacity = buffer.size();
    std::string plain;
    if (KZPassword().decrypt(text.value.c_str(), buffer.data(), &capacity) != 0) plain.assign(buffer.data(), capacity);
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return plain;
}

FkProtectedText storedFormOf(const FkProtectedText& text) {
    constexpr int kStored = 5;
    if (text.encryptionType == kStored || text.value.empty()) return text;
    std::string plain = plainTextOf(text);
    std::string sealed = sealPassword(plain);
    OPENSSL_cleanse(plain.data(), plain.size());
    return sealed.empty() ? FkProtectedText{} : FkProtectedText{std::move(sealed), kStored};
}
