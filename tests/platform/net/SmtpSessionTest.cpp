// Mail through libcurl to a scripted SMTP server on loopback: STARTTLS as
// asked and whenever offered, the login as the server offers it and never in
// clear, and refused recipients.

#include "platform/net/SmtpSession.h"
#include "tests/support/SmtpPeer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace smtp_session_test {

// Each test fills in an SmtpScript, starts an SmtpPeer on it, sends kMessage through sendSmtpMail
// and compares the SmtpOutcome with what the peer recorded. The peer's commands, message and clear
// bytes are read only after finished(). The fixture's mailTo builds the mail and points
// SSL_CERT_FILE at the peer's CA file, which is state of the whole process until TearDown removes
// it. The blank line in kMessage parts the header from the body, whose words the tests look for to
// tell that the mail arrived.
const std::string kMessage = "Subject: hello\r\n\r\nthe text\r\n";

class SmtpSession : public ::testing::Test {
protected:
    void TearDown() override { unsetenv("SSL_CERT_FILE"); }
    // Leaves user, password and startTls at their defaults for the test to fill in. A peer without
    // a CA file leaves SSL_CERT_FILE as it is, so a value set before this call stays in force.
    SmtpMail mailTo(const SmtpPeer& peer, std::vector<std::string> to = {"ann@example.com"}) {
        if (!peer.caFile().empty()) setenv("SSL_CERT_FILE", peer.caFile().c_str(), 1);
        SmtpMail mail;
        mail.server = "127.0.0.1";
        mail.port = peer.port();
        mail.from = "alerts@example.com";
        mail.to = std::move(to);
        return mail;
    }
    static bool holds(const std::vector<std::string>& commands, const std::string& command) {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }
    TempDir dir;
};

TEST_F(SmtpSession, StartTlsGoesFirstWhenAskedAndFailsWithoutIt) {
    struct Case {
        const char* label;
        bool offered;
        bool sent;
    };
    for (const Case& c : {Case{"offered", true, true}, Case{"not offered", false, false}}) {
        SCOPED_TRACE(c.label);
        SmtpScript script;
        script.offerStartTls = c.offered;
        SmtpPeer peer(script, dir.path().string());
        // The round before left its own CA file in the variable, since TearDown runs only after
        // the whole test.
        if (!c.offered) setenv("SSL_CERT_FILE", "/nonexistent", 1);
        SmtpMail mail = mailTo(peer);
        mail.startTls = true;
        mail.user = "mailer";
        mail.password = "pw";
        const SmtpOutcome outcome = sendSmtpMail(mail, kMessage);
        peer.finished();
        EXPECT_EQ(outcome.failure, c.sent ? SmtpFailure::None : SmtpFailure::Tls) << outcome.text;
        const std::vector<std::string>& commands = peer.commands();
        if (c.sent) {
            ASSERT_GE(commands.size(), 3u);
            EXPECT_EQ(commands[0], "EHLO appmgr");
            EXPECT_EQ(commands[1], "STARTTLS");
            // After the TLS handshake the client has to greet again, because what the server said
            // before encryption no longer counts.
            EXPECT_EQ(commands[2], "EHLO appmgr");
            // PLAIN carries an empty authorization identity, the user and the password, parted by
            // NUL bytes. The NULs are appended as characters, since a literal holding them would
            // be cut at the first one when it becomes a std::string.
            EXPECT_TRUE(holds(commands, std::string("AUTH PLAIN ") + '\0' + "mailer" + '\0' + "pw"));
            EXPECT_NE(peer.message().find("the text"), std::string::npos);
        } else {
            EXPECT_EQ(commands, std::vector<std::string>{"EHLO appmgr"}) << "no login, no mail in clear";
        }
    }
}

// A password never goes in clear to a server that can take it encrypted.
TEST_F(SmtpSession, ALoginIsUpgradedWhenTheServerOffersStartTls) {
    SmtpScript script;
    script.offerStartTls = true;
    SmtpPeer peer(script, dir.path().string());
    // startTls stays unset here, so the STARTTLS found below is the session's own choice.
    SmtpMail mail = mailTo(peer);
    mail.user = "mailer";
    mail.password = "pw";
    EXPECT_EQ(sendSmtpMail(mail, kMessage).failure, SmtpFailure::None);
    peer.finished();
    ASSERT_GE(peer.commands().size(), 2u);
    EXPECT_EQ(peer.commands()[1], "STARTTLS");
}

