#include "framework/BackupStreams.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseSPVersionInfo, ReadsServicePackAndSubLevel)
{
    struct Case {
        const char* version;
        int servicePack;
        int subLevel;
    };
    const Case cases[] = {
        {"11 SP20", 20, 0}, {"11 SP20a", 20, 1}, {"SP12+", 12, 0},   {"11.80.25", 80, 25},
        {"SP3 HPK2", 3, 2}, {"  ", 0, 0},        {"11", 0, 0},       {"", 0, 0},
        {"SP", 0, 0},       {"11 SP7b-", 7, 2},  {" 11 SP4 ", 4, 0},
    };
    for (const Case& c : cases) {
        int servicePack = -1, subLevel = -1;
        ParseSPVersionInfo(c.version, servicePack, subLevel);
        EXPECT_EQ(servicePack, c.servicePack) << c.version;
        EXPECT_EQ(subLevel, c.subLevel) << c.version;
    }
}

TEST(DefaultBackupStreams, AgentsThatNeedNoLookup)
{
    struct Case {
        int appType, clientId, instanceId, expected;
    };
    const Case cases[] = {
        {38, 7, 0, 4},   // TRU32 whatever the client
        {1, 0, 0, 4},    {29, -3, 0, 4},  // client-release group without a client
        {64, 7, 0, 4},   {64, 7, -1, 4},  // distributed cluster without an instance
        {134, 7, 0, -1}, {106, 7, 0, 5}, {12, 7, 0, 2}, {999, 7, 9, -1}, {0, 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getDefaultNumberofBackupStreams(c.appType, c.clientId, c.instanceId, nullptr), c.expected)
            << c.appType;
}

TEST(DefaultBackupStreams, FailedLookupsCountAsReleaseZeroAndNo)
{
    // Without a readable client the version is release 0 and the NAS and
    // non-NDMP checks answer no: four streams.
    EXPECT_EQ(getDefaultNumberofBackupStreams(1, 12345, 0, nullptr), 4);
    // An instance whose type cannot be read keeps type 0.
    EXPECT_EQ(getDefaultNumberofBackupStreams(64, 1, 12345, nullptr), 0);
    EXPECT_EQ(getDefaultNumberofBackupStreams(134, 1, 12345, nullptr), -1);
}

}  // namespace
