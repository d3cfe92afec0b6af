#include "platform/base/CYulUTFOSAPI.h"

#include "platform/base/CYulFile.h"

#include <cerrno>
#include <random>

namespace {

constexpr const char kSuffix[] = "XXXXXX";
constexpr size_t kSuffixLength = sizeof kSuffix - 1;

CYulError failure(int error, const std::string& text) {
    return CYulError(0x80000000u | static_cast<unsigned>(error),
                     FXCodeLocation(__FILE__, "CYulUTFOSAPI::mktemp", __LINE__), text);
}

}  // namespace

CYulError CYulUTFOSAPI::mktemp(std::string& name, const std::string& templ, CYulFile& file) {
    if (templ.size() < kSuffixLength || templ.compare(templ.size() - kSuffixLength, kSuffixLength, kSuffix) != 0)
        return failure(EINVAL, "No XXXXXX at the end of " + templ);
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = templ.substr(0, templ.size() - kSuffixLength);
        for (size_t k = 0; k < kSuffixLength; ++k) candidate += kLetters[pick(seed)];
        CYulError opened = file.Open(candidate, "w");
        if (!opened.IsError()) {
            name = candidate;
            return opened;
        }
        if ((opened.GetErrorCode() & 0x7FFFFFFFu) != EEXIST) return opened;
    }
    return failure(EEXIST, "No free name for " + templ);
}
