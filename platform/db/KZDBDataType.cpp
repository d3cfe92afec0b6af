#include "platform/db/KZDBDataType.h"

#include <cstdio>

const char* const KZDB_int_format = "%d";
const char* const KZDB___int64_format = "%lld";
const char* const KZDB_float_format = "%g";

namespace {
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}
}  // namespace

bool KZDB_string::setData(const char* bytes, int offset, int length, bool) {
    if (offset < 0 || length < 0) return false;
    if (m_value.size() < static_cast<size_t>(offset)) m_value.resize(offset);
    m_value.replace(offset, std::string::npos, bytes, length);
    markValueChanged();
    return true;
}

std::string KZDB_string::toString(int) const { return m_null ? "NULL" : quoted(m_value); }

bool KZDB_datetime::setData(const char* bytes, int offset, int length, bool) {
    if (offset < 0 || length < 0 || static_cast<size_t>(offset + length) > sizeof m_value) return false;
    std::memcpy(reinterpret_cast<char*>(&m_value) + offset, bytes, length);
    markValueChanged();
    return true;
}

void KZDB_datetime::setString() const { storeText(formatTimestamp(m_value)); }

std::string KZDB_datetime::toString(int) const { return m_null ? "NULL" : quoted(formatTimestamp(m_value)); }

std::string formatTimestamp(const tagTIMESTAMP_STRUCT& v) {
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02u:%02u:%02u", v.year, v.month, v.day, v.hour,
                          v.minute, v.second);
    if (v.fraction != 0) std::snprintf(buffer + n, sizeof buffer - n, ".%03u", v.fraction / 1000000u);
    return buffer;
}

bool parseTimestamp(const char* text, tagTIMESTAMP_STRUCT* value) {
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0;
    int n = std::sscanf(text, "%d-%u-%u %u:%u:%u.%u", &year, &month, &day, &hour, &minute, &second, &millis);
    if (n < 3) return false;
    *value = {static_cast<int16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day),
              static_cast<uint16_t>(hour), static_cast<uint16_t>(minute), static_cast<uint16_t>(second),
              millis * 1000000u};
    return true;
}
