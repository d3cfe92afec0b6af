// The invitation of a plan's users: the classification of the entries, the
// members of their groups, the two procedure calls, the mails through a
// scripted SMTP peer, the answer in text and binary form with its "exitval",
// and the caller's right.

#include "framework/HandlerTable.h"
#include "framework/XmlErrors.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsPlanUserInvitation.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SmtpPeer.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace umds_plan_user_invitation_test {

namespace Plan = Api::PlanUserFields;
constexpr int kInvitationValue = 3;
constexpr unsigned long kAdmin = 1, kAlice = 10, kCarol = 12;

std::string exitValue(FkMessageBase& message) {
    FkMessageBase* header = message.getProcessinginstructioninfo(false);
    if (!header) return "(none)";
    auto* pairs =
        header->getlistobject<KzEntities::NameValue>(KzEntities::ProcessingInstructionInfoFields::properties, false);
    if (!pairs) return "(none)";
    for (const KzEntities::NameValue& pair : *pairs)
        if (pair.getstring(KzEntities::NameValueFields::name) == "exitval")
            return pair.getstring(KzEntities::NameValueFields::value);
    return "(none)";
}

Api::PlanUser byUserId(long long id, long long flag) {
    Api::PlanUser entry;
    entry.getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)->setint64(KzEntities::UserEntityFields::id, id);
    entry.setint64(Plan::inviteFlag, flag);
    return entry;
}

Api::PlanUser byGroupName(const std::string& name, long long flag) {
    Api::PlanUser entry;
    entry.getObjectAccessor<KzEntities::UserGroupEntity>(true, Plan::userGroup)
        ->setstring(KzEntities::UserGroupEntityFields::userGroupName, name);
    entry.setint64(Plan::inviteFlag, flag);
    return entry;
}

std::string requestOf(const std::vector<Api::PlanUser>& entries) {
    Api::UpdatePlanUsers request;
    request.setlistobject(Api::UpdatePlanUsersFields::users, entries);
    std::string xml;
    request.serialize(xml);
    return xml;
}

class PlanUserInvitation : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        sql("UPDATE UMUsers SET email = 'admin@example.com' WHERE id = 1");
        sql("UPDATE UMUsers SET email = 'alice@example.com' WHERE id = 10");
        sql("UPDATE UMUsers SET email = 'carol@example.com' WHERE id = 12");
    }
    static void mailServer(unsigned short port) {
        KZHalvorn halvorn(2);
        halvorn.setSMTPServerName("127.0.0.1");
        halvorn.setSmtpServerPort(port);
        ASSERT_EQ(halvorn.update(), 0);
    }
    // Runs the invitation as `caller`, as the host runs it.
    static long invite(unsigned long caller, std::string& xml, BinaryBuffer* buffer = nullptr) {
        MessageInfo info;
        info.userId = static_cast<uint32_t>(caller);
        HostEnvelope host(&info);
        return EvAppUMDS().InviteUserAndUserGroup(xml, kInvitationValue, buffer);
    }
    static std::vector<std::string> invited() {
        std::vector<DbRow> rows = ::rows("SELECT email FROM InvitedUsers ORDER BY email");
        std::vector<std::string> addresses;
        for (const DbRow& row : rows) addresses.push_back(row[0].asText());
        return addresses;
    }
    static std::vector<std::string> recipients(const SmtpPeer& peer) {
        std::vector<std::string> to;
        for (const std::string& command : peer.commands())
            if (command.rfind("RCPT TO:", 0) == 0) to.push_back(command);
        std::sort(to.begin(), to.end());
        return to;
    }
};

