// Paths resolved on real files and links, then kept to their folders; the
// server's own folders are never inside. Files are then opened as they were
// checked, whatever the folders became in between, with openat2 and without
// it, and while a thread swaps a folder for a link.

#include "framework/PathConfinement.h"
#include "tests/support/ServerDb.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace path_confinement_test {

namespace fs = std::filesystem;

// Under work/: folder/ with file.txt, a link up/ to work/, a link out.txt to
// work/outside.txt, a link loop and a link to nothing; work/folderish/ shares
// the folder's name as a prefix. The key folder is work/keys.
class PathConfinement : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        root = fs::canonical(work.path()).string();
        folder = root + "/folder";
        fs::create_directories(folder);
        fs::create_directories(root + "/folderish");
        fs::create_directories(root + "/keys");
        std::ofstream(folder + "/file.txt") << "in";
        std::ofstream(root + "/outside.txt") << "out";
        fs::create_directory_symlink(root, folder + "/up");
        fs::create_symlink(root + "/outside.txt", folder + "/out.txt");
        fs::create_symlink(folder + "/loop", folder + "/loop");
        fs::create_symlink(root + "/nothing.txt", folder + "/nowhere.txt");
        setenv("KZ_KEY_DIR", (root + "/keys").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    TempDir work;  // apart from the database's folder
    std::string root, folder;
};

