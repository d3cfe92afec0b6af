// KZFile's buffered writes, appends and reads, its refusals, and the folder
// calls of FXFile that working folders are made and removed with.

#include "platform/base/FXFile.h"
#include "platform/base/KZFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace kz_file_test {

// Reads until a call delivers 0 bytes, which marks the end of the file; the count starts at 1 only
// to enter the loop. Just the bytes delivered are appended, as a short read leaves older data in
// the rest of the chunk. A failed check does not leave the loop, so its end relies on the count
// being 0 then too.
std::string readAll(KZFile& file, size_t chunk) {
    std::string data(chunk, '\0'), all;
    for (size_t got = 1; got > 0;) {
        EXPECT_EQ(file.read(&data[0], chunk, got), 0);
        all.append(data, 0, got);
    }
    return all;
}

TEST(KZFileTest, WritesAreBufferedUntilFlushedAndAppendAtTheEnd) {
    TempDir dir;
    const std::string path = dir.file("page.html");
    KZFile out;
    ASSERT_EQ(out.open(path, KZFile::kReadWrite), 0);
    ASSERT_EQ(out.write("first", 5), 0);
    EXPECT_EQ(readFile(path), "") << "nothing written before the flush";
    ASSERT_EQ(out.bufWriteFlush(), 0);
    EXPECT_EQ(readFile(path), "first");
    ASSERT_EQ(out.close(), 0);
    // A file made by opening it is readable and writable by its owner alone.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    KZFile again;
    ASSERT_EQ(again.open(path, KZFile::kReadWrite), 0);
    // Opening for writing keeps the content, so the seek is what puts the new text after "first"
    // instead of over it.
    ASSERT_EQ(again.seek(0, KZFile::kFromEnd), 0);
    const std::string large(200000, 'x');
    ASSERT_EQ(again.write(large.data(), large.size()), 0);
    // No flush is called here: closing must write out what is still buffered.
    ASSERT_EQ(again.close(), 0);

    KZFile in;
    ASSERT_EQ(in.open(path, KZFile::kRead), 0);
    // The file holds 5 + 200000 bytes, so one chunk of 102400 cannot take it all and the reads
    // have to continue where the last one stopped.
    EXPECT_EQ(readAll(in, 102400), "first" + large);
}

TEST(KZFileTest, Refusals) {
    TempDir dir;
    std::ofstream(dir.file("target")) << "kept";
    std::filesystem::create_symlink(dir.file("target"), dir.file("link"));
    struct Case {
        const char* name;
        std::string path;
        int mode;
        int error;
    };
    // Each row has one reason to fail. The link points to a file that exists, so only its being a
    // link can refuse it, and a name of 300 characters is over the usual limit of 255.
    const Case cases[] = {
        {"a missing file for reading", dir.file("absent"), KZFile::kRead, ENOENT},
        {"a link", dir.file("link"), KZFile::kReadWrite, ELOOP},
        {"a mode of no meaning", dir.file("target"), 1, EINVAL},
        {"a name too long", dir.file(std::string(300, 'n')), KZFile::kReadWrite, ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KZFile file;
        EXPECT_EQ(file.open(c.path, c.mode), c.error);
        // After a refused open the object has no file, so reads and writes answer EBADF. The read
        // also sets the count to 0, replacing the 7.
        size_t got = 7;
        char byte;
        EXPECT_EQ(file.read(&byte, 1, got), EBADF);
        EXPECT_EQ(got, 0u);
        EXPECT_EQ(file.write("x", 1), EBADF);
    }
    // The link and the bad mode both led to this file, and neither attempt may have emptied it.
    EXPECT_EQ(readFile(dir.file("target")), "kept");
}

TEST(KZFileTest, FoldersAreMadePrivateAndRemovedWithoutFollowingLinks) {
    TempDir dir;
    const std::string folder = dir.file("work");
    ASSERT_FALSE(FXFile::CreateFolder(folder).IsError());
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_TRUE(FXFile::CreateFolder(folder).IsError()) << "an existing folder";
    EXPECT_TRUE(FXFile::CreateFolder(dir.file("absent/work")).IsError()) << "a missing parent";

    std::filesystem::create_directories(dir.file("outside"));
    std::ofstream(dir.file("outside/keep")) << "kept";
    std::filesystem::create_directories(folder + "/inner");
    std::ofstream(folder + "/inner/file") << "gone";
    // This link leads out of the tree being removed. Removal must delete the link itself, since
    // going through it would delete "keep".
    std::filesystem::create_directory_symlink(dir.file("outside"), folder + "/inner/link");
    ASSERT_FALSE(FXFile::RemoveFolder(folder, 113).IsError());
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(readFile(dir.file("outside/keep")), "kept");

    // Here the path to remove is itself a link: the link goes, and the folder it points to stays
    // whole.
    std::filesystem::create_directory_symlink(dir.file("outside"), folder);
    ASSERT_FALSE(FXFile::RemoveFolder(folder, 113).IsError()) << "a link in the folder's place";
    EXPECT_FALSE(std::filesystem::is_symlink(folder));
    EXPECT_EQ(readFile(dir.file("outside/keep")), "kept");

    EXPECT_FALSE(FXFile::RemoveFile(dir.file("outside/keep")).IsError());
    EXPECT_TRUE(FXFile::RemoveFile(dir.file("outside/keep")).IsError()) << "removed already";
}

}  // namespace kz_file_test
