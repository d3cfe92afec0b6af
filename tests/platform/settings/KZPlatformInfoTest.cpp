#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kz_platform_info_test {

class KZPlatformInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = KZPlatformInfo::settingsFile();
        const std::string file = m_dir.file("platform.ini");
        std::ofstream(file) << "; local settings\n"
                               "[Base]\n"
                               "  dOMBRELTEMPDIR =  /var/tmp/rz  \n"
                               "nBig=4294967297\n"
                               "nHex=0x1F\n"
                               "nNegative=-1\n"
                               "nWord=twelve\n"
                               "bOn=Yes\n"
                               "bOff=0\n"
                               "bOdd=maybe\n"
                               "sEmpty=\n"
                               "# comment = not a value\n"
                               "[Other]\n"
                               "dOMBRELTEMPDIR=/elsewhere\n";
        KZPlatformInfo::setSettingsFile(file);
    }
    void TearDown() override { KZPlatformInfo::setSettingsFile(m_previous); }

    TempDir m_dir;
    std::string m_previous;
    KZPlatformInfo m_info;
};

TEST_F(KZPlatformInfoTest, ReadsTexts) {
    std::string text = "kept";
    EXPECT_EQ(m_info.getString("Base", "dOMBRELTEMPDIR", text), 1);
    EXPECT_EQ(text, "/var/tmp/rz");
    EXPECT_EQ(m_info.getString("base", "domBrelTempDir", text), 1) << "names compare without case";
    EXPECT_EQ(m_info.getString("Other", "dOMBRELTEMPDIR", text), 1);
    EXPECT_EQ(text, "/elsewhere");
    EXPECT_EQ(m_info.getString("Base", "sEmpty", text), 1);
    EXPECT_EQ(text, "");
    text = "kept";
    EXPECT_EQ(m_info.getString("Base", "comment", text), 0);
    EXPECT_EQ(m_info.getString("Missing", "dOMBRELTEMPDIR", text), 0);
    EXPECT_EQ(text, "kept");

    char buffer[12];
    unsigned long capacity = sizeof buffer;
    EXPECT_EQ(m_info.getString("Base", "dOMBRELTEMPDIR", buffer, &capacity), 1);
    EXPECT_STREQ(buffer, "/var/tmp/rz");
    EXPECT_EQ(capacity, 11u);
    capacity = 11;
    EXPECT_EQ(m_info.getString("Base", "dOMBRELTEMPDIR", buffer, &capacity), 0) << "no room for the terminator";
}

TEST_F(KZPlatformInfoTest, ReadsNumbers) {
    unsigned long wide = 0;
    EXPECT_EQ(m_info.getNumber("Base", "nBig", &wide), 1);
    EXPECT_EQ(wide, 4294967297ul);
    int narrow = 5;
    EXPECT_EQ(m_info.getNumber("Base", "nBig", &narrow), 1);
    EXPECT_EQ(narrow, 1) << "low 32 bits";
    unsigned int hex = 0;
    EXPECT_EQ(m_info.getNumber("Base", "nHex", &hex), 1);
    EXPECT_EQ(hex, 31u);
    EXPECT_EQ(m_info.getNumber("Base", "nNegative", &narrow), 1);
    EXPECT_EQ(narrow, -1);
    narrow = 5;
    EXPECT_EQ(m_info.getNumber("Base", "nWord", &narrow), 0);
    EXPECT_EQ(m_info.getNumber("Base", "absent", &narrow), 0);
    EXPECT_EQ(narrow, 5) << "untouched when not read";
}

TEST_F(KZPlatformInfoTest, ReadsFlags) {
    bool flag = false;
    EXPECT_EQ(m_info.getBoolean("Base", "bOn", &flag), 1);
    EXPECT_TRUE(flag);
    EXPECT_EQ(m_info.getBoolean("Base", "bOff", &flag), 1);
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_EQ(m_info.getBoolean("Base", "bOdd", &flag), 0);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(m_info.IsCloudLaptopClient());
}

