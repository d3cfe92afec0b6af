#include "platform/base/Base64.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int digitOf(char c) {
    const char* at = c ? std::strchr(kAlphabet, c) : nullptr;
    return at ? static_cast<int>(at - kAlphabet) : -1;
}

bool refuse(std::string& out) {
    out.clear();
    return false;
}

}  // namespace

bool base64Decode(std::string_view text, std::string& out, Base64Padding padding) {
    out.clear();
    uint32_t bits = 0;
    int pending = 0;  // bits not yet a byte
    size_t digits = 0, pads = 0;
    for (const char c : text) {
        if (c == '\r' || c == '\n') continue;
        if (c == '=') {
            if (padding == Base64Padding::Unpadded || digits % 4 < 2 || (digits + ++pads) % 4 == 1) return refuse(out);
            continue;
        }
        const int digit = digitOf(c);
        if (digit < 0 || pads) return refuse(out);
        ++digits;
        bits = (bits << 6 | static_cast<uint32_t>(digit)) & 0xFFFFFF;
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            out += static_cast<char>(bits >> pending & 0xFF);
        }
    }
    const bool whole = padding == Base64Padding::Padded ? (digits + pads) % 4 == 0
                                                        : digits % 4 != 1 && (bits & ((1u << pending) - 1)) == 0;
    return whole || refuse(out);
}

std::string base64Encode(std::string_view bytes, Base64Padding padding) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t bits = 0;
        for (size_t k = 0; k < 3; ++k) bits = bits << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k <= count; ++k) text += kAlphabet[(bits >> (18 - 6 * k)) & 0x3F];
        if (padding == Base64Padding::Padded) text.append(3 - count, '=');
    }
    return text;
}
