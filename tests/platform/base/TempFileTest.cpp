// Temporary files: created new under a name of their template, for their
// owner alone.

#include "platform/base/CYulFile.h"
#include "platform/base/CYulUTFOSAPI.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include <set>
#include <string>

namespace temp_file_test {

TEST(TempFile, EachCallCreatesItsOwnFile) {
    TempDir dir;
    std::set<std::string> names;
    for (int k = 0; k < 20; ++k) {
        std::string name;
        CYulFile file;
        ASSERT_FALSE(CYulUTFOSAPI::mktemp(name, dir.file("SNPXXXXXX"), file).IsError());
        EXPECT_EQ(name.rfind(dir.file("SNP"), 0), 0u) << name;
        EXPECT_EQ(name.size(), dir.file("SNPXXXXXX").size());
        ASSERT_FALSE(file.Write("x", 1, nullptr).IsError());
        EXPECT_FALSE(file.Close().IsError());
        struct stat status {};
        ASSERT_EQ(lstat(name.c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_EQ(status.st_size, 1);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 20u);
}

TEST(TempFile, RefusesATemplateWithoutItsSuffixOrFolder) {
    TempDir dir;
    for (const std::string& templ : {dir.file("SNP"), dir.file("SNPXXXXX"), dir.file("missing/SNPXXXXXX")}) {
        SCOPED_TRACE(templ);
        std::string name = "unchanged";
        CYulFile file;
        EXPECT_TRUE(CYulUTFOSAPI::mktemp(name, templ, file).IsError());
        EXPECT_EQ(name, "unchanged");
    }
    // A folder that is not there is said so at once, not taken for a run of taken names.
    std::string name;
    CYulFile file;
    EXPECT_EQ(CYulUTFOSAPI::mktemp(name, dir.file("missing/SNPXXXXXX"), file).GetErrorCode() & 0x7FFFFFFFu,
              static_cast<unsigned>(ENOENT));
}

}  // namespace temp_file_test
