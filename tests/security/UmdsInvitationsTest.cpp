// The e-mail invitation: addresses recorded and mailed, external groups added
// through the group operation against a scripted directory, mailed at their
// own address and given the laptop Kestrum drive, through a scripted SMTP
// peer; the first failure that ends the groups; the caller's right.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "framework/HandlerTable.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "security/EvAppUMDS.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SmtpPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace umds_invitations_test {

namespace External = KzEntities::ExternalGroupEntityFields;
constexpr unsigned long kAdmin = 1, kAlice = 10;

// An external group of CORP; `name` null leaves its name out, `provider` 0 its provider.
KzEntities::ExternalGroupEntity group(const char* name, long long provider) {
    KzEntities::ExternalGroupEntity entity;
    if (name) entity.setstring(External::externalGroupName, name);
    entity.setstring(External::providerDomainName, "CORP");
    if (provider != 0) entity.setint64(External::providerId, provider);
    return entity;
}

std::string invitationOf(const std::vector<std::string>& addresses,
                         const std::vector<KzEntities::ExternalGroupEntity>& groups) {
    App::InviteUsers request;
    if (!addresses.empty()) request.setliststring(App::InviteUsersFields::emails, addresses);
    if (!groups.empty()) request.setlistobject(App::InviteUsersFields::externalGroups, groups);
    std::string xml;
    request.serialize(xml);
    return xml;
}

struct Answer {
    long result;
    long long code;
    std::string text;
};

// Provider 4 CORP on a scripted directory with the groups Sales and
// Support; group 30 "Laptop users"; alice has an address of a user.
class Invitations : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        directory.publish({"dc1.corp.example"}, tempDir().file("platform.ini"));
        sql("UPDATE UMUsers SET email = 'alice@example.com' WHERE id = 10");
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled) VALUES "
            "(4, 'CORP', 'dc1.corp.example', 'admin', ?1, 2, 1)",
            {sealPassword("secret")});
        sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (30, 'Laptop users', 0)");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }
    static DirectoryContent corp() {
        DirectoryContent content;
        content.netBiosName = "CORP";
        content.groups = {{"Sales", "", "sales@corp.example", "{S}", {}},
                          {"Support", "", "support@corp.example", "{T}", {}},
                          {"Third", "", "third@corp.example", "{3}", {}}};
        return content;
    }
    static void mailServer(unsigned short port) {
        KZHalvorn halvorn(2);
        halvorn.setSMTPServerName("127.0.0.1");
        halvorn.setSmtpServerPort(port);
        ASSERT_EQ(halvorn.update(), 0);
    }
    static Answer invite(const std::string& request, unsigned long caller = kAdmin) {
        MessageInfo info;
        info.userId = static_cast<uint32_t>(caller);
        HostEnvelope host(&info);
        std::string xml = request;
        Answer answer{EvAppUMDS().handle_InviteUserRequest(xml, 3), -1, ""};
        KZGui::GenericResp response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        answer.code = response.getint64(KZGui::GenericRespFields::errorCode);
        answer.text = response.getstring(KZGui::GenericRespFields::errorMessage);
        return answer;
    }
    static std::vector<std::string> recipients(const SmtpPeer& peer) {
        std::vector<std::string> to;
        for (const std::string& command : peer.commands())
            if (command.rfind("RCPT TO:", 0) == 0) to.push_back(command.substr(8));
        std::sort(to.begin(), to.end());
        return to;
    }
    static long long associated() { return number("SELECT count(*) FROM LaptopKestrumDriveGroups"); }

    DirectoryPeer directory{corp()};
};

