#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/Seeds.h"
#include "tests/support/VendorSettingsFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace amazon_array_upgrade_test {

namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace A = EVGui::AmazonInstanceInfoFields;

constexpr int64_t kAmazon = 4;

// Clients 5 (instance 31) and 8 (instance 34) as Amazon clients with their keys.
class AmazonArrayUpgradeTest : public VendorSettingsFixture {
protected:
    void SetUp() override {
        VendorSettingsFixture::SetUp();
        seedAgent(8, 106);
        seedInstance(34, "aws-two");
        seedSubclient(8, 106, 34, 41, "default");
        for (unsigned long instance : {kVCenter, 34UL}) {
            InstanceTypeVirtualServer vs(instance);
            ASSERT_EQ(vs.setInstanceType(301), 0);
            ASSERT_EQ(vs.setAmazonAccessKey("AKIA-" + std::to_string(instance)), 0);
            ASSERT_EQ(vs.setAmazonSecretKey("secret-" + std::to_string(instance)), 0);
        }
    }
    static std::string arrayUser(const std::string& name) {
        const std::vector<std::string> users =
            column("SELECT SMHostUserName FROM SMControlHost WHERE SMArrayId = '" + name + "'");
        return users.empty() ? "" : users[0];
    }
};

TEST_F(AmazonArrayUpgradeTest, EachClientGetsAnArrayAndItsControlHost) {
    EvLogCapture log;
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).UpgradeAmazonClientsWithoutArrayAssoc(), 0u);
    struct Case {
        unsigned long client;
        const char* array;
        const char* user;
    };
    const Case cases[] = {{5, "aws-alpha-5", "AKIA-31"}, {8, "aws-gamma-8", "AKIA-34"}};
    for (const Case& c : cases) {
        EXPECT_EQ(arrayUser(c.array), c.user) << c.array;
        const long long host = number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = ?1", {c.array});
        EXPECT_EQ(property("APP_ClientProp", c.client, "Snap Control Host ID"), std::to_string(host)) << c.array;
        const std::vector<std::string> sealed =
            column(std::string("SELECT SMHostPassword FROM SMControlHost WHERE SMArrayId = '") + c.array + "'");
        ASSERT_EQ(sealed.size(), 1u);
        EXPECT_TRUE(KZPassword::isStoredForm(sealed[0].c_str()));
    }
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find("secret-"), std::string::npos) << line.text;
    // Clients with an array are not taken again.
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).UpgradeAmazonClientsWithoutArrayAssoc(), 0u);
    EXPECT_EQ(number("SELECT count(*) FROM SMControlHost"), 2);
}

// An array the lookup cannot find after the procedure saved it (a trigger
// takes it away) fails its client alone, and stores nothing for it.
TEST_F(AmazonArrayUpgradeTest, AnArrayNotFoundFailsItsClientOnly) {
    sql("CREATE TRIGGER drop_alpha AFTER INSERT ON SMControlHost WHEN NEW.SMArrayId = 'aws-alpha-5' BEGIN DELETE "
        "FROM SMControlHost WHERE ControlHostId = NEW.ControlHostId; END");
    EvLogCapture log;
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).UpgradeAmazonClientsWithoutArrayAssoc(), 0x230002b8u);
    EXPECT_TRUE(log.contains("Added array not found [aws-alpha-5]"));
    EXPECT_EQ(property("APP_ClientProp", 5, "Snap Control Host ID"), "");
    EXPECT_NE(property("APP_ClientProp", 8, "Snap Control Host ID"), "");
}

// Each client's array and property go in one transaction of its own: one
// that cannot start or commit, or whose property is refused, keeps nothing
// of that client and is returned.
TEST_F(AmazonArrayUpgradeTest, AClientsTransactionKeepsAllOrNothing) {
    struct Case {
        const char* name;
        std::optional<WriteFault> fault;
        const char* refusal;  // a trigger
        long long arrays;     // the arrays stored
    } cases[] = {
        {"start refused", WriteFault::heldLock(), nullptr, 0},
        {"commit refused", WriteFault::refusedCommit(), nullptr, 0},
        {"the first client's property refused", std::nullopt,
         "CREATE TRIGGER refused BEFORE INSERT ON APP_ClientProp WHEN NEW.componentNameId = 5 AND NEW.attrName = "
         "'Snap Control Host ID' BEGIN SELECT RAISE(ABORT, 'refused'); END",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM SMControlHost");
        sql("DELETE FROM APP_ClientProp WHERE attrName = 'Snap Control Host ID'");
        if (c.refusal) sql(c.refusal);
        const auto upgrade = [] {
            return VirtualizationHandlers::of(WholeApp().app()).UpgradeAmazonClientsWithoutArrayAssoc();
        };
        EvLogCapture log;
        const unsigned int status = c.fault ? underFault(*c.fault, dbPath(), upgrade) : upgrade();
        sql("DROP TRIGGER IF EXISTS refused");
        EXPECT_NE(status, 0u);
        EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
        EXPECT_EQ(number("SELECT count(*) FROM SMControlHost"), c.arrays);
        EXPECT_EQ(property("APP_ClientProp", 5, "Snap Control Host ID"), "");
        EXPECT_EQ(property("APP_ClientProp", 8, "Snap Control Host ID") != "", c.arrays == 1);
    }
}

// After a change, the array of the client takes the account the request
// carries, or the stored one where it carries none.
TEST_F(AmazonArrayUpgradeTest, SnapshotControlHandsTheArrayTheAccount) {
    ASSERT_EQ(VirtualizationHandlers::of(WholeApp().app()).UpgradeAmazonClientsWithoutArrayAssoc(), 0u);
    sql("UPDATE SMControlHost SET SMHostUserName = 'old' WHERE SMArrayId = 'aws-alpha-5'");
    EVGui::SetApplicationPropertyReq hostOnly = request(kAmazon);
    info(hostOnly).setstring(F::hostName, "ec2.lan");
    ASSERT_EQ(set(hostOnly).result, 0);
    EXPECT_EQ(arrayUser("aws-alpha-5"), "AKIA-31");

    EVGui::SetApplicationPropertyReq keys = request(kAmazon);
    object(keys, F::amazon).setstring(A::accessKey, "AKIA-NEW");
    object(keys, F::amazon).setpstringobject(A::secretKey, {"new-secret", 1});
    ASSERT_EQ(set(keys).result, 0);
    EXPECT_EQ(arrayUser("aws-alpha-5"), "AKIA-NEW");
    EXPECT_EQ(arrayUser("aws-gamma-8"), "AKIA-34");

    // A client without an array only logs.
    sql("DELETE FROM APP_ClientProp WHERE attrName = 'Snap Control Host ID'");
    EvLogCapture log;
    EVGui::SetApplicationPropertyReq again = request(kAmazon);
    info(again).setstring(F::hostName, "ec2-2.lan");
    ASSERT_EQ(set(again).result, 0);
    EXPECT_TRUE(log.contains("ArrayId not set in the client [ClientId:5]"));
}

}  // namespace amazon_array_upgrade_test
