#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsProviderConnection.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace umds_provider_connection_test {

// Provider 7 corp.example on dc1 (port 1389 in its row, service type 2,
// DNS root dc1.corp.example reached), 8 the same domain disabled, 9 a
// password that does not decrypt.
class UmdsProviderConnectionTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        DirectoryContent content;
        content.netBiosName = "CORP";
        peer.set(content);
        peer.publish({"dc1.corp.example"}, tempDir().file("platform.ini"));
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, dnsRoot, dnsRootStatus, login, password, "
            "serviceType, enabled, port) VALUES "
            "(7, 'corp.example', 'unused.example', 'dc1.corp.example', 1, 'admin', ?1, 2, 1, 1389), "
            "(8, 'old.example', 'dc1.corp.example', '', 0, 'admin', ?1, 9, 0, 1389), "
            "(9, 'bad.example', 'dc1.corp.example', '', 0, 'admin', '3forged', 2, 1, 1389)",
            {sealPassword("secret")});
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    DirectoryPeer peer;
};

TEST_F(UmdsProviderConnectionTest, EachUseReadsAndSetsWhatItsVariantSays) {
    struct Case {
        const char* name;
        ProviderConnectionUse use;
        ProviderKey key;
        int secure;
        int read;
        bool bound;
        unsigned int port;
        int serviceType;
    };
    const std::vector<Case> cases{
        {"older set, plain", ProviderConnectionUse::GroupOperation, {"", 7}, 0, 0, true, 389, 2},
        {"older set, secure", ProviderConnectionUse::GroupOperation, {"", 7}, 2, 0, true, 636, 2},
        {"older set, disabled", ProviderConnectionUse::GroupOperation, {"", 8}, 0, 0, true, 389, 9},
        {"Api set", ProviderConnectionUse::ApiGroupOperation, {"", 7}, 1, 0, true, 636, 0},
        {"members by domain", ProviderConnectionUse::GroupMembers, {"corp.example", 8}, 1, 0, true, 1389, 0},
        {"members, disabled", ProviderConnectionUse::GroupMembers, {"", 8}, 0, 100, false, 0, 0},
        {"user", ProviderConnectionUse::DirectoryUser, {"corp.example", 0}, 0, 0, true, 1389, 0},
        {"user, disabled", ProviderConnectionUse::DirectoryUser, {"old.example", 0}, 0, 100, false, 0, 0},
        {"user, password not decrypted", ProviderConnectionUse::DirectoryUser, {"bad.example", 0}, 0, 0, false, 389, 0},
        {"older set, password not decrypted", ProviderConnectionUse::GroupOperation, {"", 9}, 0, 0, false, 389, 2},
    };
    for (const Case& c : cases) {
        sql("UPDATE UMDSProviders SET useSecureLdap = ?1", {c.secure});
        EvAppUMDS umds;
        UmdsProviderConnection provider(umds, c.use, nullptr);
        ASSERT_EQ(provider.read(c.key), c.read) << c.name;
        if (c.read != 0) continue;
        KzADuserInfo connection;
        EXPECT_EQ(provider.connect(connection), c.bound) << c.name;
        EXPECT_EQ(connection.getPort(), c.port) << c.name;
        EXPECT_EQ(connection.isSecureConnection(), c.secure == 1) << c.name;
        EXPECT_EQ(connection.getServiceType(), c.serviceType) << c.name;
        // A password that must decrypt and does not leaves the connection unset.
        EXPECT_EQ(connection.getFQDN(),
                  c.port == KzADuserInfo::kLdapPort && !c.bound && c.use == ProviderConnectionUse::DirectoryUser
                      ? ""
                      : "dc1.corp.example")
            << c.name;
    }
}

TEST_F(UmdsProviderConnectionTest, MembersKeepTheRequestsDecryptedPassword) {
    EvAppUMDS umds;
    UmdsProviderConnection provider(umds, ProviderConnectionUse::GroupMembers, nullptr);
    ASSERT_EQ(provider.read({"", 7}), 0);
    KzADuserInfo connection;
    EXPECT_TRUE(provider.connect(connection));
    EXPECT_EQ(umds.lastDecryptedPassword(), L"secret");
}

TEST_F(UmdsProviderConnectionTest, DomainNameIsBound) {
    EvAppUMDS umds;
    UmdsProviderConnection provider(umds, ProviderConnectionUse::GroupMembers, nullptr);
    EXPECT_EQ(provider.read({"x' OR '1'='1", 0}), 100);
    EXPECT_FALSE(provider.error().empty());
}

}  // namespace umds_provider_connection_test