TEST_F(Invitations, TwoAddressesAndTwoGroupsAreRecordedAddedMailedAndAssociated) {
    SmtpPeer peer(SmtpScript().withSessions(4));
    mailServer(peer.port());
    forgetRecords();
    const RowSnapshot before = RowSnapshot::take();
    const Answer answer =
        invite(invitationOf({"alice@example.com", "new@example.com"}, {group("Sales", 4), group("Support", 4)}));
    EXPECT_EQ(outcomeText("result " + std::to_string(answer.result) + ", code " + std::to_string(answer.code) + ": " +
                              answer.text + "\n",
                          before.changesTo(RowSnapshot::take())),
              R"(result 0, code 0: Success
rows:
+ InvitedUsers email=alice@example.com invitationValue=3 invitedTime=<time>
+ InvitedUsers email=new@example.com invitationValue=3 invitedTime=<time>
+ LaptopKestrumDriveGroups groupId=31 associatedTime=<time>
+ LaptopKestrumDriveGroups groupId=32 associatedTime=<time>
+ UMDSLocalGroupExternalGroups externalGroupId=31 localGroupId=30
+ UMDSLocalGroupExternalGroups externalGroupId=32 localGroupId=30
+ UMDSgroups id=31 umdsProviderId=4 enabled=1 name=Sales description= email=sales@corp.example lastCredSetTime=0 oldId=0
+ UMDSgroups id=32 umdsProviderId=4 enabled=1 name=Support description= email=support@corp.example lastCredSetTime=0 oldId=0
+ UMGroups id=31 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=Sales description= origHJId=0 GUID={S} umdsProviderId=4 email=sales@corp.example lastCredSetTime=0
+ UMGroups id=32 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=Support description= origHJId=0 GUID={T} umdsProviderId=4 email=support@corp.example lastCredSetTime=0
records:
audit operation=0x54000129 userId=1 text=External group added
  messageId=0x550000D6 text=External group [Sales]
  text2=<EVGui_UMDSLocalGroupsForExternalGroup email="sales@corp.example" guid="{S}"><externalGroup userGroupId="31" userGroupName="Sales" /><provider providerId="4" providerName="CORP" /><localGroups userGroupId="30" userGroupName="Laptop users" /></EVGui_UMDSLocalGroupsForExternalGroup> text=0x00000000
audit operation=0x54000129 userId=1 text=External group added
  messageId=0x550000D6 text=External group [Support]
  text2=<EVGui_UMDSLocalGroupsForExternalGroup email="support@corp.example" guid="{T}"><externalGroup userGroupId="32" userGroupName="Support" /><provider providerId="4" providerName="CORP" /><localGroups userGroupId="30" userGroupName="Laptop users" /></EVGui_UMDSLocalGroupsForExternalGroup> text=0x00000000
log:
error handle_InviteUserRequest: Input request to configure external group [<App_InviteUsers><emails>alice@example.com</emails><emails>new@example.com</emails><externalGroups externalGroupName="Sales" providerId="4" providerDomainName="CORP" /><externalGroups externalGroupName="Support" providerId="4" providerDomainName="CORP" /></App_InviteUsers>]
error InviteUserRequest: Input to AppConfigureInvitedUserProc [<App_InviteUsers><emails>alice@example.com</emails><emails>new@example.com</emails><externalGroups externalGroupName="Sales" providerId="4" providerDomainName="CORP" /><externalGroups externalGroupName="Support" providerId="4" providerDomainName="CORP" /></App_InviteUsers>]
error InviteUserRequest: Output of AppConfigureInvitedUserProc, error code[0], error[], downloadPackageList[<App_InviteUsers><emails>alice@example.com</emails></App_InviteUsers>], registerAndDownloadPackageList[<App_InviteUsers><emails>new@example.com</emails></App_InviteUsers>].
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="alice@example.com" /></App_EmailInfo>], [0]
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="new@example.com" /></App_EmailInfo>], [0]
error InviteUserRequest: Request xml to configure external group [<EVGui_UMDSExternalGroupOpsReq operationType="1"><group groupId="0" name="Sales" flag10="1" flag17="0" flag18="100"><provider providerId="4" providerName="CORP" /></group><localGroupOps operationType="1"><localGroup userGroupId="30" userGroupName="Laptop users" /></localGroupOps></EVGui_UMDSExternalGroupOpsReq>].
error EvAppUMDS::returnGenericResp: Error [0] []
error InviteUserRequest: External group[Sales] is configured, sending invite email.
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="sales@corp.example" /></App_EmailInfo>], [0]
error InviteUserRequest: Request xml to configure external group [<EVGui_UMDSExternalGroupOpsReq operationType="1"><group groupId="0" name="Support" flag10="1" flag17="0" flag18="100"><provider providerId="4" providerName="CORP" /></group><localGroupOps operationType="1"><localGroup userGroupId="30" userGroupName="Laptop users" /></localGroupOps></EVGui_UMDSExternalGroupOpsReq>].
error EvAppUMDS::returnGenericResp: Error [0] []
error InviteUserRequest: External group[Support] is configured, sending invite email.
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="support@corp.example" /></App_EmailInfo>], [0]
error EvAppUMDS::returnGenericResp: Error [0] [Success]
)");
    ASSERT_TRUE(peer.finished());
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.text, "Success");
    EXPECT_EQ(recipients(peer), (std::vector<std::string>{"<alice@example.com>", "<new@example.com>",
                                                          "<sales@corp.example>", "<support@corp.example>"}));
    EXPECT_EQ(number("SELECT count(*) FROM InvitedUsers"), 2);
    EXPECT_EQ(number("SELECT count(*) FROM UMDSgroups WHERE name IN ('Sales', 'Support')"), 2);
    EXPECT_EQ(associated(), 2);
}

