// The built-in default password comes from the deployment's settings, in its
// stored form only.

#include "platform/settings/DefaultPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace default_password_test {

class DefaultPassword : public ::testing::Test {
protected:
    void SetUp() override { m_previous = KZPlatformInfo::settingsFile(); }
    void TearDown() override { KZPlatformInfo::setSettingsFile(m_previous); }
    void settings(const std::string& text) {
        const std::string file = m_dir.file("platform.ini");
        std::ofstream(file) << text;
        KZPlatformInfo::setSettingsFile(file);
    }
    TempDir m_dir;
    std::string m_previous;
};

TEST_F(DefaultPassword, OnlyAStoredFormOfTheSettingIsTaken) {
    const std::string stored = std::string(48, 'a') + "0";
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {"[Base]\nsDefaultPassword = " + stored + "\n", stored},
        {"[Base]\n", ""},
        {"[Base]\nsDefaultPassword = " + stored.substr(1) + "\n", ""},
        {"[Base]\nsDefaultPassword = " + std::string(48, 'A') + "0\n", ""},
    };
    for (const Case& c : cases) {
        settings(c.text);
        EXPECT_EQ(DEFAULTPWD(), c.expected) << c.text;
    }
}

}  // namespace default_password_test
