// The file of a library loaded at run time: libNAME.so in the library folder
// of the local settings, nothing for a name that is not a plain word.

#include "platform/net/CYulLibrary.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace library_name_test {

class LibraryName : public ::testing::Test {
protected:
    void write(const std::string& settings) {
        std::ofstream(m_dir.file("platform.ini")) << settings;
        KZPlatformInfo::setSettingsFile(m_dir.file("platform.ini"));
    }
    void TearDown() override { KZPlatformInfo::setSettingsFile(""); }

    TempDir m_dir;
};

TEST_F(LibraryName, IsThePlainNameInTheLibraryFolder) {
    write("[Base]\ndLIBDIR = /opt/rz/lib\n");
    struct Case {
        const char* name;
        const char* file;
    };
    for (const Case& c :
         {Case{"EvExternal", "/opt/rz/lib/libEvExternal.so"}, Case{"KZ_BZ-2", "/opt/rz/lib/libKZ_BZ-2.so"},
          Case{"../EvExternal", ""}, Case{"/tmp/x", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CYulLibrary(false).GetLibraryNameForName(c.name), c.file);
    }
}

TEST_F(LibraryName, IsEmptyWithoutALibraryFolder) {
    for (const char* settings : {"[Base]\nsClientName = cs1\n", "[Base]\ndLIBDIR =\n"}) {
        write(settings);
        EXPECT_EQ(CYulLibrary(false).GetLibraryNameForName("EvExternal"), "");
    }
}

}  // namespace library_name_test