TEST_F(SmtpSession, LogsInAsTheServerOffers) {
    struct Case {
        const char* mechanisms;
        std::string login;  // as the peer records it, empty: none
    };
    for (const Case& c : {Case{"PLAIN", std::string("AUTH PLAIN ") + '\0' + "mailer" + '\0' + "pw"},
                          Case{"LOGIN", "AUTH LOGIN mailer pw"}, Case{"", ""}}) {
        SCOPED_TRACE(c.mechanisms);
        SmtpScript script = SmtpScript().offeringStartTls();
        // With no mechanism offered the mail still goes out, without a login, and the outcome is
        // None although a user and a password were given.
        script.mechanisms = c.mechanisms;
        SmtpPeer peer(script, dir.path().string());
        SmtpMail mail = mailTo(peer);
        mail.user = "mailer";
        mail.password = "pw";
        const SmtpOutcome outcome = sendSmtpMail(mail, kMessage);
        EXPECT_EQ(outcome.failure, SmtpFailure::None) << outcome.text;
        peer.finished();
        const auto login = std::find_if(peer.commands().begin(), peer.commands().end(),
                                        [](const std::string& command) { return command.rfind("AUTH", 0) == 0; });
        // A session without an AUTH command gives an empty string here, which matches the case
        // whose login is empty.
        EXPECT_EQ(login == peer.commands().end() ? "" : *login, c.login);
    }
    SmtpPeer peer(SmtpScript().offeringStartTls().refusingLogin(), dir.path().string());
    SmtpMail mail = mailTo(peer);
    mail.user = "mailer";
    mail.password = "pw";
    EXPECT_EQ(sendSmtpMail(mail, kMessage).failure, SmtpFailure::LoginRefused);
}

// A peer that strips STARTTLS from its answer gets neither the login nor the
// mail; a mail without a login goes in clear only to a server that offers no
// STARTTLS.
TEST_F(SmtpSession, ALoginNeverCrossesInClear) {
    struct Case {
        const char* label;
        bool offered;
        bool login;
        SmtpFailure failure;
        std::string clear;  // all the peer saw outside TLS
    };
    const Case cases[] = {
        {"a login, STARTTLS offered", true, true, SmtpFailure::None, "EHLO appmgr\r\nSTARTTLS\r\n"},
        {"a login, STARTTLS stripped", false, true, SmtpFailure::ClearLogin, "EHLO appmgr\r\n"},
        {"no login, STARTTLS offered", true, false, SmtpFailure::None, "EHLO appmgr\r\nSTARTTLS\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SmtpScript script;
        script.offerStartTls = c.offered;
        SmtpPeer peer(script, dir.path().string());
        SmtpMail mail = mailTo(peer);
        if (c.login) {
            mail.user = "mailer";
            mail.password = "pw-secret";
        }
        const SmtpOutcome outcome = sendSmtpMail(mail, kMessage);
        peer.finished();
        EXPECT_EQ(outcome.failure, c.failure) << outcome.text;
        // The match is exact, so a single readable byte after the STARTTLS command would fail the
        // test.
        EXPECT_EQ(peer.clearBytes(), c.clear);
        if (c.failure == SmtpFailure::ClearLogin) {
            EXPECT_NE(outcome.text.find("offers no STARTTLS"), std::string::npos) << outcome.text;
            EXPECT_EQ(outcome.text.find("pw-secret"), std::string::npos);
            EXPECT_TRUE(peer.message().empty());
        } else {
            EXPECT_NE(peer.message().find("the text"), std::string::npos);
        }
    }

    SmtpPeer plain({});
    EXPECT_EQ(sendSmtpMail(mailTo(plain), kMessage).failure, SmtpFailure::None);
    plain.finished();
    EXPECT_NE(plain.clearBytes().find("the text"), std::string::npos) << "a mail without a login may go in clear";
}

TEST_F(SmtpSession, ARefusedRecipientFailsThatRecipientOnly) {
    // 550 is a permanent refusal and 450 a temporary one. For one recipient among several both
    // give the same outcome: no failure, and the address listed in refused.
    for (const int code : {550, 450}) {
        SCOPED_TRACE(code);
        SmtpScript script;
        script.refusedRecipients = {"bob@example.com"};
        script.refusalCode = code;
        SmtpPeer peer(script);
        const SmtpOutcome outcome =
            sendSmtpMail(mailTo(peer, {"ann@example.com", "bob@example.com", "cy@example.com"}), kMessage);
        EXPECT_EQ(outcome.failure, SmtpFailure::None) << outcome.text;
        EXPECT_EQ(outcome.refused, std::vector<std::string>{"bob@example.com"});
        EXPECT_NE(outcome.text.find("bob@example.com"), std::string::npos);
        peer.finished();
        // The refused address is the second of three, so this shows that the session went on to
        // the next recipient after the refusal.
        EXPECT_TRUE(holds(peer.commands(), "RCPT TO:<cy@example.com>"));
        EXPECT_NE(peer.message().find("the text"), std::string::npos);
    }

    SmtpScript allRefused;
    allRefused.refusedRecipients = {"bob@example.com"};
    SmtpPeer nobody(allRefused);
    // With nobody left to deliver to, the refusal becomes the failure of the whole mail, and the
    // session stops before DATA.
    EXPECT_EQ(sendSmtpMail(mailTo(nobody, {"bob@example.com"}), kMessage).failure, SmtpFailure::Refused);
    nobody.finished();
    EXPECT_FALSE(holds(nobody.commands(), "DATA"));
}

}  // namespace smtp_session_test
