// The shared property names: the settings names composed from the database
// key, the password mask and a few of the texts as the system spells them.

#include "platform/base/SharedPropertyNames.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace shared_property_names_test {

TEST(SharedPropertyNames, TheSettingsNamesExtendTheDatabaseKey) {
    EXPECT_EQ(DATABASEKEY, "OstrandDB");
    EXPECT_EQ(QZGLOBALPARAM, "OstrandDB.QzGlobalParam");
    EXPECT_EQ(CONSOLESETTINGS, "OstrandDB.Console");
    EXPECT_EQ(WEBCONSOLESETTINGS, "OstrandDB.WebConsole");
    EXPECT_EQ(ADMINCONSOLESETTINGS, "OstrandDB.AdminConsole");
    EXPECT_EQ(DBSETTINGS, "OstrandDB.Settings");
}

TEST(SharedPropertyNames, TheMaskAndTheTextsAreTheSystems) {
    EXPECT_EQ(DUMMYSTRFORENCRYPTION, std::string(8, '*'));
    EXPECT_EQ(vmFatalError, "**FatalError**");
    EXPECT_EQ(JMBackupOptypeListForBLR, "4, 14, 18, 30, 43, 59, 60, 65");
    EXPECT_EQ(_UNTIL, "_UNTIL");
    EXPECT_EQ(IBMI_DEFAULT_DR_SUBCLIENT_CONTENT, "/<DR Images>");
    ASSERT_EQ(std::size(sUnityOSTypeValues), 1u);
    EXPECT_EQ(sUnityOSTypeValues[0], "none");
}

}  // namespace shared_property_names_test
