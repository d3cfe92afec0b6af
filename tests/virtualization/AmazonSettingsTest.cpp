#include "platform/base/FXString.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VendorSettingsFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amazon_settings_test {

namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace A = EVGui::AmazonInstanceInfoFields;

constexpr int64_t kAmazonVendor = 4;

class AmazonSettingsTest : public VendorSettingsFixture {
protected:
    struct Account {
        const char* accessKey = nullptr;
        const char* secretKey = nullptr;
        int64_t useRole = -1;  // -1: absent
        int64_t enableAdmin = -1;
        int64_t adminInstance = -1;
        const char* email = nullptr;
        const char* regions = nullptr;
    };
    static XmlAnswer set(const Account& a) {
        EVGui::SetApplicationPropertyReq r = request(kAmazonVendor);
        FkMessageBase& amazon = object(r, F::amazon);
        if (a.accessKey) amazon.setstring(A::accessKey, a.accessKey);
        if (a.secretKey) amazon.setpstringobject(A::secretKey, FkProtectedText{a.secretKey, 1});
        if (a.useRole >= 0) amazon.setint64(A::useIamRole, a.useRole);
        if (a.enableAdmin >= 0) amazon.setint64(A::enableAdminAccount, a.enableAdmin);
        if (a.adminInstance >= 0) amazon.setint64(A::adminInstanceId, a.adminInstance);
        if (a.email) amazon.setstring(A::email, a.email);
        if (a.regions) amazon.setstring(A::host, a.regions);
        return VendorSettingsFixture::set(r);
    }
    static std::string instanceSecret() {
        std::string plain;
        EXPECT_EQ(InstanceTypeVirtualServer(kVCenter).getAmazonSecretKey(plain, false), 0);
        return plain;
    }
    static std::string clientSecret() {
        std::string plain;
        EXPECT_EQ(ClientProperties(5).getSecretKey(plain, false), 0);
        return plain;
    }
};

