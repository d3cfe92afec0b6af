#include "halvorn/registration/LocalClientOffer.h"

#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace local_client_offer_test {

// This server's client 2 (cs1) and its settings: the SQL instance and the
// access in the standard stored form.
class LocalClientOfferTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(2, "cs1").host("cs1.lan").release(16).guid("C1");
        seedHalvorn(2, "home").number(1).client(2).guid("AB");
        KZPassword password;
        char sealed[512];
        unsigned long capacity = sizeof sealed;
        ASSERT_NE(password.encrypt("sql-secret", sealed, &capacity), 0);
        settings("sINSTANCE = SQLHOST/INST1\npACCESS = " + std::string(sealed) + "\n");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }
    void settings(const std::string& database) {
        const std::string file = tempDir().file("platform.ini");
        std::ofstream(file) << "[Database]\n" << database;
        KZPlatformInfo::setSettingsFile(file);
    }
    static std::string plain(const std::string& stored) {
        KZPassword password;
        char text[256];
        unsigned long capacity = sizeof text;
        EXPECT_NE(password.decrypt(stored.c_str(), text, &capacity), 0);
        return text;
    }
};

TEST_F(LocalClientOfferTest, TheParameterDecidesTheSharing) {
    struct Case {
        const char* name;
        std::optional<int> value;
        bool shared;
    };
    for (const Case& c :
         std::vector<Case>{{"no row", std::nullopt, true}, {"0", 0, true}, {"1", 1, false}, {"2", 2, true}}) {
        sql("DELETE FROM MMConfigs");
        if (c.value)
            sql("INSERT INTO MMConfigs (name, value) VALUES "
                "('MM_DONOT_SHARE_SQL_ACCESS_DURING_HALVORN_REGISTRATION', ?1)",
                {DbValue(static_cast<long long>(*c.value))});
        OstrandClientInfo local;
        ASSERT_EQ(offerLocalClient(15, local), 0) << c.name;
        EXPECT_NE(local.capture.find("releaseId=\"15\""), std::string::npos) << local.capture;
        EXPECT_EQ(local.sqlInstance, c.shared ? "SQLHOST/INST1" : "") << c.name;
        EXPECT_EQ(local.sqlAccess.empty(), !c.shared) << c.name;
        if (c.shared) {
            EXPECT_EQ(local.sqlAccess[0], '3');
            EXPECT_EQ(plain(local.sqlAccess), "sql-secret");
        }
    }
}

// A parameter that cannot be read may forbid the sharing: nothing is shared.
TEST_F(LocalClientOfferTest, AParameterThatCannotBeReadSharesNothing) {
    sql("DROP TABLE MMConfigs");
    OstrandClientInfo local;
    ASSERT_EQ(offerLocalClient(-1, local), 0);
    EXPECT_FALSE(local.capture.empty());
    EXPECT_EQ(local.sqlInstance, "");
    EXPECT_EQ(local.sqlAccess, "");
}

TEST_F(LocalClientOfferTest, AMissingCaptureOrSettingEndsWith1012) {
    struct Case {
        const char* name;
        std::string database;
        bool withClient;
    };
    for (const Case& c : std::vector<Case>{{"no client", "sINSTANCE = I\npACCESS = x\n", false},
                                           {"no instance", "pACCESS = x\n", true},
                                           {"access not a stored form", "sINSTANCE = I\npACCESS = plain\n", true}}) {
        if (!c.withClient) sql("DELETE FROM APP_Client WHERE id = 2");
        settings(c.database);
        OstrandClientInfo local;
        EXPECT_EQ(offerLocalClient(-1, local), 1012) << c.name;
        sql("INSERT OR IGNORE INTO APP_Client (id, name, net_hostname, releaseId, GUID) VALUES (2, 'cs1', 'cs1.lan', "
            "16, 'C1')");
    }
}

}  // namespace local_client_offer_test