TEST_F(PlanUserInvitation, AUserAndAGroupAreInvitedAndTheProcedureAnswersInText) {
    SmtpPeer peer(SmtpScript().withSessions(2));
    mailServer(peer.port());
    std::string xml = requestOf({byUserId(kAlice, 1), byGroupName("operators", 1), byUserId(0, 1)});
    EvLogCapture log;
    forgetRecords();
    const RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(invite(kAdmin, xml), 0);
    // The group's members go to the procedure without a provider.
    EXPECT_EQ(outcomeText(xmlAnswerText(0, xml), before.changesTo(RowSnapshot::take())), R"(answer: xml, result 0
<Api_UpdatePlanUsers>
  <users inviteFlag="1">
    <user id="10" />
  </users>
  <users inviteFlag="1">
    <userGroup userGroupId="5" />
  </users>
</Api_UpdatePlanUsers>
rows:
+ InvitedUsers email=alice@example.com invitationValue=3 invitedTime=<time>
+ InvitedUsers email=carol@example.com invitationValue=3 invitedTime=<time>
records: none
log:
error InviteAdminTOVRAUser: Input to AppConfigureAdminTOVRAInvitedUserProc [<App_UpdateUserPropertiesRequest><users email="carol@example.com" inviteFlag="1" /></App_UpdateUserPropertiesRequest>]
error InviteAdminTOVRAUser: Output of AppConfigureAdminTOVRAInvitedUser, error code[0], error[], downloadPackageList[<App_InviteUsers><emails>carol@example.com</emails></App_InviteUsers>], registerAndDownloadPackageList[],updatePlanUsersResponse[<Api_UpdatePlanUsers />], registerAndDownloadSystemGeneratedPackageList[] .
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="carol@example.com" /></App_EmailInfo>], [0]
error InviteAdminTOVRAUser: Input to AppConfigureAdminTOVRAInvitedUserProc [<Api_UpdatePlanUsers><users inviteFlag="1"><user id="10" /></users><users inviteFlag="1"><userGroup userGroupId="5" /></users></Api_UpdatePlanUsers>]
error InviteAdminTOVRAUser: Output of AppConfigureAdminTOVRAInvitedUser, error code[0], error[], downloadPackageList[<App_InviteUsers><emails>alice@example.com</emails></App_InviteUsers>], registerAndDownloadPackageList[],updatePlanUsersResponse[<Api_UpdatePlanUsers><users inviteFlag="1"><user id="10" /></users><users inviteFlag="1"><userGroup userGroupId="5" /></users></Api_UpdatePlanUsers>], registerAndDownloadSystemGeneratedPackageList[] .
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="alice@example.com" /></App_EmailInfo>], [0]
)");
    ASSERT_TRUE(peer.finished());
    EXPECT_EQ(recipients(peer),
              (std::vector<std::string>{"RCPT TO:<alice@example.com>", "RCPT TO:<carol@example.com>"}));
    EXPECT_EQ(invited(), (std::vector<std::string>{"alice@example.com", "carol@example.com"}));

    // The answer is the procedure's text as it came: the two entries kept,
    // the group by its number, the entry without number or name dropped.
    Api::UpdatePlanUsers answer;
    ASSERT_EQ(answer.unserialize(xml), 0) << xml;
    auto* users = answer.getlistobject<Api::PlanUser>(Api::UpdatePlanUsersFields::users, true);
    ASSERT_EQ(users->size(), 2u) << xml;
    EXPECT_EQ((*users)[0]
                  .getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)
                  ->getint64(KzEntities::UserEntityFields::id),
              static_cast<long long>(kAlice));
    EXPECT_EQ((*users)[1]
                  .getObjectAccessor<KzEntities::UserGroupEntity>(true, Plan::userGroup)
                  ->getint64(KzEntities::UserGroupEntityFields::userGroupId),
              5);
    EXPECT_EQ(exitValue(answer), "(none)") << "the text answer is the procedure's";
    size_t calls = 0;
    for (const EvLogLine& line : log.lines())
        calls += line.text.rfind("Input to AppConfigureAdminTOVRAInvitedUserProc", 0) == 0;
    EXPECT_EQ(calls, 2u) << "the members first, then the plan";
}

TEST_F(PlanUserInvitation, WithoutMembersTheProcedureRunsOnceAndTheBinaryAnswerCarriesExitval) {
    SmtpPeer peer({});
    mailServer(peer.port());
    const std::string request = requestOf({byUserId(kAlice, 1), byGroupName("no such group", 1)});
    BinaryBuffer buffer;
    setBinaryBufferXml(buffer, request);
    std::string working;
    EvLogCapture log;
    EXPECT_EQ(invite(kAdmin, working, &buffer), 0);
    ASSERT_TRUE(peer.finished());
    std::string xml;
    ASSERT_EQ(binaryBufferXml(buffer, xml), 0);
    Api::UpdatePlanUsers answer;
    ASSERT_EQ(answer.unserialize(xml), 0) << xml;
    EXPECT_EQ(exitValue(answer), "0");
    EXPECT_EQ(answer.getlistobject<Api::PlanUser>(Api::UpdatePlanUsersFields::users, true)->size(), 1u);
    EXPECT_EQ(log.contains("Process external user group emails"), false);
}

