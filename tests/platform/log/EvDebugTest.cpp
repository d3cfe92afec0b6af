#include "platform/log/EvDebug.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// What `write` logs at level 1 into a file of its own, and the lines a
// capture took while it ran (none when not capturing).
struct Logged {
    std::string file;
    std::vector<EvLogLine> captured;
};

Logged logged(bool capturing, const std::function<void()>& write) {
    TempDir dir;
    const std::string path = (dir.path() / "EvAppMgr.log").string();
    const int level = EvDebug::level();
    EvDebug::configure(path, 1);
    std::optional<EvLogCapture> capture;
    if (capturing) capture.emplace();
    write();
    EvDebug::configure("log/EvAppMgr.log", level);
    return {fileText(path), capture ? capture->lines() : std::vector<EvLogLine>()};
}

// A line longer than the formatting's own room reaches the file whole, on
// one line, whether or not a capture takes it too.
TEST(EvDebug, LongLinesReachTheFileWhole) {
    const std::string longText = "[" + std::string(100000, 'x') + "]";
    for (const bool capturing : {false, true}) {
        SCOPED_TRACE(capturing ? "captured" : "not captured");
        const Logged log = logged(capturing, [&] { EvDebug::Error("tag", "long %s.", longText.c_str()); });
        const std::string line = " 1 tag long " + longText + ".\n";
        ASSERT_GE(log.file.size(), line.size());
        EXPECT_EQ(log.file.substr(log.file.size() - line.size()), line);
        EXPECT_EQ(std::count(log.file.begin(), log.file.end(), '\n'), 1);
        if (capturing) {
            ASSERT_EQ(log.captured.size(), 1u);
            EXPECT_EQ(log.captured[0].text, "long " + longText + ".");
        }
    }
}

// A line whose argument cannot be formatted (a wide character no multibyte
// text holds) says so, in the file and in a capture; an empty one stays empty.
TEST(EvDebug, UnformattableLinesSaySo) {
    const wchar_t unwritable[] = {static_cast<wchar_t>(0x110000), 0};
    for (const bool capturing : {false, true}) {
        SCOPED_TRACE(capturing ? "captured" : "not captured");
        const Logged log = logged(capturing, [&] {
            EvDebug::Error("tag", "%ls", unwritable);
            EvDebug::Error("tag", "%s", "");
        });
        EXPECT_NE(log.file.find(" 1 tag (unformattable log line)\n"), std::string::npos) << log.file;
        EXPECT_NE(log.file.find(" 1 tag \n"), std::string::npos) << log.file;
        if (capturing) {
            ASSERT_EQ(log.captured.size(), 2u);
            EXPECT_EQ(log.captured[0].text, "(unformattable log line)");
            EXPECT_EQ(log.captured[1].text, "");
        }
    }
}

// A line is kept when its level is at most the configured one, or while a
// capture takes every line.
TEST(EvDebug, WritesTellsWhichLinesAreKept) {
    TempDir dir;
    const int level = EvDebug::level();
    EvDebug::configure((dir.path() / "EvAppMgr.log").string(), 5);
    const struct {
        int level;
        bool capturing, kept;
    } cases[] = {{1, false, true}, {5, false, true}, {6, false, false}, {10, false, false}, {10, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.capturing ? ", captured" : ""));
        std::optional<EvLogCapture> capture;
        if (c.capturing) capture.emplace();
        EXPECT_EQ(EvDebug::writes(c.level), c.kept);
    }
    EvDebug::configure("log/EvAppMgr.log", level);
}

// Past its size the log moves to PATH.1 and so on, keeping as many as asked;
// every file is created for this user only, whatever the umask.
TEST(EvDebug, LogRotatesAtItsSizeAndKeepsItsFilesPrivate) {
    TempDir dir;
    const std::string path = (dir.path() / "EvAppMgr.log").string();
    const int level = EvDebug::level();
    const EvLogRotation rotation = EvDebug::rotation();
    const mode_t umask = ::umask(022);
    EvDebug::configure(path, 1);
    EvDebug::setRotation({2000, 2});
    const std::string text(100, 'x');
    for (int i = 0; i < 100; ++i) EvDebug::Error("tag", "line %d %s", i, text.c_str());
    EvDebug::flush();
    EvDebug::setRotation(rotation);
    EvDebug::configure("log/EvAppMgr.log", level);
    ::umask(umask);
    for (const std::string& file : {path, path + ".1", path + ".2"}) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
        EXPECT_LT(info.st_size, 2000 + 200) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".3"));
    EXPECT_NE(fileText(path).find("line 99 "), std::string::npos);
    EXPECT_NE(fileText(path + ".1").find(" tag line"), std::string::npos);
}

}  // namespace ev_debug_test
