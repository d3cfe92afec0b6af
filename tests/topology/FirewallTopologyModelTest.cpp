/*
 * Stores firewall topologies, their groups and the groups' options through the fixture and checks
 * what the model reads back. Two tests read a topology as one record through getFirewalltopoInfo,
 * also with parts of it missing. The other two turn special groups, whose ids are negative, into
 * client ids through getClientsForMnemonicInTopology, which appends to the caller's list and
 * returns nonzero on failure.
 */
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/support/FirewallFixture.h"
#include "topology/FirewallTopologyModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace firewall_topology_model_test {

namespace Info = App::FirewallTopologyInfoFields;

class FirewallTopologyModel : public FirewallFixture {
protected:
    // The record's groups as (id, role).
    static std::vector<std::pair<long long, long long>> groups(const App::FirewallTopologyInfo& topology) {
        // Keeps the order of groupsOf, so comparing with a literal list also pins the order in
        // which the groups are read.
        std::vector<std::pair<long long, long long>> found;
        for (const App::FirewallGroup& g : FirewallTopology::groupsOf(topology))
            found.emplace_back(FirewallTopology::groupIdOf(g), g.getint64(App::FirewallGroupFields::fwGroupType));
        return found;
    }
};

TEST_F(FirewallTopologyModel, StoredTopologyBecomesItsRecord) {
    // Flag 3 sets both marks checked below: bit value 1 is the smart topology, bit value 2 the
    // failover one.
    addTopology(7, "DMZ", 1, 3, {{20, 2}, {23, 1}, {21, 2}}, "<App_TopologyExtendedProperties extendedFlag=\"1\" />");
    addGroupOptions(20, 0, 0, 0);
    // Groups 20 and 21 share role 2 and differ only in the wildcard value, 0 and 1, so the 1
    // expected below can come only from group 21.
    addGroupOptions(21, 0, 0, 1);
    App::FirewallTopologyInfo topology = getFirewalltopoInfo(7);
    auto* entity = topology.getObjectAccessor<KzEntities::FWTopologyEntity>(false, Info::topologyEntity);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->getint64(KzEntities::FWTopologyEntityFields::topologyId), 7);
    EXPECT_EQ(entity->getstring(KzEntities::FWTopologyEntityFields::topologyName), "DMZ");
    EXPECT_EQ(topology.getstring(Info::description), "about DMZ");
    EXPECT_EQ(topology.getint64(Info::topologyType), 1);
    EXPECT_EQ(topology.getint64(Info::isSmartTopology), 1);
    EXPECT_EQ(topology.getint64(Info::isTopologyForOQFailover), 1);
    EXPECT_EQ(topology.getint64(Info::flags), 3);
    EXPECT_EQ(topology.getstring(Info::extendedProperties), "<App_TopologyExtendedProperties extendedFlag=\"1\" />");
    EXPECT_EQ(groups(topology), (std::vector<std::pair<long long, long long>>{{20, 2}, {23, 1}, {21, 2}}));
    // The last group read in the proxy role decides the wildcard option.
    ASSERT_TRUE(topology.isSet(Info::useWildCardProxy));
    EXPECT_EQ(topology.getint64(Info::useWildCardProxy), 1);

    std::vector<App::FirewallGroup> list = FirewallTopology::groupsOf(topology);
    App::FirewallGroup found;
    // The lookup by role returns the first match, 20, while the wildcard option above came from
    // the last, 21.
    ASSERT_TRUE(getFWGroupOfType(list, App::FWGroupTypeProxy, found));
    EXPECT_EQ(FirewallTopology::groupIdOf(found), 20);
    App::FirewallGroup untouched;
    // No group here has role 5: the call returns false and leaves the output group unfilled.
    EXPECT_FALSE(getFWGroupOfType(list, static_cast<App::FWGroupType>(5), untouched));
    EXPECT_FALSE(untouched.isSet(App::FirewallGroupFields::clientGroup));
}

