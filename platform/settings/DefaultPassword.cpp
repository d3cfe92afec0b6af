#include "platform/settings/DefaultPassword.h"

#include "platform/settings/KZPlatformInfo.h"

namespace {
constexpr size_t kStoredFormLength = 49;
}  // namespace

std::string DEFAULTPWD() {
    std::string stored;
    if (!KZPlatformInfo().getString("Base", "sDefaultPassword", stored)) return {};
    if (stored.size() != kStoredFormLength || stored.find_first_not_of("0123456789abcdef") != std::string::npos)
        return {};
    return stored;
}
