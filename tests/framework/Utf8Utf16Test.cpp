/*
 * Checks the conversion between UTF-8 and UTF-16 at two levels: core routines that move a source
 * and a target pointer through arrays owned by the caller, and functions that take whole
 * std::string and std::wstring values. The core tables go through one helper that reports the
 * result code, the source units consumed and the units written, so a conversion that stops
 * half-way is checked as closely as a complete one. The last test looks a conversion up by its
 * mangled name in the library already loaded.
 */
#include "framework/Utf8Utf16.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

namespace utf8_utf16_test {

using Bytes = std::vector<unsigned char>;
using Units = std::vector<unsigned short>;

// `consumed` counts source units, not characters: U+1F600 counts 4 when read from UTF-8 and 2 when
// read from UTF-16. `out` ends where the routine left its target pointer.
template <class To>
struct Converted {
    ConversionResult result;
    std::size_t consumed;
    std::vector<To> out;
};

// Runs one core routine into a target of `room` units (with one guard unit
// after it) and keeps what it wrote.
template <class From, class To>
Converted<To> convert(ConversionResult (*routine)(const From**, const From*, To**, To*, ConversionFlags),
                      const std::vector<From>& input, std::size_t room, ConversionFlags flags) {
    // The extra unit gives the target a real address even when `room` is 0. The cast cuts 0xAAAA
    // to 0xAA for a byte target.
    std::vector<To> target(room + 1, static_cast<To>(0xAAAA));
    const From* source = input.data();
    To* out = target.data();
    // The end pointer leaves the guard unit out, so "ab" with room 1 has to stop as
    // targetExhausted after one unit.
    const auto result = routine(&source, input.data() + input.size(), &out, target.data() + room, flags);
    // The routine advances both pointers through their addresses. For 'a', E2, 82 the source
    // pointer stops at 1: the unfinished sequence is not consumed, so a caller could resume there
    // with more bytes.
    return {result, static_cast<std::size_t>(source - input.data()), std::vector<To>(target.data(), out)};
}

TEST(Utf8Utf16Test, LegalSequences) {
    // The rows stand on either side of limits that depend on the lead byte: the second byte is at
    // least A0 after E0, at least 90 after F0 and at most 8F after F4. ED A0 80, which spells the
    // surrogate U+D800, is legal to this check; the strict conversion is what refuses it.
    const struct {
        Bytes bytes;
        bool legal;
    } cases[] = {
        {{0x41}, true},
        {{0x7F}, true},
        {{0x80}, false},
        {{0xC1, 0xBF}, false},
        {{0xC2, 0x80}, true},
        {{0xC2, 0xC0}, false},
        {{0xC2, 0x41}, false},
        {{0xE0, 0x9F, 0x80}, false},
        {{0xE0, 0xA0, 0x80}, true},
        {{0xED, 0xA0, 0x80}, true},
        {{0xE1, 0x80, 0x41}, false},
        {{0xF0, 0x8F, 0x80, 0x80}, false},
        {{0xF0, 0x90, 0x80, 0x80}, true},
        {{0xF4, 0x8F, 0xBF, 0xBF}, true},
        {{0xF4, 0x90, 0x80, 0x80}, false},
        {{0xF5, 0x80, 0x80, 0x80}, false},
        {{0xF0, 0x90, 0x80, 0x7F}, false},
        {{0xF8, 0x88, 0x80, 0x80, 0x80}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isLegalUTF8(c.bytes.data(), static_cast<int>(c.bytes.size())), c.legal)
            << "case starting 0x" << std::hex << (c.bytes.empty() ? 0 : c.bytes[0]);
    }
}

TEST(Utf8Utf16Test, Utf8ToUtf16Core) {
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00. A pair is written whole or not at all, so with one unit left the source
    // stays before F0. A lone FF is sourceExhausted and FF with five more bytes sourceIllegal, so
    // the length is judged before the legality.
    const struct {
        Bytes bytes;
        std::size_t room;
        ConversionFlags flags;
        ConversionResult result;
        std::size_t consumed;
        Units units;
    } cases[] = {
        {{'a', 0xC3, 0xA9}, 4, strictConversion, conversionOK, 3, {'a', 0xE9}},
        {{0xF0, 0x9F, 0x98, 0x80}, 4, strictConversion, conversionOK, 4, {0xD83D, 0xDE00}},
        {{0xED, 0xA0, 0x80}, 4, lenientConversion, conversionOK, 3, {0xD800}},
        {{0xED, 0xA0, 0x80}, 4, strictConversion, sourceIllegal, 0, {}},
        {{'a', 0xE2, 0x82}, 4, strictConversion, sourceExhausted, 1, {'a'}},
        {{'a', 0xC0, 0x80}, 4, strictConversion, sourceIllegal, 1, {'a'}},
        {{0xFF}, 4, lenientConversion, sourceExhausted, 0, {}},
        {{0xFF, 1, 2, 3, 4, 5}, 4, lenientConversion, sourceIllegal, 0, {}},
        {{0xFC, 0x80, 0x80, 0x80, 0x80, 0x80}, 4, lenientConversion, sourceIllegal, 0, {}},
        {{'a', 'b'}, 1, strictConversion, targetExhausted, 1, {'a'}},
        {{'a', 0xF0, 0x9F, 0x98, 0x80}, 2, strictConversion, targetExhausted, 1, {'a'}},
        {{}, 0, strictConversion, conversionOK, 0, {}},
    };
    int index = 0;
    for (const auto& c : cases) {
        const auto got = convert(ConvertUTF8toUTF16, c.bytes, c.room, c.flags);
        EXPECT_EQ(got.result, c.result) << "case " << index;
        EXPECT_EQ(got.consumed, c.consumed) << "case " << index;
        EXPECT_EQ(got.out, c.units) << "case " << index;
        ++index;
    }
}

TEST(Utf8Utf16Test, Utf16ToUtf8Core) {
    // A high surrogate that ends the input is encoded as three bytes even when strict, but one
    // followed by 'a' is illegal. In the last row 0x7FF takes two of the four bytes; 0x800 needs
    // three, so nothing of it is written and one unit is consumed.
    const struct {
        Units units;
        std::size_t room;
        ConversionFlags flags;
        ConversionResult result;
        std::size_t consumed;
        Bytes bytes;
    } cases[] = {
        {{'a', 0xE9, 0x20AC}, 8, strictConversion, conversionOK, 3, {'a', 0xC3, 0xA9, 0xE2, 0x82, 0xAC}},
        {{0xD83D, 0xDE00}, 8, strictConversion, conversionOK, 2, {0xF0, 0x9F, 0x98, 0x80}},
        {{'a', 0xD800}, 8, strictConversion, conversionOK, 2, {'a', 0xED, 0xA0, 0x80}},
        {{0xD800, 'a'}, 8, strictConversion, sourceIllegal, 0, {}},
        {{0xD800, 'a'}, 8, lenientConversion, conversionOK, 2, {0xED, 0xA0, 0x80, 'a'}},
        {{'x', 0xDC00}, 8, strictConversion, sourceIllegal, 1, {'x'}},
        {{0xDC00}, 8, lenientConversion, conversionOK, 1, {0xED, 0xB0, 0x80}},
        {{'a', 0x20AC}, 3, strictConversion, targetExhausted, 1, {'a'}},
        {{0xD83D, 0xDE00}, 3, strictConversion, targetExhausted, 0, {}},
        {{0x7FF, 0x800}, 4, strictConversion, targetExhausted, 1, {0xDF, 0xBF}},
    };
    int index = 0;
    for (const auto& c : cases) {
        const auto got = convert(ConvertUTF16toUTF8, c.units, c.room, c.flags);
        EXPECT_EQ(got.result, c.result) << "case " << index;
        EXPECT_EQ(got.consumed, c.consumed) << "case " << index;
        EXPECT_EQ(got.out, c.bytes) << "case " << index;
        ++index;
    }
}

TEST(Utf8Utf16Test, WideStringRoundTrip) {
    const std::wstring texts[] = {L"", L"plain", L"caf\u00e9 \u20ac \u4e2d\u6587", std::wstring(1, 0xFFFD)};
    for (const auto& text : texts) {
        std::string utf8;
        ASSERT_EQ(unicodeToUtf8(text, utf8), 0);
        // Starting from junk shows that the result replaces the old text, also when the input is
        // empty.
        std::wstring back = L"junk";
        ASSERT_EQ(utf8ToUnicode(utf8, back), 0);
        EXPECT_EQ(back, text);
    }
    std::string utf8;
    ASSERT_EQ(unicodeToUtf8(L"caf\u00e9", utf8), 0);
    EXPECT_EQ(utf8, "caf\xC3\xA9");
}

TEST(Utf8Utf16Test, WideStringEdges) {
    std::string utf8;
    ASSERT_EQ(unicodeToUtf8(std::wstring(1, static_cast<wchar_t>(0x1F600)), utf8), 0);
    EXPECT_EQ(utf8, "\xEF\x98\x80") << "only the low 16 bits travel (U+F600)";

    std::wstring wide;
    ASSERT_EQ(utf8ToUnicode("\xF0\x9F\x98\x80", wide), 0);
    // The two directions are not symmetrical above U+FFFF: four bytes come back as two wchar_t,
    // one for each surrogate, not as one character.
    EXPECT_EQ(wide, (std::wstring{static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)}));

