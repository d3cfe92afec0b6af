#include "platform/log/EvDebug.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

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

namespace ev_debug_test {
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(EvDebug, BufferedLinesReachTheFileWithAnErrorOrAFlush) {
    TempDir dir;
    const std::string path = (dir.path() / "log" / "EvAppMgr.log").string();
    const int level = EvDebug::level();
    EvDebug::configure(path, 5);
    EvDebug::DebugLvl("tag", 3, "first");
    EvDebug::Error("tag", "second");
    EXPECT_NE(fileText(path).find("first"), std::string::npos);
    EXPECT_NE(fileText(path).find("second"), std::string::npos);
    EvDebug::Debug("tag", "third");
    { EvDebugFlushGuard endOfRequest; }
    EXPECT_NE(fileText(path).find("third"), std::string::npos);
    EvDebug::configure("log/EvAppMgr.log", level);
}

}  // namespace ev_debug_test
