// The update-agent lookups on seeded rows: the four input modes of the
// agent query, with the central server's own agent (client 2) apart.

#include "Db/Cursor/getPatchInfo.h"
#include "Db/Cursor/getPatchUpdateAgentInfo.h"
#include "Db/Proc/GetClientListForUAConfig.h"
#include "Db/Proc/GetClientsForUA.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace update_agent_lookups_test {

// The ids are sorted so that the tests do not depend on the order in which the query returns its
// rows.
std::vector<int> agents(int first, int second) {
    GetPatchUpdateAgentInfo query(nullptr);
    query.setValues(first, second);
    std::vector<int> ids;
    while (getNextRow(&query, nullptr, -1, 0) == 0) ids.push_back(query.getDataPtr()->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

class UpdateAgentLookups : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        // Agent ids and client ids differ in each row (1 and 2, 3 and 5, 4 and 6, 5 and 7), so a
        // query that mixes them up returns the wrong agent or none. The cache path of agent 3 is
        // bound as a parameter and has 300 characters, more than its field can hold.
        sql("INSERT INTO PatchUpdateAgentInfo (id, clientId, isEnabled, isDeleted, cachePath, SWSharePath) VALUES "
            "(1, 2, 1, 0, '/cs', '\\\\cs\\share'), (3, 5, 1, 0, ?1, 'share5'), (4, 6, 0, 1, '/gone', ''), "
            "(5, 7, 1, 2, '/two', '')",
            {std::string(300, 'p')});
    }
};

// When the first value is above 0, the second says how to read it: 0 for an agent id, 1 for a
// client id. When the first is 0, the second is a client id, or 0 for no restriction. So (6, 1)
// finds agent 4 through client 6, while (4, 0) finds it directly.
TEST_F(UpdateAgentLookups, FourInputModes) {
    EXPECT_EQ(agents(0, 0), (std::vector<int>{3, 5}));  // not deleted (1), not client 2; isDeleted 2 stays
    EXPECT_EQ(agents(0, 5), (std::vector<int>{3}));
    // Client 2 has an enabled agent that is not deleted, but this mode leaves it out even when
    // asked for by number.
    EXPECT_TRUE(agents(0, 2).empty());
    // The same agent is found by (6, 1). Only the modes with a first value of 0 skip agents marked
    // deleted.
    EXPECT_TRUE(agents(0, 6).empty());
    EXPECT_EQ(agents(4, 0), (std::vector<int>{4}));  // by agent number, even when marked deleted
    EXPECT_EQ(agents(6, 1), (std::vector<int>{4}));  // by client number, even when marked deleted
    EXPECT_EQ(agents(2, 1), (std::vector<int>{1}));  // the central server's own agent
    EXPECT_TRUE(agents(77, 0).empty());

    GetPatchUpdateAgentInfo query(nullptr);
    // Client 5, read as a client number because of the 1, leads to agent 3 with the long path.
    query.setValues(5, 1);
    EXPECT_EQ(query.getTextReserve(), 2 * (std::strlen(GetPatchUpdateAgentInfo_desc.queryTemplate) + 24));
    ASSERT_EQ(getOneRow(&query, false, -1, 0), 0);
    EXPECT_STREQ(query.getDataPtr()->swShare, "share5");          // SWSharePath, by position
    EXPECT_EQ(std::strlen(query.getDataPtr()->cachePath), 255u);  // a longer path does not fit the field
}

TEST_F(UpdateAgentLookups, ClientsOfAnAgent) {
    // The property value is the agent a client belongs to, and only rows with modified 0 are
    // current. Client 7 once had agent 3 but now has agent 1, so it must not appear.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(5, 'UPDATE CACHE AGENT ID', 7, '3', 0), (6, 'UPDATE CACHE AGENT ID', 7, '3', 0), "
        "(7, 'UPDATE CACHE AGENT ID', 7, '3', 9), (7, 'UPDATE CACHE AGENT ID', 7, '1', 0)");
    GetClientsForUA clients(nullptr);
    clients.setValues(3);
    std::vector<int> ids;
    while (getNextRow(&clients, nullptr, -1, 0) == 0) ids.push_back(clients.getDataPtr()->oclientId);
    EXPECT_EQ(ids, (std::vector<int>{5, 6}));
}

