/*
 * Writes a settings file for each case, points the process-wide settings at it, and checks the
 * routing decision together with what it logs. The answer is true only with nCloudLaptopClient at
 * 1 and sDisableCloudCaching at 0; leaving the latter out counts as disabled.
 */
#include "framework/CloudLaptopRouting.h"

#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace cloud_laptop_routing_test {

TEST(CloudLaptopRoutingTest, DecidesFromTheSettings) {
    // Kept so that the settings can be put back at the end.
    const std::string previous = KZPlatformInfo::settingsFile();
    TempDir dir;
    const struct {
        const char* settings;
        bool expected;
        const char* logged;
    } cases[] = {
        {"[Base]\nnCloudLaptopClient=1\n", false, "AppMgr Cloud caching is disabled"},
        {"[Base]\nnCloudLaptopClient=1\n[Morvane]\nsDisableCloudCaching=0\n", true, "This is a cloud laptop client"},
        {"[Base]\nnCloudLaptopClient=0\n[Morvane]\nsDisableCloudCaching=0\n", false, nullptr},
        {"[Morvane]\nsDisableCloudCaching=0\n", false, nullptr},
        {"[Base]\nnCloudLaptopClient=1\n[Morvane]\nsDisableCloudCaching=2\n", false,
         "AppMgr Cloud caching is disabled"},
    };
    for (const auto& c : cases) {
        const std::string file = dir.file("platform.ini");
        std::ofstream(file) << c.settings;
        KZPlatformInfo::setSettingsFile(file);
        // Created anew for each case, so lines of an earlier case do not count.
        EvLogCapture capture;
        EXPECT_EQ(isCloudLaptopPlatform(), c.expected) << c.settings;
        if (c.logged) {
            EXPECT_TRUE(capture.contains(c.logged)) << c.settings;
        } else {
            // When the client flag is 0 or absent, nothing at all may be logged.
            EXPECT_TRUE(capture.lines().empty()) << c.settings;
        }
    }
    KZPlatformInfo::setSettingsFile(previous);
}

}  // namespace cloud_laptop_routing_test
