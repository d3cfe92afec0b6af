/*
 * Stores column values from raw bytes and turns them into text, and converts timestamps to and
 * from text. The setData methods accept a value in pieces at an offset and mark it changed.
 * Date-time columns keep the 16 bytes of a timestamp and format them through formatTimestamp;
 * parseTimestamp reads such text back with strict checks.
 */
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
        // Doubling keeps a quote inside the literal: it's becomes 'it''s'.
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// A date-time column's 16 bytes as the timestamp they hold.
tagTIMESTAMP_STRUCT timestampOf(const KZTIMESTAMP_STRUCT& record) {
    static_assert(sizeof(tagTIMESTAMP_STRUCT) == sizeof record.bytes, "a timestamp fills the 16-byte record");
    tagTIMESTAMP_STRUCT value;
    std::memcpy(&value, record.bytes, sizeof value);
    return value;
}
}  // namespace

bool KZDB_string::setData(const char* bytes, int offset, int length, bool) {
    if (offset < 0 || length < 0) return false;
    if (m_value.size() < static_cast<size_t>(offset)) m_value.resize(offset);
    // Everything from the offset on is replaced: "abcdef" with "XY" at 2 becomes "abXY". An offset
    // past the end is first filled with zero bytes.
    m_value.replace(offset, std::string::npos, bytes, length);
    markValueChanged();
    return true;
}

std::string KZDB_string::toString(int) const { return m_null ? "NULL" : quoted(m_value); }

bool KZDB_datetime::setData(const char* bytes, int offset, int length, bool) {
    // A piece must lie within the 16 bytes: 8 bytes at offset 8 fit, 9 do not.
    if (offset < 0 || length < 0 || static_cast<size_t>(offset + length) > sizeof m_value) return false;
    std::memcpy(reinterpret_cast<char*>(&m_value) + offset, bytes, length);
    markValueChanged();
    return true;
}

// Stores the text without quotes, unlike toString.
void KZDB_datetime::setString() const { storeText(formatTimestamp(timestampOf(m_value))); }

std::string KZDB_datetime::toString(int) const {
    return m_null ? "NULL" : quoted(formatTimestamp(timestampOf(m_value)));
}

std::string formatTimestamp(const tagTIMESTAMP_STRUCT& v) {
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02u:%02u:%02u", v.year, v.month, v.day, v.hour,
                          v.minute, v.second);
    // The fraction is in nanoseconds and is cut to milliseconds, not rounded: 123456789 gives
    // ".123".
    if (v.fraction != 0) std::snprintf(buffer + n, sizeof buffer - n, ".%03u", v.fraction / 1000000u);
    return buffer;
}

namespace {

// Reads exactly `digits` digits at `text` into `value`, within [low, high].
bool field(const char*& text, int digits, unsigned low, unsigned high, unsigned& value) {
    value = 0;
    for (int i = 0; i < digits; ++i, ++text) {
        // The terminator is not a digit either, so a short text stops here and is not read past
        // its end.
        if (*text < '0' || *text > '9') return false;
        value = value * 10 + static_cast<unsigned>(*text - '0');
    }
    return value >= low && value <= high;
}

unsigned daysIn(unsigned year, unsigned month) {
    static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool parseTimestamp(const char* text, tagTIMESTAMP_STRUCT* value) {
    unsigned year, month, day, hour = 0, minute = 0, second = 0, fraction = 0;
    const char* p = text;
    // The order matters: daysIn indexes its table by month, which has been checked to be 1 to 12
    // by then.
    if (!field(p, 4, 0, 9999, year) || *p++ != '-' || !field(p, 2, 1, 12, month) || *p++ != '-' ||
        !field(p, 2, 1, daysIn(year, month), day))
        return false;
    if (*p == ' ' || *p == 'T') {
        ++p;
        if (!field(p, 2, 0, 23, hour) || *p++ != ':' || !field(p, 2, 0, 59, minute) || *p++ != ':' ||
            !field(p, 2, 0, 59, second))
            return false;
        if (*p == '.') {
            unsigned scale = 100000000u;  // nanoseconds of the first digit
            // ".25" gives 200000000 + 50000000. After nine digits the scale is 0, so further
            // digits are accepted but add nothing.
            for (++p; *p >= '0' && *p <= '9'; ++p, scale /= 10) fraction += static_cast<unsigned>(*p - '0') * scale;
            // A point without digits after it is refused.
            if (p[-1] == '.') return false;
        }
    }
    // Trailing characters make the whole text invalid, and *value is written only after this last
    // check.
    if (*p != '\0') return false;
    *value = {static_cast<int16_t>(year),
              static_cast<uint16_t>(month),
              static_cast<uint16_t>(day),
              static_cast<uint16_t>(hour),
              static_cast<uint16_t>(minute),
              static_cast<uint16_t>(second),
              fraction};
    return true;
}
