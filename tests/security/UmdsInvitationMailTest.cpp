// The invitation mail to one address: the settings procedure, the stored
// template, the default mail with its body and sender, and a real SMTP
// dialogue with a scripted peer on loopback.

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "platform/entity/services/CNsmtp.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "security/UmdsInvitationMail.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/SmtpPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace umds_invitation_mail_test {

constexpr int kInvitationValue = 7;
constexpr int kMailValue = 0;
constexpr int kUnchanged = -99;

struct Sent {
    int status = kUnchanged;
    std::string text = "left";
};

class InvitationMail : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        sql("UPDATE UMUsers SET email = 'admin@example.com' WHERE id = 1");
        sql("INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'cs.example.com')");
        sql("INSERT INTO QZGlobalParam (name, value) VALUES ('WebConsoleURL', "
            "'https://cs.example.com/webconsole/clientDetails/extra')");
    }
    static void mailServer(unsigned short port) {
        KZHalvorn halvorn(2);
        halvorn.setSMTPServerName("127.0.0.1");
        halvorn.setSmtpServerPort(port);
        ASSERT_EQ(halvorn.update(), 0);
    }
    static Sent invite(const std::string& address, bool downloadOnly, bool systemGenerated = false) {
        Sent sent;
        InviteUserSendEmail(address, downloadOnly, kInvitationValue, kMailValue, sent.status, sent.text,
                            systemGenerated, nullptr);
        return sent;
    }
    static std::string catalogue(unsigned long id) { return EvEvent().evPrintf(id); }
};

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A mail whose settings cannot be read is not sent: the procedure's code and
// the database's text are its status and text, never an unchanged status.
TEST_F(InvitationMail, SettingsThatCannotBeReadAreTheMailsFailure) {
    SmtpPeer peer({});
    mailServer(peer.port());
    ReplacedProcedure failing("AppInviteUserEmailSettings", [](ProcedureCall&, std::string* error) {
        *error = "the mail settings cannot be read";
        return 21;
    });
    const Sent sent = invite("ann@example.com", true);
    EXPECT_EQ(sent.status, 21);
    EXPECT_TRUE(holds(sent.text, "the mail settings cannot be read")) << sent.text;
    EXPECT_TRUE(peer.commands().empty()) << "nothing is sent";
}

TEST_F(InvitationMail, AStoredTemplateIsSentAndTheDefaultMailIsNot) {
    sql("INSERT INTO InviteMailTemplates (invitationValue, inviteMailValue, senderAddress, subject, body) VALUES "
        "(?1, ?2, 'hr@example.com', 'Welcome aboard', 'Our own words.')",
        {kInvitationValue, kMailValue});
    SmtpPeer peer({});
    mailServer(peer.port());
    const Sent sent = invite("ann@example.com", true);
    ASSERT_TRUE(peer.finished());
    EXPECT_EQ(sent.status, 0);
    EXPECT_EQ(sent.text, "") << "the mail service's text of a sent mail";
    EXPECT_EQ(peer.commands().at(1), "MAIL FROM:<hr@example.com>");
    EXPECT_EQ(peer.commands().at(2), "RCPT TO:<ann@example.com>");
    EXPECT_TRUE(holds(peer.message(), "Subject: Welcome aboard\n")) << peer.message();
    EXPECT_TRUE(holds(peer.message(), "Our own words."));
}

// Without a template the default mail goes out, from user 1, with the body
// the case asks for; the link keeps the address up to "webconsole".
struct DefaultCase {
    const char* name;
    bool downloadOnly;
    bool systemGenerated;
    const char* consoleAddress;  // null: no "WebConsoleURL" row
    bool senderRow;
    std::vector<std::string> bodyHolds;
    bool emptyBody;
};

class DefaultMail : public InvitationMail, public ::testing::WithParamInterface<DefaultCase> {};

