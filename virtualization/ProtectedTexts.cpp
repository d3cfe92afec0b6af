#include "virtualization/ProtectedTexts.h"

#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <utility>
#include <vector>

std::string plainTextOf(const FkProtectedText& text) {
    constexpr int kPlain = 1;
    return text.encryptionType == kPlain ? text.value : openPassword(text.value);
}

FkProtectedText storedFormOf(const FkProtectedText& text) {
    constexpr int kStored = 5;
    if (text.encryptionType == kStored || text.value.empty()) return text;
    std::string plain = plainTextOf(text);
    std::string sealed = sealPassword(plain);
    OPENSSL_cleanse(plain.data(), plain.size());
    return sealed.empty() ? FkProtectedText{} : FkProtectedText{std::move(sealed), kStored};
}
