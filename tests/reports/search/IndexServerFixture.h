#pragma once
// SearchCloudFixture with index servers: cloud "Search" (nodes 7 and 8) and
// cloud "Analyzer" (nodes 9 and 21), their pseudo clients 30 (type 1), 33
// (type 4) and 32 (type 2, content analyzer), and pool 31 (node 22, client
// groups 5 disabled and 6 enabled), which cloud 30 uses. Index servers 7, 8,
// 9 and 22 (8 and 22 enabled 2), 21 a node without service; 9 is a media
// server; 7 has the JVM maximum 4096 and roles 1 and 3, 8 role 1.

#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/Seeds.h"

class IndexServerFixture : public SearchCloudFixture {
protected:
    void SetUp() override {
        SearchCloudFixture::SetUp();
        const long long search = addCloud("Search", {7, 8});
        const long long analyzer = addCloud("Analyzer", {9, 21});
        sql("INSERT INTO APP_Client (id, name, net_hostname, displayName) VALUES (30, 'searchCloud', '', 'Search "
            "cloud'), (31, 'pool1', '', 'Pool one'), (32, 'caCloud', '', 'Analyzer cloud'), (33, 'typeFour', '', "
            "'Type four')");
        sql("UPDATE APP_Client SET displayName = 'Node ' || name WHERE id IN (7, 8, 9, 21, 22)");
        sql("INSERT INTO IdxPseudoClient (clientId, cloudType, cloudId) VALUES (30, 1, ?1), (31, 9, 0), (32, 2, ?2), "
            "(33, 4, ?1)",
            {search, analyzer});
        sql("INSERT INTO IdxPseudoClientMember (pseudoClientId, memberType, memberId, isEnabled) VALUES (31, 1, 22, "
            "0), (31, 2, 5, 0), (31, 2, 6, 1), (30, 9, 31, 0)");
        seedClientGroup(5, "groupA");
        seedClientGroup(6, "groupB");
        sql("INSERT INTO IdxServer (clientId, portNo, url, isWebserver, indexDir, isEnabled, nodeStatus) VALUES "
            "(7, '20000', 'http://node7:20000', '1', '/idx/7', 1, 1), (8, '20001', 'http://node8:20001', '0', "
            "'/idx/8', 2, 1), (9, '22000', 'http://node9:22000', '0', '/idx/9', 1, 3), (22, '20002', "
            "'http://n22:20002', '0', '/idx/22', 2, 0)");
        sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal) VALUES "
            "(3, 7, 1027, 7, 4096)");
        sql("INSERT INTO IdxServerRole (clientId, roleId, roleTypeName, memoryMB, isEnabled, isCloudSupport) VALUES "
            "(7, 1, 'Search', 1024, '1', '1'), (7, 3, 'Analytics', 2048, '1', '0'), (8, 1, 'Search', 512, '0', '0')");
        sql("INSERT INTO MMHost (ClientId) VALUES (9)");
    }
};