TEST_F(PlanUserInvitation, ACallerWithoutUserManagementIsRefusedBeforeAnyInvitation) {
    for (const bool binary : {false, true}) {
        // The older model's check on the second pass, the newer one's on the first.
        if (binary) sql("INSERT INTO QZGlobalParam (name, value) VALUES ('Use New Security Model', '0')");
        std::string xml = requestOf({byUserId(kCarol, 1)});
        BinaryBuffer buffer;
        setBinaryBufferXml(buffer, xml);
        EXPECT_EQ(invite(kAlice, xml, binary ? &buffer : nullptr), 0);
        std::string answerText = xml;
        if (binary) {
            ASSERT_EQ(binaryBufferXml(buffer, answerText), 0);
        }
        Api::GenericResp answer;
        ASSERT_EQ(answer.unserialize(answerText), 0) << answerText;
        EXPECT_EQ(answer.getint64(Api::GenericRespFields::errorCode), kXmlRightsRefused);
        EXPECT_EQ(exitValue(answer), std::to_string(kXmlRightsRefused));
    }
    EXPECT_TRUE(invited().empty());
}

TEST_F(PlanUserInvitation, AFailedMailIsAnsweredWithItsStatusAndText) {
    std::string xml = requestOf({byUserId(kAlice, 1)});  // no mail server is set
    EXPECT_EQ(invite(kAdmin, xml), 0);
    Api::GenericResp answer;
    ASSERT_EQ(answer.unserialize(xml), 0) << xml;
    EXPECT_NE(answer.getint64(Api::GenericRespFields::errorCode), 0);
    EXPECT_EQ(answer.getstring(Api::GenericRespFields::errorString), "No mail server is set.");
    EXPECT_EQ(exitValue(answer), std::to_string(answer.getint64(Api::GenericRespFields::errorCode)));
}

// A procedure call whose write fails is answered with its code and the
// request's failure text; each call stands alone, so what the members' call
// stored before the plan's call failed is kept and mailed. (A failed write
// keeps failing when retried: with the first failing, both calls fail.)
TEST_F(PlanUserInvitation, AFailedProcedureCallIsAnsweredAndWhatCameBeforeKept) {
    struct Case {
        const char* name;
        int nth;  // the write of InvitedUsers that fails
        int mails;
        const char* outcome;
    } cases[] = {
        {"every call", 1, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_GenericResp errorCode="19" errorString="Error while processing user.">
  <header>
    <properties name="exitval" value="19" />
  </header>
</Api_GenericResp>
rows: none
records: none
log:
error InviteAdminTOVRAUser: Input to AppConfigureAdminTOVRAInvitedUserProc [<App_UpdateUserPropertiesRequest><users email="carol@example.com" inviteFlag="1" /></App_UpdateUserPropertiesRequest>]
error InviteAdminTOVRAUser: Error: Error in executing AppConfigureAdminTOVRAInvitedUserProc, error code[19], error[write refused].
error InviteAdminTOVRAUser: Input to AppConfigureAdminTOVRAInvitedUserProc [<Api_UpdatePlanUsers><users inviteFlag="1"><user id="10" /></users><users inviteFlag="1"><userGroup userGroupId="5" /></users></Api_UpdatePlanUsers>]
error InviteAdminTOVRAUser: Error: Error in executing AppConfigureAdminTOVRAInvitedUserProc, error code[19], error[write refused].
)"},
        {"the plan's call", 2, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_GenericResp errorCode="19" errorString="Error while processing user.">
  <header>
    <properties name="exitval" value="19" />
  </header>
</Api_GenericResp>
rows:
+ InvitedUsers email=carol@example.com invitationValue=3 invitedTime=<time>
records: none
log:
error InviteAdminTOVRAUser: Input to AppConfigureAdminTOVRAInvitedUserProc [<App_UpdateUserPropertiesRequest><users email="carol@example.com" inviteFlag="1" /></App_UpdateUserPropertiesRequest>]
error InviteAdminTOVRAUser: Output of AppConfigureAdminTOVRAInvitedUser, error code[0], error[], downloadPackageList[<App_InviteUsers><emails>carol@example.com</emails></App_InviteUsers>], registerAndDownloadPackageList[],updatePlanUsersResponse[<Api_UpdatePlanUsers />], registerAndDownloadSystemGeneratedPackageList[] .
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="carol@example.com" /></App_EmailInfo>], [0]
error InviteAdminTOVRAUser: Input to AppConfigureAdminTOVRAInvitedUserProc [<Api_UpdatePlanUsers><users inviteFlag="1"><user id="10" /></users><users inviteFlag="1"><userGroup userGroupId="5" /></users></Api_UpdatePlanUsers>]
error InviteAdminTOVRAUser: Error: Error in executing AppConfigureAdminTOVRAInvitedUserProc, error code[19], error[write refused].
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM InvitedUsers");
        SmtpPeer peer(c.mails ? SmtpScript().withSessions(c.mails) : SmtpScript());
        mailServer(peer.port());
        std::string xml = requestOf({byUserId(kAlice, 1), byGroupName("operators", 1)});
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        {
            const FailingWrite failing("InvitedUsers", c.nth);
            EXPECT_EQ(invite(kAdmin, xml), 0);
        }
        EXPECT_EQ(outcomeText(xmlAnswerText(0, xml), before.changesTo(RowSnapshot::take())), c.outcome);
        if (c.mails) {
            EXPECT_TRUE(peer.finished());
        }
        EXPECT_EQ(recipients(peer).size(), static_cast<size_t>(c.mails));
    }
}

