#include "catalogue/messages/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/net/CKzNetwork.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/thread/KzThread.h"
#include "tests/reports/mail/ProgramRuns.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace cloud_app_associations_test {

constexpr uint32_t kBob = 11;  // no rights
// alpha's cloud agent: instance 40 (its type set per test) with beta as its
// member server, backup set 41, subclient "users".
constexpr uint32_t kCloudAgent = 134, kInstance = 40, kBackupSet = 41;

class CloudAppAssociationsTest : public BrowseFixture {
protected:
    void SetUp() override {
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        BrowseFixture::SetUp();
        seedAgent(5, kCloudAgent);
        seedInstance(kInstance, "o365");
        seedBackupSet(kBackupSet, "cloudset");
        seedSubclient(5, kCloudAgent, kInstance, kBackupSet, "users");
        users = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'users'"));
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, 'VS Member Servers', 1, '<App_MemberServers><servers><entity clientId=\"6\"/></servers>"
            "</App_MemberServers>', 0, 0)",
            {kInstance});
        m_node.on(CKzNetwork::kRemoteExecuteType,
                  {ClientPeer::single(CKzNetwork::kRemoteExecuteReplyType, ClientPeer::be32(0))});
        m_node.publish("beta.lan", tempDir().file("platform.ini"));
    }
    void TearDown() override {
        KzThread::waitForStartedThreads();
        KzThread::failCreateThread(false);
        KZPlatformInfo::setSettingsFile("");
        BrowseFixture::TearDown();
        unsetenv("KZ_KEY_DIR");
    }

    void instanceType(int type) {
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, 'Cloud Apps Instance Type', 7, ?2, 0, 0)",
            {kInstance, std::to_string(type)});
    }

    // An association record of `subclient` on alpha's instance (or the
    // client and instance given), with the extra attributes the console
    // sends beside the ones we read.
    std::string record(uint32_t subclient, const std::string& extra = "", uint32_t client = 5,
                       uint32_t instance = kInstance) const {
        return "<association planName=\"gold\"" + extra + "><subClientEntity subclientId=\"" +
               std::to_string(subclient) + "\" clientId=\"" + std::to_string(client) + "\" instanceId=\"" +
               std::to_string(instance) + "\"/></association>";
    }
    static std::string request(const char* root, const std::string& attributes, const std::string& body) {
        return std::string("<") + root + attributes + ">" + body + "</" + root + ">";
    }
    static XmlAnswer call(const char* handler, const std::string& text, uint32_t user = kAdmin) {
        Envelope env;
        env.console(user, kOpenSession);
        XmlAnswer answer = callXmlText(handler, text, env);
        KzThread::waitForStartedThreads();
        return answer;
    }

    // The generic part of a Jov::CloudAppAssociationsResp, {0, ""} when unset.
    static GenericFailure generic(const XmlAnswer& answer) {
        auto response = answer.decode<Jov::CloudAppAssociationsResp>();
        const auto* part =
            response.getObjectAccessor<Jov::GenericResp>(false, Jov::CloudAppAssociationsRespFields::response);
        if (!part) return {0, ""};
        return {part->getint64(Jov::GenericRespFields::errorCode),
                std::string(part->getstring(Jov::GenericRespFields::errorMessage))};
    }

    std::string stored(const char* name) const {
        const std::vector<std::string> values =
            column(std::string("SELECT ") + name + " FROM APP_CloudAppPolicyAssoc WHERE subclientId = ?1", {users});
        return values.empty() ? "" : values[0];
    }
    // The discoveries the access node ran.
    std::vector<std::string> discoveries() const { return programRuns(m_node); }

    uint32_t users = 0;
    ClientPeer m_node;
};

const std::string kOffice365Run =
    "CloudAppDiscovery.exe -o Office365Discovery -clientId 5 -instanceId 40 -discoveryType 12 -incremental 0";
const std::string kOneDriveRun = "CloudAppDiscovery.exe -o OneDriveV2Discovery -clientId 5 -discoveryType 12";

