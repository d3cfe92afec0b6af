// Base64 as other programs write it, line breaks included.

#include "platform/base/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace base64_test {

// A refused text must leave an empty result as well as a false answer, so each refusing row
// expects "". Padding fills the last group of four: "QUI=" carries the two bytes of "AB", while
// "QUJ" has the characters for two bytes but no "=" and is refused.
TEST(Base64, DecodesPaddedTextAcrossLineBreaks) {
    struct Case {
        const char* text;
        bool decodes;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"", true, ""}, Case{"QQ==", true, "A"}, Case{"QUI=", true, "AB"}, Case{"QUJD", true, "ABC"},
          Case{"aHVudGVy\nMg==", true, "hunter2"}, Case{"aHVu\r\ndGVyMg==\n", true, "hunter2"}, Case{"QQ", false, ""},
          Case{"Q===", false, ""}, Case{"QQ==QQ==", false, ""}, Case{"QU I=", false, ""}, Case{"====", false, ""},
          Case{"AP8A/w==", true, std::string("\0\xff\0\xff", 4)}, Case{"+/+/", true, "\xfb\xff\xbf"},
          Case{"QUJ", false, ""}, Case{"QU*D", false, ""}, Case{"=QUJ", false, ""}, Case{"QUJD-", false, ""}}) {
        SCOPED_TRACE(c.text);
        // The old content shows that the decoder replaces what it is given: appending to it, or
        // leaving it on a refusal, would fail the comparison below.
        std::string out = "left over";
        EXPECT_EQ(base64Decode(c.text, out), c.decodes);
        EXPECT_EQ(out, c.bytes);
    }
}

// The encoder writes what the decoder reads back, padded, on one line.
TEST(Base64, EncodesWithPaddingOnOneLine) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    // The bytes with zeros in them need an explicit length, since a string built from the bare
    // literal would end at the first zero.
    for (const Case& c : {Case{"", ""}, Case{"A", "QQ=="}, Case{"AB", "QUI="}, Case{"ABC", "QUJD"},
                          Case{std::string("\0\xff\0\xff", 4), "AP8A/w=="}, Case{"\xfb\xff\xbf", "+/+/"},
                          Case{std::string(58, 'x'), nullptr}}) {
        SCOPED_TRACE(c.bytes.size());
        const std::string text = base64Encode(c.bytes);
        // The row of 58 bytes has no expected text and checks only the single line and the way
        // back. It encodes to 80 characters (20 groups of four), past the 76 at which MIME
        // encoders break a line.
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(text.find('\n'), std::string::npos);
        std::string back;
        EXPECT_TRUE(base64Decode(text, back));
        EXPECT_EQ(back, c.bytes);
    }
}

// The stored password forms: no padding, and the unused bits of the last
// character zero, so that each text has one spelling.
TEST(Base64, UnpaddedTextHasOneSpelling) {
    struct Case {
        const char* text;
        bool decodes;
        std::string bytes;
    };
    // "QQ" is 010000 010000: eight bits make "A" and the four left over are zero. "QR" ends in
    // 010001, so a leftover bit is set and it is refused. "QUJDR" fails because one character past
    // a full group holds six bits, less than a byte.
    for (const Case& c : {Case{"", true, ""}, Case{"QQ", true, "A"}, Case{"QUI", true, "AB"}, Case{"QUJD", true, "ABC"},
                          Case{"QR", false, ""}, Case{"QUJ", false, ""}, Case{"Q", false, ""}, Case{"QUJDR", false, ""},
                          Case{"QQ==", false, ""}, Case{"QU*", false, ""}, Case{"aHVudGVy\nMg", true, "hunter2"}}) {
        SCOPED_TRACE(c.text);
        std::string out = "left over";
        EXPECT_EQ(base64Decode(c.text, out, Base64Padding::Unpadded), c.decodes);
        EXPECT_EQ(out, c.bytes);
    }
    for (const std::string& bytes : {std::string(), std::string("A"), std::string("AB"), std::string("ABC"),
                                     std::string("\0\xff\0\xff", 4), std::string(61, '\x9c')}) {
        SCOPED_TRACE(bytes.size());
        const std::string text = base64Encode(bytes, Base64Padding::Unpadded);
        // Unpadded text must be the padded one cut before its "=" signs, as "QQ" is of "QQ==".
        EXPECT_EQ(text, base64Encode(bytes).substr(0, text.size()));
        EXPECT_EQ(text.find('='), std::string::npos);
        std::string back;
        EXPECT_TRUE(base64Decode(text, back, Base64Padding::Unpadded));
        EXPECT_EQ(back, bytes);
    }
}

}  // namespace base64_test