TEST_F(PlanUserInvitation, ARequestThatDoesNotDecodeIsLeftAsItCame) {
    std::string xml = "<NotAPlan/>";
    EXPECT_EQ(invite(kAdmin, xml), 0);
    EXPECT_EQ(xml, "<NotAPlan/>");
    BinaryBuffer broken("FKB1", 4);
    std::string working;
    EXPECT_EQ(invite(kAdmin, working, &broken), 0);
    EXPECT_EQ(broken.bytes(), "FKB1");
}

// Entries resolved through the directory: provider 7 corp.example (on a
// scripted directory) with its group Sales, whose members gus and eve share
// an address; the company Acme (5); the stored external user bob.
class DirectoryPlanInvitation : public PlanUserInvitation {
protected:
    void SetUp() override {
        PlanUserInvitation::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
        peer.publish({"dc1.corp.example"}, tempDir().file("platform.ini"));
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, GUID, port) "
            "VALUES (7, 'corp.example', 'dc1.corp.example', 'admin', ?1, 2, 1, 'P-7', 0), "
            "(5, 'Acme', '', '', '', 5, 1, 'P-5', 0)",
            {sealPassword("secret")});
        sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (20, 'Sales', 7), (21, 'Acme staff', 5)");
        sql("INSERT INTO UMUsers (id, login, email, enabled, flags, umDSproviderId) VALUES "
            "(31, 'CORP\\bob', 'bob@corp.example', 1, 1, 7)");
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        PlanUserInvitation::TearDown();
    }
    static DirectoryContent corp() {
        DirectoryContent content;
        content.netBiosName = "CORP";
        content.users = {{"eve", "Eve East", "", "{E}", "eve@corp.example", "CN=eve"},
                         {"fay", "Fay Fox", "", "{F}", "fay@corp.example", "CN=fay"},
                         {"gus", "Gus Gray", "", "{G}", "eve@corp.example", "CN=gus"}};
        content.groups = {{"Sales", "", "sales@corp.example", "{S}", {"eve", "fay", "gus"}}};
        return content;
    }
    static Api::PlanUser external(const std::string& name, const std::string& domain, long long flag) {
        Api::PlanUser entry;
        auto* group = entry.getObjectAccessor<KzEntities::ExternalGroupEntity>(true, Plan::externalGroup);
        group->setstring(KzEntities::ExternalGroupEntityFields::externalGroupName, name);
        group->setstring(KzEntities::ExternalGroupEntityFields::providerDomainName, domain);
        entry.setint64(Plan::inviteFlag, flag);
        return entry;
    }
    DirectoryPeer peer{corp()};
};