TEST_F(CloudAppAssociationsTest, TheSetAndUpdateStoreTheRecordAndMayStartTheGroupDiscovery) {
    struct Case {
        const char* name;
        const char* handler;
        const char* root;
        const char* flag;  // the discovery flag's attribute
        int instanceType;  // 0: none stored
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"set without discovery",
         "SetCloudAppPolicyAssociationReq",
         "Jov_SetCloudAppPolicyAssociationReq",
         " discoverGroups=\"0\"",
         35,
         {}},
        {"set, Office 365 instance",
         "SetCloudAppPolicyAssociationReq",
         "Jov_SetCloudAppPolicyAssociationReq",
         " discoverGroups=\"1\"",
         35,
         {kOffice365Run}},
        {"update, the other Office 365 type",
         "UpdateCloudAppPolicyAssociation",
         "Jov_UpdateCloudAppPolicyAssociationReq",
         " discoverGroups=\"1\"",
         36,
         {kOffice365Run}},
        {"update, another instance type",
         "UpdateCloudAppPolicyAssociation",
         "Jov_UpdateCloudAppPolicyAssociationReq",
         " discoverGroups=\"1\"",
         7,
         {kOneDriveRun}},
        {"set, no instance type stored",
         "SetCloudAppPolicyAssociationReq",
         "Jov_SetCloudAppPolicyAssociationReq",
         " discoverGroups=\"2\"",
         0,
         {kOneDriveRun}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_CloudAppPolicyAssoc");
        sql("DELETE FROM APP_InstanceProp WHERE attrName = 'Cloud Apps Instance Type'");
        if (c.instanceType) instanceType(c.instanceType);
        const size_t before = m_node.received().size();
        const XmlAnswer answer = call(c.handler, request(c.root, c.flag, record(users)));
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(generic(answer), (GenericFailure{0, ""})) << answer.xml;
        EXPECT_EQ(stored("association"), record(users));
        const std::vector<std::string> runs = discoveries();
        EXPECT_EQ(std::vector<std::string>(runs.begin() + static_cast<long>(before), runs.end()), c.runs);
    }
}

