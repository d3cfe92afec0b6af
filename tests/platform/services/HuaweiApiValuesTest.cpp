// The Huawei storage-array value constants against the vendor's codes.

#include "platform/services/HuaweiApiValues.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace huawei_api_values_test {

using namespace HuaweiApiValue;

TEST(HuaweiApiValues, EveryConstantHoldsTheVendorsCode) {
    const std::vector<std::pair<const HuaweiApi::Values*, const char*>> codes = {
        {&ALLOC_TYPE_THIN, "1"},
        {&ALLOC_TYPE_THICK, "0"},
        {&ALLOC_TYPE_DEFAULT, "0"},
        {&RUNNING_STATUS_UNKNOWN, "0"},
        {&RUNNING_STATUS_NORM, "1"},
        {&RUNNING_STATUS_SYNC, "23"},
        {&RUNNING_STATUS_SPLIT, "26"},
        {&RUNNING_STATUS_ONLINE, "27"},
        {&RUNNING_STATUS_TO_BE_RECOVERED, "33"},
        {&RUNNING_STATUS_INTERRUPTED, "34"},
        {&RUNNING_STATUS_QUEUING, "37"},
        {&RUNNING_STATUS_REVERSE_SYNC, "42"},
        {&CLONE_SEC_LUN_RUNNING_STATUS_UNKNOWN, "0"},
        {&CLONE_SEC_LUN_RUNNING_STATUS_NORM, "1"},
        {&CLONE_SEC_LUN_RUNNING_STATUS_SYNC, "23"},
        {&CLONE_SEC_LUN_RUNNING_STATUS_SPLIT, "26"},
        {&CLONE_SEC_LUN_RUNNING_STATUS_TO_BE_RECOVERED, "33"},
        {&CLONE_SEC_LUN_RUNNING_STATUS_INTERRUPTED, "34"},
        {&CLONE_SEC_LUN_RUNNING_STATUS_QUEUING, "37"},
        {&CLONE_SEC_LUN_RUNNING_STATUS_REVERSE_SYNC, "42"},
        {&FIRST_SYNC_YES, "1"},
        {&FIRST_SYNC_NO, "0"},
        {&RESUME_POLICY_AUTOMATIC, "1"},
        {&RESUME_POLICY_MANUAL, "2"},
        {&OBJECT_TYPE_HOST, "21"},
        {&OBJECT_TYPE_HOSTGROUP, "14"},
        {&OBJECT_TYPE_LUN, "11"},
        {&OBJECT_TYPE_SNAPSHOT_LUN, "27"},
        {&OBJECT_TYPE_LUN_GROUP, "256"},
        {&OBJECT_TYPE_MAPPINGVIEW, "245"},
    };
    for (const auto& [value, code] : codes) EXPECT_EQ(value->value(), code);
    const std::vector<std::pair<const HuaweiApi::CopySpeedValue*, int>> speeds = {
        {&COPY_SPEED_LOW, 1}, {&COPY_SPEED_MEDIUM, 2}, {&COPY_SPEED_HIGH, 3}, {&COPY_SPEED_HIGHEST, 4}};
    for (const auto& [speed, number] : speeds) {
        EXPECT_EQ(speed->speed(), number);
        EXPECT_FALSE(speed->isEmpty());
    }
    EXPECT_TRUE(HuaweiApi::CopySpeedValue(5).isEmpty());
    EXPECT_TRUE(HuaweiApi::CopySpeedValue(0).isEmpty());
}

}  // namespace huawei_api_values_test
