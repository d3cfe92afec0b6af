/*
 * Converts between sixteen raw bytes and hexadecimal text. Parsing fills a local buffer that is
 * copied only when exactly sixteen bytes were read, so a malformed text leaves the zeros set at
 * the start.
 */
#include "platform/entity/BlrUUID.h"

#include <cctype>
#include <cstdio>
#include <cstring>

const BlrUUID BlrUUID::null_uuid;

BlrUUID::BlrUUID(const std::string& text)
{
    clear();
    uint8_t bytes[16];
    size_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
        // Dashes are accepted between any two bytes but not inside one: "0-1" fails at the digit
        // check.
        if (text[i] == '-') {
            ++i;
            continue;
        }
        if (count == 16 || i + 1 >= text.size() || !isxdigit(static_cast<unsigned char>(text[i])) ||
            !isxdigit(static_cast<unsigned char>(text[i + 1])))
            return;
        bytes[count++] = static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16));
        i += 2;
    }
    if (count == 16)
        memcpy(m_bytes, bytes, sizeof m_bytes);
}

void BlrUUID::clear()
{
    memset(m_bytes, 0, sizeof m_bytes);
}

bool BlrUUID::operator==(const BlrUUID& other) const
{
    return memcmp(m_bytes, other.m_bytes, sizeof m_bytes) == 0;
}

std::string BlrUUID::toString() const
{
    char text[37];
    char* out = text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = '-';
        // Each call's terminating null is overwritten by the next write; 32 digits, 4 dashes and
        // the last null fill the 37 characters.
        out += snprintf(out, 3, "%02x", m_bytes[i]);
    }
    return std::string(text, 36);
}
