#include <gtest/gtest.h>

#include "platform/services/HuaweiApiValues.h"
#include "platform/services/StorageArrayRecords.h"

namespace storage_array_records_test {

using namespace HuaweiApiValue;

TEST(HuaweiCopySpeed, OnlyOneToFourAreSpeeds) {
    struct Case {
        int speed;
        const char* text;
        int stored;
    } cases[] = {{1, "1", 1}, {2, "2", 2}, {3, "3", 3}, {4, "4", 4},
                 {0, "", 0},  {5, "", 0},  {-1, "", 0}, {1000, "", 0}};
    for (const Case& c : cases) {
        HuaweiApi::CopySpeedValue value(c.speed);
        EXPECT_EQ(value.value(), c.text) << c.speed;
        EXPECT_EQ(value.speed(), c.stored) << c.speed;
        EXPECT_EQ(value.isEmpty(), c.stored == 0) << c.speed;
    }
}

TEST(HuaweiCopySpeed, ClearEmptiesTextAndNumber) {
    HuaweiApi::CopySpeedValue value(3);
    value.clear();
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(value.speed(), 0);
}

TEST(HuaweiValues, NamedValuesCarryTheArrayTexts) {
    struct Case {
        const HuaweiApi::Values& value;
        const char* text;
    } cases[] = {
        {ALLOC_TYPE_THIN, "1"},
        {ALLOC_TYPE_THICK, "0"},
        {ALLOC_TYPE_DEFAULT, "0"},
        {RUNNING_STATUS_UNKNOWN, "0"},
        {RUNNING_STATUS_ONLINE, "27"},
        {RUNNING_STATUS_REVERSE_SYNC, "42"},
        {CLONE_SEC_LUN_RUNNING_STATUS_SYNC, "23"},
        {CLONE_SEC_LUN_RUNNING_STATUS_QUEUING, "37"},
        {FIRST_SYNC_YES, "1"},
        {RESUME_POLICY_MANUAL, "2"},
        {COPY_SPEED_HIGHEST, "4"},
        {OBJECT_TYPE_LUN_GROUP, "256"},
        {OBJECT_TYPE_MAPPINGVIEW, "245"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.value(), c.text);
}

TEST(HuaweiValues, ClearEmptiesAValue) {
    HuaweiApi::RunningStatus status = RUNNING_STATUS_SYNC;
    EXPECT_FALSE(status.isEmpty());
    status.clear();
    EXPECT_TRUE(status.isEmpty());
    EXPECT_EQ(RUNNING_STATUS_SYNC.value(), "23");
}

TEST(NASArrayInfo, ClearKeepsTheSecondText) {
    _NASArrayInfo info;
    EXPECT_TRUE(info.arrayName.empty());
    EXPECT_EQ(info.ints[4], 0);
    EXPECT_FALSE(info.flag);

    info.arrayName = "filer1";
    info.text2 = "kept";
    info.texts[6] = "ninth";
    info.ints[2] = 7;
    info.int6 = 3;
    info.flag = true;
    info.int7 = 5;
    info.text12 = "last";
    info.aliases.push_back({1, "alias"});
    info.Clear();

    EXPECT_TRUE(info.arrayName.empty());
    EXPECT_EQ(info.text2, "kept");
    EXPECT_TRUE(info.texts[6].empty());
    EXPECT_EQ(info.ints[2], 0);
    EXPECT_EQ(info.int6, 0);
    EXPECT_FALSE(info.flag);
    EXPECT_EQ(info.int7, 0);
    EXPECT_TRUE(info.text12.empty());
    EXPECT_TRUE(info.aliases.empty());
}

TEST(StorageArrayRecords, ClearEmptiesEveryMember) {
    MOSystemInfo system;
    system.texts[12] = "x";
    system.value = 4;
    system.Clear();
    EXPECT_TRUE(system.texts[12].empty());
    EXPECT_EQ(system.value, 0);

    ncwAddNasClientV4 client;
    client.clientName = "nas";
    client.int2 = 3;
    client.flag = true;
    client.Clear();
    EXPECT_TRUE(client.clientName.empty());
    EXPECT_EQ(client.int2, 0);
    EXPECT_FALSE(client.flag);

    _HuaweiSystemInformation huawei;
    huawei.wwn = "w";
    huawei.clear();
    EXPECT_TRUE(huawei.wwn.empty());

    MOVserverInfo_t vserver;
    EXPECT_EQ(vserver.int1, 0);
    EXPECT_TRUE(vserver.aliases.empty());
    EXPECT_EQ(MOCModeAlias().mode, 0);
}

}  // namespace storage_array_records_test
