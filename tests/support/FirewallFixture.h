#pragma once
// Firewall topologies and configurations on the client-group fixture
// (ClientGroupFixture.h), with the central server's own client 2 "halvorn"
// and two brankels (media servers, APP_Platform type 2): clients 2 and 4.

#include "tests/support/ClientGroupFixture.h"
#include "tests/support/Seeds.h"

#include <string>
#include <utility>
#include <vector>

class FirewallFixture : public ClientGroupFixture {
protected:
    void SetUp() override {
        ClientGroupFixture::SetUp();
        seedClient(2, "halvorn").host("halvorn.example");
        sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (2, 2), (4, 2)");
    }

    // A stored topology and its (group, role) rows.
    static void addTopology(int id, const std::string& name, int type, int flag,
                            const std::vector<std::pair<int, int>>& groups, const char* extended = nullptr) {
        sql("INSERT INTO APP_FirewallTopology (topologyId, topologyName, description, topologyType, created, "
            "modified, extendedProperties, flag) VALUES (?1, ?2, 'about ' || ?2, ?3, 1, 1, ?4, ?5)",
            {id, name, type, extended ? DbValue(std::string(extended)) : DbValue(), flag});
        for (const auto& [group, role] : groups)
            sql("INSERT INTO APP_FirewallTopologyAssoc (topologyId, groupId, fwGroupType) VALUES (?1, ?2, ?3)",
                {id, group, role});
    }

    // A group's options row whose extended properties carry the wildcard-proxy switch.
    static void addGroupOptions(int group, int port, int keepAlive, int wildcard, int flag = 0) {
        sql("INSERT INTO App_FirewallOptions (clientGroupId, tunnelconnectionPort, keepAliveSeconds, "
            "extendedProperties, flag) VALUES (?1, ?2, ?3, ?4, ?5)",
            {group, port, keepAlive,
             "<App_FirewallExtendedProperties useWildCardProxy=\"" + std::to_string(wildcard) + "\" />", flag});
    }
};
