#include "platform/log/EvDebug.h"

#include <gtest/gtest.h>

TEST(EvDebug, LogsTextsVerbatimThroughArguments) {
    EvLogCapture capture;
    const char* hostile = "%s%n%d";
    EvDebug::Error("tag", "value [%s]", hostile);
    EvDebug::DebugLvl("tag", 7, "%d", 42);
    EvDebug::Debug("tag", "plain");
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "value [%s%n%d]");
    EXPECT_EQ(lines[0].level, 1);
    EXPECT_EQ(lines[1].level, 7);
    EXPECT_EQ(lines[1].text, "42");
    EXPECT_EQ(lines[2].level, EvDebug::kUnlevelled);
}

TEST(EvDebug, LongLinesAreNotCut) {
    EvLogCapture capture;
    std::string longText(10000, 'x');
    EvDebug::Debug("tag", "%s", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, longText);
}