    // The explicit length keeps the null inside the input. Both directions stop at it, drop "cd"
    // and still report success.
    ASSERT_EQ(utf8ToUnicode(std::string("ab\0cd", 5), wide), 0);
    EXPECT_EQ(wide, L"ab");
    ASSERT_EQ(unicodeToUtf8(std::wstring(L"ab\0cd", 5), utf8), 0);
    EXPECT_EQ(utf8, "ab");
}

TEST(Utf8Utf16Test, InvalidInputLeavesTheOutputUnchanged) {
    // In order: a cut-off sequence, an overlong null, a byte that UTF-8 never uses, a surrogate
    // and a lone continuation byte. The legal "ab" or "x" before the fault is not delivered
    // either.
    for (const char* bad : {"ab\xE2\x82", "\xC0\x80", "x\xFF", "\xED\xA0\x80", "\x80"}) {
        std::wstring wide = L"kept";
        EXPECT_EQ(utf8ToUnicode(bad, wide), kUtfConversionFailed);
        EXPECT_EQ(wide, L"kept");
    }
    // A high surrogate without its low half, then a low one without its high half.
    for (const std::wstring& bad :
         {std::wstring{static_cast<wchar_t>(0xD800), L'a'}, std::wstring{L'a', static_cast<wchar_t>(0xDC00)}}) {
        std::string utf8 = "kept";
        EXPECT_EQ(unicodeToUtf8(bad, utf8), kUtfConversionFailed);
        EXPECT_EQ(utf8, "kept");
    }
    EXPECT_EQ(StringToWString("same"), "same");
}

// The modules that load the library find the conversion by its name.
TEST(Utf8Utf16, TheWideFormIsExported) {
    Dl_info loaded{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&StringToWString), &loaded), 0);
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so the symbol is
    // looked up in the copy under test and no second one is loaded.
    void* library = dlopen(loaded.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << dlerror();
    using Conversion = std::string (*)(std::string);
    // The mangled name spells out the parameter type but not the return type. A changed parameter
    // makes dlsym return null, while a changed return type would go unnoticed here, so this cast
    // must be kept in step by hand.
    auto conversion = reinterpret_cast<Conversion>(
        dlsym(library, "_Z15StringToWStringNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"));
    ASSERT_NE(conversion, nullptr) << dlerror();
    EXPECT_EQ(conversion("same"), "same");
    // A successful dlopen counts as a reference even with RTLD_NOLOAD, so it is given back.
    dlclose(library);
}

}  // namespace utf8_utf16_test
