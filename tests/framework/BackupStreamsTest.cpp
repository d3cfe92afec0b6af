#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "framework/BackupStreams.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

namespace backup_streams_test {

TEST(ParseSPVersionInfo, ReadsServicePackAndSubLevel) {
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

TEST(DefaultBackupStreams, AgentsThatNeedNoLookup) {
    struct Case {
        int appType, clientId, instanceId, expected;
    };
    const Case cases[] = {
        {38, 7, 0, 4},                    // TRU32 whatever the client
        {1, 0, 0, 4},    {29, -3, 0, 4},  // client-release group without a client
        {64, 7, 0, 4},   {64, 7, -1, 4},  // distributed cluster without an instance
        {134, 7, 0, -1}, {106, 7, 0, 5}, {12, 7, 0, 2}, {999, 7, 9, -1}, {0, 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getDefaultNumberofBackupStreams(c.appType, c.clientId, c.instanceId, nullptr), c.expected)
            << c.appType;
}

TEST(DefaultBackupStreams, FailedLookupsCountAsReleaseZeroAndNo) {
    // Without a readable client the version is release 0 and the NAS and
    // non-NDMP checks answer no: four streams.
    EXPECT_EQ(getDefaultNumberofBackupStreams(1, 12345, 0, nullptr), 4);
    // An instance whose type cannot be read keeps type 0.
    EXPECT_EQ(getDefaultNumberofBackupStreams(64, 1, 12345, nullptr), 0);
    EXPECT_EQ(getDefaultNumberofBackupStreams(134, 1, 12345, nullptr), -1);
}

class BackupStreamsOnClients : public ServerDbTest {
protected:
    int client(const char* version, bool nas = false, bool nonNdmp = false) {
        APP_Client row(nullptr);
        kzstrcpy(row.getDataPtr()->name, "c", sizeof row.getDataPtr()->name);
        EXPECT_EQ(row.rowInsert(true), 0);
        int id = row.getDataPtr()->id;
        ClientProperties properties(id);
        EXPECT_EQ(properties.setVersionInfo(version), 0);
        EXPECT_EQ(properties.setNASClient(nas), 0);
        EXPECT_EQ(properties.setNonNDMPClient(nonNdmp), 0);
        return id;
    }

    template <class Entity, class Value>
    int instance(const char* attribute, Value value) {
        APP_InstanceName row(nullptr);
        EXPECT_EQ(row.rowInsert(true), 0);
        int id = row.getDataPtr()->id;
        Entity entity(id);
        PropertiesList list;
        list.add(ApplProperty(attribute, ApplProperty::kNumber, std::to_string(value), 0));
        EXPECT_EQ(entity.setProperties(list), 0);
        return id;
    }
};

TEST_F(BackupStreamsOnClients, FileSystemAgentsFollowTheClientRelease) {
    struct Case {
        const char* version;
        bool nas, nonNdmp;
        int expected;
    };
    const Case cases[] = {
        {"10.0.0", false, false, 4}, {"11 SP22", false, false, 0}, {"11 SP21", false, false, 4},
        {"11 SP21", true, false, 0}, {"11 SP21", false, true, 0},  {"12", false, false, 0},
        {"", false, false, 4},       {"", true, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getDefaultNumberofBackupStreams(29, client(c.version, c.nas, c.nonNdmp), 0, nullptr), c.expected)
            << c.version << " nas " << c.nas << " non-NDMP " << c.nonNdmp;
}

TEST_F(BackupStreamsOnClients, ClusterAndCloudAgentsFollowTheInstanceType) {
    EXPECT_EQ(getDefaultNumberofBackupStreams(64, 1, instance<DistributedClusterInstance>("Cluster Type", 1), nullptr),
              4);
    EXPECT_EQ(getDefaultNumberofBackupStreams(64, 1, instance<DistributedClusterInstance>("Cluster Type", 15), nullptr),
              4);
    EXPECT_EQ(getDefaultNumberofBackupStreams(64, 1, instance<DistributedClusterInstance>("Cluster Type", 3), nullptr),
              0);
    EXPECT_EQ(
        getDefaultNumberofBackupStreams(134, 1, instance<CloudAppsInstance>("Cloud Apps Instance Type", 33), nullptr),
        0);
    EXPECT_EQ(
        getDefaultNumberofBackupStreams(134, 1, instance<CloudAppsInstance>("Cloud Apps Instance Type", 34), nullptr),
        0);
    EXPECT_EQ(
        getDefaultNumberofBackupStreams(134, 1, instance<CloudAppsInstance>("Cloud Apps Instance Type", 7), nullptr),
        -1);
}

}  // namespace backup_streams_test