TEST_F(DirectoryPlanInvitation, DirectoryEntriesAreResolvedAndTheirMembersInvitedOncePerAddress) {
    SmtpPeer mail(SmtpScript().withSessions(3));
    mailServer(mail.port());
    Api::PlanUser byName;
    byName.getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)
        ->setstring(KzEntities::UserEntityFields::name, "corp.example\\eve");
    byName.setint64(Plan::inviteFlag, 1);
    Api::PlanUser byAddress;
    byAddress.setstring(Plan::email, "bob@corp.example");
    byAddress.setint64(Plan::inviteFlag, 1);
    std::string xml = requestOf({external("Sales", "corp.example", 1), byName, byAddress,
                                 external("Acme staff", "Acme", 1), external("Lost", "nowhere.example", 1)});
    forgetRecords();
    const RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(invite(kAdmin, xml), 0);
    EXPECT_EQ(outcomeText(xmlAnswerText(0, xml), before.changesTo(RowSnapshot::take())), R"(answer: xml, result 0
<Api_UpdatePlanUsers>
  <users inviteFlag="1">
    <externalGroup externalGroupName="Sales" providerId="7" providerDomainName="corp.example" />
  </users>
  <users email="eve@corp.example" inviteFlag="0">
    <user userGUID="E" name="corp.example\\eve" />
    <provider providerId="7" providerDomainName="corp.example" providerGUID="P-7" />
  </users>
  <users email="bob@corp.example" inviteFlag="1">
    <user id="31" name="CORP\\bob" />
    <provider providerId="7" />
  </users>
  <users inviteFlag="1">
    <externalGroup externalGroupName="Acme staff" providerId="5" providerDomainName="Acme" />
  </users>
</Api_UpdatePlanUsers>
rows:
+ InvitedUsers email=bob@corp.example invitationValue=3 invitedTime=<time>
+ InvitedUsers email=eve@corp.example invitationValue=3 invitedTime=<time>
+ InvitedUsers email=fay@corp.example invitationValue=3 invitedTime=<time>
records: none
log:
error InviteAdminTOVRAUser: Input to AppConfigureAdminTOVRAInvitedUserProc [<App_UpdateUserPropertiesRequest><users fullName="Eve East" description="" email="eve@corp.example" inviteFlag="1"><user userGUID="E" name="CORP\\eve" /><provider providerId="7" providerDomainName="corp.example" providerGUID="P-7" /></users><users fullName="Fay Fox" description="" email="fay@corp.example" inviteFlag="1"><user userGUID="F" name="CORP\\fay" /><provider providerId="7" providerDomainName="corp.example" providerGUID="P-7" /></users><users fullName="Eve East" description="" email="eve@corp.example" inviteFlag="1"><user userGUID="E" name="corp.example\\eve" /><provider providerId="7" providerDomainName="corp.example" providerGUID="P-7" /></users></App_UpdateUserPropertiesRequest>]
error InviteAdminTOVRAUser: Output of AppConfigureAdminTOVRAInvitedUser, error code[0], error[], downloadPackageList[], registerAndDownloadPackageList[<App_InviteUsers><emails>eve@corp.example</emails><emails>fay@corp.example</emails></App_InviteUsers>],updatePlanUsersResponse[<Api_UpdatePlanUsers />], registerAndDownloadSystemGeneratedPackageList[] .
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="eve@corp.example" /></App_EmailInfo>], [0]
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="fay@corp.example" /></App_EmailInfo>], [0]
error InviteAdminTOVRAUser: Input to AppConfigureAdminTOVRAInvitedUserProc [<Api_UpdatePlanUsers><users inviteFlag="1"><externalGroup externalGroupName="Sales" providerId="7" providerDomainName="corp.example" /></users><users email="eve@corp.example" inviteFlag="0"><user userGUID="E" name="corp.example\\eve" /><provider providerId="7" providerDomainName="corp.example" providerGUID="P-7" /></users><users email="bob@corp.example" inviteFlag="1"><user id="31" name="CORP\\bob" /><provider providerId="7" /></users><users inviteFlag="1"><externalGroup externalGroupName="Acme staff" providerId="5" providerDomainName="Acme" /></users></Api_UpdatePlanUsers>]
error InviteAdminTOVRAUser: Output of AppConfigureAdminTOVRAInvitedUser, error code[0], error[], downloadPackageList[<App_InviteUsers><emails>bob@corp.example</emails></App_InviteUsers>], registerAndDownloadPackageList[],updatePlanUsersResponse[<Api_UpdatePlanUsers><users inviteFlag="1"><externalGroup externalGroupName="Sales" providerId="7" providerDomainName="corp.example" /></users><users email="eve@corp.example" inviteFlag="0"><user userGUID="E" name="corp.example\\eve" /><provider providerId="7" providerDomainName="corp.example" providerGUID="P-7" /></users><users email="bob@corp.example" inviteFlag="1"><user id="31" name="CORP\\bob" /><provider providerId="7" /></users><users inviteFlag="1"><externalGroup externalGroupName="Acme staff" providerId="5" providerDomainName="Acme" /></users></Api_UpdatePlanUsers>], registerAndDownloadSystemGeneratedPackageList[] .
error InviteUserSendEmail: AppInviteUserEmailSettings output:[<App_EmailInfo><recipients address="bob@corp.example" /></App_EmailInfo>], [0]
)");
    ASSERT_TRUE(mail.finished());
    EXPECT_EQ(recipients(mail), (std::vector<std::string>{"RCPT TO:<bob@corp.example>", "RCPT TO:<eve@corp.example>",
                                                          "RCPT TO:<fay@corp.example>"}));

    Api::UpdatePlanUsers answer;
    ASSERT_EQ(answer.unserialize(xml), 0) << xml;
    auto* users = answer.getlistobject<Api::PlanUser>(Api::UpdatePlanUsersFields::users, true);
    ASSERT_EQ(users->size(), 4u) << "the group of an unknown provider is dropped\n" << xml;
    auto* sales = (*users)[0].getObjectAccessor<KzEntities::ExternalGroupEntity>(true, Plan::externalGroup);
    EXPECT_EQ(sales->getint64(KzEntities::ExternalGroupEntityFields::providerId), 7);
    EXPECT_EQ((*users)[1].getint64(Plan::inviteFlag), 0) << "a directory user found by name";
    EXPECT_EQ((*users)[1].getstring(Plan::email), "eve@corp.example");
    EXPECT_EQ((*users)[2]
                  .getObjectAccessor<KzEntities::ProviderEntity>(true, Plan::provider)
                  ->getint64(KzEntities::ProviderEntityFields::providerId),
              7);
    EXPECT_EQ((*users)[3]
                  .getObjectAccessor<KzEntities::ExternalGroupEntity>(true, Plan::externalGroup)
                  ->getint64(KzEntities::ExternalGroupEntityFields::providerId),
              5)
        << "an organisation group without number is kept and gives no members";
}

