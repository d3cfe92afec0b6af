#include "virtualization/ProtectedTexts.h"

#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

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
    std::vector<char> buffer(plain.size() * 2 + 256, '\0');
    unsigned long capacity = buffer.size();
    FkProtectedText sealed;
    if (KZPassword().encrypt(plain.c_str(), buffer.data(), &capacity) != 0)
        sealed = FkProtectedText{std::string(buffer.data(), capacity), kStored};
    OPENSSL_cleanse(buffer.data(), buffer.size());
    OPENSSL_cleanse(plain.data(), plain.size());
    return sealed;
}
