#include "framework/StringParser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace string_parser_test {

using Items = std::vector<std::string>;

TEST(StringParserTest, CutsAtEveryDelimiter) {
    const struct {
        const char* text;
        int minimum;
        Items expected;
    } cases[] = {
        {"a;;b", 0, {"a", "", "b"}},
        {"a;", 0, {"a", ""}},
        {";", 0, {"", ""}},
        {"", 0, {}},
        {"a", 3, {"a", "", ""}},
        {"", 2, {"", ""}},
        {"a;b;c", 2, {"a", "b", "c"}},
        {";;", 0, {"", "", ""}},
        {"one", 0, {"one"}},
        {"x;y", 1, {"x", "y"}},
    };
    for (const auto& c : cases) {
        StringParser parser(c.text, ';');
        EXPECT_EQ(parser.getComponents(c.minimum), c.expected) << "«" << c.text << "» minimum " << c.minimum;
    }
}

TEST(StringParserTest, SecondCallAppendsAndFillsPerCall) {
    StringParser parser("a;b", ';');
    parser.getComponents(0);
    EXPECT_EQ(parser.getComponents(0), (Items{"a", "b", "a", "b"}));
    StringParser padded("a", ';');
    padded.getComponents(2);
    EXPECT_EQ(padded.getComponents(2), (Items{"a", "", "a", ""}));
}

TEST(StringParserTest, NthDelimiterCountsFromZeroInEachCopy) {
    const std::string text = "a,b,c";
    EXPECT_EQ(std::find_if(text.begin(), text.end(), NthDelimiter(2, ',')) - text.begin(), 3);
    EXPECT_EQ(std::find_if(text.begin(), text.end(), NthDelimiter(0, ',')) - text.begin(), 0);
    EXPECT_EQ(std::find_if(text.begin(), text.end(), NthDelimiter(3, ',')), text.end());
    NthDelimiter predicate(1, ',');
    EXPECT_FALSE(predicate('a'));
    EXPECT_TRUE(predicate(','));
    EXPECT_FALSE(predicate(',')) << "the count goes past n";
}

}  // namespace string_parser_test