// A name the directory does not know is a local user's: the entry goes on
// by its name with its own invite flag (the procedure invites her once).
TEST_F(DirectoryPlanInvitation, ALocalUserByNameKeepsItsEntry) {
    SmtpPeer mail({});
    mailServer(mail.port());
    for (const long long flag : {1LL, 0LL}) {
        SCOPED_TRACE(flag);
        Api::PlanUser byName;
        byName.getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)
            ->setstring(KzEntities::UserEntityFields::name, "alice");
        byName.setint64(Plan::inviteFlag, flag);
        std::string xml = requestOf({byName});
        EXPECT_EQ(invite(kAdmin, xml), 0);
        Api::UpdatePlanUsers answer;
        ASSERT_EQ(answer.unserialize(xml), 0) << xml;
        auto* users = answer.getlistobject<Api::PlanUser>(Api::UpdatePlanUsersFields::users, true);
        ASSERT_EQ(users->size(), 1u) << xml;
        EXPECT_EQ((*users)[0].getint64(Plan::inviteFlag), flag) << xml;
        EXPECT_EQ((*users)[0]
                      .getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)
                      ->getstring(KzEntities::UserEntityFields::name),
                  "alice");
        EXPECT_FALSE((*users)[0].isSet(Plan::email)) << xml;
    }
    EXPECT_EQ(invited(), (std::vector<std::string>{"alice@example.com"}));
}

