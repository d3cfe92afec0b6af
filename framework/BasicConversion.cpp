#include "framework/BasicConversion.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

// The scanner's hexadecimal formats.
template <class T>
struct HexFormat;
template <>
struct HexFormat<unsigned short> {
    static constexpr const char* format = "%hx";
};
template <>
struct HexFormat<unsigned int> {
    static constexpr const char* format = "%x";
};
template <>
struct HexFormat<unsigned long> {
    static constexpr const char* format = "%lx";
};
template <>
struct HexFormat<unsigned long long> {
    static constexpr const char* format = "%llx";
};

template <class T>
bool scan(T& out, const std::string& text, const char* format) {
    T value{};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (std::sscanf(text.c_str(), format, &value) != 1) return false;
#pragma GCC diagnostic pop
    out = value;
    return true;
}

// Decimal integers as the scanner reads them (it converts with strtol or
// strtoul, or their long long forms, and stores the result cut to the
// type's width) without the cost of parsing a format.
template <class T>
void scanDecimal(T& out, const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    T value;
    if constexpr (std::is_signed_v<T>) {
        value = static_cast<T>(sizeof(T) > sizeof(long) ? std::strtoll(begin, &end, 10) : std::strtol(begin, &end, 10));
    } else {
        value = static_cast<T>(sizeof(T) > sizeof(unsigned long) ? std::strtoull(begin, &end, 10)
                                                                 : std::strtoul(begin, &end, 10));
    }
    if (end != begin) out = value;
}

// Integers: std::to_chars writes what %d, %u, %x and their widths write.
template <class T>
void format(T value, std::string& out, int base, const char* prefix) {
    char buffer[32];
    const std::size_t prefixLength = std::strlen(prefix);
    std::memcpy(buffer, prefix, prefixLength);
    const auto result = std::to_chars(buffer + prefixLength, buffer + sizeof buffer, value, base);
    out.assign(buffer, result.ptr);
}

// What "%f" writes: fixed notation with six decimals, in full for every
// finite value (the longest takes 316 characters), inf and nan as printf
// spells them.
void formatFixed(double value, std::string& out) {
    char buffer[320];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.assign(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

}  // namespace

void BasicConversion::fromString(bool& out, const std::string& text) {
    out = !text.empty() && text[0] != '0' && text != "false";
}

void BasicConversion::fromString(char& out, const std::string& text) { out = text.c_str()[0]; }

void BasicConversion::fromString(unsigned char& out, const std::string& text) {
    out = static_cast<unsigned char>(text.c_str()[0]);
}

#define APPMGR_DECIMAL_CONVERSIONS(T) \
    void BasicConversion::fromString(T& out, const std::string& text) { scanDecimal(out, text); }
APPMGR_DECIMAL_CONVERSIONS(short)
APPMGR_DECIMAL_CONVERSIONS(unsigned short)
APPMGR_DECIMAL_CONVERSIONS(int)
APPMGR_DECIMAL_CONVERSIONS(unsigned int)
APPMGR_DECIMAL_CONVERSIONS(long)
APPMGR_DECIMAL_CONVERSIONS(unsigned long)
APPMGR_DECIMAL_CONVERSIONS(long long)
APPMGR_DECIMAL_CONVERSIONS(unsigned long long)
#undef APPMGR_DECIMAL_CONVERSIONS

void BasicConversion::fromString(float& out, const std::string& text) { scan(out, text, "%f"); }

void BasicConversion::fromString(double& out, const std::string& text) { scan(out, text, "%lf"); }

#define APPMGR_HEX_CONVERSIONS(T)                                                                                   \
    void BasicConversion::fromHexString(T& out, const std::string& text) { scan(out, text, HexFormat<T>::format); } \
    void BasicConversion::toHexString(T value, std::string& out) { format(value, out, 16, "0x"); }
APPMGR_HEX_CONVERSIONS(unsigned short)
APPMGR_HEX_CONVERSIONS(unsigned int)
APPMGR_HEX_CONVERSIONS(unsigned long)
APPMGR_HEX_CONVERSIONS(unsigned long long)
#undef APPMGR_HEX_CONVERSIONS

// %llx reads the two's-complement bits of a negative value.
void BasicConversion::fromHexString(long long& out, const std::string& text) {
    unsigned long long bits = 0;
    if (scan(bits, text, HexFormat<unsigned long long>::format)) out = static_cast<long long>(bits);
}

void BasicConversion::toHexString(long long value, std::string& out) {
    format(static_cast<unsigned long long>(value), out, 16, "0x");
}

void BasicConversion::toString(bool value, std::string& out) { out = value ? "1" : "0"; }

void BasicConversion::toString(char value, std::string& out) {
    out.clear();
    if (value != '\0') out += value;
}

void BasicConversion::toString(unsigned char value, std::string& out) { toString(static_cast<char>(value), out); }

#define APPMGR_INTEGER_TO_STRING(T) \
    void BasicConversion::toString(T value, std::string& out) { format(value, out, 10, ""); }
APPMGR_INTEGER_TO_STRING(short)
APPMGR_INTEGER_TO_STRING(unsigned short)
APPMGR_INTEGER_TO_STRING(int)
APPMGR_INTEGER_TO_STRING(unsigned int)
APPMGR_INTEGER_TO_STRING(long)
APPMGR_INTEGER_TO_STRING(unsigned long)
APPMGR_INTEGER_TO_STRING(long long)
APPMGR_INTEGER_TO_STRING(unsigned long long)
#undef APPMGR_INTEGER_TO_STRING

void BasicConversion::toString(float value, std::string& out) { formatFixed(static_cast<double>(value), out); }

void BasicConversion::toString(double value, std::string& out) { formatFixed(value, out); }