TEST_F(CloudAppAssociationsTest, FailuresAnswerInTheResponseAndStartNoDiscovery) {
    struct Case {
        const char* name;
        std::string text;
        uint32_t user;
        GenericFailure answer;
    };
    const Case cases[] = {
        {"an unknown subclient",
         request("Jov_SetCloudAppPolicyAssociationReq", " discoverGroups=\"1\"", record(999)),
         kAdmin,
         {-1, ""}},
        {"no subclient named",
         request("Jov_SetCloudAppPolicyAssociationReq", " discoverGroups=\"1\"", record(0)),
         kAdmin,
         {-1, ""}},
        {"a client other than the subclient's",
         request("Jov_SetCloudAppPolicyAssociationReq", " discoverGroups=\"1\"", record(users, "", 6)),
         kAdmin,
         {-1, ""}},
        {"an instance other than the subclient's",
         request("Jov_SetCloudAppPolicyAssociationReq", " discoverGroups=\"1\"", record(users, "", 5, 13)),
         kAdmin,
         {-1, ""}},
        {"no management of the subclient",
         request("Jov_SetCloudAppPolicyAssociationReq", " discoverGroups=\"1\"", record(users)),
         kBob,
         {-1, ""}},
        // The decoder reads no such attribute; the store reads the record whole.
        {"a reference to a control character where no field reads",
         request("Jov_SetCloudAppPolicyAssociationReq", " discoverGroups=\"1\"", record(users, " note=\"a&#1;b\"")),
         kAdmin,
         {-1, ""}},
        {"a byte that is not UTF-8 where no field reads",
         request("Jov_SetCloudAppPolicyAssociationReq", " discoverGroups=\"1\"", record(users, " note=\"a\xC3(\"")),
         kAdmin,
         {-1, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = call("SetCloudAppPolicyAssociationReq", c.text, c.user);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(generic(answer).first, c.answer.first) << answer.xml;
        EXPECT_EQ(number("SELECT count(*) FROM APP_CloudAppPolicyAssoc"), 0);
        EXPECT_TRUE(discoveries().empty());
    }
}

TEST_F(CloudAppAssociationsTest, ARequestThatDoesNotDecodeAnswersTheDecodersCode) {
    const XmlAnswer answer = call("UpdateCloudAppPolicyAssociation", "<Jov_Other />");
    EXPECT_EQ(answer.result, 0);
    const GenericFailure failure = generic(answer);
    EXPECT_NE(failure.first, 0);
    EXPECT_EQ(failure.second, "XML Message unserialization failed.");
}

TEST_F(CloudAppAssociationsTest, WithoutARecordOnlyTheDiscoveryOfClientZeroStarts) {
    const XmlAnswer answer = call("SetCloudAppPolicyAssociationReq",
                                  request("Jov_SetCloudAppPolicyAssociationReq", " discoverGroups=\"1\"", ""));
    EXPECT_EQ(generic(answer), (GenericFailure{0, ""})) << answer.xml;
    EXPECT_EQ(number("SELECT count(*) FROM APP_CloudAppPolicyAssoc"), 0);
    EXPECT_TRUE(discoveries().empty());  // client 0 has no access node
}

TEST_F(CloudAppAssociationsTest, AThreadThatCannotStartDoesNotFailTheRequest) {
    instanceType(35);
    KzThread::failCreateThread(true);
    const XmlAnswer answer = call("SetCloudAppPolicyAssociationReq", request("Jov_SetCloudAppPolicyAssociationReq",
                                                                             " discoverGroups=\"1\"", record(users)));
    EXPECT_EQ(generic(answer), (GenericFailure{0, ""})) << answer.xml;
    EXPECT_EQ(stored("association"), record(users));
    EXPECT_TRUE(discoveries().empty());
}

TEST_F(CloudAppAssociationsTest, TheFirstVersionSetStoresUserDetailsAndTheGetReadsBoth) {
    ASSERT_EQ(generic(call("SetCloudAppPolicyAssociationReq",
                           request("Jov_SetCloudAppPolicyAssociationReq", "", record(users)))),
              (GenericFailure{0, ""}));
    const std::string details = record(users, " userName=\"ann@example.com\"");
    const XmlAnswer v1 = call("SetCloudAppV1PolicyAssociationReq",
                              request("Jov_SetCloudAppV1PolicyAssociationReq", " discoverGroups=\"1\"", details));
    EXPECT_EQ(generic(v1), (GenericFailure{0, ""})) << v1.xml;
    EXPECT_EQ(stored("userDetails"), details);
    EXPECT_TRUE(discoveries().empty());  // the first-version set never discovers

    const XmlAnswer got =
        call("GetCloudAppPolicyAssociationReq", request("Jov_GetCloudAppPolicyAssociationReq", "", record(users)));
    EXPECT_EQ(got.result, 0);
    const std::string declaration = "<?xml version='1.0' encoding='utf-8' ?>";
    ASSERT_EQ(got.xml.rfind(declaration, 0), 0u) << got.xml;
    EXPECT_EQ(got.xml.substr(declaration.size()),
              "<Jov_GetCloudAppAssociationsResp><associations planName=\"gold\"><subClientEntity subclientId=\"" +
                  std::to_string(users) +
                  "\" clientId=\"5\" instanceId=\"40\"/></associations><userDetails planName=\"gold\" "
                  "userName=\"ann@example.com\"><subClientEntity subclientId=\"" +
                  std::to_string(users) +
                  "\" clientId=\"5\" instanceId=\"40\"/></userDetails>"
                  "</Jov_GetCloudAppAssociationsResp>");
}

// A record another program stored with a reference to a control character
// in an attribute no field reads, and user details stored with bytes that
// are not UTF-8, are answered with U+FFFD in their place, well-formed.
TEST_F(CloudAppAssociationsTest, TheGetAnswersWhatXmlCannotHoldAsTheReplacementCharacter) {
    ASSERT_EQ(generic(call("SetCloudAppPolicyAssociationReq",
                           request("Jov_SetCloudAppPolicyAssociationReq", "", record(users)))),
              (GenericFailure{0, ""}));
    sql("UPDATE APP_CloudAppPolicyAssoc SET association = ?1, userDetails = ?2 WHERE subclientId = ?3",
        {record(users, " note=\"a&#1;b\""), std::string("<details userName=\"ann\xC3(\">\xFF</details>"), users});
    const XmlAnswer got =
        call("GetCloudAppPolicyAssociationReq", request("Jov_GetCloudAppPolicyAssociationReq", "", record(users)));
    EXPECT_EQ(got.result, 0);
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    EXPECT_EQ(got.xml,
              "<?xml version='1.0' encoding='utf-8' ?><Jov_GetCloudAppAssociationsResp><associations "
              "planName=\"gold\" note=\"a" +
                  r + "b\"><subClientEntity subclientId=\"" + std::to_string(users) +
                  "\" clientId=\"5\" instanceId=\"40\"/></associations><userDetails userName=\"ann" + r + "(\">" + r +
                  "</userDetails></Jov_GetCloudAppAssociationsResp>");
    EXPECT_EQ(xmlFault(got.xml), "") << got.xml;
}

TEST_F(CloudAppAssociationsTest, TheGetOfAnUnknownSubclientFails) {
    const XmlAnswer got =
        call("GetCloudAppPolicyAssociationReq", request("Jov_GetCloudAppPolicyAssociationReq", "", record(999)));
    EXPECT_EQ(got.result, -1);
    EXPECT_EQ(got.failure().first, -1) << got.xml;
    const XmlAnswer undecodable = call("GetCloudAppPolicyAssociationReq", "<Jov_Other />");
    EXPECT_EQ(undecodable.failure(),
              (GenericFailure{Msg::GUIMSG_XML_SERIAL_FAILED_ERR, "XML Message serialization failed."}));
}

TEST_F(CloudAppAssociationsTest, APasswordOfTheRecordIsStoredSealed) {
    const XmlAnswer answer = call(
        "SetCloudAppPolicyAssociationReq",
        request("Jov_SetCloudAppPolicyAssociationReq", "", record(users, " secret=\"Pa55word\" secret_enc=\"1\"")));
    EXPECT_EQ(generic(answer), (GenericFailure{0, ""})) << answer.xml;
    const std::string association = stored("association");
    EXPECT_EQ(association.find("Pa55word"), std::string::npos) << association;
    const size_t start = association.find("secret=\"") + 8;
    const std::string value = association.substr(start, association.find('"', start) - start);
    EXPECT_TRUE(KZPassword::isStoredForm(value.c_str())) << value;
}

}  // namespace cloud_app_associations_test
