#include "platform/base/FXString.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VendorSettingsFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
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

// An admin account already on is not checked again when a request keeps it
// on, even once another instance names this one as its admin instance.
TEST_F(AmazonSettingsTest, AnAdminAccountKeptOnIsNotCheckedAgain) {
    ASSERT_EQ(set({"AKIA-2", "secret-2", 0, 1, 0}).result, 0);
    ASSERT_EQ(InstanceTypeVirtualServer(kOtherInstance).setAmazonAdminInstanceId(kVCenter), 0);
    forgetAuditsAndAlerts();
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = set({"AKIA-2", "secret-2", 0, 1, 0, "ops@example.com"});
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=7 componentNameId=31 attrName=Amazon Email attrType=1 attrVal=ops@example.com created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=E-mail address changed to [ops@example.com]
  eventMessageId=0x4A00003F commentMessageId=0x5300041F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300041F argumentType=11 sequence=1 text=ops@example.com
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [E-mail address changed to [ops@example.com]]
)");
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
    std::string answers;        // each fault's answer, a line each
    for (const WriteFault& fault : writeFaults(table, kWrites)) {
        SCOPED_TRACE(fault.name);
        const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return set(setup); });
        answers += fault.name + ": " + std::to_string(answer.failure().first) + " " + answer.failure().second + "\n";
        EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();
    }
    EXPECT_EQ(answers, R"o(the first write of APP_ClientProp: 1 The setting [client access key] could not be saved.
a middle write of APP_ClientProp: 1 The setting [client secret key] could not be saved.
the last write of APP_ClientProp: 1 The setting [proxy servers] could not be saved.
a held lock: 1 database is locked
)o");
    const RowSnapshot before = RowSnapshot::take();
    ASSERT_EQ(set(setup).result, 0);
    EXPECT_EQ(before.changesTo(RowSnapshot::take()).addedTo(table).size(), static_cast<size_t>(kWrites));
    EXPECT_EQ(property("APP_ClientProp", 5, "Proxy Servers"), FXString::ToString(admins));
}

