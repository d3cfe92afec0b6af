// Matching array entries with the stored clients and arrays on a real server
// database: the existence-check procedure's rows and the repair of
// conflicting entries, and the address maps of all clients and arrays.

#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "topology/arrays/ArrayMatching.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace array_matching_test {

// Isilon array 12 "filer" (host array.lan of two addresses, alias 10.0.0.1, unique identifier
// u-12); clients 30 (filer.lan) and 31 (twin.lan) share an address.
class ArrayMatching : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(30, "filer").host("filer.lan");
        seedClient(31, "twin").host("twin.lan");
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName, UniqueIdentifier) "
            "VALUES (12, 'Dell EMC Isilon', 'filer', 'array.lan', 'u-12')");
        sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (12, '10.0.0.1', 0)");
        const std::string settings = tempDir().file("platform.ini");
        std::ofstream(settings)
            << "[HostNames]\nfiler.lan = 10.0.0.5\ntwin.lan = 10.0.0.5\narray.lan = 10.0.0.7, 10.0.0.8\n";
        KZPlatformInfo::setSettingsFile(settings);
    }

    static ArrayClientDetails entry(int id, const std::string& name, const std::vector<std::string>& aliases) {
        ArrayClientDetails details;
        details.id = id;
        details.arrayInfo.vendor = {2, "Dell EMC Isilon"};
        details.arrayInfo.array = {0, name};
        details.arrayInfo.controlHost = "filer.lan";
        for (const std::string& alias : aliases) details.arrayInfo.aliases.push_back({0, alias});
        return details;
    }
};

TEST_F(ArrayMatching, TheExistenceCheck) {
    struct Case {
        const char* name;
        std::vector<ArrayClientDetails> entries;
        std::function<void(const std::vector<ArrayClientDetails>&)> check;
    };
    ArrayClientDetails withClient = entry(1, "filer", {});
    withClient.arrayInfo.client.id = 99;
    const Case cases[] = {
        {"the stored array and client are reused",
         {entry(1, "filer", {})},
         [](const std::vector<ArrayClientDetails>& e) {
             ASSERT_EQ(e.size(), 1u);
             EXPECT_EQ(e[0].arrayInfo.client.id, 30u);
             EXPECT_EQ(e[0].arrayInfo.array.id, 12u);
             EXPECT_EQ(e[0].arrayInfo.duplicateStatus, 0);
         }},
        {"an id already set is kept",
         {withClient},
         [](const std::vector<ArrayClientDetails>& e) {
             EXPECT_EQ(e[0].arrayInfo.client.id, 99u);
             EXPECT_EQ(e[0].arrayInfo.array.id, 12u);
         }},
        {"conflicting aliases whose repair fails: status 3",
         {entry(2, "new", {"10.0.0.1"}), entry(1, "other", {})},
         [](const std::vector<ArrayClientDetails>& e) {
             ASSERT_EQ(e.size(), 2u);
             EXPECT_EQ(e[0].id, 1);
             EXPECT_EQ(e[0].arrayInfo.duplicateStatus, 0);
             EXPECT_EQ(e[1].arrayInfo.duplicateStatus, 3);
             ASSERT_EQ(e[1].arrayInfo.conflictingArrays.size(), 1u);
             EXPECT_EQ(e[1].arrayInfo.conflictingArrays[0].id, 12u);
             EXPECT_EQ(e[1].arrayInfo.array.id, 0u);
         }},
        {"entries sharing an id come back as the later",
         {entry(1, "one", {}), entry(1, "filer", {})},
         [](const std::vector<ArrayClientDetails>& e) {
             ASSERT_EQ(e.size(), 1u);
             EXPECT_EQ(e[0].arrayInfo.array.name, "filer");
             EXPECT_EQ(e[0].arrayInfo.array.id, 12u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ArrayClientDetails> entries = c.entries;
        std::string text;
        EXPECT_EQ(checkIfArrayOrClientExists(entries, text, nullptr, 0, 1), 0) << text;
        c.check(entries);
    }
}

TEST_F(ArrayMatching, TheAddressMaps) {
    struct Case {
        const char* name;
        bool multiSite;
        uint32_t arrayType;
        std::string uniqueIdentifier;
        std::vector<std::string> aliases;
        uint32_t clientId, arrayId;  // before
        uint32_t wantClient, wantArray;
    };
    const Case cases[] = {
        {"two clients on one address: the later", false, 0, "", {"10.0.0.5"}, 0, 0, 31, 0},
        {"one alias gives the array", false, 0, "", {"x", "10.0.0.7"}, 0, 0, 0, 12},
        {"every address of a host is mapped", false, 0, "", {"10.0.0.8"}, 0, 0, 0, 12},
        {"ids already set are kept", false, 0, "", {"10.0.0.5", "10.0.0.7"}, 4, 5, 4, 5},
        {"multi-site: no type bit and no identifier", true, 0, "", {"10.0.0.5", "10.0.0.7"}, 0, 0, 0, 0},
        {"multi-site: bit 0x10 matches directly", true, 0x10, "", {"10.0.0.5", "10.0.0.7"}, 0, 0, 31, 12},
        {"multi-site: the unique identifier guard", true, 0, "u-12", {"10.0.0.5", "10.0.0.7"}, 0, 0, 0, 12},
        {"multi-site: the client whose entry bears the identifier", true, 0, "u-31", {"10.0.0.5"}, 0, 0, 31, 0},
    };
    // twin's own entry, under a host name that no address map holds.
    sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName, UniqueIdentifier, ClientId) "
        "VALUES (13, 'Dell EMC Isilon', 'twin-array', 'nowhere.lan', 'u-31', 31)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM MMConfigs WHERE name = 'MMS2_CONFIG_SNAP_MULTI_TENANT_SITE'");
        if (c.multiSite) sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 1)");
        ArrayClientDetails details = entry(1, "a", c.aliases);
        details.arrayInfo.arrayType = c.arrayType;
        details.arrayInfo.uniqueIdentifier = c.uniqueIdentifier;
        details.arrayInfo.client.id = c.clientId;
        details.arrayInfo.array.id = c.arrayId;
        std::vector<ArrayClientDetails> entries{details};
        std::string text;
        EXPECT_EQ(checkIfArrayOrClientExistsByIPAddr(entries, text, nullptr), 0);
        EXPECT_EQ(entries[0].arrayInfo.client.id, c.wantClient);
        EXPECT_EQ(entries[0].arrayInfo.array.id, c.wantArray);
    }
}

}  // namespace array_matching_test
