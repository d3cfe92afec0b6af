// The snapshot library's array entries, the credential manager's accounts,
// and storage arrays in the rights model, on a real server database.

#include "Db/Tbl/SMControlHost.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/security/EvRights.h"
#include "tests/platform/entity/SnapshotArraySeeds.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace snapshot_array_library_test {

class SnapshotArrayLibrary : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedSnapshotArrays();
    }
};

TEST_F(SnapshotArrayLibrary, EntriesReadByEachKey) {
    struct Case {
        const char* name;
        std::function<int(SMControlHost_t&)> read;
        int controlHostId;
    };
    const Case cases[] = {
        {"number", [](SMControlHost_t& h) { return SMControlHostDB::getInfo(15, h, nullptr); }, 15},
        {"unknown number", [](SMControlHost_t& h) { return SMControlHostDB::getInfo(99, h, nullptr); }, 0},
        {"array name, the first entry",
         [](SMControlHost_t& h) { return SMControlHostDB::getInfoByArrayId("filer", h, nullptr); }, 12},
        {"array name in another case",
         [](SMControlHost_t& h) { return SMControlHostDB::getInfoByArrayId("FILER", h, nullptr); }, 0},
        {"array name and unique identifier",
         [](SMControlHost_t& h) {
             return SMControlHostDB::getInfoByArrayIdAndUniqueId("filer", "uuid-15", h, nullptr);
         },
         15},
        {"unique identifier of another entry",
         [](SMControlHost_t& h) { return SMControlHostDB::getInfoByArrayIdAndUniqueId("filer", "uuid-9", h, nullptr); },
         0},
        {"host name",
         [](SMControlHost_t& h) { return SMControlHostDB::getInfoByHostName("filer2.example", h, nullptr); }, 15},
        {"client", [](SMControlHost_t& h) { return SMControlHostDB::getInfoByClientId(41, h, nullptr); }, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SMControlHost_t host;
        host.ControlHostId = 77;
        EXPECT_EQ(c.read(host), 0);
        EXPECT_EQ(host.ControlHostId, c.controlHostId);
    }
    SMControlHost_t host;
    ASSERT_EQ(SMControlHostDB::getInfo(12, host, nullptr), 0);
    EXPECT_STREQ(host.SMHostPassword, "sealed");
    EXPECT_EQ(host.SMHostFlags, 6);
    EXPECT_EQ(host.CredentialId, 3);
    EXPECT_STREQ(host.UniqueIdentifier, "uuid-12");
}

TEST_F(SnapshotArrayLibrary, UpdatesInTheCallersTransaction) {
    DBtran tran(false);
    ASSERT_EQ(tran.startTran(), 0);
    EXPECT_EQ(SMControlHostDB::updateHostFlags(12, 40, &tran), 0);
    EXPECT_EQ(SMControlHostDB::updateCredentialAssocId(15, 8, &tran), 0);
    EXPECT_EQ(SMControlHostDB::updateCredentialAssocId(12, -1, &tran), 0);
    EXPECT_EQ(SMControlHostDB::updateHostFlags(99, 1, &tran), 100);
    tran.rollbackTran();
    EXPECT_EQ(rows("SELECT SMHostFlags, CredentialId FROM SMControlHost WHERE ControlHostId = 12")[0][0].asInt64(), 6);

    ASSERT_EQ(tran.startTran(), 0);
    EXPECT_EQ(SMControlHostDB::updateHostFlags(12, 40, &tran), 0);
    EXPECT_EQ(SMControlHostDB::updateCredentialAssocId(12, -1, &tran), 0);
    EXPECT_EQ(SMControlHostDB::updateCredentialAssocId(15, 8, &tran), 0);
    ASSERT_EQ(tran.commitTran(), 0);
    auto stored = rows("SELECT SMHostFlags, CredentialId FROM SMControlHost ORDER BY ControlHostId");
    EXPECT_EQ(stored[0][0].asInt64(), 40);
    EXPECT_EQ(stored[0][1].asInt64(), 0);
    EXPECT_EQ(stored[1][1].asInt64(), 8);
}

TEST_F(SnapshotArrayLibrary, CredentialAccountsByAssociationOrId) {
    sql("INSERT INTO APP_Credential (id, name, userName, password) VALUES (8, 'array login', 'svc', 'stored-form')");
    sql("INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (30, 8, 153, 12)");
    CredentialMgrHelper credentials;
    struct Case {
        int assocId, credentialId;
        int result;
        const char* user;
    };
    const Case cases[] = {{0, 8, 0, "svc"}, {30, 0, 0, "svc"}, {31, 8, -2, ""}, {0, 9, -2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.assocId) + "/" + std::to_string(c.credentialId));
        int used = -1, type = -1;
        std::string user, password, domain = "x";
        const int rc = credentials.getCredentialsFromAssocIdForEntity(c.assocId, c.credentialId, used, user, password,
                                                                      domain, type, nullptr);
        EXPECT_EQ(rc == 0, c.result == 0);
        EXPECT_EQ(user, c.user);
        if (rc == 0) {
            EXPECT_EQ(used, 8);
            EXPECT_EQ(password, "stored-form");
            EXPECT_EQ(domain, "");
            EXPECT_EQ(type, 0);
        }
    }
}

TEST_F(SnapshotArrayLibrary, StorageArraysInTheRightsModel) {
    seedUser(1, "admin", "admin");
    seedUser(7, "viewer", "viewer");
    seedUser(8, "o", "other");
    sql("INSERT INTO UMUserandGroupEntityAssociation (entityType, objectId, userId, capabilities) VALUES "
        "(153, 12, 7, 2), (2009, 41, 8, 2)");
    struct Case {
        uint32_t user, controlHostId;
        bool visible;
    };
    const Case cases[] = {{1, 15, true}, {7, 12, true}, {7, 15, false}, {8, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.user) + " on " + std::to_string(c.controlHostId));
        const EvEntityPath array = EvEntityPath::ofStorageArray(EvEntityPath::kLocalHalvornId, c.controlHostId);
        EXPECT_EQ(evCapabilitiesOf(nullptr, c.user, array).visible, c.visible);
        EXPECT_EQ(evDecideRight(nullptr, c.user, {"canSeeArray", "Storage array", 1}, array).allowed, c.visible);
    }
    EXPECT_EQ(EvEntityPath::ofStorageArray(2, 12).describe(), "Storage array [12]");
}

}  // namespace snapshot_array_library_test