// From the keys AKIA-OLD and old-secret stored, each road of the account
// with its whole outcome: a plain key with an empty secret key (the secret
// keys stay), a role ARN of the first prefix with an empty secret key (both
// written empty), an admin setup whose admin instance has no member servers
// (the client's proxy servers left alone), and the access key, the e-mail,
// the instance's own access nodes and the client's proxy servers failing to
// store (the request fails with the setting named, nothing kept).
TEST_F(AmazonSettingsTest, EachAccountRoadAnswersWhole) {
    ASSERT_EQ(set({"AKIA-OLD", "old-secret", 0}).result, 0);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Account request;
        const char* failingTable;  // with its nth write failing; null: none
        int nth;
        const char* expected;
    };
    const auto adminMembers = [] {
        InstanceTypeVirtualServer admin(kOtherInstance);
        ASSERT_EQ(admin.setVsMemberServers(
                      L"<App_MemberServers><servers><entity clientId=\"8\"/></servers></App_MemberServers>"),
                  0);
        ASSERT_EQ(admin.update(), 0);
        memberServers({6});
    };
    const Case cases[] = {
        {"a plain key with an empty secret key", [] {}, {"AKIA-NEW", "", 0}, nullptr, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=Access Key attrType=1 attrVal=AKIA-OLD created=<time> modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=Access Key attrType=1 attrVal=AKIA-OLD created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=3 componentNameId=5 attrName=Access Key attrType=1 attrVal=AKIA-NEW created=<time> modified=0 hjpId=0
- APP_InstanceProp id=3 componentNameId=31 attrName=Amazon Access Key attrType=1 attrVal=AKIA-OLD created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Amazon Access Key attrType=1 attrVal=AKIA-OLD created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Amazon Access Key attrType=1 attrVal=AKIA-NEW created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x55000349 text=Amazon account settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Access key changed
  eventMessageId=0x4A00003F commentMessageId=0x5300041C argumentType=14 sequence=1
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: ArrayId not set in the client [ClientId:5] 
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Access key changed]
)"},
        {"a role ARN with an empty secret key",
         [] {},
         {"arn:aws:iam::7:role/backup", "", 0},
         nullptr,
         0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=Access Key attrType=1 attrVal=AKIA-OLD created=<time> modified=0 hjpId=0
- APP_ClientProp id=2 componentNameId=5 attrName=Secret Key attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=Access Key attrType=1 attrVal=AKIA-OLD created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=5 attrName=Secret Key attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=3 componentNameId=5 attrName=Access Key attrType=1 attrVal=arn:aws:iam::7:role/backup created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=5 attrName=Secret Key attrType=1 attrVal= created=<time> modified=0 hjpId=0
- APP_InstanceProp id=3 componentNameId=31 attrName=Amazon Access Key attrType=1 attrVal=AKIA-OLD created=<time> modified=0 hjpId=0
- APP_InstanceProp id=4 componentNameId=31 attrName=Amazon Secret Key attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=31 attrName=Amazon Access Key attrType=1 attrVal=AKIA-OLD created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=31 attrName=Amazon Secret Key attrType=1 attrVal=<sealed#2> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=5 componentNameId=31 attrName=Amazon Access Key attrType=1 attrVal=arn:aws:iam::7:role/backup created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Amazon Secret Key attrType=1 attrVal= created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x55000349 text=Amazon account settings changed
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Access key changed\nSecret key changed
  eventMessageId=0x4A00003F commentMessageId=0x5300041C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300041D argumentType=14 sequence=2
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: ArrayId not set in the client [ClientId:5] 
error EvAlertEx: Alert [3020] condition [7] client [5] agent [106] user [1] [Access key changed; Secret key changed]
)"},
        {"an admin instance without member servers",
         [] {},
         {"AKIA-OLD", "old-secret", 0, 1, static_cast<int64_t>(kOtherInstance)},
         nullptr,
         0,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="31" />
rows:
+ APP_InstanceProp id=5 componentNameId=31 attrName=Enable Admin Account attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=31 attrName=Admin Instance Id attrType=7 attrVal=33 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=31 attrName=VS Member Servers attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><App_MemberServers /> created=<time> modified=0 hjpId=0
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [524289] returned from InstanceTypeVirtualServer::getVSMemberServers for instance ID 33
)"},
        {"the access key not stored",
         [] {},
         {"AKIA-NEW", "old-secret", 0},
         "APP_InstanceProp",
         1,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [access key] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error returned from [setAmazonAccessKey]
)"},
        {"the e-mail not stored",
         [] {},
         {"AKIA-OLD", "old-secret", 0, -1, -1, "ops@example.com"},
         "APP_InstanceProp",
         1,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [e-mail] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error returned from [setAmazonEmail]
)"},
        {"the own access nodes not cleared",
         adminMembers,
         {"AKIA-OLD", "old-secret", 0, 1, static_cast<int64_t>(kOtherInstance)},
         "APP_InstanceProp",
         3,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [access nodes] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [19] returned from setVsMemberServers
)"},
        {"the proxy servers not stored",
         adminMembers,
         {"AKIA-OLD", "old-secret", 0, 1, static_cast<int64_t>(kOtherInstance)},
         "APP_ClientProp",
         1,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [proxy servers] could not be saved." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [524289] returned from isCreateNewIndex.
error setVirtualServerApplicationProps: Error [524289] returned from isNewIndexIfFail.
error setVirtualServerApplicationProps: Error [19] returned from setProxyServers
)"},
    };
    WorldCopies world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.fresh();
        c.arrange();
        const RowSnapshot before = RowSnapshot::take();
        std::optional<FailingWrite> fault;
        if (c.failingTable) fault.emplace(c.failingTable, c.nth);
        const XmlAnswer answer = set(c.request);
        fault.reset();
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected);
    }
}

}  // namespace amazon_settings_test
