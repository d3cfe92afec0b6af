#include "framework/Utf8Utf16.h"

#include "platform/base/Utf8Decoder.h"

#include <memory>
#include <new>

namespace {

constexpr unsigned long kHalfShift = 10;
constexpr unsigned long kHalfBase = 0x10000;
constexpr unsigned long kHalfMask = 0x3FF;
constexpr unsigned long kHighSurrogateFirst = 0xD800;
constexpr unsigned long kHighSurrogateLast = 0xDBFF;
constexpr unsigned long kLowSurrogateFirst = 0xDC00;
constexpr unsigned long kLowSurrogateLast = 0xDFFF;
constexpr unsigned long kMaxBmp = 0xFFFF;

// Trailing bytes after a lead byte.
int trailingBytes(unsigned char lead) {
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

// Lead-byte marks of 1 to 4 byte sequences.
constexpr unsigned char kFirstByteMark[5] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};

bool inRange(unsigned long value, unsigned long first, unsigned long last) { return value >= first && value <= last; }

Utf8Surrogates surrogatesOf(ConversionFlags flags) {
    return flags == strictConversion ? Utf8Surrogates::Refused : Utf8Surrogates::Passed;
}

template <class T>
std::unique_ptr<T[]> workBuffer(std::size_t count) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

}  // namespace

bool isLegalUTF8(const unsigned char* sequence, int length) {
    if (length < 1 || length > 4) return false;
    if (length == 4 && !inRange(sequence[3], 0x80, 0xBF)) return false;
    if (length >= 3 && !inRange(sequence[2], 0x80, 0xBF)) return false;
    if (length >= 2) {
        const unsigned char second = sequence[1];
        if (second > 0xBF) return false;
        switch (sequence[0]) {
        case 0xE0:
            if (second < 0xA0) return false;
            break;
        case 0xF0:
            if (second < 0x90) return false;
            break;
        case 0xF4:
            if (second > 0x8F) return false;
            break;
        default:
            if (second < 0x80) return false;
        }
    }
    return !inRange(sequence[0], 0x80, 0xC1) && sequence[0] <= 0xF4;
}

ConversionResult ConvertUTF8toUTF16(const unsigned char** sourceStart, const unsigned char* sourceEnd,
                                    unsigned short** targetStart, unsigned short* targetEnd, ConversionFlags flags) {
    ConversionResult result = conversionOK;
    const unsigned char* source = *sourceStart;
    unsigned short* target = *targetStart;
    while (source < sourceEnd) {
        const int extra = trailingBytes(*source);
        if (extra >= sourceEnd - source) {
            result = sourceExhausted;
            break;
        }
        char32_t codePoint = 0;
        size_t length = 0;
        if (decodeUtf8(source, source + extra + 1, codePoint, length, surrogatesOf(flags)) != Utf8Step::Decoded) {
            result = sourceIllegal;
            break;
        }
        if (targetEnd - target < (codePoint <= kMaxBmp ? 1 : 2)) {
            result = targetExhausted;
            break;
        }
        if (codePoint <= kMaxBmp) {
            *target++ = static_cast<unsigned short>(codePoint);
        } else {
            codePoint -= kHalfBase;
            *target++ = static_cast<unsigned short>((codePoint >> kHalfShift) + kHighSurrogateFirst);
            *target++ = static_cast<unsigned short>((codePoint & kHalfMask) + kLowSurrogateFirst);
        }
        source += length;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

ConversionResult ConvertUTF16toUTF8(const unsigned short** sourceStart, const unsigned short* sourceEnd,
                                    unsigned char** targetStart, unsigned char* targetEnd, ConversionFlags flags) {
    ConversionResult result = conversionOK;
    const unsigned short* source = *sourceStart;
    unsigned char* target = *targetStart;
    while (source < sourceEnd) {
        const unsigned short* unitStart = source;
        unsigned long codePoint = *source++;
        if (inRange(codePoint, kHighSurrogateFirst, kHighSurrogateLast)) {
            if (source < sourceEnd) {
                const unsigned long next = *source;
                if (inRange(next, kLowSurrogateFirst, kLowSurrogateLast)) {
                    codePoint =
                        ((codePoint - kHighSurrogateFirst) << kHalfShift) + (next - kLowSurrogateFirst) + kHalfBase;
                    ++source;
                } else if (flags == strictConversion) {
                    source = unitStart;
                    result = sourceIllegal;
                    break;
                }
            }
        } else if (flags == strictConversion && inRange(codePoint, kLowSurrogateFirst, kLowSurrogateLast)) {
            source = unitStart;
            result = sourceIllegal;
            break;
        }

        const int bytes = codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
        if (bytes > targetEnd - target) {
            source = unitStart;
            result = targetExhausted;
            break;
        }
        target += bytes;
        unsigned char* write = target;
        for (int i = bytes; i > 1; --i) {
            *--write = static_cast<unsigned char>((codePoint | 0x80) & 0xBF);
            codePoint >>= 6;
        }
        *--write = static_cast<unsigned char>(codePoint | kFirstByteMark[bytes]);
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

int unicodeToUtf8(const std::wstring& input, std::string& output) {
    const std::size_t n = input.size();
    auto units = workBuffer<unsigned short>(n + 1);
    auto bytes = workBuffer<unsigned char>(4 * n + 1);
    if (!units || !bytes) return kUtfNoMemory;
    for (std::size_t i = 0; i < n; ++i) units[i] = static_cast<unsigned short>(input[i] & 0xFFFF);
    units[n] = 0;

    const unsigned short* source = units.get();
    unsigned char* target = bytes.get();
    if (ConvertUTF16toUTF8(&source, units.get() + n, &target, bytes.get() + 4 * n, strictConversion) != conversionOK)
        return kUtfConversionFailed;
    *target = 0;
    output.assign(reinterpret_cast<const char*>(bytes.get()));
    return 0;
}

int utf8ToUnicode(const std::string& input, std::wstring& output) {
    const std::size_t n = input.size();
    auto units = workBuffer<unsigned short>(n + 1);
    auto wide = workBuffer<wchar_t>(n + 1);
    if (!units || !wide) return kUtfNoMemory;

    const auto* source = reinterpret_cast<const unsigned char*>(input.data());
    unsigned short* target = units.get();
    if (ConvertUTF8toUTF16(&source, source + n, &target, units.get() + n, strictConversion) != conversionOK)
        return kUtfConversionFailed;
    *target = 0;
    std::size_t count = 0;
    for (; units[count] != 0; ++count) wide[count] = static_cast<wchar_t>(units[count]);
    wide[count] = 0;
    output.assign(wide.get(), count);
    return 0;
}

std::string StringToWString(std::string text) { return text; }