const std::string kLink = "https://cs.example.com/webconsole/summary/addComputer.do";

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultMail,
    ::testing::Values(
        DefaultCase{"DownloadOnly",
                    true,
                    false,
                    "https://cs.example.com/webconsole/clientDetails/extra",
                    true,
                    {kLink, "cs.example.com."},
                    false},
        DefaultCase{"RegisterAsksForThePassword",
                    false,
                    false,
                    "https://cs.example.com/webconsole",
                    true,
                    {"as ann@example.com.", "Please contact your administrator for your password", kLink},
                    false},
        DefaultCase{"GeneratedPasswordGetsTheRegistrationPage",
                    false,
                    true,
                    "https://cs.example.com/webconsole/x",
                    true,
                    {"https://cs.example.com/webconsole/login/registerRegular.jsp", kLink},
                    false},
        DefaultCase{
            "CapitalisedConsoleGivesAnEmptyBody", true, false, "https://cs.example.com/WebConsole", true, {}, true},
        DefaultCase{"NoConsoleAddressGivesAnEmptyBody", false, false, nullptr, true, {}, true},
        DefaultCase{
            "NoUserOneGivesAnEmptySender", true, false, "https://cs.example.com/webconsole", false, {kLink}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DefaultMail, IsSentWithItsBodyAndSender) {
    const DefaultCase& c = GetParam();
    sql("UPDATE UMUsers SET password = '1sealed-secret', flags = 1 WHERE id = 10");
    sql("UPDATE UMUsers SET email = 'ann@example.com' WHERE id = 10");
    sql("DELETE FROM QZGlobalParam WHERE name = 'WebConsoleURL'");
    if (c.consoleAddress)
        sql("INSERT INTO QZGlobalParam (name, value) VALUES ('WebConsoleURL', ?1)", {c.consoleAddress});
    if (!c.senderRow) sql("DELETE FROM UMUsers WHERE id = 1");
    SmtpPeer peer({});
    mailServer(peer.port());
    const Sent sent = invite("ann@example.com", c.downloadOnly, c.systemGenerated);
    ASSERT_TRUE(peer.finished());
    EXPECT_EQ(sent.status, 0);
    EXPECT_EQ(sent.text, "No customised invitation template is stored.");
    EXPECT_EQ(peer.commands().at(1), c.senderRow ? "MAIL FROM:<admin@example.com>" : "MAIL FROM:<>");
    EXPECT_TRUE(holds(peer.message(), "Subject: Invitation to use Tarnwick Backup\n")) << peer.message();
    for (const std::string& part : c.bodyHolds)
        EXPECT_TRUE(holds(peer.message(), part)) << part << "\n" << peer.message();
    EXPECT_FALSE(holds(peer.message(), "sealed-secret"));
    EXPECT_FALSE(holds(peer.message(), "clientDetails"));
    if (c.emptyBody) {
        EXPECT_FALSE(holds(peer.message(), "You are invited")) << peer.message();
    }
}

TEST_F(InvitationMail, SettingsThatRefuseTheAddressSendNothingAndGiveTheirText) {
    SmtpPeer peer({});
    mailServer(peer.port());
    const Sent sent = invite("no-at-sign", true);
    EXPECT_EQ(sent.status, static_cast<int>(Msg::InviteAddressNotValid));
    EXPECT_EQ(sent.text, catalogue(Msg::InviteAddressNotValid));
    EXPECT_FALSE(peer.connected());
}

// The default mail's failure gives its own text, logged at level 10.
TEST_F(InvitationMail, WithoutAMailServerTheDefaultMailFailsClearly) {
    EvLogCapture log;
    const Sent sent = invite("ann@example.com", true);
    EXPECT_EQ(sent.status, static_cast<int>(Msg::GUIMSG_SMTP_RESOLVE_ERROR));
    EXPECT_EQ(sent.text, "No mail server is set.");
    const std::vector<EvLogLine> lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const EvLogLine& line) {
        return line.level == 10 && line.text == "Failed to send invitation to [ann@example.com].";
    }));
    std::string text;
    EXPECT_EQ(CNsmtp().SendEmailTemplateMail(1, 2, "<App_EmailInfo/>", text),
              static_cast<int>(Msg::InviteMailTemplateMissing));
    EXPECT_EQ(CNsmtp().SendEmailTemplateMail(1, 2, "not a message", text), static_cast<int>(Msg::GUIMSG_XMLERROR));
}

