// Paths resolved on real files and links, then kept to their folders; the
// server's own folders are never inside.

#include "framework/PathConfinement.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace path_confinement_test