// Which empty keys are written, to the instance and to the client.
TEST_F(AmazonSettingsTest, EmptyKeysAreWrittenWhereTheRoleRuleAllowsThem) {
    struct Case {
        const char* what;
        Account request;
        const char* instanceKey;
        const char* instanceSecret;
        const char* clientKey;
        const char* clientSecret;
    };
    const Case cases[] = {
        {"role ARN, empty secret key",
         {"arn:aws-us-gov:iam::12:role/backup", "", 0},
         "arn:aws-us-gov:iam::12:role/backup",
         "",
         "arn:aws-us-gov:iam::12:role/backup",
         ""},
        {"empty access key, IAM role off", {"", "", 0}, "AKIA-OLD", "old-secret", "", "old-secret"},
        {"empty keys with the IAM role", {"", "", 1}, "", "", "", ""},
        {"new keys", {"AKIA-NEW", "new-secret", 0}, "AKIA-NEW", "new-secret", "AKIA-NEW", "new-secret"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(set({"AKIA-OLD", "old-secret", 0}).result, 0) << c.what;
        EvLogCapture log;
        XmlAnswer answer = set(c.request);
        ASSERT_EQ(answer.result, 0) << c.what << answer.xml;
        EXPECT_EQ(property("APP_InstanceProp", kVCenter, "Amazon Access Key"), c.instanceKey) << c.what;
        EXPECT_EQ(instanceSecret(), c.instanceSecret) << c.what;
        EXPECT_EQ(property("APP_ClientProp", 5, "Access Key"), c.clientKey) << c.what;
        EXPECT_EQ(clientSecret(), c.clientSecret) << c.what;
        for (const EvLogLine& line : log.lines())
            for (const char* secret : {"old-secret", "new-secret"})
                EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
    // Both secrets are kept in their stored form.
    EXPECT_TRUE(KZPassword::isStoredForm(property("APP_InstanceProp", kVCenter, "Amazon Secret Key").c_str()));
    EXPECT_TRUE(KZPassword::isStoredForm(property("APP_ClientProp", 5, "Secret Key").c_str()));
}

TEST_F(AmazonSettingsTest, ChangedKeysAreAuditedAndReadBack) {
    forgetAuditsAndAlerts();
    ASSERT_EQ(set({"AKIA-1", "secret-1", 0, -1, -1, "ops@example.com", "us-east-1"}).result, 0);
    EXPECT_TRUE(has(auditedIds(), "55000349"));
    for (const char* id : {"5300041C", "5300041D", "5300041F"}) EXPECT_TRUE(has(comments(), id)) << id;
    EXPECT_EQ(property("APP_InstanceProp", kVCenter, "Amazon Email"), "ops@example.com");
    EXPECT_EQ(property("APP_ClientProp", 5, "Region End Points"), "us-east-1");

    // Nothing changed: no audit record of the account.
    forgetAuditsAndAlerts();
    ASSERT_EQ(set({"AKIA-1", "secret-1", 0, -1, -1, "ops@example.com", "us-east-1"}).result, 0);
    EXPECT_FALSE(has(auditedIds(), "55000349"));
}

// Enabling the admin account of an instance that another instance names as
// its admin instance is refused, and the request's writes roll back.
TEST_F(AmazonSettingsTest, AdminInstanceMayNotEnableItsAdminAccount) {
    InstanceTypeVirtualServer other(kOtherInstance);
    ASSERT_EQ(other.setAmazonAdminInstanceId(kVCenter), 0);
    XmlAnswer answer = set({"AKIA-2", "secret-2", 0, 1, 0});
    EXPECT_EQ(answer.failure().first, 1);
    EXPECT_NE(answer.failure().second.find("admin account cannot be enabled"), std::string::npos) << answer.xml;
    EXPECT_EQ(property("APP_InstanceProp", kVCenter, "Enable Admin Account"), "");
    EXPECT_EQ(property("APP_InstanceProp", kVCenter, "Amazon Access Key"), "");

    // Once no instance names it, it may.
    ASSERT_EQ(other.setAmazonAdminInstanceId(0), 0);
    ASSERT_EQ(set({"AKIA-2", "secret-2", 0, 1, 0}).result, 0);
    EXPECT_EQ(property("APP_InstanceProp", kVCenter, "Enable Admin Account"), "1");
}

// With an admin instance the instance keeps no access nodes of its own and
// the client's proxy servers are the admin instance's member servers; with
// admin instance 0 neither happens.
TEST_F(AmazonSettingsTest, AdminSetupTakesTheAdminInstancesMembers) {
    const std::wstring admins = L"<App_MemberServers><servers><entity clientId=\"8\"/></servers></App_MemberServers>";
    InstanceTypeVirtualServer admin(kOtherInstance);
    ASSERT_EQ(admin.setVsMemberServers(admins), 0);
    ASSERT_EQ(admin.update(), 0);
    struct Case {
        int64_t adminInstance;
        bool membersCleared;
        std::string proxies;
    };
    const Case cases[] = {{0, false, ""}, {static_cast<int64_t>(kOtherInstance), true, FXString::ToString(admins)}};
    for (const Case& c : cases) {
        memberServers({6, 9});
        ASSERT_EQ(set({"AKIA-3", "secret-3", 0, 1, c.adminInstance}).result, 0) << c.adminInstance;
        std::wstring members;
        ASSERT_EQ(InstanceTypeVirtualServer(kVCenter).getVSMemberServers(members), 0);
        EXPECT_EQ(members.find(L"clientId") == std::wstring::npos, c.membersCleared) << c.adminInstance;
        EXPECT_EQ(property("APP_ClientProp", 5, "Proxy Servers"), c.proxies) << c.adminInstance;
    }
}

// The client's keys and proxy servers of an admin setup are stored with the
// instance's settings or not at all: a write that fails fails the request
// and leaves nothing.
TEST_F(AmazonSettingsTest, AnAdminSetupNotStoredLeavesNothing) {
    const std::wstring admins = L"<App_MemberServers><servers><entity clientId=\"8\"/></servers></App_MemberServers>";
    InstanceTypeVirtualServer admin(kOtherInstance);
    ASSERT_EQ(admin.setVsMemberServers(admins), 0);
    ASSERT_EQ(admin.update(), 0);
    memberServers({6, 9});
    const Account setup{"AKIA-3", "secret-3", 0, 1, static_cast<int64_t>(kOtherInstance)};
    const std::string table = "APP_ClientProp";
    constexpr int kWrites = 3;  // the client's access key, its secret key, its proxy servers
    for (const WriteFault& fault : writeFaults(table, kWrites)) {
        SCOPED_TRACE(fault.name);
        const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return set(setup); });
        EXPECT_EQ(answer.failure().first, 1) << answer.xml;
        EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();
    }
    const RowSnapshot before = RowSnapshot::take();
    ASSERT_EQ(set(setup).result, 0);
    EXPECT_EQ(before.changesTo(RowSnapshot::take()).addedTo(table).size(), static_cast<size_t>(kWrites));
    EXPECT_EQ(property("APP_ClientProp", 5, "Proxy Servers"), FXString::ToString(admins));
}

}  // namespace amazon_settings_test