TEST_F(Invitations, AGroupThatExistsIsMailedAndAssociatedLikeANewOne) {
    SmtpPeer peer(SmtpScript().withSessions(2));
    mailServer(peer.port());
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(invite(invitationOf({}, {group("Sales", 4)})).code, 0);
    ASSERT_TRUE(peer.finished());
    EXPECT_EQ(recipients(peer), (std::vector<std::string>{"<sales@corp.example>", "<sales@corp.example>"}));
    EXPECT_EQ(associated(), 1);
}

// A configured group without its UMDSgroups row (Sales is stored as a user
// group of CORP alone, so the group operation answers that it exists): it is
// neither mailed nor associated, and the next group is handled as usual.
TEST_F(Invitations, AConfiguredGroupWithoutItsDirectoryRowIsPassedOver) {
    sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (40, 'Sales', 4)");
    SmtpPeer peer(SmtpScript().withSessions(1));
    mailServer(peer.port());
    Answer answer;
    const RowChanges changes = changesBy([&] {
        answer = invite(invitationOf({}, {group("Sales", 4), group("Support", 4)}));
    });
    ASSERT_TRUE(peer.finished());
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.text, "Success");
    EXPECT_EQ(recipients(peer), (std::vector<std::string>{"<support@corp.example>"}));
    EXPECT_EQ(changes.tables(), (std::vector<std::string>{"EvGuiAuditParams", "EvGuiAudits", "LaptopKestrumDriveGroups",
                                                          "UMDSLocalGroupExternalGroups", "UMDSgroups", "UMGroups"}))
        << changes.describe();
    EXPECT_EQ(changes.addedTo("UMDSgroups"),
              std::vector<std::string>{"id=41 umdsProviderId=4 enabled=1 name=Support description= "
                                       "email=support@corp.example lastCredSetTime=0 oldId=0"});
    EXPECT_EQ(changes.addedTo("UMDSLocalGroupExternalGroups"),
              std::vector<std::string>{"externalGroupId=41 localGroupId=30"});
    EXPECT_EQ(column("SELECT groupId FROM LaptopKestrumDriveGroups"), std::vector<std::string>{"41"});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "54000129 user 1 entity 0:0", "  550000D6 0 0 External group [Support]",
                  "  0 0 0 [|<EVGui_UMDSLocalGroupsForExternalGroup email=\"support@corp.example\" guid=\"{T}\">"
                  "<externalGroup userGroupId=\"41\" userGroupName=\"Support\" /><provider providerId=\"4\" "
                  "providerName=\"CORP\" /><localGroups userGroupId=\"30\" userGroupName=\"Laptop users\" />"
                  "</EVGui_UMDSLocalGroupsForExternalGroup>] 0x00000000"}));
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// The first failure ends the request; the groups before it stay done.
struct FailureCase {
    const char* name;
    std::vector<KzEntities::ExternalGroupEntity> groups;
    long long code;
    std::string text;
};

