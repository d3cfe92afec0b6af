#include "platform/base/Base64.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int digitOf(char c) {
    const char* at = c ? std::strchr(kAlphabet, c) : nullptr;
    return at ? static_cast<int>(at - kAlphabet) : -1;
}

}  // namespace

bool base64Decode(std::string_view text, std::string& out) {
    out.clear();
    uint32_t bits = 0;
    int digits = 0, padding = 0;
    for (const char c : text) {
        if (c == '\r' || c == '\n') continue;
        if (c == '=') {
            if (digits < 2 || ++padding + digits > 4) return out.clear(), false;
            continue;
        }
        const int digit = digitOf(c);
        if (digit < 0 || padding) return out.clear(), false;
        bits = bits << 6 | static_cast<uint32_t>(digit);
        if (++digits == 4) {
            out += static_cast<char>(bits >> 16);
            out += static_cast<char>(bits >> 8 & 0xFF);
            out += static_cast<char>(bits & 0xFF);
            bits = 0, digits = 0;
        }
    }
    if (digits == 0 && padding == 0) return true;
    if (digits + padding != 4) return out.clear(), false;
    bits <<= 6 * padding;
    out += static_cast<char>(bits >> 16);
    if (digits == 3) out += static_cast<char>(bits >> 8 & 0xFF);
    return true;
}

std::string base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t bits = 0;
        for (size_t k = 0; k < 3; ++k) bits = bits << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k) text += k <= count ? kAlphabet[(bits >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return text;
}
