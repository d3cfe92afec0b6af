// The media library's reads of the snapshot library's array entries (an
// entry's information and its controllers) and its configuration
// parameters, on a real server database.

#include "platform/entity/media/KZMMDBSnapInfo.h"
#include "platform/entity/media/MMConfigsDB.h"
#include "tests/platform/entity/SnapshotArraySeeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace snapshot_media_records_test {

class SnapshotMediaRecords : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedSnapshotArrays();
    }
};

TEST_F(SnapshotMediaRecords, ControlHostInfoAndControllers) {
    KZMMDBSnapInfo snap(false);
    SMControlHostInfo info;
    info.setControlHostId(12);
    std::string error;
    EXPECT_EQ(snap.getControlHostInfo(info, KZMMSnapAPI::kControlHost, nullptr, error), 0);
    EXPECT_EQ(info.getSMArrayId(), "filer");
    EXPECT_EQ(info.getSnapVendorName(), "NetApp");
    EXPECT_EQ(info.getSMHostFlags(), 6);
    info.setControlHostId(99);
    EXPECT_NE(snap.getControlHostInfo(info, KZMMSnapAPI::kControlHost, nullptr, error), 0);
    EXPECT_FALSE(error.empty());

    std::list<SMArrayControllerInfo> controllers;
    EXPECT_EQ(snap.getArrayControllerList(12, controllers, error, 0, 0, 0, 0), 0);
    ASSERT_EQ(controllers.size(), 2u);
    EXPECT_EQ(controllers.front().getClientId(), 52);
    EXPECT_EQ(controllers.front().getClientName(), "node-b");
    EXPECT_EQ(controllers.back().getOptions(), 1);
    controllers.clear();
    EXPECT_EQ(snap.getArrayControllerList(15, controllers, error, 0, 0, 0, 0), 0);
    EXPECT_TRUE(controllers.empty());
}

TEST_F(SnapshotMediaRecords, ConfigurationParameters) {
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 2)");
    int value = -1;
    EXPECT_EQ(MMConfigsDB::getConfigParamValue("MMS2_CONFIG_SNAP_MULTI_TENANT_SITE", value, nullptr), 0);
    EXPECT_EQ(value, 2);
    value = -1;
    EXPECT_EQ(MMConfigsDB::getConfigParamValue("no such parameter", value, nullptr), 100);
    EXPECT_EQ(value, -1);
}

}  // namespace snapshot_media_records_test
