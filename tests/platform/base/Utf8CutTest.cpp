// UTF-8 text cut to a number of characters, never inside a sequence.

#include "platform/base/Utf8Cut.h"

#include <gtest/gtest.h>

#include <string>

namespace utf8_cut_test {

std::string repeated(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

const std::string kCjk = "\xE4\xB8\xAD";        // 3 bytes
const std::string kEmoji = "\xF0\x9F\x98\x80";  // 4 bytes

struct Case {
    std::string text;
    size_t limit;
    std::string expected;
};

TEST(Utf8Cut, ToCharactersWhateverTheirWidth) {
    const Case cases[] = {
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcdef", 3, "abc"},
        {"abc", 0, ""},
        {repeated(kCjk, 400), 1024, repeated(kCjk, 400)},
        {repeated(kCjk, 1100), 1024, repeated(kCjk, 1024)},
        {"a" + kEmoji + "b" + kCjk, 2, "a" + kEmoji},
        // Not UTF-8: stray continuation bytes stay with what they follow, a
        // lone lead byte counts as a character.
        {"a\x80\x80"
         "b",
         1, "a\x80\x80"},
        {"\xE4"
         "ab",
         1, "\xE4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8Prefix(c.text, c.limit), c.expected) << c.text.size() << " bytes to " << c.limit;
}

TEST(Utf8Cut, ToBytesEndingBetweenCharacters) {
    const Case cases[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {repeated(kCjk, 100), 255, repeated(kCjk, 85)},
        {repeated(kCjk, 100), 256, repeated(kCjk, 85)},
        {"ab" + kEmoji, 5, "ab"},
        {kEmoji, 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8PrefixWithin(c.text, c.limit), c.expected) << c.text.size() << " bytes to " << c.limit;
}

}  // namespace utf8_cut_test
