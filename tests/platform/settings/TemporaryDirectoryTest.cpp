/*
 * Checks which folder the server uses for temporary files, with and without a configured one. The
 * fixture redirects the settings file and TMPDIR into a directory of the test, so both must be
 * restored afterwards. Each case prepares the file system at the expected path, asks for the
 * folder and compares the answer with what is on disk.
 */
#include "platform/settings/KZPI_Base.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace temporary_directory_test {

// An installation without "sTempDirectory": the server's temporary files go to a folder of its own in the
// system's temporary directory (here TMPDIR, a folder of the test's own).
class TemporaryDirectory : public ::testing::Test {
protected:
    // The old settings file and TMPDIR are saved before anything is replaced. The new settings
    // name no temporary directory, which leads to the fallback under TMPDIR.
    void SetUp() override {
        m_previous = KZPlatformInfo::settingsFile();
        const char* tmpdir = std::getenv("TMPDIR");
        m_tmpdir = tmpdir ? tmpdir : "";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the settings file is switched.
        std::ofstream(m_dir.file("platform.ini")) << "[Base]\ndOMBRELHOME = /opt/evappmgr\n";
        KZPlatformInfo::setSettingsFile(m_dir.file("platform.ini"));
        std::filesystem::create_directory(m_dir.file("system"));
        setenv("TMPDIR", m_dir.file("system").c_str(), 1);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile(m_previous);
        // An empty string stands for "was not set", so the variable is removed again instead of
        // being left empty.
        if (m_tmpdir.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_tmpdir.c_str(), 1);
    }
    // The expected path ends in the effective user id, which gives each user a separate folder.
    std::string own() const { return m_dir.file("system") + "/evappmgr-" + std::to_string(geteuid()); }

    TempDir m_dir;
    std::string m_previous, m_tmpdir;
};

TEST_F(TemporaryDirectory, AFolderOfTheServersOwnOrNone) {
    // The second chmod-style step in the table is needed because mkdir applies the umask and might
    // not leave mode 0777.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> before;
        bool given;
    } cases[] = {
        {"made for this user alone", [](const std::string&) {}, true},
        {"kept when it is there", [](const std::string& own) { ::mkdir(own.c_str(), 0700); }, true},
        {"refused when others may enter it",
         [](const std::string& own) {
             ::mkdir(own.c_str(), 0700);
             ::chmod(own.c_str(), 0777);
         },
         false},
        {"refused when it is a file",
         [](const std::string& own) {
             std::ofstream(own) << "not a folder";
             ::chmod(own.c_str(), 0600);
         },
         false},
        {"refused when it is a link",
         [this](const std::string& own) {
             // The link leads to a real directory, so a check that followed links would accept it.
             std::filesystem::create_directory(m_dir.file("elsewhere"));
             std::filesystem::create_directory_symlink(m_dir.file("elsewhere"), own);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. remove_all deletes a link itself, not its target.
        std::filesystem::remove_all(own());
        c.before(own());
        std::string folder;
        EXPECT_EQ(KZPI_Base().getOmbrelTempDirectory(folder), c.given);
        if (!c.given) continue;
        EXPECT_EQ(folder, own());
        struct stat status {};
        // lstat looks at the entry itself, so the mode checked is not that of a link's target.
        ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
}

// The configured path is returned without a per-user suffix. Nothing here creates it beforehand,
// so the call has to.
TEST_F(TemporaryDirectory, AConfiguredFolderIsTakenAsItIs) {
    KZPlatformInfo().setString("Base", "sTempDirectory", m_dir.file("configured"));
    std::string folder;
    ASSERT_TRUE(KZPI_Base().getOmbrelTempDirectory(folder));
    EXPECT_EQ(folder, m_dir.file("configured"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace temporary_directory_test