// Of several addresses the first failure is kept, whatever fails after it.
TEST_F(InvitationMail, AListKeepsItsFirstFailure) {
    App::InviteUsers list;
    list.setliststring(App::InviteUsersFields::emails, std::vector<std::string>{"no-at-sign", "ann@example.com"});
    std::string text;
    list.serialize(text);
    Sent sent{0, ""};
    inviteListedAddresses(text.c_str(), true, false, kInvitationValue, kMailValue, sent.status, sent.text, nullptr);
    EXPECT_EQ(sent.status, static_cast<int>(Msg::InviteAddressNotValid));
    EXPECT_EQ(sent.text, catalogue(Msg::InviteAddressNotValid));
}

// The mail service logs in with the settings' SMTP account when they
// require credentials, and sends nothing when that account cannot be read.
struct AccountCase {
    const char* name;
    int credentialsRequired;
    const char* user;
    const char* password;  // sealed before it is stored; null: a forged stored form
    bool refuseLogin;
    unsigned long status;
    const char* login;  // the AUTH line's user, null: no login; "": nothing sent
};

class SettingsAccount : public InvitationMail, public ::testing::WithParamInterface<AccountCase> {
protected:
    void SetUp() override {
        InvitationMail::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        KZPassword().createEncryptKey();
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        unsetenv("SSL_CERT_FILE");
        InvitationMail::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsAccount,
    ::testing::Values(AccountCase{"NotRequiredSendsWithoutLogin", 0, "mailer", "pw", false, 0, nullptr},
                      AccountCase{"RequiredLogsInWithTheStoredAccount", 1, "mailer", "pw", false, 0, "mailer"},
                      AccountCase{"ARefusedLoginFails", 1, "mailer", "pw", true, Msg::SmtpLoginRefused, "mailer"},
                      AccountCase{"AForgedPasswordSendsNothing", 1, "mailer", nullptr, false,
                                  Msg::GUIMSG_SMTP_PASSWORD_FAILED, ""},
                      AccountCase{"NoUserNameSendsNothing", 1, "", "pw", false, Msg::GUIMSG_SMTP_USERNAME_FAILED, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SettingsAccount, DecidesTheLogin) {
    const AccountCase& c = GetParam();
    SmtpPeer peer(SmtpScript().offeringStartTls().refusingLogin(c.refuseLogin), tempDir().path().string());
    setenv("SSL_CERT_FILE", peer.caFile().c_str(), 1);
    mailServer(peer.port());
    KZHalvorn halvorn(2);
    halvorn.setIsCredRequired(c.credentialsRequired);
    halvorn.setSMTPUsername(c.user);
    halvorn.setSmtpPassword(c.password ? sealPassword(c.password) : std::string("1forged"));
    ASSERT_EQ(halvorn.update(), 0);
    const Sent sent = invite("ann@example.com", true);
    EXPECT_EQ(sent.status, static_cast<int>(c.status));
    if (c.login && !*c.login) {
        EXPECT_FALSE(peer.connected());
        return;
    }
    ASSERT_TRUE(peer.finished());
    const auto login = std::find_if(peer.commands().begin(), peer.commands().end(),
                                    [](const std::string& command) { return command.rfind("AUTH", 0) == 0; });
    EXPECT_EQ(login != peer.commands().end(), c.login != nullptr);
    if (c.login) {
        EXPECT_EQ(*login, std::string("AUTH PLAIN ") + '\0' + c.login + '\0' + "pw");
    }
    EXPECT_EQ(peer.clearBytes(), "EHLO appmgr\r\nSTARTTLS\r\n") << "the mail goes encrypted once offered";
}

}  // namespace umds_invitation_mail_test
