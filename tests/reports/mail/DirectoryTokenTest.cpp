#include "framework/DirectEntries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace directory_token_test {

TEST(DirectoryToken, TheValueRunsToTheFirstUnescapedSlash) {
    struct Case {
        const char* token;
        const char* text;
        std::optional<std::string> value;
        const char* textAfter;  // the caller's text once the value was cut
    };
    const Case cases[] = {
        {"server=", "Server=dc1/OU=x", std::string("dc1"), "Server=dc1"},
        {"a", "a\\/b/c", std::string("\\/b"), "a\\/b"},
        {"a\\", "a\\/b/c", std::string("/b"), "a\\/b"},  // the token's backslash escapes the '/'
        {"OU=", "Server=dc1/ou=sales", std::string("sales"), "Server=dc1/ou=sales"},
        {"ou=", "Server=dc1/OU=x", std::string("x"), "Server=dc1/OU=x"},
        {"port=", "Server=dc1/OU=x", std::nullopt, "Server=dc1/OU=x"},
        {"Server=dc1/OU=xy", "Server=dc1/OU=x", std::nullopt, "Server=dc1/OU=x"},
        {"x=", "x=", std::string(""), "x="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.token) + " in " + c.text);
        std::string token = c.token, text = c.text;
        const char* value = getAdUserTokenVal(token.data(), text.data());
        if (!c.value) {
            EXPECT_EQ(value, nullptr);
        } else {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(std::string(value), *c.value);
        }
        EXPECT_EQ(std::string(text.c_str()), c.textAfter);
    }
}

}  // namespace directory_token_test
