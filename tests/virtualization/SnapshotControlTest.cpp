#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/VendorSettingsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace snapshot_control_test {

namespace F = EVGui::VirtaulServerInstanceInfoFields;
using Request = EVGui::SetApplicationPropertyReq;

constexpr int kArray = 12;

// Client 5 whose snapshot control host is array 12, holding an old account.
class SnapshotControlTest : public VendorSettingsFixture {
protected:
    void SetUp() override {
        VendorSettingsFixture::SetUp();
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName, SMHostUserName, "
            "SMHostPassword, SMHostFlags, ClientId, UniqueIdentifier, CredentialId, SourceId) VALUES "
            "(12, 'Cloud', 'cloud-array', 'cloud.example', 'old-user', 'old-sealed', 0, 5, 'uuid-12', 0, 0), "
            "(13, 'Cloud', 'other-array', 'other.example', 'other-user', 'other-sealed', 0, 8, 'uuid-13', 0, 0)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, attrType, modified) VALUES (5, 'Snap "
            "Control Host ID', '12', 1, 0)");
    }
    static std::vector<std::string> login(int array) {
        const std::vector<DbRow> found =
            rows("SELECT SMHostUserName, SMHostPassword FROM SMControlHost WHERE ControlHostId = ?1", {array});
        if (found.empty()) return {};
        return {found[0][0].asText(), found[0][1].asText()};
    }
};

// Each cloud vendor with snapshot control hands the account its request
// carries to the client's array: the user as given, the password sealed.
TEST_F(SnapshotControlTest, EachCloudVendorGivesTheArrayItsAccount) {
    struct Case {
        const char* vendor;
        int64_t vendorValue;
        std::function<void(Request&)> fill;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"Amazon", 4,
         [](Request& r) {
             FkMessageBase& amazon = object(r, F::amazon);
             amazon.setstring(EVGui::AmazonInstanceInfoFields::accessKey, "AKIA-1");
             amazon.setpstringobject(EVGui::AmazonInstanceInfoFields::secretKey, {"aws-secret", 1});
         },
         "AKIA-1", "aws-secret"},
        {"Alibaba Cloud", 18,
         [](Request& r) {
             FkMessageBase& alibaba = object(r, F::alibabaCloud);
             alibaba.setstring(EVGui::AlibabaCloudInstanceInfoFields::accessKey, "LTAI-1");
             alibaba.setpstringobject(EVGui::AlibabaCloudInstanceInfoFields::secretKey, {"ali-secret", 1});
         },
         "LTAI-1", "ali-secret"},
        {"Google Cloud", 16,
         [](Request& r) {
             namespace G = EVGui::GoogleCloudInstanceInfoFields;
             FkMessageBase& google = object(r, F::googleCloud);
             google.setstring(G::serviceAccountId, "svc@project-9");
             account(google, G::account, "/keys/p12", "p12-pass");
         },
         "/keys/p12", "p12-pass"},
        {"Azure V2", 7,
         [](Request& r) {
             namespace Az = EVGui::AzureV2InstanceInfoFields;
             FkMessageBase& azure = object(r, F::azureV2);
             azure.setstring(Az::subscriptionId, "sub-2");
             azure.setstring(Az::tenantId, "tenant-2");
             account(azure, Az::account, "app-2", "app-secret");
         },
         "app-2", "app-secret"},
        {"Azure V2 with its resource manager", 17,
         [](Request& r) {
             namespace Az = EVGui::AzureV2InstanceInfoFields;
             FkMessageBase& azure = object(r, F::azureV2);
             azure.setstring(Az::resourceManagerUrl, "https://management.usgovcloudapi.net");
             azure.setstring(Az::tenantId, "tenant-3");
             account(azure, Az::account, "app-3", "gov-secret");
         },
         "app-3", "gov-secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vendor);
        sql("UPDATE SMControlHost SET SMHostUserName = 'old-user', SMHostPassword = 'old-sealed' WHERE "
            "ControlHostId = 12");
        Request r = request(c.vendorValue);
        c.fill(r);
        EvLogCapture log;
        ASSERT_EQ(set(r).result, 0);
        const std::vector<std::string> stored = login(kArray);
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[0], c.user);
        EXPECT_TRUE(KZPassword::isStoredForm(stored[1].c_str())) << stored[1];
        EXPECT_EQ(openPassword(stored[1]), c.password);
        EXPECT_EQ(login(13), (std::vector<std::string>{"other-user", "other-sealed"}));
        for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find(c.password), std::string::npos);
    }
}