TEST_F(PathConfinement, PathsResolveThroughLinksAndDotsOfTheirExistingPart) {
    const struct {
        const char* what;
        std::string path, resolved;
    } cases[] = {
        {"a file as it stands", folder + "/file.txt", folder + "/file.txt"},
        {"doubled slashes and dots", folder + "//./file.txt", folder + "/file.txt"},
        {"a name that does not exist yet", folder + "/new.txt", folder + "/new.txt"},
        {"a folder that does not exist yet", folder + "/a/b.txt", folder + "/a/b.txt"},
        {"..", folder + "/../outside.txt", root + "/outside.txt"},
        {"a link to a file", folder + "/out.txt", root + "/outside.txt"},
        {"a link to a folder, then ..", folder + "/up/../x", fs::path(root).parent_path().string() + "/x"},
        {".. after a part that does not exist", folder + "/a/../file.txt", ""},
        {"a link to nothing", folder + "/nowhere.txt", ""},
        {"a link loop", folder + "/loop", ""},
        {"a name below a file", folder + "/file.txt/x", folder + "/file.txt/x"},
        {".. below a file", folder + "/file.txt/x/../y", ""},
        {"an empty path", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(resolvedPath(c.path), c.resolved) << c.what;

    const std::string here = fs::current_path().string();
    fs::current_path(folder);
    EXPECT_EQ(resolvedPath("file.txt"), folder + "/file.txt") << "relative to the working folder";
    fs::current_path(here);
}

TEST_F(PathConfinement, APathIsInsideItsFolderOnlyOnceResolved) {
    const struct {
        const char* what;
        std::string path;
        bool inside;
    } cases[] = {
        {"a file in the folder", folder + "/file.txt", true},
        {"the folder itself", folder, true},
        {"a new file below it", folder + "/a/b.txt", true},
        {"through ..", folder + "/../outside.txt", false},
        {"through a link to a file", folder + "/out.txt", false},
        {"through a linked folder", folder + "/up/outside.txt", false},
        {"a link to nothing", folder + "/nowhere.txt", false},
        {"a folder whose name starts alike", root + "/folderish/x", false},
        {"the key folder below an allowed folder", folder + "/up/keys/password.key", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!pathInside(c.path, {folder}).empty(), c.inside) << c.what;
    EXPECT_EQ(pathInside(root + "/keys/password.key", {root}), "") << "the key folder is never inside";
    EXPECT_EQ(pathInside(folder + "/file.txt", {"", root + "/folderish"}), "") << "an empty folder counts for none";
    EXPECT_EQ(pathInside(folder + "/file.txt", {root + "/folderish", folder}), folder + "/file.txt");
}

TEST_F(PathConfinement, AChosenPathMayGoAnywhereButTheServersOwnFolders) {
    EXPECT_EQ(pathOutsideServerFolders(folder + "/../outside.txt"), root + "/outside.txt");
    EXPECT_EQ(pathOutsideServerFolders(root + "/keys"), "");
    EXPECT_EQ(pathOutsideServerFolders(folder + "/up/keys/new.key"), "");
    EXPECT_EQ(pathOutsideServerFolders(dbPath()), "");
    EXPECT_EQ(pathOutsideServerFolders(tempDir().file("beside/the/database")), "");
    EXPECT_EQ(pathOutsideServerFolders(tempDir().path().string()), "");
}

std::string contentOf(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

// Swaps two names of one folder in one step (a folder and a link to another).
void exchange(const std::string& one, const std::string& other) {
    ASSERT_EQ(::renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0) << one;
}

// Has the kernel answer ENOSYS to openat2 in this process from now on; false
// when the filter cannot be set.
bool withoutOpenat2() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Under base/: the folder kept to, with file.txt, sub/secret.txt, swapped.txt,
// a FIFO and links to outside/ and to its secret; outside/ holds secret.txt
// and sub/secret.txt, and a link to it lies beside the folder. Each case
// checks a path, swaps one name for a link (and back once opened), then opens
// what was checked; the answer names the cases whose opening differs.
std::vector<std::string> openingsAfterAChange(const std::string& base) {
    const std::string folder = base + "/folder", outside = base + "/outside";
    fs::create_directories(folder + "/sub");
    fs::create_directories(outside + "/sub");
    for (const std::string& file : {folder + "/file.txt", folder + "/swapped.txt", folder + "/sub/secret.txt"})
        std::ofstream(file) << "in";
    for (const std::string& file : {outside + "/secret.txt", outside + "/sub/secret.txt"}) std::ofstream(file) << "out";
    fs::create_directory_symlink(outside, base + "/link-to-outside");
    fs::create_directory_symlink(outside, folder + "/link-to-outside");
    fs::create_symlink(outside + "/secret.txt", folder + "/link-to-secret");
    ::mkfifo((folder + "/fifo").c_str(), 0600);
    const auto swapping = [](const std::string& one, const std::string& other) {
        return [=] { exchange(one, other); };
    };
    const auto swapSub = swapping(folder + "/sub", folder + "/link-to-outside");
    const auto swapFile = swapping(folder + "/swapped.txt", folder + "/link-to-secret");
    const auto swapFolder = swapping(folder, base + "/link-to-outside");
    const struct {
        const char* what;
        std::string path;
        std::function<void()> swap;
        FileUse use;
        bool opens;
    } cases[] = {
        {"a file as it was checked", "/file.txt", nullptr, FileUse::read, true},
        {"a new file", "/new.txt", nullptr, FileUse::createNew, true},
        {"a name that exists, made new", "/file.txt", nullptr, FileUse::createNew, false},
        {"a FIFO, read", "/fifo", nullptr, FileUse::read, false},
        {"a FIFO, written", "/fifo", nullptr, FileUse::replace, false},
        {"a folder", "/sub", nullptr, FileUse::read, false},
        {"a folder on the way swapped for a link", "/sub/secret.txt", swapSub, FileUse::read, false},
        {"a folder on the way swapped, written", "/sub/secret.txt", swapSub, FileUse::replace, false},
        {"the file swapped for a link", "/swapped.txt", swapFile, FileUse::read, false},
        {"the file swapped, written", "/swapped.txt", swapFile, FileUse::replace, false},
        {"the checked folder swapped for a link", "/sub/secret.txt", swapFolder, FileUse::read, false},
    };
    std::vector<std::string> differing;
    for (const auto& c : cases) {
        const std::string checked = pathInside(folder + c.path, {folder});
        if (checked.empty()) differing.push_back(std::string(c.what) + ": not inside when checked");
        if (c.swap) c.swap();
        if (openBelow(folder, checked, c.use).isOpen() != c.opens) differing.push_back(c.what);
        if (c.swap) c.swap();
    }
    if (openBelow(folder, folder + "/sub/../file.txt", FileUse::read).isOpen()) differing.push_back("a ..");
    if (openBelow(folder, base + "/file.txt", FileUse::read).isOpen()) differing.push_back("a path outside");
    for (const std::string& file : {outside + "/secret.txt", outside + "/sub/secret.txt"})
        if (contentOf(file) != "out") differing.push_back(file + " changed");
    return differing;
}

TEST_F(PathConfinement, AFileIsOpenedAsItWasCheckedWhateverItsFolderBecameSince) {
    EXPECT_EQ(openingsAfterAChange(root + "/with"), std::vector<std::string>());
    // The walk one folder at a time, where the kernel has no openat2.
    EXPECT_EXIT(
        {
            if (!withoutOpenat2()) {
                std::fprintf(stderr, "no seccomp filter\n");
                std::_Exit(2);
            }
            const std::vector<std::string> differing = openingsAfterAChange(root + "/without");
            for (const std::string& what : differing) std::fprintf(stderr, "%s\n", what.c_str());
            std::_Exit(differing.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(PathConfinement, AFileIsReadWholeReplacedAndMadeThroughItsFolder) {
    ConfinedFile read = openInside(folder + "/file.txt", {folder}, FileUse::read);
    std::string content;
    ASSERT_TRUE(read.isOpen());
    EXPECT_TRUE(read.readAll(content));
    EXPECT_EQ(content, "in");
    EXPECT_EQ(read.facts().st_size, 2);

    std::ofstream(folder + "/old.txt") << "a longer old text";
    ConfinedFile replaced = openInside(folder + "/old.txt", {folder}, FileUse::replace);
    ASSERT_TRUE(replaced.isOpen());
    EXPECT_TRUE(replaced.writeAndClose("new"));
    EXPECT_EQ(contentOf(folder + "/old.txt"), "new");

    ConfinedFile made = openInside(folder + "/made.txt", {folder}, FileUse::createNew, 0640);
    ASSERT_TRUE(made.isOpen());
    EXPECT_EQ(made.facts().st_mode & 0777 & ~0640, 0u);
    EXPECT_TRUE(made.writeAndClose("made"));
    made.discard();
    EXPECT_FALSE(fs::exists(folder + "/made.txt")) << "discarded by its name in its folder";

    EXPECT_FALSE(openInside(folder + "/out.txt", {folder}, FileUse::read).isOpen()) << "a link out";
    EXPECT_FALSE(openInside(folder + "/../outside.txt", {folder}, FileUse::read).isOpen()) << "a ..";
    EXPECT_FALSE(openInside(root + "/keys/new.key", {root}, FileUse::createNew).isOpen()) << "the key folder";
    EXPECT_FALSE(openOutsideServerFolders(root + "/keys/new.key", FileUse::createNew).isOpen());
    EXPECT_FALSE(fs::exists(root + "/keys/new.key"));
    ConfinedFile chosen = openOutsideServerFolders(folder + "/up/chosen.txt", FileUse::createNew);
    EXPECT_TRUE(chosen.isOpen()) << "a chosen place may lie through a link";
    EXPECT_TRUE(fs::exists(root + "/chosen.txt"));
}

// A thread swaps a folder below the kept one with a link to a folder outside
// holding a key file, while files below it are written and read: nothing
// written or read outside, the key file intact.
TEST_F(PathConfinement, AFolderSwappedForALinkWhileFilesAreOpenedKeepsThemInside) {
    const std::string outside = root + "/elsewhere", key(32, 'K');
    fs::create_directories(folder + "/export");
    fs::create_directories(outside);
    std::ofstream(outside + "/password.key") << key;
    fs::create_directory_symlink(outside, folder + "/swap");
    std::atomic<bool> done{false};
    std::thread swapper([&] {
        while (!done) exchange(folder + "/export", folder + "/swap");
    });
    bool readTheKey = false;
    for (int k = 0; k < 300; ++k) {
        const std::string path = folder + "/export/password.key";
        if (ConfinedFile file = openInside(path, {folder}, FileUse::replace); file.isOpen())
            file.writeAndClose("written " + std::to_string(k));
        std::string content;
        if (ConfinedFile file = openInside(path, {folder}, FileUse::read); file.isOpen() && file.readAll(content))
            readTheKey = readTheKey || content == key;
    }
    done = true;
    swapper.join();
    EXPECT_FALSE(readTheKey);
    EXPECT_EQ(contentOf(outside + "/password.key"), key);
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1) << "nothing made outside";
}

}  // namespace path_confinement_test
