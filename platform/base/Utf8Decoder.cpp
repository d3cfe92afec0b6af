#include "platform/base/Utf8Decoder.h"

Utf8Step decodeUtf8(const unsigned char* at, const unsigned char* end, char32_t& codePoint, size_t& length,
                    Utf8Surrogates surrogates) {
    const unsigned char lead = *at;
    length = 1;
    if (lead < 0x80) {
        codePoint = lead;
        return Utf8Step::Decoded;
    }
    // The continuation bytes and the range of the first of them, which rules
    // out the overlong forms, the surrogates and what lies past U+10FFFF.
    size_t continuations;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED && surrogates == Utf8Surrogates::Refused) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return Utf8Step::Illegal;
    }
    codePoint = lead & (0x3F >> continuations);
    for (size_t k = 1; k <= continuations; ++k) {
        if (at + k == end) return Utf8Step::Truncated;
        const unsigned char next = at[k];
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return Utf8Step::Illegal;
        codePoint = (codePoint << 6) | (next & 0x3F);
        length = k + 1;
    }
    return Utf8Step::Decoded;
}
