/*
 * Writes one settings file per case and checks that getOldBrowseValueFromReg reports true just
 * when UseOldBrowse in the [Kzd] section has a value that begins with y or Y.
 */
#include "framework/DirectEntries.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace old_browse_test {

// Only the first character of the setting counts.
TEST(OldBrowse, TheSettingsFirstLetterDecides) {
    struct Case {
        const char* settings;
        bool oldBrowse;
    };
    const Case cases[] = {
        {"[Kzd]\nUseOldBrowse = yes\n", true},   {"[Kzd]\nUseOldBrowse = Yes\n", true},
        {"[Kzd]\nUseOldBrowse = Y\n", true},     {"[Kzd]\nUseOldBrowse = yesterday\n", true},
        {"[Kzd]\nUseOldBrowse = no\n", false},   {"[Kzd]\nUseOldBrowse = N\n", false},
        {"[Kzd]\nUseOldBrowse =\n", false},      {"[Kzd]\nOther = yes\n", false},
        {"[Base]\nUseOldBrowse = yes\n", false},
    };
    TempDir dir;
    const std::string file = dir.file("platform.ini");
    KZPlatformInfo::setSettingsFile(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the next line reads it; opening it also drops the previous case's text.
        std::ofstream(file) << c.settings;
        EXPECT_EQ(getOldBrowseValueFromReg(), c.oldBrowse);
    }
    KZPlatformInfo::setSettingsFile("");
}

}  // namespace old_browse_test
