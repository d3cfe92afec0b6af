#include "platform/log/EvDebug.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Only a row with code 0 is success; code 150 names the invalid regions.
TEST_F(CopyRegionMap, EveryOtherAnswerOfTheProcedureIsAFailure) {
    const struct {
        const char* what;
        std::vector<DbRow> answer;  // none: the procedure cannot run
        const char* logged;
    } cases[] = {
        {"invalid regions",
         {{DbValue(150), DbValue("mars-1, venus-2")}},
         "Error: Invalid Region(s) [mars-1, venus-2]. "},
        {"a negative code", {{DbValue(-1), DbValue("")}}, "Error: Failed to set copy app region map. "},
        {"no row", {}, "Error: Failed to set copy app region map. "},
    };
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
    std::string map = "<App_RegionMap><copy copyId=\"7\" /></App_RegionMap>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReplacedProcedure answering("archSetCopyAppRegionMap", [&c](ProcedureCall& call, std::string*) {
            call.result = c.answer;
            return 0;
        });
        EvLogCapture log;
        EXPECT_FALSE(manager.setCopyAppRegionMap(7, map));
        EXPECT_TRUE(log.contains(c.logged));
    }
    // A procedure that cannot run reads no row either.
    sql("INSERT INTO archGroupCopy (id, name) VALUES (7, 'primary')");
    const FailingRead gone("archCopyAppRegionMap", FailingRead::kNoTable);
    EvLogCapture log;
    EXPECT_FALSE(manager.setCopyAppRegionMap(7, map));
    EXPECT_TRUE(log.contains("Error: Failed to set copy app region map. "));
}

}  // namespace copy_region_map_test