// Every member goes to the procedure with its own entry's flag: eve, first
// met uninvited in Sales, is still invited when an entry names her with the flag.
TEST_F(DirectoryPlanInvitation, AMemberMetAgainWithTheInviteFlagIsInvited) {
    SmtpPeer mail({});
    mailServer(mail.port());
    Api::PlanUser byName;
    byName.getObjectAccessor<KzEntities::UserEntity>(true, Plan::user)
        ->setstring(KzEntities::UserEntityFields::name, "corp.example\\eve");
    byName.setint64(Plan::inviteFlag, 1);
    std::string xml = requestOf({external("Sales", "corp.example", 0), byName});
    EXPECT_EQ(invite(kAdmin, xml), 0);
    ASSERT_EQ(invited(), (std::vector<std::string>{"eve@corp.example"}));
    ASSERT_TRUE(mail.finished());
    EXPECT_EQ(recipients(mail), (std::vector<std::string>{"RCPT TO:<eve@corp.example>"}));
}

// An organisation's group names its members by its number when that number
// is stored, else by the name of a local group; only with the invite flag
// are they invited, each once by mail.
TEST_F(DirectoryPlanInvitation, AnOrganisationsGroupIsInvitedByItsNumberOrItsName) {
    sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (22, 'Acme local', 0)");
    sql("INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (10, 21), (12, 22)");
    const auto organisation = [](const std::string& name, long long number, long long flag) {
        Api::PlanUser entry = external(name, "Acme", flag);
        entry.getObjectAccessor<KzEntities::ExternalGroupEntity>(true, Plan::externalGroup)
            ->setint64(KzEntities::ExternalGroupEntityFields::externalGroupId, number);
        return entry;
    };
    struct Case {
        const char* name;
        Api::PlanUser entry;
        std::vector<std::string> recipients;
    };
    const Case cases[] = {
        {"by its stored number", organisation("Acme staff", 21, 1), {"RCPT TO:<alice@example.com>"}},
        {"by a local group's name, for a number not stored",
         organisation("Acme local", 99, 1),
         {"RCPT TO:<carol@example.com>"}},
        {"an external group's name is not looked up", organisation("Acme staff", 99, 1), {}},
        {"without the invite flag", organisation("Acme staff", 21, 0), {}},
        {"without a number", organisation("Acme staff", 0, 1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpPeer mail(c.recipients.empty() ? SmtpScript() : SmtpScript().withSessions(1));
        mailServer(mail.port());
        std::string xml = requestOf({c.entry});
        EXPECT_EQ(invite(kAdmin, xml), 0);
        if (!c.recipients.empty()) {
            ASSERT_TRUE(mail.finished());
        }
        EXPECT_EQ(recipients(mail), c.recipients);
    }
}

TEST(SetPIExitVal, AppendsThePairAndLeavesANullMessageAlone) {
    Api::UpdatePlanUsers reply;
    FkMessageBase* message = &reply;
    setPIExitVal(-5, &message);
    EXPECT_EQ(exitValue(reply), "-5");
    FkMessageBase* none = nullptr;
    setPIExitVal(1, &none);
    setPIExitVal(1, nullptr);
}

TEST(InviteUser, AppendsTheNamesInOrder) {
    Api::InviteUsersRequest request;
    std::vector<KzEntities::UserEntity> users(2);
    users[0].setstring(KzEntities::UserEntityFields::name, "ann");
    users[1].setstring(KzEntities::UserEntityFields::name, "bob");
    request.setlistobject(Api::InviteUsersRequestFields::users, users);
    std::vector<std::string> names{"kept"};
    std::wstring unused;
    EXPECT_EQ(EvAppUMDS().InviteUser(request, names, unused), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "ann", "bob"}));
    EXPECT_EQ(EvAppUMDS().InviteUser(Api::InviteUsersRequest(), names, unused), 0);
    EXPECT_EQ(names.size(), 3u);
}

}  // namespace umds_plan_user_invitation_test