TEST_F(UpdateAgentLookups, PatchInfoOfTheClientsPackage) {
    seedClient(5, "alpha").os(3);
    // The package depends on the type and the operating system together: type 33 is package 700 on
    // system 3 and package 701 on system 0.
    sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 3, 700), "
        "(33, 0, 701)");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, HighestSP, SpMinorVersion, Baseline, "
        "AdditionalPatches, MissingPatches) VALUES (5, 700, 4, 2, 2, NULL, '1,2,'), (9, 701, 1, 0, 1, 'a', 'b')");
    // Returns the rows as text and, if asked, the code that ended the loop. That code is needed to
    // tell a plain end of rows, 100, from a failure, as both leave the loop.
    auto read = [](int client, int appType, int* status = nullptr) {
        GetPatchInfo info(nullptr);
        info.setValues(client, appType);
        std::vector<std::string> rows;
        int rc;
        while ((rc = getNextRow(&info, nullptr, -1, 0)) == 0) {
            const GetPatchInfo_t& r = *info.getDataPtr();
            rows.push_back(std::to_string(r.highestSP) + "/" + std::to_string(r.minorVersion) + "/" +
                           std::to_string(r.statusFlag) + "/" + r.additionalPatches + "/" + r.missingPatches);
        }
        if (status) *status = rc;
        return rows;
    };
    // Client 5 runs system 3, so its package is 700. The fields are service pack 4, minor version
    // 2, the baseline 2 as status flag, "None" for the NULL additional patches, and the missing
    // patches as stored.
    EXPECT_EQ(read(5, 33), (std::vector<std::string>{"4/2/2/None/1,2,"}));
    EXPECT_EQ(read(9, 33), (std::vector<std::string>{"1/0/1/a/b"}));  // no client row: the package of system 0
    // Type 34 has no package on any system, which gives no rows.
    EXPECT_TRUE(read(5, 34).empty());
    sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 3, 702)");
    int rc = 0;
    EXPECT_TRUE(read(5, 33, &rc).empty());  // two packages for one type and system: the batch fails
    EXPECT_NE(rc, 100);
}

TEST_F(UpdateAgentLookups, ClientsThatCouldBecomeAgents) {
    seedUser(1, "Administrator", "admin");
    seedUser(10, "Alice", "alice");
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2')");
    // The role is tied to client 5 alone, so user 10 may see that client and not client 6.
    sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 5)");
    seedClient(5, "alpha");
    seedClient(6, "beta");
    seedClient(7, "gone");
    // Client 7 has an agent row like the other two, but its current 'Deleted' property takes it
    // off the list.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(6, 'Patch Local Location', 1, 'D:\\updates', 0), (7, 'Deleted', 7, '1', 0)");
    auto read = [](int user) {
        GetClientListForUAConfig list(nullptr);
        list.setValues(user);
        std::vector<std::string> rows;
        while (getNextRow(&list, nullptr, -1, 0) == 0) {
            const GetClientListForUAConfig_t& r = *list.getDataPtr();
            rows.push_back(std::to_string(r.ClientId) + "|" + r.name + "|" + r.PatchLocalPath + "|" +
                           r.NetworkSharePath);
        }
        return rows;
    };
    // User 0 is not restricted. The local path comes from the client property, not from the
    // agent's cachePath, which is why client 5 shows an empty path although its agent has one. Its
    // share is that of agent 3.
    EXPECT_EQ(read(0), (std::vector<std::string>{"5|alpha||share5", "6|beta|D:\\updates|"}));
    EXPECT_EQ(read(10), (std::vector<std::string>{"5|alpha||share5"}));
}

}  // namespace update_agent_lookups_test