TEST_F(KZPlatformInfoTest, MissingFileReadsNothing) {
    KZPlatformInfo::setSettingsFile(m_dir.file("absent.ini"));
    std::string text;
    EXPECT_EQ(m_info.getString("Base", "dOMBRELTEMPDIR", text), 0);
}

TEST_F(KZPlatformInfoTest, DeletesOneValueOfItsSection) {
    EXPECT_TRUE(m_info.deleteField("base", "DOMBRELTEMPDIR")) << "names compare without case";
    std::string text;
    EXPECT_EQ(m_info.getString("Base", "dOMBRELTEMPDIR", text), 0);
    EXPECT_EQ(m_info.getString("Other", "dOMBRELTEMPDIR", text), 1) << "another section keeps its value";
    EXPECT_EQ(text, "/elsewhere");
    EXPECT_EQ(m_info.getString("Base", "nHex", text), 1);
    EXPECT_EQ(text, "0x1F");
    for (const auto& [key, name] :
         {std::pair{"Base", "dOMBRELTEMPDIR"}, std::pair{"Missing", "nHex"}, std::pair{"Base", "comment"}}) {
        SCOPED_TRACE(std::string(key) + "/" + name);
        EXPECT_FALSE(m_info.deleteField(key, name));
    }
}

// A rewritten file may hold stored passwords: it is the owner's alone,
// whatever the umask and the mode it had.
TEST_F(KZPlatformInfoTest, ARewrittenFileIsTheOwnersAlone) {
    const std::string file = KZPlatformInfo::settingsFile();
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    const mode_t previous = ::umask(0);
    const int rc = m_info.setString("SoftwareCache", "pACCESS", "stored-form");
    ::umask(previous);
    ASSERT_EQ(rc, 0);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    std::string text;
    EXPECT_EQ(m_info.getString("SoftwareCache", "pACCESS", text), 1);
    EXPECT_EQ(text, "stored-form");
    EXPECT_EQ(m_info.getString("Base", "nHex", text), 1) << "the other values stay";
}

TEST_F(KZPlatformInfoTest, ConcurrentRewritesKeepEachOthersChanges) {
    constexpr int kThreads = 4, kEach = 12;
    {
        std::ofstream file(m_dir.file("platform.ini"));
        file << "[Reports]\n";
        for (int n = 0; n < kThreads * kEach; ++n) file << "nRetry" << n << " = " << n << "\n";
    }
    std::vector<std::thread> threads;
    std::atomic<int> deleted{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int n = t * kEach; n < (t + 1) * kEach; ++n) {
                if (KZPlatformInfo().deleteField("Reports", ("nRetry" + std::to_string(n)).c_str())) ++deleted;
                KZPlatformInfo().setNumber("Added", ("nKept" + std::to_string(n)).c_str(), n);
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(deleted.load(), kThreads * kEach);
    std::string text;
    for (int n = 0; n < kThreads * kEach; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(m_info.getString("Reports", ("nRetry" + std::to_string(n)).c_str(), text), 0);
        EXPECT_EQ(m_info.getString("Added", ("nKept" + std::to_string(n)).c_str(), text), 1);
    }
}

TEST_F(KZPlatformInfoTest, Focus) {
    KZPlatformInfo info;
    EXPECT_STREQ(info.getFocus(), KZPI_Focus::getFocus());
    EXPECT_EQ(info.setFocus("Instance002"), 1);
    EXPECT_STREQ(info.getFocus(), "Instance002");
    EXPECT_EQ(info.setFocus(""), 0);
    EXPECT_EQ(info.setFocus(nullptr), 0);
    EXPECT_STREQ(info.getFocus(), "Instance002");

    const char* before = KZPI_Focus::getFocus();
    const std::string saved = before;
    KZPI_Focus::setFocus("Instance009");
    EXPECT_STREQ(KZPI_Focus::getFocus(), "Instance009");
    EXPECT_STREQ(before, saved.c_str()) << "earlier pointers stay valid";
    KZPI_Focus::setFocus(saved.c_str());
}

}  // namespace kz_platform_info_test
