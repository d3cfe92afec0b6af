/*
 * Exercises path joining, file status, directory searches and child processes against real files
 * and programs. File status is fetched on the first question and then kept until the object is set
 * anew, and a directory search fills the same kind of object for each entry it finds. Searches
 * come in two forms, one answering with a handle and one with an error value. A process object is
 * started, waited for, and holds no process once a wait has succeeded.
 */
#include "platform/base/FXFile.h"
#include "platform/base/FXPath.h"
#include "platform/base/KzProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <fstream>
#include <set>

namespace files_and_processes_test {

TEST(FilesAndProcessesTest, PathJoining) {
    // One delimiter stands between the parts, whether neither, one or both sides bring it. An
    // empty path takes the component as it is, so "b" stays relative, and "/" as a component only
    // ensures a trailing delimiter.
    const struct {
        const char* path;
        const char* component;
        const char* expected;
    } cases[] = {{"/a", "b", "/a/b"}, {"/a/", "b", "/a/b"}, {"/a/", "/b", "/a/b"}, {"/a", "/b", "/a/b"},
                 {"", "b", "b"},      {"/a", "/", "/a/"},   {"/a/", "/", "/a/"}};
    for (const auto& c : cases) {
        std::string path = c.path;
        EXPECT_FALSE(FXPath::Append(path, c.component, 0).IsError());
        EXPECT_EQ(path, c.expected) << c.path << " + " << c.component;
    }
    std::string path = "/x/y";
    EXPECT_FALSE(FXPath::AppendTrailingDelimiter(path).IsError());
    EXPECT_EQ(path, "/x/y/");
    EXPECT_FALSE(FXPath::RemoveTrailingDelimiter(path).IsError());
    EXPECT_EQ(path, "/x/y");
}

TEST(FilesAndProcessesTest, FileStatusIsLookedUpOnceOnDemand) {
    TempDir dir;
    std::ofstream(dir.file("data.txt")) << "12345";
    FXFile::CFileData data;
    // The state is 0 before any lookup, 1 after one that worked and -1 after one that failed.
    EXPECT_EQ(data.statusState(), 0);
    data.set(dir.path().string(), "data.txt", FXFile::CFileData::kDirectoryAndName);
    EXPECT_EQ(data.getSize(), 5);
    EXPECT_EQ(data.statusState(), 1);
    EXPECT_TRUE(S_ISREG(data.getAttributes()));

    // The file grows to 8 bytes on disk, yet the object keeps answering 5 from its first lookup.
    std::ofstream(dir.file("data.txt"), std::ios::app) << "678";
    EXPECT_EQ(data.getSize(), 5) << "looked up once";
    EXPECT_GT(data.getLastWriteTime().AsUnixTime(), 1600000000);
    EXPECT_FALSE(data.getCreationTime().IsClear());

    // Setting the object again drops the kept status, even for the same file, so the size is now
    // read as 5 + 3 = 8. In this mode the name is the whole path and the folder is left empty.
    data.set("", dir.file("data.txt"), FXFile::CFileData::kNameIsPath);
    EXPECT_EQ(data.getSize(), 8);
}

TEST(FilesAndProcessesTest, LinkIsMeasuredItselfAndFailuresAreKept) {
    TempDir dir;
    // The target does not exist, so following the link would fail. The size of a link is the
    // length of the path it holds.
    const std::string target = dir.file("nowhere/at/all");
    ASSERT_EQ(symlink(target.c_str(), dir.file("dangling").c_str()), 0);
    FXFile::CFileData link;
    link.set(dir.path().string(), "dangling", FXFile::CFileData::kDirectoryAndName);
    EXPECT_EQ(link.getSize(), static_cast<int64_t>(target.size()));
    EXPECT_TRUE(S_ISLNK(link.getAttributes()));

    FXFile::CFileData missing;
    missing.set(dir.path().string(), "missing", FXFile::CFileData::kDirectoryAndName);
    EXPECT_EQ(missing.getSize(), 0);
    EXPECT_EQ(missing.getAttributes(), 0u);
    EXPECT_TRUE(missing.getLastWriteTime().IsClear());
    EXPECT_EQ(missing.statusState(), -1);
    EXPECT_EQ(missing.lastError(), ENOENT);
    // A failure is kept as a success is: the file exists from here on, but the object still
    // answers from the failed lookup.
    std::ofstream(dir.file("missing")) << "now";
    EXPECT_EQ(missing.getSize(), 0) << "a failed lookup is not repeated";
}

TEST(FilesAndProcessesTest, PathExistence) {
    TempDir dir;
    std::ofstream(dir.file("file")) << "x";
    ASSERT_EQ(symlink("missing", dir.file("dangling").c_str()), 0);
    // Unlike the file status above, this question follows links, so a dangling one counts as
    // absent. A path below a regular file is also just absent.
    const struct {
        std::string path;
        bool exists;
    } cases[] = {{dir.path().string(), true},          {dir.file("file"), true},      {dir.file("absent"), false},
                 {dir.file("file") + "/below", false}, {dir.file("dangling"), false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(FXPath::DoesPathExist(c.path), c.exists) << c.path;
}

TEST(FilesAndProcessesTest, DirectorySearch) {
    TempDir dir;
    // Each file holds its own name, so its size must equal the length of its name, 5 for "three".
    // This ties the status to the entry found, whatever order the directory lists them in.
    for (const char* name : {"one", "two", "three"}) std::ofstream(dir.file(name)) << name;
    std::set<std::string> names;
    FXFile::CFileData data;
    auto_find_handle handle(FXFile::KZFindFirstFile(dir.path().string(), data));
    ASSERT_TRUE(handle.valid());
    do {
        names.insert(data.getFileNameAsString());
        EXPECT_EQ(data.getSize(), static_cast<int64_t>(data.getFileNameAsString().size()));
    } while (FXFile::KZFindNextFile(handle.get(), data));
    EXPECT_EQ(names, (std::set<std::string>{"one", "two", "three"}));
    handle.reset();
    EXPECT_FALSE(handle.valid());
    EXPECT_FALSE(_dac_is_valid_find_handle_wrapper(handle.get()));

    TempDir empty;
    // A null handle stands both for a folder with no entries and for one that is absent; the
    // entries "." and ".." are not reported.
    EXPECT_EQ(FXFile::KZFindFirstFile(empty.path().string(), data), nullptr);
    EXPECT_EQ(FXFile::KZFindFirstFile(empty.file("absent"), data), nullptr);
    auto_find_handle none;
    none.reset(nullptr);  // closes nothing
}

TEST(FilesAndProcessesTest, PatternsMatchAsOnTheOriginalPlatform) {
    // "*.*" matches names without a dot too, "?" takes exactly one character, and case counts.
    // "*.txt" still needs its dot, so "notes" does not match.
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {{"*.*", "Windows", true},  {"*.*", "SP10", true},  {"*.*", "notes.txt", true},
                 {"*", "SP9", true},        {"SP*", "SP10", true},  {"SP*", "Updates", false},
                 {"SP?", "SP9", true},      {"SP?", "SP10", false}, {"*.txt", "notes.txt", true},
                 {"*.txt", "notes", false}, {"SP10", "SP10", true}, {"sp10", "SP10", false}};
    for (const auto& c : cases)
        EXPECT_EQ(FXFile::MatchesPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(FilesAndProcessesTest, SearchByPattern) {
    TempDir dir;
    for (const char* name : {"Windows", "SP10", "notes.txt"}) std::ofstream(dir.file(name)) << name;
    std::set<std::string> names;
    FXFile::CFileData data;
    auto_find_handle handle;
    // The end of the listing arrives as an error value, which is what stops this loop; it does not
    // close the handle.
    for (CYulError result = FXFile::KZFindFirstFile(handle, dir.file("*.*"), data); !result.IsError();
         result = FXFile::KZFindNextFile(handle, data))
        names.insert(data.getFileNameAsString());
    EXPECT_EQ(names, (std::set<std::string>{"Windows", "SP10", "notes.txt"}));
    EXPECT_TRUE(handle.valid());

    // The handle still open from the finished search is passed in again and serves the new one.
    CYulError txt = FXFile::KZFindFirstFile(handle, dir.file("*.txt"), data);
    ASSERT_FALSE(txt.IsError());
    EXPECT_EQ(data.getFileNameAsString(), "notes.txt");
    EXPECT_TRUE(FXFile::KZFindNextFile(handle, data).IsError());

    EXPECT_TRUE(FXFile::KZFindFirstFile(handle, dir.file("*.doc"), data).IsError());
    EXPECT_TRUE(handle.valid());  // the folder was searched: nothing matched
    // A folder that cannot be searched leaves the handle invalid, and asking for the next entry
    // then answers with an error.
    EXPECT_TRUE(FXFile::KZFindFirstFile(handle, dir.file("absent/*.*"), data).IsError());
    EXPECT_FALSE(handle.valid());
    EXPECT_TRUE(FXFile::KZFindNextFile(handle, data).IsError());
}

TEST(FilesAndProcessesTest, ArgumentsAreSplitWithoutAShell) {
    using List = std::vector<std::string>;
    // Quotes and backslashes keep blanks inside an argument, and "" gives an empty one. Characters
    // special to a shell are plain text, so "$(rm" is simply the first word.
    EXPECT_EQ(KzProcess::SplitArguments("a  b\tc"), (List{"a", "b", "c"}));
    EXPECT_EQ(KzProcess::SplitArguments("\"two words\" x\\ y \"\""), (List{"two words", "x y", ""}));
    EXPECT_EQ(KzProcess::SplitArguments("$(rm -rf /); echo"), (List{"$(rm", "-rf", "/);", "echo"}));
    EXPECT_EQ(KzProcess::SplitArguments(nullptr), List{});
}

TEST(FilesAndProcessesTest, StartAndWait) {
    KzProcess process;
    char error[64] = "untouched";
    // The quotes keep "exit 7" together as the one argument that -c takes as its script.
    ASSERT_TRUE(process.StartProcess("/bin/sh", "-c \"exit 7\"", error, sizeof error, 1));
    int exitCode = -1;
    ASSERT_TRUE(process.WaitForProcessToEnd(exitCode, error, sizeof error, 0));
    EXPECT_EQ(exitCode, 7);
    EXPECT_STREQ(error, "untouched") << "success leaves the buffer alone";

    // The first wait has already collected the exit status, so a second has no process to wait
    // for.
    EXPECT_FALSE(process.WaitForProcessToEnd(exitCode, error, sizeof error, 0));
    EXPECT_STREQ(error, "no process was started");
}

TEST(FilesAndProcessesTest, FailureTextIsCutToTheBuffer) {
    KzProcess process;
    char error[8];
    // Filling the buffer leaves no terminator in it, so the length below proves that one was
    // written: 7 characters and the zero fill its 8 bytes.
    std::memset(error, 'x', sizeof error);
    EXPECT_FALSE(process.StartProcess("/no/such/program", "", error, sizeof error, 0));
    EXPECT_EQ(std::strlen(error), sizeof error - 1);
    EXPECT_STREQ(error, "cannot ");
}

TEST(FilesAndProcessesTest, WaitTimesOutAndLeavesTheProcessRunning) {
    KzProcess process;
    ASSERT_TRUE(process.StartProcess("sleep", "30", static_cast<std::string*>(nullptr), 0));
    std::string error;
    int exitCode = -1;
    EXPECT_FALSE(process.WaitForProcessToEnd(&exitCode, &error, 1));
    EXPECT_EQ(error, "the process did not end within 1 seconds");
    // A kill that succeeds shows that the timed-out wait neither ended the process nor forgot its
    // number. Death by a signal is then reported as 128 plus the signal, here 128 + 9 = 137.
    ASSERT_EQ(kill(process.pid(), SIGKILL), 0);
    ASSERT_TRUE(process.WaitForProcessToEnd(&exitCode, &error, 0));
    EXPECT_EQ(exitCode, 128 + SIGKILL);
}

}  // namespace files_and_processes_test
