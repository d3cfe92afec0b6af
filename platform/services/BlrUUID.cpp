#include "platform/services/BlrUUID.h"

#include <cstring>

const BlrUUID BlrUUID::null_uuid;

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDashPosition(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

BlrUUID::BlrUUID(const std::string& text) {
    clear();
    std::string body = text;
    if (body.size() == 38 && body.front() == '{' && body.back() == '}') body = body.substr(1, 36);
    if (body.size() != 36) return;
    uint8_t bytes[16];
    size_t n = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        if (isDashPosition(i)) {
            if (body[i] != '-') return;
            continue;
        }
        int high = hexDigit(body[i]);
        int low = hexDigit(body[++i]);
        if (high < 0 || low < 0 || isDashPosition(i)) return;
        bytes[n++] = static_cast<uint8_t>(high << 4 | low);
    }
    std::memcpy(m_bytes, bytes, sizeof m_bytes);
}

void BlrUUID::clear() { std::memset(m_bytes, 0, sizeof m_bytes); }

bool BlrUUID::operator==(const BlrUUID& other) const {
    return std::memcmp(m_bytes, other.m_bytes, sizeof m_bytes) == 0;
}

std::string BlrUUID::toString() const {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < sizeof m_bytes; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[m_bytes[i] >> 4];
        text += digits[m_bytes[i] & 0xF];
    }
    return text;
}
