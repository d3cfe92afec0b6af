// The firewall and topology lists of client groups on seeded rows.

#include "Db/Proc/AppGetFWPushClientList.h"
#include "Db/Proc/AppGetFirewallTopology.h"
#include "Db/Proc/AppGetNonTopologyFWConfiguredCGList.h"
#include "Db/Proc/AppGetProxyWildCardOption.h"
#include "Db/Proc/AppGetTopologyRelevantPropsForAllClientGroups.h"
#include "platform/msg/FkMessageBase.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <vector>

namespace firewall_queries_test {

std::string wildcardProperties(int useWildcardProxy) {
    FkMessageBase properties(30, 418);
    properties.setint64(useWildcardProxy, 3, 3);
    std::string xml;
    properties.serialize(xml, true);
    return xml;
}

// Every row a procedure answers, through `describe`.
template <class P, class Describe>
std::vector<std::string> rowsOf(P& procedure, Describe describe) {
    std::vector<std::string> found;
    int count = 0, status;
    while ((status = getNextRow(&procedure, &count, -1, 0)) == 0) found.push_back(describe(*procedure.getDataPtr()));
    EXPECT_EQ(status, 100) << procedure.getErrorStr(status);
    return found;
}

class FirewallQueries : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClientGroup(10, "dmz");
        seedClientGroup(11, "branch");
        seedClientGroup(12, "lab");
        seedClientGroup(13, "edge");
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (10, 3), (10, 4), (11, 8), (12, 9)");
        // Client 7 and the members of group 11 have rules towards group 10;
        // client 9's rule names a client, not a group.
        sql("INSERT INTO APP_Firewall (clientId, clientGroupId, forClientId, forClientGroupId, restrictionType) VALUES "
            "(7, 0, 0, 10, 1), (0, 11, 0, 10, 2), (9, 0, 3, 0, 1)");
        sql("INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (13, 8400, 8410)");
        sql("INSERT INTO App_FirewallOptions (clientGroupId, extendedProperties, flag) VALUES (10, ?1, 0), (11, ?2, "
            "0), "
            "(12, ?1, 4)",
            {wildcardProperties(1), wildcardProperties(0)});
    }
};

TEST_F(FirewallQueries, PushListHoldsMembersAndClientsWithRulesTowardsTheGroup) {
    auto pushList = [](int group) {
        AppGetFWPushClientList list(nullptr);
        list.setValues(group);
        return rowsOf(list, [](const AppGetFWPushClientList_t& r) { return std::to_string(r.o_clientId); });
    };
    EXPECT_EQ(pushList(10), (std::vector<std::string>{"3", "4", "7", "8"}));
    EXPECT_EQ(pushList(11), (std::vector<std::string>{"8"}));
    EXPECT_TRUE(pushList(13).empty());
    EXPECT_TRUE(pushList(0).empty());
}

TEST_F(FirewallQueries, WildcardProxyComesFromTheGroupsOptions) {
    auto option = [](int group) {
        AppGetProxyWildCardOption wildcard(nullptr);
        wildcard.setValues(group);
        return rowsOf(wildcard,
                      [](const AppGetProxyWildCardOption_t& r) { return std::to_string(r.useWildCardProxy); });
    };
    EXPECT_EQ(option(10), std::vector<std::string>{"1"});
    EXPECT_EQ(option(11), std::vector<std::string>{"0"});
    EXPECT_TRUE(option(12).empty());  // its only options row belongs to another writer
    EXPECT_TRUE(option(0).empty());

    AppGetTopologyRelevantPropsForAllClientGroups props(nullptr);
    EXPECT_EQ(rowsOf(props,
                     [](const AppGetTopologyRelevantPropsForAllClientGroups_t& r) {
                         return std::to_string(r.clientGroupId) + ":" + std::to_string(r.useWildcardProxy);
                     }),
              (std::vector<std::string>{"10:1", "11:0", "12:0", "13:0"}));
}

TEST_F(FirewallQueries, GroupsWithNetworkSettingsOutsideEveryTopology) {
    sql("INSERT INTO APP_FirewallTopologyAssoc (topologyId, groupId, fwGroupType) VALUES (1, 10, 1)");
    AppGetNonTopologyFWConfiguredCGList groups(nullptr);
    EXPECT_EQ(rowsOf(groups,
                     [](const AppGetNonTopologyFWConfiguredCGList_t& r) {
                         return std::to_string(r.clientGroupId) + " " + r.clientGroupName;
                     }),
              (std::vector<std::string>{"11 branch", "13 edge"}));
}

TEST_F(FirewallQueries, TopologiesAreThoseWhoseGroupsTheUserSees) {
    sql("INSERT INTO APP_FirewallTopology (topologyId, topologyName, description, topologyType, created, modified, "
        "extendedProperties, flag) VALUES (1, 'one-way', 'to the dmz', 1, 100, 200, '<x/>', 1), "
        "(2, 'lab', '', 2, 0, 0, NULL, 2), (3, 'empty', '', 1, 0, 0, NULL, 0)");
    sql("INSERT INTO APP_FirewallTopologyAssoc (topologyId, groupId, fwGroupType) VALUES (1, 10, 1), (1, 11, 2), "
        "(2, 12, 1), (2, 10, 2)");
    sql("INSERT INTO UMUsers (id, login, enabled) VALUES (1, 'admin', 1), (50, 'operator', 1), (51, 'guest', 1)");
    sql("INSERT INTO UMRoles (id, name, capabilitiesBitMask) VALUES (1, 'viewer', 2)");
    sql("INSERT INTO UMRoleAssociations (userId, roleId, clientGroupId) VALUES (50, 1, 10), (50, 1, 11)");
    auto visible = [](int user) {
        AppGetFirewallTopology topologies(nullptr);
        topologies.setValues(user);
        return rowsOf(topologies, [](const AppGetFirewallTopology_t& r) {
            return std::to_string(r.o_topologyId) + " " + r.o_topologyName + " " + std::to_string(r.o_topologyType) +
                   " " + std::to_string(r.o_isSmartTopology) + std::to_string(r.o_isTopologyForOQFailover) + " " +
                   std::to_string(r.o_flags) + " " + (r.o_extendedProperties ? r.o_extendedProperties : "null");
        });
    };
    EXPECT_EQ(visible(1),
              (std::vector<std::string>{"1 one-way 1 10 1 <x/>", "2 lab 2 01 2 null", "3 empty 1 00 0 null"}));
    EXPECT_EQ(visible(50), std::vector<std::string>{"1 one-way 1 10 1 <x/>"});
    EXPECT_TRUE(visible(51).empty());
    EXPECT_TRUE(visible(-1).empty());
}

}  // namespace firewall_queries_test