TEST_F(FirewallTopologyModel, PartialAndMissingTopologies) {
    // No row: no entity, but the association rows of that id.
    sql("INSERT INTO APP_FirewallTopologyAssoc (topologyId, groupId, fwGroupType) VALUES (9, 20, 1)");
    App::FirewallTopologyInfo missing = getFirewalltopoInfo(9);
    EXPECT_FALSE(missing.isSet(Info::topologyEntity));
    EXPECT_EQ(groups(missing), (std::vector<std::pair<long long, long long>>{{20, 1}}));

    // Type 1 without a proxy group asks for group 0, which has no options;
    // a topology without groups has an empty list; NULL properties stay unset.
    addTopology(8, "Bare", 1, 0, {});
    App::FirewallTopologyInfo bare = getFirewalltopoInfo(8);
    EXPECT_TRUE(bare.isSet(Info::firewallGroups));
    EXPECT_TRUE(groups(bare).empty());
    EXPECT_FALSE(bare.isSet(Info::useWildCardProxy));
    EXPECT_FALSE(bare.isSet(Info::extendedProperties));
    EXPECT_EQ(bare.getint64(Info::isSmartTopology), 0);
    // Even a row that asks for the wildcard under group id 0 does not turn the option on.
    addGroupOptions(0, 0, 0, 1);
    EXPECT_FALSE(getFirewalltopoInfo(8).isSet(Info::useWildCardProxy)) << "group rows need a group id";
}

TEST_F(FirewallTopologyModel, SpecialGroupsStandForTheirClients) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> groups;
        std::vector<int> before;
        bool skipExisting;
        std::vector<int> after;  // sorted
    };
    // Group -3 stands for clients 2 and 4. Starting from {4}, skipping existing ids adds just 2,
    // while not skipping adds both and gives {2, 4, 4}. An ordinary group such as 20 adds no
    // clients, and of -1 followed by -2 only -1 counts, so client 4 stays out.
    const Case cases[] = {
        {"the central server", {{20, 1}, {-1, 1}}, {}, false, {2}},
        {"the brankels", {{-2, 2}}, {}, false, {2, 4}},
        {"both, client 2 once", {{-3, 1}}, {}, false, {2, 4}},
        {"a role without special groups", {{-3, 3}}, {}, false, {}},
        {"only the first special group", {{-1, 1}, {-2, 1}}, {}, false, {2}},
        {"an unknown special group", {{-7, 1}}, {}, false, {}},
        {"existing ids skipped", {{-3, 1}}, {4}, true, {2, 4}},
        {"existing ids kept twice", {{-3, 1}}, {4}, false, {2, 4, 4}},
        {"no groups", {}, {5}, true, {5}},
    };
    int id = 100;
    for (const Case& c : cases) {
        ++id;
        addTopology(id, "t" + std::to_string(id), 0, 1, c.groups);
        std::vector<int> clients = c.before;
        EXPECT_EQ(getClientsForMnemonicInTopology(id, clients, c.skipExisting), 0) << c.what;
        std::sort(clients.begin(), clients.end());
        EXPECT_EQ(clients, c.after) << c.what;
    }
    std::vector<int> clients;
    // Id 0 and an id without a row are no errors: the result is 0 and nothing is appended.
    EXPECT_EQ(getClientsForMnemonicInTopology(0, clients, false), 0);
    EXPECT_EQ(getClientsForMnemonicInTopology(999, clients, false), 0);
    EXPECT_TRUE(clients.empty());
}

TEST_F(FirewallTopologyModel, BrankelReadFailureLeavesTheListAlone) {
    addTopology(5, "Broken", 0, 1, {{-3, 1}});
    // Group -3 covers the brankels as well as the central server. With this table gone the brankel
    // read fails, and not even client 2 may be left in the list.
    sql("DROP TABLE APP_Platform");
    std::vector<int> clients{9};
    EXPECT_NE(getClientsForMnemonicInTopology(5, clients, false), 0);
    EXPECT_EQ(clients, std::vector<int>{9});
}

}  // namespace firewall_topology_model_test
