// The style check of CI (scripts/check-format.sh) on a small tree of its own.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace style_check_test {

struct Shell {
    int status;
    std::string output;
};

Shell shell(const std::string& command) {
    Shell result{-1, ""};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    result.status = pclose(pipe);
    return result;
}

TEST(StyleCheck, AFileClangFormatWouldChangeFails) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    const std::string source = APPMGR_SOURCE_DIR;
    std::filesystem::copy_file(source + "/.clang-format", root / ".clang-format");
    std::ofstream(root / "Good.cpp") << "int answer() { return 42; }\n";
    const std::string inRoot = "cd '" + root.string() + "' && ";
    ASSERT_EQ(shell(inRoot + "git init -q . && git add Good.cpp").status, 0);
    const std::string check = source + "/scripts/check-format.sh '" + root.string() + "'";
    Shell clean = shell(check);
    EXPECT_EQ(clean.status, 0) << clean.output;

    std::ofstream(root / "Bad.h") << "int  answer( ) ;\n";
    ASSERT_EQ(shell(inRoot + "git add Bad.h").status, 0);
    Shell planted = shell(check);
    EXPECT_NE(planted.status, 0);
    EXPECT_NE(planted.output.find("Bad.h:1"), std::string::npos) << planted.output;
}

}  // namespace style_check_test
