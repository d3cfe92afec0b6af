#include "platform/log/EvDebug.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace copy_region_map_test {

class CopyRegionMap : public ServerDbTest {};

TEST_F(CopyRegionMap, AMapIsStoredForACopyThatExistsOnly) {
    sql("INSERT INTO archGroupCopy (id, name) VALUES (7, 'primary')");
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
    std::string map = "<App_RegionMap><copy copyId=\"7\" /></App_RegionMap>";
    EXPECT_TRUE(manager.setCopyAppRegionMap(7, map));
    EXPECT_EQ(number("SELECT count(*) FROM archCopyAppRegionMap WHERE copyId = 7"), 1);

    EvLogCapture log;
    EXPECT_FALSE(manager.setCopyAppRegionMap(8, map));
    EXPECT_TRUE(log.contains("Error: Failed to set copy app region map."));
    EXPECT_EQ(number("SELECT count(*) FROM archCopyAppRegionMap"), 1);
}

}  // namespace copy_region_map_test
