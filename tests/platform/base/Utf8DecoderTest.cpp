// The one strict UTF-8 decoder, and the conversions on it: each malformed
// form through the decoder, the wide text of the library and the UTF-16 text
// of the request framework.

#include "framework/Utf8Utf16.h"
#include "platform/base/Utf8Decoder.h"
#include "platform/base/Utf8Wide.h"

#include <gtest/gtest.h>

#include <string>

namespace utf8_decoder_test {

constexpr wchar_t kBad = L'\xFFFD';

TEST(Utf8Decoder, EachFormThroughEveryConversion) {
    struct Case {
        const char* label;
        std::string bytes;
        Utf8Step step;  // of the first character
        size_t length;
        char32_t codePoint;  // when decoded
        std::wstring wide;   // utf8ToWide
        bool framework;      // utf8ToUnicode converts it
    };
    const Case cases[] = {
        {"ASCII", "/", Utf8Step::Decoded, 1, U'/', L"/", true},
        {"two bytes", "\xC3\xA9", Utf8Step::Decoded, 2, U'\u00E9', L"\u00E9", true},
        {"three bytes", "\xE2\x82\xAC", Utf8Step::Decoded, 3, U'\u20AC', L"\u20AC", true},
        {"last before the surrogates", "\xED\x9F\xBF", Utf8Step::Decoded, 3, U'\uD7FF', L"\uD7FF", true},
        {"four bytes", "\xF0\x9F\x98\x80", Utf8Step::Decoded, 4, U'\U0001F600', L"\U0001F600", true},
        {"the last code point", "\xF4\x8F\xBF\xBF", Utf8Step::Decoded, 4, U'\U0010FFFF', L"\U0010FFFF", true},
        {"overlong slash of three", "\xE0\x80\xAF", Utf8Step::Illegal, 1, 0, {kBad, kBad, kBad}, false},
        {"overlong slash of two", "\xC0\xAF", Utf8Step::Illegal, 1, 0, {kBad, kBad}, false},
        {"overlong of four", "\xF0\x8F\xBF\xBF", Utf8Step::Illegal, 1, 0, {kBad, kBad, kBad, kBad}, false},
        {"a high surrogate", "\xED\xA0\x80", Utf8Step::Illegal, 1, 0, {kBad, kBad, kBad}, false},
        {"a low surrogate", "\xED\xBF\xBF", Utf8Step::Illegal, 1, 0, {kBad, kBad, kBad}, false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", Utf8Step::Illegal, 1, 0, {kBad, kBad, kBad, kBad}, false},
        {"a lead past F4", "\xF5\x80\x80\x80", Utf8Step::Illegal, 1, 0, {kBad, kBad, kBad, kBad}, false},
        {"a lone continuation", "\x80x", Utf8Step::Illegal, 1, 0, {kBad, L'x'}, false},
        {"five bytes", "\xF8\x88\x80\x80\x80", Utf8Step::Illegal, 1, 0, std::wstring(5, kBad), false},
        {"a cut sequence inside", "\xE2\x82x", Utf8Step::Illegal, 2, 0, {kBad, L'x'}, false},
        {"a cut sequence at the end", "\xF0\x9F\x98", Utf8Step::Truncated, 3, 0, {kBad}, false},
        {"0xFF", "\xFF", Utf8Step::Illegal, 1, 0, {kBad}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto* at = reinterpret_cast<const unsigned char*>(c.bytes.data());
        char32_t codePoint = 0;
        size_t length = 0;
        EXPECT_EQ(decodeUtf8(at, at + c.bytes.size(), codePoint, length), c.step);
        EXPECT_EQ(length, c.length);
        if (c.step == Utf8Step::Decoded) {
            EXPECT_EQ(codePoint, c.codePoint);
        }
        EXPECT_EQ(utf8ToWide(c.bytes), c.wide);
        std::wstring units = L"unchanged";
        EXPECT_EQ(utf8ToUnicode(c.bytes, units), c.framework ? 0 : kUtfConversionFailed);
        if (!c.framework) {
            EXPECT_EQ(units, L"unchanged");
        }
    }
}

TEST(Utf8Decoder, SurrogatesPassOnlyWhenAsked) {
    const auto* at = reinterpret_cast<const unsigned char*>("\xED\xA0\x80");
    char32_t codePoint = 0;
    size_t length = 0;
    EXPECT_EQ(decodeUtf8(at, at + 3, codePoint, length, Utf8Surrogates::Passed), Utf8Step::Decoded);
    EXPECT_EQ(codePoint, 0xD800u);
    EXPECT_EQ(length, 3u);
}

TEST(Utf8Decoder, WideTextComesBackAsTheSameBytes) {
    for (const std::string text : {"plain", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", ""})
        EXPECT_EQ(wideToUtf8(utf8ToWide(text)), text);
    EXPECT_EQ(wideToUtf8(std::wstring{static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)}),
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace utf8_decoder_test