class FirstFailure : public Invitations, public ::testing::WithParamInterface<FailureCase> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstFailure,
    ::testing::Values(
        FailureCase{"NoProviderIdOnTheSecond",
                    {group("Sales", 4), group("Support", 0), group("Third", 4)},
                    1,
                    "Failed to configure external group, providerDomainName is not available in input request."},
        FailureCase{"NoNameOnTheSecond",
                    {group("Sales", 4), group(nullptr, 4)},
                    1,
                    "Failed to configure external group, externalGroupName is not available in input request"},
        // The group operation's own refusal, as it answered.
        FailureCase{"AnEmptyNameOnTheSecond",
                    {group("Sales", 4), group("", 4), group("Third", 4)},
                    Msg::GroupNameEmpty,
                    EvEvent().evPrintf(Msg::GroupNameEmpty)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FirstFailure, EndsTheGroupsWithItsText) {
    SmtpPeer peer({});
    mailServer(peer.port());
    const Answer answer = invite(invitationOf({}, GetParam().groups));
    ASSERT_TRUE(peer.finished());
    EXPECT_EQ(answer.code, GetParam().code);
    EXPECT_EQ(answer.text, GetParam().text);
    EXPECT_EQ(recipients(peer), (std::vector<std::string>{"<sales@corp.example>"}));
    EXPECT_EQ(number("SELECT count(*) FROM UMDSgroups"), 1);
    EXPECT_EQ(associated(), 1);
}

// A procedure that cannot run mails no address; the groups are still added,
// mailed and associated, and the answer is its failure, never "Success". A
// group refused later is the reply, and the result stays the procedure's.
TEST_F(Invitations, AProcedureThatCannotRunIsAnsweredAfterTheGroups) {
    ReplacedProcedure failing("AppConfigureInvitedUser", [](ProcedureCall&, std::string* error) {
        *error = "the invited users cannot be recorded";
        return 17;
    });
    const struct {
        const char* name;
        std::vector<KzEntities::ExternalGroupEntity> groups;
        long long code;
        std::string text;
    } cases[] = {
        {"the groups done", {group("Sales", 4)}, 17, "the invited users cannot be recorded"},
        {"a group without its provider id",
         {group("Sales", 4), group("Support", 0)},
         1,
         "Failed to configure external group, providerDomainName is not available in input request."},
        {"a group without its name",
         {group("Sales", 4), group(nullptr, 4)},
         1,
         "Failed to configure external group, externalGroupName is not available in input request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpPeer peer(SmtpScript().withSessions(1));
        mailServer(peer.port());
        const Answer answer = invite(invitationOf({"new@example.com"}, c.groups));
        ASSERT_TRUE(peer.finished());
        EXPECT_EQ(answer.result, 17);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_NE(answer.text.find(c.text), std::string::npos) << answer.text;
        EXPECT_EQ(recipients(peer), (std::vector<std::string>{"<sales@corp.example>"}));
        EXPECT_EQ(associated(), 1);
    }
}

// A group refused after the procedure failed: the refusal is the answer, the
// procedure's code the result.
TEST_F(Invitations, AGroupRefusedAfterAFailedProcedureKeepsTheProceduresCode) {
    ReplacedProcedure failing("AppConfigureInvitedUser", [](ProcedureCall&, std::string* error) {
        *error = "the invited users cannot be recorded";
        return 17;
    });
    struct Case {
        const char* what;
        KzEntities::ExternalGroupEntity group;
    };
    for (const Case& c : {Case{"no name", group(nullptr, 4)}, Case{"no provider", group("Sales", 0)}}) {
        SCOPED_TRACE(c.what);
        const Answer answer = invite(invitationOf({"new@example.com"}, {c.group}));
        EXPECT_EQ(answer.result, 17);
        EXPECT_EQ(answer.code, 1);
        EXPECT_EQ(associated(), 0);
    }
}

// A mail that cannot be sent is the answer, logged at level 10; the other
// addresses and the groups are still handled.
TEST_F(Invitations, AMailThatCannotBeSentIsTheAnswer) {
    SmtpPeer peer(SmtpScript().withSessions(2));
    mailServer(peer.port());
    KZHalvorn halvorn(2);
    halvorn.setIsStartTLS(1);
    ASSERT_EQ(halvorn.update(), 0);
    EvLogCapture log;
    const Answer answer = invite(invitationOf({"new@example.com"}, {group("Sales", 4)}));
    ASSERT_TRUE(peer.finished());
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.code, Msg::SmtpTlsFailed);
    EXPECT_NE(answer.text.find("STARTTLS"), std::string::npos) << answer.text;
    EXPECT_TRUE(recipients(peer).empty()) << "nothing is sent in clear";
    EXPECT_EQ(associated(), 1);
    const std::vector<EvLogLine> lines = log.lines();
    for (const char* address : {"new@example.com", "sales@corp.example"}) {
        const std::string failed = std::string("Failed to send invitation to [") + address + "].";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const EvLogLine& line) {
            return line.level == 10 && line.text == failed;
        })) << failed;
    }
}

TEST_F(Invitations, RefusalsAndFailuresBeforeTheGroups) {
    // A caller without user management invites no one.
    Answer answer = invite(invitationOf({"new@example.com"}, {group("Sales", 4)}), kAlice);
    EXPECT_EQ(answer.code, kXmlRightsRefused);
    EXPECT_EQ(number("SELECT count(*) FROM InvitedUsers") + number("SELECT count(*) FROM UMDSgroups"), 0);

    // Neither list: success.
    answer = invite(invitationOf({}, {}));
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.text, "Success");

    // Without "Laptop users" no group is added.
    sql("DELETE FROM UMGroups WHERE id = 30");
    answer = invite(invitationOf({}, {group("Sales", 4)}));
    EXPECT_EQ(answer.code, 1);
    EXPECT_EQ(answer.text, "Failed to identify Laptop users id.");

    // Addresses the procedure cannot record: its code, and the groups untouched.
    sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (30, 'Laptop users', 0)");
    sql("DROP TABLE InvitedUsers");
    answer = invite(invitationOf({"new@example.com"}, {group("Sales", 4)}));
    EXPECT_NE(answer.code, 0);
    EXPECT_EQ(answer.text, "Error while processing user.");
    EXPECT_EQ(number("SELECT count(*) FROM UMDSgroups"), 0);
}

}  // namespace umds_invitations_test