// An Azure V2 instance already stored: a later request whose only change is
// the instance's user, domain or password marks the request changed, so the
// snapshot control hands the array the account the request carries (its
// password left out: the stored one); one that changes nothing leaves the
// array.
TEST_F(SnapshotControlTest, AChangedAccountAloneRunsTheSnapshotControl) {
    namespace Az = EVGui::AzureV2InstanceInfoFields;
    const auto azure = [](const char* user, const char* domain, const char* password) {
        Request r = request(7);
        FkMessageBase& v2 = object(r, F::azureV2);
        v2.setstring(Az::subscriptionId, "sub-2");
        v2.setstring(Az::tenantId, "tenant-2");
        account(v2, Az::account, "app-2", nullptr);
        FkMessageBase& common = *info(r).getObjectAccessor(true, F::account);
        if (user) common.setstring(Common::UserPasswordFields::userName, user);
        if (domain) common.setstring(Common::UserPasswordFields::domainName, domain);
        if (password) common.setpstringobject(Common::UserPasswordFields::password, {password, 1});
        return r;
    };
    Request first = request(7);
    account(object(first, F::azureV2), Az::account, "app-2", "app-secret");
    ASSERT_EQ(set(first).result, 0);
    ASSERT_EQ(set(azure("ops", "LAB", "ops-secret")).result, 0);
    struct Case {
        const char* name;
        Request request;
        const char* login;  // the array's user and password, opened when sealed
    };
    const Case cases[] = {
        {"the user changed", azure("ops2", nullptr, nullptr), "app-2 ops-secret"},
        {"the domain changed", azure(nullptr, "LAB2", nullptr), "app-2 ops-secret"},
        {"the password changed", azure(nullptr, nullptr, "ops-secret-2"), "app-2 ops-secret-2"},
        {"nothing changed", azure(nullptr, nullptr, nullptr), "old-user old-sealed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE SMControlHost SET SMHostUserName = 'old-user', SMHostPassword = 'old-sealed' WHERE "
            "ControlHostId = 12");
        ASSERT_EQ(set(c.request).result, 0);
        const std::vector<std::string> stored = login(kArray);
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[0] + " " + (KZPassword::isStoredForm(stored[1].c_str()) ? openPassword(stored[1]) : stored[1]),
                  c.login);
    }
}

// A vendor without snapshot control leaves the array as it is.
TEST_F(SnapshotControlTest, AVendorWithoutSnapshotControlLeavesTheArray) {
    Request r = request(11);
    account(object(r, F::docker), EVGui::DockerInstanceInfoFields::account, "dock", "dock-pass");
    ASSERT_EQ(set(r).result, 0);
    EXPECT_EQ(login(kArray), (std::vector<std::string>{"old-user", "old-sealed"}));
}

// A login the array cannot take is logged with its status; the array keeps
// its account, while the instance's own settings stand.
TEST_F(SnapshotControlTest, ALoginNotWrittenIsLoggedAndLeavesTheArray) {
    sql("CREATE TRIGGER refused BEFORE UPDATE ON SMControlHost BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Request r = request(18);
    FkMessageBase& alibaba = object(r, F::alibabaCloud);
    alibaba.setstring(EVGui::AlibabaCloudInstanceInfoFields::accessKey, "LTAI-2");
    alibaba.setpstringobject(EVGui::AlibabaCloudInstanceInfoFields::secretKey, {"ali-secret", 1});
    EvLogCapture log;
    ASSERT_EQ(set(r).result, 0);
    EXPECT_TRUE(log.contains("returned from SetArrayDetails for array [12]"));
    EXPECT_EQ(login(kArray), (std::vector<std::string>{"old-user", "old-sealed"}));
    EXPECT_EQ(stored("Alibaba Access Key"), "LTAI-2");
    for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find("ali-secret"), std::string::npos);
}

}  // namespace snapshot_control_test
