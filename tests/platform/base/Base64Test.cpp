// Standard Base64 decoding: the padding forms, skipped line breaks, and the
// texts that are not Base64.

#include "platform/base/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace base64_test {

TEST(Base64, DecodesEveryPaddingFormAndSkipsLineBreaks) {
    struct Case {
        std::string text, bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"QQ==", "A"},
        {"QUI=", "AB"},
        {"QUJD", "ABC"},
        {"QUJD\r\nREVG\n", "ABCDEF"},
        {"AP8A/w==", std::string("\0\xff\0\xff", 4)},
        {"+/+/", "\xfb\xff\xbf"},
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        EXPECT_TRUE(base64Decode(c.text, out)) << c.text;
        EXPECT_EQ(out, c.bytes) << c.text;
    }
}

TEST(Base64, RefusesWhatIsNotBase64) {
    for (const char* text : {"QQ", "QUJ", "Q===", "QQ==QQ==", "QU*D", "=QUJ", "QUJD-"}) {
        std::string out = "stale";
        EXPECT_FALSE(base64Decode(text, out)) << text;
        EXPECT_EQ(out, "") << text;
    }
}

}  // namespace base64_test
