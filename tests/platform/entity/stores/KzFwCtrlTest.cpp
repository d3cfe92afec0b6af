// The firewall configuration written for a client from the server database:
// its own rows, then those of each of its groups but the rows of other
// writers (flag 4), which only a group sets aside.

#include "platform/entity/stores/KzFwCtrl.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>

namespace kz_fw_ctrl_test {

using KzFwCtrlConfig = ServerDbTest;

TEST_F(KzFwCtrlConfig, TheClientsRowsThenItsGroupsWithoutTheRowsOfOtherWriters) {
    sql("INSERT INTO APP_Client (id, name) VALUES (3, 'gateway')");
    sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3)");
    sql("INSERT INTO APP_Firewall (clientId, forClientId, restrictionType, flag) VALUES (3, 5, 1, 0), (3, 11, 0, 4)");
    sql("INSERT INTO APP_Firewall (clientGroupId, forClientGroupId, restrictionType, flag) VALUES (20, 7, 2, 0)");
    sql("INSERT INTO APP_Firewall (clientGroupId, forClientId, restrictionType, flag) VALUES (20, 9, 0, 4)");
    sql("INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (20, 8400, 8410)");
    sql("INSERT INTO App_FWOutGoingRoutes (clientGroupId, forClientGroupId, flag) VALUES (20, 6, 0)");
    sql("INSERT INTO App_FWOutGoingRoutes (clientGroupId, forClientId, flag) VALUES (20, 8, 4)");
    std::string config;
    const CYulError result = KzFwCtrl::genFwConfig(3, &config);
    ASSERT_FALSE(result.IsError()) << result.GetErrorCode();
    EXPECT_EQ(config,
              "[client 3]\n"
              "restrict client 5 type 1\n"
              "restrict client 11 type 0\n"
              "[group 20]\n"
              "restrict group 7 type 2\n"
              "ports 8400-8410\n"
              "route group 6\n");
}

TEST_F(KzFwCtrlConfig, AClientThatIsNotStoredGetsNoConfiguration) {
    std::string config = "left over";
    const CYulError result = KzFwCtrl::genFwConfig(99, &config);
    EXPECT_EQ(result.GetErrorCode(), 0x80000002u);
    EXPECT_EQ(config, "");
}

}  // namespace kz_fw_ctrl_test
